/*
 * Declares tweeners that share one colour interpolation and differ in where the result goes. A
 * constructor or GetPooledTween forwards to Init, which sets the timing, the two colours and the
 * target; each step then runs the virtual PerformTween, which computes _value and applies it.
 * Targets are held without ownership, through a handle or a weak pointer, so a tween never keeps
 * its target alive and skips the step once it is gone.
 */
#pragma once
// The colour tweeners: a plain colour value, a UI graphic's colour, a
// material's main or named colour, and every vertex colour of a mesh. Each step
// interpolates the four channels with the factor clamped to 0..1.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
// Declarations are enough here because the header just holds weak pointers to these types and
// passes them by reference or pointer.
class Material;
class Mesh;
}  // namespace Engine

namespace KVT::UI {

// Usable by itself when the caller wants to read value() and apply the colour elsewhere; it is
// also the base that the target versions extend.
class KVTColorTweener : public KVTTweenerBase, public KVTIValueTweener<Engine::Color> {
public:
    KVTColorTweener() = default;
    KVTColorTweener(Engine::Color argFrom, Engine::Color argTo, KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTColorTweener> GetPooledTween(Engine::Color argFrom,
                                                           Engine::Color argTo,
                                                           KVT_TWEEN_TIMING_PARAMS) {
        // Takes the same arguments as the constructor and reaches the same Init, but on an
        // instance fetched for reuse.
        return FetchAndInit<KVTColorTweener>(argFrom, argTo, KVT_TWEEN_TIMING_ARGS);
    }
    void Init(Engine::Color argFrom, Engine::Color argTo, KVT_TWEEN_TIMING_DEFS);
    // Overridden again in each concrete subclass so that *this has the exact type, and the
    // instance goes back under that type.
    void ReturnToPool() override { ReturnToPoolOf(*this); }

    Engine::Color from() const override { return _from; }
    // Changing an end point leaves _value alone; the new colour shows at the next step.
    void setFrom(Engine::Color v) override { _from = v; }
    Engine::Color to() const override { return _to; }
    void setTo(Engine::Color v) override { _to = v; }
    Engine::Color value() const override { return _value; }

protected:
    void PerformTween(float factor, bool isFinished) override;

    Engine::Color _from;
    Engine::Color _to;
    // Result of the latest step. Init does not reset it, so value() is meaningful once a step has
    // run.
    Engine::Color _value;
};

// Colours a UI graphic through a handle, which gives null once the graphic has been destroyed.
class KVTUIGraphicColorTweener : public KVTColorTweener,
                                 public KVTITargetTweener<Engine::UI::Graphic> {
public:
    KVTUIGraphicColorTweener() = default;
    KVTUIGraphicColorTweener(Engine::Color argFrom, Engine::Color argTo,
                             Engine::UI::Graphic* argTarget, KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTUIGraphicColorTweener> GetPooledTween(Engine::Color argFrom,
                                                                    Engine::Color argTo,
                                                                    Engine::UI::Graphic* argTarget,
                                                                    KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTUIGraphicColorTweener>(argFrom, argTo, argTarget,
                                                      KVT_TWEEN_TIMING_ARGS);
    }
    // Declaring this overload hides the base Init, so the using-declaration below brings it back.
    // That shorter form resets timing and colours but leaves the current target in place.
    void Init(Engine::Color argFrom, Engine::Color argTo, Engine::UI::Graphic* argTarget,
              KVT_TWEEN_TIMING_DEFS) {
        KVTColorTweener::Init(argFrom, argTo, KVT_TWEEN_TIMING_ARGS);
        _target = argTarget;
    }
    using KVTColorTweener::Init;
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    void CleanupTweenForReuse() override;
    Engine::UI::Graphic* target() const override { return _target.Get(); }
    // Redirects a running tween: the next step colours the new graphic, while the old one keeps
    // the last colour it was given.
    void setTarget(Engine::UI::Graphic* argTarget) { _target = argTarget; }

protected:
    void PerformTween(float factor, bool isFinished) override;

private:
    Engine::Handle<Engine::UI::Graphic> _target;
};

// Holds the material for the main-colour and named-colour versions, which add their own Init and
// the write to the material.
class KVTMaterialTweenerBase : public KVTColorTweener, public KVTITargetTweener<Engine::Material> {
public:
    // The temporary lock ends with this call, so the raw pointer is valid just as long as some
    // other owner keeps the material.
    Engine::Material* target() const override { return _target.lock().get(); }

protected:
    // Shared by the Init methods of both subclasses. It has its own name so that those methods can
    // differ in their parameters.
    void InitMaterial(Engine::Color argFrom, Engine::Color argTo,
                      const std::shared_ptr<Engine::Material>& argTarget, KVT_TWEEN_TIMING_DEFS) {
        KVTColorTweener::Init(argFrom, argTo, KVT_TWEEN_TIMING_ARGS);
        _target = argTarget;
    }
    // Weak so that a running or pooled tween does not prolong the material's life.
    std::weak_ptr<Engine::Material> _target;
};

// The material's main colour ("_Color").
class KVTMaterialColorTweener : public KVTMaterialTweenerBase {
public:
    KVTMaterialColorTweener() = default;
    KVTMaterialColorTweener(Engine::Color argFrom, Engine::Color argTo,
                            const std::shared_ptr<Engine::Material>& argTarget,
                            KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTMaterialColorTweener> GetPooledTween(
        Engine::Color argFrom, Engine::Color argTo,
        const std::shared_ptr<Engine::Material>& argTarget, KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTMaterialColorTweener>(argFrom, argTo, argTarget,
                                                     KVT_TWEEN_TIMING_ARGS);
    }
    void Init(Engine::Color argFrom, Engine::Color argTo,
              const std::shared_ptr<Engine::Material>& argTarget, KVT_TWEEN_TIMING_DEFS) {
        InitMaterial(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    void ReturnToPool() override { ReturnToPoolOf(*this); }

protected:
    void PerformTween(float factor, bool isFinished) override;
};

// Writes the colour to the property named by colorPropertyId. The name is read at each step, so
// changing it moves the following steps to another property.
class KVTMaterialColorNamedTweener : public KVTMaterialTweenerBase {
public:
    KVTMaterialColorNamedTweener() = default;
    KVTMaterialColorNamedTweener(Engine::Color argFrom, Engine::Color argTo,
                                 const std::shared_ptr<Engine::Material>& argTarget,
                                 std::string propertyName, KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, argTarget, std::move(propertyName), KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTMaterialColorNamedTweener> GetPooledTween(
        Engine::Color argFrom, Engine::Color argTo,
        const std::shared_ptr<Engine::Material>& argTarget, std::string propertyName,
        KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTMaterialColorNamedTweener>(
            argFrom, argTo, argTarget, std::move(propertyName), KVT_TWEEN_TIMING_ARGS);
    }
    void Init(Engine::Color argFrom, Engine::Color argTo,
              const std::shared_ptr<Engine::Material>& argTarget, std::string propertyName,
              KVT_TWEEN_TIMING_DEFS) {
        InitMaterial(argFrom, argTo, argTarget, KVT_TWEEN_TIMING_ARGS);
        colorPropertyId = std::move(propertyName);
    }
    void ReturnToPool() override { ReturnToPoolOf(*this); }

    // The engine addresses material properties by name.
    std::string colorPropertyId;

protected:
    void PerformTween(float factor, bool isFinished) override;
};

// Gives all vertices the same colour, so colours the mesh had before are overwritten at the first
// step.
class KVTVertexColorTweener : public KVTColorTweener, public KVTITargetTweener<Engine::Mesh> {
public:
    KVTVertexColorTweener() = default;
    KVTVertexColorTweener(Engine::Color argFrom, Engine::Color argTo,
                          const std::shared_ptr<Engine::Mesh>& mesh, KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, mesh, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTVertexColorTweener> GetPooledTween(
        Engine::Color argFrom, Engine::Color argTo, const std::shared_ptr<Engine::Mesh>& mesh,
        KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTVertexColorTweener>(argFrom, argTo, mesh, KVT_TWEEN_TIMING_ARGS);
    }
    // Throws std::invalid_argument without a mesh.
    void Init(Engine::Color argFrom, Engine::Color argTo, const std::shared_ptr<Engine::Mesh>& mesh,
              KVT_TWEEN_TIMING_DEFS);
    using KVTColorTweener::Init;
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    // Empties the buffer and drops the mesh, so a pooled instance must go through Init before it
    // can colour anything again.
    void CleanupTweenForReuse() override;
    Engine::Mesh* target() const override { return _target.lock().get(); }

protected:
    void PerformTween(float factor, bool isFinished) override;

private:
    std::weak_ptr<Engine::Mesh> _target;
    // Kept between steps so that a step refills the existing buffer instead of allocating one per
    // frame.
    std::vector<Engine::Color> vertexColors;
};

}  // namespace KVT::UI
