#pragma once
// The garden's sound hooks by name, as the audio manager's core hooks hold
// them; the can-landing sounds are an array whose last entry repeats, and
// the cells' growing sounds arrays of which a random entry plays.
#include <cstdint>
#include <string>
#include <vector>

namespace KVT::Events::RoyalGarden {

struct KVTRoyalGardenAudioHooks {
    std::vector<std::string> royalGardenWateringCansEarnedHit{"royalGardenWateringCansEarnedHit0",
                                                              "royalGardenWateringCansEarnedHit1",
                                                              "royalGardenWateringCansEarnedHit2"};
    std::vector<std::string> royalGardenGrassGrow{"royalGardenGrassGrow0", "royalGardenGrassGrow1",
                                                  "royalGardenGrassGrow2"};
    std::vector<std::string> royalGardenFlowerGrow{
        "royalGardenFlowerGrow0", "royalGardenFlowerGrow1", "royalGardenFlowerGrow2"};

    // Entry min(hitCount, length - 1); none for an empty array.
    std::string GetRoyalGardenWateringCanEarnedHitAudioHook(std::int32_t hitCount) const {
        if (royalGardenWateringCansEarnedHit.empty()) return {};
        const auto last = static_cast<std::int32_t>(royalGardenWateringCansEarnedHit.size()) - 1;
        const std::int32_t i = hitCount < 0 ? 0 : (hitCount > last ? last : hitCount);
        return royalGardenWateringCansEarnedHit[static_cast<std::size_t>(i)];
    }
};

}  // namespace KVT::Events::RoyalGarden
