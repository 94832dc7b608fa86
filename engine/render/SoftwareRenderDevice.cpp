#include "engine/render/SoftwareRenderDevice.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/RasterAvx2.h"
#include "engine/render/RowCoverage.h"
#include "engine/render/TexelRows.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

enum class Tint { White, Uniform, Varying };

// How a triangle's rows meet the batch's coverage: ignored; skipped where
// covered; skipped where covered and then added to it.
enum class Cover { None, Masked, Masking };

// Interpolated values of one triangle: texel coordinates and colour.
struct Attributes {
    float u, v, r, g, b, a;
};

inline std::uint8_t Div255(int x) {
    return static_cast<std::uint8_t>((x + 127) / 255);
}

// The alpha byte of a pixel read as one 32-bit word (its last byte in memory).
constexpr std::uint32_t kAlphaMask =
    std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;

// Texel coordinates in 16.16 fixed point.
constexpr float kFixedOne = 65536.0f;

// Texels in 16.16 fixed point. A sliver triangle (a card seen edge-on as it
// turns) steps far more texels a pixel than an int holds: such a step
// saturates rather than converting out of range.
inline int ToFixed(float texels) {
    constexpr float kLargest = 2147483520.0f;  // the largest float below 2^31
    const float fixed = texels * kFixedOne;
    if (std::isnan(fixed)) return 0;
    return static_cast<int>(std::clamp(fixed, -kLargest, kLargest));
}

// One pixel's step of a fixed-point coordinate. It wraps, as the skip over
// pixels left of the span does: where the exact sum fits an int the wrapped
// one equals it, and only a sliver triangle's clamped reads go beyond.
inline void Advance(int& at, int step) {
    at = static_cast<int>(static_cast<unsigned>(at) + static_cast<unsigned>(step));
}

inline Color32 SampleNearest(const Color32* tex, int w, int h, int u, int v) {
    const int x = std::clamp(u >> 16, 0, w - 1);
    const int y = std::clamp(v >> 16, 0, h - 1);
    std::uint32_t word;  // one 32-bit load
    std::memcpy(&word, tex + y * w + x, sizeof word);
    return std::bit_cast<Color32>(word);
}

// An interpolated colour channel as a byte (interpolation may overshoot a little).
inline int Channel(float v) {
    return std::clamp(static_cast<int>(v + 0.5f), 0, 255);
}

// floor and ceil for values well inside the int range, exactly and without a
// library call (adding a large constant before truncating rounds the
// fraction to eighths: a pixel centre just inside an edge was left out).
inline int FloorInt(float x) {
    const int truncated = static_cast<int>(x);
    return truncated - (static_cast<float>(truncated) > x ? 1 : 0);
}
inline int CeilInt(float x) {
    return -FloorInt(-x);
}

template <BlendMode B>
inline void Put(Color32& dst, Color32 src) {
    if constexpr (B == BlendMode::Opaque) {
        dst = src;
    } else if constexpr (B == BlendMode::Additive) {
        const int a = src.a;
        dst.r = static_cast<std::uint8_t>(std::min(255, dst.r + Div255(src.r * a)));
        dst.g = static_cast<std::uint8_t>(std::min(255, dst.g + Div255(src.g * a)));
        dst.b = static_cast<std::uint8_t>(std::min(255, dst.b + Div255(src.b * a)));
    } else {
        const int a = src.a;
        if (a == 255) {
            dst = src;
        } else if (a != 0) {
            const int k = 255 - a;
            dst.r = Div255(src.r * a + dst.r * k);
            dst.g = Div255(src.g * a + dst.g * k);
            dst.b = Div255(src.b * a + dst.b * k);
            dst.a = static_cast<std::uint8_t>(a + Div255(dst.a * k));
        }
    }
}

// Writes n pixels of one colour as 32-bit words, which the compiler turns into
// wide stores (a byte struct is otherwise written a byte at a time).
inline void FillWords(Color32* p, int n, Color32 colour) {
    const auto word = std::bit_cast<std::uint32_t>(colour);
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(word));
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), four);
#endif
    for (; i < n; ++i) std::memcpy(static_cast<void*>(p + i), &word, sizeof word);
}

#if defined(__SSE2__)
// Four pixels at a time of one colour alpha-blended over a row, exactly as Put
// does it: each channel Div255(src * a + dst * (255 - a)), and the alpha
// a + Div255(dstA * (255 - a)), which is Div255(a * 255 + dstA * (255 - a)).
// Div255(x) for x up to 255 * 255 is (x + 128 + ((x + 128) >> 8)) >> 8, all in
// 16-bit lanes. Leaves x at the first pixel not drawn.
inline void SolidBlendRun4(Color32* row, int& x, int x1, Color32 src) {
    const int a = src.a;
    const auto lane = [](int v) { return static_cast<short>(static_cast<std::uint16_t>(v)); };
    const __m128i source =
        _mm_setr_epi16(lane(src.r * a), lane(src.g * a), lane(src.b * a), lane(a * 255),
                       lane(src.r * a), lane(src.g * a), lane(src.b * a), lane(a * 255));
    const __m128i keep = _mm_set1_epi16(lane(255 - a)), half = _mm_set1_epi16(128);
    const __m128i zero = _mm_setzero_si128();
    const auto blend = [&](__m128i dst) {
        const __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(dst, keep), source), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; x + 4 <= x1; x += 4) {
        auto* p = reinterpret_cast<__m128i*>(row + x);
        const __m128i dst = _mm_loadu_si128(p);
        _mm_storeu_si128(p, _mm_packus_epi16(blend(_mm_unpacklo_epi8(dst, zero)),
                                             blend(_mm_unpackhi_epi8(dst, zero))));
    }
}
#endif

// The per-pixel texel steps of a triangle in 16.16 fixed point, and for the
// four-pixel runs the offsets of four neighbours and the step over four.
struct Steps {
    int du, dv;
#if defined(__SSE2__)
    __m128i offsetsU, offsetsV, du4, dv4;
#endif
    explicit Steps(const Attributes& dx) : du(ToFixed(dx.u)), dv(ToFixed(dx.v)) {
#if defined(__SSE2__)
        const auto times = [](int a, unsigned k) {  // wraps: only in-range sums are used
            return static_cast<int>(static_cast<unsigned>(a) * k);
        };
        offsetsU = _mm_setr_epi32(0, du, times(du, 2), times(du, 3));
        offsetsV = _mm_setr_epi32(0, dv, times(dv, 2), times(dv, 3));
        du4 = _mm_set1_epi32(times(du, 4));
        dv4 = _mm_set1_epi32(times(dv, 4));
#endif
    }
};

#if defined(__SSE2__)
// Four pixels at a time of a row whose texel reads all lie inside the
// texture: texel indices computed four at once, texels written as one store
// when all four are opaque. Leaves x, u and v at the first pixel not drawn.
template <BlendMode B>
inline void NearestRun4(Color32* row, int& x, int x1, int& u, int& v, const Steps& steps,
                        const Color32* tex, int tw, int th) {
    // Indices come from a 16-bit multiply-add: texel x and y fit in 15 bits.
    if (tw > 32767 || th > 32767 || x1 - x < 4) return;
    __m128i us = _mm_add_epi32(_mm_set1_epi32(u), steps.offsetsU);
    __m128i vs = _mm_add_epi32(_mm_set1_epi32(v), steps.offsetsV);
    const __m128i rowStride =
        _mm_set1_epi32(static_cast<int>((static_cast<unsigned>(tw) << 16) | 1u));
    const __m128i opaqueBits = _mm_set1_epi32(0x00FFFFFF), all = _mm_set1_epi32(-1);
    for (; x + 4 <= x1; x += 4) {
        const __m128i packed =
            _mm_or_si128(_mm_srai_epi32(us, 16), _mm_slli_epi32(_mm_srai_epi32(vs, 16), 16));
        alignas(16) std::int32_t index[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_madd_epi16(packed, rowStride));
        us = _mm_add_epi32(us, steps.du4);
        vs = _mm_add_epi32(vs, steps.dv4);
        std::uint32_t word[4];
        for (int k = 0; k < 4; ++k) std::memcpy(&word[k], tex + index[k], sizeof word[k]);
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(word));
        if constexpr (B == BlendMode::Alpha) {
            const __m128i opaque = _mm_cmpeq_epi32(_mm_or_si128(texels, opaqueBits), all);
            if (_mm_movemask_epi8(opaque) != 0xFFFF) {
                for (int k = 0; k < 4; ++k) {
                    if ((word[k] & kAlphaMask) == 0) continue;
                    Put<B>(row[x + k], std::bit_cast<Color32>(word[k]));
                }
                continue;
            }
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), texels);
    }
    u = _mm_cvtsi128_si32(us);
    v = _mm_cvtsi128_si32(vs);
}
#endif

