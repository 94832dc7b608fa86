/*
 * Plays named animator states and holds at most one pending completion, which runs at most once. A
 * play with a completion first cancels the play before it, stores the new completion, registers
 * responses by state hash and then enters the state. The animator's listener passes enter, update
 * and exit reports to that table, and the built-in responses end the play through
 * CancelAnimations, which also puts back the default parameters. A timer in OnFrame and, if
 * configured, disabling the component can end it too. The second class forwards to a component
 * handle and tolerates an empty one.
 */
#include "ui/framework/mecanim/KVTMecanimComponent.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Mecanim {

using Engine::Anim::Animator;

KVTMecanimComponent::KVTMecanimComponent() = default;

void KVTMecanimComponent::DescribeFields(Engine::FieldTable<KVTMecanimComponent>& t) {
    t.Field("animator", &KVTMecanimComponent::animator)
        .Field("timeoutSecondsOnCallbacks", &KVTMecanimComponent::timeoutSecondsOnCallbacks)
        .Field("callCompletionOnDisable", &KVTMecanimComponent::callCompletionOnDisable);
}

// Needs an initialised animator with at least one clip. Plays without it are treated as finished
// at once, and parameter sets are skipped.
bool KVTMecanimComponent::IsSupported() const {
    const auto* a = animator.Get();
    return a && a->IsInitialized() && a->GetAnimator().ClipCount() > 0;
}

// The cache also lets ReportStuck turn a hash back into a name, so a state is known there only
// after it was named to this component.
int KVTMecanimComponent::StateHash(const std::string& name) {
    auto it = shortNameHashes.find(name);
    if (it != shortNameHashes.end()) return it->second;
    const int hash = Animator::StringToHash(name);
    shortNameHashes.emplace(name, hash);
    return hash;
}

void KVTMecanimComponent::InternalPlayAnimation(const std::string& anim, int layer,
                                                float normalizedTime) {
    const int hash = StateHash(anim);
    bool played = false;
    if (IsSupported()) {
        // Leaving the state to play it again is not the end of the new play:
        // its own exit, reported while it is entered, reaches no callback.
        const int outer = replayedHash_;
        replayedHash_ = hash;
        played = animator->GetAnimator().Play(hash, layer, normalizedTime);
        // Must be restored before the Exit raised below, which ExecuteState would otherwise
        // swallow as a replay. Saving the outer value keeps the guard right when a response starts
        // another play from inside Play.
        replayedHash_ = outer;
    }
    // A state the animator cannot play (none to play with, no such state or
    // layer) is over at once: a completion bound to its exit runs now.
    if (!played) ExecuteState(Callback::Exit, hash, 0.0f);
}

void KVTMecanimComponent::SetParameters(const BoolParameters& params) {
    if (!IsSupported()) return;
    for (const auto& [name, value] : params) animator->GetAnimator().SetBool(name, value);
}

// The cancel runs an earlier play's completion before the new state is entered. This play stores
// no completion of its own.
void KVTMecanimComponent::Play(const std::string& stateName, int layer, float normalizedTime) {
    CancelAnimations(false);
    InternalPlayAnimation(stateName, layer, normalizedTime);
}

void KVTMecanimComponent::PlayWithExit(const std::string& stateName, Action onCompletion, int layer,
                                       float normalizedTime) {
    PlayWithBoolParameters(stateName, {}, std::move(onCompletion), layer, normalizedTime);
}

// The completion can run before this returns: without a usable animator, InternalPlayAnimation
// raises Exit itself, the response below cancels, and the cancel runs onCompletion. That is why
// the completion and the response are in place before the state is played.
void KVTMecanimComponent::PlayWithBoolParameters(const std::string& stateName,
                                                 const BoolParameters& setParams,
                                                 Action onCompletion, int layer,
                                                 float normalizedTime) {
    CancelAnimations(false);
    timeSinceCallbackStart = 0.0f;
    _cachedAnimationCompletion = std::move(onCompletion);
    // Follows the cancel, which writes the default parameters and would otherwise overwrite these
    // values.
    SetParameters(setParams);
    AddCallback(stateName, Callback::Exit, [this](float) { CancelAnimations(false); });
    InternalPlayAnimation(stateName, layer, normalizedTime);
}

// Does not cancel, so a pending completion, its timer and the registered responses stay as they
// are.
void KVTMecanimComponent::PlayAsAdditiveAnimation(const std::string& stateName, int layer,
                                                  float normalizedTime) {
    InternalPlayAnimation(stateName, layer, normalizedTime);
}

