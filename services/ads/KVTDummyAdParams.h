#pragma once
// Ad params with no source: every lookup answers its default and the values
// count as arrived at once. Not selected in this game.
#include "services/ads/KVTAdParamsProvider.h"

namespace KVT::Common {

class KVTDummyAdParams final : public KVTAdParamsProvider {
public:
    std::string GetString(const std::string&, const std::string& argDefault) override {
        return argDefault;
    }
    std::int32_t GetInt(const std::string&, std::int32_t argDefault) override { return argDefault; }
    bool GetBool(const std::string&, bool argDefault) override { return argDefault; }
    std::vector<std::string> GetArray(const std::string&) override { return {}; }
    void SetOnAdParamsReadyCB(const void* owner, std::string_view name,
                              OnAdParamsReadyCB argCB) override {
        KVTAdParamsProvider::SetOnAdParamsReadyCB(owner, name, std::move(argCB));
        OnAdParamsReady();
    }
};

}  // namespace KVT::Common
