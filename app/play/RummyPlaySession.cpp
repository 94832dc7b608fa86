#include "app/play/RummyPlaySession.h"

#include "app/play/RummyPlayProgressionBar.h"
#include "game/base/services/KVTIProgressionManager.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <utility>

#include "app/RummyGameManager.h"
#include "app/play/RummyGameFingerprint.h"
#include "app/play/RummyLoadingScreen.h"
#include "app/play/RummyPlayApp.h"
#include "app/play/RummyPlayLines.h"
#include "app/play/RummyPlayMenus.h"
#include "app/play/RummyPlayProgression.h"
#include "app/play/RummyPlayResults.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "app/play/RummySavedStateReport.h"
#include "app/play/RummyStartGame.h"
#include "app/play/RummyTableRects.h"
#include "competition/leagues/rummy/RummyLeaguesManager.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesHubPlayerTierView.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/backend/Host.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "game/base/KVTCard.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilRandom.h"
#include "game/results/RummyResultsScreens.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyLeaguesVersusAnimationController.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "meta/progression/bar/KVTProgressionController.h"
#include "meta/progression/bar/KVTProgressionElements.h"
#include "services/crosspromo/KVTCrossPromoPlayMenuButtonUI.h"
#include "services/crosspromo/KVTCrossPromoPlayMenuManager.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"
#include "ui/shell/widgets/rummy/RummyTableWidgets.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"
#include "ui/shell/widgets/toolbar/KVTToolbarElements.h"

