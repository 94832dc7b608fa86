// The start-up prompt chain (at most one prompt a pass, in order), the
// privacy notice, the dark-mode prompts' hours and the tap-move prompt's
// tracking.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/tests/GameManagerTestFolder.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using KVT::Common::KVTMessageBoxConfig;
using KVT::Common::KVTPromptServices;
using KVT::Common::KVTTapMovePrompt;
using KVT::Common::KVTTapToMoveOption;

// Message boxes shown, by title; the last one can be answered.
struct ShownBoxes {
    // Boxes are kept in the order shown, and each config is kept whole, so a test can press a
    // button later by calling its action.
    std::vector<KVTMessageBoxConfig> boxes;
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& box : boxes) titles.push_back(box.title);
        return titles;
    }
    // The message-box hook captures this object, so it must outlive every use of the services. The
    // hour is captured by value: changing it takes another Install, as the dark-mode test does
    // when it goes from 22 to 10.
    void Install(KVTPromptServices& services, int hour) {
        services.showMessageBox = [this](KVTMessageBoxConfig box) {
            boxes.push_back(std::move(box));
        };
        services.localHour = [hour] { return hour; };
    }
};

// Runs a real game manager over a temporary folder, with the steps that would reach the interface
// replaced by Try. A test lists in `showing` which steps should claim to show, runs a pass, then
// reads `attempts` to see how far the pass got and in what order.
class StartupPrompts : public ::testing::Test {
protected:
    void SetUp() override {
        folder = AppTest::MakeGameManagerTestFolder("rummy-prompts-");
        // Set before the manager exists, so that anything it logs from construction on lands in
        // the recorder.
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        manager = std::make_unique<Rummy::App::RummyGameManager>(folder.string());
        manager->KVT::Common::TBXGameManager::isInitialized = true;
        // Noon lies outside 20:00 to 05:59, so the hour alone rules out a dark-mode offer.
        shown.Install(manager->promptServices, 12);
        // A name handled by an attempt is logged; `showing` lists those that show.
        for (const char* name : {"KVTLinkManager.HandleInterruptStartupPromptsLinks",
                                 "TravelSouvenirs.NewFeaturePopup", "CloudSave.NewFeaturePopup",
                                 "KVTUIManager.ShowPlayMenu"})
            manager->SetPromptAttempt(name, [this, n = std::string(name)] { return Try(n); });
        // The hub keeps its dismissal callback for the test to run.
        manager->attemptShowDailyStreakHubStartup = [this](std::function<void()> onDismissed) {
            // Stored even when the hub then declines, because Try decides only the return value.
            // Nothing calls it until a test does.
            hubDismissed = std::move(onDismissed);
            return Try(kHub);
        };
    }
    // The hub needs a dismissal callback, so it has a hook of its own instead of a named attempt.
    // This name is what Try logs for it, next to the names of the other steps.
    static constexpr const char* kHub = "KVTUIManager.AttemptShowDailyStreakHubStartup";
    // Logs the name before deciding, so a declined step leaves a trace too. With `showing` empty
    // every step declines.
    bool Try(const std::string& name) {
        attempts.push_back(name);
        return std::find(showing.begin(), showing.end(), name) != showing.end();
    }
    void TearDown() override {
        // Saves finish in the background, so they have to be done before the folder is removed
        // below.
        KVT::Common::KVTSaveWriter::WaitForAll();
        manager.reset();
        // The instance points at a member of this fixture, so it is cleared before that member
        // goes, and only after the manager has been destroyed.
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        std::filesystem::remove_all(folder);
    }
    // Compares the event name alone and searches everything recorded so far. A test that reuses
    // the recorder for several rounds has to clear it between them.
    bool Logged(std::string_view event) const {
        for (const auto& e : analytics.events)
            if (e.name == event) return true;
        return false;
    }

    std::filesystem::path folder;
    KVT::Common::KVTStorageManager storage;
    KVT::Platform::RecordingAnalyticsManager analytics;
    std::unique_ptr<Rummy::App::RummyGameManager> manager;
    ShownBoxes shown;
    std::vector<std::string> attempts, showing;
    // Empty until the hub step has run. Calling an empty std::function throws, hence the assertion
    // before its use.
    std::function<void()> hubDismissed;
};

