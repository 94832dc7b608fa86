#pragma once
// Behaviour attached to an Object. The engine calls the protected hooks:
//   OnCreated   once, the first time the object is active in the hierarchy
//               (at once when added to an active object);
//   OnEnabled   each time the component becomes enabled on an active object;
//   OnStart     once, at the start of the first frame in which it is enabled;
//   OnFrame     every frame while enabled, after every pending OnStart;
//   OnEndOfFrame every frame while enabled, after all OnFrame calls;
//   OnDisabled  when disabled, its object deactivated, or before destruction;
//   OnDestroyed once, when destroyed, if OnCreated was called;
//   OnPause, OnFocus, OnQuit when the app is paused or resumed, gains or
//               loses focus, or is about to quit (enabled components only).
// Every hook is guarded: an exception is logged and the frame goes on.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Tracked.h"

namespace Engine {

class Object;
class Transform;
class World;

class Component : public Tracked {
public:
    ~Component() override;

    Object& GetObject() const { return *owner_; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const { return live_; }
    bool IsDestroyPending() const { return destroyPending_; }

    Handle<Component> GetHandle() { return Handle<Component>(this); }

protected:
    Component() = default;

    virtual void OnCreated() {}
    virtual void OnStart() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnFrame() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDestroyed() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class World;
    friend class Object;

    Object* owner_ = nullptr;
    std::uint32_t listIndex_ = 0;  // place in the world's component list
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool destroyPending_ = false;
};

}  // namespace Engine
