#include "platform/android/QVESAndroidClient.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform::Android {

namespace {

std::string Text(const KVTJavaValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

QVESAndroidClient::QVESAndroidClient() : bridge_(KVTIJavaBridge::Instance()) {
    if (bridge_ == nullptr) return;
    activity_ = bridge_->CurrentActivity();
    hasClass_ = bridge_->HasClass(PLUGIN_CLASS);
}

KVTJavaValue QVESAndroidClient::Static(std::string_view method,
                                       const std::vector<KVTJavaValue>& arguments) {
    if (bridge_ == nullptr || !hasClass_) return {};
    return bridge_->CallStatic(PLUGIN_CLASS, method, arguments);
}

KVTJavaValue QVESAndroidClient::Object(std::string_view method,
                                       const std::vector<KVTJavaValue>& arguments) {
    if (bridge_ == nullptr || !plugInstance_) return {};
    return bridge_->CallObject(plugInstance_, method, arguments);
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
    const auto answer = Static("isAutoUploadEventsEnabled", {});
    const auto* on = std::get_if<bool>(&answer);
    return on != nullptr && *on;
}

void QVESAndroidClient::InitQVES(std::string_view database, std::string_view table,
                                 std::string_view applicationName) {
    if (applicationName.empty()) throw std::invalid_argument("listener");
    if (bridge_ == nullptr || !hasClass_) return;
    const KVTJavaObject callback = bridge_->MakeProxy(CALLBACK_INTERFACE);
    const auto answer = Static("initQVES", {activity_, std::string(database), std::string(table),
                                            std::string(applicationName), callback});
    const auto* object = std::get_if<KVTJavaObject>(&answer);
    plugInstance_ = object ? *object : KVTJavaObject{};
    if (!plugInstance_) EngineLogError("QVES: InitQVES() FAILED");
}

std::string QVESAndroidClient::GetSessionID() {
    return Text(Static("getSessionID", {}));
}

std::string QVESAndroidClient::GetQVID() {
    return Text(Object("getQVID", {}));
}

std::string QVESAndroidClient::GetCountryISOCode() {
    return Text(Static("getCountryISOCode", {activity_}));
}

void QVESAndroidClient::AddEvent(std::string_view eventJson, std::string_view table) {
    if (!plugInstance_) return;
    Static("addEventFromJson", {std::string(eventJson), std::string(table)});
}

void QVESAndroidClient::StartSession(std::string_view table) {
    Object("startSession", {Lower(table)});
}

void QVESAndroidClient::EndSession(std::string_view table) {
    Object("endSession", {Lower(table)});
}

void QVESAndroidClient::UploadEvents() {
    Object("uploadEvents", {});
}

void KVTAndroidAdvertisingIdRequest::Request() {
    auto* bridge = KVTIJavaBridge::Instance();
    if (bridge == nullptr) return;
    bridge->CallStatic(UTILITY_CLASS, "RequestDeviceAdvertisingId", {});
}

bool KVTAndroidAdvertisingIdRequest::IsLimitAdTrackingEnabled() {
    auto* bridge = KVTIJavaBridge::Instance();
    if (bridge == nullptr) return false;
    const auto answer = bridge->CallStatic(UTILITY_CLASS, "IsLimitAdTrackingEnabled", {});
    const auto* limited = std::get_if<bool>(&answer);
    return limited != nullptr && *limited;
}

}  // namespace KVT::Platform::Android