#if defined(__SSE2__)
// The bilinear blend of the texels at p, p + 1 and the two below, exactly as
// TexelRows::Lerp does it (each step rounds down), the channels side by side.
inline __m128i BlendQuad(__m128i both, __m128i weightX, __m128i weightY);

// The four channels of the blend as 32-bit lanes; weights hold w << 16 | (256 - w)
// in every lane.
inline __m128i BilinearBlend(const Color32* p, int tw, __m128i weightX, __m128i weightY) {
    const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + tw));
    return BlendQuad(_mm_unpacklo_epi64(top, bottom), weightX, weightY);
}

// The same of four texels given as top left, top right, bottom left, bottom right.
inline __m128i BlendQuad(__m128i both, __m128i weightX, __m128i weightY) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i rights = _mm_srli_epi64(both, 32);
    // Per row, each channel of the left texel beside the same of the right one.
    const __m128i pairsTop = _mm_unpacklo_epi8(_mm_unpacklo_epi8(both, rights), zero);
    const __m128i pairsBottom = _mm_unpacklo_epi8(_mm_unpackhi_epi8(both, rights), zero);
    const __m128i rowTop = _mm_srli_epi32(_mm_madd_epi16(pairsTop, weightX), 8);
    const __m128i rowBottom = _mm_srli_epi32(_mm_madd_epi16(pairsBottom, weightX), 8);
    return _mm_srli_epi32(
        _mm_madd_epi16(_mm_or_si128(rowTop, _mm_slli_epi32(rowBottom, 16)), weightY), 8);
}

inline std::uint32_t BilinearWord(const Color32* p, int tw, std::uint32_t wx, std::uint32_t wy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i blended =
        BilinearBlend(p, tw, _mm_set1_epi32(static_cast<int>((wx << 16) | (256 - wx))),
                      _mm_set1_epi32(static_cast<int>((wy << 16) | (256 - wy))));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(blended, zero), zero);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
}

// BilinearWord for four pixels at a time of a row whose reads all lie inside
// the texture, alpha-blended; leaves x, u and v at the first pixel not drawn.
inline void BilinearRun4(Color32* row, int& x, int x1, int& u, int& v, const Steps& steps,
                         const Color32* tex, int tw, int th) {
    if (tw > 32767 || th > 32767 || x1 - x < 4) return;  // as NearestRun4
    __m128i us = _mm_add_epi32(_mm_set1_epi32(u), steps.offsetsU);
    __m128i vs = _mm_add_epi32(_mm_set1_epi32(v), steps.offsetsV);
    const __m128i rowStride =
        _mm_set1_epi32(static_cast<int>((static_cast<unsigned>(tw) << 16) | 1u));
    const __m128i low = _mm_set1_epi32(255), full = _mm_set1_epi32(256);
    const __m128i opaqueBits = _mm_set1_epi32(0x00FFFFFF), all = _mm_set1_epi32(-1);
    const auto weights = [&](__m128i coords) {
        const __m128i w = _mm_and_si128(_mm_srli_epi32(coords, 8), low);
        return _mm_or_si128(_mm_slli_epi32(w, 16), _mm_sub_epi32(full, w));
    };
    for (; x + 4 <= x1; x += 4) {
        const __m128i packed =
            _mm_or_si128(_mm_srai_epi32(us, 16), _mm_slli_epi32(_mm_srai_epi32(vs, 16), 16));
        alignas(16) std::int32_t index[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_madd_epi16(packed, rowStride));
        const __m128i wx = weights(us), wy = weights(vs);
        us = _mm_add_epi32(us, steps.du4);
        vs = _mm_add_epi32(vs, steps.dv4);
        const __m128i b0 = BilinearBlend(tex + index[0], tw, _mm_shuffle_epi32(wx, 0x00),
                                         _mm_shuffle_epi32(wy, 0x00));
        const __m128i b1 = BilinearBlend(tex + index[1], tw, _mm_shuffle_epi32(wx, 0x55),
                                         _mm_shuffle_epi32(wy, 0x55));
        const __m128i b2 = BilinearBlend(tex + index[2], tw, _mm_shuffle_epi32(wx, 0xAA),
                                         _mm_shuffle_epi32(wy, 0xAA));
        const __m128i b3 = BilinearBlend(tex + index[3], tw, _mm_shuffle_epi32(wx, 0xFF),
                                         _mm_shuffle_epi32(wy, 0xFF));
        const __m128i texels = _mm_packus_epi16(_mm_packs_epi32(b0, b1), _mm_packs_epi32(b2, b3));
        const __m128i opaque = _mm_cmpeq_epi32(_mm_or_si128(texels, opaqueBits), all);
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), texels);
            continue;
        }
        std::uint32_t word[4];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(word), texels);
        for (int k = 0; k < 4; ++k) {
            if ((word[k] & kAlphaMask) == 0) continue;
            Put<BlendMode::Alpha>(row[x + k], std::bit_cast<Color32>(word[k]));
        }
    }
    u = _mm_cvtsi128_si32(us);
    v = _mm_cvtsi128_si32(vs);
}
#endif

// At coordinates already moved back by half a texel; clamped to the edge texels.
inline Color32 SampleBilinear(const Color32* tex, int w, int h, int u, int v) {
    const int ix = u >> 16, iy = v >> 16;  // arithmetic shifts round down
    const auto wx = static_cast<std::uint32_t>((u >> 8) & 255),
               wy = static_cast<std::uint32_t>((v >> 8) & 255);
    const int x0 = std::clamp(ix, 0, w - 1), x1 = std::clamp(ix + 1, 0, w - 1);
    const int y0 = std::clamp(iy, 0, h - 1), y1 = std::clamp(iy + 1, 0, h - 1);
    auto word = [tex, w](int x, int y) {
        std::uint32_t value;
        std::memcpy(&value, tex + y * w + x, sizeof value);
        return value;
    };
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i quad =
        _mm_setr_epi32(static_cast<int>(word(x0, y0)), static_cast<int>(word(x1, y0)),
                       static_cast<int>(word(x0, y1)), static_cast<int>(word(x1, y1)));
    const __m128i blended =
        BlendQuad(quad, _mm_set1_epi32(static_cast<int>((wx << 16) | (256 - wx))),
                  _mm_set1_epi32(static_cast<int>((wy << 16) | (256 - wy))));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(blended, zero), zero);
    return std::bit_cast<Color32>(static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes)));
#else
    const std::uint32_t top = TexelRows::Lerp(word(x0, y0), word(x1, y0), wx);
    const std::uint32_t bottom = TexelRows::Lerp(word(x0, y1), word(x1, y1), wx);
    return std::bit_cast<Color32>(TexelRows::Lerp(top, bottom, wy));
#endif
}

// Narrows [first, end) to the steps k where a + d * k lies in [0, limit).
inline void InsideRun(std::int64_t a, std::int64_t d, std::int64_t limit, std::int64_t& first,
                      std::int64_t& end) {
    std::int64_t lo, hi;  // the steps inside, [lo, hi)
    if (d == 0) {
        lo = 0;
        hi = a >= 0 && a < limit ? end : 0;
    } else if (d > 0) {
        lo = a >= 0 ? 0 : (-a + d - 1) / d;
        hi = a >= limit ? 0 : (limit - a + d - 1) / d;
    } else {
        const std::int64_t e = -d;
        lo = a < limit ? 0 : (a - limit) / e + 1;
        hi = a < 0 ? 0 : a / e + 1;
    }
    first = std::max(first, lo);
    end = std::min(end, hi);
}

// Narrows [first, end) to the pixels of a row whose four bilinear reads all
// lie inside the texture (one run: coordinates run linearly along the row);
// an empty run is [0, 0).
inline void BilinearInside(int u, int v, int du, int dv, int tw, int th, std::int64_t& first,
                           std::int64_t& end) {
    const std::int64_t uMax = static_cast<std::int64_t>(tw - 1) << 16,
                       vMax = static_cast<std::int64_t>(th - 1) << 16;
    const std::int64_t uLast = u + static_cast<std::int64_t>(du) * (end - 1),
                       vLast = v + static_cast<std::int64_t>(dv) * (end - 1);
    if (u >= 0 && v >= 0 && uLast >= 0 && vLast >= 0 && u < uMax && v < vMax && uLast < uMax &&
        vLast < vMax)
        return;
    // Some reads fall on the edge: find the run that does not.
    InsideRun(u, du, uMax, first, end);
    InsideRun(v, dv, vMax, first, end);
    if (first >= end) first = end = 0;
}

// Nearest texels of an untinted row: when both ends of the row fall inside
// the texture every texel read does (coordinates run linearly along it), and
// texels move as whole words, four at a time where they can; otherwise each
// read is clamped to the edge.
// Whether a row whose reads lie inside the texture reads consecutive texels of
// one texture row (a texture drawn at its own size): no step moves u by more
// than a texel, nor v at all across a texel row, and the ends lie n - 1
// texels apart in the same texel row.
inline bool ReadsConsecutiveTexels(int u, int v, int du, std::int64_t uEnd, std::int64_t vEnd,
                                   std::int64_t n) {
    return du >= 0 && du <= 65536 && (uEnd >> 16) - (u >> 16) == n && (vEnd >> 16) == (v >> 16);
}

template <BlendMode B>
inline void NearestWhiteSpan(Color32* row, int x0, int x1, int u, int v, const Steps& steps,
                             const Color32* tex, int tw, int th, bool wide) {
    const int du = steps.du, dv = steps.dv;
    const std::int64_t n = x1 - x0 - 1;
    const std::int64_t uEnd = u + du * n, vEnd = v + dv * n;
    const std::int64_t uMax = static_cast<std::int64_t>(tw) << 16,
                       vMax = static_cast<std::int64_t>(th) << 16;
    if (!(u >= 0 && v >= 0 && uEnd >= 0 && vEnd >= 0 && u < uMax && v < vMax && uEnd < uMax &&
          vEnd < vMax)) {
        for (int x = x0; x < x1; ++x) {
            Put<B>(row[x], SampleNearest(tex, tw, th, u, v));
            Advance(u, du);
            Advance(v, dv);
        }
        return;
    }
    int x = x0;
    if constexpr (B != BlendMode::Additive) {
        const Color32* src = tex + static_cast<std::size_t>(v >> 16) * tw + (u >> 16);
        // (A target drawn into itself reads what the row wrote before: in order.)
        const auto at = [](const Color32* p) { return reinterpret_cast<std::uintptr_t>(p); };
        const bool apart = at(src + (x1 - x0)) <= at(row + x0) || at(row + x1) <= at(src);
        if (apart && ReadsConsecutiveTexels(u, v, du, uEnd, vEnd, n)) {
            // The texels of the row side by side: copied, or blended over it.
            if constexpr (B == BlendMode::Opaque) {
                std::memcpy(static_cast<void*>(row + x0), src,
                            static_cast<std::size_t>(x1 - x0) * sizeof(Color32));
                return;
            }
            if (wide) {
                Raster::BlendTexelsRunAvx2(row, x, x1, src);
                for (; x < x1; ++x) {
                    std::uint32_t word;
                    std::memcpy(&word, src + (x - x0), sizeof word);
                    if ((word & kAlphaMask) != 0) Put<B>(row[x], std::bit_cast<Color32>(word));
                }
                return;
            }
        }
    }
#if defined(__SSE2__)
    if constexpr (B != BlendMode::Additive) NearestRun4<B>(row, x, x1, u, v, steps, tex, tw, th);
#endif
    for (; x < x1; ++x) {
        // Texels and pixels move as whole 32-bit words (a byte struct is
        // otherwise read and written a byte at a time).
        std::uint32_t word;
        std::memcpy(&word, tex + (v >> 16) * tw + (u >> 16), sizeof word);
        Advance(u, du);
        Advance(v, dv);
        if constexpr (B == BlendMode::Alpha) {
            if ((word & kAlphaMask) == kAlphaMask) {
                std::memcpy(static_cast<void*>(row + x), &word, sizeof word);
                continue;
            }
            if ((word & kAlphaMask) == 0) continue;
        }
        Put<B>(row[x], std::bit_cast<Color32>(word));
    }
}

// One colour alpha-blended over the pixels [x0, x1) of a row.
inline void SolidSpan(Color32* row, int x0, int x1, Color32 colour, bool wide) {
    if (colour.a == 255) {
        FillWords(row + x0, x1 - x0, colour);
        return;
    }
    if (colour.a == 0) return;
    int x = x0;
    if (wide) Raster::SolidBlendRunAvx2(row, x, x1, colour);
#if defined(__SSE2__)
    SolidBlendRun4(row, x, x1, colour);
#endif
    for (; x < x1; ++x) Put<BlendMode::Alpha>(row[x], colour);
}

// The pixels [x0, x1) of a row of a magnified upright texture, from the two
// texel rows above and below it blended across (indexed from column
// `first`), blended down by wy of 256, tinted by `uniform` for a uniform
// tint, alpha-blended over the row. `opaqueTexels`: every result is known to
// be opaque.
template <Tint T>
inline void DownSpan(Color32* row, int x0, int x1, const TexelRows::Pair& pair, int first, int wy,
                     Color32 uniform, bool wide, bool opaqueTexels) {
    constexpr bool tinted = T == Tint::Uniform;
    const Color32* top = pair.top + (x0 - first);
    const Color32* bottom = pair.bottom + (x0 - first);
    const auto texel = [&](int k) {
        std::uint32_t upper, lower;
        std::memcpy(&upper, top + k, sizeof upper);
        std::memcpy(&lower, bottom + k, sizeof lower);
        auto c =
            std::bit_cast<Color32>(TexelRows::Lerp(upper, lower, static_cast<std::uint32_t>(wy)));
        if constexpr (tinted)
            c = {Div255(c.r * uniform.r), Div255(c.g * uniform.g), Div255(c.b * uniform.b),
                 Div255(c.a * uniform.a)};
        return c;
    };
    if (pair.uniform) {
        // Every column of both rows alike (a gradient down the texture): one
        // colour across the row.
        SolidSpan(row, x0, x1, texel(0), wide);
        return;
    }
    int x = x0;
    if (wide)
        x +=
            Raster::LerpDownAvx2(row + x0, x1 - x0, top, bottom, wy, uniform, tinted, opaqueTexels);
    for (; x < x1; ++x) Put<BlendMode::Alpha>(row[x], texel(x - x0));
}

