#include <gtest/gtest.h>

#include "content/text/KVTTMPDynamicSprites.h"
#include "engine/render/Texture.h"

using KVT::Common::KVTTMPDynamicSprites;

TEST(DynamicSprites, TagsNameAnAssetBuiltOnceForARegisteredId) {
    EXPECT_EQ(KVTTMPDynamicSprites::GetSpriteTag(42), "<sprite=\"DYNSPR_42\" index=0>");
    KVTTMPDynamicSprites sprites;
    auto first = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(40, 20));
    auto second = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(8, 8));
    sprites.RegisterSprite(42, first);
    sprites.RegisterSprite(42, second);  // the first stays
    const auto* asset = sprites.OnSpriteAssetRequest(0, "DYNSPR_42");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->width, 40);
    EXPECT_FLOAT_EQ(asset->verticalBearing, 0.7167533f * 20);
    EXPECT_EQ(asset->characterCode, 0xFFFEu);
    EXPECT_EQ(sprites.OnSpriteAssetRequest(0, "DYNSPR_42"), asset);
    EXPECT_EQ(sprites.FindTextSprite("DYNSPR_42", "", 0), &asset->sprite);
    for (const char* bad :
         {"DYNSPR_abc", "DYNSPR_7", "DYNSPR_", "DYNSPR_42x", "OTHER_42", "DYNSPR_99999999999"})
        EXPECT_EQ(sprites.OnSpriteAssetRequest(0, bad), nullptr) << bad;
}
