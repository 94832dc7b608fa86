#include "app/play/RummyPlayShell.h"

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayTable.h"
#include "competition/dynamicevents/tournament/TBXToastManager.h"
#include "competition/leagues/rummy/RummyLeaguesManager.h"
#include "competition/services/TBXILeaguesManager.h"
#include "content/localization/TextByKeyName.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/objectives/KVTObjectiveAchievedSequence.h"
#include "events/objectives/KVTObjectivesTypes.h"
#include "events/weekly/KVTWeeklyEventsTypes.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/players/RummyScore.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDBuilder.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyPlayfield.h"
#include "game/talk/RummyEmoteManager.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/avatars/RummyMetaAvatarsTypes.h"
#include "meta/avatars/TBXMetaAvatarsTypes.h"
#include "meta/collection/KVTMetaCollectionTypes.h"
#include "meta/customize/KVTMetaCustomizeTypes.h"
#include "meta/emotes/TBXMetaEmotesTypes.h"
#include "meta/progression/KVTProgressionScreensTypes.h"
#include "player/screens/TBXPlayerProfilePageController.h"
#include "services/analytics/RummyAnalytics.h"
#include "ui/controls/KVTUIControlsTypes.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/shell/cardgame/TBXShellScreensTypes.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/rummy/RummyShellWidgetsTypes.h"
#include "ui/shell/widgets/rummy/RummyTableWidgets.h"
#include "ui/shell/widgets/rummy/RummyUIControlsTypes.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace Rummy::App {

