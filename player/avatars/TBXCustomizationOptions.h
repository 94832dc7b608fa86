#pragma once
// The card game's customization catalogue: the framework's (faces, backs,
// backgrounds, card spots, shadows, dark mode) with the emotes, the picture
// avatars a player can choose and the components of the composed avatar.
// Every operation hands out the catalogue's own lists, never a copy; callers
// must not change them. Lookups scan from the first entry: the first match of
// an id wins.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/base/customization/KVTCustomizationOptions.h"
#include "player/avatars/TBXAvatarDefinition.h"
#include "player/avatars/TBXOnlineAvatarDefinitions.h"
#include "player/emotes/TBXEmoteConfiguration.h"

namespace TBX::Common {

class TBXCustomizationOptions : public KVT::Common::KVTCustomizationOptions {
public:
    using EmoteArray = std::vector<std::shared_ptr<TBX::Emotes::TBXEmoteDefinition>>;
    using AvatarArray = std::vector<std::shared_ptr<TBX::Avatars::TBXAvatarDefinition>>;
    using AvatarList = std::vector<std::shared_ptr<const TBX::Avatars::TBXAvatarDefinition>>;

    explicit TBXCustomizationOptions(std::filesystem::path persistentDataPath = {})
        : KVTCustomizationOptions(std::move(persistentDataPath)) {}

    const EmoteArray& GetCustomizationEmotes() const { return emotes; }
    const EmoteArray& GetAllEmoteDefinitions() const { return emotes; }
    std::shared_ptr<TBX::Emotes::TBXEmoteDefinition> FindEmoteDefinitionById(
        std::int32_t emoteId) const;
    // Among the picture avatars only; empty entries are passed over.
    std::shared_ptr<TBX::Avatars::TBXAvatarDefinition> FindAvatarDefinitionById(
        std::int32_t uniqueId) const;
    // The active picture avatars by display order, built once: a change of
    // an active flag shows only after ClearAvatarList.
    virtual const AvatarList& GetAvatars();
    virtual void ClearAvatarList() { cachedSortedUserDefinitions.reset(); }
    const AvatarArray& GetAllLocalAvatarDefinitions() const { return avatarDefinitions; }
    TBX::Avatars::TBXOnlineAvatarDefinitions& GetOnlineAvatarDefinitions() {
        return onlineAvatarDefinitions;
    }
    void SetOnlineAvatarDefinitions(TBX::Avatars::TBXOnlineAvatarDefinitions definitions) {
        onlineAvatarDefinitions = std::move(definitions);
    }
    void SetEmoteDefinitions(EmoteArray list) { emotes = std::move(list); }
    // Keeps the cached avatar list.
    void SetLocalAvatarDefinitions(AvatarArray list) { avatarDefinitions = std::move(list); }

    EmoteArray emotes;
    AvatarArray avatarDefinitions;
    TBX::Avatars::TBXOnlineAvatarDefinitions onlineAvatarDefinitions;
    std::optional<AvatarList> cachedSortedUserDefinitions;
};

}  // namespace TBX::Common
