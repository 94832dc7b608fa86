/*
 * Bakes one row of masked picture texels in blocks of eight, for a caller that finishes whatever
 * is left with its scalar row. Mask and picture columns come from two 16.16 coordinates that step
 * along in step. Each mask texel's red becomes a brightness, its alpha a coverage, and Channel()
 * applies the brightness and added colour to the picture. The arithmetic has to round exactly as
 * the scalar row does, or a seam would show where the two meet. Builds without the instructions
 * get a stub that bakes nothing.
 */
#include "engine/render/MaskedImageAvx2.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The target attributes below are GCC and Clang syntax, so the guard asks for the compiler as well
// as the processor.
#define ENGINE_MASKED_IMAGE_AVX2 1
#include <immintrin.h>
#endif

namespace Engine::MaskedImageAvx2 {

#if defined(ENGINE_MASKED_IMAGE_AVX2)

// One channel brightened by the bevel, the added colour on top, at most 255.
__attribute__((target("avx2"))) inline __m256i Channel(__m256i c, __m256i light, __m256i add,
                                                       __m256i max) {
    // With c = 200, light = 384 and add = 10: 76800 >> 8 = 300, plus 10 is 310, held to 255. The
    // limit also keeps a channel from spilling into its neighbour when the four are packed.
    return _mm256_min_epi32(
        _mm256_add_epi32(_mm256_srli_epi32(_mm256_mullo_epi32(c, light), 8), add), max);
}

__attribute__((target("avx2"))) int BakeNearestWholeRow(Color32* row, int count,
                                                        const Color32* maskRow, std::int32_t mx,
                                                        std::int32_t maskStep,
                                                        const Color32* imageRow, std::int32_t ix,
                                                        std::int32_t imageStep, int bevel256,
                                                        int addR, int addG, int addB) {
    // Lane k starts k steps along: from mx = 0 with a step of 32768 (half a column) the lanes read
    // columns 0, 0, 1, 1, 2, 2, 3, 3.
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i m = _mm256_add_epi32(_mm256_set1_epi32(mx),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(maskStep)));
    __m256i p = _mm256_add_epi32(_mm256_set1_epi32(ix),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(imageStep)));
    const __m256i mStep8 = _mm256_set1_epi32(maskStep * 8);
    const __m256i pStep8 = _mm256_set1_epi32(imageStep * 8);
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256i max = _mm256_set1_epi32(255);
    const __m256i half = _mm256_set1_epi32(127);
    // x / 255 for x up to 255 * 255 + 127, exactly.
    const __m256i div255 = _mm256_set1_epi32(32897);
    const __m256i ar = _mm256_set1_epi32(addR), ag = _mm256_set1_epi32(addG),
                  ab = _mm256_set1_epi32(addB);
    // Each texel is read as one 32-bit word with red in the lowest byte and alpha in the highest.
    const auto* maskWords = reinterpret_cast<const int*>(maskRow);
    const auto* imageWords = reinterpret_cast<const int*>(imageRow);
    // The bevel's brightness from the mask's red, as the table has it:
    // 256 + (r * 2 - 255) * bevel / 255 rounded towards zero, where
    // n / 255 = (n + 1 + (n >> 8)) >> 8 for n up to 255 * 256.
    const __m256i bevel = _mm256_set1_epi32(bevel256);
    const __m256i one = _mm256_set1_epi32(1), k255 = _mm256_set1_epi32(255),
                  k256 = _mm256_set1_epi32(256);
    // Red 0 at full bevel gives x = -65280, q = 256 and light 0; red 255 gives 512. The division
    // works on the absolute value and the sign is put back after, since shifting a negative number
    // would round it down instead of towards zero. The lambda is a function of its own and needs
    // the target attribute too.
    const auto lightOf = [&](__m256i red) __attribute__((target("avx2"))) {
        const __m256i x =
            _mm256_mullo_epi32(_mm256_sub_epi32(_mm256_add_epi32(red, red), k255), bevel);
        const __m256i n = _mm256_abs_epi32(x);
        const __m256i q = _mm256_srli_epi32(
            _mm256_add_epi32(_mm256_add_epi32(n, one), _mm256_srli_epi32(n, 8)), 8);
        return _mm256_add_epi32(k256, _mm256_sign_epi32(q, x));
    };
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        // The reads one by one (a gather instruction is slower on many processors).
        alignas(32) std::int32_t mc[8], pc[8];
        // Nothing clamps these columns, so the caller must pass only texels whose reads lie inside
        // both rows.
        _mm256_store_si256(reinterpret_cast<__m256i*>(mc), _mm256_srai_epi32(m, 16));
        _mm256_store_si256(reinterpret_cast<__m256i*>(pc), _mm256_srai_epi32(p, 16));
        const __m256i mt = _mm256_setr_epi32(maskWords[mc[0]], maskWords[mc[1]], maskWords[mc[2]],
                                             maskWords[mc[3]], maskWords[mc[4]], maskWords[mc[5]],
                                             maskWords[mc[6]], maskWords[mc[7]]);
        const __m256i px = _mm256_setr_epi32(
            imageWords[pc[0]], imageWords[pc[1]], imageWords[pc[2]], imageWords[pc[3]],
            imageWords[pc[4]], imageWords[pc[5]], imageWords[pc[6]], imageWords[pc[7]]);
        m = _mm256_add_epi32(m, mStep8);
        p = _mm256_add_epi32(p, pStep8);
        const __m256i coverage = _mm256_srli_epi32(mt, 24);
        const __m256i light = lightOf(_mm256_and_si256(mt, byte));
        const __m256i r = Channel(_mm256_and_si256(px, byte), light, ar, max);
        const __m256i g = Channel(_mm256_and_si256(_mm256_srli_epi32(px, 8), byte), light, ag, max);
        const __m256i b =
            Channel(_mm256_and_si256(_mm256_srli_epi32(px, 16), byte), light, ab, max);
        // Picture alpha 200 under coverage 128: 25600 + 127 = 25727, and / 255 gives 100. The
        // largest product, 65152 * 32897, still fits in 32 bits.
        const __m256i a = _mm256_srli_epi32(
            _mm256_mullo_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(px, 24), coverage), half),
                div255),
            23);
        __m256i out =
            _mm256_or_si256(_mm256_or_si256(r, _mm256_slli_epi32(g, 8)),
                            _mm256_or_si256(_mm256_slli_epi32(b, 16), _mm256_slli_epi32(a, 24)));
        // Outside the shape the texel is clear.
        out = _mm256_andnot_si256(_mm256_cmpeq_epi32(coverage, _mm256_setzero_si256()), out);
        // An unaligned store, because the run may start at any texel of the row.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), out);
    }
    // For a count of 19 this is 16, and the caller bakes the last 3.
    return i;
}

#else

// Zero baked texels leaves the whole run to the caller's scalar row.
int BakeNearestWholeRow(Color32*, int, const Color32*, std::int32_t, std::int32_t, const Color32*,
                        std::int32_t, std::int32_t, int, int, int, int) {
    return 0;
}

#endif

}  // namespace Engine::MaskedImageAvx2
