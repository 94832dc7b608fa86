// The outline effect: the CPU renderer's plan and image, and when the
// component renders again.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "ui/framework/outline/KVTOutlineEffect.h"
#include "ui/framework/tests/ViewStackTestSupport.h"

namespace UiFrameworkTest {
namespace {

// Draws an opaque white disc with a quarter of the texture's size as its radius: Disc(64) has its
// centre at 32 and a radius of 16. Adding 0.5 measures from the pixel's middle, which keeps the
// disc symmetric. Pixels outside it are not written.
std::shared_ptr<Engine::Texture> Disc(int size) {
    auto t = std::make_shared<Engine::Texture>(size, size);
    const float c = size / 2.0f, r = size / 4.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x + 0.5f - c) * (x + 0.5f - c) + (y + 0.5f - c) * (y + 0.5f - c) <= r * r)
                t->SetPixel(x, y, Engine::Color32(255, 255, 255, 255));
    return t;
}

TEST(OutlineRenderer, RingAroundTheShapeWithTheShapeCutOut) {
    auto source = Disc(64);
    KVTOutlineSettings s;
    s.solidOutlineSize = 6;
    // With no blurry part the plan skips the blur, so the band has hard edges and the alphas below
    // can be exact.
    s.blurryOutlineExtraSize = 0;
    // 76 is 64 plus the 6 unit outline on both sides.
    const auto plan = KVTOutlineRenderer::Plan({64, 64}, {64, 64}, {76, 76}, {76, 76}, s);
    ASSERT_TRUE(plan.renderable);
    EXPECT_EQ(plan.width, 76);
    EXPECT_FALSE(KVTOutlineRenderer::UsesBlur(plan));
    auto out = KVTOutlineRenderer::Render(*source, plan);
    // The middle of the 76 texel image. The disc's edge is 16 further out and the band ends at 22,
    // so 19 falls inside the band and 28 beyond it.
    const int c = 38;
    EXPECT_EQ(out->GetPixel(c, c).a, 0);             // inside: cut out
    EXPECT_EQ(out->GetPixel(c + 16 + 3, c).a, 255);  // 3 texels beyond the edge: solid
    EXPECT_EQ(out->GetPixel(c + 16 + 12, c).a, 0);   // beyond the band
    s.cutoutDisable = true;
    // Render gets the settings only through the plan, so a changed setting needs a new plan.
    const auto whole = KVTOutlineRenderer::Plan({64, 64}, {64, 64}, {76, 76}, {76, 76}, s);
    EXPECT_FLOAT_EQ(whole.cutoutFade, -1.0f);
    EXPECT_EQ(KVTOutlineRenderer::Render(*source, whole)->GetPixel(c, c).a, 255);
}

TEST(OutlineRenderer, BlurWeightsAreNormalisedAndTheTextureStaysInBounds) {
    for (int samples : {2, 3, 8, 127}) {
        const auto w = KVTOutlineRenderer::BlurWeights(samples);
        // The weights hold one half of a symmetric kernel: w[0] is the centre and the others count
        // twice. That is how 127 samples fit in 64 entries, 1 + 2 * 63.
        const float sum = std::accumulate(w.begin() + 1, w.end(), 0.0f) * 2 + w[0];
        EXPECT_NEAR(sum, 1.0f, 1e-4f) << samples;
        EXPECT_LE(w.size(), 64u);
    }
    KVTOutlineSettings s;
    // At the source's own density, 4 texels over 10 units, 110 units would get only 44 texels. The
    // lower bound lifts that to at least 64.
    const auto tiny = KVTOutlineRenderer::Plan({10, 10}, {4, 4}, {110, 110}, {2000, 2000}, s);
    EXPECT_GE(tiny.width, 64);
    // Here the source's density would ask for 8192 texels, 4096 over 100 units spread across 200,
    // and the upper bound holds it to 1024.
    const auto huge = KVTOutlineRenderer::Plan({100, 100}, {4096, 4096}, {200, 200}, {200, 200}, s);
    EXPECT_LE(huge.width, 1024);
}

// The members are initialised in the order they are declared, so object must stay ahead of rect
// and image, which are added to it. The effect waits for Add, so that a test can change the
// sprite, the canvas or the support query first.
struct OutlineFixture : StackFixture {
    Engine::Object& object = world.CreateObject("Card", *canvasObject);
    Engine::UI::RectTransform& rect = object.Add<Engine::UI::RectTransform>();
    Engine::UI::Image& image = object.Add<Engine::UI::Image>();
    KVTOutlineEffect* effect = nullptr;
    OutlineFixture() {
        rect.SetSizeDelta({64, 64});
        // The support answer is static and outlives a test, so it is cleared here to have the
        // effect ask again.
        KVTOutlineEffect::doesDeviceSupportNeededGraphicsFeatures.reset();
    }
    // Passing false leaves the sprite as it is, which may be one the test has set itself. The
    // settings are written before the first frame and widen the 64 unit card by 4 + 2 on both
    // sides, to 76.
    void Add(bool withTexture = true) {
        if (withTexture) image.SetSprite(Engine::Sprite::FromTexture(Disc(64), 1.0f));
        effect = &object.Add<KVTOutlineEffect>();
        effect->settings.solidOutlineSize = 4;
        effect->settings.blurryOutlineExtraSize = 2;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.RunFrame(0.016);
    }
};

