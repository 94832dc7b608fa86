#pragma once
// A colour with its alpha replaced.
#include "engine/math/Color.h"

namespace KVT::Extensions {

constexpr Engine::Color WithAlpha(Engine::Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

}  // namespace KVT::Extensions
