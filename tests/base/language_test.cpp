#include "base/language.h"

#include "base/string_table.h"
#include "units/typed_number.h"

#include <gtest/gtest.h>

namespace {

TEST(Language, StoredTextChoosesSpanishOnlyForItsExactCode) {
    EXPECT_EQ(base::languageFromText("2058"), base::kSpanish);
    EXPECT_EQ(base::languageFromText("1033"), base::kEnglish);
    for (const char* other : {"", "3082", "205", "20580", " 2058", "abcd"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(base::languageFromText(other), base::kEnglish);
    }
}

TEST(Language, CurrentLanguageAcceptsOnlyTheTwoLanguages) {
    base::setCurrentLanguage(base::kSpanish);
    EXPECT_EQ(base::currentLanguage(), base::kSpanish);
    base::setCurrentLanguage(3082);
    EXPECT_EQ(base::currentLanguage(), base::kEnglish);
}

TEST(Language, DialogIndexRoundTrips) {
    EXPECT_EQ(base::languageFromIndex(0), base::kEnglish);
    EXPECT_EQ(base::languageFromIndex(1), base::kSpanish);
    EXPECT_EQ(base::languageFromIndex(7), base::kEnglish);
    EXPECT_EQ(base::indexFromLanguage(base::kSpanish), 1);
    EXPECT_EQ(base::indexFromLanguage(base::kEnglish), 0);
    EXPECT_EQ(base::indexFromLanguage(1031), 0);
}

TEST(Language, TypedNumbersAreReadAndRefusedInTheLanguage) {
    // The units library starts with the English texts of the table, word for word.
    const units::TypedNumberMessages builtIn;
    const base::StringTable& table = base::StringTable::builtIn();
    EXPECT_EQ(builtIn.ambiguous, table.text(5301, base::kEnglish));
    EXPECT_EQ(builtIn.notANumber, table.text(5302, base::kEnglish));
    EXPECT_EQ(builtIn.outOfRange, table.text(5303, base::kEnglish));
    EXPECT_EQ(builtIn.notWhole, table.text(5304, base::kEnglish));

    base::setCurrentLanguage(base::kSpanish);
    const units::TypedNumber typed = units::ReadTypedNumber("1,250");
    EXPECT_EQ(typed.status, units::TypedNumber::Status::Ambiguous);
    EXPECT_EQ(units::TypedNumberRefusal(typed, "Longitud de carrera", "1,250"),
              "Longitud de carrera: \"1,250\" puede leerse como 1250 o como 1.25. Escriba 1250 "
              "o 1.25.");
    base::setCurrentLanguage(base::kEnglish);
    EXPECT_TRUE(units::ReadTypedNumber("1,250").isNumber());
    EXPECT_EQ(units::TypedNumberRefusal(units::ReadTypedNumber("x"), "Depth", "x")
                  .rfind("Depth: \"x\" is not a number.", 0),
              0u);
}

}  // namespace
