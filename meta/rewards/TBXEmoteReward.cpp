/*
 * Connects an emote reward to two places: the options catalogue, where its definition and active
 * flag live, and the emote manager, which supplies the sprite and the equipped pages. Either may
 * be absent, and then the methods do nothing or return none.
 */
#include "meta/rewards/TBXEmoteReward.h"

#include "engine/render/Sprite.h"
#include "player/avatars/TBXCustomizationOptions.h"
#include "player/emotes/TBXEmoteManager.h"

namespace TBX::Rewards {

std::shared_ptr<TBX::Emotes::TBXEmoteDefinition> TBXEmoteReward::Option() const {
    const auto* options = Options();
    return options ? options->FindEmoteDefinitionById(emoteID) : nullptr;
}

void TBXEmoteReward::SetRewardStatus(bool unlocked) {
    if (const auto emote = Option()) emote->_isActive = unlocked;
}

std::optional<std::int32_t> TBXEmoteReward::CorrespondingOptionUniqueId() const {
    const auto emote = Option();
    return emote ? std::optional<std::int32_t>(emote->UniqueId()) : std::nullopt;
}

std::shared_ptr<Engine::Sprite> TBXEmoteReward::GetRewardSprite() const {
    const auto* emotes = TBX::Emotes::TBXEmoteManager::instance();
    return emotes ? emotes->GetEmoteSprite(emoteID) : nullptr;
}

void TBXEmoteReward::EquipReward() {
    auto* emotes = TBX::Emotes::TBXEmoteManager::instance();
    if (!emotes) return;
    // This works on a copy of the pages, so the change takes effect through AssignEquippedEmotes.
    // Both emptiness tests must come before front().front(), which is undefined on an empty page
    // list or an empty first page.
    auto equipped = emotes->equippedEmotes;
    if (equipped.empty() || equipped.front().empty()) return;
    equipped.front().front().id = emoteID;
    emotes->AssignEquippedEmotes(equipped);
}

}  // namespace TBX::Rewards
