// The opponents' reactions: which seat shows which emote after the person's
// draws from the discard pile, and the once-per-round emotes of an undo.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/controller/tests/ControllerTestSupport.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"

using namespace ControllerTest;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelInput;

namespace {

class RecordingEmotes : public ControllerTest::QuietEmotes {
public:
    void OnAppUserMoveRecorded() override { ++appUserMoves; }
    void RecordCompletedPlay(int seat) override { completedPlays.push_back(seat); }
    std::vector<int> completedPlays;
    void TryPlayEmote(int seat, int id) override { shown.emplace_back(seat, id); }
    int Count(int seat, int id) const {
        return static_cast<int>(std::count(shown.begin(), shown.end(), std::make_pair(seat, id)));
    }
    std::vector<std::pair<int, int>> shown;
    int appUserMoves = 0;
};

class Reactions : public ControllerFixture {};

// The reply-bubble introduction closes at the person's own move: their draw
// and discard, not the hidden deck search of their turn nor an opponent's
// moves.
TEST_F(Reactions, ThePersonsMovesCloseTheReplyIntroductionNotTheDeckSearchOrTheOpponents) {
    RummyGameLogic& game = MakeLogic(21);
    RecordingEmotes emotes;
    game.SetReactionServices(nullptr, &emotes);
    game.DealNewGame();
    Frames(8);
    auto* round = game.activeGameModel().currentRound();
    ASSERT_EQ(round->GetWaitingForInputPlayerIndex(), 0);
    ASSERT_TRUE(round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw)));
    EXPECT_EQ(emotes.appUserMoves, 0) << "the deck search of the person's turn is no move";
    PlayPerson(game);  // the draw
    EXPECT_EQ(emotes.appUserMoves, 1);
    for (int f = 0; f < 50 && round->GetCurrentTurnPlayerIndex() == 0; ++f) {
        PlayPerson(game);
        Frames(1);
    }
    ASSERT_NE(round->GetCurrentTurnPlayerIndex(), 0);
    const int afterPerson = emotes.appUserMoves;
    EXPECT_GE(afterPerson, 2) << "the discard";
    // The opponent's turn, up to the person's next draw (after its deck search).
    auto personDraws = [round] {
        return round->GetWaitingForInputPlayerIndex() == 0 &&
               round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw));
    };
    for (int f = 0; f < 400 && !personDraws(); ++f) Frames(1);
    ASSERT_TRUE(personDraws());
    EXPECT_EQ(emotes.appUserMoves, afterPerson);
    game.SetReactionServices(nullptr, nullptr);
}

class CountingBanter : public QuietBanter {
public:
    bool PlayBanterBeforeMove() override {
        ++beforeMove;
        return true;
    }
    int beforeMove = 0;
};

// The greeting waits until the cards are dealt out on the table, not while
// the round is being set up (under the app's loading screen at a start).
class GreetingBanter : public QuietBanter {
public:
    explicit GreetingBanter(RummyGameLogic& g) : game(g) {}
    bool PlayBanterAtGreetings() override {
        ++greetings;
        whileDealing = game.gameState() == RummyGameLogic::State::Dealing;
        return true;
    }
    RummyGameLogic& game;
    int greetings = 0;
    bool whileDealing = false;
};

TEST_F(Reactions, TheGreetingComesAsTheDealAnimationStartsNotWhenTheRoundIsSetUp) {
    RummyGameLogic& game = MakeLogic(21);
    GreetingBanter banter(game);
    game.SetReactionServices(&banter, nullptr);
    game.DealNewGame();
    EXPECT_EQ(banter.greetings, 0) << "not before the table deals";
    Frames(8);
    ASSERT_EQ(game.activeGameModel().currentRound()->GetWaitingForInputPlayerIndex(), 0);
    EXPECT_EQ(banter.greetings, 1);
    EXPECT_TRUE(banter.whileDealing);
    // Nobody has scored yet: the next deal greets again, once.
    game.DealNextRound();
    Frames(8);
    EXPECT_EQ(banter.greetings, 2);
}

