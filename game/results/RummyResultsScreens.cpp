#include "game/results/RummyResultsScreens.h"

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "competition/leagues/TBXLeaguesTierDefinition.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXILeaguesRematchManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyRoundResultsController.h"
#include "game/results/RummyVictoryViews.h"
#include "online/TBXIOnlineGameManager.h"
#include "ui/framework/views/KVTNonDismissingViews.h"
#include "ui/shell/cardgame/TBXUIManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::Results {

RummyResultsScreens::RummyResultsScreens(Controller::RummyGameLogic& game,
                                         RummyRoundResultsTimingParameters timing,
                                         RummyScoringLayoutTimingParameters scoringTiming)
    : game_(game), timing_(timing), scoringTiming_(scoringTiming) {}

RummyResultsScreens::~RummyResultsScreens() = default;

void RummyResultsScreens::AttachScreens(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world) {
    host_ = std::make_unique<RummyResultsScreenHost>(ui, world);
    host_->cancelHUDAnimations = [this](bool isUndoCancel) {
        if (auto* hud = game_.hud()) hud->CancelAllCurrentAnimations(isUndoCancel);
    };
    // The screen directory names the results templates when the UI has one.
    if (auto* manager = dynamic_cast<KVT::UI::KVTUIManager*>(&ui)) {
        const auto& defs = manager->prefabDefs();
        if (defs.IsKnownEntry("roundResultsPopupPath") && defs.IsSet("roundResultsPopupPath"))
            host_->roundResultsPath = defs.Path("roundResultsPopupPath");
        if (defs.IsKnownEntry("gameResultsPopupPath") && defs.IsSet("gameResultsPopupPath"))
            host_->gameResultsPath = defs.Path("gameResultsPopupPath");
        // The round results' Menu opens the play menu over them.
        host_->onMenu = [manager] { manager->ShowPlayMenu(nullptr); };
        host_->prepareToolbarForRoundResults = [manager] {
            using KVT::UI::KVTToolbarButtons;
            manager->SetToolBarButtonInteraction(KVTToolbarButtons::Hint, false);
            if (auto* cardGame = dynamic_cast<TBX::UI::TBXUIManager*>(manager))
                cardGame->UpdateToolbarUndoButtonInteractionForCurrentGameState();
            manager->SetToolBarButtonInteraction(KVTToolbarButtons::MoreGames, false);
            manager->SetToolbarShowing(false, {});
        };
        host_->crossPromoTray = [manager] { return manager->resultsScreenCrossPromoTray(); };
        host_->visibleXpBarHeight = [manager] {
            return manager->GetVisibleProgressionBarHeight().value_or(0.0f);
        };
        host_->trayScreen = [manager, &world] {
            const auto& screen = world.GetScreen();
            const float width = static_cast<float>(screen.Width());
            return KVT::UI::KVTResultsTrayScreen{
                manager->isTablet(), !manager->isLandscape(),
                width > 0 ? static_cast<float>(screen.Height()) / width : 0.0f};
        };
    }
    attachedUI_ = &ui;
    attachedWorld_ = &world;
}

void RummyResultsScreens::PlayScoringPresentation(std::function<void()> onComplete) {
    ++scoringPresentations_;
    finishedScoring_.reset();
    if (scoring_) scoring_->Cancel(false);
    finishedScoring_ = std::move(scoring_);
    scoring_ = std::make_unique<RummyScoringLayoutController>(game_.activeGameModel(),
                                                              scoringTiming_, *stage_);
    // The point counting asks the controller's banter for a line.
    scoring_->endOfScoringBanterHoldDuration = endOfScoringBanterHoldDuration;
    scoring_->onPointCollectionStarting = [this] {
        Controller::RummyBanterLogic* banter = game_.banterLogic();
        return banter && banter->PlayBanterAtPointCounting();
    };
    scoring_->Start([this, onComplete = std::move(onComplete)] {
        // The game flow forgets the presentation when it ends.
        finishedScoring_ = std::move(scoring_);
        if (onComplete) onComplete();
    });
}

void RummyResultsScreens::AddAvatars(std::vector<RummyScoreBoxContent>& boxes) const {
    if (!avatarPicture) return;
    for (RummyScoreBoxContent& box : boxes) box.avatar = avatarPicture(box.seat);
}

void RummyResultsScreens::UpdateRoundResultsAvatars() {
    if (showing_ != Showing::RoundResults) return;
    AddAvatars(content_.boxes);
    if (auto* screen = host_ ? host_->roundResultsScreen() : nullptr)
        screen->UpdateAvatars(avatarPicture);
}

