#pragma once
// The masked-image bake's commonest row in 256-bit AVX2 instructions, eight
// texels at a time: the picture read nearest and shown whole, the mask's row
// fixed, every read inside both textures. It gives the bytes the scalar row
// gives. Used when the processor has AVX2 (Raster::Avx2Available).
#include <cstdint>

#include "engine/math/Color.h"

namespace Engine::MaskedImageAvx2 {

// Bakes the first multiple of eight of `count` texels of `row` and returns
// how many it baked. Coordinates in 16.16 from the first texel, each read
// inside its row: 0 <= mx >> 16 < mask width and 0 <= ix < image width
// << 16 for every texel, both widths under 32768. `bevel256`: the bevel's
// strength in 1/256 (0 to 256); `add`: the added red, green, blue.
int BakeNearestWholeRow(Color32* row, int count, const Color32* maskRow, std::int32_t mx,
                        std::int32_t maskStep, const Color32* imageRow, std::int32_t ix,
                        std::int32_t imageStep, int bevel256, int addR, int addG, int addB);

}  // namespace Engine::MaskedImageAvx2
