#include "engine/render/RasterAvx2.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ENGINE_RASTER_AVX2 1
#include <immintrin.h>
#endif

namespace Engine::Raster {
#if defined(ENGINE_RASTER_AVX2)

bool Avx2Available() {
    static const bool present = __builtin_cpu_supports("avx2");
    return present;
}

namespace {

#define AVX2 __attribute__((target("avx2")))

// Two texels side by side at p and the two below, for four pixels: the top
// pairs and the bottom pairs, each as [pixel 0, pixel 1 | pixel 2, pixel 3].
AVX2 inline void LoadQuads(const Color32* tex, int tw, __m128i index, __m256i& top,
                           __m256i& bottom) {
    // Two 64-bit reads into one register: the low half, then the high half.
    auto pairs = [](const Color32* p, const Color32* q) {
        return _mm_castpd_si128(
            _mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))),
                         reinterpret_cast<const double*>(q)));
    };
    // The indices stay in the register (a store and reloads would wait on each other).
    const Color32 *p0 = tex + _mm_cvtsi128_si32(index), *p1 = tex + _mm_extract_epi32(index, 1),
                  *p2 = tex + _mm_extract_epi32(index, 2), *p3 = tex + _mm_extract_epi32(index, 3);
    top = _mm256_inserti128_si256(_mm256_castsi128_si256(pairs(p0, p1)), pairs(p2, p3), 1);
    bottom = _mm256_inserti128_si256(_mm256_castsi128_si256(pairs(p0 + tw, p1 + tw)),
                                     pairs(p2 + tw, p3 + tw), 1);
}

// (left * (256 - w) + right * w) >> 8 in 16-bit lanes, for the pairs of four
// pixels: exact, as the sum is at most 255 * 256.
AVX2 inline __m256i LerpPairs(__m256i pairs, __m256i w, __m256i rest) {
    // Each half holds two pixels' left and right texels: widen the left ones
    // and the right ones to 16-bit lanes with one byte shuffle each.
    const char z = -128;  // a zero byte
    const __m256i leftBytes = _mm256_setr_epi8(0, z, 1, z, 2, z, 3, z, 8, z, 9, z, 10, z, 11, z, 0,
                                               z, 1, z, 2, z, 3, z, 8, z, 9, z, 10, z, 11, z);
    const __m256i rightBytes = _mm256_setr_epi8(4, z, 5, z, 6, z, 7, z, 12, z, 13, z, 14, z, 15, z,
                                                4, z, 5, z, 6, z, 7, z, 12, z, 13, z, 14, z, 15, z);
    const __m256i left = _mm256_shuffle_epi8(pairs, leftBytes),
                  right = _mm256_shuffle_epi8(pairs, rightBytes);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(left, rest), _mm256_mullo_epi16(right, w)), 8);
}

// The weights of four pixels, bits 8 to 15 of each 16.16 coordinate (its
// second byte), spread over the four channels of each pixel, and 256 minus
// them.
AVX2 inline void Weights(__m128i coords, __m256i& w, __m256i& rest) {
    const char z = -128;
    const __m256i spread = _mm256_setr_epi8(1, z, 1, z, 1, z, 1, z, 5, z, 5, z, 5, z, 5, z, 9, z, 9,
                                            z, 9, z, 9, z, 13, z, 13, z, 13, z, 13, z);
    w = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(coords), spread);
    rest = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
}

// The blended channels, in 16-bit lanes, of the four pixels whose 16.16
// coordinates are us, vs and whose top-left texels are at index.
AVX2 inline __m256i Blend4(__m128i us, __m128i vs, __m128i index, const Color32* tex, int tw) {
    __m256i wx, restX, wy, restY;
    Weights(us, wx, restX);
    Weights(vs, wy, restY);
    __m256i top, bottom;
    LoadQuads(tex, tw, index, top, bottom);
    const __m256i upper = LerpPairs(top, wx, restX), lower = LerpPairs(bottom, wx, restX);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(upper, restY), _mm256_mullo_epi16(lower, wy)), 8);
}

