/*
 * Runs one reusable strip of a vertically scrolling level map: a column of level nodes, the path
 * segment leaving each node, spots for decoration cards and an optional group of scenery props.
 * DoFirstUpdate shapes the strip from a template, and Init then hands the config to nodes and
 * segments. From there OnCurrentIndexUpdated gives the strip its run of levels and SetY places it,
 * so the same nodes can stand for other levels later. Template spots stay relative to the strip,
 * while node positions include its height y. Nodes and segments share one index, which the lookups
 * and lock updates rely on.
 */
#include "events/map/KVTEventsHubSagaMapScrollerElement.h"

#include <limits>

#include "engine/core/Object.h"
#include "events/map/KVTEventsHubSagaMapConfigData.h"
#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/sagamap/layout/KVTSagaMapNodeRules.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

// Must run before Init, which takes the host and factory from setup_. The element template is
// required, as it is dereferenced unchecked; the props template and the node number text may be
// absent.
void KVTEventsHubSagaMapScrollerElement::DoFirstUpdate(const Setup& setup) {
    setup_ = setup;
    const auto& t = *setup.elementTemplate;
    SetMetrics(t.metrics);
    SetName(t.metrics.name);
    DoFirstUpdate();
    pooledName_ = "PooledElement (" + originalName() + ")";
    nodeSpots_ = t.nodePositions;
    levelNodes.resize(t.nodePositions.size());
    // resize keeps nodes that already exist, so the number text is cleared first and made again
    // only when this setup asks for one.
    for (auto& node : levelNodes) {
        node.numberText.reset();
        if (setup.nodeNumberText) {
            node.numberText.emplace();
            node.numberTextOffset = *setup.nodeNumberText;
        }
    }
    pathSegments.resize(t.nodePositions.size());
    // Cleared because the loop appends. Rotations pair with locations by index, and a location
    // without one gets 0: with three locations and one rotation, the second and third are
    // unrotated.
    decorationLocations.clear();
    for (std::size_t i = 0; i < t.decorationLocations.size(); ++i)
        decorationLocations.push_back({t.decorationLocations[i], i < t.decorationRotations.size()
                                                                     ? t.decorationRotations[i]
                                                                     : 0.0f});
    topDecorationHeightOffset = t.topDecorationHeightOffset;
    bottomDecorationHeightOffset = t.bottomDecorationHeightOffset;
    // A segment runs from its node to the next node (the first node of the
    // element above for the last one, which stands one element step up).
    for (std::size_t i = 0; i < pathSegments.size(); ++i) {
        const auto from = nodeSpots_[i];
        // With a step of 10 and a first node at height 1, the last segment ends at (0, 11). Points
        // stay relative to the element, so SetY has no need to rebuild them.
        const auto to =
            i + 1 < nodeSpots_.size()
                ? nodeSpots_[i + 1]
                : SagaMap::KVTMapPoint{0.0f, t.metrics.distanceToNextElement +
                                                 (nodeSpots_.empty() ? 0.0f : nodeSpots_[0].y)};
        const Engine::Vector3 a{from.x, from.y, 0.0f}, b{to.x, to.y, 0.0f};
        pathSegments[i].splinePath.points = {a, b};
    }
    // Without a props template, or with type NONE, no group is made here; later uses of propsGroup
    // therefore check it first.
    if (setup.propsTemplate && setup.propsTemplate->segmentType != KVTSagaMapSegmentType::NONE) {
        propsGroup.emplace();
        propsGroup->segmentType = setup.propsTemplate->segmentType;
        propsGroup->zoneTypes = setup.propsTemplate->zoneTypes;
        propsGroup->zoneObjects.reserve(propsGroup->zoneTypes.size());
    }
}

void KVTEventsHubSagaMapScrollerElement::Init(const KVTEventsHubSagaMapConfigData* config) {
    sagaMapConfigData = config;
    for (auto& node : levelNodes) node.Init(config, setup_.host, setup_.factory);
    for (auto& segment : pathSegments) segment.Init();
    RefreshPathColors();
}

// Swaps the config without touching the path colours; UpdateElementWithCurrentConfig applies
// those.
void KVTEventsHubSagaMapScrollerElement::SetSagaMapConfigData(
    const KVTEventsHubSagaMapConfigData* config) {
    sagaMapConfigData = config;
    for (auto& node : levelNodes) node.SetSagaMapConfigData(config);
}

