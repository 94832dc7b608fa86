// A promotion button with a video creative: the clip plays through the video
// player among the button's children into a render texture named after the
// tag, at the image's recorded size (160 by 160 without a record), which the
// image shows; hiding the button stops the video and lets the texture go,
// showing it again plays into a new one. Without a player the button keeps
// its picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoPlayer.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "services/crosspromo/KVTCrossPromoButton.h"
#include "services/crosspromo/KVTCrossPromoTypes.h"
#include "ui/controls/KVTUIControlsTypes.h"

namespace {

namespace fs = std::filesystem;
using KVT::CrossPromotion::KVTCrossPromoButton;

// A button, its image and (when asked) a video player, with the image's
// recorded size when one is given.
std::string ButtonTemplate(bool player, const char* snapshot) {
    std::string image = R"({"name": "Image", "id": "img", "components": [
        {"type": "RectTransform", "sizeDelta": [150, 200]}, {"type": "RawImage"})";
    if (snapshot)
        image += std::string(R"(, {"type": "KVTUIRectTransformSnapshotData", )") + snapshot + "}";
    image += "]}";
    std::string children = image;
    if (player) children += R"(, {"name": "Video", "components": [{"type": "VideoPlayer"}]})";
    return std::string(R"({"objects": [{"name": "Promo", "components": [{"type": "RectTransform"},
        {"type": "KVTCrossPromoButton", "crossPromoTag": "playmenu", "image": "img"}],
        "children": [)") +
           children + "]}]}";
}

struct VideoButton : ::testing::Test {
    VideoButton() {
        Engine::UI::RegisterUiTypes(world);
        Engine::Video::RegisterVideoTypes(world);
        KVT::UI::RegisterUiControlsTypes(world);
        KVT::CrossPromotion::RegisterCrossPromoTypes(world);
    }
    KVTCrossPromoButton& Make(bool player, const char* snapshot) {
        const auto made =
            Engine::ObjectTemplate::FromText(ButtonTemplate(player, snapshot), "b.json");
        Engine::Object* built = world.Instantiate(*made, nullptr);
        return *built->Find<KVTCrossPromoButton>();
    }
    // Frames until `done`, for at most five seconds of real time.
    template <class Done>
    bool RunUntil(Done done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            world.RunFrame(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    KVT::Testing::LogCapture log;
    Engine::World world;
};

TEST_F(VideoButton, TheClipPlaysIntoTheTagsRenderTextureWhileTheButtonShows) {
    auto& button = Make(true, R"("width": 150.5, "height": 201.5)");
    button.SetAnimatedImageAndTitle(RUMMY_TEST_VIDEO, "Solitaire", "");
    const auto texture = button.animatedImageRenderTexture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "rt_playmenu");
    EXPECT_EQ(texture->Width(), 150) << "a half rounds to even";
    EXPECT_EQ(texture->Height(), 202);
    EXPECT_EQ(button.image->GetTexture(), texture);
    auto* player = button.animatedImageVideoPlayer.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(RunUntil([&] { return player->IsPlaying(); })) << log.All();
    EXPECT_TRUE(button.CrossPromoButtonFrameRateBlocker());
    // The clip's first picture (red under a white top quarter) is in the texture.
    const Engine::Color32 c = texture->GetPixel(75, 150);
    EXPECT_TRUE(c.r > 180 && c.g < 80 && c.b < 80)
        << int(c.r) << " " << int(c.g) << " " << int(c.b);

    // Hidden: the video stops and its texture goes.
    button.GetObject().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(button.animatedImageRenderTexture);
    EXPECT_EQ(button.image->GetTexture(), nullptr);
    EXPECT_FALSE(button.CrossPromoButtonFrameRateBlocker());
    // Shown again: it plays into a new texture.
    button.GetObject().SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return player->IsPlaying(); })) << log.All();
    ASSERT_TRUE(button.animatedImageRenderTexture);
    EXPECT_NE(button.animatedImageRenderTexture, texture);
    EXPECT_EQ(button.image->GetTexture(), button.animatedImageRenderTexture);
}

TEST_F(VideoButton, WithoutARecordTheTextureIs160Square) {
    auto& button = Make(true, nullptr);
    button.SetAnimatedImageAndTitle(RUMMY_TEST_VIDEO, "Solitaire", "");
    ASSERT_TRUE(button.animatedImageRenderTexture);
    EXPECT_EQ(button.animatedImageRenderTexture->Width(), 160);
    EXPECT_EQ(button.animatedImageRenderTexture->Height(), 160);
}

TEST_F(VideoButton, WithoutAPlayerTheButtonKeepsItsPicture) {
    auto& button = Make(false, nullptr);
    auto picture = std::make_shared<Engine::Texture>(8, 8);
    button.SetImageAndTitle(picture, "Solitaire");
    button.SetAnimatedImageAndTitle(RUMMY_TEST_VIDEO, "Solitaire", "");
    EXPECT_TRUE(
        log.Contains("Attempted to setup 'playmenu' as an animated promo without a video player"));
    EXPECT_EQ(button.image->GetTexture(), picture);
    EXPECT_FALSE(button.animatedImageRenderTexture);
}

// A label hidden by an earlier state shows again with the clip's title.
TEST_F(VideoButton, TheClipShowsTheTitleOnTheLabel) {
    const auto made = Engine::ObjectTemplate::FromText(
        R"({"objects": [{"name": "Promo", "components": [{"type": "RectTransform"},
            {"type": "KVTCrossPromoButton", "crossPromoTag": "playmenu", "image": "img",
             "button": "btn"}],
          "children": [
            {"name": "Image", "id": "img", "components": [{"type": "RectTransform"},
                {"type": "RawImage"}]},
            {"name": "Button", "id": "btn", "components": [{"type": "RectTransform"},
                {"type": "KVTTMPButton", "label": "title"}],
              "children": [{"name": "Title", "id": "title", "active": false,
                "components": [{"type": "RectTransform"}, {"type": "Label"}]}]},
            {"name": "Video", "components": [{"type": "VideoPlayer"}]}]}]})",
        "b.json");
    auto& button = *world.Instantiate(*made, nullptr)->Find<KVTCrossPromoButton>();
    auto* label = button.button->label.Get();
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(label->GetObject().IsActiveSelf());
    button.SetAnimatedImageAndTitle(RUMMY_TEST_VIDEO, "Solitaire", "");
    EXPECT_TRUE(label->GetObject().IsActiveSelf());
    EXPECT_EQ(label->GetText(), "Solitaire");
}

}  // namespace
