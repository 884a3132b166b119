#include "explore/case_keys.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using explore::CaseKey;
using explore::KeyKind;

TEST(CaseKeys, EveryKeyReadsBackWhatWasSet) {
    ASSERT_EQ(explore::CaseKeys().size(), 30u);
    for (const CaseKey& key : explore::CaseKeys()) {
        ZelkEngine::CalculationCase c;
        const double value = key.m_kind == KeyKind::kFlag ? 1.0 : 7.0;
        key.m_set(c, value);
        EXPECT_EQ(key.m_get(c), value) << key.m_name;
        EXPECT_EQ(explore::FindCaseKey(key.m_name), &key);
    }
    // The members behind a few names, so that a wrong pointer in the table shows.
    ZelkEngine::CalculationCase c;
    explore::FindCaseKey("dXMax")->m_set(c, 250.0);
    explore::FindCaseKey("RodNumber")->m_set(c, 86.0);
    explore::FindCaseKey("AnchoredTubing")->m_set(c, 1.0);
    explore::FindCaseKey("ReservoirPressure")->m_set(c, 1234.0);
    EXPECT_EQ(c.Settings.dXMax, 250.0);
    EXPECT_EQ(c.Inputs.RodNumber, 86);
    EXPECT_TRUE(c.Inputs.AnchoredTubing);
    EXPECT_EQ(c.Settings.ReservoirPressure, 1234.0);
    EXPECT_EQ(explore::FindCaseKey("depth"), nullptr);
}

TEST(CaseKeys, ValuesFitTheirKind) {
    const CaseKey& real = *explore::FindCaseKey("Depth");
    const CaseKey& whole = *explore::FindCaseKey("NTimeSteps");
    const CaseKey& flag = *explore::FindCaseKey("CalcSPMFromTargetRate");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const CaseKey& key;
        double value;
        bool fits;
    };
    const Row rows[] = {{real, 8.25, true},    {real, nan, true},   {whole, 300, true},
                        {whole, 300.5, false}, {whole, 3e9, false}, {whole, nan, false},
                        {flag, 0, true},       {flag, 1, true},     {flag, 2, false},
                        {flag, 0.5, false}};
    for (const Row& row : rows) {
        EXPECT_EQ(explore::FitsKey(row.key, row.value), row.fits)
            << row.key.m_name << " " << row.value;
    }
}

}  // namespace
