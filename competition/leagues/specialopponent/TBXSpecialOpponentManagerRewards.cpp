// The special opponent's rewards: the one just earned against the active
// opponent, those owed for earlier opponents, and the XP-boost popup.
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentVersions.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXSpecialOpponentAudioHooks.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::Leagues {

namespace {

// A sound of the special opponent's set; nothing without an audio manager
// or a set that names it.
void PlaySpecialOpponentSound(std::string_view name) {
    auto* all = KVT::Audio::KVTCoreAudioHooks::instance();
    auto* set = all ? all->GetSubHooks<KVT::Audio::TBXSpecialOpponentAudioHooks>() : nullptr;
    KVT::Audio::KVTAudioHookExtensions::PlayNullCheck(set ? set->Hook(name) : nullptr);
}

}  // namespace

// Returns false without running onFinishShowingRewards when there is no active archive, no due
// reward, or the archive refuses the unlock, so the caller has to go on by itself then. On true
// the callback has been handed to the reward's popup step.
bool TBXSpecialOpponentManager::AttemptToShowSpecialOpponentRewardsEarned(
    bool inEndgameFlow, std::function<void()> onFinishShowingRewards) {
    auto* archive = GetActiveSpecialOpponentProgressArchive();
    if (archive == nullptr || !archive->GetNextLockedReward(true)) return false;
    // The lambda keeps archive as a plain pointer, so the archive must outlive the popup.
    // onFinishShowingRewards runs before the track is recorded, so code run from it still sees the
    // previous lastKnownRewardTrackID.
    return archive->AttemptToUnlockNextRewardAndShowPopup(
        inEndgameFlow, [archive, onFinishShowingRewards = std::move(onFinishShowingRewards)] {
            if (onFinishShowingRewards) onFinishShowingRewards();
            archive->lastKnownRewardTrackID = archive->selectedRewardsTrack;
        });
}

bool TBXSpecialOpponentManager::IsPendingReward() const {
    const auto* archive = GetActiveSpecialOpponentProgressArchive();
    return archive != nullptr && archive->GetNextLockedReward(true) != nullptr;
}

// Unlocks first and shows one popup for all opponents together. False means nothing was unlocked
// and the callback was not run.
bool TBXSpecialOpponentManager::AttemptToShowRewardsEarnedForAnyRetroactiveOpponents(
    bool /*inEndgameFlow*/, std::function<void()> onFinishShowingRewards) {
    if (!supportsRetroactiveCosmeticRewards()) return false;
    const std::string minimum = minimumVersionForRetroactiveCosmeticRewards();
    const std::string maximum = maximumVersionForRetroactiveCosmeticRewards();
    // The version window includes the minimum and excludes the maximum: with 1.2 and 1.5, an
    // archive started in 1.2 qualifies and one started in 1.5 does not. An empty version counts as
    // older than any other, so it passes only when there is no minimum.
    const auto qualifies = [&](const std::string& version) {
        if (minimum.empty() && maximum.empty()) return true;
        if (minimum.empty())
            return version.empty() || TBXSpecialOpponentVersions::Compare(version, maximum) < 0;
        if (version.empty() || TBXSpecialOpponentVersions::Compare(version, minimum) < 0)
            return false;
        return maximum.empty() || TBXSpecialOpponentVersions::Compare(version, maximum) < 0;
    };
    bool any = false;
    for (auto& [id, archive] : specialOpponentProgressArchivesById) {
        if (id == activeSpecialOpponentUniqueId || !qualifies(archive->startedForUserVersion))
            continue;
        // The call stands left of the || so that it runs for every qualifying archive, even after
        // an earlier one has set any.
        any = archive->RetroactiveUnlockEligibleCosmeticRewards() || any;
    }
    if (!any) return false;
    auto* ui = UIManager();
    auto close = [onFinishShowingRewards = std::move(onFinishShowingRewards)] {
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
            analytics->FirePopupClickedEvent("SORetroactive", "Close");
        if (onFinishShowingRewards) onFinishShowingRewards();
    };
    // The cosmetics are already unlocked here, so without a UI only the popup is skipped: the
    // callback runs at once and the result is still true.
    if (ui == nullptr) {
        close();
        return true;
    }
    ui->ShowSpecialOpponentRetroactiveRewardsPopup(
        LeaguesText("TBX_SO_RETROACTIVE_REWARD_TITLE"),
        LeaguesText("TBX_SO_RETROACTIVE_REWARD_DESCRIPTION"), std::move(close));
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent("SORetroactive");
    return true;
}

bool TBXSpecialOpponentManager::ShowSpecialOpponentXPBoostRewarded(
    std::function<void()> argCallback, const std::string& alternateText) {
    auto* ui = UIManager();
    // Read before the flag is cleared at the end, so that the popup and the choice of sounds use
    // the same value.
    const bool explains = needsToSeeBoostFTUE;
    const bool shown = ui != nullptr && ui->ShowSpecialOpponentXPBoostEarnedPopup(
                                            std::move(argCallback), !explains, alternateText);
    if (shown) {
        if (explains) PlaySpecialOpponentSound("boostFTUEPopupShown");
        PlaySpecialOpponentSound("boostRewardReceived");
    }
    // The introduction of the boost shows once per account.
    needsToSeeBoostFTUE = false;
    return shown;
}

}  // namespace TBX::Leagues
