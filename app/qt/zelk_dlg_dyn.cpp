// The main window's measured dynamometer card: Overlay DYN File..., Compare DYN File...,
// Diagnose DYN File... and Clear DYN Overlay..., and the overlay and diagnosed pump curves kept
// on the card plot.
#include "app/qt/message_service.h"
#include "app/qt/results_panel.h"
#include "app/qt/ui_text.h"
#include "app/qt/zelk_dlg.h"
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

constexpr int kSmallLengthRow = 14;
constexpr int kSmallWeightRow = 10;
constexpr std::uint32_t kOverlayColor = 0xFFFF00FFu;
const char* const kOverlayName = "overlayGraph";
// The diagnosed pump card: green beside the calculated cards' blue and the overlay's magenta.
constexpr std::uint32_t kDiagnosedColor = 0xFF008000u;
const char* const kDiagnosedName = "diagnosedPumpGraph";

CZelkDlg::DynFileChooser& dynFileChooser() {
    static CZelkDlg::DynFileChooser chooser;
    return chooser;
}

CZelkDlg::CompareDialogRunner& compareDialogRunner() {
    static CZelkDlg::CompareDialogRunner runner;
    return runner;
}

CZelkDlg::StrokeRateAsker& strokeRateAsker() {
    static CZelkDlg::StrokeRateAsker asker;
    return asker;
}

CZelkDlg::DiagnosticDialogRunner& diagnosticDialogRunner() {
    static CZelkDlg::DiagnosticDialogRunner runner;
    return runner;
}

