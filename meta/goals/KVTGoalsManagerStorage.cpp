// Save and load in the stored order, the cloud merge and the resets.
#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDataMergeReader.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTTextFormat.h"
#include "meta/goals/KVTDailyGoalsNotificationPrompt.h"
#include "meta/goals/KVTGoalsManager.h"

namespace KVT::Goals {

namespace {

// These strings name data in existing saves, and some carry the class prefix while others do not.
// Making them uniform would make the loader miss the saved values and fall back to its defaults.
constexpr std::string_view kNotificationsKey = "KVTGoalsManager.GoalNotificationsEnabled";
constexpr std::string_view kAnimationsKey = "KVTGoalsManager.GoalAnimationsEnabled";
constexpr std::string_view kEverSkippedKey = "KVTGoalsManager.HasEverSkippedGoal";
constexpr std::string_view kTutorialKey = "HasEverShownGoalsTutorial";
constexpr std::string_view kAchievementsTutorialKey = "HasEverShownGoalsAchievementsTutorial";
constexpr std::string_view kDealFromGoalsKey = "KVTGoalsManager.IsCurrDealFromGoals";
constexpr std::string_view kRefreshDateKey = "KVTGoalsManager.RefreshDate";
constexpr std::string_view kStarterPrefix = "KVTGoalsManager.StarterGoals.";
constexpr std::string_view kHasOldGoalsKey = "KVTGoalsManager.HasOldGoals";

// SlotKey("CurrentGoals", 0, "TypeID") gives "KVTGoalsManager.CurrentGoals.Slot0.TypeID". Saving
// and loading both build their keys here, which keeps the two sides in step.
std::string SlotKey(std::string_view set, std::size_t slot, std::string_view suffix) {
    return "KVTGoalsManager." + std::string(set) + ".Slot" + std::to_string(slot) + "." +
           std::string(suffix);
}

std::string SkipKey(std::size_t i) {
    return "KVTGoalsManager.SkippedGoals.Skip" + std::to_string(i);
}

// The goals' counters (never negative, far below the largest number), the
// refresh time as its ticks, and the skipped goals' ids.
constexpr std::int64_t kMaxStoredCount = 1000000000;
// Holds the allowed range for each stored number, looked up by key. The counter names must match
// those in kCounters, because ReadCounter clamps with the same key it reads.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTGoalsManager",
    {{"numEasyGoalsSkipped", 0, kMaxStoredCount},
     {"numMediumGoalsSkipped", 0, kMaxStoredCount},
     {"numHardGoalsSkipped", 0, kMaxStoredCount},
     {"numExtraGoalsSkipped", 0, kMaxStoredCount},
     {"numEasyGoalsWon", 0, kMaxStoredCount},
     {"numMediumGoalsWon", 0, kMaxStoredCount},
     {"numHardGoalsWon", 0, kMaxStoredCount},
     {"numExtraGoalsWon", 0, kMaxStoredCount},
     {"numTimesBonusEarned", 0, kMaxStoredCount},
     {"totalXPEarnedFromGoals", 0, kMaxStoredCount},
     {kRefreshDateKey, Common::kEarliestStoredDateTicks, Common::kLatestStoredDateTicks},
     {"KVTGoalsManager.SkippedGoals.Skip#", 0, kMaxStoredCount}}};

// Saved counters never load negative; the goals' own warning says so too.
std::int32_t ReadCounter(Common::KVTIStorageReader& reader, std::string_view key) {
    // A missing key reads as 0 without a warning. A stored -5 logs the warning and loads as 0,
    // while 2000000000 is brought down to 1000000000 with no message from this function.
    const std::int32_t stored = reader.GetInt(key, 0);
    if (stored < 0)
        Common::KVTLogger::LogWarningFormat("The goals' saved {0} was negative and loads as 0.",
                                            std::string(key));
    return kStoredKeys.Clamp(key, stored);
}

// Ties a stored key to the member it fills, so that saving, loading and the full reset can walk
// one list.
struct CounterRef {
    std::string_view key;
    std::int32_t KVTGoalsManager::*field;
};

// A counter added here is saved, loaded and reset without further code, but it also needs its
// range in kStoredKeys.
constexpr CounterRef kCounters[] = {
    {"numEasyGoalsSkipped", &KVTGoalsManager::numEasyGoalsSkipped},
    {"numMediumGoalsSkipped", &KVTGoalsManager::numMediumGoalsSkipped},
    {"numHardGoalsSkipped", &KVTGoalsManager::numHardGoalsSkipped},
    {"numExtraGoalsSkipped", &KVTGoalsManager::numExtraGoalsSkipped},
    {"numEasyGoalsWon", &KVTGoalsManager::numEasyGoalsWon},
    {"numMediumGoalsWon", &KVTGoalsManager::numMediumGoalsWon},
    {"numHardGoalsWon", &KVTGoalsManager::numHardGoalsWon},
    {"numExtraGoalsWon", &KVTGoalsManager::numExtraGoalsWon},
    {"numTimesBonusEarned", &KVTGoalsManager::numTimesBonusEarned},
    {"totalXPEarnedFromGoals", &KVTGoalsManager::totalXPEarnedFromGoals},
};

}  // namespace

