#include "app/qt/main_window/results_view.h"

#include "app/qt/calculation_runner.h"
#include "app/qt/calculation_session.h"
#include "app/qt/design_input_panel.h"
#include "app/qt/grid_check_watcher.h"
#include "app/qt/main_window/calculator_links.h"
#include "app/qt/main_window/card_overlay.h"
#include "app/qt/main_window/design_inputs.h"
#include "app/qt/picture_panel.h"
#include "app/qt/results_panel.h"
#include "app/qt/zelk_dlg.h"
#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "base/text_format.h"
#include "design/calculation_error_text.h"
#include "design/case_builder.h"
#include "design/design_calculation.h"
#include "engine/calculation_driver.h"
#include "engine/calculation_progress.h"
#include "engine/zelk_calculator_exception.h"
#include "report/shown_results.h"
#include "units/qt/ex_edit.h"
#include "units/typed_number.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QGroupBox>
#include <QStackedWidget>

namespace app {

namespace {

double number(const QString& text) {
    return units::TypedValue(base::fromQString(text));
}

// The whole calculation of the design, passes and slippage runs included, in the window's
// calculation session: on a worker thread when it is long, with one progress over all its
// engine runs. It works on plain data only; the window applies the outcome afterwards.
design::CalculationOutcome calculateDesign(design::CalculationRequest request) {
    CalculationSession* session = CalculationSession::current();
    if (session == nullptr) {
        request.m_engine = runCalculation;
        return design::CalculateDesign(request);
    }
    const double estimated = design::EstimateCalculationWork(request);
    design::CalculationOutcome outcome;
    session->run(
        [&](const ZelkEngine::ProgressFunction& progress) {
            request.m_engine =
                design::RunWithOverallProgress(runWatchedCalculation, progress, estimated);
            outcome = design::CalculateDesign(request);
        },
        estimated);
    return outcome;
}

}  // namespace

ResultsView::ResultsView(CZelkDlg& window, DesignInputs& inputs, CalculatorLinks& links,
                         DesignInputPanel& panel, PicturePanel& pictures, ResultsPanel& results)
    : m_window(window),
      m_inputs(inputs),
      m_links(links),
      m_panel(panel),
      m_pictures(pictures),
      m_results(results),
      m_gridCheck(std::make_unique<GridCheckWatcher>(
          [this](const explore::GridCheck& check) { takeGridCheck(check); })) {}

ResultsView::~ResultsView() = default;

bool ResultsView::isCheckingGrid() const {
    return m_gridCheck->isChecking();
}

void ResultsView::takeGridCheck(const explore::GridCheck& check) {
    const auto warning = check.Warning();
    if (!warning || !m_hasResults) {
        return;
    }
    // The results stay those of the chosen grid; only the warning tells of the finer one.
    m_lastWarnings.push_back(*warning);
    m_warnings = report::ResultWarningsText(m_lastWarnings);
    showWarnings();
}

bool ResultsView::calculate() {
    // A newer Calculate supersedes the check of the results shown so far.
    m_gridCheck->cancel();
    if (!m_inputs.passesPreCalculationCheck()) {
        return false;
    }
    if (!m_inputs.commitControls(true)) {
        return false;
    }
    try {
        CalculationSession session(&m_window);
        if (!runCalculation()) {
            return false;
        }
    } catch (const ZelkEngine::CalculationCancelled&) {
        // Nothing of a cancelled calculation reached the inputs or the results on show.
        return false;
    }
    m_hasResults = true;
    m_isPrintEnabled = true;
    m_inputs.refreshControls();
    showResults();
    if (!m_warnings.empty()) {
        base::MessageService::show(&m_window, base::toQString(m_warnings).trimmed(), QString(),
                                   base::MessageService::Icon::Warning);
    }
    m_window.refreshMenuState();
    // The grid check compares the engine with itself on finer grids; a stand-in runner (a
    // test's) has no finer grid to be compared with.
    if (!hasCalculationRunner()) {
        m_gridCheck->start({m_lastDesign, m_window.options(), std::string()}, m_lastCase);
    }
    return true;
}

void ResultsView::applyCalculatedDesign(const ZelkEngine::DesignCase& calculated) {
    // The unit-aware values live in the design; the text inputs get what was written back.
    const ZelkEngine::DesignCase before = m_inputs.designFromControls();
    m_inputs.design() = calculated;
    if (calculated.m_useSlippageCalculator &&
        calculated.m_pumpEfficiency != before.m_pumpEfficiency) {
        m_panel.pumpEfficiency->setText(
            base::toQString(design::PumpEfficiencyText(calculated.m_pumpEfficiency)));
        m_links.setLink(CalculatorLink::kSlippage, true);
    }
    if (calculated.m_calculationType == 1 && calculated.m_strokeRate != before.m_strokeRate) {
        m_panel.strokeRate->setText(
            base::toQString(base::formatText("%.2f", {calculated.m_strokeRate})));
    }
    m_inputs.refreshControls();
}

bool ResultsView::runCalculation() {
    design::CalculationRequest request;
    request.m_design = m_inputs.designFromControls();
    request.m_options = m_window.options();
    const ZelkEngine::DesignCase entered = request.m_design;
    const design::CalculationOutcome outcome = calculateDesign(std::move(request));
    // Linked and fed-back values stay in the inputs, also when a later pass failed.
    applyCalculatedDesign(outcome.m_design);
    switch (outcome.m_failure) {
        case design::CalculationFailure::kNone:
            break;
        case design::CalculationFailure::kCheck:
            base::MessageService::show(&m_window, base::toQString(outcome.m_message), QString(),
                                       base::MessageService::Icon::Warning);
            return false;
        case design::CalculationFailure::kUnusableEfficiency:
            // The efficiency field, now red, shows what the slippage left.
            return false;
        case design::CalculationFailure::kSlippageEngine:
        case design::CalculationFailure::kEngine: {
            const ZelkEngine::ZelkCalculatorException& e = *outcome.m_engineError;
            QString text = base::toQString(design::calculationErrorText(e));
            if (outcome.m_failure == design::CalculationFailure::kSlippageEngine) {
                text = base::uiText(366) + QLatin1Char('\n') + text;
            }
            base::MessageService::show(&m_window, text, base::uiText(238),
                                       base::MessageService::Icon::Stop);
            return false;
        }
    }
    // A calculation that stops part way keeps the results on show.
    m_lastCase = outcome.m_calculation;
    m_lastDesign = entered;
    m_lastWarnings = outcome.m_warnings;
    m_warnings = report::ResultWarningsText(outcome.m_warnings);
    return true;
}

void ResultsView::stepStrokeRate(int direction) {
    const double current = number(m_panel.strokeRate->text());
    const double step = m_window.options().spmIncrement;
    // Rounded to the shown tenth so that repeated steps do not drift (9.9 + 0.1 is 10.0).
    const double next = std::round((current + direction * step) * 1e6) / 1e6;
    if (!(next > 0.0 && next <= 100.0)) {
        return;
    }
    m_panel.strokeRate->setText(base::toQString(base::formatText("%0.1f", {next})));
    calculate();
}

void ResultsView::stepTargetRate(int direction) {
    m_inputs.commitControls(false);
    m_inputs.design().m_targetRate += direction * m_window.options().targetRateIncrement;
    m_inputs.refreshControls();
    calculate();
}

void ResultsView::hideResults() {
    m_gridCheck->cancel();
    m_hasResults = false;
    m_isPrintEnabled = false;
    m_pictures.setShowsPicture(true);
    m_results.resultsList()->hide();
    if (auto* area = qobject_cast<QStackedWidget*>(m_pictures.parentWidget())) {
        area->setCurrentWidget(&m_pictures);
    }
    m_window.refreshMenuState();
}

void ResultsView::showResults() {
    const ZelkEngine::ZelkResults& r = m_lastCase.Results;
    const report::ShownResults shown = report::ShowResults(m_lastCase);
    std::vector<ResultRow> rows;
    for (const report::ShownValue& value : shown.list) {
        rows.push_back({base::toQString(value.label), base::toQString(value.value), value.isRed});
    }
    m_results.setResultRows(rows);
    for (int column = 0; column < 4; ++column) {
        QStringList labels;
        QStringList values;
        for (const report::ShownValue& value : shown.beside[static_cast<std::size_t>(column)]) {
            labels << base::toQString(value.label);
            values << base::toQString(value.value);
        }
        m_results.setPlotValues(column, labels, values);
    }
    showWarnings();

    m_results.setCurves(r);
    m_window.cardOverlay().refreshCurves();

    m_pictures.setShowsPicture(false);
    m_results.resultsList()->show();
    if (auto* area = qobject_cast<QStackedWidget*>(m_results.parentWidget())) {
        area->setCurrentWidget(&m_results);
    }
}

void ResultsView::showWarnings() {
    QStringList warnings;
    for (const report::ResultWarning& warning : m_lastWarnings) {
        warnings << base::toQString(report::ResultWarningText(warning));
    }
    m_results.setWarnings(warnings);
}

}  // namespace app