TEST(OutlineEffect, RendersOnceAndAgainOnlyWhenTheSpriteChanges) {
    OutlineFixture fx;
    fx.Add();
    fx.Run(3);
    EXPECT_EQ(fx.effect->renderCount(), 1);
    ASSERT_NE(fx.effect->outlineObject(), nullptr);
    fx.image.SetSprite(Engine::Sprite::FromTexture(Disc(32), 1.0f));
    // The new sprite is given two frames to be noticed and rendered; the five after them must add
    // nothing.
    fx.Run(1);
    fx.Run(1);
    EXPECT_EQ(fx.effect->renderCount(), 2);
    fx.Run(5);
    EXPECT_EQ(fx.effect->renderCount(), 2);
}

TEST(OutlineEffect, SmallResizeWaitsLargeResizeRendersAtOnce) {
    OutlineFixture fx;
    fx.Add();
    fx.Run(2);
    fx.rect.SetSizeDelta({64, 65});  // the first size change renders at once
    fx.Run(2);
    const int before = fx.effect->renderCount();
    fx.rect.SetSizeDelta({70, 70});
    // 15 frames are 0.24 seconds and the next two bring it to 0.272, so the wait for a small
    // resize has to end between the two.
    fx.Run(15);
    EXPECT_EQ(fx.effect->renderCount(), before);
    fx.Run(2);
    EXPECT_EQ(fx.effect->renderCount(), before + 1);
    // Doubling the size counts as large, so one frame is enough.
    fx.rect.SetSizeDelta({140, 140});
    fx.Run(1);
    EXPECT_EQ(fx.effect->renderCount(), before + 2);
}

TEST(OutlineEffect, NoTextureNoRenderAndDisablingTheTargetHidesTheOutline) {
    OutlineFixture fx;
    fx.Add(false);
    fx.Run(2);
    EXPECT_EQ(fx.effect->renderCount(), 0);
    EXPECT_FALSE(fx.effect->needsRendering());
    // The effect picks up a sprite that arrives later, without being added again.
    fx.image.SetSprite(Engine::Sprite::FromTexture(Disc(64), 1.0f));
    fx.Run(2);
    EXPECT_EQ(fx.effect->renderCount(), 1);
    fx.image.SetEnabled(false);
    fx.Run(1);
    EXPECT_FALSE(fx.effect->outlineObject()->IsActiveSelf());
    fx.image.SetEnabled(true);
    fx.Run(1);
    EXPECT_TRUE(fx.effect->outlineObject()->IsActiveSelf());
    // Hiding only switches the outline object off. The rendered image is kept, so showing it again
    // costs no new render.
    EXPECT_EQ(fx.effect->renderCount(), 1);
}

// The texture's density is measured in screen pixels: on this 1536-pixel
// screen a canvas unit is 0.75 pixels, so 2 texels per unit are 2.67 per
// pixel and the texture is brought down to about 1.25 per pixel.
TEST(OutlineEffect, TextureDensityIsMeasuredOnScreen) {
    OutlineFixture fx;
    fx.ui->uiRootCanvas.second->SetScaleMode(Engine::UI::CanvasScaleMode::ScaleWithScreenSize);
    // The canvas scale has to be in force before the effect first renders, because the texture
    // size is worked out from it.
    fx.ui->uiRootCanvas.second->ForceUpdate();
    fx.image.SetSprite(Engine::Sprite::FromTexture(Disc(128), 1.0f));
    fx.Add(false);
    fx.Run(2);
    ASSERT_EQ(fx.effect->renderCount(), 1);
    // The width expected below rests on this scale, so the test stops here if it differs.
    ASSERT_FLOAT_EQ(fx.ui->GetUIRootCanvas()->ScaleFactor(), 0.75f);
    const auto* outline = fx.effect->outlineObject()->Find<Engine::UI::Image>();
    ASSERT_TRUE(outline && outline->GetSprite());
    // 76 units are 57 pixels: 1.25 texels per pixel is 71 texels, not 152.
    EXPECT_EQ(outline->GetSprite()->GetTexture()->Width(), 71);
}

TEST(OutlineEffect, UnsupportedMachinesNeverMakeAnOutline) {
    OutlineFixture fx;
    // The query is shared by all tests. It is replaced before the effect is added and put back
    // before the checks, so a failed check cannot leave it answering false.
    KVTOutlineSupport::query = [] { return false; };
    fx.Add();
    fx.Run(2);
    KVTOutlineSupport::query = [] { return true; };
    EXPECT_EQ(fx.effect->outlineObject(), nullptr);
    EXPECT_NE(fx.log.All().find("device does not support"), std::string::npos);
    // The negative answer is cached apart from the query, so it has to be dropped as well.
    KVTOutlineEffect::doesDeviceSupportNeededGraphicsFeatures.reset();
}

}  // namespace
}  // namespace UiFrameworkTest
