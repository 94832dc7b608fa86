#pragma once
// One-coordinate edits of an object's world and local positions, and
// reversing the order of its children.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace KVT::Extensions {

void SetPositionX(Engine::Transform& argTransform, float argX);
void SetPositionY(Engine::Transform& argTransform, float argY);
void SetPositionZ(Engine::Transform& argTransform, float argZ);
void SetPosition(Engine::Transform& argTransform, float argX, float argY, float argZ);
void SetLocalPositionX(Engine::Transform& argTransform, float argX);
void SetLocalPositionY(Engine::Transform& argTransform, float argY);
void SetLocalPositionZ(Engine::Transform& argTransform, float argZ);
void SetLocalPosition(Engine::Transform& argTransform, float argX, float argY, float argZ);

// The object's children end in reverse sibling order.
void ReverseChildOrdering(Engine::Object& argTransform);

}  // namespace KVT::Extensions
