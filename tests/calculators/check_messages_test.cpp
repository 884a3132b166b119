#include "calculators/check_messages.h"

#include "base/language.h"
#include "base/string_table.h"
#include "calculators/anchor_guard.h"
#include "calculators/calculator_texts.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(CheckMessages, CutsLabelsAtTheirFirstParenthesis) {
    EXPECT_EQ(calc::LabelBeforeParenthesis("Clearance (C)"), "Clearance ");
    EXPECT_EQ(calc::LabelBeforeParenthesis("Fluid Viscosity ("), "Fluid Viscosity ");
    EXPECT_EQ(calc::LabelBeforeParenthesis("Depth"), "Depth");
}

TEST(CalculatorTexts, EnglishStringTableMatchesTheBuiltInTexts) {
    const calc::CalculatorTexts table = calc::CalculatorTexts::FromStringTable();
    const calc::CalculatorTexts builtIn;
    EXPECT_EQ(table.m_invalidHeader, builtIn.m_invalidHeader);
    EXPECT_EQ(table.m_rangeInclusive, builtIn.m_rangeInclusive);
    EXPECT_EQ(table.m_greaterThan, builtIn.m_greaterThan);
    EXPECT_EQ(table.m_oilGravity, builtIn.m_oilGravity);
    EXPECT_EQ(table.m_waterCut, builtIn.m_waterCut);
    EXPECT_EQ(table.m_waterSpecificGravity, builtIn.m_waterSpecificGravity);
    EXPECT_EQ(table.m_fluidSpecificGravity, builtIn.m_fluidSpecificGravity);
    EXPECT_EQ(table.m_sinkerBarTooLarge, builtIn.m_sinkerBarTooLarge);
    EXPECT_EQ(table.m_clearance, builtIn.m_clearance);
    EXPECT_EQ(table.m_fluidViscosity, builtIn.m_fluidViscosity);
    EXPECT_EQ(table.m_plungerLength, builtIn.m_plungerLength);
    EXPECT_EQ(table.m_calculationErrorHeader, builtIn.m_calculationErrorHeader);
    EXPECT_EQ(table.m_clearanceZero, builtIn.m_clearanceZero);
    EXPECT_EQ(table.m_slippageExceedsDisplacement, builtIn.m_slippageExceedsDisplacement);
}

TEST(AnchorGuards, EveryGuardHasItsOwnTextInBothLanguages) {
    // The guards are numbered from the first to the last; 5213 stood for tubing below the
    // perforations, which is computed now, and has no text any more.
    const int first = static_cast<int>(calc::AnchorGuard::PerfDepthNotPositive);
    const int last = static_cast<int>(calc::AnchorGuard::PumpDepthNotPositive);
    std::set<std::string> english;
    for (int id = first; id <= last; ++id) {
        SCOPED_TRACE(id);
        if (id == 5213) {
            EXPECT_TRUE(base::loadString(id).empty());
            continue;
        }
        const auto guard = static_cast<calc::AnchorGuard>(id);
        base::setCurrentLanguage(base::kSpanish);
        const std::string spanish = calc::AnchorGuardText(guard);
        base::setCurrentLanguage(base::kEnglish);
        const std::string text = calc::AnchorGuardText(guard);
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(spanish.empty());
        EXPECT_NE(spanish, text);
        EXPECT_TRUE(english.insert(text).second) << "said twice: " << text;
    }
    base::setCurrentLanguage(base::kSpanish);
    EXPECT_EQ(calc::AnchorGuardText(calc::AnchorGuard::PumpDepthNotPositive),
              "La Profundidad de la Bomba debe ser mayor que cero.");
    base::setCurrentLanguage(base::kEnglish);
}

}  // namespace
