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

void StopAllOnlineMatchmakingUI(Controller::RummyHUDManager& hud) {
    hud.StopAllOnlineMatchmakingUI();
}

void ResetEmoteBubbleIndicatorToNeutral(Controller::RummyHUDManager& hud, int seat) {
    hud.ResetEmoteBubbleIndicatorToNeutral(seat);
}

void HandleScreenSizeChanged(Controller::RummyHUDManager& hud, const KVT::UI::KVTLayout& layout) {
    hud.HandleScreenSizeChanged(layout);
}

Engine::Component* ShowCardActionButton(Controller::RummyHUDManager& hud,
                                        Controller::RummyCardActions action, int actionVariable,
                                        const std::vector<Model::RummyCard>& cards,
                                        std::function<void()> onClick, bool deactivate) {
    return hud.ShowCardActionButton(action, actionVariable, cards, std::move(onClick), deactivate);
}

bool UseCardActionButtonTemplates(Controller::RummyHUDManager& hud, const std::string& path,
                                  const std::string& meldPath) {
    return hud.UseCardActionButtonTemplates(path, meldPath);
}

void HideCardActionButton(Controller::RummyHUDManager& hud) {
    hud.HideCardActionButton();
}

void PositionCardActionButton(Controller::RummyHUDManager& hud) {
    hud.PositionCardActionButton();
}

void UpdateCardActionButtons(Controller::RummyHUDManager& hud) {
    hud.UpdateCardActionButtons();
}

Engine::Component* GetScreenPointBlockedByQuickActionButton(Controller::RummyHUDManager& hud,
                                                            Engine::Vector2 screenPoint) {
    return hud.GetScreenPointBlockedByQuickActionButton(screenPoint);
}

KVT::UI::KVTIPersistentUI* AsPersistentView(Controller::RummyHUDManager& hud) {
    return dynamic_cast<KVT::UI::KVTIPersistentUI*>(&hud);
}

}  // namespace Rummy::UI::HUDCalls
