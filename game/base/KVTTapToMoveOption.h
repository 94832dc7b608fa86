#pragma once
// The tap-to-move choice of the user settings: decided by the game, always
// off, always on.
#include <cstdint>

namespace KVT::Common {

enum class KVTTapToMoveOption : std::int32_t { Auto = 0, Off = 1, On = 2 };

}  // namespace KVT::Common
