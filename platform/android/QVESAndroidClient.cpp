/*
 * Forwards event-service operations to the native plug-in by name. The constructor takes the
 * bridge and the activity, InitQVES obtains the client object, and from then on Static calls the
 * class and Object calls that object. Both helpers turn a KVTAndroidException into a log line and
 * an empty value, which the getters read as false or empty text. The advertising-id request at the
 * end stands apart: it looks the bridge up on each call and lets exceptions through.
 */
#include "platform/android/QVESAndroidClient.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/android/KVTAndroidException.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform::Android {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: passing std::tolower a negative char, as a non-ASCII
    // byte may be, is undefined behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

KVTAndroidValue QVESAndroidClient::AndroidCallbackQVES::Invoke(
    const std::string& method, const std::vector<KVTAndroidValue>& args) {
    // Other callback names are accepted and ignored. A missing or non-text argument still reaches
    // the listener, as an empty id.
    if (method == "onQVIDReceived")
        listener_.OnQVIDReceived(args.empty() ? std::string() : AsText(args.front()));
    return {};
}

QVESAndroidClient::QVESAndroidClient() : bridge_(KVTIAndroidCallBridge::Instance()) {
    // The bridge is looked up once, so one registered after construction is not seen by this
    // client, which then skips its calls for life.
    if (bridge_ == nullptr) return;
    // Assumed present without a check; the first static call that throws clears it.
    hasClass_ = true;
    try {
        // On failure activity_ stays the empty reference and the client remains usable; later
        // calls pass that empty reference along.
        activity_ = bridge_->CurrentActivity();
    } catch (const KVTAndroidException& e) {
        EngineLogError(std::string("QVES: no current activity: ") + e.what());
    }
}

KVTAndroidValue QVESAndroidClient::Static(std::string_view method,
                                          const KVTIAndroidCallBridge::Args& arguments,
                                          KVTAndroidKind result) {
    if (bridge_ == nullptr || !hasClass_) return {};
    try {
        return bridge_->CallStatic(std::string(PLUGIN_CLASS), std::string(method), arguments,
                                   result);
    } catch (const KVTAndroidException& e) {
        // The plug-in is not in this build: every later call is skipped.
        EngineLogError(std::string("QVES: ") + e.what());
        // Nothing sets this back to true, so one throw from a static method also makes a later
        // InitQVES return early. Calls on an existing client object do not look at this flag.
        hasClass_ = false;
        return {};
    }
}

KVTAndroidValue QVESAndroidClient::Object(std::string_view method,
                                          const KVTIAndroidCallBridge::Args& arguments,
                                          KVTAndroidKind result) {
    // Before a successful InitQVES the object reference is empty, so session calls, uploads and
    // GetQVID do nothing and answer empty.
    if (bridge_ == nullptr || !plugInstance_) return {};
    try {
        return bridge_->Call(plugInstance_, std::string(method), arguments, result);
    } catch (const KVTAndroidException& e) {
        // Unlike in Static, a failure here disables nothing: the next call on the object is tried
        // again.
        EngineLogError(std::string("QVES: ") + e.what());
        return {};
    }
}

void QVESAndroidClient::SetQVESVersion(std::string_view version) {
    Static("setQVESVersion", {std::string(version)});
}

void QVESAndroidClient::SetEndpoint(std::string_view endpoint) {
    Static("setEndpoint", {std::string(endpoint)});
}

void QVESAndroidClient::SetLogging(bool enabled) {
    Static("setLogging", {enabled});
}

void QVESAndroidClient::EnableAutoUploadEvents(std::int32_t maxCacheSize) {
    Static("enableAutoUploadEvents", {maxCacheSize});
}

bool QVESAndroidClient::IsAutoUploadEventsEnabled() {
    return AsBool(Static("isAutoUploadEventsEnabled", {}, KVTAndroidKind::Bool));
}

void QVESAndroidClient::InitQVES(std::string_view database, std::string_view table,
                                 std::string_view applicationName,
                                 Events::IQVESListener& listener) {
    // Checked ahead of the bridge, so an empty application name throws even where the call would
    // otherwise be skipped.
    if (applicationName.empty()) throw std::invalid_argument("listener");
    if (bridge_ == nullptr || !hasClass_) return;
    // The proxy holds the listener by reference, so the listener must outlive every callback the
    // native side may still make, on its own thread.
    const KVTAndroidObject callback =
        bridge_->CreateProxy(std::make_shared<AndroidCallbackQVES>(listener));
    // A skipped or failed call yields an empty value, which AsObject turns into reference 0. A
    // repeated InitQVES that fails this way therefore drops the earlier client object too.
    plugInstance_ = AsObject(Static("initQVES",
                                    {activity_, std::string(database), std::string(table),
                                     std::string(applicationName), callback},
                                    KVTAndroidKind::Object));
    if (!plugInstance_) EngineLogError("QVES: InitQVES() FAILED");
}

std::string QVESAndroidClient::GetSessionID() {
    return AsText(Static("getSessionID", {}, KVTAndroidKind::Text));
}

std::string QVESAndroidClient::GetQVID() {
    return AsText(Object("getQVID", {}, KVTAndroidKind::Text));
}

std::string QVESAndroidClient::GetCountryISOCode() {
    return AsText(Static("getCountryISOCode", {activity_}, KVTAndroidKind::Text));
}

void QVESAndroidClient::AddEvent(std::string_view eventJson, std::string_view table) {
    // The call below is static and needs no object, yet events are dropped until InitQVES has
    // succeeded. The table name goes out as given, not lowered.
    if (!plugInstance_) return;
    Static("addEventFromJson", {std::string(eventJson), std::string(table)});
}

void QVESAndroidClient::StartSession(std::string_view table) {
    // A table given as "Game_Events" is sent as "game_events".
    Object("startSession", {Lower(table)});
}

void QVESAndroidClient::EndSession(std::string_view table) {
    Object("endSession", {Lower(table)});
}

void QVESAndroidClient::UploadEvents() {
    Object("uploadEvents", {});
}

void KVTAndroidAdvertisingIdRequest::Request() {
    auto* bridge = KVTIAndroidCallBridge::Instance();
    if (bridge == nullptr) return;
    // No catch here, so a missing class or method reaches the caller as KVTAndroidException.
    bridge->CallStatic(std::string(UTILITY_CLASS), "RequestDeviceAdvertisingId", {},
                       KVTAndroidKind::None);
}

bool KVTAndroidAdvertisingIdRequest::IsLimitAdTrackingEnabled() {
    auto* bridge = KVTIAndroidCallBridge::Instance();
    if (bridge == nullptr) return false;
    return AsBool(bridge->CallStatic(std::string(UTILITY_CLASS), "IsLimitAdTrackingEnabled", {},
                                     KVTAndroidKind::Bool));
}

}  // namespace KVT::Platform::Android
