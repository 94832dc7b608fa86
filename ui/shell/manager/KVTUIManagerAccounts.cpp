// The sign-in and sign-out prompts of cloud save, the account switch and the
// gender picker of the progression titles.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundations/timers/KVTFrameTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "platform/accounts/KVTIAccountSignIn.h"
#include "ui/controls/popups/KVTGenderPickerController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {
using Color = KVTMessageBoxController::ButtonColor;

// The Apple sign-in reports a cancellation as the code 1001 before the first space.
bool IsAppleCancellation(const std::string& reason) {
    // The number must fill the whole text before the first space: "1001 canceled" gives 1001 with
    // the parse ending on the space, so it counts as a cancellation. "1001" alone has no space,
    // "1001: canceled" stops at the colon and " 1001 x" has nothing before its first space, so all
    // three count as ordinary failures.
    const auto space = reason.find(' ');
    if (space == std::string::npos) return false;
    int code = 0;
    const auto [end, ec] = std::from_chars(reason.data(), reason.data() + space, code);
    return ec == std::errc() && end == reason.data() + space && code == 1001;
}
}  // namespace

// Both ends of the account-switch timing are read here, the start when the switch is accepted and
// the end when the load result arrives, so their difference stays on one clock.
double KVTUIManager::Now() const {
    return World().Clock().TimeSinceStart();
}

// Three outcomes are told apart: success shows a box, a cancellation by the player stays silent,
// and any other failure shows the general failure box. The caller's callback runs after that
// choice in all three cases, and gets the raw reason even when nothing was shown. Without a
// sign-in service the call does nothing and onComplete is not run.
void KVTUIManager::AttemptToSignInToGoogleAuth(KVTIAccountSignIn::Result onComplete) {
    if (!accountSignIn) return;
    accountSignIn->AttemptGoogleAuthLogin(
        false,
        [this, onComplete](bool success, const std::string& reason, float time) {
            if (success)
                ShowSignInSuccessMessageGoogleAuth();
            else if (reason.find("GetCredentialCancellationException") == std::string::npos)
                ShowSignInFailureMessage({});
            if (onComplete) onComplete(success, reason, time);
        },
        [this](std::function<void(bool)> done) { PromptForAccountSwitch(std::move(done)); });
}

// Follows the same path as the Google sign-in, but a cancellation is recognised by its leading
// number, and an enterprise install gets its own failure text.
void KVTUIManager::AttemptToSignInToAppleAuth(KVTIAccountSignIn::Result onComplete) {
    if (!accountSignIn) return;
    accountSignIn->AttemptAppleAuthLogin(
        [this, onComplete](bool success, const std::string& reason, float time) {
            if (success) {
                ShowSignInSuccessMessageAppleAuth();
            } else if (!IsAppleCancellation(reason)) {
                // The service is tested again because this runs when the sign-in reports back, not
                // when it was started. The empty string passed for other installs makes
                // ShowSignInFailureMessage use its standard body.
                const bool enterprise = accountSignIn && accountSignIn->IsEnterpriseIPhoneInstall();
                ShowSignInFailureMessage(
                    enterprise ? Text("CLOUD_SAVE_SIGN_IN_FAILED_MESSAGE_IOS_ENTERPRISE")
                               : std::string());
            }
            if (onComplete) onComplete(success, reason, time);
        },
        [this](std::function<void(bool)> done) { PromptForAccountSwitch(std::move(done)); });
}

// Nothing is saved or unlinked until the player presses the sign-out button. onSignedOut is handed
// on to the success box and runs from its Continue button, not straight after the logout.
void KVTUIManager::AttemptToSignOutOfGoogleAuth(std::function<void()> onSignedOut) {
    ShowSignOutConfirmationGoogleAuth([this, onSignedOut] {
        // Progress is written before the account is unlinked.
        KVTUIManagerServices::Run(services().saveAllForAccountSwitch);
        if (accountSignIn) accountSignIn->LogOutGoogleAuth(true);
        ShowSignOutSuccessMessage(onSignedOut);
    });
}

void KVTUIManager::AttemptToSignOutOfAppleAuth(std::function<void()> onSignedOut) {
    ShowSignOutConfirmationAppleAuth([this, onSignedOut] {
        // The save has to come before the logout below, while the progress still belongs to the
        // linked account.
        KVTUIManagerServices::Run(services().saveAllForAccountSwitch);
        if (accountSignIn) accountSignIn->LogOutAppleAuth(true);
        ShowSignOutSuccessMessage(onSignedOut);
    });
}

