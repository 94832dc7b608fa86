/*
 * Works out what a special opponent offers, how it is pictured and when it leaves. Rewards start
 * from the selected track, are narrowed to those the manager finds accessible, and have cosmetics
 * owned on arrival turned into XP boosts; the search for the next locked cosmetic runs on that
 * result. Pictures and the emote id come from the opponent's own asset ids first and from its
 * rewards second.
 */
#include "competition/leagues/specialopponent/TBXSpecialOpponentDefinition.h"

#include <algorithm>

#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentProgressArchive.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentSystemConfiguration.h"
#include "meta/rewards/TBXEmoteReward.h"
#include "meta/rewards/TBXOfflineAvatarReward.h"
#include "meta/rewards/TBXOnlineHatsReward.h"
#include "player/emotes/TBXEmoteManager.h"

namespace TBX::Leagues {

using KVT::System::DateTime;

// An unknown track name falls back to the plain rewards instead of an empty list. The result is a
// reference into this definition, so it must not outlive it or be held across a change of the
// lists.
const TBXSpecialOpponentRewardList& TBXSpecialOpponentDefinition::GetSpecialOpponentRewardsTrack(
    const std::string& argSelectedTrackID) const {
    if (specialOpponentRewardsTracks.empty() || argSelectedTrackID.empty())
        return specialOpponentRewards;
    for (const auto& track : specialOpponentRewardsTracks)
        if (track.rewardTrackName == argSelectedTrackID) return track.specialOpponentRewardQueue;
    return specialOpponentRewards;
}

// Refreshes the availableRewards member, then builds a separate list from it. The list keeps the
// order and length; only the kind of a reward can differ.
TBXSpecialOpponentRewardList TBXSpecialOpponentDefinition::GetAvailableRewards(
    const TBXSpecialOpponentManager& manager, const std::string& selectedTrackName) {
    PopulateAvailableRewards(
        [&manager](const TBXSpecialOpponentRewardDefinition& reward) {
            return manager.IsRewardAccessible(reward);
        },
        selectedTrackName);
    const auto* active = manager.GetActiveSpecialOpponentProgressArchive();
    TBXSpecialOpponentRewardList result;
    result.reserve(availableRewards.size());
    for (const auto& reward : availableRewards) {
        // Both tests on ownership are needed. An emote won during this visit is unlocked but not
        // among the cosmetics earned before, so it stays an emote. The type is tested first
        // because an XP boost has no customizationOption to read.
        const bool ownedOnArrival =
            active != nullptr &&
            reward->rewardType == SpecialOpponentRewardType::CustomizationOption &&
            reward->IsOptionUnlocked() &&
            std::find(active->cosmeticsPreviouslyEarnedForThisOpponent.begin(),
                      active->cosmeticsPreviouslyEarnedForThisOpponent.end(),
                      reward->customizationOption->rewardKey()) !=
                active->cosmeticsPreviouslyEarnedForThisOpponent.end();
        if (!ownedOnArrival) {
            result.push_back(reward);
            continue;
        }
        // The configured reward is shared, so changing its type in place would make it a boost for
        // every later call. The copy keeps the required wins: an emote at 1 win, owned on arrival,
        // becomes a boost at 1 win.
        auto boost = reward->ShallowCopy();
        boost->rewardType = SpecialOpponentRewardType::XPBoost;
        result.push_back(std::move(boost));
    }
    return result;
}

template <typename T>
std::shared_ptr<TBXSpecialOpponentRewardDefinition>
TBXSpecialOpponentDefinition::GetFirstLockedCustomizationOptionRewardOfType(
    const TBXSpecialOpponentManager& manager, const TBXSpecialOpponentProgressArchive* archive) {
    if (archive == nullptr) return nullptr;
    // Goes through the list in track order, so the first match is the earliest in the
    // configuration, not necessarily the one with the fewest wins.
    for (const auto& reward : GetAvailableRewards(manager, archive->selectedRewardsTrack))
        if (IsCosmeticOf<T>(reward) && !reward->IsOptionUnlocked()) return reward;
    return nullptr;
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here. A new reward type needs its own instantiation.
template std::shared_ptr<TBXSpecialOpponentRewardDefinition>
TBXSpecialOpponentDefinition::GetFirstLockedCustomizationOptionRewardOfType<
    Rewards::TBXEmoteReward>(const TBXSpecialOpponentManager&,
                             const TBXSpecialOpponentProgressArchive*);
template std::shared_ptr<TBXSpecialOpponentRewardDefinition>
TBXSpecialOpponentDefinition::GetFirstLockedCustomizationOptionRewardOfType<
    Rewards::TBXOfflineAvatarReward>(const TBXSpecialOpponentManager&,
                                     const TBXSpecialOpponentProgressArchive*);
template std::shared_ptr<TBXSpecialOpponentRewardDefinition>
TBXSpecialOpponentDefinition::GetFirstLockedCustomizationOptionRewardOfType<
    Rewards::TBXOnlineHatsReward>(const TBXSpecialOpponentManager&,
                                  const TBXSpecialOpponentProgressArchive*);

std::shared_ptr<TBXSpecialOpponentRewardDefinition> TBXSpecialOpponentDefinition::GetDefaultHat()
    const {
    return GetFirstCustomizationOptionRewardOfType<Rewards::TBXOnlineHatsReward>(std::string());
}

std::shared_ptr<Engine::Sprite> TBXSpecialOpponentDefinition::GetSpecialOpponentAvatarSprite()
    const {
    // An id without a picture falls through to the avatar reward just as -1 does; null is left
    // only when there is neither.
    if (avatarAssetID != -1)
        if (auto sprite = Rewards::TBXOfflineAvatarReward::GetOfflineAvatarSprite(avatarAssetID))
            return sprite;
    const auto avatar =
        GetFirstCustomizationOptionRewardOfType<Rewards::TBXOfflineAvatarReward>(std::string());
    return avatar ? avatar->customizationOption->GetRewardSprite() : nullptr;
}

// 0 stands for no emote, both without an emote reward and when the option turns out to be of
// another class.
std::int32_t TBXSpecialOpponentDefinition::GetEmoteId() const {
    if (emoteAssetID != -1) return emoteAssetID;
    const auto emote =
        GetFirstCustomizationOptionRewardOfType<Rewards::TBXEmoteReward>(std::string());
    if (!emote) return 0;
    const auto* option =
        dynamic_cast<const Rewards::TBXEmoteReward*>(emote->customizationOption.get());
    return option ? option->emoteID : 0;
}

// The emote manager's picture of the opponent's emote, its own id included
// when no reward carries it.
std::shared_ptr<Engine::Sprite> TBXSpecialOpponentDefinition::GetEmoteSprite() const {
    const auto* emotes = Emotes::TBXEmoteManager::instance();
    return emotes ? emotes->GetEmoteSprite(GetEmoteId()) : nullptr;
}

DateTime TBXSpecialOpponentDefinition::CalculateLeaveDate(DateTime userStartDate) const {
    // A default DateTime means no start date is known, so the leave date counts from now.
    const DateTime s = userStartDate == DateTime()
                           ? TBXSpecialOpponentSystemConfiguration::CurrentTime()
                           : userStartDate;
    int year = s.Year();
    const int month = static_cast<int>(monthToAppear);
    // A December opponent stays into January, so a start outside December belongs to the December
    // before. A start on 3 January 2026 gives 15 December 2025 and so a leave date of 15 January
    // 2026; a start on 20 December 2025 gives the same.
    if (month == 12 && s.Month() != 12) --year;
    // The year comes from the start date, not from yearToAppear. A March opponent met on 20 March
    // 2026 leaves at midnight on 15 April 2026. Adding the month afterwards carries December over
    // into the next year, and the result keeps the start date's Kind.
    return DateTime(year, month, TBXSpecialOpponentSystemConfiguration::FIFTEENTH_DAY_OF_THE_MONTH,
                    0, 0, 0, s.Kind())
        .AddMonths(1);
}

std::unique_ptr<TBXSpecialOpponentProgressArchive>
TBXSpecialOpponentDefinition::MakeProgressArchive(TBXSpecialOpponentManager& manager) {
    // shared_from_this needs this definition to be owned by a shared_ptr already, as the
    // configuration reader makes it; on any other object it throws std::bad_weak_ptr.
    return std::make_unique<TBXSpecialOpponentProgressArchive>(UniqueId(), shared_from_this(),
                                                               manager);
}

}  // namespace TBX::Leagues
