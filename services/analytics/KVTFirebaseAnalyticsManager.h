#pragma once
// The app-analytics sink: holds events until the app-services client is
// ready, makes event and parameter names acceptable to the client (a letter,
// then letters, digits and underscores, at most 40 characters, blanks turned
// into underscores), maps values to the client's kinds (text, 64-bit integer,
// double; a boolean drops the event with an argument error), sets the
// collection switch and consent from the privacy state, and fetches the
// client's instance id.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/analytics/KVTIAppAnalyticsClient.h"
#include "platform/analytics/KVTIThirdPartyDataControl.h"

namespace KVT::Analytics {

// Registers itself as the app-analytics SDK's data control while it lives:
// a deletion of the player's data turns the client's collection off, denies
// its consents and resets its data.
class KVTFirebaseAnalyticsManager : public Platform::KVTIAppAnalyticsDataControl {
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 40;

    // The client becomes usable once the app-services client is ready.
    explicit KVTFirebaseAnalyticsManager(Platform::KVTIAppAnalyticsClient* client = nullptr);
    ~KVTFirebaseAnalyticsManager() override;
    KVTFirebaseAnalyticsManager(const KVTFirebaseAnalyticsManager&) = delete;
    KVTFirebaseAnalyticsManager& operator=(const KVTFirebaseAnalyticsManager&) = delete;

    void Initialize();
    void OnFirebaseInitialized();
    // Throws std::invalid_argument for a value of a kind the client cannot take.
    void LogEvent(std::string_view argEventName, const Platform::TypedAnalyticsParameters* data);
    void LogEvent(std::string_view argEventName,
                  std::optional<std::vector<Platform::KVTAppAnalyticsParameter>> data);
    void SendQueuedEvents();
    static std::optional<std::string> SanitizeFirebaseEventName(std::string_view argName);
    void GetInstanceIdAsync(std::function<void(std::string)> callback);

    bool IsClientReady() const;
    // The data control.
    bool IsReady() const override { return IsClientReady(); }
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    // The client grants or denies its four consents together.
    void SetConsentDenied(ConsentType type) override;
    void ResetAnalyticsData() override;
    const std::optional<std::string>& instanceId() const { return instanceId_; }
    std::size_t queuedEvents() const { return firebaseAnalyticsEventQueue_.size(); }
    // Whether the user opted out under the CCPA designation (unset: no).
    std::function<bool()> ccpaHasUserOptedOut;

private:
    Platform::KVTIAppAnalyticsClient* client_;
    std::deque<
        std::pair<std::string, std::optional<std::vector<Platform::KVTAppAnalyticsParameter>>>>
        firebaseAnalyticsEventQueue_;
    std::optional<std::string> instanceId_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace KVT::Analytics
