// The game manager's launch paths: its start (the launch link, the links that
// arrive while it runs, the survey and introduction prompters), the platform
// services its first update starts, the nickname record, a launch from a local notification, the
// system's low-memory warning, and what follows the loading screen's fade.
#include <nlohmann/json.hpp>

#include "app/TBXGameManager.h"

#include "engine/backend/DeepLinks.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTLinkManager.h"
#include "meta/dailychallenges/KVTDailyChallengesIntroPrompter.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/android/AndroidAppSetIdProvider.h"
#include "platform/events/QVESManager.h"
#include "platform/system/KVTILaunchIntent.h"
#include "player/profile/KVTNickname.h"
#include "player/profile/KVTNicknameConfig.h"
#include "services/privacy/KVTUserDataRightsManager.h"
#include "services/support/KVTAdParamsSurveyDataProvider.h"
#include "services/support/KVTSurveyPrompter.h"
#include "ui/menus/social/KVTSocialManager.h"

namespace KVT::Common {

namespace {

constexpr const char* NOTIFICATION_ID = "parameter_notification_id";
constexpr const char* NOTIFICATION_TIME_INTERVAL = "parameter_notification_time_interval";

// The notification's data as texts: strings as they are, other values in
// their JSON form. None unless the text is a JSON object.
std::optional<KVTLinkManager::NotificationData> ParseNotificationData(const std::string& text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    KVTLinkManager::NotificationData data;
    for (const auto& [key, value] : json.items())
        data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return data;
}

}  // namespace

void TBXGameManager::OnStart() {
    // The link the app was opened with, then every link that arrives while it runs.
    if (const std::string& url = Engine::DeepLinks::LaunchUrl(); !url.empty()) HandleDeepLink(url);
    deepLinkSubscription =
        Engine::DeepLinkSubscription([this](const std::string& url) { HandleDeepLink(url); });
    // Made once: a second start keeps what the first update may have loaded.
    if (!surveyPrompter)
        surveyPrompter = std::make_unique<KVTSurveyPrompter>(
            std::make_unique<KVTAdParamsSurveyDataProvider>(
                SurveyPlayerFacts(), [] { return KVTIAdManager::instance(); }),
            surveyPromptServices);
    if (!dailyChallengesIntroPrompter)
        dailyChallengesIntroPrompter = std::make_unique<KVTDailyChallengesIntroPrompter>();
    if (!nicknameManager) CreateNicknameManager();
}

void TBXGameManager::CreateNicknameManager() {
    using namespace KVT::Common::Nickname;
    // Without the app's HTTP client the record keeps its name but sends nothing.
    std::shared_ptr<KVTINicknameServer> server;
    if (http) server = std::make_shared<KVTNicknameCustomServer>(*http);
    auto record = std::make_unique<KVTNicknameAndroid>(std::move(server), nickname);
    // A confirmed nickname is saved at once, without a cloud upload.
    record->savePreferences = [this] { SavePreferences(true, false, CloudSaveType::DontSave); };
    nicknameManager = std::make_unique<KVTNickname>(std::move(record));
    KVTNicknameConfig::SetNicknameManager(nicknameManager.get());
}

KVTAdParamsSurveyDataProvider::PlayerFacts TBXGameManager::SurveyPlayerFacts() const {
    return {[this] { return isExistingUser; }, [this] { return currVersionInstallDateTime; },
            [this](const std::string& key) -> std::optional<std::string> {
                if (!firebaseRemoteConfig) return std::nullopt;
                return firebaseRemoteConfig->GetRemoteConfigValueString(key, "");
            }};
}

void TBXGameManager::SetStartupServiceActions() {
    SetAction("AndroidAppSetIdProvider.Initialize",
              [] { Platform::Android::AndroidAppSetIdProvider::Initialize(); });
    SetAction("QVESManager.Initialize", [this] {
        // The service refuses an empty name; a scene without one starts
        // without the service rather than failing every first update.
        const std::string name = qvesApplicationName.value().value_or(std::string());
        if (name.empty()) {
            KVTLogger::LogWarning("QVESManager: no application name, the event service stays off");
            return;
        }
        Platform::Events::QVESManager::instance().Initialize(name, enabledQVESAnalyticsForSession);
    });
}

void TBXGameManager::HandleLaunchFromNotification() {
    if (launchIntent == nullptr) return;
    const std::string text = launchIntent->TakeStringExtra("data");
    if (text.empty()) return;
    const auto data = ParseNotificationData(text);
    if (!data) {
        KVTLogger::LogWarning("Notification launch: the data is not a JSON object; dropped");
        return;
    }
    if (auto* links = KVTLinkManager::instance(); links && !links->OnNotificationReceived(*data))
        KVTLogger::LogWarning("Notification launch: the data names no link handler; dropped");
    if (auto* notifications = KVTINotificationManager::instance();
        notifications && notifications->IsSmartNotificationSchedulerEnabled()) {
        notifications->RecordOpenNotificationBoost(KVTDateTime::Now());
        notifications->RecordNotificationOpened(*data);
    }
    if (data->contains(NOTIFICATION_ID)) FireLocalNotificationClicked(*data);
}

void TBXGameManager::FireLocalNotificationClicked(
    const std::map<std::string, std::string, std::less<>>& userInfo) {
    // The card-game form: routed to TreasureData with the notification
    // switch and the id (the framework's time interval is not reported).
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (analytics == nullptr) return;
    Platform::AnalyticsParameters parameters;
    if (auto* notifications = KVTINotificationManager::instance())
        parameters["settings_notifications_enabled"] =
            notifications->GetPermissionStatus() ==
                    KVTINotificationManager::PermissionStatus::Allowed
                ? "True"
                : "False";
    if (auto it = userInfo.find(NOTIFICATION_ID); it != userInfo.end())
        parameters[NOTIFICATION_ID] = it->second;
    analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "NotificationClicked",
                        &parameters);
}

