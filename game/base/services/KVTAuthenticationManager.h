#pragma once
// The player's sign-in to the maker's account service; present when the
// manager registers as its instance.
#include <string>
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTPlayerData.h"

namespace KVT::Common {

class KVTAuthenticationManager : public KVTSingletonBehaviour<KVTAuthenticationManager> {
public:
    static bool IsAvailable() { return instance() != nullptr && instance()->IsServiceAvailable(); }
    // Whether the account service can be used on this device.
    virtual bool IsServiceAvailable() const = 0;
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

protected:
    KVTAuthenticationManager() = default;
};

}  // namespace KVT::Common
