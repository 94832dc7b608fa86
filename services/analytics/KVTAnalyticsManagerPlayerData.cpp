// The framework's common player parameters, in their order, each under its
// condition. A feature without a manager in this app adds nothing.
#include <cstdio>

#include "foundations/engine_bound/KVTScreen.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/extensions/DateTimeExtensions.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIAuthenticationManager.h"
#include "game/base/services/KVTIBrainTrainingEventsManager.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIJigsawEventsManager.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "platform/android/AndroidAppSetIdProvider.h"
#include "services/analytics/KVTAnalyticsManager.h"
#include "services/analytics/KVTAppsFlyerManager.h"
#include "services/analytics/TreasureDataManager.h"
#include "services/remoteconfig/KVTABTestManager.h"

namespace KVT::Analytics {

namespace {

std::int64_t Seconds(const System::DateTime& date) {
    return Extensions::SecondsSinceEpoch(date);
}

// The invariant culture's general date and time: month/day/year hours:minutes:seconds.
std::string InvariantGeneralDateTime(const System::DateTime& t) {
    char text[40];
    // Pads each field with zeros to a fixed width, so 9 March 2024 at 7:05:02 reads "03/09/2024
    // 07:05:02". snprintf cuts longer text to the buffer and still terminates it.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.Month(), t.Day(), t.Year(),
                  t.Hour(), t.Minute(), t.Second());
    return text;
}

const char* OnOff(bool on) {
    return on ? "On" : "Off";
}

// The A/B tests' entries go straight into the event's dictionary, so a
// bucket parameter that clashes with an earlier entry is noticed.
struct ABTestEntries : Common::KVTABTestManager::PlayerDataEntries {
    // Keeps a reference to the caller's dictionary, so this adapter must not outlive it.
    explicit ABTestEntries(KVTAnalyticsDictionary& d) : data(d) {}
    bool Contains(std::string_view key) const override { return data.Contains(key); }
    void Set(std::string_view key, std::string value) override { data.Set(key, std::move(value)); }
    KVTAnalyticsDictionary& data;
};

}  // namespace