namespace Rummy::App {

namespace {

// No card of the stock is on its way: its top card rests, or the stock is
// empty (a long round drew it out before the discards are turned over).
bool StockAtRest(RummyPlayTable& table) {
    const auto* top = table.table().drawStack()->GetTopCard();
    return top == nullptr || !top->IsMoving();
}

// Where the table's key places are on the screen (pixels, origin bottom
// left): the stock's and the discard pile's top cards, each hand's middle
// card, the shown results screen's Next button; and that screen's scores.
std::string LayoutLine(RummyPlayTable& table, const RummyPlayResults& results) {
    auto at = [&](const KVT::Common::KVTCard* card) {
        if (card == nullptr) return std::string("-");
        const auto p = table.camera().WorldToScreenPoint(card->GetTransform().Position());
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    };
    auto& t = table.table();
    std::string line = "stock " + at(t.drawStack()->GetTopCard()) + " discard " +
                       at(t.discardStack()->GetTopCard());
    const int seats = static_cast<int>(table.logic().GetPlayers().size());
    for (int seat = 0; seat < seats; ++seat) {
        const auto* hand = t.handStack(seat);
        const KVT::Common::KVTCard* middle =
            hand && hand->Count() > 0 ? hand->GetCardFromTop(hand->Count() / 2) : nullptr;
        line += " hand" + std::to_string(seat) + " " + at(middle);
    }
    // The top card of each meld on the table, in the meld stacks' order.
    for (int meld = 0; meld < Table::RummyPlayfield::MELD_STACK_COUNT; ++meld) {
        const auto* stack = t.meldStack(meld);
        if (stack && stack->Count() > 0)
            line += " meld" + std::to_string(meld) + " " + at(stack->GetTopCard());
    }
    float x = 0, y = 0;
    if (results.ButtonCentre(x, y))
        line += " button " + std::to_string(static_cast<int>(x)) + "," +
                std::to_string(static_cast<int>(y));
    // Laid out with the tablet layouts (the screen's size and DPI decide).
    if (t.IsTablet()) line += " tablet 1";
    if (results.visible()) line += " scores " + results.ScoresText();
    return line;
}

// What a person reads at the table: the toolbar's Undo button (its label
// and whether it takes a click), each seat's name on the HUD ("-" for a seat
// not shown) and, in a leagues game, the rivals the leagues put at the seats.
// The leagues hub's shown layout; none while the hub is not shown.
const TBX::Leagues::TBXLeaguesHubElements* ShownLeaguesHub() {
    const auto* leagues = Leagues::RummyLeaguesManager::gameInstance();
    const auto* hub =
        leagues ? dynamic_cast<const TBX::Leagues::TBXLeaguesUIManager*>(leagues->GetUIManager())
                : nullptr;
    const auto* controller = hub && hub->IsShowingHub() ? hub->leaguesHubController.Get() : nullptr;
    return controller ? controller->currentlyDisplayedElement : nullptr;
}

std::string SeatsLine(RummyPlayTable& table, RummyPlayShell& shell) {
    std::string line = "undo ";
    const auto* toolbar = dynamic_cast<const KVT::UI::KVTToolbarController*>(shell.ui().toolBar);
    const auto* layout = toolbar ? toolbar->currentlyDisplayedElement : nullptr;
    const auto* undo = layout ? layout->undoButton.Get() : nullptr;
    const auto* label = undo ? undo->label.Get() : nullptr;
    line += "'" + (label ? label->GetText() : std::string()) + "' ";
    line += undo && undo->IsInteractable() ? "on" : "off";
    line += " seats ";
    for (int seat = 0; seat < Model::RummyModelConsts::MAX_PLAYERS; ++seat) {
        const auto* view = table.hud().GetAvatarHUDForPlayer(seat);
        const auto* name = view ? view->avatarName.Get() : nullptr;
        const bool shown = view && view->GetObject().IsActiveInHierarchy();
        line += seat > 0 ? "|" : "";
        line += shown ? (name ? name->GetText() : std::string("?")) : std::string("-");
    }
    // The hub's Play (or Resume) while the hub shows.
    const auto* element = ShownLeaguesHub();
    const auto* panel = element ? element->nextGame.Get() : nullptr;
    if (const auto* play = panel ? panel->buttonPlayLabel.Get() : nullptr)
        line += " hub '" + play->GetText() + "'";
    const auto* leagues = Leagues::RummyLeaguesManager::gameInstance();
    if (leagues && table.logic().IsLeaguesDeal()) {
        line += " rivals ";
        const auto& players = leagues->GetActiveLeaguesPlayersInCurrentGame();
        for (std::size_t i = 0; i < players.size(); ++i) {
            const auto* definition = players[i] ? players[i]->participantDefinition.get() : nullptr;
            line += (i > 0 ? "|" : "") + (definition ? definition->GetName() : std::string("?"));
        }
    }
    return line;
}

// The play menu's shown buttons with their labels, once it has come in;
// empty while it is not on the screen.
std::string PlayMenuLine(RummyPlayShell& shell) {
    auto& ui = shell.ui();
    const auto* menu = dynamic_cast<const KVT::UI::KVTPlayMenuController*>(ui.playMenu);
    if (menu == nullptr || ui.IsViewAnimating() || !ui.IsViewDisplayed(menu)) return {};
    const auto* shown = menu->currentlyDisplayedElement;
    if (shown == nullptr) return {};
    using Button = Engine::Handle<KVT::UI::KVTTMPButton> KVT::UI::KVTPlayMenuElements::*;
    const std::pair<const char*, Button> buttons[] = {
        {"RandomDeal", &KVT::UI::KVTPlayMenuElements::randomDealButton},
        {"ReplayDeal", &KVT::UI::KVTPlayMenuElements::replayDealButton},
        {"WinningDeal", &KVT::UI::KVTPlayMenuElements::winningDealButton},
        {"Events", &KVT::UI::KVTPlayMenuElements::eventsButton},
        {"NumberedDeal", &KVT::UI::KVTPlayMenuElements::numberedDealButton},
        {"DailyChallenge", &KVT::UI::KVTPlayMenuElements::dailyChallengeButton},
        {"OnlineGame", &KVT::UI::KVTPlayMenuElements::onlineGameButton}};
    std::string line;
    for (const auto& [name, member] : buttons) {
        const auto* button = (shown->*member).Get();
        if (button == nullptr || !button->GetObject().IsActiveInHierarchy()) continue;
        const auto* label = button->label.Get();
        line += std::string(line.empty() ? "" : " ") + name + " '" +
                (label ? label->GetText() : std::string()) + "'";
    }
    // The promotion row over the buttons, with its message and its button's text.
    using KVT::CrossPromotion::KVTCrossPromoPlayMenuManager;
    if (const auto* promo = KVTCrossPromoPlayMenuManager::instance()) {
        const auto it = promo->activeInstances.find(shown);
        const auto* row = it != promo->activeInstances.end() ? it->second.Get() : nullptr;
        if (row && row->GetObject().IsActiveInHierarchy()) {
            const auto text = [](const auto& label) {
                return label.Get() ? label->GetText() : std::string();
            };
            line += std::string(line.empty() ? "" : " ") + "CrossPromo '" + text(row->mainText) +
                    "' '" + text(row->buttonText) + "'";
        }
    }
    return line.empty() ? "none" : line;
}

// The hub's rows from the top down as they stand, each "name points" as
// drawn, and the header's line about rivals that moved up ("-" when none);
// empty while the hub is not shown.
std::string HubRowsLine() {
    const auto* element = ShownLeaguesHub();
    const auto* list = element ? element->leaderboard.Get() : nullptr;
    if (!list) return {};
    using Row = TBX::Leagues::TBXLeaguesHubLeaderboardLineItemView;
    std::vector<const Row*> rows;
    for (const Row* row : list->GetAllLines())
        if (row && row->GetObject().IsActiveSelf() && row->avatarName.Get()) rows.push_back(row);
    // Positions grow upwards: the top row has the largest.
    std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) {
        return a->GetItemViewPosition() > b->GetItemViewPosition();
    });
    const auto text = [](const auto& label) {
        return label.Get() ? label->GetText() : std::string();
    };
    std::string line;
    for (const Row* row : rows)
        line +=
            (line.empty() ? "" : "|") + text(row->avatarName) + " " + text(row->pointsNumberLabel);
    const auto* header = element->GetActiveHeader();
    const auto* movedUp = header ? header->rivalsMovedUpLabel.Get() : nullptr;
    const bool noted = movedUp && movedUp->GetObject().IsActiveInHierarchy();
    return line + " notice '" + (noted ? movedUp->GetText() : std::string("-")) + "'";
}