TEST_F(Reactions, ThePersonsTurnPulsesEveryEightSecondsAndBanterFollowsThirtySecondsAfterTheDraw) {
    // The line before the move comes only while the bots may speak.
    for (const bool botLines : {true, false}) {
        SCOPED_TRACE(botLines ? "bot lines available" : "no bot lines");
        RummyGameLogic& game = MakeLogic(21);
        CountingBanter banter;
        QuietEmotes emotes;
        emotes.botLinesAvailable = botLines;
        game.SetReactionServices(&banter, &emotes);
        game.DealNewGame();
        Frames(8);
        auto* round = game.activeGameModel().currentRound();
        ASSERT_EQ(round->GetWaitingForInputPlayerIndex(), 0);
        const int pulses = game.idlePulses;
        Frames(400);  // 8 seconds of frames of 0.02 s
        EXPECT_EQ(game.idlePulses, pulses + 1);
        Frames(400);
        EXPECT_EQ(game.idlePulses, pulses + 2);
        ASSERT_TRUE(
            game.HandleReceivedInput(std::make_shared<RummyModelInput>(
                                         RummyCardList{*round->drawStack.GetTopCard()}, 4, 0, 0, 0),
                                     0));
        Frames(1400);  // 28 s: no banter yet, and the input restarted the pulse
        EXPECT_EQ(banter.beforeMove, 0);
        Frames(150);
        EXPECT_EQ(banter.beforeMove, botLines ? 1 : 0);
        EXPECT_EQ(game.idlePulses, pulses + 2 + 3);
        game.SetReactionServices(nullptr, nullptr);
    }
}

TEST_F(Reactions,
       ThePersonsFirstThreeDiscardPileDrawsEachMakeTheDiscarderReactAndTheFourthDoesNot) {
    RummyGameLogic& game = MakeLogic(21);
    auto& t = game.gameplayTimingParameters;
    t.botDrawDelay = t.botPlayDelay = t.botDrawRandom = t.botPlayRandom = 0.0f;
    RecordingEmotes emotes;
    game.SetReactionServices(nullptr, &emotes);
    game.DealNewGame();
    int takes = 0;
    for (int frame = 0; frame < 5000 && takes < 5; ++frame) {
        auto* round = game.activeGameModel().currentRound();
        ASSERT_NE(round, nullptr);
        ASSERT_FALSE(round->IsRoundOver());
        if (round->GetWaitingForInputPlayerIndex() == 0 &&
            !round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDeckSearch))) {
            if (round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw))) {
                // The person always takes the discard pile's top.
                ASSERT_TRUE(game.HandleReceivedInput(
                    std::make_shared<RummyModelInput>(
                        RummyCardList{*round->discardStack.GetTopCard()}, 5, 0, 0, 0),
                    0));
                ++takes;
            } else {
                ASSERT_TRUE(game.HandleReceivedInput(game.LegalFallbackInput(), 0));
            }
        }
        Frames(1);
    }
    ASSERT_EQ(takes, 5);
    Frames(2);
    EXPECT_EQ(emotes.Count(1, RummyEmotes::Emote_WorriedFace), 1);
    EXPECT_EQ(emotes.Count(1, RummyEmotes::Emote_WearyFace), 1);
    EXPECT_EQ(emotes.Count(1, RummyEmotes::Emote_FaceWithSprialEyes), 1);
    EXPECT_EQ(emotes.Count(0, RummyEmotes::Emote_WorriedFace), 0);
}

TEST_F(Reactions, AnUndoMakesOneBotRaiseAnEyebrowOncePerRound) {
    RummyGameLogic& game = MakeLogic(21);
    RecordingEmotes emotes;
    game.SetReactionServices(nullptr, &emotes);
    game.HandleUndoReactionEmotes();
    game.HandleUndoReactionEmotes();
    EXPECT_TRUE(emotes.shown.empty());  // no game: nobody to react
    gm.settings.numberOfPlayersSetting = 3;
    game.DealNewGame();
    game.HandleUndoReactionEmotes();
    game.HandleUndoReactionEmotes();
    ASSERT_EQ(emotes.shown.size(), 1u);
    EXPECT_EQ(emotes.shown[0].second, RummyEmotes::Emote_RaisedEyebrow);
    EXPECT_GE(emotes.shown[0].first, 1);
    EXPECT_LE(emotes.shown[0].first, 2);
    game.DealNextRound();  // a new round may show it again
    game.HandleUndoReactionEmotes();
    EXPECT_EQ(emotes.shown.size(), 2u);
}

}  // namespace
