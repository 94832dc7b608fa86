#include "ui/shell/rummy/RummyHUDCalls.h"

#include "game/controller/table/RummyPlayfield.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace Rummy::UI::HUDCalls {

void HideAll(Controller::RummyHUDManager& hud) {
    hud.HideAll();
}

void SetVisibilityOfInGameplayHUDs(Controller::RummyHUDManager& hud, bool show, bool animate) {
    hud.SetVisibilityOfInGameplayHUDs(show, animate);
}

void SetSortAndUndoPanelsVisible(Controller::RummyHUDManager& hud, bool sortVisible,
                                 bool undoVisible) {
    hud.SetSortAndUndoPanelsVisible(sortVisible, undoVisible);
}

KVT::UI::KVTIPersistentUI* AsPersistentView(Controller::RummyHUDManager& hud) {
    return dynamic_cast<KVT::UI::KVTIPersistentUI*>(&hud);
}

}  // namespace Rummy::UI::HUDCalls
