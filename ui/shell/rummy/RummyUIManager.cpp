#include "ui/shell/rummy/RummyUIManager.h"

#include "ui/shell/manager/KVTIProgressionView.h"

#include "engine/core/Object.h"
#include "game/base/services/KVTCrossPromoManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/shell/bridges/KVTTableUIBridge.h"
#include "ui/shell/bridges/RummyGameUIBridge.h"
#include "ui/shell/rummy/RummyHUDCalls.h"

namespace Rummy::UI {

using KVT::UI::KVTToolbarButtons;
using KVT::UI::KVTUIManagerServices;

RummyUIManager::RummyUIManager(Engine::World& world, RummyLazyLoadingDefinitions directory,
                               KVT::UI::KVTUIManagerServices services,
                               RummyUIManagerServices rummyServices,
                               KVT::UI::KVTIShellWidgetFactory* widgetFactory)
    : TBXUIManager(world, std::move(services), widgetFactory),
      trnPrefabDefs(std::move(directory)),
      rummy_(std::move(rummyServices)) {
    if (!s_gameInstance) s_gameInstance = this;
    tableBridge_ = std::make_unique<KVT::UI::KVTTableUIBridge>(*this);
    gameBridge_ = std::make_unique<RummyGameUIBridge>(*this);
    DelHandleScreenSizeChanged += [this] { tableBridge_->RaiseScreenSizeChanged(); };
}

RummyUIManager::~RummyUIManager() {
    *settingsScrollAlive_ = false;
    if (lastCardEffectReplay) lastCardEffectReplay->Remove(false, false);
    if (s_gameInstance == this) s_gameInstance = nullptr;
}

void RummyUIManager::DoFirstUpdate() {
    TBXUIManager::DoFirstUpdate();
    // The card action buttons are made once from their templates and reused.
    if (!cardActionButtons && widgetFactory()) {
        Engine::Object* parent = cardButtonsContainer ? cardButtonsContainer
                                 : uiRoot             ? &uiRoot->GetObject()
                                                      : nullptr;
        const std::string& plain = trnPrefabDefs.Path("cardActionButtonPath");
        const std::string& meld = trnPrefabDefs.Path("meldCardActionButtonPath");
        if (plain.empty()) LogUnsetEntryOnce("cardActionButtonPath");
        if (meld.empty()) LogUnsetEntryOnce("meldCardActionButtonPath");
        if (parent && !plain.empty() && !meld.empty())
            cardActionButtons = widgetFactory()->CreateCardActionButtons(plain, meld, *parent);
    }
    // The round-results popup is optional: made only when the directory names it.
    if (!roundResults && prefabDefs().IsSet("roundResultsPopupPath"))
        roundResults = InstantiateEntry<RummyIRoundResultsView>("roundResultsPopupPath");
    if (roundResults)
        if (auto* c = dynamic_cast<Engine::Component*>(roundResults))
            c->GetObject().SetActive(false);
}

void RummyUIManager::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    TBXUIManager::DoUpdate(timeVals);
    if (isShowingGameResultsController) {
        if (gameResults && gameResults->IsShowing())
            gameResults->DoUpdate(timeVals);
        else
            isShowingGameResultsController = false;
    }
    if (cardActionButtons) cardActionButtons->DoUpdate(timeVals);
    const bool humanHasControl = KVTUIManagerServices::Ask(rummy_.isHumanToMove);
    if (humanHasControl && !humanHadControl_) ShowToolbarForCurrentGameAndAppUserHasControl();
    humanHadControl_ = humanHasControl;
    const bool undoAvailable = KVTUIManagerServices::Ask(isUndoAvailable);
    if (undoAvailable != undoWasAvailable_) UpdateToolbarUndoButtonInteractionForCurrentGameState();
    undoWasAvailable_ = undoAvailable;
}

void RummyUIManager::ShowToolbarForCurrentGameAndAppUserHasControl() {
    for (auto b : {KVTToolbarButtons::Play, KVTToolbarButtons::Hint, KVTToolbarButtons::Goals})
        SetToolBarButtonInteraction(b, true);
    UpdateToolbarUndoButtonInteractionForCurrentGameState();
}

