/*
 * Checks how a recorded match is replayed against time, how it ends, and which records are
 * refused. The replay tests share a fixture that takes one match through its deal into play; from
 * there time moves by the deltas passed to DoUpdate, or by a substituted clock across a pause. The
 * record tests damage matches one field at a time, both directly and through the dealing queue,
 * and pass queues through their JSON text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "competition/ghostmatches/tests/GhostMatchTestKind.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Multiplayer::Testing {
namespace {

using Common::KVTMultiplayerGhostMatch;
using Common::KVTMultiplayerGhostMatches;
using Common::KVTTimeVals;
using State = KVTMultiplayerGhostMatchReplayer::MultiplayerMatchState;

KVTMultiplayerGhostMatches Queue(std::vector<KVTMultiplayerGhostMatch> matches) {
    KVTMultiplayerGhostMatches queue;
    queue.matches = std::move(matches);
    return queue;
}

// A replayer playing the match, past its deal.
struct Replay : ::testing::Test {
    TestReplayer replayer;
    bool matchEnded = false;
    bool runEnded = false;
    // Dealing stops before the countdown, which has no view here, so the state is moved on by
    // hand. The update that follows has zero length: it enters PlayingMatch without using match
    // time, and a test's own deltas count from zero.
    void Start(KVTMultiplayerGhostMatch match) {
        replayer.InitializeReplayer(
            nullptr, Queue({std::move(match)}), [this] { matchEnded = true; },
            [this] { runEnded = true; });
        replayer.DealNextMatch();
        ASSERT_EQ(replayer.currentMatchState, State::WaitingForMatchStart);
        replayer.currentMatchState = State::WaitingForMatchDeal;  // the countdown's end
        replayer.DoUpdate(KVTTimeVals::ZERO);
        ASSERT_EQ(replayer.currentMatchState, State::PlayingMatch);
    }
};

TEST(GhostMatchTiming, WaitsFollowTheStampsScaledAndAtLeastATenth) {
    const auto match = MakeMatch({"0.00", "0.05", "2.50"});
    // A wait is the gap to the previous stamp, but at least 0.1. The gaps 0.00 and 0.05 are both
    // raised to 0.1, and 2.50 - 0.05 gives 2.45.
    const float expected[] = {0.1f, 0.1f, 2.45f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(KVTMultiplayerGhostMatchReplayer::GetWaitTimeForMove(match, i), expected[i],
                    1e-5f);
    const auto half = MakeMatch({"0.00", "0.05", "2.50"}, 0.5f);
    // The scale multiplies the gap: 2.45 * 0.5 = 1.225.
    EXPECT_NEAR(KVTMultiplayerGhostMatchReplayer::GetWaitTimeForMove(half, 2), 1.225f, 1e-5f);
}

TEST_F(Replay, ALongFrameReplaysEveryDueMoveAndKeepsTheRemainder) {
    Start(MakeMatch({"1.00", "1.50", "2.00", "5.00"}));
    replayer.DoUpdate(KVTTimeVals(0.5f, 0.5f));
    EXPECT_TRUE(replayer.replayedAt.empty());
    // 0.5 + 1.6 = 2.1 passes the stamps 1.00, 1.50 and 2.00 in a single update. The time left over
    // counts towards the fourth move: 5.0 - 2.1 = 2.9.
    replayer.DoUpdate(KVTTimeVals(1.6f, 1.6f));  // at 2.1: three moves
    EXPECT_EQ(replayer.replayedAt.size(), 3u);
    EXPECT_NEAR(replayer.currentOpponentMoveTimer, 2.9f, 1e-4f);  // the fourth at 5.0
    replayer.DoUpdate(KVTTimeVals(2.9f, 2.9f));
    EXPECT_EQ(replayer.replayedAt.size(), 4u);
    // The last move replayed: the match runs on.
    replayer.DoUpdate(KVTTimeVals(10.0f, 10.0f));
    EXPECT_EQ(replayer.currentMatchState, State::PlayingMatch);
    EXPECT_EQ(replayer.replayedAt.size(), 4u);
}

TEST_F(Replay, APauseLongerThanTheMatchEndsItOnResume) {
    double clock = 100.0;
    // Stands in for the real clock, by which the length of a pause is measured.
    replayer.realTimeSinceStartup = [&clock] { return clock; };
    Start(MakeMatch({"1.00", "2.00"}));
    replayer.DoUpdate(KVTTimeVals(10.0f, 10.0f));
    replayer.OnAppPause();
    // Ten seconds played plus 500 away is far beyond the 60 of the match. Resuming must end it
    // without a further update, with the match time held at 60 and not 510.
    clock += 500.0;
    replayer.OnAppResume();
    EXPECT_EQ(replayer.currentMatchState, State::MatchEnded);
    EXPECT_FLOAT_EQ(replayer.matchTime, 60.0f);
    EXPECT_TRUE(matchEnded);
    EXPECT_EQ(replayer.GetTimeLeft(), 0.0f);
}

TEST_F(Replay, AWinnerWhoFinishesFirstWaitsForTheGamesOwnEnd) {
    Start(MakeMatch({"1.00"}));
    replayer.playerScore = 10;
    // Called at match time zero, long before the time-out, with the player leading 10 to 0. The
    // result is settled at once and the cards are locked, though the state still waits for the
    // animations.
    replayer.HandleMatchEnd();
    EXPECT_EQ(replayer.currentMatchState, State::MatchEndedWaitingForAnimations);
    EXPECT_EQ(replayer.ghostMatch->matchResult, Common::KVTMultiplayerPlayerState::PlayerWinning);
    EXPECT_FALSE(replayer.CanCardsBeTouchedRightNow());
}

TEST_F(Replay, AtTheTimeOutAWinnerGetsTheMultiplayerEnd) {
    Start(MakeMatch({"1.00"}));
    replayer.playerScore = 10;
    // One second past the duration of 60. The same lead now goes straight to MatchEnded, without
    // the waiting state of an early finish.
    replayer.DoUpdate(KVTTimeVals(61.0f, 61.0f));
    EXPECT_EQ(replayer.currentMatchState, State::MatchEnded);
    EXPECT_TRUE(replayer.HasMatchEnded());
    // Forfeiting after the end reaches the callback for the whole run, not just the one for the
    // match.
    replayer.OnMultiplayerMatchForfeited(true);
    EXPECT_TRUE(runEnded);
}

TEST(GhostMatchRecords, DamagedMatchesAreRefusedBeforeDealing) {
    struct Case {
        const char* what;
        std::function<void(KVTMultiplayerGhostMatch&)> damage;
    };
    // Each case spoils one field of an otherwise good match. "112" is one and a half cards, and
    // "stamp back" puts the second move at 0.50, before the first at 1.00.
    const Case cases[] = {
        {"odd deal", [](auto& m) { m.deckString = "112"; }},
        {"unknown card", [](auto& m) { m.deckString = "1X"; }},
        {"no deal", [](auto& m) { m.deckString.clear(); }},
        {"pile", [](auto& m) { m.opponentMiniMoves[0].f = -1; }},
        {"big pile", [](auto& m) { m.opponentMiniMoves[0].o = 100000; }},
        {"count", [](auto& m) { m.opponentMiniMoves[0].c = -3; }},
        {"stamp text", [](auto& m) { m.opponentMiniMoves[0].s = "soon"; }},
        {"stamp back", [](auto& m) { m.opponentMiniMoves[1].s = "0.50"; }},
        {"stamp negative", [](auto& m) { m.opponentMiniMoves[0].s = "-1.00"; }},
        {"scale", [](auto& m) { m.timeScale = std::nanf(""); }},
        {"zero scale", [](auto& m) { m.timeScale = 0.0f; }},
        {"play time", [](auto& m) { m.playTime = -1.0f; }},
    };
    // The undamaged match must pass; otherwise the cases below could be refused for some other
    // reason.
    EXPECT_EQ(MakeMatch({"1.00", "2.00"}).Validate(), "");
    for (const auto& c : cases) {
        auto match = MakeMatch({"1.00", "2.00"});
        c.damage(match);
        EXPECT_NE(match.Validate(), "") << c.what;
        TestReplayer replayer;
        KVT::Testing::LogCapture log;
        // The good match behind the damaged one is recognisable by its stamp "3.00", so the checks
        // show that one deal skips the bad match and takes the next.
        replayer.InitializeReplayer(nullptr, Queue({match, MakeMatch({"3.00"})}), nullptr, nullptr);
        replayer.DealNextMatch();
        ASSERT_TRUE(replayer.ghostMatch) << c.what;
        EXPECT_EQ(replayer.ghostMatch->opponentMiniMoves[0].s, "3.00") << c.what;
        EXPECT_TRUE(log.Contains("A ghost match was refused before dealing")) << c.what;
    }
}

TEST(GhostMatchRecords, TheQueueTextRoundTripsAndDropsBadMatches) {
    auto queue = Queue({MakeMatch({"1.00"}), MakeMatch({"2.00"})});
    // Moves the position in the queue, so the text has to carry it: two matches in total, one
    // remaining, and the next is the one stamped "2.00".
    queue.DequeueMatch();
    const std::string text = queue.ToJsonText();
    const auto back = KVTMultiplayerGhostMatches::FromJsonText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->numTotalMatches(), 2);
    EXPECT_EQ(back->numMatchesRemaining(), 1);
    EXPECT_EQ(back->PeekMatch()->opponentMiniMoves[0].s, "2.00");

    std::string error;
    // A wrong outer shape, either a bare array or matches that are no list, fails the whole read.
    // A bad match inside a proper list costs only itself.
    EXPECT_FALSE(KVTMultiplayerGhostMatches::FromJsonText("[1,2]", &error));
    EXPECT_FALSE(KVTMultiplayerGhostMatches::FromJsonText("{\"matches\": 3}", &error));
    std::vector<std::string> refused;
    const auto typed = KVTMultiplayerGhostMatches::FromJsonText(
        R"({"matches": [{"matchId": "seven"}]})", &error, &refused);
    ASSERT_TRUE(typed);  // the queue reads; the match of the wrong type is refused
    EXPECT_EQ(typed->numTotalMatches(), 0);
    EXPECT_EQ(refused.size(), 1u);
    refused.clear();
    // The saved index 1 points at the second match. Once the first is refused the index has to
    // move down to 0; left at 1, it would leave no match remaining instead of one.
    const auto some = KVTMultiplayerGhostMatches::FromJsonText(
        R"({"matchIndex": 1, "matches": [{"deckString": "1X"}, {"deckString": "1124"}]})", &error,
        &refused);
    ASSERT_TRUE(some);
    EXPECT_EQ(some->numTotalMatches(), 1);
    EXPECT_EQ(some->numMatchesRemaining(), 1);
    EXPECT_EQ(refused.size(), 1u);
}

}  // namespace
}  // namespace KVT::Multiplayer::Testing