// Texel indices from a 16-bit multiply-add: texel x and y fit in 15 bits.
AVX2 inline __m128i Indices(__m128i us, __m128i vs, __m128i rowStride) {
    const __m128i packed =
        _mm_or_si128(_mm_srai_epi32(us, 16), _mm_slli_epi32(_mm_srai_epi32(vs, 16), 16));
    return _mm_madd_epi16(packed, rowStride);
}

// The blended texels of the four pixels whose 16.16 coordinates are us, vs.
AVX2 inline __m128i Bilinear4(__m128i us, __m128i vs, const Color32* tex, int tw,
                              __m128i rowStride) {
    const __m256i blended = Blend4(us, vs, Indices(us, vs, rowStride), tex, tw);
    const __m256i bytes = _mm256_packus_epi16(blended, blended);
    return _mm_unpacklo_epi64(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
}

AVX2 inline bool AllOpaque(__m128i texels) {
    const __m128i opaque =
        _mm_cmpeq_epi32(_mm_or_si128(texels, _mm_set1_epi32(0x00FFFFFF)), _mm_set1_epi32(-1));
    return _mm_movemask_epi8(opaque) == 0xFFFF;
}

inline int Times(int a, unsigned k) {  // wraps: only in-range sums are used
    return static_cast<int>(static_cast<unsigned>(a) * k);
}

AVX2 inline __m128i Lanes(int start, int step) {
    return _mm_add_epi32(_mm_set1_epi32(start),
                         _mm_setr_epi32(0, step, Times(step, 2), Times(step, 3)));
}

AVX2 inline __m128i RowStride(int tw) {
    return _mm_set1_epi32(static_cast<int>((static_cast<unsigned>(tw) << 16) | 1u));
}

}  // namespace

// Straight alpha of four texels over the row, as the scalar blend does it,
// with no branches: each channel Div255(src * a + dst * (255 - a)) and the
// alpha Div255(a * 255 + dstA * (255 - a)), which give dst for a of 0 and src
// for 255. Div255(x) = (x + 128 + ((x + 128) >> 8)) >> 8 for x up to 255 * 255.
AVX2 inline void BlendFour(Color32* dst, __m128i texels) {
    const __m256i src = _mm256_cvtepu8_epi16(texels);
    const __m256i under =
        _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dst)));
    // Each pixel's alpha in its four lanes.
    const __m256i alphas = _mm256_shuffle_epi8(
        src, _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6,
                              7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15));
    // The source's factor: its alpha, and 255 in the alpha lanes.
    const __m256i factor = _mm256_blend_epi16(alphas, _mm256_set1_epi16(255), 0x88);
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), alphas);
    __m256i t = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(src, factor), _mm256_mullo_epi16(under, keep)),
        _mm256_set1_epi16(128));
    t = _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
    const __m256i bytes = _mm256_packus_epi16(t, _mm256_permute2x128_si256(t, t, 0x01));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm256_castsi256_si128(bytes));
}

// The last 4 - back pixels of a run, whose four texels end at end: blended on
// a copy of the four, of which only the new ones go back (the others are
// drawn already and must not be blended twice).
AVX2 inline void BlendLastOfFour(Color32* end, unsigned back, __m128i texels) {
    Color32 four[4];
    std::memcpy(static_cast<void*>(four), end - 4, sizeof four);
    BlendFour(four, texels);
    std::memcpy(static_cast<void*>(end - 4 + back), four + back, sizeof(Color32) * (4 - back));
}

