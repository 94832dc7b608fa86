#pragma once
// The gleam effect: a soft band of light, leaning like "/", that sweeps over
// a drawing from its left to its right again and again, the way a shine runs
// over a badge or a button. It is read from the material:
//   "_GleamSpeed" sweeps a second; 0 or less draws no gleam
//   "_GleamBand"  half the band's width, as a part of the drawing's extent
//                 (its width plus its height on the target); 0 draws none
//   "_GleamColor" the light at the band's centre (kDefaultColour)
// The light falls off linearly to nothing at the band's edges. It is added on
// top of the drawing with the drawing's own texture, so it lies only where
// the picture is (its alpha shapes it) and keeps the picture's fade.
#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/ScreenVertex.h"

namespace Engine {

class GleamBand {
public:
    static constexpr std::string_view kSpeed = "_GleamSpeed";
    static constexpr std::string_view kBand = "_GleamBand";
    static constexpr std::string_view kColour = "_GleamColor";
    static constexpr Color kDefaultColour{1, 1, 1, 0.8f};

    // Where the band's centre lies at a time, on the drawing's sweep
    // coordinate (0 at its top-left corner, 1 at its bottom-right): it
    // enters wholly off the drawing and leaves wholly off it.
    static float Centre(double seconds, float speed, float halfWidth);

    // The band over one drawing: its bounds on the target and the light.
    struct Frame {
        float minX = 0, minY = 0, extent = 1;
        float centre = 0, halfWidth = 0;
        Color colour = kDefaultColour;
        // The sweep coordinate of a target point.
        float At(float x, float y) const { return (x - minX + (y - minY)) / extent; }
    };
    // A triangle's part inside the band: up to two convex polygons (the
    // rising and the falling half), their corners lit by their distance to
    // the centre. Returns how many polygons were written.
    struct Piece {
        ScreenVertex corners[5];
        int count = 0;
    };
    static int Clip(const ScreenVertex (&triangle)[3], const Frame& frame, Piece (&out)[2]);
};

}  // namespace Engine
