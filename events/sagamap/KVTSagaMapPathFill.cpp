/*
 * Redraws a path from nothing each frame: Begin empties the lines, AddSegment and AddCurve add to
 * them, and End switches the mask and trail to match. Whole segments go to one line renderer. A
 * partly filled one goes in full to two others, and the mask's shape decides which of the two
 * shows at each point. The add calls shape the mask and move the trail's object, but only End
 * turns either on or off, so every frame's drawing must finish with it.
 */
#include "events/sagamap/KVTSagaMapPathFill.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TrailRenderer.h"
#include "events/sagamap/KVTSagaMapNeedComponent.h"
#include "foundations/engine_bound/KVTBezierPath.h"

namespace KVT::SagaMap {

// Keeps plain pointers to the path's children, so those must outlive this object.
KVTSagaMapPathFill::KVTSagaMapPathFill(Engine::World& world, Engine::Object& path, float pathWidth)
    : width_(pathWidth) {
    auto part = [&](const char* name) -> Engine::Object& {
        Engine::Object* o = path.FindChild(name);
        return o ? *o : world.CreateObject(name, path);
    };
    path_ = &NeedComponent<Engine::LineRenderer>(part("Path"));
    fillingLocked_ = &NeedComponent<Engine::LineRenderer>(part("PathFilling"));
    fillingFilled_ = &NeedComponent<Engine::LineRenderer>(part("PathFillingFilled"));
    // However the template set them, a filling segment needs these.
    fillingLocked_->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);
    fillingFilled_->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    fillMask_ = &NeedComponent<Engine::SpriteMask>(part("PathFillMask"));
    fillMask_->GetObject().SetActive(false);
    fillHead_ = &part("PathFillTrail");
    trail_ = &NeedComponent<Engine::TrailRenderer>(*fillHead_);
    trail_->emitting = false;
    trail_->colour = Engine::Color(1.0f, 0.95f, 0.7f, 1.0f);
}

// A rectangle reaching `width_` to each side of the line. From (0, 0) to a head at (4, 0) with
// width 0.5, its corners are (-0.5, -0.5), (4, -0.5), (4, 0.5) and (-0.5, 0.5).
void KVTSagaMapPathFill::SweepFillMask(Engine::Vector3 from, Engine::Vector3 head) {
    const Engine::Vector3 d = head - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Without a length there is no direction to divide out, so the mask is emptied instead.
    if (length <= 0.0f) {
        fillMask_->SetShape({}, {});
        fillMask_->SetSize({0, 0});
        return;
    }
    const Engine::Vector3 side{-d.y / length * width_, d.x / length * width_, 0};
    const Engine::Vector3 back{d.x / length * width_, d.y / length * width_, 0};
    // Only the start is pushed back, to cover the line's beginning; the head's edge stays exact,
    // as the filled look must end there.
    const Engine::Vector3 start = from - back;
    maskCorners_ = {start - side, head - side, head + side, start + side};
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    fillMask_->SetShape(maskCorners_, kQuad);
}

// The mask and trail keep last frame's state until End, which needs it to tell a fill that starts
// from one that goes on.
void KVTSagaMapPathFill::Begin() {
    path_->ClearLines();
    fillingLocked_->ClearLines();
    fillingFilled_->ClearLines();
    filling_ = false;
}

void KVTSagaMapPathFill::AddSegment(Engine::Vector3 a, Engine::Vector3 b, float fill,
                                    Engine::Color locked, Engine::Color filled) {
    // Strictly between: 0 and below draws whole as locked, 1 and above whole as filled. A fill of
    // 0.25 from (0, 0) to (4, 0) puts the head at (1, 0).
    if (fill > 0.0f && fill < 1.0f) {
        // Both looks whole; the mask swept from the start to the fill's head
        // shows the filled one, the trail rides the head.
        const Engine::Vector3 head = a + (b - a) * fill;
        // There is one mask and one trail for the whole path, so at most one segment a frame may
        // be partly filled; a second would take both from the first.
        filling_ = true;
        fillingLocked_->AddLine(a, b, locked);
        fillingFilled_->AddLine(a, b, filled);
        SweepFillMask(a, head);
        fillHead_->GetTransform().SetLocalPosition({head.x, head.y, 0.5f});
        return;
    }
    path_->AddLine(a, b, fill >= 1.0f ? filled : locked);
}

