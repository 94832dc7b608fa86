/*
 * Replaces vector components in two styles: the plain functions work on a copy and leave the
 * caller's vector alone, so their result must be used, while the Ref functions write through the
 * reference and return nothing.
 */
#pragma once
// Copies of a vector with components replaced, and the same edits in place.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace KVT::Extensions {

constexpr Engine::Vector3 SetX(Engine::Vector3 v, float x) {
    return {x, v.y, v.z};
}
constexpr Engine::Vector3 SetY(Engine::Vector3 v, float y) {
    return {v.x, y, v.z};
}
constexpr Engine::Vector3 SetZ(Engine::Vector3 v, float z) {
    return {v.x, v.y, z};
}
constexpr Engine::Vector3 SetXY(Engine::Vector3 v, float x, float y) {
    return {x, y, v.z};
}
// Takes x and y from the pair and keeps z: (1, 2, 3) with (7, 8) gives (7, 8, 3).
constexpr Engine::Vector3 SetXY(Engine::Vector3 v, Engine::Vector2 xy) {
    return {xy.x, xy.y, v.z};
}

constexpr void SetXRef(Engine::Vector3& v, float x) {
    v.x = x;
}
constexpr void SetYRef(Engine::Vector3& v, float y) {
    v.y = y;
}
constexpr void SetZRef(Engine::Vector3& v, float z) {
    v.z = z;
}
constexpr void SetXYRef(Engine::Vector3& v, float x, float y) {
    v.x = x;
    v.y = y;
}
constexpr void SetXYRef(Engine::Vector3& v, Engine::Vector2 xy) {
    SetXYRef(v, xy.x, xy.y);
}

}  // namespace KVT::Extensions
