/*
 * Drives the main window through its widgets and menu: start-up language and picture counter,
 * language switching, which commands and controls show or grey, the results list and plots a
 * calculation fills, the check before a calculation, engine errors, and the stroke and target rate
 * steps. MainWindowTest and CalculateTest come from the shared fixture. Tests replace the engine
 * with app::setCalculationRunner, either counting calls, recording the case it receives, or
 * throwing. They read every message from base::MessageService's recorded list and clear it first,
 * so counts cover only the step under test.
 */
#include "app/app_preferences.h"
#include "app/qt/calculate_button.h"
#include "app/qt/calculation_runner.h"
#include "app/qt/design_input_panel.h"
#include "app/qt/language_change_dlg.h"
#include "app/qt/main_menu.h"
#include "app/qt/picture_panel.h"
#include "app/qt/results_panel.h"
#include "app/qt/ui_language.h"
#include "app/qt/zelk_app.h"
#include "app/qt/zelk_dlg.h"
#include "base/language.h"
#include "base/qt/message_service.h"
#include "calculators/qt/sinker_bar_calculator_dlg.h"
#include "design/case_builder.h"
#include "engine/calculation_driver.h"
#include "engine/zelk_calculator_exception.h"
#include "plot/data_area.h"
#include "plot/data_area_curve.h"
#include "plot/plot.h"
#include "plot/range.h"
#include "plot/text_block.h"
#include "report/qt/reports_dlg.h"
#include "tests/app/qt/main_window_fixture.h"
#include "tests/app/qt/qstring_printer.h"
#include "units/preferences_store.h"
#include "units/qt/ex_combo.h"
#include "units/qt/ex_edit.h"
#include "units/qt/units_ctrl.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using main_window_test::CalculateTest;
using main_window_test::MainWindowTest;

TEST_F(MainWindowTest, StartsInTheStoredLanguageAndStepsThePictureCounter) {
    // The preferences are written before the first window() call, so the stored language and
    // counter are in place when the test first asks the window for them.
    app::AppPreferences(m_store).writeLanguage(base::kSpanish);
    m_store.setInt("AdvertNumber", '3');
    // The counter steps on each New: 4, then 5, then it wraps to 0.
    EXPECT_EQ(window().pictureNumber(), 4);
    EXPECT_EQ(window().picturePanel()->counter(), 4);
    EXPECT_EQ(base::currentLanguage(), base::kSpanish);
    EXPECT_EQ(window().menu()->fileNew->text(), QStringLiteral("&Nuevo"));
    EXPECT_EQ(window().inputs()->calculate->text(), QStringLiteral("Calcular"));
    window().onFileNew();
    EXPECT_EQ(window().pictureNumber(), 5);
    window().onFileNew();
    EXPECT_EQ(window().pictureNumber(), 0);
    // The store then reads 1, one past the 0 shown last.
    EXPECT_EQ(app::AppPreferences(m_store).stepPictureCounter(), 1);
}

TEST_F(MainWindowTest, LanguageSwitchReloadsEveryTextAndIsStoredOnClose) {
    // The English texts are checked first so that the switch below is seen to change them.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Brantwick Zelk 3.1"));
    EXPECT_EQ(window().menu()->bar()->actions().at(0)->text(), QStringLiteral("&File"));
    EXPECT_EQ(window().menu()->printReport->text(), QStringLiteral("&Print Report..."));
    EXPECT_EQ(window().inputs()->fromStrokeRate->text(), QStringLiteral("Stroke Rate"));
    // Index 1 in the language choice is Spanish, as the next check confirms.
    chooseLanguage(1);
    EXPECT_EQ(base::currentLanguage(), base::kSpanish);
    EXPECT_EQ(window().menu()->bar()->actions().at(0)->text(), QStringLiteral("&Archivo"));
    EXPECT_EQ(window().menu()->languages->text(), QStringLiteral("&Idiomas"));
    EXPECT_EQ(window().inputs()->fromStrokeRate->text(), QStringLiteral("Velocidad de Bombeo"));
    EXPECT_EQ(window().inputs()->steelRods->text(), QStringLiteral("Varillas de Acero"));
    // Nothing is stored until the window goes away.
    EXPECT_FALSE(m_store.has("Lang"));
    m_window.reset();
    EXPECT_EQ(app::AppPreferences(m_store).storedLanguage(), base::kSpanish);
}

