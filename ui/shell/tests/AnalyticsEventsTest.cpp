// The analytics events the UI manager sends, each from the press or flow
// that sends it: its name, the services it goes to (the event-collection
// service, the other service or both) and its parameters. Each case runs on
// a shell of its own. The rules panel's pages seen are not among them: the
// UI manager hands them to the analytics manager, which names the event.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "meta/customize/KVTCustomizePreviewController.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerController.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerScreensTypes.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/controls/popups/KVTGenderPickerController.h"
#include "ui/menus/KVTUIMenusTypes.h"
#include "ui/shell/tests/ChallengerCalendarTaps.h"
#include "ui/shell/tests/FakeCustomizationHost.h"
#include "ui/shell/tests/FakeFeatureManagers.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using Routing = KVTUIManagerServices::Routing;
using Params = KVTUIManagerServices::Params;
namespace fs = std::filesystem;

// One shell with what the flows below need: the menus' screens, the card
// game's calendar with its close button, a daily-challenges manager, the
// customization host and a loading indicator.
struct EventsFixture : ShellFixture {
    // Prepares everything the flows may touch before the first update runs: component types, a
    // clean data folder, the customization host, the loading indicator and the deals. The
    // directory entry selects the challenger calendar, whose close button one of the cases
    // presses.
    EventsFixture()
        : ShellFixture(1080, 1920, false, false,
                       R"({"entries": {"dailyChallengesMainMenuPath":
                                         "dailychallenges/TBXDailyChallengerMenu"}})") {
        // Both registrations come before any screen is built, since templates name their
        // components by registered type.
        RegisterUiMenusTypes(world);
        TBX::DailyChallenges::RegisterDailyChallengerScreensTypes(world);
        // Clears what an interrupted earlier run may have left, so that each case starts from an
        // empty data folder.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        shell->customizationHost = &customization;
        auto t =
            world.GetResources().Load<Engine::ObjectTemplate>("ui/loading/KVTLoadingIndicator");
        shell->loadingIndicator = world.Instantiate(*t, canvasObject)->Find<KVTLoadingIndicator>();
        auto deal = std::make_unique<FakeDeal>(KVT::Common::KVTDealBase::Type::Daily);
        deal->gameId = 42;
        deal->date = KVT::System::DateTime(2026, 12, 10);
        game.deal = std::move(deal);
        // The header's leaderboard shows the board of a deal that has one.
        auto winning = std::make_shared<FakeDeal>(KVT::Common::KVTDealBase::Type::Winning);
        winning->gameId = 42;
        // The lambda holds its own shared pointer, which keeps the winning deal alive after the
        // constructor returns.
        shell->services().currentDealShared = [winning] { return winning; };
        FirstUpdate();
    }
    ~EventsFixture() { fs::remove_all(dir); }
    KVTMessageBoxElements& TopBox() {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a reference.
        auto* box = dynamic_cast<KVTMessageBoxController*>(shell->GetTopDisplayedView());
        EXPECT_NE(box, nullptr);
        return *box->currentlyDisplayedElement;
    }
    void OpenCalendar() {
        shell->ShowDailyChallengesUI();
        Settle();
    }
    // Runs whole steps of 0.05 s until the requested time is reached, so it can overshoot:
    // Wait(0.12f) makes three steps, 0.15 s in all.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) Step(0.05f);
    }

    // Declared before the customization host, whose initializer uses it; members are built in
    // declaration order. The folder name is fixed, so two fixtures alive at once would delete each
    // other's files.
    fs::path dir = fs::temp_directory_path() / "ui_shell_analytics_events";
    FakeCustomizationHost customization{dir / "data"};
    FakeDailyChallenges dc;
    HeldServerTime time;
};

// One expected event and the flow that should send it. The flow may send other events too; those
// are not compared.
struct Case {
    const char* name;
    Routing routing;
    Params params;
    std::function<void(EventsFixture&)> send;
};

