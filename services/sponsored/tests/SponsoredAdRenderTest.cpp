// Both ad screens drawn offscreen on a phone in portrait: the house ad's
// picture fills the screen under its close button, the sponsored screen's
// light panel sits over the dimmed table. RUMMY_SPONSORED_RENDER_DIR keeps
// the pictures.
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "services/sponsored/tests/SponsoredAdFixture.h"

namespace SponsoredTest {
namespace {

// A test brings its ad up through the manager first; Draw then adds a camera to the fixture's
// world, renders one frame in software and returns it, so the look is checked on plain pixel
// values.
class Render : public SponsoredAdFixture {
public:
    Engine::Texture Draw(const char* name) {
        Engine::RegisterRenderTypes(world);
        Engine::Object& cam = world.CreateObject("UiCamera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        auto& camera = cam.Add<Engine::Camera>();
        camera.SetOrthographic(true);
        // Half the frame's height, 960, so that one canvas unit matches one pixel of the 1080 by
        // 1920 frame.
        camera.SetOrthographicSize(1920 / 2.0f);
        // This green plays the table: 0.4 of 255 is 102, inside the 90 to 115 that IsTableGreen
        // accepts. Change the two together.
        camera.SetBackgroundColor({0, 0.4f, 0, 1});
        shell->uiRootCanvas.first->SetWorldCamera(&camera);
        Settle();
        Engine::Texture frame(1080, 1920);
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(world, out);
        if (const char* dir = std::getenv("RUMMY_SPONSORED_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / name);
        return frame;
    }
};

bool IsTableGreen(Engine::Color32 c) {
    return c.r < 10 && c.g > 90 && c.g < 115 && c.b < 10;
}

TEST_F(Render, TheHouseAdCoversTheTableWithItsPicture) {
    ads->adParams["SponsoredHouseAdsEnabled2"] = "true";
    country = "FR";
    Make({MarchCampaign()});
    ParamsArrive();
    manager->ShowSponsoredAd({});
    ASSERT_NE(ShownHouseAd(), nullptr);
    const Engine::Texture frame = Draw("house_ad.png");
    // Samples 60 points, ten rows from y 100 to 1900 by six columns from x 60 to 1060; a single
    // green one fails the test.
    int green = 0;
    for (int y = 100; y < 1920; y += 200)
        for (int x = 60; x < 1080; x += 200) green += IsTableGreen(frame.GetPixel(x, y));
    EXPECT_EQ(green, 0) << "nothing of the table shows";
    // A bare backdrop would also hide the green, so the centre must differ from a point near the
    // corner as well.
    const Engine::Color32 middle = frame.GetPixel(540, 960);
    const Engine::Color32 backdrop = frame.GetPixel(5, 5);
    EXPECT_NE(std::tie(middle.r, middle.g, middle.b), std::tie(backdrop.r, backdrop.g, backdrop.b))
        << "the picture, not the backdrop";
}

TEST_F(Render, TheSponsoredScreenShowsItsPanelOverTheTable) {
    Make({MarchCampaign()});
    ParamsArrive();
    manager->ShowSponsoredAd({});
    ASSERT_NE(ShownSponsoredAd(), nullptr);
    const Engine::Texture frame = Draw("sponsored_ad.png");
    const Engine::Color32 panel = frame.GetPixel(300, 960);
    EXPECT_GT(panel.r, 230);
    EXPECT_GT(panel.g, 220);
    // The corner lies outside the panel, so what counts here is that the dimmer has darkened the
    // 102 green out of the accepted range.
    EXPECT_FALSE(IsTableGreen(frame.GetPixel(20, 20))) << "the table is dimmed";
}

}  // namespace
}  // namespace SponsoredTest
