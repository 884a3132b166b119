// CSV fields as a spreadsheet reads them back: plain texts as they are, the others quoted.
#include "report/results_csv.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvField, QuotesOnlyWhatASpreadsheetWouldSplit) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"PPRL", "PPRL"},
        {"", ""},
        {"34.0%, 66.0%", "\"34.0%, 66.0%\""},
        {"2.875\" tubing", "\"2.875\"\" tubing\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"Carga Máxima; lb", "Carga Máxima; lb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(report::CsvField(c.text), c.field) << c.text;
    }
}

TEST(CurvesCsvPath, SitsBesideTheResults) {
    EXPECT_EQ(report::CurvesCsvPath("/data/well.csv"), "/data/well-curves.csv");
    EXPECT_EQ(report::CurvesCsvPath("well"), "well-curves.csv");
    // A dot in a folder name is not the suffix.
    EXPECT_EQ(report::CurvesCsvPath("/data.d/well"), "/data.d/well-curves.csv");
}

}  // namespace
