#include "engine/render/MaskedImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Bilinear sample with clamped edges; u right, v up (row 0 is the top).
Color SampleBilinear(const Texture& t, float u, float v) {
    const int w = t.Width(), h = t.Height();
    const float x = std::clamp(u * static_cast<float>(w) - 0.5f, 0.0f, static_cast<float>(w - 1));
    const float y =
        std::clamp((1.0f - v) * static_cast<float>(h) - 0.5f, 0.0f, static_cast<float>(h - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const std::span<const Color32> p = t.Pixels();
    const Color32 a = p[static_cast<size_t>(y0) * w + x0], b = p[static_cast<size_t>(y0) * w + x1];
    const Color32 c = p[static_cast<size_t>(y1) * w + x0], d = p[static_cast<size_t>(y1) * w + x1];
    auto mix = [&](std::uint8_t ca, std::uint8_t cb, std::uint8_t cc, std::uint8_t cd) {
        const float top = ca + (cb - ca) * fx, bottom = cc + (cd - cc) * fx;
        return (top + (bottom - top) * fy) * (1.0f / 255.0f);
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
            mix(a.a, b.a, c.a, d.a)};
}

Color32 SampleNearest(const Texture& t, float u, float v) {
    const int w = t.Width(), h = t.Height();
    const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(w))), 0, w - 1);
    const int y =
        std::clamp(static_cast<int>(std::floor((1.0f - v) * static_cast<float>(h))), 0, h - 1);
    return t.Pixels()[static_cast<size_t>(y) * w + x];
}

}  // namespace

bool MaskedImage::Applies(const Material& material) {
    return material.ShaderName() == kShader;
}

MaskedImage::Inputs MaskedImage::FromMaterial(const Material& material) {
    Inputs in;
    in.image = material.GetTexture(kImageTexture).get();
    in.mask = material.GetTexture(kMaskTexture).get();
    in.bevel = std::clamp(material.GetColor(kBevelFadeOut, Color(1, 1, 1, 1)).a, 0.0f, 1.0f);
    in.add = material.GetColor(Material::kColorAdd, Color(0, 0, 0, 0));
    in.empty = material.GetColor(kEmptyColor, kDefaultEmptyColor);
    return in;
}

void MaskedImage::Bake(const Inputs& in, Texture& out) {
    const int w = std::clamp(in.width, 1, kMaxBakeSize), h = std::clamp(in.height, 1, kMaxBakeSize);
    if (out.Width() != w || out.Height() != h) out.Resize(w, h);
    const std::span<Color32> px = out.Pixels();
    const float fill = std::clamp(in.fill, 0.0f, 1.0f);
    const bool needImage = in.image != nullptr && fill > 0;
    const Color empty = in.empty;
    for (int j = 0; j < h; ++j) {
        const float t = 1.0f - (static_cast<float>(j) + 0.5f) / static_cast<float>(h);
        for (int i = 0; i < w; ++i) {
            const float s = (static_cast<float>(i) + 0.5f) / static_cast<float>(w);
            Color32& dst = px[static_cast<size_t>(j) * w + i];
            float coverage = 1.0f, bright = 1.0f;
            if (in.mask) {
                const Vector2 m = in.maskAtMin + in.maskDu * s + in.maskDv * t;
                const Color32 mt = SampleNearest(*in.mask, m.x, m.y);
                if (mt.a == 0) {
                    dst = Color32(0, 0, 0, 0);
                    continue;
                }
                coverage = static_cast<float>(mt.a) * (1.0f / 255.0f);
                bright = 1.0f + (static_cast<float>(mt.r) / 127.5f - 1.0f) * in.bevel;
            }
            Color c(empty.r, empty.g, empty.b, empty.a);
            if (needImage) {
                const Color img = SampleBilinear(*in.image, in.imageMin.x + in.imageSize.x * s,
                                                 in.imageMin.y + in.imageSize.y * t);
                c = Color(c.r + (img.r - c.r) * fill, c.g + (img.g - c.g) * fill,
                          c.b + (img.b - c.b) * fill, c.a + (img.a - c.a) * fill);
            }
            dst = Color32(Color(c.r * bright + in.add.r, c.g * bright + in.add.g,
                                c.b * bright + in.add.b, c.a * coverage));
        }
    }
    out.Apply();
}

void MaskedImageCache::BeginFrame() {
    ++frame_;
    // Entries used in the frame before stay; older ones go.
    std::erase_if(entries_, [&](const Entry& e) { return e.frame + 1 < frame_; });
}

MaskedImageCache::Key MaskedImageCache::KeyOf(const MaskedImage::Inputs& in) {
    Key k{};
    k.image[0] = in.image ? in.image->Id() : 0;
    k.image[1] = in.image ? in.image->Version() : 0;
    k.mask[0] = in.mask ? in.mask->Id() : 0;
    k.mask[1] = in.mask ? in.mask->Version() : 0;
    const float v[19] = {in.imageMin.x,  in.imageMin.y,  in.imageSize.x, in.imageSize.y,
                         in.maskAtMin.x, in.maskAtMin.y, in.maskDu.x,    in.maskDu.y,
                         in.maskDv.x,    in.maskDv.y,    in.fill,        in.bevel,
                         in.add.r,       in.add.g,       in.add.b,       in.empty.r,
                         in.empty.g,     in.empty.b,     in.empty.a};
    std::copy(std::begin(v), std::end(v), k.values);
    k.width = in.width;
    k.height = in.height;
    return k;
}

std::shared_ptr<Texture> MaskedImageCache::Get(const MaskedImage::Inputs& in) {
    const Key key = KeyOf(in);
    for (Entry& e : entries_) {
        if (e.key == key) {
            e.frame = frame_;
            return e.texture;
        }
    }
    auto texture = std::make_shared<Texture>(in.width, in.height, "masked image");
    MaskedImage::Bake(in, *texture);
    entries_.push_back({key, std::move(texture), frame_});
    return entries_.back().texture;
}

}  // namespace Engine
