#pragma once
// The status of a timed event, ordered: without an explicit override an
// event's status only rises.
#include <cstdint>

namespace KVT::TimedEvents {

enum class KVTTimedEventStatus : std::int32_t {
    NotStarted = 0,
    BeforePlayable = 1,
    Playable = 2,
    AfterPlayable = 3,
    Elapsed = 4,
};

}  // namespace KVT::TimedEvents