TEST_F(MainWindowTest, ChoosingTheSameLanguageChangesNothingButRefreshesTheMenu) {
    const QString before = window().inputs()->calculate->text();
    // Index 0 is the current English, so the texts stay the same. The menu refresh still greys the
    // commands that need results, because none exist yet.
    chooseLanguage(0);
    EXPECT_EQ(window().inputs()->calculate->text(), before);
    EXPECT_FALSE(window().menu()->printReport->isEnabled());
    EXPECT_FALSE(window().menu()->compareDynFile->isEnabled());
}

TEST_F(MainWindowTest, PrintingAndOverlayCommandsStartGreyed) {
    app::MainMenu* menu = window().menu();
    EXPECT_FALSE(menu->printReport->isEnabled());
    EXPECT_FALSE(menu->printPreview->isEnabled());
    EXPECT_FALSE(menu->exportPdf->isEnabled());
    EXPECT_FALSE(menu->compareDynFile->isEnabled());
    EXPECT_FALSE(menu->clearDynOverlay->isEnabled());
    // Choosing an overlay file stays available without results; the commands that print a report
    // or compare against an overlay do not.
    EXPECT_TRUE(menu->overlayDynFile->isEnabled());
    EXPECT_FALSE(menu->isTubingAnchorVisible());
}

TEST_F(MainWindowTest, TubingAnchorToolOnlyForItsTitle) {
    QLineEdit* title = window().inputs()->title;
    title->setFocus();
    // keyClicks types one key at a time, so the title check runs on every change. A single
    // Backspace or a lowercase title hides the tool again.
    QTest::keyClicks(title, QStringLiteral("PLOVERMANTLE"));
    EXPECT_TRUE(window().menu()->isTubingAnchorVisible());
    EXPECT_TRUE(window().inputs()->tubingAnchorTool->isVisible());
    QTest::keyClick(title, Qt::Key_Backspace);
    EXPECT_FALSE(window().menu()->isTubingAnchorVisible());
    EXPECT_FALSE(window().inputs()->tubingAnchorTool->isVisible());
    title->setText(QStringLiteral("plovermantle"));
    EXPECT_FALSE(window().menu()->isTubingAnchorVisible());
    title->setText(QStringLiteral("PLOVERMANTLE"));
    ASSERT_TRUE(window().menu()->isTubingAnchorVisible());
    // Fourth in the Tools menu, after Slippage.
    QMenu* tools = window().menu()->bar()->actions().at(1)->menu();
    EXPECT_EQ(tools->actions().at(3), window().menu()->tubingAnchorCatcher);
}

TEST_F(MainWindowTest, RodTypeShowsItsOwnControls) {
    app::DesignInputPanel* inputs = window().inputs();
    EXPECT_TRUE(inputs->rodNumber->isVisible());
    EXPECT_FALSE(inputs->fiberglassSize->isVisible());
    // Rod type 1 swaps the steel rod number for the fiberglass size and percent controls.
    inputs->showRodType(1);
    EXPECT_FALSE(inputs->rodNumber->isVisible());
    EXPECT_TRUE(inputs->fiberglassSize->isVisible());
    EXPECT_TRUE(inputs->percentFiberglass->isVisible());
    EXPECT_EQ(inputs->rodType(), 1);
}

