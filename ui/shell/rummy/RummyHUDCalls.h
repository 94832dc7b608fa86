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
class RummyHUDManager;
}

namespace KVT::UI {
class KVTIPersistentUI;
class KVTLayout;
}

namespace Rummy::UI::HUDCalls {

void HideAll(Controller::RummyHUDManager& hud);
void SetVisibilityOfInGameplayHUDs(Controller::RummyHUDManager& hud, bool show, bool animate);
void SetSortAndUndoPanelsVisible(Controller::RummyHUDManager& hud, bool sortVisible,
                                 bool undoVisible);
void StopAllOnlineMatchmakingUI(Controller::RummyHUDManager& hud);
void ResetEmoteBubbleIndicatorToNeutral(Controller::RummyHUDManager& hud, int seat);
void HandleScreenSizeChanged(Controller::RummyHUDManager& hud, const KVT::UI::KVTLayout& layout);

// The card action buttons on screen, which the HUD keeps.
Engine::Component* ShowCardActionButton(Controller::RummyHUDManager& hud,
                                        Controller::RummyCardActions action, int actionVariable,
                                        const std::vector<Model::RummyCard>& cards,
                                        std::function<void()> onClick, bool deactivate);
// The buttons' templates, from the screen directory; false when unreadable.
bool UseCardActionButtonTemplates(Controller::RummyHUDManager& hud, const std::string& path,
                                  const std::string& meldPath);
void HideCardActionButton(Controller::RummyHUDManager& hud);
void PositionCardActionButton(Controller::RummyHUDManager& hud);
void UpdateCardActionButtons(Controller::RummyHUDManager& hud);
Engine::Component* GetScreenPointBlockedByQuickActionButton(Controller::RummyHUDManager& hud,
                                                            Engine::Vector2 screenPoint);
// The HUD as a persistent view of the view stack; none when it is not one.
KVT::UI::KVTIPersistentUI* AsPersistentView(Controller::RummyHUDManager& hud);

}  // namespace Rummy::UI::HUDCalls
