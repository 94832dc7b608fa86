/*
 * Turns the alpha of a source texture into a white texture whose alpha is a soft band around the
 * shape. Plan must run first and report renderable, because Render takes its sizes and widths, all
 * in output texels, from the plan. Render floods outwards from the covered texels, turns distance
 * into a band, blurs it when UsesBlur agrees, then cuts the shape out with a second flood from the
 * uncovered texels. Nothing is kept between calls.
 */
#include "ui/framework/outline/KVTOutlineRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Texture.h"

namespace KVT::UI {

namespace {

int RoundHalfEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}

// Per texel, the index of its nearest seed (or -1), by jump flooding with
// one-axis steps from the largest power of two below the reach down to 1.
void JumpFlood(std::vector<int>& nearest, int w, int h, float reach) {
    // Coordinates by index, so the distance test needs no division.
    std::vector<int> xs(nearest.size()), ys(nearest.size());
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        xs[i] = static_cast<int>(i) % w;
        ys[i] = static_cast<int>(i) / w;
    }
    auto dist2 = [&xs, &ys](int a, int b) {
        const int dx = xs[static_cast<std::size_t>(a)] - xs[static_cast<std::size_t>(b)];
        const int dy = ys[static_cast<std::size_t>(a)] - ys[static_cast<std::size_t>(b)];
        return static_cast<float>(dx * dx + dy * dy);
    };
    std::vector<int> next(nearest.size());
    // The steps add up to at least the reach: a reach of 15 gives 8, 4, 2 and 1, and a reach of 2
    // gives 2 and 1. A texel further from any seed may keep -1.
    for (int k = static_cast<int>(std::ceil(std::log2(reach + 1.0f))) - 1; k >= 0; --k) {
        const int step = 1 << k;
        for (int axis = 0; axis < 2; ++axis) {
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const int here = y * w + x;
                    int best = nearest[here];
                    float bestD = best >= 0 ? dist2(here, best) : std::numeric_limits<float>::max();
                    for (int s : {-step, step}) {
                        const int nx = axis == 0 ? x + s : x, ny = axis == 0 ? y : y + s;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const int cand = nearest[ny * w + nx];
                        if (cand < 0) continue;
                        const float d = dist2(here, cand);
                        if (d < bestD) {
                            bestD = d;
                            best = cand;
                        }
                    }
                    // Results go to a second buffer so that a pass reads only the previous pass.
                    // Swapping after each axis lets the vertical step pick up seeds the horizontal
                    // one just moved, which is how diagonal seeds arrive.
                    next[here] = best;
                }
            }
            nearest.swap(next);
        }
    }
}

std::vector<float> Distances(const std::vector<int>& nearest, int w) {
    // Texels without a seed keep the largest float, which later clamps to no band outside the
    // shape and to a full cut deep inside it.
    std::vector<float> d(nearest.size(), std::numeric_limits<float>::max());
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        if (nearest[i] < 0) continue;
        const int dx = static_cast<int>(i) % w - nearest[i] % w;
        const int dy = static_cast<int>(i) / w - nearest[i] / w;
        d[i] = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    }
    return d;
}

void BlurAxis(std::vector<float>& v, int w, int h, const std::vector<float>& weights, float step,
              bool horizontal) {
    std::vector<float> out(v.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float sum = 0.0f;
            for (std::size_t i = 0; i < weights.size(); ++i) {
                const int offset = static_cast<int>(std::lround(static_cast<float>(i) * step));
                for (int sign : {1, -1}) {
                    if (i == 0 && sign < 0) continue;
                    // Reads past the border repeat the edge texel, so the weights still add up to
                    // 1 there.
                    const int sx = std::clamp(horizontal ? x + sign * offset : x, 0, w - 1);
                    const int sy = std::clamp(horizontal ? y : y + sign * offset, 0, h - 1);
                    sum += weights[i] * v[static_cast<std::size_t>(sy * w + sx)];
                }
            }
            out[static_cast<std::size_t>(y * w + x)] = sum;
        }
    }
    v.swap(out);
}

}  // namespace

