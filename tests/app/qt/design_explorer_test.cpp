// Tools > Design Explorer driven as a user drives it: a small sweep of the main window's design,
// sorting, plotting, Cancel of a large one while the window stays responsive, and "Use this
// design", whose Calculate in the main window gives the row's figures, in US and SI units.
#include "app/qt/design_explorer_dlg.h"
#include "app/qt/design_input_panel.h"
#include "app/qt/main_menu.h"
#include "app/qt/results_panel.h"
#include "plot/data_area.h"
#include "plot/data_area_curve.h"
#include "plot/standard_plot.h"
#include "tests/app/qt/shown_main_window.h"
#include "units/unit_system.h"
#include "units/units_manager.h"
#include "units/units_saver.h"

#include <chrono>
#include <cmath>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>

namespace {

class DesignExplorerTest : public apptest::ShownMainWindowTest {
protected:
    void TearDown() override {
        units::ApplyUnitSystem(units::kUnitSystemUs, units::CUnitsSaver(), *units::UnitsManager());
        apptest::ShownMainWindowTest::TearDown();
    }
    app::CDesignExplorerDlg& explorer() {
        m_window->menu()->designExplorer->trigger();
        auto* dialog = m_window->findChild<app::CDesignExplorerDlg*>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static void vary(app::CDesignExplorerDlg& dialog, const char* key, const char* values) {
        dialog.varyBox(key)->setChecked(true);
        dialog.valuesEdit(key)->setText(QString::fromUtf8(values));
    }
    static bool runToEnd(app::CDesignExplorerDlg& dialog) {
        QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
        return QTest::qWaitFor([&] { return !dialog.isRunning(); }, 120000);
    }
    static double sortKey(const app::CDesignExplorerDlg& dialog, int row, int column) {
        return dialog.sortedModel()->index(row, column).data(Qt::UserRole).toDouble();
    }
};

TEST_F(DesignExplorerTest, ASmallSweepInInputOrderSortsAndPlots) {
    app::CDesignExplorerDlg& dialog = explorer();
    vary(dialog, "StrokeRate", "6:8:1");
    vary(dialog, "PumpDiameter", "1.25,1.5");
    ASSERT_TRUE(runToEnd(dialog));
    const app::ExplorerTableModel& model = dialog.model();
    ASSERT_EQ(model.rowCount(), 6);
    // The first value varies slowest, as nested loops in the order of the list.
    const double expected[6][2] = {{6, 1.25}, {6, 1.5}, {7, 1.25}, {7, 1.5}, {8, 1.25}, {8, 1.5}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(model.row(i).m_values[0], expected[i][0]);
        EXPECT_DOUBLE_EQ(model.row(i).m_values[1], expected[i][1]);
        EXPECT_TRUE(model.row(i).m_succeeded) << model.row(i).m_message;
    }
    EXPECT_TRUE(dialog.statusLabel()->text().startsWith(QStringLiteral("6 cases calculated")))
        << dialog.statusLabel()->text().toStdString();
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Stroke Rate (SPM)"));

    // A click on the PPRL heading sorts by the load, a second one the other way.
    const int pprl = model.resultColumn(app::kPprl);
    QHeaderView* header = dialog.table()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(pprl) + 5, 5));
    const Qt::SortOrder first = header->sortIndicatorOrder();
    for (int i = 1; i < 6; ++i) {
        const double before = sortKey(dialog, i - 1, pprl);
        const double after = sortKey(dialog, i, pprl);
        EXPECT_TRUE(first == Qt::AscendingOrder ? before <= after : before >= after);
    }
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(pprl) + 5, 5));
    EXPECT_NE(header->sortIndicatorOrder(), first);
    for (int i = 1; i < 6; ++i) {
        const double before = sortKey(dialog, i - 1, pprl);
        const double after = sortKey(dialog, i, pprl);
        EXPECT_TRUE(first == Qt::AscendingOrder ? before >= after : before <= after);
    }
    EXPECT_NE(sortKey(dialog, 0, pprl), sortKey(dialog, 5, pprl));

    // The plot holds a point for every case calculated.
    dialog.plotResult()->setCurrentIndex(app::kPprl);
    dialog.plotAgainst()->setCurrentIndex(0);
    plot::CDataArea* area = dialog.plotOfResults().FindDataArea("DataArea");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->FindCurve("Explored"), nullptr);
    // Each axis is titled as its table column, unit included.
    EXPECT_EQ(plot::AxisTitle(dialog.plotOfResults(), "YAxis"),
              model.headerData(pprl, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    EXPECT_EQ(plot::AxisTitle(dialog.plotOfResults(), "XAxis"), "Stroke Rate (SPM)");
}

TEST_F(DesignExplorerTest, CancelStopsALargeSweepWhileTheWindowStaysResponsive) {
    app::CDesignExplorerDlg& dialog = explorer();
    vary(dialog, "Depth", "3000:9000:1");
    vary(dialog, "StrokeRate", "5:12:0.5");
    QTest::mouseClick(dialog.runButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog.isRunning());
    EXPECT_FALSE(dialog.runButton()->isEnabled());
    // The window's events go on while the cases are calculated.
    const auto asked = std::chrono::steady_clock::now();
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 2000));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.model().rowCount() > 0; }, 30000));
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isRunning(); }, 30000));
    EXPECT_LT(dialog.model().rowCount(), 6001 * 15);
    EXPECT_TRUE(dialog.statusLabel()->text().startsWith(QStringLiteral("Cancelled after")))
        << dialog.statusLabel()->text().toStdString();
    EXPECT_TRUE(dialog.runButton()->isEnabled());
}

