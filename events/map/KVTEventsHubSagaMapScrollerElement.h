#pragma once
// One recycled piece of the events map: a short run of level nodes, the path
// segments leaving them, its scenery and the spots where decoration cards
// may lie. The scroller gives it element and level indices; it relabels its
// nodes, locks or fills its path and redraws its scenery.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/map/KVTEventsHubSagaMapPathSegment.h"
#include "events/map/KVTSagaMapPropsGroup.h"
#include "events/sagamap/KVTSagaMapDecorationCard.h"
#include "events/sagamap/KVTVerticalScrollerElement.h"

namespace Engine {
class Object;
}

namespace KVT::Events {

class KVTEventsHubSagaMapScrollerElement : public SagaMap::KVTVerticalScrollerElement {
public:
    // What the element was made from and where it takes its scenery from.
    struct Setup {
        const SagaMap::KVTSagaMapElementTemplate* elementTemplate = nullptr;
        const KVTSagaMapPropsGroupTemplate* propsTemplate = nullptr;
        KVTSagaMapPropsPools* pools = nullptr;
        KVTEventsHubSagaMapButtonHost host;
        KVTEventsHubSagaMapButtonFactory factory = MakeNodeButtonFromTemplate;
        bool isTablet = false;
        bool isPortrait = true;
        // Where the nodes' own number label stands; none: the nodes have none.
        std::optional<SagaMap::KVTMapPoint> nodeNumberText;
    };

    bool active = true;
    float y = 0.0f;  // the element's height in the map container
    // The element's own scene object, made by the scroller once it has a
    // container for its elements: the drawing hangs the nodes from it, and
    // it stands at (0, y, 0) in its container.
    Engine::Handle<Engine::Object> sceneObject;

    std::vector<KVTEventsHubSagaMapLevelNode> levelNodes;
    std::vector<KVTEventsHubSagaMapPathSegment> pathSegments;
    std::optional<KVTSagaMapPropsGroup> propsGroup;
    std::vector<SagaMap::KVTSagaMapDecorationCard::Spot> decorationLocations;  // element-local
    float topDecorationHeightOffset = 0.0f, bottomDecorationHeightOffset = 0.0f;
    bool isInfinite = false;
    const KVTEventsHubSagaMapConfigData* sagaMapConfigData = nullptr;

    void DoFirstUpdate(const Setup& setup);
    using SagaMap::KVTVerticalScrollerElement::DoFirstUpdate;
    void Init(const KVTEventsHubSagaMapConfigData* config);
    void SetSagaMapConfigData(const KVTEventsHubSagaMapConfigData* config);
    void UpdateElementWithCurrentConfig();
    void RefreshPathColors();
    KVTEventsHubSagaMapLevelNode* GetNode(std::int64_t levelIndex);
    const KVTEventsHubSagaMapLevelNode* GetNode(std::int64_t levelIndex) const;
    KVTEventsHubSagaMapLevelNode* GetHighestNode();
    KVTEventsHubSagaMapPathSegment* GetPathSegment(std::int64_t levelIndex);
    void Refresh() override { OnCurrentIndexUpdated(currentStartNodeIndex(), isInfinite); }
    void CancelPossibleButtonClicks() override;
    // Every node's buttons take the scroller's input handlers, so a drag
    // that starts on a node scrolls the map; the click callback reports the
    // node's level.
    void HookIntoPointerEvents(PointerCallback onPointerDown, PointerCallback onPointerUp,
                               PointerCallback onDrag, NodeClickCallback onClick) override;
    void OnCurrentIndexUpdated(std::int64_t firstLevelIndex, bool infinite) override;
    void UpdateElementActiveNodes(bool isActive, std::int32_t count);
    void UpdateElementActiveSegments(bool isActive, std::int32_t count);
    void UpdateLevelNodesButtonType(bool sagaMapShown);
    SagaMap::KVTSagaMapDecorationCard::Spot GetDecorationTransformForNode(
        const KVTEventsHubSagaMapLevelNode& node) const;
    float GetDecorationNodeElementOffset(std::int64_t levelIndex) const;
    // The device class and orientation the map is shown in now.
    void SetDeviceLayout(bool isTablet, bool isPortrait) {
        setup_.isTablet = isTablet;
        setup_.isPortrait = isPortrait;
    }
    void UpdatePropsZoneGuideObjectVisibility(bool visible);
    // Moves the element, its scene object and its nodes to a height.
    void SetY(float height);
    void Update(float seconds);
    // "PooledElement (<template name>)", made once.
    const std::string& pooledName() const { return pooledName_; }

private:
    std::string pooledName_;
    Setup setup_;
    std::vector<SagaMap::KVTMapPoint> nodeSpots_;  // element-local
};

}  // namespace KVT::Events