TEST(AnalyticsEvents, EveryEventGoesToItsServicesWithItsParameters) {
    // The button is captured by value, because the returned function runs long after this call has
    // ended.
    const auto press = [](Buttons b) { return [b](EventsFixture& fx) { fx.toolbar().Press(b); }; };
    const auto newCardFace = [](EventsFixture& fx) {
        fx.shell->ShowNewCardFacePopup(fx.customization.options->GetCardFaceForIdOrDefault(9),
                                       false);
        fx.Settle();
    };
    // Builds on the notice flow, which it holds as a copy: show the new card face, then press the
    // box's second button to reach the preview.
    const auto preview = [newCardFace](EventsFixture& fx) {
        newCardFace(fx);
        fx.TopBox().button2->onClick.Invoke();
        fx.Settle();
    };
    // One press may appear in several cases: the header's leaderboard button is expected to send
    // both "ToolbarWinning" and "Leaderboard", each with its own routing and parameters.
    const std::vector<Case> cases{
        // The toolbar.
        {"ToolbarPlay", Routing::Flurry, {}, press(Buttons::Play)},
        {"ToolbarHint", Routing::Flurry, {}, press(Buttons::Hint)},
        {"ToolbarHelp", Routing::FlurryAndTD, {}, press(Buttons::Help)},
        {"ToolbarGames", Routing::FlurryAndTD, {}, press(Buttons::MoreGames)},
        {"SettingsEnter",
         Routing::FlurryAndTD,
         {},
         [](EventsFixture& fx) { fx.header().settingsAction(); }},
        // The leaderboards.
        {"ToolbarWinning",
         Routing::FlurryAndTD,
         {},
         [](EventsFixture& fx) { fx.shell->OnHeaderLeaderboardButtonPressed(); }},
        {"Leaderboard",
         Routing::TreasureData,
         {{"parameter_leaderboard", "winning"}},
         [](EventsFixture& fx) { fx.shell->OnHeaderLeaderboardButtonPressed(); }},
        {"CongratsWinning",
         Routing::FlurryAndTD,
         {},
         [](EventsFixture& fx) { fx.shell->OnResultsLeaderboardButtonPressed(); }},
        {"PersonalLeaderboard",
         Routing::TreasureData,
         {},
         [](EventsFixture& fx) {
             fx.shell->ShowLocalLeaderboard(0, fx.shell->GetLocalLeaderboardNames());
         }},
        // The daily challenges.
        {"FTUE_Daily",
         Routing::Flurry,
         {},
         [](EventsFixture& fx) { fx.shell->ShowDailyChallengeFTUE(false); }},
        {"ShowDailyDeals", Routing::FlurryAndTD, {}, [](EventsFixture& fx) { fx.OpenCalendar(); }},
        {"DCCalendarClose",
         Routing::TreasureData,
         {},
         [](EventsFixture& fx) {
             fx.OpenCalendar();
             PressChallengerCalendarClose(fx);
         }},
        // The new card face's notice and its preview.
        {"NewCardFrontShown", Routing::Flurry, {}, newCardFace},
        {"NewCardFrontCancel",
         Routing::Flurry,
         {},
         [newCardFace](EventsFixture& fx) {
             newCardFace(fx);
             fx.TopBox().button1->onClick.Invoke();
         }},
        {"NewCardFrontPreview", Routing::Flurry, {}, preview},
        {"NewCardFrontApply",
         Routing::Flurry,
         {},
         [preview](EventsFixture& fx) {
             preview(fx);
             auto* previewer = fx.shell->GetShowingUI<KVTCustomizePreviewController>();
             // A failed ASSERT leaves only this lambda. The test goes on, and the count of sent
             // events below is still checked.
             ASSERT_NE(previewer, nullptr);
             previewer->currentlyDisplayedElement->setButton->onClick.Invoke();
             fx.Wait(0.7f);
         }},
        // The title's gender.
        {"TitleKing",
         Routing::FlurryAndTD,
         {},
         [](EventsFixture& fx) {
             fx.shell->ShowGenderPickerDialog(nullptr);
             // A cast to a reference throws when the top view is not the picker, so a wrong view
             // ends the test here instead of being used.
             dynamic_cast<KVTGenderPickerController&>(*fx.shell->GetTopDisplayedView())
                 .HandleGenderPicked(KVTGender::Male);
         }},
        {"TitleQueen",
         Routing::FlurryAndTD,
         {},
         [](EventsFixture& fx) {
             fx.shell->ShowGenderPickerDialog(nullptr);
             dynamic_cast<KVTGenderPickerController&>(*fx.shell->GetTopDisplayedView())
                 .HandleGenderPicked(KVTGender::Female);
         }},
        // Statistics and the score during a game.
        {"SettingsStats",
         Routing::FlurryAndTD,
         {},
         [](EventsFixture& fx) { fx.shell->ShowStatisticsMenu(); }},
        {"PlayerResetStats",
         Routing::TreasureData,
         {},
         [](EventsFixture& fx) {
             fx.shell->OnResetStatistics();
             fx.Settle();
             // Resetting asks first, and here the first button is the one that confirms; in the
             // card face's box the first button cancels.
             fx.TopBox().button1->onClick.Invoke();
         }},
        {"GameScoreView",
         Routing::Flurry,
         {},
         [](EventsFixture& fx) { fx.shell->OnMidGameScoreButtonPressed(); }},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the log free of earlier flows, so the count below
        // belongs to this case alone.
        EventsFixture fx;
        c.send(fx);
        std::size_t sent = 0;
        for (const auto& e : fx.game.logged) {
            // Skips the other events of the flow; closing the calendar, for instance, first has to
            // open it, which logs "ShowDailyDeals".
            if (e.name != c.name) continue;
            ++sent;
            EXPECT_EQ(e.routing, c.routing) << c.name;
            EXPECT_EQ(e.params, c.params) << c.name;
        }
        // Needed besides the checks in the loop, which compare nothing if the event was not sent.
        // It also catches an event sent twice.
        EXPECT_EQ(sent, 1u) << c.name;
    }
}

}  // namespace
