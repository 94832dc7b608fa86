#include <gtest/gtest.h>

#include "DemoFolder.h"
#include "engine/backend/Host.h"
#include "engine/backend/InputScript.h"
#include "engine/core/World.h"
#include "engine/host/HostOptions.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

TEST(HostOptions, ParsesTheCommandLine) {
    std::string error;
    auto o =
        HostOptions::Parse({"--scene", "a/b.json", "--headless", "--frames", "5", "--input-script",
                            "in.txt", "--screenshot", "2:x.png", "--screenshot", "5:dir/y.png",
                            "--size", "800x600", "--dpi", "326", "--data-dir", "d"},
                           &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->scene, "a/b.json");
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 5);
    EXPECT_EQ(o->inputScript, "in.txt");
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_EQ(o->screenshots[1].frame, 5);
    EXPECT_EQ(o->screenshots[1].file, "dir/y.png");
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_EQ(o->dpi, 326);
    EXPECT_EQ(o->dataDir, "d");

    const std::vector<std::vector<std::string>> bad = {
        {},                                           // no scene
        {"--scene"},                                  // no value
        {"--scene", "s", "--frames", "0"},            // at least one frame
        {"--scene", "s", "--frames", "3x"},           // not a number
        {"--scene", "s", "--screenshot", "x.png"},    // no frame
        {"--scene", "s", "--screenshot", "0:x.png"},  // frames count from 1
        {"--scene", "s", "--screenshot", "3:"},       // no file
        {"--scene", "s", "--size", "800"},            // no height
        {"--scene", "s", "--size", "0x600"},          // empty
        {"--scene", "s", "--dpi", "-1"},              // not positive
        {"--scene", "s", "--window"},                 // unknown
    };
    for (const auto& args : bad) {
        EXPECT_FALSE(HostOptions::Parse(args, &error)) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(error.empty());
    }
}

TEST(Host, HeadlessFramesReplayInputAndWriteScreenshots) {
    const auto dir = Demo::PrivateFolder();
    std::string error;
    auto script = InputScript::Parse(
        "0 touch begin 1 10 20\n"
        "0.03 touch move 1 30 20\n"
        "0.03 key down Escape\n",
        "inline", &error);
    ASSERT_TRUE(script) << error;
    WorldSettings settings;
    settings.resourceRoot = dir;
    settings.filesFolder = dir / "data";
    World world(settings);
    RegisterRenderTypes(world);
    BackendConfig config;
    config.width = 200;
    config.height = 100;
    config.dpi = 326;
    Host host(CreateHeadlessBackend(config, std::make_unique<InputScript>(std::move(*script))),
              world);
    world.LoadScene(dir / "demo.scene.json", SceneLoadMode::Single);
    EXPECT_EQ(world.GetScreen().Width(), 200);
    EXPECT_EQ(world.GetScreen().Dpi(), 326);
    host.AddScreenshot({2, dir / "host-2.png"});
    host.AddScreenshot({3, dir / "no-such-dir" / "host-3.png"});

    ASSERT_TRUE(host.RunFrame(&error));  // frame 1, t = 0
    ASSERT_EQ(host.GetInput().TouchCount(), 1);
    EXPECT_EQ(host.GetInput().GetTouch(0).phase, TouchPhase::Began);
    host.RunFrame(&error);  // frame 2, t = 1/60
    EXPECT_EQ(host.GetInput().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(Texture::LoadFile(dir / "host-2.png"));
    EXPECT_GT(host.LastStats().items, 3u);
    host.RunFrame(&error);  // frame 3, t = 2/60: the move and the key
    EXPECT_EQ(host.GetInput().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(host.GetInput().GetKeyDown(Key::Escape));
    EXPECT_NE(error.find("frame 3"), std::string::npos) << error;  // unwritable screenshot
    EXPECT_EQ(world.Clock().FrameCount(), 3);
    EXPECT_NEAR(world.Clock().TimeSinceStart(), 2.0 / 60, 1e-12);
    EXPECT_EQ(host.Run(4), 4);
    EXPECT_EQ(world.Clock().FrameCount(), 7);
}

}  // namespace
}  // namespace Engine
