#pragma once
// The objective area of one header layout: the container that shows the
// current deal's objective in the normal or the challenge bar with its
// decorations, and the intro and completion presentations that the header
// forwards to it. A tap on the dimmer during a presentation plays the rest
// faster. Registered as "KVTObjectiveHeaderElements" for header templates.
//
// Data fields: "objectiveHeadersContainer", "objectiveChallengeHeadersContainer"
// (Object ids), "objectiveContainer", "objectiveHeaderBarContainer",
// "objectiveChallengeHeaderBarContainer", "objectiveGleamContainer",
// "objectiveCompleteContainer" (RectTransform ids),
// "achievedObjectiveParticles", "achievedObjectiveChallengeParticles",
// "challengeLevelFireParticles" (ParticleEmitter ids),
// "objectiveLeftDecoration", "objectiveRightDecoration" (Image ids),
// "challengeLevelHeaderText" (Label id), "objectiveHeaderAnimations" (the
// settings document's resource path), "challengeHeaderTopSpacing",
// "challengeHeaderBannerSpacing"; "leftDecorationTexture",
// "rightDecorationTexture", "gleamTexture", "completeTexture" (resource
// paths of the pictures the area loads when it first shows an objective).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/objectives/KVTObjectiveHeaderAnimations.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/shell/widgets/header/KVTIObjectiveHeaderElements.h"

namespace KVT::Common {
class KVTDealBase;
}

namespace KVT::Objectives {

class KVTIObjectiveHeaderDisplay;
class KVTObjectiveGoal;

class KVTObjectiveHeaderElements : public UI::KVTIObjectiveHeaderElements {
public:
    // What the elements ask of the game around them; absent hooks read the
    // game manager's logic (the current deal) and answer "no".
    struct Services {
        std::function<const Common::KVTDealBase*()> currentDeal;
        std::function<bool()> isDealing;
        // Prepares the intro again through the header.
        std::function<void()> prepareIntroThroughHeader;
    };

    static void DescribeFields(Engine::FieldTable<KVTObjectiveHeaderElements>& t);

    ObjectiveHeaderType GetObjectiveHeaderForCurrentDeal() const;
    void InstantiateAnimations();

    // The header's seam.
    void GetTopSpacing(float& topSpacing, float& maxOverlap) const override;
    float GetBannerSpacing() const override { return GetObjectiveHeaderBannerSpacerHeight(); }
    float GetHeight() const override;
    void ConfigureObjectiveHeaderContentMode(int mode) override;
    void OnVisibilityChanged(bool visible) override;
    void HandleScreenSizeChanged(const UI::KVTLayout& layout) override;
    bool IsTweenSequencePlaying() const override;
    void PrepareForIntroAnimation() override { PrepareForObjectiveIntroAnimation(); }
    void PlayIntroAnimation(UI::KVTBackgroundDimmer* dimmer, float reduceSpeed) override {
        PlayObjectiveIntroAnimation(dimmer, reduceSpeed);
    }
    void ConfigureObjectiveDisplay(const Goals::KVTGoalBase& goal, ObjectiveHeaderType headerType,
                                   bool achieved) override;
    void UpdateObjectiveProgressDisplay(const Goals::KVTGoalBase& goal) override;
    void SetObjectiveDisplayAchievedState(bool achieved) override;
    // Resource paths of the two decoration pictures.
    void SetObjectiveDecorationImages(const std::string& left, const std::string& right) override;
    void SetObjectiveDecorationColors(Engine::Color left, Engine::Color right) override;
    void ResetObjectiveContainerState() override {
        _objectiveHeaderAnimations.ResetObjectiveContainerState();
    }
    void SetObjectiveContainerVisibility(bool visible) override;
    void PlayObjectiveCompleteAnimation(UI::KVTBackgroundDimmer* dimmer,
                                        std::function<void()> onComplete) override;
    void CleanUpObjectiveAnimationSequence(bool isUndoCancel, bool callOnComplete) override;
    Engine::UI::RectTransform* GetActiveHeaderProgressDisplayTransform() const override;

