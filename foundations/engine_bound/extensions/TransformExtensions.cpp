/*
 * Edits positions by reading the whole vector, replacing one coordinate and writing it back, in
 * world or parent space, and reverses children by swapping pairs from the ends inward.
 */
#include "foundations/engine_bound/extensions/TransformExtensions.h"

namespace KVT::Extensions {

void SetPositionX(Engine::Transform& t, float argX) {
    Engine::Vector3 p = t.Position();
    p.x = argX;
    t.SetPosition(p);
}
void SetPositionY(Engine::Transform& t, float argY) {
    Engine::Vector3 p = t.Position();
    p.y = argY;
    t.SetPosition(p);
}
void SetPositionZ(Engine::Transform& t, float argZ) {
    Engine::Vector3 p = t.Position();
    p.z = argZ;
    t.SetPosition(p);
}
void SetPosition(Engine::Transform& t, float argX, float argY, float argZ) {
    t.SetPosition({argX, argY, argZ});
}
void SetLocalPositionX(Engine::Transform& t, float argX) {
    Engine::Vector3 p = t.LocalPosition();
    p.x = argX;
    t.SetLocalPosition(p);
}
void SetLocalPositionY(Engine::Transform& t, float argY) {
    Engine::Vector3 p = t.LocalPosition();
    p.y = argY;
    t.SetLocalPosition(p);
}
void SetLocalPositionZ(Engine::Transform& t, float argZ) {
    Engine::Vector3 p = t.LocalPosition();
    p.z = argZ;
    t.SetLocalPosition(p);
}
void SetLocalPosition(Engine::Transform& t, float argX, float argY, float argZ) {
    t.SetLocalPosition({argX, argY, argZ});
}

// Swaps n / 2 pairs; with an odd count the middle child keeps its place.
void ReverseChildOrdering(Engine::Object& argTransform) {
    const std::size_t n = argTransform.ChildCount();
    if (n < 2) return;
    for (std::size_t i = 0; i < n / 2; ++i) {
        // Both references are taken before either move, because the first move shifts the indices
        // between. For A B C D, moving A to 3 gives B C D A, then D to 0 gives D B C A, and the
        // next pass ends at D C B A.
        Engine::Object& front = argTransform.Child(i);
        Engine::Object& back = argTransform.Child(n - 1 - i);
        front.SetSiblingIndex(n - 1 - i);
        back.SetSiblingIndex(i);
    }
}

}  // namespace KVT::Extensions
