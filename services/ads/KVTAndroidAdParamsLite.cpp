/*
 * Answers ad param lookups by calling a plug-in object over the Android bridge, with no cache on
 * this side. The constructor hands that object a proxy whose ready call is queued to the main
 * thread and ends in OnAdParamsReady. Proxy, queued task and provider share one small state
 * object, which lets the first two outlive the provider.
 */
#include "services/ads/KVTAndroidAdParamsLite.h"

#include "foundations/dispatch/KVTThreadManager.h"

namespace KVT::Common {

using namespace Platform::Android;

namespace {

class KVTAdParamsLiteCallback final : public KVTIAndroidProxy {
public:
    explicit KVTAdParamsLiteCallback(std::shared_ptr<KVTAndroidAdParamsLite::Callback> state)
        : state_(std::move(state)) {}
    std::string interfaceName() const override {
        return KVTAndroidAdParamsLite::KVT_AD_PARAMS_LITE_CALLBACK_ANDROID_CLASS_NAME;
    }
    // On the plug-in's thread: the signal moves to the main thread, where it
    // runs once.
    KVTAndroidValue Invoke(const std::string& method,
                           const std::vector<KVTAndroidValue>&) override {
        // Other method names are answered with an empty value.
        if (method != "OnAdParamsReady") return {};
        // The task holds the shared state, not the provider, so it stays valid if the provider is
        // destroyed while it waits.
        KVTThreadManager::ExecuteOnMainThread([state = state_] { state->CallAdParamReadyCB(); });
        return {};
    }

private:
    std::shared_ptr<KVTAndroidAdParamsLite::Callback> state_;
};

}  // namespace

KVTAndroidAdParamsLite::KVTAndroidAdParamsLite(KVTIAndroidCallBridge& bridge,
                                               const std::string& fileName)
    : bridge_(bridge), argNativeCB(std::make_shared<Callback>()) {
    // Set before the plug-in object is created, so a signal sent during its construction already
    // finds the callback.
    argNativeCB->cb = [this] { OnAdParamsReady(); };
    const auto proxy = bridge_.CreateProxy(std::make_shared<KVTAdParamsLiteCallback>(argNativeCB));
    androidLiteParams = bridge_.New(KVT_AD_PARAMS_LITE_ANDROID_CLASS_NAME, {fileName, proxy});
}

// A signal still queued finds no provider.
KVTAndroidAdParamsLite::~KVTAndroidAdParamsLite() {
    // The field has no lock, so the provider must be destroyed on the main thread, where queued
    // signals read it.
    argNativeCB->cb = nullptr;
}

std::string KVTAndroidAdParamsLite::GetString(const std::string& key, const std::string& def) {
    return AsText(
        bridge_.Call(androidLiteParams, "GetAdParamLiteString", {key, def}, KVTAndroidKind::Text),
        def);
}
std::int32_t KVTAndroidAdParamsLite::GetInt(const std::string& key, std::int32_t def) {
    return AsInt(
        bridge_.Call(androidLiteParams, "GetAdParamLiteInt", {key, def}, KVTAndroidKind::Int), def);
}
bool KVTAndroidAdParamsLite::GetBool(const std::string& key, bool def) {
    return AsBool(
        bridge_.Call(androidLiteParams, "GetAdParamLiteBool", {key, def}, KVTAndroidKind::Bool),
        def);
}
std::vector<std::string> KVTAndroidAdParamsLite::GetArray(const std::string& key) {
    // The array crosses the bridge as text: {"arraydata":["a","b"]} becomes "a" and "b".
    return AdParamArrayWrapperStringToArray(AsText(bridge_.Call(
        androidLiteParams, "GetAdParamLiteArray", {key, std::string()}, KVTAndroidKind::Text)));
}

}  // namespace KVT::Common