TEST_F(CalculateTest, ResultsListShowsFormatsAndRedValues) {
    ASSERT_TRUE(window().calculate());
    EXPECT_TRUE(window().hasResults());
    EXPECT_TRUE(window().menu()->printReport->isEnabled());
    const std::vector<app::ResultRow>& rows = window().resultsPanel()->resultRows();
    // Rows are read by position, so any added or reordered row moves every index below it.
    ASSERT_EQ(rows.size(), 9u);  // steel rods, not air balanced
    EXPECT_EQ(rows[0].label, QStringLiteral("Rate (100% pump volumetric eff.)"));
    EXPECT_EQ(rows[0].value, QStringLiteral("9.87 BBL/D"));
    EXPECT_EQ(rows[1].label, QStringLiteral("Rate (95% pump volumetric eff.)"));
    EXPECT_EQ(rows[2].value, QStringLiteral("34.0%, 66.0% "));
    EXPECT_EQ(rows[3].value, QStringLiteral("100.0 %"));
    // Row 3 shows 100.0 % in red, while the first rate row is not red.
    EXPECT_TRUE(rows[3].isRed);
    EXPECT_FALSE(rows[0].isRed);
    EXPECT_EQ(rows[4].value, QStringLiteral("228-213-100"));
    EXPECT_TRUE(rows[5].value.startsWith(QStringLiteral("0.950 ")));
    EXPECT_TRUE(rows[6].value.startsWith(QStringLiteral("1.00 ")));
    EXPECT_EQ(window().resultsPanel()->plotLabels(app::ResultsPanel::CardsLeft).at(0),
              QStringLiteral("PPRL"));
    plot::CPlot& cards = window().resultsPanel()->cardsPlot();
    EXPECT_EQ(cards.FindTextBlock("PlotTitle")->GetText(), "Dynamometer Cards");
    plot::CDataAreaCurve* surface = cards.FindDataArea("DataArea")->FindCurve("SurfaceCard");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->PointCount(), 3);
    // The stroke-rate mode feeds the calculated rate back as the target rate.
    EXPECT_NEAR(window().design().m_targetRate, 9.87 * 0.95, 1e-9);
}

TEST_F(CalculateTest, FiberglassAndAirBalancedAddTheirLinesAndWarn) {
    window().inputs()->unitType->setCurrentIndex(3);  // AirBal
    window().inputs()->fiberglassRods->click();
    base::MessageService::clearRecorded();
    ASSERT_TRUE(window().calculate());
    const std::vector<app::ResultRow>& rows = window().resultsPanel()->resultRows();
    // Air balancing and fiberglass rods together take the list from 9 rows to 15.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[9].label, QStringLiteral("Accumulator Pressure"));
    EXPECT_EQ(rows[14].value, QStringLiteral("0/0"));
    EXPECT_TRUE(rows[14].isRed);
    EXPECT_TRUE(rows[11].isRed);  // negative fiberglass minimum load
    // Only the negative fiberglass load produces a message; the red rows themselves add none.
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    EXPECT_EQ(base::MessageService::recorded()[0].text,
              QStringLiteral("Fiberglass load is negative. The rod string will likely fail."));
}

TEST_F(CalculateTest, PreCalculationCheckListsEveryBadFieldAndCalculatesNothing) {
    // Counting calls lets runs == 0 prove that the failed check never reached the engine.
    int runs = 0;
    app::setCalculationRunner([&](ZelkEngine::CalculationCase& c) {
        ++runs;
        main_window_test::fakeEngine(c);
    });
    window().inputs()->dampingFactor->setText(QStringLiteral("abc"));
    window().inputs()->unitEfficiency->setText(QStringLiteral("120"));
    // Each of the three fields fails a different rule: not a number, above 100 %, and below the
    // 100 ft minimum depth. All three are collected into one Warning box, in the order shown in
    // the expected text.
    window().inputs()->pumpDepth->setEditText(QStringLiteral("50"));
    base::MessageService::clearRecorded();
    EXPECT_FALSE(window().calculate());
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(window().hasResults());
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    const base::MessageService::Message& box = base::MessageService::recorded()[0];
    EXPECT_EQ(box.icon, base::MessageService::Icon::Warning);
    EXPECT_EQ(box.text, QStringLiteral("The following are invalid:\n\n"
                                       "Damping Factor: \"abc\" is not a number. Type digits "
                                       "with a decimal point or comma, for example 1250.5, "
                                       "1,250.5 or 0,5.\n"
                                       "Surface Unit Efficiency must be a number between 0.000 "
                                       "and 100.000 %, inclusive.\n"
                                       "Pump Depth must be a number between 100.000 and "
                                       "20000.000 ft.\n"));
}

