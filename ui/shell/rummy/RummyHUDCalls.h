#pragma once
// The calls the Rummy UI manager makes on the play screen's HUD. They live in
// their own source file because the controller's table header brings the
// card framework's layout record, which may not meet the UI framework's
// layout record in one source file.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/controller/table/RummyCardActions.h"

namespace Engine {
class Component;
}

namespace Rummy::Model {
class RummyCard;
}

namespace Rummy::Controller {
class RummyIHUDManager;
}

namespace KVT::UI {
class KVTIPersistentUI;
class KVTLayout;
}  // namespace KVT::UI

namespace Rummy::UI::HUDCalls {

void HideAll(Controller::RummyIHUDManager& hud);
void SetVisibilityOfInGameplayHUDs(Controller::RummyIHUDManager& hud, bool show, bool animate);
void SetSortAndUndoPanelsVisible(Controller::RummyIHUDManager& hud, bool sortVisible,
                                 bool undoVisible);
void StopAllOnlineMatchmakingUI(Controller::RummyIHUDManager& hud);
void ResetEmoteBubbleIndicatorToNeutral(Controller::RummyIHUDManager& hud, int seat);
void HandleScreenSizeChanged(Controller::RummyIHUDManager& hud, const KVT::UI::KVTLayout& layout);

// The card action buttons on screen, which the HUD keeps.
Engine::Component* ShowCardActionButton(Controller::RummyIHUDManager& hud,
                                        Controller::RummyCardActions action, int actionVariable,
                                        const std::vector<Model::RummyCard>& cards,
                                        std::function<void()> onClick, bool deactivate);
// The buttons' templates, from the screen directory; false when unreadable.
bool UseCardActionButtonTemplates(Controller::RummyIHUDManager& hud, const std::string& path,
                                  const std::string& meldPath);
void HideCardActionButton(Controller::RummyIHUDManager& hud);
void PositionCardActionButton(Controller::RummyIHUDManager& hud);
void UpdateCardActionButtons(Controller::RummyIHUDManager& hud);
Engine::Component* GetScreenPointBlockedByQuickActionButton(Controller::RummyIHUDManager& hud,
                                                            Engine::Vector2 screenPoint);
// The HUD as a persistent view of the view stack; none when it is not one.
KVT::UI::KVTIPersistentUI* AsPersistentView(Controller::RummyIHUDManager& hud);

}  // namespace Rummy::UI::HUDCalls
