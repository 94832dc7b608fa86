/*
 * Exercises the game level of the turn model with the toy game: loading, starting, scoring,
 * replaying and reloading rounds. A game needs its game input before a round can be scored;
 * finishing the round raises the scored index held in that input. A replay starts a round from a
 * shared round input and feeds it recorded inputs, so the history texts of two games can be
 * compared. Further tests settle which parts of the input objects are copied and which stay
 * shared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ToyCardGame.h"
#include "game/model/turn/TBXBaseModelGameInput.h"
#include "game/model/turn/TBXModelErrors.h"
#include "game/model/turn/TBXModelInputList.h"

using namespace Toy;

namespace {

// A game input of another game.
struct OtherGameInput : TBXBaseModelGameInput {};
// IsValid answers true, so these rules can be refused for their class alone.
struct OtherRules : TBXIModelRules {
    bool IsValid() const override { return true; }
    std::unique_ptr<TBXIModelRules> Copy() const override { return std::make_unique<OtherRules>(); }
};

}  // namespace

// Without a round input the ordinal is -1, so roundInProgress compares the scored index -1 with -2
// and is false. A missing round counts as over, which is why IsBetweenRounds turns true as soon as
// rules are loaded.
TEST(TurnGameTest, NewAndLoadedGameStates) {
    ToyGame game;
    EXPECT_FALSE(game.HasActiveGame());
    EXPECT_TRUE(game.IsRoundOver());
    EXPECT_FALSE(game.IsBetweenRounds());
    EXPECT_FALSE(game.IsWaitingForInput());
    EXPECT_EQ(game.numberOfRounds(), -1);
    EXPECT_EQ(game.roundScoredIndex(), -1);
    EXPECT_FALSE(game.roundInProgress());
    EXPECT_FALSE(game.NeedsToApplyRoundResult());
    EXPECT_FALSE(game.loadedForCurrentGame());
    EXPECT_TRUE(game.DoesTraceLogs());
    EXPECT_EQ(game.GetCurrentRound(), nullptr);
    EXPECT_FALSE(game.GetAllPlayableCards());

    auto input = MakeGameInput();
    game.LoadGame(input);
    EXPECT_TRUE(game.loadedForCurrentGame());
    EXPECT_TRUE(game.HasActiveGame());
    EXPECT_TRUE(game.IsBetweenRounds());
    EXPECT_EQ(game.numberOfRounds(), -1);
    EXPECT_FALSE(game.roundInProgress());
    EXPECT_EQ(game.GetGameInput(), input);
    EXPECT_EQ(game.rules(), input->rules);  // the same rules object, not a copy
    EXPECT_EQ(game.GetParticipants().Count(), 2);
    EXPECT_THROW(game.GetParticipants().GetAtIndex(2), std::out_of_range);

    game.ToggleLogs(false);
    EXPECT_FALSE(game.DoesTraceLogs());
}

TEST(TurnGameTest, WrongOrMissingInputsAreRefusedWithoutChange) {
    ToyGame game;
    EXPECT_THROW(game.LoadGame(nullptr), std::invalid_argument);
    EXPECT_THROW(game.LoadGame(std::make_shared<OtherGameInput>()), TBXModelInvalidCastError);
    auto badRules = MakeGameInput();
    badRules->rules = std::make_shared<OtherRules>();
    EXPECT_THROW(game.LoadGame(badRules), TBXModelInvalidCastError);
    EXPECT_FALSE(game.loadedForCurrentGame());
    EXPECT_EQ(game.GetGameInput(), nullptr);

    game.LoadGame(MakeGameInput());
    EXPECT_THROW(game.StartNewRound(nullptr), std::invalid_argument);
    EXPECT_THROW(game.StartNewRound(std::make_shared<TBXBaseModelRoundInput>()),
                 TBXModelInvalidCastError);
    // The base StartNewRound stores the round input before it calls OnRoundWillStart, so a missing
    // deck must be refused ahead of that for GetRoundInput to stay null.
    auto noDeck = MakeRoundInput(1, 0, 1);
    noDeck->deck = nullptr;
    EXPECT_THROW(game.StartNewRound(noDeck), std::invalid_argument);
    EXPECT_EQ(game.GetCurrentRound(), nullptr);
    EXPECT_EQ(game.GetRoundInput(), nullptr);
}

TEST(TurnGameTest, RoundResultReachesTheScoresOnce) {
    ToyGame game;
    auto input = MakeGameInput();
    game.LoadGame(input);
    // The arguments are seed, dealer and ordinal. With ordinal 1 the round is in progress while
    // the scored index is below 1 - 1 = 0; applying the result raises the index to 0 and ends that
    // state.
    game.StartNewRound(MakeRoundInput(7, 0, 1));
    EXPECT_TRUE(game.roundInProgress());
    EXPECT_TRUE(game.NeedsToApplyRoundResult());
    EXPECT_FALSE(game.IsBetweenRounds());
    ASSERT_TRUE(game.GetAllPlayableCards());

    PlayToEnd(*game.currentRound());
    EXPECT_EQ(game.appliedResults, 1);
    EXPECT_EQ(input->roundScoredIndex, 0);
    EXPECT_FALSE(game.roundInProgress());
    EXPECT_FALSE(game.NeedsToApplyRoundResult());
    EXPECT_TRUE(game.IsBetweenRounds());
    EXPECT_FALSE(game.GetAllPlayableCards());
    auto result = game.currentRound()->roundResult();
    ASSERT_NE(result, nullptr);
    int total = 0;
    for (int p : result->penalties) total += p;
    EXPECT_EQ(game.players()[0]->total + game.players()[1]->total, total);

    // A deep copy taken after scoring replays the round without applying it.
    auto copyInput = std::make_shared<ToyGameInput>();
    // The copied scored index is already 0, so during the replay 0 < 1 - 1 is false and the result
    // is not applied a second time.
    copyInput->PopulateWithData(*input);
    ToyGame copy;
    copy.LoadGame(copyInput);
    copy.LoadRoundWithInput(game.GetRoundInput(), game.currentRound()->GetAllInputs());
    EXPECT_TRUE(copy.IsRoundOver());
    EXPECT_EQ(copy.appliedResults, 0);
    EXPECT_EQ(copyInput->roundScoredIndex, 0);
    EXPECT_EQ(copy.currentRound()->HistoryText(), game.currentRound()->HistoryText());
    EXPECT_FALSE(copy.isResimulatingInput());
    EXPECT_FALSE(copy.AreCurrentScoresForPlayerEqual(0, 0, game));  // copy applied nothing
}

TEST(TurnGameTest, NewRoundsKeepThePreviousOnes) {
    ToyGame game;
    game.LoadGame(MakeGameInput());
    game.StartNewRound(MakeRoundInput(1, 0, 1));
    EXPECT_TRUE(game.optionalPreviousRounds().empty());
    // The raw pointer stays usable after the next start, because the game moves the owning pointer
    // into the previous rounds and the round itself stays in place.
    ToyRound* first = game.currentRound();
    PlayToEnd(*first);
    game.StartNewRound(MakeRoundInput(2, 1, 2));
    ASSERT_EQ(game.optionalPreviousRounds().size(), 1u);
    EXPECT_EQ(game.optionalPreviousRounds()[0].get(), first);
    // One result is applied, so the index is 0 and ordinal 2 gives 0 < 2 - 1.
    EXPECT_TRUE(game.roundInProgress());
    // The second round is unfinished here: StartNewRound keeps the current round whether it is
    // over or not.
    game.StartNewRound(MakeRoundInput(3, 0, 3));
    EXPECT_EQ(game.optionalPreviousRounds().size(), 2u);
}

TEST(TurnGameTest, InputsCopyRulesAndShareDecks) {
    auto source = MakeGameInput(3, 4);
    source->appUserIndex = 2;
    source->roundScoredIndex = 5;

    auto target = MakeGameInput(2, 2);
    auto targetRules = target->rules;
    source->rules = nullptr;
    target->PopulateWithData(*source);
    EXPECT_EQ(target->appUserIndex, 2);
    EXPECT_EQ(target->roundScoredIndex, 5);
    EXPECT_EQ(target->rules, targetRules);  // no rules in the source: kept

    // Fresh toy rules have a hand size of 2. The source is set to 9 after the copy, and the target
    // still reads 2.
    source->rules = std::make_shared<ToyRules>();
    target->PopulateWithData(*source);
    ASSERT_NE(target->rules, nullptr);
    EXPECT_NE(target->rules, source->rules);  // its own copy
    static_cast<ToyRules&>(*source->rules).handSize = 9;
    EXPECT_EQ(static_cast<ToyRules&>(*target->rules).handSize, 2);

    auto round = MakeRoundInput(11, 1, 3);
    ToyRoundInput copy;
    copy.PopulateWithData(*round);
    EXPECT_EQ(copy.GetSeed(), 11);
    EXPECT_EQ(copy.GetDealerIndex(), 1);
    EXPECT_EQ(copy.GetNumberOfRounds(), 3);
    EXPECT_EQ(copy.deck, round->deck);  // shared, not copied

    // The toy input refuses an object of the plain base class. The cast has to come before any
    // assignment, or the seed would already read 99.
    TBXBaseModelRoundInput plain;
    plain.seed = 99;
    EXPECT_THROW(copy.PopulateWithData(plain), TBXModelInvalidCastError);
    EXPECT_EQ(copy.GetSeed(), 11);  // unchanged
    // Implements the interface without the base class, so even the base version of
    // PopulateWithData refuses it as a source.
    struct OtherRoundInput : TBXIModelRoundInput {
        void PopulateWithData(const TBXIModelRoundInput&) override {}
        int GetSeed() const override { return 0; }
        int GetDealerIndex() const override { return 0; }
        int GetNumberOfRounds() const override { return 0; }
    } other;
    EXPECT_THROW(plain.PopulateWithData(other), TBXModelInvalidCastError);
}

TEST(TurnGameTest, InputListCopySharesItems) {
    TBXModelInputList<ToyInput> list;
    list.push_back(ToyInput::Draw());
    list.push_back(ToyInput::Play({3, 1}));
    auto copy = list.Copy();
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_EQ(copy->GetAtIndex(1), list.GetAtIndex(1));
    EXPECT_THROW(copy->GetAtIndex(2), std::out_of_range);
    EXPECT_THROW(copy->GetAtIndex(-1), std::out_of_range);
    auto& typed = static_cast<TBXModelInputList<ToyInput>&>(*copy);
    typed.pop_back();
    EXPECT_EQ(list.Count(), 2);
}

TEST(TurnGameTest, ReplayWithARefusedInputFailsWithItsMessage) {
    ToyGame live;
    live.LoadGame(MakeGameInput());
    auto roundInput = MakeRoundInput(5, 0, 1);
    live.StartNewRound(roundInput);
    PlayToEnd(*live.currentRound());

    // Keep the first three inputs, then one the round refuses (a second draw).
    TBXModelInputList<ToyInput> inputs;
    for (int i = 0; i < 3; ++i) {
        inputs.push_back(
            std::static_pointer_cast<ToyInput>(live.currentRound()->GetAllInputs().GetAtIndex(i)));
    }
    // The three inputs kept are draw, play, draw, so the round now waits for a play. The first
    // appended draw is refused and the second is not reached.
    inputs.push_back(ToyInput::Draw());
    inputs.push_back(ToyInput::Draw());

    ToyGame copy;
    copy.LoadGame(MakeGameInput());
    try {
        copy.LoadRoundWithInput(roundInput, inputs);
        FAIL() << "the replay accepted a refused input";
    } catch (const TBXModelReplayError& e) {
        EXPECT_STREQ(e.what(), "Invalid input. All input must be accepted for a valid resume.");
    }
    // The partly replayed round stays current with the inputs it took. The replay flag is cleared
    // by a destructor, so it is reset even when the replay throws.
    EXPECT_EQ(copy.currentRound()->GetAllInputs().Count(), 3);
    EXPECT_FALSE(copy.isResimulatingInput());
}

TEST(TurnGameTest, ReloadCurrentRoundRebuildsItFromItsOwnInputs) {
    ToyGame game;
    game.LoadGame(MakeGameInput());
    game.StartNewRound(MakeRoundInput(9, 1, 1));
    // Remains valid after the reload, since the old round moves to the previous rounds. With both
    // alive, different addresses prove that a new round was built.
    ToyRound* round = game.currentRound();
    Advance(*round);
    ASSERT_TRUE(round->HandleInput(ToyInput::Draw()));
    Advance(*round);
    ASSERT_TRUE(round->HandleInput(ToyInput::Play(round->ActiveHand().front())));
    Advance(*round);
    const std::string before = round->HistoryText();

    // The empty list is ignored: the game first copies the inputs of the current round, here a
    // draw and a play, and replays those. If the argument were used, the new history would end at
    // the first wait.
    game.ReloadCurrentRoundWithInput(TBXModelInputList<ToyInput>{});
    EXPECT_NE(game.currentRound(), round);
    EXPECT_EQ(game.currentRound()->HistoryText(), before);
    EXPECT_EQ(game.optionalPreviousRounds().size(), 1u);
}
