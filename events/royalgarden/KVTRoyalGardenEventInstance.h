/*
 * Models one event as a tier index with a live board beside it, and derives completion, progress
 * and hub badges from that index and the tier count. The manager drives it: cans are awarded and
 * spent, a finished board has its reward recorded, the board is copied to the completed list, and
 * then the index goes up. The framework reads the outcome through the overrides. The fields are
 * public and the manager changes several of them directly, so the rules between them are kept by
 * the order of those calls and not by this class.
 */
#pragma once
// A royal garden event: the tier being played, the current board and copies
// of the completed ones, and the watering-can counters. Saved under the key
// prefix the manager gives it.
#include <cstdint>
#include <memory>
#include <vector>

#include "events/framework/KVTEventInstance.h"
#include "events/royalgarden/KVTRoyalGardenEventDefinition.h"
#include "events/royalgarden/KVTRoyalGardenEventRewardsStatus.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameData.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenEventInstance
    : public KVTEventInstance<KVTRoyalGardenEventDefinition, KVTRoyalGardenEventRewards,
                              KVTRoyalGardenEventRewardsStatus> {
public:
    using Base = KVTEventInstance<KVTRoyalGardenEventDefinition, KVTRoyalGardenEventRewards,
                                  KVTRoyalGardenEventRewardsStatus>;
    using Board = KVTRoyalGardenMiniGameData;

    // The strings from here on name stored data. Changing one makes loading fall back to the
    // default for players who already have a save.
    static constexpr const char* HAS_SHOWN_NEW_EVENT_POPUP_KEY =
        "HasShownRoyalGardenEventStartedPopup";
    static constexpr const char* ENGAGED_WITH_EVENT_STARTED_PROMPT =
        "engagedWithEventStartedPrompt";
    // Holds the same number as KEY_CURRENT_TIER_INDEX but is used on loading to count the
    // completed boards.
    static constexpr const char* GARDEN_INDEX_KEY = "GardenIndex";
    static constexpr const char* SHOULD_RECEIVE_EXTRA_WATERING_CANS_AFTER_RESET =
        "ShouldReceiveExtraWateringCansAfterReset";
    static constexpr const char* GARDEN_GAME_DATA_KEY_PREFIX = "RoyalGardenGameData.";
    // CompletedPrefix replaces "{0}" with the board's index counted from 0, which keeps the
    // boards' keys apart.
    static constexpr const char* COMPLETED_GARDEN_GAME_DATA_KEY_PREFIX =
        "RoyalGardenCompletedGameData{0}.";
    static constexpr const char* KEY_CURRENT_TIER_INDEX = "RoyalGardenCurrentTierIndex";
    static constexpr const char* LATEST_WATERING_CANS_SEEN_COLLECTED_KEY =
        "RoyalGardenLatestWateringCansSeenCollected";
    static constexpr const char* CANS_USED_CURRENT_TIER_KEY = "RoyalGardenCansUsedCurrentTier";
    static constexpr const char* TOTAL_CANS_USED_CURRENT_EVENT_KEY =
        "RoyalGardenTotalCansUsedCurrentEvent";
    static constexpr const char* TOTAL_CANS_EARNED_CURRENT_EVENT_KEY =
        "RoyalGardenTotalCansEarnedCurrentEvent";
    static constexpr const char* CANS_AWARDED_DEFAULT_WIN_KEY = "RoyalGardenCansAwarded_default";
    static constexpr const char* UNUSED_WATERING_CANS_KEY = "UnusedWateringCans";

    explicit KVTRoyalGardenEventInstance(std::shared_ptr<KVTRoyalGardenEventDefinition> definition);
    explicit KVTRoyalGardenEventInstance(DefinitionLookup lookup);

    // --- Overrides of the base
    bool IsEventCardInteractable() const override {
        return IsEventInProgress() && !IsEventCompleted();
    }
    // An event without tiers is not valid, and that includes the time before the manager has a
    // garden definition.
    bool IsValid() const override { return Base::IsValid() && GetNumberOfLevelsInEvent() > 0; }
    std::string GetEventHubIconLockedOverlay() const override;
    std::string GetEventHubBackground() const override;
    std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const override;
    // The tier count of the manager's garden definition.
    std::int32_t GetNumberOfLevelsInEvent() const override;
    std::int32_t maxTier() const { return GetNumberOfLevelsInEvent(); }
    // The index of the tier being played is also the number of tiers finished, so it serves
    // directly as progress.
    std::int32_t GetEventProgress() const override { return currentTierIndex; }
    float GetEventProgressPercentage() const override;
    void SetEventProgress(std::int32_t progress) override;
    bool IsEventCompleted() const override { return completedAllTiers(); }
    // Compares with >= because the index ends one past the last tier: with three tiers, index 3
    // means done. With a tier count of 0 this is true from the start.
    bool completedAllTiers() const { return currentTierIndex >= GetNumberOfLevelsInEvent(); }
    bool ShouldShowPlayfieldButtonDuringSuppression() const override;
    bool ShouldShowPlayfieldButtonDuringFTUE() const override;
    bool ShouldShowPlayfieldButtonForWinSequence() const override;
    std::int32_t GetEventHubBadgeNumber() const override {
        // The hub shows no number for a completed event, even if cans are left over; the playfield
        // button below goes on showing them.
        return IsEventCompleted() ? 0 : unusedWateringCans + badgeNumberOffset;
    }
    std::int32_t GetPlayfieldButtonBadgeNumber() const override {
        return unusedWateringCans + badgeNumberOffset;
    }
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    // --- The kind's own operations
    // Starting cans from the manager's config; nothing without one.
    void UpdateWateringCansAwarded();
    void HandleEventStarted();
    void ResetEventData();
    void ResetUnusedWateringCans() { unusedWateringCans = 0; }
    void ResetGardenRewardStatus();
    std::int32_t AwardWateringCans(std::int32_t n);
    // Overwrites the unused count and leaves the earned and used totals untouched.
    std::int32_t SetWateringCanCount(std::int32_t n) { return unusedWateringCans = n; }
    std::int32_t GetTotalUsedWateringCans() const { return totalCansUsedCurrentEvent; }
    std::int32_t GetNumWateringCansNotUsed() const { return unusedWateringCans; }
    // Worked out from used and unused cans: 4 used and 6 left give 10. It can differ from
    // totalCansEarnedCurrentEvent, because SetWateringCanCount and the resets change the unused
    // count alone.
    std::int32_t GetTotalNumWateringCansAwarded() const {
        return totalCansUsedCurrentEvent + unusedWateringCans;
    }
    // Shifts the displayed badge numbers without changing the can count. With 6 unused cans, an
    // offset of -3 shows 3.
    void SetBadgeNumberOffset(std::int32_t n) { badgeNumberOffset = n; }
    void MarkEventStartedPopupSeen() { hasSeenEventStartedPopup = true; }
    void UpdateEventProgress();
    // Once all tiers are completed the index lies past the last tier, and this still returns the
    // live board, not null.
    std::shared_ptr<Board> GetCurrentGardenData() const {
        return GetGardenDataForIndex(currentTierIndex);
    }
    std::shared_ptr<Board> GetGardenDataForIndex(std::int32_t i) const;
    std::shared_ptr<Board> GetCompletedGardenDataAtIndex(std::int32_t i) const;
    // Stores a clone because the live board is later passed to CreateNewGame to be set up for the
    // next tier; a shared pointer would let the completed entry change with it. Call it before the
    // index is raised, so that the entry's position equals its tier.
    void SaveCurrentGardenAsCompleted() {
        completedGardensGameData.push_back(gardenGameData->Clone());
    }
    void HandleRewardCollected();
    // NONE also stands for an event that has no rewards status object.
    KVTRoyalGardenEventGardenStatus gardenStatus() const {
        return rewardsStatus() ? rewardsStatus()->gardenStatus
                               : KVTRoyalGardenEventGardenStatus::NONE;
    }

    std::int32_t currentTierIndex = 0;
    // Must not be null: saving, resetting and collecting the reward dereference it without a
    // check.
    std::shared_ptr<Board> gardenGameData = std::make_shared<Board>();
    // Entry i is the finished board of tier i, in the order of completion.
    std::vector<std::shared_ptr<Board>> completedGardensGameData;
    bool shouldReceiveExtraWateringCansAfterReset = false;
    bool engagedWithEventStartedPrompt = false;
    std::int32_t unusedWateringCans = 0;
    // Copied from the configuration when the event starts and saved; the manager's award for a
    // deal reads the configuration itself, not this field.
    std::int32_t defaultWateringCansAwarded = 3;
    // Not saved. Starting an event or setting its progress puts it back to 0.
    std::int32_t badgeNumberOffset = 0;
    // The unused count at the last SyncNumWateringCansSeenCollected.
    std::int32_t latestNumWateringCansSeenCollected = 0;
    // Goes back to 0 when a tier is completed, unlike the event total below.
    std::int32_t cansUsedCurrentTier = 0;
    // Must reach 1 before UpdateEventProgress marks the event as attempted.
    std::int32_t totalCansUsedCurrentEvent = 0;
    std::int32_t totalCansEarnedCurrentEvent = 0;

protected:
    std::unique_ptr<KVTRoyalGardenEventRewardsStatus> CreateRewardsStatus() const override {
        return std::make_unique<KVTRoyalGardenEventRewardsStatus>();
    }
};

}  // namespace KVT::Events::RoyalGarden
