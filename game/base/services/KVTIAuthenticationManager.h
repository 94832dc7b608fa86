#pragma once
// What the game and the cloud save use of the player's identity on the
// maker's game server. The identity manager registers as the instance only
// when a game keeps it; without one (this game) every caller skips it.
#include <string>
#include <string_view>

#include "game/base/services/KVTPlayerData.h"

namespace KVT::Common {

class KVTIAuthenticationManager {
public:
    virtual ~KVTIAuthenticationManager() = default;

    static KVTIAuthenticationManager* instance() { return s_instance; }
    static void SetInstance(KVTIAuthenticationManager* manager) { s_instance = manager; }
    static bool IsFeatureAvailable() { return s_instance != nullptr; }

    // Every launch URL, for the sign-in callback it may carry.
    virtual void HandleAppleSignInUrl(std::string_view url) = 0;
    // The account's entries of the analytics player data.
    virtual void PopulatePlayerData(KVTPlayerData& data) const = 0;
    // The identity the game server's requests carry.
    virtual std::string quorvantServerAppId() const = 0;
    virtual std::string currGamePlayerID() const = 0;
    virtual std::string currSessionToken() const = 0;
    virtual bool HasValidSessionToken() const = 0;
    // Forgets a session token the server no longer accepts, so that the
    // manager logs in again.
    virtual void ClearSessionToken() = 0;
    // Whether the player ever signed in on this install.
    virtual bool HasEverLoggedIn() const = 0;

private:
    static inline KVTIAuthenticationManager* s_instance = nullptr;
};

}  // namespace KVT::Common
