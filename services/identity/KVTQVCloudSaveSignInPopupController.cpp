/*
 * Runs the popup in which a player signs in to or out of Google or Apple for cloud saves. The
 * elements class wraps the widgets of one layout; the controller passes each change to all
 * instanced layouts. Init wires the buttons, and RefreshViews derives what is shown from the
 * authentication manager. A tap goes to HandleAuthentication, which applies the cooldown and
 * further checks before calling the UI manager. Results come back to OnSignIn or OnSignOut, which
 * log them and, except after a failed sign-in, close the popup.
 */
#include "services/identity/KVTQVCloudSaveSignInPopupController.h"

#include <optional>

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTTimerManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/identity/KVTAuthenticationManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {
using Platform::AnalyticsServices;

// Like the other helpers here, this ignores an empty handle, so a layout may leave out a widget
// without its callers having to check.
void ListenTo(const Engine::Handle<KVTTMPButton>& button, std::function<void()> listener) {
    if (auto* b = button.Get()) b->onClick.AddListener(std::move(listener));
}
void ShowRoot(const Engine::Handle<Engine::Object>& root, bool visible) {
    if (auto* o = root.Get()) o->SetActive(visible);
}
void SetButtonLabel(const Engine::Handle<KVTTMPButton>& button, const std::string& text) {
    if (auto* b = button.Get())
        if (auto* label = b->label.Get()) label->SetText(text);
}
// Reads the label's colour first and changes alpha alone, so the authored red, green and blue
// survive.
void SetLabelAlpha(const Engine::Handle<KVTTMPButton>& button, float alpha) {
    auto* b = button.Get();
    auto* label = b ? b->label.Get() : nullptr;
    if (!label) return;
    Engine::Color colour = label->GetColor();
    colour.a = alpha;
    label->SetColor(colour);
}
const char* ProviderName(KVTQVCloudSaveSignInPopupController::AuthenticationProvider p) {
    using P = KVTQVCloudSaveSignInPopupController::AuthenticationProvider;
    return p == P::Google ? "Google" : p == P::Apple ? "Apple" : "Unknown";
}
}  // namespace

// [SECTION] elements

void KVTQVCloudSaveSignInPopupElements::DescribeFields(
    Engine::FieldTable<KVTQVCloudSaveSignInPopupElements>& t) {
    // The base class's fields are described through the same table, so a template can set them
    // along with the ones added here.
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTQVCloudSaveSignInPopupElements;
    t.Field("quitButton", &E::quitButton)
        .Field("googleSignInButtonRoot", &E::googleSignInButtonRoot)
        .Field("googleSignInButton", &E::googleSignInButton)
        .Field("googleSignOutButtonRoot", &E::googleSignOutButtonRoot)
        .Field("googleSignOutButton", &E::googleSignOutButton)
        .Field("appleSignInButtonRoot", &E::appleSignInButtonRoot)
        .Field("appleSignInButton", &E::appleSignInButton)
        .Field("appleSignOutButtonRoot", &E::appleSignOutButtonRoot)
        .Field("appleSignOutButton", &E::appleSignOutButton)
        .Field("headerText", &E::headerText)
        .Field("bodyText", &E::bodyText);
}