TEST_F(CalculateTest, TypedDecimalCommaReachesTheEngineAsMeant) {
    // "0,5" was read as 5 once; it is one half in both languages, in text and unit fields alike.
    for (int language : {base::kEnglish, base::kSpanish}) {
        SCOPED_TRACE(language);
        app::applyUiLanguage(language);
        // The same window is reused for both languages. The runner copies the case it receives
        // into seen, so the test sees what the engine was given.
        ZelkEngine::CalculationCase seen;
        app::setCalculationRunner([&](ZelkEngine::CalculationCase& c) {
            main_window_test::fakeEngine(c);
            seen = c;
        });
        app::DesignInputPanel* in = window().inputs();
        in->dampingFactor->setText(QStringLiteral("0,5"));
        in->strokeRate->setText(QStringLiteral("8,25"));
        in->pumpDiameter->setEditText(QStringLiteral("1,75"));
        // When a comma follows the dot, the dot is read as grouping: "6.500,5" becomes 6500.5.
        in->pumpDepth->setEditText(QStringLiteral("6.500,5"));
        ASSERT_TRUE(window().calculate());
        EXPECT_EQ(seen.Settings.DampingFactor, 0.5);
        EXPECT_EQ(seen.Inputs.StrokeRate, 8.25);
        EXPECT_EQ(seen.Inputs.PumpDiameter, 1.75);
        EXPECT_EQ(seen.Inputs.Depth, 6500.5);
    }
}

TEST_F(CalculateTest, EngineErrorShowsTheCodeTextAndKeepsThePreviousResults) {
    ASSERT_TRUE(window().calculate());
    const QString before = value(0);
    app::setCalculationRunner([](ZelkEngine::CalculationCase&) {
        // Code 11 carries the computed rate 250.456. The Spanish text shows it rounded to two
        // decimals, 250.46.
        throw ZelkEngine::ZelkCalculatorException(11, "engine words", 250.456, 180.0);
    });
    app::applyUiLanguage(base::kSpanish);
    base::MessageService::clearRecorded();
    EXPECT_FALSE(window().calculate());
    ASSERT_EQ(base::MessageService::recorded().size(), 1u);
    const base::MessageService::Message& box = base::MessageService::recorded()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Comprobación de Validez"));
    EXPECT_EQ(box.icon, base::MessageService::Icon::Stop);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("El caudal calculado de la bomba de 250.46")));
    // A run that throws leaves the previous results and the first value shown.
    EXPECT_TRUE(window().hasResults());
    EXPECT_EQ(value(0), before);
}

TEST_F(CalculateTest, StrokeRateStepsStayInsideTheirRange) {
    QLineEdit* spm = window().inputs()->strokeRate;
    spm->setText(QStringLiteral("9.9"));
    window().onStrokeRateStep(1);
    // Each step moves the rate by 0.1 and calculates, which is why results exist afterwards.
    EXPECT_EQ(spm->text(), QStringLiteral("10.0"));
    EXPECT_TRUE(window().hasResults());
    spm->setText(QStringLiteral("99.9"));
    window().onStrokeRateStep(1);
    EXPECT_EQ(spm->text(), QStringLiteral("100.0"));  // exactly 100 is taken
    window().onStrokeRateStep(1);
    // A step above 100 is refused, so the field stays at the upper bound.
    EXPECT_EQ(spm->text(), QStringLiteral("100.0"));
    spm->setText(QStringLiteral("0.1"));
    window().onStrokeRateStep(-1);
    // Stepping down from 0.1 would give 0, which is not greater than 0, so the field keeps 0.1.
    EXPECT_EQ(spm->text(), QStringLiteral("0.1"));
}

