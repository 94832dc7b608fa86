#include "player/screens/TBXOnlineAvatarSelectorController.h"

#include "engine/core/FieldTable.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::Profile {

void TBXOnlineAvatarSelectorController::DescribeFields(
    Engine::FieldTable<TBXOnlineAvatarSelectorController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<TBXOnlineAvatarSelectorElements>>());
    t.Field("dimmer", &TBXOnlineAvatarSelectorController::_dimmer);
}

void TBXOnlineAvatarSelectorController::Init(
    KVT::UI::KVTUIManagerBaseCore& argManager,
    const TBXPlayerProfileCustomizationsServices& argServices) {
    manager = &argManager;
    services = &argServices;
}

void TBXOnlineAvatarSelectorController::SetSelections(
    const Avatars::TBXOnlineAvatarData& avatar, Avatars::TBXOnlineAvatarDefinitions& catalogue) {
    currentSelectionData =
        std::make_shared<AvatarSelectionData>(AvatarSelectionData::FromCatalogue(catalogue));
    // The ids only: the catalogue's own definitions are resolved by the lists.
    Avatars::TBXOnlineAvatarData record;
    record.baseId = avatar.baseId;
    record.hairstyleId = avatar.hairstyleId;
    record.hairColorId = avatar.hairColorId;
    record.overlayId = avatar.overlayId;
    record.hatId = avatar.hatId;
    if (services && services->random)
        record.RandomizeUnsetComponentIds(catalogue, services->random, true, nullptr, false);
    currentSelectionData->SelectRecord(record);
    if (!services) return;
    Engine::Handle<TBXOnlineAvatarSelectorController> self(this);
    for (auto* element : instancedLayouts) {
        element->LoadWithAvatarData(currentSelectionData, *services, [self] {
            if (auto* c = self.Get()) c->Resync();
        });
        element->SetOnDoneButtonPressed([self](const Avatars::TBXOnlineAvatarData& chosen) {
            auto* c = self.Get();
            if (c && c->onDoneButtonPressed) c->onDoneButtonPressed(chosen);
        });
        element->SetOnCloseButtonPressed([self] {
            if (auto* c = self.Get()) c->Cancel();
        });
    }
    Resync();
}

void TBXOnlineAvatarSelectorController::SetCloseButtonVisible(bool visible) {
    isCancellable = visible;
    for (auto* element : instancedLayouts) element->SetCloseButtonVisible(visible);
}

void TBXOnlineAvatarSelectorController::Show() {
    if (manager) manager->ShowView(this);
}

void TBXOnlineAvatarSelectorController::Dismiss() {
    if (dismissed) return;
    dismissed = true;
    if (manager) manager->DismissView(this);
}

void TBXOnlineAvatarSelectorController::Cancel() {
    if (!isCancellable || dismissed) return;
    if (onBackButtonPressed) {
        onBackButtonPressed();
    } else {
        Dismiss();
    }
}

bool TBXOnlineAvatarSelectorController::HandleBackButtonPressed() {
    Cancel();
    return true;
}

void TBXOnlineAvatarSelectorController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    Resync();
}

void TBXOnlineAvatarSelectorController::Resync() {
    if (!currentSelectionData) return;
    for (auto* element : instancedLayouts) element->Resync();
}

}  // namespace TBX::Profile