    virtual float GetObjectiveHeaderTopSpacing(float& maxSafeAreaOverlap) const;
    virtual float GetObjectiveHeaderBannerSpacerHeight() const;
    void EndTweeners(bool tweenValueToEnd, bool callOnComplete, bool isCancelled, bool isUndo);
    void PrepareForObjectiveIntroAnimation();
    void PlayObjectiveIntroAnimation(UI::KVTBackgroundDimmer* dimmer, float reduceAnimByPercentage);
    // Sprites given directly (the event kinds' themes).
    void SetObjectiveDecorationSprites(std::shared_ptr<Engine::Sprite> left,
                                       std::shared_ptr<Engine::Sprite> right);

    KVTIObjectiveHeaderDisplay* activeObjectiveHeader() const { return activeObjectiveHeader_; }
    const std::vector<KVTIObjectiveHeaderDisplay*>& objectiveHeaders() const {
        return objectiveHeaders_;
    }
    const std::vector<KVTIObjectiveHeaderDisplay*>& objectiveChallengeHeaders() const {
        return objectiveChallengeHeaders_;
    }
    UI::KVTTweenSequenceController* tweenSequence() const { return tweenSequence_.get(); }
    const KVTObjectiveHeaderAnimations& animations() const { return _objectiveHeaderAnimations; }

    Engine::Handle<Engine::Object> objectiveHeadersContainer;
    Engine::Handle<Engine::Object> objectiveChallengeHeadersContainer;
    Engine::Handle<Engine::UI::RectTransform> objectiveContainer;
    Engine::Handle<Engine::UI::RectTransform> objectiveHeaderBarContainer;
    Engine::Handle<Engine::UI::RectTransform> objectiveChallengeHeaderBarContainer;
    Engine::Handle<Engine::ParticleEmitter> achievedObjectiveParticles;
    Engine::Handle<Engine::ParticleEmitter> achievedObjectiveChallengeParticles;
    Engine::Handle<Engine::UI::Image> objectiveLeftDecoration;
    Engine::Handle<Engine::UI::Image> objectiveRightDecoration;
    Engine::Handle<Engine::UI::RectTransform> objectiveGleamContainer;
    Engine::Handle<Engine::UI::RectTransform> objectiveCompleteContainer;
    std::string objectiveHeaderAnimations;
    Engine::Handle<Engine::UI::Label> challengeLevelHeaderText;
    Engine::Handle<Engine::ParticleEmitter> challengeLevelFireParticles;
    float challengeHeaderTopSpacing = 0.0f;
    float challengeHeaderBannerSpacing = 0.0f;
    // The area's pictures, loaded when it first shows an objective: a game
    // without one holds none of them.
    std::string leftDecorationTexture;
    std::string rightDecorationTexture;
    std::string gleamTexture;
    std::string completeTexture;

    Services services;

protected:
    void OnCreated() override;

private:
    // Gives each of the area's pictures without one its default picture.
    void LoadObjectiveArt();
    void SetObjectiveHeaderType(const KVTObjectiveGoal& goal, ObjectiveHeaderType headerType);
    KVTObjectiveHeaderAnimations::Hooks HooksFor(UI::KVTBackgroundDimmer* dimmer);
    void OnDimmerClicked(UI::KVTBackgroundDimmer& dimmer);
    // The completion presentation ended or was cancelled: its caller hears
    // it once.
    void OnOutroSequenceCompleted(bool isCancelled, bool isUndo);
    void PlayIntroSound(bool up);
    const Common::KVTDealBase* CurrentDeal() const;

    std::vector<KVTIObjectiveHeaderDisplay*> objectiveHeaders_;
    std::vector<KVTIObjectiveHeaderDisplay*> objectiveChallengeHeaders_;
    KVTIObjectiveHeaderDisplay* activeObjectiveHeader_ = nullptr;
    KVTObjectiveHeaderAnimations settings_;
    KVTObjectiveHeaderAnimations _objectiveHeaderAnimations;
    std::unique_ptr<UI::KVTTweenSequenceController> tweenSequence_;
    std::function<void()> onObjectiveCompletedAnimationFinished;
};

}  // namespace KVT::Objectives
