// Feeds arbitrary bytes to the legacy binary design file scanner.
#include "files/legacy_stream_scanner.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Every member found takes at least one byte of the stream.
    std::size_t members = 0;
    files::LegacyStreamScanner(bytes).Scan([&members](const files::LegacyMember&) { ++members; });
    if (members > size) {
        __builtin_trap();
    }
    return 0;
}
