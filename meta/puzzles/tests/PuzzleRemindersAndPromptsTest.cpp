// The puzzle manager's reminders, settings, prompts, analytics parameter and
// award step, through a test subclass with recording managers.
#include <gtest/gtest.h>

#include <string>

#include "meta/puzzles/KVTIPuzzleProgressView.h"
#include "meta/puzzles/KVTPuzzlePieceAwardSequence.h"
#include "meta/puzzles/tests/PuzzleTestSupport.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using KVT::Common::KVTNotificationValue;
using KVT::System::DateTime;
using KVT::System::DateTimeKind;
using KVT::Testing::PuzzleScene;

// The clock stands at noon on 5 March 2024, so each reminder falls at 20:00 on that date plus its
// number of days; 30 gives 4 April. The scene's one unfinished puzzle meets the condition that
// puzzles remain.
TEST(PuzzleReminders, FiveRemindersAtTheHourOfTheirDaysWhileTurnedOnAndPuzzlesRemain) {
    PuzzleScene s({{4, 4}});
    s.manager.DoFirstUpdate();
    EXPECT_TRUE(s.manager.GetLocalNotificationsToSchedule().empty());  // off by default
    s.manager.SetPuzzlePieceNotificationsEnabled(true);
    ASSERT_TRUE(s.manager.puzzlePieceNotificationsEnabled());
    const auto list = s.manager.GetLocalNotificationsToSchedule();
    // Stops the test on a wrong count, since the loop uses the list's size to index the five
    // entries of `days`.
    ASSERT_EQ(list.size(), 5u);
    const int days[] = {1, 2, 3, 7, 30};
    for (std::size_t k = 0; k < list.size(); ++k) {
        const auto& n = list[k];
        SCOPED_TRACE(k);
        // Request codes run from 10 to 14, one for each reminder, while the notification id is -1
        // for all of them.
        EXPECT_EQ(n.requestCode, 10 + static_cast<int>(k));
        EXPECT_EQ(n.notificationID, -1);
        EXPECT_EQ(n.notificationChannelID, "PuzzlePieceNotificationChannelID");
        EXPECT_EQ(n.fireDate, DateTime(2024, 3, 5, 20, 0, 0).AddDays(days[k]));
        EXPECT_EQ(n.badgeCount, 1);
        ASSERT_TRUE(n.userInfo);
        EXPECT_EQ(n.userInfo->at("isPuzzlePieceReminder"), KVTNotificationValue(true));
        // The interval travels with the reminder as a count of days, the same number that set its
        // fire date.
        EXPECT_EQ(n.userInfo->at("parameter_notification_time_interval"),
                  KVTNotificationValue(std::int64_t{days[k]}));
    }
    // The platform withdrew the permission: the check at resume turns them off.
    s.notifications.permissionStatus =
        KVT::Common::KVTINotificationManager::PermissionStatus::Denied;
    s.manager.OnAppResume();
    EXPECT_FALSE(s.manager.puzzlePieceNotificationsEnabled());
}

