/*
 * Drives the play menu's cloud-save panel: whether it is offered, where it sits and what a tap
 * does. OnCreated records the authored offsets, wires the button, sets the texts and runs the
 * first layout pass. HandleScreenSizeChanged then works out each later layout from those recorded
 * offsets and ends in UpdatePosition, which sets the height on tablets.
 */
#include "services/identity/KVTQVCloudSavePlayMenuButton.h"

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/identity/KVTAuthenticationManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

void KVTQVCloudSavePlayMenuButton::DescribeFields(
    Engine::FieldTable<KVTQVCloudSavePlayMenuButton>& t) {
    using B = KVTQVCloudSavePlayMenuButton;
    t.Field("backgroundParentTransform", &B::backgroundParentTransform)
        .Field("contentParentTransform", &B::contentParentTransform)
        .Field("cloudSaveButton", &B::cloudSaveButton)
        .Field("bodyText", &B::bodyText)
        .Field("offsetWithSafeArea", &B::offsetWithSafeArea);
}

// The null check on the manager comes before IsLoggedIn, which needs it. The day limit is
// exclusive: with a limit of 3, a player at 2 days still sees the button and one at 3 days does
// not.
bool KVTQVCloudSavePlayMenuButton::ShouldDisplay() {
    const auto* auth = Common::KVTAuthenticationManager::instance();
    if (!Common::KVTCloudSaveClientQVCloud::IsFeatureAvailable() || !auth || auth->IsLoggedIn())
        return false;
    return auth->GetTimeWithoutSignIn().Days() < NUM_DAYS_TO_SHOW_BUTTON;
}

// The starting offsets must be read before HandleScreenSizeChanged runs at the end, since that
// call overwrites the live ones.
void KVTQVCloudSavePlayMenuButton::OnCreated() {
    if (auto* r = backgroundParentTransform.Get()) {
        startingBackgroundOffsetMin = r->OffsetMin();
        startingBackgroundOffsetMax = r->OffsetMax();
    }
    if (auto* r = contentParentTransform.Get()) {
        startingContentOffsetMin = r->OffsetMin();
        startingContentOffsetMax = r->OffsetMax();
    }
    if (auto* button = cloudSaveButton.Get()) {
        // The listener holds a handle instead of a raw this, so a tap after the component is gone
        // does nothing.
        Engine::Handle<KVTQVCloudSavePlayMenuButton> self(this);
        button->onClick.AddListener([self] {
            if (auto* me = self.Get()) me->OnButtonTapped();
        });
    }
    SetBodyText(KVTUIControlsHost::Text("CLOUD_SAVE_PLAY_MENU_BUTTON_BODY_TEXT"));
    SetButtonText(KVTUIControlsHost::Text("CLOUD_SAVE_SAVE_AND_LOAD"));
    HandleScreenSizeChanged();
}

void KVTQVCloudSavePlayMenuButton::OnButtonTapped() {
    auto* ui = KVTUIManager::instance();
    if (!ui) return;
    if (Common::KVTUtil::IsInternetAvailable())
        ui->ShowCloudSavePopup(ENTRY_POINT, nullptr);
    else
        ui->ShowNetworkNotAvailableMessageBox(nullptr);
}

// Each pass starts from the recorded offsets, not the current ones, so repeated calls do not add
// up and an inset of 0 brings back the authored layout. With None no offset is written.
void KVTQVCloudSavePlayMenuButton::HandleScreenSizeChanged() {
    const auto option = static_cast<SafeAreaOffsetOptions>(offsetWithSafeArea);
    auto* background = backgroundParentTransform.Get();
    auto* content = contentParentTransform.Get();
    // The background keeps its outer edge at the screen edge and widens
    // inward by the inset; the content moves clear of it.
    if (option == SafeAreaOffsetOptions::Right) {
        // With an inset of 40, a background minimum x of -300 becomes -340 while its maximum
        // stays, so it grows by 40. The content's minimum and maximum both move by -40, so it
        // keeps its width.
        const float inset = KVTUIManagerBaseCore::safeAreaRightOffset;
        if (background)
            background->SetOffsetMin(
                {startingBackgroundOffsetMin.x - inset, startingBackgroundOffsetMin.y});
        if (content) {
            content->SetOffsetMin({startingContentOffsetMin.x - inset, startingContentOffsetMin.y});
            content->SetOffsetMax({startingContentOffsetMax.x - inset, startingContentOffsetMax.y});
        }
    } else if (option == SafeAreaOffsetOptions::Left) {
        const float inset = KVTUIManagerBaseCore::safeAreaLeftOffset;
        if (background)
            background->SetOffsetMax(
                {startingBackgroundOffsetMax.x + inset, startingBackgroundOffsetMax.y});
        if (content) {
            content->SetOffsetMin({startingContentOffsetMin.x + inset, startingContentOffsetMin.y});
            content->SetOffsetMax({startingContentOffsetMax.x + inset, startingContentOffsetMax.y});
        }
    }
    UpdatePosition();
}

// Phones return early and keep the authored height. On tablets just y is replaced, and x is read
// back from the current position.
void KVTQVCloudSavePlayMenuButton::UpdatePosition() {
    auto* ui = KVTUIManager::instance();
    if (!ui || !ui->isTablet()) return;
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    if (!rect) return;
    const float y =
        ui->isLandscape() ? TABLET_LANDSCAPE_BUTTON_Y_POS : TABLET_PORTRAIT_BUTTON_Y_POS;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void KVTQVCloudSavePlayMenuButton::SetBodyText(const std::string& text) {
    if (auto* label = bodyText.Get()) label->SetText(text);
}

void KVTQVCloudSavePlayMenuButton::SetButtonText(const std::string& text) {
    if (auto* button = cloudSaveButton.Get())
        if (auto* label = button->label.Get()) label->SetText(text);
}

}  // namespace KVT::UI