void KVTQVCloudSaveSignInPopupElements::AddQuitButtonListener(std::function<void()> listener) {
    ListenTo(quitButton, std::move(listener));
}
void KVTQVCloudSaveSignInPopupElements::AddGoogleSignInButtonListener(
    std::function<void()> listener) {
    ListenTo(googleSignInButton, std::move(listener));
}
void KVTQVCloudSaveSignInPopupElements::AddGoogleSignOutButtonListener(
    std::function<void()> listener) {
    ListenTo(googleSignOutButton, std::move(listener));
}
void KVTQVCloudSaveSignInPopupElements::AddAppleSignInButtonListener(
    std::function<void()> listener) {
    ListenTo(appleSignInButton, std::move(listener));
}
void KVTQVCloudSaveSignInPopupElements::AddAppleSignOutButtonListener(
    std::function<void()> listener) {
    ListenTo(appleSignOutButton, std::move(listener));
}
void KVTQVCloudSaveSignInPopupElements::SetGoogleSignInButtonVisible(bool visible) {
    ShowRoot(googleSignInButtonRoot, visible);
}
void KVTQVCloudSaveSignInPopupElements::SetGoogleSignOutButtonVisible(bool visible) {
    ShowRoot(googleSignOutButtonRoot, visible);
}
void KVTQVCloudSaveSignInPopupElements::SetAppleSignInButtonVisible(bool visible) {
    ShowRoot(appleSignInButtonRoot, visible);
}
void KVTQVCloudSaveSignInPopupElements::SetAppleSignOutButtonVisible(bool visible) {
    ShowRoot(appleSignOutButtonRoot, visible);
}
// Dims the sign-in labels to half alpha but does not block taps. A tap on a dimmed button still
// reaches HandleAuthentication, which answers it with a prompt and a new login to the game server.
void KVTQVCloudSaveSignInPopupElements::SetCloudSignInReadyVisual(bool ready) {
    const float alpha = ready ? 1.0f : 0.5f;
    SetLabelAlpha(googleSignInButton, alpha);
    SetLabelAlpha(appleSignInButton, alpha);
}
void KVTQVCloudSaveSignInPopupElements::SetQuitButtonText(const std::string& text) {
    SetButtonLabel(quitButton, text);
}
void KVTQVCloudSaveSignInPopupElements::SetGoogleSignInButtonText(const std::string& text) {
    SetButtonLabel(googleSignInButton, text);
}
void KVTQVCloudSaveSignInPopupElements::SetGoogleSignOutButtonText(const std::string& text) {
    SetButtonLabel(googleSignOutButton, text);
}
void KVTQVCloudSaveSignInPopupElements::SetAppleSignInButtonText(const std::string& text) {
    SetButtonLabel(appleSignInButton, text);
}
void KVTQVCloudSaveSignInPopupElements::SetAppleSignOutButtonText(const std::string& text) {
    SetButtonLabel(appleSignOutButton, text);
}
void KVTQVCloudSaveSignInPopupElements::SetHeaderText(const std::string& text) {
    if (auto* l = headerText.Get()) l->SetText(text);
}
void KVTQVCloudSaveSignInPopupElements::SetBodyText(const std::string& text) {
    if (auto* l = bodyText.Get()) l->SetText(text);
}

// [SECTION] controller

void KVTQVCloudSaveSignInPopupController::DescribeFields(
    Engine::FieldTable<KVTQVCloudSaveSignInPopupController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTQVCloudSaveSignInPopupElements>>());
    t.Field("dimmer", &KVTQVCloudSaveSignInPopupController::dimmer_);
}

// Visits every instanced layout, not just the displayed one, so a layout that is switched to later
// already has the current texts and visibility. The entries are dereferenced unchecked and must
// not be null.
void KVTQVCloudSaveSignInPopupController::ForEach(
    const std::function<void(KVTQVCloudSaveSignInPopupElements&)>& action) {
    for (auto* e : instancedLayouts) action(*e);
}

// The base Init runs first because the steps after it loop over instancedLayouts. Sign-in taps
// stay off until RefreshViews, the last step, turns them on. WireButtons adds listeners without
// removing earlier ones, so it belongs here and not in the size-change path.
void KVTQVCloudSaveSignInPopupController::Init(const KVTLayout& currentLayout,
                                               const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    ForEach([](auto& e) { e.SetSignInButtonsInteractable(false); });
    WireButtons();
    RefreshViews();
}

// The views are refreshed after the base class has handled the new layout, so whatever it now
// shows matches the current sign-in state.
void KVTQVCloudSaveSignInPopupController::HandleScreenSizeChanged(const KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    RefreshViews();
}

