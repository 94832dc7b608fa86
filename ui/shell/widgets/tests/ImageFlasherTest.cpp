// The toolbar glow over a button: an adding flash shows its colour, a
// multiplying one darkens the button by the tint and leaves it untouched at
// the neutral white, so a stopped multiplying glow never covers the button.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"
#include "ui/shell/widgets/toolbar/KVTImageFlasher.h"

namespace {

using KVT::UI::KVTImageFlasher;
using Mode = KVTImageFlasher::ColorModificationType;

TEST(ImageFlasher, AStoppedMultiplyingGlowIsClearAndGreyDimsTheButton) {
    ShellWidgetsTest::ShellFixture fx;
    Engine::Object& glow = fx.world.CreateObject("Glow", *fx.canvasObject);
    auto& image = glow.Add<Engine::UI::Image>();
    image.SetColor({1, 1, 1, 0});
    auto& flasher = glow.Add<KVTImageFlasher>();
    flasher.flashGraphic = &image;

    const Engine::Color white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    flasher.SetVisualParameters(white, grey, Mode::Multiply);
    flasher.SetFlashing(false, 1, 1, 0.5f, false, 10);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f) << "the neutral tint covers nothing";
    const Engine::Color dim = flasher.OverlayColour(grey);
    EXPECT_FLOAT_EQ(dim.r + dim.g + dim.b, 0.0f);
    EXPECT_FLOAT_EQ(dim.a, 0.5f);

    flasher.SetVisualParameters({1, 1, 1, 0}, {1, 1, 0.6f, 0.9f}, Mode::Add);
    flasher.SetFlashing(false, 1, 1, 0.5f, false, 10);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(flasher.OverlayColour({1, 1, 0.6f, 0.9f}).b, 0.6f) << "adding shows the colour";
}

}  // namespace
