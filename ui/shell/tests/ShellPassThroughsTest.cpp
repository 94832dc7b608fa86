// What the UI manager hands on: the cross-promotion image sizes in screen
// pixels, the tray's repositioning when the bottom bar changes, and the goals
// tutorial's sample goal text.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "ui/controls/popups/KVTPaginatedPopupController.h"
#include "ui/shell/manager/KVTIGoalsTutorialPopup.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

class FakeGoalsTutorial : public KVTPaginatedPopupController, public KVTIGoalsTutorialPopup {
public:
    static void DescribeFields(Engine::FieldTable<FakeGoalsTutorial>& t) {
        auto base = t.As<KVTPaginatedPopupController>();
        KVTPaginatedPopupController::DescribeFields(base);
    }
    void SetGoalDescText(const std::string& text) override { description = text; }
    std::string description;
};

TEST(ShellPassThroughs, CrossPromotionSizesAreInScreenPixels) {
    ShellFixture fx(1080, 1920);
    const Engine::Vector2 canvas = fx.shell->GetCanvasSize();
    ASSERT_GT(canvas.x, 0.0f);
    fx.toolbar().trayImageSize = {canvas.x / 2, canvas.y / 4};
    EXPECT_EQ(fx.shell->GetCrossPromoTrayImagePixelSize(), Engine::Vector2(540, 480));
    const Engine::Vector2 image = fx.shell->GetCrossPromoGetXImagePixelSize();
    EXPECT_GT(image.x, 0.0f) << "the shipped message box has a main image";
    EXPECT_GT(image.y, 0.0f);
    EXPECT_EQ(fx.world.FindComponent<KVTMessageBoxController>(true), nullptr)
        << "the measured copy is gone";
    const int before = fx.toolbar().trayRepositions;
    fx.shell->OnBottomBarHeightChanged();
    EXPECT_EQ(fx.toolbar().trayRepositions, before + 1);
}

TEST(ShellPassThroughs, TheGoalsTutorialShowsTheSampleGoalText) {
    ShellFixture fx(1080, 1920, true, false,
                    R"({"entries": {"goalsTutorialPopupPath": "tests/GoalsTutorial"}})");
    fx.world.Registry().Register<FakeGoalsTutorial>("FakeGoalsTutorial");
    auto tutorial = Engine::ObjectTemplate::FromText(
        R"({"objects":[{"name":"Goals","components":[{"type":"RectTransform"},{"type":"FakeGoalsTutorial","layoutPrefabs":["ui/paginated/KVTPaginatedPopupPortrait","ui/paginated/KVTPaginatedPopupLandscape"]}]}]})",
        "tests/GoalsTutorial.json");
    fx.world.GetResources().Add<Engine::ObjectTemplate>("tests/GoalsTutorial.json", tutorial);
    fx.shell->ShowGoalsTutorialPopup(nullptr);
    auto* shown = dynamic_cast<FakeGoalsTutorial*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->description, "GOAL_INFO_POPUP_EXAMPLE");
}

}  // namespace
