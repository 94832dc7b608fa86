/*
 * Stands between the game logic and the app's UI manager, so that the controller can drive the
 * screen through an interface. The constructor registers this object with the logic and fills in
 * callbacks in both directions: the logic asks the input about drags, the input asks the settings
 * about discards, and the UI asks the table about moves and results. The destructor clears those
 * links again. The remaining methods forward to the UI manager, and several do nothing when the
 * part they need is absent.
 */
#include "app/play/RummyPlayControllerUI.h"

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "game/base/KVTCard.h"
#include "game/controller/RummyGameLogic.h"
#include "game/results/RummyResultsScreens.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyPlayfield.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

namespace {
using Button = Controller::RummyIUIManager::ToolbarButton;
using Toolbar = KVT::UI::KVTToolbarButtons;
// Compares the numbers behind two unrelated enumerations, which the language does not compare
// directly.
constexpr bool Same(Button a, Toolbar b) {
    return static_cast<int>(a) == static_cast<int>(b);
}
// SetToolBarButtonInteraction casts from one enumeration to the other, so a renumbered button has
// to stop the build here instead of switching the wrong button at run time. A button added to both
// belongs in this list as well.
static_assert(Same(Button::Settings, Toolbar::Settings) &&
              Same(Button::MoreGames, Toolbar::MoreGames) && Same(Button::Goals, Toolbar::Goals) &&
              Same(Button::Play, Toolbar::Play) && Same(Button::Hint, Toolbar::Hint) &&
              Same(Button::Undo, Toolbar::Undo));
}  // namespace

RummyPlayControllerUI::RummyPlayControllerUI(RummyGameManager& manager, RummyPlayTable& table,
                                             RummyPlayShell& shell)
    : table_(table), ui_(shell.ui()) {
    Controller::RummyGameLogic& logic = table.logic();
    logic.SetUIManager(this);
    auto& input = table.input();
    // The callbacks from here on hold references to the table's parts and the settings, not
    // copies. Those objects must stay alive until the destructor has cleared the callbacks.
    logic.isDraggingCardGroup = [&input] { return input.IsDraggingCardGroup(); };
    logic.forceTouchEnded = [&input] { input.ForceTouchEnded(); };
    logic.wasAttemptedMoveADragMovement = [&input] {
        return input.WasAttemptedMoveADragMovement();
    };
    auto& services = ui_.rummyServices();
    // Read at the moment of asking, so the UI sees the current count and not the one at
    // construction.
    services.invalidMovesThisTurn = [&logic] { return logic.invalidMovesThisTurn; };
    auto& settings = manager.userSettings;
    // The setting is looked up at each question, so a change made during a game counts from the
    // next discard on.
    input.confirmDiscards = [&settings] { return settings.confirmDiscards; };
    services.hasSeenAutomaticSortingPromptOrChangedSetting = [&settings] {
        return settings.hasSeenAutomaticSortingPromptOrChangedSetting;
    };
    // Sets the same flag that the question above reads, so once the prompt is marked as seen the
    // answer is true from then on, unless the setting is reset elsewhere.
    services.markAutomaticSortingPromptSeen = [&settings] {
        settings.hasSeenAutomaticSortingPromptOrChangedSetting = true;
    };
    services.refreshDrawCounter = [&table] { table.hud().RefreshDrawCounter(); };
    services.positionHUDPanels = [&table] {
        table.hud().PositionHintBanner();
        table.hud().PositionSortAndUndoPanel();
    };
    using Showing = Results::RummyResultsScreens::Showing;
    // This and the next question compare one and the same state, so they can never both be true at
    // once.
    services.isRoundResultsShowing = [&table] {
        return table.results().showing() == Showing::RoundResults;
    };
    services.isGameResultsShowing = [&table] {
        return table.results().showing() == Showing::GameResults;
    };
    services.updateRoundResultsAvatars = [&table] { table.results().UpdateRoundResultsAvatars(); };
}

// Needs the table and the shell's UI manager still alive, since it reaches into both. Each
// callback set in the constructor must be cleared here: one left behind would refer to objects
// that may be gone. A new hook there needs its line here.
RummyPlayControllerUI::~RummyPlayControllerUI() {
    Controller::RummyGameLogic& logic = table_.logic();
    // Another UI manager may have been registered since; the logic then keeps that one.
    if (logic.uiManager() == this) logic.SetUIManager(nullptr);
    logic.isDraggingCardGroup = nullptr;
    logic.forceTouchEnded = nullptr;
    logic.wasAttemptedMoveADragMovement = nullptr;
    table_.input().confirmDiscards = nullptr;
    auto& services = ui_.rummyServices();
    services.invalidMovesThisTurn = nullptr;
    services.hasSeenAutomaticSortingPromptOrChangedSetting = nullptr;
    services.markAutomaticSortingPromptSeen = nullptr;
    services.refreshDrawCounter = nullptr;
    services.positionHUDPanels = nullptr;
    services.isRoundResultsShowing = nullptr;
    services.isGameResultsShowing = nullptr;
    services.updateRoundResultsAvatars = nullptr;
}

bool RummyPlayControllerUI::CanShowAutomaticSortingPrompt() const {
    return ui_.CanShowAutomaticSortingPrompt();
}

void RummyPlayControllerUI::ShowAutomaticSortingMessageBox() {
    ui_.ShowAutomaticSortingMessageBox();
}

void RummyPlayControllerUI::SetToolBarButtonInteraction(ToolbarButton button, bool allow) {
    // The two enumerations share their values (checked above).
    ui_.SetToolBarButtonInteraction(static_cast<KVT::UI::KVTToolbarButtons>(button), allow);
}

void RummyPlayControllerUI::SetHeaderButtonInteraction(bool allow) {
    ui_.SetHeaderButtonInteraction(allow);
}

