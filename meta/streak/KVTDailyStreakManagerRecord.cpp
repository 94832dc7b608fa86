// The streak's persistent side: the remote schedule with its rules, the
// stored record, the cloud merge, the export, the account reset and the
// support restore link.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogExcerpt.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTUtil.h"
#include "meta/streak/KVTDailyStreakDayCodes.h"
#include "meta/streak/KVTDailyStreakManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::DailyStreak {

using Common::KVTDateTime;
using Common::KVTLogger;
using System::DateTime;

namespace {

// A stored day list holds at most this many pieces; a longer one is refused
// whole (the set never holds more than its limit, so such a list is damage).
constexpr std::size_t kMaxStoredDayCodes =
    2 * static_cast<std::size_t>(KVTDailyStreakManager::ACTIVITY_DATES_SIZE_LIMIT);

// Falls back to the in-app default when the remote config instance doesn't exist, so the schedule
// can still be built without it.
std::int32_t ReadInt(const Libraries::FirebaseRemoteConfig* remote, const std::string& key,
                     std::int32_t defaultValue) {
    return remote ? remote->GetRemoteConfigValueInt(key, defaultValue) : defaultValue;
}

// On equal dates the first argument is returned, so the merge keeps the local value on a tie.
DateTime Later(DateTime a, DateTime b) {
    return a < b ? b : a;
}

}  // namespace

// --- Remote configuration -----------------------------------------------------------------