// The title the XP bar's label shows and the one the profile page reads.
std::string TitlesLine(RummyPlayShell& shell) {
    std::string bar = "-";
    const auto* view =
        dynamic_cast<const RummyPlayProgressionBar*>(shell.ui().progressionBarController);
    const auto* controller = view ? view->bar() : nullptr;
    const auto* shown = controller ? controller->currentlyDisplayedElement : nullptr;
    if (const auto* label = shown ? shown->textCurrentTitle.Get() : nullptr) bar = label->GetText();
    const auto source = RummyPlayProgression::Source();
    const std::string profile =
        source && source->titleWithLevel ? source->titleWithLevel() : std::string("-");
    return "bar \"" + bar + "\" profile \"" + profile + "\"";
}

// The round's number, the stock's cards and the melds on the table.
RummyPlayWatch::Table TableFacts(Controller::RummyGameLogic& logic) {
    RummyPlayWatch::Table facts;
    const auto* state = logic.logicState();
    facts.round = state ? state->currentRoundIndex : 0;
    if (const auto* round = logic.activeGameModel().currentRound()) {
        facts.stock = static_cast<int>(round->drawStack.allCards.size());
        for (const auto& meld : round->meldTable.melds) facts.melds += !meld.allCards.empty();
    }
    return facts;
}

// The new game's choices from the command line, over the loaded settings.
void ApplyGameChoices(const RummyPlayOptions& play, RummyGameManager& manager,
                      Controller::RummyGameLogic& logic) {
    if (play.players) {
        manager.settings.numberOfPlayersSetting = *play.players;
        manager.settings.winScorePointsSetting =
            Model::RummyModelConsts::GetDefaultWinScoreForPlayers(*play.players);
    }
    if (play.targetScore) manager.settings.winScorePointsSetting = *play.targetScore;
    if (play.seed) {
        // The model's shared random source and the bots' own seeds follow
        // the game's seed, so a seeded game plays alike from run to run.
        Model::RummyUtil::SetRandomSeed(*play.seed);
        logic.SetBotSeedSource(
            [next = std::make_shared<std::int32_t>(*play.seed)] { return (*next)++; });
        // A resumed game does not deal its first round again for a later one.
        const auto* state = logic.logicState();
        std::int32_t next = *play.seed + (state ? state->currentRoundIndex : 0);
        logic.SetSeedSource([next]() mutable { return next++; });
        logic.SetBotPoolShuffle([](auto&) {});
    }
    if (play.botDelay) {
        auto& t = logic.gameplayTimingParameters;
        t.botDrawDelay = t.botPlayDelay = *play.botDelay;
        t.botDrawRandom = t.botPlayRandom = 0.0f;
    }
}

}  // namespace

