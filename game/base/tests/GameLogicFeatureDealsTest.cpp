#include <gtest/gtest.h>

#include "foundations/timers/KVTTimerManager.h"
#include "game/base/data/KVTDealDescription.h"
#include "game/base/services/KVTIPlayableWinningDealsManager.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingEventsHubManager.h"
#include "game/base/tests/recorders/RecordingJigsawEventsManager.h"
#include "game/base/tests/recorders/RecordingServerTimeManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/base/tests/recorders/RecordingWinningDealLeaderboards.h"

using namespace GameLogicTest;
using KVT::System::DateTime;
using Type = KVTDealBase::Type;

namespace {

// Daily challenges that reply with a deal of the asked day, at once or when
// the test says; the days named in rvDays need a rewarded video.
struct Daily : RecordingDailyChallengesManager {
    explicit Daily(TestGame& g) : game(g) {}
    // Logs the day, then builds the reply as a closure so that a test can deliver it later through
    // pending. Day and reply are copied into it because the arguments may be gone by then. The
    // fail flag is read when the reply runs, not when the day is asked for.
    KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
        DateTime day, DateTime, const OnChallengeLoaded& reply) override {
        asked.push_back(day);
        pending = [this, day, reply] {
            reply(fail ? nullptr : game.MakeDeal(4, Type::Daily, day));
        };
        if (replyAtOnce) pending();
        return {};
    }
    // Only the date part of the asked day is compared, so entries in rvDays have to be plain dates
    // without a time.
    bool ShouldShowRVForDate(DateTime day) const override {
        return std::find(rvDays.begin(), rvDays.end(), day.Date()) != rvDays.end();
    }
    TestGame& game;
    std::vector<DateTime> asked, rvDays;
    std::function<void()> pending;
    bool replyAtOnce = true;
    bool fail = false;
};

enum class VideoResult { Rewarded, Skipped };

struct Ads : RecordingAdManager {
    bool DisplayRewardedVideo(Action, Action onRewarded, Action onSkipped, Action,
                              KVTRewardedAdEventParams* p) override {
        // Logs "entry/detail". Both parameters must exist and hold strings, because at() and
        // std::get throw otherwise.
        shown.push_back(std::get<std::string>(p->adParams.at("Entry_Point")) + "/" +
                        std::get<std::string>(p->adParams.at("Reward_Detail")));
        // Exactly one of the two callbacks runs, and it runs before this call returns.
        if (result == VideoResult::Rewarded)
            onRewarded();
        else
            onSkipped();
        return true;
    }
    // Keeps the action without running it, so a test can check the state before the player
    // confirms.
    void ShowNoSkippingAdMessage(Action onConfirm) override { confirm = onConfirm; }
    VideoResult result = VideoResult::Rewarded;
    std::vector<std::string> shown;
    std::function<void()> confirm;
};

struct ServerTime : KVT::Testing::RecordingServerTimeManager {
    DateTime currentTime() const override { return now; }
    void PerformTimeDependentAction(TimeDependentAction action) override { pending = action; }
    // A fixed "today" of 10 March 2024, 15:00; the days used in the tests below are chosen around
    // it.
    DateTime now{2024, 3, 10, 15, 0, 0};
    TimeDependentAction pending;
};

// Random deals are counted and still dealt, while winning deals are only counted and leave the
// current deal as it was.
class CountingGame : public TestGame {
public:
    void DealNewRandomGame() override {
        ++randomDeals;
        TestGame::DealNewRandomGame();
    }
    void DealNewWinningGame() override { ++winningDeals; }
    int randomDeals = 0, winningDeals = 0;
};

struct Scene {
    Scene() { gm.logic = &game; }
    KVT::Timer::KVTTimerManager timers;
    RecordingUIManager ui;
    // Declared before daily, which keeps a reference to it; members are destroyed in reverse, so
    // the reference stays valid for as long as daily lives.
    CountingGame game;
    TestGameManager gm{"/tmp"};
    Daily daily{game};
    ServerTime server;
    std::vector<bool> results;
    // Adds one entry per call, so comparing the whole vector checks both the value and how often
    // the callback ran. The callback points at this Scene, which must outlive it.
    std::function<void(bool)> Record() {
        return [this](bool dealt) { results.push_back(dealt); };
    }
    Type DealtType() const {
        return game.currDealBase() ? game.currDealBase()->type : Type::Invalid;
    }
};

