// The trail: a band behind a moving object that narrows and fades with age,
// drops points past their time and draws nothing once cleared.
#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "engine/render/tests/PixelStage.h"

namespace Engine {
namespace {

struct TrailStage : Testing::PixelStage {
    TrailRenderer* trail = nullptr;
    Object* mover = nullptr;

    TrailStage() : PixelStage("trail") {
        mover = &world.CreateObject("Mover");
        trail = &mover->Add<TrailRenderer>();
        trail->width = 6;
        trail->time = 1.0f;
        trail->colour = Color(1, 0, 0, 1);
    }
    void MoveTo(float x) {
        mover->GetTransform().SetLocalPosition({x, 0, 0});
        world.RunFrame(0.1);
        Render();
    }
    Color32 At(int x) const { return PixelStage::At(x, 0); }
};

TEST(TrailRendererTest, AMovingObjectLeavesAFadingBandThatExpires) {
    TrailStage s;
    for (int x = -15; x <= 15; x += 5) s.MoveTo(static_cast<float>(x));
    // Bright at the head, darker toward the tail, nothing past the oldest point.
    const Color32 head = s.At(13), tail = s.At(-8);
    EXPECT_GT(head.r, 150);
    EXPECT_LT(tail.r, head.r);
    EXPECT_EQ(s.At(-19).r, 0);
    // Standing still for longer than the trail's time lets it die away.
    for (int i = 0; i < 15; ++i) s.MoveTo(15);
    EXPECT_LE(s.trail->PositionCount(), 1u);
    EXPECT_EQ(s.At(0).r, 0);
}

TEST(TrailRendererTest, ClearingAndNotEmittingDrawNothingBehind) {
    TrailStage s;
    s.trail->emitting = false;
    for (int x = -15; x <= 15; x += 5) s.MoveTo(static_cast<float>(x));
    EXPECT_EQ(s.trail->PositionCount(), 0u);
    s.trail->emitting = true;
    s.MoveTo(-10);
    s.MoveTo(0);
    EXPECT_GT(s.At(-5).r, 0);
    s.trail->Clear();
    s.trail->emitting = false;
    s.MoveTo(0);
    EXPECT_EQ(s.At(-5).r, 0);
}

}  // namespace
}  // namespace Engine
