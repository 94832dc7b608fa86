#pragma once
// Bilinear sampling of a magnified upright texture in two passes. Along a
// target row of such a texture the texel row does not change, and every
// target row between the same two texel rows reads the same texels at each
// column: the texel rows are blended across once per column and kept, and
// each target row only blends its two kept rows down. The blends round as
// the one-pixel bilinear sample does (across first, then down, each rounding
// down), and reads beyond the texture take its edge texels. A kept row is
// blended only over the columns asked of it (a triangle's rows narrow along
// its slanting edges), each column as the whole row would have it; a texel
// row of one colour blends across to that colour and is filled with it.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class TexelRows {
public:
    // The texture `tex` (tw x th texels) over target columns [x0, x1); u is
    // the 16.16 texel coordinate, already moved back by half a texel, at the
    // centre of column `reference` (which may lie left of x0), du its step a
    // column. Keeps its two rows in `storage`. `wide`: the AVX2 loop may
    // blend across.
    TexelRows(std::vector<Color32>& storage, const Color32* tex, int tw, int th, int x0, int x1,
              int reference, std::int64_t u, int du, bool wide);

    struct Pair {
        // Blended across, each indexed from column x0; only the columns
        // asked for (and any asked of the same rows before) are set.
        const Color32* top;
        const Color32* bottom;
        // Each of the two rows holds one colour in every column: each of
        // their texels read is one colour.
        bool uniform;
    };
    // Texel row iy (unclamped) and the one below, blended across over at
    // least the columns [from, to) (within [x0, x1)).
    Pair At(int iy, int from, int to);

    int x0() const { return x0_; }
    int x1() const { return x0_ + width_; }

    // p blended toward q by w of 256, each channel rounded down: exact, as
    // no channel's sum reaches the next one.
    static std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
        const std::uint32_t rb =
            (((p & 0x00FF00FFu) * (256 - w) + (q & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        const std::uint32_t ga =
            (((p >> 8) & 0x00FF00FFu) * (256 - w) + ((q >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
        return rb | ga;
    }

    // Whether the coordinate of every column fits 16.16 in an int, as the
    // one-pixel sampling needs; otherwise the rows must not be used.
    static bool Fits(std::int64_t u, int du, int columns);

private:
    struct Slot {
        Color32* texels;
        int texelRow;    // the clamped texel row it holds; -1 for none
        int lo, hi;      // the columns blended, [lo, hi) from x0
        bool oneColour;  // every texel of the row read is one colour
    };
    // The slot holding texel row `row` (clamped), taking the slot not
    // holding `keep` when neither does, blended across over at least the
    // columns [lo, hi) from x0.
    const Slot& Hold(int row, int keep, int lo, int hi);
    // Blends the slot's row across over the columns [lo, hi) from x0.
    void Blend(Slot& slot, int lo, int hi);

    const Color32* tex_;
    int tw_, th_, x0_, width_;
    std::int64_t u0_;  // the coordinate at column x0
    int du_;
    // The columns [insideFirst_, insideEnd_) read no texel beyond a row's ends.
    int insideFirst_ = 0, insideEnd_ = 0;
    // The texels of a row any column reads, [readFirst_, readLast_], and
    // whether they are few enough to test for one colour.
    int readFirst_ = 0, readLast_ = 0;
    bool testsOneColour_ = false;
    bool wide_;
    Slot slots_[2];
};

}  // namespace Engine