// The callback gets true only when a daily challenge was dealt; falling back to a random game
// reports false.
TEST(FeatureDeals, NextDailyChallengeDealsTheNextOpenDayOrAClassicGame) {
    const DateTime day(2024, 3, 8);
    {
        Scene s;
        s.game.DealNextDailyChallenge(day, s.Record());
        ASSERT_EQ(s.daily.asked, std::vector<DateTime>{DateTime(2024, 3, 9)});
        EXPECT_EQ(s.DealtType(), Type::Daily);
        EXPECT_EQ(s.results, std::vector<bool>{true});
    }
    {
        Scene s;  // every later day up to today is completed
        for (int d = 9; d <= 10; ++d)
            s.daily.archivesData.days[DateTime(2024, 3, d)].status =
                KVTDailyChallengeStatus::CompletedOnTime;
        // With the starting day marked too, no day from the 8th to the 10th is open, so nothing is
        // requested.
        s.daily.archivesData.days[day].status = KVTDailyChallengeStatus::CompletedOnTime;
        s.game.DealNextDailyChallenge(day, s.Record());
        EXPECT_TRUE(s.daily.asked.empty());
        EXPECT_EQ(s.game.randomDeals, 1);
        EXPECT_EQ(s.results, std::vector<bool>{false});
    }
    {
        Scene s;  // a video day asked for from anywhere but the future-day button
        s.daily.rvDays = {DateTime(2024, 3, 9)};
        Ads ads;
        s.game.DealNextDailyChallenge(day, s.Record());
        EXPECT_TRUE(ads.shown.empty());
        EXPECT_EQ(s.game.randomDeals, 1);
        EXPECT_EQ(s.results, std::vector<bool>{false});
    }
}

TEST(FeatureDeals, RewardedVideoDaysDealOnlyWhenWatched) {
    const DateTime day(2024, 3, 8);
    for (auto result : {VideoResult::Rewarded, VideoResult::Skipped}) {
        Scene s;
        Ads ads;
        ads.result = result;
        s.daily.rvDays = {DateTime(2024, 3, 9)};
        // This entry point is what leads to the video here; the same kind of day without it gave a
        // random game in the test above. It also forms the first half of the logged string.
        s.game.SetLastKnownEntryPoint("ResultsPlayFutureDC");
        s.game.DealNextDailyChallenge(day, s.Record());
        ASSERT_EQ(ads.shown, std::vector<std::string>{"ResultsPlayFutureDC/FutureDC_1_1"});
        if (result == VideoResult::Rewarded) {
            EXPECT_EQ(s.DealtType(), Type::Daily);
            EXPECT_EQ(s.results, std::vector<bool>{true});
        } else {
            EXPECT_EQ(s.DealtType(), Type::Invalid);
            EXPECT_TRUE(s.results.empty()) << "only once the message is confirmed";
            // Calling an empty std::function throws, so the test stops here if no message was
            // shown.
            ASSERT_TRUE(ads.confirm);
            ads.confirm();
            EXPECT_EQ(s.results, std::vector<bool>{false});
        }
    }
}

TEST(FeatureDeals, AnAttemptedDayIsAReplayAndACancelledLoadDealsNothing) {
    const DateTime day(2024, 3, 9);
    {
        Scene s;
        s.daily.MarkChallengeAttempted(day);
        s.game.DealDailyChallenge(day, s.Record());
        EXPECT_EQ(s.DealtType(), Type::Daily);
        EXPECT_TRUE(s.game.IsCurrGameReplay());
    }
    {
        Scene c;
        // Holding the reply back leaves room for the cancel to come between request and answer.
        c.daily.replyAtOnce = false;
        c.game.DealDailyChallenge(day, c.Record());
        ASSERT_TRUE(c.ui.loadingCancelled);
        c.ui.loadingCancelled();
        // The answer arrives after the cancel and must neither deal nor report a result.
        c.daily.pending();
        EXPECT_EQ(c.DealtType(), Type::Invalid);
        EXPECT_TRUE(c.results.empty());
    }
    Scene f;  // a failed load offers no deal or a random one
    f.daily.fail = true;
    f.game.DealDailyChallenge(day, f.Record());
    ASSERT_TRUE(f.ui.dailyDealRandom);
    // Taking the random deal offered after a failed load reports true, unlike the fallback of the
    // next-day search, which reports false.
    f.ui.dailyDealRandom();
    EXPECT_EQ(f.game.randomDeals, 1);
    EXPECT_EQ(f.results, std::vector<bool>{true});
}

