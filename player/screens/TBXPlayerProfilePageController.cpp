/*
 * Gives the layouts of the profile page one shared way to end the page and closes their popups
 * when the screen size changes. The layouts must exist before Init is called with the services,
 * because it wires those in instancedLayouts at that moment.
 */
#include "player/screens/TBXPlayerProfilePageController.h"

#include "player/profile/TBXPlayerProfileManager.h"

namespace TBX::Profile {

void TBXPlayerProfilePageController::DescribeFields(
    Engine::FieldTable<TBXPlayerProfilePageController>& t) {
    using C = TBXPlayerProfilePageController;
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<TBXPlayerProfilePageElements>>());
    t.Field("dimmer", &C::_dimmer)
        .Field("onlyDimTablet", &C::_onlyDimTablet)
        .Field("clickingDimmerDismissesView", &C::_clickingDimmerDismissesView);
}

void TBXPlayerProfilePageController::Init(KVT::UI::KVTUIManagerBaseCore& manager,
                                          std::function<void()> doneAction,
                                          const TBXPlayerProfilePageServices& services,
                                          bool openedFromSettingsMenu) {
    // The closure below holds manager and services by reference, so both must outlive the buttons
    // that use it. The page is held by handle: if it is gone, the dismissal is skipped but the hub
    // refresh and the caller's action still run.
    Engine::Handle<TBXPlayerProfilePageController> self(this);
    // One closure for every layout, so whichever layout shows ends the page alike.
    auto onDone = [self, &manager, &services, doneAction = std::move(doneAction)] {
        if (auto* page = self.Get()) manager.DismissView(page);
        if (services.refreshLeaguesHub) services.refreshLeaguesHub();
        if (doneAction) doneAction();
    };
    for (TBXPlayerProfilePageElements* e : instancedLayouts)
        e->Init(onDone, services, openedFromSettingsMenu);
}

void TBXPlayerProfilePageController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& currentLayout) {
    // Goes through all layouts, not just the one showing, so that no popup is still open when a
    // hidden layout comes back.
    for (TBXPlayerProfilePageElements* e : instancedLayouts) {
        if (auto* bar = e->progressionBarElements.Get()) bar->HideTitlesView();
        e->SetTitlePopupVisible(false);
    }
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
}

// Does nothing when there is no profile manager or report card.
void TBXPlayerProfilePageController::ViewWillBeShown() {
    auto* manager = TBXPlayerProfileManager::instance();
    if (auto* card = manager ? manager->GetReportCardManager() : nullptr)
        card->MarkAsSeenIncreasedRecords();
}

}  // namespace TBX::Profile
