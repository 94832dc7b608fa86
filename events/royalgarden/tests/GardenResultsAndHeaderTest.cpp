// The small views: the results block's counter and time text and the
// can-landing sound choice.
#include <gtest/gtest.h>

#include "events/royalgarden/KVTRoyalGardenAudioHooks.h"
#include "events/royalgarden/KVTRoyalGardenResultsScreenElement.h"
#include "events/royalgarden/tests/RoyalGardenFixture.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

// Drives the results block and the audio hooks as plain objects, with nothing rendered. The block
// takes its can count from the started manager and its time text from the fixture's clock, so a
// test sets those first and then reads the labels. Button clicks are judged by the dismiss
// callback, the analytics event and the hub's recorded calls. The hook lookup needs no manager and
// runs without the fixture.
class GardenResultsAndHeaderTest : public RoyalGardenFixture {};

TEST_F(GardenResultsAndHeaderTest, TheResultsBlockCountsWithItsOffsetAndShowsTheTimeLeft) {
    auto& m = Started();
    m.SetWateringCanCount(10);
    KVTRoyalGardenResultsScreenElement block;
    block.Init();
    EXPECT_EQ(block.wateringCanCounterLabel, "10");
    EXPECT_EQ(block.buttonCtaLabel, "<ROYAL_GARDEN_EVENT_WATER_THE_GARDEN>");
    // The offset is added to the count, 10 + (-3) = 7, and the label changes at once without a
    // second Init.
    block.SetBadgeNumberOffset(-3);
    EXPECT_EQ(block.wateringCanCounterLabel, "7");
    const DateTime end(2026, 6, 15);
    clock.Set(end - TimeSpan::FromHours(25));
    block.UpdateEventTimeText();
    EXPECT_EQ(block.eventTimeRemainingLabel, "<DH 1 1>");
    // Exactly one day still takes the hours-and-minutes form; 25 hours above already takes the
    // days form.
    clock.Set(end - TimeSpan::FromHours(24));
    block.UpdateEventTimeText();
    EXPECT_EQ(block.eventTimeRemainingLabel, "<HM 24 0>");  // not the hours component, 0
    // 135 minutes split into 2 hours and 15 minutes.
    clock.Set(end - TimeSpan::FromMinutes(135));
    block.UpdateEventTimeText();
    EXPECT_EQ(block.eventTimeRemainingLabel, "<HM 2 15>");
    KVTRoyalGardenResultsScreenElement::SetAfterGamePromptCheck(true);
    EXPECT_TRUE(KVTRoyalGardenResultsScreenElement::checkedAfterGamePrompt);
    // The flag is static and outlives the block, so it is put back for whichever test runs next in
    // this process.
    KVTRoyalGardenResultsScreenElement::SetAfterGamePromptCheck(false);
}

TEST_F(GardenResultsAndHeaderTest, TheResultsButtonOpensTheGardenOrElseTheHub) {
    hub.emplace();
    auto& m = Started();
    KVTRoyalGardenResultsScreenElement block;
    bool dismissed = false;
    block.dismissResultsScreen = [&] { dismissed = true; };
    block.OnRoyalGardenButtonClicked();
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(analytics.events.back().parameters.at("parameter_screen_entry_point"),
              "ResultsScreen");
    // With no active event there is no garden to open, so the same click falls through to the hub.
    m.activeEvents.clear();
    block.OnRoyalGardenButtonClicked();
    EXPECT_EQ(hub->calls.back(), "show hub");
}

TEST(GardenAudioHooks, LandingSoundsBeyondTheArrayRepeatTheLast) {
    const KVTRoyalGardenAudioHooks hooks;
    EXPECT_EQ(hooks.GetRoyalGardenWateringCanEarnedHitAudioHook(0),
              "royalGardenWateringCansEarnedHit0");
    EXPECT_EQ(hooks.GetRoyalGardenWateringCanEarnedHitAudioHook(1),
              "royalGardenWateringCansEarnedHit1");
    EXPECT_EQ(hooks.GetRoyalGardenWateringCanEarnedHitAudioHook(2),
              "royalGardenWateringCansEarnedHit2");
    // Three sounds exist, for indices 0 to 2, so index 19 is held at 2.
    EXPECT_EQ(hooks.GetRoyalGardenWateringCanEarnedHitAudioHook(19),
              "royalGardenWateringCansEarnedHit2");
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