void RummyUIManager::HandleScreenResize() {
    TBXUIManager::HandleScreenResize();
    const auto& layout = currentLayout();
    if (roundResults) roundResults->HandleScreenSizeChanged(layout);
    if (gameResults && isShowingGameResultsController) gameResults->HandleScreenSizeChanged(layout);
    if (!cardActionButtons) return;
    cardActionButtons->PlayDrawDiscardStackVFXIfNeeded();
    // The moved card settles with the re-laid table: replay its effect a little later.
    if (lastCardEffectReplay) lastCardEffectReplay->Remove(false, false);
    lastCardEffectReplay =
        std::make_shared<KVT::UI::KVTGenericTweener>(LAST_CARD_EFFECT_RESIZE_DELAY, [this] {
            lastCardEffectReplay.reset();
            if (cardActionButtons) cardActionButtons->ResetLastCardInHandVFXFromRotation();
        });
    lastCardEffectReplay->Start();
}

void RummyUIManager::InitSupportedOrientations() {
    // Both orientations and both aspect ratios: the supported layouts keep
    // "any" in those fields, which the base set up.
}

void RummyUIManager::InitToolbar() {
    TBXUIManager::InitToolbar();
    ConfigureGoalToolbarButton();
    if (!toolBar) return;
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::MoreGames,
                                      [this] { OnMoreGamesButtonPressed(); });
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Goals, [this] { OnGoalsButtonPressed(); });
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Help, [this] { OnHelpButtonPressed(); });
    // Winning deals and daily challenges are not part of this game: their
    // buttons stay hidden and take no action.
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Play, [this] { OnPlayButtonPressed(); });
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Hint, [this] { OnHintButtonPressed(); });
    toolBar->SetToolbarButtonCallback(KVTToolbarButtons::Undo, [this] { OnUndoButtonPressed(); });
    if (KVT::Common::KVTCrossPromoManager::instance()) toolBar->SetupCrossPromoTray(true);
    if (!rummyPlayButtonSprite.empty()) toolBar->SetPlayButtonSprite(rummyPlayButtonSprite);
    toolBar->SetPlayButtonGlowVisualParameters(
        Engine::Color(1, 1, 1, 1), Engine::Color(0.5568628f, 0.5568628f, 0.5568628f, 1),
        KVT::UI::KVTIToolbarController::GlowModification::Multiply);
}

bool RummyUIManager::IsToolbarButtonsActive() const {
    return !KVTUIManagerServices::Ask(rummy_.isDealAnimating) &&
           !KVTUIManagerServices::Ask(services().isWinningSequenceRunning) &&
           !KVTUIManagerServices::Ask(rummy_.isWonGameWaitingForAnimation) &&
           !KVTUIManagerServices::Ask(rummy_.isHowToPlayPending);
}

void RummyUIManager::OnMoreGamesButtonPressed() {
    if (toolBar && toolBar->IsCrossPromoTrayReady()) {
        toolBar->ToggleCrossPromoTray();
        toolBar->RemoveBadgeFromMoreGames();
        auto* promo = KVT::Common::KVTCrossPromoManager::instance();
        if (promo && promo->ShouldBadgeCrossPromoTray()) promo->ClearCrossPromoBadge();
    } else {
        KVTUIManagerServices::Run(services().showMoreGamesPopup);
        KVTUIManagerServices::Run(rummy_.playButtonTapSound);
    }
    LogEvent("ToolbarGames");
}

void RummyUIManager::OnHelpButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    ShowInfoView(InfoPanelOpenLocation::INFO_TOOLBAR);
    LogEvent("ToolbarHelp");
}

void RummyUIManager::OnPlayButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    StopPlayButtonGlow();
    ShowPlayMenu({});
    LogEvent("ToolbarPlay");
}

void RummyUIManager::OnHintButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    if (!KVTUIManagerServices::Ask(rummy_.isHumanToMove)) {
        // During a bot's turn the button tidies the person's hand instead.
        KVTUIManagerServices::Run(rummy_.resortHumanHand);
        return;
    }
    if (!KVTUIManagerServices::Ask(rummy_.modelWaitsForInput)) return;
    if (!KVTUIManagerServices::Ask(rummy_.showsOutOfMovesMessage)) {
        KVTUIManagerServices::Run(rummy_.performHints);
        KVTUIManagerServices::Run(rummy_.playNextHintSound);
    }
    if (toolBar) toolBar->StopHintButtonGlow();
    LogEvent("ToolbarHint");
}