std::vector<RummySeatScore> RummyResultsScreens::Seats() const {
    std::vector<RummySeatScore> seats;
    for (const auto& p : game_.GetPlayers()) {
        if (!p) continue;
        seats.push_back({game_.GetPlayerIndex(p.get()), static_cast<int>(p->position),
                         p->IsHumanPlayer(), p->GetRoundScore(), p->GetTotalScore()});
    }
    return seats;
}

namespace {

// The leagues and their special opponent are on, and the special opponent
// sits at this deal among the active players.
bool SpecialOpponentPlays() {
    using TBX::Leagues::TBXILeaguesManager;
    if (!TBXILeaguesManager::IsLeaguesEnabled()) return false;
    const TBXILeaguesManager& leagues = *TBXILeaguesManager::instance();
    if (!leagues.isSpecialOpponentCapabilityEnabled()) return false;
    const auto* special = leagues.specialOpponentManager();
    return special && special->GetSpecialOpponentDefinitionFromCurrentDeal() != nullptr &&
           special->GetSpecialOpponentIndexInMatch() >= 0;
}

}  // namespace

void RummyResultsScreens::ShowRoundResults() {
    const auto* state = game_.logicState();
    const auto* score = game_.score();
    content_ = BuildRoundResults(Seats(), state ? state->currentRoundIndex : 0,
                                 score ? score->pointThreshold : 0,
                                 score && score->IsGameTiedAbovePointThreshold());
    content_.avatarOutlines = SpecialOpponentPlays();
    AddAvatars(content_.boxes);
    countUp_.clear();
    int winnerSeat = -1;
    std::int32_t roundScore = 0, total = 0;
    const auto* round = game_.activeGameModel().currentRound();
    const auto result = round ? round->roundResult() : nullptr;
    if (!result) {
        KVT::Common::KVTLogger::LogError(
            "Could not Perform Round Results Animation, no round results available.");
    } else if (!result->didTie()) {
        if (const auto* winner = game_.GetPlayer(result->winnerIndex)) {
            const auto history = winner->GetRoundScoreHistory();
            roundScore = history && !history->empty() ? history->back() : 0;
            total = winner->GetTotalScore();
            winnerSeat = result->winnerIndex;
            countUp_ = CountUpSteps(roundScore, total, timing_.pointsPerAnimationPulse);
        }
    }
    alreadyPressedNextButton_ = false;
    showing_ = Showing::RoundResults;
    if (host_)
        host_->ShowRoundResults(content_, timing_, winnerSeat, roundScore, total,
                                [this] { OnNextButton(); });
}

namespace {

// The leagues' points of the human seat by the game's totals in seat order.
std::int32_t HumanLeaguesPoints(const TBX::Leagues::TBXILeaguesManager& leagues,
                                const std::vector<RummySeatScore>& seats) {
    std::vector<std::int32_t> totals;
    int human = -1;
    for (const RummySeatScore& s : seats) {
        if (s.seat < 0) continue;
        if (static_cast<std::size_t>(s.seat) >= totals.size())
            totals.resize(static_cast<std::size_t>(s.seat) + 1, 0);
        totals[static_cast<std::size_t>(s.seat)] = s.totalScore;
        if (s.human) human = s.seat;
    }
    return human < 0 ? 0 : leagues.GetPointsForPlayer(human, totals);
}

// The leagues' part of the game results, when the leagues are on; the deal
// awards leagues points when it supports them (a leagues deal or an online
// game).
RummyGameResultsLeagues LeaguesPart(bool isWorldCupGame, bool supportsLeaguesPoints) {
    using TBX::Leagues::TBXILeaguesManager;
    RummyGameResultsLeagues out;
    out.isWorldCupGame = isWorldCupGame;
    if (!TBXILeaguesManager::IsLeaguesEnabled()) return out;
    const TBXILeaguesManager& leagues = *TBXILeaguesManager::instance();
    out.isLeaguesGame = leagues.IsCurrentDealLeaguesGame();
    out.awardsLeaguesPoints = supportsLeaguesPoints;
    for (int placement = 0; placement < 4; ++placement)
        out.placementPointsTexts.push_back(
            LeaguesPointsText(leagues.GetPointsForGameResultPlacement(placement)));
    // The points badge of the tier the person last saw (the one they played
    // in), from the leagues art.
    const auto* ladder = dynamic_cast<const TBX::Leagues::TBXLeaguesManager*>(&leagues);
    const auto tier = ladder ? ladder->GetLastSeenLeagueTier() : nullptr;
    Engine::World* world = KVT::Common::KVTEngineContext::World();
    if (tier && world && !tier->GetPointsBadgeSprite().empty())
        out.pointsBadge = world->GetResources().Load<Engine::Texture>("leagues/art/" +
                                                                      tier->GetPointsBadgeSprite());
    if (leagues.isSpecialOpponentCapabilityEnabled())
        if (const auto* special = leagues.specialOpponentManager())
            if (const auto* definition = special->GetSpecialOpponentDefinitionFromCurrentDeal()) {
                out.specialOpponentSeat = special->GetSpecialOpponentIndexInMatch();
                out.didBeatSpecialOpponent = special->DidPlayerDefeatSpecialOpponent();
                out.specialOpponentName = definition->GetName();
                out.specialOpponentId = definition->uniqueId;
                if (const auto* archive =
                        special->GetSpecialOpponentProgressArchiveById(definition->uniqueId)) {
                    out.hasSpecialOpponentProgress = true;
                    out.specialOpponentProgress = {archive->GetTotalWins(),
                                                   archive->GetRequiredWinsForNextReward()};
                }
                out.specialOpponentRewardPending = special->IsPendingReward();
            }
    return out;
}

}  // namespace

