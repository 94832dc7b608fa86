// Online play through an online session: the session's seeds deal the
// games and rounds, the person's moves go to the session instead of the
// model, the turn loop asks the session for the next action, and the next
// round waits for the session. Also the prompt that introduces online play,
// and the round-end report's streak and rounds-won count.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingConversionValueAnalytics.h"
#include "game/base/tests/recorders/RecordingDailyStreakManager.h"
#include "game/controller/RummyGameSerializedData.h"
#include "game/controller/RummyGameState.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/QuietUIManager.h"
#include "game/controller/tests/RecordingOnlineSession.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelRound.h"

using namespace ControllerTest;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelInput;

namespace {

// In the moves these tests build, the cards come first, then the stack they leave, then the stack
// they go to. Stack 0 is the person's hand, so a draw reads kDrawStack to 0 and a discard reads 0
// to kDiscardStack.
constexpr int kDrawStack = Rummy::Model::RummyModelConsts::STACK_TYPE_DRAW;
constexpr int kDiscardStack = Rummy::Model::RummyModelConsts::STACK_TYPE_DISCARD;

// The UI manager's online prompt: the two answers are kept for the test.
class PromptUI : public QuietUIManager {
public:
    // Neither answer runs here; both are kept so a test can check the state between showing the
    // box and answering it. The two callbacks have the same type, so swapping their order would
    // still compile and would silently exchange decline and accept.
    void ShowOnlineModeMessageBox(std::function<void()> onDeclined,
                                  std::function<void()> onAccepted) override {
        ++boxesShown;
        decline = std::move(onDeclined);
        accept = std::move(onAccepted);
    }
    void ShowPlayMenu() override { ++playMenus; }
    void RefreshPlayMenuBadges() override { ++badgeRefreshes; }
    int boxesShown = 0, playMenus = 0, badgeRefreshes = 0;
    std::function<void()> decline, accept;
};

// A RecordingOnlineSession is never handed to the logic. A test that needs one constructs it as a
// local before MakeLogic and then steers it through its public fields.
class Online : public ControllerFixture {
protected:
    // Frames until the round waits for the person's draw.
    bool RunToPersonsDraw(RummyGameLogic& game) {
        // The cap turns a game that never reaches the person's draw into a false result instead of
        // an endless loop. Callers assert on the result because they go on to dereference the
        // round and its top card.
        for (int i = 0; i < 400; ++i) {
            auto* round = game.activeGameModel().currentRound();
            // The null check must come first, since there may be no round yet. Seat 0 is the
            // person, and the phase check tells the draw apart from a later wait for the same
            // person within the turn.
            if (round && !round->IsRoundOver() && round->GetWaitingForInputPlayerIndex() == 0 &&
                round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw)))
                return true;
            Frames(1);
        }
        return false;
    }
    int Count(std::string_view event) const {
        // Names must match exactly, so "RoundEnd" does not count "RoundEndAnalytics". The cast
        // lets the result be compared with plain int literals.
        return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                              [&](const auto& e) { return e.name == event; }));
    }
};

TEST_F(Online, TheSessionsSeedDealsAnOnlineGameUnderTheOnlineRules) {
    RecordingOnlineSession session;
    gm.settings.numberOfPlayersSetting = 3;
    RummyGameLogic& game = MakeLogic(5);
    ASSERT_TRUE(game.DealNewOnlineGame(4242));
    const RummyDeal* deal = game.currDeal();
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->type, KVT::Common::KVTDealBase::Type::OnlineGame);
    EXPECT_EQ(deal->randomSeed, 4242);
    EXPECT_TRUE(deal->SupportsLeaguesPoints());
    // The expected player count and threshold are read from the online rules rather than from the
    // setting of 3 made above, so the test follows those rules if they change.
    const auto online = Rummy::Model::RummyModelRules::DefaultOnline();
    EXPECT_EQ(game.score()->numberOfPlayers, online.numberOfPlayers);
    EXPECT_EQ(game.score()->pointThreshold, online.scoreRequirement);
    // The round's actions come from the session: the loop only asks for them.
    Frames(6);
    // Only "more than zero" is checked, because how many requests fit into six frames depends on
    // the pacing of the loop. Asking for an action is not a move, so nothing may have been sent.
    EXPECT_GT(session.nextRequests, 0);
    EXPECT_TRUE(session.inputsSent.empty());
}

