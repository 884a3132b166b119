#include "base/language.h"

#include "base/string_table.h"
#include "units/data_object.h"
#include "units/typed_number.h"
#include "units/user_notifier.h"
#include "units/validation_info.h"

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

TEST(Language, DataObjectRefusalsAreToldInTheLanguage) {
    const units::TypedNumberMessages builtIn;
    const base::StringTable& table = base::StringTable::builtIn();
    const std::pair<const std::string*, int> texts[] = {
        {&builtIn.notNumeric, 5640},       {&builtIn.rangePrefix, 5641},
        {&builtIn.greaterThan, 5642},      {&builtIn.atLeast, 5643},
        {&builtIn.lessThan, 5644},         {&builtIn.atMost, 5645},
        {&builtIn.rangeJoin, 5646},        {&builtIn.validationError, 5647},
        {&builtIn.validationWarning, 5648}};
    for (const auto& [text, id] : texts) {
        SCOPED_TRACE(id);
        EXPECT_EQ(*text, table.text(id, base::kEnglish));
        EXPECT_NE(table.text(id, base::kSpanish), table.text(id, base::kEnglish));
    }

    double count = 0.0;
    units::CDataObject object;
    object.SetDescription("Cuenta");
    object.InitValue(&count);
    object.SetRange(1.0, 10.0, units::kLimitError);
    struct Captions : units::UserNotifier {
        std::string last;
        void ShowMessage(const std::string& caption, const std::string&) override {
            last = caption;
        }
        void Beep() override {}
    } notifier;
    units::UserNotifier* const previous = units::GetUserNotifier();
    units::SetUserNotifier(&notifier);
    const std::string& caption = notifier.last;
    base::setCurrentLanguage(base::kSpanish);
    std::string out;
    EXPECT_FALSE(object.Validate("12a", false, false, &out));
    EXPECT_EQ(out, "El valor de Cuenta solo puede contener caracteres numéricos.");
    EXPECT_FALSE(object.Validate("20", true, false, &out));
    EXPECT_EQ(out, "El valor de 'Cuenta' debe ser mayor o igual que 1 y menor o igual que 10.");
    EXPECT_EQ(caption, "Error de validación");
    base::setCurrentLanguage(base::kEnglish);
    EXPECT_FALSE(object.Validate("0", true, false, &out));
    EXPECT_EQ(out,
              "The value for 'Cuenta' should be greater than or equal to 1 and less than or "
              "equal to 10.");
    EXPECT_EQ(caption, "Validation Error");
    units::SetUserNotifier(previous);
}

}  // namespace
