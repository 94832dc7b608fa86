// The calendar grid, its day icons and month background, the trophy meter and
// the month trophies, on the real templates with a test manager; rendered
// offscreen (DAILY_SHOTS=<folder> writes the PNGs).
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesCalendarView.h"
#include "meta/dailychallenges/screens/KVTThemedDailyChallengeUI.h"
#include "meta/dailychallenges/screens/KVTTrophyMeterView.h"
#include "meta/dailychallenges/screens/tests/DailyChallengesScreensFixture.h"

namespace DailyChallengesScreensTest {
namespace {

using KVT::Common::KVTDailyChallengeTrophyType;
using KVT::DailyChallenges::KVTDailyChallengeDayIcon;
using KVT::DailyChallenges::KVTDailyChallengesCalendarView;
using KVT::DailyChallenges::KVTThemedDailyChallengeUI;
using KVT::DailyChallenges::KVTTrophyIcon;
using KVT::DailyChallenges::KVTTrophyMeterView;
using KVT::DailyChallenges::KVTTrophyMonthView;
using KVT::DailyChallenges::TrophyImages;
namespace Methods = KVT::DailyChallenges::TrophyImagesMethods;
using View = KVTTrophyMonthView::TrophyType;

// Takes the calendar and the trophy meter from one portrait panel template and initialises them on
// the same archives, so days marked by Solve reach both. Either pointer stays null if the template
// or the view is not found.
class DailyChallengesViewsTest : public ::testing::Test, public Fixture {
protected:
    DailyChallengesViewsTest() {
        panel = Instantiate("dailychallenges/KVTDailyChallengesCalendarPanelPortrait");
        calendar = panel ? panel->Find<KVTDailyChallengesCalendarView>() : nullptr;
        meter = panel ? panel->FindInChildren<KVTTrophyMeterView>() : nullptr;
        if (calendar) calendar->Init(Clock(), &dc.archives());
        if (meter) meter->Init(&dc.archives());
    }
    // Any type other than Bronze and Silver, None included, answers the gold icon.
    KVTTrophyIcon& Icon(KVTDailyChallengeTrophyType t) {
        return t == KVTDailyChallengeTrophyType::Bronze   ? *meter->bronzeTrophyIcon.Get()
               : t == KVTDailyChallengeTrophyType::Silver ? *meter->silverTrophyIcon.Get()
                                                          : *meter->goldTrophyIcon.Get();
    }
    const KVTTrophyMonthView& ViewOf(KVTDailyChallengeTrophyType t) {
        return *Icon(t).trophyView.Get();
    }
    // Days count from 1 and the list from 0. A day beyond the built grid makes at() throw instead
    // of reading past the end.
    KVTDailyChallengeDayIcon& Day(int day) { return *calendar->activeDays().at(day - 1); }