AVX2 void BilinearRunAvx2(Color32* row, int& x, int x1, int& u, int& v, int du, int dv,
                          const Color32* tex, int tw, bool opaqueTexels) {
    int at = x;  // a local: stores to the row cannot change it
    if (x1 - at < 4) return;
    __m128i us = Lanes(u, du), vs = Lanes(v, dv);
    const __m128i du4 = _mm_set1_epi32(Times(du, 4)), dv4 = _mm_set1_epi32(Times(dv, 4));
    const __m128i rowStride = RowStride(tw);
    if (x1 - at >= 8) {
        // Eight pixels a step: indices for all eight at once, one 256-bit store.
        __m256i us8 =
            _mm256_inserti128_si256(_mm256_castsi128_si256(us), _mm_add_epi32(us, du4), 1);
        __m256i vs8 =
            _mm256_inserti128_si256(_mm256_castsi128_si256(vs), _mm_add_epi32(vs, dv4), 1);
        const __m256i du8 = _mm256_set1_epi32(Times(du, 8)), dv8 = _mm256_set1_epi32(Times(dv, 8));
        const __m256i stride8 = _mm256_broadcastsi128_si256(rowStride);
        const __m256i opaqueBits = _mm256_set1_epi32(0x00FFFFFF), all = _mm256_set1_epi32(-1);
        for (; at + 8 <= x1; at += 8) {
            const __m256i packed = _mm256_or_si256(
                _mm256_srai_epi32(us8, 16), _mm256_slli_epi32(_mm256_srai_epi32(vs8, 16), 16));
            const __m256i index = _mm256_madd_epi16(packed, stride8);
            const __m256i first = Blend4(_mm256_castsi256_si128(us8), _mm256_castsi256_si128(vs8),
                                         _mm256_castsi256_si128(index), tex, tw);
            const __m256i second =
                Blend4(_mm256_extracti128_si256(us8, 1), _mm256_extracti128_si256(vs8, 1),
                       _mm256_extracti128_si256(index, 1), tex, tw);
            us8 = _mm256_add_epi32(us8, du8);
            vs8 = _mm256_add_epi32(vs8, dv8);
            // Packed as [0 1 4 5 | 2 3 6 7]: put back in order.
            const __m256i texels = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second),
                                                            _MM_SHUFFLE(3, 1, 2, 0));
            const bool opaque =
                opaqueTexels || _mm256_movemask_epi8(_mm256_cmpeq_epi32(
                                    _mm256_or_si256(texels, opaqueBits), all)) == -1;
            if (opaque) [[likely]] {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + at), texels);
            } else {
                BlendFour(row + at, _mm256_castsi256_si128(texels));
                BlendFour(row + at + 4, _mm256_extracti128_si256(texels, 1));
            }
        }
        us = _mm256_castsi256_si128(us8);
        vs = _mm256_castsi256_si128(vs8);
    }
    for (; at + 4 <= x1; at += 4) {
        const __m128i texels = Bilinear4(us, vs, tex, tw, rowStride);
        us = _mm_add_epi32(us, du4);
        vs = _mm_add_epi32(vs, dv4);
        if (opaqueTexels || AllOpaque(texels)) [[likely]] {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + at), texels);
        } else {
            BlendFour(row + at, texels);
        }
    }
    if (at < x1) {
        // The last pixels as the four ending the run: stored whole when all
        // four come out opaque (the ones drawn already come out as they were).
        const int back = 4 - (x1 - at);
        const __m128i lastU =
                          _mm_sub_epi32(us, _mm_set1_epi32(Times(du, static_cast<unsigned>(back)))),
                      lastV =
                          _mm_sub_epi32(vs, _mm_set1_epi32(Times(dv, static_cast<unsigned>(back))));
        const __m128i texels = Bilinear4(lastU, lastV, tex, tw, rowStride);
        if (opaqueTexels || AllOpaque(texels)) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x1 - 4), texels);
        } else {
            BlendLastOfFour(row + x1, static_cast<unsigned>(back), texels);
        }
        us = _mm_add_epi32(lastU, du4);
        vs = _mm_add_epi32(lastV, dv4);
        at = x1;
    }
    x = at;
    u = _mm_cvtsi128_si32(us);
    v = _mm_cvtsi128_si32(vs);
}