void KVTEventsHubSagaMapScrollerElement::UpdateElementWithCurrentConfig() {
    RefreshPathColors();
    UpdateLevelNodesButtonType(false);
    for (auto& node : levelNodes) node.UpdateLeveNodeWithCurrentConfig();
}

// Without a config, or without path data in it, the segments keep the colours they have.
void KVTEventsHubSagaMapScrollerElement::RefreshPathColors() {
    const auto* path = sagaMapConfigData ? sagaMapConfigData->mapPathConfigData : nullptr;
    if (!path) return;
    for (auto& segment : pathSegments)
        segment.SetPathColors(path->pathBaseColor, path->pathFillColor);
}

// Returns null when no node here has that level index. Hidden nodes are not filtered out, and the
// pointer refers into levelNodes, so it must not be kept across a resize of that list.
KVTEventsHubSagaMapLevelNode* KVTEventsHubSagaMapScrollerElement::GetNode(std::int64_t index) {
    for (auto& node : levelNodes)
        if (node.levelIndex == index) return &node;
    return nullptr;
}

const KVTEventsHubSagaMapLevelNode* KVTEventsHubSagaMapScrollerElement::GetNode(
    std::int64_t index) const {
    for (const auto& node : levelNodes)
        if (node.levelIndex == index) return &node;
    return nullptr;
}

// Highest means last in template order; heights are not compared.
KVTEventsHubSagaMapLevelNode* KVTEventsHubSagaMapScrollerElement::GetHighestNode() {
    return levelNodes.empty() ? nullptr : &levelNodes.back();
}

// Finds the node by level index and returns the segment at the same place in the list, the one
// that leaves that node.
KVTEventsHubSagaMapPathSegment* KVTEventsHubSagaMapScrollerElement::GetPathSegment(
    std::int64_t index) {
    for (std::size_t i = 0; i < levelNodes.size(); ++i)
        if (levelNodes[i].levelIndex == index) return &pathSegments[i];
    return nullptr;
}

void KVTEventsHubSagaMapScrollerElement::CancelPossibleButtonClicks() {
    for (auto& node : levelNodes) node.CancelButtonClick();
}

void KVTEventsHubSagaMapScrollerElement::HookIntoPointerEvents(PointerCallback onPointerDown,
                                                               PointerCallback onPointerUp,
                                                               PointerCallback onDrag,
                                                               NodeClickCallback onClick) {
    for (auto& node : levelNodes)
        node.HookIntoPointerEvents(onPointerDown, onPointerUp, onDrag, onClick);
}

// Gives the nodes consecutive levels starting at first, then sets each segment's lock from the
// displayed level. With no controller, the displayed level counts as 1 and no unlock transition is
// running.
void KVTEventsHubSagaMapScrollerElement::OnCurrentIndexUpdated(std::int64_t first, bool infinite) {
    isInfinite = infinite;
    const auto* controller = sagaMapConfigData ? sagaMapConfigData->sagaMapController : nullptr;
    const std::int64_t current = controller ? controller->currentDisplayedLevel() : 1;
    const bool transition = controller && controller->isUnlockNextLevelTransitionInProgress();
    for (std::size_t i = 0; i < levelNodes.size(); ++i) {
        auto& node = levelNodes[i];
        const std::int64_t levelIndex = first + static_cast<std::int64_t>(i);
        // Level indices stay within 32 bits on any map this game can make.
        const auto index32 = static_cast<std::int32_t>(
            std::min<std::int64_t>(levelIndex, std::numeric_limits<std::int32_t>::max() - 1));
        // Strips can begin below the first level: with first at -2 and five nodes, the first two
        // are hidden and the rest take indices 0 to 2, named "Level 1" to "Level 3". A hidden node
        // gets no new level data.
        if (levelIndex < 0)
            node.active = false;
        else
            node.SetLevelData(index32);
        node.name = "Level " + std::to_string(levelIndex + 1);
        if (i < pathSegments.size())
            pathSegments[i].SetLockedState(
                SagaMap::IsSegmentLocked(levelIndex, current, transition));
    }
    if (propsGroup && sagaMapConfigData) {
        propsGroup->OnSegmentIndexChanged(sagaMapConfigData->GetPropsDefinitionsIfAny(),
                                          setup_.pools, sagaMapConfigData->GetPropsPlacementSeed(),
                                          currentIndex(), first, sagaMapConfigData->totalNumLevels);
    }
}

