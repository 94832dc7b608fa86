// The hints' text shows in the HUD's banner and goes with it.
#include <gtest/gtest.h>

#include "app/play/RummyHintBannerView.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"

namespace {

TEST(RummyHintBannerView, ShowsTheTextInTheBannerAndHidesItAgain) {
    Engine::World world;
    Engine::UI::RegisterUiTypes(world);
    Engine::Object& object = world.CreateObject("HintsBanner");
    object.Add<Engine::UI::RectTransform>();
    auto& banner = object.Add<KVT::UI::KVTHintsBannerController>();
    auto& group = object.Add<Engine::UI::CanvasGroup>();
    // The object is built by hand rather than from a layout, so the fade target is linked here;
    // the alpha checks below read this same group.
    banner.hintFadeTarget = &group;
    // Starting inactive lets the first check prove that ShowHintText itself switches the object
    // on.
    object.SetActive(false);

    Rummy::App::RummyHintBannerView view(&banner);
    view.ShowHintText("Take the 3 to complete a set!", 0.25f);
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_EQ(view.shownText(), "Take the 3 to complete a set!");
    // The world is not stepped after the show, so this reads the very start of the 0.25 second
    // fade.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f) << "it fades in from nothing";
    view.HideHintText();
    EXPECT_FALSE(object.IsActiveSelf());
    // Hiding puts the alpha back to 1 even though the fade never advanced from 0.
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(view.shownText().empty());
}

TEST(RummyHintBannerView, AGoneBannerIsNoFault) {
    Rummy::App::RummyHintBannerView view(nullptr);
    view.ShowHintText("text", 0);
    // The view keeps the text itself, so it can be read back without a banner.
    EXPECT_EQ(view.shownText(), "text");
    view.HideHintText();
}

}  // namespace
