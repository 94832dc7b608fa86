#pragma once
// The kinds of node an event map shows and the states a node button is in,
// stored as 32-bit integers.
#include <cstdint>
#include <string_view>

namespace KVT::Events {

enum class KVTEventsHubSagaMapNodeType : std::int32_t {
    Base = 0,  // no button kind: never placed
    Normal = 1,
    Badge = 2,
    Decoration = 3,
    Challenge = 4,
    TravelSouvenirBadge = 5,
};

enum class KVTEventsHubSagaMapNodeState : std::int32_t {
    Default = 0,
    Locked = 1,
    Unlocked = 2,
    Achieved = 3,
};

std::string_view NodeTypeName(KVTEventsHubSagaMapNodeType type);

}  // namespace KVT::Events
