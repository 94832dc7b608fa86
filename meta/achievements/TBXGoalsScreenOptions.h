#pragma once
// The tabs of the card game's goals screen (the tab menu's options).
#include <cstdint>

namespace TBX::Goals {

enum class TBXGoalsScreenOptions : std::int32_t { Daily = 0, Achievements = 1, Special = 2 };

}  // namespace TBX::Goals
