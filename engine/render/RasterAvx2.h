#pragma once
// The rasteriser's bilinear inner loop in 256-bit AVX2 instructions, used
// when the processor has them (checked at run time, so the program still runs
// on any x86-64). It rounds exactly as the SSE2 and word blends do.
#include <cstdint>

#include "engine/math/Color.h"

namespace Engine::Raster {

// Whether the processor has AVX2 (and this build can use it).
bool Avx2Available();

// Bilinear texels of a row whose reads all lie inside the texture, alpha-
// blended over the row four pixels at a time (the last few as the four
// ending the run, of which only the new ones are written);
// u, v and their steps in 16.16
// texels, already moved back by half a texel. Leaves x, u and v at the first
// pixel not drawn. Textures up to 32767 texels a side. `opaqueTexels`: the
// caller knows every texel read is opaque (no blending is needed).
void BilinearRunAvx2(Color32* row, int& x, int x1, int& u, int& v, int du, int dv,
                     const Color32* tex, int tw, bool opaqueTexels);

// BilinearRunAvx2's texels, each channel multiplied by the tint's (rounded
// as the scalar tint: Div255), alpha-blended over the row four pixels at a
// time (the last few as the four ending the run, of which only the new ones
// are written).
void BilinearTintRunAvx2(Color32* row, int& x, int x1, int& u, int& v, int du, int dv,
                         const Color32* tex, int tw, Color32 tint);

// Texels in a row, src[k] for pixel x + k, alpha-blended over the row eight
// pixels at a time exactly as the scalar blend (those all opaque copied,
// those all clear skipped); leaves x at the first pixel not drawn.
void BlendTexelsRunAvx2(Color32* row, int& x, int x1, const Color32* src);

// One colour alpha-blended over a row eight pixels at a time, exactly as the
// scalar blend (straight alpha; the colour's alpha neither 0 nor 255); leaves
// x at the first pixel not drawn.
void SolidBlendRunAvx2(Color32* row, int& x, int x1, Color32 src);

// One texel row blended across for n target columns whose two reads all lie
// inside the row: out[k] blends texels (u + k du) >> 16 and the next by bits
// 8 to 15 of that coordinate, as the bilinear loops blend across. Returns how
// many columns it did (a multiple of four; the caller does the rest).
int LerpAcrossAvx2(Color32* out, int n, int u, int du, const Color32* texels);

// Two rows blended across (top[k], bottom[k] for pixel k of dst) blended down
// by wy of 256, each channel multiplied by the tint's when `tinted` (rounded
// as Div255), and alpha-blended over dst eight pixels at a time exactly as the
// scalar blend (those all opaque copied, those all clear skipped), the last
// few as the eight ending the run. Does all n pixels, or none when n is less
// than eight; returns how many. `opaqueTexels`: every result is known to be
// opaque.
int LerpDownAvx2(Color32* dst, int n, const Color32* top, const Color32* bottom, int wy,
                 Color32 tint, bool tinted, bool opaqueTexels);

}  // namespace Engine::Raster
