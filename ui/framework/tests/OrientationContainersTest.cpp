// The orientation containers as screen templates write them: the watcher
// reads the main camera's pixels, anchors follow its flips, and the two
// show/hide containers take their settings from data.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTypes.h"
#include "foundations/engine_bound/extensions/CameraExtensions.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/framework/layout/KVTOrientationContainers.h"
#include "ui/framework/tests/ViewStackTestSupport.h"

namespace UiFrameworkTest {
namespace {

// The two boxes differ only in their minimum corner, (0.1, 0.6) in portrait and (0.6, 0.1) in
// landscape. The maximum corner is (0.9, 0.9) in both, so the tests tell the boxes apart by
// AnchorMin. The anchors name their watcher by template id.
constexpr const char* kWatchedPanel = R"({"objects": [{"name": "Watcher", "id": "watcher",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "KVTOrientationChangeEvent"}],
  "children": [{"name": "Panel", "id": "panel", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "KVTOrientationAnchors", "orientationReference": "watcher",
     "portraitXMinimum": 0.1, "portraitYMinimum": 0.6, "portraitXMaximum": 0.9,
     "portraitYMaximum": 0.9, "landscapeXMinimum": 0.6, "landscapeYMinimum": 0.1,
     "landscapeXMaximum": 0.9, "landscapeYMaximum": 0.9}]}]}]})";

// Builds the watched panel under the stack's canvas and counts the flips. The pointers are filled
// in the constructor body, and camera stays null when the test asks for none.
struct OrientationFixture : StackFixture {
    Engine::Camera* camera = nullptr;
    KVTOrientationChangeEvent* watcher = nullptr;
    Engine::UI::RectTransform* panel = nullptr;
    // The listeners are added after the template is instantiated, so whatever the watcher raises
    // while it comes on is not in these counts.
    int portraits = 0, landscapes = 0;

    OrientationFixture(int width, int height, bool withCamera) : StackFixture(width, height) {
        // Both sets of types are registered before the template is instantiated, because its text
        // names components by type string.
        Engine::UI::RegisterUiTypes(world);
        RegisterUiFrameworkTypes(world);
        // The camera has to be there, tagged as the main one, before the watcher is created: the
        // first test expects a known orientation before any frame has run.
        if (withCamera) {
            Engine::Object& o = world.CreateObject("GameCamera");
            o.SetTag(KVT::Extensions::MAIN_CAMERA_TAG);
            camera = &o.Add<Engine::Camera>();
        }
        auto t = Engine::ObjectTemplate::FromText(kWatchedPanel, "watched-panel");
        Engine::Object* root = world.Instantiate(*t, canvasObject);
        watcher = root->Find<KVTOrientationChangeEvent>();
        panel = Engine::UI::RectTransform::Of(root->Children()[0]);
        // The listeners capture this, so the fixture must stay where it was built. The tests keep
        // it as a local.
        watcher->changedToPortrait.AddListener([this] { ++portraits; });
        watcher->changedToLandscape.AddListener([this] { ++landscapes; });
    }
    // Carries a new screen size through to the watcher without a full world frame: the stack
    // updates with zero time, then the canvases are brought up to date, then the watcher's
    // rectangle is read. The value read is not used.
    void Resize(int width, int height) {
        world.GetScreen().SetSize(width, height);
        ui->DoUpdate({0, 0});
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::UI::RectTransform::Of(watcher->GetObject())->GetRect();
    }
};