// A card is of use when at least one of its points can be drawn.
bool hasUsablePoint(const std::vector<double>& positions, const std::vector<double>& loads) {
    for (std::size_t i = 0; i < positions.size() && i < loads.size(); ++i) {
        if (std::isfinite(positions[i]) && std::isfinite(loads[i])) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CZelkDlg::setDynFileChooser(DynFileChooser chooser) {
    dynFileChooser() = std::move(chooser);
}

void CZelkDlg::setCompareDialogRunner(CompareDialogRunner runner) {
    compareDialogRunner() = std::move(runner);
}

void CZelkDlg::setStrokeRateAsker(StrokeRateAsker asker) {
    strokeRateAsker() = std::move(asker);
}

void CZelkDlg::setDiagnosticDialogRunner(DiagnosticDialogRunner runner) {
    diagnosticDialogRunner() = std::move(runner);
}

void CZelkDlg::onOverlayDynFile() {
    const QString filter = QStringLiteral(
        "Dyn files (*.dyn);;Text files (*.txt);;Plot files (*.dyn *.txt);;All Files (*.*)");
    QString path;
    if (dynFileChooser()) {
        path = dynFileChooser()(this, filter);
    } else {
        QFileDialog dialog(this, QString(), QString(), filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
        }
    }
    if (!path.isEmpty()) {
        overlayDynFile(path);
    }
}

bool CZelkDlg::overlayDynFile(const QString& path) {
    // A calculated card must exist to be compared with the measured one.
    if (!m_hasResults && !calculate()) {
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    std::string error;
    const std::optional<files::DynFile> read = files::readDynFile(fromQString(path), &error);
    if (!read) {
        MessageService::show(this, uiFormat(5236, {fromQString(name), error}), QString(),
                             MessageService::Icon::Warning);
        return false;
    }
    if (!hasUsablePoint(read->card.positions, read->card.loads)) {
        MessageService::show(this, uiFormat(5237, {fromQString(name)}), QString(),
                             MessageService::Icon::Warning);
        return false;
    }
    m_importedCard = read->card;
    m_dynPositions = read->card.positions;
    m_dynLoads = read->card.loads;
    m_dynName = fromQString(name);
    m_hasOverlay = true;
    // A diagnosis belongs to the card it was made of.
    m_hasDiagnosis = false;
    m_diagnosedPositions.clear();
    m_diagnosedLoads.clear();
    refreshOverlayCurve();
    refreshMenuState();
    return true;
}

void CZelkDlg::refreshOverlayCurve() {
    // Points that are not numbers cannot be drawn and would spoil the automatic ranges.
    std::vector<double> xs;
    std::vector<double> ys;
    for (std::size_t i = 0; i < m_dynPositions.size() && i < m_dynLoads.size(); ++i) {
        if (std::isfinite(m_dynPositions[i]) && std::isfinite(m_dynLoads[i])) {
            xs.push_back(m_dynPositions[i]);
            ys.push_back(m_dynLoads[i]);
        }
    }
    plot::CPlot& cards = m_results->cardsPlot();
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
    if (plot::CDCLPlotWnd* window = m_results->cardsWindow()) {
        window->Layout();
        window->Invalidate();
    }
}

void CZelkDlg::onClearDynOverlay() {
    m_dynPositions.clear();
    m_dynLoads.clear();
    m_hasDiagnosis = false;
    m_diagnosedPositions.clear();
    m_diagnosedLoads.clear();
    if (plot::CDataArea* area = m_results->cardsPlot().FindDataArea("DataArea")) {
        area->RemoveCurve(kOverlayName);
        area->RemoveCurve(kDiagnosedName);
    }
    if (plot::CDCLPlotWnd* window = m_results->cardsWindow()) {
        window->Layout();
        window->Invalidate();
    }
    m_hasOverlay = false;
    refreshMenuState();
}

void CZelkDlg::onCompareDynFile() {
    if (!m_hasOverlay) {
        return;
    }
    refreshControls();
    // The predicted card is that of the results shown; a window without them calculates first.
    if (!m_hasResults && !calculate()) {
        return;
    }
    const files::CardRecord predicted =
        files::PredictedCard(m_lastCase, m_lastCase.Inputs.StrokeLength);
    // The report's texts are written when it prints, in the units the dialog shows by then.
    const ZelkEngine::DesignCase design = designFromControls();
    const ZelkEngine::CalculationCase calculated = m_lastCase;
    files::CDynFileCompareDlg dialog(
        predicted, m_importedCard, m_lastCase.Results.PumpPositionCurve,
        m_lastCase.Results.PumpLoadCurve,
        [design, calculated] { return report::MakeSuckerRodReportContent(design, calculated); },
        this);
    if (compareDialogRunner()) {
        compareDialogRunner()(dialog);
    } else {
        dialog.exec();
    }
}

void CZelkDlg::onDiagnoseDynFile() {
    diagnoseDynFile();
}

bool CZelkDlg::diagnoseDynFile() {
    if (!m_hasOverlay) {
        return false;
    }
    refreshControls();
    // The design of the diagnosis is that of the results shown.
    if (!m_hasResults && !calculate()) {
        return false;
    }
    diagnostic::DiagnosisInputs inputs;
    inputs.m_design = m_lastCase;
    // The intake pressure the calculation used stands for the well's, also when it came from
    // the reservoir pressure.
    inputs.m_design.Settings.PressureType = 0;
    inputs.m_card.m_positionsIn = m_dynPositions;
    inputs.m_card.m_loadsLb = m_dynLoads;
    inputs.m_card.m_strokeRate = m_importedCard.strokesPerMinute;
    if (!(inputs.m_card.m_strokeRate > 0.0)) {
        double rate = m_lastCase.Inputs.StrokeRate;
        const bool given = strokeRateAsker() ? strokeRateAsker()(this, rate) : [this, &rate]() {
            bool ok = false;
            rate = QInputDialog::getDouble(this, uiText(5423), uiText(5422), rate, 0.01, 100.0, 2,
                                           &ok);
            return ok;
        }();
        if (!given) {
            return false;
        }
        inputs.m_card.m_strokeRate = rate;
    }
    inputs.m_cardName = m_dynName;
    inputs.m_designTexts = report::MakeSuckerRodReportContent(designFromControls(), m_lastCase);

    diagnostic::DiagnosticResult result;
    try {
        result = diagnostic::DiagnoseCase(inputs.m_design, inputs.m_card, {});
    } catch (const diagnostic::DiagnosticError& e) {
        MessageService::show(this, uiFormat(5424, {m_dynName, report::DiagnosticErrorText(e)}),
                             QString(), MessageService::Icon::Warning);
        return false;
    } catch (const ZelkEngine::ZelkCalculatorException& e) {
        MessageService::show(this, toQString(design::calculationErrorText(e)), uiText(238),
                             MessageService::Icon::Stop);
        return false;
    }
    auto keep = [this](const diagnostic::DiagnosticResult& diagnosed) {
        m_hasDiagnosis = true;
        m_diagnosedPositions = diagnosed.m_pumpPositionsIn;
        m_diagnosedLoads = diagnosed.m_pumpLoadsLb;
        refreshOverlayCurve();
    };
    keep(result);
    diagnostic::CDiagnosticDlg dialog(std::move(inputs), std::move(result), this);
    dialog.setDiagnosisChanged(keep);
    if (diagnosticDialogRunner()) {
        diagnosticDialogRunner()(dialog);
    } else {
        dialog.exec();
    }
    return true;
}

}  // namespace app
