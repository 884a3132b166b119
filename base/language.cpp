#include "base/language.h"

#include "base/string_table.h"
#include "units/typed_number.h"

namespace base {

namespace {
// Only the user-interface thread reads or changes the language.
int g_currentLanguage = kEnglish;

int normalised(int languageId) {
    return languageId == kSpanish ? kSpanish : kEnglish;
}
}  // namespace

int languageFromText(const std::string& text) {
    return text == "2058" ? kSpanish : kEnglish;
}

int currentLanguage() {
    return g_currentLanguage;
}

void setCurrentLanguage(int languageId) {
    g_currentLanguage = normalised(languageId);
    // Typed numbers follow the language: how a comma reads, and how a refusal is told.
    units::SetNumberLanguage(g_currentLanguage == kSpanish ? units::NumberLanguage::Spanish
                                                           : units::NumberLanguage::English);
    units::TypedNumberMessages messages;
    messages.ambiguous = loadString(5301);
    messages.notANumber = loadString(5302);
    messages.outOfRange = loadString(5303);
    messages.notWhole = loadString(5304);
    messages.notNumeric = loadString(5640);
    messages.rangePrefix = loadString(5641);
    messages.greaterThan = loadString(5642);
    messages.atLeast = loadString(5643);
    messages.lessThan = loadString(5644);
    messages.atMost = loadString(5645);
    messages.rangeJoin = loadString(5646);
    messages.validationError = loadString(5647);
    messages.validationWarning = loadString(5648);
    units::SetTypedNumberMessages(messages);
}

int languageFromIndex(int index) {
    return index == 1 ? kSpanish : kEnglish;
}

int indexFromLanguage(int languageId) {
    return normalised(languageId) == kSpanish ? 1 : 0;
}

}  // namespace base
