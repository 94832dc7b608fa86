#pragma once
// Pictures made at run time shown inline in rich text: a caller registers a
// sprite under an id and puts GetSpriteTag(id) into a label's text; when text
// layout meets the asset name the tag gives and knows no such asset, it asks
// here, and a one-sprite asset is built for that id and kept.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextSpriteProvider.h"

namespace KVT::Common {

// The one-sprite asset built for an id.
struct KVTDynamicSpriteAsset {
    std::string name;
    std::int32_t hashCode = 0;
    Engine::Sprite sprite;
    // Glyph metrics of the sprite: its size, the rise above the baseline and the advance.
    float width = 0, height = 0, verticalBearing = 0, advance = 0, scale = 1.5f;
    std::uint32_t characterCode = 0xFFFE;
    // A copy of the sprites' material template showing the sprite's texture.
    std::shared_ptr<Engine::Material> material;
};

class KVTTMPDynamicSprites : public Engine::Text::TextSpriteProvider {
public:
    static constexpr const char* DYNAMIC_SPRITE_PREFIX = "DYNSPR_";
    // The shader of the material template.
    static constexpr const char* SPRITE_SHADER = "TextSprites/Sprite";

    // The process-wide sprites: made on first use, when they become the text
    // package's handler of unknown sprite assets.
    static KVTTMPDynamicSprites& Shared();
    // The asset every built asset starts as a copy of (the UI manager's
    // template); none: a new empty asset. It must outlive its use.
    void SetAssetTemplate(const KVTDynamicSpriteAsset* assetTemplate) {
        assetTemplate_ = assetTemplate;
    }
    const KVTDynamicSpriteAsset* assetTemplate() const { return assetTemplate_; }

    // The first registration of an id stays.
    void RegisterSprite(std::int32_t id, const Engine::Sprite& sprite,
                        bool ignoreDuplicateWarnings = false);
    static std::string GetSpriteTag(std::int32_t id);
    // The asset for a requested name, built on first need; null for a name
    // without the prefix, a rest that is no 32-bit number, or an id nobody
    // registered.
    const KVTDynamicSpriteAsset* OnSpriteAssetRequest(std::int32_t hashCode,
                                                      const std::string& assetName) const;
    const Engine::Sprite* FindTextSprite(std::string_view asset, std::string_view name,
                                         int index) const override;
    // The text package's simple name hash.
    static std::int32_t SimpleHash(const std::string& text);

private:
    std::map<std::int32_t, Engine::Sprite> registeredSprites;
    const KVTDynamicSpriteAsset* assetTemplate_ = nullptr;
    // The base material of every built asset, made on first need.
    mutable std::unique_ptr<Engine::Material> materialTemplate;
    // Built on request while text is laid out, and kept: a cache.
    mutable std::map<std::int32_t, std::unique_ptr<KVTDynamicSpriteAsset>> spriteAssets;
};

}  // namespace KVT::Common
