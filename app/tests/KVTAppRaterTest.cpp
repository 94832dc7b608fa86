// The rate prompt's schedule across a cycle and into the next, and its stored values.
#include <gtest/gtest.h>

#include "app/prompts/KVTAppRater.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using KVT::Common::KVTAppRater;
using KVT::System::DateTime;

const DateTime kStart(2025, 3, 1);
DateTime Day(double d) {
    return kStart.AddDays(d);
}

TEST(KVTAppRaterTest, NewPlayerScheduleOneWindowEachAndANewCycleAYearLater) {
    KVTAppRater rater;
    rater.SetupWithListOfPromptDays(3, 365, {0, 3, 7});
    rater.Reset(kStart);
    int presented = 0;
    rater.present = [&] { ++presented; };
    struct Step {
        double day;
        bool shown;
    } steps[] = {{0.1, true},  {1, false},  {2.9, false}, {3.2, true},    {5, false},
                 {6.9, false}, {7.5, true}, {60, false},  {372.4, false}, {372.6, true}};
    for (const auto& s : steps) EXPECT_EQ(rater.Show(Day(s.day)), s.shown) << "day " << s.day;
    EXPECT_EQ(presented, 4);
    EXPECT_EQ(rater.numPromptsShown, 1) << "the last prompt opened a new cycle";
}

TEST(KVTAppRaterTest, RatingStopsPromptsUntilTheNextCycle) {
    KVTAppRater rater;
    rater.SetupWithListOfPromptDays(0, 14, {0});
    rater.Reset(kStart);
    ASSERT_TRUE(rater.Show(Day(0)));
    rater.rated = true;
    EXPECT_FALSE(rater.Show(Day(13)));
    EXPECT_TRUE(rater.Show(Day(14)));
    EXPECT_FALSE(rater.rated);

    KVT::Common::KVTDictionaryStorage store;
    rater.dontShowAgain = true;
    rater.SaveMyData(store);
    KVTAppRater loaded;
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.startDateTime, Day(14));
    EXPECT_EQ(loaded.lastPromptShownDateTime, Day(14));
    EXPECT_EQ(loaded.numPromptsShown, 1);
    EXPECT_TRUE(loaded.dontShowAgain);
}

TEST(KVTAppRaterTest, ANoPromptStretchIsNeverDue) {
    KVTAppRater rater;
    rater.SetupWithListOfPromptDays(0, 365, {-1, 3});
    rater.Reset(kStart);
    EXPECT_FALSE(rater.ShouldShowNow(Day(2)));
    EXPECT_TRUE(rater.ShouldShowNow(Day(3)));
}

}  // namespace
