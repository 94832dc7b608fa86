/*
 * Plays games of TestGame to a win or a loss and checks which end-of-game steps run, in what
 * order, and what the feature managers are told. A test brings a feature in by constructing its
 * recording manager as a local, without handing it to the game. The usual path is a deal, one move
 * of 52 cards to stack 3, and enough frames for the queue to empty, after which the log of steps
 * is compared. Other tests ask for the list of steps directly or put steps of their own in the
 * queue. Logs gathered earlier are cleared before the action under test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundations/tests/StorageTestSupport.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIObjectiveEventManager.h"
#include "game/base/services/KVTIPlayableWinningDealsManager.h"
#include "game/base/services/KVTPuzzleUpdateResult.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/recorders/NeutralEventManager.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingDailyStreakManager.h"
#include "game/base/tests/recorders/RecordingEventsHubManager.h"
#include "game/base/tests/recorders/RecordingGoalsManager.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingJigsawEventsManager.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "game/base/tests/recorders/RecordingPuzzleManager.h"
#include "game/base/tests/recorders/RecordingTimedEventLibraryManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"
#include "game/base/tests/recorders/RecordingWinningDealLeaderboards.h"
#include "game/base/winning/KVTWinningAnimationBase.h"

using namespace GameLogicTest;
using DealType = KVTDealBase::Type;
using Kind = KVTWinningSequenceKind;
using Strings = std::vector<std::string>;

namespace {

// The managers are members, so they exist before a test body runs. The game is built before its
// manager, and the constructor then joins the two by pointer.
class GameLogicWonFlow : public StorageTest::StorageEnvironment {
protected:
    GameLogicWonFlow() : gm(folder) {
        gm.logic = &game;
        // The objective step as the composition builds it, with the delay it was given.
        game.objectiveAchievedStepMaker = [this](float delay) {
            // Noting the delay here is how a test learns what the game asked for, since the step
            // itself is given no length and ends without a tap.
            objectiveDelays.push_back(delay);
            return std::make_shared<KVTTimedSequence>(KVTWinningSequenceKind::ObjectiveAchieved,
                                                      0.0f);
        };
    }

    // Timers advance before the game, so a timer that falls due acts ahead of the game's update in
    // the same frame. Forty frames of 0.1 come to 4.0 in game time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            timers.DoUpdate(KVTTimeVals(0.1f, 0.1f));
            game.DoUpdate(KVTTimeVals(0.1f, 0.1f));
        }
    }
    // Finishing the deal animation at once lets a test move cards without running frames first.
    // The seed has no effect on which moves are legal, because TestGame checks card counts only.
    void Deal(DealType type = DealType::Random,
              KVT::System::DateTime date = KVT::System::DateTime(2024, 3, 5)) {
        game.DealGame(game.MakeDeal(3, type, date), false);
        game.FinishDealAnimationImmediately();
    }
    // Deals and wins in one move, then plays the end of game out.
    void Win(DealType type = DealType::Random,
             KVT::System::DateTime date = KVT::System::DateTime(2024, 3, 5)) {
        Deal(type, date);
        // Anything logged before this point is dropped, so steps holds this win alone even when a
        // test wins several games in a row.
        game.steps.clear();
        // With all 52 cards on stack 3 the game counts as won. The frames that follow cover both
        // the wait for the last card and the steps, which have zero length by default.
        game.HandleMoveMade(KVTMoveData(0, 3, 52, 0, 0, false));
        Frames(40);
    }
    // Names come in the order the events were logged, from the last clear onwards.
    Strings EventNames() const {
        Strings names;
        for (const auto& e : analytics->events) names.push_back(e.name);
        return names;
    }
    // The steps the won flow would queue now, by name.
    Strings StepNames(const KVTDealBase* deal, const KVTDailyChallengeResults& dc = {}) {
        // This is not a pure query: building the steps can take the animation the collection has
        // cached, and it goes through the game's step factories, so their counters move too.
        Strings names;
        for (auto& s : game.GetWinningSequences(deal, game.gameWonResultBase(), dc, false))
            names.push_back(StepName(s.get()));
        return names;
    }

    // The game is destroyed before the timers and the UI manager, as members go in reverse order.
    KVT::Timer::KVTTimerManager timers;
    RecordingUIManager ui;
    TestGame game;
    TestGameManager gm;
    std::vector<float> objectiveDelays;
};

// With every listed feature present, one random deal shows the full order: banner and cards first,
// then experience and level, then the awards, with the results screen last.
TEST_F(GameLogicWonFlow, AWinFeedsEveryPresentFeatureAndPlaysTheirStepsInOrder) {
    RecordingDailyStreakManager streak;
    RecordingProgressionManager progression;
    progression.expPerWin = 100;  // one win is one level
    RecordingGoalsManager goals;
    goals.goalAwarded = true;
    RecordingPuzzleManager puzzle;
    RecordingJigsawEventsManager jigsaw;
    jigsaw.playingEventDeal = true;
    RecordingEventsHubManager hub;
    RecordingTimedEventLibraryManager timed;
    RecordingAudioManager audio;

    Win();
    // The extra parentheses keep the preprocessor from splitting the braced list into macro
    // arguments at its commas.
    EXPECT_EQ(game.steps, (Strings{"victory:NEW_BEST_ANIM_HEADER", "cards", "xp", "levelup",
                                   "streak", "puzzle", "jigsaw", "goal", "results"}));
    EXPECT_EQ(streak.loggedDays.size(), 1u);
    ASSERT_TRUE(game.gameWonFeatureResults().expResult);
    EXPECT_EQ(game.gameWonFeatureResults().expResult->GetTotalExpApplied(), 100u);
    EXPECT_EQ(goals.gamesWon, 1);
    EXPECT_EQ(puzzle.awardAttempts, 1);
    EXPECT_EQ(jigsaw.dealsCompleted, 1);
    EXPECT_EQ(hub.badgeRefreshes, 1);
    EXPECT_EQ(timed.gamesWon, 1);
    // The first sound belongs to the deal and the other two to the win, so the list also checks
    // their order.
    EXPECT_EQ(audio.played, (Strings{"shuffleSound", "playGameFlourish", "victorySound"}));
    EXPECT_EQ(game.dealReports, (std::vector<bool>{true}));
    EXPECT_EQ(game.localLeaderboardUpdates, 1);
    EXPECT_EQ(game.lastGameScoreInfo, "Won");
    // The queue must have run dry within the frames that Win plays.
    EXPECT_FALSE(game.IsDoingWinningSequence());
}

// The two rules are independent. A random deal gets both, a weekly one gets a puzzle piece but no
// local leaderboard update, a daily one the reverse, and the holiday and travel types get neither.
TEST_F(GameLogicWonFlow, EventAndDailyDealsSkipLocalLeaderboardsAndPuzzlePiecesByType) {
    RecordingPuzzleManager puzzle;
    struct Case {
        DealType type;
        bool localLeaderboards;
        bool puzzlePiece;
    };
    for (Case c :
         {Case{DealType::Random, true, true}, Case{DealType::WeeklyEvent, false, true},
          Case{DealType::HolidayEvent, false, false}, Case{DealType::TravelEvent, false, false},
          Case{DealType::TravelSouvenirEvent, false, false}, Case{DealType::Daily, true, false}}) {
        // The same game and puzzle manager serve all six rows, so each row compares the growth of
        // the counters and not their totals.
        int localBefore = game.localLeaderboardUpdates;
        int piecesBefore = puzzle.awardAttempts;
        Win(c.type);
        EXPECT_EQ(game.localLeaderboardUpdates - localBefore, c.localLeaderboards ? 1 : 0)
            << static_cast<int>(c.type);
        EXPECT_EQ(puzzle.awardAttempts - piecesBefore, c.puzzlePiece ? 1 : 0)
            << static_cast<int>(c.type);
        // The won game's record carries what the award did, for the
        // results screen's features.
        const KVTGameWonResult* won = game.gameWonResultBase();
        ASSERT_NE(won, nullptr);
        // Without an attempt to award a piece the record holds no puzzle result, which is why the
        // next check looks at it only when it is set.
        EXPECT_EQ(won->puzzleResult != nullptr, c.puzzlePiece) << static_cast<int>(c.type);
        if (won->puzzleResult) {
            // An attempt is recorded even when it adds nothing; pieceAdded then tells whether a
            // piece was there to give.
            EXPECT_EQ(won->puzzleResult->pieceAdded, puzzle.pieceAvailable);
        }
    }
}

// Answers a request for a challenge within the call itself and with no challenge, so the test
// needs no frames for a reply. The callback may be empty and is checked first.
class StandInDailyChallenges : public RecordingDailyChallengesManager {
public:
    KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
        KVT::System::DateTime, KVT::System::DateTime, const OnChallengeLoaded& reply) override {
        if (reply) reply(nullptr);
        return {};
    }
};

TEST_F(GameLogicWonFlow, ADailyChallengeEarnsItsCrownAndTrophyOnceButIsRecordedEachTime) {
    StandInDailyChallenges daily;
    KVT::System::DateTime day(2024, 3, 5);
    // The last challenge was dealt on 4 March, before the one played for 5 March, so the first win
    // counts as on time. Moving this date to 9 March further down makes the same day late.
    daily.lastDailyChallengeDealtAtTime = KVT::System::DateTime(2024, 3, 4);

    Win(DealType::Daily, day);
    EXPECT_EQ(game.dailyChallengeResults.crownEarned, KVTDailyChallengeStatus::CompletedOnTime);
    EXPECT_EQ(game.dailyChallengeResults.trophyEarned, KVTDailyChallengeTrophyType::Bronze);
    EXPECT_EQ(game.steps,
              (Strings{"victory:NEW_BEST_ANIM_HEADER", "cards", "crown", "trophy", "results"}));

    // Winning the same day again yields neither crown nor trophy, yet the archive count still
    // rises to 2.
    Win(DealType::Daily, day);
    EXPECT_EQ(game.dailyChallengeResults.crownEarned, KVTDailyChallengeStatus::Viewed);
    EXPECT_EQ(game.dailyChallengeResults.trophyEarned, KVTDailyChallengeTrophyType::None);
    EXPECT_EQ(daily.archivesData.days.at(day).timesRecorded, 2);
    EXPECT_EQ(daily.cacheFills, 2);
    // A challenge played after a later one was dealt is late.
    daily.lastDailyChallengeDealtAtTime = KVT::System::DateTime(2024, 3, 9);
    EXPECT_EQ(
        game.GetDailyChallengeStatusForResult(*game.MakeDeal(1, DealType::Daily, day), nullptr),
        KVTDailyChallengeStatus::CompletedLate);
}

TEST_F(GameLogicWonFlow, AWinWithoutANicknameUpdatesTheLeaderboardsButDoesNotReport) {
    // Reports no cached deals and leaves requests unanswered, so the win relies on the ranks set
    // below.
    class Winning : public RecordingWinningDealLeaderboards<KVTIPlayableWinningDealsManager> {
    public:
        bool HasCachedWinningDeals() const override { return false; }
        void GetWinningDealForGameID(std::int32_t, WinningDealReceived) override {}
        void FillCache() override {}
    } winning;
    winning.ranks = KVTWinningDealLeaderboardResults(1, 2, -1, -1);
    // An empty nickname and a lone dot both count as having none. The leaderboard results must be
    // there in all three cases, while the report goes out only for the third.
    for (const char* name : {"", ".", "Ann"}) {
        gm.nickname.nickname = name;
        int reportsBefore = winning.leaderboardReports;
        Win(DealType::Winning);
        ASSERT_TRUE(game.gameWonFeatureResults().winningDealLeaderboardResults) << name;
        EXPECT_EQ(winning.leaderboardReports - reportsBefore, std::string(name) == "Ann" ? 1 : 0)
            << name;
        // A new best on the leaderboards replaces the personal best in the banner.
        EXPECT_EQ(game.steps.front(), "victory:CONGRATULATIONS_HEADER");
    }
}

// One fixture goes through four stages: a deal without a move, a replay of a played deal, a real
// loss, and an unplayed holiday deal. The totals build up from stage to stage, so the order of the
// blocks matters.
TEST_F(GameLogicWonFlow, LostFlowOnlyForPlayedOrEventDealsAndReplaysSkipTheLoss) {
    RecordingGoalsManager goals;
    RecordingHolidayEventsManager holiday;

    Deal();
    game.LoseGame(false);  // no move made: not lost
    // Both entries come from the single deal above; the loss further down is likewise logged
    // twice.
    EXPECT_EQ(EventNames(), (Strings{"Game dealt", "Game dealt"}));
    EXPECT_EQ(game.stats.numGamesLost, 0);
    EXPECT_TRUE(goals.lostCalls.empty());

    // One card moved to stack 1 is enough for the deal to count as played.
    game.HandleMoveMade(KVTMoveData(0, 1, 1, 0, 0, false));
    analytics->events.clear();
    // Passing true for a replay keeps the loss out of the events and the statistics, while the
    // goals and the deal report are still told.
    game.CheckForLostGame(*game.logicStateBase(), true);  // replaying the same deal
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(game.stats.numGamesLost, 0);
    EXPECT_EQ(goals.lostCalls, (std::vector<bool>{true}));
    EXPECT_EQ(game.dealReports, (std::vector<bool>{false}));

    game.LoseGame(false);
    EXPECT_EQ(EventNames(), (Strings{"Game lost", "Game lost"}));
    EXPECT_EQ(game.stats.numGamesLost, 1);
    EXPECT_FALSE(game.IsGameInProgress());
    EXPECT_EQ(game.lastGameScoreInfo, "lost");

    // A holiday deal in play is lost even before a move, and shows its popup.
    Deal(DealType::HolidayEvent);
    holiday.playingEventDeal = true;
    // No card was moved after this deal, so the event flag set just above is what makes it a loss.
    // Handling the loss also clears that flag.
    game.LoseGame(false);
    EXPECT_EQ(holiday.resets, (std::vector<bool>{false}));
    EXPECT_EQ(holiday.failedPopupsShown, 1);
    EXPECT_FALSE(holiday.playingEventDeal);
}

// The same deal is asked for its steps twice, first with the full banner and then with the quick
// one. The game has not been won yet, so the headers are the plain ones and not the new-best one.
TEST_F(GameLogicWonFlow, SkippingCardAnimationsLeavesTheBannerAndTheQuickWait) {
    gm.baseSettings.skipWinningCardAnimations = true;
    KVTWinningAnimations& collection = game.UseCollection();
    Deal();
    auto* deal = game.currDealBase();
    EXPECT_EQ(StepNames(deal), (Strings{"victory:CONGRATULATIONS_HEADER"}));
    ui.quickVictory = true;
    EXPECT_EQ(StepNames(deal), (Strings{"victory:CONGRATULATIONS_YOU_WON", "wait"}));
    // Prepared at the end of the deal, not used.
    EXPECT_NE(collection.cachedAnimation, nullptr);
    // Zero after two rounds of building steps shows that the setting stops the animation from
    // being made, not just from being played.
    EXPECT_EQ(game.animationsCreated, 0);
}

// The collection is the one cache of the next win's animation: the won game
// plays what it cached at the end of the deal, set up for the table as it is
// then, and clears it; one cleared through the collection is gone for the
// game logic, which has a new one made for the win.
TEST_F(GameLogicWonFlow, TheWonGamePlaysTheAnimationTheCollectionCachedAndClearsIt) {
    KVTWinningAnimations& collection = game.UseCollection();
    game.playfield.winningRect = {0, 0, 600, 400};
    Deal();
    // Holding a share keeps the animation alive after the collection clears its cache, so the
    // comparisons below remain valid.
    const auto cached = collection.cachedAnimation;
    ASSERT_NE(cached, nullptr);
    const std::string name = collection.cachedAnimationName;
    ASSERT_FALSE(name.empty());
    auto* deal = game.currDealBase();
    game.playfield.winningRect = {0, 0, 400, 600};  // the table turned before the win
    EXPECT_EQ(StepNames(deal), (Strings{"victory:CONGRATULATIONS_HEADER", "cards"}));
    ASSERT_EQ(game.animationsGiven.size(), 1u);
    EXPECT_EQ(game.animationsGiven[0].first, cached);
    EXPECT_EQ(game.animationsGiven[0].second, name);
    // The size is the one set after caching, so the animation must be fitted to the table when the
    // steps are built.
    EXPECT_EQ(cached->playfieldRect(), (Engine::Rect{0, 0, 400, 600}));
    EXPECT_EQ(collection.cachedAnimation, nullptr);
    EXPECT_EQ(collection.cachedAnimationName, "");

    // Caches again without a new deal, so that the next lines can clear an animation the game has
    // not used.
    game.CacheWinningAnimation();
    const auto second = collection.cachedAnimation;
    ASSERT_NE(second, nullptr);
    collection.ClearCachedAnimation();
    // Called for its effect alone; the names were checked above.
    StepNames(deal);
    ASSERT_EQ(game.animationsGiven.size(), 2u);
    ASSERT_NE(game.animationsGiven[1].first, nullptr);
    // The test still holds the cleared animation, so its address cannot be reused and a different
    // pointer really means a new object.
    EXPECT_NE(game.animationsGiven[1].first, second);
    EXPECT_EQ(collection.cachedAnimation, nullptr);
}

// The event supplies its own delay and sound, and the counter shows that its sound is played in
// place of the usual victory sound.
TEST_F(GameLogicWonFlow, AnObjectiveEventWinOfAWeeklyDealHasTwoObjectiveSteps) {
    struct Objective : NeutralEventManager<KVTIObjectiveEventManager> {
        void PlayObjectiveHeaderIntroInAudio() override {}
        void PlayObjectiveHeaderIntroUpAudio() override {}
        bool ShouldShowObjectiveWinningSequence() const override { return true; }
        float GetObjectiveWinningSequenceDelay() const override { return 2.5f; }
        void PlayObjectiveVictorySound() override { ++sounds; }
        int sounds = 0;
    } objective;
    RecordingEventsHubManager hub;
    // The hub borrows the event by pointer. The event is declared first, so it is destroyed after
    // the hub.
    hub.dealOwner = &objective;
    RecordingWeeklyEventsManager weekly;
    RecordingAudioManager audio;
    Win(DealType::WeeklyEvent);
    EXPECT_EQ(game.steps, (Strings{"objective", "objective", "victory:NEW_BEST_ANIM_HEADER",
                                   "cards", "results"}));
    // Both steps have the same name in the log, so the delays tell them apart: the first waits the
    // event's 2.5 and the second does not wait.
    EXPECT_EQ(objectiveDelays, (std::vector<float>{2.5f, 0.0f}));
    EXPECT_EQ(objective.sounds, 1);
    EXPECT_EQ(audio.played, (Strings{"shuffleSound", "playGameFlourish"}));  // no victory sound
    EXPECT_EQ(weekly.dealsCompleted, 1);

    // Without a maker the win goes on without the objective steps.
    game.objectiveAchievedStepMaker = nullptr;
    Win(DealType::WeeklyEvent);
    EXPECT_EQ(game.steps, (Strings{"victory:NEW_BEST_ANIM_HEADER", "cards", "results"}));
}

TEST_F(GameLogicWonFlow, BannerTexts) {
    using Scope = KVTLocalLeaderboardResult::TimeScope;
    using Results = std::vector<KVTLocalLeaderboardResult>;
    // The larger rank number of the widest scope.
    struct Translated : TestGame {
        // Other keys are cut down to what follows their last underscore, which keeps the expected
        // texts short. A key without an underscore comes back whole, because npos + 1 wraps to 0.
        std::string TranslateKey(std::string_view key) const override {
            if (key == "LOCAL_LEADERBOARD_RANK_MESSAGE") return "#{0} {1}";
            if (key == "ADD_XP") return "+{0} XP";
            return std::string(key.substr(key.rfind('_') + 1));
        }
    } t;
    // Within one scope the larger rank number is shown, here 7 over 3.
    EXPECT_EQ(t.GetLocalLeaderboardRankMessage(Results{{3, 0, Scope::Week}, {7, 0, Scope::Week}}),
              "#7 WEEK");
    // The month outranks the week whatever the ranks are, so 1 is shown although 7 is the larger
    // number.
    EXPECT_EQ(t.GetLocalLeaderboardRankMessage(
                  Results{{3, 0, Scope::Week}, {7, 0, Scope::Week}, {1, 0, Scope::Month}}),
              "#1 MONTH");
    EXPECT_EQ(t.GetLocalLeaderboardRankMessage(std::nullopt), "");

    KVTGameWonResult best(false, 10, 10, 10, 0, 0, true, false, false);
    auto holiday = t.MakeDeal(1, DealType::HolidayEvent);
    auto random = t.MakeDeal(1);
    EXPECT_EQ(t.GetQuickVictoryHeader(holiday.get(), &best), "WON");  // events ignore bests
    EXPECT_EQ(t.GetQuickVictoryHeader(random.get(), &best), "won");   // the game's best message
    // No experience has been set yet, so the line under the header stays empty.
    EXPECT_EQ(t.GetQuickVictorySubHeader(random.get(), &best), "");
    // The amount is above 2147483647, the largest signed 32-bit value, so the text is right only
    // if it is formatted as unsigned.
    t.gameWonFeatureResults().expResult = KVTGameWonExpResult(4000000000u);
    EXPECT_EQ(t.GetQuickVictorySubHeader(random.get(), &best), "+4000000000 XP");
}

// The first cancel ends the banner, logs the skip and drops the card animation. The second meets
// the puzzle-piece step and must neither log anything nor mark it as skipped.
TEST_F(GameLogicWonFlow, ATouchSkipsTheBannerWithTheCardsButNeverThePuzzlePiece) {
    RecordingPuzzleManager puzzle;
    // These lengths far exceed the frames run here, so a step can end only by being cancelled.
    game.winningAnimationSeconds = 100.0f;
    game.victorySeconds = 100.0f;
    Deal();
    game.HandleMoveMade(KVTMoveData(0, 3, 52, 0, 0, false));
    Frames(2);  // the won flow runs and the banner starts
    ASSERT_EQ(SequenceKindOf(game.winningSequencesQueue().currWinningSequence()), Kind::Victory);
    analytics->events.clear();
    game.CancelWinningAnimations();
    EXPECT_EQ(EventNames(), (Strings{"SkipWinText"}));
    // The card animation after the banner is dropped with it; the next runs at once.
    ASSERT_EQ(SequenceKindOf(game.winningSequencesQueue().currWinningSequence()),
              Kind::PuzzlePieceAward);
    // The queue still owns the step, so this pointer is good only while the step stays in the
    // queue, as it must here.
    auto* piece = game.winningSequencesQueue().currWinningSequence();
    analytics->events.clear();
    game.CancelWinningAnimations();
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_FALSE(static_cast<KVTTimedSequence*>(piece)->skipped());
}

}  // namespace

namespace {

// Two results are kept apart: whether the tap counts as a skip, which is the return value, and
// whether the step ends. A level-up ends without counting, and a puzzle piece does neither.
TEST_F(GameLogicWonFlow, TapToSkipCountsOnlyForStepsThatATapEnds) {
    EXPECT_FALSE(game.AttemptToSkipEndGameAnimations());  // nothing running
    struct Case {
        Kind kind;
        bool counts;
        bool ends;
    };
    for (Case c : {Case{Kind::Victory, true, true}, Case{Kind::VictoryExperience, true, true},
                   Case{Kind::LevelUp, false, true}, Case{Kind::ObjectiveAchieved, false, true},
                   Case{Kind::PuzzlePieceAward, false, false}, Case{Kind::Crown, true, true},
                   Case{Kind::Trophy, true, true}, Case{Kind::GoalCompleted, true, true}}) {
        // A length of 100 against frames of 0.1 means the step cannot run out by itself during the
        // check.
        auto step = std::make_shared<KVTTimedSequence>(c.kind, 100.0f);
        game.QueueWinningSequences({step}, {});
        Frames(1);
        // This also requires a newly queued list to take over from the puzzle-piece step, which
        // its own row leaves running.
        ASSERT_EQ(game.winningSequencesQueue().currWinningSequence(), step.get());
        EXPECT_EQ(game.AttemptToSkipEndGameAnimations(), c.counts) << static_cast<int>(c.kind);
        Frames(1);
        EXPECT_EQ(game.winningSequencesQueue().currWinningSequence() == nullptr, c.ends)
            << static_cast<int>(c.kind);
    }
    // A touch moves the puzzle-piece animation on; the tap-to-skip count stays.
    auto piece = std::make_shared<KVTTimedSequence>(Kind::PuzzlePieceAward, 100.0f);
    game.QueueWinningSequences({piece}, {});
    Frames(1);
    int usesBefore = game.GetDailyTapToSkips();
    // Goes in through the touch handler and not the skip method, to show that the touch reaches
    // the piece without using up a skip.
    game.OnTouchStarted(Engine::Vector3());
    EXPECT_EQ(piece->animationAdvances, 1);
    EXPECT_EQ(game.GetDailyTapToSkips(), usesBefore);
}

}  // namespace

namespace {

// A card winning animation that ends while a crown flies to its day, with
// taps skipping animations, leaves the HUD as the crown step has it; any
// other running step, or taps off, and the HUD shows again.
// The table's game manager, as the winning animations find the game logic.
struct TableManager : KVTIGameManagerBase {
    // Borrowed from the test, which must set it before an animation asks for the game logic. The
    // remaining overrides return empty values.
    KVTGameLogic* logic = nullptr;
    Engine::Camera* gameCamera() const override { return nullptr; }
    std::span<const Engine::Handle<KVTCardStack>> GetAllStacksArray() const override { return {}; }
    float cardDragTweeningDuration() const override { return 0; }
    KVT::UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override { return {}; }
    void HandleSupportGameCameras() override {}
    KVTIGameLogicBase* gameLogicBase() const override { return logic; }
};

// The three rows vary one condition at a time: a crown with taps on leaves the HUD alone, while a
// crown with taps off, or a trophy with taps on, brings it back.
TEST_F(GameLogicWonFlow, AWinningAnimationEndingUnderARunningCrownLeavesTheHUDAlone) {
    TableManager table;
    table.logic = &game;
    struct Case {
        Kind running;
        bool tapToSkip;
        bool hudShown;
    };
    for (const Case c : {Case{Kind::Crown, true, false}, Case{Kind::Crown, false, true},
                         Case{Kind::Trophy, true, true}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.running) << " " << c.tapToSkip);
        ui.tapToSkipWinAnim = c.tapToSkip;
        auto& queue = game.winningSequencesQueue();
        // Empties the queue first, so the step enqueued next is the one running when the animation
        // ends.
        queue.CancelAllSequences(false);
        queue.Enqueue({std::make_shared<KVTTimedSequence>(c.running, 100.0f)});
        queue.BeginSequences(nullptr);
        // The animation is started and cancelled by hand outside the queue, so the crown or trophy
        // step stays the running one throughout.
        KVTWinningAnimationEmpty animation(nullptr, 1.0f);
        animation.StartSequence([] {});
        // Cleared after the start, so only calls made by the cancel are counted.
        ui.calls.clear();
        animation.CancelSequence(false, true);
        EXPECT_EQ(std::count(ui.calls.begin(), ui.calls.end(), "ShowHUD"), c.hudShown ? 1 : 0);
        queue.CancelAllSequences(false);
    }
}

}  // namespace

// Each row lists the UI calls expected in order. The tray closes first, the prompt comes next if
// there is one, and the results screen goes away only after the prompt has been left.
TEST_F(GameLogicWonFlow, TheJigsawResultsButtonClosesTheTrayFirstThenLeadsToThePuzzle) {
    const struct {
        const char* name;
        bool extraPiecesPopup;
        // Which of the prompt's ways out is taken (none: no prompt).
        std::function<void(RecordingUIManager&)> leavePrompt;
        Strings callsBeforePuzzle;
    } cases[] = {
        {"no extra pieces",
         false,
         nullptr,
         {"CloseResultsScreenCrossPromoTray:animated", "DismissResultsUI"}},
        {"extra pieces, build pressed",
         true,
         [](RecordingUIManager& u) { u.extraPiecesBuild(); },
         {"CloseResultsScreenCrossPromoTray:animated", "ShowExtraPiecesPopup:3:rv",
          "DismissResultsUI"}},
        {"extra pieces awarded",
         true,
         [](RecordingUIManager& u) { u.extraPiecesAwarded(3); },
         {"CloseResultsScreenCrossPromoTray:animated", "ShowExtraPiecesPopup:3:rv",
          "DismissResultsUI"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New managers for each row begin with empty records, whereas the UI manager belongs to
        // the fixture and has to be cleared by hand.
        RecordingJigsawEventsManager jigsaw;
        RecordingAudioManager audio;
        jigsaw.showExtraPiecesPopup = c.extraPiecesPopup;
        // The count and the video offer are set in every row, so showExtraPiecesPopup alone
        // decides whether the prompt appears. They account for the "3" and "rv" in the expected
        // call.
        jigsaw.extraPieces = 3;
        jigsaw.offerRewardedVideo = true;
        ui.calls.clear();
        RecordingResultsView view;
        game.ConfigureJigsawResults(view);
        ASSERT_TRUE(view.jigsawAction);
        // Configuring the view only stores the action; calling it here takes the place of pressing
        // the button.
        view.jigsawAction();
        EXPECT_EQ(audio.played, Strings{"playYourJigsawButton"});
        // The row without a prompt has an empty function here, so its puzzle must already have
        // opened by this point.
        if (c.leavePrompt) {
            EXPECT_TRUE(jigsaw.puzzleViews.empty()) << "the puzzle opened under the prompt";
            c.leavePrompt(ui);
        }
        EXPECT_EQ(ui.calls, c.callsBeforePuzzle);
        // Whichever way the prompt is left, the puzzle opens exactly once and is told it was
        // reached from the results screen.
        EXPECT_EQ(jigsaw.puzzleViews, Strings{"ResultsScreen"});
    }
}