void KVTMecanimComponent::PlayAsAdditiveAnimationWithParameters(const std::string& stateName,
                                                                const BoolParameters& setParams,
                                                                int layer, float normalizedTime) {
    SetParameters(setParams);
    // Entering the state ends whatever was pending: the defaults go back, the table is cleared and
    // an earlier completion runs.
    AddCallback(stateName, Callback::Enter, [this](float) { CancelAnimations(false); });
    InternalPlayAnimation(stateName, layer, normalizedTime);
}

// Registers no Exit response itself. The completion waits until a response set up by
// configureCallbacks calls CancelAnimations, or until another cancelling play, the time-out or a
// configured disable ends it.
void KVTMecanimComponent::PlayWithCustomCallbacks(const std::string& stateName,
                                                  const Action& configureCallbacks,
                                                  const BoolParameters& setParams,
                                                  Action onCompletion, int layer,
                                                  float normalizedTime) {
    CancelAnimations(false);
    timeSinceCallbackStart = 0.0f;
    _cachedAnimationCompletion = std::move(onCompletion);
    SetParameters(setParams);
    // Has to come after the cancel, which empties the table, and before the play, so that reports
    // made while the state is entered find their responses.
    if (configureCallbacks) configureCallbacks();
    InternalPlayAnimation(stateName, layer, normalizedTime);
}

// One response is kept per phase and state name, and a later one replaces it. The layer is not
// part of the key, so equally named states on two layers share a response.
void KVTMecanimComponent::AddCallback(const std::string& stateName, Callback callbackType,
                                      Response response) {
    callbacks[callbackType][StateHash(stateName)] = std::move(response);
}

void KVTMecanimComponent::ExecuteState(Callback state, int hash, float value) {
    if (state == Callback::Exit && hash == replayedHash_) return;
    auto type = callbacks.find(state);
    if (type == callbacks.end()) return;
    auto it = type->second.find(hash);
    if (it == type->second.end()) return;
    const Response response = it->second;  // the response may clear the table
    response(value);
}

// Ends the current play. With ignoreCallbacks the completion is dropped without running; the
// parameters and the table are reset either way.
void KVTMecanimComponent::CancelAnimations(bool ignoreCallbacks) {
    if (IsSupported() && !defaultParameters.empty()) SetParameters(defaultParameters);
    // Cleared before the completion runs, so that responses registered by a play the completion
    // starts are kept.
    callbacks.clear();
    if (!_cachedAnimationCompletion) return;
    timeSinceCallbackStart = 0.0f;
    // Taken out of the member first: the completion may store a new one by starting another play,
    // and a nested cancel cannot run this one twice.
    Action completion = std::exchange(_cachedAnimationCompletion, nullptr);
    if (!ignoreCallbacks) completion();
}

void KVTMecanimComponent::SetBoolParameter(const std::string& param, bool value) {
    if (auto* a = animator.Get()) a->GetAnimator().SetBool(param, value);
}

float KVTMecanimComponent::GetFloatParameter(const std::string& param) const {
    const auto* a = animator.Get();
    return a ? a->GetAnimator().GetFloat(param) : 0.0f;
}

void KVTMecanimComponent::SetMecanimEnabled(bool isEnabled) {
    if (auto* a = animator.Get()) a->SetEnabled(isEnabled);
}

// Tried at start and again on each frame until the animator is usable; the flag keeps the listener
// from being added twice.
void KVTMecanimComponent::CheckForInitialization() {
    if (didInitializeStates || !IsSupported()) return;
    // The listener belongs to the animator and may outlast this component, so it holds a handle
    // and does nothing once that no longer resolves.
    Engine::Handle<Engine::Component> self(this);
    animator->GetAnimator().AddStateListener(
        [self](Animator::StatePhase phase, int hash, float value) {
            auto* me = dynamic_cast<KVTMecanimComponent*>(self.Get());
            if (!me) return;
            const Callback type = phase == Animator::StatePhase::Enter    ? Callback::Enter
                                  : phase == Animator::StatePhase::Update ? Callback::Update
                                                                          : Callback::Exit;
            me->ExecuteState(type, hash, value);
        });
    didInitializeStates = true;
}

// Only logs; the callers do the cancelling. The current state's name stays empty between the
// brackets if this component has not hashed it.
void KVTMecanimComponent::ReportStuck(const char* what) {
    std::string text =
        std::string("Mecanim Error: caught ") + what + " on object " + GetObject().Name();
    if (const auto* a = animator.Get()) {
        const int current = a->GetAnimator().CurrentStateHash();
        std::string name;
        for (const auto& [n, h] : shortNameHashes)
            if (h == current) name = n;
        text += " (" + name + ")";
    }
    Common::KVTLogger::LogErrorFormatAsException(text);
}

