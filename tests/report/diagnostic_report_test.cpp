#include "base/language.h"
#include "report/diagnostic_report_content.h"
#include "report/diagnostic_report_mgr.h"
#include "tests/report/text_lines.h"
#include "units/dcl_manager.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace report {
namespace {

std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

diagnostic::DiagnosticResult SampleResult() {
    diagnostic::DiagnosticResult r;
    r.m_pumpLoadsLb.assign(301, 0.0);
    r.m_pumpPositionsIn.assign(301, 0.0);
    r.m_strokeRate = 8.3;
    r.m_dampingFactor = 0.1;
    r.m_grossStrokeIn = 90.0;
    r.m_netStrokeIn = 85.0;
    r.m_fillagePercent = 94.44;
    r.m_fluidLoadLb = 3879.0;
    r.m_designFluidLoadLb = 3900.0;
    r.m_pumpDisplacementBpd = 186.25;
    r.m_productionRateBpd = 176.9375;
    r.m_peakPumpLoadLb = 3990.0;
    r.m_minimumPumpLoadLb = -85.0;
    r.m_polishedRodPowerHp = 9.5;
    r.m_pumpPowerHp = 0.75;
    r.m_warnings = {diagnostic::DiagnosticWarning::kStrokeRateDiffers};
    return r;
}

class DiagnosticContentTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { units::StartUnitsLibrary(GetParam()); }
    void TearDown() override { units::ShutdownUnitsLibrary(); }
};

// Each value in the display units of the unit system, from the SI definitions of the units:
// 1 in = 2.54 cm, 1 lb = 0.45359237 kg, 1 bbl = 0.158987294928 m3; the catalogue takes the
// kilowatt as 1.3404826 hp.
TEST_P(DiagnosticContentTest, ValuesInTheDisplayUnits) {
    const bool metric = std::string(GetParam()) == "METRIC";
    SuckerRodReportContent design;
    design.title = "Well 7";
    design.designLabels = "Pump Depth";
    design.designValues = "5000 ft";
    const DiagnosticReportContent c =
        MakeDiagnosticReportContent(SampleResult(), "well7.dyn", design, 86.0);
    const std::vector<std::string> labels = Lines(c.valueLabels);
    const std::vector<std::string> values = Lines(c.values);
    ASSERT_EQ(labels.size(), values.size());
    auto value = [&](const std::string& label) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i] == label) {
                return values[i];
            }
        }
        ADD_FAILURE() << "no line " << label;
        return std::string();
    };
    const double length = metric ? 2.54 : 1.0;
    const double load = metric ? 0.45359237 : 1.0;
    const double rate = metric ? 0.158987294928 : 1.0;
    const double power = metric ? 1.0 / 1.3404826 : 1.0;
    const std::string in = metric ? " cm" : " in";
    EXPECT_EQ(value("Card"), "well7.dyn");
    EXPECT_EQ(value("Card Points"), "301");
    EXPECT_EQ(value("Stroke Rate"), "8.30 SPM");
    EXPECT_EQ(value("Damping Factor"), "0.100");
    EXPECT_EQ(value("Gross Pump Stroke"), Fixed(90.0 * length, 2) + in);
    EXPECT_EQ(value("Net Pump Stroke"), Fixed(85.0 * length, 2) + in);
    EXPECT_EQ(value("Predicted Pump Stroke"), Fixed(86.0 * length, 2) + in);
    EXPECT_EQ(value("Pump Fillage"), "94.4 %");
    EXPECT_EQ(value("Fluid Load on the Plunger").rfind(Fixed(3879.0 * load, 0) + " ", 0), 0u);
    EXPECT_EQ(value("Minimum Pump Load").rfind(Fixed(-85.0 * load, 0) + " ", 0), 0u);
    EXPECT_EQ(value("Pump Displacement (100% eff.)").rfind(Fixed(186.25 * rate, 1) + " ", 0), 0u);
    EXPECT_EQ(value("Polished Rod Power").rfind(Fixed(9.5 * power, 2), 0), 0u)
        << value("Polished Rod Power");
    EXPECT_EQ(value("Pump Power").rfind(Fixed(0.75 * power, 3), 0), 0u);
    EXPECT_EQ(c.warnings, "The card's stroke rate differs from the design's by more than 5 %.");
    EXPECT_EQ(c.title, "Well 7");
    EXPECT_EQ(c.designValues, "5000 ft");
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, DiagnosticContentTest,
                         ::testing::Values("OILFIELD", "METRIC"));

