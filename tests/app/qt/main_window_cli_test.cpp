// A design typed into the main window and calculated gives what the command-line program prints
// for the same design: the window's results and the texts it shows are checked against the
// numbers of `zelk-cli calculate --json`, run as its own process.
#include "app/qt/design_input_panel.h"
#include "app/qt/results_panel.h"
#include "base/qt/message_service.h"
#include "base/zelk_options.h"
#include "design/case_builder.h"
#include "files/design_file.h"
#include "tests/app/qt/qstring_printer.h"
#include "tests/app/qt/shown_main_window.h"
#include "units/qt/ex_combo.h"
#include "units/qt/ex_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs the command-line program from the build-supplied ZELK_CLI_PATH and waits up to 30 s. It
// expects exit code 0, printing the program's stderr otherwise, and expects output that parses as
// JSON. Failures are only recorded, not fatal, so it still returns: the top-level object, or an
// empty one when the output is not a JSON object. That is why callers assert the result is not
// empty.
QJsonObject runCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(ZELK_CLI_PATH), arguments);
    EXPECT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(cli.readAllStandardOutput(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

using MainWindowCliTest = apptest::ShownMainWindowTest;
using apptest::retype;

TEST_F(MainWindowCliTest, TypedDesignShowsWhatTheCommandLineProgramCalculates) {
    app::DesignInputPanel* in = m_window->inputs();
    // Each control set here has a --set counterpart in the program's arguments below, so both
    // calculations see the same design. Index 2 corresponds to UnitType=2.
    in->unitType->setCurrentIndex(2);  // MarkII
    retype(in->pumpDepth->lineEdit(), QStringLiteral("6000"));
    retype(in->strokeLength->lineEdit(), QStringLiteral("120"));
    retype(in->pumpDiameter->lineEdit(), QStringLiteral("1.75"));
    in->anchoredTubing->setChecked(true);
    retype(in->rodNumber->lineEdit(), QStringLiteral("86"));
    retype(in->fluidSpecificGravity, QStringLiteral("0.95"));
    retype(in->tubingPressure, QStringLiteral("100"));
    retype(in->strokeRate, QStringLiteral("7.5"));
    ASSERT_TRUE(m_window->calculate());
    // No box while typing: "0" on the way to "0.95" is no gravity to warn about.
    for (const auto& message : base::MessageService::recorded()) {
        ADD_FAILURE() << message.text.toStdString();
    }

    const QJsonObject cli =
        runCli({QStringLiteral("calculate"), QStringLiteral("--json"),
                QStringLiteral("--set"),     QStringLiteral("UnitType=2"),
                QStringLiteral("--set"),     QStringLiteral("Depth=6000"),
                QStringLiteral("--set"),     QStringLiteral("StrokeLength=120"),
                QStringLiteral("--set"),     QStringLiteral("PumpDiameter=1.75"),
                QStringLiteral("--set"),     QStringLiteral("AnchoredTubing=true"),
                QStringLiteral("--set"),     QStringLiteral("RodNumber=86"),
                QStringLiteral("--set"),     QStringLiteral("FluidSpGrav=0.95"),
                QStringLiteral("--set"),     QStringLiteral("TubingPressure=100"),
                QStringLiteral("--set"),     QStringLiteral("StrokeRate=7.5")});
    // An empty object means the program failed or printed no JSON object, and every value below
    // would then read as 0.
    ASSERT_FALSE(cli.isEmpty());

    // The same numbers, to the last bit (the program prints 17 significant digits).
    const ZelkEngine::ZelkResults& r = m_window->lastCalculation().Results;
    const std::pair<const char*, double> scalars[] = {
        {"PPRL", r.PPRL},
        {"MPRL", r.MPRL},
        {"ProductionRate", r.ProductionRate},
        {"PumpDisplacement", r.PumpDisplacement},
        {"PeakTorque", r.PeakTorque},
        {"CounterbalanceEffect", r.CounterbalanceEffect},
        {"MotorSize", r.MotorSize},
        {"PolishedRodPower", r.PolishedRodPower},
        {"TopRodLoading", r.TopRodLoading},
        {"FluidLoad", r.FluidLoad},
        {"StaticStretch", r.StaticStretch},
        {"Overtravel", r.Overtravel},
        {"MinGearboxRating", r.MinGearboxRating},
        {"MinStructureRating", r.MinStructureRating}};
    // The comparison is exact equality, not a tolerance. The key goes into the failure message, so
    // a mismatch names its quantity.
    for (const auto& [key, shown] : scalars) {
        EXPECT_EQ(cli.value(QLatin1String(key)).toDouble(), shown) << key;
    }
    const QJsonArray load = cli.value(QStringLiteral("PolishedRodLoadCurve")).toArray();
    // Asserting equal sizes first stops the test before the loop could index past the end of the
    // shorter curve.
    ASSERT_EQ(static_cast<std::size_t>(load.size()), r.PolishedRodLoadCurve.size());
    for (qsizetype i = 0; i < load.size(); ++i) {
        EXPECT_EQ(load.at(i).toDouble(), r.PolishedRodLoadCurve[static_cast<std::size_t>(i)]);
    }

    // What the window shows is the program's numbers in the window's formats.
    const std::vector<app::ResultRow>& rows = m_window->resultsPanel()->resultRows();
    // The production row uses one decimal from 10 BBL/D up and two below. For example, 9.876 shows
    // as "9.88 BBL/D" and 123.46 as "123.5 BBL/D".
    const double production = cli.value(QStringLiteral("ProductionRate")).toDouble();
    EXPECT_EQ(rows.at(1).value,
              QString::asprintf(production >= 10 ? "%0.1f BBL/D" : "%0.2f BBL/D", production));
    EXPECT_EQ(rows.at(3).value,
              QString::asprintf("%0.1f %%", cli.value(QStringLiteral("TopRodLoading")).toDouble()));
    // Row 4 joins the two ratings, rounded to whole numbers, with the literal 120 typed as the
    // stroke length. For example, ratings 228.4 and 173.0 give "228-173-120".
    EXPECT_EQ(rows.at(4).value,
              QString::asprintf("%0.0f-%0.0f-120",
                                cli.value(QStringLiteral("MinGearboxRating")).toDouble(),
                                cli.value(QStringLiteral("MinStructureRating")).toDouble()));
    // The third value of the left cards plot is compared with the program's FoOverSKr at three
    // decimals.
    EXPECT_EQ(m_window->resultsPanel()->plotValues(app::ResultsPanel::CardsLeft).at(2),
              QString::asprintf("%0.3f", cli.value(QStringLiteral("FoOverSKr")).toDouble()));
}

// One design file gives one answer everywhere: opened in the window (which calculates) and
// calculated by the command-line program, a design whose pump efficiency follows the slippage
// calculator through five passes, with a linked sinker bar weight and gravity, in target-rate
// and productivity-index mode.
TEST_F(MainWindowCliTest, DesignFileWithLinksGivesTheWindowsNumbers) {
    // Starts from the option defaults applied to an empty design, then turns on the gravity,
    // sinker bar and slippage calculators. The stroke rate and pump inlet pressure are compared
    // below along with the results, so the window and the program must agree on the inputs the
    // calculation used, not only on its outputs.
    ZelkEngine::DesignCase d = design::WithOptionDefaults({}, base::ZelkOptions());
    d.m_useFluidSpGravCalculator = true;
    d.m_useSinkerBarCalculator = true;
    d.m_useSlippageCalculator = true;
    d.m_waterCut = 60.0;
    d.m_calculationType = 1;
    d.m_targetRate = 150.0;
    d.m_pumpIntakePressureEntered = false;
    d.m_productivityIndex = 0.5;
    d.m_pumpDepth = 5500.0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("linked.zlk"));
    ASSERT_TRUE(files::SaveDesignFile(path.toStdString(), d, base::ZelkOptions()).ok);
    ASSERT_TRUE(m_window->openDesign(path));
    ASSERT_TRUE(m_window->hasResults());

    // The program reads the very file the window opened, so only the route to the calculation
    // differs.
    const QJsonObject cli = runCli({QStringLiteral("calculate"), path, QStringLiteral("--json")});
    ASSERT_FALSE(cli.isEmpty());
    const ZelkEngine::CalculationCase& shown = m_window->lastCalculation();
    const ZelkEngine::ZelkResults& r = shown.Results;
    const std::pair<const char*, double> values[] = {
        {"StrokeRate", shown.Inputs.StrokeRate},
        {"PumpInletPressure", shown.Settings.PumpInletPressure},
        {"PPRL", r.PPRL},
        {"MPRL", r.MPRL},
        {"ProductionRate", r.ProductionRate},
        {"PumpDisplacement", r.PumpDisplacement},
        {"PeakTorque", r.PeakTorque},
        {"CounterbalanceMoment", r.CounterbalanceMoment},
        {"PolishedRodPower", r.PolishedRodPower},
        {"BuoyantRodWeight", r.BuoyantRodWeight},
        {"TopRodLoading", r.TopRodLoading}};
    for (const auto& [key, value] : values) {
        EXPECT_EQ(cli.value(QLatin1String(key)).toDouble(), value) << key;
    }
    // The window's linked values went into that calculation.
    EXPECT_EQ(shown.Settings.PumpEfficiency, m_window->design().m_pumpEfficiency);
    // The efficiency used differs from the one saved in the file and equals the window's design
    // value, so the slippage calculator's value replaced the saved one.
    EXPECT_NE(shown.Settings.PumpEfficiency, d.m_pumpEfficiency);
    EXPECT_EQ(shown.Settings.SinkerWeight, m_window->design().m_sinkerBarWeight);
    // A positive sinker weight equal to the design's shows the linked sinker bar weight reached
    // the calculation.
    EXPECT_GT(shown.Settings.SinkerWeight, 0.0);
}

}  // namespace
