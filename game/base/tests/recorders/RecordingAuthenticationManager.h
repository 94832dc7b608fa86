/*
 * Plays a signed-in or signed-out player from fields the test fills, and publishes itself through
 * the interface's instance pointer for as long as it exists. SetAvailable lets a test withdraw and
 * restore it midway.
 */
#pragma once
#include "game/base/services/KVTIAuthenticationManager.h"

namespace KVT::Testing {

// Registers as the instance while it lives (and while available).
class RecordingAuthenticationManager : public Common::KVTIAuthenticationManager {
public:
    RecordingAuthenticationManager() { SetAvailable(true); }
    ~RecordingAuthenticationManager() override { SetAvailable(false); }
    void SetAvailable(bool on) {
        if (on)
            SetInstance(this);
        else if (instance() == this)
            SetInstance(nullptr);
    }

    void HandleAppleSignInUrl(std::string_view) override {}
    void PopulatePlayerData(Common::KVTPlayerData& data) const override {
        // Overwrites keys already in data and leaves its other entries alone.
        for (const auto& [key, value] : playerData) data[key] = value;
    }
    std::string quorvantServerAppId() const override { return appId; }
    std::string currGamePlayerID() const override { return gamePlayerId; }
    std::string currSessionToken() const override { return sessionToken; }
    // Any non-empty token counts as valid; everLoggedIn is independent of it.
    bool HasValidSessionToken() const override { return !sessionToken.empty(); }
    void ClearSessionToken() override { sessionToken.clear(); }
    bool HasEverLoggedIn() const override { return everLoggedIn; }

    Common::KVTPlayerData playerData;
    std::string appId = "app", gamePlayerId = "player", sessionToken;
    bool everLoggedIn = false;
};

}  // namespace KVT::Testing