namespace {

// The game logic's answers to the UI manager. Goals and leagues are
// answered by their managers' presence (neither is attached in this app, so
// the toolbar and menus take their "feature absent" rules).
KVT::UI::KVTUIManagerServices FrameworkServices(Controller::RummyGameLogic& logic,
                                                RummyPlayTable& table) {
    using State = KVT::Common::KVTGameLogic::State;
    KVT::UI::KVTUIManagerServices s;
    // Message boxes and menus stop the clock of the deal; the next move starts it again.
    s.pauseGameplayTimer = [&logic] { logic.PauseGameplayTimerIfNeeded(); };
    s.currentDeal = [&logic]() -> const KVT::Common::KVTDealBase* {
        return logic.GetCurrentDealBase();
    };
    s.isGameInProgress = [&logic] { return logic.IsGameInProgress(); };
    s.isDealing = [&logic] { return logic.gameState() != State::Normal; };
    s.isReplayRunning = [&logic] { return logic.IsGameBeingReplayed(); };
    s.stopReplay = [&logic] { logic.StopReplay(); };
    s.isWinningSequenceRunning = [&logic] { return logic.IsDoingWinningSequence(); };
    s.isAutoCompleteRunning = [&logic] { return logic.IsAutoCompleteRunning(); };
    // The play button glows once the game is over and its end flow has
    // played out: nothing deals, no step of the winning queue plays and no
    // online game waits.
    s.shouldGlowPlayButton = [&logic] {
        return !Controller::RummyGameLogic::IsPlayingOnlineGame() &&
               logic.gameState() == State::Normal && logic.IsGameCompleted() &&
               !logic.IsDoingWinningSequence();
    };
    s.hasHintManager = [&logic] { return logic.hintManager != nullptr; };
    s.clearCardHighlights = [&logic] {
        if (logic.hintManager) logic.hintManager->ClearCardHighlights();
    };
    s.setCardHighlightVisibility = [&logic](bool visible) {
        if (logic.hintManager) logic.hintManager->SetCardHighlightVisibility(visible);
    };
    s.declinedAutoComplete = [&logic] { return logic.declinedAutoComplete; };
    s.gameCamera = [&table]() -> const Engine::Camera* { return &table.camera(); };
    s.dealNextGame = [&logic] { logic.DealNewGame(); };
    s.isOutOfMoves = [&logic] { return logic.IsOutOfMoves(); };
    s.updateLayout = [&logic] { logic.UpdateLayout(); };
    s.isPlayfieldBannerAdFeatureSupported = [&logic] {
        return logic.IsPlayfieldBannerAdFeatureSupported();
    };
    s.isMultiplayerMatchPlaying = [&logic] { return logic.IsPlayingMultiplayerMatch(); };
    // The table's cards hide while a full-screen view covers them.
    s.setPlayfieldActive = [&table](bool active) {
        Engine::Object& playfield = table.table().GetObject();
        if (playfield.IsActiveSelf() != active) playfield.SetActive(active);
    };
    s.setLastKnownEntryPoint = [&logic](std::string_view entryPoint) {
        logic.SetLastKnownEntryPoint(std::string(entryPoint));
    };
    // The welcome-back box's New Deal: a new random game with no interstitial before it.
    s.dealWelcomeBackGame = [&logic] {
        logic.SetDontShowNextInterstitial();
        logic.DealNewRandomGame();
    };
    s.dealNewRandomGame = [&logic] { logic.DealNewRandomGame(); };
    // The calendar's and the leaderboards' deals.
    s.dealReplay = [&logic] { logic.DealReplay(); };
    s.dealDailyChallenge = [&logic](KVT::System::DateTime day) {
        logic.DealDailyChallenge(day, {});
    };
    s.dealDailyChallengeAfterRV = [&logic](KVT::System::DateTime day, std::string_view entryPoint) {
        logic.DealDailyChallengeAfterRV(day, std::string(entryPoint), {});
    };
    s.isCurrentDealOutOfSyncWithSettings = [&logic] {
        const auto* deal = logic.GetCurrentDealBase();
        return deal && deal->IsOutOfSyncWithSettings();
    };
    s.currentDealShared = [&logic] { return logic.CurrentDealShared(); };
    // The leaderboard screen's user aliases: the game manager's.
    RummyGameManager& manager = table.manager();
    s.playerAliases = [&manager] { return manager.GetPlayerAliases(); };
    s.anonymousAlias = [] { return RummyGameManager::GetAnonymousAlias(); };
    s.replaySolutionForDeal = [&logic](std::shared_ptr<KVT::Common::KVTDealBase> deal) {
        logic.ReplaySolutionForDeal(std::move(deal));
    };
    s.hasInternetReachability = [] { return KVT::Common::KVTUtil::IsInternetAvailable(); };
    s.isGoalsEnabled = [] { return KVT::Common::KVTIGoalsManager::IsGoalsEnabled(); };
    s.goalsVisibleToUser = [] {
        return TBX::Goals::TBXGoalsManager::AreGoalsVisibleToTheUserThisSession();
    };
    s.setDontShowNextInterstitial = [&logic] { logic.SetDontShowNextInterstitial(); };
    s.isCurrentGameWon = [&logic] { return logic.HasGameBeenWon(); };
    // Where the table wants the header's floating button.
    s.playfieldUIButtonPlacement =
        [&table]() -> std::optional<KVT::UI::KVTUIManagerServices::PlayfieldButtonPlacement> {
        const Table::RummyPlayfield& playfield = table.table();
        return KVT::UI::KVTUIManagerServices::PlayfieldButtonPlacement{
            playfield.GetUIButtonPlayfieldPosition(),
            static_cast<int>(playfield.GetUIButtonPlayfieldPivot())};
    };
    return s;
}

// The round the person plays, while it is not over.
const Model::RummyModelRound* OpenRound(const Controller::RummyGameLogic& logic) {
    const auto* round = logic.activeGameModel().currentRound();
    return round && !round->IsRoundOver() ? round : nullptr;
}

// The picture the seat shows in the HUD; none without one.
std::optional<Engine::Sprite> SeatPicture(const Table::RummyHUDManager& hud, int seat) {
    const auto* avatar = hud.GetAvatarHUDForPlayer(seat);
    const auto* picture = avatar ? avatar->avatar.Get() : nullptr;
    if (picture == nullptr) return std::nullopt;
    return picture->GetSprite();
}

Rummy::UI::RummyUIManagerServices GameServices(Controller::RummyGameLogic& logic,
                                               const Table::RummyHUDManager& hud) {
    using State = KVT::Common::KVTGameLogic::State;
    Rummy::UI::RummyUIManagerServices r;
    // The rules panel's pages seen go to the game's analytics manager.
    r.reportInfoPanelPagesViewed = [](int openedLocation, int pagesViewed) {
        using Location = Rummy::Analytics::RummyAnalytics::InfoPanelOpenLocation;
        if (auto* analytics = dynamic_cast<Rummy::Analytics::RummyAnalytics*>(
                KVT::Analytics::KVTAnalyticsManager::instance()))
            analytics->ReportNumberInfoPanelPagesViewed(static_cast<Location>(openedLocation),
                                                        pagesViewed);
    };
    // No toolbar or header button acts while the cards are dealt, a won game
    // waits for its animation or the how-to-play view is about to show.
    r.isDealAnimating = [&logic] { return logic.gameState() != State::Normal; };
    r.isWonGameWaitingForAnimation = [&logic] { return logic.IsWaitingOnAnimationForGameWon(); };
    r.isHowToPlayPending = [&logic] { return logic.waitingForHowToPlayToShow; };
    // The banner's last-place look, as the game logic decides it.
    r.isHumanLastPlace = [&logic] { return logic.ShouldShowLastPlaceAnimation(); };
    r.isGameCompleted = [&logic] { return logic.IsGameCompleted(); };
    // The rounds dealt so far: the round being played, 0 before the first deal.
    r.currentRoundNumber = [&logic] {
        const auto* state = logic.logicState();
        return state ? state->currentRoundIndex : 0;
    };
    r.isHumanToMove = [&logic] {
        const auto* round = OpenRound(logic);
        return round && round->GetWaitingForInputPlayerIndex() == logic.GetAppUserIndex();
    };
    r.modelWaitsForInput = [&logic] { return OpenRound(logic) != nullptr; };
    r.currentTurnPlayerIndex = [&logic] {
        const auto* round = OpenRound(logic);
        return round ? round->GetCurrentTurnPlayerIndex() : -1;
    };
    r.activeHandCardCount = [&logic] {
        const auto* round = OpenRound(logic);
        const auto* hand = round ? round->GetActiveHand() : nullptr;
        return hand ? static_cast<int>(hand->allCards.size()) : 0;
    };
    r.resortHumanHand = [&logic] { logic.SortHandBasedOnCurrentSuitSetting(true, true, false); };
    // Through the game logic, which counts the hint for the statistics.
    r.performHints = [&logic] {
        if (logic.hintManager) logic.PerformHints();
    };
    // The mid-game score popup's figures.
    r.scoreToEndGame = [&logic] { return logic.score() ? logic.score()->pointThreshold : 0; };
    // A new round: the versus intro shows the seats itself when it plays;
    // the emotes held back at the end of the last round are let go.
    r.willShowVSIntroAnimation = [&logic] { return logic.WillShowVSIntroAnimation(); };
    r.removeEmoteBlocker = [](const std::string& blocker) {
        if (auto* emotes = Talk::RummyEmoteManager::gameInstance())
            emotes->RemoveEmoteBlocker(blocker);
    };
    r.playerTotals = [&logic, &hud] {
        std::vector<Rummy::UI::RummyPlayerScoreRow> rows;
        const auto& players = logic.GetPlayers();
        for (std::size_t seat = 0; seat < players.size(); ++seat) {
            if (!players[seat]) continue;
            rows.push_back({std::string(), players[seat]->GetTotalScore(),
                            static_cast<int>(seat) == logic.GetAppUserIndex(),
                            SeatPicture(hud, static_cast<int>(seat)), static_cast<int>(seat)});
        }
        return rows;
    };
    return r;
}

constexpr const char* kLoadingIndicator = "ui/loading/KVTLoadingIndicator";

// Each toast type's template: the goal toasts and the playfield-button toast
// have their own, the rest share the plain toast.
std::string ToastTemplate(KVT::UI::KVTToastManager::ToastType type) {
    using ToastType = KVT::UI::KVTToastManager::ToastType;
    switch (type) {
        case ToastType::NewGoals:
            return "ui/toasts/KVTNewGoalToast";
        case ToastType::GoalProgress:
            return "ui/toasts/KVTGoalProgressToast";
        case ToastType::SocialPlayfieldButton:
            return "ui/toasts/KVTPlayfieldButtonToast";
        default:
            return "ui/toasts/KVTToast";
    }
}

// A key's text from whichever key set names it; the key itself otherwise.
std::string LookUpText(std::string_view key) {
    const std::string* text = KVT::Content::FindTextByKeyName(key);
    return text ? *text : std::string(key);
}

}  // namespace