TEST(PuzzleReminders, VisualsOffTurnsRemindersOffAndARefusalOffersTheSettingsPage) {
    PuzzleScene s({{4, 4}});
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    s.manager.DoFirstUpdate();
    s.manager.SetPuzzlePieceNotificationsEnabled(true);
    // The recorder is installed just for the first switch-on, so the single event must come from
    // there. Removing it here also keeps the global pointer from outliving this local object.
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "TurnedOnPuzzleNotifications");
    EXPECT_EQ(analytics.events[0].services, KVT::Platform::AnalyticsServices::TreasureData);
    s.manager.SetPuzzlePieceVisualsEnabled(false);
    EXPECT_FALSE(s.manager.puzzlePieceNotificationsEnabled());
    // Reminders depend on the visuals: the request is dropped and the setting stays off until the
    // visuals are on again.
    s.manager.SetPuzzlePieceNotificationsEnabled(true);  // visuals still off
    EXPECT_FALSE(s.manager.puzzlePieceNotificationsEnabled());

    s.manager.SetPuzzlePieceVisualsEnabled(true);
    // From here on the recording manager refuses when permission is requested.
    s.notifications.grantOnRegister = false;
    // Stays empty until the callback runs, so the check below tells a refusal from a callback that
    // never came.
    std::optional<bool> granted;
    s.manager.EnablePuzzlePieceNotifications([&](bool g) { granted = g; }, true);
    EXPECT_EQ(granted, false);
    EXPECT_FALSE(s.manager.puzzlePieceNotificationsEnabled());
    ASSERT_EQ(s.ui.messageBoxes.size(), 1u);
    // Taken as a copy, because an action that opened another box could move the vector's elements
    // while it runs.
    auto box = s.ui.messageBoxes.back();
    EXPECT_EQ(box.title, "ALLOW_NOTIFICATIONS_TITLE");
    // Calling an empty `std::function` throws, so the test stops here if the button has no action.
    ASSERT_TRUE(box.button2.action);
    box.button2.action();  // YES: on, and the system page opens
    // `grantOnRegister` is still false at this point, so the setting follows the button and not a
    // new grant.
    EXPECT_TRUE(s.manager.puzzlePieceNotificationsEnabled());
}

// Each attempt returns whether it showed its prompt. A repeated attempt returns false, which is
// how the once-only rule is checked for both prompts.
TEST(PuzzlePrompts, TheFirstPieceExplanationShowsOnceAndTheEndOfContentOnlyAtTheEnd) {
    PuzzleScene s({{2, 2}});
    s.manager.DoFirstUpdate();
    EXPECT_TRUE(s.manager.AttemptToShowFirstPieceEarnedExplanationPopup());
    EXPECT_FALSE(s.manager.AttemptToShowFirstPieceEarnedExplanationPopup());
    ASSERT_EQ(s.ui.messageBoxes.size(), 1u);
    EXPECT_TRUE(s.ui.messageBoxes[0].button2Hidden);
    EXPECT_EQ(s.ui.messageBoxes[0].image,
              "Message Box Images/img_KVT_ui_v5_img_messagebox_puzzle_piece");
    EXPECT_FALSE(s.manager.AttemptToShowEndOfContentPrompt());  // a puzzle remains
    s.manager.AwardNewPieceIfPossible();
    // One of four pieces has been awarded so far. This call finishes the puzzle as a whole, and as
    // it is the scene's only one, none remains afterwards.
    s.manager.AwardInProgressPuzzle(false);
    EXPECT_TRUE(s.manager.AttemptToShowEndOfContentPrompt());
    EXPECT_FALSE(s.manager.AttemptToShowEndOfContentPrompt());
    EXPECT_EQ(s.ui.messageBoxes.back().title, "GREAT_JOB");
}

// A null result asks whether a win would earn a piece, which is yes here while the puzzle features
// are on. With a result, its `pieceAdded` decides: the second case passes one without a piece, so
// the parameter must be absent.
TEST(PuzzleAnalytics, ADealIsAPuzzleDealWhenItsWinEarnsOrWouldEarnAPiece) {
    PuzzleScene s({{4, 4}});
    s.manager.DoFirstUpdate();
    struct Case {
        bool features;
        bool withResult;
        bool pieceAdded;
        bool expected;
    };
    for (const Case c : {Case{true, false, false, true}, Case{true, true, false, false},
                         Case{true, true, true, true}, Case{false, false, false, false}}) {
        // The manager takes this switch from the recording game manager, so it has to be set
        // before each call.
        s.game.puzzleFeatures = c.features;
        KVT::Common::KVTPuzzleUpdateResult result;
        result.pieceAdded = c.pieceAdded;
        std::map<std::string, std::string, std::less<>> p;
        s.manager.AddPuzzleDealParameters(p, c.withResult ? &result : nullptr);
        EXPECT_EQ(p.count("parameter_puzzledeal") == 1, c.expected)
            << c.features << c.withResult << c.pieceAdded;
    }
}