void KVTDailyStreakManager::ActivateRemoteConfigValues() {
    // Values are read into locals first, checked together, and handed to the two inventories at
    // the end, so neither inventory is configured with a value that a later check replaces.
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    // The in-app default serves twice: as the answer when there is no remote instance, and as the
    // fallback given to the remote lookup.
    firebaseDailyStreakEnabled =
        remote ? remote->GetRemoteConfigValueBool(DAILY_STREAK_ENABLED_KEY,
                                                  isInAppDefaultValueDailyStreakEnabled())
               : isInAppDefaultValueDailyStreakEnabled();
    std::int32_t frequency = ReadInt(remote, REWARD_FREQUENCY_KEY, defaultStreakRewardFrequency);
    std::int32_t subscriptionOffset =
        ReadInt(remote, SUBSCRIPTION_OFFSET_KEY, defaultStreakSubscriptionOffset);
    // The default list fixes how many times are read; remote values can change an entry but can't
    // add or remove one. The keys count from 1, so entry 0 is read from the prefix followed by
    // "1".
    std::vector<std::int32_t> times;
    const auto n = defaultStreakSubscriptionTimes.size();
    for (std::size_t i = 0; i < n; ++i)
        times.push_back(ReadInt(remote, SUBSCRIPTION_TIME_KEY_PREFIX + std::to_string(i + 1),
                                defaultStreakSubscriptionTimes[std::min(i, n - 1)]));
    std::int32_t freezeOffset =
        ReadInt(remote, FREEZE_REWARD_OFFSET_KEY, defaultStreakFreezeOffset);
    std::int32_t unlock = ReadInt(remote, FREEZE_UNLOCK_KEY, defaultStreakFreezeUnlock);
    std::int32_t capacity = ReadInt(remote, FREEZE_CAPACITY_KEY, defaultStreakFreezeCapacity);

    // This check comes before the remainders further down, because a frequency of 0 would make
    // them divide by zero.
    if (frequency < 1) {
        KVTLogger::LogError("Streak reward frequency cannot be <= 0, resetting to default");
        frequency = defaultStreakRewardFrequency;
    }
    // The default put in here may itself be negative, which is why the later checks test
    // freezeOffset >= 0 again.
    if (freezeOffset < 0) {
        KVTLogger::LogError("Freeze reward offset must be >= 0, resetting to defaults");
        freezeOffset = defaultStreakFreezeOffset;
    }
    // The remainders below need a positive frequency; a default of 0 (a
    // scene without a schedule) leaves nothing to compare.
    if (subscriptionOffset >= 0 && frequency > 0) {
        // Two schedules meet when their offsets leave the same remainder. With a frequency of 7, a
        // subscription offset of 3 and an unlock at 10, both remainders are 3 and 10 is not before
        // 3, so both values go back to their defaults. An unlock at 11 leaves 4 and is kept.
        if (unlock >= 0 && unlock >= subscriptionOffset &&
            subscriptionOffset % frequency == unlock % frequency) {
            KVTLogger::LogError(
                "Streak freeze unlock and temporary subscription are configured for the same day, "
                "resetting to defaults");
            subscriptionOffset = defaultStreakSubscriptionOffset;
            unlock = defaultStreakFreezeUnlock;
        }
        // Works on the subscription offset as the check above left it, which may already be the
        // default. Which offset is larger doesn't matter here: with a frequency of 7, offsets 3
        // and 10 collide in either order, since both repeat from their start.
        if (freezeOffset >= 0 && subscriptionOffset % frequency == freezeOffset % frequency) {
            KVTLogger::LogError(
                "Streak freeze and temporary subscription are configured for the same day, "
                "resetting to defaults");
            subscriptionOffset = defaultStreakSubscriptionOffset;
            freezeOffset = defaultStreakFreezeOffset;
        }
    }
    // One bad entry replaces the whole list, so remote and default times are not mixed. The flag
    // delays the replacement until the loop is over, because assigning to times while iterating
    // over it would invalidate the iteration.
    bool badTime = false;
    for (const std::int32_t t : times)
        if (t < 1) {
            KVTLogger::LogError("Invalid temporary subscription time, resetting to defaults");
            badTime = true;
        }
    if (badTime) times = defaultStreakSubscriptionTimes;
    // Runs on the values the collision checks settled on. A first freeze at 5 with an unlock at 8
    // resets both, because changing just one of the pair could leave them out of order again.
    if (freezeOffset >= 0 && freezeOffset < unlock) {
        KVTLogger::LogError(
            "First streak freeze cannot be awarded before streak freezes are unlocked, resetting "
            "to defaults");
        unlock = defaultStreakFreezeUnlock;
        freezeOffset = defaultStreakFreezeOffset;
    }
    // A capacity of 0 would leave no room for a freeze, so it counts as a bad value and not as a
    // way to switch freezes off.
    if (capacity < 1) {
        KVTLogger::LogError(
            "Streak freeze capacity is less than 1, resetting freeze capacity to default");
        capacity = defaultStreakFreezeCapacity;
    }
    // max_element on an empty list returns the end iterator, which must not be dereferenced; -1
    // stands for "no times" in that case.
    const std::int32_t maxTime = times.empty() ? -1 : *std::max_element(times.begin(), times.end());
    if (streakSubscriptionInventory)
        streakSubscriptionInventory->Configure(frequency, subscriptionOffset, times, maxTime);
    if (streakFreezeInventory)
        streakFreezeInventory->Configure(frequency, freezeOffset, unlock, capacity);
    // Comes last, so that the tracker is updated after the inventories have received the new
    // schedule.
    if (hooks.updateDailyStreakUITracker) hooks.updateDailyStreakUITracker();
}

// --- Storage ------------------------------------------------------------------------------

void KVTDailyStreakManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    // The keys and value types written here have to match those LoadMyData reads; a field added to
    // one must be added to the other, or it falls back to its default after a restart.
    writer.SetDateTime(LAST_WIN_DATE_KEY, lastWinDate);
    writer.SetDateTime(LAST_SEEN_WIN_ANIMATIONS_DATE, lastSeenWinAnimationsDate);
    writer.SetDateTime(LAST_GENERIC_DAILY_STREAK_NOTIFICATION_SCHEDULED_DATE,
                       lastGenericNextDayScheduled);
    writer.SetInt(HIGHEST_WIN_STREAK_KEY, highestWinStreak);
    writer.SetDateTime(LAST_DAY_ATTEMPTED_SHOW_STREAK_HUB_KEY,
                       lastDayAttemptedShowStreakHubStartup);
    writer.SetBool(SHOW_UI_TRACKER_BADGE, showUiTrackerBadge);
    writer.SetBool(SEEN_FREEZE_PROMPT, seenFreezePrompt);
    writer.SetBool(SEEN_NO_ADS_PROMPT, seenNoAdsPrompt);
    // Both day sets are stored as one joined string of day codes, which ParseDayCodes takes apart
    // again on load.
    writer.SetString(DAILY_WIN_STREAK_WEEK_DATA_BASE_KEY, JoinDayCodes(activityDates));
    writer.SetString(STREAK_FREEZE_WEEK_DATA_BASE_KEY, JoinDayCodes(freezeDates));
    writer.SetInt(NEXT_GENERIC_DAILY_STREAK_NOTIFICATION_INDEX_SCHEDULED,
                  nextGenericDailyStreakNotificationIndex);
    writer.SetBool(SEEN_GENERIC_DAILY_STREAK_NOTIFICATION_KEY, seenGenericDailyStreakNotification);
    writer.SetInt(LAST_POPUP_STREAK_SHOWN_KEY, lastPopupStreakShown);
    writer.SetString(SEEN_STREAK_NOTIFICATION_POPUPS_KEY, JoinIntegers(seenStreakPopUps));
    writer.SetString(LAST_SAVED_GOLD_TEXTURE_INFO, lastSavedGoldTextureInfo);
    writer.SetString(LAST_SAVED_SILVER_TEXTURE_INFO, lastSavedSilverTextureInfo);
    // Each inventory stores its own fields under a prefix. Loading and the cloud merge depend on
    // the same prefix, and a missing inventory writes nothing.
    if (streakFreezeInventory)
        writer.SaveMyDataWithPrefix(*streakFreezeInventory, STREAK_FREEZE_INVENTORY_PREFIX);
    if (streakSubscriptionInventory)
        writer.SaveMyDataWithPrefix(*streakSubscriptionInventory,
                                    STREAK_SUBSCRIPTION_INVENTORY_PREFIX);
    // The should-show flag is stored as it is, not inverted: true under this key means the popup
    // may still be shown. LoadMyData reads it back the same way and takes true when the key is
    // absent.
    writer.SetBool(SEEN_DAILY_STREAK_NEW_FEATURE_POPUP_KEY, shouldShowDailyStreakNewFeaturePopup);
}

namespace {

// The streak lengths the record keeps: a streak of a win a day for longer
// than this is no streak a person plays.
constexpr std::int64_t kMaxStoredStreak = 100000;
// The accepted ranges for the stored numbers and dates, which LoadMyData applies through Clamp and
// ClampDate. Dates are bounded in ticks, and their rows carry the extra flag that the number rows
// leave out. Flags and texts have no row here.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTDailyStreakManager",
    {{KVTDailyStreakManager::HIGHEST_WIN_STREAK_KEY, 0, kMaxStoredStreak},
     // -1: no popup shown yet.
     {KVTDailyStreakManager::LAST_POPUP_STREAK_SHOWN_KEY, -1, kMaxStoredStreak},
     // The next of the generic reminders, one scheduled a day at most.
     {KVTDailyStreakManager::NEXT_GENERIC_DAILY_STREAK_NOTIFICATION_INDEX_SCHEDULED, 0,
      kMaxStoredStreak},
     {KVTDailyStreakManager::LAST_WIN_DATE_KEY, Common::kEarliestStoredDateTicks,
      Common::kLatestStoredDateTicks, true},
     {KVTDailyStreakManager::LAST_SEEN_WIN_ANIMATIONS_DATE, Common::kEarliestStoredDateTicks,
      Common::kLatestStoredDateTicks, true},
     {KVTDailyStreakManager::LAST_GENERIC_DAILY_STREAK_NOTIFICATION_SCHEDULED_DATE,
      Common::kEarliestStoredDateTicks, Common::kLatestStoredDateTicks, true},
     {KVTDailyStreakManager::LAST_DAY_ATTEMPTED_SHOW_STREAK_HUB_KEY,
      Common::kEarliestStoredDateTicks, Common::kLatestStoredDateTicks, true}}};

// A stored date in its range; the unset date (never) is kept.
DateTime ReadDate(const Common::KVTIStorageReader& reader, std::string_view key) {
    // The unset date serves both as the default for a missing key and as the value ClampDate is
    // told to let through, although it may lie outside the stored range.
    const DateTime never = DateTime::MinValue();
    return kStoredKeys.ClampDate(key, reader.GetDateTime(key, never), never);
}

}  // namespace

// Every field gets a value here, from the record or from its default, so nothing from an earlier
// state is left in the fields this method reads. Numbers and dates pass through the range table
// and lists through a piece limit, because a stored record can be damaged.
void KVTDailyStreakManager::LoadMyData(Common::KVTIStorageReader& reader) {
    lastWinDate = ReadDate(reader, LAST_WIN_DATE_KEY);
    lastSeenWinAnimationsDate = ReadDate(reader, LAST_SEEN_WIN_ANIMATIONS_DATE);
    lastGenericNextDayScheduled =
        ReadDate(reader, LAST_GENERIC_DAILY_STREAK_NOTIFICATION_SCHEDULED_DATE);
    highestWinStreak =
        kStoredKeys.Clamp(HIGHEST_WIN_STREAK_KEY, reader.GetInt(HIGHEST_WIN_STREAK_KEY, 0));
    lastDayAttemptedShowStreakHubStartup = ReadDate(reader, LAST_DAY_ATTEMPTED_SHOW_STREAK_HUB_KEY);
    showUiTrackerBadge = reader.GetBool(SHOW_UI_TRACKER_BADGE, false);
    seenFreezePrompt = reader.GetBool(SEEN_FREEZE_PROMPT, false);
    seenNoAdsPrompt = reader.GetBool(SEEN_NO_ADS_PROMPT, false);
    // A missing key and an empty text both end up as an empty string for the parser. The piece
    // limit is twice the size limit of the set, so a moderately oversized list is still read and
    // then trimmed below.
    activityDates =
        ParseDayCodes(reader.GetString(DAILY_WIN_STREAK_WEEK_DATA_BASE_KEY, "").value_or(""),
                      kMaxStoredDayCodes, DAILY_WIN_STREAK_WEEK_DATA_BASE_KEY);
    freezeDates = ParseDayCodes(reader.GetString(STREAK_FREEZE_WEEK_DATA_BASE_KEY, "").value_or(""),
                                kMaxStoredDayCodes, STREAK_FREEZE_WEEK_DATA_BASE_KEY);
    // A stored set beyond its limit is trimmed as a logged win would.
    TrimActivityDates();
    // The range table knows nothing of how many generic reminders exist;
    // IncreaseGenericDailyStreakNotificationIndex brings an index beyond the group back to 0 on
    // its next step.
    nextGenericDailyStreakNotificationIndex =
        kStoredKeys.Clamp(NEXT_GENERIC_DAILY_STREAK_NOTIFICATION_INDEX_SCHEDULED,
                          reader.GetInt(NEXT_GENERIC_DAILY_STREAK_NOTIFICATION_INDEX_SCHEDULED, 0));
    seenGenericDailyStreakNotification =
        reader.GetBool(SEEN_GENERIC_DAILY_STREAK_NOTIFICATION_KEY, false);
    // -1 as at creation: a stored record without the key has shown no popup,
    // and 0 would block the popup of streak 1 (no popups on consecutive lengths).
    lastPopupStreakShown = kStoredKeys.Clamp(LAST_POPUP_STREAK_SHOWN_KEY,
                                             reader.GetInt(LAST_POPUP_STREAK_SHOWN_KEY, -1), -1);
    seenStreakPopUps =
        ParseIntegers(reader.GetString(SEEN_STREAK_NOTIFICATION_POPUPS_KEY, "").value_or(""),
                      kMaxStoredDayCodes, SEEN_STREAK_NOTIFICATION_POPUPS_KEY);
    lastSavedGoldTextureInfo = reader.GetString(LAST_SAVED_GOLD_TEXTURE_INFO, "").value_or("");
    lastSavedSilverTextureInfo = reader.GetString(LAST_SAVED_SILVER_TEXTURE_INFO, "").value_or("");
    // Only an existing inventory can take its stored fields, so the inventories have to be in
    // place before the record is loaded.
    if (streakFreezeInventory)
        reader.LoadMyDataWithPrefix(*streakFreezeInventory, STREAK_FREEZE_INVENTORY_PREFIX);
    if (streakSubscriptionInventory)
        reader.LoadMyDataWithPrefix(*streakSubscriptionInventory,
                                    STREAK_SUBSCRIPTION_INVENTORY_PREFIX);
    shouldShowDailyStreakNewFeaturePopup =
        reader.GetBool(SEEN_DAILY_STREAK_NEW_FEATURE_POPUP_KEY, true);
}

