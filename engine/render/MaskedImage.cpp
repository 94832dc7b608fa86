#include "engine/render/MaskedImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/MaskedImageAvx2.h"
#include "engine/render/Material.h"
#include "engine/render/RasterAvx2.h"
#include "engine/render/Texture.h"

namespace Engine {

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

namespace {

// What one bake reads, in the bake loop's own units.
struct BakeSetup {
    const Color32* mask = nullptr;
    int mw = 1, mh = 1;
    const Color32* image = nullptr;
    int iw = 1, ih = 1;
    Color32 empty;
    int addR = 0, addG = 0, addB = 0;
    int fill256 = 256;
    int bevel256 = 256;
    // The bevel's brightness (in 1/256) for each mask red value.
    int bright[256] = {};
    // Where a row that clears its ends tells which columns it baked.
    Texture::DrawnColumns* drawnRow = nullptr;
};

// One row: `kImage` samples the picture (bilinear unless `kNearest`),
// `kWholeFill` shows it without any of the empty look.
// Where the mask's row at 16.16 coordinate `my` starts (clamped to the mask).
inline std::size_t MaskRowOffset(const BakeSetup& b, std::int64_t my) {
    return static_cast<std::size_t>(std::clamp(static_cast<int>(my >> 16), 0, b.mh - 1)) *
           static_cast<std::size_t>(b.mw);
}

// `kMaskRow`: the mask's row stays the same along the baked row (its
// coordinates move along x only, as on quads whose UV sets are rectangles),
// so only the column is looked up per texel.
template <bool kImage, bool kNearest, bool kWholeFill, bool kMaskRow>
void BakeRow(const BakeSetup& b, Color32* row, int w, const Color32* r0, const Color32* r1, int fy,
             std::int64_t ix, std::int64_t imgStep, std::int64_t mx, std::int64_t my,
             std::int64_t maskStepX, std::int64_t maskStepY) {
    const std::int64_t imgMaxX = static_cast<std::int64_t>(b.iw - 1) << 16;
    const Color32* maskRow = nullptr;
    if constexpr (kMaskRow) maskRow = b.mask + MaskRowOffset(b, my);
    for (int i = 0; i < w; ++i, ix += imgStep, mx += maskStepX) {
        int coverage = 255, bright = 256;
        if (kMaskRow || b.mask) {
            const int x = std::clamp(static_cast<int>(mx >> 16), 0, b.mw - 1);
            Color32 mt;
            if constexpr (kMaskRow) {
                mt = maskRow[x];
            } else {
                const int y = std::clamp(static_cast<int>(my >> 16), 0, b.mh - 1);
                mt = b.mask[static_cast<size_t>(y) * b.mw + x];
                my += maskStepY;
            }
            if (mt.a == 0) {
                row[i] = Color32(0, 0, 0, 0);
                continue;
            }
            coverage = mt.a;
            bright = b.bright[mt.r];
        }
        int r = b.empty.r, g = b.empty.g, bl = b.empty.b, a = b.empty.a;
        if constexpr (kImage) {
            const std::int64_t cx = std::clamp<std::int64_t>(ix, 0, imgMaxX);
            const int x0 = static_cast<int>(cx >> 16);
            int ir, ig, ib, ia;
            if constexpr (kNearest) {
                const Color32 p = r0[x0];
                ir = p.r, ig = p.g, ib = p.b, ia = p.a;
            } else {
                const int x1 = std::min(x0 + 1, b.iw - 1);
                const int fx = static_cast<int>((cx >> 8) & 0xFF);
                const Color32 p00 = r0[x0], p01 = r0[x1], p10 = r1[x0], p11 = r1[x1];
                auto mix = [&](int c00, int c01, int c10, int c11) {
                    const int top = c00 * 256 + (c01 - c00) * fx;
                    const int bottom = c10 * 256 + (c11 - c10) * fx;
                    return (top * 256 + (bottom - top) * fy) >> 16;
                };
                ir = mix(p00.r, p01.r, p10.r, p11.r);
                ig = mix(p00.g, p01.g, p10.g, p11.g);
                ib = mix(p00.b, p01.b, p10.b, p11.b);
                ia = mix(p00.a, p01.a, p10.a, p11.a);
            }
            if constexpr (kWholeFill) {
                r = ir, g = ig, bl = ib, a = ia;
            } else {
                r += ((ir - r) * b.fill256) >> 8;
                g += ((ig - g) * b.fill256) >> 8;
                bl += ((ib - bl) * b.fill256) >> 8;
                a += ((ia - a) * b.fill256) >> 8;
            }
        }
        row[i] = Color32(static_cast<std::uint8_t>(std::min(255, ((r * bright) >> 8) + b.addR)),
                         static_cast<std::uint8_t>(std::min(255, ((g * bright) >> 8) + b.addG)),
                         static_cast<std::uint8_t>(std::min(255, ((bl * bright) >> 8) + b.addB)),
                         static_cast<std::uint8_t>((a * coverage + 127) / 255));
    }
}

// The picture read nearest and shown whole along a fixed mask row: the texels
// whose reads lie inside both textures go eight at a time where the processor
// can (the reads move linearly, so those texels are one run), the rest, at
// either end, one by one.
void BakeRowNearestWhole(const BakeSetup& b, Color32* row, int w, const Color32* r0,
                         const Color32* r1, int fy, std::int64_t ix, std::int64_t imgStep,
                         std::int64_t mx, std::int64_t my, std::int64_t maskStepX,
                         std::int64_t maskStepY) {
    constexpr auto scalar = &BakeRow<true, true, true, true>;
    constexpr int kMaxSide = 32767;
    if (!Raster::Avx2Available() || b.mw > kMaxSide || b.iw > kMaxSide || w < 8)
        return scalar(b, row, w, r0, r1, fy, ix, imgStep, mx, my, maskStepX, maskStepY);
    auto inside = [&](int i) {
        const std::int64_t m = mx + maskStepX * i, p = ix + imgStep * i;
        return m >= 0 && (m >> 16) < b.mw && p >= 0 && (p >> 16) < b.iw;
    };
    int first = 0, end = w;
    while (first < w && !inside(first)) ++first;
    while (end > first && !inside(end - 1)) --end;
    scalar(b, row, first, r0, r1, fy, ix, imgStep, mx, my, maskStepX, maskStepY);
    int done = first;
    if (end - first >= 8) {
        done += MaskedImageAvx2::BakeNearestWholeRow(
            row + first, end - first, b.mask + MaskRowOffset(b, my),
            static_cast<std::int32_t>(mx + maskStepX * first), static_cast<std::int32_t>(maskStepX),
            r0, static_cast<std::int32_t>(ix + imgStep * first), static_cast<std::int32_t>(imgStep),
            b.bevel256, b.addR, b.addG, b.addB);
    }
    scalar(b, row + done, w - done, r0, r1, fy, ix + imgStep * done, imgStep, mx + maskStepX * done,
           my, maskStepX, maskStepY);
}

using BakeRowFn = void (*)(const BakeSetup&, Color32*, int, const Color32*, const Color32*, int,
                           std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                           std::int64_t);

// Along a fixed mask row, the texels at either end where the mask is clear
// bake to clear texels whatever the picture (a piece's corners beside its
// tabs): they are cleared at once, and only the texels between are baked.
template <BakeRowFn kInner>
void BakeShapeRow(const BakeSetup& b, Color32* row, int w, const Color32* r0, const Color32* r1,
                  int fy, std::int64_t ix, std::int64_t imgStep, std::int64_t mx, std::int64_t my,
                  std::int64_t maskStepX, std::int64_t maskStepY) {
    const Color32* maskRow = b.mask + MaskRowOffset(b, my);
    auto column = [&](std::int64_t i) {
        return std::clamp(static_cast<int>((mx + maskStepX * i) >> 16), 0, b.mw - 1);
    };
    int first = 0, end = w;
    if (maskStepX > 0) {
        // The mask's columns the row reads run from c0 to c1: the clear ones at
        // either end are found along the mask, and the texels reading them
        // from the coordinates.
        const int c0 = column(0), c1 = column(w - 1);
        int a = c0, z = c1;
        while (a <= c1 && maskRow[a].a == 0) ++a;
        while (z > a && maskRow[z].a == 0) --z;
        if (a > c1) {
            first = end = w;
        } else {
            // The first texel reading column a or beyond, and past the last
            // reading column z or before.
            if (a > c0)
                first = static_cast<int>(
                    ((static_cast<std::int64_t>(a) << 16) - mx + maskStepX - 1) / maskStepX);
            if (z < c1)
                end = static_cast<int>(
                    ((static_cast<std::int64_t>(z + 1) << 16) - mx + maskStepX - 1) / maskStepX);
        }
    } else {
        while (first < w && maskRow[column(first)].a == 0) ++first;
        while (end > first && maskRow[column(end - 1)].a == 0) --end;
    }
    if (b.drawnRow) *b.drawnRow = {first, end};
    std::memset(static_cast<void*>(row), 0, static_cast<std::size_t>(first) * sizeof(Color32));
    std::memset(static_cast<void*>(row + end), 0,
                static_cast<std::size_t>(w - end) * sizeof(Color32));
    if (end > first)
        kInner(b, row + first, end - first, r0, r1, fy, ix + imgStep * first, imgStep,
               mx + maskStepX * first, my, maskStepX, maskStepY);
}

int ToByteUnits(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

void MaskedImage::Bake(const Inputs& in, Texture& out) {
    const int w = std::clamp(in.width, 1, kMaxBakeSize), h = std::clamp(in.height, 1, kMaxBakeSize);
    if (out.Width() != w || out.Height() != h) out.Resize(w, h);
    const std::span<Color32> px = out.Pixels();
    const float fill = std::clamp(in.fill, 0.0f, 1.0f);
    const bool needImage = in.image != nullptr && fill > 0;
    BakeSetup b;
    b.empty = Color32(in.empty);
    b.addR = ToByteUnits(in.add.r);
    b.addG = ToByteUnits(in.add.g);
    b.addB = ToByteUnits(in.add.b);
    b.fill256 = static_cast<int>(std::lround(fill * 256));
    b.bevel256 = static_cast<int>(std::lround(std::clamp(in.bevel, 0.0f, 1.0f) * 256));
    if (in.mask) {
        b.mask = in.mask->Pixels().data();
        b.mw = in.mask->Width();
        b.mh = in.mask->Height();
        if (in.shade == Shade::Reveal) {
            // 255 shows the picture, 0 `hidden` of its brightness.
            const int hidden256 =
                static_cast<int>(std::lround(std::clamp(in.hidden, 0.0f, 1.0f) * 256));
            for (int r = 0; r < 256; ++r) b.bright[r] = hidden256 + ((256 - hidden256) * r) / 255;
        } else {
            // 128 leaves the picture: bright = 1 + (r / 127.5 - 1) * bevel.
            for (int r = 0; r < 256; ++r) b.bright[r] = 256 + ((r * 2 - 255) * b.bevel256) / 255;
        }
    }
    if (in.image) {
        b.image = in.image->Pixels().data();
        b.iw = in.image->Width();
        b.ih = in.image->Height();
    }
    // Coordinates in 16.16 fixed point: the picture's rectangle is
    // axis-aligned, so along a row only its x moves.
    constexpr float kOne = 65536.0f;
    const float dsx = 1.0f / static_cast<float>(w);
    const auto imgStep = static_cast<std::int64_t>(in.imageSize.x * dsx * b.iw * kOne);
    const auto maskStepX = static_cast<std::int64_t>(in.maskDu.x * dsx * b.mw * kOne);
    const auto maskStepY = static_cast<std::int64_t>(-in.maskDu.y * dsx * b.mh * kOne);
    // At a texel or more of the picture a baked texel, its nearest texel
    // shows as much as a blend of four.
    const bool nearest = in.imageSize.x * b.iw * dsx >= 1.0f &&
                         in.imageSize.y * b.ih / static_cast<float>(h) >= 1.0f;
    const bool whole = b.fill256 >= 256;
    BakeRowFn bakeRow = &BakeRow<false, false, false, false>;
    if (needImage && b.mask && maskStepY == 0) {
        // The eight-at-a-time row computes the bevel's brightness itself.
        const bool bevel = in.shade == Shade::Bevel;
        bakeRow = nearest ? (whole ? (bevel ? &BakeShapeRow<&BakeRowNearestWhole>
                                            : &BakeShapeRow<&BakeRow<true, true, true, true>>)
                                   : &BakeShapeRow<&BakeRow<true, true, false, true>>)
                          : (whole ? &BakeShapeRow<&BakeRow<true, false, true, true>>
                                   : &BakeShapeRow<&BakeRow<true, false, false, true>>);
    } else if (needImage) {
        bakeRow =
            nearest
                ? (whole ? &BakeRow<true, true, true, false> : &BakeRow<true, true, false, false>)
                : (whole ? &BakeRow<true, false, true, false>
                         : &BakeRow<true, false, false, false>);
    } else if (b.mask && maskStepY == 0) {
        bakeRow = &BakeShapeRow<&BakeRow<false, false, false, true>>;
    }
    const float s0 = 0.5f * dsx;
    std::vector<Texture::DrawnColumns> drawn(static_cast<std::size_t>(h));
    for (int j = 0; j < h; ++j) {
        const float t = 1.0f - (static_cast<float>(j) + 0.5f) / static_cast<float>(h);
        // The picture's row (or two, and the blend between them).
        const Color32* r0 = nullptr;
        const Color32* r1 = nullptr;
        int fy = 0;
        if (needImage) {
            const float v = in.imageMin.y + in.imageSize.y * t;
            const float y = std::clamp((1.0f - v) * static_cast<float>(b.ih) - (nearest ? 0 : 0.5f),
                                       0.0f, static_cast<float>(b.ih - 1));
            const int y0 = static_cast<int>(y), y1 = std::min(y0 + 1, b.ih - 1);
            fy = static_cast<int>((y - static_cast<float>(y0)) * 256);
            r0 = b.image + static_cast<size_t>(y0) * b.iw;
            r1 = b.image + static_cast<size_t>(y1) * b.iw;
        }
        const std::int64_t ix = static_cast<std::int64_t>(
            ((in.imageMin.x + in.imageSize.x * s0) * static_cast<float>(b.iw) -
             (nearest ? 0 : 0.5f)) *
            kOne);
        const Vector2 m0 = in.maskAtMin + in.maskDu * s0 + in.maskDv * t;
        const auto mx = static_cast<std::int64_t>(m0.x * b.mw * kOne);
        const auto my = static_cast<std::int64_t>((1.0f - m0.y) * b.mh * kOne);
        // Every column unless the row tells otherwise.
        drawn[static_cast<std::size_t>(j)] = {0, w};
        b.drawnRow = &drawn[static_cast<std::size_t>(j)];
        bakeRow(b, px.data() + static_cast<size_t>(j) * w, w, r0, r1, fy, ix, imgStep, mx, my,
                maskStepX, maskStepY);
    }
    out.Apply();
    // The rows' clear ends (a piece's corners beside its tabs), which drawing
    // the bake passes over.
    out.SetDrawnColumns(std::move(drawn));
}

void MaskedImageCache::BeginFrame() {
    ++frame_;
    // Entries used in the last few lists stay (a frame may build one list a
    // camera); older ones go.
    std::erase_if(entries_, [&](const Entry& e) { return e.frame + kKeptLists < frame_; });
}

MaskedImageCache::Key MaskedImageCache::KeyOf(const MaskedImage::Inputs& in) {
    Key k{};
    k.image[0] = in.image ? in.image->Id() : 0;
    k.image[1] = in.image ? in.image->Version() : 0;
    k.mask[0] = in.mask ? in.mask->Id() : 0;
    k.mask[1] = in.mask ? in.mask->Version() : 0;
    const float v[21] = {
        in.imageMin.x,  in.imageMin.y, in.imageSize.x, in.imageSize.y, in.maskAtMin.x,
        in.maskAtMin.y, in.maskDu.x,   in.maskDu.y,    in.maskDv.x,    in.maskDv.y,
        in.fill,        in.bevel,      in.add.r,       in.add.g,       in.add.b,
        in.empty.r,     in.empty.g,    in.empty.b,     in.empty.a,     static_cast<float>(in.shade),
        in.hidden};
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
    // The bake writes every texel.
    auto texture =
        std::make_shared<Texture>(in.width, in.height, "masked image", Texture::LeaveUnset{});
    MaskedImage::Bake(in, *texture);
    entries_.push_back({key, std::move(texture), frame_});
    return entries_.back().texture;
}

}  // namespace Engine