AVX2 void BilinearTintRunAvx2(Color32* row, int& x, int x1, int& u, int& v, int du, int dv,
                              const Color32* tex, int tw, Color32 tint) {
    int at = x;  // a local: stores to the row cannot change it
    if (x1 - at < 4) return;
    __m128i us = Lanes(u, du), vs = Lanes(v, dv);
    const __m128i du4 = _mm_set1_epi32(Times(du, 4)), dv4 = _mm_set1_epi32(Times(dv, 4));
    const __m128i rowStride = RowStride(tw);
    const auto r = static_cast<short>(tint.r), g = static_cast<short>(tint.g),
               b = static_cast<short>(tint.b), a = static_cast<short>(tint.a);
    const __m256i tints = _mm256_setr_epi16(r, g, b, a, r, g, b, a, r, g, b, a, r, g, b, a);
    const __m256i half = _mm256_set1_epi16(128);
    const auto tinted = [&](__m128i us4, __m128i vs4) AVX2 {
        // Lanes: pixels 0 and 1 in the low half, 2 and 3 in the high one.
        const __m256i texels = Blend4(us4, vs4, Indices(us4, vs4, rowStride), tex, tw);
        // Div255(texel * tint), the products at most 255 * 255.
        __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(texels, tints), half);
        t = _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
        const __m256i bytes = _mm256_packus_epi16(t, t);
        return _mm_unpacklo_epi64(_mm256_castsi256_si128(bytes),
                                  _mm256_extracti128_si256(bytes, 1));
    };
    for (; at + 4 <= x1; at += 4) {
        BlendFour(row + at, tinted(us, vs));
        us = _mm_add_epi32(us, du4);
        vs = _mm_add_epi32(vs, dv4);
    }
    if (at < x1) {
        // The last pixels as the four ending the run.
        const auto back = static_cast<unsigned>(4 - (x1 - at));
        const __m128i lastU = _mm_sub_epi32(us, _mm_set1_epi32(Times(du, back))),
                      lastV = _mm_sub_epi32(vs, _mm_set1_epi32(Times(dv, back)));
        BlendLastOfFour(row + x1, back, tinted(lastU, lastV));
        us = _mm_add_epi32(lastU, du4);
        vs = _mm_add_epi32(lastV, dv4);
        at = x1;
    }
    x = at;
    u = _mm_cvtsi128_si32(us);
    v = _mm_cvtsi128_si32(vs);
}

AVX2 void BlendTexelsRunAvx2(Color32* row, int& x, int x1, const Color32* src) {
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int at = x;
    while (at + 8 <= x1) {
        if (at + 16 <= x1) {
            // Sixteen at once where they are all opaque (a picture's inside).
            const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
            const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 8));
            if (_mm256_testc_si256(_mm256_and_si256(first, second), alphaBits)) [[likely]] {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + at), first);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + at + 8), second);
                at += 16;
                src += 16;
                continue;
            }
        }
        const __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
        const __m256i alphas = _mm256_and_si256(texels, alphaBits);
        if (_mm256_testc_si256(alphas, alphaBits)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + at), texels);
        } else if (!_mm256_testz_si256(alphas, alphas)) {
            BlendFour(row + at, _mm256_castsi256_si128(texels));
            BlendFour(row + at + 4, _mm256_extracti128_si256(texels, 1));
        }
        at += 8;
        src += 8;
    }
    x = at;
}

AVX2 void SolidBlendRunAvx2(Color32* row, int& x, int x1, Color32 src) {
    const int a = src.a;
    const auto lane = [](int value) {
        return static_cast<short>(static_cast<std::uint16_t>(value));
    };
    const short r = lane(src.r * a), g = lane(src.g * a), b = lane(src.b * a), al = lane(a * 255);
    const __m256i source = _mm256_setr_epi16(r, g, b, al, r, g, b, al, r, g, b, al, r, g, b, al);
    const __m256i keep = _mm256_set1_epi16(lane(255 - a)), half = _mm256_set1_epi16(128);
    const __m256i zero = _mm256_setzero_si256();
    int at = x;
    for (; at + 8 <= x1; at += 8) {
        auto* p = reinterpret_cast<__m256i*>(row + at);
        const __m256i dst = _mm256_loadu_si256(p);
        // Div255(x) = (x + 128 + ((x + 128) >> 8)) >> 8 for x up to 255 * 255.
        __m256i lo = _mm256_add_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), keep), source),
            half);
        __m256i hi = _mm256_add_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), keep), source),
            half);
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8);
        // Unpacking and packing both work within each 128-bit half: the order holds.
        _mm256_storeu_si256(p, _mm256_packus_epi16(lo, hi));
    }
    x = at;
}