void KVTMecanimComponent::OnFrame() {
    CheckForInitialization();
    if (!_cachedAnimationCompletion) return;
    // The fallback step is capped, so a 3 s stall counts as 0.2 s. With the default limit of 10 s,
    // it takes about 50 such frames to time out.
    const float step =
        gameTimeStep ? gameTimeStep() : std::min(GetWorld().Clock().RealStepF(), 0.2f);
    timeSinceCallbackStart += step;
    if (timeSinceCallbackStart > timeoutSecondsOnCallbacks) {
        ReportStuck("timeout");
        CancelAnimations(false);
    }
}

// Without the flag, a pending completion is kept through the disable. With it, the cancel also
// resets parameters and responses when no completion is waiting.
void KVTMecanimComponent::OnDisabled() {
    if (!callCompletionOnDisable) return;
    if (_cachedAnimationCompletion) ReportStuck("disable");
    CancelAnimations(false);
}

void KVTMecanimAnimation::Play(const std::string& s, int layer, float t) {
    if (auto* m = mecanim.Get()) m->Play(s, layer, t);
}
void KVTMecanimAnimation::PlayWithExit(const std::string& s, Action done, int layer, float t) {
    if (auto* m = mecanim.Get()) {
        m->PlayWithExit(s, std::move(done), layer, t);
    } else if (done) {
        done();
    }
}
void KVTMecanimAnimation::PlayWithBoolParameters(const std::string& s, const BoolParameters& p,
                                                 Action done, int layer, float t) {
    if (auto* m = mecanim.Get()) {
        m->PlayWithBoolParameters(s, p, std::move(done), layer, t);
    } else if (done) {
        done();
    }
}
void KVTMecanimAnimation::PlayAsAdditiveAnimation(const std::string& s, int layer, float t) {
    if (auto* m = mecanim.Get()) m->PlayAsAdditiveAnimation(s, layer, t);
}
void KVTMecanimAnimation::PlayAsAdditiveAnimationWithParameters(const std::string& s,
                                                                const BoolParameters& p, int layer,
                                                                float t) {
    if (auto* m = mecanim.Get()) m->PlayAsAdditiveAnimationWithParameters(s, p, layer, t);
}
// Without a component, configure is not called either; just the completion runs.
void KVTMecanimAnimation::PlayWithCustomCallbacks(const std::string& s, const Action& configure,
                                                  const BoolParameters& p, Action done, int layer,
                                                  float t) {
    if (auto* m = mecanim.Get()) {
        m->PlayWithCustomCallbacks(s, configure, p, std::move(done), layer, t);
    } else if (done) {
        done();
    }
}
void KVTMecanimAnimation::AddCallback(const std::string& s, KVTMecanimComponent::Callback type,
                                      KVTMecanimComponent::Response response) {
    if (auto* m = mecanim.Get()) m->AddCallback(s, type, std::move(response));
}
void KVTMecanimAnimation::CancelAnimations(bool ignoreCallbacks) {
    if (auto* m = mecanim.Get()) m->CancelAnimations(ignoreCallbacks);
}
void KVTMecanimAnimation::SetBoolParameter(const std::string& param, bool value) {
    if (auto* m = mecanim.Get()) m->SetBoolParameter(param, value);
}
float KVTMecanimAnimation::GetFloatParameter(const std::string& param) const {
    const auto* m = mecanim.Get();
    return m ? m->GetFloatParameter(param) : 0.0f;
}
void KVTMecanimAnimation::SetMecanimEnabled(bool isEnabled) {
    if (auto* m = mecanim.Get()) m->SetMecanimEnabled(isEnabled);
}
// Hands the subclass's defaults to the component, which writes them at each later cancel while the
// animator is usable. Needs the handle to be set first, as an empty one makes this do nothing.
void KVTMecanimAnimation::InitializeParameters() {
    if (auto* m = mecanim.Get()) m->SetDefaultBoolParameters(defaultBoolParameters());
}

// The whole JSON value is the component reference, not an object with a member for it.
void ReadValue(const nlohmann::json& j, KVTMecanimAnimation& out, Engine::FieldReadContext& c) {
    Engine::ReadValue(j, out.mecanim, c);
}

}  // namespace KVT::Mecanim
