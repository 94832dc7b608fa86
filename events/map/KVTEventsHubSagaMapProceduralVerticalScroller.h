#pragma once
// The events map's scroller: the saga map core's window (placement,
// recycling, glide, limits, auto-scroll) mirrored onto events-map elements,
// with the level marker, the blocker and the clouds kept on their nodes as
// elements are recycled, and the clouds holding the strip below them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics2d/Physics2D.h"
#include "events/map/KVTEventsHubSagaMapBlocker.h"
#include "events/map/KVTEventsHubSagaMapClouds.h"
#include "events/map/KVTEventsHubSagaMapElementList.h"
#include "events/map/KVTEventsHubSagaMapLevelMarker.h"
#include "events/map/KVTEventsHubSagaMapListeners.h"
#include "events/map/KVTEventsHubSagaMapScrollerElement.h"
#include "events/sagamap/layout/KVTSagaMapNodeLocation.h"
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"
#include "foundations/core/KVTTimeVals.h"

namespace Engine {
class BoxCollider2D;
class Camera;
class Object;
}  // namespace Engine
namespace Engine::UI {
class RectTransform;
}
namespace KVT::UI {
class KVTEventTrigger;
}
namespace KVT::Common {
class KVTIUICanvas;
}

namespace KVT::Events {

class KVTEventsHubSagaMapDefinitions;
struct KVTEventsHubSagaMapServices;

// The visible map area in world units and the layout it is shown in.
struct KVTEventsHubSagaMapView {
    float xMin = -5.0f, xMax = 5.0f, yMin = -10.0f, yMax = 10.0f;
    bool isPortrait = true;
    bool isTablet = false;
};

class KVTEventsHubSagaMapProceduralVerticalScroller : private SagaMap::KVTScrollerObserver {
public:
    using Element = KVTEventsHubSagaMapScrollerElement;
    using CurrentIndexListener = std::function<void(const Element*, bool isManualScroll)>;
    static constexpr const char* INPUT_SCROLL_RECT_NAME = "SagaMapInputScrollRect";
    static constexpr float FINITE_SAGA_MAP_TOP_OFFSET_PORTRAIT =
        SagaMap::KVTSagaMapScrollerWindow::FINITE_SAGA_MAP_TOP_OFFSET_PORTRAIT;
    static constexpr float FINITE_SAGA_MAP_TOP_OFFSET_LANDSCAPE =
        SagaMap::KVTSagaMapScrollerWindow::FINITE_SAGA_MAP_TOP_OFFSET_LANDSCAPE;
    static constexpr std::int32_t AMOUNT_OF_ITEMS_IN_SAGA_MAP_ELEMENT =
        SagaMap::KVTSagaMapScrollerWindow::AMOUNT_OF_ITEMS_IN_SAGA_MAP_ELEMENT;
    static constexpr const char* POOLED_ELEMENTS_CONTAINER_NAME = "PooledElementsContainer";
    static constexpr const char* SCROLL_ELEMENTS_CONTAINER_NAME = "ScrollElementsContainer";

    // None (logged) when the definitions' element templates cannot form a map.
    static std::unique_ptr<KVTEventsHubSagaMapProceduralVerticalScroller> Create(
        const KVTEventsHubSagaMapDefinitions& definitions,
        const KVTEventsHubSagaMapServices* services, KVTSagaMapPropsPools* pools);
    ~KVTEventsHubSagaMapProceduralVerticalScroller() override;

    // End margins per device and orientation, canvas units, and the extra
    // margins of the screen; converted by the canvas-to-world factor.
    float offsetFromTopPhonePortrait = 0.0f, offsetFromBottomPhonePortrait = 0.0f;
    float offsetFromTopPhoneLandscape = 0.0f, offsetFromBottomPhoneLandscape = 0.0f;
    float offsetFromTopTabletPortrait = 0.0f, offsetFromBottomTabletPortrait = 0.0f;
    float offsetFromTopTabletLandscape = 0.0f, offsetFromBottomTabletLandscape = 0.0f;
    float customOffsetFromTop = 0.0f, customOffsetFromBottom = 0.0f;
    float canvasToWorld = 0.01f;