TEST_F(StartupPrompts, AFreshInstallShowsNothing) {
    // The qualified name selects the base class's field; the plain name is a method, called in the
    // saved-flags test.
    manager->KVT::Common::TBXGameManager::isFreshInstall = true;
    // Left unseen on purpose: on a later start this alone would show the notice, so the fresh
    // install has to take precedence over it.
    manager->privacyPolicyPrompt.hasShown = false;
    EXPECT_FALSE(manager->ShowStartupPrompts());
    EXPECT_TRUE(shown.boxes.empty());
    // No attempt at all means that the pass stopped before its first step, not that each step
    // declined.
    EXPECT_TRUE(attempts.empty());
}

// A first start asks the system for the notification permission before the
// start-up pass; the choice is logged, and the chain goes on, only once the
// person has answered (a later frame), not when the question is asked.
TEST_F(StartupPrompts, TheFirstStartsNotificationPromptWaitsForTheAnswer) {
    // Keeps the callback instead of running it, so the test can look at the state between the
    // question and the answer.
    struct AnsweringLater : KVT::Testing::RecordingNotificationManager {
        void RegisterForLocalNotifications(const std::function<void(bool)>& onResult) override {
            ++registrations;
            answer = onResult;
        }
        std::function<void(bool)> answer;
    };
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        // The recorder outlives the round. Without this, the event from the "allowed" round would
        // still be found in the "refused" one.
        analytics.events.clear();
        // Nothing hands this object to the manager, so constructing it has to be enough to make it
        // the one that gets asked. A new one for each round also starts its counters at zero.
        AnsweringLater notifications;
        manager->KVT::Common::TBXGameManager::isFreshInstall = true;
        // For this name, true means that the system's question should be asked; it doesn't stand
        // for a prompt that was shown.
        manager->SetPromptAttempt("KVTNotificationManager.ShouldShowOSPromptAtFirstLaunch",
                                  [] { return true; });
        bool chainWentOn = false;
        manager->ShowBeforeStartupPrompts([&] { chainWentOn = true; });
        ASSERT_EQ(notifications.registrations, 1);
        ASSERT_TRUE(notifications.answer);
        EXPECT_FALSE(chainWentOn);
        EXPECT_FALSE(Logged("ClickedAllowOSNotificationPrompt"));
        EXPECT_FALSE(Logged("ClickedDontAllowOSNotificationPrompt"));
        // Stands for the person's answer in a later frame. The log entry and the continuation both
        // happen inside this call.
        notifications.answer(allowed);
        EXPECT_TRUE(chainWentOn);
        EXPECT_EQ(Logged("ClickedAllowOSNotificationPrompt"), allowed);
        EXPECT_EQ(Logged("ClickedDontAllowOSNotificationPrompt"), !allowed);
        EXPECT_EQ(notifications.refreshes, allowed ? 1 : 0) << "allowed: reminders scheduled";
    }
}

TEST_F(StartupPrompts, TheUnseenPrivacyNoticeEndsThePassAndOkTriesTheNewFeaturesOnly) {
    // Has to be alive before OK is pressed, since the press turns on demographic ads through the
    // current ad manager.
    KVT::Testing::RecordingAdManager ads;
    manager->privacyPolicyPrompt.hasShown = false;
    EXPECT_TRUE(manager->ShowStartupPrompts());
    // An assertion that stops the test, because the first box is pressed below.
    ASSERT_EQ(shown.Titles(), std::vector<std::string>{"PRIVACY_POLICY_TITLE"});
    EXPECT_TRUE(Logged("privacy_imp"));
    // The notice comes ahead of the link step, so no named step has been reached.
    EXPECT_TRUE(attempts.empty());

    // OK doesn't run the whole pass again: the link step and the streak hub stay out of the log,
    // and only the two new-feature popups are tried.
    shown.boxes[0].button1.action();
    EXPECT_TRUE(manager->privacyPolicyPrompt.hasShown);
    EXPECT_TRUE(Logged("privacy_ok"));
    EXPECT_TRUE(ads.demographicAdsEnabled);
    EXPECT_EQ(attempts, (std::vector<std::string>{"TravelSouvenirs.NewFeaturePopup",
                                                  "CloudSave.NewFeaturePopup"}));
}