TBX::Leagues::TBXILeaguesRematchManager* RummyResultsScreens::RematchManager() const {
    if (TBX::Leagues::TBXILeaguesRematchManager::StaticHasRematchFeatureAvailableInApp())
        if (auto* leagues = TBX::Leagues::TBXILeaguesManager::instance())
            if (auto* rematch = leagues->rematchManager()) return rematch;
    return standInRematch_;
}

void RummyResultsScreens::ShowGameResults(bool inEndGameFlow, bool shownAtLaunch) {
    const auto* score = game_.score();
    const auto* state = game_.logicState();
    content_ = BuildRoundResults(Seats(), 0, score ? score->pointThreshold : 0, false);
    content_.headerKey.clear();
    content_.endingKey.clear();
    gameContent_ = BuildGameResults(Seats(), state ? state->currentRoundIndex : 0,
                                    score ? score->pointThreshold : 0);
    gameContent_.leagues =
        LeaguesPart(score && score->isWorldCupGame, game_.DoesCurrentDealSupportLeaguesPoints());
    if (const auto* rematch = RematchManager()) {
        gameContent_.leagues.rematchEligible = rematch->IsCompletedGameEligibleForRematch();
        gameContent_.leagues.rematchNeedsVideo = rematch->shouldRematchShowRewardedVideo();
    }
    // The person's points: in a leagues deal the leagues' own rule over the
    // game's totals (which may rank the players otherwise), else those of
    // the person's placement among the players ranked by their totals.
    if (gameContent_.leagues.awardsLeaguesPoints)
        if (const auto* leagues = TBX::Leagues::TBXILeaguesManager::instance())
            gameContent_.leagues.humanPointsChange =
                leagues->IsCurrentDealLeaguesGame()
                    ? HumanLeaguesPoints(*leagues, Seats())
                    : leagues->GetPointsForGameResultPlacement(gameContent_.humanPlacement);
    AddAvatars(gameContent_.players);
    countUp_.clear();
    showing_ = Showing::GameResults;
    if (!host_) return;
    host_->ShowGameResults(gameContent_, GameResultsActions(), inEndGameFlow, shownAtLaunch);
}

Rummy::UI::RummyIGameResultsView* RummyResultsScreens::CreateGameResultsView() {
    // Only the game just finished has its results worked out.
    if (!host_ || !game_.IsGameCompleted() || gameContent_.players.empty()) return nullptr;
    return host_->CreateGameResults(gameContent_, GameResultsActions());
}

