/*
 * Turns one reward of an opponent's track into its picture, its type text, its unlock and its
 * popup. rewardType is tested first in the sprite, text, unlock and popup paths: an XP boost goes
 * to the boost classes without looking at customizationOption, while a cosmetic works through that
 * option and has to cope with it being null. Unlocking and announcing are separate calls, and
 * AttemptToShowRewardPopup grants nothing itself. The text from GetUnlockedRewardTypeString feeds
 * both the cosmetic popup and the analytics events.
 */
#include "competition/leagues/specialopponent/TBXSpecialOpponentRewardDefinition.h"

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/boosts/TBXXPBoostHandler.h"
#include "meta/rewards/TBXEmoteReward.h"
#include "meta/rewards/TBXOfflineAvatarReward.h"
#include "meta/rewards/TBXOnlineHatsReward.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;
using KVT::Platform::AnalyticsServices;
using KVT::Platform::KVTIAnalyticsManager;

std::shared_ptr<Engine::Sprite> TBXSpecialOpponentRewardDefinition::GetRewardSprite(
    const SpriteLoader& loader) const {
    if (rewardType == SpecialOpponentRewardType::XPBoost)
        return GetBoostSprite(XP_BOOST_KEY, loader);
    if (rewardType == SpecialOpponentRewardType::CustomizationOption && customizationOption)
        return customizationOption->GetRewardSprite();
    return nullptr;
}

std::shared_ptr<Engine::Sprite> TBXSpecialOpponentRewardDefinition::GetBoostSprite(
    std::string_view argBoostKey, const SpriteLoader& loader) {
    const auto* boosts = Boosts::TBXBoostManager::instance();
    const auto* definition =
        boosts ? boosts->TryGetDefinitionForKey(std::string(argBoostKey)) : nullptr;
    // The definition is tested before its icon path is read, and the loader because calling an
    // empty std::function throws. A definition with an empty icon path also gives no sprite, so
    // the loader never receives an empty path.
    if (definition == nullptr || !loader || definition->GetBoostIconSmall().empty()) return nullptr;
    return loader(definition->GetBoostIconSmall());
}

bool TBXSpecialOpponentRewardDefinition::IsEmote() const {
    // A dynamic_cast of a null pointer gives null, so a reward without an option answers false
    // here and in the two checks below. The cast needs the complete reward types, which the header
    // only forward declares in part, hence the reward includes above.
    return dynamic_cast<const Rewards::TBXEmoteReward*>(customizationOption.get()) != nullptr;
}
bool TBXSpecialOpponentRewardDefinition::IsOfflineAvatar() const {
    return dynamic_cast<const Rewards::TBXOfflineAvatarReward*>(customizationOption.get()) !=
           nullptr;
}
bool TBXSpecialOpponentRewardDefinition::IsHat() const {
    return dynamic_cast<const Rewards::TBXOnlineHatsReward*>(customizationOption.get()) != nullptr;
}

bool TBXSpecialOpponentRewardDefinition::IsOptionUnlocked() const {
    return customizationOption && customizationOption->IsRewardUnlocked();
}

std::string TBXSpecialOpponentRewardDefinition::GetUnlockedRewardTypeString() const {
    if (rewardType == SpecialOpponentRewardType::XPBoost) return std::string(XP_BOOST_REWARD_KEY);
    if (IsEmote()) return LeaguesText("TBX_SPECIAL_OPPONENT_EMOTE_REWARD");
    if (IsOfflineAvatar()) return LeaguesText("TBX_SPECIAL_OPPONENT_AVATAR_REWARD");
    if (IsHat()) return LeaguesText("TBX_SPECIAL_OPPONENT_HAT_REWARD");
    // Reached by a cosmetic with no option as well as by an option of another kind, so callers
    // always get a non-empty fallback here.
    return "item";
}

bool TBXSpecialOpponentRewardDefinition::UnlockReward() {
    if (rewardType == SpecialOpponentRewardType::XPBoost) {
        Boosts::TBXXPBoostHandler::Activate();
        // True whatever customizationOption holds, since a boost needs none.
        return true;
    }
    // The card game's kinds answer their option's id themselves (their
    // options are not framework resource definitions).
    if (!customizationOption || !customizationOption->CorrespondingOptionUniqueId()) {
        KVTLogger::LogError("Could not find reward");
        return false;
    }
    customizationOption->UnlockReward();
    return true;
}

namespace {

std::string PopupNameFor(const std::string& typeText) {
    if (typeText == TBXSpecialOpponentRewardDefinition::EMOTE_REWARD_KEY)
        return "EmojiRewardUnlock";
    if (typeText == TBXSpecialOpponentRewardDefinition::AVATAR_REWARD_KEY)
        return "AvatarRewardUnlock";
    if (typeText == TBXSpecialOpponentRewardDefinition::HAT_REWARD_KEY)
        return "AvatarHatRewardUnlock";
    if (typeText == TBXSpecialOpponentRewardDefinition::XP_BOOST_REWARD_KEY)
        return "XPRewardUnlock";
    return "undefined";
}

void LogEarnedReward(const std::string& typeText) {
    if (auto* analytics = KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters parameters{
            {"parameter_special_opponent_reward_type", typeText}};
        analytics->LogEvent(AnalyticsServices::FlurryAndTD, "EarnedSpecialOpponentReward",
                            &parameters);
    }
}

}  // namespace

// Takes one of three paths: the boost popup, no popup at all, or the option's own popup. Only the
// popup paths that succeed reach the PopupShown event at the end.
bool TBXSpecialOpponentRewardDefinition::AttemptToShowRewardPopup(
    TBXSpecialOpponentManager& manager, bool inEndgameFlow, std::function<void()> callback,
    bool rewardTrackCollapsed, std::function<void()> onNotShown) {
    const std::string typeText = GetUnlockedRewardTypeString();
    if (rewardType == SpecialOpponentRewardType::XPBoost &&
        (inEndgameFlow || manager.NeedsToSeeBoostFTUE())) {
        // The callback is moved into the manager here, so this method can't run it afterwards.
        // That is why a popup that fails to show reports through onNotShown, and returns before
        // either analytics event is logged.
        const bool shown = manager.ShowSpecialOpponentXPBoostRewarded(
            std::move(callback),
            rewardTrackCollapsed
                ? LeaguesText("TBX_SPECIAL_OPPONENT_DOUBLE_XP_TEXT_FROM_BUCKET_COLLAPSE")
                : std::string());
        if (!shown) {
            if (onNotShown) onNotShown();
            return false;
        }
    } else if (rewardType == SpecialOpponentRewardType::XPBoost || !customizationOption) {
        if (callback) callback();
        LogEarnedReward(typeText);
        return false;
    } else {
        // Nothing is read back from ShowPopup, so a cosmetic with an option always continues to
        // the events below and returns true.
        customizationOption->ShowPopup(
            typeText, std::move(callback),
            rewardTrackCollapsed
                ? LeaguesTextFormat("TBX_SPECIAL_OPPONENT_REWARD_TEXT_FROM_BUCKET_COLLAPSE",
                                    typeText)
                : std::string());
    }
    if (auto* analytics = KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters parameters{
            {"parameter_popup_name", PopupNameFor(typeText)}};
        analytics->LogEvent(AnalyticsServices::TreasureData, "PopupShown", &parameters);
    }
    LogEarnedReward(typeText);
    return true;
}

}  // namespace TBX::Leagues
