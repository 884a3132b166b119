#include "base/string_table.h"

#include "base/language.h"

#include <algorithm>
#include <regex>
#include <set>

#include <gtest/gtest.h>

namespace {

const base::StringTable& table() {
    return base::StringTable::builtIn();
}

// Identifiers whose Spanish text is the English one: symbols and terms the program shows in
// English in both languages, and the maker's names and addresses.
const std::set<int> kSameInBothLanguages = {149, 172, 175, 190, 193, 194, 196, 205,
                                            208, 315, 334, 176, 179, 181, 207, 364};

std::vector<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder("%[-+#0]*[0-9]*(\\.[0-9]+)?[sdfegx%]");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

TEST(BuiltInStrings, EveryIdentifierHasBothTexts) {
    EXPECT_TRUE(table().errors().empty()) << table().errors().front();
    const std::vector<int> english = table().identifiers(base::kEnglish);
    const std::vector<int> spanish = table().identifiers(base::kSpanish);
    EXPECT_EQ(english, spanish);
    // The classic table holds 284 texts; texts this program added since are numbered from 5201
    // (the diagnostic analysis from 5400, the grid check and the design explorer from 5500, the
    // desktop habits of the main window from 5600).
    const auto isClassic = [](int id) {
        return (id >= 101 && id <= 384) || id == 1190 || id == 4000;
    };
    EXPECT_EQ(std::count_if(english.begin(), english.end(), isClassic), 284);
    for (int id : english) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(isClassic(id) || (id >= 5201 && id <= 5699));
        EXPECT_FALSE(table().text(id, base::kEnglish).empty());
        EXPECT_FALSE(table().text(id, base::kSpanish).empty());
    }
}

TEST(BuiltInStrings, SpanishIsTranslatedWithTheSamePlaceholders) {
    for (int id : table().identifiers(base::kEnglish)) {
        SCOPED_TRACE(id);
        const std::string english = table().text(id, base::kEnglish);
        const std::string spanish = table().text(id, base::kSpanish);
        EXPECT_EQ(kSameInBothLanguages.count(id) != 0, english == spanish) << spanish;
        // Callers fill the placeholders with fixed arguments, so both languages must agree.
        EXPECT_EQ(placeholders(english), placeholders(spanish));
        EXPECT_EQ(english.find('\n') == std::string::npos, spanish.find('\n') == std::string::npos);
    }
}

TEST(BuiltInStrings, KnownTextsInBothLanguages) {
    struct Row {
        int id;
        const char* english;
        const char* spanish;
    };
    // clang-format off
    const Row rows[] = {
        {188, "PPRL", "Carga Máxima"},
        {238, "Error", "Comprobación de Validez"},
        {263, "Length", "Longitud"},
        {113, "Select language", "Seleccionar idoma"},
        {220, "Please enter a value for Sinker Bar Weight between 0 and ",
              "Ingrese un valor de Peso de Barras de Peso entre 0 y "},
        {237, " value cannot be negative.", ": el valor no puede ser negativo."},
        {348, "The following are invalid:\n\n", "Los siguientes valores no son válidos:\n\n"},
        {4000, "pump volumetric eff.", "eficiencia vol. bomba"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(table().text(row.id, base::kEnglish), row.english);
        EXPECT_EQ(table().text(row.id, base::kSpanish), row.spanish);
    }
}

TEST(BuiltInStrings, LoadStringFollowsTheCurrentLanguage) {
    base::setCurrentLanguage(base::kSpanish);
    EXPECT_EQ(base::loadString(201), "Carga En Variilas");
    EXPECT_EQ(base::loadString(9999), "");
    base::setCurrentLanguage(base::kEnglish);
    EXPECT_EQ(base::loadString(201), "Rod Load");
}

TEST(StringTable, FallsBackToEnglishAndReportsBadLines) {
    base::StringTable t;
    t.addLanguage(base::kEnglish, "# comment\n101\tOne\r\n102\tTwo\\nlines\\\\\n\n");
    t.addLanguage(base::kSpanish,
                  "101\tUno\n101\tOtra vez\nabc\tx\n103\n104\tbad \\q escape\n70000\tbig\n");
    EXPECT_EQ(t.text(101, base::kSpanish), "Uno");
    EXPECT_EQ(t.text(102, base::kSpanish), "Two\nlines\\");
    EXPECT_EQ(t.text(102, 3082), "Two\nlines\\");
    EXPECT_EQ(t.text(103, base::kEnglish), "");
    EXPECT_FALSE(t.contains(102, base::kSpanish));
    ASSERT_EQ(t.errors().size(), 5u);
    EXPECT_NE(t.errors()[0].find("line 2"), std::string::npos);
    EXPECT_NE(t.errors()[0].find("repeated"), std::string::npos);
}

}  // namespace