TEST_F(CalculateTest, TargetRateModeWritesTheStrokeRateBack) {
    window().inputs()->fromTargetRate->click();
    // In target rate mode the stroke rate is an output, so its field is disabled and the
    // calculation writes 9.13 into it.
    EXPECT_FALSE(window().inputs()->strokeRate->isEnabled());
    ASSERT_TRUE(window().calculate());
    EXPECT_EQ(window().inputs()->strokeRate->text(), QStringLiteral("9.13"));
    // "<<" can take the target rate below zero; the next check refuses it.
    for (int i = 0; i < 40; ++i) {
        // The fake engine is installed again before each of the 40 steps down, until the target
        // rate drops below zero.
        app::setCalculationRunner(main_window_test::fakeEngine);
        window().onTargetRateStep(-1);
    }
    EXPECT_LT(window().design().m_targetRate, 0.0);
    // Only the last recorded message is checked: the refusal that names Target Rate.
    EXPECT_TRUE(
        base::MessageService::recorded().back().text.contains(QStringLiteral("Target Rate")));
}

TEST_F(CalculateTest, RodTypeChangeGreysPrintingUntilTheNextCalculation) {
    ASSERT_TRUE(window().calculate());
    // Editing the title leaves printing enabled; only the rod type change greys it.
    window().inputs()->title->setText(QStringLiteral("another title"));
    EXPECT_TRUE(window().menu()->printReport->isEnabled());
    window().inputs()->fiberglassRods->click();
    EXPECT_FALSE(window().menu()->printReport->isEnabled());
    // Greying printing does not discard the results, and the next calculation enables printing
    // again.
    EXPECT_TRUE(window().hasResults());
    ASSERT_TRUE(window().calculate());
    EXPECT_TRUE(window().menu()->printReport->isEnabled());
}

TEST_F(CalculateTest, LanguageSwitchWithResultsRetitlesThePlots) {
    ASSERT_TRUE(window().calculate());
    chooseLanguage(1);
    plot::CPlot& cards = window().resultsPanel()->cardsPlot();
    // With results on screen, the language switch rewrites the plot titles, axis labels and side
    // labels.
    EXPECT_EQ(cards.FindTextBlock("PlotTitle")->GetText(), "Cartas Dinamométricas");
    EXPECT_EQ(cards.FindTextBlock("YLabel")->GetText(), "Carga En Variilas");
    EXPECT_EQ(window().resultsPanel()->torquePlot().FindTextBlock("XLabel")->GetText(), "Ángulo");
    EXPECT_EQ(window().resultsPanel()->plotLabels(app::ResultsPanel::CardsLeft).at(0),
              QStringLiteral("Carga Máxima"));
}

TEST_F(CalculateTest, NewHidesResultsAndRestoresTheDefaults) {
    window().inputs()->pumpDepth->setEditText(QStringLiteral("7000"));
    ASSERT_TRUE(window().calculate());
    EXPECT_EQ(window().design().m_pumpDepth, 7000.0);
    window().onFileNew();
    EXPECT_FALSE(window().hasResults());
    EXPECT_FALSE(window().menu()->printReport->isEnabled());
    // New restores the defaults: 5000 ft depth, a damping factor of "0.10" and tubing size entry
    // 29.
    EXPECT_EQ(window().design().m_pumpDepth, 5000.0);
    EXPECT_EQ(window().inputs()->dampingFactor->text(), QStringLiteral("0.10"));
    EXPECT_EQ(window().inputs()->tubingSize->currentIndex(), 29);
}

}  // namespace
