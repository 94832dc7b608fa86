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
#include "game/base/services/KVTIUIManager.h"
#include "platform/log/KVTEngineLog.h"
#include "services/cloud/KVTSorbellConflictResolution.h"

namespace {

using KVT::Srbl::KVTSorbellConflictResolutionHandler;
using KVT::Srbl::KVTSorbellConflictResolutionPopup;

// The UI manager as far as the handler needs it: the screen-size event.
class ScreenSizeUI : public KVT::UI::KVTIUIManager {
public:
    bool isTablet() const override { return false; }
    bool isLandscape() const override { return false; }
    const KVT::UI::KVTLayout& currentLayout() const override { return layout; }
    Engine::Vector2 GetCanvasSize() const override { return {}; }
    Engine::Vector2 GetCanvasSizeForOrientation(bool) const override { return {}; }
    float GetHeaderButtonWidth() const override { return 0; }
    float GetTopPanelSize() const override { return 0; }
    float GetLeftPanelSize() const override { return 0; }
    float GetRightPanelSize() const override { return 0; }
    float GetBottomBarHeight() const override { return 0; }
    bool IsScreenPointBlockedByUI(Engine::Vector2) const override { return false; }
    bool IsObjectiveHeaderAnimationPlaying() const override { return false; }
    bool useQuickVictoryAnimation() const override { return false; }
    const std::string& backgroundFadeMaterialPath() const override { return fade; }
    Engine::Object* uiRoot() const override { return nullptr; }
    Engine::Camera* uiCamera() const override { return nullptr; }
    float rootCanvasPlaneDistance() const override { return 100; }
    Engine::Rect uiRootWorldRect() const override { return {}; }
    Engine::Rect uiRootScreenRect() const override { return {}; }
    Engine::Vector2 ScreenPointToUIRootLocalPoint(Engine::Vector2 s,
                                                  const Engine::Camera&) const override {
        return s;
    }
    KVT::UI::KVTLayout layout;
    std::string fade;
};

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
    ScreenSizeUI ui;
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
