#pragma once
// The helpdesk provider: installs the helpdesk service at start, opens its
// FAQ, FAQ section, single FAQ and conversation screens with the support
// data attached, fetches the count of unread agent replies, and after a
// conversation asks the player to allow notifications so replies can reach
// the device. The service's events may come from any thread; they are handed
// to the main thread before any state is touched.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/base/services/KVTMessageBoxConfig.h"
#include "platform/system/KVTIHelpdeskProvider.h"
#include "platform/system/KVTIHelpshiftService.h"
#include "services/support/KVTCustomerServiceBase.h"

namespace KVT::Common {

// The helpdesk's identifiers; settings of the app's configuration (unset:
// the service is not installed). The API key must be present but is not
// passed on.
struct KVTHelpshiftConfig {
    static constexpr std::string_view API_KEY_SETTING = "HelpdeskApiKey";
    static constexpr std::string_view DOMAIN_NAME_SETTING = "HelpdeskDomainName";
    static constexpr std::string_view APP_ID_SETTING = "HelpdeskAppId";
    std::string apiKey, domainName, appID;
    bool complete() const { return !apiKey.empty() && !domainName.empty() && !appID.empty(); }
};

class KVTHelpshiftProvider : public KVTCustomerServiceBase,
                             public Platform::KVTIHelpdeskProvider,
                             public Platform::KVTIHelpshiftEventsListener {
public:
    static constexpr const char* HELPSHIFT_CONTACT_US_ALWAYS = "ALWAYS";
    static constexpr const char* HELPSHIFT_CONTACT_US_AFTER_FAQ = "AFTER_VIEWING_FAQS";
    static constexpr const char* HELPSHIFT_CONTACT_US_AFTER_MARK_ANSWER_UNHELPFUL =
        "AFTER_MARKING_ANSWER_UNHELPFUL";
    static constexpr const char* HELPSHIFT_CONTACT_US_NEVER = "NEVER";
    static constexpr const char* HELPSHIFT_HSCUSTOMMETADATAKEY = "customMetadata";
    static constexpr const char* HELPSHIFT_TAGS_KEY = "tags";
    static constexpr int HELPSHIFT_MIN_ANDROID_SDK_VERSION = 24;
    static constexpr const char* HELPSHIFT_MIN_IOS_VERSION = "13.0";

    // What the provider asks of the game manager and the UI. A missing member
    // does nothing.
    struct Services {
        std::function<void(KVTMessageBoxConfig)> showMessageBox;
        std::function<void()> showDontKeepActivitiesPrompt;
        std::function<void()> rebuildSettingsMenu;
        // Runs the given action after every new deal (replays included)
        // until the answered unsubscribe runs: the game logic's new-deal event.
        std::function<std::function<void()>(std::function<void()> onDealt)> watchNewDeals;
    };

    KVTHelpshiftProvider();
    ~KVTHelpshiftProvider() override;

    // The start routine: the service handle, the install, the event receiver.
    virtual void Start();
    // Enabled: the unread callback, the viewed event and the deal hook attach.
    virtual void OnEnable();
    virtual void OnDisable();
    // After every new deal: the badge follows new replies between games.
    void OnGameDealt();

    // The Android API level is at least HELPSHIFT_MIN_ANDROID_SDK_VERSION
    // (the game manager routes support to e-mail below it).
    static bool ApiLevelMeetsRequirements();

    // KVTIHelpdeskProvider (the game manager's view).
    bool DeviceMeetsOSRequirements() const override { return ApiLevelMeetsRequirements(); }
    void GetUnreadMessageCount(std::function<void(int count)> answer) override;
    void ShowFaqs() override;
    void ShowFaqSection(std::string_view section) override;
    void ShowFaqPage(std::string_view publishId) override;
    void ContactUs() override;
    bool HasFaqs() const override { return true; }

    // An event with the unread count whose listeners each hear it once: a
    // listener is removed before it runs, so it may ask again.
    class NotificationCountEvent {
    public:
        void AddOneShotListener(std::function<void(int)> listener) {
            if (listener) listeners_.push_back(std::move(listener));
        }
        void Trigger(int count);

    private:
        std::vector<std::function<void(int)>> listeners_;
    };

    void GetUnreadMessagesCount(std::function<void(int)> callback);
    virtual nlohmann::json GetConfigurationValues() const;
    virtual nlohmann::json GetCustomMetaData() const;
    void DidReceiveUnreadMessagesCount(std::int32_t count);
    void DidReceiveInAppNotificationCount(std::int32_t count);

    // Entry points the platform may call by name with a text.
    void didReceiveUnreadMessagesCount(const std::string& text);
    void didReceiveInAppNotificationCount(const std::string& text);
    void helpshiftSessionBegan();

    // KVTIHelpshiftEventsListener: any thread.
    void HandleHelpshiftEvent(const std::string& eventName,
                              const nlohmann::json& eventData) override;
    void AuthenticationFailedForUser(const std::string&) override {}

    // The debug pass: three frames after it is asked, the keys are checked.
    void RunKeyValidation(int framesLeft = 3);

    KVTHelpshiftConfig config;
    bool outputDebugInformation = false;
    Services services;
    std::int32_t currentMessageCount = 0;
    bool hasStartedConversation = false;

protected:
    // On the main thread.
    void HandleEventOnMainThread(const std::string& eventName, const nlohmann::json& eventData);
    void ShowNotificationPrompt();
    void ShowSettingsPagePrompt();
    void LogSupportClick(const char* type) const;
    bool RefusedForDontKeepActivities() const;

    Platform::KVTIHelpshiftService* service_ = nullptr;

private:
    // The one-shot callbacks of GetUnreadMessagesCount.
    NotificationCountEvent onNotificationCountFetched;
    KVTCustomerServiceBase::ListenerId viewedListener_ = 0;
    std::function<void()> stopWatchingDeals_;
    // Cleared when the provider goes: queued events then do nothing.
    std::shared_ptr<KVTHelpshiftProvider*> alive_;
};

}  // namespace KVT::Common
