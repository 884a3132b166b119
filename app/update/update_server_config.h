#pragma once

#include <cstdint>

namespace app {

/// The update server the build names (see CSWUpdateMgr::BuiltInServer); an empty host when the
/// build names none. Defined in a source file that the build writes.
extern const char* const kBuiltInUpdateHost;
extern const std::int32_t kBuiltInUpdatePort;
extern const char* const kBuiltInUpdatePassword;

}  // namespace app