void RummyUIManager::OnGoalsButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    if (!KVTUIManagerServices::Ask(services().isGoalsEnabled)) {
        if (KVT::UI::KVTMessageBoxController* box = CreateMessageBox()) {
            using Color = KVT::UI::KVTMessageBoxController::ButtonColor;
            box->SetTitle(Text("LOCKED_GOALS_PROMPT_TITLE"));
            box->SetMainText(Text("GOALS_UNAVAILABLE_MESSAGE"));
            box->SetImage("Message Box Images/Img_Popup_Icon_MessageBox_Feature_Progression");
            box->SetButton1(Text("OK"), nullptr, Color::Blue);
            box->SetButton2Active(false);
            ShowMessageBox(*box);
            LogEvent("PopupShown", {{"parameter_popup_name", "goals_popup"},
                                    {"parameter_goals_unavailable", "unavailable"}});
        }
    } else {
        ShowGoalsUI(nullptr, false);
        if (toolBar) toolBar->ForceAllCrossPromoTraysClosed();
    }
    LogEvent("ToolbarGoals");
}

KVT::UI::KVTIGoalsScreen* RummyUIManager::ShowGoalsUI(std::function<void()> onDonePressed,
                                                      bool shouldAwardGoals) {
    KVT::UI::KVTIGoalsScreen* screen =
        TBXUIManager::ShowGoalsUI(std::move(onDonePressed), shouldAwardGoals);
    if (!screen) return nullptr;
    // Goal games are dealt from the play menu in this game.
    screen->SetPlayButtonsVisible(false);
    if (shouldAwardGoals && progressionBarController) progressionBarController->BringToFront();
    return screen;
}

void RummyUIManager::OnSettingButtonPressed() {
    if (!IsToolbarButtonsActive()) return;
    ShowSettingsMenu();
    LogEvent("SettingsEnter");
}

void RummyUIManager::ShowHUD(bool show) {
    wantsToShowHUD = show;
    if (show) {
        if (inGameHeader) {
            inGameHeader->gameObject().SetActive(true);
            AddPersistentView(inGameHeader);
        }
        if (toolBar) {
            toolBar->gameObject().SetActive(true);
            AddPersistentView(toolBar);
        }
        SetToolbarShowing(true, {});
        if (inGameHeader) inGameHeader->SetHeaderVisibility(true, true, {});
        FadeTableauBackgrounds(true);
        return;
    }
    // Header and toolbar go away together once both have finished hiding;
    // a show asked for in between keeps them.
    auto pending = std::make_shared<int>(inGameHeader ? 2 : 1);
    auto hideStep = [this, pending] {
        if (--*pending > 0 || wantsToShowHUD) return;
        if (inGameHeader) {
            RemovePersistentView(inGameHeader);
            inGameHeader->gameObject().SetActive(false);
        }
        if (toolBar) {
            RemovePersistentView(toolBar);
            toolBar->gameObject().SetActive(false);
        }
    };
    SetToolbarShowing(false, hideStep);
    if (inGameHeader) inGameHeader->SetHeaderVisibility(false, true, hideStep);
    FadeTableauBackgrounds(false);
}

void RummyUIManager::ResetHUDHeaderValues() {
    if (!inGameHeader) return;
    inGameHeader->SetScoreText("0");
    inGameHeader->SetMovesText("0");
    inGameHeader->SetTimeText("0:00");
}

void RummyUIManager::HandleUIForNewRound(bool includeAvatars) {
    SetUIVisibilityForBeginningOfRound(includeAvatars);
}

void RummyUIManager::SetUIVisibilityForBeginningOfRound(bool includeAvatars) {
    if (playerHUDs) {
        HUDCalls::SetVisibilityOfInGameplayHUDs(*playerHUDs, includeAvatars, false);
        HUDCalls::SetSortAndUndoPanelsVisible(*playerHUDs, false, false);
    }
    if (decksBackground) decksBackground->SetActive(false);
    if (cardActionButtons) cardActionButtons->HideCardActionButton();
}

}  // namespace Rummy::UI