// The pixels [x0, x1) of a row that begins at `start` with the attributes at
// that pixel's centre. Pixels before x0 are stepped over as drawing them
// would step, so a row drawn in pieces comes out as the whole row would.
// `wide`: the AVX2 loops may be used; `opaqueTexels`: every texel read is
// known to be opaque.
template <bool Textured, bool Bilinear, Tint T, BlendMode B>
[[gnu::always_inline]] inline void Span(Color32* row, int start, int x0, int x1, Attributes at,
                                        const Attributes& dx, const Steps& steps,
                                        const Color32* tex, int tw, int th, Color32 uniform,
                                        bool wide, bool opaqueTexels) {
    const float shift = Bilinear ? 0.5f : 0.0f;
    int u = ToFixed(at.u - shift), v = ToFixed(at.v - shift);
    const int du = steps.du, dv = steps.dv;
    if (x0 != start) {
        // Texel coordinates step in whole numbers (wrapping as the steps do);
        // colours in floats, one step at a time, as the drawing loop adds them.
        const auto skipped = static_cast<unsigned>(x0 - start);
        u = static_cast<int>(static_cast<unsigned>(u) + static_cast<unsigned>(du) * skipped);
        v = static_cast<int>(static_cast<unsigned>(v) + static_cast<unsigned>(dv) * skipped);
        if constexpr (T == Tint::Varying) {
            for (unsigned i = 0; i < skipped; ++i) {
                at.r += dx.r;
                at.g += dx.g;
                at.b += dx.b;
                at.a += dx.a;
            }
        }
    }
    if constexpr (!Textured && T == Tint::Uniform && B != BlendMode::Additive) {
        // Solid fills (the UI's rectangles): one colour over the whole span.
        if (B == BlendMode::Opaque)
            FillWords(row + x0, x1 - x0, uniform);
        else
            SolidSpan(row, x0, x1, uniform, wide);
        return;
    }
    if constexpr (Textured && Bilinear && T == Tint::White && B == BlendMode::Alpha) {
        if ((du & 0xFFFF) == 0 && (dv & 0xFFFF) == 0 && (u & 0xFF00) == 0 && (v & 0xFF00) == 0) {
            // Every weight of the row is 0 (texels one to a pixel, their centres
            // on the pixels' centres, as text drawn at its size): each pixel is
            // its first texel, which is what nearest sampling reads.
            NearestWhiteSpan<B>(row, x0, x1, u, v, steps, tex, tw, th, wide);
            return;
        }
        // Bilinear cards: where the four texels of a pixel lie inside the
        // texture no read needs clamping. Coordinates run linearly along the
        // row, so those pixels form one run; the pixels either side of it
        // (a texture's edge texels) take the clamped reads.
        std::int64_t first = 0, end = x1 - x0;
        BilinearInside(u, v, du, dv, tw, th, first, end);
        auto clamped = [&](int xa, int xb) {
            for (int x = xa; x < xb; ++x) {
                Put<B>(row[x], SampleBilinear(tex, tw, th, u, v));
                Advance(u, du);
                Advance(v, dv);
            }
        };
        clamped(x0, x0 + static_cast<int>(first));
        int x = x0 + static_cast<int>(first);
        const int insideEnd = x0 + static_cast<int>(end);
        if (wide) {
            Raster::BilinearRunAvx2(row, x, insideEnd, u, v, du, dv, tex, tw, opaqueTexels);
        } else {
#if defined(__SSE2__)
            BilinearRun4(row, x, insideEnd, u, v, steps, tex, tw, th);
#endif
        }
        for (; x < insideEnd; ++x) {
            const Color32* p = tex + (v >> 16) * tw + (u >> 16);
            const auto wx = static_cast<std::uint32_t>((u >> 8) & 255);
            const auto wy = static_cast<std::uint32_t>((v >> 8) & 255);
            Advance(u, du);
            Advance(v, dv);
#if defined(__SSE2__)
            const std::uint32_t word = BilinearWord(p, tw, wx, wy);
#else
            std::uint32_t q[4];
            std::memcpy(&q[0], p, 8);
            std::memcpy(&q[2], p + tw, 8);
            const std::uint32_t word = TexelRows::Lerp(TexelRows::Lerp(q[0], q[1], wx),
                                                       TexelRows::Lerp(q[2], q[3], wx), wy);
#endif
            if ((word & kAlphaMask) == kAlphaMask) {
                std::memcpy(static_cast<void*>(row + x), &word, sizeof word);
            } else if ((word & kAlphaMask) != 0) {
                Put<B>(row[x], std::bit_cast<Color32>(word));
            }
        }
        clamped(insideEnd, x1);
        return;
    }
    if constexpr (Textured && Bilinear && T == Tint::Uniform && B == BlendMode::Alpha) {
        if (wide) {
            // Tinted bilinear (glows, tinted art): the pixels whose reads lie
            // inside the texture four at a time, the others one at a time.
            auto single = [&](int xa, int xb) {
                for (int x = xa; x < xb; ++x) {
                    const Color32 t = SampleBilinear(tex, tw, th, u, v);
                    Put<B>(row[x], {Div255(t.r * uniform.r), Div255(t.g * uniform.g),
                                    Div255(t.b * uniform.b), Div255(t.a * uniform.a)});
                    Advance(u, du);
                    Advance(v, dv);
                }
            };
            std::int64_t first = 0, end = x1 - x0;
            BilinearInside(u, v, du, dv, tw, th, first, end);
            single(x0, x0 + static_cast<int>(first));
            int x = x0 + static_cast<int>(first);
            Raster::BilinearTintRunAvx2(row, x, x0 + static_cast<int>(end), u, v, du, dv, tex, tw,
                                        uniform);
            single(x, x1);
            return;
        }
    }
    if constexpr (Textured && !Bilinear && T == Tint::White) {
        NearestWhiteSpan<B>(row, x0, x1, u, v, steps, tex, tw, th, wide);
        return;
    }
    for (int x = x0; x < x1; ++x) {
        Color32 src;
        if constexpr (Textured) {
            src = Bilinear ? SampleBilinear(tex, tw, th, u, v) : SampleNearest(tex, tw, th, u, v);
            if constexpr (T == Tint::Uniform) {
                src = {Div255(src.r * uniform.r), Div255(src.g * uniform.g),
                       Div255(src.b * uniform.b), Div255(src.a * uniform.a)};
            } else if constexpr (T == Tint::Varying) {
                src = {Div255(src.r * Channel(at.r)), Div255(src.g * Channel(at.g)),
                       Div255(src.b * Channel(at.b)), Div255(src.a * Channel(at.a))};
            }
            Advance(u, du);
            Advance(v, dv);
        } else {
            if constexpr (T == Tint::Varying) {
                src = {static_cast<std::uint8_t>(Channel(at.r)),
                       static_cast<std::uint8_t>(Channel(at.g)),
                       static_cast<std::uint8_t>(Channel(at.b)),
                       static_cast<std::uint8_t>(Channel(at.a))};
            } else {
                src = uniform;
            }
        }
        if constexpr (T == Tint::Varying) {
            at.r += dx.r;
            at.g += dx.g;
            at.b += dx.b;
            at.a += dx.a;
        }
        Put<B>(row[x], src);
    }
}

// One edge a -> b of a triangle whose inside lies where the edge function is
// positive: for a row, a bound on x. Its line is kept from its upper end
// whichever way the triangle runs along it, so two triangles sharing the
// edge work out the same x on every row, and by the top-left rule each
// pixel beside it is drawn by exactly one of them.
struct Edge {
    float ax, ay, slope;  // x on the edge = ax + slope * (y - ay)
    bool horizontal;
    bool lower;    // the inside is to the right of the edge
    bool topLeft;  // pixels exactly on it are drawn

    Edge(float x0, float y0, float x1, float y1) {
        const float A = -(y1 - y0);  // d(edge function)/dx
        horizontal = A == 0;
        const bool downward = y0 < y1 || (y0 == y1 && x0 <= x1);
        ax = downward ? x0 : x1;
        ay = downward ? y0 : y1;
        slope = horizontal ? 0 : (x1 - x0) / (y1 - y0);
        lower = A > 0;
        // With the inside to the right (a left edge), or below a horizontal edge
        // (a top edge, in rows that grow downward).
        topLeft = A > 0 || (horizontal && x1 - x0 > 0);
    }
};

