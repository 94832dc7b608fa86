// Cameras switched as a group: off, they draw nothing over the target; back
// on, they draw again; missing ones are skipped.
#include "engine/render/CameraSwitch.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

TEST(CameraSwitch, CamerasOffDrawNothingAndMissingOnesAreSkipped) {
    const fs::path root =
        fs::temp_directory_path() / ("engine-camera-switch-" + std::to_string(::getpid()));
    fs::create_directories(root);
    WorldSettings settings;
    settings.resourceRoot = root;
    settings.filesFolder = root / "data";
    World world(settings);
    RegisterRenderTypes(world);
    auto target = std::make_shared<RenderTarget>(8, 8);
    // The map's two cameras clear the target to their colours, the later on top.
    const auto make = [&](const char* name, Color colour, float depth) {
        Camera& c = world.CreateObject(name).Add<Camera>();
        c.SetTargetTexture(target);
        c.SetBackgroundColor(colour);
        c.SetDepth(depth);
        return &c;
    };
    Camera* background = make("Background", Color(1, 0, 0, 1), 0);
    Camera* map = make("Map", Color(0, 1, 0, 1), 1);
    // The null sits between two real cameras, so a loop that stopped there instead of skipping it
    // would leave the map camera untouched.
    const std::array<Camera*, 3> saga{background, nullptr, map};
    SceneRenderer renderer;
    const auto draw = [&] {
        // Blue is neither camera's clear colour, so the pixel read below names the last one to
        // draw: green for the map, red for the background, blue when none did.
        target->Fill(Color32(0, 0, 255, 255));
        renderer.Render(world, target->Device());
        return target->ReadPixel(4, 4);
    };
    EXPECT_TRUE(AreCamerasActive(saga));
    EXPECT_EQ(draw(), Color32(0, 255, 0, 255));

    SetCamerasActive(saga, false);
    // Switching acts on the camera object's own active flag.
    EXPECT_FALSE(background->GetObject().IsActiveSelf());
    EXPECT_FALSE(AreCamerasActive(saga));
    EXPECT_EQ(draw(), Color32(0, 0, 255, 255)) << "nothing drew";

    SetCamerasActive(std::array<Camera*, 1>{background}, true);
    // One camera off is enough for the group to count as off; the null has no say, since the same
    // group counted as on above.
    EXPECT_FALSE(AreCamerasActive(saga)) << "the map camera is still off";
    EXPECT_EQ(draw(), Color32(255, 0, 0, 255));
    SetCamerasActive(saga, true);
    EXPECT_EQ(draw(), Color32(0, 255, 0, 255));
    // A group of nothing but nulls counts as off, not as trivially on.
    EXPECT_FALSE(AreCamerasActive(std::array<Camera*, 1>{nullptr})) << "no camera at all";
    std::error_code ignored;
    // The error_code overload keeps a failed cleanup from throwing out of the test.
    fs::remove_all(root, ignored);
}

}  // namespace
}  // namespace Engine
