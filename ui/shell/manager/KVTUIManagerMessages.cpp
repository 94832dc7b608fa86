// Message boxes, the loading indicator, toasts and the network and
// deal-forfeit prompts of the UI manager.
#include "game/base/data/KVTDealBase.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {
using Color = KVTMessageBoxController::ButtonColor;
// Shared by the three network prompts below; the forfeit prompt and the system settings prompts
// use the warning image.
constexpr const char* kWifiImage = "Message Box Images/Img_Popup_Icon_MessageBox_Wifi_";
constexpr const char* kWarningImage = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
}  // namespace

// Returns null when the box cannot be built. Callers test for that and show nothing, so a new
// caller needs the same test.
KVTMessageBoxController* KVTUIManager::CreateMessageBox(Engine::Object* parent) {
    return InstantiateControllerFromTemplate<KVTMessageBoxController>(*this, World(),
                                                                      messageBoxUIPrefab, parent);
}

KVTMessageBoxController* KVTUIManager::CreateMessageBoxFromTemplate(
    const std::string& templatePath) {
    return InstantiateControllerFromTemplate<KVTMessageBoxController>(*this, World(), templatePath);
}

// Showing a box through here also pauses the gameplay timer. A box that should leave play running
// goes to ShowView directly, as the system settings prompts at the end of this file do.
void KVTUIManager::ShowMessageBox(KVTMessageBoxController& box, bool playMessageBoxSound) {
    ShowView(&box, nullptr, {}, true, playMessageBoxSound, false);
    PauseGameplayTimer();
}

void KVTUIManager::ShowMessageBoxWithoutDefaultAudio(KVTMessageBoxController& box) {
    ShowMessageBox(box, false);
}

// Leaves the showing and the timer pause to the overload without analytics, then reports the
// popup, so the event is sent after ShowView has been called.
void KVTUIManager::ShowMessageBox(KVTMessageBoxController& box, std::string_view analyticsPopupName,
                                  const KVTUIManagerServices::Params& analyticsParams) {
    ShowMessageBox(box);
    if (services().firePopupShown) services().firePopupShown(analyticsPopupName, analyticsParams);
}

void KVTUIManager::DismissMessageBox(KVTMessageBoxController& box) {
    DismissView(&box, nullptr, {}, true, true, true);
    // Called as soon as DismissView returns. It is not passed as the completion, so it does not
    // wait for a closing animation.
    HandleStartupPopupDismissed();
}

// Returns the operation's id, which the caller hands back to StopLoading. Without an indicator the
// id is 0 and onCancelled is dropped uncalled; StopLoading does nothing in that case either, so
// the pair can be used without a check.
unsigned KVTUIManager::StartLoading(std::function<void()> onCancelled, float showDelay,
                                    bool cancellable, bool isAdPlacement) {
    if (!loadingIndicator) return 0;
    return loadingIndicator->StartLoading(std::move(onCancelled), showDelay, cancellable,
                                          isAdPlacement);
}

void KVTUIManager::StopLoading(unsigned operationId) {
    if (loadingIndicator) loadingIndicator->StopLoading(operationId);
}

// Shows or dismisses the indicator as a view and calls neither StartLoading nor StopLoading, so
// operation ids are not involved.
void KVTUIManager::SetLoadingIndicatorVisibility(bool visible) {
    if (!loadingIndicator) return;
    if (visible)
        ShowView(loadingIndicator, nullptr, {}, true, true, false);
    else
        DismissView(loadingIndicator, nullptr, {}, true, true, true);
}

void KVTUIManager::ShowDealNumberToast(int dealNumber) {
    // A negative number stands for the current deal: -1 with a deal whose randomSeed is 4821 shows
    // 4821. Zero and above are shown as given.
    if (dealNumber < 0)
        if (const auto* deal = CurrentDeal()) dealNumber = deal->randomSeed;
    auto config = std::make_shared<KVTToastConfig>(
        TextFormat("DEAL_NUMBER", std::to_string(dealNumber)), ToastImages::None,
        DEAL_NUMBER_TOAST_SHOW_DURATION, nullptr, nullptr, true);
    EnqueueToast(KVTToastManager::ToastType::DealInfo, std::move(config));
}

