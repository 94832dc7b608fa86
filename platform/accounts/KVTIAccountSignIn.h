#pragma once
// The account sign-in as the cloud-save flows use it: the platform account
// (Google) and the Apple account, sign-in with a result, sign-out with
// unlinking, and the account-switch timing and result the analytics report.
#include <functional>
#include <string>

namespace KVT::Platform {

class KVTIAccountSignIn {
public:
    // success, failure reason (empty on success), sign-in time in seconds.
    using Result =
        std::function<void(bool success, const std::string& failureReason, float signInTime)>;
    // Asked during a sign-in whether to switch to the account found.
    using SwitchPrompt = std::function<void(std::function<void(bool)> onDecision)>;
    // Told once the data of the account switched to has loaded (or failed to).
    using InitialLoadResult =
        std::function<void(bool wasSuccess, const std::string& failureReason)>;

    virtual ~KVTIAccountSignIn() = default;
    virtual bool IsLoggedIntoGoogleAuth() const = 0;
    virtual bool IsLoggedIntoAppleAuth() const = 0;
    virtual void AttemptGoogleAuthLogin(bool silent, Result onResult, SwitchPrompt prompt) = 0;
    virtual void AttemptAppleAuthLogin(Result onResult, SwitchPrompt prompt) = 0;
    virtual void LogOutGoogleAuth(bool unlinkFromServer) = 0;
    virtual void LogOutAppleAuth(bool unlinkFromServer) = 0;
    // The app-clock time the player agreed to switch accounts.
    virtual void SetAccountSwitchStartTime(double appClockSeconds) = 0;
    virtual double AccountSwitchStartTime() const = 0;
    // How long the sign-in of the account switched to took, in milliseconds.
    virtual float AccountSwitchSignInTimeMilliseconds() const = 0;
    virtual void SetInitialLoadResultHandler(InitialLoadResult handler) = 0;
    virtual bool IsEnterpriseIPhoneInstall() const { return false; }
};

}  // namespace KVT::Platform

namespace KVT::UI {
using Platform::KVTIAccountSignIn;
}  // namespace KVT::UI
