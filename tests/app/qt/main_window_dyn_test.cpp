/*
 * Tests laying a dyn card file over the main window's calculated cards plot and comparing it with
 * the prediction. The fixture builds a fresh window around an in-memory preferences store with
 * English texts and clears recorded messages. On teardown it empties the static file chooser and
 * compare-dialog runner before destroying the window, so no later test inherits a lambda that
 * captures this test's locals. The tests swap those hooks for lambdas that return a test data path
 * or drive the compare dialog. They then trigger menu actions and check the loads, the single
 * overlay curve, which menu items are enabled and the recorded messages. The load unit belongs to
 * a program-wide category, so a test that changes it sets pounds back before it ends.
 */
#include "app/qt/design_input_panel.h"
#include "app/qt/main_menu.h"
#include "app/qt/results_panel.h"
#include "app/qt/ui_language.h"
#include "app/qt/zelk_app.h"
#include "app/qt/zelk_dlg.h"
#include "base/language.h"
#include "base/qt/message_service.h"
#include "files/qt/dyn_file_compare_dlg.h"
#include "plot/data_area.h"
#include "plot/data_area_curve.h"
#include "plot/line_annotation.h"
#include "plot/standard_plot.h"
#include "report/report.h"
#include "report/report_mgr.h"
#include "tests/app/qt/choose_unit.h"
#include "tests/app/qt/counting_viewer.h"
#include "tests/app/qt/qstring_printer.h"
#include "units/data_object.h"
#include "units/dcl_manager.h"
#include "units/preferences_store.h"
#include "units/qt/ex_edit.h"
#include "units/qt/units_ctrl.h"
#include "units/units_manager.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Directory of the card files, taken from a build macro; every file name appended to it starts
// with a slash.
const QString kData = QStringLiteral(ZELK_APP_QT_TEST_DATA_DIR);

// The tests expect exactly one curve named overlayGraph, which shows that a recalculation or a
// second file replaces the overlay rather than adding another. The data area is dereferenced
// unchecked, so the plot must hold one named "DataArea".
int overlayCurves(plot::CPlot& plot) {
    const plot::CDataArea* area = plot.FindDataArea("DataArea");
    return static_cast<int>(
        std::count_if(area->Curves().begin(), area->Curves().end(),
                      [](const auto& curve) { return curve->GetName() == "overlayGraph"; }));
}

// A shown value without its unit symbol and thousands separators.
double number(QString text) {
    // The text is taken by value, so the caller's string keeps its commas; "12,100.0 lb" becomes
    // "12100.0 lb".
    text.remove(QLatin1Char(','));
    // Only the part before the first space is parsed: "12100.0 lb" gives 12100.0, and text that is
    // not a number gives 0.
    return text.split(QLatin1Char(' ')).value(0).toDouble();
}

// Unit categories are shared by the whole program: tests give the loads back their pounds.
void resetLoadUnit() {
    // The unit is set by the category's caption through the units manager, so the main window and
    // later tests in this process show pounds again.
    units::CUnitsCategory* category = units::FindCategory("SMALL_WEIGHT");
    units::UnitsManager()->SetUnitForCaption(category->GetCaption(), units::FindUnit("LB"));
}

class DynOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language is applied before the window is built, so its texts match the English
        // strings the tests look for, such as "Dyn files (*.dyn)" and "could not be opened".
        app::applyUiLanguage(base::kEnglish);
        // Each test then counts only the messages it causes itself.
        base::MessageService::clearRecorded();
        m_window = std::make_unique<app::CZelkDlg>(m_app);
        m_window->show();
    }
    void TearDown() override {
        // The hooks are static and outlive the window, so they are emptied before it goes.
        app::CZelkDlg::setDynFileChooser({});
        app::CZelkDlg::setCompareDialogRunner({});
        m_window.reset();
    }
    plot::CPlot& cards() { return m_window->resultsPanel()->cardsPlot(); }
    plot::CDataAreaCurve* overlay() {
        return cards().FindDataArea("DataArea")->FindCurve("overlayGraph");
    }

    // The store is declared before the app, which takes it by reference; members are built in
    // declaration order.
    units::MemoryPreferencesStore m_store;
    app::CZelkApp m_app{m_store};
    // Declared last, the window is destroyed first, while the app it was built on still exists.
    std::unique_ptr<app::CZelkDlg> m_window;
};

