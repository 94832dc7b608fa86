/*
 * Composes an avatar picture by stacking base, hairstyle, overlay and hat textures on the CPU. The
 * setters record the chosen entries in data and load their textures; RenderAvatarIfNeeded then
 * compares the entries' hash with that of the last kept picture and draws only on a difference.
 * Components therefore have to be set before rendering, and nothing new is drawn without a base
 * texture, whose size sets that of the picture.
 */
#include "player/avatars/TBXOnlineAvatarRenderer.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace TBX::Avatars {
namespace {

// Factors per channel; the defaults of 1 leave a layer's colours and alpha unchanged.
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;
};

// Adding 0.5 rounds to the nearest value instead of cutting off: 0.5 gives 127.5 + 0.5 = 128. The
// clamp keeps the cast within a byte.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Stretches `layer` over the whole target with nearest sampling, multiplies by
// the tint and blends it over what is there.
void DrawLayer(Engine::Texture& target, const Engine::Texture& layer, Tint tint) {
    const int w = target.Width();
    const int h = target.Height();
    const int lw = layer.Width();
    const int lh = layer.Height();
    auto out = target.Pixels();
    const auto in = layer.Pixels();
    for (int y = 0; y < h; ++y) {
        // The product is formed in 64 bits so that it cannot overflow. A layer 2 rows high on a
        // target of 4 is read at rows 0, 0, 1, 1.
        const int sy = static_cast<int>(static_cast<std::int64_t>(y) * lh / h);
        for (int x = 0; x < w; ++x) {
            const int sx = static_cast<int>(static_cast<std::int64_t>(x) * lw / w);
            const Engine::Color32 s = in[static_cast<std::size_t>(sy) * lw + sx];
            const float sa = s.a / 255.0f * tint.a;
            if (sa <= 0.0f) continue;
            Engine::Color32& d = out[static_cast<std::size_t>(y) * w + x];
            const float da = d.a / 255.0f;
            // Colours are not premultiplied, so each is weighted by its alpha and divided by the
            // combined one. Alpha 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1, an even mix of
            // both.
            const float oa = sa + da * (1.0f - sa);
            auto mix = [&](std::uint8_t sc, float t, std::uint8_t dc) {
                const float src = sc / 255.0f * t;
                const float dst = dc / 255.0f;
                return ToByte(oa > 0 ? (src * sa + dst * da * (1.0f - sa)) / oa : 0.0f);
            };
            d = Engine::Color32{mix(s.r, tint.r, d.r), mix(s.g, tint.g, d.g), mix(s.b, tint.b, d.b),
                                ToByte(oa)};
        }
    }
}

}  // namespace

template <typename T>
void TBXOnlineAvatarRenderer::SetLayer(
    std::shared_ptr<Engine::Texture>& asset, std::shared_ptr<const T> current,
    std::shared_ptr<const T> d, void (TBXOnlineAvatarData::*store)(std::shared_ptr<const T>)) {
    // Skips the load only for the very same entry with its texture still held; after Cleanup the
    // texture is gone and is loaded again. Passing no entry always goes on, to drop the old
    // texture.
    if (d && current == d && asset) return;
    (data.*store)(d);
    asset.reset();
    if (d) {
        asset = d->GetAvatarAsset(loader, modernArtStyle);
        ++loads;
    }
}

void TBXOnlineAvatarRenderer::SetBase(std::shared_ptr<const AvatarBase> d) {
    SetLayer(baseAsset, data.baseDefinition(), std::move(d),
             &TBXOnlineAvatarData::SetBaseDefinition);
}
void TBXOnlineAvatarRenderer::SetHairstyle(std::shared_ptr<const AvatarHairstyle> d) {
    SetLayer(hairstyleAsset, data.hairstyleDefinition(), std::move(d),
             &TBXOnlineAvatarData::SetHairstyleDefinition);
}
void TBXOnlineAvatarRenderer::SetOverlay(std::shared_ptr<const AvatarOverlay> d) {
    SetLayer(overlayAsset, data.overlayDefinition(), std::move(d),
             &TBXOnlineAvatarData::SetOverlayDefinition);
}
void TBXOnlineAvatarRenderer::SetHat(std::shared_ptr<const AvatarHat> d) {
    SetLayer(hatAsset, data.hatDefinition(), std::move(d), &TBXOnlineAvatarData::SetHatDefinition);
}
// A colour has no texture; storing it changes the hash, which is enough to cause a new drawing.
void TBXOnlineAvatarRenderer::SetHairColor(std::shared_ptr<const AvatarHairColor> d) {
    data.SetHairColorDefinition(std::move(d));
}

// The record must have been resolved first: an unresolved component arrives as null and clears its
// layer.
void TBXOnlineAvatarRenderer::SetComponentsFromAvatarData(const TBXOnlineAvatarData& record) {
    SetBase(record.baseDefinition());
    SetHairstyle(record.hairstyleDefinition());
    SetHairColor(record.hairColorDefinition());
    SetOverlay(record.overlayDefinition());
    SetHat(record.hatDefinition());
}

// Dereferences the base texture unchecked; RenderAvatarIfNeeded makes sure it is there. The order
// of the layers matters, as each covers those before it.
void TBXOnlineAvatarRenderer::Draw(Engine::Texture& target) const {
    // Alpha 0 gives this grey no weight in blending, so it does not tint the layers and stays only
    // where none of them draws.
    target.Fill(Engine::Color32{128, 128, 128, 0});
    DrawLayer(target, *baseAsset, {});
    if (hairstyleAsset) {
        Tint tint{0, 0, 0, 1};  // no hair colour: black hair with its own alpha
        if (auto colour = data.hairColorDefinition()) {
            tint = {colour->color.r, colour->color.g, colour->color.b, colour->color.a};
        }
        DrawLayer(target, *hairstyleAsset, tint);
    }
    if (overlayAsset) DrawLayer(target, *overlayAsset, {});
    if (hatAsset) DrawLayer(target, *hatAsset, {});
    target.Apply();
}

std::shared_ptr<Engine::Texture> TBXOnlineAvatarRenderer::RenderAvatarIfNeeded(bool temporary) {
    const std::string hash = data.GetHashFromComponentDefinitions();
    if (!temporary && renderedAvatarHash == hash) return renderedAvatar;
    // Without a base the kept picture is returned as it is, possibly null, and its hash is not
    // updated, so a later call tries again.
    if (!baseAsset) return temporary ? nullptr : renderedAvatar;
    const int w = baseAsset->Width();
    const int h = baseAsset->Height();
    std::shared_ptr<Engine::Texture> target;
    if (temporary) {
        target = std::make_shared<Engine::Texture>(w, h, "avatar");
    } else {
        // A texture of the right size is drawn over in place, so anyone holding the earlier result
        // sees the new avatar in it.
        if (!renderedAvatar || renderedAvatar->Width() != w || renderedAvatar->Height() != h) {
            renderedAvatar = std::make_shared<Engine::Texture>(w, h, "avatar");
        }
        target = renderedAvatar;
    }
    Draw(*target);
    ++draws;
    // A temporary picture leaves the kept one and its hash untouched.
    if (!temporary) renderedAvatarHash = hash;
    return target;
}

// The entries in data stay, so setting them again reloads the textures. The hash must go with the
// picture, or the next render would match it and return null.
void TBXOnlineAvatarRenderer::Cleanup() {
    baseAsset.reset();
    hairstyleAsset.reset();
    overlayAsset.reset();
    hatAsset.reset();
    renderedAvatar.reset();
    renderedAvatarHash.reset();
}

}  // namespace TBX::Avatars
