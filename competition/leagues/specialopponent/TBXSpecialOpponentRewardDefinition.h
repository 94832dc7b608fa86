#pragma once
// One reward of a special opponent's track: the wins against the opponent it
// needs and what it gives, a visual reward (an emote, a picture avatar or a
// hat, unlocked for good) or one activation of the timed XP boost (a
// consumable). It unlocks itself and announces itself in its popup.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Sprite;
}
namespace TBX::Rewards {
class TBXVisualCustomizationReward;
}

namespace TBX::Leagues {

class TBXSpecialOpponentManager;

enum class SpecialOpponentRewardType : std::int32_t {
    CustomizationOption = 0,
    XPBoost = 1,
};

class TBXSpecialOpponentRewardDefinition {
public:
    static constexpr std::string_view EMOTE_REWARD_KEY = "emote";
    static constexpr std::string_view HAT_REWARD_KEY = "hat";
    static constexpr std::string_view AVATAR_REWARD_KEY = "avatar";
    static constexpr std::string_view XP_BOOST_REWARD_KEY = "XP boost";
    static constexpr const char* XP_BOOST_KEY = "XP_BOOST";

    std::shared_ptr<TBXSpecialOpponentRewardDefinition> ShallowCopy() const {
        return std::make_shared<TBXSpecialOpponentRewardDefinition>(*this);
    }
    bool IsConsumable() const { return rewardType == SpecialOpponentRewardType::XPBoost; }
    // Loads a picture by its asset path (the boost icons are paths).
    using SpriteLoader = std::function<std::shared_ptr<Engine::Sprite>(const std::string& path)>;
    // The boost's small icon for an XP boost, the option's picture for a
    // cosmetic; none otherwise.
    std::shared_ptr<Engine::Sprite> GetRewardSprite(const SpriteLoader& loader) const;
    // The small icon of the boost of that key; none without the boost
    // manager, the definition or a loader.
    static std::shared_ptr<Engine::Sprite> GetBoostSprite(std::string_view argBoostKey,
                                                          const SpriteLoader& loader);
    // "XP boost", the translated emote/avatar/hat word, or "item".
    std::string GetUnlockedRewardTypeString() const;
    // The option's kind, for a cosmetic; false otherwise.
    bool IsEmote() const;
    bool IsOfflineAvatar() const;
    bool IsHat() const;
    // The option is set and unlocked in the player's visual reward store.
    bool IsOptionUnlocked() const;

    // An XP boost activates the boost (true); a cosmetic is unlocked in the
    // visual reward store, false with "Could not find reward" logged when it
    // has no option or no customization item.
    bool UnlockReward();
    // Announces the reward (see the manager's reward flow); true when a
    // popup was shown, false when the callback already ran. An XP-boost
    // popup that cannot be made runs onNotShown instead of the callback.
    bool AttemptToShowRewardPopup(TBXSpecialOpponentManager& manager, bool inEndgameFlow,
                                  std::function<void()> callback, bool rewardTrackCollapsed,
                                  std::function<void()> onNotShown = {});

    std::int32_t numberRequiredWins = 1;
    SpecialOpponentRewardType rewardType = SpecialOpponentRewardType::CustomizationOption;
    std::shared_ptr<Rewards::TBXVisualCustomizationReward> customizationOption;
};

using TBXSpecialOpponentRewardList =
    std::vector<std::shared_ptr<TBXSpecialOpponentRewardDefinition>>;

}  // namespace TBX::Leagues