    // The parent of the live elements' scene objects, whose heights are
    // local positions (0, y, 0) in it: it sits at the map's origin, at the
    // centre of the view, unscaled. Set by the map's drawing; a scroller
    // given a scene object without one makes it under that object.
    Engine::Handle<Engine::Object> scrollElementsContainer;
    // The touch area's parts. The UI rectangle on the screen's input layer
    // gives the touch and scroll area; the event trigger and its collider,
    // on the scroller's scene object, take the map's pointer events.
    Engine::Handle<Engine::UI::RectTransform> inputRectTransform;
    Engine::Handle<::KVT::UI::KVTEventTrigger> eventTrigger;
    Engine::Handle<Engine::BoxCollider2D> eventTriggerCollider;
    // Made by Configure under the scroller's scene object, when it has one:
    // the parent of the pooled elements' scene objects.
    Engine::Handle<Engine::Object> pooledElementsContainer;

    // Stores the configuration and the node callback, hangs the pool's
    // container under the scroller's scene object and builds the touch area
    // (its UI rectangle under `inputTransform`, the screen's input layer)
    // and its pointer events.
    void Configure(const KVTEventsHubSagaMapConfigData* config,
                   std::function<void(std::int32_t)> onNodeClicked,
                   Engine::UI::RectTransform* inputTransform);
    // The scroller's own scene object, made by the map's drawing: the event
    // trigger and its collider are added to it when it has none, and a
    // scroller configured before it came gets its pool container and
    // pointer events now. Elements made before it get their scene objects,
    // live ones in the elements' container, pooled ones in the pool's.
    void SetSceneObject(Engine::Object& object);
    Engine::Object* sceneObject() const;
    // Nothing when the touch area is set; else the UI rectangle named
    // INPUT_SCROLL_RECT_NAME anywhere in the scene, or a new one under
    // `inputTransform`, stretched over its parent.
    void CreateInputScrollRect(Engine::UI::RectTransform* inputTransform);
    // The event trigger's entries: pointer down and drag to OnPointerDown
    // and OnDrag, pointer up to StopScrollerInput while interactable. Once
    // per trigger.
    void InitializePointerEvents();
    // The UI manager's canvas: its UI camera and canvas scale; null while
    // none is registered.
    const Common::KVTIUICanvas* uiManager() const;
    void SetSagaMapConfigData(const KVTEventsHubSagaMapConfigData* config);
    void UpdateScrollerWithCurrentConfig();
    void RefreshLayout();
    void UpdateEndingElementIndex();
    void SetScrollerAtElement(std::int64_t elementIndex, float offset);
    void SetScrollerAtElementIndex(std::int64_t elementIndex, float offset) {
        SetScrollerAtElement(elementIndex, offset);
    }
    void SetScrollerAtNodeIndex(std::int64_t levelIndex);
    void UpdateElementPositions(float offset, bool sagaMapShown);
    // Recycling: pools that live element and brings the next one in at the
    // other end (below the lowest when dragging up, above the highest
    // otherwise); nothing for none or an element that is not live.
    void ShiftElement(Element* element, bool draggingUp);
    // Takes an element of that template out of the pool (the one that last
    // showed `elementIndex` first), activated and in the elements'
    // container; makes one there when the pool has none. The caller places
    // it. None before Configure or for a template not in the map.
    Element* GetPooledElement(const SagaMap::KVTScrollerElementMetrics& prefab,
                              std::int64_t elementIndex);
    // Every live element to the pool: inactive, named "PooledElement
    // (<template name>)", in the pool's container.
    void Cleanup();
    void SortSpawnedElements();
    // The marker, the blocker and the clouds follow their nodes.
    void OnSagaMapElementsChanged();
    // The live elements, sorted by element index, and the pooled ones.
    KVTEventsHubSagaMapElementList spawnedElements() const {
        return {window_.spawnedElements(), elements_};
    }
    KVTEventsHubSagaMapElementList elementPool() const {
        return {window_.elementPool(), elements_};
    }

