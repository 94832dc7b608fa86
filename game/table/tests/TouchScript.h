#pragma once
// Touches on the play screen replayed by the headless host, as a person's
// finger would make them: a script of timed touch events, a drag between two
// screen points, a tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/backend/InputScript.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"

namespace TableTest {

// An input script replayed by the headless host for `frames` frames; with
// `shot`, the last frame is kept as a picture at that path.
inline void RunScript(Engine::World& world, const std::string& script, int frames,
                      const std::filesystem::path& shot = {}) {
    std::string error;
    auto parsed = Engine::InputScript::Parse(script, "touches", &error);
    ASSERT_TRUE(parsed) << error;
    Engine::BackendConfig config;
    config.width = world.GetScreen().Width();
    config.height = world.GetScreen().Height();
    config.dpi = 160;
    Engine::Host host(Engine::CreateHeadlessBackend(
                          config, std::make_unique<Engine::InputScript>(std::move(*parsed))),
                      world);
    if (!shot.empty()) host.AddScreenshot({world.Clock().FrameCount() + frames, shot});
    host.Run(frames, &error);
    ASSERT_EQ(error, "");
}

// A drag from one screen point to another, as the headless host replays it.
// With `shot`, the last frame is kept as a picture at that path; without
// `release`, the finger stays down at the end.
inline void RunDrag(Engine::World& world, Engine::Vector3 from, Engine::Vector3 to, int frames = 60,
                    const std::filesystem::path& shot = {}, bool release = true) {
    std::string script = "0.05 touch begin 0 " + std::to_string(int(from.x)) + " " +
                         std::to_string(int(from.y)) + "\n";
    for (int i = 1; i <= 10; ++i) {
        const float f = static_cast<float>(i) / 10.0f;
        script += std::to_string(0.05 + 0.03 * i) + " touch move 0 " +
                  std::to_string(int(from.x + (to.x - from.x) * f)) + " " +
                  std::to_string(int(from.y + (to.y - from.y) * f)) + "\n";
    }
    if (release)
        script += "0.45 touch end 0 " + std::to_string(int(to.x)) + " " +
                  std::to_string(int(to.y)) + "\n";
    RunScript(world, script, frames, shot);
}

// A tap at a screen point: the finger down and up again at once.
inline void RunTap(Engine::World& world, Engine::Vector3 at, int frames = 20) {
    const std::string x = std::to_string(int(at.x)), y = std::to_string(int(at.y));
    RunScript(world,
              "0.05 touch begin 0 " + x + " " + y + "\n0.1 touch end 0 " + x + " " + y + "\n",
              frames);
}

}  // namespace TableTest
