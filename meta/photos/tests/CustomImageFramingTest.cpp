// The repositioner's framing arithmetic (zoom and pan limits, quarter turns,
// the card-back conversion) and the preview's accept and cancel, on elements
// built in a bare world.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "meta/photos/KVTCustomImagePreviewController.h"
#include "meta/photos/KVTCustomImageRepositionerElements.h"
#include "meta/photos/KVTImagePickerCrop.h"

namespace {

using namespace KVT::Photos;
using T = KVTImagePickerCropTransformation;

// The members are built in the order they are declared: the world first, then the object in it,
// then the component on that object. The references stay good only as long as the world does, so
// it has to come first.
struct Framing : ::testing::Test {
    Engine::World world;
    Engine::Object& object = world.CreateObject("Repositioner");
    KVTCustomImageRepositionerElements& e = object.Add<KVTCustomImageRepositionerElements>();
    std::shared_ptr<Engine::Texture> picture = std::make_shared<Engine::Texture>(400, 300);
    std::vector<T> done;

    // A screen of 1000 x 500 and a 400 x 300 picture: the best fit is (1, 1.5).
    void Configure(const T& working, RepositionerType mode = RepositionerType::Background) {
        // The display is wide, so the picture's width is fitted: x is 1 and y is (300 / 500) /
        // (400 / 1000) = 0.6 / 0.4 = 1.5. The best fit sets the zoom limits, while the working
        // framing is where a test starts, so the two can differ.
        const T bestFit = GetBestFitCropTransformation({1000, 500}, {400, 300});
        e.Configure(
            mode, {1000, 500}, picture, true, bestFit, working,
            [this](const T& t) { done.push_back(t); }, nullptr);
    }
    static void ExpectNear(Engine::Vector2 a, Engine::Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }
};

// Steps of 1000 either way are far past both limits, so the scale lands exactly on them. Both axes
// stop together and keep the ratio of 1 to 1.5: the lower limit is 0.01 x (1, 1.5) and the upper
// 2.5 x (1, 1.5).
TEST_F(Framing, ZoomStopsAtAHundredthAndTwoAndAHalfTimesTheBestFit) {
    const T bestFit = GetBestFitCropTransformation({1000, 500}, {400, 300});
    ExpectNear(bestFit.scale, {1, 1.5f});
    Configure(bestFit);
    e.OnScale(-1000);
    ExpectNear(e.workingTransformation.scale, {0.01f, 0.015f});
    e.OnScale(1000);
    ExpectNear(e.workingTransformation.scale, {2.5f, 3.75f});
    // Pan limits follow the scale: scale x 0.5 + 0.5.
    ExpectNear(e.minMaxPan, {1.75f, 2.375f});
}

TEST_F(Framing, PanIsLimitedAndFourTurnsComeBackToTheStart) {
    Configure(T({1, 1}, 0, {0, 0}));
    ExpectNear(e.minMaxPan, {1, 1});  // the best fit's scale 1 allows a pan of 1
    // The pan is subtracted from the offset: -5 across would give 5 and is held at the limit of 1,
    // and 0.25 down gives -0.25, which is within the limit and kept.
    e.OnPan({-5, 0.25f});
    ExpectNear(e.workingTransformation.offset, {1, -0.25f});
    const Engine::Vector2 before = e.workingTransformation.scale;
    e.OnRotatePressed();
    EXPECT_FLOAT_EQ(e.workingTransformation.rotation, 90);
    // A quarter turn swaps the roles of the axes on a 1000 x 500 screen, so x is multiplied by
    // 1000 / 500 = 2 and y by its inverse, 0.5: (1, 1) becomes (2, 0.5). The next turn undoes
    // this, which is why four turns return to the starting scale and to 0 degrees.
    ExpectNear(e.workingTransformation.scale, {before.x * 2, before.y * 0.5f});
    ExpectNear(e.minMaxPan, e.workingTransformation.scale);  // turned: the scale itself
    EXPECT_TRUE(e.DoesNeedOffestBecauseOfRotation());
    EXPECT_TRUE(e.hasDismissedFTUEView);
    for (int i = 0; i < 3; ++i) e.OnRotatePressed();
    EXPECT_FLOAT_EQ(e.workingTransformation.rotation, 0);
    ExpectNear(e.workingTransformation.scale, before);
}

// The framing is worked out against the whole screen, but a card back is shown in a smaller frame.
// Done converts it by screen size over frame size, here 1000 / 500 = 500 / 250 = 2, so (1, 1.5)
// becomes (2, 3) and (0.1, -0.2) becomes (0.2, -0.4).
TEST_F(Framing, ACardBackFrameOfHalfTheScreenDoublesScaleAndOffsetOnce) {
    object.Add<Engine::UI::RectTransform>().SetSizeDelta({1000, 500});
    Engine::Object& frameObject = world.CreateObject("Frame", object);
    auto& rect = frameObject.Add<Engine::UI::RectTransform>();
    rect.SetSizeDelta({500, 250});
    e.customCardBackFrame = frameObject.Add<Engine::UI::Image>();
    Configure(T({1, 1.5f}, 0, {0.1f, -0.2f}), RepositionerType::CardBack);
    e.OnDonePressed();
    ASSERT_EQ(done.size(), 1u);
    ExpectNear(done[0].scale, {2, 3});
    ExpectNear(done[0].offset, {0.2f, -0.4f});
    e.OnDonePressed();  // the callbacks are gone: once only
    EXPECT_EQ(done.size(), 1u);
}

// A 0 x 0 screen would make the turn factor 0 / 0. It stays at (1, 1) instead, so turning and
// zooming keep the scale finite even with no picture and no callbacks.
TEST_F(Framing, AnEmptyStartingSizeOrPictureChangesNothingByZero) {
    e.Configure(RepositionerType::Background, {0, 0}, nullptr, false, T(), T(), nullptr, nullptr);
    ExpectNear(e.rotationScaleFactor, {1, 1});
    e.OnRotatePressed();
    e.OnScale(1);
    EXPECT_TRUE(std::isfinite(e.workingTransformation.scale.x));
    EXPECT_TRUE(std::isfinite(e.workingTransformation.scale.y));
}

TEST(CustomImagePreview, AcceptHandsBothFramingsOnOnceAndBackCancels) {
    Engine::World world;
    auto& preview = world.CreateObject("Preview").Add<KVTCustomImagePreviewController>();
    KVTCustomImageScreenServices services;
    services.canvasSizeForOrientation = [](bool portrait) {
        return portrait ? Engine::Vector2{1000, 2000} : Engine::Vector2{2000, 1000};
    };
    // The services go in before Configure, which needs the canvas size of both orientations to
    // work out the starting framings.
    preview.SetServices(services);
    int accepted = 0, cancelled = 0;
    T portrait, landscape;
    preview.Configure(
        std::make_shared<Engine::Texture>(400, 300),
        [&](const T& p, const T& l) {
            ++accepted;
            portrait = p;
            landscape = l;
        },
        [&] { ++cancelled; });
    // For the tall canvas x is (400 / 1000) / (300 / 2000), about 2.67, and y is 1, so the picture
    // is cut at its sides.
    EXPECT_EQ(preview.portraitTransformation,
              GetBestFitCropTransformation({1000, 2000}, {400, 300}));
    preview.OnAcceptPressed();
    preview.OnAcceptPressed();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(portrait, preview.portraitTransformation);
    EXPECT_EQ(landscape, preview.landscapeTransformation);
    // Back still reports the press as handled although no callback is left to run.
    EXPECT_TRUE(preview.HandleBackButtonPressed());
    EXPECT_EQ(cancelled, 0);  // cleared by the accept
}

}  // namespace