// Counts from the end of the list: with five nodes and n at 2, nodes 4 and 3 change. n must not
// exceed the list size, or the unsigned index would wrap.
void KVTEventsHubSagaMapScrollerElement::UpdateElementActiveNodes(bool isActive,
                                                                  std::int32_t count) {
    const auto n = SagaMap::EntriesToModify(count, static_cast<std::int32_t>(levelNodes.size()));
    for (std::int32_t k = 0; k < n; ++k) levelNodes[levelNodes.size() - 1 - k].active = isActive;
}

void KVTEventsHubSagaMapScrollerElement::UpdateElementActiveSegments(bool isActive,
                                                                     std::int32_t count) {
    const auto n = SagaMap::EntriesToModify(count, static_cast<std::int32_t>(pathSegments.size()));
    for (std::int32_t k = 0; k < n; ++k) {
        auto& segment = pathSegments[pathSegments.size() - 1 - k];
        if (!isActive) {
            segment.lockedPathSprite.active = segment.unlockedPathSprite.active = false;
        } else {
            // Hiding leaves the stored lock state alone, so showing applies it again rather than
            // switching on both sprites.
            segment.SetLockedState(segment.locked());
        }
    }
}

void KVTEventsHubSagaMapScrollerElement::UpdateLevelNodesButtonType(bool sagaMapShown) {
    for (auto& node : levelNodes) node.UpdateNodeButtonType(sagaMapShown, false);
}

// Picks the spot nearest the node by squared distance, which orders spots the same as true
// distance without a root. The result is in map coordinates, like node.position.
SagaMap::KVTSagaMapDecorationCard::Spot
KVTEventsHubSagaMapScrollerElement::GetDecorationTransformForNode(
    const KVTEventsHubSagaMapLevelNode& node) const {
    if (decorationLocations.empty()) {
        Common::KVTLogger::LogErrorFormat(
            "No decoration location for the node of level index {0}: give the element template "
            "possible decoration positions.",
            node.levelIndex);
        // With no spots to choose from, the card falls back to the element's own origin,
        // unrotated.
        return {{0.0f, y}, 0.0f};
    }
    const SagaMap::KVTSagaMapDecorationCard::Spot* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& spot : decorationLocations) {
        const float dx = spot.position.x - node.position.x;
        // Spots are relative to the element, so y is added before comparing: at y 20, a spot at
        // height 3 and a node at 22 differ by 1.
        const float dy = spot.position.y + y - node.position.y;
        const float d = dx * dx + dy * dy;
        // The strict comparison keeps the earlier spot on a tie.
        if (d < bestDistance) {
            bestDistance = d;
            best = &spot;
        }
    }
    return {{best->position.x, best->position.y + y}, best->rotation};
}

float KVTEventsHubSagaMapScrollerElement::GetDecorationNodeElementOffset(
    std::int64_t levelIndex) const {
    // Only landscape layouts on non-tablets shift for a card; elsewhere, and for nodes whose
    // active button is not a decoration, the offset is 0.
    if (setup_.isPortrait || setup_.isTablet) return 0.0f;
    const auto* node = GetNode(levelIndex);
    if (!node || !node->activeButton() ||
        node->activeButton()->type() != KVTEventsHubSagaMapNodeType::Decoration)
        return 0.0f;
    // Both sides include y, so this asks whether the spot lies above the element's origin: a spot
    // at height 3 takes the top offset, one at -3 or 0 the bottom one.
    return GetDecorationTransformForNode(*node).position.y > y ? topDecorationHeightOffset
                                                               : bottomDecorationHeightOffset;
}

void KVTEventsHubSagaMapScrollerElement::UpdatePropsZoneGuideObjectVisibility(bool visible) {
    if (propsGroup) propsGroup->UpdatePropsZoneGuideObjectVisibility(visible);
}

void KVTEventsHubSagaMapScrollerElement::SetY(float height) {
    y = height;
    UpdateLocalPosition({0.0f, height});
    // The scene object may not exist, and the element's own position is kept either way.
    if (Engine::Object* object = sceneObject.Get())
        object->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    // Positions are computed from the template spots rather than the previous positions, so
    // repeated calls do not add up: a spot at 3 with height 20 gives 23 every time.
    for (std::size_t i = 0; i < levelNodes.size(); ++i)
        levelNodes[i].SetPosition({nodeSpots_[i].x, nodeSpots_[i].y + height});
}

void KVTEventsHubSagaMapScrollerElement::Update(float seconds) {
    for (auto& node : levelNodes) node.Update(seconds);
    for (auto& segment : pathSegments) segment.Update(seconds);
}

}  // namespace KVT::Events
