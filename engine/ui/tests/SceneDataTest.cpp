/*
 * Loads a whole UI screen from JSON text and checks that component fields, references between
 * objects and left-out values arrive as written. The fixture registers the render and UI component
 * types on a bare world, the scene brings its own camera, canvas and event system, and a frame is
 * run before anything that depends on layout is read. A clone of the button then shows that
 * references inside a copied subtree move with it. Malformed component data must end in a
 * SceneDataError.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/SceneDataError.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypes.h"

namespace UiTest {
namespace {

// References are written as object ids, and some point forward: "buttonImage" and "soundCheck" are
// used before the objects with those ids appear. The scroll rect's content names the very object
// it sits on. Enum fields are plain numbers.
constexpr const char* kScene = R"({"objects": [
  {"name": "UiCamera", "id": "cam", "position": [0, 0, -100],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 300}]},
  {"name": "Canvas", "components": [
     {"type": "RectTransform"},
     {"type": "Canvas", "camera": "cam", "sortingOrder": 3},
     {"type": "CanvasScaler", "scaleMode": 1, "referenceResolution": [400, 300],
      "matchWidthOrHeight": 0}],
   "children": [
     {"name": "Panel", "id": "panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]},
        {"type": "Image", "color": [0.2, 0.2, 0.2, 1]},
        {"type": "VerticalLayoutGroup", "padding": [4, 4, 6, 6], "spacing": 2,
         "childAlignment": 4, "childForceExpandHeight": false},
        {"type": "ScrollRect", "content": "panel", "horizontal": false, "movementType": 2}],
      "children": [
        {"name": "Button", "components": [
           {"type": "RectTransform"},
           {"type": "LayoutElement", "preferredHeight": 40},
           {"type": "Button", "targetGraphic": "buttonImage", "longPressTime": 1.5,
            "colors": {"pressed": [1, 0, 0, 1], "fadeDuration": 0}}],
         "children": [
           {"name": "Background", "id": "buttonImage",
            "components": [{"type": "RectTransform"}, {"type": "Image"}]},
           {"name": "Caption", "components": [
              {"type": "RectTransform"},
              {"type": "Label", "text": "Play <b>now</b>", "fontSize": 24,
               "horizontalAlignment": 1}]}]},
        {"name": "Options", "id": "options",
         "components": [{"type": "RectTransform"}, {"type": "ToggleGroup"}]},
        {"name": "Sound", "components": [
           {"type": "RectTransform"},
           {"type": "Toggle", "group": "options", "isOn": true, "graphic": "soundCheck"}],
         "children": [{"name": "Check", "id": "soundCheck",
                       "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem", "dragThreshold": 7}]}
]})";

// Starts from an empty world, so that what the tests find in it comes from the loaded text.
struct SceneDataTest : ::testing::Test {
    World world{Settings()};
    SceneDataTest() {
        // The canvas scale and the stretched sizes below follow from this screen size.
        world.GetScreen().SetSize(800, 600);
        // Scene text names component types by string, so both sets are registered before a test
        // loads anything.
        RegisterRenderTypes(world);
        RegisterUiTypes(world);
    }
};

TEST_F(SceneDataTest, ScreensAreDataWithTheirFieldsAndReferences) {
    world.LoadSceneFromText(kScene, "ui.scene.json", SceneLoadMode::Single);
    // Layout and canvas scaling are checked after one frame, not straight after loading.
    world.RunFrame(1.0 / 60);
    Canvas* canvas = world.FindComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), 3);
    EXPECT_NE(canvas->WorldCamera(), nullptr);
    // The reference is 400 x 300, so the factor is 800 / 400 = 2 and the canvas measures 400 x 300
    // units.
    EXPECT_NEAR(canvas->ScaleFactor(), 2, 1e-5) << "800 wide against a reference of 400";

    Object& panel = *canvas->GetObject().FindChild("Panel");
    // Stretched over the 400 x 300 canvas with a sizeDelta of -20 on both axes.
    EXPECT_EQ(panel.Find<RectTransform>()->GetRect().Size(), Vector2(380, 280));
    const auto& v = *panel.Find<VerticalLayoutGroup>();
    EXPECT_EQ(v.Padding(), (LayoutPadding{4, 4, 6, 6}));
    EXPECT_EQ(v.GetChildAlignment(), ChildAlignment::MiddleCenter);
    EXPECT_EQ(panel.Find<ScrollRect>()->GetMovementType(), MovementType::Clamped);
    EXPECT_FALSE(panel.Find<ScrollRect>()->Horizontal());

    Object& buttonObject = *panel.FindChild("Button");
    Button& button = *buttonObject.Find<Button>();
    // The id names an object while the field holds a component, so the loader has to pick the
    // Image on that object.
    EXPECT_EQ(button.TargetGraphic(), buttonObject.FindChild("Background")->Find<Image>());
    EXPECT_EQ(button.LongPressTime(), 1.5f);
    EXPECT_EQ(button.Colors().pressedColor, Color(1, 0, 0, 1));
    // Only "pressed" and "fadeDuration" are given, so a partly filled colour block must keep the
    // defaults for the rest.
    EXPECT_EQ(button.Colors().normalColor, ColorBlock().normalColor) << "left out: default";
    // Comes from the LayoutElement's preferredHeight. The group does not force its children to
    // expand in height, so spare room is not added to the 40.
    EXPECT_EQ(buttonObject.Find<RectTransform>()->GetRect().height, 40) << "laid out";

    const Label& caption = *buttonObject.FindChild("Caption")->Find<Label>();
    // The markup stays in the text as written; GetText does not strip the tags.
    EXPECT_EQ(caption.GetText(), "Play <b>now</b>");
    EXPECT_EQ(caption.HorizontalAlignment(), Text::HorizontalAlignment::Center);

    Toggle& sound = *panel.FindChild("Sound")->Find<Toggle>();
    EXPECT_TRUE(sound.IsOn());
    EXPECT_EQ(sound.Group(), panel.FindChild("Options")->Find<ToggleGroup>());
    // The toggle must also have joined the group, not merely point at it.
    EXPECT_EQ(sound.Group()->ToggleCount(), 1u);
    EXPECT_EQ(world.FindComponent<EventSystem>()->DragThreshold(), 7);

    // A copy points at its own parts.
    Object& copy = world.Clone(buttonObject, &panel);
    // The copy joins the panel's vertical group, and this frame lays it out before its height is
    // read.
    world.RunFrame(1.0 / 60);
    // Must be the copy's own Background. If the reference still led to the original, pressing the
    // copy would tint the wrong button.
    EXPECT_EQ(copy.Find<Button>()->TargetGraphic(), copy.FindChild("Background")->Find<Image>());
    EXPECT_EQ(copy.FindChild("Caption")->Find<Label>()->GetText(), "Play <b>now</b>");
    EXPECT_EQ(copy.Find<RectTransform>()->GetRect().height, 40);
}

TEST_F(SceneDataTest, BadValuesAreNamedWhereTheyAre) {
    const char* bad = R"({"objects": [{"name": "Canvas", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "Button", "colors": {"pressd": [1, 0, 0, 1]}}]}]})";
    // Caught by hand rather than with EXPECT_THROW, because the message is checked too: it has to
    // contain the misspelt key so that an author can find it in the scene.
    try {
        world.LoadSceneFromText(bad, "bad.json", SceneLoadMode::Single);
        FAIL() << "loaded";
    } catch (const SceneDataError& e) {
        EXPECT_NE(std::string(e.what()).find("pressd"), std::string::npos) << e.what();
    }
    // Padding takes four numbers, as in the scene above; two must be refused rather than filled
    // up.
    const char* badPadding = R"({"objects": [{"name": "G", "components": [
        {"type": "RectTransform"}, {"type": "HorizontalLayoutGroup", "padding": [1, 2]}]}]})";
    EXPECT_THROW(world.LoadSceneFromText(badPadding, "bad.json", SceneLoadMode::Single),
                 SceneDataError);
}

}  // namespace
}  // namespace UiTest
