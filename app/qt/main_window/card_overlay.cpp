/*
 * Draws a measured dynamometer card from a file over the calculated cards, and offers comparing it
 * with the predicted card and diagnosing it. overlay reads the file and stores the card;
 * refreshCurves draws the overlay and any diagnosed pump card; clear removes both. compare and
 * diagnose need an overlay and the shown results, calculating first when there are none. File
 * choice, the compare and diagnostic dialogs and the stroke rate prompt each go through a
 * replaceable hook held in a function-local static, with the real Qt dialog used while the hook is
 * empty.
 */
#include "app/qt/main_window/card_overlay.h"

#include "app/qt/main_window/design_inputs.h"
#include "app/qt/main_window/results_view.h"
#include "app/qt/results_panel.h"
#include "app/qt/zelk_dlg.h"
#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "design/calculation_error_text.h"
#include "diagnostic/diagnose.h"
#include "diagnostic/qt/diagnostic_dlg.h"
#include "engine/zelk_calculator_exception.h"
#include "files/card_comparison.h"
#include "files/dyn_file_reader.h"
#include "files/qt/dyn_file_compare_dlg.h"
#include "plot/data_area.h"
#include "plot/data_area_curve.h"
#include "plot/qt/dcl_plot_wnd.h"
#include "plot/standard_plot.h"
#include "report/diagnostic_report_content.h"
#include "report/sucker_rod_report_content.h"

#include <cmath>

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

