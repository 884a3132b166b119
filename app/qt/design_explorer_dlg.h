#pragma once

#include "app/qt/explorer_sweep.h"
#include "app/qt/explorer_table_model.h"
#include "base/qt/qt_text.h"
#include "base/zelk_options.h"
#include "engine/design_case.h"
#include "plot/plot.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace plot {
class CPlotWnd;
}

namespace app {

class CZelkDlg;

/// Tools > Design Explorer: the main window's design calculated over every combination of the
/// values chosen for a few of its inputs, on every core while the window stays responsive; each
/// case rated against a pumping unit and motor and the limits given. The results are a sortable
/// table and a plot of any result against any varied value, in the display units; "Use this
/// design" puts the chosen row's values into the main window.
class CDesignExplorerDlg : public QDialog {
    Q_OBJECT
public:
    /// Most cases one exploration shows.
    static constexpr std::uint64_t kMaxCases = 200000;

    explicit CDesignExplorerDlg(CZelkDlg& window);
    ~CDesignExplorerDlg() override;

    /// Starts the sweep of the values typed; false (with the reason shown) when they cannot be
    /// read or there is nothing to vary.
    bool run();
    void cancel();
    bool isRunning() const { return m_sweep.isRunning(); }
    /// Puts the values of the selected row into the main window's inputs.
    bool useSelectedDesign();
    /// Every text again in the language now in force; the values, rows and units stay.
    void retranslate();

    QCheckBox* varyBox(const std::string& key) const { return m_vary.at(key).m_box; }
    QLineEdit* valuesEdit(const std::string& key) const { return m_vary.at(key).m_values; }
    QLineEdit* unitEdit() const { return m_unit; }
    QLineEdit* motorEdit() const { return m_motor; }
    QPushButton* runButton() const { return m_run; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* useButton() const { return m_use; }
    QTableView* table() const { return m_table; }
    QSortFilterProxyModel* sortedModel() const { return m_sorted; }
    const ExplorerTableModel& model() const { return *m_model; }
    QLabel* statusLabel() const { return m_status; }
    QProgressBar* progressBar() const { return m_progress; }
    QComboBox* plotResult() const { return m_plotY; }
    QComboBox* plotAgainst() const { return m_plotX; }
    plot::CPlot& plotOfResults() { return m_plot; }

private:
    struct VaryRow {
        QCheckBox* m_box = nullptr;
        QLineEdit* m_values = nullptr;
        /// The unit the values are typed in: the display unit when the explorer opened, kept
        /// while it is open, so that typed values never change meaning under a units change.
        TypedUnit m_typedIn;
    };

    QWidget* buildVaryGroup();
    QWidget* buildEquipmentGroup();
    QWidget* buildResultsArea();
    void fillEquipmentFromDesign();
    bool readRequest(explore::SweepRequest& request);
    void showState();
    void onRows(const std::vector<ExplorerRow>& rows);
    void onFinished(bool completed);
    void refreshPlot();
    /// Calls `setText` now and again at each retranslate().
    void keepText(std::function<void()> setText);
    template <class Widget>
    Widget* withText(Widget* widget, int textId) {
        keepText([widget, textId] { widget->setText(base::uiText(textId)); });
        return widget;
    }

    CZelkDlg& m_window;
    ZelkEngine::DesignCase m_design;  ///< the main window's design when the sweep started
    base::ZelkOptions m_options;
    std::uint64_t m_total = 0;

    std::map<std::string, VaryRow> m_vary;
    QLineEdit* m_unit = nullptr;
    QLineEdit* m_motor = nullptr;
    TypedUnit m_motorTypedIn;  ///< as the values' units
    QDoubleSpinBox* m_limits[4] = {};
    QPushButton* m_run = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_use = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QTableView* m_table = nullptr;
    ExplorerTableModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QComboBox* m_plotY = nullptr;
    QComboBox* m_plotX = nullptr;
    plot::CPlot m_plot;
    plot::CPlotWnd* m_plotWnd = nullptr;
    std::vector<std::function<void()>> m_texts;  ///< what retranslate() sets again
    ExplorerSweep m_sweep;
};

}  // namespace app
