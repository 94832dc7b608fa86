#pragma once
// A saga map's path drawn as lines: each live segment whole in its look
// (filled or locked), and the one segment being filled drawn whole in both
// looks, the filled one inside a sprite mask swept from its start to the
// fill's head and the locked one outside it, with a trail riding the head.
// Both maps draw their paths through it, each frame from Begin to End.
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class LineRenderer;
class Object;
class SpriteMask;
class TrailRenderer;
class World;
}  // namespace Engine

namespace KVT::Common {
class KVTBezierPath;
}

namespace KVT::SagaMap {

class KVTSagaMapPathFill {
public:
    // Takes the path object's parts by name ("Path", "PathFilling",
    // "PathFillingFilled", "PathFillMask", "PathFillTrail"), making those it
    // lacks. The mask is a band twice the path's width.
    KVTSagaMapPathFill(Engine::World& world, Engine::Object& path, float pathWidth);

    void Begin();
    // A segment from a to b filled up to `fill` (0 locked, 1 filled), in the
    // path object's space.
    void AddSegment(Engine::Vector3 a, Engine::Vector3 b, float fill, Engine::Color locked,
                    Engine::Color filled);
    // A segment along a curve, moved by `offset` into the path object's
    // space: drawn as short lines along it, the fill measured along its
    // length and the mask swept as a band that follows it to the head.
    void AddCurve(const Common::KVTBezierPath& curve, Engine::Vector3 offset, float fill,
                  Engine::Color locked, Engine::Color filled);
    void End();

    // Lines per map unit of a curve's length, and the most one curve takes.
    static constexpr float CURVE_STEPS_PER_UNIT = 8.0f;
    static constexpr int MAX_CURVE_STEPS = 64;

    // The lines of whole segments, and the two of the one being filled.
    Engine::LineRenderer& lines() { return *path_; }
    Engine::LineRenderer& fillingLocked() { return *fillingLocked_; }
    Engine::LineRenderer& fillingFilled() { return *fillingFilled_; }
    Engine::SpriteMask& mask() { return *fillMask_; }
    Engine::TrailRenderer& trail() { return *trail_; }
    bool filling() const { return filling_; }

private:
    void SweepFillMask(Engine::Vector3 from, Engine::Vector3 head);
    // The band along the sampled points up to the head, its start pushed
    // back by the path's width as the straight sweep's is.
    void SweepFillMaskAlong(std::size_t headIndex);

    float width_;
    Engine::LineRenderer* path_ = nullptr;
    Engine::LineRenderer* fillingLocked_ = nullptr;
    Engine::LineRenderer* fillingFilled_ = nullptr;
    Engine::SpriteMask* fillMask_ = nullptr;
    std::array<Engine::Vector3, 4> maskCorners_{};
    // Kept between frames so that drawing a curve allocates nothing.
    std::vector<Engine::Vector3> samples_, bandCorners_;
    std::vector<int> bandTriangles_;
    Engine::Object* fillHead_ = nullptr;
    Engine::TrailRenderer* trail_ = nullptr;
    bool filling_ = false;
};

}  // namespace KVT::SagaMap