// Gives each layout its own listeners. signIn and signOut are factories: calling one with a
// provider returns the listener for that provider's button. A sign-in listener also holds its own
// layout's handle, because the interactable flag is kept per layout; sign-out has no such
// condition.
void KVTQVCloudSaveSignInPopupController::WireButtons() {
    using P = AuthenticationProvider;
    using A = AuthenticationAction;
    Engine::Handle<KVTQVCloudSaveSignInPopupController> self(this);
    for (auto* e : instancedLayouts) {
        Engine::Handle<KVTQVCloudSaveSignInPopupElements> element(e);
        // A sign-in tap counts only once the layout's buttons are ready.
        const auto signIn = [self, element](P provider) {
            return [self, element, provider] {
                auto* me = self.Get();
                auto* layout = element.Get();
                if (me && layout && layout->signInButtonsInteractable)
                    me->HandleAuthentication(provider, A::SignIn);
            };
        };
        const auto signOut = [self](P provider) {
            return [self, provider] {
                if (auto* me = self.Get()) me->HandleAuthentication(provider, A::SignOut);
            };
        };
        e->AddQuitButtonListener([self] {
            if (auto* me = self.Get()) me->Exit();
        });
        e->AddGoogleSignInButtonListener(signIn(P::Google));
        e->AddGoogleSignOutButtonListener(signOut(P::Google));
        e->AddAppleSignInButtonListener(signIn(P::Apple));
        e->AddAppleSignOutButtonListener(signOut(P::Apple));
    }
}

// Recomputes the whole view from the authentication manager, so it can be called at any time. With
// Google signed in and Apple not, both sign-in buttons are hidden, the Google sign-out button is
// shown and the Apple one is not. Without a manager all three flags are false, which shows the
// sign-in buttons with dimmed labels.
void KVTQVCloudSaveSignInPopupController::RefreshViews() {
    const auto* auth = Common::KVTAuthenticationManager::instance();
    const bool google = auth && auth->IsLoggedIntoGoogleAuth();
    const bool apple = auth && auth->IsLoggedIntoAppleAuth();
    const bool ready = auth && auth->HasValidSessionToken();
    // Stored as well as shown: SignedIn reads this value later to choose which analytics names
    // Exit and ViewWillBeShown report.
    isNotSignedIn = !google && !apple;
    const std::string body =
        KVTUIControlsHost::Text(isNotSignedIn ? "CLOUD_SAVE_SCREEN_SIGN_IN_BODY_TEXT"
                                              : "CLOUD_SAVE_SCREEN_SIGN_OUT_BODY_TEXT");
    ForEach([&](auto& e) {
        e.SetGoogleSignInButtonVisible(isNotSignedIn);
        e.SetAppleSignInButtonVisible(isNotSignedIn);
        e.SetGoogleSignOutButtonVisible(google);
        e.SetAppleSignOutButtonVisible(apple);
        e.SetBodyText(body);
        // Taps are enabled even when the session token is not valid, and only the dimming tells
        // the player so. This lets a tap trigger the login retry in HandleAuthentication.
        e.SetSignInButtonsInteractable(true);
        e.SetCloudSignInReadyVisual(ready);
    });
}

void KVTQVCloudSaveSignInPopupController::SetGoogleSignInButtonText(const std::string& text) {
    ForEach([&](auto& e) { e.SetGoogleSignInButtonText(text); });
}
void KVTQVCloudSaveSignInPopupController::SetAppleSignInButtonText(const std::string& text) {
    ForEach([&](auto& e) { e.SetAppleSignInButtonText(text); });
}
void KVTQVCloudSaveSignInPopupController::SetGoogleSignOutButtonText(const std::string& text) {
    ForEach([&](auto& e) { e.SetGoogleSignOutButtonText(text); });
}
void KVTQVCloudSaveSignInPopupController::SetAppleSignOutButtonText(const std::string& text) {
    ForEach([&](auto& e) { e.SetAppleSignOutButtonText(text); });
}
void KVTQVCloudSaveSignInPopupController::SetBodyText(const std::string& text) {
    ForEach([&](auto& e) { e.SetBodyText(text); });
}
void KVTQVCloudSaveSignInPopupController::SetHeaderText(const std::string& text) {
    ForEach([&](auto& e) { e.SetHeaderText(text); });
}
void KVTQVCloudSaveSignInPopupController::SetButtonText(const std::string& text) {
    ForEach([&](auto& e) { e.SetQuitButtonText(text); });
}

