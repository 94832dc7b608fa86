// Saving and loading the manager's keys, the record that moves to the other
// edition of the app, the cloud merge and the account reset.
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace KVT::Common {

using System::DateTime;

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
    writer.SaveMyDataWithPrefix(archives(), ARCHIVES_PREFIX);
    writer.SaveMyDataWithPrefix(*notificationPrompt, NOTIFICATION_PROMPT_PREFIX);
    writer.SaveMyDataWithPrefix(*inGameReminder, IN_GAME_REMINDER_PREFIX);
    writer.SaveMyDataWithPrefix(*stuckPrompt, STUCK_PROMPT_PREFIX);
    writer.SaveMyDataWithPrefix(*dailyChallengeCampaign, CAMPAIGN_PREFIX);
}

void KVTDailyChallengesManager::LoadMyData(KVTIStorageReader& reader) {
    Base::LoadMyData(reader);
    const DateTime none = DateTime::MinValue();
    hasViewedDailyChallengeMenu = reader.GetBool(HAS_VIEWED_MENU_KEY, false);
    uiLastShown = reader.GetDateTime(MENU_LAST_SHOWN_KEY, none);
    currentDailyChallengeIsReplay = reader.GetBool(CURRENT_DEAL_IS_REPLAY_KEY, false);
    numConsecutiveFailedHints = reader.GetInt(NUM_CONSECUTIVE_FAILED_HINTS_KEY, 0);
    hasShownStuckPromptThisDeal = reader.GetBool(HAS_SHOWN_STUCK_PROMPT_KEY, false);
    hasViewedFirstTrophy = reader.GetBool(HAS_VIEWED_FIRST_TROPHY_KEY, false);
    needsToSeeNonJeweledPrompt = reader.GetBool(NEED_NON_JEWELED_PROMPT_KEY, false);
    needsToShowNonPerfectPrompt =
        reader.GetBool(NEED_PERFECT_PROMPT_KEY, doesGameSupportPerfectGames());
    lastDailyChallengeDealtAtTime = reader.GetDateTime(LAST_DEALT_AT_TIME_KEY, none);
    lastDailyChallengeCalendarViewTime = reader.GetDateTime(LAST_CALENDAR_VIEW_TIME_KEY, none);
    numTimesBadgeRemoved = reader.GetInt(BADGE_REMOVED_COUNT_KEY, 0);
    hasSeenCloudSavePromptForJeweledCrown = reader.GetBool(SEEN_CLOUD_PROMPT_JEWELED_KEY, false);
    hasSeenCloudSavePromptForTrophy = reader.GetBool(SEEN_CLOUD_PROMPT_TROPHY_KEY, false);
    notificationsEnabled = reader.GetBool(NOTIFICATIONS_ENABLED_KEY, false);
    notificationHour = reader.GetInt(NOTIFICATION_HOUR_KEY, DEFAULT_NOTIFICATION_HOUR);
    notificationMinute = reader.GetInt(NOTIFICATION_MINUTE_KEY, DEFAULT_NOTIFICATION_MINUTE);
    notificationsScheduledDate = reader.GetDateTime(NOTIFICATION_SCHEDULED_DATE_KEY, none);
    reader.LoadMyDataWithPrefix(archives(), ARCHIVES_PREFIX);
    CreatePromptsAndCampaign();
    reader.LoadMyDataWithPrefix(*notificationPrompt, NOTIFICATION_PROMPT_PREFIX);
    reader.LoadMyDataWithPrefix(*inGameReminder, IN_GAME_REMINDER_PREFIX);
    reader.LoadMyDataWithPrefix(*stuckPrompt, STUCK_PROMPT_PREFIX);
    reader.LoadMyDataWithPrefix(*dailyChallengeCampaign, CAMPAIGN_PREFIX);
}

void KVTDailyChallengesManager::SaveFreeToGallionCloudData(KVTIStorageWriter& writer) {
    writer.SetBool(HAS_VIEWED_MENU_KEY, hasViewedDailyChallengeMenu);
    writer.SetBool(NEED_NON_JEWELED_PROMPT_KEY, needsToSeeNonJeweledPrompt);
    writer.SaveMyDataWithPrefix(archives(), ARCHIVES_PREFIX);
}

void KVTDailyChallengesManager::MergeNewDataFromCloud(KVTIStorageReader& newDataFromCloud,
                                                      KVTIStorageReader&) {
    KVTDailyChallengesArchives cloud;
    newDataFromCloud.LoadMyDataWithPrefix(cloud, ARCHIVES_PREFIX);
    archives().MergeNewDataFromCloud(&cloud);
    if (!newDataFromCloud.GetBool(NEED_NON_JEWELED_PROMPT_KEY, true))
        needsToSeeNonJeweledPrompt = false;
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
    notificationsScheduledDate = DateTime::MinValue();
    lastDailyChallengeDealtAtTime = DateTime::MinValue();
    lastDailyChallengeCalendarViewTime = DateTime::MinValue();
    numConsecutiveFailedHints = 0;
    notificationHour = DEFAULT_NOTIFICATION_HOUR;
    notificationMinute = DEFAULT_NOTIFICATION_MINUTE;
    archives().ClearAllData();
}

}  // namespace KVT::Common