RummyPlaySession::RummyPlaySession(Parts parts, const RummyPlayOptions& play, bool playToTheEnd,
                                   const RummyPlayWatch* watch)
    : parts_(parts),
      play_(play),
      playToTheEnd_(playToTheEnd),
      watch_(watch),
      eventShots_(play.eventShots) {
    // A returning start that finds no game to go on with deals the game
    // its command line chose, or none, before the start-up prompts look
    // whether to offer the play menu; every other start decides on its
    // first frame (a first start after the leagues' start-up tutorial had
    // its say, round results over the prompts of a game between rounds).
    parts_.manager.onFirstUpdateDone = [this] {
        ApplyGameChoicesOnce();
        if (!parts_.manager.isFreshInstall() && !StartFindsAGame(parts_.table.logic())) StartOnce();
    };
}

RummyPlaySession::~RummyPlaySession() {
    parts_.manager.onFirstUpdateDone = {};
}

bool RummyPlaySession::GameChosen() const {
    return play_.seed || play_.players || play_.targetScore;
}

// What the start finds: the game in progress resumed, the round results
// of a game saved between rounds, the first start's tutorial or game, or no
// game at all. Decided once.
void RummyPlaySession::StartOnce() {
    if (std::exchange(started_, true)) return;
    ApplyGameChoicesOnce();
    auto& logic = parts_.table.logic();
    auto& manager = parts_.manager;
    logic.SetDealResumeHeld(!parts_.loading.done());
    using Flow = Controller::RummyGameLogic::GameFlowState;
    if (logic.IsGameInProgress()) {
        Say("resumed " + GameFingerprint(logic));
    } else if (logic.GetCurrGameFlowState() == Flow::Results) {
        // Saved between two rounds: the controller's resume showed the
        // round results again, and Next deals the next round of the game.
        Say("resumed " + GameFingerprint(logic));
    } else if (logic.waitingForHowToPlayToShow || logic.isStartupFtueCurrentlyVisible() ||
               LeaguesOweStartingDeal(logic)) {
        // The leagues owe their first starting deal: the how-to-play
        // pages come first, and closing them deals it.
        Say("new game (leagues tutorial)");
    } else if (parts_.menus.DealTutorialOnFirstStart(GameChosen())) {
        Say("new game (tutorial)");
    } else if (manager.isFreshInstall() || GameChosen()) {
        // A first start, or a start whose command line chose the new
        // game's seed, seats or target, deals that game.
        logic.DealNewGame();
        Say("new game");
    } else {
        // A returning player whose last game ended: a finished game's
        // results show as at the start (the controller's resume), the
        // table stays empty and the start-up prompts offer the play menu,
        // so the next game is the one the person picks there.
        Say("no game in progress");
    }
}

void RummyPlaySession::ApplyGameChoicesOnce() {
    if (std::exchange(choicesApplied_, true)) return;
    ApplyGameChoices(play_, parts_.manager, parts_.table.logic());
}

void RummyPlaySession::ShootEvent(const std::string& event) {
    auto& world = parts_.world;
    for (auto it = eventShots_.begin(); it != eventShots_.end(); ++it) {
        if (it->event != event) continue;
        parts_.host.AddScreenshot({world.Clock().FrameCount() + 2, it->file});
        Say("layout " + event + " " + LayoutLine(parts_.table, parts_.results));
        Say("rects " + event + " " + TableRectsLine(CollectTableRects(parts_.table, parts_.shell)));
        Say("seats " + event + " " + SeatsLine(parts_.table, parts_.shell));
        Say("titles " + event + " " + TitlesLine(parts_.shell));
        if (const auto hubRows = HubRowsLine(); !hubRows.empty())
            Say("hub rows " + event + " " + hubRows);
        if (watch_ && watch_->onEvent && watch_->onEvent(event)) driverHeld_ = true;
        eventShots_.erase(it);
        // The run has done what it was asked for once the last is taken.
        if (eventShots_.empty() && !driverHeld_) quitAtFrame_ = world.Clock().FrameCount() + 3;
        return;
    }
}

