#pragma once
// A rectangle of four floats: position of its lower corner and its size.
#include "engine/math/Rect.h"

namespace KVT::Common {

struct KVTRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const KVTRect&) const = default;
    operator Engine::Rect() const { return {x, y, width, height}; }
};

}  // namespace KVT::Common