    std::int64_t GetElementIndexBasedOnNodeIndex(std::int64_t levelIndex) const;
    // The templates of element 0 and of the cycle above it; whether the map
    // has no last level and how many elements live at once.
    const SagaMap::KVTSagaMapElementTemplate& startingScrollElement() const {
        return definitions_.scroller.startingScrollElement;
    }
    const std::vector<SagaMap::KVTSagaMapElementTemplate>& scrollElements() const {
        return definitions_.scroller.scrollElements;
    }
    bool isInfinite() const { return window_.settings().isInfinite; }
    std::int32_t numOfElementsToSpawn() const { return window_.settings().numOfElementsToSpawn; }
    // What every element's nodes report a tap to (a level number).
    const std::function<void(std::int32_t)>& onNodeClicked() const { return onNodeClicked_; }
    // The template of an element (the starting one for 0, then the cycle's)
    // and the level index of its lowest level, in closed form.
    const SagaMap::KVTScrollerElementMetrics& GetPrefabBasedOnElementIndex(
        std::int64_t elementIndex) const {
        return window_.cycle().TemplateOf(elementIndex);
    }
    std::int64_t GetStartingNodeIndexBasedOnElementIndex(std::int64_t elementIndex) const {
        return window_.cycle().StartingNodeIndex(elementIndex);
    }
    Element* GetScrollerElementForNodeIndex(std::int64_t levelIndex);
    KVTEventsHubSagaMapLevelNode* GetNodeForLevel(std::int64_t level);
    bool HasReachedLimitNode() const { return window_.HasReachedLimitNode(); }
    bool IsLastNodeOfSpawnedElementsFinalNode() const {
        return window_.IsLastNodeOfSpawnedElementsFinalNode();
    }
    virtual SagaMap::KVTSagaMapNodeLocation GetNodeLocation(std::int64_t level) const {
        return SagaMap::GetNodeLocation(level);
    }
    void ForEachSpawnedElement(const std::function<void(Element&)>& action);
    void ForEachElementInPool(const std::function<void(Element&)>& action);
    void UpdatePropsZoneGuideObjectVisibility(bool visible);
    std::int64_t currentElementIndex() const { return window_.currentElementIndex(); }
    std::int64_t endingElementIndex() const { return window_.endingElementIndex(); }
    void AddOnCurrentIndexUpdatedListener(const void* owner, CurrentIndexListener listener);
    // Removes the current-index listener of that owner.
    void RemoveOnPowerUpToggledListener(const void* owner);
    // Raised with the new current element (none when it is not live) and
    // whether a scroll (true) or a placement (false) made it current.
    KVTEventsHubSagaMapListeners<const Element*, bool> OnCurrentIndexUpdatedEvt;

    // Input and motion.
    // The touch area fitted to the device's safe area and taken in world
    // units through the UI camera and the map camera as inputRect, the
    // collider sized to it, scrollRect a copy of it, and the screen's extra
    // margins. Without the touch area's rectangle or a map camera the map
    // keeps the view it was last given.
    void UpdateScrollRectSize(float offsetFromTop, float offsetFromBottom);
    // The same after taking `view`'s device and orientation, and its area
    // as the one to keep while there is no touch area to measure.
    void UpdateScrollRectSize(const KVTEventsHubSagaMapView& view, float offsetFromTop,
                              float offsetFromBottom);
    const KVTEventsHubSagaMapView& scrollRect() const { return view_; }
    // The touch area in map units.
    const KVTEventsHubSagaMapView& inputRect() const { return inputRect_; }
    float GetOffsetFromTop() const;
    float GetOffsetFromBottom() const;
    // Canvas units as world units at the bottom centre of the scroll area,
    // through the map camera and the UI manager's canvas scale; without
    // either, by canvasToWorld.
    float ConvertScreenSpaceDistanceToScrollerSpaceDistance(float canvasDistance) const;
    // The camera that turns the pointer's screen points into map heights;
    // without one a touch starts no drag and the map does not move (its
    // blocker's countdown still runs). The touch area is measured again
    // when the camera or its projection changed since it last was.
    void UpdateReferenceCamera(Engine::Camera* camera);
    Engine::Camera* referenceCamera() const;
    // Expires when the scroller goes, for scene objects that call into it.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }
    void OnPointerDown(SagaMap::KVTScreenPoint screen);
    void OnDrag(SagaMap::KVTScreenPoint screen);
    // With the point's map height already known.
    void OnPointerDown(SagaMap::KVTScreenPoint screen, float worldY);
    void OnDrag(SagaMap::KVTScreenPoint screen, float worldY);
    void OnPointerUp();
    void OnPointerUp(SagaMap::KVTScreenPoint) { OnPointerUp(); }
    void StopScrollerInput() { window_.StopScrollerInput(); }
    void SetInteractable(bool interactable) { window_.SetInteractable(interactable); }
    bool IsInteractable() const { return window_.IsInteractable(); }
    void SetActive(bool isActive) { active_ = isActive; }
    bool active() const { return active_; }
    void DoUpdate(const Common::KVTTimeVals& timeVals);
    void SetUpAutoScrollToNodeIndex(std::int64_t levelIndex, std::function<void()> onDone);