// Writes a subset of SaveMyData under the same keys, which MergeNewDataFromCloud relies on.
// Reminder progress, popup history and the badge picture keys stay out; the picture keys describe
// image files in this device's own folder and would mean nothing elsewhere.
void KVTDailyStreakManager::SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) {
    writer.SetDateTime(LAST_WIN_DATE_KEY, lastWinDate);
    writer.SetDateTime(LAST_SEEN_WIN_ANIMATIONS_DATE, lastSeenWinAnimationsDate);
    writer.SetInt(HIGHEST_WIN_STREAK_KEY, highestWinStreak);
    writer.SetDateTime(LAST_DAY_ATTEMPTED_SHOW_STREAK_HUB_KEY,
                       lastDayAttemptedShowStreakHubStartup);
    writer.SetBool(SEEN_FREEZE_PROMPT, seenFreezePrompt);
    writer.SetBool(SEEN_NO_ADS_PROMPT, seenNoAdsPrompt);
    writer.SetString(DAILY_WIN_STREAK_WEEK_DATA_BASE_KEY, JoinDayCodes(activityDates));
    writer.SetString(STREAK_FREEZE_WEEK_DATA_BASE_KEY, JoinDayCodes(freezeDates));
    writer.SetBool(SHOW_UI_TRACKER_BADGE, showUiTrackerBadge);
    if (streakFreezeInventory)
        writer.SaveMyDataWithPrefix(*streakFreezeInventory, STREAK_FREEZE_INVENTORY_PREFIX);
    if (streakSubscriptionInventory)
        writer.SaveMyDataWithPrefix(*streakSubscriptionInventory,
                                    STREAK_SUBSCRIPTION_INVENTORY_PREFIX);
}

// --- Cloud merge and account reset --------------------------------------------------------

