/*
 * Keeps several editor layouts in step over one shared selection object and passes their done and
 * close events to the handlers set from outside. Init supplies the manager and services first;
 * loading then creates the selection and hands it to each layout, and Resync brings them all up to
 * date after a change. Close button and back key both end in Cancel, which obeys isCancellable.
 * Dismissal works once per instance, and the object destroys itself afterwards.
 */
#include "player/screens/TBXOnlineAvatarSelectorController.h"

#include "engine/core/FieldTable.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::Profile {

void TBXOnlineAvatarSelectorController::DescribeFields(
    Engine::FieldTable<TBXOnlineAvatarSelectorController>& t) {
    // The base class describes its own fields, the layout templates among them; without this call
    // they would not be read.
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<TBXOnlineAvatarSelectorElements>>());
    t.Field("dimmer", &TBXOnlineAvatarSelectorController::_dimmer);
}

void TBXOnlineAvatarSelectorController::Init(
    KVT::UI::KVTUIManagerBaseCore& argManager,
    const TBXPlayerProfileCustomizationsServices& argServices) {
    manager = &argManager;
    services = &argServices;
}

void TBXOnlineAvatarSelectorController::LoadWithAvatarDefinitions(
    Avatars::TBXOnlineAvatarDefinitions& catalogue) {
    // The selection is replaced even when the services are missing, so SetSelections can use it
    // right after this call. Choices held by the previous object are dropped.
    currentSelectionData =
        std::make_shared<AvatarSelectionData>(AvatarSelectionData::FromCatalogue(catalogue));
    if (!services) return;
    Engine::Handle<TBXOnlineAvatarSelectorController> self(this);
    for (auto* element : instancedLayouts) {
        // Each layout gets the same selection object, so a choice made in one is seen by the
        // others once the callback resyncs them all.
        element->LoadWithAvatarData(currentSelectionData, *services, [self] {
            if (auto* c = self.Get()) c->Resync();
        });
        // Done only forwards the chosen record; the editor stays open unless the handler dismisses
        // it.
        element->SetOnDoneButtonPressed([self](const Avatars::TBXOnlineAvatarData& chosen) {
            auto* c = self.Get();
            if (c && c->onDoneButtonPressed) c->onDoneButtonPressed(chosen);
        });
        element->SetOnCloseButtonPressed([self] {
            if (auto* c = self.Get()) c->OnBackButtonPressed();
        });
    }
    // Applies the current isCancellable to the layouts' buttons. Setting that public field
    // directly doesn't touch the buttons until the next load.
    SetCloseButtonVisible(isCancellable);
}

void TBXOnlineAvatarSelectorController::MarkAllHatRewardsAsSeen() {
    for (auto* element : instancedLayouts) element->MarkAllHatRewardsAsSeen();
}

void TBXOnlineAvatarSelectorController::ClearAllHatBadges() {
    for (auto* element : instancedLayouts) element->ClearAllHatBadges();
}

void TBXOnlineAvatarSelectorController::SetSelections(
    const Avatars::TBXOnlineAvatarData& avatar, Avatars::TBXOnlineAvatarDefinitions& catalogue) {
    // Fresh lists: a hat unlocked since the editor was made shows.
    LoadWithAvatarDefinitions(catalogue);
    // The ids only: the catalogue's own definitions are resolved by the lists.
    Avatars::TBXOnlineAvatarData record;
    record.baseId = avatar.baseId;
    record.hairstyleId = avatar.hairstyleId;
    record.hairColorId = avatar.hairColorId;
    record.overlayId = avatar.overlayId;
    record.hatId = avatar.hatId;
    // Works on the local record, so the caller's avatar is unchanged. Without a random source,
    // unset parts stay unset.
    if (services && services->random)
        record.RandomizeUnsetComponentIds(catalogue, services->random, true, nullptr, false);
    currentSelectionData->SelectRecord(record);
    Resync();
}

void TBXOnlineAvatarSelectorController::SetCloseButtonVisible(bool visible) {
    // The flag also governs Cancel, so hiding the button turns off the back key's cancelling too.
    isCancellable = visible;
    for (auto* element : instancedLayouts) element->SetCloseButtonVisible(visible);
}

void TBXOnlineAvatarSelectorController::Show() {
    if (manager) manager->ShowView(this);
}

void TBXOnlineAvatarSelectorController::Dismiss() {
    if (dismissed) return;
    // Set before the manager is called, so a repeated or nested Dismiss stops at the check above.
    // It is never reset, so a dismissed editor can't be dismissed or cancelled again.
    dismissed = true;
    if (manager) manager->DismissView(this);
}

void TBXOnlineAvatarSelectorController::Cancel() {
    if (!isCancellable || dismissed) return;
    // A handler takes over completely: the editor closes only if the handler calls Dismiss, and
    // until then each further press runs it again.
    if (onBackButtonPressed) {
        onBackButtonPressed();
    } else {
        Dismiss();
    }
}

bool TBXOnlineAvatarSelectorController::HandleBackButtonPressed() {
    Cancel();
    // Reported as handled even when Cancel did nothing, so a non-cancellable editor still consumes
    // the key.
    return true;
}

void TBXOnlineAvatarSelectorController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& currentLayout) {
    // The base goes first because currentlyDisplayedElement, read below, has to be the new layout
    // by then.
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    Resync();
    // The newly shown layout's carousel is put on the overlay once laid out.
    if (auto* shown = currentlyDisplayedElement) shown->DelayCarouselResync(1);
}

void TBXOnlineAvatarSelectorController::Resync() {
    // The screen size can change before anything is loaded; the layouts have no selection to show
    // yet.
    if (!currentSelectionData) return;
    for (auto* element : instancedLayouts) element->Resync();
}

void TBXOnlineAvatarSelectorController::ViewWillBeShown() {
    // Hidden layouts are set up as well, so a later layout switch finds them ready.
    for (auto* element : instancedLayouts) element->Init();
}

void TBXOnlineAvatarSelectorController::ViewWasShown() {
    Engine::Handle<TBXOnlineAvatarSelectorController> self(this);
    // Registered under this object's address, the key both removals below use. The question
    // answers false once the editor is gone or shows no layout.
    if (auto* limiter = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->AddFrameRateLimiterBlocker(this, [self] {
            auto* c = self.Get();
            auto* e = c ? c->currentlyDisplayedElement : nullptr;
            return e && e->ShouldBlockFrameRateLimiter();
        });
}

void TBXOnlineAvatarSelectorController::ViewWasDismissed() {
    if (auto* limiter = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->RemoveFrameRateLimiterBlocker(this);
    GetWorld().Destroy(GetObject());
}

// After a normal dismissal this is the second removal, and for an editor never shown there was no
// registration, so removal has to accept an unknown key.
void TBXOnlineAvatarSelectorController::OnDestroyed() {
    // An editor destroyed without its dismissal leaves no question behind.
    if (auto* limiter = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->RemoveFrameRateLimiterBlocker(this);
}

}  // namespace TBX::Profile