// Gathers what differs between providers, namely the analytics names and the two UI manager calls,
// so HandleAuthentication can stay common to both. Building a config starts nothing: the attempts
// run when their functions are called, and they do nothing if there was no UI manager.
std::optional<KVTQVCloudSaveSignInPopupController::AuthenticationActionConfig>
KVTQVCloudSaveSignInPopupController::GetConfig(AuthenticationProvider provider) {
    Engine::Handle<KVTQVCloudSaveSignInPopupController> self(this);
    // A result may arrive long after the tap. The handle is looked up at that moment, and a result
    // for a controller that no longer exists is dropped.
    const auto onSignIn = [self](bool success, const std::string& reason, float seconds) {
        if (auto* me = self.Get()) me->OnSignIn(success, reason, seconds);
    };
    const auto onSignOut = [self] {
        if (auto* me = self.Get()) me->OnSignOut();
    };
    auto* ui = KVTUIManager::instance();
    switch (provider) {
        case AuthenticationProvider::Google:
            return AuthenticationActionConfig{"CloudSaveHub", "SaveLoadSignOut", "SignInwithGoogle",
                                              [ui, onSignIn] {
                                                  if (ui) ui->AttemptToSignInToGoogleAuth(onSignIn);
                                              },
                                              [ui, onSignOut] {
                                                  if (ui)
                                                      ui->AttemptToSignOutOfGoogleAuth(onSignOut);
                                              }};
        case AuthenticationProvider::Apple:
            return AuthenticationActionConfig{"CloudSaveHub", "SaveLoadSignOut", "SignInwithApple",
                                              [ui, onSignIn] {
                                                  if (ui) ui->AttemptToSignInToAppleAuth(onSignIn);
                                              },
                                              [ui, onSignOut] {
                                                  if (ui)
                                                      ui->AttemptToSignOutOfAppleAuth(onSignOut);
                                              }};
    }
    // A provider without a case above ends up here. The empty result makes HandleAuthentication
    // return before it starts the cooldown.
    Common::KVTLogger::LogError(
        std::string("[KVTCloudSaveController] Attempting to get authentication action config for "
                    "an unknown provider: ") +
        ProviderName(provider));
    return std::nullopt;
}

// The timer member doubles as the lock: while it is set, HandleAuthentication ignores taps, and
// the countdown's end resets it. Without a timer manager it stays unset and taps are not limited.
void KVTQVCloudSaveSignInPopupController::StartCooldown() {
    auto* timers = Timer::KVTTimerManager::instance();
    if (!timers) return;
    Engine::Handle<KVTQVCloudSaveSignInPopupController> self(this);
    buttonCooldownTimer =
        timers->StartCountdownTimer(BUTTON_COOLDOWN_SECONDS, [self](Timer::KVTTimerBase&) {
            if (auto* me = self.Get()) me->buttonCooldownTimer.reset();
        });
}

