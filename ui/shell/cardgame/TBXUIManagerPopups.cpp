// The winning-animation collection's first-time prompt.
#include "ui/shell/cardgame/TBXUIManager.h"

namespace TBX::UI {

void TBXUIManager::ShowWinningAnimationCollectionNewFeaturePrompt() {
    using Color = KVT::UI::KVTMessageBoxController::ButtonColor;
    static constexpr const char* kPopup = "WinningAnimationCollectionNewFeaturePrompt";
    KVT::UI::KVTMessageBoxController* box = CreateMessageBox();
    // Without a box the prompt is dropped; the setters below dereference the pointer, so this
    // check has to come first.
    if (!box) return;
    box->SetTitle(Text("WINNING_ANIMATION_COLLECTION_POPUP_TITLE"));
    box->SetMainText(Text("WINNING_ANIMATION_COLLECTION_POPUP_BODY"));
    box->SetImage("Message Box Images/img_messagebox_icon_win_collection");
    box->SetButton1(Text("CLOSE"), kPopup, "Close", nullptr, Color::Grey);
    // Unlike Close, which passes a null handler, this button carries its own action. The lambda
    // captures this, so the manager must outlive the box.
    box->SetButton2(
        Text("SETTINGS"), kPopup, "Settings",
        [this] {
            ShowSettingsMenu();
            // The badge hook is optional, so it is tested before the call.
            if (services().badgeSettingsEntry)
                services().badgeSettingsEntry("WINNING_ANIMATION_COLLECTION");
        },
        Color::Blue);
    ShowMessageBox(*box, kPopup);
}

}  // namespace TBX::UI
