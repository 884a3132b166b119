#include "design/calculation_error_text.h"

#include "base/language.h"
#include "base/string_table.h"
#include "engine/calculation_case.h"
#include "engine/calculation_driver.h"
#include "engine/validate_inputs.h"
#include "engine/zelk_calculator_exception.h"

#include <gtest/gtest.h>

namespace {

TEST(CalculationErrorText, CodesShowTheirTableTextOtherwiseTheMessage) {
    base::setCurrentLanguage(base::kEnglish);
    EXPECT_EQ(design::calculationErrorText(2, "engine text", 0, 0),
              "Invalid taper size specified.");
    EXPECT_EQ(design::calculationErrorText(8, "engine text", 0, 0), "Invalid unit type specified.");
    EXPECT_EQ(
        design::calculationErrorText(1, "Pump Depth must be between 100 and 20,000 ft.", 0, 0),
        "Pump Depth must be between 100 and 20,000 ft.");
    EXPECT_EQ(design::calculationErrorText(12, "target not reached", 1, 2), "target not reached");
    EXPECT_EQ(design::calculationErrorText(11, "", 250.456, 180.0).substr(0, 55),
              "The Calculated Pump Rate of 250.46 bbl/day exceeds the ");
    EXPECT_NE(design::calculationErrorText(11, "", 250.456, 180.0).find("of 180.00 bbl/day"),
              std::string::npos);
    base::setCurrentLanguage(base::kSpanish);
    EXPECT_EQ(design::calculationErrorText(9, "", 0, 0).substr(0, 30),
              "La carga mínima calculada en ");
    base::setCurrentLanguage(base::kEnglish);
}

TEST(CalculationErrorText, RefusalsNoWellCanHaveAreToldInTheUsersLanguage) {
    // Every such refusal of the engine is in the table word for word, and translated.
    const base::StringTable& table = base::StringTable::builtIn();
    for (const ZelkEngine::ValidationText& text : ZelkEngine::kValidationTexts) {
        SCOPED_TRACE(text.id);
        EXPECT_EQ(table.text(text.id, base::kEnglish), text.english);
        EXPECT_NE(table.text(text.id, base::kSpanish), text.english);
    }
    // A negative pump diameter, calculated: code 1, named in the language in force.
    ZelkEngine::CalculationCase c;
    c.Inputs.PumpDiameter = -1.5;
    try {
        ZelkEngine::Calculate(c);
        FAIL() << "calculated a negative pump diameter";
    } catch (const ZelkEngine::ZelkCalculatorException& e) {
        EXPECT_EQ(e.code(), 1);
        base::setCurrentLanguage(base::kSpanish);
        EXPECT_EQ(design::calculationErrorText(e),
                  "El Diámetro de Bomba debe ser un número mayor que 0 in.");
        base::setCurrentLanguage(base::kEnglish);
        EXPECT_EQ(design::calculationErrorText(e),
                  "Pump Diameter must be a number greater than 0 in.");
    }
    // An exception without an identifier keeps its own message.
    EXPECT_EQ(design::calculationErrorText(ZelkEngine::ZelkCalculatorException(1, "own text")),
              "own text");
}

}  // namespace
