// The round-end scoring presentation through the controller: every round's
// steps in order for the way the round ended, the winner's label from the
// old total through the running sums, the losers' points, and cancelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "game/model/rummy/RummyModelRound.h"
#include "game/results/RummyScoringLayoutTimingParameters.h"
#include "game/results/tests/ResultsTestSupport.h"

namespace ResultsTest {
namespace {

using Rummy::Results::RummyScoringLayoutTimingParameters;

// Reads a file below the source tree's assets folder as one string. A file that cannot be opened
// gives an empty string and no test failure of its own.
std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a round's presentation shows, taken from the model when it starts.
struct RoundEnd {
    // Stays -1 when nobody won the round; the flag and the two scores below then keep their
    // defaults.
    int winner = -1;
    bool rummy = false;
    int players = 0;
    // The winner's total before this round's points were added.
    std::int32_t oldTotal = 0;
    std::int32_t finalScore = 0;
    // Runs parallel to losers: entry p holds the points of the seat in losers[p].
    std::vector<std::int32_t> losersPoints;  // by seat order
    std::vector<int> losers;
};

// Only as many losers as the view has places for take part.
RoundEnd ReadRoundEnd(Rummy::Controller::RummyGameLogic& game, int places) {
    RoundEnd e;
    const auto* round = game.activeGameModel().currentRound();
    // The result is dereferenced without a check, so this may be called only once the round has
    // ended. PlayRounds calls it in the frame in which a presentation started, before the frames
    // that play it out.
    const auto result = round->roundResult();
    e.winner = result->winnerIndex;
    e.players = static_cast<int>(round->hands.size());
    for (int seat = 0; seat < e.players; ++seat) {
        const auto& cards = round->hands[static_cast<std::size_t>(seat)].allCards;
        // An empty hand belongs to the seat that went out, so it is no loser. With two places and
        // seats 1, 2 and 3 still holding cards, seats 1 and 2 are taken and seat 3 is left out.
        if (cards.empty() || static_cast<int>(e.losers.size()) >= places) continue;
        std::int32_t points = 0;
        for (const auto& c : cards) points += c.ScoreValue();
        e.losers.push_back(seat);
        e.losersPoints.push_back(points);
    }
    if (e.winner >= 0) {
        const auto* w = result->winner();
        e.rummy = w->wonViaRummy;
        e.finalScore = w->finalScore;
        // The model has already added the round's points, so they are taken off again: a total of
        // 95 after a round worth 27 gives an old total of 68.
        e.oldTotal = game.activeGameModel().GetPlayerScore(e.winner).totalScore - w->finalScore;
    }
    return e;
}

// The steps the presentation plays, in order, with the shipped timing.
std::vector<std::string> ExpectedSteps(const RoundEnd& e) {
    std::vector<std::string> s{"fadeLoserHandStacks", "delayAfterFadingLoserHandStacks"};
    // Seat 0 is the person. Only the person's win has an entrance step; a computer player's win
    // goes straight on to the piles.
    if (e.winner == 0) {
        if (e.rummy)
            s.insert(s.end(), {"rummyEntrance", "delayAfterRummyEntrance"});
        else
            s.insert(s.end(), {"goOutEntrance", "delayAfterGoOutEntrance"});
    }
    s.insert(s.end(), {"moveDeckPiles", "delayAfterClearingCards"});
    // Without a winner there are no points to collect, so the presentation stops once the cards
    // are cleared.
    if (e.winner < 0) return s;
    // The step follows the number of players, not of losers shown: a four-seat round on a view
    // with two places still enters with the four-player step.
    s.push_back(e.players == 2   ? "enterSequenceTwoPlayer"
                : e.players == 3 ? "enterSequenceThreePlayer"
                                 : "enterSequenceFourPlayer");
    // The delay stands between losers, not before the first, so three losers give nine reveal
    // steps and two delays.
    for (std::size_t b = 0; b < e.losers.size(); ++b) {
        if (b > 0) s.push_back("delayAfterEachLoser");
        s.insert(s.end(), {"showNextLoser", "showNextLoserAvatarAudio", "showNextLoserScoreAudio"});
    }
    s.insert(s.end(), {"delayAfterEnterSequence", "pointSequence"});
    for (std::size_t p = 0; p < e.losers.size(); ++p) s.push_back("eachPointSequence");
    s.push_back("delayAfterPointSequence");
    // Unlike the entrance, these steps play for a Rummy by any seat, the computer players
    // included.
    if (e.rummy)
        s.insert(s.end(), {"rummyPointShowSequence", "rummyPointCollectionSequence",
                           "delayAfterRummyPointSequence"});
    s.insert(s.end(), {"exitSequence", "fadeOutScoringSequence", "delayAfterExitSequence"});
    return s;
}

// The label starts at the bare old total and then shows running sums with a plus sign. An old
// total of 68 with losers' points of 17 and 10 gives "68", "+17", "+27"; a Rummy adds one more
// text with the round's final score.
std::vector<std::string> ExpectedWinnerTexts(const RoundEnd& e) {
    if (e.winner < 0) return {};
    std::vector<std::string> t{std::to_string(e.oldTotal)};
    std::int32_t sum = 0;
    // The addition inside the call makes each text the sum so far and not the single loser's
    // points.
    for (auto p : e.losersPoints) t.push_back("+" + std::to_string(sum += p));
    if (e.rummy) t.push_back("+" + std::to_string(e.finalScore));
    return t;
}

TEST(RummyScoringTiming, TheShippedTimingReadsAndBadDataIsRefusedWithItsPath) {
    std::string error;
    RummyScoringLayoutTimingParameters shipped = RummyScoringLayoutTimingParameters::FromJson(
        ReadAsset("results/scoring_timing.json"), "scoring_timing.json", &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(shipped.Steps().size(), 25u);
    EXPECT_EQ(shipped.eachPointSequence.tweenEasing,
              KVT::UI::KVTTweenerBase::TweenEasing::QuadInOut);

    struct Case {
        const char* text;
        const char* error;
    };
    // Each message names the file and then the path to the offending part, so an error in a long
    // timing file can be found without searching.
    for (const Case& c : std::vector<Case>{
             {"[1]", "t.json: /: not an object"},
             {R"({"exitSequence": {"duration": -1}})",
              "t.json: /exitSequence/duration: not seconds"},
             {R"({"exitSequence": {"easing": "Wobbly"}})",
              "t.json: /exitSequence/easing: not an easing name"},
             {R"({"exitSequence": {"colour": 1}})", "t.json: /exitSequence/colour: unknown part"},
             {R"({"exitSequnce": {}})", "t.json: /exitSequnce: unknown step"},
             {R"({"exitSequence": 2})", "t.json: /exitSequence: not an object"}}) {
        // The string is shared by all the cases, so it is emptied to keep one case's message from
        // passing for the next one's.
        error.clear();
        auto p = RummyScoringLayoutTimingParameters::FromJson(c.text, "t.json", &error);
        EXPECT_EQ(error, c.error) << c.text;
        // A refused value must not get into the result: the step keeps the duration of
        // default-built parameters.
        EXPECT_FLOAT_EQ(p.exitSequence.duration,
                        RummyScoringLayoutTimingParameters{}.exitSequence.duration);
    }
    // A negative delay overlaps the step before; it is allowed.
    error.clear();
    auto overlap = RummyScoringLayoutTimingParameters::FromJson(
        R"({"exitSequence": {"delay": -0.2}})", "t.json", &error);
    EXPECT_EQ(error, "");
    EXPECT_FLOAT_EQ(overlap.exitSequence.delay, -0.2f);
}

// Plays real rounds through the controller and compares what the stage recorded with what the
// model says should have been shown. The three collections at the end grow with each checked
// round.
class ScoringPresentation : public ResultsFixture {
protected:
    // Plays until `rounds` presentations have run, checking each one.
    // (or fewer when `exact` is off and the game ends first).
    void PlayRounds(int players, std::int32_t seed, int rounds, bool exact = true) {
        auto& game = Start(players, seed);
        int checked = 0;
        // The frame limit ends the loop if the game stops making progress; with exact set, the
        // count of checked rounds then reports it.
        for (int frame = 0; frame < 400000 && checked < rounds; ++frame) {
            // The game waits on this screen, so Next is pressed for the person to reach the
            // following round.
            if (screens->showing() == Rummy::Results::RummyResultsScreens::Showing::RoundResults)
                screens->OnNextButton();
            if (screens->showing() == Rummy::Results::RummyResultsScreens::Showing::GameResults)
                break;
            ControllerTest::ControllerFixture::PlayPerson(game);
            // A fatal assertion leaves only the function it stands in, so a failure inside
            // PlayPerson has to be looked for here.
            if (HasFatalFailure()) return;
            // The count is taken right before the frame, so that a difference after it means the
            // presentation began in this very frame.
            const int before = screens->scoringPresentations();
            Frame();
            if (screens->scoringPresentations() == before) continue;
            // A presentation has started: run it to its end.
            const RoundEnd e = ReadRoundEnd(game, stage.places);
            ASSERT_NE(screens->scoringPresentation(), nullptr);
            // The inner limit turns a presentation that never finishes into a failed assertion
            // instead of an endless loop.
            int frames = 0;
            while (screens->scoringPresentation() && frames++ < 2000) Frame();
            ASSERT_EQ(screens->scoringPresentation(), nullptr) << "the presentation never ended";
            EXPECT_EQ(stage.steps, ExpectedSteps(e)) << "round " << checked;
            EXPECT_EQ(stage.winnerTexts, ExpectedWinnerTexts(e)) << "round " << checked;
            std::vector<std::string> losers;
            // Each text reads place, seat, points: the loser in the first place, sitting at seat 1
            // with 17 points, gives "0:1:17".
            for (std::size_t p = 0; p < e.losers.size(); ++p)
                losers.push_back(std::to_string(p) + ":" + std::to_string(e.losers[p]) + ":" +
                                 std::to_string(e.losersPoints[p]));
            EXPECT_EQ(stage.loserTexts, losers);
            // The stage's clean-up count runs on across rounds, as Clear leaves it alone, so it
            // must be one more than the rounds checked before.
            EXPECT_EQ(stage.cleanUps, checked + 1);
            EXPECT_FALSE(stage.cleanedUpCancelled);
            // The records are copied before Clear below empties the stage for the next round.
            outcomes.push_back(e);
            seen.insert(stage.steps.begin(), stage.steps.end());
            scales.push_back(stage.loserScales);
            stage.Clear();
            ++checked;
        }
        if (exact) {
            EXPECT_EQ(checked, rounds);
        }
    }
    std::vector<RoundEnd> outcomes;
    std::set<std::string> seen;
    std::vector<std::vector<float>> scales;
};

// One whole game in a fresh environment, for tests that play several.
struct FreshGame : ScoringPresentation {
    // The test framework declares the body as pure virtual, so a fixture created by hand needs
    // one, even if empty.
    void TestBody() override {}
    std::vector<RoundEnd> Play(int players, std::int32_t seed, int rounds,
                               std::set<std::string>& steps) {
        // The framework runs SetUp and TearDown only for tests it creates itself, so both are
        // called here. A fatal failure in PlayRounds returns only from PlayRounds, and TearDown
        // still runs.
        SetUp();
        PlayRounds(players, seed, rounds, false);
        steps.insert(seen.begin(), seen.end());
        TearDown();
        return outcomes;
    }
};

// Whole games through the controller, two, three and four seats, until their
// rounds have ended every way the presentation tells apart: a computer
// player's win, the person's go-out and the person's Go Rummy. Each round
// plays its steps in order (checked as it ends); together they play every
// step of the timing.
TEST(ScoringPresentationGames, RoundsPlayTheirStepsInOrderAndEveryStepOfTheTimingPlays) {
    // The expected names come from the timing itself, so a step added there must also be played by
    // some round here.
    std::set<std::string> all;
    RummyScoringLayoutTimingParameters timing;
    for (const auto& [name, step] : timing.Steps()) all.insert(std::string(name));
    std::set<std::string> seen;
    bool botWin = false, goOut = false, rummy = false;
    int games = 0;
    // The condition is tested between seeds, so a seed that is begun plays all three table sizes
    // unless a check fails.
    for (std::int32_t seed = 1; seed <= 40 && seen != all; ++seed) {
        for (int players : {3, 2, 4}) {
            // The rounds are returned by value, so the loop may use them although the temporary
            // game is already gone.
            for (const RoundEnd& e : FreshGame().Play(players, seed, 5, seen)) {
                botWin |= e.winner > 0;
                goOut |= e.winner == 0 && !e.rummy;
                rummy |= e.winner == 0 && e.rummy;
            }
            // Stops at the first failure, as further games would most likely repeat it many times
            // over.
            if (::testing::Test::HasFailure()) return;
            ++games;
        }
    }
    // A computer player's win has no step of its own, so the set of steps seen cannot prove that
    // one took place.
    EXPECT_TRUE(botWin && goOut && rummy) << games << " games";
    EXPECT_EQ(seen, all) << games << " games";
}

TEST_F(ScoringPresentation, FourSeatRoundRevealsAndCollectsEveryLoserInSeatOrder) {
    PlayRounds(4, 11, 1);
    ASSERT_EQ(outcomes.size(), 1u);
    // Three losers are certain only when somebody went out; without a winner more seats may still
    // hold cards.
    if (outcomes[0].winner >= 0) {
        EXPECT_EQ(outcomes[0].losers.size(), 3u);
    }
}

TEST_F(ScoringPresentation, LaterLosersNeverGetALargerScaleAndExtraLosersGetNoPlace) {
    // A won four-seat round leaves three losers, so the last of them finds no place. ReadRoundEnd
    // is given the same limit and drops that seat too.
    stage.places = 2;
    stage.fitScales = {0.5f, 0.7f};
    PlayRounds(4, 11, 1);
    ASSERT_EQ(outcomes.size(), 1u);
    // The first loser fits at 0.5; the second would fit at 0.7 but keeps 0.5.
    EXPECT_EQ(scales[0], (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(ScoringPresentation, CancelEndsOnceAndCleansUp) {
    auto& game = Start(2, 7);
    int frame = 0;
    while (screens->scoringPresentations() == 0 && frame++ < 400000) {
        ControllerTest::ControllerFixture::PlayPerson(game);
        if (HasFatalFailure()) return;
        Frame();
    }
    ASSERT_NE(screens->scoringPresentation(), nullptr);
    // The cancel should meet a sequence that is already running, not one that has just been
    // created.
    for (int i = 0; i < 30; ++i) Frame();  // into the presentation
    screens->scoringPresentation()->Cancel(false);
    // The presentation is gone as soon as Cancel returns, without another frame, so a pointer kept
    // from before must not be used.
    EXPECT_EQ(screens->scoringPresentation(), nullptr);
    EXPECT_EQ(stage.cleanUps, 1);
    EXPECT_TRUE(stage.cleanedUpCancelled);
    // The game's own flag has to be released as well; left set, the game would still count as
    // being in its scoring.
    EXPECT_FALSE(game.isRunningRummyScoringFlow);
    // Long enough for a callback left over from the cancelled sequence to fire and be counted as a
    // second clean-up.
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_EQ(stage.cleanUps, 1);  // no second end
}

// A bot's line at the point counting: the presentation holds for it and
// then hides the bubbles; while it runs, the emote system finds where each
// seat's scoring bubble goes, and nowhere once it has ended.
struct PointCountingBanter : ControllerTest::QuietBanter {
    int asked = 0;
    bool PlayBanterAtPointCounting() override {
        ++asked;
        // Answering true says that a line is being spoken, which is what makes the presentation
        // hold.
        return true;
    }
};

TEST_F(ScoringPresentation, ABanterLineHoldsThePresentationAndItsBubbleFindsTheSeat) {
    using Rummy::Results::RummyScoringLayoutController;
    PointCountingBanter banter;
    auto& game = Start(3, 11);
    game.SetReactionServices(&banter, nullptr);
    screens->endOfScoringBanterHoldDuration = 0.5f;
    // Both outputs start with values a failed lookup must not leave behind, so the checks show
    // that it resets them to false and zero.
    bool isWinner = true;
    Engine::Vector2 at{1, 1};
    // The lookup is static and takes no presentation, so it depends on which one is running at the
    // moment; here there is none yet.
    EXPECT_FALSE(RummyScoringLayoutController::TryGetScoringBubbleTarget(0, isWinner, at));
    EXPECT_FALSE(isWinner);
    EXPECT_FLOAT_EQ(at.x, 0);
    int frame = 0;
    while (screens->scoringPresentations() == 0 && frame++ < 400000) {
        ControllerTest::ControllerFixture::PlayPerson(game);
        if (HasFatalFailure()) return;
        Frame();
    }
    auto* presentation = screens->scoringPresentation();
    ASSERT_NE(presentation, nullptr);
    const int winner = presentation->winnerIndex();
    ASSERT_GE(winner, 0) << "this deal's first round has a winner";
    ASSERT_TRUE(RummyScoringLayoutController::TryGetScoringBubbleTarget(winner, isWinner, at));
    EXPECT_TRUE(isWinner);
    EXPECT_FLOAT_EQ(at.y, 200);
    // The lookup goes by seat but the position by place: the loser in place 0 is at x 0 and the
    // one in place 1 at x 10, whichever seats they have.
    for (const auto& [place, seat] : presentation->losingIndexes()) {
        ASSERT_TRUE(RummyScoringLayoutController::TryGetScoringBubbleTarget(seat, isWinner, at));
        EXPECT_FALSE(isWinner);
        EXPECT_FLOAT_EQ(at.x, 10.0f * place);
    }
    // Seats run from 0 to 2 in this game, so seat 3 must be refused even while a presentation
    // runs.
    EXPECT_FALSE(RummyScoringLayoutController::TryGetScoringBubbleTarget(3, isWinner, at))
        << "no fourth seat";
    while (screens->scoringPresentation() && frame++ < 400000) Frame();
    EXPECT_EQ(banter.asked, 1);
    EXPECT_NE(std::find(stage.steps.begin(), stage.steps.end(), "banterHold"), stage.steps.end());
    EXPECT_EQ(std::count(stage.steps.begin(), stage.steps.end(), "banterDismiss"), 1);
    EXPECT_EQ(std::count(stage.steps.begin(), stage.steps.end(), "banterHold"), 1);
    EXPECT_EQ(stage.banterDismissals, 1);
    // The seat that was found during the presentation is refused now, so the ended presentation no
    // longer answers for the lookup.
    EXPECT_FALSE(RummyScoringLayoutController::TryGetScoringBubbleTarget(winner, isWinner, at));
}

}  // namespace
}  // namespace ResultsTest