TEST(OrientationContainers, AnchorsFollowTheMainCamerasOrientation) {
    OrientationFixture fx(1000, 1600, true);
    // Known as soon as the watcher comes on.
    EXPECT_EQ(fx.watcher->currentScreenOrientation,
              KVTOrientationChangeEvent::Orientation::Portrait);
    // Taller but still portrait. The portrait count checked further down is 1, so neither this
    // resize nor the start raised an event.
    fx.Resize(1000, 1700);
    EXPECT_EQ(fx.watcher->mainCamera.Get(), fx.camera);
    EXPECT_EQ(fx.watcher->viewWidth(), 1000);
    EXPECT_EQ(fx.watcher->currentScreenOrientation,
              KVTOrientationChangeEvent::Orientation::Portrait);
    EXPECT_EQ(fx.panel->AnchorMin(), Engine::Vector2(0.1f, 0.6f));
    fx.Resize(1600, 1000);
    EXPECT_EQ(fx.watcher->currentScreenOrientation,
              KVTOrientationChangeEvent::Orientation::LandscapeLeft);
    EXPECT_EQ(fx.panel->AnchorMin(), Engine::Vector2(0.6f, 0.1f));
    EXPECT_EQ(fx.panel->AnchorMax(), Engine::Vector2(0.9f, 0.9f));
    // A size change that keeps the orientation raises nothing.
    fx.Resize(1700, 1000);
    // Two resizes ended in landscape, 1600x1000 and 1700x1000, but only the first was a flip.
    EXPECT_EQ(fx.landscapes, 1);
    fx.Resize(1000, 1600);
    EXPECT_EQ(fx.portraits, 1);
    EXPECT_EQ(fx.panel->AnchorMin(), Engine::Vector2(0.1f, 0.6f));
    // Disabled anchors no longer follow; enabled again they catch up.
    auto* anchors = fx.panel->GetObject().Find<KVTOrientationAnchors>();
    // The watcher goes on working while the anchors are off: the next resize turns it to landscape
    // and the panel keeps its portrait box.
    anchors->SetEnabled(false);
    fx.Resize(1600, 1000);
    EXPECT_EQ(fx.panel->AnchorMin(), Engine::Vector2(0.1f, 0.6f));
    // No resize follows before the check, so enabling alone has to apply the watcher's current
    // orientation.
    anchors->SetEnabled(true);
    EXPECT_EQ(fx.panel->AnchorMin(), Engine::Vector2(0.6f, 0.1f));
}

// Without a camera the view is 0 by 0. The screen is portrait throughout, so a portrait event here
// would mean the watcher had fallen back on the screen's own size.
TEST(OrientationContainers, WithoutACameraTheViewIsEmptyAndCountsAsLandscape) {
    OrientationFixture fx(1000, 1600, false);  // a portrait screen
    // Both calls must really change the size, since the events counted below come from size
    // changes: 1000x1600 to 1000x1700, then to 1100x1800.
    fx.Resize(1000, 1700);
    fx.Resize(1100, 1800);
    EXPECT_EQ(fx.watcher->viewWidth(), 0);
    EXPECT_EQ(fx.watcher->viewHeight(), 0);
    // A square view raises the landscape event on every size change.
    EXPECT_EQ(fx.landscapes, 2);
    EXPECT_EQ(fx.portraits, 0);
    EXPECT_EQ(fx.panel->AnchorMin(), Engine::Vector2(0.6f, 0.1f));
}

// The order of the children matters, because the test picks them by index: slot, sliding,
// shifting. The sliding container refers to the slot and to its own canvas group by id, and the
// slot is off centre on both axes, so a move along one axis can be told from a move along two.
constexpr const char* kContainers = R"({"objects": [{"name": "Screen", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
  "children": [
   {"name": "Slot", "id": "slot", "components": [
     {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
      "anchoredPosition": [300, 200], "sizeDelta": [200, 100]}]},
   {"name": "Sliding", "id": "sliding", "components": [
     {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
      "sizeDelta": [100, 100]},
     {"type": "CanvasGroup"},
     {"type": "KVTToggleableContainer", "toggleAnimationDuration": 0.5,
      "fadeCanvasGroup": "sliding",
      "hideParameters": {"targetContainer": 2, "targetRectTransform": "slot",
                         "localPivot": 4, "targetPivot": 4, "constraint": 1},
      "showParameters": {"targetContainer": 0, "localPivot": 4, "targetPivot": 4}}]},
   {"name": "Shifting", "components": [
     {"type": "RectTransform", "anchorMin": [0, 0.8], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     {"type": "KVTToggleableAnchorContainer", "toggleDistance": [0, 0.5],
      "useRelativeSize": false, "toggleAnimationDuration": 0, "toggleEasing": 0}]}]}]})";