TEST_F(DesignExplorerTest, UseThisDesignGivesTheRowsFiguresInUsAndSiUnits) {
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        units::ApplyUnitSystem(si ? units::kUnitSystemSi : units::kUnitSystemUs,
                               units::CUnitsSaver(), *units::UnitsManager());
        app::CDesignExplorerDlg& dialog = explorer();
        // In SI the stroke length is typed in centimetres: 137.16 and 162.56 cm are 54 and 64 in.
        vary(dialog, "StrokeLength", si ? "137.16,162.56" : "54,64");
        vary(dialog, "PumpDiameter", si ? "3.81" : "1.5");
        vary(dialog, "StrokeRate", "7.5,9");
        ASSERT_TRUE(runToEnd(dialog));
        ASSERT_EQ(dialog.model().rowCount(), 4);
        // The values vary in the order the dialog lists them: stroke rate, stroke length, plunger.
        const int source = 1;  // 7.5 SPM, 64 in, 1.5 in
        const app::ExplorerRow& row = dialog.model().row(source);
        EXPECT_EQ(row.m_values[0], 7.5);
        EXPECT_NEAR(row.m_values[1], 64.0, 1e-6);
        EXPECT_NEAR(row.m_values[2], 1.5, 1e-6);
        EXPECT_FALSE(dialog.useButton()->isEnabled());  // nothing chosen yet
        dialog.table()->selectRow(
            dialog.sortedModel()->mapFromSource(dialog.model().index(source, 0)).row());
        EXPECT_TRUE(dialog.useButton()->isEnabled());
        QTest::mouseClick(dialog.useButton(), Qt::LeftButton);
        EXPECT_TRUE(m_window->isWindowModified());
        EXPECT_EQ(m_window->inputs()->strokeRate->text(), QStringLiteral("7.5"));

        ASSERT_TRUE(m_window->calculate());
        const ZelkEngine::ZelkResults& r = m_window->lastCalculation().Results;
        EXPECT_EQ(row.m_figures[app::kPprl], r.PPRL);
        EXPECT_EQ(row.m_figures[app::kPeakTorque], r.PeakTorque);
        EXPECT_EQ(row.m_figures[app::kPolishedRodPower], r.PolishedRodPower);
        EXPECT_NEAR(m_window->lastCalculation().Inputs.StrokeLength, 64.0, 1e-6);

        // The table's PPRL is the window's, in the display unit: lb, or kg (0.45359237 kg/lb).
        const QString shown =
            dialog.model().index(source, dialog.model().resultColumn(app::kPprl)).data().toString();
        const double factor = si ? 0.45359237 : 1.0;
        EXPECT_NEAR(QString(shown).remove(QLatin1Char(',')).toDouble(), r.PPRL * factor, 0.5)
            << shown.toStdString();
        EXPECT_TRUE(m_window->resultsPanel()->plotValues(0).join(QLatin1Char(' ')).contains(shown))
            << shown.toStdString();
        const QString heading = dialog.model()
                                    .headerData(dialog.model().resultColumn(app::kPprl),
                                                Qt::Horizontal, Qt::DisplayRole)
                                    .toString();
        EXPECT_EQ(heading, si ? QStringLiteral("PPRL (kg)") : QStringLiteral("PPRL (lb)"));
        dialog.close();
        QApplication::processEvents();
    }
}

// Values typed while the explorer is open keep their meaning when the display units change
// meanwhile: they are read in the units their labels named when they were typed.
TEST_F(DesignExplorerTest, TypedValuesKeepTheirUnitsAcrossAUnitsChange) {
    app::CDesignExplorerDlg& dialog = explorer();
    EXPECT_EQ(dialog.varyBox("Depth")->text(), QStringLiteral("Pump Depth (ft)"));
    vary(dialog, "Depth", "4000");
    units::ApplyUnitSystem(units::kUnitSystemSi, units::CUnitsSaver(), *units::UnitsManager());
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_EQ(dialog.model().rowCount(), 1);
    EXPECT_DOUBLE_EQ(dialog.model().row(0).m_values[0], 4000.0);
    // The table shows it in the units now on show: 4000 ft is 1219.2 m.
    EXPECT_EQ(dialog.model().index(0, 0).data().toString(), QStringLiteral("1219.2"));
}