void KVTDailyStreakManager::MergeNewDataFromCloud(Common::KVTIStorageReader& newDataFromCloud,
                                                  Common::KVTIStorageReader&) {
    // The merge keeps the further advanced side field by field: the later date, the higher number,
    // the union of the day sets. Absent cloud keys yield the earliest date, 0 or false, so an
    // empty cloud record takes nothing away from the local dates, days and highest streak.
    auto& cloud = newDataFromCloud;
    const DateTime minDate = DateTime::MinValue();
    const DateTime today = KVTDateTime::Today();
    const DateTime c = cloud.GetDateTime(LAST_WIN_DATE_KEY, minDate);
    // A win made today on another device is logged here as well. This must happen before
    // lastWinDate is raised on the next line, or the comparison would no longer hold. With a local
    // win yesterday and a cloud win today at 09:00 it is logged; with a local win today at 10:00
    // it is not.
    if (lastWinDate < c && c.Date() == today) LogDailyWinStreak(today, true, true);
    lastWinDate = Later(lastWinDate, c);
    lastSeenWinAnimationsDate =
        Later(lastSeenWinAnimationsDate, cloud.GetDateTime(LAST_SEEN_WIN_ANIMATIONS_DATE, minDate));
    lastDayAttemptedShowStreakHubStartup =
        Later(lastDayAttemptedShowStreakHubStartup,
              cloud.GetDateTime(LAST_DAY_ATTEMPTED_SHOW_STREAK_HUB_KEY, minDate));
    highestWinStreak = std::max(highestWinStreak, cloud.GetInt(HIGHEST_WIN_STREAK_KEY, 0));
    // A prompt seen on either copy counts as seen on both.
    seenFreezePrompt = seenFreezePrompt || cloud.GetBool(SEEN_FREEZE_PROMPT, false);
    seenNoAdsPrompt = seenNoAdsPrompt || cloud.GetBool(SEEN_NO_ADS_PROMPT, false);

    // Inserting a day that is already in the set changes nothing, so days known to both copies
    // aren't doubled. The union can outgrow the limit, hence the trim after the loop.
    for (const std::int32_t code :
         ParseDayCodes(cloud.GetString(DAILY_WIN_STREAK_WEEK_DATA_BASE_KEY, "").value_or(""),
                       kMaxStoredDayCodes, "cloud dailyWinStreakWeekData"))
        activityDates.insert(code);
    TrimActivityDates();

    // The cloud's inventory is loaded into a temporary object, so that its count can be corrected
    // and compared before the local inventory is touched.
    KVTStreakFreezeInventory cloudInventory;
    cloud.LoadMyDataWithPrefix(cloudInventory, STREAK_FREEZE_INVENTORY_PREFIX);
    std::int32_t cloudFreezes = cloudInventory.freezesAvailable;
    const auto cloudFreezeDays =
        ParseDayCodes(cloud.GetString(STREAK_FREEZE_WEEK_DATA_BASE_KEY, "").value_or(""),
                      kMaxStoredDayCodes, "cloud dailyWinStreakFreezeWeekData");
    for (const std::int32_t f : cloudFreezeDays) {
        // The insert does two jobs: it adds the cloud's frozen day to the local set, and its
        // result tells whether the day was already there.
        const bool wasLocal = !freezeDates.insert(f).second;
        if (!wasLocal) continue;
        // A day both copies froze was paid for by both: count its freeze once.
        const auto date = ConvertIntToDate(f);
        // Only frozen days after the last win and up to today count, and only while a streak is
        // running. With a last win on Monday, today Thursday, and Tuesday and Wednesday frozen in
        // both copies, a cloud count of 3 drops to 1. lastWinDate is already the merged date here.
        if (date && GetCurrentStreak(KVTDateTime::Now()) >= 1 &&
            date->Date() > lastWinDate.Date() && date->Date() <= today)
            --cloudFreezes;
    }
    const std::int32_t yesterday = ConvertDateToInt(today.AddDays(-1));
    // A freeze used yesterday that the cloud's list lacks was spent on this copy alone, so the
    // cloud count still includes it: 2 becomes 1.
    if (WasStreakFreezeUsedYesterday() && !cloudFreezeDays.contains(yesterday)) --cloudFreezes;
    if (streakFreezeInventory) {
        // A cloud count is taken only up to the capacity.
        cloudFreezes = std::min(cloudFreezes, std::max(streakFreezeInventory->maxNormalFreezes, 0));
        // The local count can rise here but not fall. With 1 local freeze, a cloud count of 3 and
        // a capacity of 2, the result is 2; a cloud count pushed below zero by the subtractions
        // above changes nothing.
        if (streakFreezeInventory->freezesAvailable < cloudFreezes)
            streakFreezeInventory->freezesAvailable = cloudFreezes;
    }
    // Read after the count was merged, since the badge may stay on only while there is a freeze. A
    // badge set on either copy survives under that condition.
    const bool haveFreeze = GetFreezesAvailable() >= 1;
    showUiTrackerBadge =
        showUiTrackerBadge ? haveFreeze : cloud.GetBool(SHOW_UI_TRACKER_BADGE, false) && haveFreeze;
}

// Clears the streak's progress in memory and saves nothing itself. The seen-prompt flags, the list
// of popups already shown and the badge picture keys keep their values.
void KVTDailyStreakManager::ResetPlayerAccountData() {
    const DateTime minDate = DateTime::MinValue();
    showUiTrackerBadge = false;
    lastGenericNextDayScheduled = minDate;
    lastDayAttemptedShowStreakHubStartup = minDate;
    lastSeenWinAnimationsDate = minDate;
    lastWinDate = minDate;
    nextGenericDailyStreakNotificationIndex = 0;
    highestWinStreak = 0;
    // The same start value as in LoadMyData; 0 would hold back the popup for a streak of 1.
    lastPopupStreakShown = -1;
    activityDates.clear();
    freezeDates.clear();
    // Zeroes the number of freezes and leaves the schedule and capacity set by Configure in place,
    // so no new activation of the remote values is needed.
    if (streakFreezeInventory) streakFreezeInventory->freezesAvailable = 0;
    if (streakSubscriptionInventory) streakSubscriptionInventory->ForceEndStreakSubscription();
}

// --- Restore link -------------------------------------------------------------------------

