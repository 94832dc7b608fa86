// The screen's sleep through each backend: both start with the system's
// setting (a window undoes SDL's keeping the screen awake) and take the
// setting the app asks for; a window hands it to SDL's screen saver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace {

using Engine::ScreenSleepTimeout;

TEST(ScreenSleep, EachBackendStartsWithTheSystemsSettingAndTakesTheAppsAsked) {
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "SDL window" : "headless");
        std::unique_ptr<Engine::Backend> backend;
        if (window) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
            std::string error;
            backend = Engine::CreateSdlBackend({320, 200, 96, "sleep"}, &error);
            ASSERT_TRUE(backend) << error;
        } else {
            backend = Engine::CreateHeadlessBackend({64, 64, 0, "sleep"});
        }
        // What the system's screen saver is told, where there is one.
        const auto saverEnabled = [&] { return !window || SDL_IsScreenSaverEnabled(); };
        EXPECT_EQ(backend->SleepTimeout(), ScreenSleepTimeout::SystemSetting);
        EXPECT_TRUE(saverEnabled());
        backend->SetSleepTimeout(ScreenSleepTimeout::NeverSleep);
        EXPECT_EQ(backend->SleepTimeout(), ScreenSleepTimeout::NeverSleep);
        if (window) EXPECT_FALSE(SDL_IsScreenSaverEnabled());
        backend->SetSleepTimeout(ScreenSleepTimeout::SystemSetting);
        EXPECT_EQ(backend->SleepTimeout(), ScreenSleepTimeout::SystemSetting);
        EXPECT_TRUE(saverEnabled());
    }
}

}  // namespace
