/*
 * Forwards calls from the Rummy UI manager to the play screen's HUD, with free functions that take
 * the HUD by reference and keep no state of their own. Apart from the cast to a persistent view,
 * they pass their arguments and results straight through, so order and timing are up to the caller
 * and the HUD. The caller must keep the HUD alive for the length of a call.
 */
#include "ui/shell/rummy/RummyHUDCalls.h"

#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace Rummy::UI::HUDCalls {

void HideAll(Controller::RummyIHUDManager& hud) {
    hud.HideAll();
}

void SetVisibilityOfInGameplayHUDs(Controller::RummyIHUDManager& hud, bool show, bool animate) {
    hud.SetVisibilityOfInGameplayHUDs(show, animate);
}

void SetSortAndUndoPanelsVisible(Controller::RummyIHUDManager& hud, bool sortVisible,
                                 bool undoVisible) {
    hud.SetSortAndUndoPanelsVisible(sortVisible, undoVisible);
}

void StopAllOnlineMatchmakingUI(Controller::RummyIHUDManager& hud) {
    hud.StopAllOnlineMatchmakingUI();
}

void ResetEmoteBubbleIndicatorToNeutral(Controller::RummyIHUDManager& hud, int seat) {
    hud.ResetEmoteBubbleIndicatorToNeutral(seat);
}

void HandleScreenSizeChanged(Controller::RummyIHUDManager& hud, const KVT::UI::KVTLayout& layout) {
    hud.HandleScreenSizeChanged(layout);
}

// The click callback is moved into the HUD, while the cards are passed by reference.
Engine::Component* ShowCardActionButton(Controller::RummyIHUDManager& hud,
                                        Controller::RummyCardActions action, int actionVariable,
                                        const std::vector<Model::RummyCard>& cards,
                                        std::function<void()> onClick, bool deactivate) {
    return hud.ShowCardActionButton(action, actionVariable, cards, std::move(onClick), deactivate);
}

bool UseCardActionButtonTemplates(Controller::RummyIHUDManager& hud, const std::string& path,
                                  const std::string& meldPath) {
    return hud.UseCardActionButtonTemplates(path, meldPath);
}

void HideCardActionButton(Controller::RummyIHUDManager& hud) {
    hud.HideCardActionButton();
}

void PositionCardActionButton(Controller::RummyIHUDManager& hud) {
    hud.PositionCardActionButton();
}

void UpdateCardActionButtons(Controller::RummyIHUDManager& hud) {
    hud.UpdateCardActionButtons();
}

Engine::Component* GetScreenPointBlockedByQuickActionButton(Controller::RummyIHUDManager& hud,
                                                            Engine::Vector2 screenPoint) {
    return hud.GetScreenPointBlockedByQuickActionButton(screenPoint);
}

// The pointer form of the cast gives null instead of throwing when the HUD does not implement the
// interface, so the result must be checked. A non-null result is the same HUD object, not a new
// one to be deleted. The cast needs both types complete, hence the view interfaces' include above.
KVT::UI::KVTIPersistentUI* AsPersistentView(Controller::RummyIHUDManager& hud) {
    return dynamic_cast<KVT::UI::KVTIPersistentUI*>(&hud);
}

}  // namespace Rummy::UI::HUDCalls