    KVT::Testing::RecordingAudioManager audio;
    Engine::Object* panel = nullptr;
    KVTDailyChallengesCalendarView* calendar = nullptr;
    KVTTrophyMeterView* meter = nullptr;
};

// Covers each conversion's ordinary values and its limits. Selection matters just for None: a
// selected None becomes SelectedNone, while Silver stays Silver.
TEST(TrophyImagesTest, ConversionsFollowTheirTablesAndRefuseTheRest) {
    EXPECT_EQ(Methods::ToDailyChallengeTrophyType(TrophyImages::SelectedNone),
              KVTDailyChallengeTrophyType::None);
    EXPECT_EQ(Methods::ToDailyChallengeTrophyType(TrophyImages::Gold),
              KVTDailyChallengeTrophyType::Gold);
    EXPECT_THROW(Methods::ToDailyChallengeTrophyType(TrophyImages::Count), std::out_of_range);
    EXPECT_EQ(Methods::GetTrophyImageType(KVTDailyChallengeTrophyType::None, true),
              TrophyImages::SelectedNone);
    EXPECT_EQ(Methods::GetTrophyImageType(KVTDailyChallengeTrophyType::None, false),
              TrophyImages::None);
    EXPECT_EQ(Methods::GetTrophyImageType(KVTDailyChallengeTrophyType::Silver, true),
              TrophyImages::Silver);
    // The cast makes a value the table has no entry for, which must throw rather than pick some
    // image.
    EXPECT_THROW(Methods::GetTrophyImageType(static_cast<KVTDailyChallengeTrophyType>(7), false),
                 std::out_of_range);
    EXPECT_EQ(KVTTrophyMonthView::ConvertTrophyTypeToViewType(KVTDailyChallengeTrophyType::None),
              View::Invalid);
    EXPECT_EQ(KVTTrophyMonthView::ConvertTrophyImageToViewTime(TrophyImages::Bronze), View::Bronze);
    EXPECT_EQ(KVTTrophyMonthView::ConvertTrophyImageToViewTime(TrophyImages::SelectedNone),
              View::Invalid);
    EXPECT_EQ(KVTTrophyMonthView::GetNameForTrophyType(View::Invalid), "");
    // The rectangle crops the texture to the shape of the view, centred. For 800 x 400 half the
    // height is kept, 400 / 800 = 0.5, starting at (1 - 0.5) / 2 = 0.25. The tall view below crops
    // the width in the same way. These fractions are exact in binary, so plain equality works.
    EXPECT_EQ(KVTThemedDailyChallengeUI::UvRectFor(800, 400).y, 0.25f);
    EXPECT_EQ(KVTThemedDailyChallengeUI::UvRectFor(800, 400).height, 0.5f);
    EXPECT_EQ(KVTThemedDailyChallengeUI::UvRectFor(400, 800).x, 0.25f);
    EXPECT_EQ(KVTThemedDailyChallengeUI::UvRectFor(400, 800).width, 0.5f);
}

// Spacers fill the first week before day 1. A month starting on Saturday needs 6; February 2024
// starts on a Thursday and needs 4, for Sunday to Wednesday.
TEST_F(DailyChallengesViewsTest, TheGridStartsWeeksOnSundayAndHasADayIconPerDay) {
    ASSERT_NE(calendar, nullptr);
    calendar->SelectDay(DateTime(2024, 6, 10));  // June 2024 starts on a Saturday
    EXPECT_EQ(calendar->spacerCount(), 6u);
    EXPECT_EQ(calendar->activeDays().size(), 30u);
    calendar->SelectDay(DateTime(2024, 2, 3));
    EXPECT_EQ(calendar->spacerCount(), 4u);
    EXPECT_EQ(calendar->activeDays().size(), 29u);
    EXPECT_EQ(Day(29).DayOfMonth(), 29);
    EXPECT_TRUE(Day(3).IsOn());
}

// Today is 15 March, and the window covers the seven days 16 to 22. The 18th is solved in advance,
// so it can still be tapped but no longer counts as a premium day; the 23rd is the first day
// outside.
TEST_F(DailyChallengesViewsTest, OnlyTheFutureDayWindowIsTappableAheadAndTakesItsColour) {
    Solve(2024, 3, 18, 18);
    Solve(2024, 3, 2, 2, Status::CompletedLate);
    calendar->SelectDay(DateTime(2024, 3, 15));
    EXPECT_TRUE(Day(15).IsCurrentDay());
    EXPECT_FALSE(Day(14).IsCurrentDay());
    EXPECT_TRUE(Day(1).IsInteractable());
    EXPECT_FALSE(Day(15).IsPremiumDay());
    for (int d = 16; d <= 22; ++d) {
        EXPECT_TRUE(Day(d).IsInteractable()) << d;
        EXPECT_EQ(Day(d).IsPremiumDay(), d != 18) << d;
    }
    EXPECT_FALSE(Day(23).IsInteractable());
    EXPECT_FALSE(Day(23).IsPremiumDay());
    // The cell drawn in the future-day colour, a solved day shows its crown.
    EXPECT_EQ(Day(16).colorTargets[0].activeOffColor, Day(16).premiumFutureDateColor);
    // A solved day swaps its number for a crown. The crown image differs by status: index 1 for
    // the 18th, solved on time, and 0 for the 2nd, solved late.
    EXPECT_FALSE(Day(18).label->GetObject().IsActiveSelf());
    EXPECT_TRUE(Day(18).crownImage->GetObject().IsActiveSelf());
    EXPECT_EQ(Day(18).crownImage->GetCurrentHotSwapImageIndex(), 1);  // jeweled
    EXPECT_EQ(Day(2).crownImage->GetCurrentHotSwapImageIndex(), 0);
    EXPECT_TRUE(Day(3).label->GetObject().IsActiveSelf());
    Render("calendar_march");
}

// SelectDay is the program's own way to choose a day and must stay silent, or a screen that
// selects a day in response to the callback would be called again. Switching an icon on stands in
// for the tap.
TEST_F(DailyChallengesViewsTest, OnlyATapOnAnotherDayReportsIt) {
    std::vector<DateTime> picked;
    calendar->SetDaySelectedCallback([&](DateTime d) { picked.push_back(d); });
    calendar->SelectDay(DateTime(2024, 3, 10));
    calendar->SelectDay(DateTime(2024, 3, 12));
    EXPECT_TRUE(picked.empty());
    Day(5).SetIsOn(true);
    // Day 12 is switched off by the same tap, and that change must not be reported as a second
    // pick.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], DateTime(2024, 3, 5));
    EXPECT_FALSE(Day(12).IsOn());
}

// July 2024 starts on a Monday, hence one spacer. The saved list is a copy of the icon pointers,
// so comparing it later shows whether the icons themselves were kept.
TEST_F(DailyChallengesViewsTest, AnotherMonthRebuildsTheGridAndTheSameMonthKeepsIt) {
    calendar->SelectDay(DateTime(2024, 6, 10));
    calendar->SelectDay(DateTime(2024, 7, 1));
    const std::vector<KVTDailyChallengeDayIcon*> july = calendar->activeDays();
    EXPECT_EQ(calendar->spacerCount(), 1u);
    // Solved after the grid was built: the icon keeps its number through the next selection in the
    // same month, and changes when Refresh is called.
    Solve(2024, 7, 2, 2);
    calendar->SelectDay(DateTime(2024, 7, 4));
    EXPECT_EQ(calendar->activeDays(), july);
    EXPECT_TRUE(Day(4).IsOn());
    EXPECT_FALSE(Day(1).IsOn());
    EXPECT_TRUE(Day(2).label->GetObject().IsActiveSelf()) << "no refresh without a rebuild";
    calendar->Refresh();
    EXPECT_FALSE(Day(2).label->GetObject().IsActiveSelf());
}

// February 2023 has 28 days, so 10 solved days read 10/28 and fill the bar by that fraction. Ten
// crowns reach bronze; silver needs 20 and gold the whole month, here 28.
TEST_F(DailyChallengesViewsTest, TheMeterShowsTheMonthAndGreysLockedTrophies) {
    ASSERT_NE(meter, nullptr);
    Solve(2023, 2, 1, 10);
    meter->SetStateImmediate(DateTime(2023, 2, 20), 0);
    EXPECT_EQ(meter->crownCountLabel->GetText(), "10/28");
    EXPECT_FLOAT_EQ(meter->progressBar->Value(), 10.0f / 28.0f);
    EXPECT_TRUE(ViewOf(KVTDailyChallengeTrophyType::Bronze).wreathVisible());
    EXPECT_FALSE(ViewOf(KVTDailyChallengeTrophyType::Bronze).isDisabled());
    for (auto t : {KVTDailyChallengeTrophyType::Silver, KVTDailyChallengeTrophyType::Gold}) {
        EXPECT_FALSE(ViewOf(t).wreathVisible());
        EXPECT_TRUE(ViewOf(t).isDisabled());
    }
    EXPECT_EQ(Icon(KVTDailyChallengeTrophyType::Silver).crownRequirementLabel->GetText(), "20");
    EXPECT_EQ(Icon(KVTDailyChallengeTrophyType::Gold).crownRequirementLabel->GetText(), "28");
    // Zero crowns hide the bar's fill.
    meter->SetStateImmediate(DateTime(2024, 1, 5), 0);
    EXPECT_FALSE(meter->progressBar->FillRect()->GetObject().IsActiveSelf());
    EXPECT_EQ(meter->crownCountLabel->GetText(), "0/31");
}

// The second argument is added to the solved count: 20 solved days with -1 show 19/30, the state
// before the latest crown. Animating to 0 then crosses the silver limit of 20.
TEST_F(DailyChallengesViewsTest, TheLastCrownFillsTheBarAndCelebratesTheTrophyItReachedOnce) {
    Solve(2024, 4, 1, 20);
    const DateTime april(2024, 4, 20);
    meter->SetStateImmediate(april, -1);
    EXPECT_EQ(meter->crownCountLabel->GetText(), "19/30");
    EXPECT_TRUE(ViewOf(KVTDailyChallengeTrophyType::Bronze).wreathVisible());
    EXPECT_FALSE(ViewOf(KVTDailyChallengeTrophyType::Silver).wreathVisible());
    int completed = 0;
    meter->AnimateState(april, 0, [&] { ++completed; });
    // The label changes at once, before any step runs; the bar, the wreath and the completion
    // callback are checked after the animation has had its steps.
    EXPECT_EQ(meter->crownCountLabel->GetText(), "20/30");
    Steps(30);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(meter->progressBar->Value(), 20.0f / 30.0f);
    EXPECT_TRUE(ViewOf(KVTDailyChallengeTrophyType::Silver).wreathVisible());
    // The wreath moves to the highest trophy reached, so bronze loses it though its limit is still
    // met.
    EXPECT_FALSE(ViewOf(KVTDailyChallengeTrophyType::Bronze).wreathVisible());
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "trophyEarnedOnMeter"), 1);
    Render("meter_april_silver");
}

