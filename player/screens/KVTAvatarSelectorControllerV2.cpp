/*
 * Runs the picture-avatar popup over several layouts that share one selected avatar. The starting
 * index goes to every layout just before showing; from then on each layout reports its index back
 * and the controller passes it to all of them. A small frame counter delays reading the carousels
 * after showing or a screen-size change, until the visible one has been moved to the shared
 * avatar. While shown, the popup is registered with the frame-rate limiter, and both dismissal and
 * destruction remove it.
 */
#include "player/screens/KVTAvatarSelectorControllerV2.h"

#include "content/localization/KVTLocalization.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

void KVTAvatarSelectorControllerV2::DescribeFields(
    Engine::FieldTable<KVTAvatarSelectorControllerV2>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTAvatarSelectorElementsV2>>());
    t.Field("dimmer", &KVTAvatarSelectorControllerV2::_dimmer);
}

void KVTAvatarSelectorControllerV2::LoadWithAvatarDefinitions(
    std::shared_ptr<const AvatarList> list, AvatarTextureSource textures) {
    for (auto* e : instancedLayouts) e->LoadWithAvatarDefinitions(list, textures);
}
void KVTAvatarSelectorControllerV2::SetOnDoneButtonPressed(
    std::function<void(std::int32_t)> action) {
    for (auto* e : instancedLayouts) e->onDoneButtonPressed = action;
}
void KVTAvatarSelectorControllerV2::SetOnBackButtonPressed(std::function<void()> action) {
    // The copy kept here serves the back key, and the layouts' copies serve their own back
    // buttons.
    onBackButtonPressed = action;
    for (auto* e : instancedLayouts) e->onBackButtonPressed = action;
}
void KVTAvatarSelectorControllerV2::SetOnEditNameButtonPressed(std::function<void()> action) {
    for (auto* e : instancedLayouts) e->onEditNameButtonPressed = action;
}
void KVTAvatarSelectorControllerV2::SetEditNameText(const std::string& name) {
    for (auto* e : instancedLayouts)
        if (auto* l = e->editNameText.Get()) l->SetText(name);
}
void KVTAvatarSelectorControllerV2::SetEditNameVisible(bool visible) {
    for (auto* e : instancedLayouts)
        if (auto* c = e->editNameContainer.Get()) c->SetActive(visible);
}
void KVTAvatarSelectorControllerV2::SetSounds(std::function<void()> scrollTick,
                                              std::function<void()> arrowTap) {
    for (auto* e : instancedLayouts) {
        e->playScrollTick = scrollTick;
        e->playArrowTap = arrowTap;
    }
}

void KVTAvatarSelectorControllerV2::DisablePlayerNameEditBox() {
    for (auto* e : instancedLayouts)
        if (auto* c = e->editNameButtonContainer.Get()) c->SetActive(false);
}
// This changes whether the button responds, while DisablePlayerNameEditBox hides its whole
// container.
void KVTAvatarSelectorControllerV2::SetCanPlayerEditNickname(bool canEdit) {
    for (auto* e : instancedLayouts)
        if (auto* b = e->editNameButton.Get()) b->SetInteractable(canEdit);
}
void KVTAvatarSelectorControllerV2::SetTitleTextOverrideId(Content::LocKey::KVT key) {
    for (auto* e : instancedLayouts)
        if (auto* l = e->titleText.Get()) l->SetText(Content::KVTLocalization::Get(key));
}
void KVTAvatarSelectorControllerV2::SetHeaderOverrideId(Content::LocKey::KVT key) {
    for (auto* e : instancedLayouts)
        if (auto* l = e->headerText.Get()) l->SetText(Content::KVTLocalization::Get(key));
}

void KVTAvatarSelectorControllerV2::ViewWasShown() {
    Engine::Handle<KVTAvatarSelectorControllerV2> self(this);
    if (auto* limiter = Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->AddFrameRateLimiterBlocker(this, [self] {
            // The shown layout is looked up at each question, so a layout change needs no new
            // registration. With no controller or no shown layout the answer is false.
            auto* c = self.Get();
            auto* e = c ? c->currentlyDisplayedElement : nullptr;
            return e && e->ShouldBlockFrameRateLimiter();
        });
}

void KVTAvatarSelectorControllerV2::ViewWasDismissed() {
    // The blocker was registered under this object's address, so it is removed with the same key
    // before the object is destroyed.
    if (auto* limiter = Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->RemoveFrameRateLimiterBlocker(this);
    GetWorld().Destroy(GetObject());
}

void KVTAvatarSelectorControllerV2::OnDestroyed() {
    // A selector destroyed without its dismissal leaves no question behind.
    if (auto* limiter = Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->RemoveFrameRateLimiterBlocker(this);
}

void KVTAvatarSelectorControllerV2::ViewWillBeShown() {
    // A missing SetData is logged but does not stop the popup, which then opens at index 0.
    if (!hasDataBeenSet)
        Common::KVTLogger::LogError(
            "Avatar Selector Controller (v2) was shown before SetData() was called");
    Engine::Handle<KVTAvatarSelectorControllerV2> self(this);
    // Every layout gets its index callback before any of them jumps to the start. The callback
    // goes through a handle, so it does nothing once the controller is gone.
    for (auto* e : instancedLayouts)
        e->Init([self](int index) {
            if (auto* c = self.Get()) c->SyncIndex(index);
        });
    for (auto* e : instancedLayouts) e->JumpToDataIndex(startingDataIndex, 0.0f, false);
    // OnFrame does nothing until this is set, so layouts that have not been through Init are not
    // updated.
    shown = true;
    // Again on the first frame, once the carousel has its layout.
    framesUntilResync = 0;
}

void KVTAvatarSelectorControllerV2::SyncIndex(int index) {
    // Passing the index to all layouts, hidden ones included, lets whichever is shown next start
    // from the same avatar.
    for (auto* e : instancedLayouts) e->SetLastKnownDataIndex(index, false);
}

void KVTAvatarSelectorControllerV2::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    // One frame more than at first showing: the counter goes from 1 to 0 on the next frame without
    // updating, and the frame after that does the jump.
    framesUntilResync = 1;
}

void KVTAvatarSelectorControllerV2::OnFrame() {
    if (!shown) return;
    // Until the shown layout is put on the shared avatar, its carousel's
    // position says nothing.
    if (framesUntilResync >= 0) {
        // The counter is tested before it is lowered: 1 returns and leaves 0, while 0 goes on to
        // the jump and leaves -1, which ends the wait.
        if (framesUntilResync-- > 0) return;
        if (auto* e = currentlyDisplayedElement)
            e->JumpToDataIndex(e->LastKnownDataIndex(), 0.0f, false);
    }
    // This must come after the jump. A layout still at its old position could otherwise report
    // that index and overwrite the shared one.
    for (auto* e : instancedLayouts) e->DoUpdate();
}

}  // namespace KVT::UI
