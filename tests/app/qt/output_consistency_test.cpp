// Every output shows the engine's numbers alike: for several designs, in US and SI units, the
// main window's result fields, the sucker rod report's page (the text of the PDF the window
// exports, and of the one `zelk-cli report` writes) and the text of `zelk-cli calculate` give
// the same value texts, and each of them is the engine's value (`zelk-cli calculate --json`)
// converted with factors worked out here from SI definitions, to the precision shown.
#include "app/qt/results_panel.h"
#include "base/zelk_options.h"
#include "design/case_builder.h"
#include "engine/design_case.h"
#include "files/design_file.h"
#include "tests/app/qt/shown_main_window.h"
#include "units/unit_system.h"
#include "units/units_manager.h"
#include "units/units_saver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using ZelkEngine::DesignCase;

// Engine unit to shown unit, from SI definitions: 1 lb = 0.45359237 kg, 1 in = 2.54 cm,
// 1 bbl = 0.158987294928 m^3, 1 psi = 6.894757293168 kPa, 1 hp (motor) = 0.746 kW,
// 1 lbf = 0.45359237 kg x 9.80665 m/s^2.
double factorTo(const std::string& symbol) {
    const double kLbfInNewtons = 0.45359237 * 9.80665;
    const std::map<std::string, double> factors = {
        {"", 1.0},
        {"%", 1.0},
        {"BBL/D", 1.0},
        {"m^3/D", 0.158987294928},
        {"HP", 1.0},
        {"KW", 0.746},
        {"lb", 1.0},
        {"kg", 0.45359237},
        {"in", 1.0},
        {"cm", 2.54},
        {"psi", 1.0},
        {"kPa", 6.894757293168},
        {"Kin-lb", 1e-3},                        // from in-lb
        {"kNm", 0.0254 * kLbfInNewtons / 1000},  // from in-lb
        {"lb/in", 1.0},
        {"kg/m", 0.45359237 / 0.0254},  // lbf per inch as kgf per metre
    };
    const auto found = factors.find(symbol);
    EXPECT_NE(found, factors.end()) << "no factor for the unit \"" << symbol << "\"";
    return found == factors.end() ? std::nan("") : found->second;
}

// The engine's result each shown value stands for, by its label.
const std::map<std::string, std::string>& engineKeys() {
    static const std::map<std::string, std::string> keys = {
        {"Rate (100% pump volumetric eff.)", "PumpDisplacement"},
        {"Top Steel Rod Loading", "TopRodLoading"},
        {"Min NEMA D Motor Size", "MotorSize"},
        {"Polished Rod Power", "PolishedRodPower"},
        {"TVLoad", "WrfPlusFo"},
        {"SVLoad", "BuoyantRodWeight"},
        {"Accumulator Pressure", "AirPressure"},
        {"Max Fiberglass Load", "FiberglassMaxLoad"},
        {"Min Fiberglass Load", "FiberglassMinLoad"},
        {"Max Fiberglass Stress", "FiberglassMaxStress"},
        {"Min Fiberglass Stess", "FiberglassMinStress"},
        {"Fiberglass Load", "FiberglassLoading"},
        {"PPRL", "PPRL"},
        {"Pump Stroke Length", "PumpStroke"},
        {"Fo/Skr", "FoOverSKr"},
        {"MPRL", "MPRL"},
        {"Static Stretch", "StaticStretch"},
        {"Kr", "RodSpringConstant"},
        {"Fo", "FluidLoad"},
        {"Overtravel", "Overtravel"},
        {"Kt", "TubingSpringConstant"},
        {"Peak GearBox Torque", "PeakTorque"},
        {"Counter Balance Moment", "CounterbalanceMoment"},
        {"Counter Balance Effect", "CounterbalanceEffect"},
    };
    return keys;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

std::string escaped(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\/])");
    return std::regex_replace(text, special, R"(\$&)");
}

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

CliRun runCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(ZELK_CLI_PATH), arguments);
    CliRun run;
    if (cli.waitForFinished(60000)) {
        run.status = cli.exitCode();
    }
    run.out = cli.readAllStandardOutput().toStdString();
    run.err = cli.readAllStandardError().toStdString();
    return run;
}

