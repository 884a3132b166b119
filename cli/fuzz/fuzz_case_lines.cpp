// Feeds arbitrary bytes to what reads a batch or sweep from the command line and from case
// files: the first line as a --vary text, the rest as one JSON case. A case that reads is
// written out again, and what is written must read back to the same case.
#include "cli/case_json.h"
#include "cli/input_error.h"
#include "explore/vary.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = bytes.find('\n');
    try {
        const explore::VarySpec vary = explore::ParseVary(bytes.substr(0, lineEnd));
        if (vary.m_key == nullptr || vary.m_values.empty() ||
            vary.m_values.size() > explore::kMaxValuesPerKey) {
            __builtin_trap();  // a spec that reads names its key and at least one value
        }
    } catch (const std::invalid_argument&) {
        // Refused with a message: what a bad --vary gets.
    }
    if (lineEnd == std::string::npos) {
        return 0;
    }
    ZelkEngine::CalculationCase read;
    try {
        cli::ApplyCaseJson(cli::ParseJsonText(bytes.substr(lineEnd + 1), "case"), read);
    } catch (const cli::InputError&) {
        return 0;
    }
    const nlohmann::json written = cli::CaseToJson(read);
    ZelkEngine::CalculationCase again;
    try {
        cli::ApplyCaseJson(cli::ParseJsonText(written.dump(), "written"), again);
    } catch (const cli::InputError&) {
        __builtin_trap();  // the writer wrote what its reader refuses
    }
    if (cli::CaseToJson(again) != written) {
        __builtin_trap();
    }
    return 0;
}
