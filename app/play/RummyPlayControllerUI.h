#pragma once
// The controller's calls on the UI manager around the table (the automatic
// sorting prompt, the toolbar's and header's buttons, the online prompt and
// the play menu) answered by the app's
// UI manager, with what the prompt asks of the game (the person's refused
// moves this turn, whether the prompt was seen) and the table's drag state
// for the card-move sound.
#include <functional>
#include <memory>

#include "game/controller/services/RummyIUIManager.h"

namespace Rummy::UI {
class RummyUIManager;
}

namespace Rummy::App {

class RummyGameManager;
class RummyPlayShell;
class RummyPlayTable;

class RummyPlayControllerUI : public Controller::RummyIUIManager {
public:
    RummyPlayControllerUI(RummyGameManager& manager, RummyPlayTable& table, RummyPlayShell& shell);
    // Unhooks the controller and the UI manager's questions.
    ~RummyPlayControllerUI() override;
    RummyPlayControllerUI(const RummyPlayControllerUI&) = delete;
    RummyPlayControllerUI& operator=(const RummyPlayControllerUI&) = delete;

    bool CanShowAutomaticSortingPrompt() const override;
    void ShowAutomaticSortingMessageBox() override;
    void SetToolBarButtonInteraction(ToolbarButton button, bool allow) override;
    void SetHeaderButtonInteraction(bool allow) override;
    void SetAllToolBarButtonsInteraction(bool allow) override;
    void SetHeaderDealTypeButtonInteraction(bool allow) override;
    void UpdateToolbarUndoButtonInteractionForCurrentGameState() override;
    void ShowToolbarForCurrentGameAndAppUserHasControl() override;
    void ShowDealBasedToolbarButtons() override;
    void CloseToolbarCrossPromoTray() override;
    bool IsToolbarCrossPromoTrayOpen() const override;
    void UnDimVictorySequence(bool instant) override;
    void BringGoalsAndProgressionBarToFront() override;
    void StartPlayButtonGlow() override;
    void StopPlayButtonGlow() override;
    void PlayDrawDiscardStackVFXIfNeeded() override;
    void StopDrawDiscardStackVFXIfPossible() override;
    void PlayLastCardInHandVFXIfNeeded() override;
    void StopLastCardInHandVFXIfPossible() override;
    void StopJokerSwapInHandVFXIfPossible() override;
    void PlayJokerSwapInHandVFX(const Model::RummyCard& joker) override;
    void HandleUIForNewRound() override;
    // The message box that introduces online play, the play menu and its
    // badges: each through the UI manager.
    void ShowOnlineModeMessageBox(std::function<void()> onDeclined,
                                  std::function<void()> onAccepted) override;
    void ShowPlayMenu() override;
    void RefreshPlayMenuBadges() override;

private:
    RummyPlayTable& table_;
    UI::RummyUIManager& ui_;
};

}  // namespace Rummy::App
