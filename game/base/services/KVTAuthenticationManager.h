#pragma once
// The player's sign-in to the maker's account service; present when the
// manager registers as its instance.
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

protected:
    KVTAuthenticationManager() = default;
};

}  // namespace KVT::Common