TEST_F(DynOverlayTest, FileOnTheCommandLineOpensAsCardOrDesign) {
    // A card is laid over the default design, which is calculated for it.
    ASSERT_TRUE(
        app::CZelkApp::openCommandLineFile(*m_window, kData + QStringLiteral("/counted_card.dyn")));
    // Opening a card calculates the current default design, so a predicted card lies under the
    // overlay.
    EXPECT_TRUE(m_window->hasResults());
    ASSERT_TRUE(m_window->hasOverlay());
    // The loads appear in the file's order.
    EXPECT_EQ(m_window->dynLoads(), (std::vector<double>{9000, 11000, 12000, 6000, 5000}));
    EXPECT_EQ(overlayCurves(cards()), 1);

    // A tabbed card, whatever the case of its extension.
    const QString tabbed = QDir(QDir::tempPath()).filePath(QStringLiteral("zelk_card_test.TXT"));
    // QFile::copy does not overwrite an existing file, so any copy left by an earlier run is
    // removed first.
    QFile::remove(tabbed);
    ASSERT_TRUE(QFile::copy(kData + QStringLiteral("/tabbed_card.txt"), tabbed));
    // A second window on the same app, so the first window's overlay plays no part.
    app::CZelkDlg second(m_app);
    EXPECT_TRUE(app::CZelkApp::openCommandLineFile(second, tabbed));
    // The copy is removed straight after opening because the checks below read only the loaded
    // state.
    QFile::remove(tabbed);
    EXPECT_TRUE(second.hasOverlay());
    EXPECT_EQ(second.dynLoads(), (std::vector<double>{9500, 11200, 12100, 6200, 5100}));

    // A design is shown without calculating and without a card.
    const QString design = QDir(QDir::tempPath()).filePath(QStringLiteral("zelk_command_line.zlk"));
    app::CZelkDlg third(m_app);
    third.inputs()->title->setText(QStringLiteral("Well on the command line"));
    // The title is saved and then cleared by New, so after opening it can only have come from the
    // file.
    ASSERT_TRUE(third.saveDesign(design));
    third.onFileNew();
    EXPECT_TRUE(app::CZelkApp::openCommandLineFile(third, design));
    QFile::remove(design);
    EXPECT_FALSE(third.hasResults());
    EXPECT_FALSE(third.hasOverlay());
    EXPECT_EQ(third.inputs()->title->text(), QStringLiteral("Well on the command line"));
    // None of the three openings recorded a message.
    EXPECT_TRUE(base::MessageService::recorded().empty());
}

TEST_F(DynOverlayTest, OverlayStaysThroughCalculationsAndReplacesItself) {
    app::MainMenu* menu = m_window->menu();
    QString filter;
    // The chooser keeps the filter it was offered, so the test can check both file patterns.
    m_window->setDynFileChooser([&](QWidget*, const QString& offered) {
        filter = offered;
        return kData + QStringLiteral("/counted_card.dyn");
    });
    // No results yet: the command calculates first so that there is a card to compare with.
    ASSERT_FALSE(m_window->hasResults());
    // With no results yet, the action calculates before it reads the card.
    menu->overlayDynFile->trigger();
    EXPECT_TRUE(filter.contains(QStringLiteral("Dyn files (*.dyn)")));
    EXPECT_TRUE(filter.contains(QStringLiteral("All Files (*.*)")));
    EXPECT_TRUE(m_window->hasResults());
    ASSERT_TRUE(m_window->hasOverlay());
    EXPECT_TRUE(menu->compareDynFile->isEnabled());
    EXPECT_TRUE(menu->clearDynOverlay->isEnabled());
    ASSERT_NE(overlay(), nullptr);
    // The same colour is checked again after recalculating, which shows the overlay keeps it.
    EXPECT_EQ(overlay()->GetColor(), 0xFFFF00FFu);
    EXPECT_EQ(m_window->dynLoads(), (std::vector<double>{9000, 11000, 12000, 6000, 5000}));
    EXPECT_EQ(m_window->importedCard().strokesPerMinute, 8.0);
    EXPECT_DOUBLE_EQ(m_window->importedCard().strokeLength, 86.0);
    EXPECT_DOUBLE_EQ(m_window->importedCard().tvLoad, 10500.0);

    // A recalculation rebuilds the plot; the overlay must come back once and only once.
    ASSERT_TRUE(m_window->calculate());
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlayCurves(cards()), 1);
    EXPECT_EQ(overlay()->GetColor(), 0xFFFF00FFu);

    // A second file, in the tabbed layout, takes the place of the first.
    m_window->setDynFileChooser(
        [](QWidget*, const QString&) { return kData + QStringLiteral("/tabbed_card.txt"); });
    menu->overlayDynFile->trigger();
    EXPECT_EQ(overlayCurves(cards()), 1);
    EXPECT_EQ(m_window->dynLoads(), (std::vector<double>{9500, 11200, 12100, 6200, 5100}));
    // The tabbed file gives a stroke length of 0 and a polished rod power of 0.001; the compare
    // test shows n/a for that stroke length.
    EXPECT_EQ(m_window->importedCard().strokeLength, 0.0);
    EXPECT_EQ(m_window->importedCard().polishedRodPower, 0.001);
    ASSERT_TRUE(m_window->calculate());
    EXPECT_EQ(overlayCurves(cards()), 1);

    // Clearing removes the curve at once and disables both Compare and Clear.
    menu->clearDynOverlay->trigger();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(m_window->hasOverlay());
    EXPECT_FALSE(menu->compareDynFile->isEnabled());
    EXPECT_FALSE(menu->clearDynOverlay->isEnabled());
    // The curve follows the (now empty) lists after the next calculation.
    ASSERT_TRUE(m_window->calculate());
    // After the recalculation the curve is back but empty, so a non-null overlay() alone does not
    // mean a card is loaded.
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->GetColor(), 0xFFFF00FFu);
    EXPECT_TRUE(m_window->dynPositions().empty());
    EXPECT_TRUE(base::MessageService::recorded().empty());
}

