#include "app/language.h"

#include "app/string_table.h"
#include "units/typed_number.h"

#include <gtest/gtest.h>

namespace {

TEST(Language, StoredTextChoosesSpanishOnlyForItsExactCode) {
    EXPECT_EQ(app::languageFromText("2058"), app::kSpanish);
    EXPECT_EQ(app::languageFromText("1033"), app::kEnglish);
    for (const char* other : {"", "3082", "205", "20580", " 2058", "abcd"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(app::languageFromText(other), app::kEnglish);
    }
}

TEST(Language, CurrentLanguageAcceptsOnlyTheTwoLanguages) {
    app::setCurrentLanguage(app::kSpanish);
    EXPECT_EQ(app::currentLanguage(), app::kSpanish);
    app::setCurrentLanguage(3082);
    EXPECT_EQ(app::currentLanguage(), app::kEnglish);
}

TEST(Language, DialogIndexRoundTrips) {
    EXPECT_EQ(app::languageFromIndex(0), app::kEnglish);
    EXPECT_EQ(app::languageFromIndex(1), app::kSpanish);
    EXPECT_EQ(app::languageFromIndex(7), app::kEnglish);
    EXPECT_EQ(app::indexFromLanguage(app::kSpanish), 1);
    EXPECT_EQ(app::indexFromLanguage(app::kEnglish), 0);
    EXPECT_EQ(app::indexFromLanguage(1031), 0);
}

TEST(Language, TypedNumbersAreReadAndRefusedInTheLanguage) {
    // The units library starts with the English texts of the table, word for word.
    const units::TypedNumberMessages builtIn;
    const app::StringTable& table = app::StringTable::builtIn();
    EXPECT_EQ(builtIn.ambiguous, table.text(5301, app::kEnglish));
    EXPECT_EQ(builtIn.notANumber, table.text(5302, app::kEnglish));
    EXPECT_EQ(builtIn.outOfRange, table.text(5303, app::kEnglish));
    EXPECT_EQ(builtIn.notWhole, table.text(5304, app::kEnglish));

    app::setCurrentLanguage(app::kSpanish);
    const units::TypedNumber typed = units::ReadTypedNumber("1,250");
    EXPECT_EQ(typed.status, units::TypedNumber::Status::Ambiguous);
    EXPECT_EQ(units::TypedNumberRefusal(typed, "Longitud de carrera", "1,250"),
              "Longitud de carrera: \"1,250\" puede leerse como 1250 o como 1.25. Escriba 1250 "
              "o 1.25.");
    app::setCurrentLanguage(app::kEnglish);
    EXPECT_TRUE(units::ReadTypedNumber("1,250").isNumber());
    EXPECT_EQ(units::TypedNumberRefusal(units::ReadTypedNumber("x"), "Depth", "x")
                  .rfind("Depth: \"x\" is not a number.", 0),
              0u);
}

}  // namespace
