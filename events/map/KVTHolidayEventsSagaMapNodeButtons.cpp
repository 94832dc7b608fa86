#include "events/map/KVTHolidayEventsSagaMapNodeButtons.h"

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "events/map/KVTEventsHubSagaMapDecorationReveal.h"
#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"

namespace KVT::Events {
namespace {

const KVTHolidayEventsSagaMapConfigData* Holiday(const KVTEventsHubSagaMapConfigData* config) {
    return dynamic_cast<const KVTHolidayEventsSagaMapConfigData*>(config);
}

}  // namespace

void KVTHolidayEventsSagaMapLevelNodeButton::UpdateState(std::int32_t levelNumber, NodeState state,
                                                         bool force) {
    TakeLevelNumber(levelNumber);
    if (state == currentState && !force) return;
    currentState = state;
    UpdateVisualState(state);
}

const HolidayEventBaseNodeConfigData* KVTHolidayEventsSagaMapLevelNodeButton::Record() const {
    const auto* holiday = Holiday(sagaMapConfigData);
    return holiday && holiday->baseNodeConfigData ? &*holiday->baseNodeConfigData : nullptr;
}

void KVTHolidayEventsSagaMapLevelNodeButton::UpdateVisualState(NodeState state) {
    if (const auto* record = Record()) ApplyLook(*record, state);
}

void KVTHolidayEventsSagaMapLevelNodeButton::ApplyLook(const HolidayEventBaseNodeConfigData& r,
                                                       NodeState state) {
    baseSprite.color = r.nodeBaseColor;
    ringSprite.color = r.nodeRingColor;
    shadowSprite.color = r.nodeShadowColor;
    for (auto& lock : lockSprites) lock.color = r.nodeLockColor;
    if (state == NodeState::Locked) {
        outlineSprite.color = r.nodeOutlineLockedColor;
        ShowPart(lockParent, lockShown, true);
        ringSprite.active = centerSprite.active = levelNumberText.active = achievedMarker.active =
            false;
        PoseLock(lockTween, lockAnimation, lockAnimationClip, false);
        return;
    }
    outlineSprite.color =
        state == NodeState::Achieved ? r.nodeOutlineAchievedColor : r.nodeOutlineInProgressColor;
    ShowPart(lockParent, lockShown, false);
    ringSprite.active = state == NodeState::Unlocked;
    centerSprite.active = levelNumberText.active = true;
    achievedMarker.active = state == NodeState::Achieved;
}

void KVTHolidayEventsSagaMapLevelNodeButton::PlayUnlockAnimation(float delay,
                                                                 std::function<void()> done) {
    OpenLock(lockTween, lockAnimation, lockAnimationClip, delay, std::move(done));
}

void KVTHolidayEventsSagaMapLevelNodeButton::UpdateLevelNumberText(std::int32_t levelNumber) {
    if (!levelNumberText.exists) return;
    levelNumberText.text = FormatLevelNumber(levelNumber);
    if (sagaMapConfigData && sagaMapConfigData->sagaMapDefinitions)
        levelNumberText.maxFontSize =
            sagaMapConfigData->sagaMapDefinitions->FontSizeForLevel(levelNumber);
}

void KVTHolidayEventsSagaMapLevelNodeButton::ToggleHighestLevelEffect(bool show,
                                                                      bool hideImmediately) {
    ToggleEffect(highestUnlockLevelEffect, show, hideImmediately,
                 [this](float s, std::function<void()> d) { AfterDelay(s, std::move(d)); });
}

bool KVTHolidayEventsSagaMapLevelNodeButton::DoesHighestLevelEffectRepeat() const {
    return highestUnlockLevelEffect.exists && highestUnlockLevelEffect.loops;
}

const HolidayEventBaseNodeConfigData* KVTHolidayEventsSagaMapLevelNodeButtonChallenge::Record()
    const {
    const auto* holiday = Holiday(sagaMapConfigData);
    return holiday && holiday->challengeNodeLevelConfigData
               ? &*holiday->challengeNodeLevelConfigData
               : nullptr;
}

void KVTHolidayEventsSagaMapLevelNodeButtonChallenge::UpdateVisualState(NodeState state) {
    const auto* record = Record();
    if (!record) return;
    ApplyLook(*record, state);
    ShowPart(challengeLevelFrame, challengeLevelFrameShown, true);
}

Engine::Transform* KVTEventsHubSagaMapLevelNodeButtonDecoration::GetNodeButtonScaleTweenTransform()
    const {
    auto* container = nodeContainerTransform.Get();
    return container ? &container->GetTransform() : nullptr;
}

void KVTEventsHubSagaMapLevelNodeButtonDecoration::UpdateState(std::int32_t levelNumber,
                                                               NodeState state, bool) {
    TakeLevelNumber(levelNumber);
    currentState = state;
    UpdateVisualState(state);
}

std::optional<KVTEventsHubSagaMapLevelNodeButtonDecoration::Placement>
KVTEventsHubSagaMapLevelNodeButtonDecoration::FindPlacement() const {
    auto* controller = sagaMapConfigData ? sagaMapConfigData->sagaMapController : nullptr;
    if (!controller) return std::nullopt;
    auto& view = controller->sagaMapWorldSpaceScrollView();
    const auto* element = view.GetScrollerElementForLevel(displayedLevelNumber);
    const auto* node = view.GetNodeForLevel(displayedLevelNumber);
    if (!element || !node) return std::nullopt;
    return Placement{element->GetDecorationTransformForNode(*node), node->position};
}

void KVTEventsHubSagaMapLevelNodeButtonDecoration::UpdateVisualState(NodeState state) {
    const auto* holiday = Holiday(sagaMapConfigData);
    if (!holiday || !holiday->sagaMapController) return;
    const auto it = holiday->decorationNodeLevelConfigData.find(displayedLevelNumber);
    if (it == holiday->decorationNodeLevelConfigData.end()) return;
    const auto& r = it->second;
    baseSprite.color = r.baseColor;
    ringSprite.color = r.ringColor;
    shadowSprite.color = r.shadowColor;
    centerSprite.color = r.centerSpriteColor;
    for (auto& lock : lockSprites) lock.color = r.lockColor;
    outlineSprite.color = state == NodeState::Locked     ? r.outlineLockedColor
                          : state == NodeState::Achieved ? r.outlineAchievedColor
                                                         : r.outlineInProgressColor;
    nodeCompletedSprite.color = r.nodeCompleteIconColor;
    nodeIncompleteSprite.color = r.nodeInCompleteIconColor;
    cardFrontSprite.sprite = r.cardFrontSprite;
    if (!r.cardBackSprite.empty()) cardBackSprite.sprite = r.cardBackSprite;
    cardBackSprite.color = r.cardBackSpriteColor;
    cardBackOutlineSprite.color = r.cardBackOutlineColor;
    // The card stays where its reveal has it until the reveal ends.
    if (const auto placement = FindPlacement(); placement && !revealing())
        PlaceCardAtRest(placement->spot,
                        state == NodeState::Unlocked || state == NodeState::Achieved);
    const bool locked = state == NodeState::Locked;
    nodeIncompleteSprite.active = locked;
    nodeCompletedSprite.active = centerSprite.active = levelNumberText.active = !locked;
    ringSprite.active = state == NodeState::Unlocked;
    achievedMarker.active = state == NodeState::Achieved;
}

KVTEventsHubSagaMapLevelNodeButtonDecoration::~KVTEventsHubSagaMapLevelNodeButtonDecoration() {
    // Its tweens call back into the button: they stop with it.
    if (decorationRevealSequence) {
        decorationRevealSequence->onSequenceCompleted = nullptr;
        decorationRevealSequence->CancelSequence(false, false, false);
    }
}

void KVTEventsHubSagaMapLevelNodeButtonDecoration::PlaceCardAtRest(
    const SagaMap::KVTSagaMapDecorationCard::Spot& slot, bool open) {
    const auto at = Engine::Quaternion::Euler(0, 0, slot.rotation);
    if (auto* back = cardBackContainerTransform.Get()) {
        back->GetTransform().SetLocalPositionAndRotation(
            {slot.position.x, slot.position.y, CARD_BACK_Z}, at);
        back->SetActive(!open);
    }
    if (auto* front = cardFrontTransform.Get()) {
        front->SetActive(open);
        if (open) {
            front->GetTransform().SetLocalPositionAndRotation(
                {slot.position.x, slot.position.y, CARD_FRONT_Z}, at);
            const float s = tuning.cardFrontDefaultScale;
            front->GetTransform().SetLocalScale({s, s, s});
        }
    }
}

void KVTEventsHubSagaMapLevelNodeButtonDecoration::PlayUnlockAnimation(float delay,
                                                                       std::function<void()> done) {
    auto* front = cardFrontTransform.Get();
    const auto placement = FindPlacement();
    if (!placement) {
        if (front) front->SetActive(false);
        if (done) done();
        return;
    }
    if (decorationRevealSequence) decorationRevealSequence->CancelSequence(false, false, false);
    Play("sagaMapDecorationNodeUnlock");
    // The face out of the node, at no size and unturned, over the nodes.
    const SagaMap::KVTMapPoint node = placement->node;
    if (front) {
        front->GetTransform().SetLocalPositionAndRotation({node.x, node.y, CARD_FLIGHT_Z},
                                                          Engine::Quaternion::Identity());
        front->GetTransform().SetLocalScale({0, 0, 0});
        front->SetActive(true);
    }
    cardFrontSortingOrder = DECORATION_FRONT_ANIMATION_SORTING_LAYER;
    KVTDecorationRevealPlan plan;
    plan.node = node;
    plan.slot = placement->spot;
    plan.flightZ = CARD_FLIGHT_Z;
    plan.tuning = tuning;
    plan.easings = easings;
    plan.onGrown = [this] {
        if (auto* effect = decorationUnlockedParticleEffect.Get()) {
            if (auto* f = cardFrontTransform.Get()) {
                const auto p = f->GetTransform().LocalPosition();
                effect->GetTransform().SetLocalPosition({p.x, p.y, p.z - 0.1f});
            }
            effect->Emit(effect->Settings().maxParticles);
        }
        Play("sagaMapDecorationReveal");
    };
    plan.onSlingBegan = [this] { Play("sagaMapDecorationMovement"); };
    decorationRevealSequence = MakeDecorationRevealSequence(front, plan);
    decorationRevealSequence->onSequenceCompleted = [this](bool, bool) {
        cardFrontSortingOrder = DECORATION_FRONT_DEFAULT_SORTING_LAYER;
        if (auto* back = cardBackContainerTransform.Get()) back->SetActive(false);
    };
    decorationRevealSequence->StartSequence();
    // The landing sound and the callback on the map's clock.
    const auto timeline = SagaMap::BuildDecorationReveal(tuning, placement->spot.rotation, delay);
    AfterDelay(timeline.landingSoundAt, [this] { Play("sagaMapDecorationCardLand"); });
    AfterDelay(timeline.completeAt, std::move(done));
}

}  // namespace KVT::Events