std::string pdfText(const QString& pdf) {
    QProcess convert;
    convert.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(convert.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    return convert.readAllStandardOutput().toStdString();
}

// The designs: each written as a design file, as a user keeps them.
struct DesignRow {
    const char* name;
    std::function<void(DesignCase&)> change;  // applied to a new design; none: the file below
    const char* file;                         // a stored design file instead
};

DesignCase newDesign() {
    return design::WithOptionDefaults(DesignCase(), base::ZelkOptions());
}

const DesignRow kDesigns[] = {
    {"default", [](DesignCase&) {}, nullptr},
    // Metric display units in the file, fiberglass over steel, an air-balanced unit.
    {"metric_fiberglass_airbal", nullptr, ZELK_METRIC_DESIGN},
    {"fiberglass_sinker_bars_markii",
     [](DesignCase& d) {
         d.m_unitTypeName = "MarkII";
         d.m_rodType = 1;
         d.m_fiberglassPercent = 60.0;
         d.m_sinkerBarWeight = 800.0;
         d.m_pumpDepth = 6000.0;
         d.m_strokeLength = 120.0;
         d.m_pumpDiameter = 1.75;
     },
     nullptr},
    // Target-rate mode, intake pressure from the well's inflow, and the fluid, sinker bar and
    // slippage calculators linked (five passes).
    {"target_rate_linked_calculators",
     [](DesignCase& d) {
         d.m_calculationType = 1;
         d.m_targetRate = 150.0;
         d.m_pumpIntakePressureEntered = false;
         d.m_productivityIndex = 0.5;
         d.m_useFluidSpGravCalculator = true;
         d.m_useSinkerBarCalculator = true;
         d.m_useSlippageCalculator = true;
         d.m_waterCut = 60.0;
     },
     nullptr},
};

class OutputConsistencyTest : public apptest::ShownMainWindowTest,
                              public ::testing::WithParamInterface<DesignRow> {
protected:
    void TearDown() override {
        units::ApplyUnitSystem(units::kUnitSystemUs, units::CUnitsSaver(), *units::UnitsManager());
        apptest::ShownMainWindowTest::TearDown();
    }

    QString writeDesign(const DesignRow& row) {
        if (row.file != nullptr) {
            return QString::fromUtf8(row.file);
        }
        DesignCase d = newDesign();
        d.m_title = row.name;
        row.change(d);
        const QString path = m_dir.filePath(QString::fromLatin1(row.name) + QStringLiteral(".zlk"));
        EXPECT_TRUE(files::SaveDesignFile(path.toStdString(), d, base::ZelkOptions()).ok);
        return path;
    }

    // Label and value of every result field of the window, results list first.
    std::vector<std::pair<std::string, std::string>> windowFields() {
        std::vector<std::pair<std::string, std::string>> fields;
        for (const app::ResultRow& row : m_window->resultsPanel()->resultRows()) {
            fields.emplace_back(row.label.toStdString(), row.value.toStdString());
        }
        for (int column = 0; column < 4; ++column) {
            const QStringList labels = m_window->resultsPanel()->plotLabels(column);
            const QStringList values = m_window->resultsPanel()->plotValues(column);
            EXPECT_EQ(labels.size(), values.size());
            for (qsizetype i = 0; i < labels.size() && i < values.size(); ++i) {
                fields.emplace_back(labels[i].toStdString(), values[i].toStdString());
            }
        }
        return fields;
    }

    // Checks one system of units: "us", "si", or "" for the design file's own units.
    void checkUnits(const QString& design, const std::string& unitChoice) {
        SCOPED_TRACE("units: " + (unitChoice.empty() ? std::string("the file's") : unitChoice));
        ASSERT_TRUE(m_window->openDesign(design));
        ASSERT_TRUE(m_window->hasResults());
        if (!unitChoice.empty()) {
            units::ApplyUnitSystem(unitChoice == "si" ? units::kUnitSystemSi : units::kUnitSystemUs,
                                   units::CUnitsSaver(), *units::UnitsManager());
            m_window->showResults();
        }
        const std::vector<std::pair<std::string, std::string>> fields = windowFields();
        ASSERT_GE(fields.size(), 21u);

        const QString windowPdf = m_dir.filePath(QStringLiteral("window.pdf"));
        ASSERT_TRUE(m_window->exportReportPdf(windowPdf));
        const std::string windowPage = pdfText(windowPdf);

        QStringList unitArguments;
        if (!unitChoice.empty()) {
            unitArguments << QStringLiteral("--units") << QString::fromStdString(unitChoice);
        }
        const CliRun text =
            runCli(QStringList{QStringLiteral("calculate"), design} << unitArguments);
        ASSERT_EQ(text.status, 0) << text.out << text.err;
        const QString cliPdf = m_dir.filePath(QStringLiteral("cli.pdf"));
        const CliRun report =
            runCli(QStringList{QStringLiteral("report"), design, QStringLiteral("--pdf"), cliPdf}
                   << unitArguments);
        ASSERT_EQ(report.status, 0) << report.out << report.err;
        const std::string cliPage = pdfText(cliPdf);
        const CliRun json = runCli({QStringLiteral("calculate"), design, QStringLiteral("--json")});
        ASSERT_EQ(json.status, 0) << json.err;
        const QJsonObject engine =
            QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
        ASSERT_FALSE(engine.isEmpty());

        for (const auto& [label, value] : fields) {
            SCOPED_TRACE(label + ": " + value);
            const std::string shown = trimmed(value);
            // The command line's text report: the same value on the label's line.
            const std::regex line("\n  " + escaped(label) + " +" + escaped(shown) + " *\n");
            EXPECT_TRUE(std::regex_search(text.out, line)) << text.out;
            // Both report pages: the value beside its label.
            const std::regex besideLabel(escaped(label) + " +" + escaped(shown) + "( |\n)");
            EXPECT_TRUE(std::regex_search(windowPage, besideLabel)) << windowPage;
            EXPECT_TRUE(std::regex_search(cliPage, besideLabel)) << cliPage;
            checkAgainstTheEngine(label, shown, engine);
        }
    }

    // The shown number is the engine's value in the shown unit, to the last digit shown.
    static void checkAgainstTheEngine(const std::string& label, const std::string& shown,
                                      const QJsonObject& engine) {
        if (label == "Min API Unit Rating") {
            // Gearbox (thousand in-lb) and structure (hundred lb) ratings, then the stroke.
            const std::string ratings =
                QString::asprintf("%.0f-%.0f-",
                                  engine.value(QStringLiteral("MinGearboxRating")).toDouble(),
                                  engine.value(QStringLiteral("MinStructureRating")).toDouble())
                    .toStdString();
            EXPECT_EQ(shown.substr(0, ratings.size()), ratings);
            return;
        }
        if (label == "Rod Taper") {
            std::string expected;
            for (const QJsonValue& share :
                 engine.value(QStringLiteral("TaperPercentages")).toArray()) {
                expected += QString::asprintf("%.1f%%, ", share.toDouble()).toStdString();
            }
            EXPECT_EQ(shown, expected.substr(0, expected.size() - 2));
            return;
        }
        std::string key;
        if (label.rfind("Rate (", 0) == 0 && engineKeys().count(label) == 0) {
            key = "ProductionRate";
        } else if (engineKeys().count(label) != 0) {
            key = engineKeys().at(label);
        } else {
            ADD_FAILURE() << "no engine value known for " << label;
            return;
        }
        const double value = engine.value(QString::fromStdString(key)).toDouble(std::nan(""));
        if (shown == "0/0") {
            EXPECT_TRUE(std::isnan(value));
            return;
        }
        const std::size_t blank = shown.find(' ');
        std::string number = shown.substr(0, blank);
        const std::string symbol = blank == std::string::npos ? "" : shown.substr(blank + 1);
        number.erase(std::remove(number.begin(), number.end(), ','), number.end());
        const std::size_t point = number.find('.');
        const int decimals =
            point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
        const double expected = value * factorTo(symbol);
        EXPECT_NEAR(std::stod(number), expected,
                    0.5 * std::pow(10.0, -decimals) + 1e-5 * std::fabs(expected))
            << key << " = " << value;
    }

    QTemporaryDir m_dir;
};

TEST_P(OutputConsistencyTest, WindowReportPagesAndCommandLineShowTheEnginesNumbers) {
    const QString design = writeDesign(GetParam());
    checkUnits(design, "us");
    checkUnits(design, "si");
    if (GetParam().file != nullptr) {
        checkUnits(design, "");  // the metric units the file names
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, OutputConsistencyTest, ::testing::ValuesIn(kDesigns),
                         [](const ::testing::TestParamInfo<DesignRow>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
