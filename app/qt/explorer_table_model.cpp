#include "app/qt/explorer_table_model.h"

#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "base/text_format.h"
#include "explore/equipment.h"

#include <iterator>
#include <limits>

namespace app {

ExplorerTableModel::ExplorerTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ExplorerTableModel::reset(std::vector<const ExplorerVariable*> variables) {
    beginResetModel();
    m_variables = std::move(variables);
    m_rows.clear();
    m_passing = 0;
    endResetModel();
}

void ExplorerTableModel::append(const std::vector<ExplorerRow>& rows) {
    if (rows.empty()) {
        return;
    }
    const int first = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    for (const ExplorerRow& row : rows) {
        m_passing += row.m_succeeded && row.m_over.empty() ? 1 : 0;
        m_rows.push_back(row);
    }
    endInsertRows();
}

void ExplorerTableModel::refreshTexts() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (!m_rows.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

int ExplorerTableModel::resultColumn(ExplorerResult result) const {
    return static_cast<int>(m_variables.size() + result);
}

int ExplorerTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ExplorerTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_variables.size() + kExplorerResultCount + 1);
}

QString ExplorerTableModel::statusText(const ExplorerRow& row) const {
    if (!row.m_succeeded) {
        // The first line of the failure: the table keeps one line a case.
        const std::string first = row.m_message.substr(0, row.m_message.find('\n'));
        return base::uiFormat(5528, {row.m_code, first});
    }
    if (row.m_over.empty()) {
        return base::uiText(5526);
    }
    // The limits by their labels, in the order explore::kLimitNames names them.
    constexpr int kLabels[] = {5515, 5516, 5517, 5518, 106};
    std::string over;
    for (const std::string& name : row.m_over) {
        std::string label = name;
        for (std::size_t i = 0; i < std::size(kLabels); ++i) {
            if (name == explore::kLimitNames[i]) {
                label = base::loadString(kLabels[i]);
            }
        }
        over += (over.empty() ? "" : ", ") + label;
    }
    return base::uiFormat(5527, {over});
}

QVariant ExplorerTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() ||
        (role != Qt::DisplayRole && role != Qt::UserRole && role != Qt::TextAlignmentRole)) {
        return {};
    }
    const ExplorerRow& row = m_rows.at(static_cast<std::size_t>(index.row()));
    const auto column = static_cast<std::size_t>(index.column());
    const std::size_t resultsEnd = m_variables.size() + kExplorerResultCount;
    if (role == Qt::TextAlignmentRole) {
        return column < resultsEnd ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (column < m_variables.size()) {
        const double value = row.m_values.at(column);
        return role == Qt::UserRole ? QVariant(value)
                                    : base::toQString(VariableText(*m_variables[column], value));
    }
    if (column < resultsEnd) {
        if (!row.m_succeeded) {
            // Failed cases sort after every calculated one.
            return role == Qt::UserRole ? QVariant(std::numeric_limits<double>::infinity())
                                        : QVariant(QString());
        }
        const auto result = static_cast<ExplorerResult>(column - m_variables.size());
        const double value = row.m_figures[result];
        return role == Qt::UserRole ? QVariant(value) : base::toQString(ResultText(result, value));
    }
    // Status: passing designs first, then those over a limit, then failures.
    if (role == Qt::UserRole) {
        return !row.m_succeeded ? 2 : row.m_over.empty() ? 0 : 1;
    }
    return statusText(row);
}

QVariant ExplorerTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    const auto column = static_cast<std::size_t>(section);
    if (column < m_variables.size()) {
        return base::toQString(VariableHeading(*m_variables[column]));
    }
    if (column < m_variables.size() + kExplorerResultCount) {
        return base::toQString(
            ResultHeading(static_cast<ExplorerResult>(column - m_variables.size())));
    }
    return base::uiText(5525);
}

}  // namespace app
