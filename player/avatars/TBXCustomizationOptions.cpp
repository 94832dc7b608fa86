/*
 * Finds emotes and avatars by a linear search in which the first match wins, and builds the sorted
 * list of active avatars on first use.
 */
#include "player/avatars/TBXCustomizationOptions.h"

#include <algorithm>

namespace TBX::Common {

std::shared_ptr<TBX::Emotes::TBXEmoteDefinition> TBXCustomizationOptions::FindEmoteDefinitionById(
    std::int32_t emoteId) const {
    for (const auto& emote : emotes)
        if (emote && emote->UniqueId() == emoteId) return emote;
    return nullptr;
}

std::shared_ptr<TBX::Avatars::TBXAvatarDefinition>
TBXCustomizationOptions::FindAvatarDefinitionById(std::int32_t uniqueId) const {
    for (const auto& avatar : avatarDefinitions)
        if (avatar && avatar->UniqueId() == uniqueId) return avatar;
    return nullptr;
}

const TBXCustomizationOptions::AvatarList& TBXCustomizationOptions::GetAvatars() {
    // While the cache is filled, later changes to an avatar's active flag or display order do not
    // show in this list.
    if (cachedSortedUserDefinitions) return *cachedSortedUserDefinitions;
    AvatarList list;
    for (const auto& avatar : avatarDefinitions)
        if (avatar && avatar->_isActive) list.push_back(avatar);
    // std::sort is not stable, so avatars with equal display order may come out in either order.
    std::sort(list.begin(), list.end(),
              [](const auto& a, const auto& b) { return a->DisplayOrder() < b->DisplayOrder(); });
    cachedSortedUserDefinitions = std::move(list);
    return *cachedSortedUserDefinitions;
}

}  // namespace TBX::Common
