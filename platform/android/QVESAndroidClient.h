#pragma once
// The maker's event-service client on Android: every operation is one call,
// through the by-name Android call bridge, of the native class
// "com.quorvant.qves.QVESController" (static) or of the client object its
// "initQVES" returned, skipped with a neutral answer when its target is
// absent (no bridge, the class missing, no client object). Events go as one
// JSON object; session calls take the table name in lower case. The
// native client reports its user id through the callback object that
// "initQVES" takes, which passes it to the listener.
#include <memory>
#include <string>
#include <vector>

#include "platform/android/KVTIAndroidCallBridge.h"
#include "platform/events/IQVESClient.h"

namespace KVT::Platform::Android {

class QVESAndroidClient : public Events::IQVESClient {
public:
    static constexpr std::string_view PLUGIN_CLASS = "com.quorvant.qves.QVESController";
    static constexpr std::string_view CALLBACK_INTERFACE = "com.quorvant.qves.qves.QVCallback";

    // The native callback interface: "onQVIDReceived"(String) goes to the
    // listener; "onSuccess" and "onError" are not used. The native side
    // calls it on a thread of its own.
    class AndroidCallbackQVES : public KVTIAndroidProxy {
    public:
        explicit AndroidCallbackQVES(Events::IQVESListener& listener) : listener_(listener) {}
        std::string interfaceName() const override { return std::string(CALLBACK_INTERFACE); }
        KVTAndroidValue Invoke(const std::string& method,
                               const std::vector<KVTAndroidValue>& args) override;
        Events::IQVESListener& listener() const { return listener_; }

    private:
        Events::IQVESListener& listener_;
    };

    QVESAndroidClient();

    void SetQVESVersion(std::string_view version) override;
    void SetEndpoint(std::string_view endpoint) override;
    void SetLogging(bool enabled) override;
    void EnableAutoUploadEvents(std::int32_t maxCacheSize) override;
    bool IsAutoUploadEventsEnabled() override;
    // Throws std::invalid_argument naming "listener" for an empty application name.
    void InitQVES(std::string_view database, std::string_view table,
                  std::string_view applicationName, Events::IQVESListener& listener) override;
    std::string GetSessionID() override;
    std::string GetQVID() override;
    std::string GetCountryISOCode() override;
    void AddEvent(std::string_view eventJson, std::string_view table) override;
    void StartSession(std::string_view table) override;
    void EndSession(std::string_view table) override;
    void UploadEvents() override;

private:
    KVTAndroidValue Static(std::string_view method, const KVTIAndroidCallBridge::Args& arguments,
                           KVTAndroidKind result = KVTAndroidKind::None);
    KVTAndroidValue Object(std::string_view method, const KVTIAndroidCallBridge::Args& arguments,
                           KVTAndroidKind result = KVTAndroidKind::None);
    KVTIAndroidCallBridge* bridge_ = nullptr;
    bool hasClass_ = false;
    KVTAndroidObject activity_;
    KVTAndroidObject plugInstance_;
};

// The advertising-id request of the native utility class: its static
// "RequestDeviceAdvertisingId"; the answer comes back by message, where
// AnswerFromNative asks the same class's "IsLimitAdTrackingEnabled".
class KVTAndroidAdvertisingIdRequest {
public:
    static constexpr std::string_view UTILITY_CLASS = "com.quorvant.kvtraradorevodiveduvo.KVTUtils";
    // Throws what the call throws.
    static void Request();
    static bool IsLimitAdTrackingEnabled();
};

}  // namespace KVT::Platform::Android