AVX2 int LerpAcrossAvx2(Color32* out, int n, int u, int du, const Color32* texels) {
    const __m128i du4 = _mm_set1_epi32(Times(du, 4));
    __m128i us = Lanes(u, du);
    auto pairs = [](const Color32* p, const Color32* q) {
        return _mm_castpd_si128(
            _mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))),
                         reinterpret_cast<const double*>(q)));
    };
    int k = 0;
    if (du >= -65536 && du <= 65536 && n >= 8) {
        // Magnified (a texel or less a column): the left texels of eight
        // columns lie within eight texels, read as one register and its
        // neighbour one texel on, and picked per column. Only while those
        // nine texels lie inside the row the columns read.
        const int lastStart = n - 8;
        __m256i us8 =
            _mm256_inserti128_si256(_mm256_castsi128_si256(us), _mm_add_epi32(us, du4), 1);
        const __m256i du8 = _mm256_set1_epi32(Times(du, 8));
        const char z = -128;
        const __m256i lowWeights = _mm256_setr_epi8(1, z, 1, z, 1, z, 1, z, 5, z, 5, z, 5, z, 5, z,
                                                    1, z, 1, z, 1, z, 1, z, 5, z, 5, z, 5, z, 5, z);
        const __m256i highWeights =
            _mm256_setr_epi8(9, z, 9, z, 9, z, 9, z, 13, z, 13, z, 13, z, 13, z, 9, z, 9, z, 9, z,
                             9, z, 13, z, 13, z, 13, z, 13, z);
        const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(256);
        // The last texel of the row any column reads (the caller keeps every
        // read inside the row): the nine texels read must end by it.
        const int lastRight = ((u + Times(du, static_cast<unsigned>(n - 1))) >> 16) + 1;
        const int maxRead = du >= 0 ? lastRight : (u >> 16) + 1;
        for (; k <= lastStart; k += 8) {
            const __m256i index = _mm256_srai_epi32(us8, 16);
            const int first =
                du >= 0 ? _mm256_extract_epi32(index, 0) : _mm256_extract_epi32(index, 7);
            if (first + 8 > maxRead) break;
            const __m256i offsets = _mm256_sub_epi32(index, _mm256_set1_epi32(first));
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + first));
            const __m256i b =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + first + 1));
            const __m256i left = _mm256_permutevar8x32_epi32(a, offsets),
                          right = _mm256_permutevar8x32_epi32(b, offsets);
            const __m256i wLow = _mm256_shuffle_epi8(us8, lowWeights),
                          wHigh = _mm256_shuffle_epi8(us8, highWeights);
            const auto lerp = [&](__m256i l, __m256i r, __m256i w) AVX2 {
                return _mm256_srli_epi16(
                    _mm256_add_epi16(_mm256_mullo_epi16(l, _mm256_sub_epi16(full, w)),
                                     _mm256_mullo_epi16(r, w)),
                    8);
            };
            const __m256i low =
                lerp(_mm256_unpacklo_epi8(left, zero), _mm256_unpacklo_epi8(right, zero), wLow);
            const __m256i high =
                lerp(_mm256_unpackhi_epi8(left, zero), _mm256_unpackhi_epi8(right, zero), wHigh);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k),
                                _mm256_packus_epi16(low, high));
            us8 = _mm256_add_epi32(us8, du8);
        }
        us = _mm256_castsi256_si128(us8);
    }
    for (; k + 4 <= n; k += 4) {
        const __m128i index = _mm_srai_epi32(us, 16);
        const Color32 *p0 = texels + _mm_cvtsi128_si32(index),
                      *p1 = texels + _mm_extract_epi32(index, 1),
                      *p2 = texels + _mm_extract_epi32(index, 2),
                      *p3 = texels + _mm_extract_epi32(index, 3);
        const __m256i both =
            _mm256_inserti128_si256(_mm256_castsi128_si256(pairs(p0, p1)), pairs(p2, p3), 1);
        __m256i w, rest;
        Weights(us, w, rest);
        const __m256i blended = LerpPairs(both, w, rest);
        const __m256i bytes = _mm256_packus_epi16(blended, blended);
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + k),
            _mm_unpacklo_epi64(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1)));
        us = _mm_add_epi32(us, du4);
    }
    return k;
}

AVX2 int LerpDownAvx2(Color32* dst, int n, const Color32* top, const Color32* bottom, int wy,
                      Color32 tint, bool tinted, bool opaqueTexels) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i down = _mm256_set1_epi16(static_cast<short>(wy)),
                  stay = _mm256_set1_epi16(static_cast<short>(256 - wy));
    const auto r = static_cast<short>(tint.r), g = static_cast<short>(tint.g),
               b = static_cast<short>(tint.b), a = static_cast<short>(tint.a);
    const __m256i tints = _mm256_setr_epi16(r, g, b, a, r, g, b, a, r, g, b, a, r, g, b, a);
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    // (top * (256 - wy) + bottom * wy) >> 8, then Div255(texel * tint).
    const auto lerp = [&](__m256i t, __m256i u) AVX2 {
        __m256i v = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(t, stay), _mm256_mullo_epi16(u, down)), 8);
        if (tinted) {
            v = _mm256_add_epi16(_mm256_mullo_epi16(v, tints), half);
            v = _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
        }
        return v;
    };
    // Straight alpha over the target in the same 16-bit lanes, as BlendFour
    // blends: Div255(src * a + dst * (255 - a)), the alpha Div255(a * 255 +
    // dstA * (255 - a)).
    const __m256i alphaLanes =
        _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7,
                         6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i most = _mm256_set1_epi16(255);
    const auto over = [&](__m256i src, __m256i under) AVX2 {
        const __m256i alphas = _mm256_shuffle_epi8(src, alphaLanes);
        const __m256i factor = _mm256_blend_epi16(alphas, most, 0x88);
        __m256i t = _mm256_add_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(src, factor),
                             _mm256_mullo_epi16(under, _mm256_sub_epi16(most, alphas))),
            half);
        return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
    };
    // Eight pixels at p, q of the rows into out (which may be a copy of the target's).
    const auto eight = [&](Color32* out, const Color32* p, const Color32* q) AVX2 {
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
        // Clear texels above and below blend to clear, which leaves the target.
        const __m256i either = _mm256_and_si256(_mm256_or_si256(t, u), alphaBits);
        if (!opaqueTexels && _mm256_testz_si256(either, either)) return;
        // Unpacking and packing both work within each 128-bit half: the order holds.
        const __m256i low = lerp(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(u, zero));
        const __m256i high = lerp(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(u, zero));
        const __m256i texels = _mm256_packus_epi16(low, high);
        auto* target = reinterpret_cast<__m256i*>(out);
        if (opaqueTexels || _mm256_testc_si256(texels, alphaBits)) {
            _mm256_storeu_si256(target, texels);
            return;
        }
        const __m256i under = _mm256_loadu_si256(target);
        _mm256_storeu_si256(target,
                            _mm256_packus_epi16(over(low, _mm256_unpacklo_epi8(under, zero)),
                                                over(high, _mm256_unpackhi_epi8(under, zero))));
    };
    if (n < 8) return 0;
    int k = 0;
    for (; k + 8 <= n; k += 8) eight(dst + k, top + k, bottom + k);
    if (k < n) {
        // The last pixels as the eight ending the row, blended on a copy of
        // the target's of which only the new ones go back (the others are
        // drawn already and must not be blended twice).
        const int start = n - 8, fresh = k - start;
        Color32 copy[8];
        std::memcpy(static_cast<void*>(copy), dst + start, sizeof copy);
        eight(copy, top + start, bottom + start);
        std::memcpy(static_cast<void*>(dst + k), copy + fresh,
                    sizeof(Color32) * static_cast<std::size_t>(n - k));
        k = n;
    }
    return k;
}

#else

bool Avx2Available() {
    return false;
}

void BilinearRunAvx2(Color32*, int&, int, int&, int&, int, int, const Color32*, int, bool) {}

void BilinearTintRunAvx2(Color32*, int&, int, int&, int&, int, int, const Color32*, int, Color32) {}

void BlendTexelsRunAvx2(Color32*, int&, int, const Color32*) {}

void SolidBlendRunAvx2(Color32*, int&, int, Color32) {}

int LerpAcrossAvx2(Color32*, int, int, int, const Color32*) {
    return 0;
}

int LerpDownAvx2(Color32*, int, const Color32*, const Color32*, int, Color32, bool, bool) {
    return 0;
}

#endif

}  // namespace Engine::Raster