void RummyPlaySession::ShootProgressionEvents() {
    if (eventShots_.empty()) return;
    auto& ui = parts_.shell.ui();
    // The streak's end-of-game step with today's box ticked (its check comes
    // 2.9 s in), and the hub once its start-up freeze has landed (1.5 s and
    // the flight).
    streakStepFrames_ = ui.dailyStreakEndGameScreen() ? streakStepFrames_ + 1 : 0;
    if (streakStepFrames_ == 236) ShootEvent("streak-step");
    streakHubFrames_ = ui.dailyStreakHub() ? streakHubFrames_ + 1 : 0;
    if (streakHubFrames_ == 240) ShootEvent("streak-hub");
    // The level-up view once it has come in, the titles list once it has.
    if (ui.IsLevelUpViewShowing() && !ui.IsViewAnimating()) ShootEvent("level-up");
    if (parts_.results.IsTitlesListShown()) ShootEvent("titles");
    const auto* progression = KVT::Common::KVTIProgressionManager::instance();
    const auto* bar = dynamic_cast<const RummyPlayProgressionBar*>(ui.progressionBarController);
    // The bar halfway through filling with an award.
    if (progression && progression->PeekProgressionDeltaQueue() && bar && bar->IsAnimating()) {
        if (++awardFrames_ == 30) {
            // The XP of the award the bar shows, boosts included.
            Say("xp-award " + std::to_string(progression->PeekProgressionDeltaQueue()->expAdded));
            ShootEvent("xp-bar");
        }
    } else {
        awardFrames_ = 0;
    }
}

void RummyPlaySession::ShootLeaguesEvents() {
    if (eventShots_.empty()) return;
    auto& versus = parts_.table.table().leaguesVersusAnimation();
    if (versus.IsRunning()) {
        // Half a second in: the versus graphic with the seats at their places.
        if (++versusFrames_ == 30) ShootEvent("versus");
    } else {
        versusFrames_ = 0;
    }
    const std::int64_t frame = parts_.world.Clock().FrameCount();
    if (hubShotReleaseFrame_ >= 0 && frame >= hubShotReleaseFrame_) {
        hubShotHold_ = false;
        hubShotReleaseFrame_ = -1;
    }
    const auto* leagues = Leagues::RummyLeaguesManager::gameInstance();
    const auto* hub =
        leagues ? dynamic_cast<const TBX::Leagues::TBXLeaguesUIManager*>(leagues->GetUIManager())
                : nullptr;
    if (hub == nullptr || !hub->IsShowingHub()) {
        hubFrames_ = 0;
        panelFrames_ = 0;
        return;
    }
    // A one-time explanation over the hub is closed by the driver first; the
    // hub's pictures wait for it.
    if (parts_.results.IsFirstTimePopupOnTop()) {
        hubFrames_ = 0;
        panelFrames_ = 0;
        hubShotHold_ = false;
        return;
    }
    if (hub->IsShowingEndGameHub() && !EventShotPending("leagues-hub-end") &&
        EventShotPending("leagues-hub-panel")) {
        ShootLeaguesPanelEvent(*hub, frame);
        return;
    }
    if (hub->IsShowingEndGameHub() && !EventShotPending("leagues-hub-panel") &&
        EventShotPending("leagues-hub-count")) {
        ShootLeaguesCountEvent(*hub, *leagues, frame);
        return;
    }
    const char* event = hub->IsShowingEndGameHub() && EventShotPending("leagues-hub-end")
                            ? "leagues-hub-end"
                        : EventShotPending("leagues-hub") ? "leagues-hub"
                                                          : nullptr;
    if (event == nullptr) return;
    hubShotHold_ = true;
    // The box has come in and the results gone by then.
    if (++hubFrames_ == 45) {
        ShootEvent(event);
        hubShotReleaseFrame_ = frame + 4;
    }
}

