#pragma once
#include "game/base/services/KVTAuthenticationManager.h"

namespace KVT::Testing {

class RecordingAuthenticationManager : public Common::KVTAuthenticationManager {
public:
    bool IsServiceAvailable() const override { return available; }
    void HandleAppleSignInUrl(std::string_view) override {}
    void PopulatePlayerData(Common::KVTPlayerData& data) const override {
        for (const auto& [key, value] : playerData) data[key] = value;
    }
    Common::KVTPlayerData playerData;
    bool available = true;
};

}  // namespace KVT::Testing
