// The goal model: evaluation entry points, the stat kinds on scripted games,
// progress, descriptions and the saved form.
#include <gtest/gtest.h>

#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/goals/KVTCompletedDealSet.h"
#include "meta/goals/KVTGoalStatHints.h"
#include "meta/goals/KVTGoalStatLevel.h"
#include "meta/goals/KVTGoalStatMoves.h"
#include "meta/goals/KVTGoalStatScore.h"
#include "meta/goals/KVTGoalStatTime.h"
#include "meta/goals/KVTGoalStatUnbrokenStreak.h"
#include "meta/goals/KVTGoalStatUndos.h"
#include "meta/goals/KVTGoalStatWinReplay.h"
#include "meta/goals/KVTGoalStatWinStreak.h"
#include "meta/goals/tests/GoalsTestSupport.h"

namespace GoalsTest {
namespace {

using namespace KVT::Goals;

// A win is passed to both stats although the goal needs both to hold: 1 win meets the first, but
// 400 s is not under 300. The first stat still banks its win and the second still clears its
// measure, so the next deal starts fresh.
TEST(GoalModel, AWinFailingALaterStatLeavesTheGoalOpenAndStillEndsEveryStat) {
    KVTGoal t;
    t.name = "FastWin";
    t.stats.push_back(IntStat<KVTGoalStatWinCount>(Op::GreaterThanOrEqual, 1, true));
    t.stats.push_back(IntStat<KVTGoalStatTime>(Op::LessThan, 300));
    auto goal = Runtime(t);
    ScriptedGame game;
    game.Deal();
    game.seconds = 400;
    goal->ProcessCurrentGameState(&game, false);  // the time stat measures 400 s
    goal->ProcessGameWon(&game);
    EXPECT_EQ(goal->currentGoalState(), GoalState::InProgress);
    auto* wins = static_cast<KVTGoalStatWinCount*>(goal->stats[0].get());
    auto* time = static_cast<KVTGoalStatTime*>(goal->stats[1].get());
    EXPECT_EQ(wins->storedValue, 1);              // banked
    EXPECT_EQ(time->GetTotalTrackedValues(), 0);  // reset
}

// The level target is already met but a streak of 5 is not, so the loss leaves the first goal
// open. With a level stat alone, the same loss completes the goal: no win is needed.
TEST(GoalModel, ALossAsksEveryStatAndALevelAlreadyReachedCompletesTheGoal) {
    KVT::Testing::RecordingProgressionManager progression;
    progression.totalExp = 500;  // level 6
    KVTGoal t;
    auto streak = IntStat<KVTGoalStatWinStreak>(Op::GreaterThanOrEqual, 5, true);
    auto level = std::make_unique<KVTGoalStatLevel>();
    level->numberOfLevelsToEarn = 0;
    t.stats.push_back(std::move(level));
    t.stats.push_back(std::move(streak));
    auto goal = Runtime(t);
    // The streak stat fails, yet the loss reaches it and the level goal...
    ScriptedGame game;
    game.Deal();
    goal->ProcessGameLost(&game, false);
    EXPECT_EQ(goal->currentGoalState(), GoalState::InProgress);

    KVTGoal onlyLevel;
    onlyLevel.stats.push_back(std::make_unique<KVTGoalStatLevel>());
    auto levelGoal = Runtime(onlyLevel);
    levelGoal->ProcessGameLost(&game, false);
    EXPECT_EQ(levelGoal->currentGoalState(), GoalState::Achieved);
}

TEST(GoalModel, AStatOfAKindIsFoundFirstAndTheBaseStatTakesNoCardPart) {
    KVTGoal goal;
    EXPECT_EQ(goal.GetGoalStatOfType<KVTGoalStatMoves>(), nullptr);
    goal.stats.push_back(IntStat<KVTGoalStatScore>(Op::GreaterThan, 500));
    goal.stats.push_back(IntStat<KVTGoalStatMoves>(Op::LessThan, 50));
    goal.stats.push_back(IntStat<KVTGoalStatMoves>(Op::LessThan, 20));
    // The search goes in list order, so the limit of 50 at index 1 is found before the limit of 20
    // at index 2.
    EXPECT_EQ(goal.GetGoalStatOfType<KVTGoalStatMoves>(), goal.stats[1].get());
    EXPECT_EQ(goal.GetGoalStatOfType<KVTGoalStatLevel>(), nullptr);
    ScriptedGame game;
    auto& stat = *goal.stats[1];
    // With no card rule of its own, the stat answers for a card, here a null one, as it does for
    // the whole deal.
    EXPECT_EQ(stat.IsCardEligibleForQuickPlay(&game, nullptr), stat.CanBeAchievedThisDeal(&game));
    EXPECT_FALSE(stat.AttemptOverrideTapToMoveLogic(&game, {}));
    EXPECT_FALSE(stat.OnCardRevealed(&game, nullptr));
    // The vector starts with two moves to show that the call empties it; left untouched, it would
    // look like two useful moves.
    std::vector<KVT::Common::KVTMoveData> moves(2);
    stat.GetUsefulObjectiveMoves(&game, moves);
    EXPECT_TRUE(moves.empty());
}

// Events count only while a goal is in progress. The state is set by hand on a fresh copy, and a
// win that got through would raise the progress above 0, so both the state and the count are
// checked.
TEST(GoalModel, AFinishedGoalIgnoresDealsMovesWinsAndLosses) {
    for (GoalState state : {GoalState::New, GoalState::Achieved, GoalState::Awarded}) {
        auto goal =
            KVTGoalLibrary::CreateRuntimeGoalFromTemplate(*WinGoal("W", 1, GoalDifficulty::Easy));
        goal->setCurrentGoalState(state);
        ScriptedGame game;
        game.Deal();
        goal->ProcessGameDealt();
        goal->ProcessCurrentGameState(&game, false);
        goal->ProcessGameWon(&game);
        goal->ProcessGameLost(&game, false);
        EXPECT_EQ(goal->currentGoalState(), state);
        EXPECT_EQ(goal->GetProgressCurValue(true), 0) << static_cast<int>(state);
    }
}

// Unique deals are told apart by their whole order text: S2 counts after AS2H although it is
// contained in it. The deal type rule works one way: a tutorial deal meets a demand for a random
// one, but a random deal does not meet a demand for a tutorial.
TEST(GoalModel, WinCountCountsTheRightDealsOnce) {
    struct Case {
        const char* what;
        bool unique;
        bool specific;
        DealType required;
        std::vector<std::pair<DealType, std::string>> wins;
        std::int32_t counted;
    };
    const Case cases[] = {
        {"any deal, twice the same",
         false,
         false,
         DealType::Random,
         {{DealType::Random, "A"}, {DealType::Random, "A"}},
         2},
        {"unique: the same deal once",
         true,
         false,
         DealType::Random,
         {{DealType::Random, "A"}, {DealType::Random, "A"}, {DealType::Random, "B"}},
         2},
        {"unique: a deal whose order holds another's",
         true,
         false,
         DealType::Random,
         {{DealType::Random, "AS2H"}, {DealType::Random, "S2"}},
         2},
        {"a tutorial counts as random",
         false,
         true,
         DealType::Random,
         {{DealType::Tutorial, "A"}},
         1},
        {"a random deal is no tutorial",
         false,
         true,
         DealType::Tutorial,
         {{DealType::Random, "A"}},
         0},
        {"another type does not count", false, true, DealType::Daily, {{DealType::Random, "A"}}, 0},
    };
    for (const auto& c : cases) {
        KVTGoal t;
        // The target of 10 is above the number of wins in any case, so the goal stays in progress;
        // once achieved it would ignore further wins.
        auto stat = IntStat<KVTGoalStatWinCount>(Op::GreaterThanOrEqual, 10, true);
        stat->requireUniqueDeals = c.unique;
        stat->requireSpecificDealType = c.specific;
        stat->requiredDealType = c.required;
        t.stats.push_back(std::move(stat));
        auto goal = Runtime(t);
        ScriptedGame game;
        for (const auto& [type, order] : c.wins) {
            game.Deal(type, order);
            goal->ProcessGameDealt();
            goal->ProcessGameWon(&game);
        }
        EXPECT_EQ(goal->GetProgressCurValue(false), c.counted) << c.what;
    }
}

// Two wins out of three leave the goal in progress, so the loss still reaches the stat. The streak
// of 2 stays when the loss replays the deal and drops to 0 otherwise.
TEST(GoalModel, WinStreakSurvivesOnlyALossThatReplaysTheDeal) {
    for (bool replaying : {true, false}) {
        KVTGoal t;
        t.stats.push_back(IntStat<KVTGoalStatWinStreak>(Op::GreaterThanOrEqual, 3, true));
        auto goal = Runtime(t);
        ScriptedGame game;
        for (int i = 0; i < 2; ++i) {
            game.Deal(DealType::Random, "D" + std::to_string(i));
            goal->ProcessGameWon(&game);
        }
        goal->ProcessGameLost(&game, replaying);
        EXPECT_EQ(goal->GetProgressCurValue(false), replaying ? 2 : 0);
    }
}

// Each form of the deal-objective import reaches the integer stat's target;
// the base stat takes none of them.
TEST(GoalModel, EveryDealObjectiveImportFormSetsAnIntegerStatsTarget) {
    KVTGoalStatWinCount wins;
    // Calls through the base reference check the virtual dispatch. The later call on the stat
    // itself checks visibility, since in C++ an override hides the base's other overloads of that
    // name unless they are brought back in.
    KVTGoalStatBase& stat = wins;
    stat.ImportStatValueFromDealObjective(3);
    EXPECT_EQ(wins.backingLogicalOp.storedRhs, 3);
    stat.ImportStatValueFromDealObjective(5, 9, "secondary");
    EXPECT_EQ(wins.backingLogicalOp.storedRhs, 5);
    wins.ImportStatValueFromDealObjective(7, 9, "secondary", 2);
    EXPECT_EQ(wins.backingLogicalOp.storedRhs, 7) << "the forms are visible on the stat itself";
    EXPECT_EQ(wins.GetGoalStatMaxProgress(), 7);
}

// Four moves from the right stack type give a streak of 4, and the move from type 3 ends it. The
// pending value keeps the best of the game, 4, unless ignoreMaxValue makes it follow the streak
// back down to 0.
TEST(GoalModel, PendingKeepsTheGamesBestUnlessTheMaximumIsIgnored) {
    for (bool ignore : {false, true}) {
        KVTGoalStatUnbrokenStreakFromStackType s;
        s.backingLogicalOp = {};
        s.backingLogicalOp.logicOp = Op::GreaterThanOrEqual;
        s.backingLogicalOp.storedRhs = 10;
        s.ignoreMaxValue = ignore;
        s.cardStackType = 1;
        ScriptedGame game;
        // The fields are, in order, whether the move is an undo, the source stack type, the
        // destination stack type and the suit of the moving card.
        game.lastMove = KVTGoalMoveInfo{false, 1, 4, 2};
        // An Evaluate call counts the last move anew, so four calls on one unchanged move act as a
        // run of four.
        for (int i = 0; i < 4; ++i) s.Evaluate(&game);
        game.lastMove = KVTGoalMoveInfo{false, 3, 4, 2};  // from another stack type
        s.Evaluate(&game);
        EXPECT_EQ(s.currentStreak, 0);
        EXPECT_EQ(s.pendingMaxValue, ignore ? 0 : 4);
    }
}

// Each case makes one move on a fresh stat, so 1 means the move counted and 0 that it did not. A
// move without a moving card fails even when no suit is asked for. The destination kind compares
// the suit even with matchSpecificSuit off: suit 3 against 2 gives 0.
TEST(GoalModel, StreakMovesCountByStackTypeSuitAndUndo) {
    struct Case {
        const char* what;
        bool destination;
        bool suit;
        KVTGoalMoveInfo move;
        std::int32_t streak;
    };
    const Case cases[] = {
        {"from the tableau", false, false, {false, 1, 4, 2}, 1},
        {"an undo breaks", false, false, {true, 1, 4, 2}, 0},
        {"no moving card", false, false, {false, 1, 4, std::nullopt}, 0},
        {"from: wrong suit", false, true, {false, 1, 4, 3}, 0},
        {"from: matching suit", false, true, {false, 1, 4, 2}, 1},
        {"to the tableau", true, false, {false, 4, 1, 2}, 1},
        {"to: always the suit", true, false, {false, 4, 1, 3}, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<KVTGoalStatUnbrokenStreak> s;
        if (c.destination) {
            s = std::make_unique<KVTGoalStatUnbrokenStreakToStackType>();
        } else {
            s = std::make_unique<KVTGoalStatUnbrokenStreakFromStackType>();
        }
        s->matchSpecificSuit = c.suit;
        s->suitToMatch = 2;
        s->cardStackType = 1;
        ScriptedGame game;
        game.lastMove = c.move;
        s->Evaluate(&game);
        EXPECT_EQ(s->currentStreak, c.streak) << c.what;
    }
}

// The score is measured by EvaluateGameWin, the other kinds by Evaluate during play. With
// countUndosAsMoves off, the moves stat reads the game's separate count, 37 instead of 40.
TEST(GoalModel, CounterStatsMeasureTheirPartOfTheGame) {
    ScriptedGame game;
    game.Deal();
    game.hints = 2;
    game.undos = 3;
    game.moves = 40;
    game.movesNoUndos = 37;
    game.score = 900;
    struct Case {
        const char* what;
        std::unique_ptr<KVTGoalStatInt> stat;
        bool atWin;
        std::int32_t measured;
    };
    auto movesNoUndos = IntStat<KVTGoalStatMoves>(Op::LessThan, 50);
    movesNoUndos->countUndosAsMoves = false;
    Case cases[] = {
        {"hints", IntStat<KVTGoalStatHints>(Op::LessThan, 5), false, 2},
        {"undos", IntStat<KVTGoalStatUndos>(Op::LessThan, 5), false, 3},
        {"moves", IntStat<KVTGoalStatMoves>(Op::LessThan, 50), false, 40},
        {"moves without undos", std::move(movesNoUndos), false, 37},
        {"score at the win", IntStat<KVTGoalStatScore>(Op::GreaterThan, 500), true, 900},
    };
    for (auto& c : cases) {
        if (c.atWin) {
            c.stat->EvaluateGameWin(&game);
        } else {
            c.stat->Evaluate(&game);
        }
        EXPECT_EQ(c.stat->GetTotalTrackedValues(), c.measured) << c.what;
    }
    // A move limit already passed cannot be met this deal any more.
    auto limit = IntStat<KVTGoalStatMoves>(Op::LessThanOrEqual, 30);
    limit->Evaluate(&game);
    EXPECT_FALSE(limit->CanBeAchievedThisDeal(&game));
}

// Suspending moves the pending 2 into the stored 5, giving 7. Resuming measures the 2 moves again
// and takes them back out of the stored value, so the sum stays 7; without that step they would
// count twice and give 9.
TEST(GoalModel, SuspendBanksTheGameAndResumeMeasuresItAgain) {
    auto stat = IntStat<KVTGoalStatMoves>(Op::GreaterThanOrEqual, 100, true);
    stat->storedValue = 5;
    stat->SetPendingValue(2);
    stat->SuspendGoalProgressIfNeeded();
    EXPECT_EQ(stat->storedValue, 7);
    EXPECT_EQ(stat->pendingMaxValue, 0);
    ScriptedGame game;
    game.moves = 2;  // the resumed game, measured again
    stat->ResumeSuspendedGoalProgressIfNeeded(&game);
    EXPECT_EQ(stat->storedValue, 5);
    EXPECT_EQ(stat->pendingMaxValue, 2);
}

// With no progressive stat to supply numbers, the goal's state does: 0 of 1 while open and 1 of 1
// once achieved.
TEST(GoalModel, AGoalWithoutProgressiveStatShowsZeroOrOneOfOne) {
    KVTGoal t;
    t.stats.push_back(IntStat<KVTGoalStatScore>(Op::GreaterThan, 500));
    auto goal = Runtime(t);
    EXPECT_EQ(goal->GetProgressCurValue(false), 0);
    EXPECT_EQ(goal->GetProgressMaxValue(), 1);
    goal->SetGoalStateAchieved();
    EXPECT_EQ(goal->GetProgressCurValue(false), 1);
    EXPECT_TRUE(goal->HasActiveProgress());
}

TEST(GoalModel, DescriptionsFormatTheStatsParametersSafely) {
    auto minutes = IntStat<KVTGoalStatTime>(Op::LessThan, 90);
    // Minutes are shown as a whole number, rounded down: 90 seconds give 1.
    minutes->displayInMinutes = true;
    std::vector<std::string> params;
    minutes->GetDescriptionFormatParams(params);
    EXPECT_EQ(params, std::vector<std::string>{"1"});
    auto span = IntStat<KVTGoalStatTime>(Op::LessThan, 90);
    span->displayAsTimeSpan = true;
    params.clear();
    span->GetDescriptionFormatParams(params);
    EXPECT_EQ(params, std::vector<std::string>{KVT::Content::KVTLocalization::ToTimeString(90)});

    auto goal = Runtime(*WinGoal("W", 1, GoalDifficulty::Easy, 3));
    EXPECT_EQ(goal->GetGoalDisplayDescription(false), "Win 3 games");
    WarningCapture log;
    goal->displayFormatText = "Win {1} games";  // more placeholders than stats
    // A placeholder without a parameter gives the raw text and a warning instead of a failure; the
    // goal's one stat fills only {0}.
    EXPECT_EQ(goal->GetGoalDisplayDescription(false), "Win {1} games");
    EXPECT_FALSE(log.lines.empty());
    goal->displayFormatText = "Win {0} games";
    goal->requiresCompleteAGameInDescription = true;
    EXPECT_EQ(goal->GetGoalDisplayDescription(false),
              "Win 3 games (finish the game to complete this goal)");
}

// Runtime returns a goal already in progress, so setting that state again changes nothing and
// raises no event.
TEST(GoalModel, AStateChangeIsRaisedOnlyWhenTheStateDiffers) {
    auto goal = Runtime(*WinGoal("W", 1, GoalDifficulty::Easy));
    int raised = 0;
    goal->onGoalStateChanged += [&](KVTGoalBase*) { ++raised; };
    goal->setCurrentGoalState(GoalState::InProgress);
    EXPECT_EQ(raised, 0);
    goal->setCurrentGoalState(GoalState::Achieved);
    EXPECT_EQ(raised, 1);
}

TEST(GoalModel, SavedGoalsReadBackAndDamagedValuesLoadSafely) {
    auto t = WinGoal("Unique", 4, GoalDifficulty::Medium, 5);
    static_cast<KVTGoalStatWinCount*>(t->stats[0].get())->requireUniqueDeals = true;
    auto goal = Runtime(*t);
    ScriptedGame game;
    game.Deal(DealType::Random, "X1");
    goal->ProcessGameWon(&game);
    goal->isEased = true;
    goal->numGamesCompletedWhileInProgress = 2;
    KVT::Common::KVTDictionaryStorage store;
    // A stat saves under the goal's prefix plus STAT and its index, so the order of the stats must
    // stay the same for a saved goal to load back into them.
    store.SaveMyDataWithPrefix(*goal, "G.");
    EXPECT_EQ(store.GetString("G.STAT0.CompletedDeals", std::nullopt), "X1");

    auto back = KVTGoalLibrary::CreateRuntimeGoalFromTemplate(*t);
    store.LoadMyDataWithPrefix(*back, "G.");
    EXPECT_EQ(back->currentGoalState(), GoalState::InProgress);
    EXPECT_TRUE(back->isEased);
    EXPECT_EQ(back->numGamesCompletedWhileInProgress, 2);
    EXPECT_EQ(back->GetProgressCurValue(false), 1);
    // The deal list was loaded along with the count. Without it this win would look new and raise
    // the count from 1 to 2.
    game.Deal(DealType::Random, "X1");
    back->ProcessGameWon(&game);  // the same deal again: not counted
    EXPECT_EQ(back->GetProgressCurValue(false), 1);

    WarningCapture log;
    // A status outside the known states loads as in progress, and the negative counts of -4 and -1
    // load as 0.
    store.SetInt("G.Status", 9);
    store.SetInt("G.STAT0.StoredValue", -4);
    store.SetInt("G.NumGamesWhileInProg", -1);
    auto damaged = KVTGoalLibrary::CreateRuntimeGoalFromTemplate(*t);
    store.LoadMyDataWithPrefix(*damaged, "G.");
    EXPECT_EQ(damaged->currentGoalState(), GoalState::InProgress);
    EXPECT_EQ(damaged->GetProgressCurValue(false), 0);
    EXPECT_EQ(damaged->numGamesCompletedWhileInProgress, 0);
    EXPECT_GE(log.lines.size(), 2u);

    // A template is neither read nor written.
    KVT::Common::KVTDictionaryStorage other;
    // The template does not have runtimeInstance set, so the save writes no status key for it.
    other.SaveMyDataWithPrefix(*t, "T.");
    EXPECT_FALSE(other.HasKey("T.Status"));
}

// The entries at the front give way: with five too many, D0 to D4 are dropped and D5 is the first
// one kept. FromText still fills the set and returns false to report the cut.
TEST(GoalModel, TheCompletedDealsTextIsCappedAndCutWhenOverLong) {
    std::string text;
    for (std::size_t i = 0; i < KVTCompletedDealSet::kMaxEntries + 5; ++i) {
        if (!text.empty()) text += ',';
        text += "D" + std::to_string(i);
    }
    KVTCompletedDealSet set;
    EXPECT_FALSE(set.FromText(text));
    EXPECT_EQ(set.Size(), KVTCompletedDealSet::kMaxEntries);
    EXPECT_FALSE(set.Contains("D0"));
    EXPECT_TRUE(set.Contains("D5"));
    EXPECT_FALSE(set.Contains("D"));  // no substring matches
    KVTCompletedDealSet back;
    // The capped set is within the limit, so its text reads back without a cut and in the same
    // order.
    EXPECT_TRUE(back.FromText(set.ToText()));
    EXPECT_EQ(back.ToText(), set.ToText());
}

}  // namespace
}  // namespace GoalsTest