void RummyPlaySession::ShootGameResultsPointsEvent() {
    if (!EventShotPending("game-results-points")) return;
    float x = 0, y = 0;
    if (!parts_.table.logic().IsGameCompleted() || !parts_.results.ButtonCentre(x, y)) {
        gameResultsFrames_ = 0;
        return;
    }
    // The Final Results held 3.5 s after they came in: a leagues podium's
    // points come 2.35 s in, a two-seat game's plates 1.5 s in.
    hubShotHold_ = true;
    if (++gameResultsFrames_ != 210) return;
    ShootEvent("game-results-points");
    hubShotReleaseFrame_ = parts_.world.Clock().FrameCount() + 4;
}

void RummyPlaySession::ShootLeaguesPanelEvent(const TBX::Leagues::TBXLeaguesUIManager& hub,
                                              std::int64_t frame) {
    hubShotHold_ = true;
    const auto* controller = hub.leaguesHubController.Get();
    const auto* shown = controller ? controller->currentlyDisplayedElement : nullptr;
    const auto* panel = shown ? shown->GetLeaguesHubNextGameView() : nullptr;
    const bool settled =
        panel && !controller->isAnimationPlaying && !panel->IsWaiting() &&
        (!panel->contentInAnimationTweener || panel->contentInAnimationTweener->tweenCompleted());
    panelFrames_ = settled ? panelFrames_ + 1 : 0;
    // Half a second after the panel has come in and the animation has ended.
    if (panelFrames_ != 30) return;
    const auto* play = panel->buttonPlayLabel.Get();
    Say("leagues panel ready: " + panel->StatusText() + " | " +
        (play ? play->GetText() : std::string()) + " | " +
        (panel->buttonPlay.Get() && panel->buttonPlay->IsInteractable() ? "enabled" : "disabled"));
    ShootEvent("leagues-hub-panel");
    hubShotReleaseFrame_ = frame + 4;
}

void RummyPlaySession::ShootLeaguesCountEvent(const TBX::Leagues::TBXLeaguesUIManager& hub,
                                              const Leagues::RummyLeaguesManager& leagues,
                                              std::int64_t frame) {
    hubShotHold_ = true;
    const auto* controller = hub.leaguesHubController.Get();
    const auto* shown = controller ? controller->currentlyDisplayedElement : nullptr;
    const auto* list = shown ? shown->leaderboard.Get() : nullptr;
    const auto* row = list ? list->GetLeaderboardPlayer() : nullptr;
    const auto* label = row ? row->pointsNumberLabel.Get() : nullptr;
    const auto* person = leagues.GetHumanPlayerParticipantData();
    // The count goes on after the panel has come in, one point a step.
    if (!label || !person || label->GetText() != std::to_string(person->currentPoints)) return;
    Say("leagues row points: " + label->GetText());
    ShootEvent("leagues-hub-count");
    hubShotReleaseFrame_ = frame + 4;
}

void RummyPlaySession::ShootLeaguesPopupEvents() {
    const auto* leagues = Leagues::RummyLeaguesManager::gameInstance();
    if (eventShots_.empty() || leagues == nullptr) return;
    const auto* special = dynamic_cast<const TBX::Leagues::TBXSpecialOpponentManager*>(
        leagues->specialOpponentManager());
    const auto* seasons = leagues->GetSeasonsManager();
    const int arrivals = special ? special->newOpponentPopupsShown() : 0;
    const int badges = seasons ? seasons->badgePopupsShown() : 0;
    if (arrivals > arrivalsSeen_ && EventShotPending("special-opponent"))
        popupEvent_ = "special-opponent", popupFrames_ = 0;
    if (badges > badgesSeen_ && EventShotPending("season-badge"))
        popupEvent_ = "season-badge", popupFrames_ = 0;
    arrivalsSeen_ = arrivals;
    badgesSeen_ = badges;
    if (!xpBoostSeen_ && parts_.results.IsXPBoostEarnedPopupOnTop() && EventShotPending("xp-boost"))
        xpBoostSeen_ = true, popupEvent_ = "xp-boost", popupFrames_ = 0;
    if (popupEvent_.empty()) return;
    hubShotHold_ = true;
    float x = 0, y = 0;
    // The popup has come in by then.
    if ((parts_.results.LeaguesPopupButtonCentre(x, y) ||
         parts_.results.MessageBoxButtonCentre(x, y)) &&
        ++popupFrames_ == 45) {
        ShootEvent(popupEvent_);
        popupEvent_.clear();
        hubShotReleaseFrame_ = parts_.world.Clock().FrameCount() + 4;
    }
}

