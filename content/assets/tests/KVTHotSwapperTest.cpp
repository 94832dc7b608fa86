#include "content/assets/KVTHotSwapper.h"
#include "content/assets/KVTTextGraphicPair.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Assets {
namespace {

std::shared_ptr<KVTHotSwapImageBank> SpriteBank(int n) {
    auto bank = std::make_shared<KVTHotSwapImageBank>();
    for (int i = 0; i < n; ++i)
        bank->items.push_back(
            Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(i + 1, 1)));
    return bank;
}

TEST(HotSwapImage, SwapsInRangeAndLogsOutOfRange) {
    Engine::World world;
    Engine::Object& button = world.CreateObject("PlayButton");
    auto& image = button.Add<Engine::UI::Image>();
    auto& swapper = button.Add<KVTHotSwapImage>();
    swapper.setBank(SpriteBank(3));
    swapper.SwapTo(1);
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetSprite()->GetTexture()->Width(), 2);

    std::vector<std::string> errors;
    const auto id =
        Common::KVTLogger::AddErrorListener([&](const std::string& e) { errors.push_back(e); });
    swapper.SwapTo(-1);
    swapper.SwapTo(3);
    Common::KVTLogger::RemoveErrorListener(id);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("PlayButton can not swap to index 3."), std::string::npos)
        << errors[1];
    EXPECT_EQ(swapper.GetCurrentHotSwapImageIndex(), 1);
    EXPECT_EQ(image.GetSprite()->GetTexture()->Width(), 2);
}

TEST(HotSwapImage, NewBankLimitsTheIndexAndTypedBanksIndexByMember) {
    Engine::World world;
    Engine::Object& o = world.CreateObject("o");
    o.Add<Engine::UI::Image>();
    auto& swapper = o.Add<KVTHotSwapImage>();
    swapper.setBank(SpriteBank(6));
    swapper.SwapTo(5);
    swapper.setBank(SpriteBank(3));
    EXPECT_EQ(swapper.GetCurrentHotSwapImageIndex(), 2);
    swapper.setBank(nullptr);
    EXPECT_EQ(swapper.GetCurrentHotSwapImageIndex(), 0);

    KVTCrownImageBank crowns;
    crowns.Initialize();
    EXPECT_EQ(crowns.Count(), 4);
    crowns.items[2] = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(9, 1));
    EXPECT_EQ(crowns.Item(CrownImages::PerfectCrown)->GetTexture()->Width(), 9);
    KVTSettingsIconBank icons;
    icons.Initialize();
    EXPECT_EQ(icons.Count(), 10);
}

TEST(HotSwapMaterial, MaterialIndexIsLimitedAndTheTextureSet) {
    Engine::World world;
    Engine::Object& o = world.CreateObject("table");
    o.Add<Engine::MeshRenderer>();
    auto& swapper = o.Add<KVTHotSwapMeshRendererMaterial>();
    auto bank = std::make_shared<KVTHotSwapTextureBank>();
    bank->items = {std::make_shared<Engine::Texture>(1, 1),
                   std::make_shared<Engine::Texture>(2, 1)};
    swapper.setBank(bank);
    swapper.SwapTo(1);
    EXPECT_EQ(swapper.GetCurrentHotSwapImageIndex(), 1);
    swapper.setMaterialIndex(7);
    EXPECT_EQ(swapper.materialIndex(), 0) << "one material: index 0 is the highest";
}

TEST(HotSwapTextGraphic, SpriteWinsOverThePathAndTheCaptionIsTranslatedEachTime) {
    Engine::World world;
    Engine::Object& o = world.CreateObject("setting");
    auto& raw = o.Add<Engine::UI::RawImage>();
    auto& loader = o.Add<KVTRawImageResourceLoader>();
    auto& label = o.Add<Engine::UI::Label>();
    auto& pair = o.Add<KVTTextGraphicPair>();
    pair.image = &loader;
    pair.label = &label;
    std::string language = "en";
    pair.translate = [&](std::string_view key) { return language + ":" + std::string(key); };
    auto& swapper = o.Add<KVTHotSwapTextGraphicPair>();
    auto bank = std::make_shared<KVTHotSwapTextGraphicDefinitionBank>();
    bank->Initialize(2);
    bank->items[1]._sprite = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(7, 1));
    bank->items[1]._resourceTexture.setAssetPath("Resources/none.png");
    bank->items[1]._text = "caption";
    swapper.setBank(bank);
    swapper.SwapTo(1);
    ASSERT_TRUE(raw.GetTexture());
    EXPECT_EQ(raw.GetTexture()->Width(), 7);
    EXPECT_EQ(label.GetText(), "en:caption");
    language = "fr";
    swapper.SwapTo(1);
    EXPECT_EQ(label.GetText(), "fr:caption");
}

}  // namespace
}  // namespace KVT::Assets
