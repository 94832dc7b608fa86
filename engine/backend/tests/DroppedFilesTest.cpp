// Files dropped on the window: a headless script's drops (paths with spaces
// kept) reach the listeners once, before the frame they are due in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/DroppedFiles.h"
#include "engine/backend/Host.h"
#include "engine/backend/InputScript.h"
#include "engine/core/World.h"

TEST(DroppedFiles, AScriptedDropReachesTheListenersOnceInItsFrame) {
    std::string error;
    // The path runs to the end of the line, so its inner space is kept, while the spaces before
    // the # and the comment are cut.
    auto script = Engine::InputScript::Parse(
        "0.1 drop /tmp/my pictures/beach.jpg   # a comment\n"
        "0.1 drop /tmp/b.png\n",
        "drop.txt", &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Events().size(), 2u);
    EXPECT_EQ(script->Events()[0].path, "/tmp/my pictures/beach.jpg");

    Engine::World world;
    // The backend takes ownership of a copy, so the parsed script stays with the test.
    Engine::Host host(Engine::CreateHeadlessBackend({64, 64, 0, "drops"},
                                                    std::make_unique<Engine::InputScript>(*script)),
                      world);
    std::vector<std::string> seen;
    std::vector<std::int64_t> frames;
    Engine::DroppedFileSubscription subscription([&](const std::string& path) {
        seen.push_back(path);
        frames.push_back(world.Clock().FrameCount());
    });
    host.RunFrame(&error);  // t = 0
    EXPECT_TRUE(seen.empty());
    // Frame n comes at n/60 s, so 0.1 s falls at frame 6. Running on to frame 12, or 0.2 s, would
    // also show a drop delivered twice.
    for (int i = 0; i < 12; ++i) host.RunFrame(&error);  // past 0.1 s at 60 frames a second
    EXPECT_EQ(seen, (std::vector<std::string>{"/tmp/my pictures/beach.jpg", "/tmp/b.png"}));
    ASSERT_EQ(frames.size(), 2u);
    // Two drops due at the same time must share a frame.
    EXPECT_EQ(frames[0], frames[1]);
    // Ends the subscription before its scope does, so the file noted next must not reach the
    // callback.
    subscription.Reset();
    host.GetBackend().NoteDroppedFile("/tmp/late.png");
    host.RunFrame(&error);
    EXPECT_EQ(seen.size(), 2u);

    std::string reason;
    // A drop without a path fails the parse and gives a reason.
    EXPECT_FALSE(Engine::InputScript::Parse("0 drop\n", "bad.txt", &reason));
    EXPECT_NE(reason.find("missing path"), std::string::npos) << reason;
}
