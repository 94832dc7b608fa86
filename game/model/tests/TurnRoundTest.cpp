/*
 * Drives a single toy round through dealing, inputs, history queries and replay. A ToyTable
 * supplies a loaded game whose started round has no actions yet; Advance runs it up to the next
 * wait, and HandleInput accepts an input only while the round is waiting for it. Tests of refusals
 * compare a Snapshot taken before the input with one taken after. Tests of history queries skip
 * real play and append prepared actions with AddAction, so their results follow from the listed
 * sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

#include "ToyCardGame.h"
#include "game/model/turn/TBXModelErrors.h"

using namespace Toy;

namespace {

// A loaded toy game with a dealt round that has not advanced yet.
struct ToyTable {
    // With the defaults seat 0 deals, so seat 1 is the first to act; several tests below rely on
    // that.
    explicit ToyTable(int seed = 3, int players = 2, int dealer = 0) {
        game.LoadGame(MakeGameInput(players));
        game.StartNewRound(MakeRoundInput(seed, dealer, 1));
    }
    ToyRound& round() { return *game.currentRound(); }
    ToyGame game;
};

// Everything a refused input must leave alone.
struct Snapshot {
    // Takes copies and not references, so later changes to the round do not reach the snapshot.
    explicit Snapshot(ToyRound& r)
        : history(r.HistoryText()),
          inputs(r.GetAllInputs().Count()),
          counts(r.actionCountsByType),
          perPlayer(r.actionCountsByTypeByPlayer),
          phase(r.currentPhaseIndex),
          hands(r.hands),
          stock(r.stock),
          resets(r.resets) {}
    // Compares member by member, so a new field takes part as soon as it is declared, but the
    // constructor must fill it too.
    bool operator==(const Snapshot&) const = default;
    std::string history;
    int inputs;
    TBXModelActionCounts counts;
    std::unordered_map<int, TBXModelActionCounts> perPlayer;
    int phase;
    std::vector<ToyCardList> hands;
    ToyCardList stock;
    int resets;
};

std::shared_ptr<ToyActionWait> Wait(int player) {
    auto w = std::make_shared<ToyActionWait>();
    w->player = player;
    return w;
}
std::shared_ptr<ToyActionPlay> Play(int player) {
    auto p = std::make_shared<ToyActionPlay>();
    p->player = player;
    return p;
}
std::shared_ptr<ToyActionChangeTurn> Turn() {
    return std::make_shared<ToyActionChangeTurn>();
}

}  // namespace

TEST(TurnRoundTest, DealAdvancesToTheFirstWaitOfTheSeatAfterTheDealer) {
    // Seed 3, three seats, dealer 2: the next seat would be 3, which wraps to 0.
    ToyTable t(3, 3, 2);
    ToyRound& r = t.round();
    EXPECT_TRUE(r.GetAllActions().empty());
    EXPECT_EQ(r.GetWaitingForInputPlayerIndex(), -1);
    EXPECT_EQ(r.seed(), 3);
    Advance(r);
    EXPECT_EQ(r.HistoryText().substr(0, 9), "turn 2>0\n");  // after the last seat, seat 0
    EXPECT_TRUE(r.IsWaitingForInputOfType<ToyDrawPhase>());
    EXPECT_FALSE(r.IsWaitingForInputOfType<ToyPlayPhase>());
    EXPECT_EQ(r.GetWaitingForInputPlayerIndex(), 0);
    EXPECT_TRUE(r.IsCurrentlyInSpecificPhase<ToyDrawPhase>());
    EXPECT_TRUE(r.IsCurrentlyInSpecificPhase<ToyPhase>());  // a base class counts
    EXPECT_EQ(r.GetActivePlayer(), t.game.players()[0].get());
    EXPECT_EQ(r.GetRules(), t.game.rules().get());
    // A wait is answered again without adding anything.
    auto wait = r.GetLastAction();
    EXPECT_EQ(r.DetermineNextAction(), wait);
    EXPECT_EQ(r.GetAllActions().size(), 2u);
    // The draw phase marked the top of the stock playable.
    EXPECT_EQ(r.GetAllPlayableCards(), ToyCardList{r.stock.back()});
}

TEST(TurnRoundTest, AcceptedInputIsRecordedAndClearsPlayableCards) {
    ToyTable t;
    ToyRound& r = t.round();
    Advance(r);
    auto input = ToyInput::Draw();
    // Any sender is accepted by HandleInput; CheckMoveValidity also checks the seat.
    EXPECT_TRUE(r.CheckMoveValidity(input.get(), 1));
    EXPECT_FALSE(r.CheckMoveValidity(input.get(), 0));
    EXPECT_FALSE(r.CheckInputValidity(nullptr));
    auto action = r.HandleInput(input, nullptr);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(r.GetLastAction(), action);
    ASSERT_EQ(r.GetAllInputs().Count(), 1);
    EXPECT_EQ(r.GetAllInputs().GetAtIndex(0), input);
    EXPECT_EQ(r.GetLastMoveIndex(), 0);
    EXPECT_EQ(r.GetNextMoveIndex(), 1);
    EXPECT_TRUE(r.GetAllPlayableCards().empty());
    EXPECT_EQ(r.GetNumberOfOccurrencesOfPlayerAction<ToyActionDraw>(1), 1);
    EXPECT_EQ(r.GetNumberOfOccurrencesOfPlayerAction<ToyActionDraw>(0), 0);
    // Seat 7 does not exist and has no counts, so the answer is 0 and not an error.
    EXPECT_EQ(r.GetNumberOfOccurrencesOfPlayerAction(7, typeid(ToyActionDraw)), 0);

    // Right after the input, before the round advances, nothing is accepted.
    EXPECT_FALSE(r.CheckMoveValidity(input.get(), 1));
    // The last action is now the draw and not a wait. A play would fit the next phase, but the
    // round has to advance into it first.
    Snapshot before(r);
    EXPECT_EQ(r.HandleInput(ToyInput::Play(r.ActiveHand().front())), nullptr);
    EXPECT_TRUE(Snapshot(r) == before);
}

TEST(TurnRoundTest, RefusedInputsChangeNothing) {
    ToyTable t;
    ToyRound& r = t.round();
    Advance(r);
    Snapshot before(r);
    // The bottom of the stock. Draws take the back, so this card is still in the stock, and in no
    // hand, after the draw below.
    const ToyCard notHeld = r.stock.front();
    std::shared_ptr<TBXIModelInput> refused[] = {
        ToyInput::Play(r.ActiveHand().front()),  // a play while the round waits for a draw
        nullptr,
    };
    for (const auto& input : refused) EXPECT_EQ(r.HandleInput(input), nullptr);
    EXPECT_TRUE(Snapshot(r) == before);

    ASSERT_TRUE(r.HandleInput(ToyInput::Draw()));
    Advance(r);
    Snapshot waitingToPlay(r);
    EXPECT_EQ(r.HandleInput(ToyInput::Play(notHeld)), nullptr);
    EXPECT_EQ(r.HandleInput(ToyInput::Draw()), nullptr);
    EXPECT_TRUE(Snapshot(r) == waitingToPlay);

    // An input of another game is a programming error, and changes nothing.
    EXPECT_THROW(r.HandleInput(std::make_shared<AlienInput>()), TBXModelInvalidCastError);
    EXPECT_TRUE(Snapshot(r) == waitingToPlay);
}

TEST(TurnRoundTest, TurnsPassAndWrapAround) {
    ToyTable t(1, 3);
    ToyRound& r = t.round();
    struct Case {
        int from;
        int requested;  // -2: IncrementPlayerTurn
        int to;
    };
    // The table has three seats. From seat 2 an increment gives 3, which wraps to 0. A requested
    // -1 or 3 also lands on seat 0, so -1 does not mean the last seat.
    const Case cases[] = {{0, -2, 1}, {2, -2, 0}, {1, -1, 0}, {1, 3, 0}, {0, 2, 2}};
    for (const Case& c : cases) {
        r.currentTurnPlayerIndex = c.from;
        auto action = c.requested == -2 ? r.IncrementPlayerTurn() : r.SetPlayerTurn(c.requested);
        auto* turn = dynamic_cast<ToyActionChangeTurn*>(action.get());
        ASSERT_NE(turn, nullptr);
        EXPECT_EQ(turn->from, c.from);
        EXPECT_EQ(turn->to, c.to);
        EXPECT_EQ(r.currentTurnPlayerIndex, c.to);
    }
    // The round has not advanced, so the five cases are the sole source of turn changes; both
    // methods record the action they return.
    EXPECT_EQ(r.GetNumberOfOccurrences<ToyActionChangeTurn>(), 5);
}

TEST(TurnRoundTest, WaitingInAPhaseTheRoundLacksRefusesEverything) {
    ToyTable t;
    ToyRound& r = t.round();
    Advance(r);
    // The wait is recorded although no phase matches. The phase index becomes -1, which leaves no
    // phase to judge an input or offer a move, so both calls return null instead of failing.
    r.WaitForInput<ToyMissingPhase>();
    EXPECT_EQ(r.currentPhaseIndex, -1);
    EXPECT_TRUE(r.IsWaitingForInput());
    EXPECT_TRUE(r.IsWaitingForInputOfType<ToyMissingPhase>());
    EXPECT_EQ(r.HandleInput(ToyInput::Draw()), nullptr);
    EXPECT_EQ(r.PickARandomValidMove(), nullptr);
    EXPECT_EQ(r.GetPhase(-1), nullptr);
    // The toy round has two phases, 0 for drawing and 1 for playing, so 2 is the first index past
    // the end.
    EXPECT_EQ(r.GetPhase(2), nullptr);
    EXPECT_NE(r.GetPhase(1), nullptr);
    EXPECT_EQ(r.GetPhase<ToyPlayPhase>(), r.GetPhase(1));
    EXPECT_EQ(r.GetPhase<ToyMissingPhase>(), nullptr);
    // This lookup differs from IsCurrentlyInSpecificPhase, which also matches a base class such as
    // this one.
    EXPECT_EQ(r.GetPhase<ToyPhase>(), nullptr);  // exact class only
}

TEST(TurnRoundTest, MovesSinceTheAppUserLastHadToAct) {
    auto isMove = [](const TBXIModelAction& a) {
        return dynamic_cast<const ToyActionPlay*>(&a) != nullptr;
    };
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<TBXIModelAction>> history;
        int expected;
    };
    // Seat 0 is the app user. In the first case the two plays after the wait for seat 0 count,
    // giving 2. A wait for seat 0 at the very end is not the starting point, otherwise the fourth
    // case would give 0 and not 1. A round end in between, or no wait for the person, gives 0.
    const Case cases[] = {
        {"person, move, move, bot", {Wait(0), Play(1), Play(1), Wait(1)}, 2},
        {"a round end after the person's wait",
         {Wait(0), Play(1), std::make_shared<ToyActionRoundComplete>(), Wait(1)},
         0},
        {"no wait for the person", {Wait(1), Play(1), Play(1), Wait(1)}, 0},
        {"waiting for the person now", {Wait(0), Play(1), Wait(0)}, 1},
        {"empty", {}, 0},
    };
    for (const Case& c : cases) {
        // A new table for each case keeps the histories apart; its round is not advanced, so it
        // holds the listed actions alone.
        ToyTable t;
        for (const auto& a : c.history) t.round().AddAction(a);
        EXPECT_EQ(t.round().GetNumberOfMovesSinceLastAppUserInput(isMove), c.expected) << c.name;
    }
}

TEST(TurnRoundTest, HistoryQueriesOfTheCurrentTurn) {
    ToyTable t;
    ToyRound& r = t.round();
    auto p1 = Play(0), p2 = Play(0), p3 = Play(1);
    // The final order is p1, turn change, p2, wait, p3. The current turn begins after the turn
    // change, so p1 must stay out of the queries since its start.
    r.AddAction(p1);
    r.AddAction(Turn());
    EXPECT_TRUE(r.GetAllActionsOfTypeSinceStartOfTurn<ToyActionPlay>(0).empty());
    EXPECT_FALSE(r.HasActionOccurredSinceStartOfTurn<ToyActionPlay>());
    r.AddAction(p2);
    r.AddAction(Wait(0));
    r.AddAction(p3);

    // The argument limits the number of results: 0 means no limit, 1 keeps the newest, and a
    // negative value is an error. Results come oldest first.
    auto all = r.GetAllActionsOfTypeSinceStartOfTurn<ToyActionPlay>(0);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], p2);
    EXPECT_EQ(all[1], p3);
    auto newest = r.GetAllActionsOfTypeSinceStartOfTurn<ToyActionPlay>(1);
    ASSERT_EQ(newest.size(), 1u);
    EXPECT_EQ(newest[0], p3);
    EXPECT_THROW(r.GetAllActionsOfTypeSinceStartOfTurn<ToyActionPlay>(-1), std::invalid_argument);
    EXPECT_TRUE(r.HasActionOccurredSinceStartOfTurn<ToyActionPlay>());
    // The turn change that opens the turn is the boundary and not part of the turn.
    EXPECT_FALSE(r.HasActionOccurredSinceStartOfTurn<ToyActionChangeTurn>());

    EXPECT_EQ(r.GetLastActionOfType<ToyActionPlay>(), p3);
    EXPECT_EQ(
        r.GetLastActionOfType<ToyActionPlay>([](const ToyActionPlay& a) { return a.player == 0; }),
        p2);
    EXPECT_EQ(r.GetLastActionOfType<ToyActionDraw>(), nullptr);
    auto seat0 = [](const ToyPlayerAction& a) { return a.player == 0; };
    EXPECT_EQ((r.GetLastActionWithCriteria<ToyPlayerAction>(seat0, 0)), p2);
    EXPECT_EQ((r.GetLastActionWithCriteria<ToyPlayerAction>(seat0, 2)), nullptr);
    // Going back from p3, the stop class ends the search at the wait, before p2 is reached. With
    // the turn change as stop class, p2 comes first and is found. The outer parentheses keep the
    // comma between the template arguments from splitting the macro's arguments.
    EXPECT_EQ(
        (r.GetLastActionWithCriteria<ToyPlayerAction, TBXIModelActionWaitingForInput>(seat0, 0)),
        nullptr);
    EXPECT_EQ((r.GetLastActionWithCriteria<ToyPlayerAction, TBXIModelActionChangeTurn>(seat0, 0)),
              p2);
    // A candidate of the stop class is still returned before the search stops on it.
    auto anyWait = [](const ToyActionWait&) { return true; };
    EXPECT_NE((r.GetLastActionWithCriteria<ToyActionWait, ToyActionWait>(anyWait, 0)), nullptr);

    // Exact-class counts; an abstract base counts nothing without a predicate.
    EXPECT_EQ(r.GetNumberOfOccurrences<ToyActionPlay>(), 3);
    EXPECT_EQ(r.GetNumberOfOccurrences<ToyPlayerAction>(), 0);
    EXPECT_EQ(
        r.GetNumberOfOccurrences<ToyPlayerAction>([](const ToyPlayerAction&) { return true; }), 3);
    EXPECT_EQ(r.GetNumberOfOccurrences<ToyActionPlay>(seat0), 2);
    // A minimum of 0 is met even by an action that did not occur, and a negative minimum fails
    // despite three plays. The bound is inclusive: 3 passes, 4 fails.
    EXPECT_TRUE(r.HasTypeOccuredAMinimumNumberOfTimes<ToyActionDraw>(0));
    EXPECT_FALSE(r.HasTypeOccuredAMinimumNumberOfTimes<ToyActionPlay>(-1));
    EXPECT_TRUE(r.HasTypeOccuredAMinimumNumberOfTimes<ToyActionPlay>(3));
    EXPECT_FALSE(r.HasTypeOccuredAMinimumNumberOfTimes<ToyActionPlay>(4));
    EXPECT_TRUE(r.HasActionOccurred<ToyActionChangeTurn>());
    EXPECT_FALSE(r.HasActionOccurred<ToyActionDraw>());
    EXPECT_EQ(r.GetNumberOfOccurrencesOfPlayerAction<ToyActionPlay>(0), 2);
    EXPECT_EQ(r.GetNumberOfOccurrencesOfPlayerAction<ToyActionPlay>(1), 1);
}

TEST(TurnRoundTest, ScoredRoundIsOverAndStaysOver) {
    ToyTable t;
    ToyRound& r = t.round();
    PlayToEnd(r);
    EXPECT_TRUE(r.IsRoundOver());
    EXPECT_FALSE(r.IsWaitingForInput());
    EXPECT_EQ(r.GetWaitingForInputPlayerIndex(), -1);
    ASSERT_NE(r.roundResult(), nullptr);
    auto complete = r.GetLastAction();
    // Asking again after the end returns the same final action, so the round end is recorded once.
    EXPECT_EQ(r.DetermineNextAction(), complete);
    EXPECT_EQ(r.GetNumberOfOccurrences<ToyActionRoundComplete>(), 1);
    EXPECT_EQ(r.HandleInput(ToyInput::Draw()), nullptr);
    EXPECT_EQ(r.PickARandomValidMove(), nullptr);
    // Sixteen cards, two hands of two: twelve draws and twelve plays.
    EXPECT_EQ(r.GetAllInputs().Count(), 24);
}

TEST(TurnRoundTest, ReplayRebuildsTheSameRound) {
    for (int seed : {0, 1, 12345, -99}) {
        for (int players : {2, 3, 4}) {
            ToyTable live(seed, players, players - 1);
            PlayToEnd(live.round());

            ToyGame copy;
            copy.LoadGame(MakeGameInput(players));
            // Both games share one round input and its deck, so the histories match only if
            // playing leaves them unchanged. The copy's game input is new and unscored, so this
            // replay does apply the result.
            copy.LoadRoundWithInput(live.game.GetRoundInput(), live.round().GetAllInputs());
            ToyRound& again = *copy.currentRound();
            EXPECT_EQ(again.HistoryText(), live.round().HistoryText()) << seed << " " << players;
            EXPECT_EQ(again.hands, live.round().hands);
            EXPECT_EQ(again.actionCountsByType, live.round().actionCountsByType);
            EXPECT_EQ(copy.appliedResults, 1);
        }
    }

    // An empty replay stops at the first wait; a random valid move is accepted.
    ToyTable fresh(4);
    // Called on the round itself, which is already started; going through the game would start
    // another one.
    fresh.round().LoadRoundWithInput(TBXModelInputList<ToyInput>{});
    EXPECT_TRUE(fresh.round().IsWaitingForInputOfType<ToyDrawPhase>());
    EXPECT_EQ(fresh.round().GetAllActions().size(), 2u);
    auto move = fresh.round().PickARandomValidMove();
    EXPECT_NE(fresh.round().HandleInput(move), nullptr);
}

TEST(TurnRoundTest, ReplayEndsWithAnErrorWhenTheRoundStopsAdvancing) {
    for (auto fault : {ToyRound::Fault::NoNextAction, ToyRound::Fault::RepeatAction}) {
        ToyTable t;
        t.round().fault = fault;
        // A new round has no action to repeat, so this fault needs one in the history first.
        if (fault == ToyRound::Fault::RepeatAction) t.round().AddAction(Play(0));
        // The list is empty, so no input can be refused; the error has to come from the advancing
        // itself.
        EXPECT_THROW(t.round().LoadRoundWithInput(TBXModelInputList<ToyInput>{}),
                     TBXModelReplayError);
    }
}
