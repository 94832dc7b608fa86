#pragma once
// Spins its object about the screen axis: every frame the z angle grows by
// RotationSpeed (degrees per second) times that frame's time, so the turn
// keeps its speed whatever the frame rate.
//
// Data fields: "RotationSpeed" (default 1).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace Quorvant::RDT {

class RotateOverTime : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<RotateOverTime>& t);
    // One frame of `seconds` (the engine's frame step calls it with its time).
    void Turn(float seconds);

    float RotationSpeed = 1.0f;

protected:
    void OnFrame() override;
};

}  // namespace Quorvant::RDT