    // Motion: the window's state, by name. Speed and drag offset are map
    // units per frame, positive when the content moves up; the input
    // positions are screen points.
    float currentScrollSpeed() const { return window_.currentScrollSpeed(); }
    float currentScrollVelocity() const { return window_.currentScrollVelocity(); }
    float dragOffset() const { return window_.dragOffset(); }
    bool receivingInput() const { return window_.receivingInput(); }
    SagaMap::KVTScreenPoint originalInputStartPosition() const {
        return window_.originalInputStartPosition();
    }
    SagaMap::KVTScreenPoint currentInputStartPosition() const {
        return window_.currentInputStartPosition();
    }
    SagaMap::KVTScreenPoint currentInputPosition() const { return window_.currentInputPosition(); }
    bool autoScrolling() const { return window_.autoScrolling(); }
    std::int64_t autoScrollTargetElementIndex() const {
        return window_.autoScrollTargetElementIndex();
    }
    const std::function<void()>& OnAutoScrollCompleted() const {
        return window_.OnAutoScrollCompleted();
    }
    std::int64_t startingElementIndex() const { return window_.startingElementIndex(); }
    // Tuning from the definitions; where they are silent: 1, 0.14, 0.2 s, 1,
    // 0.1 and 10 screen pixels.
    float scrollMaxSpeed() const { return window_.settings().scrollMaxSpeed; }
    float autoScrollMaxSpeed() const { return window_.settings().autoScrollMaxSpeed; }
    float autoScrollTime() const { return window_.settings().autoScrollTime; }
    float scrollSensitivity() const { return window_.settings().scrollSensitivity; }
    float scrollDeceleration() const { return window_.settings().scrollDeceleration; }
    float minDragDistanceToCancelButtons() const {
        return window_.settings().minDragDistanceToCancelButtons;
    }
    // This frame's speed from the drag or the glide, held at the map's ends
    // (DoUpdate runs it unless the map scrolls by itself).
    void UpdateScrollSpeed(const Common::KVTTimeVals& timeVals) {
        window_.UpdateScrollSpeed(timeVals.deltaGameTime());
    }
    // Raised with the speed every frame the map moves.
    KVTEventsHubSagaMapListeners<float> onScrolling;
    void AddScrollListener(const void* owner, std::function<void(float)> listener);
    void RemoveScrollListener(const void* owner);
    // A tap on the node showing that level.
    void ClickNode(std::int64_t levelNumber);

    // Level marker.
    void InitLevelMarker(std::int32_t level);
    void ConfigureLevelMarker();
    void SetLevelMarkerAtNode(std::int32_t level, bool animate, std::function<void()> onComplete);
    void MoveLevelMarkerToNode(std::int32_t level, float duration,
                               ::KVT::UI::KVTTweenerBase::TweenEasing easing, float delay,
                               std::function<void()> onComplete);
    KVTEventsHubSagaMapLevelNode* GetMarkedNode();
    std::optional<Common::KVTBezierPath> GetMarkerPath();
    void RemoveLevelMarker(bool animate, std::function<void()> onComplete);
    void UpdateLevelMarker();
    std::int32_t markedLevel() const { return markedLevel_; }
    KVTEventsHubSagaMapLevelMarker* levelMarker() const { return marker_.get(); }

    // Blocker.
    void InitializeLevelBlocker(std::function<void()> onTimerFinished);
    void UpdateLevelBlockerTheme(const SagaMap::KVTSagaMapBlockerTheme* theme);
    std::int32_t blockerLevel() const;
    void SetBlockerLevelValue(std::int32_t level);
    void SetBlockedLevel(std::int32_t level);
    KVTEventsHubSagaMapLevelNode* GetBlockedNode();
    void SetBlockerUnblockTime(System::DateTime time);
    void CancelUnblockTimer();
    void PlayUnblockAnimation(std::function<void()> onComplete);
    void PlayBlockAnimation(std::function<void()> onComplete);
    void UpdateLevelBlocker();
    KVTEventsHubSagaMapBlocker* levelBlocker() const { return blocker_.get(); }

    // Clouds.
    void SetCloudLevel(std::int32_t level);
    void ClearClouds();
    std::int32_t GetCloudLevel() const { return clouds_ ? clouds_->levelNum() : -1; }
    void UpdateClouds();
    KVTEventsHubSagaMapClouds* clouds() const { return clouds_.get(); }
    // Cleared clouds still parting, oldest first.
    const std::vector<std::unique_ptr<KVTEventsHubSagaMapClouds>>& leavingClouds() const {
        return leavingClouds_;
    }

