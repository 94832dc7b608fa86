/*
 * Each frame hands its real time step to Turn, which advances the object's z angle.
 */
#include "services/crosspromo/RotateOverTime.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Quorvant::RDT {

void RotateOverTime::DescribeFields(Engine::FieldTable<RotateOverTime>& t) {
    t.Field("RotationSpeed", &RotateOverTime::RotationSpeed);
}

void RotateOverTime::Turn(float seconds) {
    auto& transform = GetObject().GetTransform();
    // At speed 90, half a second takes z from 10 to 55; x and y are set to 0.
    const float z = transform.LocalEulerAngles().z + RotationSpeed * seconds;
    transform.SetLocalEulerAngles({0.0f, 0.0f, z});
}

void RotateOverTime::OnFrame() {
    Turn(GetObject().GetWorld().Clock().RealStepF());
}

}  // namespace Quorvant::RDT
