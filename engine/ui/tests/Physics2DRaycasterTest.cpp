#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Physics2DRaycaster.h"

namespace UiTest {
namespace {

// An 800 x 600 screen with the UI camera (depth 0) and a world camera
// (depth -1, 60 pixels a world unit) that casts into the 2-D colliders.
struct WorldPointerTest : ::testing::Test {
    std::vector<std::string> log;
    UiWorld ui;
    Camera* worldCamera = nullptr;
    Physics2DRaycaster* raycaster = nullptr;

    WorldPointerTest() {
        Object& cam = ui.world.CreateObject("WorldCamera");
        cam.GetTransform().SetLocalPosition({0, 0, -10});
        worldCamera = &cam.Add<Camera>();
        worldCamera->SetOrthographic(true);
        worldCamera->SetOrthographicSize(5);
        worldCamera->SetDepth(-1);
        raycaster = &cam.Add<Physics2DRaycaster>();
    }
    // A 2 x 2 box at a world place whose pointer events are written down.
    Object& Box(const std::string& name, Vector3 at, int layer = 0) {
        Object& o = ui.world.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetLocalPosition(at);
        o.Add<BoxCollider2D>().size = {2, 2};
        auto& trigger = o.Add<EventTrigger>();
        for (auto [type, word] : {std::pair{EventTriggerType::PointerDown, "down"},
                                  {EventTriggerType::PointerUp, "up"},
                                  {EventTriggerType::PointerClick, "click"},
                                  {EventTriggerType::BeginDrag, "drag"}})
            trigger.On(type).AddListener([this, name, word = std::string(word)](PointerEventData&) {
                log.push_back(name + " " + word);
            });
        return o;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(WorldPointerTest, ATapOnACollidersObjectRaisesItsPointerEventsButIsNotUi) {
    Box("Near", {2, 0, 0});
    Box("Far", {2, 0, 5});
    Box("Hidden", {-2, 0, 0}, 3);
    raycaster->eventMask = ~(1u << 3);
    ui.Step();

    // Box centres at world x 2 and -2: screen x 520 and 280.
    ui.Click(520, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Near down", "Near up", "Near click"}))
        << "the nearest collider takes the tap";
    EXPECT_FALSE(ui.events->IsPointerOverUi()) << "a world object is not UI";
    std::vector<UiRaycastHit> hits;
    ui.events->RaycastAll({520, 300}, hits);
    EXPECT_TRUE(hits.empty()) << "the UI's raycast keeps to the UI";
    ui.Click(280, 300);
    EXPECT_TRUE(Take().empty()) << "a layer outside the event mask is not hit";

    // A press that moves past the drag threshold drags the object; the
    // object that takes both keeps its click (its own code may cancel it).
    ui.MouseDown(520, 300);
    ui.MouseMove(520, 340);
    ui.MouseUp(520, 340);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Near down", "Near drag", "Near up", "Near click"}));
}

TEST_F(WorldPointerTest, TheUiOverTheWorldAndADisabledRaycasterKeepTapsFromIt) {
    Box("Node", {2, 0, 0});
    Object& panel = ui.Element("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 0}, {50, 50});
    panel.Add<HitArea>();
    ui.Step();
    ui.Click(520, 300);
    EXPECT_TRUE(Take().empty()) << "the UI camera's graphic lies over the world";
    EXPECT_TRUE(ui.events->IsPointerOverUi());

    panel.SetActive(false);
    raycaster->SetEnabled(false);
    ui.Click(520, 300);
    EXPECT_TRUE(Take().empty()) << "without an enabled raycaster the world takes no input";
    raycaster->SetEnabled(true);
    ui.Click(520, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Node down", "Node up", "Node click"}));
}

TEST_F(WorldPointerTest, WhatTheCamerasScissorCutsAwayIsNotTouched) {
    Box("Left", {-2, 0, 0});
    Box("Right", {2, 0, 0});
    // The right half of the screen only: the view itself stays whole.
    worldCamera->SetScissor(Rect(0.5f, 0, 0.5f, 1));
    ui.Step();
    ui.Click(280, 300);
    EXPECT_TRUE(Take().empty()) << "the left box is cut away";
    ui.Click(520, 300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Right down", "Right up", "Right click"}))
        << "the right box is where it was";
}

}  // namespace
}  // namespace UiTest
