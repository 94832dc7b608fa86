// The get-X popup as the app shows it: with a video creative the box plays
// the creative's file into its image under the mask material, which the app
// loads from the resources; without one it shows the promotion's picture.
// Set RUMMY_APP_RENDER_DIR to keep the rendered frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/play/RummyGetXPopupBox.h"
#include "app/tests/PlayScreenWorld.h"
#include "engine/render/Material.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "foundations/tests/KVTStepUntilForTests.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace {

using KVT::CrossPromotion::KVTCrossPromoGetXPopup;
using KVT::UI::KVTMessageBoxController;

struct GetXPopupBox : ::testing::Test {
    GetXPopupBox() {
        play.world.GetScreen().SetSize(1280, 720);
        play.table.logic().DoFirstUpdate();
        play.shell.Update({0.0f, 0.0f});
    }

    KVTMessageBoxController* Show(KVTCrossPromoGetXPopup popup) {
        popup.title = "Try Solitaire";
        popup.mainText = "From the makers of Rummy.";
        popup.cancelLabel = "No Thanks";
        popup.getLabel = "Play Now";
        EXPECT_TRUE(Rummy::App::ShowGetXPopupBox(play.shell.ui(), play.world.GetResources(),
                                                 std::move(popup)));
        return play.world.FindComponent<KVTMessageBoxController>();
    }
    void Step(float dt = 0.05f) {
        if (auto* tweens = KVT::UI::KVTTweenManager::instance()) tweens->DoUpdate({dt, dt});
        play.table.timers().DoUpdate({dt, dt});
        play.shell.Update({dt, dt});
        play.world.RunFrame(dt);
    }
    // Frames until `done`, for at most five seconds of real time while the
    // player's worker decodes.
    template <class Done>
    bool StepUntil(Done done) {
        return KVT::Testing::StepUntil([this] { Step(0.02f); }, done);
    }
    Engine::Texture Render(const char* name) {
        Engine::UI::Canvas::ForceUpdateCanvases(play.world);
        Engine::Texture frame(1280, 720);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(play.world, out);
        if (const char* dir = std::getenv("RUMMY_APP_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / (std::string(name) + ".png"));
        return frame;
    }

    AppTest::PlayScreenWorld play{"rummy-getx-popup-box"};
};

// The clip's pictures are flat colours under a white band; the mask
// material tints the box's image orange, so the band shows orange.
TEST_F(GetXPopupBox, AVideoCreativePlaysInTheBoxUnderTheMaskMaterial) {
    auto mask = std::make_shared<Engine::Material>("UI/Default", "getx_mask");
    mask->SetMainColor(Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    play.world.GetResources().Add<Engine::Material>("crosspromo/getx_mask.material", mask);
    KVTCrossPromoGetXPopup popup;
    popup.image = std::make_shared<Engine::Texture>(4, 4);  // the picture stays out
    popup.animatedImagePath = RUMMY_TEST_VIDEO;
    popup.imageMaterial = "crosspromo/getx_mask.material";
    KVTMessageBoxController* box = Show(std::move(popup));
    ASSERT_NE(box, nullptr);
    const auto texture = box->animatedImageRenderTexture;
    ASSERT_NE(texture, nullptr) << "the box plays the creative";
    for (KVT::UI::KVTMessageBoxElements* e : box->GetInstancedLayouts()) {
        EXPECT_EQ(e->mainImage->GetTexture(), texture);
        EXPECT_EQ(e->mainImage->GetMaterial(), mask);
    }
    auto* player = box->animatedImageVideoPlayer.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(StepUntil([&] { return player->IsPlaying(); }));
    for (int i = 0; i < 12; ++i) Step();  // the box's own fade and motion end
    ASSERT_TRUE(StepUntil([&] { return texture->GetPixel(128, 10).r > 230; }));
    const Engine::Texture frame = Render("getx_popup_video");
    int orange = 0;
    for (const Engine::Color32 c : frame.Pixels())
        orange += c.r > 200 && c.g > 90 && c.g < 160 && c.b < 50;
    EXPECT_GT(orange, 1000) << "the clip's white band under the orange mask";
}

// Without a creative the box shows the promotion's picture, under the
// image's own material.
TEST_F(GetXPopupBox, WithoutACreativeTheBoxShowsThePicture) {
    auto picture = std::make_shared<Engine::Texture>(4, 4);
    KVTCrossPromoGetXPopup popup;
    popup.image = picture;
    popup.imageMaterial = "crosspromo/getx_mask.material";  // read only with a creative
    KVTMessageBoxController* box = Show(std::move(popup));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->animatedImageRenderTexture, nullptr);
    for (KVT::UI::KVTMessageBoxElements* e : box->GetInstancedLayouts())
        EXPECT_EQ(e->mainImage->GetTexture(), picture);
}

}  // namespace