void TBXGameManager::HandleLowMemory() {
    try {
        if (performanceReporter) performanceReporter->HandleLowMemoryCallback();
    } catch (...) {
        KVTLogger::LogCurrentException("ManagerCallbackFailed", "KVTPerformanceReporter");
    }
    try {
        Action("KVTUIManager.HandleLowMemoryCallback").run();
    } catch (...) {
        KVTLogger::LogCurrentException("ManagerCallbackFailed", "KVTUIManager");
    }
}

void TBXGameManager::HandleLoadingScreenGone() {
    ScheduleMemoryCleanup(LOADING_SCREEN_MEMORY_CLEANUP_FRAMES);
    AuthenticateUserIfScheduled(true, LAUNCH_AUTHENTICATION_DELAY);
    OnLoadingScreenDismissed();
}

void TBXGameManager::OnLoadingScreenDismissed() {
    Action("KVTUIManager.AttemptToShowPlayfieldBannerAd").run();
}

void TBXGameManager::AuthenticateUserIfScheduled(bool authenticateFromLaunch, float delay) {
    auto* social = Social::KVTSocialManager::instance();
    auto* timers = dynamic_cast<Timer::KVTTimerManager*>(managers.Find("KVTTimerManager"));
    if (userAuthenticationScheduled && social && social->socialEnabled() && timers) {
        userAuthenticationScheduled = false;
        timers->StartCountdownTimer(delay, [this, authenticateFromLaunch](Timer::KVTTimerBase&) {
            auto* service = Social::KVTSocialManager::instance();
            if (service == nullptr) return;
            if (authenticateFromLaunch)
                service->AuthenticateUser(
                    Social::KVTSocialManager::AuthenticationCallback(
                        [this](bool success) { OnSilentLaunchAuthentication(success); }),
                    true);
            else
                service->AuthenticateUser(Social::KVTSocialManager::AuthenticationCallback(),
                                          false);
        });
        return;
    }
    if (auto* dataRights = KVTUserDataRightsManager::instance())
        dataRights->UserAuthenticatedFromSocialManager(false);
}

void TBXGameManager::OnSilentLaunchAuthentication(bool success) {
    if (auto* dataRights = KVTUserDataRightsManager::instance())
        dataRights->UserAuthenticatedFromSocialManager(success);
}

}  // namespace KVT::Common