bool RummyPlaySession::EventShotPending(const std::string& event) const {
    return std::any_of(eventShots_.begin(), eventShots_.end(),
                       [&](const auto& s) { return s.event == event; });
}

void RummyPlaySession::RestartAfter(double seconds) {
    restartAt_ = parts_.world.Clock().TimeSinceStart() + seconds;
}

void RummyPlaySession::Frame() {
    auto& world = parts_.world;
    if (restartAt_ >= 0 && world.Clock().TimeSinceStart() >= restartAt_) restart_ = quit_ = true;
    auto& manager = parts_.manager;
    auto& table = parts_.table;
    auto& shell = parts_.shell;
    auto& loading = parts_.loading;
    auto& results = parts_.results;
    auto& logic = table.logic();
    const auto& tv = manager.lastDoUpdateTimeVals;
    table.Update(tv.deltaGameTime(), tv.deltaRealTime());
    shell.Update(tv);
    loading.Update(manager.dismissLoadingScreen);
    const bool inSight = loading.done() && !results.covering();
    // The game manager finds the table's touch input when it starts and runs
    // its first update (after consent, with the main scene); until then the
    // table cannot be touched either way. The round's scoring plays on the
    // table, which takes the tap that ends it.
    if (manager.initialized())
        table.SetTouchEnabled(loading.done() && !results.coveringTouches() && !shell.CoversTable());
    // The seats stay under a popup that leaves the table in sight; a
    // covering view hides them as it hides the table.
    table.SetHudShown(inSight && !shell.HidesTable());
    // The results screens and message boxes are the shell's views.
    shell.SetShown(loading.done());
    if (!manager.initialized()) return;
    // A deal made while the loading screen covers the table waits for it
    // to go before its shuffle and deal animation, so that the person
    // sees the cards dealt and the opponents' greeting at the table.
    logic.SetDealResumeHeld(!loading.done());
    if (!started_) StartOnce();
    results.Update();
    // Plays held back under a view go on once no view covers the table: not
    // every view tells the game manager as it goes.
    if (!logic.viewBlockedCallback.empty() && !table.results().IsNonDismissingViewDisplayed())
        logic.OnBlockingViewDismissed();
    // Each message box as it comes up, for the driver and the tests.
    const std::string box = results.MessageBoxText();
    if (!box.empty() && box != lastMessageBox_) Say("message box: " + box);
    lastMessageBox_ = box;
    // Each one-time explanation as it comes up.
    const std::string explanation = results.FirstTimePopupHeader();
    if (!explanation.empty() && explanation != lastFirstTimePopup_) {
        Say("first-time popup: " + explanation);
        ShootEvent("first-time-popup");
    }
    lastFirstTimePopup_ = explanation;
    const std::string reading = results.ReadingScreenText();
    if (!reading.empty() && reading != lastReadingScreen_) Say("reading screen: " + reading);
    lastReadingScreen_ = reading;
    const std::string list = results.ListScreenTitle();
    if (!list.empty() && list != lastListScreen_) Say("list screen: " + list);
    lastListScreen_ = list;
    const std::string statistics = results.StatisticsScreenText();
    if (!statistics.empty() && statistics != lastStatistics_) Say("statistics: " + statistics);
    lastStatistics_ = statistics;
    const std::string menu = PlayMenuLine(shell);
    if (!menu.empty() && menu != lastPlayMenu_) Say("play menu: " + menu);
    lastPlayMenu_ = menu;
    ShootProgressionEvents();
    ShootGameResultsPointsEvent();
    ShootLeaguesEvents();
    ShootLeaguesPopupEvents();
    if (play_.reportSaves) {
        if (!savedStates_)
            savedStates_ = std::make_unique<RummySavedStateReport>(
                manager, [&logic] { return GameFingerprint(logic); });
        savedStates_->ReportTable();
        if (manager.savesWritten != savesSeen_) {
            savesSeen_ = manager.savesWritten;
            KVT::Common::KVTSaveWriter::WaitForAll();
            Say("durable " + std::to_string(savedStates_->SavedIndex()));
        }
    }
    // The person to draw, the table settled: the watch_ may hold the driver.
    if (watch_ && watch_->onPersonsTurn && !driverHeld_ && loading.done()) {
        const auto* round = logic.activeGameModel().currentRound();
        if (round && !round->IsRoundOver() &&
            round->GetWaitingForInputPlayerIndex() == logic.GetAppUserIndex() &&
            round->IsWaitingForInputOfType(typeid(Model::RummyModelPhaseDraw)) &&
            StockAtRest(table) && watch_->onPersonsTurn(TableFacts(logic)))
            driverHeld_ = true;
    }
    if (!eventShots_.empty()) {
        const auto* round = logic.activeGameModel().currentRound();
        // An ad on screen, and the deal that follows it.
        if (const auto* ads = KVT::Common::KVTIAdManager::instance(); ads && ads->isShowingAd()) {
            adSeen_ = true;
            ShootEvent("ad");
        }
        float x = 0, y = 0;
        // A message box after an ad (a video's no-skipping message), and the
        // game results offering a rematch.
        if (adSeen_ && results.MessageBoxButtonCentre(x, y)) ShootEvent("message-after-ad");
        if (results.RematchButtonCentre(x, y)) ShootEvent("rematch-offered");
        if (results.ButtonCentre(x, y))
            ShootEvent(logic.IsGameCompleted() ? "game-results" : "round-results");
        else if (loading.done() && round && !round->IsRoundOver() &&
                 round->GetWaitingForInputPlayerIndex() == logic.GetAppUserIndex() &&
                 round->IsWaitingForInputOfType(typeid(Model::RummyModelPhaseDraw)) &&
                 StockAtRest(table)) {
            ShootEvent("dealt");
            if (adSeen_) ShootEvent("dealt-after-ad");
            int melds = 0;
            for (const auto& meld : round->meldTable.melds) melds += !meld.allCards.empty();
            if (melds >= 3 || round->drawStack.allCards.size() <= 60) ShootEvent("late");
            if (melds >= 3) ShootEvent("melds");
        }
        // The person down to one card, which carries the last card's sparkle.
        if (Engine::Object* last = loading.done() ? table.LastCardInHand() : nullptr) {
            const auto* card = last->Find<KVT::Common::KVTCard>();
            if (card && !card->IsMoving()) ShootEvent("last-card");
        }
        // The flash on a joker the person has just swapped into the hand.
        const auto* effects =
            dynamic_cast<const Rummy::UI::RummyTableWidgets*>(shell.ui().tableEffects);
        if (effects && effects->jokerSwapInHandVFX()) ShootEvent("joker-swap");
        // The overlay that offers to skip a winning sequence.
        if (shell.ui().IsTapToSkipOverlayShowing()) ShootEvent("tap-to-skip");
    }
    // Once the game results have played in and take their button.
    float buttonX = 0, buttonY = 0;
    const bool gameOver = logic.IsGameCompleted() && results.ButtonCentre(buttonX, buttonY);
    if (gameOver && !gameOverSaid_) {
        gameOverSaid_ = true;
        Say("game over: " + GameResultLine(logic) + " statistics " + StatisticsLine(logic));
        // A few frames more, for a screenshot of the game results.
        if (playToTheEnd_) quitAtFrame_ = world.Clock().FrameCount() + 3;
    }
    if (!gameOver) gameOverSaid_ = false;
    if (quitAtFrame_ >= 0 && world.Clock().FrameCount() >= quitAtFrame_) quit_ = true;
}

}  // namespace Rummy::App