// A view that plays nothing: it notes what it was asked to show and keeps the completion callback,
// so the test decides when the animation ends. Both start methods store into the same `complete`,
// and the later call replaces the earlier one.
struct RecordingView : KVT::Common::KVTIPuzzleProgressView {
    void StartPieceAwardAnimationSequence(const KVT::Common::KVTPuzzleUpdateResult& r,
                                          std::function<void()> onComplete) override {
        awarded = r.pieceAddedIndex;
        complete = std::move(onComplete);
    }
    void StartPuzzleAwardWithoutPieceAnimationSequence(const KVT::Common::KVTPuzzleUpdateResult&,
                                                       std::function<void()> onComplete) override {
        withoutPiece = true;
        complete = std::move(onComplete);
    }
    float GetPuzzleAwardAnimationDuration() const override { return 3.5f; }
    void AdvanceAnimation(bool isScreenSizeChange) override {
        advances.push_back(isScreenSizeChange);
    }
    // Stays at -1 until a piece award starts, which no valid piece index can match.
    int awarded = -1;
    bool withoutPiece = false;
    std::function<void()> complete;
    std::vector<bool> advances;
};

// The step hands the award to the view and waits for the view's callback. Skipping or cancelling
// must not finish it early, because the flow behind the step would then go on while the animation
// still plays.
TEST(PuzzleAwardStep, TheStepPlaysOnTheManagersViewAndEndsWhenTheViewDoes) {
    PuzzleScene s({{4, 4}});
    RecordingView view;
    // The view is set before the step is created, so the step has one to play on.
    s.manager.puzzleProgressView = &view;
    s.manager.DoFirstUpdate();
    const auto result = s.manager.AwardNewPieceIfPossible();
    const auto step = s.manager.CreatePuzzlePieceAwardSequence(result);
    EXPECT_FALSE(step->canBeSkipped());
    EXPECT_FALSE(step->canBeAutoSkipped());
    EXPECT_FLOAT_EQ(step->GetDuration(), 3.5f);
    bool done = false;
    step->StartSequence([&] { done = true; });
    EXPECT_EQ(view.awarded, result.pieceAddedIndex);
    step->SkipSequence();
    step->CancelSequence(true, true);
    EXPECT_FALSE(done);
    // AdvanceAnimation is called through the concrete class, and the cast also checks that the
    // manager creates that kind of step.
    auto* kinded = dynamic_cast<KVT::Common::KVTPuzzlePieceAwardSequence*>(step.get());
    ASSERT_TRUE(kinded);
    kinded->AdvanceAnimation(false);
    kinded->AdvanceAnimation(true);
    EXPECT_EQ(view.advances, (std::vector<bool>{false, true}));
    view.complete();
    EXPECT_TRUE(done);

    // Without a view the step ends at its first update.
    s.manager.puzzleProgressView = nullptr;
    bool ended = false;
    const auto bare = s.manager.CreatePuzzlePieceAwardSequence(result);
    bare->StartSequence([&] { ended = true; });
    EXPECT_FALSE(ended);
    bare->DoUpdate(KVT::Common::KVTTimeVals::ONE);
    EXPECT_TRUE(ended);
    // Put back for the completion below, which is presented on the view.
    s.manager.puzzleProgressView = &view;

    // The completion at once: the view presents it, and its end brings the
    // after-game screen back.
    s.SetNow(DateTime(2024, 3, 6, 9, 0, 0, DateTimeKind::Utc));
    ASSERT_TRUE(s.manager.AwardInProgressPuzzle(true));
    EXPECT_TRUE(view.withoutPiece);
    // Checked before the view's callback runs, as the order matters: the other views are dismissed
    // first, and the after-game screen returns only when the animation is over.
    EXPECT_EQ(s.ui.calls.back(), "DismissAllViewsImmediately");
    view.complete();
    EXPECT_EQ(s.ui.calls.back(), "SetUIForAfterGame");
}

}  // namespace
