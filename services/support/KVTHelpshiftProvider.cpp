#include "services/support/KVTHelpshiftProvider.h"

#include <charconv>
#include <exception>
#include <utility>

#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTINotificationManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {
// A count in the event's data: a number that fits 32 bits.
std::int32_t CountOf(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) throw std::out_of_range("count out of range");
        return static_cast<std::int32_t>(n);
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        std::int32_t n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument("count is not a number");
        return n;
    }
    throw std::invalid_argument("count is not a number");
}
}  // namespace

KVTHelpshiftProvider::KVTHelpshiftProvider()
    : alive_(std::make_shared<KVTHelpshiftProvider*>(this)) {}

KVTHelpshiftProvider::~KVTHelpshiftProvider() {
    *alive_ = nullptr;
    if (service_) service_->SetHelpshiftEventsListener(nullptr);
    if (auto stop = std::exchange(stopWatchingDeals_, {})) stop();
}

bool KVTHelpshiftProvider::ApiLevelMeetsRequirements() {
    int level = KVTUtil::GetAndroidSDKVersionInt();
    // A machine without device facts (a desktop) takes the service's level.
    if (level == 0)
        if (const auto* service = Platform::KVTIHelpshiftService::Instance())
            level = service->DeviceApiLevel();
    return level >= HELPSHIFT_MIN_ANDROID_SDK_VERSION;
}

void KVTHelpshiftProvider::Start() {
    service_ = Platform::KVTIHelpshiftService::Instance();
    if (!ApiLevelMeetsRequirements() || service_ == nullptr) return;
    if (config.complete())
        service_->Install(config.appID, config.domainName, GetConfigurationValues());
    else
        // No helpdesk configured (a desktop build without its identifiers):
        // said once at the debug level; the service stays uninstalled.
        KVTLogger::Log("KVTHelpshiftProvider needs app id");
    service_->SetHelpshiftEventsListener(this);
}

void KVTHelpshiftProvider::OnEnable() {
    customerServiceResponseReceived = [this](std::int32_t count) {
        ReceivedCustomerServiceResponseNotification(count);
    };
    viewedListener_ = AddViewedResponseListener([this] { ViewedResponse(); });
    if (services.watchNewDeals && !stopWatchingDeals_)
        stopWatchingDeals_ = services.watchNewDeals([this] { OnGameDealt(); });
}

void KVTHelpshiftProvider::OnDisable() {
    customerServiceResponseReceived = nullptr;
    RemoveViewedResponseListener(viewedListener_);
    if (auto stop = std::exchange(stopWatchingDeals_, {})) stop();
}

void KVTHelpshiftProvider::OnGameDealt() {
    GetUnreadMessagesCount(nullptr);
}

// [SECTION] opening the helpdesk

bool KVTHelpshiftProvider::RefusedForDontKeepActivities() const {
    if (!KVTUtil::IsDontKeepActivitiesEnabled()) return false;
    if (services.showDontKeepActivitiesPrompt) services.showDontKeepActivitiesPrompt();
    return true;
}

void KVTHelpshiftProvider::LogSupportClick(const char* type) const {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters params{{"Type", type}};
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "Support_Click", &params);
    }
}

void KVTHelpshiftProvider::ShowFaqs() {
    if (RefusedForDontKeepActivities()) return;
    LogSupportClick("HelpshiftFAQ");
    if (service_) service_->ShowFAQs(GetCustomMetaData());
}

void KVTHelpshiftProvider::ShowFaqSection(std::string_view section) {
    if (RefusedForDontKeepActivities()) return;
    if (service_) service_->ShowFAQSection(section, GetCustomMetaData());
}

void KVTHelpshiftProvider::ShowFaqPage(std::string_view publishId) {
    if (RefusedForDontKeepActivities()) return;
    if (service_) service_->ShowSingleFAQ(publishId, GetCustomMetaData());
}

void KVTHelpshiftProvider::ContactUs() {
    LogSupportClick("HelpshiftContactUs");
    if (service_) service_->ShowConversation(GetCustomMetaData());
}

nlohmann::json KVTHelpshiftProvider::GetConfigurationValues() const {
    auto* notifications = KVTINotificationManager::instance();
    return {{"notificationIcon", notifications ? notifications->DefaultSmallIconName() : ""},
            {"notificationLargeIcon", "app_icon"},
            {"enableInAppNotification", true},
            {"enableContactUs", HELPSHIFT_CONTACT_US_ALWAYS}};
}

nlohmann::json KVTHelpshiftProvider::GetCustomMetaData() const {
    nlohmann::json values = GetConfigurationValues();
    nlohmann::json meta = nlohmann::json::object();
    if (serviceDataCenter)
        for (const auto& [title, value] : serviceDataCenter->RetrieveHelpshiftData())
            meta[title] = value;
    values[HELPSHIFT_HSCUSTOMMETADATAKEY] = std::move(meta);
    return values;
}

// [SECTION] unread replies

void KVTHelpshiftProvider::GetUnreadMessagesCount(std::function<void(int)> callback) {
    onNotificationCountFetched.AddOneShotListener(std::move(callback));
    if (ApiLevelMeetsRequirements() && service_) {
        service_->RequestUnreadMessageCount(false);
        return;
    }
    DidReceiveUnreadMessagesCount(0);
}

