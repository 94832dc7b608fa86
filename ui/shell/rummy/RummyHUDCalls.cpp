#include "ui/shell/rummy/RummyHUDCalls.h"

#include "game/controller/table/RummyPlayfield.h"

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

}  // namespace Rummy::UI::HUDCalls
