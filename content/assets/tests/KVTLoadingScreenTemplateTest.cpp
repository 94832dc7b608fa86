/*
 * Builds the loading screen from its stored template and checks that the parts the controller
 * relies on are there. Separate controllers, not attached to any object, are then pointed at the
 * built scaler and labels and told to change orientation, first as a phone and then as a tablet.
 * They share the same labels, so each check reads what the latest call left behind. The device
 * kind comes from the world set in the global context, which therefore has to be set before the
 * tablet part and cleared at the end.
 */
#include <gtest/gtest.h>

#include "content/assets/KVTLoadingScreenController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTypes.h"
#include "foundations/engine_bound/KVTEngineContext.h"

namespace {

TEST(LoadingScreenTemplate, BuildsTheCanvasWithItsTipAndLoadingLabels) {
    Engine::WorldSettings settings;
    settings.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
    settings.filesFolder = ::testing::TempDir() + "loading_template_files";
    Engine::World world{settings};
    Engine::UI::RegisterUiTypes(world);
    // The types must be registered before the template is instantiated, under the name by which
    // the template refers to them.
    world.Registry().Register<KVT::Assets::KVTLoadingScreenController>(
        "KVTLoadingScreenController");
    auto screen = world.GetResources().Load<Engine::ObjectTemplate>("loading/LoadingScreen");
    ASSERT_TRUE(screen);
    Engine::Object* root = world.Instantiate(*screen);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->Find<Engine::UI::CanvasGroup>(), nullptr);
    const auto* scaler = root->Find<Engine::UI::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->ReferenceResolution().y, 2732.0f);
    int labels = 0;
    // Looks at direct children only; a label nested deeper would not be counted.
    for (Engine::Object& child : root->Children())
        if (child.Find<Engine::UI::Label>()) ++labels;
    EXPECT_EQ(labels, 2);

    // The screen's controller is on its root, with the screen's timings.
    auto* found = root->Find<KVT::Assets::KVTLoadingScreenController>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->fadeTime, 1.0f);
    EXPECT_EQ(found->maxFrameStabilizationWaitTime, 2.0f);

    KVT::Assets::KVTLoadingScreenController controller;
    controller.canvasScaler = root->Find<Engine::UI::CanvasScaler>();
    // Relies on the order in the template: the tip has to stay the third child of the root.
    controller.tipsLabel = root->Children()[2].Find<Engine::UI::Label>();
    controller.phoneLandscapeTipsLabelMargin = 150;
    controller.SetLandscapeOrientation();
    EXPECT_EQ(scaler->ReferenceResolution().x, 2732.0f);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
    EXPECT_EQ(controller.tipsLabel->FontSize(), 100.0f);
    const Engine::UI::Label::Margins phoneLandscape{150.0f, 0.0f, 150.0f, 0.0f};
    EXPECT_EQ(controller.tipsLabel->GetMargins(), phoneLandscape);
    // The three margins, 150, 90 and 40, all differ, so using the wrong one shows up at once. The
    // tablet's is set here too and must have no effect on a phone.
    controller.phonePortraitTipsLabelMargin = 90;
    controller.tabletTipsLabelMargin = 40;
    controller.SetPortraitOrientation();
    EXPECT_EQ(scaler->ReferenceResolution().x, 2048.0f);
    EXPECT_EQ(controller.tipsLabel->FontSize(), 100.0f);
    EXPECT_EQ(controller.tipsLabel->GetMargins().left, 90.0f);

    // On a tablet-sized device (8 inches across) the tip is smaller, with the
    // tablet's margins, in either orientation.
    world.GetScreen().SetSize(1536, 2048);
    world.GetScreen().SetDpi(320.0f);
    world.GetScreen().SetPlatform(KVT::Common::KVTEngineSystemInfo::PLATFORM_ANDROID);
    KVT::Common::KVTEngineContext::SetWorld(&world);
    KVT::Assets::KVTLoadingScreenController tablet;
    tablet.canvasScaler = controller.canvasScaler;
    // The label still has the phone's size of 100, so reading 80 afterwards proves that the
    // tablet's call changed it.
    tablet.tipsLabel = controller.tipsLabel;
    tablet.loadingText = root->FindChild("LoadingText")->Find<Engine::UI::Label>();
    tablet.phonePortraitTipsLabelMargin = 90;
    tablet.phoneLandscapeTipsLabelMargin = 150;
    tablet.tabletTipsLabelMargin = 40;
    EXPECT_TRUE(tablet.isTablet());
    const Engine::UI::Label::Margins tabletMargins{40.0f, 0.0f, 40.0f, 0.0f};
    tablet.SetPortraitOrientation();
    EXPECT_EQ(tablet.tipsLabel->FontSize(), 80.0f);
    EXPECT_EQ(tablet.tipsLabel->GetMargins(), tabletMargins);
    tablet.SetLandscapeOrientation();
    EXPECT_EQ(tablet.tipsLabel->FontSize(), 80.0f);
    EXPECT_EQ(tablet.tipsLabel->GetMargins(), tabletMargins);
    ASSERT_NE(tablet.loadingText, nullptr);
    // For the loading text it is the upper limit of the font size that is set, not the size
    // itself.
    EXPECT_EQ(tablet.loadingText->MaxFontSize(), 80.0f);
    KVT::Common::KVTEngineContext::SetWorld(nullptr);
}

}  // namespace