bool KVTUIManager::EnqueueToast(KVTToastManager::ToastType type,
                                std::shared_ptr<KVTToastConfig> config) {
    // False means either that there is no toast manager or that the manager did not take the
    // toast; the caller cannot tell the two apart.
    return toastManager && toastManager->EnqueueToast(type, std::move(config));
}

void KVTUIManager::DequeueNextToast() {
    if (toastManager) toastManager->DequeueNextToast();
}

void KVTUIManager::DequeueAllPendingToasts() {
    if (toastManager) toastManager->DequeueAllPendingToasts();
}

bool KVTUIManager::IsToastOfTypeInToastQueue(KVTToastManager::ToastType type) const {
    return toastManager && toastManager->IsToastOfTypeInToastQueue(type);
}

void KVTUIManager::DismissCurrentToast(bool forceEarlyDismissal) {
    if (toastManager) toastManager->DismissCurrentToast(forceEarlyDismissal);
}

void KVTUIManager::DismissToastsOfType(KVTToastManager::ToastType type) {
    if (toastManager) toastManager->DismissToastsOfType(type);
}

// onDismiss is tied to the OK button, not to the closing of the box, and it is not called when no
// box can be built. ShowDisableDontKeepActivitiesPrompt shows the other way, with
// SetOnDismissedAction.
void KVTUIManager::ShowNetworkNotAvailableMessageBox(std::function<void()> onDismiss) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetMainText(Text("NONET2"));
    box->SetButton2Active(false);
    box->SetButton1(Text("OK"), std::move(onDismiss), Color::Blue);
    box->SetImage(kWifiImage);
    ShowMessageBox(*box, "InternetRequiredPrompt");
}

void KVTUIManager::ShowSignInNetworkNotAvailablePrompt(std::function<void()> onDismiss) {
    ShowNetworkNotAvailableMessageBox(std::move(onDismiss));
}

// onDealPressed runs only from the second button; the first has no action, so the current game
// goes on. With showGoalsRedeal the body is the goals message and the button reads REDEAL,
// otherwise the general message and NEW_DEAL.
void KVTUIManager::ShowDealForfeitPopup(std::function<void()> onDealPressed, bool showGoalsRedeal) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("DEAL_IN_PROGRESS_TITLE"));
    box->SetImage(kWarningImage);
    box->SetButton1(Text("CANCEL"), nullptr, Color::Red);
    box->SetMainText(
        Text(showGoalsRedeal ? "GOAL_DEAL_IN_PROGRESS_MESSAGE" : "DEAL_IN_PROGRESS_MESSAGE"));
    box->SetButton2(Text(showGoalsRedeal ? "REDEAL" : "NEW_DEAL"), std::move(onDealPressed),
                    Color::Blue);
    ShowMessageBox(*box);
}

void KVTUIManager::ShowGenericNetworkErrorMessageBox(std::function<void()> onDismiss) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetMainText(Text("GDPR_ERROR_BODY"));
    box->SetImage(kWifiImage);
    box->SetButton1(Text("OK"), std::move(onDismiss), Color::Blue);
    box->SetButton2Active(false);
    ShowMessageBox(*box);
}