TEST_F(DesignExplorerTest, ValuesThatCannotBeReadAreToldAndNothingRuns) {
    app::CDesignExplorerDlg& dialog = explorer();
    const struct {
        const char* values;
        const char* told;
    } cases[] = {{"6:abc:1", "\"6:abc:1\" cannot be read"},
                 {"8:6:1", "\"8:6:1\" cannot be read"},
                 {"6:8:0", "\"6:8:0\" cannot be read"},
                 {"", "cannot be read"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        base::MessageService::clearRecorded();
        vary(dialog, "StrokeRate", c.values);
        EXPECT_FALSE(dialog.run());
        EXPECT_FALSE(dialog.isRunning());
        ASSERT_FALSE(base::MessageService::recorded().empty());
        EXPECT_TRUE(
            base::MessageService::recorded().back().text.contains(QString::fromUtf8(c.told)))
            << base::MessageService::recorded().back().text.toStdString();
    }
    dialog.varyBox("StrokeRate")->setChecked(false);
    base::MessageService::clearRecorded();
    EXPECT_FALSE(dialog.run());
    ASSERT_FALSE(base::MessageService::recorded().empty());
    EXPECT_TRUE(base::MessageService::recorded().back().text.contains(
        QStringLiteral("at least one value")));
}

}  // namespace

namespace {

TEST_F(DesignExplorerTest, SpeaksTheWindowsLanguage) {
    app::applyUiLanguage(base::kSpanish);
    m_window->retranslate();
    app::CDesignExplorerDlg& dialog = explorer();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Explorador de diseños"));
    EXPECT_EQ(dialog.runButton()->text(), QStringLiteral("Ejecutar"));
    EXPECT_EQ(dialog.useButton()->text(), QStringLiteral("Usar este diseño"));
    EXPECT_EQ(m_window->menu()->designExplorer->text(),
              QStringLiteral("E&xplorador de diseños..."));
    dialog.close();
    app::applyUiLanguage(base::kEnglish);
}

TEST_F(DesignExplorerTest, AnOpenExplorerFollowsALanguageChangeAndKeepsItsRows) {
    app::CDesignExplorerDlg& dialog = explorer();
    vary(dialog, "Depth", "5000:5100:100");
    ASSERT_TRUE(runToEnd(dialog));
    const QString englishHeading =
        dialog.model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString();
    const QString englishBox = dialog.varyBox("Depth")->text();

    app::applyUiLanguage(base::kSpanish);
    m_window->retranslate();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Explorador de diseños"));
    EXPECT_EQ(dialog.runButton()->text(), QStringLiteral("Ejecutar"));
    EXPECT_EQ(dialog.useButton()->text(), QStringLiteral("Usar este diseño"));
    const QString heading =
        dialog.model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_NE(heading, englishHeading);
    EXPECT_NE(dialog.varyBox("Depth")->text(), englishBox);
    // The unit the values are typed in stays in the heading, and the rows and values stay.
    EXPECT_TRUE(dialog.varyBox("Depth")->text().endsWith(QStringLiteral("(ft)")));
    EXPECT_EQ(dialog.valuesEdit("Depth")->text(), QStringLiteral("5000:5100:100"));
    EXPECT_EQ(dialog.model().rowCount(), 2);
    EXPECT_EQ(plot::AxisTitle(dialog.plotOfResults(), "XAxis"), heading.toStdString());
    EXPECT_EQ(dialog.plotAgainst()->itemText(0).toStdString() + " (ft)", heading.toStdString());
    dialog.close();
    app::applyUiLanguage(base::kEnglish);
    m_window->retranslate();
}

TEST_F(DesignExplorerTest, Screenshot) {
    const QString folder = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "ZELK_SCREENSHOT_DIR not set";
    }
    app::CDesignExplorerDlg& dialog = explorer();
    vary(dialog, "StrokeRate", "6:10:0.5");
    vary(dialog, "PumpDiameter", "1.25,1.5,1.75");
    ASSERT_TRUE(runToEnd(dialog));
    dialog.plotResult()->setCurrentIndex(app::kPolishedRodPower);
    dialog.plotAgainst()->setCurrentIndex(0);
    dialog.resize(1200, 800);
    QApplication::processEvents();
    EXPECT_TRUE(
        dialog.grab().save(QDir(folder).filePath(QStringLiteral("design_explorer_dlg.png"))));
}

}  // namespace
