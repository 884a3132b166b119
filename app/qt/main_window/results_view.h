#pragma once

#include "engine/calculation_case.h"
#include "engine/design_case.h"
#include "explore/grid_check.h"
#include "report/result_warnings.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

class CZelkDlg;
class CalculatorLinks;
class DesignInputPanel;
class DesignInputs;
class GridCheckWatcher;
class PicturePanel;
class ResultsPanel;

/// Calculate and the results it shows: the check before calculating, the design's whole
/// calculation (on the worker when it is long), the values fed back into the inputs, the
/// stroke-rate and target-rate steps, and the results list, values and plots of the last
/// calculation (the picture before the first).
class ResultsView {
public:
    ResultsView(CZelkDlg& window, DesignInputs& inputs, CalculatorLinks& links,
                DesignInputPanel& panel, PicturePanel& pictures, ResultsPanel& results);
    ~ResultsView();

    /// Calculate as the button does; true when results are shown afterwards.
    bool calculate();
    void stepStrokeRate(int direction);
    void stepTargetRate(int direction);

    /// Shows the results of the last calculation in the current units and language.
    void showResults();
    /// Shows the picture in place of the results; nothing can be printed then.
    void hideResults();
    /// The shown results no longer belong to the design (another rod string): no printing.
    void disablePrinting() { m_isPrintEnabled = false; }

    const ZelkEngine::CalculationCase& lastCalculation() const { return m_lastCase; }
    bool hasResults() const { return m_hasResults; }
    bool isPrintEnabled() const { return m_isPrintEnabled; }
    /// The warnings about the results on show, one a line, in the current language.
    const std::string& warnings() const { return m_warnings; }
    const std::vector<report::ResultWarning>& resultWarnings() const { return m_lastWarnings; }
    /// True while the grid of the results on show is being checked in the background.
    bool isCheckingGrid() const;

private:
    bool runCalculation();
    /// Takes a calculated design back into the inputs: its linked and fed-back values.
    void applyCalculatedDesign(const ZelkEngine::DesignCase& calculated);
    /// The warnings on show below the results, in the current language.
    void showWarnings();
    /// The background grid check's answer: its warning joins those of the results on show.
    void takeGridCheck(const explore::GridCheck& check);

    CZelkDlg& m_window;
    DesignInputs& m_inputs;
    CalculatorLinks& m_links;
    DesignInputPanel& m_panel;
    PicturePanel& m_pictures;
    ResultsPanel& m_results;
    ZelkEngine::CalculationCase m_lastCase;
    bool m_hasResults = false;
    bool m_isPrintEnabled = false;
    std::string m_warnings;
    std::vector<report::ResultWarning> m_lastWarnings;
    /// The design and options of the results on show, as they went into the calculation.
    ZelkEngine::DesignCase m_lastDesign;
    std::unique_ptr<GridCheckWatcher> m_gridCheck;
};

}  // namespace app
