/*
 * Turns a registered id into a text tag, and the asset name in that tag back into a one-sprite
 * asset. A request parses the id out of the name, looks up the registered sprite, and builds
 * metrics and material the first time; later requests for the id get the same object from the
 * cache. The sprite must be registered before its tag is looked up, or the request answers null.
 */
#include "content/text/KVTTMPDynamicSprites.h"

#include <charconv>

#include "engine/render/Texture.h"

namespace KVT::Common {

KVTTMPDynamicSprites& KVTTMPDynamicSprites::Shared() {
    // Both statics live until the program ends, so the pointer handed to the text package stays
    // good, and the handler is set just once.
    static KVTTMPDynamicSprites* shared = [] {
        static KVTTMPDynamicSprites sprites;
        Engine::Text::SetUnknownSpriteAssetHandler(&sprites);
        return &sprites;
    }();
    return *shared;
}

void KVTTMPDynamicSprites::RegisterSprite(std::int32_t id, const Engine::Sprite& sprite, bool) {
    registeredSprites.try_emplace(id, sprite);
}

std::string KVTTMPDynamicSprites::GetSpriteTag(std::int32_t id) {
    return std::string("<sprite=\"") + DYNAMIC_SPRITE_PREFIX + std::to_string(id) + "\" index=0>";
}

std::int32_t KVTTMPDynamicSprites::SimpleHash(const std::string& text) {
    // hash = (hash << 5) + hash ^ c over the characters, in 32 bits.
    std::uint32_t hash = 0;
    // The unsigned char keeps bytes above 127 from going negative, and unsigned arithmetic wraps
    // on overflow. "AB" gives 65, then 65 * 33 = 2145, xor 66 = 2083.
    for (unsigned char c : text) hash = ((hash << 5) + hash) ^ c;
    return static_cast<std::int32_t>(hash);
}

const KVTDynamicSpriteAsset* KVTTMPDynamicSprites::OnSpriteAssetRequest(
    std::int32_t, const std::string& name) const {
    const std::string prefix = DYNAMIC_SPRITE_PREFIX;
    if (!name.starts_with(prefix)) return nullptr;
    std::int32_t id = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, id);
    // The number must take up the whole rest of the name: "42x" stops early at the x, and a value
    // too large for 32 bits comes back as an error.
    if (ec != std::errc() || end != last || first == last) return nullptr;
    const auto registered = registeredSprites.find(id);
    if (registered == registeredSprites.end()) return nullptr;
    // A template set after this id was built does not change the kept asset.
    if (auto built = spriteAssets.find(id); built != spriteAssets.end()) return built->second.get();
    // The fields set below replace the template's; its scale and character code are what remains
    // of it.
    auto asset = assetTemplate_ ? std::make_unique<KVTDynamicSpriteAsset>(*assetTemplate_)
                                : std::make_unique<KVTDynamicSpriteAsset>();
    asset->name = name;
    asset->hashCode = SimpleHash(name);
    asset->sprite = registered->second;
    const auto& texture = asset->sprite.GetTexture();
    asset->width = texture ? static_cast<float>(texture->Width()) : 0;
    asset->height = texture ? static_cast<float>(texture->Height()) : 0;
    // The sprite rises about 72% of its height above the baseline: a height of 20 gives about
    // 14.34.
    asset->verticalBearing = 0.7167533f * asset->height;
    asset->advance = asset->width;
    if (!materialTemplate) {
        materialTemplate = std::make_unique<Engine::Material>();
        materialTemplate->SetShaderName(SPRITE_SHADER);
    }
    // Each asset needs its own material, since setting the texture on a shared one would change
    // the picture of the others.
    asset->material = std::make_shared<Engine::Material>(*materialTemplate);
    asset->material->SetMainTexture(texture);
    // Taken before the move; the asset itself stays where it is when the map takes over its
    // ownership.
    const auto* result = asset.get();
    spriteAssets.emplace(id, std::move(asset));
    return result;
}

const Engine::Sprite* KVTTMPDynamicSprites::FindTextSprite(std::string_view asset, std::string_view,
                                                           int index) const {
    // The asset holds a single sprite, the one GetSpriteTag names with index 0.
    if (index != 0) return nullptr;
    const auto* built = OnSpriteAssetRequest(0, std::string(asset));
    return built ? &built->sprite : nullptr;
}

}  // namespace KVT::Common
