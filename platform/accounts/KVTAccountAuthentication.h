#pragma once
// The sign-in the cloud-save flows use, over the device's two account
// services. It times each sign-in on the app clock, keeps the account linked
// to the game's server, and asks the account-switch prompt when a sign-in
// finds another account than the linked one: declined, the new account is
// signed out again and the sign-in fails; accepted, it becomes the linked one.
// A service the device lacks fails every sign-in with its reason.
#include <functional>
#include <memory>
#include <string>

#include "platform/accounts/KVTIAccountProvider.h"
#include "platform/accounts/KVTIAccountSignIn.h"

namespace KVT::Platform {

class KVTAccountAuthentication : public KVTIAccountSignIn {
public:
    using Clock = std::function<double()>;
    KVTAccountAuthentication(std::unique_ptr<KVTIAccountProvider> google,
                             std::unique_ptr<KVTIAccountProvider> apple, Clock appClockSeconds);

    bool IsLoggedIntoGoogleAuth() const override;
    bool IsLoggedIntoAppleAuth() const override;
    void AttemptGoogleAuthLogin(bool silent, Result onResult, SwitchPrompt prompt) override;
    void AttemptAppleAuthLogin(Result onResult, SwitchPrompt prompt) override;
    void LogOutGoogleAuth(bool unlinkFromServer) override;
    void LogOutAppleAuth(bool unlinkFromServer) override;
    void SetAccountSwitchStartTime(double appClockSeconds) override {
        accountSwitchTimeBegan = appClockSeconds;
    }
    double AccountSwitchStartTime() const override { return accountSwitchTimeBegan; }
    float AccountSwitchSignInTimeMilliseconds() const override { return accountSwitchTimeInMS; }
    void SetInitialLoadResultHandler(InitialLoadResult handler) override {
        onAccountSwitchInitialLoadResult = std::move(handler);
    }

    // The cloud save reports how loading the switched-to account's data ended.
    void ReportAccountSwitchInitialLoad(bool wasSuccess, const std::string& failureReason);

    // The account linked to the game's server ("google:<id>" or "apple:<id>");
    // empty when none. The app restores it from its save at start-up.
    const std::string& LinkedAccount() const { return linkedAccount_; }
    void SetLinkedAccount(std::string account) { linkedAccount_ = std::move(account); }

    static constexpr const char* kSwitchDeclinedReason = "AccountSwitchDeclined";

    double accountSwitchTimeBegan = 0.0;
    float accountSwitchTimeInMS = 0.0f;
    InitialLoadResult onAccountSwitchInitialLoadResult;

private:
    void Attempt(KVTIAccountProvider* provider, const char* prefix, bool silent, Result onResult,
                 SwitchPrompt prompt);
    void LogOut(KVTIAccountProvider* provider, const char* prefix, bool unlink);
    double Now() const { return clock_ ? clock_() : 0.0; }

    std::unique_ptr<KVTIAccountProvider> google_;
    std::unique_ptr<KVTIAccountProvider> apple_;
    Clock clock_;
    std::string linkedAccount_;
    // Cleared on destruction so that a late answer finds nobody to tell.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace KVT::Platform