// The overload without a button applies to the whole toolbar.
void RummyPlayControllerUI::SetAllToolBarButtonsInteraction(bool allow) {
    ui_.SetToolBarButtonInteraction(allow);
}

void RummyPlayControllerUI::SetHeaderDealTypeButtonInteraction(bool allow) {
    // The header may not exist, and the request is then dropped, not remembered for later.
    if (ui_.inGameHeader) ui_.inGameHeader->SetDealTypeButtonInteraction(allow);
}

void RummyPlayControllerUI::PlayDrawDiscardStackVFXIfNeeded() {
    // The table effects are optional. The Play and Stop calls below follow the same rule: without
    // effects they return quietly, and the logic need not check first.
    if (ui_.tableEffects) ui_.tableEffects->PlayDrawDiscardStackVFXIfNeeded();
}

void RummyPlayControllerUI::StopDrawDiscardStackVFXIfPossible() {
    if (ui_.tableEffects) ui_.tableEffects->StopDrawDiscardStackVFXIfPossible();
}

void RummyPlayControllerUI::PlayLastCardInHandVFXIfNeeded() {
    if (ui_.tableEffects) ui_.tableEffects->PlayLastCardInHandVFXIfNeeded();
}

void RummyPlayControllerUI::StopLastCardInHandVFXIfPossible() {
    if (ui_.tableEffects) ui_.tableEffects->StopLastCardInHandVFXIfPossible();
}

void RummyPlayControllerUI::StopJokerSwapInHandVFXIfPossible() {
    if (ui_.tableEffects) ui_.tableEffects->StopJokerSwapInHandVFXIfPossible();
}

// The logic knows the joker only as a card of the model, while the effect needs the object on the
// table. The playfield translates one into the other, and a joker without an object there gets no
// effect.
void RummyPlayControllerUI::PlayJokerSwapInHandVFX(const Model::RummyCard& joker) {
    if (!ui_.tableEffects) return;
    if (auto* card = table_.table().GetCardObject(joker))
        ui_.tableEffects->PlayJokerSwapInHandVFX(&card->GetObject());
}

void RummyPlayControllerUI::HandleUIForNewRound() {
    ui_.HandleUIForNewRound();
}

// Fills in the whole box before showing it. Each callback is moved into its button, "NO_THANKS"
// for declining and "LETS_GO" for accepting, and so must not be used here afterwards.
void RummyPlayControllerUI::ShowOnlineModeMessageBox(std::function<void()> onDeclined,
                                                     std::function<void()> onAccepted) {
    using Color = KVT::UI::KVTMessageBoxController::ButtonColor;
    using KVT::UI::KVTUIControlsHost;
    KVT::UI::KVTMessageBoxController* box = ui_.CreateMessageBox();
    if (box == nullptr) {
        // Nothing to show the prompt on: the person carries on as if declined.
        if (onDeclined) onDeclined();
        return;
    }
    box->SetImage("Message Box Images/img_messagebox_multiplayer");
    box->SetTitle(KVTUIControlsHost::Text("ONLINE_NEW_FEATURE_PROMPT_HEADER"));
    box->SetMainText(KVTUIControlsHost::Text("ONLINE_NEW_FEATURE_PROMPT_MESSAGE"));
    box->SetButton1(KVTUIControlsHost::Text("NO_THANKS"), std::move(onDeclined), Color::Grey);
    box->SetButton2(KVTUIControlsHost::Text("LETS_GO"), std::move(onAccepted), Color::Blue);
    ui_.ShowMessageBox(*box);
}

void RummyPlayControllerUI::ShowPlayMenu() {
    ui_.ShowPlayMenu(nullptr);
}

void RummyPlayControllerUI::RefreshPlayMenuBadges() {
    ui_.RefreshPlayMenuBadges();
}

void RummyPlayControllerUI::UpdateToolbarUndoButtonInteractionForCurrentGameState() {
    ui_.UpdateToolbarUndoButtonInteractionForCurrentGameState();
}

void RummyPlayControllerUI::ShowToolbarForCurrentGameAndAppUserHasControl() {
    ui_.ShowToolbarForCurrentGameAndAppUserHasControl();
}

void RummyPlayControllerUI::ShowDealBasedToolbarButtons() {
    ui_.ShowDealBasedToolbarButtons();
}

void RummyPlayControllerUI::CloseToolbarCrossPromoTray() {
    // The question also covers a missing toolbar, which makes the pointer valid whenever the call
    // is reached.
    if (IsToolbarCrossPromoTrayOpen()) ui_.toolBar->ForceAllCrossPromoTraysClosed();
}

bool RummyPlayControllerUI::IsToolbarCrossPromoTrayOpen() const {
    // Without a toolbar the tray counts as closed.
    return ui_.toolBar && ui_.toolBar->IsCrossPromoTrayOpen();
}

void RummyPlayControllerUI::UnDimVictorySequence(bool instant) {
    ui_.UnDimVictorySequence(instant);
}

void RummyPlayControllerUI::BringGoalsAndProgressionBarToFront() {
    auto* goals = ui_.goalController.Get();
    auto* bar = ui_.progressionBarController;
    // Both must exist, or neither is moved, so their order relative to each other is left as it
    // was.
    if (goals == nullptr || bar == nullptr) return;
    // The goals move first and the bar second, so the bar's call has the last word on the order.
    // Swapping the two lines could leave the goals in front of the bar.
    goals->GetObject().SetAsLastSibling();
    bar->BringToFront();
}

void RummyPlayControllerUI::StartPlayButtonGlow() {
    ui_.StartPlayButtonGlow();
}

void RummyPlayControllerUI::StopPlayButtonGlow() {
    ui_.StopPlayButtonGlow();
}

}  // namespace Rummy::App
