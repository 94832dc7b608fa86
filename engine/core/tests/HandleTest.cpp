#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

// A component whose own IsAlive means something else (live particles, say).
struct Emitterish : Engine::Component {
    bool IsAlive(bool = true) const { return false; }
};

}  // namespace

TEST(Handle, ALiveComponentResolvesWhateverItsOwnIsAliveSays) {
    Engine::World world;
    auto& component = world.CreateObject("o").Add<Emitterish>();
    Engine::Handle<Emitterish> handle(&component);
    EXPECT_EQ(handle.Get(), &component);
}
