// The daily challenges screen on its real templates with a test manager:
// day and month selection, the best day of a month, drags and greyed month
// buttons, the details of a day, the first showing and the reminders switch;
// rendered offscreen (DAILY_SHOTS=<folder> writes the PNGs).
#include <gtest/gtest.h>

#include <algorithm>

#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesController.h"
#include "meta/dailychallenges/screens/tests/DailyChallengesScreensFixture.h"

namespace DailyChallengesScreensTest {
namespace {

using KVT::DailyChallenges::KVTDailyChallengesController;
using KVT::DailyChallenges::KVTDailyChallengesElements;

// Builds the screen from its menu template and counts the callbacks it makes. The audio and
// message recorders are members, so they exist before the constructor body creates the screen that
// may use them.
class DailyChallengesScreenTest : public ::testing::Test, public Fixture {
protected:
    DailyChallengesScreenTest() {
        auto t = world.GetResources().Load<Engine::ObjectTemplate>(
            "dailychallenges/KVTDailyChallengesMenu");
        Engine::Object* o = t ? world.Instantiate(*t, canvasObject) : nullptr;
        screen = o ? o->Find<KVTDailyChallengesController>() : nullptr;
        // A template that fails to load leaves the screen null, which the first test asserts
        // against.
        if (!screen) return;
        screen->services.viewStack = ui.get();
        screen->services.attemptDisplayMonthExpirationPopup = [this] { ++expiryPopups; };
        screen->Init(KVT::UI::KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts(),
                     Clock(), &dc.archives());
        screen->SetHelpButtonCallback([this] { ++helps; });
        screen->SetPlayButtonCallback([this] { ++plays; });
        // Activated last, when the services and callbacks are in place.
        o->SetActive(true);
    }
    KVTDailyChallengesElements& E() { return *screen->currentlyDisplayedElement; }
    std::vector<KVT::DailyChallenges::KVTDailyChallengeDayIcon*> Days() {
        return E().calendar->activeDays();
    }