TEST_F(DynOverlayTest, UnreadableFileIsReportedAndThePreviousOverlayStays) {
    // A card is loaded first, so each failure can be shown to leave it in place.
    ASSERT_TRUE(m_window->overlayDynFile(kData + QStringLiteral("/counted_card.dyn")));
    const std::vector<double> before = m_window->dynLoads();
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {{"/missing_card.dyn", "could not be opened"},
                          {"/no_points.dyn", "holds no card point"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Cleared for each case, so every failed open must record exactly one message.
        base::MessageService::clearRecorded();
        m_window->setDynFileChooser(
            [&](QWidget*, const QString&) { return kData + QString::fromLatin1(c.file); });
        m_window->menu()->overlayDynFile->trigger();
        ASSERT_EQ(base::MessageService::recorded().size(), 1u);
        const QString text = base::MessageService::recorded().front().text;
        // mid(1) drops the leading slash, so the message is searched for the bare file name.
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.file).mid(1))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.reason))) << text.toStdString();
        EXPECT_TRUE(m_window->hasOverlay());
        EXPECT_EQ(m_window->dynLoads(), before);
        EXPECT_EQ(overlayCurves(cards()), 1);
    }
    // Cancelling the dialog changes nothing and says nothing.
    base::MessageService::clearRecorded();
    // An empty path stands for a cancelled dialog.
    m_window->setDynFileChooser([](QWidget*, const QString&) { return QString(); });
    m_window->menu()->overlayDynFile->trigger();
    EXPECT_TRUE(base::MessageService::recorded().empty());
    EXPECT_EQ(m_window->dynLoads(), before);
}

