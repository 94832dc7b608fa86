#pragma once
// A small state machine that plays the states of a controller. One state is
// current; Update advances it, writes its pose into the target, raises the
// clip events it passes and the state's update callback, and then follows the
// first transition whose conditions hold. Callbacks report entering a state
// (value 0), each frame in it (its normalised time modulo 1, while it loops or
// has not yet run past its end) and leaving it (value 1). A state without a
// clip, or with a clip of no length, lasts one second. A callback or event
// handler that throws is logged and the animator goes on. A callback may play
// another state; the state it plays wins over the one that was being entered.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace Engine::Anim {

class Animator {
public:
    enum class StatePhase { Enter, Update, Exit };
    using StateCallback = std::function<void(StatePhase phase, int stateHash, float value)>;
    using EventHandler = std::function<void(const AnimationEvent&)>;
    using ListenerId = std::uint64_t;

    // The hash by which states are also known (32-bit FNV-1a of the name).
    static int StringToHash(std::string_view name);

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) {
        SetController(std::move(controller));
    }

    // Replaces the controller: no state is current and the parameters take
    // their defaults. No exit callback runs for the state that was current.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const { return controller_ != nullptr; }
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    int ClipCount() const { return controller_ ? controller_->ClipCount() : 0; }

    // Unknown parameters read false / 0 and are not written (a warning is logged).
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    // Leaves the current state (exit callback) and enters the named one at
    // `normalizedTime` (enter callback). False for an unknown state.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    bool Play(int stateHash, float normalizedTime = 0.0f);
    // The same on a layer of the controller. Its states form one layer, 0:
    // a state asked for on another layer is refused (false, a warning), as
    // an unknown state is.
    bool Play(std::string_view stateName, int layer, float normalizedTime);
    bool Play(int stateHash, int layer, float normalizedTime);

    void Update(float seconds, AnimationTarget& target);

    // 0 and "" while no state is current.
    int CurrentStateHash() const;
    const std::string& CurrentStateName() const;
    float CurrentNormalizedTime() const;
    bool IsCurrentStateLooping() const;

    ListenerId AddStateListener(StateCallback callback);
    void RemoveStateListener(ListenerId id);
    void SetEventHandler(EventHandler handler) { onEvent_ = std::move(handler); }

private:
    const AnimatorState* Current() const;
    float StateLength() const;
    float NormalizedTime() const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Enter(std::size_t index, float normalizedTime);
    // Runs every listener; false when one of them changed the state (the
    // frame's work for the old state then stops).
    bool Notify(StatePhase phase, int hash, float value);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> hashes_;  // per state of the controller
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t current_ = kNone;
    std::size_t IndexOf(std::string_view name) const;
    float time_ = 0.0f;
    bool fresh_ = false;  // just entered: events at the start time are still due
    std::uint64_t changes_ = 0;

    struct Listener {
        ListenerId id;
        StateCallback callback;
        bool removed;
    };
    std::vector<Listener> listeners_;
    std::vector<Listener> addedListeners_;
    ListenerId nextListener_ = 0;
    int notifying_ = 0;  // depth of listener calls: the list then only grows afterwards
    EventHandler onEvent_;
    std::vector<const AnimationEvent*> passed_;
};

}  // namespace Engine::Anim
