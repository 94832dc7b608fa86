// Notification badges from their templates: one badge per element, faded in,
// placed by location tables or by the element's options.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/tests/TweenTestSupport.h"

namespace UiFrameworkTest {
namespace {

using KVT::Extensions::AnchorPreset;
using KVT::Extensions::PivotPreset;
using KVT::UI::KVTBadge;
using KVT::UI::KVTBadgeOptions;
using Loc = KVTBadge::Location;

// Checks how a badge is attached to a button, replaced, placed and removed, using templates loaded
// from the asset folder. The fixture registers the UI types and the framework's own types before a
// test attaches anything, then builds a 200 by 80 button under a 1000 by 1000 canvas. The tests
// act through the badge's static calls and read back its label, group and rectangle, or count the
// badges under the button.
struct BadgeFixture : TweenFixture {
    Engine::World world{[] {
        auto s = WorldSettingsForTests();
        s.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
        return s;
    }()};
    Engine::Object* button = nullptr;
    BadgeFixture() {
        Engine::UI::RegisterUiTypes(world);
        KVT::UI::RegisterUiFrameworkTypes(world);
        Engine::Object& canvas = world.CreateObject("Canvas");
        canvas.Add<Engine::UI::RectTransform>().SetSizeDelta({1000, 1000});
        button = &world.CreateObject("Button", canvas);
        button->Add<Engine::UI::RectTransform>().SetSizeDelta({200, 80});
    }
    int BadgeCount() const {
        std::vector<KVTBadge*> all;
        button->CollectInChildren(all, true);
        return static_cast<int>(all.size());
    }
};

TEST(Badge, AttachReplacesTheBadgeAndFadesItIn) {
    BadgeFixture fx;
    KVTBadge::Attach(fx.button);
    KVTBadge* badge = KVTBadge::Attach(fx.button);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(fx.BadgeCount(), 1);
    EXPECT_EQ(badge->textComponent->GetText(), "1");
    auto* group = badge->GetObject().Find<Engine::UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // Eight frames of 0.05 s add up to 0.4 s, enough for the fade to end. No frame has run before
    // this, which is why the alpha above is still 0.
    fx.Frames(8, 0.05f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    KVTBadge* silent = KVTBadge::Attach(fx.button, false, KVTBadge::BADGE_RV_PREFAB_RESOURCE_PATH);
    EXPECT_FALSE(silent->textComponent->GetObject().IsActiveSelf());
    KVTBadge::Remove(fx.button);
    // No frame runs between the removal and this count, so the badge has to leave the button's
    // children at once.
    EXPECT_EQ(fx.BadgeCount(), 0);
    EXPECT_EQ(KVTBadge::Attach(nullptr), nullptr);
}

TEST(Badge, OptionsOnTheElementPlaceTheBadge) {
    BadgeFixture fx;
    auto& options = fx.button->Add<KVTBadgeOptions>();
    options._badgeOptions = {Loc::TopLeft, PivotPreset::MiddleCenter, {10, -5}, 0.8f};
    KVTBadge* badge = KVTBadge::Attach(fx.button);
    auto* rect = Engine::UI::RectTransform::Of(badge->GetObject());
    EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0, 1));
    // The offset is used as written. The factor for TopLeft is (-1, 1), and applying it here would
    // give (-10, -5) instead.
    EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(10, -5));
    EXPECT_FLOAT_EQ(badge->GetTransform().LocalScale().x, 0.8f);
}

TEST(Badge, LocationTables) {
    EXPECT_EQ(KVTBadge::GetAnchorPresetForLocation(Loc::BottomLeft), AnchorPreset::BottomLeft);
    EXPECT_EQ(KVTBadge::GetAnchorPresetForLocation(Loc::BottomRight), AnchorPreset::BottomRight);
    // The cast value 12 gets the centre anchor and, below, a zero factor, so a bad location still
    // yields a usable placement.
    EXPECT_EQ(KVTBadge::GetAnchorPresetForLocation(static_cast<Loc>(12)),
              AnchorPreset::MiddleCenter);
    EXPECT_EQ(KVTBadge::GetOffsetFactorForLocation(static_cast<Loc>(12)), Engine::Vector2(0, 0));
    EXPECT_EQ(KVTBadge::GetOffsetFactorForLocation(Loc::TopLeft), Engine::Vector2(-1, 1));
}

}  // namespace
}  // namespace UiFrameworkTest