RummyResultsScreenHost::GameResultsActions RummyResultsScreens::GameResultsActions() {
    RummyResultsScreenHost::GameResultsActions actions;
    actions.onAnimationComplete = [this] { game_.AttemptShowAfterGamePrompts(); };
    actions.onEndGameFlowFinished = [this] {
        showing_ = Showing::None;
        game_.OnEndGameFlowFinished();
    };
    // Next after the game (outside its end flow): an online game goes on
    // online, any other deals a new game.
    actions.onNewGame = [this] {
        using TBX::Online::TBXIOnlineGameManager;
        if (TBXIOnlineGameManager::IsPlayingAnOnlineGame()) {
            TBXIOnlineGameManager::instance()->OnPlayerInitiatesOnlineGameThroughUI(
                "MPGameResults");
            return;
        }
        game_.DealNewGame();
    };
    // Next after a leagues game (outside its end flow, as when a start shows
    // it again): the leagues hub, opened as from a menu. Its Play deals the
    // next game; its close leaves the person at the table, free to reach the
    // settings first.
    actions.onOpenLeaguesHub = [] {
        auto* ladder = dynamic_cast<TBX::Leagues::TBXLeaguesManager*>(
            TBX::Leagues::TBXILeaguesManager::instance());
        if (auto* hub = ladder ? ladder->GetUIManager() : nullptr)
            hub->ShowLeaguesHubUI(false, true, false);
    };
    actions.onShowSpecialOpponentRewards = [](bool inEndGameFlow) {
        auto* leagues = TBX::Leagues::TBXILeaguesManager::instance();
        if (auto* special = leagues ? leagues->specialOpponentManager() : nullptr)
            special->AttemptToShowSpecialOpponentRewardsEarned(inEndGameFlow, {});
    };
    // A rematch goes ahead once the rematch manager allows it: a new leagues
    // game replaces the results.
    actions.onRematch = [this] {
        auto* rematch = RematchManager();
        if (!rematch) return;
        const bool leaguesRematch = rematch != standInRematch_;
        rematch->Rematch([this, leaguesRematch] {
            showing_ = Showing::None;
            // A video's reward may come while the ad's loading overlay still
            // stands above the results.
            if (host_) host_->DismissGameResults(true);
            // The stand-in's rematch ends the game's flow as Next does, which
            // deals the new game.
            if (!leaguesRematch)
                game_.OnEndGameFlowFinished();
            else if (auto* l = TBX::Leagues::TBXILeaguesManager::instance())
                l->StartGame();
        });
    };
    // A game awarding leagues points flies them off on the leagues' tally badge.
    host_->leaguesPointsTallyBadge = gameContent_.leagues.awardsLeaguesPoints
                                         ? leaguesPointsTallyBadge
                                         : std::function<TBXILeaguesPointsTallyBadge*()>();
    return actions;
}

std::shared_ptr<KVT::Common::KVTIWinningSequence> RummyResultsScreens::CreateVictorySequence(
    const std::string& header, const std::string& subHeader, bool gotNewRecord) {
    // The UI manager's choice of banner when there is one; else the
    // winner's banner of these screens. This game plays no event deals,
    // whose records stay golden.
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance())
        if (auto banner = ui->CreateVictorySequence(header, subHeader, gotNewRecord, {}, 0.0f))
            return banner;
    return host_ ? host_->CreateVictorySequence(header, subHeader, gotNewRecord, false) : nullptr;
}

void RummyResultsScreens::ProvideVictoryViews(KVT::UI::KVTUIManager& ui) {
    ui.victoryViews = host_ ? &host_->victoryViews() : nullptr;
}

void RummyResultsScreens::DismissGameResults() {
    if (showing_ == Showing::GameResults) showing_ = Showing::None;
    if (host_) host_->DismissGameResults();
}

bool RummyResultsScreens::IsNonDismissingViewDisplayed() const {
    return attachedUI_ && KVT::UI::IsNonDismissingViewDisplayed(*attachedUI_);
}

void RummyResultsScreens::OnNextButton() {
    if (showing_ != Showing::RoundResults || alreadyPressedNextButton_) return;
    alreadyPressedNextButton_ = true;
    showing_ = Showing::None;
    if (host_) host_->DismissRoundResults(false);
    using TBX::Online::TBXIOnlineGameManager;
    if (!TBXIOnlineGameManager::IsPlayingAnOnlineGame()) {
        game_.DealNextRound();
        return;
    }
    // Online the next round starts when every player is ready; an
    // interstitial comes first where interstitials replace rewarded ads and
    // the room's ticket does not cover the next round yet.
    auto ready = [this, sent = std::make_shared<bool>(false)] {
        if (*sent) return;
        *sent = true;
        game_.SendReadyForNextRound();
    };
    const TBXIOnlineGameManager& online = *TBXIOnlineGameManager::instance();
    const auto* state = game_.logicState();
    const int nextRound = (state ? state->currentRoundIndex : 0) + 1;
    auto* ads = KVT::Common::KVTIAdManager::instance();
    if (ads && online.UsesInterstitialsInPlaceOfRewardedAds() &&
        !online.RoomTicketHasEntryForRound(nextRound)) {
        ads->DisplayAd({}, ready, ready);
    } else {
        ready();
    }
}

}  // namespace Rummy::Results