TEST_F(Online, ThePersonsMovesGoToTheSessionAndTheNextRoundWaitsForIt) {
    RecordingOnlineSession session;
    session.playing = false;  // the round is brought to the person's draw offline
    gm.settings.numberOfPlayersSetting = 2;
    RummyGameLogic& game = MakeLogic(8);
    game.DealNewGame();
    ASSERT_TRUE(RunToPersonsDraw(game));
    // From here on input takes the session's route. Switching only now matters: with the session
    // playing from the start, the loop would wait for its actions and RunToPersonsDraw would
    // depend on them.
    session.playing = true;
    auto* round = game.activeGameModel().currentRound();
    const int handBefore = round->hands[0].allCards.Count();
    // The top card is optional, and the assertion below guards the dereference when the draw is
    // built.
    const auto top = round->drawStack.GetTopCard();
    ASSERT_TRUE(top.has_value());

    // A discard while the person must draw: refused here, never sent.
    game.SendInput(std::make_shared<RummyModelInput>(RummyCardList{round->hands[0].allCards[0]}, 0,
                                                     kDiscardStack),
                   0);
    EXPECT_TRUE(session.inputsSent.empty());
    // The draw goes to the session; the model waits for the session's action.
    game.SendInput(std::make_shared<RummyModelInput>(RummyCardList{*top}, kDrawStack, 0), 0);
    ASSERT_EQ(session.inputsSent.size(), 1u);
    // An unchanged hand shows that the move was only sent. Had the model also applied it, the
    // count would be handBefore + 1, as it is in the offline test that follows.
    EXPECT_EQ(round->hands[0].allCards.Count(), handBefore);
    EXPECT_EQ(game.activeGameModel().currentRound(), round);

    // The count is taken just before the call, so the comparison covers DealNextRound alone: it
    // signals readiness to the session and puts no new deal on the table.
    const int dealsBefore = table->dealsAdded;
    game.DealNextRound();
    EXPECT_EQ(session.readyForRound, 1);
    EXPECT_EQ(table->dealsAdded, dealsBefore) << "the session deals the next round";
}

TEST_F(Online, WithoutAGameBeingPlayedTheSessionHearsNothing) {
    RecordingOnlineSession session;
    session.playing = false;
    gm.settings.numberOfPlayersSetting = 2;
    RummyGameLogic& game = MakeLogic(8);
    game.DealNewGame();
    ASSERT_TRUE(RunToPersonsDraw(game));
    auto* round = game.activeGameModel().currentRound();
    const int handBefore = round->hands[0].allCards.Count();
    game.SendInput(std::make_shared<RummyModelInput>(RummyCardList{*round->drawStack.GetTopCard()},
                                                     kDrawStack, 0),
                   0);
    // No frames run between the input and this check, so offline the model takes the card within
    // SendInput itself.
    EXPECT_EQ(round->hands[0].allCards.Count(), handBefore + 1);
    // Both calls are made directly, although no round has ended, to show that they stay silent
    // towards a session that is not playing.
    game.SendReadyForNextRound();
    game.HandleOnlineRoundCleanup();
    EXPECT_TRUE(session.inputsSent.empty());
    EXPECT_EQ(session.nextRequests, 0);
    EXPECT_EQ(session.readyForRound, 0);
}

