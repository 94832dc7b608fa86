#pragma once
// The tuning of the header's two objective presentations and their tween
// sequences: the intro (the objective slides in to the middle over a dimmed
// background, a gleam sweeps, it rises back into the header, a second gleam,
// the bar pulses; a challenge title fades in and out) and the completion
// (to the middle, the completion message slides in, a gleam, the pulse and
// particles, a hold). A copy is bound to one header layout's objects.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/json/KVTJson.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/shell/widgets/interfaces/KVTObjectiveHeaderType.h"

namespace Engine {
class Object;
class ParticleEmitter;
namespace UI {
class Label;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace KVT::Objectives {

using ObjectiveHeaderType = UI::KVTObjectiveHeaderType;

class KVTObjectiveHeaderAnimations {
public:
    using Curve = UI::KVTAnimationCurvePtr;
    using PlayStyle = UI::KVTTweenerBase::PlayStyle;
    // What the presentations do around their tweens.
    struct Hooks {
        std::function<void(bool instant)> dim;
        std::function<void(bool instant)> clearDim;
        std::function<void()> playIntroInSound;
        std::function<void()> playIntroUpSound;
    };

    static constexpr Engine::Color TRANSPARENT{1, 1, 1, 0};

    // The tuning values of a settings document; a member missing keeps its
    // value at construction.
    static KVTObjectiveHeaderAnimations FromJson(const Common::KVTJsonValue& document);

    void SetElements(Engine::UI::RectTransform* container, Engine::UI::RectTransform* headerBar,
                     Engine::UI::RectTransform* challengeHeaderBar,
                     Engine::UI::RectTransform* gleamContainer,
                     Engine::UI::RectTransform* completedContainer,
                     Engine::ParticleEmitter* completeParticles,
                     Engine::ParticleEmitter* challengeCompleteParticles,
                     Engine::UI::Label* challengeTitleText);
    void ResetObjectiveContainerState();
    // The container waits off screen to the left for the intro.
    void PrepareForIntro();
    // The speed factor r is 0 < r <= 1; another value is logged and 1 is used.
    void BuildIntroSequence(UI::KVTTweenSequenceController& sequence, ObjectiveHeaderType type,
                            float reduceAnimByPercentage, const Hooks& hooks);
    void BuildCompleteSequence(UI::KVTTweenSequenceController& sequence, ObjectiveHeaderType type,
                               const Hooks& hooks);

    // The middle of the safe area in world space (depth of the container's
    // parent), and the width of the canvas.
    Engine::Vector3 ScreenCentreWorld() const;
    float OffScreenDistance() const;

    float objectiveTransitionInDuration = 1.5f;
    float objectiveTransitionInDelay = 0.05f;
    Curve objectiveTransitionInCurve;
    float objectiveRiseAnimDuration = 1.0f;
    float objectiveRiseAnimDelay = 2.5f;
    Curve objectiveRiseAnimCurve;
    float objectiveCompleteAnimDuration = 1.5f;
    float objectiveCompleteAnimDelay = 0.05f;
    Curve objectiveCompleteAnimCurve;
    float completedMessageDuration = 0.0f;
    float completedMessageDelay = 0.0f;
    Curve completedMessageCurve;
    float gleamAnimationDuration = 0.5f;
    float gleamAnimationDelay = 0.1f;
    Curve gleamAnimationCurve;
    Engine::Vector2 objectiveContainerScaleUp{0, 0};
    float objectiveContainerScaleUpDuration = 0.0f;
    float objectiveContainerScaleUpDelay = 0.0f;
    Curve objectiveContainerScaleUpCurve;
    PlayStyle scaleUpPlayStyle = PlayStyle::Once;
    float extraDelayAtEnd = 1.0f;
    float fastForwardTimeScale = 4.0f;
    float objectiveChallengeTextInDuration = 1.5f;
    float objectiveChallengeTextInDelay = 0.05f;
    Curve objectiveChallengeTextInCurve;
    float objectiveChallengeTextOutDuration = 1.5f;
    float objectiveChallengeTextOutDelay = 0.05f;
    Curve objectiveChallengeTextOutCurve;

    // Bound by SetElements.
    Engine::Handle<Engine::UI::RectTransform> objectiveContainer;
    Engine::Handle<Engine::Object> objectiveContainerParent;
    Engine::Handle<Engine::UI::RectTransform> objectiveHeaderBar;
    Engine::Handle<Engine::UI::RectTransform> objectiveChallengeHeaderBar;
    Engine::Handle<Engine::UI::RectTransform> objectiveGleamContainer;
    Engine::Handle<Engine::UI::RectTransform> objectiveCompletedContainer;
    Engine::Handle<Engine::ParticleEmitter> objectiveCompleteParticles;
    Engine::Handle<Engine::ParticleEmitter> objectiveChallengeCompleteParticles;
    Engine::Vector3 objectiveContainerStartingAnchoredPosition;
    Engine::Vector2 startingPositionObjectiveCompleteContainer;
    Engine::Handle<Engine::UI::Label> objectiveChallengeTitleTextContainer;

    // The steps both sequences use. Each waits its own delay plus the
    // offset given, counted from the start of the sequence.
    // The gleam sweeps from off screen left to off screen right, shown as it
    // begins; none without a gleam.
    std::shared_ptr<UI::KVTTweenerBase> GetGleamPositionTweener(float delayOffset);
    // The bar of the header type pulses to objectiveContainerScaleUp; none
    // without that bar.
    std::shared_ptr<UI::KVTTweenerBase> PlayScaleUpAnimation(float delay,
                                                             ObjectiveHeaderType headerType);
    // The completion message slides in from the left, shown as it begins;
    // none without a message.
    std::shared_ptr<UI::KVTTweenerBase> ShowCompletedMessage(float offset);
    // A wait that plays the particles of the header type as it begins.
    std::shared_ptr<UI::KVTTweenerBase> PlayCompletedParticles(float offset,
                                                               ObjectiveHeaderType headerType);

private:
    // The screen centre in the container parent's space.
    Engine::Vector2 ScreenCentreInParent() const;
};

}  // namespace KVT::Objectives
