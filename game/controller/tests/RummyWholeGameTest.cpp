// Whole games through the controller on the stand-in table: bots in every
// seat but the person's, and the person's seat played by a script (its hint
// bot's choices sent as the person's inputs), round after round to the game
// result. Also the turn flow's guards: what the records cannot hold, and a
// bot input the round refuses.
#include <gtest/gtest.h>

#include <map>

#include "foundations/flow/KVTSequenceableAction.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/turns/RummyMoveRecords.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"

using namespace ControllerTest;
using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelInput;

namespace {

class WholeGame : public ControllerFixture {
protected:
    FixedClockForTests clock;
    RummyGameLogic& Start(int players, int decks, std::int32_t seed) {
        RummyGameLogic& game = MakeWholeGameLogic(players, decks, seed);
        results = std::make_unique<FakeResults>(table->animations);
        game.SetResultsPresenter(results.get());
        game.DealNewGame();
        return game;
    }
    void PlayToTheEnd(RummyGameLogic& game) { PlayToTheGamesResults(game, *results); }
    std::unique_ptr<FakeResults> results;
};

TEST_F(WholeGame, GamesOfEverySizeRunToTheirResult) {
    struct Case {
        int players, decks;
    };
    for (const Case c : {Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{2, 2}}) {
        SCOPED_TRACE(std::to_string(c.players) + " seats, " + std::to_string(c.decks) + " decks");
        KVT::Testing::LogCapture log;
        RummyGameLogic& game = Start(c.players, c.decks, 1000 + c.players * 10 + c.decks);
        PlayToTheEnd(game);
        if (HasFatalFailure()) return;
        ASSERT_EQ(results->gameResults, 1);
        const int rounds = game.logicState()->currentRoundIndex;
        EXPECT_EQ(results->roundResults, rounds - 1);
        EXPECT_EQ(results->scoringPresentations, rounds);
        EXPECT_EQ(game.wonFlowsStarted, rounds);
        std::map<std::string, int> events;
        for (const auto& e : analytics->events) {
            // The deal and won events go to several sinks: counted at the first.
            const bool gameEvent = e.name == "Game dealt" || e.name == "Game won";
            if (!gameEvent || e.services == KVT::Platform::AnalyticsServices::Flurry)
                ++events[e.name];
        }
        EXPECT_EQ(events["RoundEnd"], rounds);
        EXPECT_EQ(events["RoundEndAnalytics"], rounds);
        // Each round's report describes the person's dealt hand and discards.
        for (const auto& e : analytics->events) {
            if (e.name != "RoundEndAnalytics") continue;
            for (const char* key :
                 {"parameter_turns_before_first_meld", "parameter_melds_end",
                  "parameter_deadwood_score", "parameter_high_cards", "parameter_melded_cards",
                  "parameter_connected_cards", "parameter_turns", "parameter_draw_from_discard",
                  "parameter_meld_break_discard", "parameter_single_layoff_discard",
                  "parameter_joker_swap_discard"})
                EXPECT_EQ(e.parameters.count(key), 1u) << key;
        }
        EXPECT_EQ(events["RoundDealt"], 2 * rounds);
        EXPECT_EQ(events["Game dealt"], 1);  // the deal of the game, not of each round
        EXPECT_EQ(events["Game won"], 1);
        EXPECT_GE(events["Game first move"], 1);  // the person's first draw of a round
        EXPECT_LE(events["Game first move"], rounds);
        EXPECT_TRUE(game.activeGameModel().HasGameBeenWon());
        EXPECT_TRUE(game.IsGameCompleted());
        EXPECT_EQ(game.GetCurrGameFlowState(), RummyGameLogic::GameFlowState::NoGame);
        int leaders = 0;
        for (const auto& p : game.GetPlayers()) {
            EXPECT_EQ(p->GetRoundScoreHistory()->size(), static_cast<std::size_t>(rounds));
            if (p->GetTotalScore() >= game.score()->pointThreshold) ++leaders;
        }
        EXPECT_GE(leaders, 1);
        // The framework's counter counts the game once, at its end, whatever
        // the number of rounds: won when no opponent is ahead of the person.
        EXPECT_EQ(game.stats.numGamesEverStarted, 1);
        EXPECT_EQ(game.stats.numGamesEverWon, game.GetHumanPlayerGamePlacement() == 0 ? 1 : 0);
        EXPECT_EQ(game.stats.numGamesEverWon + game.stats.numGamesLost, 1);
        // The bots' own checks may log what they refuse; the controller never
        // had to stand in for a bot or lost its loop.
        EXPECT_EQ(log.All().find("Bot made critical error"), std::string::npos) << log.All();
        EXPECT_EQ(log.All().find("Next action undetermined"), std::string::npos) << log.All();
        table = nullptr;
        results.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(WholeGame, PlayedCardsLeaveOneAfterAnotherAndALastCardTappedTakesItsOwnFlight) {
    RummyGameLogic& game = MakeWholeGameLogic(2, 1, 2);
    results = std::make_unique<FakeResults>(table->animations);
    game.SetResultsPresenter(results.get());
    auto& t = game.gameplayTimingParameters;
    t.userAdditionalCardDelayMoveTime = 0.1f;
    t.opponentAdditionalCardDelayMoveTime = 0.2f;
    t.userLastCardMoveTime = 0.7f;
    t.userLastCardTravelCurve = {0.0f, 1.0f, 0.0f};
    const auto along = std::make_shared<Engine::Anim::AnimationCurve>(
        Engine::Anim::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    const auto size = std::make_shared<Engine::Anim::AnimationCurve>(
        Engine::Anim::AnimationCurve::Constant(0.0f, 1.0f, 0.5f));
    t.userLastCardPositionAnimation = along;
    t.userLastCardScaleAnimation = size;
    game.wasAttemptedMoveADragMovement = [] { return false; };  // every move a tap
    game.DealNewGame();
    PlayToTheEnd(game);
    if (HasFatalFailure()) return;
    int tablePlays = 0, lastCardFlights = 0, discards = 0, respread = 0, kept = 0;
    for (const auto& move : table->styledMoves) {
        const auto& style = move.style;
        // The person's moves spread the hand again; the bot's do not.
        ++(style.updateAppUserHandScrunching ? respread : kept);
        // A sorted draw or an undo: no card flies ahead of the others.
        if (style.playedCards.empty()) continue;
        if (style.aboveUI) {
            ++lastCardFlights;
            EXPECT_FLOAT_EQ(move.duration, 0.7f);
            EXPECT_FLOAT_EQ(style.travelCurve[1], 1.0f);
            EXPECT_EQ(style.positionAnimation, along);
            EXPECT_EQ(style.scaleAnimation, size);
        } else if (style.perCardDelay == 0.0f) {
            // A discard: its one card flies in front.
            ++discards;
            EXPECT_EQ(style.playedCards.size(), 1u);
            EXPECT_EQ(style.positionAnimation, nullptr);
        } else {
            EXPECT_EQ(style.positionAnimation, nullptr);
            EXPECT_EQ(style.scaleAnimation, nullptr);
            ++tablePlays;
            EXPECT_TRUE(style.perCardDelay == 0.1f || style.perCardDelay == 0.2f)
                << style.perCardDelay;
        }
    }
    EXPECT_GT(tablePlays, 0);
    EXPECT_GT(discards, 0);
    EXPECT_GT(respread, 0);
    EXPECT_GT(kept, 0);
    // A round the person ends by a tap ends with the last-card flight, once.
    EXPECT_GT(lastCardFlights, 0);
    EXPECT_LE(lastCardFlights, game.logicState()->currentRoundIndex);
}

// The report card's highlights are asked for once, when the round that
// completes the game ends, and the step given joins the end-of-game queue.
TEST_F(WholeGame, TheHighlightsStepJoinsTheQueueOnlyAtTheGamesEnd) {
    RummyGameLogic& game = Start(2, 1, 4242);
    int asked = 0, ran = 0;
    game.reportCardHighlightsStep = [&]() -> std::shared_ptr<KVT::Common::KVTIWinningSequence> {
        ++asked;
        EXPECT_TRUE(game.IsGameCompleted());
        return std::make_shared<KVT::Sequences::KVTSequenceableAction>(
            [&ran](std::function<void()> done) {
                ++ran;
                done();
            },
            nullptr, false, false);
    };
    PlayToTheEnd(game);
    if (HasFatalFailure()) return;
    ASSERT_EQ(results->gameResults, 1);
    Frames(100);  // the queue's later steps
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ran, 1);
}

TEST_F(WholeGame, BotDelaysFollowTheTimingsAndTheIntroductionDealsWaitExactly) {
    RummyGameLogic& game = Start(2, 1, 57);
    auto& t = game.gameplayTimingParameters;
    t = {};
    Frames(8);  // the person's seat waits for its draw
    for (int i = 0; i < 50; ++i) {
        const float delay = game.GetBotMoveDelay();
        EXPECT_GE(delay, 0.25f);
        EXPECT_LE(delay, 0.5f);
    }
    t.botDrawFTUE = 0.75f;
    game.logicState()->currDeal->isLeaguesFTUEDeal = true;
    EXPECT_EQ(game.GetBotMoveDelay(), 0.75f);
}

TEST(RummyMoveRecords, CardNumbersAndCodesReadBackToTheSameInputs) {
    using namespace Rummy::Controller::RummyMoveRecords;
    struct Card {
        RummyCard card;
        std::int32_t number;
    };
    for (const Card c : {Card{RummyCard::Get(1, 1, 0), 1}, Card{RummyCard::Get(13, 4, 0), 52},
                         Card{RummyCard::Get(1, 5, 0), 53}, Card{RummyCard::Get(1, 1, 1), 101},
                         Card{RummyCard::Get(13, 5, 1), 165}}) {
        EXPECT_EQ(MapRankSuitDeckToNumber(c.card), c.number);
        EXPECT_EQ(GetRankSuitDeckFromMappedNumber(c.number), c.card);
    }
    const RummyCardList meld = RummyCardList::UnitTestFromString("3h 4h 5h");
    std::vector<KVT::Common::KVTMoveData> stack;
    for (const RummyModelInput& in :
         {RummyModelInput(RummyCardList{RummyCard::Get(7, 2, 0)}, 4, 4, 12, 2),
          RummyModelInput(std::nullopt, 0, 0, 0, 2), RummyModelInput(std::nullopt, 0, 0, 0, 3),
          RummyModelInput(meld, 0, 6, 0, 0),
          RummyModelInput(RummyCardList{RummyCard::Get(6, 4, 0)}, 0, 6, 4, 0)}) {
        auto records = ConvertInputToMove(in, 1.5f);
        ASSERT_TRUE(records);
        stack.insert(stack.end(), records->begin(), records->end());
    }
    std::vector<int> codes;
    for (const auto& m : stack) codes.push_back(m.type);
    EXPECT_EQ(codes, (std::vector<int>{1900, 1900, 1800, 1200, 1300, 1400, 1104}));
    EXPECT_EQ(stack[1].numCards, -1);
    EXPECT_EQ(stack[1].fromStackIdx, -1);
    const auto inputs = ConvertMovesToInput(stack);
    ASSERT_EQ(inputs.size(), 5u);
    EXPECT_EQ(inputs[0]->moveType, 2);
    EXPECT_EQ(inputs[0]->Cards(), RummyCardList{RummyCard::Get(7, 2, 0)});
    EXPECT_EQ(inputs[0]->cardPosition, 0);  // the stock position is not kept
    EXPECT_EQ(inputs[1]->CardCount(), 0);
    EXPECT_EQ(inputs[2]->moveType, 3);
    EXPECT_EQ(inputs[3]->Cards(), meld);
    EXPECT_EQ(inputs[3]->toStackIdx, 6);
    EXPECT_EQ(inputs[4]->cardPosition, 4);
    EXPECT_FALSE(ConvertInputToMove(RummyModelInput(std::nullopt, 0, 5, 0, 0), 0.0f));
}

TEST_F(WholeGame, ACardPositionTheRecordsCannotHoldIsRefusedBeforeTheModel) {
    RummyGameLogic& game = Start(2, 1, 55);
    Frames(8);
    auto* round = game.activeGameModel().currentRound();
    ASSERT_EQ(round->GetWaitingForInputPlayerIndex(), 0);
    ASSERT_TRUE(round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw)));
    const std::size_t moves = game.logicState()->moveDataStack.size();
    auto draw = std::make_shared<RummyModelInput>(RummyCardList{*round->drawStack.GetTopCard()}, 4,
                                                  0, 100, 0);
    EXPECT_FALSE(game.HandleReceivedInput(draw, 0));
    EXPECT_EQ(game.logicState()->moveDataStack.size(), moves);
    EXPECT_EQ(game.invalidMovesThisTurn, 1);
    EXPECT_EQ(game.logicState()->totalMovesDataStack.size(), moves);
    // A card the person does not hold is refused and changes nothing.
    const auto foreign = round->hands[1].allCards.front();
    const auto handBefore = round->hands[0].allCards;
    EXPECT_FALSE(game.HandleReceivedInput(
        std::make_shared<RummyModelInput>(RummyCardList{foreign}, 0, 5, 0, 0), 0));
    EXPECT_EQ(round->hands[0].allCards, handBefore);
    EXPECT_EQ(game.logicState()->moveDataStack.size(), moves);
    draw->cardPosition = 0;
    EXPECT_TRUE(game.HandleReceivedInput(draw, 0));
    EXPECT_EQ(game.logicState()->moveDataStack.size(), moves + 1);
    EXPECT_EQ(game.logicState()->moveDataStack.back().type, 1100);
}

TEST_F(WholeGame, ABotInputTheRoundRefusesIsReplacedByALegalMove) {
    RummyGameLogic& game = Start(2, 1, 56);
    game.gameplayTimingParameters.botDrawDelay = 1000.0f;  // the bot waits for the test
    auto* round = game.activeGameModel().currentRound();
    for (int frame = 0; frame < 2000; ++frame) {
        round = game.activeGameModel().currentRound();
        if (round && round->GetWaitingForInputPlayerIndex() == 1 &&
            round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw)))
            break;
        PlayPerson(game);
        Frames(1);
    }
    ASSERT_EQ(round->GetWaitingForInputPlayerIndex(), 1);
    const std::size_t held = round->hands[1].allCards.size();
    // A discard while the round waits for a draw.
    auto bad = std::make_shared<RummyModelInput>(RummyCardList{round->hands[1].allCards.front()}, 1,
                                                 5, 0, 0);
    KVT::Testing::LogCapture log;
    EXPECT_TRUE(game.HandleReceivedInput(bad, 1));
    EXPECT_NE(log.All().find("Bot made critical error, invalid input: card-"), std::string::npos);
    EXPECT_TRUE(game.IsGameInProgress());
    round = game.activeGameModel().currentRound();
    EXPECT_EQ(round->hands[1].allCards.size(), held + 1);  // the stock's top was drawn instead
    EXPECT_EQ(game.logicState()->moveDataStack.back().fromStackIdx, 4);
}

