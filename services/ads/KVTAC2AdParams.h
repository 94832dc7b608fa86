/*
 * Adapts the provider interface to the ad facade by forwarding typed lookups together with the
 * caller's default, while the base class supplies further overloads and the ready signal.
 */
#pragma once
// The ad params of the ad library, asked through the facade at every lookup;
// ready when the facade raises its params-ready event.
#include "services/adcontrol/AdControl.h"
#include "services/ads/KVTAdParamsProvider.h"

namespace KVT::Common {

class KVTAC2AdParams final : public KVTAdParamsProvider {
public:
    explicit KVTAC2AdParams(Quorvant::Engine::AdControl2::AdControl& adController);
    ~KVTAC2AdParams() override;
    // The subscription is keyed by this object's address and its handler captures that address, so
    // a copy would hold no subscription of its own.
    KVTAC2AdParams(const KVTAC2AdParams&) = delete;
    KVTAC2AdParams& operator=(const KVTAC2AdParams&) = delete;

    std::string GetString(const std::string& argKey, const std::string& argDefault) override {
        return adController.getAdparamString(argKey, argDefault);
    }
    std::int32_t GetInt(const std::string& argKey, std::int32_t argDefault) override {
        return adController.getAdparamInt(argKey, argDefault);
    }
    bool GetBool(const std::string& argKey, bool argDefault) override {
        return adController.getAdparamBool(argKey, argDefault);
    }
    std::vector<std::string> GetArray(const std::string& argKey) override {
        return AdParamArrayWrapperStringToArray(adController.getAdparamArray(argKey, {}));
    }
    using KVTAdParamsProvider::GetBool;
    using KVTAdParamsProvider::GetInt;
    using KVTAdParamsProvider::GetString;

    // Held by reference and not owned: the facade must outlive this object, whose destructor still
    // calls it.
    Quorvant::Engine::AdControl2::AdControl& adController;
};

}  // namespace KVT::Common