// Writes the whole local state. starterGoals and notificationPrompt_ are dereferenced without a
// test, so both must exist before the first save.
void KVTGoalsManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetBool(kNotificationsKey, goalNotificationsEnabled);
    writer.SetBool(kAnimationsKey, goalAnimationsEnabled);
    writer.SetBool(kEverSkippedKey, hasEverSkippedGoal);
    for (const auto& c : kCounters) writer.SetInt(c.key, this->*c.field);
    writer.SetBool(kTutorialKey, hasEverShownGoalsTutorial);
    writer.SetBool(kAchievementsTutorialKey, hasEverShownGoalsAchievementsTutorial);
    writer.SetBool(kDealFromGoalsKey, isCurrDealFromGoals);
    writer.SetLong(kRefreshDateKey, nextGoalRefreshTime_.Ticks());
    writer.SaveMyDataWithPrefix(*starterGoals, kStarterPrefix);
    writer.SaveMyDataWithPrefix(*notificationPrompt_, NOTIFICATION_PROMPT_KEY_PREFIX);
    for (std::size_t i = 0; i < currentGoals.size(); ++i) {
        // An empty slot writes no TypeID; a load that finds none rolls a new goal for that slot.
        if (!currentGoals[i]) continue;
        // The name is stored beside the goal's own data because LoadGoals must first create the
        // right kind of goal from it, and only then can that goal read its fields.
        writer.SetString(SlotKey("CurrentGoals", i, "TypeID"), currentGoals[i]->name);
        writer.SaveMyDataWithPrefix(*currentGoals[i], SlotKey("CurrentGoals", i, ""));
    }
    const bool hasOld = hasOldGoals();
    writer.SetBool(kHasOldGoalsKey, hasOld);
    if (hasOld) {
        for (std::size_t i = 0; i < oldGoals.size(); ++i) {
            // LoadGoals accepts the old goals only as a full set, so a slot left out here makes
            // the next load drop them all if it finds no TypeID for that slot.
            if (!oldGoals[i]) {
                Common::KVTLogger::LogError("An old goals slot is empty; it is not saved.");
                continue;
            }
            writer.SetString(SlotKey("OldGoals", i, "TypeID"), oldGoals[i]->name);
            writer.SaveMyDataWithPrefix(*oldGoals[i], SlotKey("OldGoals", i, ""));
        }
    }
    // LoadGoals tests the same total before it reads these ids, so the two conditions have to
    // change together.
    if (numTotalGoalsSkipped() >= 1) {
        for (std::size_t i = 0; i < skippedGoals_.size(); ++i)
            writer.SetInt(SkipKey(i), skippedGoals_[i]);
    }
}

// The counters are read before LoadGoals runs, since that method asks numTotalGoalsSkipped()
// whether there are skipped ids to read.
void KVTGoalsManager::LoadMyData(Common::KVTIStorageReader& reader) {
    goalNotificationsEnabled = reader.GetBool(kNotificationsKey, false);
    goalAnimationsEnabled = reader.GetBool(kAnimationsKey, true);
    hasEverSkippedGoal = reader.GetBool(kEverSkippedKey, false);
    for (const auto& c : kCounters) this->*c.field = ReadCounter(reader, c.key);
    hasEverShownGoalsTutorial = reader.GetBool(kTutorialKey, false);
    hasEverShownGoalsAchievementsTutorial = reader.GetBool(kAchievementsTutorialKey, false);
    isCurrDealFromGoals = reader.GetBool(kDealFromGoalsKey, false);
    reader.LoadMyDataWithPrefix(*starterGoals, kStarterPrefix);
    // The prompt loads every field it keeps, so the loaded object is a fresh
    // one in all but identity (a reference to it stays good).
    reader.LoadMyDataWithPrefix(*notificationPrompt_, NOTIFICATION_PROMPT_KEY_PREFIX);
    LoadGoals(reader);
}

