#pragma once

#include "app/qt/explorer_columns.h"
#include "app/qt/explorer_sweep.h"

#include <vector>

#include <QAbstractTableModel>

namespace app {

/// The Design Explorer's results: one row a case, the varied values first, then the results,
/// the ratings used and the status. Texts in the current display units and language; the sort
/// role (Qt::UserRole) holds the numbers, so that columns sort by value.
class ExplorerTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ExplorerTableModel(QObject* parent = nullptr);

    /// Starts a new table for these varied values.
    void reset(std::vector<const ExplorerVariable*> variables);
    void append(const std::vector<ExplorerRow>& rows);
    /// Texts again (units or language changed).
    void refreshTexts();

    const std::vector<const ExplorerVariable*>& variables() const { return m_variables; }
    const ExplorerRow& row(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }
    int passing() const { return m_passing; }
    /// The column of a result.
    int resultColumn(ExplorerResult result) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString statusText(const ExplorerRow& row) const;

    std::vector<const ExplorerVariable*> m_variables;
    std::vector<ExplorerRow> m_rows;
    int m_passing = 0;
};

}  // namespace app