TEST_F(Online, AnOnlineMatchsStateAndScoreAreTakenFromItsModel) {
    gm.settings.numberOfPlayersSetting = 3;
    RummyGameLogic& game = MakeLogic(21);
    game.DealNewGame();
    ASSERT_TRUE(RunToPersonsDraw(game));
    auto* round = game.activeGameModel().currentRound();
    // One draw by the person makes sure there is at least one move to compare; without it the loop
    // over the moves could pass without checking anything.
    game.SendInput(std::make_shared<RummyModelInput>(RummyCardList{*round->drawStack.GetTopCard()},
                                                     kDrawStack, 0),
                   0);
    // This is a reference to the live state, not a copy, so no further input may be sent before
    // the comparisons are done.
    const RummyGameLogicState& played = *game.logicState();
    ASSERT_FALSE(played.moveDataStack.empty());

    const auto state = RummyGameLogicState::CreateOnlineGameFromModel(game.activeGameModel());
    // The sizes must agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(state->moveDataStack.size(), played.moveDataStack.size());
    EXPECT_EQ(state->totalMovesDataStack.size(), state->moveDataStack.size());
    for (std::size_t i = 0; i < played.moveDataStack.size(); ++i) {
        EXPECT_EQ(state->moveDataStack[i].fromStackIdx, played.moveDataStack[i].fromStackIdx) << i;
        EXPECT_EQ(state->moveDataStack[i].toStackIdx, played.moveDataStack[i].toStackIdx);
        EXPECT_EQ(state->moveDataStack[i].numCards, played.moveDataStack[i].numCards);
    }
    EXPECT_EQ(state->movesMade, static_cast<int>(state->moveDataStack.size()));
    EXPECT_TRUE(state->gameInProgress);
    EXPECT_TRUE(state->roundInProgress);
    EXPECT_EQ(state->currentRoundIndex, game.activeGameModel().numberOfRounds());
    EXPECT_EQ(state->currentRoundDealerIndex, played.currentRoundDealerIndex);
    // Undos and hints start from zero in a state built from a model. Counts are not negative, so a
    // zero sum means both are zero.
    EXPECT_EQ(state->undosUsed + state->hintsUsed, 0);
    EXPECT_FALSE(state->isCurrentGameInForfeitedState);

    const auto score =
        RummyScore::CreateOnlineGameFromModel(game.activeGameModel(), gm.settings, &game);
    EXPECT_EQ(score->numberOfPlayers, 3);
    EXPECT_EQ(score->pointThreshold, game.activeGameModel().rules()->scoreRequirement);

    for (int seat = 0; seat < 3; ++seat) {
        const auto player =
            RummyPlayer::CreateFromModel(seat, game.activeGameModel(), nullptr, &game);
        // Only seat 0 is human; seats 1 and 2 must come out as bots.
        EXPECT_EQ(player->IsHumanPlayer(), seat == 0);
        EXPECT_EQ(player->position, RummyPlayer::GetPlayerPositionFromIndexAndPlayerCount(seat, 3));
        EXPECT_EQ(player->lastSavedTotalScore,
                  game.activeGameModel().GetPlayerScore(seat).totalScore);
        EXPECT_TRUE(player->lastSavedRoundScoreHistory.has_value());
    }
}

TEST_F(Online, ADealtOnlineGamesRecordRoundTripsAndDealsTheSameRoundAgain) {
    RecordingOnlineSession session;
    session.playing = false;  // the round is played here, not through the session
    RummyGameLogic& game = MakeLogic(21);
    ASSERT_TRUE(game.DealNewOnlineGame(4242));
    ASSERT_TRUE(RunToPersonsDraw(game));
    auto* round = game.activeGameModel().currentRound();
    game.SendInput(std::make_shared<RummyModelInput>(RummyCardList{*round->drawStack.GetTopCard()},
                                                     kDrawStack, 0),
                   0);
    // These are copies, because loading the record later deals again and the old round pointer
    // must not be relied on after that. They are taken after the draw, so they hold the position
    // that the replay has to reach.
    const auto hands = round->hands;
    const auto drawStack = round->drawStack.allCards;
    const auto discards = round->discardStack.allCards;
    const std::size_t moves = game.logicState()->moveDataStack.size();
    ASSERT_GT(moves, 0u);

    const auto made =
        RummyGameSerializedData::CreateOnlineGameFromModel(game.activeGameModel(), game);
    ASSERT_NE(made->currDeal, nullptr);
    EXPECT_EQ(made->currDeal->type, KVT::Common::KVTDealBase::Type::OnlineGame);
    EXPECT_EQ(made->currDeal->randomSeed, 4242);
    // The card order is compared as well as the seed, since it is the order that lets the record
    // deal the same cards again.
    EXPECT_EQ(made->currDeal->cardOrderList, game.currDeal()->cardOrderList);
    EXPECT_EQ(made->currDeal->botsDifficulty, RummyDeal::BotsDifficulty::Normal);
    ASSERT_NE(made->gameState, nullptr);
    EXPECT_EQ(made->gameState->movesStack.size(), moves);
    EXPECT_TRUE(made->logicState->moveDataStack.empty()) << "the lists move to the game state";
    const int seats = game.activeGameModel().rules()->numberOfPlayers;
    ASSERT_EQ(made->players.size(), static_cast<std::size_t>(seats));

    KVT::Common::KVTDictionaryStorage store;
    made->SaveMyData(store, "");
    // A separate, empty record is filled from the store, so whatever is checked below has survived
    // saving and loading and is not left over from the one that was made.
    RummyGameSerializedData loaded;
    loaded.LoadMyData(store, "", game);
    ASSERT_FALSE(loaded.loadingError());
    ASSERT_NE(loaded.currDeal, nullptr);
    EXPECT_EQ(loaded.currDeal->type, KVT::Common::KVTDealBase::Type::OnlineGame);
    EXPECT_EQ(loaded.currDeal->cardOrderList, made->currDeal->cardOrderList);
    ASSERT_NE(loaded.gameState, nullptr);
    EXPECT_EQ(loaded.gameState->movesStack.size(), moves);
    EXPECT_EQ(loaded.score->numberOfPlayers, seats);
    EXPECT_EQ(loaded.score->pointThreshold, game.activeGameModel().rules()->scoreRequirement);
    EXPECT_EQ(loaded.players.size(), made->players.size());
    EXPECT_EQ(loaded.logicState->currentRoundIndex, game.activeGameModel().numberOfRounds());
    EXPECT_EQ(loaded.numberOfRounds, game.activeGameModel().numberOfRounds());

    // The loaded record deals the same round again and replays its moves.
    ASSERT_TRUE(game.LoadGameIntoAppFromSerializedData(loaded, true));
    // The round is fetched again because the load has dealt a new one.
    const auto* again = game.activeGameModel().currentRound();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->drawStack.allCards, drawStack);
    EXPECT_EQ(again->discardStack.allCards, discards);
    ASSERT_EQ(again->hands.size(), hands.size());
    for (std::size_t i = 0; i < hands.size(); ++i)
        EXPECT_EQ(again->hands[i].allCards, hands[i].allCards) << "hand " << i;
    // The replay must leave the same number of moves as before. A larger number would mean
    // replayed moves were added on top of the loaded ones.
    EXPECT_EQ(game.logicState()->moveDataStack.size(), moves);
}

