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

}  // namespace Engine::Raster
