// Saving and loading the manager's keys, the record that moves to the other
// edition of the app, the cloud merge and the account reset.
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace KVT::Common {

using System::DateTime;

namespace {
using M = KVTDailyChallengesManager;
// The manager's dates, real dates of this game's years; its counts (a hint
// or a badge each) far above a lifetime's; the reminder's time of day.
constexpr std::int64_t kMaxStoredCount = 1000000;
// ReadDate and ReadInt look up their range here by key, so a new date or number that is loaded
// through them needs a row. The bools are read directly and have none.
const KVTStoredKeyTable kStoredKeys{
    "KVTDailyChallengesManager",
    {{M::MENU_LAST_SHOWN_KEY, kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {M::NUM_CONSECUTIVE_FAILED_HINTS_KEY, 0, kMaxStoredCount},
     {M::LAST_DEALT_AT_TIME_KEY, kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {M::LAST_CALENDAR_VIEW_TIME_KEY, kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {M::BADGE_REMOVED_COUNT_KEY, 0, kMaxStoredCount},
     {M::NOTIFICATION_HOUR_KEY, 0, 23},
     {M::NOTIFICATION_MINUTE_KEY, 0, 59},
     {M::NOTIFICATION_SCHEDULED_DATE_KEY, kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};

DateTime ReadDate(KVTIStorageReader& reader, std::string_view key) {
    const DateTime none = DateTime::MinValue();
    // MinValue stands for "no date". It is both the default for a missing key and the fallback
    // handed to the range check, and ResetToFTUE sets the same value.
    return kStoredKeys.ClampDate(key, reader.GetDateTime(key, none), none);
}

std::int32_t ReadInt(KVTIStorageReader& reader, std::string_view key, std::int32_t fallback) {
    // The fallback is used twice in the same way, so a missing notification hour comes back as
    // DEFAULT_NOTIFICATION_HOUR.
    return kStoredKeys.Clamp(key, reader.GetInt(key, fallback), fallback);
}
}  // namespace

// Each key written here is read back in LoadMyData under the same name, so a new field has to be
// added to both, and to ResetToFTUE if a reset should clear it.
void KVTDailyChallengesManager::SaveMyData(KVTIStorageWriter& writer) {
    Base::SaveMyData(writer);
    writer.SetBool(HAS_VIEWED_MENU_KEY, hasViewedDailyChallengeMenu);
    writer.SetDateTime(MENU_LAST_SHOWN_KEY, uiLastShown);
    writer.SetBool(CURRENT_DEAL_IS_REPLAY_KEY, currentDailyChallengeIsReplay);
    writer.SetInt(NUM_CONSECUTIVE_FAILED_HINTS_KEY, numConsecutiveFailedHints);
    writer.SetBool(HAS_SHOWN_STUCK_PROMPT_KEY, hasShownStuckPromptThisDeal);
    writer.SetBool(HAS_VIEWED_FIRST_TROPHY_KEY, hasViewedFirstTrophy);
    writer.SetBool(NEED_NON_JEWELED_PROMPT_KEY, needsToSeeNonJeweledPrompt);
    writer.SetBool(NEED_PERFECT_PROMPT_KEY, needsToShowNonPerfectPrompt);
    writer.SetDateTime(LAST_DEALT_AT_TIME_KEY, lastDailyChallengeDealtAtTime);
    writer.SetDateTime(LAST_CALENDAR_VIEW_TIME_KEY, lastDailyChallengeCalendarViewTime);
    writer.SetInt(BADGE_REMOVED_COUNT_KEY, numTimesBadgeRemoved);
    writer.SetBool(SEEN_CLOUD_PROMPT_JEWELED_KEY, hasSeenCloudSavePromptForJeweledCrown);
    writer.SetBool(SEEN_CLOUD_PROMPT_TROPHY_KEY, hasSeenCloudSavePromptForTrophy);
    writer.SetBool(NOTIFICATIONS_ENABLED_KEY, notificationsEnabled);
    writer.SetInt(NOTIFICATION_HOUR_KEY, notificationHour);
    writer.SetInt(NOTIFICATION_MINUTE_KEY, notificationMinute);
    writer.SetDateTime(NOTIFICATION_SCHEDULED_DATE_KEY, notificationsScheduledDate);
    // The archives, the prompts and the campaign each save under a prefix of their own, which
    // keeps their keys apart from each other and from the manager's.
    writer.SaveMyDataWithPrefix(archives(), ARCHIVES_PREFIX);
    writer.SaveMyDataWithPrefix(*notificationPrompt, NOTIFICATION_PROMPT_PREFIX);
    writer.SaveMyDataWithPrefix(*inGameReminder, IN_GAME_REMINDER_PREFIX);
    writer.SaveMyDataWithPrefix(*stuckPrompt, STUCK_PROMPT_PREFIX);
    writer.SaveMyDataWithPrefix(*dailyChallengeCampaign, CAMPAIGN_PREFIX);
}

void KVTDailyChallengesManager::LoadMyData(KVTIStorageReader& reader) {
    Base::LoadMyData(reader);
    hasViewedDailyChallengeMenu = reader.GetBool(HAS_VIEWED_MENU_KEY, false);
    uiLastShown = ReadDate(reader, MENU_LAST_SHOWN_KEY);
    currentDailyChallengeIsReplay = reader.GetBool(CURRENT_DEAL_IS_REPLAY_KEY, false);
    numConsecutiveFailedHints = ReadInt(reader, NUM_CONSECUTIVE_FAILED_HINTS_KEY, 0);
    hasShownStuckPromptThisDeal = reader.GetBool(HAS_SHOWN_STUCK_PROMPT_KEY, false);
    hasViewedFirstTrophy = reader.GetBool(HAS_VIEWED_FIRST_TROPHY_KEY, false);
    needsToSeeNonJeweledPrompt = reader.GetBool(NEED_NON_JEWELED_PROMPT_KEY, false);
    // With nothing stored, the non-perfect prompt starts out pending in games that support perfect
    // games. The late-crown prompt above starts as not needed.
    needsToShowNonPerfectPrompt =
        reader.GetBool(NEED_PERFECT_PROMPT_KEY, doesGameSupportPerfectGames());
    lastDailyChallengeDealtAtTime = ReadDate(reader, LAST_DEALT_AT_TIME_KEY);
    lastDailyChallengeCalendarViewTime = ReadDate(reader, LAST_CALENDAR_VIEW_TIME_KEY);
    numTimesBadgeRemoved = ReadInt(reader, BADGE_REMOVED_COUNT_KEY, 0);
    hasSeenCloudSavePromptForJeweledCrown = reader.GetBool(SEEN_CLOUD_PROMPT_JEWELED_KEY, false);
    hasSeenCloudSavePromptForTrophy = reader.GetBool(SEEN_CLOUD_PROMPT_TROPHY_KEY, false);
    notificationsEnabled = reader.GetBool(NOTIFICATIONS_ENABLED_KEY, false);
    notificationHour = ReadInt(reader, NOTIFICATION_HOUR_KEY, DEFAULT_NOTIFICATION_HOUR);
    notificationMinute = ReadInt(reader, NOTIFICATION_MINUTE_KEY, DEFAULT_NOTIFICATION_MINUTE);
    notificationsScheduledDate = ReadDate(reader, NOTIFICATION_SCHEDULED_DATE_KEY);
    reader.LoadMyDataWithPrefix(archives(), ARCHIVES_PREFIX);
    // The objects must be created before the four loads below, which dereference them. Creating
    // them after the loads would replace objects that had just received their stored state.
    CreatePromptsAndCampaign();
    reader.LoadMyDataWithPrefix(*notificationPrompt, NOTIFICATION_PROMPT_PREFIX);
    reader.LoadMyDataWithPrefix(*inGameReminder, IN_GAME_REMINDER_PREFIX);
    reader.LoadMyDataWithPrefix(*stuckPrompt, STUCK_PROMPT_PREFIX);
    reader.LoadMyDataWithPrefix(*dailyChallengeCampaign, CAMPAIGN_PREFIX);
}

// Only a small part moves over: two flags and the archives. The keys and the prefix are those of
// SaveMyData, so code that reads a full save can find these values too.
void KVTDailyChallengesManager::SaveFreeToGallionCloudData(KVTIStorageWriter& writer) {
    writer.SetBool(HAS_VIEWED_MENU_KEY, hasViewedDailyChallengeMenu);
    writer.SetBool(NEED_NON_JEWELED_PROMPT_KEY, needsToSeeNonJeweledPrompt);
    writer.SaveMyDataWithPrefix(archives(), ARCHIVES_PREFIX);
}

void KVTDailyChallengesManager::MergeNewDataFromCloud(KVTIStorageReader& newDataFromCloud,
                                                      KVTIStorageReader&) {
    // The cloud's archives are read into a temporary object and then merged. Loading them straight
    // into archives() would overwrite the local record instead of combining the two. The temporary
    // lives only until this method returns, so the pointer passed to the merge must not be kept.
    KVTDailyChallengesArchives cloud;
    newDataFromCloud.LoadMyDataWithPrefix(cloud, ARCHIVES_PREFIX);
    archives().MergeNewDataFromCloud(&cloud);
    // The default of true makes a missing key change nothing; only a stored false clears the flag.
    // Local true with cloud false gives false, while local false with cloud true stays false, so a
    // merge does not bring the prompt back.
    if (!newDataFromCloud.GetBool(NEED_NON_JEWELED_PROMPT_KEY, true))
        needsToSeeNonJeweledPrompt = false;
    // These two flags can only be switched on by a merge. A cloud copy that lacks the key, or
    // holds false, leaves the local value alone.
    if (newDataFromCloud.GetBool(HAS_VIEWED_MENU_KEY, false)) hasViewedDailyChallengeMenu = true;
    if (newDataFromCloud.GetBool(HAS_VIEWED_FIRST_TROPHY_KEY, false)) hasViewedFirstTrophy = true;
}

void KVTDailyChallengesManager::ResetToFTUE() {
    hasViewedDailyChallengeMenu = false;
    notificationsEnabled = false;
    currentDailyChallengeIsReplay = false;
    hasShownStuckPromptThisDeal = false;
    hasViewedFirstTrophy = false;
    needsToSeeNonJeweledPrompt = false;
    uiLastShown = DateTime::MinValue();
    // MinValue is also what ReadDate gives for a missing key, so after a reset the dates look as
    // they do when nothing was ever stored.
    notificationsScheduledDate = DateTime::MinValue();
    lastDailyChallengeDealtAtTime = DateTime::MinValue();
    lastDailyChallengeCalendarViewTime = DateTime::MinValue();
    numConsecutiveFailedHints = 0;
    // The time of day returns to the same defaults that LoadMyData uses when nothing is stored.
    notificationHour = DEFAULT_NOTIFICATION_HOUR;
    notificationMinute = DEFAULT_NOTIFICATION_MINUTE;
    // The day records live in the archives and not in the fields above, so they need a clearing of
    // their own.
    archives().ClearAllData();
}

}  // namespace KVT::Common