TEST_F(Online, AModelWithoutARoundGivesAForfeitedRecordWithoutDealOrMoves) {
    RummyGameLogic& game = MakeLogic(21);
    // MakeLogic deals nothing by itself, which gives the model without a round that this test
    // needs.
    ASSERT_EQ(game.activeGameModel().currentRound(), nullptr);
    // The capture has to exist before the record is made, or the logged error would be missed.
    KVT::Testing::LogCapture log;
    const auto made =
        RummyGameSerializedData::CreateOnlineGameFromModel(game.activeGameModel(), game);
    // The deal and the game state are null here while the logic state still exists, so code that
    // uses such a record must check the first two before following them.
    EXPECT_EQ(made->currDeal, nullptr);
    EXPECT_EQ(made->gameState, nullptr);
    EXPECT_FALSE(made->logicState->gameInProgress);
    EXPECT_TRUE(made->logicState->isCurrentGameInForfeitedState);
    EXPECT_NE(log.All().find("loading error"), std::string::npos);
}

TEST_F(Online, ThePromptIsOwedOnceToAPersonWithFourGamesWon) {
    RecordingOnlineSession session;
    PromptUI ui;
    RummyGameLogic& game = MakeLogic(3);
    game.SetUIManager(&ui);
    // Three and four wins are the two sides of the limit: 3 gives no prompt, 4 does.
    game.stats.numGamesEverWon = 3;
    EXPECT_FALSE(game.ShouldShowOnlineModePopup());
    game.stats.numGamesEverWon = 4;
    ASSERT_TRUE(game.ShouldShowOnlineModePopup());

    int rejected = 0;
    game.ShowOnlineModePopup([&] { ++rejected; });
    EXPECT_EQ(ui.boxesShown, 1);
    // The flag is cleared as soon as the box is shown, before either answer, so a prompt left
    // unanswered is not owed again.
    EXPECT_FALSE(game.needsToSeeOnlineModePopup);
    EXPECT_TRUE(session.shouldBadgeForTicket);
    EXPECT_EQ(ui.badgeRefreshes, 1);
    EXPECT_EQ(Count("MultiplayerNewModePopup"), 1);
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(ui.decline);
    ui.decline();
    EXPECT_EQ(rejected, 1);
    EXPECT_EQ(Count("MultiplayerNewModeDismissed"), 1);
    // One box would normally get a single answer; the test runs both kept callbacks to cover each
    // path.
    ui.accept();
    EXPECT_EQ(ui.playMenus, 1);
    EXPECT_EQ(Count("MultiplayerNewModeClicked"), 1);
    EXPECT_FALSE(game.ShouldShowOnlineModePopup()) << "shown once";
    // The box manager is a local of this test while the logic is only held by reference, so the
    // pointer is taken back before the manager is destroyed.
    game.SetUIManager(nullptr);
}

