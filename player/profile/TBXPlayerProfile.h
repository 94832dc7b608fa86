#pragma once
// The card-game player profile: a level change also tells the card-game
// achievements which of them the new level locks or unlocks, while that
// manager is enabled. (This game's game manager keeps the framework's
// profile.)
#include <functional>

#include "player/profile/KVTPlayerProfile.h"

namespace TBX::Profile {

class TBXPlayerProfile : public KVT::Profile::KVTPlayerProfile {
public:
    void SetPlayerProgressionLevel(std::uint32_t level) override {
        KVTPlayerProfile::SetPlayerProgressionLevel(level);
        if (achievementsEnabled && achievementsEnabled() && updateLockedStatusOnAchievements)
            updateLockedStatusOnAchievements();
    }

    // The card-game achievements manager's switch and its locked-state update.
    std::function<bool()> achievementsEnabled;
    std::function<void()> updateLockedStatusOnAchievements;
};

}  // namespace TBX::Profile
