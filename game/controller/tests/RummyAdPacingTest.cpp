// The ad decision's pacing: the variable-ratio pattern from remote values and
// the loss-cadence mercy rule.
#include <gtest/gtest.h>

#include "game/controller/RummyAdLossCadence.h"
#include "game/controller/tbx/TBXVariableRatioAdPacing.h"

using Rummy::Controller::RummyAdLossCadence;
using TBX::Common::TBXVariableRatioAdPacing;

namespace {

// One fixed instant is passed as the current time, so the reset time depends on the offsets a test
// adds and not on the clock.
const KVT::System::DateTime kNoon(2026, 12, 27, 12, 0, 0);

// Which of the first n deals may show an ad.
std::vector<int> AllowedDeals(TBXVariableRatioAdPacing& pacing, int n) {
    std::vector<int> allowed;
    for (int deal = 1; deal <= n; ++deal) {
        if (pacing.CanShowVariableRatioAd(kNoon)) {
            // The counter is read after the check, because the check itself may start it over at
            // 1.
            allowed.push_back(pacing.variableRatioAdCounter);
            // A refused check moves the counter on by itself, but an allowed one leaves it, so the
            // caller has to count the shown ad or the next deal would be allowed at the same
            // count.
            pacing.IncrementVariableRatioAdCounter();  // the ad was shown
        }
    }
    return allowed;
}

TEST(VariableRatioAdPacing, APatternAllowsItsCountsAndGrowsByItsLastStep) {
    TBXVariableRatioAdPacing pacing;
    pacing.SetVariableAdPattern(" 3 , 5", true);
    ASSERT_TRUE(pacing.IsEnabled());
    // A check past the reset time would start the counter over at 1 and discard the values set by
    // hand below.
    pacing.variableRatioAdCounterStartTime = kNoon;  // within the reset time
    pacing.variableRatioAdCounter = 3;
    EXPECT_TRUE(pacing.CanShowVariableRatioAd(kNoon));
    pacing.variableRatioAdCounter = 4;
    EXPECT_FALSE(pacing.CanShowVariableRatioAd(kNoon));
    // The refusal at 4 counted the deal, so the next check sees 5, which is in the pattern.
    EXPECT_EQ(pacing.variableRatioAdCounter, 5);
    EXPECT_TRUE(pacing.CanShowVariableRatioAd(kNoon));
    pacing.variableRatioAdCounter = 6;
    EXPECT_FALSE(pacing.CanShowVariableRatioAd(kNoon));
    // Once a count beyond the last given entry has been asked for, the pattern holds twelve
    // entries: 3 and 5, then ten more, each 2 above the one before, up to 25.
    EXPECT_EQ(pacing.variableRatioAdPattern,
              (std::vector<int>{3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25}));
}

TEST(VariableRatioAdPacing, DealsWalkThePatternAndItsExtension) {
    TBXVariableRatioAdPacing pacing;
    pacing.SetVariableAdPattern("1,4", true);
    // The last step is 3, so 7 follows 4. Deals 2, 3, 5 and 6 are refused, and the eighth stops
    // short of 10, the next count allowed.
    EXPECT_EQ(AllowedDeals(pacing, 8), (std::vector<int>{1, 4, 7}));
    // After the reset time the counter starts over.
    pacing.variableRatioAdCounter = 2;
    EXPECT_FALSE(pacing.CanShowVariableRatioAd(kNoon));
    EXPECT_TRUE(pacing.CanShowVariableRatioAd(kNoon + KVT::System::TimeSpan::FromMinutes(61)));
    EXPECT_EQ(pacing.variableRatioAdCounter, 1);
}

TEST(VariableRatioAdPacing, PatternsThatCannotPaceSwitchPacingOff) {
    // A usable pattern needs at least two whole numbers, from 1 up and strictly rising. Here 3,3
    // repeats, 5,3 falls, 4 stands alone, 0 and -1 are too low, and the others hold something that
    // is not a number between commas.
    for (const char* text : {"3,3", "5,3", "4", "3,x", "", "3,,5", "0,2", "-1,2", "3, 5 6"}) {
        TBXVariableRatioAdPacing pacing;
        pacing.SetVariableAdPattern(text, true);
        EXPECT_FALSE(pacing.IsEnabled()) << text;
        EXPECT_FALSE(pacing.CanShowVariableRatioAd(kNoon)) << text;
    }
    TBXVariableRatioAdPacing off;
    off.SetVariableAdPattern("3,5", false);
    EXPECT_FALSE(off.IsEnabled());
}

// With a cadence of 3 the third loss suppresses the ad and the fourth does not. The win restarts
// the count: the three losses after it suppress at the last one, whereas a count carried on from
// four would have reached 6 one loss earlier.
TEST(AdLossCadence, EveryCadenceThLossInARowSuppressesTheAd) {
    RummyAdLossCadence cadence;
    cadence.SetCadence(3);
    std::vector<bool> suppressed;
    for (bool won : {false, false, false, false, true, false, false, false}) {
        // The result is recorded before the question is asked, so the answer covers the game just
        // finished.
        cadence.AdjustAdTiming(won);
        suppressed.push_back(cadence.ShouldSuppressAdDueToAdTimingLosses());
    }
    EXPECT_EQ(suppressed,
              (std::vector<bool>{false, false, true, false, false, false, false, true}));
}

TEST(AdLossCadence, RemoteCadencesAreBroughtIntoOneToTen) {
    struct Case {
        int remote, cadence;
    };
    for (const Case c : {Case{-5, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{10, 10},
                         Case{11, 10}, Case{1000, 10}}) {
        RummyAdLossCadence cadence;
        cadence.SetCadence(c.remote);
        EXPECT_EQ(cadence.adMercyCadence, c.cadence) << c.remote;
    }
    // A cadence of 1 is accepted but means no mercy: taken literally it would suppress the ad
    // after every loss, yet five losses in a row suppress nothing.
    RummyAdLossCadence never;
    never.SetCadence(1);
    for (int i = 0; i < 5; ++i) never.AdjustAdTiming(false);
    EXPECT_FALSE(never.ShouldSuppressAdDueToAdTimingLosses());
}

}  // namespace
