#include "events/map/KVTEventsHubSagaMapWorldSpaceScrollView.h"

#include <algorithm>

#include "events/map/KVTEventsHubSagaMapConfigData.h"
#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/KVTSagaMapBlockerDefinition.h"

namespace KVT::Events {

void KVTEventsHubSagaMapWorldSpaceScrollView::Configure(
    const KVTEventsHubSagaMapConfigData* config, std::function<void(std::int32_t)> onNodeClicked,
    Engine::UI::RectTransform* inputTransform) {
    sagaMapConfigData = config;
    scroller_->Configure(config, std::move(onNodeClicked), inputTransform);
}

void KVTEventsHubSagaMapWorldSpaceScrollView::SetSagaMapConfigData(
    const KVTEventsHubSagaMapConfigData* config) {
    sagaMapConfigData = config;
    scroller_->SetSagaMapConfigData(config);
}

void KVTEventsHubSagaMapWorldSpaceScrollView::SetSagaMapToLevel(std::int32_t level,
                                                                bool updatePositions, bool shown) {
    if (!sagaMapConfigData) return;
    scroller_->UpdateEndingElementIndex();
    scroller_->SetScrollerAtNodeIndex(std::min(level, sagaMapConfigData->totalNumLevels) - 1);
    const auto* controller = sagaMapConfigData->sagaMapController;
    if (updatePositions && !(controller && controller->isUnlockNextLevelTransitionInProgress()))
        scroller_->UpdateElementPositions(0.0f, shown);
}

bool KVTEventsHubSagaMapWorldSpaceScrollView::UpdateBlockedLevel(
    std::int32_t current, KVTSagaMapBlockerDefinition::BlockerState state, bool enabled) {
    if (!sagaMapConfigData) return false;
    if (enabled) {
        const std::int32_t target = state == KVTSagaMapBlockerDefinition::BlockerState::InProgress
                                        ? current
                                        : GetBlockerTargetLevel(current);
        const std::int32_t level = target > sagaMapConfigData->totalNumLevels ? -1 : target;
        if (level == GetBlockerLevel()) return false;
        scroller_->SetBlockedLevel(level);
        return true;
    }
    if (GetBlockerLevel() >= 0) scroller_->SetBlockedLevel(-1);
    return false;
}

std::int32_t KVTEventsHubSagaMapWorldSpaceScrollView::GetBlockerTargetLevel(
    std::int32_t highestLevel) const {
    const auto* blocker = sagaMapConfigData ? sagaMapConfigData->blockerDefinition : nullptr;
    return blocker ? blocker->GetBlockerTargetLevel(highestLevel) : -1;
}

std::int32_t KVTEventsHubSagaMapWorldSpaceScrollView::GetBlockerLevel() const {
    return scroller_->blockerLevel();
}

const KVTEventsHubSagaMapDefinitions* KVTEventsHubSagaMapWorldSpaceScrollView::sagaMapDefinitions()
    const {
    return sagaMapConfigData ? sagaMapConfigData->sagaMapDefinitions : nullptr;
}

float KVTEventsHubSagaMapWorldSpaceScrollView::GetOrthographicSize(
    const ::KVT::UI::KVTLayout& layout, float screenWidth, float screenHeight) const {
    const auto* d = sagaMapDefinitions();
    return d ? d->GetOrthographicSize(layout, screenWidth, screenHeight) : 0.0f;
}

void KVTEventsHubSagaMapWorldSpaceScrollView::AttemptToScrollSagaMapToLevel(
    std::int32_t level, std::function<void()> onDone) {
    auto* node = GetNodeForLevel(level);
    // Without the level's node the walk cannot scroll toward it; it goes on.
    if (!node || !node->activeButton()) {
        if (onDone) onDone();
        return;
    }
    if (node->activeButton()->type() == KVTEventsHubSagaMapNodeType::Decoration) {
        scroller_->SetScrollerAtNodeIndex(level - 1);
        if (onDone) onDone();
        return;
    }
    scroller_->SetUpAutoScrollToNodeIndex(level, std::move(onDone));
}

void KVTEventsHubSagaMapWorldSpaceScrollView::ShowLockPathForNode(std::int32_t level) {
    auto* element = scroller_->GetScrollerElementForNodeIndex(level - 2);
    if (auto* segment = element ? element->GetPathSegment(level - 2) : nullptr)
        segment->SetLockedState(true);
}

KVTEventsHubSagaMapPathSegment*
KVTEventsHubSagaMapWorldSpaceScrollView::GetPathSegmentStartingAtLevel(std::int32_t level) {
    auto* element = scroller_->GetScrollerElementForNodeIndex(level - 1);
    return element ? element->GetPathSegment(level - 1) : nullptr;
}

KVTEventsHubSagaMapScrollerElement*
KVTEventsHubSagaMapWorldSpaceScrollView::GetScrollerElementForLevel(std::int32_t level) {
    return scroller_->GetScrollerElementForNodeIndex(level - 1);
}

KVTEventsHubSagaMapLevelNode* KVTEventsHubSagaMapWorldSpaceScrollView::GetNodeForLevel(
    std::int32_t level) {
    return scroller_->GetNodeForLevel(level);
}

}  // namespace KVT::Events