TEST(FeatureDeals, DescriptionsDealByTypeAndDate) {
    {
        Scene s;
        // Records the ids asked for and never replies, so only the request itself is under test.
        struct Winning : RecordingWinningDealLeaderboards<KVTIPlayableWinningDealsManager> {
            bool HasCachedWinningDeals() const override { return true; }
            void GetWinningDealForGameID(std::int32_t id, WinningDealReceived) override {
                ids.push_back(id);
            }
            void FillCache() override {}
            std::vector<std::int32_t> ids;
        } winning;
        // "abc" is not a number, so no id can be looked up and the logic asks for a new winning
        // game instead. "17" below goes through as id 17.
        s.game.DealGameForDealDescription({Type::Winning, "abc"});
        EXPECT_TRUE(winning.ids.empty());
        EXPECT_EQ(s.game.winningDeals, 1);
        s.game.DealGameForDealDescription({Type::Winning, "17"});
        EXPECT_EQ(winning.ids, std::vector<std::int32_t>{17});
    }
    {
        Scene s;
        s.game.DealGameForDealDescription({Type::Daily, "2024-02-29"});
        EXPECT_EQ(s.daily.asked, std::vector<DateTime>{DateTime(2024, 2, 29)});
    }
    {
        Scene s;  // "Today" waits for the server's time
        s.game.DealGameForDealDescription({Type::Daily, "Today"});
        EXPECT_TRUE(s.daily.asked.empty());
        ASSERT_TRUE(s.server.pending);
        // Answers with 15:00 on the 10th, yet the day asked for is the plain date. The flag tells
        // whether the server's time could be had.
        s.server.pending(s.server.now, true);
        EXPECT_EQ(s.daily.asked, std::vector<DateTime>{DateTime(2024, 3, 10)});
    }
    {
        Scene s;  // no date: the next open day, or today's again when all are done
        s.daily.archivesData.days[DateTime(2024, 3, 10)].status =
            KVTDailyChallengeStatus::CompletedOnTime;
        // There is no month 13, so this text is handled like a missing date.
        s.game.DealGameForDealDescription({Type::Daily, "2024-13-01"});
        s.server.pending(s.server.now, true);
        EXPECT_EQ(s.daily.asked, std::vector<DateTime>{DateTime(2024, 3, 10)});
    }
    {
        Scene s;  // the server cannot be reached
        s.game.DealDailyChallengeBasedOnDescriptionDate({Type::Daily, ""}, true);
        s.server.pending(s.server.now, false);
        EXPECT_TRUE(s.daily.asked.empty());
        ASSERT_TRUE(s.ui.dailyDealRandom);
        s.ui.dailyDealRandom();
        EXPECT_EQ(s.game.randomDeals, 1);
    }
}

// An active jigsaw event takes the button; an inactive one, or no jigsaw manager at all, leaves it
// to the hub.
TEST(ResultsJigsaw, ThePuzzleButtonOpensTheActiveJigsawOrElseTheHub) {
    struct Jigsaw : RecordingJigsawEventsManager {
        void ShowPuzzleView(std::string_view from) override { opened.emplace_back(from); }
        std::vector<std::string> opened;
    };
    struct Hub : RecordingEventsHubManager {
        void ShowEventsHub(bool instant, std::function<void()>) override {
            shown.push_back(instant);
        }
        std::vector<bool> shown;
    };
    TestGame game;
    Hub hub;
    {
        // Lives only in this block, so the last press below happens with no jigsaw manager left.
        Jigsaw jigsaw;
        game.ShowPuzzleUIFromResults();
        EXPECT_EQ(jigsaw.opened, std::vector<std::string>{"ResultsScreen"});
        jigsaw.activeEvent = false;
        game.ShowPuzzleUIFromResults();
        EXPECT_EQ(jigsaw.opened.size(), 1u);
    }
    game.ShowPuzzleUIFromResults();
    // One entry for the inactive event and one for the missing manager, neither opened instantly.
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(hub.shown, (std::vector<bool>{false, false}));
}

}  // namespace
