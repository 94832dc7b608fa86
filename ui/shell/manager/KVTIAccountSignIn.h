#pragma once
// The account sign-in as the UI manager's cloud-save flows use it: the
// platform account and the Apple account, sign-in with a result, sign-out
// with unlinking, and the account-switch timing and result the analytics
// report.
#include <functional>
#include <string>

namespace KVT::UI {

class KVTIAccountSignIn {
public:
    // success, failure reason (empty on success), sign-in time in seconds.
    using Result =
        std::function<void(bool success, const std::string& failureReason, float signInTime)>;
    // Asked during a sign-in whether to switch to the account found.
    using SwitchPrompt = std::function<void(std::function<void(bool)> onComplete)>;

    virtual ~KVTIAccountSignIn() = default;
    virtual bool IsSignedInPlatform() const = 0;
    virtual bool IsSignedInApple() const = 0;
    virtual void AttemptPlatformLogin(bool silent, Result onResult, SwitchPrompt prompt) = 0;
    virtual void AttemptAppleLogin(Result onResult, SwitchPrompt prompt) = 0;
    virtual void LogOutPlatform(bool unlinkFromServer) = 0;
    virtual void LogOutApple(bool unlinkFromServer) = 0;
    virtual void SetAccountSwitchStartTime(double appClockSeconds) = 0;
    virtual double AccountSwitchStartTime() const = 0;
    // How long the sign-in of the account switched to took, in milliseconds.
    virtual float AccountSwitchSignInTimeMilliseconds() const = 0;
    // Told once the data of the account switched to has loaded (or failed to).
    using InitialLoadResult =
        std::function<void(bool wasSuccess, const std::string& failureReason)>;
    virtual void SetInitialLoadResultHandler(InitialLoadResult handler) = 0;
    virtual bool IsEnterpriseIPhoneInstall() const { return false; }
};

}  // namespace KVT::UI
