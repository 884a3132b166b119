#pragma once

#include "files/card_record.h"

#include <functional>
#include <string>
#include <vector>

#include <QString>

class QWidget;

namespace diagnostic {
class CDiagnosticDlg;
}

namespace files {
class CDynFileCompareDlg;
}

namespace app {

class CZelkDlg;
class DesignInputs;
class ResultsPanel;
class ResultsView;

/// The measured dynamometer card on the card plot: Overlay DYN File..., Compare DYN File...,
/// Diagnose DYN File... and Clear DYN Overlay, with the overlay and the diagnosed pump card kept
/// as curves of the card plot.
class CardOverlay {
public:
    /// Chooses the card file of Overlay DYN File... (an open dialog by default); an empty
    /// result cancels the command.
    using DynFileChooser = std::function<QString(QWidget* parent, const QString& filter)>;
    static void setDynFileChooser(DynFileChooser chooser);
    /// Runs the comparison dialog in place of its modal loop (tests); none restores exec().
    using CompareDialogRunner = std::function<void(files::CDynFileCompareDlg&)>;
    static void setCompareDialogRunner(CompareDialogRunner runner);
    /// Asks for the stroke rate of a card that carries none; false cancels the diagnosis.
    using StrokeRateAsker = std::function<bool(QWidget* parent, double& strokeRate)>;
    static void setStrokeRateAsker(StrokeRateAsker asker);
    /// Runs the diagnostic dialog in place of its modal loop (tests); none restores exec().
    using DiagnosticDialogRunner = std::function<void(diagnostic::CDiagnosticDlg&)>;
    static void setDiagnosticDialogRunner(DiagnosticDialogRunner runner);

    CardOverlay(CZelkDlg& window, DesignInputs& inputs, ResultsView& results, ResultsPanel& panel);

    /// Overlay DYN File... with its file dialog.
    void chooseAndOverlay();
    /// Overlay DYN File... without the dialog; false (with the reason shown) when the file gave
    /// no card, the previous overlay then stays.
    bool overlay(const QString& path);
    void clear();
    void compare();
    /// Diagnose DYN File...: the pump card of the overlaid card on the design, drawn on the card
    /// plot and shown in the diagnostic dialog; false (with the reason shown) when the card or
    /// the design cannot be diagnosed.
    bool diagnose();
    /// Adds or replaces the measured and diagnosed cards on the card plot from the raw lists.
    void refreshCurves();

    bool hasOverlay() const { return m_hasOverlay; }
    bool hasDiagnosis() const { return m_hasDiagnosis; }
    const files::CardRecord& importedCard() const { return m_importedCard; }
    const std::vector<double>& positions() const { return m_positions; }
    const std::vector<double>& loads() const { return m_loads; }
    const std::vector<double>& diagnosedPumpPositions() const { return m_diagnosedPositions; }
    const std::vector<double>& diagnosedPumpLoads() const { return m_diagnosedLoads; }

private:
    CZelkDlg& m_window;
    DesignInputs& m_inputs;
    ResultsView& m_results;
    ResultsPanel& m_panel;
    bool m_hasOverlay = false;
    files::CardRecord m_importedCard;
    std::vector<double> m_positions;  // in
    std::vector<double> m_loads;      // lb
    std::string m_name;
    bool m_hasDiagnosis = false;
    std::vector<double> m_diagnosedPositions;  // in
    std::vector<double> m_diagnosedLoads;      // lb
};

}  // namespace app
