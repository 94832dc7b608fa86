#pragma once
// One achievement of the platform's game service: its id, the value that
// completes it, and whether smaller values are better.
#include <cstdint>
#include <string>

namespace KVT::Social {

struct KVTSocialAchievementDefinition {
    KVTSocialAchievementDefinition(std::string id, std::int32_t target, bool smallIsBetter = false)
        : achievementID(std::move(id)), achievementTarget(target), smallIsBetter(smallIsBetter) {}
    std::string achievementID;
    std::int32_t achievementTarget;
    bool smallIsBetter;
};

}  // namespace KVT::Social