RummyPlayShell::RummyPlayShell(Engine::World& world, RummyPlayTable& table) : table_(&table) {
    using namespace Engine::UI;
    KVT::UI::RegisterUiFrameworkTypes(world);
    KVT::UI::RegisterUiControlsTypes(world);
    Rummy::UI::RegisterRummyUiControlsTypes(world);
    Rummy::UI::RegisterRummyShellWidgetsTypes(world);
    TBX::UI::RegisterCardGameShellScreensTypes(world);
    KVT::UI::RegisterMetaCustomizeTypes(world);
    TBX::Customization::RegisterMetaEmotesTypes(world);
    TBX::Customization::RegisterMetaAvatarsTypes(world);
    Rummy::Avatars::RegisterRummyMetaAvatarsTypes(world);
    KVT::Collection::RegisterCollectionTypes(world);
    KVT::Progression::RegisterProgressionScreensTypes(world);
    // The weekly events' prompt and badges and the header's objective area:
    // registered so that their templates build; no weekly events manager is
    // created, so none of them is shown.
    KVT::Events::UI::RegisterWeeklyEventsTypes(world);
    KVT::Objectives::RegisterObjectivesTypes(world);

    // Drawn as the HUD is, by a camera of its own over the table's.
    auto& canvas = Table::RummyHUDBuilder::CreateOverlayCanvas(world, &table.camera());
    Engine::Object& root = canvas.GetObject();
    root_ = &root;
    auto& rect = *root.Find<RectTransform>();
    auto& scaler = root.Add<CanvasScaler>();
    scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);

    Rummy::UI::RummyLazyLoadingDefinitions directory;
    directory.LoadFromResources(world.GetResources());
    auto& logic = table.logic();
    ui_ = std::make_unique<Rummy::UI::RummyUIManager>(world, std::move(directory),
                                                      FrameworkServices(logic, table),
                                                      GameServices(logic, table.hud()), &factory_);
    // The playfield banner is tried again once the ad manager has its ad
    // params; the wait is dropped with the shell.
    ui_->services().whenAdParamsReady = [this](std::function<void()> onReady) {
        if (auto* ads = KVT::Common::KVTIAdManager::instance())
            ads->RegisterOnAdParamsReadyCB(this, "KVTUIManager.TryToShowPlayfieldBannerAd",
                                           std::move(onReady));
    };
    ui_->performUndo = [&logic] { logic.PerformUndo(); };
    // An objective win shows its completion in this shell's in-game header.
    logic.objectiveAchievedStepMaker = [ui = ui_.get()](float delaySeconds) {
        return std::make_shared<KVT::Objectives::KVTObjectiveAchievedSequence>(ui->inGameHeader,
                                                                               delaySeconds);
    };
    ui_->isUndoAvailable = [&logic] { return logic.IsUndoAvailableForCurrentState(); };
    // Leagues and online play are answered by their managers (absent here).
    ui_->isLeaguesEnabled = [] { return TBX::Leagues::TBXILeaguesManager::IsLeaguesEnabled(); };
    ui_->isCurrentDealLeaguesGame = [&logic] { return logic.IsLeaguesDeal(); };
    // The toolbar's leagues form opens the hub as it is, the game on the
    // table kept (its Play resumes it), with the leagues' own icon and label.
    ui_->openLeaguesHub = [] {
        auto* leagues = Leagues::RummyLeaguesManager::gameInstance();
        if (leagues == nullptr || !leagues->IsAvailable()) return;
        if (auto* hub = leagues->GetUIManager()) hub->ShowLeaguesHubUI(false, true, false);
    };
    ui_->toolbarButtonLeaguesSprite = "shell/icons/toolbar_leagues";
    ui_->toolbarButtonCompetitiveGameKey = "Game.LEAGUES_MODE";
    ui_->isOnlineGameAwaitedOrPlayed = [] {
        return Controller::RummyGameLogic::IsPlayingOnlineGame();
    };
    // The profile page is a screen of this UI manager's stack.
    ui_->isProfilePageShowing = [ui = ui_.get()] {
        return ui->IsShowingUI<TBX::Profile::TBXPlayerProfilePageController>();
    };
    // The seats' HUD that the round-start and results steps show and hide.
    ui_->playerHUDs = &table.hud();
    ui_->uiRoot = &rect;
    ui_->uiRootCanvas.first = &canvas;
    ui_->uiRootCanvas.second = &scaler;
    ui_->eventSystem = world.FindComponent<EventSystem>();
    // The toolbar's Play icon, drawn by tools/shell_icon_art (the Undo icon
    // is the toolbar template's own, remembered by the UI manager).
    ui_->rummyPlayButtonSprite = "shell/icons/toolbar_play";
    // The loading indicator and the toasts, over the header and toolbar.
    if (auto indicator = world.GetResources().Load<Engine::ObjectTemplate>(kLoadingIndicator)) {
        if (Engine::Object* object = world.Instantiate(*indicator, &root))
            ui_->loadingIndicator = object->Find<KVT::UI::KVTLoadingIndicator>();
    }
    toasts_ = std::make_unique<TBX::UI::TBXToastManager>(*ui_);
    using ToastType = KVT::UI::KVTToastManager::ToastType;
    for (std::size_t type = 0; type < toasts_->toastPrefabs.size(); ++type)
        toasts_->toastPrefabs[type] =
            world.GetResources().Load<Engine::ObjectTemplate>(ToastTemplate(ToastType(type)));
    toasts_->isLoadingScreenVisible = [this] {
        return KVT::UI::KVTUIManagerServices::Ask(ui_->services().isLoadingScreenVisible);
    };
    toasts_->isAutoCompleteRunning = [&logic] { return logic.IsAutoCompleteRunning(); };
    toasts_->isCurrentDealDaily = [&logic] {
        const auto* deal = logic.GetCurrentDealBase();
        return deal && deal->type == KVT::Common::KVTDealBase::Type::Daily;
    };
    ui_->toastManager = toasts_.get();
    ui_->ConnectWidgetsHost(widgets_);
    controls_.uiManager = ui_.get();
    controls_.lookUpText = &LookUpText;
    canvas_.manager = ui_.get();
    KVT::Common::KVTIUICanvas::SetInstance(&canvas_);
}