void KVTDailyStreakManager::AttemptRestoreStreakFromUrl(const std::string& restoreStreak,
                                                        const std::string& restoreHash) {
    // The salted MD5 is a checksum against typing errors and casual edits,
    // not a signature: anyone with the salt can make links.
    const auto salt = Platform::KVTAppConfiguration::Current().GetString(RESTORE_MD5_SALT_SETTING);
    // Without a salt the hash would be a plain MD5 of the number, so the link is refused before
    // anything is compared.
    if (!salt || salt->empty()) {
        KVTLogger::LogError("Streak restore refused: no restore salt is configured.");
        return;
    }
    // The hash covers the text exactly as it came, followed by the salt. "7" and "07" mean the
    // same number but need different hashes.
    if (!Common::KVTUtil::ConstantTimeEquals(restoreHash,
                                             Common::KVTUtil::CalcMD5(restoreStreak + *salt))) {
        KVTLogger::LogErrorFormat(
            "Streak restore hash code does not match. Restore streak = {0}, restore hash = {1}.",
            Common::LogExcerpt(restoreStreak), Common::LogExcerpt(restoreHash));
        return;
    }
    // Read as the framework reads an integer (blanks and a plus sign allowed).
    const std::int32_t n = Extensions::ToInt32(restoreStreak, -1);
    // The fallback of -1 for unreadable text is caught here together with 0 and negative numbers.
    if (n < 1) {
        KVTLogger::LogErrorFormat("Streak restore value is not a streak. Restore streak = {0}.",
                                  Common::LogExcerpt(restoreStreak));
        return;
    }
    // The current streak has to be read before SetStreakManually clears the day sets it is counted
    // from. A link can only raise the streak: at 5, a link for 12 is applied and a link for 4 does
    // nothing.
    const std::int32_t old = GetCurrentStreak(KVTDateTime::Now());
    if (old < n) SetStreakManually(n, old);
}

// Replaces the history with an unbroken run of wins that ends yesterday, then grants the rewards
// the player had not reached yet. oldStreak is passed in because the sets it was counted from are
// emptied first.
void KVTDailyStreakManager::SetStreakManually(std::int32_t newStreak, std::int32_t oldStreak) {
    activityDates.clear();
    freezeDates.clear();
    // One below the limit leaves room in the set for a win today.
    const std::int32_t n = std::min(newStreak, ACTIVITY_DATES_SIZE_LIMIT - 1);
    const DateTime now = KVTDateTime::Now();
    std::int32_t freezes = 0;
    float minutes = 0.0f;
    // newStreak must not be negative, because the conversion to size_t would turn it into a huge
    // size. The restore link passes at least 1.
    activityDates.reserve(static_cast<std::size_t>(n));
    // k is both the distance in days from today and the streak length whose reward is looked up,
    // so k = 1 logs yesterday and checks the reward for a streak of 1.
    for (std::int32_t k = 1; k <= n; ++k) {
        LogDailyWinStreak(now.AddDays(-k), false, false);
        // Lengths up to the old streak were rewarded before. Going from 5 to 8, all eight days are
        // logged again, but rewards are looked up for 6, 7 and 8 alone.
        if (oldStreak >= k) continue;
        float amount = 0.0f;
        const RewardType type = GetRewardForStreak(k, amount);
        if (amount <= 0.0f) continue;
        // Freeze rewards add up, one for each rewarded length, while subscription times don't:
        // rewards of 30 and 60 minutes grant 60, not 90.
        if (type == RewardType::Freeze) ++freezes;
        if (type == RewardType::Subscription) minutes = std::max(minutes, amount);
    }
    if (freezes > 0 && streakFreezeInventory) streakFreezeInventory->AwardFreezes(freezes);
    if (minutes > 0.0f && streakSubscriptionInventory)
        streakSubscriptionInventory->AwardSubscriptionTime(minutes);
    // The loop logs backwards and ends on the oldest day, so the dates are set after it to the
    // newest one.
    SetStreakDatesToYesterday();
    // Counted once, which also raises the longest streak.
    GetCurrentStreak(now);
    // Last, because the reminder plan is built from the streak, the freezes and the dates changed
    // above.
    RefreshLocalNotifications();
}

void KVTDailyStreakManager::SetStreakDatesToYesterday() {
    // Yesterday and not today, so that a win today still counts as a new day. With both dates
    // equal, no restored win is newer than the last animation seen.
    const DateTime yesterday = KVTDateTime::Now().AddDays(-1);
    lastWinDate = yesterday;
    lastSeenWinAnimationsDate = yesterday;
}

}  // namespace KVT::DailyStreak
