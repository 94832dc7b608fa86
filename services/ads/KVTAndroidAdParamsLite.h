#pragma once
// The ad params without the ad library: the maker's Android plug-in object
// that only loads the params, asked at every lookup through the Android
// bridge; its ready call comes on the plug-in's thread and is delivered
// once, on the main thread.
#include <memory>

#include "platform/android/KVTIAndroidCallBridge.h"
#include "services/ads/KVTAdParamsProvider.h"

namespace KVT::Common {

class KVTAndroidAdParamsLite final : public KVTAdParamsProvider {
public:
    static constexpr const char* KVT_AD_PARAMS_LITE_ANDROID_CLASS_NAME =
        "com.quorvant.kvtraradorevodiveduvo.KVTAdParamsLite";
    static constexpr const char* KVT_AD_PARAMS_LITE_CALLBACK_ANDROID_CLASS_NAME =
        "com.quorvant.kvtraradorevodiveduvo.KVTAdParamsLiteCallback";

    KVTAndroidAdParamsLite(Platform::Android::KVTIAndroidCallBridge& bridge,
                           const std::string& argAdParamsFileName);
    ~KVTAndroidAdParamsLite() override;

    std::string GetString(const std::string& argKey, const std::string& argDefault) override;
    std::int32_t GetInt(const std::string& argKey, std::int32_t argDefault) override;
    bool GetBool(const std::string& argKey, bool argDefault) override;
    std::vector<std::string> GetArray(const std::string& argKey) override;
    using KVTAdParamsProvider::GetBool;
    using KVTAdParamsProvider::GetInt;
    using KVTAdParamsProvider::GetString;

    // The callback proxy's own state: `cb` runs once on the main thread.
    struct Callback {
        std::function<void()> cb;
        // On the main thread: runs `cb` when it is still set, then clears it.
        void CallAdParamReadyCB() {
            if (auto run = std::move(cb)) {
                cb = nullptr;
                run();
            }
        }
    };

private:
    Platform::Android::KVTIAndroidCallBridge& bridge_;
    std::shared_ptr<Callback> argNativeCB;
    Platform::Android::KVTAndroidObject androidLiteParams;
};

}  // namespace KVT::Common
