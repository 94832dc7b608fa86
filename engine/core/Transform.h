#pragma once
// Position, rotation and scale of an Object relative to its parent, with the
// world pose derived on demand and cached until something above changes.
// World = parent world * TRS(local). The parent and children are the
// Object's (see Object::SetParent).
#include <cstdint>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Object;

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return *owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    // Euler angles in degrees (see Quaternion for the order), each in [0, 360).
    Vector3 LocalEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(Vector3 p, const Quaternion& q);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().ToEuler(); }
    // The world scale as the product of the local scales up the chain (exact
    // unless a parent is both rotated and scaled unevenly).
    Vector3 LossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    const Matrix4x4& LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vector3 TransformPoint(Vector3 p) const { return LocalToWorld().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const;
    // Directions are rotated only; vectors are rotated and scaled.
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Rotation().Inverse() * d; }
    Vector3 TransformVector(Vector3 v) const { return LocalToWorld().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    // Rises whenever this transform's world pose may have changed (its own
    // local values or any parent's, or a new parent). For caches.
    std::uint32_t ChangeCount() const { return changeCount_; }

private:
    friend class Object;
    explicit Transform(Object& owner) : owner_(&owner) {}

    // Invalidates the cached world pose here and below.
    void MarkChanged();
    void Refresh() const;
    const Transform* ParentTransform() const;

    Object* owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
    mutable Vector3 lossyScale_ = Vector3::One();
    mutable bool dirty_ = true;
    std::uint32_t changeCount_ = 0;
};

}  // namespace Engine
