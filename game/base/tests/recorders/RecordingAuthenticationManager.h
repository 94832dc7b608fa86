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
    std::string quorvantServerAppId() const override { return appId; }
    std::string currGamePlayerID() const override { return gamePlayerId; }
    std::string currSessionToken() const override { return sessionToken; }
    bool HasValidSessionToken() const override { return !sessionToken.empty(); }
    void ClearSessionToken() override { sessionToken.clear(); }
    bool HasEverLoggedIn() const override { return everLoggedIn; }

    Common::KVTPlayerData playerData;
    bool available = true;
    std::string appId = "app", gamePlayerId = "player", sessionToken;
    bool everLoggedIn = false;
};

}  // namespace KVT::Testing