TEST_F(DynOverlayTest, CompareShowsTheCardsAndARowUnitChangeReachesTheMainWindow) {
    // The tabbed card has no stroke length, which the runner checks for below.
    ASSERT_TRUE(m_window->overlayDynFile(kData + QStringLiteral("/tabbed_card.txt")));
    const QString peakBefore =
        m_window->resultsPanel()->plotValues(app::ResultsPanel::CardsLeft).at(0);
    ASSERT_TRUE(peakBefore.endsWith(QStringLiteral("lb"))) << peakBefore.toStdString();
    bool ran = false;
    // The runner takes the place of showing the dialog and runs inside the Compare trigger; `ran`
    // proves that its checks were reached.
    app::CZelkDlg::setCompareDialogRunner([&](files::CDynFileCompareDlg& dialog) {
        ran = true;
        using D = files::CDynFileCompareDlg;
        const files::ComparedValue& peak = dialog.comparison().values[D::kPeakLoadRow];
        // 12100 is the largest load in the tabbed file.
        EXPECT_EQ(peak.imported, 12100.0);
        EXPECT_GT(peak.predicted, 0.0);
        // The tabbed file has no stroke length: no percent for that row.
        EXPECT_EQ(dialog.percentLabel(D::kStrokeLengthRow)->text(), QStringLiteral("n/a"));
        plot::CDataArea* area = dialog.comparisonPlot().FindDataArea("DataArea");
        for (const char* name : {"ZelkCurve", "ZelkCurve2", "ImportedCurve"}) {
            EXPECT_NE(area->FindCurve(name), nullptr) << name;
        }
        EXPECT_EQ(area->FindCurve("ImportedCurve")->GetColor(), 0xFFFF00FFu);
        EXPECT_EQ(area->FindCurve("ZelkCurve")->GetColor(), 0xFF0000FFu);

        const QString percent = dialog.percentLabel(D::kPeakLoadRow)->text();
        // Choosing kg on the peak row relabels the load rows: 12100 lb × 0.45359237 = 5488.47 kg
        // and 5100 lb × 0.45359237 = 2313.32 kg.
        apptest::chooseUnit(dialog.unitLabel(D::kPeakLoadRow), "KG");
        EXPECT_TRUE(
            dialog.valueLabel(D::kPeakLoadRow, 1)->text().startsWith(QStringLiteral("5,488.")))
            << dialog.valueLabel(D::kPeakLoadRow, 1)->text().toStdString();
        EXPECT_TRUE(
            dialog.valueLabel(D::kMinimumLoadRow, 1)->text().startsWith(QStringLiteral("2,313.")))
            << dialog.valueLabel(D::kMinimumLoadRow, 1)->text().toStdString();
        // The percent is a ratio of two loads in the same unit, so changing the unit leaves it
        // unchanged.
        EXPECT_EQ(dialog.percentLabel(D::kPeakLoadRow)->text(), percent);
        // The minimum row's unit label follows the peak row's choice, because both rows belong to
        // one load category.
        EXPECT_EQ(dialog.unitLabel(D::kMinimumLoadRow)->GetText(), QStringLiteral("kg"));

        CountingViewer viewer;
        // A counting viewer records the preview instead of showing it.
        dialog.setReportViewer(&viewer);
        dialog.onPrintPreview();
        EXPECT_EQ(viewer.count, 1);
        EXPECT_EQ(viewer.pages, 1);
        // The report's results follow the unit chosen in the dialog: TVLoad and SVLoad in kg.
        EXPECT_NE(viewer.resultsValues.find(" kg"), std::string::npos) << viewer.resultsValues;
        EXPECT_EQ(viewer.resultsValues.find(" lb"), std::string::npos) << viewer.resultsValues;
    });
    m_window->menu()->compareDynFile->trigger();
    ASSERT_TRUE(ran);
    // The load unit is the program's: the main window shows its small loads in kg too.
    const QString peakAfter =
        m_window->resultsPanel()->plotValues(app::ResultsPanel::CardsLeft).at(0);
    EXPECT_TRUE(peakAfter.endsWith(QStringLiteral("kg"))) << peakAfter.toStdString();
    // The same peak converted at 0.45359237 kg per lb; the tolerance of 1 allows for the rounding
    // of the shown text.
    EXPECT_NEAR(number(peakAfter), number(peakBefore) * 0.45359237, 1.0);
    units::CUnitsCategory* category = units::FindCategory("SMALL_WEIGHT");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->GetCurrentUnit()->GetKey(), "KG");
    // Restores pounds so later tests start from the program's default load unit.
    resetLoadUnit();
}

// Builds a four-point card with positions 0, 50, 100, 50 and loads minimum, peak, peak, minimum,
// so the card's extremes equal the given peak and minimum.
files::CardRecord card(double peak, double minimum, double stroke, double power, double tv,
                       double sv) {
    files::CardRecord c;
    c.peakLoad = peak;
    c.minimumLoad = minimum;
    c.strokeLength = stroke;
    c.polishedRodPower = power;
    c.tvLoad = tv;
    c.svLoad = sv;
    c.positions = {0, 50, 100, 50};
    c.loads = {minimum, peak, peak, minimum};
    return c;
}