// A triangle set up for its rows: its non-horizontal edges, which bound x on
// each row, and the attribute planes.
struct Setup {
    const Edge* bounds[3];
    int boundCount;
    int firstRow, endRow;
    int clipX0, clipX1;
    // The pixels that may be written: rows [writeY0, writeY1), columns
    // [writeX0, writeX1). Spans and edges are still set up from the clip, so
    // every written pixel comes out as an unrestricted draw gives.
    int writeX0, writeX1, writeY0, writeY1;
    float ax, ay;
    Attributes va, dx, dy;
    Color32* pixels;
    int width;
    const Color32* tex;
    int texW, texH;
    Color32 uniform;
    RowCoverage* coverage;
    bool wide;  // the AVX2 loops may draw this triangle
    // Per texel row, the columns outside which its texels are clear, when the
    // texture knows them and the blend leaves what is under clear texels.
    const Texture::DrawnColumns* drawn;
    // The corners' extent across; and where a magnified upright texture may
    // be drawn from its texel rows blended across once, their storage.
    float minX, maxX;
    std::vector<Color32>* texelRows;
};

// Narrows the pixels [x0, x1) of a row that begins at xStart to those whose
// reads reach a texel that is not clear: under the alpha blend the others
// leave the target as it was. Only rows along one texel row stepping right
// (an upright quad) are narrowed. False when no pixel is left.
template <bool Bilinear>
bool NarrowToDrawnColumns(const Setup& s, const Steps& steps, const Attributes& at, int xStart,
                          int& x0, int& x1) {
    if (steps.dv != 0 || steps.du <= 0) return true;
    const float shift = Bilinear ? 0.5f : 0.0f;
    const std::int64_t u = ToFixed(at.u - shift), du = steps.du;
    // A sliver's steps wrap (see Advance): such a row is drawn whole.
    if (u + du * (x1 - 1 - xStart) > std::numeric_limits<std::int32_t>::max()) return true;
    const int row = ToFixed(at.v - shift) >> 16;
    const int tw = s.texW;
    int lo = tw, hi = 0;
    const auto take = [&](int y) {
        const Texture::DrawnColumns& d = s.drawn[std::clamp(y, 0, s.texH - 1)];
        if (d.first >= d.end) return;
        lo = std::min(lo, d.first);
        hi = std::max(hi, d.end);
    };
    take(row);
    if constexpr (Bilinear) take(row + 1);  // its reads take the row below too
    if (lo >= hi) return false;
    // Steps from xStart: reads clamp to the edge texels, so the edges bound nothing.
    std::int64_t first = 0, end = x1 - xStart;
    if (lo > 0) {
        // A bilinear read also takes the texel right of its own.
        const std::int64_t low = (static_cast<std::int64_t>(lo) - (Bilinear ? 1 : 0)) << 16;
        if (u < low) first = (low - u + du - 1) / du;
    }
    if (hi < tw) {
        const std::int64_t high = static_cast<std::int64_t>(hi) << 16;
        end = std::min(end, u < high ? (high - u + du - 1) / du : 0);
    }
    x0 = static_cast<int>(std::max<std::int64_t>(x0, xStart + first));
    x1 = static_cast<int>(std::min<std::int64_t>(x1, xStart + end));
    return x0 < x1;
}

// For a triangle of a bilinear texture magnified down the target and upright
// on it (its texel row the same all along each target row, its texel column
// the same all down each column, to within a 4096th of a texel over the
// triangle), its texel rows blended across once over the columns it may
// write; none for any other. The coordinate of each column is taken at the
// triangle's first row from its leftmost column inside the clip, whatever
// the writable part, so a frame drawn in parts comes out as one drawn whole.
std::optional<TexelRows> ReusedTexelRows(const Setup& s, const Steps& steps) {
    const int rows = s.endRow - s.firstRow;
    if (!s.texelRows || steps.dv != 0 || rows < 2 || !(std::fabs(s.dy.v) < 1.0f) ||
        !(std::fabs(s.dy.u) * static_cast<float>(rows) * kFixedOne <= 16.0f))
        return std::nullopt;
    // A column to spare either side of those whose centres the corners span.
    const int reference =
        std::clamp(FloorInt(std::max(s.minX, static_cast<float>(s.clipX0 - 2)) - 0.5f) - 1,
                   s.clipX0, s.clipX1);
    const int x0 = std::max(reference, s.writeX0);
    const int x1 =
        std::min({s.clipX1, s.writeX1,
                  CeilInt(std::min(s.maxX, static_cast<float>(s.clipX1 + 2)) - 0.5f) + 2});
    if (x0 >= x1) return std::nullopt;
    const float ox = static_cast<float>(reference) + 0.5f - s.ax;
    const float oy = static_cast<float>(s.firstRow) + 0.5f - s.ay;
    const float u = s.va.u + s.dx.u * ox + s.dy.u * oy - 0.5f;
    const std::int64_t fixed = ToFixed(u);
    if (!TexelRows::Fits(fixed, steps.du, x1 - reference)) return std::nullopt;
    return TexelRows(*s.texelRows, s.tex, s.texW, s.texH, x0, x1, reference, fixed, steps.du,
                     s.wide);
}

// Every row of a triangle, its spans drawn inline (one dispatch per triangle).
template <bool Textured, bool Bilinear, Tint T, BlendMode B, Cover C>
void Rows(Setup& s) {
    const float lowClip = static_cast<float>(s.clipX0 - 1),
                highClip = static_cast<float>(s.clipX1 + 1);
    const Attributes va = s.va, dx = s.dx, dy = s.dy;
    const Steps steps(dx);
    constexpr bool kReusable =
        Textured && Bilinear && (T == Tint::White || T == Tint::Uniform) && B == BlendMode::Alpha;
    std::optional<TexelRows> across;
    if constexpr (kReusable) across = ReusedTexelRows(s, steps);
    for (int row = s.firstRow; row < s.endRow; ++row) {
        int xStart = s.clipX0, xEnd = s.clipX1;
        for (int k = 0; k < s.boundCount; ++k) {
            const Edge& e = *s.bounds[k];
            // In pixel-index units, kept near the clip so it converts safely;
            // worked out afresh on each row, as a neighbour sharing the edge
            // works it out.
            const float t = std::clamp(
                e.ax + e.slope * (static_cast<float>(row) + 0.5f - e.ay) - 0.5f, lowClip, highClip);
            if (e.lower) {
                xStart = std::max(xStart, e.topLeft ? CeilInt(t) : FloorInt(t) + 1);
            } else {
                xEnd = std::min(xEnd, e.topLeft ? FloorInt(t) + 1 : CeilInt(t));
            }
        }
        if (xStart >= xEnd || row < s.writeY0 || row >= s.writeY1) continue;
        int writeStart = std::max(xStart, s.writeX0), writeEnd = std::min(xEnd, s.writeX1);
        // (Coverage only steers writes, so rows and columns never written
        // need none.)
        if (writeStart >= writeEnd) continue;
        const float ox = static_cast<float>(xStart) + 0.5f - s.ax;
        const float oy = static_cast<float>(row) + 0.5f - s.ay;
        Attributes at{va.u + dx.u * ox + dy.u * oy, va.v + dx.v * ox + dy.v * oy, 0, 0, 0, 0};
        if constexpr (T == Tint::Varying) {
            at.r = va.r + dx.r * ox + dy.r * oy;
            at.g = va.g + dx.g * ox + dy.g * oy;
            at.b = va.b + dx.b * ox + dy.b * oy;
            at.a = va.a + dx.a * ox + dy.a * oy;
        }
        Color32* pixels = s.pixels + static_cast<size_t>(row) * static_cast<size_t>(s.width);
        if constexpr (Textured && B == BlendMode::Alpha && C != Cover::Masking) {
            if (s.drawn &&
                !NarrowToDrawnColumns<Bilinear>(s, steps, at, xStart, writeStart, writeEnd))
                continue;
        }
        if constexpr (kReusable) {
            if (across && writeStart >= across->x0() && writeEnd <= across->x1()) {
                // The texel row is the same all along the row (its v steps by
                // nothing): its pair of rows blended across, blended down.
                const int v = ToFixed(at.v - 0.5f);
                const TexelRows::Pair pair = across->At(v >> 16, writeStart, writeEnd);
                const int wy = (v >> 8) & 255;
                const auto down = [&](int a, int b) {
                    DownSpan<T>(pixels, a, b, pair, across->x0(), wy, s.uniform, s.wide,
                                C == Cover::Masking);
                };
                if constexpr (C == Cover::None) {
                    down(writeStart, writeEnd);
                } else {
                    s.coverage->ForEachGap(row, writeStart, writeEnd, down);
                    if constexpr (C == Cover::Masking) s.coverage->Add(row, xStart, xEnd);
                }
                continue;
            }
        }
        if constexpr (C == Cover::None) {
            Span<Textured, Bilinear, T, B>(pixels, xStart, writeStart, writeEnd, at, dx, steps,
                                           s.tex, s.texW, s.texH, s.uniform, s.wide, false);
        } else {
            s.coverage->ForEachGap(row, writeStart, writeEnd, [&](int a, int b) {
                Span<Textured, Bilinear, T, B>(pixels, xStart, a, b, at, dx, steps, s.tex, s.texW,
                                               s.texH, s.uniform, s.wide, C == Cover::Masking);
            });
            if constexpr (C == Cover::Masking) s.coverage->Add(row, xStart, xEnd);
        }
    }
}

