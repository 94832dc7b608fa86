#include "events/map/KVTHolidayEventsSagaMapNodeButtons.h"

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
        lockParent = true;
        ringSprite.active = centerSprite.active = levelNumberText.active = achievedMarker.active =
            false;
        PoseLock(lockTween, lockAnimation, lockAnimationClip, false);
        return;
    }
    outlineSprite.color =
        state == NodeState::Achieved ? r.nodeOutlineAchievedColor : r.nodeOutlineInProgressColor;
    lockParent = false;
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

SagaMap::KVTMapPoint KVTHolidayEventsSagaMapLevelNodeButton::GetMarkerPosition() const {
    return {position.x + markerPosition.x, position.y + markerPosition.y};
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
    challengeLevelFrame = true;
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
    if (const auto placement = FindPlacement()) {
        cardBackSpot = placement->spot;
        const bool open = state == NodeState::Unlocked || state == NodeState::Achieved;
        card.UpdateState(static_cast<SagaMap::KVTNodeState>(state), placement->spot);
        cardBackContainer = !open;
    }
    const bool locked = state == NodeState::Locked;
    nodeIncompleteSprite.active = locked;
    nodeCompletedSprite.active = centerSprite.active = levelNumberText.active = !locked;
    ringSprite.active = state == NodeState::Unlocked;
    achievedMarker.active = state == NodeState::Achieved;
}

void KVTEventsHubSagaMapLevelNodeButtonDecoration::PlayUnlockAnimation(float delay,
                                                                       std::function<void()> done) {
    const auto placement = FindPlacement();
    card.playAudioHook = [this](const char* hook) { Play(hook); };
    if (!placement) {
        card.PlayReveal(std::nullopt, std::nullopt, delay, std::move(done));
        return;
    }
    card.PlayReveal(placement->node, placement->spot, delay, [this, done = std::move(done)] {
        cardBackContainer = false;
        if (done) done();
    });
}

}  // namespace KVT::Events
