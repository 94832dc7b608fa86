/*
 * Connects the popup's layouts to the store links and to the view stack. Configure hands the same
 * close and app callbacks to each layout, and a tap comes back as an index. Closing only asks the
 * UI manager to dismiss the view; the object is destroyed later, when the dismissal is reported.
 */
#include "services/crosspromo/KVTGallionCrossPromoPopupController.h"

#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::CrossPromotion {

void KVTGallionCrossPromoPopupController::DescribeFields(
    Engine::FieldTable<KVTGallionCrossPromoPopupController>& t) {
    KVTMultiLayoutUI::DescribeFields(
        t.As<UI::KVTMultiLayoutUI<KVTGallionCrossPromoPopupElement>>());
    t.Field("dimmer", &KVTGallionCrossPromoPopupController::_dimmer);
}

void KVTGallionCrossPromoPopupController::Configure(const KVTGallionCrossPromoConfig* config) {
    if (!config) return;
    // The callbacks hold a handle instead of a bare pointer and look it up on each tap, so one
    // that outlives the popup does nothing.
    Engine::Handle<KVTGallionCrossPromoPopupController> self(this);
    ForEachLayout([&](KVTGallionCrossPromoPopupElement& e) {
        e.Configure(
            config->crossPromoPopupAppDataList,
            [self] {
                if (auto* p = self.Get()) p->OnCloseClicked();
            },
            [self](int index) {
                if (auto* p = self.Get()) p->OnAppClicked(index);
            });
    });
}

void KVTGallionCrossPromoPopupController::OnAppClicked(int index) {
    const auto* manager = KVTGallionCrossPromoManager::instance();
    if (!manager || index < 0) return;
    // The index is looked up in the manager's list, not in the list given to Configure, so both
    // need the same order for a tap to open the app shown.
    const auto& list = manager->gallionCrossPromoConfig.crossPromoPopupAppDataList;
    if (static_cast<std::size_t>(index) >= list.size()) return;
    const auto& entry = list[static_cast<std::size_t>(index)];
    if (!entry.IsValid()) return;
    entry.OpenStorePageBrowser(KVTGallionCrossPromoSpotData::GallionCrossPromoEntryPoint::Popup);
}

void KVTGallionCrossPromoPopupController::OnCloseClicked() {
    if (auto* ui = UI::KVTUIControlsHost::UIManager())
        ui->DismissView(this, nullptr, {}, true, true);
}

bool KVTGallionCrossPromoPopupController::HandleBackButtonPressed() {
    OnCloseClicked();
    return true;
}

// Destroying the object earlier, in OnCloseClicked, would remove it while the view stack is still
// dismissing it.
void KVTGallionCrossPromoPopupController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::CrossPromotion