// The order of the steps matters. The cooldown check and the config lookup come first and can end
// the call without side effects on the popup. Sign-out then needs just a connection, while sign-in
// must also pass the session check and, for Apple, the activity setting. A refused sign-in is
// reported through OnSignIn, so it is logged like one that failed at the provider.
void KVTQVCloudSaveSignInPopupController::HandleAuthentication(AuthenticationProvider provider,
                                                               AuthenticationAction action) {
    // One timer covers both providers and both actions, so a tap on one button also holds back the
    // others.
    if (buttonCooldownTimer) return;
    const auto config = GetConfig(provider);
    if (!config) {
        Common::KVTLogger::LogError(
            std::string("[KVTCloudSaveController] Attempting to handle authentication for an "
                        "unknown provider: ") +
            ProviderName(provider));
        return;
    }
    // Started before the checks below, so a refused attempt counts too and quick taps cannot stack
    // up message boxes.
    StartCooldown();
    auto* ui = KVTUIManager::instance();
    if (action == AuthenticationAction::SignOut) {
        // Logged before the connection check, so a sign-out tap made offline is counted as well.
        LogPopupClick(config->popupSignOutName, "SignOut", false, false);
        if (Common::KVTUtil::IsInternetAvailable())
            config->attemptToSignOut();
        else if (ui)
            ui->ShowNetworkNotAvailableMessageBox(nullptr);
        return;
    }
    if (action != AuthenticationAction::SignIn) {
        Common::KVTLogger::LogError(
            "[KVTCloudSaveController] Attempting to handle authentication for an unknown action: " +
            std::to_string(static_cast<int>(action)));
        return;
    }
    auto* auth = Common::KVTAuthenticationManager::instance();
    // Without a valid game server session the provider is not contacted. The attempt is recorded
    // as failed, the player gets a prompt and a new login is started; the sign-in does not resume
    // by itself, so the player has to tap again. The -1 stands in for a latency, as nothing was
    // timed.
    if (auth && !auth->HasValidSessionToken()) {
        OnSignIn(false, "qv cloud login not ready", -1.0f);
        if (ui) ui->ShowSignInNetworkNotAvailablePrompt(nullptr);
        auth->LoginToGameServer(true, nullptr);
        return;
    }
    const bool google = provider == AuthenticationProvider::Google;
    // Must be set before the events below and before any OnSignIn call, since they report it.
    // OnSignIn clears it once the attempt is over.
    platformAttemptingSignIn = google ? "GOOGLE" : "APPLE";
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters params{
            {"popup_entry_point", entryPoint},
            {"parameter_cloud_save_platform_attempted", platformAttemptingSignIn}};
        analytics->LogEvent(AnalyticsServices::TreasureData, "SignInAttempted", &params);
    }
    LogPopupClick(config->popupSignInName, config->popupSignInOption, true, true);
    // This Android developer setting destroys an activity as soon as the user leaves it. Only the
    // Apple path is stopped for it; a Google sign-in goes on to the connection check.
    if (!google && Common::KVTUtil::IsDontKeepActivitiesEnabled()) {
        OnSignIn(false, "dont keep activities", -1.0f);
        if (ui) ui->ShowDisableDontKeepActivitiesPrompt(nullptr);
        return;
    }
    if (Common::KVTUtil::IsInternetAvailable()) {
        // Returns without a result here; the outcome reaches OnSignIn through the callback that
        // GetConfig built in.
        config->attemptToSignIn();
    } else {
        OnSignIn(false, "no internet connection", -1.0f);
        if (ui) ui->ShowNetworkNotAvailableMessageBox(nullptr);
    }
}

// Ends every sign-in attempt, whether the provider answered or HandleAuthentication refused it.
// Seconds is the latency to log, or -1 when a local check refused the attempt. A failure leaves
// the popup open, so the player can try again after the cooldown.
void KVTQVCloudSaveSignInPopupController::OnSignIn(bool success, const std::string& reason,
                                                   float seconds) {
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (success) {
        // The authentication manager learns of the success before the popup is dismissed, so the
        // play menu's button is refreshed against the new state.
        if (auto* auth = Common::KVTAuthenticationManager::instance()) auth->OnSuccessfulSignIn();
        if (analytics)
            analytics->LogEventWithTypedParameters(
                AnalyticsServices::TreasureData, "SignInSucceeded",
                {{"Entry_Point", entryPoint}, {"parameter_cloud_save_auth_latency", seconds}});
        platformAttemptingSignIn.clear();
        if (auto* ui = KVTUIManager::instance()) ui->DismissCloudSavePopup();
        return;
    }
    if (analytics)
        analytics->LogEventWithTypedParameters(
            AnalyticsServices::TreasureData, "SignInFailed",
            {{"Failed_Reason", reason},
             {"Entry_Point", entryPoint},
             {"parameter_cloud_save_auth_latency", seconds},
             {"parameter_cloud_save_platform_attempted", platformAttemptingSignIn}});
    // Cleared after the event is sent, because the failure event carries this value.
    platformAttemptingSignIn.clear();
}