TEST(OrientationContainers, ShowHideContainersTakeTheirSettingsFromData) {
    StackFixture fx(1000, 1000);
    Engine::UI::RegisterUiTypes(fx.world);
    RegisterUiFrameworkTypes(fx.world);
    auto t = Engine::ObjectTemplate::FromText(kContainers, "containers");
    Engine::Object* screen = fx.world.Instantiate(*t, fx.canvasObject);
    // A copy of the screen: its container follows the copy's own slot.
    Engine::Object& copy = fx.world.Clone(*screen, fx.canvasObject);
    // The original and its copy go through the same checks. On the second pass the expected slot
    // is the copy's, so a reference still pointing into the original would fail.
    for (Engine::Object* s : {screen, &copy}) {
        Engine::Object& slot = s->Children()[0];
        Engine::Object& sliding = s->Children()[1];
        Engine::Object& shifting = s->Children()[2];
        auto* container = sliding.Find<KVTToggleableContainer>();
        ASSERT_NE(container, nullptr);
        EXPECT_FLOAT_EQ(container->toggleAnimationDuration, 0.5f);
        EXPECT_EQ(container->hideParameters.targetRectTransform.Get(),
                  Engine::UI::RectTransform::Of(slot));
        // The data gives the constraint as the number 1, which has to arrive as Horizontal.
        EXPECT_EQ(container->hideParameters.constraint,
                  KVTToggleableContainer::ConstraintType::Horizontal);
        bool done = false;
        // The second argument turns animation off, so the container's 0.5 second duration plays no
        // part: the callback, the fade and the move are all finished when the call returns.
        container->SetVisibility(false, false, [&] { done = true; });
        EXPECT_TRUE(done);
        EXPECT_FLOAT_EQ(container->fadeCanvasGroup->Alpha(), 0.0f);
        // Moved sideways only, onto the slot's centre line.
        const auto* slotRect = Engine::UI::RectTransform::Of(slot);
        const auto* ownRect = Engine::UI::RectTransform::Of(sliding);
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre wherever the pivot
        // lies. Measured from the canvas centre, the slot's edges at 200 and 400 give 300.
        const float slotX =
            (slotRect->GetWorldCorners()[0].x + slotRect->GetWorldCorners()[2].x) / 2;
        const float ownX = (ownRect->GetWorldCorners()[0].x + ownRect->GetWorldCorners()[2].x) / 2;
        EXPECT_NEAR(ownX, slotX, 0.01f);
        // The slot lies 200 units up. The horizontal constraint keeps that out of the move, so the
        // local y stays 0.
        EXPECT_NEAR(sliding.GetTransform().LocalPosition().y, 0.0f, 0.01f);
        // Shown again on the root canvas's centre, without a UI manager set.
        container->SetVisibility(true, false, {});
        // An empty callback is accepted. The x has to come back from the slot's line to the canvas
        // centre, which undoes the move checked above.
        EXPECT_NEAR(sliding.GetTransform().Position().x,
                    fx.canvasObject->GetTransform().Position().x, 0.01f);

        auto* anchors = shifting.Find<KVTToggleableAnchorContainer>();
        ASSERT_NE(anchors, nullptr);
        // With relative size off, the toggle distance is added to the anchors as it stands.
        EXPECT_FALSE(anchors->useRelativeSize);
        anchors->SetVisibility(false, true, {});  // no duration: at once
        // The lower anchor goes from 0.8 to 0.8 + 0.5 = 1.3, past the parent's top edge at 1.
        // Animation was asked for, but the duration of 0 lets the result be read without running a
        // frame.
        EXPECT_NEAR(Engine::UI::RectTransform::Of(shifting)->AnchorMin().y, 1.3f, 1e-5f);
    }
}

}  // namespace
}  // namespace UiFrameworkTest