    const SagaMap::KVTSagaMapScrollerWindow& window() const { return window_; }
    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }
    const KVTEventsHubSagaMapConfigData* sagaMapConfigData() const { return config_; }
    SagaMap::KVTSagaMapCountdowns& countdowns() { return countdowns_; }

private:
    KVTEventsHubSagaMapProceduralVerticalScroller(const KVTEventsHubSagaMapDefinitions& definitions,
                                                  SagaMap::KVTSagaMapElementCycle cycle,
                                                  const KVTEventsHubSagaMapServices* services,
                                                  KVTSagaMapPropsPools* pools);
    Element& ElementAt(int slot) { return *elements_[static_cast<std::size_t>(slot)]; }
    std::optional<float> WorldHeightOf(SagaMap::KVTScreenPoint p) const;
    // Whether the touch area holds the point: its UI rectangle through the
    // UI camera, else the map height inside the view.
    bool TouchAreaContains(SagaMap::KVTScreenPoint p, float worldY) const;
    const Engine::Camera* UiCamera() const;
    // The camera's projection when the touch area was last measured.
    struct MeasuredProjection {
        const Engine::Camera* camera = nullptr;
        float orthographicSize = 0.0f;
        int pixelWidth = 0, pixelHeight = 0;
        bool operator==(const MeasuredProjection&) const = default;
    };
    MeasuredProjection CurrentProjection() const;
    // The pool's and the elements' containers under the scroller's scene
    // object (each unless it has one), and every element's scene object.
    void MakeContainers();
    // An element's scene object in the elements' container, named as the
    // element is, unless it has one or there is no container.
    void MakeSceneObject(Element& element);
    // The element's scene object as a live element's (active, in the
    // elements' container, at its height, named as the element is) or as a
    // pooled one's (inactive, in the pool's container, named as pooled).
    void ShowSceneObjectLive(Element& element);
    void ShowSceneObjectPooled(Element& element);
    // Whether the map moves this frame: shown, and its scene object (when
    // it has one) active in the hierarchy.
    bool IsActiveInHierarchy() const;
    // The map's current level, the clouds' cap and the end margins as the
    // window's, before it places or moves the strip.
    void SyncLevels();
    void SyncView();
    // A margin of the current device and orientation plus the screen's own,
    // in world units.
    float EndMargin(float phonePortrait, float phoneLandscape, float tabletPortrait,
                    float tabletLandscape, float custom) const;
    // The scroller window's observer.
    void OnElementCreated(int slot, int templateSlot) override;
    void OnElementSpawned(const SagaMap::KVTScrollerElementState& element) override;
    void OnElementPooled(const SagaMap::KVTScrollerElementState& element) override;
    void OnElementMoved(const SagaMap::KVTScrollerElementState& element, bool mapShown) override;
    void OnCurrentIndexUpdated(const SagaMap::KVTScrollerElementState* element,
                               bool isManualScroll) override;
    void OnElementsChanged() override { OnSagaMapElementsChanged(); }
    void SyncTransforms() override;
    void OnScrolling(float speed) override;
    void OnCancelButtonClicks() override;
    std::optional<float> OffsetFloor() const override;

    const KVTEventsHubSagaMapDefinitions& definitions_;
    const KVTEventsHubSagaMapServices* services_;
    KVTSagaMapPropsPools* pools_;
    SagaMap::KVTSagaMapScrollerWindow window_;
    KVTEventsHubSagaMapView view_;
    std::vector<std::unique_ptr<Element>> elements_;  // by slot
    const KVTEventsHubSagaMapConfigData* config_ = nullptr;
    std::function<void(std::int32_t)> onNodeClicked_;
    SagaMap::KVTSagaMapCountdowns countdowns_;
    std::unique_ptr<KVTEventsHubSagaMapLevelMarker> marker_;
    std::int32_t markedLevel_ = -1;
    std::unique_ptr<KVTEventsHubSagaMapBlocker> blocker_;
    std::unique_ptr<KVTEventsHubSagaMapClouds> clouds_;
    // Clouds that are parting keep running until they are gone.
    std::vector<std::unique_ptr<KVTEventsHubSagaMapClouds>> leavingClouds_;
    bool active_ = true;
    bool configured_ = false;
    Engine::Handle<Engine::Camera> referenceCamera_;
    // The reference camera's world, whose colliders follow a moving frame.
    std::optional<Engine::Physics2D> physics_;
    KVTEventsHubSagaMapView inputRect_;
    MeasuredProjection measured_;
    Engine::Handle<Engine::Object> sceneObject_;
    Engine::Handle<Engine::UI::RectTransform> inputTransform_;
    // The trigger that has the pointer entries.
    Engine::Handle<::KVT::UI::KVTEventTrigger> pointerEventsTrigger_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace KVT::Events
