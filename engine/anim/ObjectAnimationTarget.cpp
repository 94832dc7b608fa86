/*
 * Carries the values of a sampled clip into a scene object. A track path is resolved from the root
 * handle to one object, which is stored in the single writer child_; the writer sends the three
 * local transform vectors to the Transform and everything else to the components that take
 * animated values. Finish writing to a target from FindTarget before the next lookup, because each
 * successful lookup repoints that same writer, including the lookups made by the root's own
 * setters.
 */
#include "engine/anim/ObjectAnimationTarget.h"

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/Object.h"

namespace Engine::Anim {
namespace {

template <typename Fn>
void ForEachAnimated(Object& object, Fn fn) {
    // By index: a component could add or remove components while it takes a value.
    const auto components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* animated = dynamic_cast<AnimatedProperties*>(&components[i])) fn(*animated);
    }
}

}  // namespace

ObjectAnimationTarget::ObjectAnimationTarget(Object& object) : root_(object.GetHandle()) {}

AnimationTarget* ObjectAnimationTarget::FindTarget(std::string_view path) {
    Object* root = root_.Get();
    if (!root) return nullptr;
    child_.object = path.empty() ? root : root->FindChild(path);
    return child_.object ? &child_ : nullptr;
}

void ObjectAnimationTarget::SetFloat(AnimProperty property, float value) {
    // The empty path resolves to the root again: this drops the value if the object is gone, and
    // points child_ back at the root after a track wrote to a child.
    if (FindTarget({})) child_.SetFloat(property, value);
}

void ObjectAnimationTarget::SetVector(AnimProperty property, Vector3 value) {
    if (FindTarget({})) child_.SetVector(property, value);
}

void ObjectAnimationTarget::SetColor(AnimProperty property, Color value) {
    if (FindTarget({})) child_.SetColor(property, value);
}

void ObjectAnimationTarget::Writer::SetFloat(AnimProperty property, float value) {
    ForEachAnimated(*object, [&](AnimatedProperties& a) { a.SetAnimatedFloat(property, value); });
}

void ObjectAnimationTarget::Writer::SetVector(AnimProperty property, Vector3 value) {
    Transform& t = object->GetTransform();
    switch (property) {
        case AnimProperty::LocalPosition:
            t.SetLocalPosition(value);
            return;
        case AnimProperty::LocalEulerAngles:
            t.SetLocalEulerAngles(value);
            return;
        case AnimProperty::LocalScale:
            t.SetLocalScale(value);
            return;
        // Any other vector, such as SizeDelta, is not the transform's and goes on to the
        // components.
        default:
            break;
    }
    ForEachAnimated(*object, [&](AnimatedProperties& a) { a.SetAnimatedVector(property, value); });
}

void ObjectAnimationTarget::Writer::SetColor(AnimProperty property, Color value) {
    ForEachAnimated(*object, [&](AnimatedProperties& a) { a.SetAnimatedColor(property, value); });
}

}  // namespace Engine::Anim
