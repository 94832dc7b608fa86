/*
 * Looks up a month's theme by a linear scan and loads its picture on demand.
 */
#include "meta/dailychallenges/KVTDailyChallengeThemeList.h"

namespace KVT::Common {

std::shared_ptr<Engine::Texture> KVTDailyChallengeTheme::LoadBackgroundImage(
    Engine::Resources& resources) {
    if (!bgAsset) bgAsset = _background.LoadDefaultAsset(resources);
    return bgAsset;
}

// The pointer leads into themes and is invalid once that vector reallocates.
KVTDailyChallengeTheme* KVTDailyChallengeThemeList::GetThemeForMonth(int month) {
    for (auto& theme : themes) {
        if (theme._month == month) return &theme;
    }
    return nullptr;
}

}  // namespace KVT::Common
