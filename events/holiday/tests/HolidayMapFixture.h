#pragma once
// The holiday manager on the real events map and its screen, made from the
// shipped holiday templates in a UI world, with the shipped definitions (their
// map themes, badges and decorations): frames of the game loop, the level
// wins, the screen's current layout and pictures of the screen. Set
// HOLIDAY_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "events/framework/tests/RecordingEventsHub.h"
#include "events/holiday/KVTHolidayEventsAssetsReader.h"
#include "events/holiday/tests/HolidayFixture.h"
#include "events/hub/KVTEventHubBadgeWidget.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/travel/tests/PatternMapScreenTestSupport.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::Holiday::Testing {

class HolidayMapFixture : public HolidayFixture, public ControlsTest::ControlsFixture {
protected:
    HolidayMapFixture() : ControlsFixture(1080, 1920) {
        Travel::Testing::DrawUiCameraOverTheWorld(*camera);
    }

    static std::string Shipped(const std::string& name) {
        std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/holiday/" + name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The manager on the shipped definitions (the running week falls back
    // to week index 2's) with a week of the default 50 levels, its map shown
    // on the UI manager, the tutorial over; `start` runs its first update.
    KVTHolidayEventsManager& PlaceOnMap(bool start = true) {
        data = MakeData(60);
        data->allEventObjectives[0].maxObjectivesPerWeek = 50;
        auto& m = Place(false);
        EXPECT_TRUE(KVTHolidayEventsAssetsReader::ReadDefinitions(
            Shipped("HolidayEventDefinitions.json"), m));
        m.holidayServices.uiManager = ui.get();
        m.holidayServices.playAudioHook = [this](std::string_view hook) {
            sounds.emplace_back(hook);
        };
        m.holidayServices.showEventsRewardCollection = [this] { calls.push_back("rewards"); };
        m.tutorialsAreActive = false;
        if (start) m.DoFirstUpdate();
        return m;
    }
    void Win(int levels) {
        for (int i = 0; i < levels; ++i) WinLevel();
    }
    // Wins the level to play and comes back to the map, unlocking.
    void WinFromMap() {
        WinLevel();
        HolidayFixture::manager->ShowSagaMap(true, false);
    }
    // Frames of the game loop: tweens, timers, the UI manager, the world and
    // the manager (with its map).
    void Run(float seconds, float dt = 1.0f / 30) {
        for (float t = 0; t < seconds; t += dt) {
            Step(dt);
            HolidayFixture::manager->DoUpdate({dt, dt});
        }
    }
    bool Sounded(std::string_view hook) const {
        return std::find(sounds.begin(), sounds.end(), hook) != sounds.end();
    }
    UI::KVTEventsHubSagaMapScreenElements* Layout() const {
        return Travel::Testing::MapLayout(*HolidayFixture::manager);
    }
    std::string PlayText() const { return Travel::Testing::PlayButtonText(Layout()); }
    bool PlayBorder() const {
        auto* l = Layout();
        return l && l->buttonPlayChallengeBorder.Get() &&
               l->buttonPlayChallengeBorder->IsActiveSelf();
    }
    void Shot(const std::string& name) { Travel::Testing::SaveShot(world, "HOLIDAY_SHOTS", name); }

    using HolidayFixture::analytics;
    using HolidayFixture::log;
    Travel::Testing::PatternMapScreenWorld screens{world};
    Events::Testing::RecordingEventsHub hub;
    std::vector<std::string> sounds;
};

}  // namespace KVT::Events::Holiday::Testing