using SpanFn = void (*)(Setup&);

template <bool Textured, bool Bilinear, Tint T, BlendMode B>
SpanFn PickCover(Cover cover) {
    if constexpr (B == BlendMode::Additive) {
        return &Rows<Textured, Bilinear, T, B, Cover::None>;  // never hides, never batched so
    } else {
        switch (cover) {
            case Cover::Masked:
                return &Rows<Textured, Bilinear, T, B, Cover::Masked>;
            case Cover::Masking:
                return &Rows<Textured, Bilinear, T, B, Cover::Masking>;
            case Cover::None:
                break;
        }
        return &Rows<Textured, Bilinear, T, B, Cover::None>;
    }
}

template <bool Textured, bool Bilinear, Tint T>
SpanFn PickBlend(BlendMode blend, Cover cover) {
    switch (blend) {
        case BlendMode::Opaque:
            return PickCover<Textured, Bilinear, T, BlendMode::Opaque>(cover);
        case BlendMode::Additive:
            return PickCover<Textured, Bilinear, T, BlendMode::Additive>(cover);
        case BlendMode::Alpha:
            break;
    }
    return PickCover<Textured, Bilinear, T, BlendMode::Alpha>(cover);
}

template <bool Textured, bool Bilinear>
SpanFn PickTint(Tint tint, BlendMode blend, Cover cover) {
    switch (tint) {
        case Tint::White:
            return PickBlend<Textured, Bilinear, Tint::White>(blend, cover);
        case Tint::Uniform:
            return PickBlend<Textured, Bilinear, Tint::Uniform>(blend, cover);
        case Tint::Varying:
            break;
    }
    return PickBlend<Textured, Bilinear, Tint::Varying>(blend, cover);
}

// Whether two triangles meet at most along an edge they share, the other
// corners on either side of it (the halves of a quad): no pixel is drawn by
// both, so the order they are drawn in changes nothing.
bool MeetOnlyAlongSharedEdge(const ScreenVertex* const (&t0)[3],
                             const ScreenVertex* const (&t1)[3]) {
    const auto same = [](const ScreenVertex* p, const ScreenVertex* q) {
        return p->x == q->x && p->y == q->y;
    };
    int shared[2], found = 0, other0 = -1, other1 = -1;
    for (int i = 0; i < 3; ++i) {
        int match = -1;
        for (int j = 0; j < 3 && match < 0; ++j)
            if (same(t0[i], t1[j])) match = j;
        if (match < 0) {
            if (other0 >= 0) return false;  // a second corner not shared
            other0 = i;
        } else if (found < 2) {
            shared[found++] = match;
        }
    }
    if (found != 2 || other0 < 0) return false;
    other1 = 3 - shared[0] - shared[1];
    if (other1 < 0 || other1 > 2 || shared[0] == shared[1]) return false;
    const ScreenVertex &p = *t1[shared[0]], &q = *t1[shared[1]];
    const auto side = [&](const ScreenVertex& r) {
        return (static_cast<double>(q.x) - p.x) * (static_cast<double>(r.y) - p.y) -
               (static_cast<double>(q.y) - p.y) * (static_cast<double>(r.x) - p.x);
    };
    return side(*t0[other0]) * side(*t1[other1]) < 0;
}

// Whether no two of a few triangles can draw the same pixel: the pixel
// centres their corners bound lie apart in x or y, or two are the halves of a
// quad (a frame of thin rectangles, a quad). The order they are drawn in then
// changes nothing.
bool NoTwoShareAPixel(std::span<const ScreenVertex> vertices, std::span<const int> indices,
                      size_t count) {
    constexpr size_t kMost = 16;
    if (count < 2 || count > kMost) return false;
    struct Box {
        double x0, y0, x1, y1;  // pixel indices whose centres may be covered, inclusive
    };
    Box boxes[kMost];
    for (size_t t = 0; t < count; ++t) {
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (int k = 0; k < 3; ++k) {
            const ScreenVertex& v = vertices[indices[t * 3 + k]];
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
            minX = std::min(minX, static_cast<double>(v.x));
            maxX = std::max(maxX, static_cast<double>(v.x));
            minY = std::min(minY, static_cast<double>(v.y));
            maxY = std::max(maxY, static_cast<double>(v.y));
        }
        boxes[t] = {std::ceil(minX - 0.5), std::ceil(minY - 0.5), std::floor(maxX - 0.5),
                    std::floor(maxY - 0.5)};
    }
    const auto corners = [&](size_t t) {
        const ScreenVertex* const c[3] = {&vertices[indices[t * 3]], &vertices[indices[t * 3 + 1]],
                                          &vertices[indices[t * 3 + 2]]};
        return std::to_array(c);
    };
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            if (a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0) continue;
            const auto p = corners(i), q = corners(j);
            if (!MeetOnlyAlongSharedEdge({p[0], p[1], p[2]}, {q[0], q[1], q[2]})) return false;
        }
    return true;
}

// Texels of a tile are tested for opacity together.
constexpr int kTileShift = 4;

}  // namespace

SoftwareRenderDevice::SoftwareRenderDevice(Texture& target) : target_(target) {}

void SoftwareRenderDevice::OutputSize(int& width, int& height) const {
    width = target_.Width();
    height = target_.Height();
}

SoftwareRenderDevice::Clip SoftwareRenderDevice::Bounds() const {
    Clip all{0, 0, target_.Width(), target_.Height()};
    if (!clipped_) return all;
    return {std::max(clip_.x0, 0), std::max(clip_.y0, 0), std::min(clip_.x1, all.x1),
            std::min(clip_.y1, all.y1)};
}

SoftwareRenderDevice::Clip SoftwareRenderDevice::Writable() const {
    Clip all{0, 0, target_.Width(), target_.Height()};
    if (!restricted_) return all;
    return {std::max(writable_.x0, 0), std::max(writable_.y0, 0), std::min(writable_.x1, all.x1),
            std::min(writable_.y1, all.y1)};
}

void SoftwareRenderDevice::RestrictWrites(int x0, int y0, int x1, int y1) {
    restricted_ = true;
    writable_ = {x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

void SoftwareRenderDevice::ClearWriteRestriction() {
    restricted_ = false;
}

void SoftwareRenderDevice::Clear(Color32 colour) {
    if (!restricted_) {
        target_.Fill(colour);
        return;
    }
    FillRect(0, 0, target_.Width(), target_.Height(), colour);
}

void SoftwareRenderDevice::FillRect(int x, int y, int width, int height, Color32 colour) {
    const Clip writable = Writable();
    const int x0 = std::max(x, writable.x0), y0 = std::max(y, writable.y0);
    const int x1 = std::min(x + width, writable.x1), y1 = std::min(y + height, writable.y1);
    if (x0 >= x1) return;
    Color32* pixels = target_.Pixels().data();
    for (int row = y0; row < y1; ++row)
        FillWords(pixels + static_cast<size_t>(row) * target_.Width() + x0, x1 - x0, colour);
}

void SoftwareRenderDevice::SetClip(int x, int y, int width, int height) {
    clipped_ = true;
    clip_ = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

void SoftwareRenderDevice::ResetClip() {
    clipped_ = false;
}

bool SoftwareRenderDevice::Draw(const Texture* texture, BlendMode blend,
                                std::span<const ScreenVertex> vertices,
                                std::span<const int> indices) {
    const int n = static_cast<int>(vertices.size());
    const size_t count = indices.size() / 3;
    for (size_t i = 0; i < count * 3; ++i) {
        if (indices[i] < 0 || indices[i] >= n) return false;  // refused whole
    }
    const Clip clip = Bounds();
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return true;
    const Clip writable = Writable();
    if (std::max(clip.x0, writable.x0) >= std::min(clip.x1, writable.x1) ||
        std::max(clip.y0, writable.y0) >= std::min(clip.y1, writable.y1))
        return true;
    auto corner = [&](size_t t, int k) -> const ScreenVertex& {
        return vertices[indices[t * 3 + k]];
    };
    if (blend == BlendMode::Opaque && texture && texture != &target_ && count > 0) {
        // Where every pixel comes out opaque, blending it over the target
        // replaces the target as drawing opaquely does, and the blended spans
        // have the fast bilinear paths (a textured background over the screen).
        ++opacityStamp_;
        bool same = true;
        for (size_t t = 0; t < count && same; ++t)
            same = ReadsOnlyOpaque(corner(t, 0), corner(t, 1), corner(t, 2), texture);
        if (same) blend = BlendMode::Alpha;
    }
    // The triangles at the end of the batch that replace every pixel they
    // cover hide what the batch drew there before them: they are drawn last to
    // first, each skipping what the later ones cover, then the rest in order,
    // skipping all of that. The pixels come out as drawing in order gives.
    size_t firstHiding = count;
    // A batch that replaces every pixel of the whole target may be kept (below).
    const bool keepable = keepsRepeatedDraws_ && !restricted_ && texture &&
                          texture->Pixels().size() <= RepeatedDraw::kMaxTexels && clip.x0 == 0 &&
                          clip.y0 == 0 && clip.x1 == target_.Width() && clip.y1 == target_.Height();
    // Triangles that never draw the same pixel hide nothing of each other:
    // their texels need no test, their pixels no coverage.
    const bool apart = !keepable && NoTwoShareAPixel(vertices, indices, count);
    // Nor do triangles of one opaque colour (a frame of bars): every pixel
    // any of them covers takes that colour, in any order.
    const bool oneColour = !texture && blend != BlendMode::Additive && count > 1 &&
                           (blend == BlendMode::Opaque || corner(0, 0).colour.a == 255) && [&] {
                               for (size_t i = 0; i < count * 3; ++i)
                                   if (!(vertices[indices[i]].colour == corner(0, 0).colour))
                                       return false;
                               return true;
                           }();
    // (A target drawn into itself is drawn in order: reads see earlier writes.)
    if (blend != BlendMode::Additive && count > 1 && texture != &target_ && !apart && !oneColour) {
        ++opacityStamp_;
        while (firstHiding > 0 && Hides(corner(firstHiding - 1, 0), corner(firstHiding - 1, 1),
                                        corner(firstHiding - 1, 2), texture, blend))
            --firstHiding;
    }
    if (firstHiding + 1 >= count) {
        // Nothing to hide: at most the last triangle hides, and only earlier ones.
        for (size_t t = 0; t < count; ++t)
            DrawTriangle(corner(t, 0), corner(t, 1), corner(t, 2), texture, blend, clip, 0);
        return true;
    }
    // Every triangle replaces what it covers: where they cover the whole
    // target, the pixels depend on nothing under them and may be kept.
    const bool whole = keepable && firstHiding == 0;
    const RepeatedDraw::Key key{texture, blend,    wideAllowed_,
                                clip.x0, clip.y0,  clip.x1,
                                clip.y1, vertices, indices.first(count * 3)};
    if (whole && background_.Replay(key, target_)) return true;
    coverage_.Reset(target_.Width(), target_.Height());
    for (size_t t = count; t-- > firstHiding;)
        DrawTriangle(corner(t, 0), corner(t, 1), corner(t, 2), texture, blend, clip, 2);
    for (size_t t = 0; t < firstHiding; ++t)
        DrawTriangle(corner(t, 0), corner(t, 1), corner(t, 2), texture, blend, clip, 1);
    if (whole && coverage_.Covers(clip.x0, clip.y0, clip.x1, clip.y1))
        background_.Remember(key, target_);
    return true;
}

bool SoftwareRenderDevice::Hides(const ScreenVertex& a, const ScreenVertex& b,
                                 const ScreenVertex& c, const Texture* texture, BlendMode blend) {
    if (blend == BlendMode::Opaque) return true;
    if (blend != BlendMode::Alpha) return false;
    return ReadsOnlyOpaque(a, b, c, texture);
}

bool SoftwareRenderDevice::ReadsOnlyOpaque(const ScreenVertex& a, const ScreenVertex& b,
                                           const ScreenVertex& c, const Texture* texture) {
    // Opaque corners interpolate to an opaque tint, and opaque texels blend
    // (and multiply by it) to opaque.
    if (a.colour.a != 255 || b.colour.a != 255 || c.colour.a != 255) return false;
    if (!texture) return true;
    const int tw = texture->Width(), th = texture->Height();
    // The texels the corners span, with a margin for bilinear neighbours and
    // rounding at the edges (coordinates beyond the texture read its edge).
    auto range = [](float p, float q, float r, int size, int& lo, int& hi) {
        const float s = static_cast<float>(size);
        const float low = std::clamp(std::min({p, q, r}) * s, 0.0f, s);
        const float high = std::clamp(std::max({p, q, r}) * s, 0.0f, s);
        lo = std::clamp(static_cast<int>(low) - 2, 0, size - 1);
        hi = std::clamp(static_cast<int>(high) + 2, 0, size - 1);
    };
    const float coords[] = {a.u, b.u, c.u, a.v, b.v, c.v};
    for (float f : coords) {
        if (!std::isfinite(f)) return false;
    }
    int x0, x1, y0, y1;
    range(a.u, b.u, c.u, tw, x0, x1);
    range(a.v, b.v, c.v, th, y0, y1);
    return TexelsOpaque(*texture, x0, y0, x1, y1);
}

bool SoftwareRenderDevice::TexelsOpaque(const Texture& texture, int x0, int y0, int x1, int y1) {
    const int tw = texture.Width(), th = texture.Height();
    const int tilesX = ((tw - 1) >> kTileShift) + 1, tilesY = ((th - 1) >> kTileShift) + 1;
    const auto tiles = static_cast<size_t>(tilesX) * static_cast<size_t>(tilesY);
    if (tileOpacity_.size() < tiles) tileOpacity_.resize(tiles);
    if (opacityStamp_ >= 0x7FFFFFFFu) {  // before the stamp wraps, forget every answer
        std::fill(tileOpacity_.begin(), tileOpacity_.end(), 0u);
        opacityStamp_ = 1;
    }
    const Color32* texels = texture.Pixels().data();
    for (int ty = y0 >> kTileShift; ty <= y1 >> kTileShift; ++ty) {
        for (int tx = x0 >> kTileShift; tx <= x1 >> kTileShift; ++tx) {
            std::uint32_t& known = tileOpacity_[static_cast<size_t>(ty) * tilesX + tx];
            if (known >> 1 != opacityStamp_) {
                // A tile answered once a batch: the texture may change between batches.
                const int ex = std::min(tw, (tx + 1) << kTileShift);
                const int ey = std::min(th, (ty + 1) << kTileShift);
                std::uint32_t all = kAlphaMask;
                for (int y = ty << kTileShift; y < ey; ++y) {
                    const Color32* row = texels + static_cast<size_t>(y) * tw;
                    int x = tx << kTileShift;
#if defined(__SSE2__)
                    __m128i four = _mm_set1_epi32(-1);
                    for (; x + 4 <= ex; x += 4)
                        four = _mm_and_si128(
                            four, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)));
                    four = _mm_and_si128(four, _mm_shuffle_epi32(four, _MM_SHUFFLE(1, 0, 3, 2)));
                    four = _mm_and_si128(four, _mm_shuffle_epi32(four, _MM_SHUFFLE(2, 3, 0, 1)));
                    all &= static_cast<std::uint32_t>(_mm_cvtsi128_si32(four));
#endif
                    for (; x < ex; ++x) {
                        std::uint32_t word;
                        std::memcpy(&word, row + x, sizeof word);
                        all &= word;
                    }
                }
                known = opacityStamp_ << 1 | ((all & kAlphaMask) == kAlphaMask ? 1u : 0u);
            }
            if ((known & 1u) == 0) return false;
        }
    }
    return true;
}

void SoftwareRenderDevice::DrawTriangle(const ScreenVertex& v0, const ScreenVertex& v1in,
                                        const ScreenVertex& v2in, const Texture* texture,
                                        BlendMode blend, const Clip& clip, int coverMode) {
    const ScreenVertex* p0 = &v0;
    const ScreenVertex* p1 = &v1in;
    const ScreenVertex* p2 = &v2in;
    float area = (p1->x - p0->x) * (p2->y - p0->y) - (p1->y - p0->y) * (p2->x - p0->x);
    if (!(std::fabs(area) > 1e-8f) || !std::isfinite(area)) return;  // degenerate or broken
    if (area < 0) {
        std::swap(p1, p2);
        area = -area;
    }
    const ScreenVertex &a = *p0, &b = *p1, &c = *p2;
    const Edge edges[3] = {Edge(a.x, a.y, b.x, b.y), Edge(b.x, b.y, c.x, c.y),
                           Edge(c.x, c.y, a.x, a.y)};
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    if (!(minY < static_cast<float>(clip.y1) && maxY > static_cast<float>(clip.y0))) return;
    const Clip writable = Writable();
    if (restricted_) {
        // Wholly outside the writable pixels (a pixel is drawn only where its
        // centre lies inside): nothing to set up.
        const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
        if (!(minY < static_cast<float>(writable.y1) + 1 &&
              maxY > static_cast<float>(writable.y0) - 1 &&
              minX < static_cast<float>(writable.x1) + 1 &&
              maxX > static_cast<float>(writable.x0) - 1))
            return;
    }
    const int rowStart = std::max(clip.y0, FloorInt(std::max(minY, -1.0f) - 0.5f));
    const int rowEnd =
        std::min(clip.y1, CeilInt(std::min(maxY, static_cast<float>(clip.y1) + 1) - 0.5f) + 1);
    if (rowStart >= rowEnd) return;

    // Attribute planes: value = at0 + d/dx * (x - a.x) + d/dy * (y - a.y).
    const float tw = texture ? static_cast<float>(texture->Width()) : 0;
    const float th = texture ? static_cast<float>(texture->Height()) : 0;
    const Attributes va{a.u * tw,          a.v * th,          float(a.colour.r),
                        float(a.colour.g), float(a.colour.b), float(a.colour.a)};
    const Attributes vb{b.u * tw,          b.v * th,          float(b.colour.r),
                        float(b.colour.g), float(b.colour.b), float(b.colour.a)};
    const Attributes vc{c.u * tw,          c.v * th,          float(c.colour.r),
                        float(c.colour.g), float(c.colour.b), float(c.colour.a)};
    const float e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
    auto ddx = [&](float f0, float f1, float f2) {
        return ((f1 - f0) * e2y - (f2 - f0) * e1y) / area;
    };
    auto ddy = [&](float f0, float f1, float f2) {
        return ((f2 - f0) * e1x - (f1 - f0) * e2x) / area;
    };
    const Attributes dx{ddx(va.u, vb.u, vc.u), ddx(va.v, vb.v, vc.v), ddx(va.r, vb.r, vc.r),
                        ddx(va.g, vb.g, vc.g), ddx(va.b, vb.b, vc.b), ddx(va.a, vb.a, vc.a)};
    const Attributes dy{ddy(va.u, vb.u, vc.u), ddy(va.v, vb.v, vc.v), ddy(va.r, vb.r, vc.r),
                        ddy(va.g, vb.g, vc.g), ddy(va.b, vb.b, vc.b), ddy(va.a, vb.a, vc.a)};

    const bool sameColour = a.colour == b.colour && b.colour == c.colour;
    const Tint tint = !sameColour                                          ? Tint::Varying
                      : a.colour == Color32(255, 255, 255, 255) && texture ? Tint::White
                                                                           : Tint::Uniform;
    const auto cover = static_cast<Cover>(coverMode);
    SpanFn span;
    if (!texture)
        span = PickTint<false, false>(tint == Tint::White ? Tint::Uniform : tint, blend, cover);
    else if (texture->Filter() == TextureFilter::Bilinear)
        span = PickTint<true, true>(tint, blend, cover);
    else
        span = PickTint<true, false>(tint, blend, cover);
    Setup s;
    s.tex = texture ? texture->Pixels().data() : nullptr;
    s.texW = texture ? texture->Width() : 0;
    s.texH = texture ? texture->Height() : 0;
    s.pixels = target_.Pixels().data();
    s.width = target_.Width();
    s.clipX0 = clip.x0;
    s.clipX1 = clip.x1;
    s.writeX0 = writable.x0;
    s.writeX1 = writable.x1;
    s.writeY0 = writable.y0;
    s.writeY1 = writable.y1;
    s.ax = a.x;
    s.ay = a.y;
    s.va = va;
    s.dx = dx;
    s.dy = dy;
    s.uniform = a.colour;
    s.coverage = &coverage_;
    s.drawn = texture && blend == BlendMode::Alpha && !texture->RowsDrawnColumns().empty()
                  ? texture->RowsDrawnColumns().data()
                  : nullptr;
    s.minX = std::min({a.x, b.x, c.x});
    s.maxX = std::max({a.x, b.x, c.x});
    s.texelRows = texelRowReuse_ && texture ? &texelRows_ : nullptr;
    s.wide = wideAllowed_ && Raster::Avx2Available() &&
             (!texture || (s.texW <= 32767 && s.texH <= 32767));
    // Rows outside a horizontal edge's inside are skipped up front; the other
    // edges give x bounds that move by their slope from row to row.
    s.firstRow = rowStart;
    s.endRow = rowEnd;
    s.boundCount = 0;
    for (const Edge& e : edges) {
        if (e.horizontal) {
            // A top edge (inside below, rows grow downward) includes its own row
            // centre; a bottom edge does not.
            if (e.topLeft)
                s.firstRow = std::max(s.firstRow, CeilInt(e.ay - 0.5f));
            else
                s.endRow = std::min(s.endRow, CeilInt(e.ay - 0.5f));
            continue;
        }
        s.bounds[s.boundCount++] = &e;
    }
    span(s);
}

}  // namespace Engine
