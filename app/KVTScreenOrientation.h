#pragma once
// The user's orientation setting: portrait only, landscape only, or both.
#include <cstdint>

namespace KVT::Common {

enum class KVTScreenOrientation : std::int32_t { Portrait = 0, Landscape = 1, Auto = 2 };

}  // namespace KVT::Common