KVTOutlinePlan KVTOutlineRenderer::Plan(Engine::Vector2 target, Engine::Vector2 texture,
                                        Engine::Vector2 outline, Engine::Vector2 screen,
                                        const KVTOutlineSettings& s) {
    KVTOutlinePlan p;
    // A size of zero or less returns the default plan, whose renderable is false. This also keeps
    // the divisions below from dividing by zero.
    if (target.x <= 0.0f || target.y <= 0.0f || texture.x <= 0.0f || texture.y <= 0.0f) return p;
    float texelsPerUnit = std::max(texture.x / target.x, texture.y / target.y);
    const float aspect = texture.x / texture.y;
    float areaW, areaH, screenRef;
    // Fits the texture's aspect inside the outline rect. A 200 by 100 texture in a 300 by 100 rect
    // is limited by the height and gives 200 by 100.
    if (outline.y > 0.0f && outline.x / outline.y > aspect) {
        areaW = aspect * outline.y;
        areaH = outline.y;
        screenRef = aspect * screen.y;
    } else {
        areaW = outline.x;
        areaH = outline.x / aspect;
        screenRef = screen.x;
    }
    float u = texelsPerUnit * areaW, v = texelsPerUnit * areaH;
    if (u <= 0.0f || v <= 0.0f) return p;
    float tw = texture.x, th = texture.y;
    const float density = screenRef > 0.0f ? u / screenRef : 1.0f;
    float scale = 1.0f;
    // Too coarse or too fine a density is reset to 1.25 texels per pixel. For u = 400 over 100
    // pixels the density is 4, so the scale is 0.3125 and the width becomes 125.
    if (density < MIN_OUTLINE_TEXELS_PER_PIXEL || density > MAX_OUTLINE_TEXELS_PER_PIXEL)
        scale = 1.25f / density;
    // The width limits win over the density: u = 2048 with a scale of 1 is halved to 1024.
    scale =
        std::clamp(scale, float(MIN_OUTLINE_TEXTURE_SIZE) / u, float(MAX_OUTLINE_TEXTURE_SIZE) / u);
    if (scale != 1.0f) {
        u *= scale;
        v *= scale;
        texelsPerUnit *= scale;
        tw *= scale;
        th *= scale;
    }
    p.renderable = true;
    p.width = std::max(1, RoundHalfEven(u));
    p.height = std::max(1, RoundHalfEven(v));
    p.texelsPerUnit = texelsPerUnit;
    p.sourceWidth = tw;
    p.sourceHeight = th;
    p.outlineWidthTexels = texelsPerUnit * s.solidOutlineSize;
    p.reach = std::max(MIN_JFA_DISTANCE, p.outlineWidthTexels);
    // Doubled because the kernel is centred and reaches about half its span to each side.
    p.blur = texelsPerUnit * s.blurryOutlineExtraSize * 2.0f;
    p.samples = std::max(1, std::min(RoundHalfEven(p.blur), BLUR_PASS_MAX_SAMPLE_COUNT));
    if (!s.cutoutDisable) {
        p.cutoutFade = std::clamp(s.cutoutFadeWidthTexels, 0.0f, p.reach);
        p.cutoutInset = p.cutoutFade * s.cutoutInsetPercent + s.cutoutInsetExtraTexels;
    }
    return p;
}

std::vector<float> KVTOutlineRenderer::BlurWeights(int samples) {
    // Only half the kernel is stored, centre first: 5 samples give 3 weights, for the centre and
    // two mirrored pairs, and 127 samples give 64.
    const int n = static_cast<int>(std::ceil((samples + 1) / 2.0));
    std::vector<float> w(static_cast<std::size_t>(std::max(n, 1)));
    const double hh = n - 0.5;
    const double g = n > 1 ? hh / (n - 1) : 1.0;
    auto normal = [](double v) { return 0.3989423 * std::exp(-v * v / 2.0); };
    for (int i = 0; i < n; ++i) {
        double v;
        if (samples % 2 == 1) {
            v = i / hh * 2.546;
        } else {
            // An even count has no centre tap, so its weight is zero. The others sit at half
            // steps: 4 samples put them at 0.25 and 0.75 of 2.546.
            if (i == 0) {
                w[0] = 0.0f;
                continue;
            }
            v = g * (i / hh * 2.546 - 2.546) + 2.546;
        }
        w[static_cast<std::size_t>(i)] = static_cast<float>(normal(v));
    }
    double sum = w[0];
    for (std::size_t i = 1; i < w.size(); ++i) sum += 2.0 * w[i];
    if (sum > 0.0)
        for (float& x : w) x = static_cast<float>(x / sum);
    return w;
}