TEST(RoundEndHandCounts, HighCardsMeldedCardsAndConnectedCardsOfAHand) {
    using Rummy::Model::RummyModelStackHand;
    constexpr int S = RummyCard::SUIT_SPADES, D = RummyCard::SUIT_DIAMONDS,
                  H = RummyCard::SUIT_HEARTS, C = RummyCard::SUIT_CLUBS;
    RummyModelStackHand hand(0);
    // Jokers, aces and tens to kings are high; 5-6-7 of hearts is a meld.
    hand.allCards = RummyCardList{
        RummyCard(1, S), RummyCard(10, D), RummyCard(13, C), RummyCard(1, RummyCard::SUIT_JOKERS),
        RummyCard(5, H), RummyCard(6, H),  RummyCard(7, H),  RummyCard(9, C),
        RummyCard(2, D)};
    hand.RecalculateMelds(true);
    EXPECT_EQ(RummyGameLogic::ReportTotalHighCardsInHand(hand), 4);
    EXPECT_EQ(RummyGameLogic::ReportNumberCardsAreInMeldInHand(hand),
              static_cast<int>(hand.allCards.size() - hand.deadwood()->size()));
    EXPECT_GE(RummyGameLogic::ReportNumberCardsAreInMeldInHand(hand), 3);
}

}  // namespace
