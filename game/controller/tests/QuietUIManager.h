#pragma once
// A UI manager for tests that never offers the automatic-sorting prompt and
// does nothing when asked to switch buttons or light the table: tests derive
// from it and override only the operations they watch.
#include "game/controller/services/RummyIUIManager.h"

namespace ControllerTest {

class QuietUIManager : public Rummy::Controller::RummyIUIManager {
public:
    bool CanShowAutomaticSortingPrompt() const override { return false; }
    void ShowAutomaticSortingMessageBox() override {}
    void SetToolBarButtonInteraction(ToolbarButton, bool) override {}
    void SetAllToolBarButtonsInteraction(bool) override {}
    void SetHeaderDealTypeButtonInteraction(bool) override {}
    void SetHeaderButtonInteraction(bool) override {}
    void UpdateToolbarUndoButtonInteractionForCurrentGameState() override {}
    void ShowToolbarForCurrentGameAndAppUserHasControl() override {}
    void ShowDealBasedToolbarButtons() override {}
    void CloseToolbarCrossPromoTray() override {}
    void UnDimVictorySequence(bool) override {}
    void BringGoalsAndProgressionBarToFront() override {}
    void StartPlayButtonGlow() override {}
    void StopPlayButtonGlow() override {}
    bool IsToolbarCrossPromoTrayOpen() const override { return false; }
};

}  // namespace ControllerTest