TEST_F(StartupPrompts, AHandledLinkEndsThePassBeforeTheStreakHub) {
    manager->privacyPolicyPrompt.hasShown = true;
    showing = {"KVTLinkManager.HandleInterruptStartupPromptsLinks"};
    EXPECT_TRUE(manager->ShowStartupPrompts());
    // A list of exactly one name shows both that links come first and that a handled link returns
    // at once.
    EXPECT_EQ(attempts,
              std::vector<std::string>{"KVTLinkManager.HandleInterruptStartupPromptsLinks"});

    // Without one, every step is tried and nothing shows.
    attempts.clear();
    showing.clear();
    EXPECT_FALSE(manager->ShowStartupPrompts());
    // The list also fixes the order of the steps. The play menu is absent because this test
    // doesn't switch it on.
    EXPECT_EQ(attempts, (std::vector<std::string>{
                            "KVTLinkManager.HandleInterruptStartupPromptsLinks",
                            "KVTUIManager.AttemptShowDailyStreakHubStartup",
                            "TravelSouvenirs.NewFeaturePopup", "CloudSave.NewFeaturePopup"}));
    EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(StartupPrompts, ClosingTheStreakHubRunsThePassAgainAfterAFifthOfASecond) {
    manager->privacyPolicyPrompt.hasShown = true;
    KVT::Timer::KVTTimerManager timers;
    // The manager finds its timers by this name. The timer object is local to the test while the
    // manager lives until TearDown, so it must be detached before the test ends.
    manager->managers.Attach("KVTTimerManager", timers);
    showing = {kHub};
    EXPECT_TRUE(manager->ShowStartupPrompts());
    ASSERT_TRUE(hubDismissed);
    EXPECT_EQ(attempts.back(), kHub);

    // The hub has to decline in the second pass, and the log starts empty so that the counts below
    // cover that pass alone.
    showing.clear();
    attempts.clear();
    hubDismissed();
    timers.DoUpdate(KVT::Common::KVTTimeVals(0.15f, 0.15f));
    EXPECT_EQ(std::count(attempts.begin(), attempts.end(), kHub), 0);
    // The delay is 0.2 seconds. After 0.15 nothing has run; this step brings the total to 0.25 and
    // the timer fires. Neither total sits on the limit, so float rounding can't decide the result.
    timers.DoUpdate(KVT::Common::KVTTimeVals(0.1f, 0.1f));
    EXPECT_EQ(std::count(attempts.begin(), attempts.end(), kHub), 1) << "the pass ran again";
    manager->managers.Detach("KVTTimerManager");
}

TEST_F(StartupPrompts, ThePlayMenuShowsWithoutEndingThePassWhenNoGameIsInProgress) {
    manager->privacyPolicyPrompt.hasShown = true;
    manager->canShowPlayMenuOnStartUpWhenNoDealInProgress = true;
    // The menu needs both the flag above and no game in progress.
    manager->isGameInProgress = [] { return false; };
    showing = {"KVTUIManager.ShowPlayMenu"};
    // False although the menu did show: it isn't counted as the pass's one prompt, so the later
    // steps still get their turn.
    EXPECT_FALSE(manager->ShowStartupPrompts());
    ASSERT_FALSE(attempts.empty());
    EXPECT_EQ(attempts.front(), "KVTUIManager.ShowPlayMenu");
    // The five are the play menu, the link step, the streak hub and the two new-feature popups.
    EXPECT_EQ(attempts.size(), 5u);  // the rest of the pass still ran
}

TEST_F(StartupPrompts, TheSavedFlagsComeBackAndAFreshInstallCountsTheNoticeAsSeen) {
    // Three flags are set and the disable-dark-mode one is left alone, so the load also shows that
    // the flags are not mixed up with one another.
    manager->privacyPolicyPrompt.hasShown = true;
    manager->darkModePrompt.hasShownDarkModePrompt = true;
    manager->userTrackingPopup.hasShownPopup = true;
    ASSERT_TRUE(manager->SavePreferences(true, true,
                                         KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave));
    // The second manager reads the same folder, so the files have to be complete first.
    KVT::Common::KVTSaveWriter::WaitForAll();
    auto again = std::make_unique<Rummy::App::RummyGameManager>(folder.string());
    manager.reset();
    again->LoadUserData();
    EXPECT_TRUE(again->privacyPolicyPrompt.hasShown);
    EXPECT_TRUE(again->darkModePrompt.hasShownDarkModePrompt);
    EXPECT_FALSE(again->disableDarkModePrompt.hasShownDisableDarkModePrompt);
    EXPECT_TRUE(again->userTrackingPopup.hasShownPopup);
    // Handed to the fixture so that TearDown destroys it in the usual order.
    manager = std::move(again);

    // An empty folder is what a new player has. The files just saved would otherwise make this a
    // returning one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto fresh = std::make_unique<Rummy::App::RummyGameManager>(folder.string());
    manager.reset();
    fresh->LoadUserData();
    EXPECT_TRUE(fresh->isFreshInstall());
    // No file holds this flag, so the load itself has set it.
    EXPECT_TRUE(fresh->privacyPolicyPrompt.hasShown);
    manager = std::move(fresh);
}

// The dark-mode prompts by the hour: night is 20:00 to 05:59.
TEST(DarkModePrompts, OfferDarkModeAtNightAndTheWayBackByDay) {
    struct Case {
        int hour;
        bool darkShows;
        bool disableShows;
    };
    // Each pair straddles one edge of the night: 19 and 20 at its start, 5 and 6 at its end. Night
    // runs past midnight, so it is the hours from 20 up together with those below 6, not one range
    // between two bounds.
    for (const Case c : {Case{19, false, true}, Case{20, true, false}, Case{5, true, false},
                         Case{6, false, true}}) {
        SCOPED_TRACE(c.hour);
        // Everything is built anew for each hour, because a prompt remembers that it has shown.
        KVTPromptServices services;
        ShownBoxes shown;
        shown.Install(services, c.hour);
        KVT::Common::KVTDarkModePrompt dark(services);
        KVT::Common::KVTDisableDarkModePrompt disable(services);
        // The first argument says whether dark mode is available, the third whether it is already
        // on.
        EXPECT_EQ(dark.AttemptToShowDarkModeMessageBox(true, true, false), c.darkShows);
        // The second argument says whether the dark-mode prompt has been seen; the next test
        // passes false there and is refused.
        EXPECT_EQ(disable.AttemptShowDisableDarkModeMessageBox(true, true, true), c.disableShows);
        // Never twice.
        EXPECT_FALSE(dark.AttemptToShowDarkModeMessageBox(true, true, false));
        EXPECT_FALSE(disable.AttemptShowDisableDarkModeMessageBox(true, true, true));
    }
}

TEST(DarkModePrompts, DarkModeAlreadyOnCountsAsSeenAndTheWayBackNeedsItSeen) {
    KVTPromptServices services;
    ShownBoxes shown;
    shown.Install(services, 22);
    KVT::Common::KVTDarkModePrompt dark(services);
    // At 22 the hour would allow the offer, so the refusal comes from dark mode being on already.
    EXPECT_FALSE(dark.AttemptToShowDarkModeMessageBox(true, true, true));
    EXPECT_TRUE(dark.hasShownDarkModePrompt);
    EXPECT_TRUE(shown.boxes.empty());

    shown.Install(services, 10);
    KVT::Common::KVTDisableDarkModePrompt disable(services);
    // Daytime and dark mode on are both met; only the unseen dark-mode prompt refuses. A refusal
    // doesn't use up the single showing, since the same object does show below.
    EXPECT_FALSE(disable.AttemptShowDisableDarkModeMessageBox(true, false, true));
    EXPECT_FALSE(dark.AttemptToShowDarkModeMessageBox(false, true, false));  // unavailable

    // Settings opens the menu and badges the dark-mode entry.
    bool opened = false;
    std::string badged;
    // Set after the prompt was built and still reached by its button, so the prompt works on these
    // services and not on an earlier copy. They have to outlive it.
    services.showSettingsMenu = [&] { opened = true; };
    services.badgeSettingsEntry = [&](std::string_view id) { badged = id; };
    ASSERT_TRUE(disable.AttemptShowDisableDarkModeMessageBox(true, true, true));
    // One box in the whole test: none of the refused attempts above put one up.
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_EQ(shown.boxes[0].popupName, "DarkModeDisable");
    // The presses are logged under these names.
    EXPECT_EQ(shown.boxes[0].button1.buttonName, "Close");
    EXPECT_EQ(shown.boxes[0].button2.buttonName, "Settings");
    shown.boxes[0].button2.action();
    EXPECT_TRUE(opened);
    EXPECT_EQ(badged, "DarkMode");
}

TEST(TapMovePrompt, TracksDealsAndTapsAndOffersTheTipOnce) {
    KVTPromptServices services;
    ShownBoxes shown;
    shown.Install(services, 12);
    KVTTapMovePrompt prompt(services);
    prompt.StartTrackingIfNeeded(KVTTapToMoveOption::Auto);
    ASSERT_TRUE(prompt.isTrackingStats());
    for (int i = 0; i < 4; ++i) prompt.TrackGameDealt();
    // Nine is the highest tap count that still leaves the tip possible, since a tenth ends
    // tracking.
    for (int i = 0; i < 9; ++i) prompt.TrackTapMove();
    EXPECT_TRUE(prompt.ShouldShowPrompt());
    EXPECT_TRUE(prompt.AttemptToShow(KVTTapToMoveOption::Auto));
    EXPECT_EQ(shown.Titles(), std::vector<std::string>{"TAP_MOVE_PROMPT_TITLE"});
    EXPECT_EQ(prompt.promptStatus, KVTTapMovePrompt::PromptState::Done);
    // Showing moved the state to Done, and that is what refuses the second attempt.
    EXPECT_FALSE(prompt.AttemptToShow(KVTTapToMoveOption::Auto));

    // A tenth tap ends tracking.
    KVTTapMovePrompt tapper(services);
    tapper.StartTrackingIfNeeded(KVTTapToMoveOption::Auto);
    // No game is dealt here, so the taps alone end the tracking.
    for (int i = 0; i < 10; ++i) tapper.TrackTapMove();
    EXPECT_EQ(tapper.promptStatus, KVTTapMovePrompt::PromptState::Done);

    // Choosing On while tracking ends it at the next first update; Off at the start too.
    KVTTapMovePrompt chooser(services);
    chooser.StartTrackingIfNeeded(KVTTapToMoveOption::Auto);
    chooser.StartTrackingIfNeeded(KVTTapToMoveOption::On);
    EXPECT_EQ(chooser.promptStatus, KVTTapMovePrompt::PromptState::Done);
    KVTTapMovePrompt off(services);
    off.StartTrackingIfNeeded(KVTTapToMoveOption::Off);
    EXPECT_EQ(off.promptStatus, KVTTapMovePrompt::PromptState::Done);
}

TEST(UserTrackingPopup, IsNeverOfferedHereButKeepsTheContinuationForItsPopup) {
    KVTPromptServices services;
    KVT::Common::KVTUserTrackingPopup popup(services, {});
    int continued = 0;
    // Returns false and doesn't run the continuation, but stores it for a later ShowPopup.
    EXPECT_FALSE(popup.AttemptToShow([&] { ++continued; }, false));
    EXPECT_EQ(continued, 0);
    // This test sets up no ad manager, so there is no answer to wait for: the popup counts as
    // shown and the continuation runs within this call.
    popup.ShowPopup();
    EXPECT_TRUE(popup.hasShownPopup);
    EXPECT_EQ(continued, 1);
    popup.ShowPopup();
    EXPECT_EQ(continued, 1);  // called once and cleared
}

TEST(UserTrackingPopup, ItsPopupAsksTheAdManagerAndGoesOnWhenThePlatformAnswers) {
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    KVTPromptServices services;
    int continued = 0;
    {
        KVT::Testing::RecordingAdManager ads;
        {
            // The inner scope ends the popup while the ad recorder is still alive, so that its
            // callback list can be checked afterwards.
            KVT::Common::KVTUserTrackingPopup popup(services, {});
            popup.AttemptToShow([&] { ++continued; }, false);
            // With an ad manager present the call only asks. The flag and the continuation wait
            // for the platform's answer, which CompleteTrackingPopup gives.
            popup.ShowPopup();
            EXPECT_EQ(ads.trackingPopupsShown, 1);
            EXPECT_FALSE(popup.hasShownPopup);
            EXPECT_EQ(continued, 0);
            ads.CompleteTrackingPopup();
            EXPECT_TRUE(popup.hasShownPopup);
            EXPECT_EQ(continued, 1);
            ASSERT_FALSE(analytics.events.empty());
            EXPECT_EQ(analytics.events.back().name, "AdUserTrackingPromptComplete");
            // A popup that goes while the platform still asks leaves no callback behind.
            popup.ShowPopup();
            // One and not two: the first request's callback was used up when it completed.
            EXPECT_EQ(ads.trackingPopupCallbacks.size(), 1u);
        }
        // The popup withdraws its callback when destroyed; a late answer would otherwise call into
        // an object that is gone.
        EXPECT_TRUE(ads.trackingPopupCallbacks.empty());
    }
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
}

}  // namespace
