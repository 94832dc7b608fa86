/*
 * Checks the round results in two ways: by calling the builders for their content, count-up steps
 * and timing directly, and by playing seeded two-seat games through the controller. No screens are
 * attached in the played games, so the tests read what would be shown from the presenter's
 * showing() and content(). They share a frame loop: PlayPerson makes the person's moves, Frames
 * advances the game, and the loop stops once showing() reaches the wanted results. Online, ad and
 * leagues doubles are plain locals that live for one case each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/results/RummyResultsScreens.h"
#include "online/TBXIOnlineAppAttachment.h"
#include "online/TBXIOnlineGameManager.h"

using namespace Rummy::Results;
using Rummy::Controller::RummyGameLogic;

namespace {

TEST(RummyResultsContent, BoxesFollowTheTotalsWithSignedRoundScores) {
    // Equal totals: bottom, left, top, right.
    std::vector<RummySeatScore> seats{
        {0, 0, true, 0, 40}, {1, 1, false, 27, 95}, {2, 2, false, -5, 40}, {3, 3, false, 0, 120}};
    auto c = BuildRoundResults(seats, 3, 250, false);
    EXPECT_EQ(c.headerKey, "ROUND_RESULTS_HEADER");
    EXPECT_EQ(c.roundNumber, 3);
    EXPECT_EQ(c.endingKey, "FIRST_TO_BLANK_WINS");
    ASSERT_EQ(c.boxes.size(), 4u);
    std::vector<int> order;
    for (const auto& b : c.boxes) order.push_back(b.seat);
    // Seat 3 leads with 120, then seat 1 with 95. Seats 0 and 2 tie on 40 and keep the tie order
    // above, so 0 comes before 2.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 0, 2}));
    // Boxes are indexed by rank, not by seat: boxes[1] is seat 1 with 27, boxes[2] is seat 0 with
    // 0 and boxes[3] is seat 2 with -5. Zero takes no plus sign.
    EXPECT_EQ(c.boxes[1].roundScoreText, "+27");
    EXPECT_EQ(c.boxes[2].roundScoreText, "0");
    EXPECT_EQ(c.boxes[3].roundScoreText, "-5");
    EXPECT_EQ(c.boxes[0].totalScoreText, "120");
    // Only seat 0 has its flag set to true above, and its box is third.
    EXPECT_TRUE(c.boxes[2].showArrow);
    EXPECT_FALSE(c.boxes[0].showArrow);
    EXPECT_EQ(BuildRoundResults(seats, 3, 100, true).endingKey, "ROUND_RESULTS_TIED_GAME");
}

TEST(RummyCountUp, StepsOfThePulseAndOneStepWithoutAPulse) {
    struct Case {
        int round, total, pulse;
        std::vector<int> moved, totals;
    };
    // The count starts from the total less the round's points. For 27 of 127 that is 100, so
    // pulses of 10 show 110, 120 and then 127, the last step moving only the remaining 7. A loss
    // counts down in the same way: -12 ending on 8 starts at 20 and shows 15, 10, 8. A pulse of
    // zero or less moves everything in one step, and a round worth nothing has no steps.
    for (const Case& c : std::vector<Case>{{27, 127, 10, {10, 10, 7}, {110, 120, 127}},
                                           {27, 127, 0, {27}, {127}},
                                           {27, 127, -4, {27}, {127}},
                                           {0, 50, 10, {}, {}},
                                           {-12, 8, 5, {-5, -5, -2}, {15, 10, 8}}}) {
        std::vector<int> moved, totals;
        for (auto s : CountUpSteps(c.round, c.total, c.pulse)) {
            moved.push_back(s.moved);
            totals.push_back(s.totalShown);
        }
        EXPECT_EQ(moved, c.moved) << c.round << "/" << c.pulse;
        EXPECT_EQ(totals, c.totals) << c.round << "/" << c.pulse;
    }
}

TEST(RummyRoundResultsTiming, TheShippedTimingReadsAndBadTextKeepsTheDefaults) {
    std::string error;
    auto t = RummyRoundResultsTimingParameters::FromJson(
        R"({"pointsPerAnimationPulse": 5, "scoreMoveDuration": 0.2})", "t.json", &error);
    EXPECT_EQ(t.pointsPerAnimationPulse, 5);
    EXPECT_FLOAT_EQ(t.scoreMoveDuration, 0.2f);
    EXPECT_TRUE(error.empty());
    auto bad = RummyRoundResultsTimingParameters::FromJson("{", "t.json", &error);
    EXPECT_EQ(bad.pointsPerAnimationPulse, 10);
    // rfind with position 0 is a prefix test: the message must begin with the file name and the
    // JSON path, and the rest of the wording is left open.
    EXPECT_EQ(error.rfind("t.json: /: ", 0), 0u);
}

// A scripted two-seat game through the controller with these screens: every
// round end runs the scoring presentation, the end-of-round steps in order,
// then the round results; Next deals the next round; the game ends on the
// game results.
class ScriptedRound : public ControllerTest::ControllerFixture {
protected:
    using Kind = KVT::Common::KVTWinningSequenceKind;
    // The presenter is set before the deal so that it is in place when the first round ends. The
    // seed is passed on to the game logic.
    RummyGameLogic& Start(std::int32_t seed) {
        RummyGameLogic& game = MakeWholeGameLogic(2, 1, seed);
        screens = std::make_unique<RummyResultsScreens>(game);
        game.SetResultsPresenter(screens.get());
        game.DealNewGame();
        return game;
    }
    // Null until Start runs, so a test has to call Start before it uses this.
    std::unique_ptr<RummyResultsScreens> screens;
};

TEST_F(ScriptedRound, RoundEndsRunTheirStepsInOrderThenTheResults) {
    RummyGameLogic& game = Start(7);
    std::vector<Kind> steps;
    // The step seen on the previous frame. A step can stay current for many frames, and comparing
    // pointers records it once.
    const KVT::Common::KVTIWinningSequence* last = nullptr;
    int rounds = 0;
    // The frame limit turns a game that never finishes into a failed assertion after the loop
    // rather than a hang.
    for (int frame = 0;
         frame < 200000 && screens->showing() != RummyResultsScreens::Showing::GameResults;
         ++frame) {
        if (screens->showing() == RummyResultsScreens::Showing::RoundResults) {
            ++rounds;
            const auto& c = screens->content();
            EXPECT_EQ(c.headerKey, "ROUND_RESULTS_HEADER");
            EXPECT_EQ(c.roundNumber, rounds);
            ASSERT_EQ(c.boxes.size(), 2u);
            // Compared as numbers, because as text "95" would sort above "120". Equal totals are
            // allowed.
            EXPECT_GE(std::stoi(c.boxes[0].totalScoreText), std::stoi(c.boxes[1].totalScoreText));
            for (const auto& b : c.boxes) {
                const auto* p = game.GetPlayer(b.seat);
                EXPECT_EQ(b.roundScoreText, p->GetRoundScore() > 0
                                                ? "+" + std::to_string(p->GetRoundScore())
                                                : std::to_string(p->GetRoundScore()));
            }
            // Each round end: the banner runs first.
            ASSERT_FALSE(steps.empty());
            EXPECT_EQ(steps.front(), Kind::Victory);
            // Cleared for each round, so what is left after the loop belongs to the game end
            // alone.
            steps.clear();
            screens->OnNextButton();
            // A second press that dealt again would put the round number out of step with the
            // count kept here.
            screens->OnNextButton();  // once per showing
        }
        PlayPerson(game);
        if (HasFatalFailure()) return;
        Frames(1);
        // Sampled after the frame has run, so this sees the step that is current at the end of
        // each frame.
        auto* current = game.winningSequencesQueue().currWinningSequence();
        if (current && current != last) steps.push_back(KVT::Common::SequenceKindOf(current));
        last = current;
    }
    ASSERT_EQ(screens->showing(), RummyResultsScreens::Showing::GameResults);
    // The last round goes to the game results and is not counted in rounds, yet it has its scoring
    // presentation too: three round results mean four presentations.
    EXPECT_EQ(screens->scoringPresentations(), rounds + 1);
    // The game end: the banner, then the card winning animation.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], Kind::Victory);
    EXPECT_EQ(steps[1], Kind::WinningAnimation);
    EXPECT_GE(rounds, 1);
}

// An online game in a room whose ticket may not cover the next round.
class ReadyOnline : public TBX::Online::TBXIOnlineGameManager,
                    public TBX::Online::TBXIOnlineAppAttachment {
public:
    bool IsOnlinePlayAvailable() const override { return true; }
    bool IsGameRoomActive() const override { return true; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override {
        // The accessor is const but hands out a mutable pointer, and this one object plays both
        // roles.
        return const_cast<ReadyOnline*>(this);
    }
    bool IsPlayingGame() const override { return true; }
    void SendEmoteRequest(int, std::int32_t) override {}
    void SendReadyForRoundToOnline() override { ++readies; }
    bool UsesInterstitialsInPlaceOfRewardedAds() const override { return interstitials; }
    bool RoomTicketHasEntryForRound(int round) const override {
        // Noted so a test can tell which round was asked about; it stays 0 if the question never
        // comes.
        askedRound = round;
        return ticketCoversRound;
    }
    int readies = 0;
    bool interstitials = false;
    bool ticketCoversRound = true;
    mutable int askedRound = 0;
};

struct CountingAds : KVT::Testing::RecordingAdManager {
    bool DisplayAd(Action onStarted, Action onShown, Action onNoAd,
                   std::function<std::int32_t()> timeBetweenAds = {}) override {
        // Counts requests, whatever the recorder then does with them.
        ++shown;
        return RecordingAdManager::DisplayAd(onStarted, onShown, onNoAd, timeBetweenAds);
    }
    int shown = 0;
};

// The round results outline every avatar only while the leagues and their
// special opponent are on and the special opponent plays this deal.
TEST_F(ScriptedRound, RoundResultsOutlineTheAvatarsWhenTheSpecialOpponentPlays) {
    RummyGameLogic& game = Start(7);
    for (int frame = 0;
         frame < 200000 && screens->showing() != RummyResultsScreens::Showing::RoundResults;
         ++frame) {
        PlayPerson(game);
        if (HasFatalFailure()) return;
        Frames(1);
    }
    ASSERT_EQ(screens->showing(), RummyResultsScreens::Showing::RoundResults);
    EXPECT_FALSE(screens->content().avatarOutlines) << "no leagues";
    struct Case {
        const char* name;
        bool capability, specialGame;
        int seat;
        bool outlines;
    };
    // Declared outside the loop because each case's leagues double keeps a pointer to it.
    const TBX::Leagues::TBXLeaguesParticipantDefinition opponent;
    for (const Case c : {Case{"the special opponent plays", true, true, 1, true},
                         Case{"capability off", false, true, 1, false},
                         Case{"an ordinary deal", true, false, 1, false},
                         Case{"not seated", true, true, -1, false}}) {
        SCOPED_TRACE(c.name);
        LeaguesTest::FakeLeaguesManager<> leagues;
        leagues.specialCapability = c.capability;
        leagues.special.isSpecialGame = c.specialGame;
        leagues.special.definition = &opponent;
        leagues.special.seat = c.seat;
        // The outlines are read from content filled in by a showing, so the double has to be set
        // up before this call.
        screens->ShowRoundResults();
        EXPECT_EQ(screens->content().avatarOutlines, c.outlines);
    }
}

// Online, Next on the round results tells the online game the player is
// ready instead of dealing, after an interstitial where interstitials stand
// in for rewarded ads and the room's ticket does not cover the next round.
TEST_F(ScriptedRound, OnlineNextSendsReadyAfterAnInterstitialWhenTheTicketLacksTheRound) {
    struct Case {
        bool interstitials, ticketCoversRound;
        int ads;
    };
    RummyGameLogic& game = Start(7);
    for (int frame = 0;
         frame < 200000 && screens->showing() != RummyResultsScreens::Showing::RoundResults;
         ++frame) {
        PlayPerson(game);
        if (HasFatalFailure()) return;
        Frames(1);
    }
    ASSERT_EQ(screens->showing(), RummyResultsScreens::Showing::RoundResults);
    const int round = game.logicState()->currentRoundIndex;
    // Only the last case has both conditions for an ad: interstitials in use and a ticket without
    // the next round.
    for (const Case c : {Case{false, false, 0}, Case{true, true, 0}, Case{true, false, 1}}) {
        // Each showing accepts one Next, so every case needs a fresh one.
        screens->ShowRoundResults();
        CountingAds ads;
        ReadyOnline online;
        online.interstitials = c.interstitials;
        online.ticketCoversRound = c.ticketCoversRound;
        screens->OnNextButton();
        screens->OnNextButton();  // once per showing
        // No frame runs between the press and this check, so the ready message must be out by the
        // time OnNextButton returns, even in the case with an ad.
        EXPECT_EQ(online.readies, 1);
        EXPECT_EQ(ads.shown, c.ads);
        if (c.interstitials) {
            // The ticket is asked about the coming round: with round 1 just finished, that is 2.
            EXPECT_EQ(online.askedRound, round + 1);
        }
        EXPECT_EQ(game.logicState()->currentRoundIndex, round) << "no round is dealt here";
    }
}

}  // namespace