void KVTSagaMapPathFill::AddCurve(const Common::KVTBezierPath& curve, Engine::Vector3 offset,
                                  float fill, Engine::Color locked, Engine::Color filled) {
    // A length of 2.3 gives 19 steps and a length of 10 is held to 64. The lower bound of 1 keeps
    // the division by `steps` valid for a curve of no length.
    const int steps =
        std::clamp(static_cast<int>(std::ceil(curve.totalCurveLength() * CURVE_STEPS_PER_UNIT)), 1,
                   MAX_CURVE_STEPS);
    const bool filling = fill > 0.0f && fill < 1.0f;
    // The samples at even shares of the length; while filling, the head is
    // one of them so the band ends exactly there.
    samples_.clear();
    std::size_t head = 0;
    // A whole segment has no head to place, so it gets the even samples alone.
    bool headPlaced = !filling;
    for (int k = 0; k <= steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        // With 4 steps and a fill of 0.3 the samples fall at 0, 0.25, 0.3, 0.5, 0.75 and 1, and
        // the head is index 2. The last share is exactly 1, above any partial fill, so a head is
        // always found.
        if (!headPlaced && t > fill) {
            samples_.push_back(curve.GetPointOnPath(fill) + offset);
            head = samples_.size() - 1;
            headPlaced = true;
        }
        samples_.push_back(curve.GetPointOnPath(t) + offset);
        // A head that falls on an even share uses that sample, so no point is doubled.
        if (!headPlaced && t == fill) {
            head = samples_.size() - 1;
            headPlaced = true;
        }
    }
    if (!filling) {
        const Engine::Color colour = fill >= 1.0f ? filled : locked;
        for (std::size_t k = 1; k < samples_.size(); ++k)
            path_->AddLine(samples_[k - 1], samples_[k], colour);
        return;
    }
    filling_ = true;
    // Both looks run past the head to the curve's end; the mask alone parts them.
    for (std::size_t k = 1; k < samples_.size(); ++k) {
        fillingLocked_->AddLine(samples_[k - 1], samples_[k], locked);
        fillingFilled_->AddLine(samples_[k - 1], samples_[k], filled);
    }
    SweepFillMaskAlong(head);
    const Engine::Vector3 at = samples_[head];
    fillHead_->GetTransform().SetLocalPosition({at.x, at.y, 0.5f});
}

// Reads the points AddCurve has just gathered, so it must run after they are complete.
void KVTSagaMapPathFill::SweepFillMaskAlong(std::size_t headIndex) {
    bandCorners_.clear();
    bandTriangles_.clear();
    if (headIndex == 0) {
        fillMask_->SetShape({}, {});
        fillMask_->SetSize({0, 0});
        return;
    }
    // Each sample's two band corners, across the direction at that sample.
    for (std::size_t k = 0; k <= headIndex; ++k) {
        // The first sample has none before it and takes its direction from the next; the others
        // look back to the one before.
        const Engine::Vector3 a = samples_[k == 0 ? 0 : k - 1];
        const Engine::Vector3 b = samples_[k == 0 ? 1 : k];
        const Engine::Vector3 d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Two samples at the same place give a zero direction: the band narrows to a point there
        // instead of dividing by zero.
        const Engine::Vector3 unit =
            length > 0.0f ? Engine::Vector3{d.x / length, d.y / length, 0} : Engine::Vector3{};
        const Engine::Vector3 side{-unit.y * width_, unit.x * width_, 0};
        const Engine::Vector3 p = k == 0 ? samples_[0] - unit * width_ : samples_[k];
        bandCorners_.push_back(p - side);
        bandCorners_.push_back(p + side);
    }
    // Sample k owns corners 2k and 2k + 1, and each pair of neighbours makes two triangles. For k
    // = 1 these are 2, 4, 5 and 2, 5, 3.
    for (int k = 0; k < static_cast<int>(headIndex); ++k) {
        const int i = 2 * k;
        for (int v : {i, i + 2, i + 3, i, i + 3, i + 1}) bandTriangles_.push_back(v);
    }
    fillMask_->SetShape(bandCorners_, bandTriangles_);
}

void KVTSagaMapPathFill::End() {
    fillMask_->GetObject().SetActive(filling_);
    // Tested before `emitting` is set below: when a fill begins, the head has already moved to its
    // new place, and clearing drops points left from the old one.
    if (filling_ && !trail_->emitting) trail_->Clear();
    trail_->emitting = filling_;
    if (!filling_) trail_->Clear();
}

}  // namespace KVT::SagaMap
