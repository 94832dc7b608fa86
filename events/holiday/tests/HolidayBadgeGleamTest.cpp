// The holiday map's earned badge from its shipped widget template, drawn
// offscreen over a sweep of the engine's gleam: switched on, a band of light
// runs over the badge and moves from frame to frame; switched off the badge
// stands still. Set HOLIDAY_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/hub/KVTEventHubBadgeWidget.h"
#include "events/travel/tests/PatternMapScreenTestSupport.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::Holiday::Testing {
namespace {

using Widget = UI::KVTEventHubBadgeWidget;

class HolidayBadgeGleamTest : public ::testing::Test, public ControlsTest::ControlsFixture {
protected:
    HolidayBadgeGleamTest() : ControlsFixture(720, 720) {}

    Widget* Place() {
        auto made =
            world.GetResources().Load<Engine::ObjectTemplate>("holiday/HolidayEventBadgeWidget");
        if (!made) return nullptr;
        Engine::Object* root = world.Instantiate(*made, canvasObject);
        auto* widget = root ? root->FindInChildren<Widget>(true) : nullptr;
        if (!widget) return nullptr;
        widget->SetEvent("Images/Holiday/winter/badge", "Images/Holiday/badge_border", {1, 1, 1, 1},
                         {1, 0.85f, 0.4f, 1}, {});
        widget->SetAlpha(1);
        return widget;
    }
    // The frame `seconds` after the last one, its pixels kept.
    std::vector<Engine::Color32> FrameAfter(float seconds, const std::string& shot) {
        world.RunFrame(seconds);
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        if (const char* dir = std::getenv("HOLIDAY_SHOTS"))
            frame.SavePng(std::filesystem::path(dir) / (shot + ".png"));
        return {frame.Pixels().begin(), frame.Pixels().end()};
    }
    static int Differing(const std::vector<Engine::Color32>& a,
                         const std::vector<Engine::Color32>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += !(a[i] == b[i]);
        return n;
    }

    Travel::Testing::PatternMapScreenWorld screens{world};
    Engine::SceneRenderer renderer;
};

TEST_F(HolidayBadgeGleamTest, TheGleamSweepsOverTheBadgeWhileOnAndTheBadgeStandsStillWhileOff) {
    Widget* widget = Place();
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->gleamEffectMaterial, nullptr) << "the template names both materials";
    ASSERT_NE(widget->recolorEffectMaterial, nullptr);
    EXPECT_GT(widget->gleamEffectMaterial->GetFloat("_GleamSpeed"), 0);

    // A sweep takes 1.6 s: nine frames 0.2 s apart see the band cross.
    constexpr int kFrames = 9;
    widget->ToggleGleamEffect(false);
    const auto still = FrameAfter(0.2f, "holiday_badge_gleam_off");
    for (int i = 1; i < kFrames; ++i)
        EXPECT_EQ(Differing(FrameAfter(0.2f, "holiday_badge_gleam_off"), still), 0) << i;

    widget->ToggleGleamEffect(true);
    EXPECT_EQ(widget->icon()->GetMaterial(), widget->gleamEffectMaterial);
    EXPECT_EQ(widget->badgeBorderImage()->GetMaterial(), widget->gleamEffectMaterial);
    std::vector<Engine::Color32> previous;
    int lit = 0, moved = 0;
    for (int i = 0; i < kFrames; ++i) {
        const auto frame = FrameAfter(0.2f, "holiday_badge_gleam_" + std::to_string(i));
        const int changed = Differing(frame, still);
        lit += changed > 500;
        if (!previous.empty()) moved += Differing(frame, previous) > 500;
        // The light only adds: nothing comes out darker than the still badge.
        for (std::size_t p = 0; p < frame.size(); ++p) {
            ASSERT_GE(frame[p].r, still[p].r) << p;
            ASSERT_GE(frame[p].g, still[p].g) << p;
        }
        previous = frame;
    }
    EXPECT_GE(lit, kFrames / 2) << "the band lies over the badge most of a sweep";
    EXPECT_GE(moved, kFrames / 2) << "and moves on from frame to frame";

    // Off again: the still badge once more.
    widget->ToggleGleamEffect(false);
    EXPECT_EQ(Differing(FrameAfter(0.2f, "holiday_badge_gleam_off_again"), still), 0);
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing
