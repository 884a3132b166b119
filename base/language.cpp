#include "base/language.h"

#include "base/string_table.h"
#include "units/typed_number.h"

#include <atomic>
#include <string>
#include <utility>

namespace base {

namespace {
// Read by calculations on worker threads (their messages); set on the window's thread.
std::atomic<int> g_currentLanguage{kEnglish};

int normalised(int languageId) {
    return languageId == kSpanish ? kSpanish : kEnglish;
}
}  // namespace

int languageFromText(const std::string& text) {
    return text == "2058" ? kSpanish : kEnglish;
}

int currentLanguage() {
    return g_currentLanguage.load(std::memory_order_relaxed);
}

void setCurrentLanguage(int languageId) {
    g_currentLanguage = normalised(languageId);
    // Typed numbers follow the language: how a comma reads, and how a refusal is told.
    units::SetNumberLanguage(g_currentLanguage.load() == kSpanish ? units::NumberLanguage::Spanish
                                                                  : units::NumberLanguage::English);
    units::TypedNumberMessages messages;
    const std::pair<std::string*, int> texts[] = {
        {&messages.ambiguous, 5301},        {&messages.notANumber, 5302},
        {&messages.outOfRange, 5303},       {&messages.notWhole, 5304},
        {&messages.notNumeric, 5640},       {&messages.rangePrefix, 5641},
        {&messages.greaterThan, 5642},      {&messages.atLeast, 5643},
        {&messages.lessThan, 5644},         {&messages.atMost, 5645},
        {&messages.rangeJoin, 5646},        {&messages.validationError, 5647},
        {&messages.validationWarning, 5648}};
    for (const auto& [text, id] : texts) {
        *text = loadString(id);
    }
    units::SetTypedNumberMessages(messages);
}

int languageFromIndex(int index) {
    return index == 1 ? kSpanish : kEnglish;
}

int indexFromLanguage(int languageId) {
    return normalised(languageId) == kSpanish ? 1 : 0;
}

}  // namespace base
