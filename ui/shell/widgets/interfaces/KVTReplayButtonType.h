#pragma once
// The buttons of the solution replay's controls.
#include <cstdint>

namespace KVT::UI {

enum class KVTReplayButtonType : std::int32_t { Stop, Pause, Play, DoubleSpeed, TripleSpeed };

}  // namespace KVT::UI
