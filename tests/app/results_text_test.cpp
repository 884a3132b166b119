#include "app/window/results_text.h"

#include "app/language.h"
#include "app/string_table.h"
#include "app/window/calculation_error_text.h"
#include "engine/calculation_case.h"
#include "engine/calculation_driver.h"
#include "engine/validate_inputs.h"
#include "engine/zelk_calculator_exception.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

namespace results = app::results;

const double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(ResultsText, PumpEfficiencyIsRedOutsideZeroToHundred) {
    for (double bad : {kNan, 0.0, -5.0, 100.01}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(results::isPumpEfficiencyRed(bad));
    }
    EXPECT_FALSE(results::isPumpEfficiencyRed(100.0));
}

TEST(CalculationErrorText, CodesShowTheirTableTextOtherwiseTheMessage) {
    app::setCurrentLanguage(app::kEnglish);
    EXPECT_EQ(app::calculationErrorText(2, "engine text", 0, 0), "Invalid taper size specified.");
    EXPECT_EQ(app::calculationErrorText(8, "engine text", 0, 0), "Invalid unit type specified.");
    EXPECT_EQ(app::calculationErrorText(1, "Pump Depth must be between 100 and 20,000 ft.", 0, 0),
              "Pump Depth must be between 100 and 20,000 ft.");
    EXPECT_EQ(app::calculationErrorText(12, "target not reached", 1, 2), "target not reached");
    EXPECT_EQ(app::calculationErrorText(11, "", 250.456, 180.0).substr(0, 55),
              "The Calculated Pump Rate of 250.46 bbl/day exceeds the ");
    EXPECT_NE(app::calculationErrorText(11, "", 250.456, 180.0).find("of 180.00 bbl/day"),
              std::string::npos);
    app::setCurrentLanguage(app::kSpanish);
    EXPECT_EQ(app::calculationErrorText(9, "", 0, 0).substr(0, 30),
              "La carga mínima calculada en ");
    app::setCurrentLanguage(app::kEnglish);
}

TEST(CalculationErrorText, RefusalsNoWellCanHaveAreToldInTheUsersLanguage) {
    // Every such refusal of the engine is in the table word for word, and translated.
    const app::StringTable& table = app::StringTable::builtIn();
    for (const ZelkEngine::ValidationText& text : ZelkEngine::kValidationTexts) {
        SCOPED_TRACE(text.id);
        EXPECT_EQ(table.text(text.id, app::kEnglish), text.english);
        EXPECT_NE(table.text(text.id, app::kSpanish), text.english);
    }
    // A negative pump diameter, calculated: code 1, named in the language in force.
    ZelkEngine::CalculationCase c;
    c.Inputs.PumpDiameter = -1.5;
    try {
        ZelkEngine::Calculate(c);
        FAIL() << "calculated a negative pump diameter";
    } catch (const ZelkEngine::ZelkCalculatorException& e) {
        EXPECT_EQ(e.code(), 1);
        app::setCurrentLanguage(app::kSpanish);
        EXPECT_EQ(app::calculationErrorText(e),
                  "El Diámetro de Bomba debe ser un número mayor que 0 in.");
        app::setCurrentLanguage(app::kEnglish);
        EXPECT_EQ(app::calculationErrorText(e),
                  "Pump Diameter must be a number greater than 0 in.");
    }
    // An exception without an identifier keeps its own message.
    EXPECT_EQ(app::calculationErrorText(ZelkEngine::ZelkCalculatorException(1, "own text")),
              "own text");
}

}  // namespace
