// The statistics popup over the open tournament screen shrinks into the
// screen's trophy (the shell's genie effect, with the popup's done sound);
// without a tournament screen it is dismissed plainly. The tournament
// screen itself opens without the UI manager's presentation sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenController.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyStatsPopup.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyTypes.h"
#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "engine/core/ObjectTemplate.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "ui/controls/effects/KVTUIGenieEffect.h"
#include "ui/shell/tests/ShellFixture.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

// Joins a real UI shell with a tournament world whose manager opens real screens. Sounds are
// recorded in two places, the shell's hook and the audio manager, and which of them receives the
// done sound tells the genie effect from a plain dismissal.
struct GenieFixture : ShellTest::ShellFixture {
    TourneyWorld tourney;
    KVT::Testing::RecordingAudioManager audio;
    std::vector<std::string> shellSounds;
    // Shares ownership of the parsed templates for as long as the fixture lives.
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;

    GenieFixture() {
        RegisterTimedTourneyTypes(world);
        // Reads the stats popup and its element from the source tree and adds them to the
        // resources under DynamicEventsTest/, the path that the definition below uses to name the
        // popup.
        for (const char* name : {"TestTourneyStats", "TestTourneyStatsElement"}) {
            std::ifstream in(std::string(RUMMY_SOURCE_DIR) +
                             "/competition/dynamicevents/tests/assets/" + name + ".json");
            std::stringstream text;
            text << in.rdbuf();
            auto made = Engine::ObjectTemplate::FromText(text.str(), std::string(name) + ".json");
            world.GetResources().Add(std::string("DynamicEventsTest/") + name, made);
            templates.push_back(made);
        }
        auto& definition = tourney.definition();
        definition.eventScreenControllerPrefabAsset = "tournament/TBXTimedTourneyScreen";
        definition.eventStatsPopupControllerAsset = "DynamicEventsTest/TestTourneyStats";
        definition.tourneyAudioHooks.statsDoneButton = "tto/stats_done";
        // The hook captures this fixture, so the fixture must stay where it was built. The name is
        // copied into a string, because a view need not outlive the call.
        shell->playAudioHook = [this](std::string_view hook) { shellSounds.emplace_back(hook); };
        tourney.manager->uiManager = shell.get();
        // Without this the test manager records the request and returns no screen, leaving nothing
        // for the popup to shrink into.
        tourney.manager->realScreens = true;
        // Comes last because it runs an update of the collection, which should find the definition
        // and the manager already set up.
        tourney.At(DateTime(2026, 6, 10, 13, 0, 0));
    }
    // Null while no popup exists; CloseStats does not check for that, so the tests assert it
    // first.
    TBXTimedTourneyStatsController* Popup() {
        return world.FindComponent<TBXTimedTourneyStatsController>(true);
    }
    void CloseStats() {
        auto* element = Popup()->currentlyDisplayedElement;
        // A fatal assertion needs a function returning void, and it leaves just this helper, not
        // the test that called it.
        ASSERT_NE(element, nullptr);
        element->closeButton->onClick.Invoke();
    }
};

TEST(TimedTourneyStatsGenie, OverTheTournamentScreenThePopupShrinksIntoItsTrophy) {
    GenieFixture fx;
    fx.tourney.manager->ShowEventScreen("Play Menu", nullptr);
    fx.Settle();
    ASSERT_NE(fx.world.FindComponent<TBXTimedTourneyScreenController>(true), nullptr);
    int completions = 0;
    fx.tourney.manager->ShowEventStatsPopup([&] { ++completions; });
    fx.Settle();
    ASSERT_NE(fx.Popup(), nullptr);
    fx.CloseStats();
    // The completion runs with the click itself, while the effect is still on screen; the caller
    // does not wait for the shrinking.
    EXPECT_EQ(completions, 1);
    EXPECT_NE(fx.world.FindComponent<KVT::UI::KVTUIGenieEffect>(true), nullptr)
        << "the picture is shrinking";
    EXPECT_EQ(fx.shellSounds.back(), "tto/stats_done");
    // The sound must be missing from the audio manager's list, otherwise it would be heard twice.
    EXPECT_TRUE(std::find(fx.audio.played.begin(), fx.audio.played.end(), "tto/stats_done") ==
                fx.audio.played.end())
        << "played once, by the effect";
    for (int i = 0; i < 40; ++i) fx.Step();
    EXPECT_EQ(fx.world.FindComponent<KVT::UI::KVTUIGenieEffect>(true), nullptr);
    // The end of the effect must not complete the popup a second time.
    EXPECT_EQ(completions, 1);
}

// The tournament screen opens without the UI manager's presentation sound;
// the stats popup over it keeps its own.
TEST(TimedTourneyStatsGenie, TheTournamentScreenOpensWithoutThePresentationSound) {
    GenieFixture fx;
    fx.tourney.manager->ShowEventScreen("Play Menu", nullptr);
    fx.Settle();
    auto* screen = fx.world.FindComponent<TBXTimedTourneyScreenController>(true);
    ASSERT_NE(screen, nullptr);
    // Shows that the screen really went through the shell; otherwise a count of zero presentation
    // sounds would say nothing.
    EXPECT_TRUE(fx.shell->IsViewDisplayed(screen));
    EXPECT_EQ(std::count(fx.shellSounds.begin(), fx.shellSounds.end(), "windowInSound"), 0)
        << ::testing::PrintToString(fx.shellSounds);
}

// The counterpart without a target: the popup still completes once, but no effect is created and
// the done sound goes through the audio manager instead of the shell.
TEST(TimedTourneyStatsGenie, WithoutATournamentScreenThePopupClosesPlainly) {
    GenieFixture fx;
    int completions = 0;
    fx.tourney.manager->ShowEventStatsPopup([&] { ++completions; });
    fx.Settle();
    ASSERT_NE(fx.Popup(), nullptr);
    fx.CloseStats();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fx.world.FindComponent<KVT::UI::KVTUIGenieEffect>(true), nullptr);
    EXPECT_EQ(fx.audio.played.back(), "tto/stats_done");
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing
