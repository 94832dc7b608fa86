#include "events/sagamap/KVTSagaMapPathFill.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TrailRenderer.h"
#include "events/sagamap/KVTSagaMapNeedComponent.h"

namespace KVT::SagaMap {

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

void KVTSagaMapPathFill::SweepFillMask(Engine::Vector3 from, Engine::Vector3 head) {
    const Engine::Vector3 d = head - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.0f) {
        fillMask_->SetShape({}, {});
        fillMask_->SetSize({0, 0});
        return;
    }
    const Engine::Vector3 side{-d.y / length * width_, d.x / length * width_, 0};
    const Engine::Vector3 back{d.x / length * width_, d.y / length * width_, 0};
    const Engine::Vector3 start = from - back;
    maskCorners_ = {start - side, head - side, head + side, start + side};
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    fillMask_->SetShape(maskCorners_, kQuad);
}

void KVTSagaMapPathFill::Begin() {
    path_->ClearLines();
    fillingLocked_->ClearLines();
    fillingFilled_->ClearLines();
    filling_ = false;
}

void KVTSagaMapPathFill::AddSegment(Engine::Vector3 a, Engine::Vector3 b, float fill,
                                    Engine::Color locked, Engine::Color filled) {
    if (fill > 0.0f && fill < 1.0f) {
        // Both looks whole; the mask swept from the start to the fill's head
        // shows the filled one, the trail rides the head.
        const Engine::Vector3 head = a + (b - a) * fill;
        filling_ = true;
        fillingLocked_->AddLine(a, b, locked);
        fillingFilled_->AddLine(a, b, filled);
        SweepFillMask(a, head);
        fillHead_->GetTransform().SetLocalPosition({head.x, head.y, 0.5f});
        return;
    }
    path_->AddLine(a, b, fill >= 1.0f ? filled : locked);
}

void KVTSagaMapPathFill::End() {
    fillMask_->GetObject().SetActive(filling_);
    if (filling_ && !trail_->emitting) trail_->Clear();
    trail_->emitting = filling_;
    if (!filling_) trail_->Clear();
}

}  // namespace KVT::SagaMap