RummyPlayShell::~RummyPlayShell() {
    if (auto* ads = KVT::Common::KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
    if (table_) table_->logic().objectiveAchievedStepMaker = nullptr;
    if (ui_) {
        ui_->toastManager = nullptr;
        ui_->loadingIndicator = nullptr;
        ui_->customizationHost = nullptr;
    }
    toasts_.reset();
    ui_.reset();
    KVT::Common::KVTIUICanvas::SetInstance(nullptr);
}

void RummyPlayShell::Update(KVT::Common::KVTTimeVals timeVals) {
    if (!firstDone_) {
        firstDone_ = true;
        // The canvas takes the screen's size before the widgets anchor to it.
        Engine::UI::Canvas::ForceUpdateCanvases(root_->GetWorld());
        ui_->DoFirstUpdate();
        // The effects among the cards (the last card's sparkle) read the table.
        if (auto* effects = factory_.tableWidgets()) {
            table_->ConfigureTableEffects(effects->context);
        }
        widgets_.inGameHeader = dynamic_cast<KVT::UI::KVTHeaderController*>(ui_->inGameHeader);
        widgets_.toolBar = dynamic_cast<KVT::UI::KVTToolbarController*>(ui_->toolBar);
        // The HUD's hint banner takes the toolbar's width; the panels follow
        // the person's handedness.
        auto& hud = table_->hud();
        hud.toolbarWidth = [toolbar =
                                Engine::Handle<KVT::UI::KVTToolbarController>(widgets_.toolBar),
                            canvas = ui_->uiRootCanvas.first] {
            const auto* t = toolbar.Get();
            const auto* c = canvas.Get();
            return t && c ? t->GetWidth() * c->ScaleFactor() : 0.0f;
        };
        hud.isLeftHanded = ui_->services().userHandedness &&
                           ui_->services().userHandedness() == KVT::UI::KVTHandedness::Left;
        ui_->ShowHUD(true);
        // Lays the new header and toolbar out for the screen.
        ui_->HandleScreenResize();
        ShowNextNotice();
    }
    ui_->DoUpdate(timeVals);
}

void RummyPlayShell::SetCustomizationHost(std::unique_ptr<KVT::UI::KVTICustomizationHost> host) {
    ui_->customizationHost = host.get();
    customizationHost_ = std::move(host);
}

void RummyPlayShell::ShowNotices(std::vector<std::string> notices) {
    const bool showing = !notices_.empty();
    for (auto& text : notices)
        notices_.push_back({LookUpText("APP_NOTICE_TITLE"), std::move(text)});
    if (firstDone_ && !showing) ShowNextNotice();
}

void RummyPlayShell::ShowNotice(std::string title, std::string text) {
    const bool showing = !notices_.empty();
    notices_.push_back({std::move(title), std::move(text)});
    if (firstDone_ && !showing) ShowNextNotice();
}

void RummyPlayShell::ShowNextNotice() {
    if (notices_.empty()) return;
    KVT::UI::KVTMessageBoxController* box = ui_->CreateMessageBox();
    if (box == nullptr) {
        notices_.clear();
        return;
    }
    using Colour = KVT::UI::KVTMessageBoxController::ButtonColor;
    box->SetTitle(notices_.front().title).SetMainText(notices_.front().text);
    // The button's action runs once the box has begun to go: the next
    // notice follows it.
    box->SetButton1(
        LookUpText("OK"),
        [this] {
            notices_.pop_front();
            ShowNextNotice();
        },
        Colour::Blue);
    box->SetButton2Active(false);
    // Only its button dismisses a notice.
    box->SetCancelable(false);
    ui_->ShowMessageBox(*box);
}

bool RummyPlayShell::HidesTable() const {
    return !table_->table().GetObject().IsActiveSelf();
}

// The back key closes what is on top: a screen or box first, else the
// emote wheel open over the table; only with neither does it go further
// (to the quit box).
bool RummyPlayShell::HandleBack() {
    if (ui_->OnAndroidBackButtonPressed()) return true;
    auto* emotes = TBX::Emotes::TBXEmoteManager::instance();
    if (emotes == nullptr || !emotes->isEmoteMenuShowing) return false;
    emotes->DismissEmoteMenu(true);
    return true;
}

void RummyPlayShell::SetShown(bool shown) {
    if (root_->IsActiveSelf() != shown) root_->SetActive(shown);
}

}  // namespace Rummy::App
