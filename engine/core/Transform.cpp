/*
 * Keeps local values and derives the world pose lazily: setters store a value and mark the subtree
 * dirty, and world getters call Refresh before reading the caches. Refreshing cleans the ancestors
 * too, so a clean transform has no dirty one above it; MarkChanged relies on that.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace Engine {

const Transform* Transform::ParentTransform() const {
    const Object* p = owner_->Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::MarkChanged() {
    ++changeCount_;
    // A dirty transform has only dirty ones below it, so the walk stops here.
    if (dirty_) return;
    dirty_ = true;
    for (Object& child : owner_->Children()) child.GetTransform().MarkChanged();
}

// Works up to the nearest clean ancestor, then fills the caches on the way back down. The parent
// must be refreshed first, because its cached fields are read directly.
void Transform::Refresh() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (const Transform* p = ParentTransform()) {
        p->Refresh();
        localToWorld_ = p->localToWorld_ * local;
        worldRotation_ = p->worldRotation_ * localRotation_;
        // Multiplied axis by axis: a parent scale of 2 and a local scale of 3 give 6.
        lossyScale_ = Vector3::Scale(p->lossyScale_, localScale_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.Normalized();
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = q.Normalized();
    MarkChanged();
}

Vector3 Transform::Position() const {
    return LocalToWorld().GetPosition();
}

Quaternion Transform::Rotation() const {
    Refresh();
    return worldRotation_;
}

Vector3 Transform::LossyScale() const {
    Refresh();
    return lossyScale_;
}

const Matrix4x4& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld_;
}

// The point is turned into the parent's space: with an unrotated, unscaled parent at x = 10, a
// world x of 12 is stored as 2.
void Transform::SetPosition(Vector3 p) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    const Transform* parent = ParentTransform();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * q : q);
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return WorldToLocal().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return WorldToLocal().MultiplyVector(v);
}

}  // namespace Engine