    KVT::Testing::RecordingAudioManager audio;
    KVT::Testing::RecordingUIManager messages;
    KVTDailyChallengesController* screen = nullptr;
    int helps = 0, plays = 0, expiryPopups = 0;
};

// The icon lists hold pointers, so equal lists mean that the same icons were kept rather than
// equal ones built anew. February 2024 is in a leap year: 12 solved days read 12/29 and the
// rebuilt grid has 29 icons.
TEST_F(DailyChallengesScreenTest, ADayOfTheMonthKeepsTheGridAndAnotherMonthRebuildsIt) {
    ASSERT_NE(screen, nullptr);
    Solve(2024, 2, 1, 12);
    screen->SelectDay(DateTime(2024, 3, 15));
    const auto march = Days();
    EXPECT_EQ(E().headerLabel->GetText(), "March");
    EXPECT_EQ(E().trophyMeter->crownCountLabel->GetText(), "0/31");
    screen->SelectDay(DateTime(2024, 3, 9));
    EXPECT_EQ(Days(), march);
    EXPECT_EQ(screen->selectedDay(), DateTime(2024, 3, 9));
    screen->SelectDay(DateTime(2024, 2, 20));
    EXPECT_EQ(E().headerLabel->GetText(), "February");
    EXPECT_EQ(E().trophyMeter->crownCountLabel->GetText(), "12/29");
    EXPECT_EQ(Days().size(), 29u);
}

// The fixture's clock stands at 15 March 2024. With 20 to 29 February solved the best day is the
// 19th; with 13 to 15 March solved it is the 12th, as later days of the current month don't count.
TEST_F(DailyChallengesScreenTest, AMonthOpensOnItsBestDay) {
    Solve(2024, 2, 20, 29);
    Solve(2024, 3, 13, 15);
    struct Case {
        DateTime month, best;
    } cases[] = {
        {DateTime(2024, 2, 1), DateTime(2024, 2, 19)},  // latest unsolved of a past month
        {DateTime(2024, 3, 1), DateTime(2024, 3, 12)},  // latest unsolved up to today
        {DateTime(2024, 4, 10), DateTime(2024, 4, 1)},  // a later month opens on its first day
    };
    for (const auto& c : cases) EXPECT_EQ(E().GetBestDayForMonth(c.month), c.best);
    // February is now solved from end to end, so there is no unsolved day left and the answer is
    // its last day.
    Solve(2024, 2, 1, 19);
    EXPECT_EQ(E().GetBestDayForMonth(DateTime(2024, 2, 1)), DateTime(2024, 2, 29));
}

// At 320 dpi the threshold is 40 x 320 / 160 = 80 pixels: an event of 70 changes nothing, one of
// 100 does. Dragging right goes to the earlier month.
TEST_F(DailyChallengesScreenTest, ADragOfOneLongEventChangesTheMonthOnce) {
    world.GetScreen().SetDpi(320);
    screen->SelectDay(DateTime(2024, 3, 15));
    std::vector<DateTime> months;
    screen->onMonthSelected.AddListener([&](DateTime m) { months.push_back(m); });
    Engine::UI::PointerEventData drag;
    drag.delta = {70, 0};  // below 40 x 320 / 160
    E().draggableCalendarRegion->OnDrag(drag);
    EXPECT_EQ(screen->selectedDay().Month(), 3);
    drag.delta = {100, 10};
    E().draggableCalendarRegion->OnDrag(drag);
    // Still the same drag, so a second long event must not move on another month. Nothing in
    // February is solved, which is why its best day is the 29th.
    E().draggableCalendarRegion->OnDrag(drag);
    EXPECT_EQ(screen->selectedDay(), DateTime(2024, 2, 29));
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months[0], DateTime(2024, 2, 1));
    // Ending the drag lets the next one act. That one would lead to January, so the month stays
    // and a message box appears instead.
    E().draggableCalendarRegion->OnEndDrag(drag);
    // Two months back may not be viewed: the greyed button explains itself.
    E().draggableCalendarRegion->OnDrag(drag);
    EXPECT_EQ(screen->selectedDay().Month(), 2);
    ASSERT_EQ(messages.messageBoxes.size(), 1u);
    EXPECT_EQ(messages.messageBoxes[0].message, "There are no earlier challenges to show.");
    EXPECT_TRUE(messages.messageBoxes[0].button2Hidden);
}

// Selects days that differ in status or date and checks the texts, colours and buttons each one
// gets: two solved past days, today unsolved, and a day two days ahead.
TEST_F(DailyChallengesScreenTest, TheDetailsFollowTheDaysStatus) {
    Solve(2024, 3, 10, 10);
    Solve(2024, 3, 11, 11, Status::CompletedLatePerfect);
    screen->SelectDay(DateTime(2024, 3, 10));
    EXPECT_EQ(E().solvedStateLabel->GetText(), "Won");
    EXPECT_EQ(E().solvedStateLabel->GetColor(), E().solvedOnTimeLabelColor);
    EXPECT_EQ(E().solvedIcon->GetCurrentHotSwapImageIndex(), 3);
    EXPECT_EQ(E().playButton->label->GetText(), "Deal Again");
    EXPECT_FALSE(E().todayLabel->GetObject().IsActiveSelf()) << "a past day";
    screen->SelectDay(DateTime(2024, 3, 11));
    EXPECT_EQ(E().solvedStateLabel->GetText(), "Flawless!");
    EXPECT_EQ(E().solvedStateLabel->GetColor(), Engine::Color(1, 1, 1, 1));
    screen->SelectDay(DateTime(2024, 3, 15));
    EXPECT_EQ(E().solvedStateLabel->GetText(), "Not won yet");
    EXPECT_EQ(E().todayLabel->GetText(), "Today");
    EXPECT_EQ(E().playButton->label->GetText(), "Play");
    EXPECT_TRUE(E().playButtonParent->IsActiveSelf());
    EXPECT_FALSE(E().premiumButtonParent->IsActiveSelf());
    // A day of the future-day window plays through the future-day button.
    screen->SelectDay(DateTime(2024, 3, 17));
    EXPECT_EQ(E().todayLabel->GetText(), "Coming up");
    EXPECT_FALSE(E().playButtonParent->IsActiveSelf());
    EXPECT_TRUE(E().premiumButtonParent->IsActiveSelf());
    EXPECT_EQ(E().premiumButton->label->GetText(), "Play");
    // The future-day button has to reach the same play callback as the ordinary one, so the shared
    // counter goes up.
    E().premiumButton->onClick.Invoke();
    EXPECT_EQ(plays, 1);
    screen->SelectDay(DateTime(2024, 3, 15));
    screen->ViewWillBeShown();
    Steps(3);
    Render("daily_challenges_portrait");
}

// Each showing runs one of the two. The first runs the help callback and sets the viewed flag;
// with the flag set, the second leaves help alone and asks for the expiry popup.
TEST_F(DailyChallengesScreenTest, TheFirstShowingRunsTheTutorialThenTheMonthExpiryPopup) {
    screen->SelectDay(DateTime(2024, 3, 15));
    screen->ViewWasShown();
    EXPECT_EQ(helps, 1);
    EXPECT_EQ(expiryPopups, 0);
    EXPECT_TRUE(dc.hasViewedDailyChallengeMenu);
    screen->ViewWasShown();
    EXPECT_EQ(helps, 1);
    EXPECT_EQ(expiryPopups, 1);
}

// The screen has two reminder switches for one setting. Turning one off must update the manager
// and the other switch.
TEST_F(DailyChallengesScreenTest, SwitchingRemindersOffKeepsBothSwitchesInStepAndTheBackKeyCloses) {
    dc.notificationsEnabled = true;
    screen->SelectDay(DateTime(2024, 3, 15));
    screen->ViewWillBeShown();
    EXPECT_TRUE(E().notificationsToggle->IsOn());
    EXPECT_TRUE(E().notificationsToggleFutureDays->IsOn());
    E().notificationsToggle->SetIsOn(false);
    EXPECT_FALSE(dc.notificationsEnabled);
    EXPECT_FALSE(E().notificationsToggleFutureDays->IsOn());
    // Exactly one sound: bringing the second switch into step must not count as another change by
    // the player.
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "defaultSettingChangedSound"),
              1);
    // The back key has to run the done callback once and report itself handled.
    int done = 0;
    screen->SetDoneButtonCallback([&] { ++done; });
    EXPECT_TRUE(screen->HandleBackButtonPressed());
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace DailyChallengesScreensTest