// All 31 days of March are solved, which meets all three limits, yet one trophy carries the
// wreath.
TEST_F(DailyChallengesViewsTest, AFullMonthDecoratesGoldOnlyAndTheBadgeWaitsForTheTrophyRoom) {
    Solve(2024, 3, 1, 31);
    meter->SetStateImmediate(DateTime(2024, 3, 31), 0);
    EXPECT_TRUE(ViewOf(KVTDailyChallengeTrophyType::Gold).wreathVisible());
    EXPECT_FALSE(ViewOf(KVTDailyChallengeTrophyType::Silver).wreathVisible());
    EXPECT_FALSE(ViewOf(KVTDailyChallengeTrophyType::Bronze).wreathVisible());
    EXPECT_TRUE(meter->hasBadge());
    dc.hasViewedFirstTrophy = true;
    // Setting the flag alone doesn't change the meter; the badge is worked out again in this call.
    meter->UpdateButtonBadge();
    EXPECT_FALSE(meter->hasBadge());
}

// With seasonal icons off, every month shares the default art. Loading another trophy type for the
// same month must therefore keep the four loaded assets and change just the material and tint.
TEST_F(DailyChallengesViewsTest, AMonthTrophyLoadsTheDefaultArtOnceAndOnlySwapsColours) {
    // ViewOf answers a const view for the checks; this test has to load into it, and the view
    // itself is not a const object.
    auto& view = const_cast<KVTTrophyMonthView&>(ViewOf(KVTDailyChallengeTrophyType::Bronze));
    EXPECT_EQ(KVTTrophyMonthView::GetTrophyImageMonthAbbreviation(5), "def");
    EXPECT_EQ(KVTTrophyMonthView::GetMonthFoldername(5), "Default");
    view.LoadTrophy(5, View::Bronze, true, false);
    EXPECT_EQ(view.loadedAssetCount(), 4u) << "trophy, both wreath halves and the crown";
    EXPECT_EQ(view.GetRelativeAssetBundlePathForCurrentMonth(), "dailychallenges_trophies_def");
    const auto* sprite = &*view.trophyMain->GetSprite();
    const auto before = sprite->GetTexture();
    view.LoadTrophy(5, View::Gold, true, true);
    EXPECT_EQ(view.loadedAssetCount(), 4u);
    EXPECT_EQ(view.trophyMain->GetSprite()->GetTexture(), before);
    EXPECT_EQ(view.trophyMain->GetMaterial(), view.data.goldMaterial);
    // The last argument asks for the disabled look, which shows as a tint over the gold material.
    EXPECT_EQ(view.trophyMain->GetColor(), view.disabledTint);
    // The static name functions follow this flag on the manager, so the same month 5 now answers
    // its own name. Month 13 doesn't exist and still falls back to the default.
    dc._useSeasonalTrophyIcons = true;
    EXPECT_EQ(KVTTrophyMonthView::GetTrophyImageMonthAbbreviation(5), "may");
    EXPECT_EQ(KVTTrophyMonthView::GetMonthFoldername(12), "December");
    EXPECT_EQ(KVTTrophyMonthView::GetTrophyImageMonthAbbreviation(13), "def");
}

// The fixture registers a theme for each month from 1 to 12, so month 6 is found. Setting the same
// theme again must keep its texture, and unloading must clear both the texture and the theme.
TEST_F(DailyChallengesViewsTest, TheBackgroundFollowsTheMonthTheme) {
    auto* themed = panel->FindInChildren<KVTThemedDailyChallengeUI>();
    ASSERT_NE(themed, nullptr);
    themed->SetTheme(6);
    ASSERT_NE(themed->theme(), nullptr);
    EXPECT_EQ(themed->theme()->_month, 6);
    const auto texture = themed->background->GetTexture();
    ASSERT_NE(texture, nullptr);
    themed->SetTheme(6);
    EXPECT_EQ(themed->background->GetTexture(), texture);
    themed->UnloadCurrentTheme();
    EXPECT_EQ(themed->background->GetTexture(), nullptr);
    EXPECT_EQ(themed->theme(), nullptr);
}

}  // namespace
}  // namespace DailyChallengesScreensTest