TEST(DiagnosticContent, UnknownValuesAndNoWarnings) {
    diagnostic::DiagnosticResult r = SampleResult();
    r.m_netStrokeIn = std::numeric_limits<double>::quiet_NaN();
    r.m_fillagePercent = std::numeric_limits<double>::quiet_NaN();
    r.m_isAutoDamping = true;
    r.m_warnings.clear();
    const DiagnosticReportContent c = MakeDiagnosticReportContent(r, "x.dyn", {}, 86.0);
    const std::vector<std::string> values = Lines(c.values);
    EXPECT_EQ(values[3], "0.100 (automatic)");
    EXPECT_EQ(values[5], "-");
    EXPECT_EQ(values[7], "-");
    EXPECT_EQ(c.warnings, "(none)");
}

TEST(DiagnosticContent, SpanishTexts) {
    base::setCurrentLanguage(base::kSpanish);
    const DiagnosticReportContent c =
        MakeDiagnosticReportContent(SampleResult(), "x.dyn", {}, 86.0);
    diagnostic::DiagnosticError error(diagnostic::DiagnosticError::kTooFewPoints, "", 12.0);
    const std::string errorText = DiagnosticErrorText(error);
    CDiagnosticReportMgr mgr;
    mgr.Build();
    base::setCurrentLanguage(base::kEnglish);
    EXPECT_EQ(Lines(c.valueLabels)[7], "Llenado de la Bomba");
    EXPECT_EQ(c.viewerTitle, "Informe de Diagnóstico Zelk");
    EXPECT_EQ(errorText, "La carta tiene 12 puntos; un diagnóstico necesita al menos 20.");
    EXPECT_EQ(mgr.GetReport().PageAt(0)->FindItem("Results")->GetText(), "Análisis de Diagnóstico");
}

TEST(DiagnosticReportMgr, LaysOutOnePage) {
    CDiagnosticReportMgr mgr;
    mgr.SetTitle("Well 7");
    mgr.SetValues("Pump Fillage", "94.4 %");
    mgr.SetWarnings("(none)");
    mgr.Build();
    ASSERT_EQ(mgr.GetReport().GetPageCount(), 1);
    const CPage& page = *mgr.GetReport().PageAt(0);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < page.GetItemCount(); ++i) {
        names.push_back(page.ItemAt(i)->GetName());
    }
    const std::vector<std::string> expected = {
        "Header",         "Title",        "Results",      "ResultsData", "Plots",  "PumpPlot",
        "WarningsHeader", "WarningsData", "DesignHeader", "DesignData",  "Footer", "FooterLine"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(mgr.GetReport().GetName(), "Diagnostic Report");
    EXPECT_EQ(page.FindItem("Title")->GetText(), "Well 7");
}

// Every warning and every refusal has a text in both languages.
TEST(DiagnosticContent, EveryWarningAndErrorHasAText) {
    for (const auto language : {base::kEnglish, base::kSpanish}) {
        base::setCurrentLanguage(language);
        for (int w = 1; w <= 8; ++w) {
            EXPECT_FALSE(
                DiagnosticWarningText(static_cast<diagnostic::DiagnosticWarning>(w)).empty());
        }
        for (int code = 1; code <= 7; ++code) {
            const diagnostic::DiagnosticError error(
                static_cast<diagnostic::DiagnosticError::Code>(code), "english", 3.0);
            EXPECT_NE(DiagnosticErrorText(error), "english") << code;
        }
    }
    base::setCurrentLanguage(base::kEnglish);
}

}  // namespace
}  // namespace report