namespace app {

namespace {

// Rows passed to ReplaceCurve for the curve's length and weight units.
constexpr int kSmallLengthRow = 14;
constexpr int kSmallWeightRow = 10;
constexpr std::uint32_t kOverlayColor = 0xFFFF00FFu;
const char* const kOverlayName = "overlayGraph";
// The diagnosed pump card: green beside the calculated cards' blue and the overlay's magenta.
constexpr std::uint32_t kDiagnosedColor = 0xFF008000u;
const char* const kDiagnosedName = "diagnosedPumpGraph";

// The hooks are process-wide: one set through a setter applies to every CardOverlay until it is
// replaced.
CardOverlay::DynFileChooser& dynFileChooser() {
    static CardOverlay::DynFileChooser chooser;
    return chooser;
}

CardOverlay::CompareDialogRunner& compareDialogRunner() {
    static CardOverlay::CompareDialogRunner runner;
    return runner;
}

CardOverlay::StrokeRateAsker& strokeRateAsker() {
    static CardOverlay::StrokeRateAsker asker;
    return asker;
}

CardOverlay::DiagnosticDialogRunner& diagnosticDialogRunner() {
    static CardOverlay::DiagnosticDialogRunner runner;
    return runner;
}

// A card is of use when at least one of its points can be drawn.
bool hasUsablePoint(const std::vector<double>& positions, const std::vector<double>& loads) {
    // Only pairs up to the shorter of the two lists are checked; for positions {NaN, 1} and loads
    // {2, inf} no pair has both values finite, so the card is refused.
    for (std::size_t i = 0; i < positions.size() && i < loads.size(); ++i) {
        if (std::isfinite(positions[i]) && std::isfinite(loads[i])) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CardOverlay::setDynFileChooser(DynFileChooser chooser) {
    dynFileChooser() = std::move(chooser);
}

void CardOverlay::setCompareDialogRunner(CompareDialogRunner runner) {
    compareDialogRunner() = std::move(runner);
}

void CardOverlay::setStrokeRateAsker(StrokeRateAsker asker) {
    strokeRateAsker() = std::move(asker);
}

void CardOverlay::setDiagnosticDialogRunner(DiagnosticDialogRunner runner) {
    diagnosticDialogRunner() = std::move(runner);
}

CardOverlay::CardOverlay(CZelkDlg& window, DesignInputs& inputs, ResultsView& results,
                         ResultsPanel& panel)
    : m_window(window), m_inputs(inputs), m_results(results), m_panel(panel) {}

void CardOverlay::chooseAndOverlay() {
    const QString filter = QStringLiteral(
        "Dyn files (*.dyn);;Text files (*.txt);;Plot files (*.dyn *.txt);;All Files (*.*)");
    QString path;
    // A set hook decides the path; an empty result from it means no file was chosen.
    if (dynFileChooser()) {
        path = dynFileChooser()(&m_window, filter);
    } else {
        QFileDialog dialog(&m_window, QString(), QString(), filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
        }
    }
    if (!path.isEmpty()) {
        overlay(path);
    }
}

bool CardOverlay::overlay(const QString& path) {
    // A calculated card must exist to be compared with the measured one.
    if (!m_results.hasResults() && !m_window.calculate()) {
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    std::string error;
    const std::optional<files::DynFile> read = files::readDynFile(base::fromQString(path), &error);
    // The reader's error text goes into the warning next to the file name.
    if (!read) {
        base::MessageService::show(&m_window,
                                   base::uiFormat(5236, {base::fromQString(name), error}),
                                   QString(), base::MessageService::Icon::Warning);
        return false;
    }
    if (!hasUsablePoint(read->card.positions, read->card.loads)) {
        base::MessageService::show(&m_window, base::uiFormat(5237, {base::fromQString(name)}),
                                   QString(), base::MessageService::Icon::Warning);
        return false;
    }
    // The whole record is kept for the compare dialog and its stroke rate; positions and loads are
    // copied apart for drawing and diagnosis.
    m_importedCard = read->card;
    m_positions = read->card.positions;
    m_loads = read->card.loads;
    m_name = base::fromQString(name);
    m_hasOverlay = true;
    // A diagnosis belongs to the card it was made of.
    m_hasDiagnosis = false;
    m_diagnosedPositions.clear();
    m_diagnosedLoads.clear();
    refreshCurves();
    // Called after m_hasOverlay is set so the menu enables the compare, clear and diagnose
    // commands.
    m_window.refreshMenuState();
    return true;
}

void CardOverlay::refreshCurves() {
    // Points that are not numbers cannot be drawn and would spoil the automatic ranges.
    std::vector<double> xs;
    std::vector<double> ys;
    // For positions {0, NaN, 2} and loads {5, 6, 7} this keeps xs {0, 2} and ys {5, 7}.
    for (std::size_t i = 0; i < m_positions.size() && i < m_loads.size(); ++i) {
        if (std::isfinite(m_positions[i]) && std::isfinite(m_loads[i])) {
            xs.push_back(m_positions[i]);
            ys.push_back(m_loads[i]);
        }
    }
    plot::CPlot& cards = m_panel.cardsPlot();
    // ReplaceCurve may return null, and the colour is set only on a curve it returns.
    if (plot::CDataAreaCurve* curve =
            plot::ReplaceCurve(cards, kOverlayName, xs, ys, kSmallLengthRow, kSmallWeightRow)) {
        curve->SetColor(kOverlayColor);
    }
    if (m_hasDiagnosis) {
        if (plot::CDataAreaCurve* curve =
                plot::ReplaceCurve(cards, kDiagnosedName, m_diagnosedPositions, m_diagnosedLoads,
                                   kSmallLengthRow, kSmallWeightRow)) {
            curve->SetColor(kDiagnosedColor);
        }
    } else if (plot::CDataArea* area = cards.FindDataArea("DataArea")) {
        area->RemoveCurve(kDiagnosedName);
    }
    // Layout and repaint after the curves change; a missing cards window just skips this.
    if (plot::CDCLPlotWnd* window = m_panel.cardsWindow()) {
        window->Layout();
        window->Invalidate();
    }
}

// The imported record and name are left in place, but with m_hasOverlay false compare and diagnose
// return at once.
void CardOverlay::clear() {
    m_positions.clear();
    m_loads.clear();
    m_hasDiagnosis = false;
    m_diagnosedPositions.clear();
    m_diagnosedLoads.clear();
    if (plot::CDataArea* area = m_panel.cardsPlot().FindDataArea("DataArea")) {
        area->RemoveCurve(kOverlayName);
        area->RemoveCurve(kDiagnosedName);
    }
    if (plot::CDCLPlotWnd* window = m_panel.cardsWindow()) {
        window->Layout();
        window->Invalidate();
    }
    m_hasOverlay = false;
    m_window.refreshMenuState();
}

void CardOverlay::compare() {
    if (!m_hasOverlay) {
        return;
    }
    // Controls are refreshed from the design before the calculation and the report design read
    // them.
    m_inputs.refreshControls();
    // The predicted card is that of the results shown; a window without them calculates first.
    if (!m_results.hasResults() && !m_window.calculate()) {
        return;
    }
    const ZelkEngine::CalculationCase& last = m_results.lastCalculation();
    const files::CardRecord predicted = files::PredictedCard(last, last.Inputs.StrokeLength);
    // The report's texts are written when it prints, in the units the dialog shows by then.
    const ZelkEngine::DesignCase design = m_inputs.designFromControls();
    // The design and the calculation are captured by value, so the report lambda does not depend
    // on the results object later on.
    const ZelkEngine::CalculationCase calculated = last;
    files::CDynFileCompareDlg dialog(
        predicted, m_importedCard, last.Results.PumpPositionCurve, last.Results.PumpLoadCurve,
        [design, calculated] { return report::MakeSuckerRodReportContent(design, calculated); },
        &m_window);
    // A hook given for the dialog runs it in place of the modal exec.
    if (compareDialogRunner()) {
        compareDialogRunner()(dialog);
    } else {
        dialog.exec();
    }
}

bool CardOverlay::diagnose() {
    if (!m_hasOverlay) {
        return false;
    }
    m_inputs.refreshControls();
    // The design of the diagnosis is that of the results shown.
    if (!m_results.hasResults() && !m_window.calculate()) {
        return false;
    }
    const ZelkEngine::CalculationCase& last = m_results.lastCalculation();
    diagnostic::DiagnosisInputs inputs;
    inputs.m_design = last;
    // The intake pressure the calculation used stands for the well's, also when it came from
    // the reservoir pressure.
    inputs.m_design.Settings.PressureType = 0;
    inputs.m_card.m_positionsIn = m_positions;
    inputs.m_card.m_loadsLb = m_loads;
    inputs.m_card.m_strokeRate = m_importedCard.strokesPerMinute;
    // A stroke rate that is zero, negative or not a number is asked for, starting from the
    // calculation's rate, between 0.01 and 100 with two decimals.
    if (!(inputs.m_card.m_strokeRate > 0.0)) {
        double rate = last.Inputs.StrokeRate;
        QWidget* parent = &m_window;
        const bool given = strokeRateAsker() ? strokeRateAsker()(parent, rate) : [parent, &rate]() {
            bool ok = false;
            rate = QInputDialog::getDouble(parent, base::uiText(5423), base::uiText(5422), rate,
                                           0.01, 100.0, 2, &ok);
            return ok;
        }();
        // Cancelling the prompt ends the diagnosis with no message.
        if (!given) {
            return false;
        }
        inputs.m_card.m_strokeRate = rate;
    }
    inputs.m_cardName = m_name;
    // The report texts use the design read from the controls together with the calculation the
    // results show.
    inputs.m_designTexts = report::MakeSuckerRodReportContent(m_inputs.designFromControls(), last);

    diagnostic::DiagnosticResult result;
    // Diagnostic errors are shown as warnings naming the card; calculator errors as stop messages.
    // Either ends with false and no new curve.
    try {
        result = diagnostic::DiagnoseCase(inputs.m_design, inputs.m_card, {});
    } catch (const diagnostic::DiagnosticError& e) {
        base::MessageService::show(&m_window,
                                   base::uiFormat(5424, {m_name, report::DiagnosticErrorText(e)}),
                                   QString(), base::MessageService::Icon::Warning);
        return false;
    } catch (const ZelkEngine::ZelkCalculatorException& e) {
        base::MessageService::show(&m_window, base::toQString(design::calculationErrorText(e)),
                                   base::uiText(238), base::MessageService::Icon::Stop);
        return false;
    }
    // The same callback draws the first result now and each new diagnosis the dialog reports, so
    // the plot follows changes made in the dialog.
    auto keep = [this](const diagnostic::DiagnosticResult& diagnosed) {
        m_hasDiagnosis = true;
        m_diagnosedPositions = diagnosed.m_pumpPositionsIn;
        m_diagnosedLoads = diagnosed.m_pumpLoadsLb;
        refreshCurves();
    };
    // Called before the move below, since result is moved into the dialog.
    keep(result);
    diagnostic::CDiagnosticDlg dialog(std::move(inputs), std::move(result), &m_window);
    dialog.setDiagnosisChanged(keep);
    if (diagnosticDialogRunner()) {
        diagnosticDialogRunner()(dialog);
    } else {
        dialog.exec();
    }
    return true;
}

}  // namespace app