TEST_F(Online, ThePromptIsNotOwedAfterTheSessionsOwnOrWithOnlinePlayOff) {
    RecordingOnlineSession session;
    RummyGameLogic& game = MakeLogic(3);
    game.stats.numGamesEverWon = 10;
    session.available = false;
    EXPECT_FALSE(game.ShouldShowOnlineModePopup());
    // Being unavailable only postpones the prompt: the flag stays set, so it can still be shown
    // once the session is available.
    EXPECT_TRUE(game.needsToSeeOnlineModePopup);
    int rejected = 0;
    game.ShowOnlineModePopup([&] { ++rejected; });
    // With no box to show, the rejection callback runs at once, so a caller that continues from it
    // is not left waiting.
    EXPECT_EQ(rejected, 1);
    EXPECT_TRUE(game.needsToSeeOnlineModePopup);

    session.available = true;
    session.showedFTUEPrompt = true;
    EXPECT_FALSE(game.ShouldShowOnlineModePopup());
    // ShouldShowOnlineModePopup is more than a query: when the session has shown its own prompt,
    // the call above also clears the flag, which was still set a few lines earlier.
    EXPECT_FALSE(game.needsToSeeOnlineModePopup);
}

TEST_F(Online, ANewGameWithThePromptOwedAndNoUIStillDeals) {
    RecordingOnlineSession session;
    session.playing = false;
    RummyGameLogic& game = MakeLogic(3);
    // Five wins are past the limit of four, so the prompt is owed when the deal is asked for.
    game.stats.numGamesEverWon = 5;
    game.DealNewGame();
    EXPECT_FALSE(game.needsToSeeOnlineModePopup);
    ASSERT_NE(game.currDeal(), nullptr);
    // The request must end in an ordinary random deal, with the prompt used up on the way.
    EXPECT_EQ(game.currDeal()->type, KVT::Common::KVTDealBase::Type::Random);
}

// Rounds won are counted by the round-end report in which the person leads
// the game; the report also carries the daily streak.
class CountingStatistics : public KVT::Common::KVTStatisticsBase {
public:
    void UpdateTotalNumberRoundsEverWon() override { ++rounds; }
    std::int32_t GetNumRoundsEverWon() const override { return rounds; }
    std::int32_t rounds = 0;
};

TEST_F(Online, TheRoundEndReportCountsRoundsWonAndCarriesTheStreak) {
    KVT::Testing::RecordingConversionValueAnalytics conversion;
    KVT::Testing::RecordingDailyStreakManager streak;
    streak.currentStreak = 6;
    CountingStatistics statistics;
    gm.settings.numberOfPlayersSetting = 2;
    RummyGameLogic& game = MakeLogic(11);
    // The logic keeps a pointer to a local object, so it is reset at the end of the test.
    game.statisticsOverride = &statistics;
    game.DealNewGame();
    Frames(4);
    // Placement counts from zero, so 0 means the person leads. The round is counted only in that
    // case, which makes this a precondition for the checks below.
    ASSERT_EQ(game.GetHumanPlayerGamePlacement(), 0);  // no points yet: tied first
    // The deal was the games-dealt milestone; the round end's come after it.
    ASSERT_EQ(conversion.events.size(), 1u);
    EXPECT_EQ(conversion.events[0].first, KVT::Common::KVTConversionEventType::GamesDealt);
    // Clearing the list lets the round end's conversion event be checked at index 0.
    conversion.events.clear();

    game.LogRoundEndEvent("RoundEnd");
    EXPECT_EQ(statistics.rounds, 0) << "only the analytics report counts";
    game.LogRoundEndEvent("RoundEndAnalytics");
    EXPECT_EQ(statistics.rounds, 1);
    ASSERT_EQ(conversion.events.size(), 1u);
    EXPECT_EQ(conversion.events[0].first, KVT::Common::KVTConversionEventType::GamesWon);
    EXPECT_EQ(conversion.events[0].second, 1);
    for (const auto& e : analytics->events) {
        if (e.name == "RoundEnd" || e.name == "RoundEndAnalytics") {
            // The streak travels as text, so 6 is expected as "6". A missing parameter makes at()
            // throw, which fails the test.
            EXPECT_EQ(e.parameters.at("parameter_current_daily_streak"), "6");
        }
    }

    streak.featureEnabled = false;
    const std::size_t before = analytics->events.size();
    game.LogRoundEndEvent("RoundEnd");
    ASSERT_EQ(analytics->events.size(), before + 1);
    // With the feature off the parameter is left out altogether rather than sent as zero, although
    // currentStreak is still 6.
    EXPECT_EQ(analytics->events.back().parameters.count("parameter_current_daily_streak"), 0u);
    game.statisticsOverride = nullptr;
}

}  // namespace
