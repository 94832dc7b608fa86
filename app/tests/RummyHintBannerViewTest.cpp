// The hints' text shows in the HUD's banner and goes with it.
#include <gtest/gtest.h>

#include "app/play/RummyHintBannerView.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace {

TEST(RummyHintBannerView, ShowsTheTextInTheBannerAndHidesItAgain) {
    Engine::World world;
    Engine::UI::RegisterUiTypes(world);
    Engine::Object& banner = world.CreateObject("HintBanner");
    auto& rect = banner.Add<Engine::UI::RectTransform>();
    Engine::Object& labelObject = world.CreateObject("HintLabel", banner);
    labelObject.Add<Engine::UI::RectTransform>();
    auto& label = labelObject.Add<Engine::UI::Label>();
    banner.SetActive(false);

    Rummy::App::RummyHintBannerView view(&rect);
    view.ShowHintText("Take the 3 to complete a set!", 0.25f);
    EXPECT_TRUE(banner.IsActiveSelf());
    EXPECT_EQ(label.GetText(), "Take the 3 to complete a set!");
    view.HideHintText();
    EXPECT_FALSE(banner.IsActiveSelf());
    EXPECT_TRUE(view.shownText().empty());
}

TEST(RummyHintBannerView, AGoneBannerIsNoFault) {
    Rummy::App::RummyHintBannerView view(nullptr);
    view.ShowHintText("text", 0);
    EXPECT_EQ(view.shownText(), "text");
    view.HideHintText();
}

}  // namespace
