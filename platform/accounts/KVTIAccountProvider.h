#pragma once
// One account service's sign-in as the device offers it (the Android
// platform account, the Apple account): a sign-in that answers once with the
// account it found, and a local sign-out.
#include <functional>
#include <string>

namespace KVT::Platform {

struct KVTAccountSignInResult {
    bool success = false;
    // The signed-in account's id; empty on failure.
    std::string accountId;
    // The service's own failure text (its cancellation is recognised by it).
    std::string failureReason;
};

class KVTIAccountProvider {
public:
    using Callback = std::function<void(const KVTAccountSignInResult&)>;
    virtual ~KVTIAccountProvider() = default;
    // Whether this device offers the service at all.
    virtual bool IsSupported() const = 0;
    // Answers once, possibly later; a silent sign-in shows nothing to the player.
    virtual void SignIn(bool silent, Callback onResult) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
};

}  // namespace KVT::Platform
