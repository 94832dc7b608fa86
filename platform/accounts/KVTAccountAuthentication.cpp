/*
 * Runs the sign-in of either account service through one shared path, Attempt, and keeps a single
 * link that names the service and the account together. A provider's answer is compared with that
 * link: an empty or equal link succeeds at once, a different one goes to the switch prompt, whose
 * answer either moves the link or signs the provider out. The answers may come later, so each
 * callback first checks that this object still exists.
 */
#include "platform/accounts/KVTAccountAuthentication.h"

#include <utility>

#include "platform/accounts/KVTDesktopAccountProvider.h"

namespace KVT::Platform {

namespace {
constexpr const char* kGoogle = "google:";
constexpr const char* kApple = "apple:";

// rfind from position 0 can match only at the start, so the rest of the text isn't searched.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}
}  // namespace

KVTAccountAuthentication::KVTAccountAuthentication(std::unique_ptr<KVTIAccountProvider> google,
                                                   std::unique_ptr<KVTIAccountProvider> apple,
                                                   Clock appClockSeconds)
    : google_(std::move(google)), apple_(std::move(apple)), clock_(std::move(appClockSeconds)) {}

// A missing provider counts as signed out.
bool KVTAccountAuthentication::IsLoggedIntoGoogleAuth() const {
    return google_ && google_->IsSignedIn();
}

bool KVTAccountAuthentication::IsLoggedIntoAppleAuth() const {
    return apple_ && apple_->IsSignedIn();
}

void KVTAccountAuthentication::AttemptGoogleAuthLogin(bool silent, Result onResult,
                                                      SwitchPrompt prompt) {
    Attempt(google_.get(), kGoogle, silent, std::move(onResult), std::move(prompt));
}

void KVTAccountAuthentication::AttemptAppleAuthLogin(Result onResult, SwitchPrompt prompt) {
    Attempt(apple_.get(), kApple, false, std::move(onResult), std::move(prompt));
}

void KVTAccountAuthentication::Attempt(KVTIAccountProvider* provider, const char* prefix,
                                       bool silent, Result onResult, SwitchPrompt prompt) {
    // Holds its own copy of onResult and skips an empty one, so every path below can report
    // without a check.
    auto report = [onResult](bool success, const std::string& reason, float seconds) {
        if (onResult) onResult(success, reason, seconds);
    };
    if (!provider || !provider->IsSupported()) {
        report(false, std::string(KVTDesktopAccountProvider::kUnavailableReason) + ": " + prefix,
               0.0f);
        return;
    }
    const double began = Now();
    // Taken as a weak pointer so that the pending callback doesn't keep the flag alive; once it
    // has expired, `this` must not be touched and nothing is reported.
    std::weak_ptr<bool> alive = alive_;
    provider->SignIn(silent, [this, alive, provider, prefix, silent, began, report,
                              prompt](const KVTAccountSignInResult& result) {
        if (alive.expired()) return;
        const auto seconds = static_cast<float>(Now() - began);
        if (!result.success) {
            report(false, result.failureReason, seconds);
            return;
        }
        const std::string account = prefix + result.accountId;
        // With no link yet, "google:42" is linked without a prompt; signing in to the linked
        // account again also passes.
        if (linkedAccount_.empty() || linkedAccount_ == account) {
            linkedAccount_ = account;
            report(true, {}, seconds);
            return;
        }
        // Another account holds the link: only the player may switch, and a
        // silent sign-in never asks.
        if (silent || !prompt) {
            // The link stays as it was, so the provider is signed out rather than left on an
            // account that differs from it.
            provider->SignOut();
            report(false, kSwitchDeclinedReason, seconds);
            return;
        }
        // `seconds` was measured before the prompt, so the player's time to decide isn't counted.
        prompt([this, alive, provider, account, seconds, report](bool switchAccounts) {
            if (alive.expired()) return;
            if (!switchAccounts) {
                provider->SignOut();
                report(false, kSwitchDeclinedReason, seconds);
                return;
            }
            // Set before the report so that the result handler already reads the new time; 1.5 s
            // is stored as 1500.
            accountSwitchTimeInMS = seconds * 1000.0f;
            linkedAccount_ = account;
            report(true, {}, seconds);
        });
    });
}

void KVTAccountAuthentication::LogOutGoogleAuth(bool unlinkFromServer) {
    LogOut(google_.get(), kGoogle, unlinkFromServer);
}

void KVTAccountAuthentication::LogOutAppleAuth(bool unlinkFromServer) {
    LogOut(apple_.get(), kApple, unlinkFromServer);
}

void KVTAccountAuthentication::LogOut(KVTIAccountProvider* provider, const char* prefix,
                                      bool unlink) {
    if (provider) provider->SignOut();
    // The link is cleared only if it belongs to this service: a Google log-out leaves "apple:7"
    // linked.
    if (unlink && StartsWith(linkedAccount_, prefix)) linkedAccount_.clear();
}

void KVTAccountAuthentication::ReportAccountSwitchInitialLoad(bool wasSuccess,
                                                              const std::string& failureReason) {
    if (onAccountSwitchInitialLoadResult)
        onAccountSwitchInitialLoadResult(wasSuccess, failureReason);
}

}  // namespace KVT::Platform
