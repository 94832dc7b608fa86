#pragma once
// Plays states of the animator next to it and runs a completion once: when the
// state is left, when the play is cancelled, when the animator cannot play, or
// after a time-out of game time. The animator's state callbacks stand for the
// behaviours on its states.
//
// Data fields: "animator" (AnimatorComponent id), "timeoutSecondsOnCallbacks",
// "callCompletionOnDisable".
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace KVT::Mecanim {

class KVTMecanimComponent final : public Engine::Component {
public:
    enum class Callback { Enter = 0, Update = 1, Exit = 2 };
    using Response = std::function<void(float)>;
    using Action = std::function<void()>;
    using BoolParameters = std::map<std::string, bool>;

    KVTMecanimComponent();
    static void DescribeFields(Engine::FieldTable<KVTMecanimComponent>& t);

    Engine::Handle<Engine::Anim::AnimatorComponent> animator;
    float timeoutSecondsOnCallbacks = 10.0f;
    bool callCompletionOnDisable = false;
    // The game time of the latest frame; the game manager's clamped step.
    static inline std::function<float()> gameTimeStep;

    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    void PlayWithExit(const std::string& stateName, Action onCompletion, int layer = 0,
                      float normalizedTime = 0.0f);
    void PlayWithBoolParameters(const std::string& stateName, const BoolParameters& setParams,
                                Action onCompletion, int layer = 0, float normalizedTime = 0.0f);
    void PlayAsAdditiveAnimation(const std::string& stateName, int layer = 0,
                                 float normalizedTime = 0.0f);
    void PlayAsAdditiveAnimationWithParameters(const std::string& stateName,
                                               const BoolParameters& setParams, int layer = 0,
                                               float normalizedTime = 0.0f);
    void PlayWithCustomCallbacks(const std::string& stateName, const Action& configureCallbacks,
                                 const BoolParameters& setParams, Action onCompletion,
                                 int layer = 0, float normalizedTime = 0.0f);
    void AddCallback(const std::string& stateName, Callback callbackType, Response response);
    void CancelAnimations(bool ignoreCallbacks);
    void SetBoolParameter(const std::string& param, bool value);
    float GetFloatParameter(const std::string& param) const;
    void SetMecanimEnabled(bool isEnabled);
    void SetDefaultBoolParameters(BoolParameters argDefaultParameters) {
        defaultParameters = std::move(argDefaultParameters);
    }
    bool HasPendingCompletion() const { return static_cast<bool>(_cachedAnimationCompletion); }

protected:
    void OnStart() override { CheckForInitialization(); }
    void OnFrame() override;
    void OnDisabled() override;

private:
    bool IsSupported() const;
    int StateHash(const std::string& name);
    void InternalPlayAnimation(const std::string& anim, int layer, float normalizedTime);
    void ExecuteState(Callback state, int hash, float value);
    void SetParameters(const BoolParameters& params);
    void CheckForInitialization();
    void ReportStuck(const char* what);

    std::unordered_map<std::string, int> shortNameHashes;
    std::map<Callback, std::unordered_map<int, Response>> callbacks;
    Action _cachedAnimationCompletion;
    float timeSinceCallbackStart = 0.0f;
    bool didInitializeStates = false;
    int replayedHash_ = 0;  // the state being entered by Play, 0 outside it
    BoolParameters defaultParameters;
};

// What a view holds: forwards to its component and copes with none.
class KVTMecanimAnimation {
public:
    using BoolParameters = KVTMecanimComponent::BoolParameters;
    using Action = KVTMecanimComponent::Action;
    virtual ~KVTMecanimAnimation() = default;

    Engine::Handle<KVTMecanimComponent> mecanim;

    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    // Without a component the completion runs at once.
    void PlayWithExit(const std::string& stateName, Action onCompletion, int layer = 0,
                      float normalizedTime = 0.0f);
    void PlayWithBoolParameters(const std::string& stateName, const BoolParameters& setParams,
                                Action onCompletion, int layer = 0, float normalizedTime = 0.0f);
    void PlayAsAdditiveAnimation(const std::string& stateName, int layer = 0,
                                 float normalizedTime = 0.0f);
    void PlayAsAdditiveAnimationWithParameters(const std::string& stateName,
                                               const BoolParameters& setParams, int layer = 0,
                                               float normalizedTime = 0.0f);
    // Without a component the completion runs at once too (it would otherwise
    // never run).
    void PlayWithCustomCallbacks(const std::string& stateName, const Action& configureCallbacks,
                                 const BoolParameters& setParams, Action onCompletion,
                                 int layer = 0, float normalizedTime = 0.0f);
    void AddCallback(const std::string& stateName, KVTMecanimComponent::Callback callbackType,
                     KVTMecanimComponent::Response response);
    void CancelAnimations(bool ignoreCallbacks);
    void SetBoolParameter(const std::string& param, bool value);
    float GetFloatParameter(const std::string& param) const;
    void SetMecanimEnabled(bool isEnabled);
    void InitializeParameters();

protected:
    virtual BoolParameters defaultBoolParameters() const { return {}; }
};

// A view's animation as a data field: the id of the object whose player it
// holds, or null. A clone's animation follows the player into the copy.
void ReadValue(const nlohmann::json& j, KVTMecanimAnimation& out, Engine::FieldReadContext& c);
template <typename A>
requires std::is_base_of_v<KVTMecanimAnimation, A>
void CopyValue(const A& from, A& to, const Engine::CloneMap& map) {
    Engine::CopyValue(from.mecanim, to.mecanim, map);
}

}  // namespace KVT::Mecanim
