// The streaming edition's save-conflict pieces as a scene holds them: the
// handler leaves the screen it was made in (a root of its own) and goes on
// its forced destruction; the popup hides by deactivating and, every frame,
// moves behind its siblings' drawing order so that it draws above them.
#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/cloud/KVTSorbellConflictResolution.h"

namespace {

using KVT::Srbl::KVTSorbellConflictResolutionHandler;
using KVT::Srbl::KVTSorbellConflictResolutionPopup;

TEST(SorbellConflictResolution, TheHandlerLeavesItsScreenAndTheForcedDestructionEndsIt) {
    Engine::World world;
    Engine::Object& screen = world.CreateObject("Screen");
    Engine::Object& holder = world.CreateObject("Handler", screen);
    auto& handler = holder.Add<KVTSorbellConflictResolutionHandler>();
    EXPECT_EQ(holder.Parent(), nullptr);
    world.Destroy(screen);
    world.RunFrame(0.016);
    Engine::Handle<Engine::Object> alive(&holder);
    ASSERT_TRUE(alive.Get()) << "the screen's end leaves the handler";
    handler.ForceDestroy();
    world.RunFrame(0.016);
    EXPECT_FALSE(alive.Get());
}

TEST(SorbellConflictResolution, ThePopupDrawsAboveItsSiblingsAndHidesByDeactivating) {
    Engine::World world;
    Engine::Object& parent = world.CreateObject("Canvas");
    Engine::Object& popupObject = world.CreateObject("Popup", parent);
    world.CreateObject("Later", parent);
    auto& popup = popupObject.Add<KVTSorbellConflictResolutionPopup>();
    EXPECT_EQ(popupObject.SiblingIndex(), 0u);
    popup.DoUpdate({0.016f, 0.016f});
    EXPECT_EQ(popupObject.SiblingIndex(), 1u);
    popup.HidePopup();
    EXPECT_FALSE(popupObject.IsActiveSelf());
}

}  // namespace
