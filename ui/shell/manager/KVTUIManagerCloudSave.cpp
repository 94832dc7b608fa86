// The cloud-save sign-in popup and the reminders that lead to it.
#include "engine/core/Component.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {
using Color = KVTMessageBoxController::ButtonColor;
// Shared by the saga map and jigsaw reminders, which differ only in their entry point.
constexpr const char* kEventBadgesImage = "Message Box Images/img_messagebox_cloudsave_eventbadges";

KVTIQVCloudSaveSignInPopup* PopupOf(const Engine::Handle<Engine::Component>& handle) {
    return dynamic_cast<KVTIQVCloudSaveSignInPopup*>(handle.Get());
}
}  // namespace

// Logs the click, replaces any popup already open and returns the new one. If it cannot be
// created, the result is null and onDismiss is dropped without being called.
KVTIQVCloudSaveSignInPopup* KVTUIManager::ShowCloudSavePopup(const std::string& entryPoint,
                                                             std::function<void()> onDismiss) {
    LogEvent(KVTUIManagerServices::Routing::TreasureData, "CloudSaveClicked",
             {{"Entry_Point", entryPoint}});
    // The old popup goes first, because the handle holds only one and is overwritten below.
    DismissCloudSavePopup();
    // A missing sign-in service counts as signed out, and one provider is enough to count as
    // signed in. With Google logged in and Apple not, this is false, so the popup gets the
    // sign-out body text and a "CLOSE" button instead of "MAYBE_LATER".
    const bool signedOut = !accountSignIn || (!accountSignIn->IsLoggedIntoGoogleAuth() &&
                                              !accountSignIn->IsLoggedIntoAppleAuth());
    auto* popup = InstantiateEntry<KVTIQVCloudSaveSignInPopup>("qvCloudSaveSignInPopupPath");
    if (!popup) return nullptr;
    qvCloudSaveSignInPopupInstance = dynamic_cast<Engine::Component*>(popup);
    popup->SetOnCloudSaveFlowDismissCallback(std::move(onDismiss));
    // The provider name is looked up first, then placed into the translated sentence, so both
    // parts follow the language.
    popup->SetGoogleSignInButtonText(TextFormat("CLOUD_SAVE_SIGN_IN_WITH", Text("GOOGLE")));
    popup->SetAppleSignInButtonText(TextFormat("CLOUD_SAVE_SIGN_IN_WITH", Text("APPLE")));
    popup->SetGoogleSignOutButtonText(Text("CLOUD_SAVE_SIGN_OUT_GOOGLE"));
    popup->SetAppleSignOutButtonText(Text("CLOUD_SAVE_SIGN_OUT_APPLE"));
    popup->SetBodyText(Text(signedOut ? "CLOUD_SAVE_SCREEN_SIGN_IN_BODY_TEXT"
                                      : "CLOUD_SAVE_SCREEN_SIGN_OUT_BODY_TEXT"));
    popup->SetHeaderText(Text("CLOUD_SAVE_SAVE_AND_LOAD"));
    popup->SetButtonText(Text(signedOut ? "MAYBE_LATER" : "CLOSE"));
    popup->SetEntryPoint(entryPoint);
    ShowView(popup, nullptr, {}, true, true, false);
    return popup;
}

void KVTUIManager::DismissCloudSavePopup() {
    if (auto* popup = PopupOf(qvCloudSaveSignInPopupInstance))
        DismissView(popup, nullptr, {}, true, true, true);
    // Cleared even when the cast found nothing, so a later call does not try to dismiss the same
    // popup twice.
    qvCloudSaveSignInPopupInstance = {};
}

// The common body of the three reminders below. Empty button texts fall back to the standard ones,
// and the entry point goes with the box's own event and with both buttons' events.
void KVTUIManager::ShowCloudSaveReminderPopup(const std::string& imagePath,
                                              const std::string& mainText,
                                              const std::string& entryPoint,
                                              const std::string& firstButtonText,
                                              const std::string& secondButtonText) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("CLOUD_SAVE_REMINDER_HEADER_TEXT"));
    box->SetMainText(mainText);
    const KVTMessageBoxController::Parameters params{{"popup_entry_point", entryPoint}};
    box->SetButton1(firstButtonText.empty() ? Text("NO_THANKS") : firstButtonText,
                    "CloudSavePrompt", "NoThanks", params, nullptr, Color::Grey);
    // Signing in opens the popup with the reminder's entry point, so its "CloudSaveClicked" event
    // tells which reminder led there.
    box->SetButton2(
        secondButtonText.empty() ? Text("CLOUD_SAVE_REMINDER_SIGN_IN_BUTTON_TEXT")
                                 : secondButtonText,
        "CloudSavePrompt", "SignIn", params,
        [this, entryPoint] { ShowCloudSavePopup(entryPoint, nullptr); }, Color::Blue);
    box->SetImage(imagePath);
    box->ChangeImageSizeUsingImageAspectRatio(1.3f, 0.7f);
    ShowMessageBox(*box, "CloudSavePrompt", {{"popup_entry_point", entryPoint}});
}

void KVTUIManager::ShowDCCloudSaveReminderPopup() {
    ShowCloudSaveReminderPopup("Message Box Images/img_messagebox_cloudsave_dailychallenge",
                               Text("CLOUD_SAVE_REMINDER_DC_BODY_TEXT"), "AtopDCWonPopup");
}

void KVTUIManager::ShowSagaMapEventsCloudSaveReminderPopup() {
    ShowCloudSaveReminderPopup(kEventBadgesImage, Text("CLOUD_SAVE_REMINDER_EVENT_BODY_TEXT"),
                               "AtopEventSagaMapPopup");
}

void KVTUIManager::ShowJigsawEventsCloudSaveReminderPopup() {
    ShowCloudSaveReminderPopup(kEventBadgesImage, Text("CLOUD_SAVE_REMINDER_EVENT_BODY_TEXT"),
                               "AtopJigsawBoardPopup");
}

}  // namespace KVT::UI