bool KVTOutlineRenderer::UsesBlur(const KVTOutlinePlan& plan) {
    return std::min(RoundHalfEven(plan.blur), BLUR_PASS_MAX_SAMPLE_COUNT) >= 2;
}

std::shared_ptr<Engine::Texture> KVTOutlineRenderer::Render(const Engine::Texture& source,
                                                            const KVTOutlinePlan& plan) {
    const int w = plan.width, h = plan.height;
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // Seed: the source placed at the centre, margin m on both axes.
    const float m = (static_cast<float>(w) - plan.sourceWidth) / 2.0f;
    std::vector<float> coverage(n, 0.0f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float su = (x + 0.5f - m) / plan.sourceWidth;
            const float sv = (y + 0.5f - m) / plan.sourceHeight;
            if (su < 0.0f || sv < 0.0f || su >= 1.0f || sv >= 1.0f) continue;
            // su is below 1, but the product can still round up to the full width, so the index is
            // capped.
            const int sx = std::min(source.Width() - 1, static_cast<int>(su * source.Width()));
            const int sy = std::min(source.Height() - 1, static_cast<int>(sv * source.Height()));
            coverage[static_cast<std::size_t>(y * w + x)] = source.GetPixel(sx, sy).a / 255.0f;
        }
    }
    std::vector<int> outside(n, -1), inside(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        if (coverage[i] >= 0.5f) {
            outside[i] = static_cast<int>(i);
        } else {
            inside[i] = static_cast<int>(i);
        }
    }
    JumpFlood(outside, w, h, plan.reach);
    const std::vector<float> distOut = Distances(outside, w);
    // The band: solid out to the outline width, with a one-texel soft edge.
    std::vector<float> band(n);
    // With a width of 15.6, distance 15 is fully solid, 16 gives 0.1 and 17 gives 0. Covered
    // texels have distance 0, so the shape itself is filled too until the cut-out.
    for (std::size_t i = 0; i < n; ++i)
        band[i] = std::clamp(plan.outlineWidthTexels - distOut[i] + 0.5f, 0.0f, 1.0f);
    if (UsesBlur(plan)) {
        const std::vector<float> weights = BlurWeights(plan.samples);
        const float step = plan.blur / static_cast<float>(plan.samples);
        BlurAxis(band, w, h, weights, step, true);
        BlurAxis(band, w, h, weights, step, false);
    }
    if (plan.cutoutFade >= 0.0f) {
        // Runs after the blur so that the hole keeps its own edge. The cut is complete at a depth
        // of fade plus inset, so the flood needs to reach only a little further.
        JumpFlood(inside, w, h, plan.cutoutFade + plan.cutoutInset + 2.0f);
        const std::vector<float> distIn = Distances(inside, w);
        // A fade of zero is allowed and gives a hard edge; the floor avoids dividing by zero.
        const float fade = std::max(plan.cutoutFade, 1e-3f);
        for (std::size_t i = 0; i < n; ++i) {
            if (coverage[i] < 0.5f) continue;
            // With fade 2 and inset 1.5, depth 1 cuts nothing, 2 cuts a quarter, 3 three quarters
            // and 4 everything, so the band runs slightly under the shape's edge.
            const float cut = std::clamp((distIn[i] - plan.cutoutInset) / fade, 0.0f, 1.0f);
            band[i] *= 1.0f - cut;
        }
    }
    auto texture = std::make_shared<Engine::Texture>(w, h, "KVTOutlineEffect_Outline");
    auto pixels = texture->Pixels();
    for (std::size_t i = 0; i < n; ++i) {
        const auto a =
            static_cast<std::uint8_t>(std::lround(std::clamp(band[i], 0.0f, 1.0f) * 255.0f));
        pixels[i] = Engine::Color32(255, 255, 255, a);
    }
    return texture;
}

}  // namespace KVT::UI
