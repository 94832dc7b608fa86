/*
 * Runs one state machine over a controller that it only reads. Update adds the frame's time to the
 * current state, lets its clip write the pose, runs the event handler and the listeners, and then
 * takes at most one transition. Play and transitions follow the same path: clear the current
 * state, report the exit, enter the next one. Handlers and listeners may call back into the
 * animator at these points, so a counter raised by each change of state or controller is compared
 * around the calls, and the remaining work is dropped once it has moved.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "foundations/logging/KVTLogger.h"

namespace Engine::Anim {

using KVT::Common::KVTLogger;

int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    // Bytes are taken as unsigned, because a sign-extended byte above 127 would flip the upper
    // bits of the hash. The result may be negative as an int: "a" hashes to 0xE40C292C, which is
    // -468965076.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// The parameter defaults are copied, so later SetBool and SetFloat calls change this animator's
// values and not the controller. Listeners and the event handler stay registered.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    hashes_.clear();
    bools_.clear();
    floats_.clear();
    if (controller_) {
        for (const AnimatorState& s : controller_->states) hashes_.push_back(StringToHash(s.name));
        bools_ = controller_->boolParameters;
        floats_ = controller_->floatParameters;
    }
    current_ = kNone;
    time_ = 0.0f;
    fresh_ = false;
    // Tells a Notify or Update still on the stack that the state it was working on is gone.
    ++changes_;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    if (it != bools_.end()) return it->second;
    KVTLogger::LogWarning("Animator: no bool parameter " + std::string(name));
    return false;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        KVTLogger::LogWarning("Animator: no bool parameter " + std::string(name));
        return;
    }
    it->second = value;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    if (it != floats_.end()) return it->second;
    KVTLogger::LogWarning("Animator: no float parameter " + std::string(name));
    return 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end()) {
        KVTLogger::LogWarning("Animator: no float parameter " + std::string(name));
        return;
    }
    it->second = value;
}

std::size_t Animator::IndexOf(std::string_view name) const {
    if (!controller_) return kNone;
    for (std::size_t i = 0; i < controller_->states.size(); ++i) {
        if (controller_->states[i].name == name) return i;
    }
    return kNone;
}

// Playing the state that is already current restarts it, with both its exit and its enter
// callback.
bool Animator::Play(std::string_view stateName, float normalizedTime) {
    const std::size_t index = IndexOf(stateName);
    if (index == kNone) {
        KVTLogger::LogWarning("Animator: no state " + std::string(stateName));
        return false;
    }
    if (current_ != kNone) {
        const int old = hashes_[current_];
        // Cleared before the callbacks run: a Play made from one of them then finds no state to
        // leave, so the old state's exit is not reported again.
        current_ = kNone;
        ++changes_;
        if (!Notify(StatePhase::Exit, old, 1.0f)) return true;  // the callback played on
    }
    // The index still fits the controller here, since replacing the controller in an exit callback
    // raises changes_ and returns above.
    Enter(index, normalizedTime);
    return true;
}

// If two names share a hash, the first state in controller order is played.
bool Animator::Play(int stateHash, float normalizedTime) {
    for (std::size_t i = 0; i < hashes_.size(); ++i) {
        if (hashes_[i] == stateHash) return Play(controller_->states[i].name, normalizedTime);
    }
    KVTLogger::LogWarning("Animator: no state with hash " + std::to_string(stateHash));
    return false;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != 0) {
        KVTLogger::LogWarning("Animator: no layer " + std::to_string(layer) + " for state " +
                              std::string(stateName));
        return false;
    }
    return Play(stateName, normalizedTime);
}

bool Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (layer != 0) {
        KVTLogger::LogWarning("Animator: no layer " + std::to_string(layer) +
                              " for the state with hash " + std::to_string(stateHash));
        return false;
    }
    return Play(stateHash, normalizedTime);
}

void Animator::Enter(std::size_t index, float normalizedTime) {
    current_ = index;
    // Needs current_ set first, as StateLength reads it. Entering a 4 second clip at 0.5 starts at
    // 2 seconds.
    time_ = normalizedTime * StateLength();
    fresh_ = true;
    ++changes_;
    Notify(StatePhase::Enter, hashes_[index], 0.0f);
}

const AnimatorState* Animator::Current() const {
    return current_ == kNone ? nullptr : &controller_->states[current_];
}

// The result is above zero even without a state or clip, so NormalizedTime can divide by it
// unchecked.
float Animator::StateLength() const {
    const AnimatorState* s = Current();
    const float length = s && s->clip ? s->clip->Length() : 0.0f;
    return length > 0.0f ? length : 1.0f;
}

float Animator::NormalizedTime() const {
    return time_ / StateLength();
}

int Animator::CurrentStateHash() const {
    return current_ == kNone ? 0 : hashes_[current_];
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    const AnimatorState* s = Current();
    return s ? s->name : none;
}

// Not wrapped: 5 seconds into a looping 2 second clip this gives 2.5.
float Animator::CurrentNormalizedTime() const {
    return current_ == kNone ? 0.0f : NormalizedTime();
}

bool Animator::IsCurrentStateLooping() const {
    const AnimatorState* s = Current();
    return s && s->clip && s->clip->IsLooping();
}

// A condition on an undeclared parameter fails, IsFalse included, and nothing is logged. An empty
// list holds, which lets a transition depend on its exit time alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        bool holds = false;
        switch (c.kind) {
            case AnimatorCondition::Kind::IsTrue:
            case AnimatorCondition::Kind::IsFalse: {
                auto it = bools_.find(c.parameter);
                holds =
                    it != bools_.end() && it->second == (c.kind == AnimatorCondition::Kind::IsTrue);
                break;
            }
            case AnimatorCondition::Kind::Greater:
            case AnimatorCondition::Kind::Less: {
                auto it = floats_.find(c.parameter);
                // Both comparisons are strict: a value equal to the threshold satisfies neither
                // Greater nor Less.
                holds = it != floats_.end() &&
                        (c.kind == AnimatorCondition::Kind::Greater ? it->second > c.threshold
                                                                    : it->second < c.threshold);
                break;
            }
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Update(float seconds, AnimationTarget& target) {
    if (!controller_ || controller_->states.empty()) return;
    // Handlers may replace the controller; its states and clips stay alive
    // until this update is over.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    if (current_ == kNone) {
        std::size_t index = IndexOf(controller_->defaultState);
        Enter(index == kNone ? 0 : index, 0.0f);
        // An enter callback may have replaced the controller, which ends this update. If it played
        // another state of the same controller, the update goes on with that state.
        if (current_ == kNone || controller_ != keep) return;
    }
    // Taken after Enter, so only changes made by the handlers and listeners below count.
    const std::uint64_t changes = changes_;
    const AnimatorState& state = controller_->states[current_];
    const int hash = hashes_[current_];

    const float from = time_;
    time_ += seconds * state.speed;
    passed_.clear();
    // With a negative speed time runs backwards: the pose is still sampled, but no events are
    // raised.
    if (state.clip && time_ >= from) {
        state.clip->ForEachEventBetween(from, time_, fresh_,
                                        [&](const AnimationEvent& e) { passed_.push_back(&e); });
    }
    fresh_ = false;
    if (state.clip) state.clip->Sample(time_, target);

    if (!passed_.empty() && onEvent_) {
        // Handlers run from a local list, because one that calls Update again would clear and
        // refill passed_ during the loop. Afterwards the storage is handed back to spare an
        // allocation on later frames.
        std::vector<const AnimationEvent*> batch;
        batch.swap(passed_);
        for (const AnimationEvent* e : batch) {
            try {
                onEvent_(*e);
            } catch (...) {
                KVTLogger::LogCurrentException("Animator", "animation event " + e->name);
            }
            if (changes_ != changes) return;
        }
        batch.clear();
        if (passed_.empty()) passed_.swap(batch);
    }

    const float normalized = NormalizedTime();
    const bool looping = state.clip && state.clip->IsLooping();
    // A state that does not loop stops reporting updates once past its end, yet its transitions
    // are still checked below. At 2.5 seconds of a looping 2 second clip, normalized is 1.25 and
    // listeners get 0.25.
    if (looping || normalized <= 1.0f) {
        if (!Notify(StatePhase::Update, hash, normalized - std::floor(normalized))) return;
    }

    // Order in the list is priority. The exit time is compared with the unwrapped progress, so 1.5
    // on a looping 2 second clip waits for 3 seconds of state time.
    for (const AnimatorTransition& t : state.transitions) {
        if (t.conditions.empty() && !t.exitTime) continue;
        if (t.exitTime && normalized < *t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        const std::size_t next = IndexOf(t.to);
        if (next == kNone) continue;
        current_ = kNone;
        ++changes_;
        if (!Notify(StatePhase::Exit, hash, 1.0f)) return;
        // The new state starts at 0: time by which the old one overshot its exit time is not
        // carried over, and the new pose is first written by the next Update.
        Enter(next, 0.0f);
        return;
    }
}

Animator::ListenerId Animator::AddStateListener(StateCallback callback) {
    // Ids start at 1 and count up, shared by both lists, so a listener keeps its id when it moves
    // from one to the other.
    const ListenerId id = ++nextListener_;
    // While listeners run, the list must not move under them: add afterwards.
    (notifying_ > 0 ? addedListeners_ : listeners_).push_back({id, std::move(callback), false});
    return id;
}

void Animator::RemoveStateListener(ListenerId id) {
    // A listener still waiting to be added cannot be running, so it can be erased at once.
    std::erase_if(addedListeners_, [id](const Listener& l) { return l.id == id; });
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->id != id) continue;
        if (notifying_ > 0) {
            it->removed = true;  // it may be the one running now
        } else {
            listeners_.erase(it);
        }
        return;
    }
}

bool Animator::Notify(StatePhase phase, int hash, float value) {
    const std::uint64_t changes = changes_;
    ++notifying_;
    // The remaining listeners are still called after one has changed the state, so a later one may
    // hear of the old state after the new one was reported.
    for (Listener& l : listeners_) {
        if (l.removed) continue;
        try {
            l.callback(phase, hash, value);
        } catch (...) {
            KVTLogger::LogCurrentException("Animator", "state callback");
        }
    }
    // Callbacks can nest through Play, and outer loops still walk listeners_. Only the outermost
    // call may therefore erase removed entries and append the waiting ones.
    if (--notifying_ == 0) {
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
        for (Listener& l : addedListeners_) listeners_.push_back(std::move(l));
        addedListeners_.clear();
    }
    return changes_ == changes;
}

}  // namespace Engine::Anim
