#pragma once
// The cloud-save sign-in hub: sign in with a Google or an Apple account, or
// sign out of them. Every layout shows the same state: both sign-in buttons
// while signed in with neither account, the sign-out button of each account
// signed in, and the sign-in labels at half alpha while no server session is
// held. A tap on a provider button starts a three-second cool-down; the
// sign-in and sign-out steps that need message boxes are the UI manager's.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/manager/KVTIQVCloudSaveSignInPopup.h"

namespace KVT::UI {

class KVTQVCloudSaveSignInPopupElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTQVCloudSaveSignInPopupElements>& t);

    void AddQuitButtonListener(std::function<void()> listener);
    void AddGoogleSignInButtonListener(std::function<void()> listener);
    void AddGoogleSignOutButtonListener(std::function<void()> listener);
    void AddAppleSignInButtonListener(std::function<void()> listener);
    void AddAppleSignOutButtonListener(std::function<void()> listener);
    void SetGoogleSignInButtonVisible(bool visible);
    void SetGoogleSignOutButtonVisible(bool visible);
    void SetAppleSignInButtonVisible(bool visible);
    void SetAppleSignOutButtonVisible(bool visible);
    void SetSignInButtonsInteractable(bool interactable) {
        signInButtonsInteractable = interactable;
    }
    // The sign-in buttons' labels drawn in full when ready, at half alpha when not.
    void SetCloudSignInReadyVisual(bool ready);
    void SetQuitButtonText(const std::string& text);
    void SetGoogleSignInButtonText(const std::string& text);
    void SetGoogleSignOutButtonText(const std::string& text);
    void SetAppleSignInButtonText(const std::string& text);
    void SetAppleSignOutButtonText(const std::string& text);
    void SetHeaderText(const std::string& text);
    void SetBodyText(const std::string& text);

    Engine::Handle<KVTTMPButton> quitButton;
    Engine::Handle<Engine::Object> googleSignInButtonRoot, googleSignOutButtonRoot,
        appleSignInButtonRoot, appleSignOutButtonRoot;
    Engine::Handle<KVTTMPButton> googleSignInButton, googleSignOutButton, appleSignInButton,
        appleSignOutButton;
    Engine::Handle<Engine::UI::Label> headerText, bodyText;
    bool signInButtonsInteractable = false;
};

class KVTQVCloudSaveSignInPopupController
    : public KVTMultiLayoutUI<KVTQVCloudSaveSignInPopupElements>,
      public virtual KVTIQVCloudSaveSignInPopup,
      public virtual KVTIDimmableView {
public:
    enum class AuthenticationProvider { Google = 0, Apple = 1 };
    enum class AuthenticationAction { SignIn = 0, SignOut = 1 };
    struct AuthenticationActionConfig {
        std::string popupSignInName, popupSignOutName, popupSignInOption;
        std::function<void()> attemptToSignIn, attemptToSignOut;
    };
    static constexpr float BUTTON_COOLDOWN_SECONDS = 3.0f;

    static void DescribeFields(Engine::FieldTable<KVTQVCloudSaveSignInPopupController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;

    void SetGoogleSignInButtonText(const std::string& text) override;
    void SetAppleSignInButtonText(const std::string& text) override;
    void SetGoogleSignOutButtonText(const std::string& text) override;
    void SetAppleSignOutButtonText(const std::string& text) override;
    void SetBodyText(const std::string& text) override;
    void SetHeaderText(const std::string& text) override;
    void SetButtonText(const std::string& text) override;
    void SetEntryPoint(const std::string& entry) override { entryPoint = entry; }
    void SetOnCloudSaveFlowDismissCallback(std::function<void()> onDismiss) override {
        onCloudSaveFlowDismiss = std::move(onDismiss);
    }
    void RefreshViews() override;

    // A tap on a provider's button.
    void HandleAuthentication(AuthenticationProvider provider, AuthenticationAction action);
    // The sign-in's result and the completed sign-out.
    void OnSignIn(bool success, const std::string& reason, float seconds);
    void OnSignOut();
    // The main button and the back key.
    void Exit();

    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVTBackgroundDimmer* dimmer() override { return dimmer_.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    // Closes the popup without the exit event and without the on-dismiss call.
    void ViewDismissedByClickingDimmer() override;

    std::string entryPoint;
    std::function<void()> onCloudSaveFlowDismiss;
    bool isNotSignedIn = true;
    std::string platformAttemptingSignIn;
    std::shared_ptr<Timer::KVTCountdownTimer> buttonCooldownTimer;
    Engine::Handle<KVTBackgroundDimmer> dimmer_;

private:
    std::optional<AuthenticationActionConfig> GetConfig(AuthenticationProvider provider);
    void WireButtons();
    void StartCooldown();
    void LogPopupClick(const std::string& name, const std::string& option, bool withEntryPoint,
                       bool withPlatform);
    void ForEach(const std::function<void(KVTQVCloudSaveSignInPopupElements&)>& action);
    // The signed-in state the popup last showed (the exit event's name).
    bool SignedIn() const;
};

}  // namespace KVT::UI
