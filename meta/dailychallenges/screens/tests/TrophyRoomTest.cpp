// The trophy room on its real templates with a test manager: the opening
// year and month, year changes, the overview's lines, the tiles' looks and
// the ways out (DAILY_SHOTS=<folder> writes the PNGs).
#include <gtest/gtest.h>

#include <optional>

#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "game/base/tests/recorders/RecordingGameManager.h"
#include "meta/dailychallenges/screens/KVTTrophyRoomPopupController.h"
#include "meta/dailychallenges/screens/tests/DailyChallengesScreensFixture.h"

namespace DailyChallengesScreensTest {
namespace {

using KVT::DailyChallenges::KVTTrophyRoomPopupController;
using KVT::DailyChallenges::TrophyImages;

// Each test drives the same chain: Solve fills the archives, Open builds the room over them, and
// the checks read the room's tiles and overview. Crowns are set before Open, so the room starts
// with them in place.
class TrophyRoomTest : public ::testing::Test, public Fixture {
protected:
    // The base's date is copied once, here. A test that moves the date afterwards has to set
    // serverTime.now as well.
    TrophyRoomTest() { serverTime.now = now; }
    // Returns null when the template or its controller is not found. The object is activated
    // before Init, and the last argument stands in for the app's dismissal: it counts the call and
    // leaves the room alive.
    KVTTrophyRoomPopupController* Open() {
        Engine::Object* o = Instantiate("dailychallenges/KVTTrophyRoom");
        auto* room = o ? o->Find<KVTTrophyRoomPopupController>() : nullptr;
        if (!room) return nullptr;
        o->SetActive(true);
        room->Init(KVT::UI::KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts(),
                   &dc.archives(), [this] { ++dismissed; });
        return room;
    }
    // Both pointers are followed without a check, so Open must have succeeded first.
    KVT::DailyChallenges::KVTSelectedTrophyOverview& Overview(KVTTrophyRoomPopupController& r) {
        return *r.currentlyDisplayedElement->selectedTrophyOverview.Get();
    }

