/*
 * Tests the inline sprites from the tag to the drawn label. The first two tests use their own
 * instance and ask it for assets directly, covering the cache, refused names and the copying of
 * the template. The last goes through the shared instance, because that is the one the text
 * package asks when a label meets an unknown asset.
 */
#include <gtest/gtest.h>

#include "content/text/KVTTMPDynamicSprites.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextSpriteAssets.h"
#include "engine/ui/Label.h"
#include "engine/ui/tests/UiTestSupport.h"

using KVT::Common::KVTTMPDynamicSprites;

TEST(DynamicSprites, TagsNameAnAssetBuiltOnceForARegisteredId) {
    EXPECT_EQ(KVTTMPDynamicSprites::GetSpriteTag(42), "<sprite=\"DYNSPR_42\" index=0>");
    KVTTMPDynamicSprites sprites;
    // The two textures differ in size, so the asset's width of 40 shows which registration was
    // kept.
    auto first = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(40, 20));
    auto second = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(8, 8));
    sprites.RegisterSprite(42, first);
    sprites.RegisterSprite(42, second);  // the first stays
    const auto* asset = sprites.OnSpriteAssetRequest(0, "DYNSPR_42");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->width, 40);
    // The bearing follows the texture's height of 20, not its width.
    EXPECT_FLOAT_EQ(asset->verticalBearing, 0.7167533f * 20);
    EXPECT_EQ(asset->characterCode, 0xFFFEu);
    // The same pointer must come back: the asset is kept and not built again.
    EXPECT_EQ(sprites.OnSpriteAssetRequest(0, "DYNSPR_42"), asset);
    // The text-layout entry point leads to the very sprite inside the kept asset, not to a copy.
    EXPECT_EQ(sprites.FindTextSprite("DYNSPR_42", "", 0), &asset->sprite);
    // In turn: letters for a number, an id nobody registered, no number at all, a character after
    // the number, another prefix, and a number too large for 32 bits.
    for (const char* bad :
         {"DYNSPR_abc", "DYNSPR_7", "DYNSPR_", "DYNSPR_42x", "OTHER_42", "DYNSPR_99999999999"})
        EXPECT_EQ(sprites.OnSpriteAssetRequest(0, bad), nullptr) << bad;
}

// A built asset starts as a copy of the template it is given and carries its
// own copy of the sprite material showing the sprite's texture.
TEST(DynamicSprites, AnAssetCopiesTheTemplateAndGetsItsOwnMaterial) {
    KVT::Common::KVTDynamicSpriteAsset templateAsset;
    // Differs from the default of 1.5, so the value can only have come from the template.
    templateAsset.scale = 2.0f;
    // Must not survive the copy: the built asset takes the requested name.
    templateAsset.name = "Template";
    KVTTMPDynamicSprites sprites;
    sprites.SetAssetTemplate(&templateAsset);
    const auto texture = std::make_shared<Engine::Texture>(6, 4);
    sprites.RegisterSprite(1, Engine::Sprite::FromTexture(texture));
    sprites.RegisterSprite(2, Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(2, 2)));
    const auto* one = sprites.OnSpriteAssetRequest(0, "DYNSPR_1");
    const auto* two = sprites.OnSpriteAssetRequest(0, "DYNSPR_2");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->name, "DYNSPR_1");
    // The hash has to follow the new name, since the template's hash belongs to the template's
    // name.
    EXPECT_EQ(one->hashCode, KVTTMPDynamicSprites::SimpleHash("DYNSPR_1"));
    EXPECT_FLOAT_EQ(one->scale, 2.0f) << "from the template";
    ASSERT_TRUE(one->material && two->material);
    // Two assets sharing one material would both show the texture that was set last.
    EXPECT_NE(one->material, two->material);
    EXPECT_EQ(one->material->ShaderName(), KVTTMPDynamicSprites::SPRITE_SHADER);
    // Only the material is copied; the texture is the same object that was registered.
    EXPECT_EQ(one->material->MainTexture(), texture);
}

// The shared sprites answer the tags that a label's own sprites do not know:
// a registered sprite draws inline in the label's text.
TEST(DynamicSprites, ARegisteredSpriteDrawsInALabel) {
    Engine::Text::FontLibrary fonts;
    std::string error;
    ASSERT_NE(fonts.AddDefaultFont(&error), nullptr) << error;
    UiTest::UiWorld ui;
    ui.services->fonts = &fonts;
    Engine::Text::TextSpriteAssets own;  // the world's sprites know other assets only
    own.Add("Suits", Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(2, 2)));
    ui.services->sprites = &own;
    Engine::Object& object =
        ui.Element("Label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100});
    auto& label = object.Add<Engine::UI::Label>();
    label.SetFontSize(20);
    const auto texture = std::make_shared<Engine::Texture>(16, 16);
    // The shared instance lasts as long as the process and has no way to remove a sprite, so this
    // id stays taken after the test.
    KVTTMPDynamicSprites::Shared().RegisterSprite(4242, Engine::Sprite::FromTexture(texture));
    // Looks for the registered texture among the canvas's batches by pointer, so another texture
    // of the same size does not count.
    auto drawsTheTexture = [&] {
        for (const auto& batch : ui.canvas->Mesh().Batches())
            if (batch.material && batch.material->MainTexture() == texture) return true;
        return false;
    };
    // The world's own sprites lack this asset name, so the lookup has to fall through to the
    // shared handler.
    label.SetText("Won " + KVTTMPDynamicSprites::GetSpriteTag(4242));
    ui.Step();
    EXPECT_TRUE(drawsTheTexture());
    // The neighbouring id was never registered. Changing the same label also shows that the
    // earlier sprite leaves the mesh.
    label.SetText("Won " + KVTTMPDynamicSprites::GetSpriteTag(4243));
    ui.Step();
    EXPECT_FALSE(drawsTheTexture()) << "an unregistered id draws nothing";
}
