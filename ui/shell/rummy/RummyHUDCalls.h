#pragma once
// The calls the Rummy UI manager makes on the play screen's HUD. They live in
// their own source file because the controller's table header brings the
// card framework's layout record, which may not meet the UI framework's
// layout record in one source file.
namespace Rummy::Controller {
class RummyHUDManager;
}

namespace KVT::UI {
class KVTIPersistentUI;
}

namespace Rummy::UI::HUDCalls {

void HideAll(Controller::RummyHUDManager& hud);
void SetVisibilityOfInGameplayHUDs(Controller::RummyHUDManager& hud, bool show, bool animate);
void SetSortAndUndoPanelsVisible(Controller::RummyHUDManager& hud, bool sortVisible,
                                 bool undoVisible);
// The HUD as a persistent view of the view stack; none when it is not one.
KVT::UI::KVTIPersistentUI* AsPersistentView(Controller::RummyHUDManager& hud);

}  // namespace Rummy::UI::HUDCalls
