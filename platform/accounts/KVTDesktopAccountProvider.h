#pragma once
// The desktop has neither the platform account nor the Apple account: every
// sign-in fails at once with a reason that says so, and nobody is signed in.
#include <string>

#include "platform/accounts/KVTIAccountProvider.h"

namespace KVT::Platform {

class KVTDesktopAccountProvider : public KVTIAccountProvider {
public:
    // The service's name, for the failure reason ("Google", "Apple").
    explicit KVTDesktopAccountProvider(std::string serviceName);
    bool IsSupported() const override { return false; }
    void SignIn(bool silent, Callback onResult) override;
    void SignOut() override {}
    bool IsSignedIn() const override { return false; }

    static constexpr const char* kUnavailableReason = "SignInUnavailable";

private:
    std::string serviceName_;
};

}  // namespace KVT::Platform
