#pragma once
// A vertex after the CPU transform: pixel position (origin at the top-left of
// the target, y down, as the rasteriser wants it), colour and texture
// coordinate. Laid out like SDL's own vertex so draw lists go to SDL uncopied.
#include <cstdint>

#include "engine/math/Color.h"

namespace Engine {

struct ScreenVertex {
    float x = 0;
    float y = 0;
    Color32 colour;
    float u = 0;
    float v = 0;
};

enum class BlendMode : std::uint8_t { Alpha, Additive, Opaque };

// Which triangles are skipped: those facing away from the camera (Back), none,
// or those facing it. A triangle faces the camera when its corners run
// clockwise as the camera sees them.
enum class CullMode : std::uint8_t { Back, Off, Front };

}  // namespace Engine
