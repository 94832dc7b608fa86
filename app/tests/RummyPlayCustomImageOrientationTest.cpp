// Framing a custom picture locks the game manager's screen orientation (a
// card back to the one shown, a background to the one being framed), and the
// player's own setting returns after it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayCustomImageOrientation.h"
#include "engine/core/World.h"
#include "platform/system/KVTScreenOrientationService.h"

namespace {

using KVT::Common::KVTScreenOrientation;

TEST(CustomImageOrientation, TheFramingLocksTheShownOrientationAndTheSettingReturnsAfter) {
    Rummy::App::RummyGameManager manager(
        (std::filesystem::temp_directory_path() / "rummy-custom-image-orientation").string());
    KVT::Platform::KVTScreenOrientationService service;
    manager.orientationService = &service;
    manager.SetSupportedScreenOrientation(KVTScreenOrientation::Auto);
    Engine::World world;
    KVT::UI::KVTGameLogicCustomizationHost::Hooks hooks;
    Rummy::App::AttachCustomImageOrientation(hooks, manager, world);
    ASSERT_TRUE(hooks.lockScreenToCurrentOrientation && hooks.restoreSupportedScreenOrientation);
    struct Case {
        bool portraitShown;
        bool portraitAllowed, landscapeAllowed;
    };
    for (const Case& c : {Case{true, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(c.portraitShown);
        if (c.portraitShown)
            world.GetScreen().SetSize(720, 1280);
        else
            world.GetScreen().SetSize(1280, 720);
        hooks.lockScreenToCurrentOrientation();
        EXPECT_EQ(service.autorotateToPortrait, c.portraitAllowed);
        EXPECT_EQ(service.autorotateToLandscapeLeft, c.landscapeAllowed);
        hooks.restoreSupportedScreenOrientation();
        EXPECT_TRUE(service.autorotateToPortrait && service.autorotateToLandscapeLeft);
    }
    // Framing a background for one orientation locks that one, whichever shows.
    ASSERT_TRUE(hooks.lockScreenToOrientation);
    world.GetScreen().SetSize(1280, 720);
    hooks.lockScreenToOrientation(true);
    EXPECT_TRUE(service.autorotateToPortrait);
    EXPECT_FALSE(service.autorotateToLandscapeLeft);
    world.GetScreen().SetSize(720, 1280);
    hooks.lockScreenToOrientation(false);
    EXPECT_FALSE(service.autorotateToPortrait);
    EXPECT_TRUE(service.autorotateToLandscapeLeft);
    hooks.restoreSupportedScreenOrientation();
}

}  // namespace
