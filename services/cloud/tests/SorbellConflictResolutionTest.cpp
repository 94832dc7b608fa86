// The streaming edition's save-conflict pieces as a scene holds them: the
// handler leaves the screen it was made in (a root of its own), outlives
// every scene change and goes on its forced destruction, and from its first
// update follows the UI manager's screen-size event; the popup hides by
// deactivating and, every frame, moves behind its siblings' drawing order so
// that it draws above them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/events/KVTDelegate.h"
#include "game/base/tests/recorders/SettableUIManager.h"
#include "platform/log/KVTEngineLog.h"
#include "services/cloud/KVTSorbellConflictResolution.h"

namespace {

using KVT::Srbl::KVTSorbellConflictResolutionHandler;
using KVT::Srbl::KVTSorbellConflictResolutionPopup;

TEST(SorbellConflictResolution, TheHandlerOutlivesItsScreenAndEverySceneChangeUntilForcedToEnd) {
    Engine::World world;
    Engine::Scene& first = world.ActiveScene();
    Engine::Object& screen = world.CreateObject("Screen");
    Engine::Object& holder = world.CreateObject("Handler", screen);
    auto& handler = holder.Add<KVTSorbellConflictResolutionHandler>();
    Engine::Handle<Engine::Object> alive(&holder);
    EXPECT_EQ(holder.Parent(), nullptr);
    world.Destroy(screen);
    world.RunFrame(0.016);
    ASSERT_TRUE(alive.Get()) << "the screen's end leaves the handler";

    // Its first scene unloaded, then a scene loaded in place of all others.
    world.LoadSceneFromText(R"({"objects":[{"name":"Main"}]})", "main.json",
                            Engine::SceneLoadMode::Additive);
    world.UnloadScene(first);
    ASSERT_TRUE(alive.Get()) << "the unload of the scene it was made in";
    world.LoadSceneFromText(R"({"objects":[{"name":"Next"}]})", "next.json",
                            Engine::SceneLoadMode::Single);
    world.RunFrame(0.016);
    ASSERT_TRUE(alive.Get()) << "a Single load";
    EXPECT_EQ(world.FindScene("main"), nullptr);

    handler.ForceDestroy();
    world.RunFrame(0.016);
    EXPECT_FALSE(alive.Get());
}

TEST(SorbellConflictResolution, TheFirstUpdateFollowsTheScreenSizeEventUntilTheHandlerIsGone) {
    Engine::World world;
    // The UI manager as far as the handler needs it: the screen-size event.
    KVT::Testing::SettableUIManager ui;
    auto& handler = world.CreateObject("Handler").Add<KVTSorbellConflictResolutionHandler>();
    const KVT::Common::KVTDelegate<> listener(
        &handler, &KVTSorbellConflictResolutionHandler::HandleScreenSizeChanged);
    // The event refuses, with a warning, a listener it already holds.
    std::vector<std::string> refused;
    const auto previous = KVT::Platform::SetEngineWarningSink(
        [&](std::string_view line) { refused.emplace_back(line); });
    ui.DelHandleScreenSizeChanged += listener;
    ui.DelHandleScreenSizeChanged -= listener;
    EXPECT_TRUE(refused.empty()) << "not held before the first update";
    handler.DoFirstUpdate();
    ui.DelHandleScreenSizeChanged += listener;
    KVT::Platform::SetEngineWarningSink(previous);
    EXPECT_EQ(refused.size(), 1u) << "held from the first update";
    ui.DelHandleScreenSizeChanged.Trigger();

    handler.ForceDestroy();
    world.RunFrame(0.016);
    ui.DelHandleScreenSizeChanged.Trigger();  // reaches no handler that is gone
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
