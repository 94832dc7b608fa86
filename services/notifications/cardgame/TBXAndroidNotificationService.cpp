/*
 * Adds the card game's channels to those the framework creates, each behind its own feature check.
 * Names, descriptions and support flags are read through virtual calls, so a derived game can
 * rename or switch a channel without touching this code.
 */
#include "services/notifications/cardgame/TBXAndroidNotificationService.h"

#include "competition/services/TBXILeaguesManager.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"

namespace TBX::Notifications {

void TBXAndroidNotificationService::CreateNotificationChannels() {
    if (!hasDevice() || ApiLevel() < ANDROID_NOTIFICATION_CHANNELS_VERSION) return;
    KVTAndroidNotificationService::CreateNotificationChannels();
    auto* leagues = Leagues::TBXILeaguesManager::instance();
    const bool leaguesEnabled = Leagues::TBXILeaguesManager::IsLeaguesEnabled();
    // The flag is tested first here and below, so the manager is asked nothing while leagues are
    // off.
    if (leaguesEnabled && leagues->areSeasonsActive() && SeasonsNotificationSupported())
        CreateChannel(TBXNotificationManager::NOTIFICATION_CHANNEL_ID_SEASONS, SeasonsChannelName(),
                      SeasonsChannelDescription());
    // The support flag is false in this class, so this channel appears only where a derived
    // service overrides it.
    if (leaguesEnabled && leagues->specialOpponentManager() != nullptr &&
        SpecialOpponentsNotificationSupported())
        CreateChannel(TBXNotificationManager::NOTIFICATION_CHANNEL_ID_SPECIAL_OPPONENTS,
                      SpecialOpponentsChannelName(), SpecialOpponentsChannelDescription());
    // Calling an empty std::function throws, so an unset hook counts as no collection.
    if (dynamicEventCollectionPresent && dynamicEventCollectionPresent())
        CreateChannel(TBXNotificationManager::NOTIFICATION_CHANNEL_ID_DYNAMIC_EVENTS,
                      DynamicEventsChannelName(), DynamicEventsChannelDescription());
}

}  // namespace TBX::Notifications