TEST(DynFileCompareDlgTest, TableShowsValuesDifferencesAndPercents) {
    app::applyUiLanguage(base::kEnglish);
    // The dialog needs the unit catalogue, which no main window has started when this test runs
    // on its own.
    units::StartUnitsLibrary("OILFIELD");
    // Each percent is the difference over the mean of the two values: 400 / 12000 gives 3.3, 400 /
    // 4200 gives 9.5 and 2 / 99 gives 2.0. The differences are positive either way round.
    const files::CardRecord predicted = card(12200, 4000, 100, 20, 11000, 4500);
    const files::CardRecord imported = card(11800, 4400, 98, 0.001, 10800, 0);
    files::CDynFileCompareDlg dialog(predicted, imported, {0, 90, 90, 0}, {0, 6000, 6000, 0}, {});
    using D = files::CDynFileCompareDlg;
    struct Row {
        int row;
        double predicted, imported, difference;
        const char* percent;
    };
    const Row rows[] = {{D::kPeakLoadRow, 12200, 11800, 400, "3.3"},
                        {D::kMinimumLoadRow, 4000, 4400, 400, "9.5"},
                        {D::kStrokeLengthRow, 100, 98, 2, "2.0"},
                        // A card without a stroke rate has no power to compare.
                        {D::kPolishedRodPowerRow, 20, 0.001, 19.999, "n/a"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_NEAR(number(dialog.valueLabel(r.row, 0)->text()), r.predicted, 0.01);
        EXPECT_NEAR(number(dialog.valueLabel(r.row, 1)->text()), r.imported, 0.01);
        EXPECT_NEAR(number(dialog.valueLabel(r.row, 2)->text()), r.difference, 0.01);
        EXPECT_EQ(dialog.percentLabel(r.row)->text(), QString::fromLatin1(r.percent));
    }
    // Each column starts with a heading, so columns[2][0] heads the imported values and
    // columns[4][1] holds the first row's percent, 3.3.
    const auto columns = dialog.reportColumns();
    ASSERT_EQ(columns[0].size(), 5u);
    EXPECT_EQ(columns[2][0], "Dyn File");
    EXPECT_EQ(columns[4][1], "3.3");

    // The load lines exist from the start and follow the box; they stand at the loads.
    plot::CDataArea* area = dialog.comparisonPlot().FindDataArea("DataArea");
    // Names and loads pair by index: the predicted TV and SV lines at 11000 and 4500, then the
    // imported ones at 10800 and 0.
    const char* const names[] = {"ZelkTVLoadAnnotation", "ZelkSVLoadAnnotation",
                                 "ImportedTVLoadAnnotation", "ImportedSVLoadAnnotation"};
    const double loads[] = {11000, 4500, 10800, 0};
    // Turning the box off, on and off again shows that visibility follows every change, not only
    // the first.
    for (bool checked : {false, true, false}) {
        dialog.loadLinesBox()->setChecked(checked);
        for (int i = 0; i < 4; ++i) {
            auto* line = dynamic_cast<plot::CLineAnnotation*>(area->FindObject(names[i]));
            ASSERT_NE(line, nullptr) << names[i];
            EXPECT_EQ(line->IsVisible() != 0, checked) << names[i];
            EXPECT_DOUBLE_EQ(line->GetIntercept(), loads[i]);
            // The first two lines take the predicted curve's colour and the last two take the
            // imported curve's colour.
            EXPECT_EQ(line->GetColor(), i < 2 ? 0xFF0000FFu : 0xFFFF00FFu);
        }
    }
    // In kg the lines move to the loads in kg.
    apptest::chooseUnit(dialog.yAxisUnitLabel(), "KG");
    // chooseUnit may fail an assertion inside the helper; stopping here avoids reading the lines
    // after such a failure.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    dialog.loadLinesBox()->setChecked(true);
    auto* tv = dynamic_cast<plot::CLineAnnotation*>(area->FindObject(names[0]));
    ASSERT_NE(tv, nullptr);
    // The line stands where the cards have 11000 lb, which the axis now labels 4989.5 kg: the
    // data area holds pounds, like the curves, and only the labels are in kg.
    EXPECT_EQ(tv->GetIntercept(), 11000.0);
    // Painting lays out the plot, so its transform is current before a load is mapped to device
    // coordinates.
    dialog.grab();
    // The line's start must lie within half a pixel of the device height for 11000 lb.
    EXPECT_NEAR(tv->Start().y, area->GetTransform().DataToDeviceY(11000.0), 0.5);
    EXPECT_TRUE(plot::AxisTitle(dialog.comparisonPlot(), "YAxis").find("(kg)") !=
                std::string::npos);
    resetLoadUnit();
}

}  // namespace