// Keeps asking until the connection is back. Retry closes this box and its completion either calls
// onSuccessfulDismiss or calls this method again for a fresh box, so each round is a new box with
// the same two callbacks.
void KVTUIManager::ShowRepeatableNetworkNotAvailableMessageBox(
    std::function<bool()> hasInternet, std::function<void()> onSuccessfulDismiss) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("REPEATABLE_NO_NET_HEADER"));
    box->SetMainText(Text("REPEATABLE_NO_NET_BODY"));
    box->SetImage(kWifiImage);
    box->SetButton2Active(false);
    // The Retry handler dismisses the box itself because it needs its own completion; if the click
    // also closed the box, it would be dismissed twice.
    box->SetDismissOnButton1Click(false);
    box->SetButton1(
        Text("RETRY"),
        [this, box, hasInternet, onSuccessfulDismiss] {
            // The connection is tested at the click and the answer is kept through the closing.
            // One that returns while the box is closing still brings up another box. A missing
            // hasInternet counts as offline.
            const bool online = hasInternet && hasInternet();
            DismissView(
                box, nullptr,
                [this, online, hasInternet, onSuccessfulDismiss] {
                    // Decided in the completion, so the next box or the caller's step starts after
                    // the old box has gone instead of stacking on it.
                    if (online) {
                        if (onSuccessfulDismiss) onSuccessfulDismiss();
                    } else {
                        // The callbacks are passed on as copies, which is why the handlers capture
                        // them by value: each new box needs its own pair.
                        ShowRepeatableNetworkNotAvailableMessageBox(hasInternet,
                                                                    onSuccessfulDismiss);
                    }
                },
                true, true, true);
        },
        Color::Grey);
    ShowMessageBox(*box, "InternetRequiredPrompt");
}

void KVTUIManager::ShowOrientationLockSettingRemovedPopup() {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("ORIENTATION_SETTING_REMOVED_POPUP_HEADER"));
    box->SetMainText(Text("ORIENTATION_SETTING_REMOVED_POPUP_BODY"));
    box->SetImage("Message Box Images/Img_Popup_Icon_MessageBox_Orientation_Setting");
    box->ChangeImageSize(true, 1.2f, 0.6f);
    box->SetButton1(Text("OK"), nullptr, Color::Blue);
    box->SetButton2Active(false);
    ShowMessageBox(*box);
}

namespace {
// A warning box titled with the app's name whose second button opens a
// system screen; pushed without pausing play.
KVTMessageBoxController* SystemSettingsPrompt(KVTMessageBoxController* box,
                                              const std::string& title, const std::string& body,
                                              const std::string& maybeLater,
                                              const std::string& open,
                                              std::function<void()> openScreen) {
    // Passing null through lets the callers hand in CreateMessageBox() directly and test only the
    // result.
    if (!box) return nullptr;
    box->SetTitle(title);
    box->SetMainText(body);
    box->SetImage(kWarningImage);
    box->SetButton1(maybeLater, nullptr, Color::Blue);
    box->SetButton2(open, std::move(openScreen), Color::Blue);
    return box;
}
}  // namespace

// onDismissed is meant to run whatever the player picks: it hangs on the box's dismissal instead
// of a button, and it runs at once when no box can be built. A caller may therefore continue its
// flow from it.
void KVTUIManager::ShowDisableDontKeepActivitiesPrompt(std::function<void()> onDismissed) {
    // The app's title serves twice, as the heading and as the argument of the body text. Without
    // the service both get an empty string.
    const std::string title = services().appTitle ? services().appTitle() : std::string();
    KVTMessageBoxController* box = SystemSettingsPrompt(
        CreateMessageBox(), title, TextFormat("TURN_OFF_DONT_KEEP_ACTIVITIES", title),
        Text("MAYBE_LATER"), Text("OPEN"),
        [this] { KVTUIManagerServices::Run(services().openDeveloperOptions); });
    if (!box) {
        if (onDismissed) onDismissed();
        return;
    }
    // Set before ShowView, so the action is in place however soon the box is closed.
    box->SetOnDismissedAction(std::move(onDismissed));
    ShowView(box, nullptr, {}, true, true, false);
}

// Same prompt as above with the app's settings as its target. There is no follow-up step, so a box
// that cannot be built is simply left out.
void KVTUIManager::OnImagePickerPermissionsFailed() {
    const std::string title = services().appTitle ? services().appTitle() : std::string();
    KVTMessageBoxController* box = SystemSettingsPrompt(
        CreateMessageBox(), title, TextFormat("IMAGE_PICKER_PERMISSION_DESCRIPTION", title),
        Text("MAYBE_LATER"), Text("OPEN"),
        [this] { KVTUIManagerServices::Run(services().openAppSettings); });
    if (box) ShowView(box, nullptr, {}, true, true, false);
}

}  // namespace KVT::UI