// Follows the same order as a successful sign-in: the manager's state first, then the event, then
// the dismissal. There is no failure branch, as the callback carries no result.
void KVTQVCloudSaveSignInPopupController::OnSignOut() {
    if (auto* auth = Common::KVTAuthenticationManager::instance()) auth->OnSignOut();
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(AnalyticsServices::TreasureData, "SignOut", nullptr);
    if (auto* ui = KVTUIManager::instance()) ui->DismissCloudSavePopup();
}

// Reports the state as of the last RefreshViews, not a live query, so it matches what the popup is
// showing.
bool KVTQVCloudSaveSignInPopupController::SignedIn() const {
    return !isNotSignedIn;
}

// The flags choose which parameters go with the click. Exit on the signed-out view passes true and
// false, which sends the entry point alone; with both false the map stays empty and a null pointer
// is passed in its place.
void KVTQVCloudSaveSignInPopupController::LogPopupClick(const std::string& name,
                                                        const std::string& option,
                                                        bool withEntryPoint, bool withPlatform) {
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (!analytics) return;
    Platform::AnalyticsParameters params;
    if (withEntryPoint) params["popup_entry_point"] = entryPoint;
    if (withPlatform) params["parameter_cloud_save_platform_attempted"] = platformAttemptingSignIn;
    analytics->FirePopupClickedEvent(name, option, params.empty() ? nullptr : &params);
}

// Shared by the quit button and the back button. The click is logged under the name of the view
// the player was looking at: Close for the signed-in one, MaybeLater for the other. The dismiss
// callback is optional and runs last.
void KVTQVCloudSaveSignInPopupController::Exit() {
    if (SignedIn())
        LogPopupClick("SaveLoadSignOut", "Close", false, false);
    else
        LogPopupClick("CloudSaveHub", "MaybeLater", true, false);
    if (auto* ui = KVTUIManager::instance()) ui->DismissCloudSavePopup();
    if (onCloudSaveFlowDismiss) onCloudSaveFlowDismiss();
}

// Closes the popup without Exit's click event and without running onCloudSaveFlowDismiss.
void KVTQVCloudSaveSignInPopupController::ViewDismissedByClickingDimmer() {
    if (auto* ui = KVTUIManager::instance()) ui->DismissCloudSavePopup();
}

// Back counts as the quit button, including its analytics event, and is reported as handled in
// every case.
bool KVTQVCloudSaveSignInPopupController::HandleBackButtonPressed() {
    Exit();
    return true;
}

// Uses the same view names as Exit, so shown and clicked events can be paired. The entry point is
// sent just for the signed-out view. SignedIn relies on a RefreshViews call having run, which Init
// makes.
void KVTQVCloudSaveSignInPopupController::ViewWillBeShown() {
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (!analytics) return;
    if (SignedIn()) {
        analytics->FirePopupShownEvent("SaveLoadSignOut");
        return;
    }
    const Platform::AnalyticsParameters params{{"popup_entry_point", entryPoint}};
    analytics->FirePopupShownEvent("CloudSaveHub", &params);
}

// The cast gives null when there is no play menu or it is of another type, and the refresh is then
// skipped.
void KVTQVCloudSaveSignInPopupController::ViewWillBeDismissed() {
    auto* ui = KVTUIManager::instance();
    if (auto* menu = ui ? dynamic_cast<KVTPlayMenuController*>(ui->playMenu) : nullptr)
        menu->RefreshCloudSaveButton();
}

// The popup is used once: its object is destroyed after dismissal, and callbacks or a cooldown
// still pending then find an empty handle.
void KVTQVCloudSaveSignInPopupController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

// Comes from the layout on display, so it can change when the layout does; null while none is
// displayed.
const KVTPresentationParams* KVTQVCloudSaveSignInPopupController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTQVCloudSaveSignInPopupController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::UI