// Draws on three kinds of source: the manager's own state, the callbacks in facts, and the shared
// service instances. An unset callback either leaves its key out or falls back to another source,
// as chosen entry by entry. The call is not repeatable without effect, because it uses up a
// sequence number.
void KVTAnalyticsManager::PopulatePlayerData(KVTAnalyticsDictionary& data) {
    if (treasureDataManager != nullptr) {
        const auto& td = *treasureDataManager;
        // The id and date of the previous session go in together; with a missing or empty id the
        // date is left out too.
        if (td.previousSessionID && !td.previousSessionID->empty()) {
            data.Set("previous_session_id", *td.previousSessionID);
            data.Set("previous_session_date", Seconds(td.previousSessionDate));
        }
        // MinValue stands for no recorded first session, so the key is omitted rather than sent
        // with a meaningless time.
        if (td.firstSessionDate != System::DateTime::MinValue())
            data.Set("first_time_played", Seconds(td.firstSessionDate));
    }
    if (facts.oldestAppVersionRan) data.Set("initial_install_version", facts.oldestAppVersionRan());
    // The event gets the number held before the increment: if the counter is 5, this event carries
    // 5 and the next call starts from 6. Calling this twice for one event would leave a gap in the
    // sequence.
    data.Set("eventsequence", static_cast<std::int32_t>(eventSequenceNumber++));
    {
        const auto [width, height] =
            facts.screenSize ? facts.screenSize()
                             : std::pair{Common::KVTScreen::width(), Common::KVTScreen::height()};
        // Only a width strictly greater than the height counts as landscape: 1920 by 1080 is
        // landscape, while a square 1080 by 1080 screen is portrait.
        data.Set("device_orientation", std::string(height < width ? "landscape" : "portrait"));
        data.Set("device_width", static_cast<std::int32_t>(width));
        data.Set("device_height", static_cast<std::int32_t>(height));
    }
    data.Set("device_ram", static_cast<std::int32_t>(Common::KVTUtil::GetDeviceRAMSize()));
    data.Set("device_is_tablet",
             std::string(Common::KVTUtil::IsDeviceTablet() ? "tablet" : "phone"));
    // This time is sent as formatted text, unlike the dates around it, which go through Seconds.
    data.Set("localtime", InvariantGeneralDateTime(Common::KVTDateTime::Now()));
    data.Set("game_version", Common::KVTUtil::versionFull());
    // This key is present on every call; the fixed text is used only when no callback is set.
    data.Set("data_rights", facts.dataRights ? facts.dataRights() : std::string("ROWConsent"));
    if (facts.gameOverPromptEnabled)
        data.Set("parameter_game_over_prompt_enabled", facts.gameOverPromptEnabled());
    // A default-constructed date means no daily challenge has been dealt, so both a missing
    // manager and an unplayed feature leave the key out.
    if (auto* daily = Common::KVTIDailyChallengesManager::instance();
        daily != nullptr && daily->GetLastDailyChallengeDealtAtTime() != System::DateTime())
        data.Set("last_daily_challenge_date", Seconds(daily->GetLastDailyChallengeDealtAtTime()));
    // An unset callback and a callback without a result end the same way, with neither puzzle key
    // added.
    if (const auto puzzles = facts.puzzleProgress ? facts.puzzleProgress() : std::nullopt) {
        data.Set("puzzle_backgroundsunlocked", puzzles->first);
        data.Set("puzzle_piecesearned", puzzles->second);
    }
    // Three states are possible: on, off and unknown. Unknown adds no key, so a reader can tell it
    // from "Off".
    if (facts.seasonalPromptNotificationsEnabled)
        if (const auto on = facts.seasonalPromptNotificationsEnabled())
            data.Set("setting_seasonalprompt", std::string(OnOff(*on)));
    const auto migration = facts.migration ? facts.migration() : std::nullopt;
    // The flag is sent for players who did not migrate as well, as false; only the version and
    // date depend on a migration being known.
    data.Set("migrated_user", migration.has_value());
    if (migration) {
        data.Set("migrated_version", migration->first);
        data.Set("migrated_date", Seconds(migration->second));
    }
    if (facts.progressionPlayerData) {
        // The callback fills a separate collection that is then merged, so it does not see the
        // entries already in the event. The other SetAll blocks in this method work the same way.
        Common::KVTPlayerData progression;
        facts.progressionPlayerData(progression);
        data.SetAll(progression);
    }
    if (auto* timedEvents = Common::KVTITimedEventLibraryManager::instance()) {
        Common::KVTPlayerData entries;
        timedEvents->PopulatePlayerData(entries);
        data.SetAll(entries);
    }
    AddEventManagersPlayerData(data);
    if (auto* abTests = Common::KVTABTestManager::instance()) {
        // Unlike its neighbours, this source writes through the adapter into the live dictionary,
        // so its Contains calls see everything added above. Moving this block earlier would hide
        // some of those entries from it.
        ABTestEntries entries(data);
        abTests->PopulatePlayerData(entries);
    }
    if (facts.remoteConfigTestBuckets) {
        Common::KVTPlayerData buckets;
        facts.remoteConfigTestBuckets(buckets);
        data.SetAll(buckets);
    }
    // The instance is used without a null check, so the enabled test has to come first.
    if (Common::KVTIGoalsManager::IsGoalsEnabled()) {
        Common::KVTPlayerData goals;
        Common::KVTIGoalsManager::instance()->PopulatePlayerData(goals);
        data.SetAll(goals);
    }
    // The key is present whenever the manager exists, but its value is empty until the attribution
    // client has been initialized with its service bit on.
    if (appsFlyerManager != nullptr) data.Set("AppsFlyerId", appsFlyerManager->GetAppsFlyerId());
    if (appsFlyerStatus) data.Set("parameter_af_status", *appsFlyerStatus);
    if (appsFlyerMediaSource) data.Set("parameter_af_media_source", *appsFlyerMediaSource);
    if (appsFlyerCampaign) data.Set("parameter_af_campaign", *appsFlyerCampaign);
    // A missing id and an empty one are treated alike: both send "n/a" here and suppress the
    // tracking keys further down.
    const bool hasId = advertisingID_ && !advertisingID_->empty();
    data.Set("idfa", hasId ? *advertisingID_ : std::string("n/a"));
    // The ad library's facts come from the ad manager unless the app names
    // another source.
    auto* ads = Common::KVTIAdManager::instance();
    {
        // The callback wins outright when it is set, even if it returns empty texts; the ad
        // manager is not asked to fill the gaps. With neither source the pair is empty, and each
        // empty half is dropped separately below.
        const auto [gender, ageRange] =
            facts.demographics ? facts.demographics()
            : ads != nullptr ? std::pair{ads->GetDemographicGender(), ads->GetDemographicAgeRange()}
                             : std::pair<std::string, std::string>{};
        if (!gender.empty()) data.Set("demo_gender_2", gender);
        if (!ageRange.empty()) data.Set("demo_age_range_2", ageRange);
    }
    if (hasId) {
        data.Set("limit_ad_tracking", !advertisingTrackingLimited_);
        // A callback that is set but has no value yields 0 and does not fall through to the ad
        // manager, which is consulted only when the callback is unset.
        data.Set("ad_user_tracking_status", facts.adUserTrackingStatus
                                                ? facts.adUserTrackingStatus().value_or(0)
                                            : ads != nullptr ? ads->GetTrackingAuthorizationStatus()
                                                             : 0);
    }
    data.Set("device_isandroidgo", Common::KVTUtil::IsAndroidGoDevice());
    // Once the provider is available both keys are sent, with empty text for a part that has no
    // value yet.
    if (Platform::Android::AndroidAppSetIdProvider::IsAvailable()) {
        data.Set("app_set_id", Platform::Android::AndroidAppSetIdProvider::AppSetId().value_or(""));
        data.Set("app_set_id_scope",
                 Platform::Android::AndroidAppSetIdProvider::Scope().value_or(""));
    }
    data.Set("td_locale_country", Common::KVTUtil::GetCountryCode(false).value_or(""));
    data.Set("td_locale_lang", Common::KVTUtil::GetLocaleLanguageCode());
    // Uses the same precedence as the demographics, but the key is sent even when no source
    // exists.
    data.Set("qv_global_id", facts.crossAppUserId ? facts.crossAppUserId()
                             : ads != nullptr     ? ads->GetQVXID()
                                                  : std::string());
    // An unknown setting adds nothing. This one is sent as a boolean, whereas the event popup
    // setting below is sent as "On" or "Off" text.
    if (facts.notificationsEnabled)
        if (const auto on = facts.notificationsEnabled())
            data.Set("settings_notifications_enabled", *on);
    if (facts.eventPopupsEnabled)
        if (const auto on = facts.eventPopupsEnabled())
            data.Set("setting_event_popup", std::string(OnOff(*on)));
    // Availability is tested before the instance is dereferenced, as no null check follows.
    if (Common::KVTIAuthenticationManager::IsFeatureAvailable()) {
        Common::KVTPlayerData account;
        Common::KVTIAuthenticationManager::instance()->PopulatePlayerData(account);
        data.SetAll(account);
    }
}

// The event managers' entries, each while its feature is available, in the
// order weekly, holiday, travel, travel souvenir, brain training, jigsaw.
void KVTAnalyticsManager::AddEventManagersPlayerData(KVTAnalyticsDictionary& data) const {
    // The pointer argument only carries the manager's type for template deduction; it is unnamed
    // and never dereferenced, which is why null is passed. A manager type used here needs static
    // IsFeatureAvailable and instance functions and a PopulatePlayerData member.
    const auto add = [&data]<typename Manager>(Manager*) {
        if (!Manager::IsFeatureAvailable()) return;
        Common::KVTPlayerData entries;
        Manager::instance()->PopulatePlayerData(entries);
        data.SetAll(entries);
    };
    add(static_cast<Common::KVTIWeeklyEventsManager*>(nullptr));
    add(static_cast<Common::KVTIHolidayEventsManager*>(nullptr));
    add(static_cast<Common::KVTITravelEventsManager*>(nullptr));
    add(static_cast<Common::KVTITravelSouvenirEventsManager*>(nullptr));
    add(static_cast<Common::KVTIBrainTrainingEventsManager*>(nullptr));
    add(static_cast<Common::KVTIJigsawEventsManager*>(nullptr));
}

}  // namespace KVT::Analytics
