#pragma once
// Whether cosmetics the player has not seen yet wait on the profile pages:
// the screen's own test when its caller gave one, else the profile
// manager's (none without a profile manager).
#include <functional>

#include "player/profile/TBXPlayerProfileManager.h"

namespace TBX::Profile {

inline bool HasNewlyUnlockedCosmetics(const std::function<bool()>& screenTest) {
    if (screenTest) return screenTest();
    const auto* manager = TBXPlayerProfileManager::instance();
    return manager && manager->HasNewlyUnlockedCosmetics();
}

}  // namespace TBX::Profile
