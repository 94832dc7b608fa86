/*
 * Checks that low-memory warnings wait for the host's next frame, which calls the handler once per
 * warning and leaves none for the frame after.
 */
#include <gtest/gtest.h>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/core/World.h"

namespace {

TEST(HostLowMemory, EachWarningReachesTheHandlerOnceBeforeItsFrame) {
    Engine::World world;
    Engine::Host host(Engine::CreateHeadlessBackend({64, 64, 0, "low-memory"}), world);
    int handled = 0;
    host.RunFrame(nullptr);  // no warning: nothing handled
    EXPECT_EQ(handled, 0);
    host.GetBackend().NoteLowMemory();  // noted before a handler exists: still delivered
    host.SetLowMemoryHandler([&handled] { ++handled; });
    host.GetBackend().NoteLowMemory();
    host.RunFrame(nullptr);
    // Two warnings noted before one frame give two calls, not one merged call.
    EXPECT_EQ(handled, 2);
    host.RunFrame(nullptr);
    EXPECT_EQ(handled, 2);
}

}  // namespace