void KVTHelpshiftProvider::GetUnreadMessageCount(std::function<void(int count)> answer) {
    GetUnreadMessagesCount(std::move(answer));
}

void KVTHelpshiftProvider::NotificationCountEvent::Trigger(int count) {
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& l : listeners) {
        try {
            l(count);
        } catch (const std::exception& e) {
            KVTLogger::LogException("KVTHelpshiftProvider", "unread count listener failed", &e);
        }
    }
}

void KVTHelpshiftProvider::DidReceiveUnreadMessagesCount(std::int32_t count) {
    onNotificationCountFetched.Trigger(count);
}

void KVTHelpshiftProvider::DidReceiveInAppNotificationCount(std::int32_t count) {
    RaiseCustomerServiceResponseReceived(count);
}

void KVTHelpshiftProvider::didReceiveUnreadMessagesCount(const std::string& text) {
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    DidReceiveUnreadMessagesCount(ec == std::errc() ? n : 0);
    (void)end;
}

void KVTHelpshiftProvider::didReceiveInAppNotificationCount(const std::string& text) {
    try {
        DidReceiveInAppNotificationCount(CountOf(nlohmann::json(text)));
    } catch (const std::exception& e) {
        KVTLogger::LogException("KVTHelpshiftProvider", "not a notification count", &e);
    }
}

void KVTHelpshiftProvider::helpshiftSessionBegan() {
    InvokeViewedResponse();
}

// [SECTION] events

void KVTHelpshiftProvider::HandleHelpshiftEvent(const std::string& eventName,
                                                const nlohmann::json& eventData) {
    KVTThreadManager::ExecuteOnMainThread([alive = alive_, eventName, eventData] {
        if (KVTHelpshiftProvider* self = *alive)
            self->HandleEventOnMainThread(eventName, eventData);
    });
}

void KVTHelpshiftProvider::HandleEventOnMainThread(const std::string& eventName,
                                                   const nlohmann::json& eventData) {
    if (eventName == "receivedUnreadMessageCount") {
        std::int32_t count = 0;
        try {
            if (!eventData.is_null() && !(eventData.is_object() && eventData.empty()))
                count = CountOf(eventData.at("count"));
        } catch (const std::exception& e) {
            KVTLogger::LogException("KVTHelpshiftProvider", "malformed unread count", &e);
            DidReceiveUnreadMessagesCount(0);
            return;
        }
        DidReceiveUnreadMessagesCount(count);
        if (count > 0 && count != currentMessageCount) DidReceiveInAppNotificationCount(count);
        currentMessageCount = count;
    } else if (eventName == "conversationStart") {
        hasStartedConversation = true;
    } else if (eventName == "helpshiftSessionStarted") {
        InvokeViewedResponse();
    } else if (eventName == "helpshiftSessionEnded") {
        if (!hasStartedConversation) return;
        auto* notifications = KVTINotificationManager::instance();
        if (notifications && notifications->GetPermissionStatus() ==
                                 KVTINotificationManager::PermissionStatus::NotRequested) {
            ShowNotificationPrompt();
        } else if (notifications && notifications->localNotificationsDenied()) {
            ShowSettingsPagePrompt();
        }
        hasStartedConversation = false;
    }
}

void KVTHelpshiftProvider::ShowNotificationPrompt() {
    if (KVTUtil::GetAndroidSDKVersionInt() < 33) return;
    KVTMessageBoxConfig box;
    box.title = "ALLOW_NOTIFICATIONS_TITLE";
    box.message = "SUPPORT_ALLOW_NOTIFICATIONS_MESSAGE";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_AppIcon_";
    box.button1 = {"NO_THANKS", {}, KVTMessageBoxButton::ButtonColor::Grey};
    box.button2 = {"YES",
                   [] {
                       auto* n = KVTINotificationManager::instance();
                       if (!n) return;
                       n->RegisterForLocalNotifications([](bool enabled) {
                           auto* m = KVTINotificationManager::instance();
                           if (enabled && m) m->RefreshLocalNotifications();
                       });
                   },
                   KVTMessageBoxButton::ButtonColor::Green};
    if (services.showMessageBox) services.showMessageBox(std::move(box));
}

void KVTHelpshiftProvider::ShowSettingsPagePrompt() {
    KVTMessageBoxConfig box;
    box.title = "ALLOW_NOTIFICATIONS_TITLE";
    box.message = "ALLOW_NOTIFICATIONS_MESSAGE";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
    box.button1 = {"NO_THANKS",
                   [rebuild = services.rebuildSettingsMenu] {
                       if (rebuild) rebuild();
                   },
                   KVTMessageBoxButton::ButtonColor::Red};
    box.button2 = {"YES", [] { KVTUtil::OpenAppNotificationsPage(); },
                   KVTMessageBoxButton::ButtonColor::Green};
    if (services.showMessageBox) services.showMessageBox(std::move(box));
}

void KVTHelpshiftProvider::RunKeyValidation(int framesLeft) {
    if (framesLeft > 0) {
        KVTThreadManager::ExecuteOnNextDoUpdateRegardlessOfCurrentThread(
            [alive = alive_, framesLeft] {
                if (KVTHelpshiftProvider* self = *alive) self->RunKeyValidation(framesLeft - 1);
            });
        return;
    }
    if (serviceDataCenter) serviceDataCenter->ValidateUniqueKeys();
}

}  // namespace KVT::Common
