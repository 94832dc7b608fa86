#pragma once
// An Animator on a scene object: each frame it advances by the frame's real
// step and writes its pose into the object and its children. It plays only
// while enabled on an active object; disabling keeps its state and time.
//
// Data field: "controller" (written as in AnimatorControllerField.h).
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace Engine::Anim {

class AnimatorComponent : public Component {
public:
    static void DescribeFields(FieldTable<AnimatorComponent>& t);

    Animator& GetAnimator() { return animator_; }
    const Animator& GetAnimator() const { return animator_; }
    void SetController(std::shared_ptr<const AnimatorController> controller) {
        animator_.SetController(std::move(controller));
    }
    // Able to play now: a controller, and enabled on an active object.
    bool IsInitialized() const { return animator_.HasController() && IsActiveAndEnabled(); }

protected:
    void OnFrame() override;

private:
    Animator animator_;
};

}  // namespace Engine::Anim