    // The room reads the server's time only with a game manager running.
    struct GameManager : KVT::Testing::RecordingGameManager {
        GameManager() : RecordingGameManager("trophy-room-test") {}
        KVT::Common::KVTGameLogic* gameLogicBase() const override { return nullptr; }
    };
    // Held in an optional so that a test can end the manager's life halfway through while the room
    // stays open.
    std::optional<GameManager> gameManager{std::in_place};
    DailyChallengesTest::SettableServerTime serverTime;
    KVT::Testing::RecordingAudioManager audio;
    int dismissed = 0;
};

TEST_F(TrophyRoomTest, ItOpensOnTheCurrentMonthWithDecemberFirst) {
    Solve(2024, 2, 1, 20);
    dc.archives().SetDataForDay(DateTime(2023, 12, 3), Status::CompletedLate, 1, 1, 1);
    auto* room = Open();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->displayedYear(), 2024);
    EXPECT_TRUE(room->Tile(3)->selected());
    EXPECT_FALSE(room->Tile(2)->selected());
    auto* parent = room->currentlyDisplayedElement->monthTrophyParent.Get();
    // Asserted rather than expected, because the next lines index the first and the last child.
    ASSERT_EQ(parent->ChildCount(), 12u);
    // The children run backwards through the year: index 0 holds month 12 and index 11 holds month
    // 1.
    EXPECT_EQ(parent->Child(0).Find<KVT::DailyChallenges::KVTTrophyMonthButton>()->month(), 12);
    EXPECT_EQ(parent->Child(11).Find<KVT::DailyChallenges::KVTTrophyMonthButton>()->month(), 1);
    EXPECT_EQ(Overview(*room).month, 3);
    EXPECT_EQ(room->currentlyDisplayedElement->yearText->GetText(), "2024");
    // February's silver trophy is tinted and scaled down while its tile is not selected.
    auto* feb = room->Tile(2);
    EXPECT_EQ(feb->trophyImageShown(), TrophyImages::Silver);
    EXPECT_TRUE(feb->trophyView->isDisabled());
    EXPECT_EQ(feb->trophyView->disabledTint, feb->trophyColors.DisabledColor());
    // 2024 is a leap year, so the total is 29. Twenty crowns are enough for silver, while gold
    // takes the whole month.
    EXPECT_EQ(feb->crownCount->GetText(), "20/29");
    EXPECT_FALSE(room->Tile(5)->GetObject().IsActiveSelf()) << "a month that may not be viewed";
    Render("trophy_room_portrait");
}

TEST_F(TrophyRoomTest, TheOverviewCountsTowardsTheNextTrophyOrSaysNoneIsLeft) {
    Solve(2024, 3, 1, 20);
    auto* room = Open();
    auto& overview = Overview(*room);
    EXPECT_EQ(overview.trophyImage, TrophyImages::Silver);
    // Gold needs each of March's 31 days, and 31 - 20 leaves 11.
    EXPECT_EQ(overview.untilNextTrophy, 11);
    EXPECT_EQ(overview.numberUntilNextText->GetText(), "11 more for Gold");
    EXPECT_EQ(overview.solvedText->GetText(), "20 solved");
    EXPECT_TRUE(overview.earnedTrophyRadialAnimation->IsActiveSelf());
    // February has no crowns in this test but can still be played, so the line about the next
    // trophy stays visible. The overview is updated in place, which keeps the reference taken
    // above valid.
    room->Tile(2)->MonthSelected();
    EXPECT_TRUE(overview.numberUntilNextText->GetObject().IsActiveSelf());
    EXPECT_EQ(overview.month, 2);
    EXPECT_FALSE(room->Tile(3)->selected());
    // A month that may no longer be viewed: "no trophy" without one, nothing with one.
    overview.SetSelectedMonth(2023, 11);
    EXPECT_EQ(overview.numberUntilNextText->GetText(), "No trophy this month");
    // Ten crowns are exactly the bronze threshold, the smallest count that gives the month a
    // trophy.
    Solve(2023, 10, 1, 10);
    overview.SetSelectedMonth(2023, 10);
    EXPECT_FALSE(overview.numberUntilNextText->GetObject().IsActiveSelf());
}

TEST_F(TrophyRoomTest, AnEarlierYearSelectsItsFirstViewableMonthOrNone) {
    // In January the playable window reaches back to 1 December, and nothing older is on record.
    // December is therefore the one month of 2023 that may be viewed.
    SetNow(DateTime(2024, 1, 10, 12, 0, 0));
    serverTime.now = now;
    auto* room = Open();
    EXPECT_TRUE(room->currentlyDisplayedElement->previousYearButtonEnabled());
    EXPECT_FALSE(room->currentlyDisplayedElement->nextYearButtonEnabled());
    room->currentlyDisplayedElement->previousYearButton->onClick.Invoke();
    EXPECT_EQ(room->displayedYear(), 2023);
    EXPECT_TRUE(room->Tile(12)->selected());
    EXPECT_EQ(Overview(*room).month, 12);
    // No month of 2021 may be viewed, so no tile is selected and the overview falls back to month
    // 1.
    room->SetYear(2021);
    for (int m = 1; m <= 12; ++m) EXPECT_FALSE(room->Tile(m)->selected()) << m;
    EXPECT_EQ(Overview(*room).month, 1);
    // Resetting drops the chosen year and goes back to the year and month of the current time.
    room->ResetTrophyRoom();
    EXPECT_EQ(room->displayedYear(), 2024);
    EXPECT_TRUE(room->Tile(1)->selected());
}

// The dimmer's tap is tapped through the UI manager where the app shows the
// room (RewardFlowScreensTest).
TEST_F(TrophyRoomTest, TheBackKeyAndTheCloseButtonDismiss) {
    auto* room = Open();
    EXPECT_TRUE(room->HandleBackButtonPressed());
    room->currentlyDisplayedElement->closeButton->onClick.Invoke();
    // One call for each way out. The second is possible because the callback does not destroy the
    // room.
    EXPECT_EQ(dismissed, 2);
}

TEST_F(TrophyRoomTest, WithoutAGameManagerTheRoomTakesTheDevicesClock) {
    auto* room = Open();
    ASSERT_NE(room, nullptr);
    // The clock moves after the room has opened, and the room picks the new time up on the reset.
    // 2031 differs from the opening year, so a stale value would show.
    serverTime.now = DateTime(2031, 5, 1, 12, 0, 0);
    room->ResetTrophyRoom();
    EXPECT_EQ(room->displayedYear(), 2031) << "the server's time";
    // Destroys the manager while serverTime still says 2031, so a room that went on reading the
    // server's time would fail the next check.
    gameManager.reset();
    room->ResetTrophyRoom();
    EXPECT_EQ(room->displayedYear(), KVT::Common::KVTDateTime::Now().Year()) << "the device's";
}

}  // namespace
}  // namespace DailyChallengesScreensTest
