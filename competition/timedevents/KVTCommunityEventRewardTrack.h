#pragma once
// A community event's reward track and helper ranking. The track shows one
// item per tier: completed tiers, the tier in progress with its percentage,
// locked tiers, each with its reward's picture (or the unknown-reward image
// for a tier of several rewards). Catching up with the newest community
// value plays each newly completed tier's completion clip in turn. The
// ranking tells among how many top players the player's helping ranks,
// with a pointer on a bar.
//
// Data fields: the track's "rewardItemContainer" (object id) and
// "rewardItemTemplate" (KVTCommunityEventRewardItemView id); the item's
// "inactiveScaleValue", "activeScaleValue", "scaleContainer",
// "completedContainer", "inProgressContainer", "lockedContainer",
// "unknownRewardImage" (object ids), "completedAnimator"
// (ClipAnimationComponent id), "completedCompletionAnimation",
// "completedIdleAnimation" (clips), "inProgressPercentageLabel" (Label id),
// "rewardImages" (RawImage ids), "itemButton" (KVTButton id); the ranking's
// "rankingText" (Label id), "barPointer", "barPointerContainer"
// (RectTransform ids).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "competition/timedevents/KVTCommunityEventDefinition.h"
#include "competition/timedevents/KVTCommunityEventResources.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/buttons/KVTButton.h"

namespace KVT::TimedEvents {

class KVTCommunityEventData;

class KVTCommunityEventRewardItemView : public Engine::Component {
public:
    enum class State : std::int32_t { Locked = 0, InProgress = 1, Completed = 2 };
    using ClipPtr = std::shared_ptr<const Engine::Anim::AnimationClip>;
    static constexpr const char* COMPLETED_COMPLETION_ANIMATION_NAME = "completion";
    static constexpr const char* COMPLETED_IDLE_ANIMATION_NAME = "idle";

    static void DescribeFields(Engine::FieldTable<KVTCommunityEventRewardItemView>& t);

    void Init(const KVTCommunityEventTierRequirements& requirements,
              const KVTCommunityEventTierRewards& rewards);
    void Refresh(State state);
    // The completion clip's length when it starts (in progress only), else 0.
    float PlayCompletionAnimation();
    void SetRewardsPreviewEnabled(bool enabled);
    void HandleItemClicked();
    void Unload();

    float inactiveScaleValue = 0.9f;
    float activeScaleValue = 1.0f;
    Engine::Handle<Engine::Object> scaleContainer;
    Engine::Handle<Engine::Object> completedContainer;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> completedAnimator;
    ClipPtr completedCompletionAnimation;
    ClipPtr completedIdleAnimation;
    Engine::Handle<Engine::Object> inProgressContainer;
    Engine::Handle<Engine::UI::Label> inProgressPercentageLabel;
    Engine::Handle<Engine::Object> lockedContainer;
    Engine::Handle<Engine::Object> unknownRewardImage;
    KVTCommunityEventTextureLoader resources;
    Engine::Handle<UI::KVTButton> itemButton;
    KVTCommunityEventTierRequirements eventTierRequirementsData;
    KVTCommunityEventTierRewards eventTierRewardsData;
    ResourceDefinitionPtr previewDefinition;
    bool isTapPreviewEnabled = true;
    State curState = State::Locked;

private:
    std::vector<Engine::Handle<Engine::UI::RawImage>> rewardImages_;
};

class KVTCommunityEventRewardGroupView : public Engine::Component {
public:
    using Action = std::function<void()>;

    static void DescribeFields(Engine::FieldTable<KVTCommunityEventRewardGroupView>& t);

    void Init(KVTCommunityEventData* event);
    void Refresh();
    void AnimateToLatestServerValue(Action callback);
    std::int32_t TiersCompletedSinceLastView() const;
    void RefreshItemsForProgress(std::int32_t progress);
    void RecurseAnimation(std::int32_t tier, std::int32_t tiersToGo, double finalValue,
                          Action finalCallback);
    void AnimateToProgressValue(double target, Action callback);
    void SetRewardPreviewEnabled(bool enabled);
    void Unload();

    Engine::Handle<Engine::Object> rewardItemContainer;
    Engine::Handle<KVTCommunityEventRewardItemView> rewardItemTemplate;
    KVTCommunityEventData* eventData = nullptr;
    std::vector<KVTCommunityEventTierRequirements> requirements;
    const KVTCommunityEventVariant* variant = nullptr;
    std::vector<Engine::Handle<KVTCommunityEventRewardItemView>> rewardItems;
    bool alive = true;
    KVTCommunityEventRewardItemView* curInProgressView = nullptr;

protected:
    void OnDestroyed() override { alive = false; }
};

class KVTCommunityEventRankingView : public Engine::Component,
                                     public Engine::UI::IRectSizeListener {
public:
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventRankingView>& t);

    void Init(KVTCommunityEventData* event);
    void Refresh();
    void OnRectSizeChanged() override { Refresh(); }

    Engine::Handle<Engine::UI::Label> rankingText;
    Engine::Handle<Engine::UI::RectTransform> barPointer;
    Engine::Handle<Engine::UI::RectTransform> barPointerContainer;
    KVTCommunityEventData* eventData = nullptr;
};

}  // namespace KVT::TimedEvents