// Restores the refresh time, the skipped ids, the old goals and the current goals, clearing each
// set before filling it so that nothing from an earlier load remains. Without a saved refresh date
// the time becomes now and the current slots are left empty.
void KVTGoalsManager::LoadGoals(Common::KVTIStorageReader& reader) {
    const bool hasRefreshDate = reader.HasKey(kRefreshDateKey);
    nextGoalRefreshTime_ = Common::KVTDateTime::Now();
    if (hasRefreshDate) {
        nextGoalRefreshTime_ = System::DateTime(kStoredKeys.Clamp(
            kRefreshDateKey, reader.GetLong(kRefreshDateKey, 0), nextGoalRefreshTime_.Ticks()));
        // The stored time's hours go (the minutes stay): an old form of the
        // refresh time was kept hours late.
        const int hour = nextGoalRefreshTime_.Hour();
        // A stored time of 05:30 becomes 00:30 on the same day, and a time already in hour 0 is
        // left alone, so loading again changes nothing more.
        if (hour > 0) nextGoalRefreshTime_ = nextGoalRefreshTime_.AddHours(-hour);
    }
    ClearSkippedGoals();
    if (numTotalGoalsSkipped() > 0) {
        for (std::size_t i = 0; i < skippedGoals_.size(); ++i)
            skippedGoals_[i] = kStoredKeys.Clamp(SkipKey(i), reader.GetInt(SkipKey(i), 0));
    }
    ClearOldGoals();
    if (reader.GetBool(kHasOldGoalsKey, false)) {
        for (std::size_t i = 0; i < oldGoals.size(); ++i) {
            const auto typeId = reader.GetString(SlotKey("OldGoals", i, "TypeID"), std::nullopt);
            auto goal = typeId ? goalLibrary_->CreateGoalInstanceForName(*typeId) : nullptr;
            // Covers both a missing TypeID and a name the library cannot create. The old goals are
            // all or nothing: a failure in slot 2 also discards the goals already loaded into
            // slots 0 and 1.
            if (!goal) {
                Common::KVTLogger::LogWarning(
                    "A saved old goal is no longer known; the old goals are dropped.");
                ClearOldGoals();
                break;
            }
            reader.LoadMyDataWithPrefix(*goal, SlotKey("OldGoals", i, ""));
            // Must come before the move, which leaves goal null.
            ListenTo(*goal);
            oldGoals[i] = std::move(goal);
        }
    }
    for (auto& g : currentGoals) g.reset();
    // With no refresh date there is no saved set to restore, so no goals are rolled here either.
    if (!hasRefreshDate) return;
    for (std::size_t i = 0; i < currentGoals.size(); ++i) {
        const auto typeId = reader.GetString(SlotKey("CurrentGoals", i, "TypeID"), std::nullopt);
        auto goal = typeId ? goalLibrary_->CreateGoalInstanceForName(*typeId) : nullptr;
        if (goal) {
            reader.LoadMyDataWithPrefix(*goal, SlotKey("CurrentGoals", i, ""));
        } else {
            // A slot with no stored name is rolled quietly; the warning is only for a name that
            // was saved but can no longer be created. Unlike the old goals, one bad slot does not
            // affect the others.
            if (typeId) {
                Common::KVTLogger::LogWarningFormat(
                    "The saved goal {0} is no longer known; the slot is rolled again.", *typeId);
            }
            goal = RollGoalForIndex(static_cast<std::int32_t>(i));
            // A rolled goal has no saved state to load, so it is put in progress here; a restored
            // goal takes its fields from the save.
            if (goal) goal->setCurrentGoalState(GoalState::InProgress);
        }
        // The roll may also give nothing, and then the slot stays empty.
        if (!goal) continue;
        ListenTo(*goal);
        currentGoals[i] = std::move(goal);
    }
}

// Only the two tutorial flags are written here; counters and goals stay in the local save.
void KVTGoalsManager::SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) {
    writer.SetBool(kTutorialKey, hasEverShownGoalsTutorial);
    writer.SetBool(kAchievementsTutorialKey, hasEverShownGoalsAchievementsTutorial);
}

void KVTGoalsManager::MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                                            Common::KVTIStorageReader& previousData) {
    // The tutorial flags can only go from false to true in a merge, so a tutorial seen on either
    // side stays seen and a false from the cloud never brings it back.
    if (newData.GetBool(kTutorialKey, false)) hasEverShownGoalsTutorial = true;
    if (newData.GetBool(kAchievementsTutorialKey, false))
        hasEverShownGoalsAchievementsTutorial = true;
    Common::KVTDataMergeReader merge(&newData, &previousData);
    // The animation setting can change both ways, so it is merged from the local value and both
    // readers, with true as the default.
    goalAnimationsEnabled = merge.GetMergedBool(goalAnimationsEnabled, kAnimationsKey, true);
}

void KVTGoalsManager::ResetPlayerAccountData() {
    goalAnimationsEnabled = true;
}

// The indexes are reset before the forced refresh, so that the refresh works from the restarted
// sequence.
void KVTGoalsManager::ResetToStarterGoals() {
    starterGoals->ResetNextGoalIndexes();
    RefreshGoalsIfNeeded(true);
}

// Clears the old goals, skipped ids, counters and flags first and refreshes last, so that the new
// goals are not chosen against the former progress. The reminder flag is written directly, so this
// logs no setting event and requests no notification refresh.
void KVTGoalsManager::ResetToFTUE() {
    for (auto& g : oldGoals) g.reset();
    ClearSkippedGoals();
    for (const auto& c : kCounters) this->*c.field = 0;
    hasEverSkippedGoal = false;
    hasEverShownGoalsTutorial = false;
    hasEverShownGoalsAchievementsTutorial = false;
    goalAnimationsEnabled = true;
    goalNotificationsEnabled = false;
    secondsSinceLastTimeSync = std::numeric_limits<float>::max();
    approxSecondsToRefreshTime = std::numeric_limits<float>::max();
    ResetToStarterGoals();
}

}  // namespace KVT::Goals
