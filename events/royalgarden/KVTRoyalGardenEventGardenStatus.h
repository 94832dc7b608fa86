#pragma once
// How many gardens (tiers) one event has completed; sums count gardens.
#include <cstdint>

namespace KVT::Events::RoyalGarden {

enum class KVTRoyalGardenEventGardenStatus : std::int32_t {
    NONE = 0,
    FirstGarden = 1,
    SecondGarden = 2,
    ThirdGarden = 3,
};

}  // namespace KVT::Events::RoyalGarden
