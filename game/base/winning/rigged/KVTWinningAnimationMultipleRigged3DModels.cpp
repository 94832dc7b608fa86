#include "game/base/winning/rigged/KVTWinningAnimationMultipleRigged3DModels.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModel.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModelController.h"

namespace KVT::Common {

namespace {

// Moves by a world-space offset while the parent may be flat (the figures
// start from a scale of 0 in y): the offset is turned and scaled into the
// parent's space axis by axis, leaving out the axes it has flattened.
void MoveInWorld(Engine::Transform& t, const Engine::Transform* parent, Engine::Vector3 delta) {
    if (!parent) {
        t.SetLocalPosition(t.LocalPosition() + delta);
        return;
    }
    Engine::Vector3 d = parent->Rotation().Inverse() * delta;
    const Engine::Vector3 s = parent->LossyScale();
    d = {s.x != 0 ? d.x / s.x : 0.0f, s.y != 0 ? d.y / s.y : 0.0f, s.z != 0 ? d.z / s.z : 0.0f};
    t.SetLocalPosition(t.LocalPosition() + d);
}

}  // namespace

KVTWinningAnimationMultipleRigged3DModels::KVTWinningAnimationMultipleRigged3DModels(
    KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect, Engine::Rect cardRect,
    const std::vector<Part>& parts, float sensorMultiplier)
    : KVTWinningAnimationBase(deck, playfieldRect, screenRect, cardRect),
      cameraSensorSizeMultiplier(sensorMultiplier) {
    for (const Part& p : parts) {
        auto part = std::make_shared<KVTWinningAnimationRigged3DModel>(
            deck, playfieldRect, screenRect, cardRect, p.prefabPath, p.clipPath,
            p.loopAnimationForTime, p.modelYRotation);
        animationDuration = winningAnimationRigged3DModels.empty()
                                ? part->GetDuration()
                                : std::min(animationDuration, part->GetDuration());
        winningAnimationRigged3DModels.push_back(std::move(part));
    }
    partTimers_.resize(winningAnimationRigged3DModels.size());
}

void KVTWinningAnimationMultipleRigged3DModels::setDisplayingPreview(bool value) {
    _isDisplayingPreview = value;
    for (auto& part : winningAnimationRigged3DModels) part->setDisplayingPreview(value);
}

void KVTWinningAnimationMultipleRigged3DModels::Initialize(KVTDeck* deck,
                                                           Engine::Rect playfieldRect,
                                                           Engine::Rect screenRect,
                                                           Engine::Rect cardRect) {
    KVTWinningAnimationBase::Initialize(deck, playfieldRect, screenRect, cardRect);
    for (auto& part : winningAnimationRigged3DModels)
        part->Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationMultipleRigged3DModels::StartSequence(std::function<void()> onComplete) {
    if (isRunning) return;
    KVTWinningAnimationBase::StartSequence(std::move(onComplete));
    isRunning = true;
    SetAllCardsVisibility(false, false);
    animationsCompleted = 0;
    for (std::size_t i = 0; i < winningAnimationRigged3DModels.size(); ++i) {
        auto& part = winningAnimationRigged3DModels[i];
        part->setCenterOnRectParameters(centerOnRectParameters());
        part->StartSequence([this] { CompleteSequence(); });
        auto* c = part->controller();
        if (!c) continue;
        // Holds for outros started later (a cancel's), not the one just planned.
        c->outroSlideDistance = 8.0f;
        if (animationDuration < part->GetDuration()) {
            std::weak_ptr<KVTWinningAnimationRigged3DModel> weak = part;
            partTimers_[i].Start(animationDuration - c->GetOutroTime(), [weak] {
                if (auto p = weak.lock(); p && p->isRunning) p->CancelSequence(true, false);
            });
        }
    }
    if (winningAnimationRigged3DModels.empty()) return;
    auto* first = winningAnimationRigged3DModels.front()->controller();
    if (!first || !first->animationCamera.Get()) return;
    first->physicalCamera.sensorSize =
        first->physicalCamera.sensorSize * cameraSensorSizeMultiplier;
    first->physicalCamera.ApplyTo(first->animationCamera->Settings());
    for (std::size_t i = 1; i < winningAnimationRigged3DModels.size(); ++i)
        if (auto* c = winningAnimationRigged3DModels[i]->controller();
            c && c->animationCamera.Get())
            c->animationCamera->SetEnabled(false);
    // A quarter of the visible width at the figures' depth: the camera's
    // distance in front of its figure's root.
    const float z = first->animationCamera->GetTransform().LocalPosition().z;
    const float focal = first->physicalCamera.focalLength;
    const float b = focal > 0 ? -0.25f * first->physicalCamera.sensorSize.x * z / focal : 0.0f;
    for (std::size_t i = 0; i < winningAnimationRigged3DModels.size() && i < 2; ++i) {
        auto* c = winningAnimationRigged3DModels[i]->controller();
        if (!c || !c->rigged3DModelTransform.Get()) continue;
        Engine::Object* root = c->parentTransform.Get();
        MoveInWorld(c->rigged3DModelTransform->GetTransform(),
                    root ? &root->GetTransform() : nullptr, {i == 0 ? -b : b, 0.0f, 0.0f});
    }
}

void KVTWinningAnimationMultipleRigged3DModels::DoUpdate(KVTTimeVals timeVals) {
    KVTWinningAnimationBase::DoUpdate(timeVals);
    for (auto& timer : partTimers_) timer.Advance(timeVals.deltaRealTime());
    // A part may end the step from its update; the list itself stays.
    for (std::size_t i = 0; i < winningAnimationRigged3DModels.size(); ++i)
        if (auto& part = winningAnimationRigged3DModels[i]; part->isRunning)
            part->DoUpdate(timeVals);
}

void KVTWinningAnimationMultipleRigged3DModels::CompleteSequence() {
    ++animationsCompleted;
    // After a cancel the step has already ended: the parts' slide-outs
    // finish after it, and the table is the next step's by then.
    if (isRunning && animationsCompleted == static_cast<int>(winningAnimationRigged3DModels.size()))
        KVTWinningAnimationBase::Cleanup(true);
}

void KVTWinningAnimationMultipleRigged3DModels::CancelSequence(bool performCallback,
                                                               bool immediate) {
    KVTWinningAnimationBase::Cleanup(performCallback);
    for (auto& timer : partTimers_) timer.Stop();
    for (auto& part : winningAnimationRigged3DModels)
        part->CancelSequence(performCallback, immediate);
    // The step has ended, so nothing runs this animation's frames any more:
    // the parts slide out on the world's frames, even once it has gone.
    for (auto& part : winningAnimationRigged3DModels) part->FinishOutroOnItsOwn();
}

}  // namespace KVT::Common