void KVTUIManager::ShowSignOutConfirmationGoogleAuth(std::function<void()> onConfirmed) {
    // The body text is shared by both providers; only the localized provider name put into it
    // differs.
    ShowSignOutConfirmation(TextFormat("CLOUD_SAVE_CONFIRMATION_BODY", Text("GOOGLE")),
                            std::move(onConfirmed));
}

void KVTUIManager::ShowSignOutConfirmationAppleAuth(std::function<void()> onConfirmed) {
    ShowSignOutConfirmation(TextFormat("CLOUD_SAVE_CONFIRMATION_BODY", Text("APPLE")),
                            std::move(onConfirmed));
}

void KVTUIManager::ShowSignInSuccessMessageGoogleAuth() {
    ShowSignInSuccessMessage(Text("CLOUD_SAVE_SUCCESS_BODY"));
}

void KVTUIManager::ShowSignInSuccessMessageAppleAuth() {
    ShowSignInSuccessMessage(Text("CLOUD_SAVE_SUCCESS_BODY"));
}

void KVTUIManager::ShowSignOutConfirmation(const std::string& mainText,
                                           std::function<void()> onConfirmed) {
    KVTMessageBoxController* box = CreateMessageBox();
    // With no box there is no way to confirm, so onConfirmed is not run and the account stays
    // signed in.
    if (!box) return;
    box->SetTitle(Text("CLOUD_SAVE_CONFIRMATION_TITLE"));
    box->SetMainText(mainText);
    box->SetImage("Message Box Images/img_messagebox_caution");
    // Closing has no callback, so declining leaves progress and account untouched.
    box->SetButton1(Text("CLOSE"), "SaveLoadSignOutConfirmation", "Close", nullptr, Color::Grey);
    box->SetButton2(Text("CLOUD_SAVE_SIGN_OUT"), "SaveLoadSignOutConfirmation", "SignOut",
                    std::move(onConfirmed), Color::Blue);
    ShowMessageBox(*box, "SaveLoadSignOutConfirmation");
}

void KVTUIManager::ShowSignInSuccessMessage(const std::string& mainText) {
    // Shown a frame later, so that the sign-in's own views have settled; at
    // once where no timer manager runs.
    if (auto* timers = Timer::KVTTimerManager::instance()) {
        // The timer can fire after this manager is gone. The weak pointer is checked before the
        // captured this is used, and mainText is captured by value because the caller's string may
        // no longer exist by then.
        std::weak_ptr<bool> alive = accountFlowsAlive_;
        timers->StartFrameTimer(1, [this, alive, mainText](auto&&...) {
            if (!alive.expired()) ShowSignInSuccessBox(mainText);
        });
        return;
    }
    ShowSignInSuccessBox(mainText);
}

void KVTUIManager::ShowSignInSuccessBox(const std::string& mainText) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("CLOUD_SAVE_SUCCESS_TITLE"));
    box->SetMainText(mainText);
    box->SetImage("Message Box Images/img_messagebox_success");
    box->SetButton1(Text("CONTINUE"), "CloudSaveSignInSuccess", "Continue", nullptr, Color::Blue);
    box->SetButton2Active(false);
    ShowMessageBox(*box, "CloudSaveSignInSuccess");
}

void KVTUIManager::ShowSignInFailureMessage(const std::string& mainTextOverride) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("CLOUD_SAVE_FAILURE_TITLE"));
    // An empty override means the standard failure text, so callers without a special message pass
    // an empty string.
    box->SetMainText(mainTextOverride.empty() ? Text("CLOUD_SAVE_FAILURE_BODY") : mainTextOverride);
    box->SetImage("Message Box Images/img_messagebox_error");
    box->SetButton1(Text("CONTINUE"), "CloudSaveSignInFail", "Continue", nullptr, Color::Blue);
    box->SetButton2Active(false);
    ShowMessageBox(*box, "CloudSaveSignInFail");
}

void KVTUIManager::ShowSignOutSuccessMessage(std::function<void()> onSignOutSuccess) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("CLOUD_SAVE_SUCCESS_TITLE"));
    box->SetMainText(Text("CLOUD_SAVE_COMPLETION_BODY"));
    box->SetImage("Message Box Images/img_messagebox_success");
    box->SetButton1(Text("CONTINUE"), "CloudSaveSignOutSuccess", "Continue",
                    std::move(onSignOutSuccess), Color::Blue);
    box->SetButton2Active(false);
    ShowMessageBox(*box, "CloudSaveSignOutSuccess");
}

