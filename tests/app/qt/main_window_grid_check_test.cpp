// The grid check of the main window: after each Calculate the design is calculated again on
// finer grids in the background; a coarse grid is told below the results and on the report
// page, while the results shown stay those of the chosen grid.
#include "app/qt/results_panel.h"
#include "base/zelk_options.h"
#include "tests/app/qt/shown_main_window.h"
#include "units/unit_system.h"
#include "units/units_manager.h"
#include "units/units_saver.h"

#include <string>

#include <QProcess>
#include <QTemporaryDir>

namespace {

using GridCheckWindowTest = apptest::ShownMainWindowTest;

QStringList shownValues(app::CZelkDlg& window) {
    QStringList values;
    for (const app::ResultRow& row : window.resultsPanel()->resultRows()) {
        values << row.value;
    }
    return values;
}

bool waitForGridCheck(app::CZelkDlg& window) {
    return QTest::qWaitFor([&] { return !window.isCheckingGrid(); }, 60000);
}

std::string pdfText(const QString& pdf) {
    QProcess convert;
    convert.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(convert.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    return convert.readAllStandardOutput().toStdString();
}

TEST_F(GridCheckWindowTest, ACoarseGridIsToldBelowTheResultsAndOnTheReport) {
    ASSERT_TRUE(m_window->calculate());
    const QStringList chosen = shownValues(*m_window);
    EXPECT_TRUE(m_window->isCheckingGrid());
    ASSERT_TRUE(waitForGridCheck(*m_window));

    // The default grid (1000 ft, 4 elements, 300 steps) is four times too coarse for the
    // default design: the finest grid tried is named, in the display units.
    const QString shown = m_window->resultsPanel()->warnings().join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(
        QStringLiteral("dX maximum 250 ft, 16 minimum elements and 1200 time steps")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("MPRL differs by"))) << shown.toStdString();
    ASSERT_EQ(m_window->resultWarnings().size(), 1u);
    EXPECT_STREQ(m_window->resultWarnings().front().m_key, "CoarseGrid");
    // The results stay the chosen grid's.
    EXPECT_EQ(shownValues(*m_window), chosen);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(m_window->exportReportPdf(pdf));
    const std::string page = pdfText(pdf);
    EXPECT_NE(page.find("16 minimum elements"), std::string::npos) << page;

    // In SI units the grid's element length is shown in metres (250 ft = 76.2 m).
    units::ApplyUnitSystem(units::kUnitSystemSi, units::CUnitsSaver(), *units::UnitsManager());
    m_window->showResults();
    const QString metric = m_window->resultsPanel()->warnings().join(QLatin1Char('\n'));
    units::ApplyUnitSystem(units::kUnitSystemUs, units::CUnitsSaver(), *units::UnitsManager());
    EXPECT_TRUE(metric.contains(QStringLiteral("dX maximum 76 m"))) << metric.toStdString();
}

TEST_F(GridCheckWindowTest, ANewerCalculateSupersedesTheCheckAndAFineGridPasses) {
    ASSERT_TRUE(m_window->calculate());
    ASSERT_TRUE(m_window->isCheckingGrid());
    // Calculated again at once on a grid fine enough: the first check's answer never shows.
    base::ZelkOptions fine = m_window->options();
    fine.dxMaximum = 250.0;
    fine.minimumNumberOfElements = 16;
    fine.numberOfTimeSteps = 1200.0;
    m_window->setOptions(fine);
    ASSERT_TRUE(m_window->calculate());
    ASSERT_TRUE(waitForGridCheck(*m_window));
    QTest::qWait(50);  // any answer of the first check still queued would arrive now
    EXPECT_TRUE(m_window->resultWarnings().empty());
    EXPECT_TRUE(m_window->resultsPanel()->warnings().isEmpty());
}

}  // namespace
