// The consent flow's backdrop: made at its first showing under the popup's
// parent, covering the whole screen, hidden when the person has answered and
// the same veil again at a later showing.
#include <gtest/gtest.h>

#include "app/play/RummyConsentBackdrop.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace {

TEST(ConsentBackdrop, AFullScreenVeilShowsWhileTheFlowRunsAndLiesUnderThePopup) {
    Engine::World world;
    Engine::UI::RegisterUiTypes(world);
    Engine::Object& parent = world.CreateObject("Loading");
    parent.Add<Engine::UI::RectTransform>();
    const auto backdrop = Rummy::App::MakeConsentBackdrop(parent);
    EXPECT_TRUE(parent.Children().empty()) << "nothing is made before the flow shows it";
    backdrop(true);
    // The popup comes after the backdrop, so it lies on top.
    Engine::Object& popup = world.CreateObject("ConsentPopup", parent);
    Engine::Object* veil = nullptr;
    for (auto& child : parent.Children())
        if (child.Name() == "ConsentPopupBackground") veil = &child;
    ASSERT_NE(veil, nullptr);
    EXPECT_TRUE(veil->IsActiveSelf());
    EXPECT_LT(veil->SiblingIndex(), popup.SiblingIndex());
    const auto* rect = veil->Find<Engine::UI::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchorMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (Engine::Vector2{1, 1}));
    const auto* image = veil->Find<Engine::UI::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->GetColor().a, 0.5f);
    backdrop(false);
    EXPECT_FALSE(veil->IsActiveSelf());
    backdrop(true);
    EXPECT_TRUE(veil->IsActiveSelf());
    int veils = 0;
    for (auto& child : parent.Children()) veils += child.Name() == "ConsentPopupBackground";
    EXPECT_EQ(veils, 1);
}

}  // namespace