// Asks whether to go on with a different account and answers through onComplete: true for
// continue, false for cancel. Both sign-in flows pass this in as their switch question. It also
// sets the handler that reports how the load after the switch went.
void KVTUIManager::PromptForAccountSwitch(std::function<void(bool)> onComplete) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) {
        // The sign-in is waiting for an answer, so a prompt that cannot be created counts as a
        // refusal.
        if (onComplete) onComplete(false);
        return;
    }
    box->SetTitle(Text("CLOUD_SAVE_SWITCH_ACCOUNTS_TITLE"));
    box->SetMainText(Text("CLOUD_SAVE_SWITCH_ACCOUNTS_BODY"));
    box->SetImage("Message Box Images/img_messagebox_caution");
    box->SetButton1(
        Text("CANCEL"),
        [this, onComplete] {
            // The refusal is delivered first, so the popup redraws after the sign-in has heard it.
            // The cast gives null when the popup is closed or is of another type, and the refresh
            // is then skipped.
            if (onComplete) onComplete(false);
            if (auto* popup =
                    dynamic_cast<KVTIQVCloudSaveSignInPopup*>(qvCloudSaveSignInPopupInstance.Get()))
                popup->RefreshViews();
        },
        Color::Blue);
    box->SetButton2(
        Text("CLOUD_SAVE_SWITCH_ACCOUNTS_CONTINUE_BUTTON_TEXT"),
        [this, onComplete] {
            // The start time is stamped before the answer is given, because the answer lets the
            // switch proceed and the merge duration below is measured from this stamp.
            if (accountSignIn) accountSignIn->SetAccountSwitchStartTime(Now());
            if (onComplete) onComplete(true);
        },
        Color::Green);
    // Asked in the middle of a sign-in: play is not paused for it.
    ShowView(box, nullptr, {}, true, true, false);
    if (!accountSignIn) return;
    accountSignIn->SetInitialLoadResultHandler([this](bool wasSuccess,
                                                      const std::string& failureReason) {
        if (!accountSignIn) return;
        using Routing = KVTUIManagerServices::Routing;
        const float latency = accountSignIn->AccountSwitchSignInTimeMilliseconds();
        // A failed load reports its reason and the sign-in latency only; a merge duration is sent
        // just for a load that succeeded.
        if (!wasSuccess) {
            LogEventWithTypedParameters(
                Routing::TreasureData, "SwitchCloudSaveAccountFailed",
                {{"Failed_Reason", failureReason}, {"parameter_cloud_save_auth_latency", latency}});
            return;
        }
        // Seconds become milliseconds: a start at 10.0 and a result at 12.5 give 2500. Below, a
        // negative difference is raised to 0 and fractions are dropped, so 2500.7 is logged as
        // 2500.
        const double elapsedMs = (Now() - accountSignIn->AccountSwitchStartTime()) * 1000.0;
        LogEventWithTypedParameters(Routing::TreasureData, "SwitchCloudSaveAccountSucceeded",
                                    {{"parameter_cloud_save_auth_latency", latency},
                                     {"parameter_cloud_merge_duration_msec",
                                      static_cast<float>(std::floor(std::max(0.0, elapsedMs)))}});
    });
}

void KVTUIManager::ShowGenderPickerDialog(std::function<void()> doneCallback) {
    auto* picker = InstantiateEntry<KVTGenderPickerController>("genderPickerPath");
    if (!picker) {
        // The caller's flow continues even when the picker cannot be created; no gender is set in
        // that case.
        if (doneCallback) doneCallback();
        return;
    }
    picker->SetGenderPickedCallback([this, picker, doneCallback](KVTGender gender) {
        // Sound and event have two variants, so any value other than Male takes the female one.
        // The setter below receives the picked value itself, not this flag.
        const bool male = gender == KVTGender::Male;
        if (playAudioHook)
            playAudioHook(male ? "progressionGenderMalePicked" : "progressionGenderFemalePicked");
        LogEvent(male ? "TitleKing" : "TitleQueen");
        if (services().setTitleGender) services().setTitleGender(static_cast<int>(gender));
        // The choice is logged and stored before the picker is dismissed, and doneCallback comes
        // last, so what follows it can rely on the setter having been called.
        DismissView(picker, nullptr, {}, true, true, true);
        if (doneCallback) doneCallback();
    });
    ShowView(picker, nullptr, {}, true, true, false);
}

}  // namespace KVT::UI
