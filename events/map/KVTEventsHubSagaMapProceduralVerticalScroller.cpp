/*
 * Runs the scrolling events map on top of window_, which decides which elements are spawned or
 * pooled and where they stand. This class observes that window: it turns slot numbers into the
 * elements it owns and mirrors their state into scene objects. A frame feeds the level, cloud cap
 * and margins to the window, lets it move, re-places the marker, blocker and clouds if the
 * elements moved, then advances countdowns and animations. Configure and SetSceneObject may come
 * in either order, since each makes whatever its inputs already allow and the other completes it.
 */
#include "events/map/KVTEventsHubSagaMapProceduralVerticalScroller.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "events/map/KVTEventsHubSagaMapConfigData.h"
#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapKindBlockers.h"
#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/KVTSagaMapBlockerDefinition.h"
#include "events/sagamap/KVTSagaMapTouchArea.h"
#include "foundations/engine_bound/KVTIUICanvas.h"
#include "foundations/engine_bound/extensions/GameObjectExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "ui/controls/buttons/KVTEventTrigger.h"

namespace KVT::Events {
namespace {

// An unrecognised name falls back to the travel marker instead of failing, so InitLevelMarker has
// a marker to work with whatever the definitions hold.
std::unique_ptr<KVTEventsHubSagaMapLevelMarker> MakeMarker(const std::string& name) {
    if (name == "HolidayMarker") return std::make_unique<KVTHolidayEventsSagaMapLevelMarker>();
    if (name == "SouvenirMarker")
        return std::make_unique<KVTTravelSouvenirEventsSagaMapLevelMarker>();
    return std::make_unique<KVTTravelEventsSagaMapLevelMarker>();
}

// Unlike MakeMarker, an unrecognised name gives the base blocker here, not the travel one.
std::unique_ptr<KVTEventsHubSagaMapBlocker> MakeBlocker(const std::string& name) {
    if (name == "TravelBlocker") return std::make_unique<KVTTravelEventsSagaMapBlocker>();
    if (name == "SouvenirBlocker") return std::make_unique<KVTTravelSouvenirEventsSagaMapBlocker>();
    return std::make_unique<KVTEventsHubSagaMapBlocker>();
}

}  // namespace

// The element cycle is made before the object, so templates that cannot form a map give a logged
// error and null. Callers must check the result.
std::unique_ptr<KVTEventsHubSagaMapProceduralVerticalScroller>
KVTEventsHubSagaMapProceduralVerticalScroller::Create(const KVTEventsHubSagaMapDefinitions& d,
                                                      const KVTEventsHubSagaMapServices* services,
                                                      KVTSagaMapPropsPools* pools) {
    auto cycle = d.scroller.MakeCycle();
    if (!cycle) {
        Common::KVTLogger::LogError("The events saga map's element templates cannot form a map.");
        return nullptr;
    }
    return std::unique_ptr<KVTEventsHubSagaMapProceduralVerticalScroller>(
        new KVTEventsHubSagaMapProceduralVerticalScroller(d, std::move(*cycle), services, pools));
}

KVTEventsHubSagaMapProceduralVerticalScroller::KVTEventsHubSagaMapProceduralVerticalScroller(
    const KVTEventsHubSagaMapDefinitions& definitions, SagaMap::KVTSagaMapElementCycle cycle,
    const KVTEventsHubSagaMapServices* services, KVTSagaMapPropsPools* pools)
    : definitions_(definitions),
      services_(services),
      pools_(pools),
      window_(std::move(cycle), definitions.scroller.scroller, this) {
    // Capacity only; slots are filled by OnElementCreated. With 4 elements to spawn and 3
    // templates this reserves (4 + 1 + 3) * 2 = 16. Growing past it is harmless to pointers into
    // the elements, because the vector holds them through unique_ptr.
    elements_.reserve(
        static_cast<std::size_t>((definitions.scroller.scroller.numOfElementsToSpawn + 1 +
                                  static_cast<int>(definitions.scroller.scrollElements.size())) *
                                 2));
}

KVTEventsHubSagaMapProceduralVerticalScroller::~KVTEventsHubSagaMapProceduralVerticalScroller() {
    // Pending countdowns point into the elements: drop them first.
    countdowns_.Clear();
    // Detached so that nothing the window does from here on calls back into a scroller that is
    // being torn down.
    window_.SetObserver(nullptr);
    // The elements' scene objects are the scroller's own: they go with it,
    // so a drawing that serves the next map shows none of them.
    for (auto& e : elements_)
        if (Engine::Object* object = e ? e->sceneObject.Get() : nullptr)
            object->GetWorld().Destroy(*object);
}

// The config is kept as a plain pointer, so it must outlive its use here or be replaced through
// SetSagaMapConfigData. Without a scene object yet, MakeContainers and InitializePointerEvents do
// nothing, and SetSceneObject runs them later with the input transform remembered here.
void KVTEventsHubSagaMapProceduralVerticalScroller::Configure(
    const KVTEventsHubSagaMapConfigData* config, std::function<void(std::int32_t)> onNodeClicked,
    Engine::UI::RectTransform* inputTransform) {
    config_ = config;
    onNodeClicked_ = std::move(onNodeClicked);
    configured_ = true;
    inputTransform_ = inputTransform;
    MakeContainers();
    CreateInputScrollRect(inputTransform);
    InitializePointerEvents();
}

// Only passes the pointer on, to pooled elements as well as spawned ones. What is drawn from it is
// refreshed separately by UpdateScrollerWithCurrentConfig.
void KVTEventsHubSagaMapProceduralVerticalScroller::SetSagaMapConfigData(
    const KVTEventsHubSagaMapConfigData* config) {
    config_ = config;
    for (auto& e : elements_) e->SetSagaMapConfigData(config);
}

// Applies the config already stored. A config without a blocker theme leaves the blocker's present
// theme in place but still updates its other values.
void KVTEventsHubSagaMapProceduralVerticalScroller::UpdateScrollerWithCurrentConfig() {
    ConfigureLevelMarker();
    if (blocker_ && config_) {
        if (const auto* theme = config_->GetBlockerThemeIfAny())
            blocker_->UpdateBlockerTheme(*theme);
        blocker_->UpdateBlockerFromConfig(config_);
    }
    for (auto& e : elements_) e->UpdateElementWithCurrentConfig();
}

// Refreshes the spawned elements, then places the scroller at the current element again with
// offset 0, so an offset used before within that element is not kept.
void KVTEventsHubSagaMapProceduralVerticalScroller::RefreshLayout() {
    for (const auto& s : window_.spawnedElements()) ElementAt(s.slot).Refresh();
    SetScrollerAtElement(window_.currentElementIndex(), 0.0f);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::UpdateEndingElementIndex() {
    window_.SetUpBadgeCheckPointLocation(config_ ? config_->totalNumLevels : 0);
}

// Brings the window up to date before it places anything, which is why the placement methods and
// DoUpdate begin with it. Without a controller the current level is 1. A cloud level of 1 or more
// caps placement, so 40 caps it at 40, while 0 or a negative level removes the cap.
void KVTEventsHubSagaMapProceduralVerticalScroller::SyncLevels() {
    const auto* controller = config_ ? config_->sagaMapController : nullptr;
    window_.SetCurrentLevel(controller ? controller->currentDisplayedLevel() : 1);
    const std::int32_t clouds = GetCloudLevel();
    window_.SetPlacementLevelCap(clouds >= 1 ? std::optional<std::int64_t>(clouds) : std::nullopt);
    SyncView();
}

// The bottom margin goes before the top one. Both are floats in a positional list, so swapping
// them would still compile.
void KVTEventsHubSagaMapProceduralVerticalScroller::SyncView() {
    // The margins as they are now: the screen's extra margins are written
    // directly, and the camera's projection may have changed.
    window_.SetView(
        {view_.yMin, view_.yMax, GetOffsetFromBottom(), GetOffsetFromTop(), view_.isPortrait});
}

// The window moves the elements first; only then can the marker, blocker and clouds be put back on
// their nodes.
void KVTEventsHubSagaMapProceduralVerticalScroller::SetScrollerAtElement(std::int64_t e,
                                                                         float offset) {
    SyncLevels();
    window_.SetScrollerAtElement(e, offset);
    OnSagaMapElementsChanged();
}

// Takes a zero-based node index, not a level number. The decoration offset can be asked only of a
// spawned element, so a node whose element is not spawned is reached with offset 0.
void KVTEventsHubSagaMapProceduralVerticalScroller::SetScrollerAtNodeIndex(
    std::int64_t levelIndex) {
    const auto* live = GetScrollerElementForNodeIndex(levelIndex);
    const float offset = live ? live->GetDecorationNodeElementOffset(levelIndex) : 0.0f;
    SetScrollerAtElement(GetElementIndexBasedOnNodeIndex(levelIndex), offset);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::UpdateElementPositions(float offset,
                                                                           bool sagaMapShown) {
    SyncLevels();
    window_.UpdateElementPositions(offset, sagaMapShown);
    OnSagaMapElementsChanged();
}

void KVTEventsHubSagaMapProceduralVerticalScroller::Cleanup() {
    window_.Cleanup();
}

// Translates the element back to the window's own state for it, since the window knows slots and
// not Element objects.
void KVTEventsHubSagaMapProceduralVerticalScroller::ShiftElement(Element* element,
                                                                 bool draggingUp) {
    if (!element) return;
    window_.ShiftElement(spawnedElements().StateOf(*element), draggingUp);
}

KVTEventsHubSagaMapScrollerElement* KVTEventsHubSagaMapProceduralVerticalScroller::GetPooledElement(
    const SagaMap::KVTScrollerElementMetrics& prefab, std::int64_t elementIndex) {
    // There is no pool before Configure.
    if (!configured_) return nullptr;
    // Elements are pooled by their template's name.
    const auto& cycle = window_.cycle();
    // The window pools by template slot, so the metrics' name is first matched to a slot; the
    // first template with that name wins. A name that matches none gives null.
    for (int slot = 0; slot < cycle.TemplateCount(); ++slot) {
        if (cycle.TemplateAt(slot).name != prefab.name) continue;
        auto& e = ElementAt(window_.GetPooledElement(slot, elementIndex).slot);
        e.active = true;
        if (Engine::Object* object = e.sceneObject.Get()) {
            if (Engine::Object* container = scrollElementsContainer.Get())
                object->SetParent(container, false);
            object->SetActive(true);
        }
        return &e;
    }
    return nullptr;
}

// The order is kept by the window; this class holds elements by slot, so sorting leaves elements_
// as it is.
void KVTEventsHubSagaMapProceduralVerticalScroller::SortSpawnedElements() {
    window_.SortSpawnedElements();
}

std::int64_t KVTEventsHubSagaMapProceduralVerticalScroller::GetElementIndexBasedOnNodeIndex(
    std::int64_t levelIndex) const {
    return window_.cycle().ElementIndexForNode(levelIndex);
}

KVTEventsHubSagaMapScrollerElement*
KVTEventsHubSagaMapProceduralVerticalScroller::GetScrollerElementForNodeIndex(
    std::int64_t levelIndex) {
    const auto* s = window_.ElementForNodeIndex(levelIndex);
    return s ? &ElementAt(s->slot) : nullptr;
}

// Levels count from 1 and nodes from 0, so level 12 is node index 11. Null when the element
// holding that node is not spawned, which is an ordinary result on a scrolled map and must be
// handled by callers.
KVTEventsHubSagaMapLevelNode* KVTEventsHubSagaMapProceduralVerticalScroller::GetNodeForLevel(
    std::int64_t level) {
    auto* e = GetScrollerElementForNodeIndex(level - 1);
    return e ? e->GetNode(level - 1) : nullptr;
}

void KVTEventsHubSagaMapProceduralVerticalScroller::ForEachSpawnedElement(
    const std::function<void(Element&)>& action) {
    for (const auto& s : window_.spawnedElements()) action(ElementAt(s.slot));
}

void KVTEventsHubSagaMapProceduralVerticalScroller::ForEachElementInPool(
    const std::function<void(Element&)>& action) {
    for (const auto& s : window_.elementPool()) action(ElementAt(s.slot));
}

// Goes through all elements and not just the spawned ones, so a pooled element already has the
// right visibility when it returns.
void KVTEventsHubSagaMapProceduralVerticalScroller::UpdatePropsZoneGuideObjectVisibility(
    bool visible) {
    for (auto& e : elements_) e->UpdatePropsZoneGuideObjectVisibility(visible);
}

// The owner pointer is the key for removal, so the same pointer must be given to the matching
// remove call.
void KVTEventsHubSagaMapProceduralVerticalScroller::AddOnCurrentIndexUpdatedListener(
    const void* owner, CurrentIndexListener listener) {
    OnCurrentIndexUpdatedEvt.Add(owner, std::move(listener));
}

// The counterpart of AddOnCurrentIndexUpdatedListener: it removes the owner from
// OnCurrentIndexUpdatedEvt.
void KVTEventsHubSagaMapProceduralVerticalScroller::RemoveOnPowerUpToggledListener(
    const void* owner) {
    OnCurrentIndexUpdatedEvt.Remove(owner);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::AddScrollListener(
    const void* owner, std::function<void(float)> listener) {
    onScrolling.Add(owner, std::move(listener));
}

void KVTEventsHubSagaMapProceduralVerticalScroller::RemoveScrollListener(const void* owner) {
    onScrolling.Remove(owner);
}

// Input and motion.

void KVTEventsHubSagaMapProceduralVerticalScroller::SetSceneObject(Engine::Object& object) {
    sceneObject_ = &object;
    // A trigger whose handle is still live is kept, and the same goes for the collider below, so
    // components set beforehand are used instead of new ones.
    if (!eventTrigger.Get())
        eventTrigger = &Extensions::AddOrGetComponentIfExists<::KVT::UI::KVTEventTrigger>(object);
    if (!eventTriggerCollider.Get())
        eventTriggerCollider =
            &Extensions::AddOrGetComponentIfExists<Engine::BoxCollider2D>(object);
    // Before Configure only the components are prepared; the containers and pointer events follow
    // when Configure runs.
    if (!configured_) return;
    MakeContainers();
    CreateInputScrollRect(inputTransform_.Get());
    InitializePointerEvents();
    // The collider may be new, so it is sized now, with the custom margins carried over unchanged.
    UpdateScrollRectSize(customOffsetFromTop, customOffsetFromBottom);
}

Engine::Object* KVTEventsHubSagaMapProceduralVerticalScroller::sceneObject() const {
    return sceneObject_.Get();
}

// Can run repeatedly: each container is looked up or made only while its handle is empty. The
// loops at the end catch up on elements created before there was a scene object, for which
// MakeSceneObject could do nothing, and put each one under the container that fits its state.
void KVTEventsHubSagaMapProceduralVerticalScroller::MakeContainers() {
    Engine::Object* object = sceneObject_.Get();
    if (!object) return;
    // A scene object that served a map before keeps its containers.
    const auto child = [object](const char* name) {
        Engine::Object* found = object->FindChild(name);
        return found ? found : &object->GetWorld().CreateObject(name, *object);
    };
    if (!pooledElementsContainer.Get())
        pooledElementsContainer = child(POOLED_ELEMENTS_CONTAINER_NAME);
    if (!scrollElementsContainer.Get())
        scrollElementsContainer = child(SCROLL_ELEMENTS_CONTAINER_NAME);
    for (const auto& s : window_.spawnedElements()) {
        MakeSceneObject(ElementAt(s.slot));
        ShowSceneObjectLive(ElementAt(s.slot));
    }
    for (const auto& s : window_.elementPool()) {
        MakeSceneObject(ElementAt(s.slot));
        ShowSceneObjectPooled(ElementAt(s.slot));
    }
}

// Does nothing without a container or when the element already has its object, so it can be called
// at any stage. New objects start under the scroll container; ShowSceneObjectPooled moves them if
// needed.
void KVTEventsHubSagaMapProceduralVerticalScroller::MakeSceneObject(Element& e) {
    Engine::Object* container = scrollElementsContainer.Get();
    if (!container || e.sceneObject.Get()) return;
    e.sceneObject = &container->GetWorld().CreateObject(e.name(), *container);
}

// Activation comes last, so the object does not appear under its old parent or at its old height.
void KVTEventsHubSagaMapProceduralVerticalScroller::ShowSceneObjectLive(Element& e) {
    Engine::Object* object = e.sceneObject.Get();
    if (!object) return;
    if (Engine::Object* container = scrollElementsContainer.Get())
        object->SetParent(container, false);
    if (object->Name() != e.name()) object->SetName(e.name());
    object->GetTransform().SetLocalPosition({0.0f, e.y, 0.0f});
    object->SetActive(true);
}

// The reverse order of ShowSceneObjectLive: the object is hidden first, so renaming and moving it
// to the pool is not seen.
void KVTEventsHubSagaMapProceduralVerticalScroller::ShowSceneObjectPooled(Element& e) {
    Engine::Object* object = e.sceneObject.Get();
    if (!object) return;
    object->SetActive(false);
    if (object->Name() != e.pooledName()) object->SetName(e.pooledName());
    if (Engine::Object* container = pooledElementsContainer.Get())
        object->SetParent(container, false);
}

// Without a scene object active_ alone decides, which lets the scroller run before one is set.
bool KVTEventsHubSagaMapProceduralVerticalScroller::IsActiveInHierarchy() const {
    const Engine::Object* object = sceneObject_.Get();
    return active_ && (!object || object->IsActiveInHierarchy());
}

void KVTEventsHubSagaMapProceduralVerticalScroller::CreateInputScrollRect(
    Engine::UI::RectTransform* inputTransform) {
    if (inputRectTransform.Get()) return;
    // The input transform's world is preferred and the scene object's is the fallback. With
    // neither, nothing is made and a later call tries again.
    Engine::World* world = inputTransform       ? &inputTransform->GetObject().GetWorld()
                           : sceneObject_.Get() ? &sceneObject_.Get()->GetWorld()
                                                : nullptr;
    if (!world) return;
    inputRectTransform =
        SagaMap::CreateInputScrollRect(*world, inputTransform, INPUT_SCROLL_RECT_NAME);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::InitializePointerEvents() {
    auto* trigger = eventTrigger.Get();
    // The trigger already hooked is remembered, because hooking it a second time would handle each
    // press and drag twice.
    if (!trigger || pointerEventsTrigger_.Get() == trigger) return;
    pointerEventsTrigger_ = trigger;
    // The trigger may outlive the scroller: it reaches it while it lives.
    const std::weak_ptr<const void> alive = lifetime_;
    // Wraps each handler in a check of the weak lifetime_ pointer. The captured this is used only
    // after that check, so an event that arrives once the scroller is gone is dropped.
    const auto to = [this, alive](auto handle) {
        return [this, alive, handle](SagaMap::KVTScreenPoint p) {
            if (!alive.expired()) handle(*this, p);
        };
    };
    SagaMap::InitializePointerEvents(
        *trigger, {to([](auto& s, SagaMap::KVTScreenPoint p) { s.OnPointerDown(p); }),
                   to([](auto& s, SagaMap::KVTScreenPoint p) { s.OnDrag(p); }),
                   to([](auto& s, SagaMap::KVTScreenPoint) {
                       // Unlike the press and drag handlers, this one ignores its point and acts
                       // only while the scroller is interactable.
                       if (s.IsInteractable()) s.StopScrollerInput();
                   })});
}

const Common::KVTIUICanvas* KVTEventsHubSagaMapProceduralVerticalScroller::uiManager() const {
    return Common::KVTIUICanvas::Instance();
}

// Null without a canvas instance or a root canvas, so callers pass on a pointer that may be null.
const Engine::Camera* KVTEventsHubSagaMapProceduralVerticalScroller::UiCamera() const {
    const auto* ui = uiManager();
    const Engine::UI::Canvas* canvas = ui ? ui->rootCanvas() : nullptr;
    return canvas ? canvas->WorldCamera() : nullptr;
}

bool KVTEventsHubSagaMapProceduralVerticalScroller::TouchAreaContains(SagaMap::KVTScreenPoint p,
                                                                      float worldY) const {
    // The touch rectangle tests the real screen point. Without one only the world height is
    // compared, both edges included, and the horizontal position does not matter.
    if (const auto* rect = inputRectTransform.Get())
        return SagaMap::TouchAreaContains(*rect, p, UiCamera());
    return worldY >= inputRect_.yMin && worldY <= inputRect_.yMax;
}

float KVTEventsHubSagaMapProceduralVerticalScroller::
    ConvertScreenSpaceDistanceToScrollerSpaceDistance(float canvasDistance) const {
    const Engine::Camera* camera = referenceCamera_.Get();
    const auto* ui = uiManager();
    // Without a map camera or UI canvas the fixed canvasToWorld factor stands in for the
    // projection. Otherwise the view's bounds are handed over as origin and size, so a yMin of -5
    // and a yMax of 5 become a height of 10.
    if (!camera || !ui) return canvasDistance * canvasToWorld;
    return SagaMap::CanvasDistanceToWorld(
        *camera, {view_.xMin, view_.yMin, view_.xMax - view_.xMin, view_.yMax - view_.yMin},
        ui->GetCanvasScaleFactor().y, canvasDistance);
}

// One of the four base margins is chosen by device and orientation, and the custom margin is added
// to it. Both are canvas distances. On a phone in landscape with a base of 120, a custom margin of
// 30 and the fallback factor at 0.01, the result is 1.2 + 0.3 = 1.5 world units.
float KVTEventsHubSagaMapProceduralVerticalScroller::EndMargin(float phonePortrait,
                                                               float phoneLandscape,
                                                               float tabletPortrait,
                                                               float tabletLandscape,
                                                               float custom) const {
    const float margin = view_.isTablet ? (view_.isPortrait ? tabletPortrait : tabletLandscape)
                                        : (view_.isPortrait ? phonePortrait : phoneLandscape);
    return ConvertScreenSpaceDistanceToScrollerSpaceDistance(margin) +
           ConvertScreenSpaceDistanceToScrollerSpaceDistance(custom);
}

float KVTEventsHubSagaMapProceduralVerticalScroller::GetOffsetFromTop() const {
    return EndMargin(offsetFromTopPhonePortrait, offsetFromTopPhoneLandscape,
                     offsetFromTopTabletPortrait, offsetFromTopTabletLandscape,
                     customOffsetFromTop);
}

float KVTEventsHubSagaMapProceduralVerticalScroller::GetOffsetFromBottom() const {
    return EndMargin(offsetFromBottomPhonePortrait, offsetFromBottomPhoneLandscape,
                     offsetFromBottomTabletPortrait, offsetFromBottomTabletLandscape,
                     customOffsetFromBottom);
}

// The tablet and orientation flags enter here; the overload without a view changes only the
// bounds. They have to be stored before that overload runs, because its margins are chosen by
// them.
void KVTEventsHubSagaMapProceduralVerticalScroller::UpdateScrollRectSize(
    const KVTEventsHubSagaMapView& view, float offsetFromTop, float offsetFromBottom) {
    view_ = inputRect_ = view;
    // A turned phone changes how the elements place their decorations.
    for (auto& e : elements_) e->SetDeviceLayout(view_.isTablet, view_.isPortrait);
    UpdateScrollRectSize(offsetFromTop, offsetFromBottom);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::UpdateScrollRectSize(float offsetFromTop,
                                                                         float offsetFromBottom) {
    // Remembered so that UpdateReferenceCamera can tell whether the fit made below still holds.
    measured_ = CurrentProjection();
    if (auto* rect = inputRectTransform.Get(); rect && measured_.camera) {
        const Engine::Rect r =
            SagaMap::FitTouchAreaToSafeArea(*rect, UiCamera(), *measured_.camera);
        // Origin and size become minimum and maximum: x = -3 with width 6 gives -3 to 3. Without a
        // touch rectangle or camera this step is skipped and the previous bounds stay.
        inputRect_.xMin = r.x;
        inputRect_.xMax = r.x + r.width;
        inputRect_.yMin = r.y;
        inputRect_.yMax = r.y + r.height;
    }
    if (auto* collider = eventTriggerCollider.Get()) {
        // The collider is placed by its centre. Bounds of -4 to 6 give a size of 10 and an offset
        // of 1.
        collider->size = {inputRect_.xMax - inputRect_.xMin, inputRect_.yMax - inputRect_.yMin};
        collider->offset = {(inputRect_.xMin + inputRect_.xMax) / 2,
                            (inputRect_.yMin + inputRect_.yMax) / 2};
    }
    view_ = inputRect_;
    customOffsetFromTop = offsetFromTop;
    customOffsetFromBottom = offsetFromBottom;
    // Has to come last, since it reads both the view and the custom margins assigned just above.
    SyncView();
}

// A snapshot of what the fit depends on. Comparing the size values as well as the camera pointer
// catches a resized screen or a changed zoom on the same camera. No camera gives the default
// snapshot.
KVTEventsHubSagaMapProceduralVerticalScroller::MeasuredProjection
KVTEventsHubSagaMapProceduralVerticalScroller::CurrentProjection() const {
    const Engine::Camera* camera = referenceCamera_.Get();
    if (!camera) return {};
    return {camera, camera->OrthographicSize(), camera->PixelWidth(), camera->PixelHeight()};
}

// The touch area is judged here and the window gets only the verdict, so it needs no knowledge of
// cameras or rectangles.
void KVTEventsHubSagaMapProceduralVerticalScroller::OnPointerDown(SagaMap::KVTScreenPoint p,
                                                                  float worldY) {
    window_.OnPointerDown(p, worldY, TouchAreaContains(p, worldY));
}

void KVTEventsHubSagaMapProceduralVerticalScroller::OnDrag(SagaMap::KVTScreenPoint p,
                                                           float worldY) {
    window_.OnDrag(p, worldY, TouchAreaContains(p, worldY));
}

void KVTEventsHubSagaMapProceduralVerticalScroller::UpdateReferenceCamera(Engine::Camera* camera) {
    referenceCamera_ = Engine::Handle<Engine::Camera>(camera);
    // Dropped first, so a null camera leaves no physics to sync, and another camera's world
    // replaces the old one. The scroll rectangle is fitted again only when the projection really
    // differs, which keeps repeated calls cheap.
    physics_.reset();
    if (camera) physics_.emplace(camera->GetWorld());
    if (CurrentProjection() != measured_)
        UpdateScrollRectSize(customOffsetFromTop, customOffsetFromBottom);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::SyncTransforms() {
    // The node buttons' colliders follow the moved elements now, not at the
    // frame's end: a tap dispatched before then hits a node where it is drawn.
    if (physics_ && referenceCamera_.Get()) physics_->SyncTransforms();
}

Engine::Camera* KVTEventsHubSagaMapProceduralVerticalScroller::referenceCamera() const {
    return referenceCamera_.Get();
}

// No value without a map camera. The screen-point overloads of OnPointerDown and OnDrag use that
// to tell a missing camera from a true height of 0.
std::optional<float> KVTEventsHubSagaMapProceduralVerticalScroller::WorldHeightOf(
    SagaMap::KVTScreenPoint p) const {
    const Engine::Camera* camera = referenceCamera_.Get();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint({p.x, p.y, 0.0f}).y;
}

void KVTEventsHubSagaMapProceduralVerticalScroller::OnPointerDown(SagaMap::KVTScreenPoint p) {
    // Without a map camera a touch starts no drag, but it still stops an
    // automatic scroll.
    if (const auto y = WorldHeightOf(p))
        OnPointerDown(p, *y);
    else
        window_.OnPointerDown(p, 0.0f, false);
}

// As with a press, the 0 height is only a filler when there is no camera; the false flag tells the
// window that the point lies outside the touch area.
void KVTEventsHubSagaMapProceduralVerticalScroller::OnDrag(SagaMap::KVTScreenPoint p) {
    if (const auto y = WorldHeightOf(p))
        OnDrag(p, *y);
    else
        window_.OnDrag(p, 0.0f, false);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::OnPointerUp() {
    window_.OnPointerUp();
}

void KVTEventsHubSagaMapProceduralVerticalScroller::DoUpdate(const Common::KVTTimeVals& t) {
    SyncLevels();
    // The first spawned element's height is the probe for movement: 3.0 before the window's step
    // and 2.6 after it means the marker, blocker and clouds must be placed again. The frame's sync
    // comes first, so the probe measures only the step itself.
    const auto before = window_.spawnedElements().empty() ? 0.0f : window_.spawnedElements()[0].y;
    const bool active = IsActiveInHierarchy();
    // Without a reference camera the map stays put and nothing is reported;
    // the blocker's countdown still runs.
    window_.DoUpdate(t.deltaGameTime(), t.deltaRealTime(), active,
                     referenceCamera_.Get() != nullptr);
    // The window has been told that the map is inactive; everything after this, from countdowns to
    // the blocker's timer, pauses with it.
    if (!active) return;
    if (!window_.spawnedElements().empty() && window_.spawnedElements()[0].y != before)
        OnSagaMapElementsChanged();
    // Countdowns and animations run on real time, so changes to the game-time delta do not slow or
    // speed them.
    countdowns_.Advance(t.deltaRealTime());
    for (const auto& s : window_.spawnedElements()) ElementAt(s.slot).Update(t.deltaRealTime());
    if (marker_) marker_->Update(t.deltaRealTime());
    if (blocker_) {
        blocker_->Update(t.deltaRealTime());
        blocker_->UpdateTimer();
    }
}

void KVTEventsHubSagaMapProceduralVerticalScroller::SetUpAutoScrollToNodeIndex(
    std::int64_t levelIndex, std::function<void()> onDone) {
    window_.SetUpAutoScrollToNodeIndex(levelIndex, std::move(onDone));
}

// Reaches only levels whose element is spawned; for others nothing happens.
void KVTEventsHubSagaMapProceduralVerticalScroller::ClickNode(std::int64_t levelNumber) {
    if (auto* node = GetNodeForLevel(levelNumber)) node->Click();
}

// Level marker.

void KVTEventsHubSagaMapProceduralVerticalScroller::InitLevelMarker(std::int32_t level) {
    // Replaces a marker made before. The services are handed over ahead of Init, and the first
    // placement is not animated.
    marker_ = MakeMarker(definitions_.nodeMarkerPrefab);
    marker_->SetServices(services_);
    marker_->Init();
    SetLevelMarkerAtNode(level, false, nullptr);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::ConfigureLevelMarker() {
    if (marker_) marker_->UpdateLevelMarkerTheme();
}

void KVTEventsHubSagaMapProceduralVerticalScroller::SetLevelMarkerAtNode(
    std::int32_t level, bool animate, std::function<void()> onComplete) {
    // Kept even without a marker, though onComplete is not called then. The level is stored rather
    // than the node, because nodes come and go with their elements and are looked up again by
    // GetMarkedNode.
    markedLevel_ = level;
    if (marker_)
        marker_->AppearAtNode(GetMarkedNode(), blockerLevel(), animate, std::move(onComplete));
}

void KVTEventsHubSagaMapProceduralVerticalScroller::MoveLevelMarkerToNode(
    std::int32_t level, float duration, ::KVT::UI::KVTTweenerBase::TweenEasing easing, float delay,
    std::function<void()> onComplete) {
    // Set before the move, since GetMarkedNode and GetMarkerPath both read it to find the
    // destination.
    markedLevel_ = level;
    if (!marker_) return;
    marker_->MoveToNode(GetMarkedNode(), blockerLevel(), GetMarkerPath(), duration, easing, delay,
                        std::move(onComplete));
}

KVTEventsHubSagaMapLevelNode* KVTEventsHubSagaMapProceduralVerticalScroller::GetMarkedNode() {
    return GetNodeForLevel(markedLevel_);
}

std::optional<Common::KVTBezierPath>
KVTEventsHubSagaMapProceduralVerticalScroller::GetMarkerPath() {
    // The path into a level belongs to the node before it. For level 5, node index 4, it is the
    // segment at index 3, hence the minus 2. Level 1 has no node before it and so no path.
    if (markedLevel_ < 2) return std::nullopt;
    auto* element = GetScrollerElementForNodeIndex(markedLevel_ - 2);
    auto* segment = element ? element->GetPathSegment(markedLevel_ - 2) : nullptr;
    if (!segment) return std::nullopt;
    // The segment's points are the element's; the marker travels in the world.
    SagaMap::KVTSplinePath world = segment->splinePath;
    // Works on a copy, so the segment's own points stay local. Only y is shifted, because elements
    // are placed at x = 0 and z = 0: a point at 1.5 in an element at height 10 becomes 11.5.
    for (auto& p : world.points) p.y += element->y;
    // An element's last segment leaves towards the element above, whose
    // template it does not know: it ends where the next level's node
    // stands, so the marker keeps to the path drawn between the two nodes.
    if (const auto* next = GetNodeForLevel(markedLevel_); next && !world.points.empty())
        world.points.back() = {next->position.x, next->position.y, world.points.back().z};
    return world.GetBezierSplinePath();
}

void KVTEventsHubSagaMapProceduralVerticalScroller::RemoveLevelMarker(
    bool animate, std::function<void()> onComplete) {
    if (!marker_) return;
    // A walk under way ends where it was going, its completion called, so
    // nothing of it grows the marker back after it has left.
    marker_->core.CompleteAnimations();
    marker_->LeaveNode(animate, std::move(onComplete));
}

// Hands the marker a freshly looked-up node, which is null while the marked level's element is not
// spawned.
void KVTEventsHubSagaMapProceduralVerticalScroller::UpdateLevelMarker() {
    if (marker_) marker_->OnSegmentUpdated(GetMarkedNode(), blockerLevel());
}

// Blocker.

void KVTEventsHubSagaMapProceduralVerticalScroller::InitializeLevelBlocker(
    std::function<void()> onTimerFinished) {
    blocker_ = MakeBlocker(definitions_.sagaMapBlockerPrefab);
    const auto* services = services_;
    // The callbacks capture the services pointer and not the scroller, so the services must live
    // as long as the blocker. Without a clock of their own, the time comes from KVTDateTime.
    blocker_->ConfigureBlocker(std::move(onTimerFinished), [services] {
        return services && services->now ? services->now() : Common::KVTDateTime::Now();
    });
    blocker_->playAudioHook = [services](const char* hook) {
        if (services) services->Play(hook);
    };
    UpdateLevelBlockerTheme(config_ ? config_->GetBlockerThemeIfAny() : nullptr);
    blocker_->UpdateBlockerFromConfig(config_);
}

// A null theme is ignored and leaves the blocker looking as it did.
void KVTEventsHubSagaMapProceduralVerticalScroller::UpdateLevelBlockerTheme(
    const SagaMap::KVTSagaMapBlockerTheme* theme) {
    if (theme && blocker_) blocker_->UpdateBlockerTheme(*theme);
}

// Gives -1 when there is no config or blocker definition. GetBlockedNode treats everything below 1
// as no blocked node.
std::int32_t KVTEventsHubSagaMapProceduralVerticalScroller::blockerLevel() const {
    return config_ && config_->blockerDefinition ? config_->blockerDefinition->blockerLevel : -1;
}

void KVTEventsHubSagaMapProceduralVerticalScroller::SetBlockerLevelValue(std::int32_t level) {
    if (!config_ || !config_->blockerDefinition) {
        Common::KVTLogger::LogError(
            "SagaMapConfigData must be set on Scroller before setting blocker level");
        return;
    }
    // The level lives in the config's blocker definition and not in the scroller, so whatever else
    // reads that definition sees the change too.
    config_->blockerDefinition->SetBlockerLevel(level);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::SetBlockedLevel(std::int32_t level) {
    if (!blocker_) return;
    // The order matters: GetBlockedNode reads the level back through blockerLevel, so it must be
    // written first. The marker follows because its placement also takes the blocker level.
    SetBlockerLevelValue(level);
    blocker_->SetBlockedNode(GetBlockedNode());
    UpdateLevelMarker();
}

KVTEventsHubSagaMapLevelNode* KVTEventsHubSagaMapProceduralVerticalScroller::GetBlockedNode() {
    const std::int32_t level = blockerLevel();
    return level < 1 ? nullptr : GetNodeForLevel(level);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::SetBlockerUnblockTime(System::DateTime time) {
    if (blocker_) blocker_->SetUnblockTime(time);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::CancelUnblockTimer() {
    if (blocker_) blocker_->CancelUnblockTimer();
}

// Without a blocker the callback is dropped and not called, so a caller that waits for it needs a
// blocker first. PlayBlockAnimation behaves the same way.
void KVTEventsHubSagaMapProceduralVerticalScroller::PlayUnblockAnimation(
    std::function<void()> onComplete) {
    if (blocker_) blocker_->PlayUnblockAnimation(std::move(onComplete));
}

void KVTEventsHubSagaMapProceduralVerticalScroller::PlayBlockAnimation(
    std::function<void()> onComplete) {
    if (blocker_) blocker_->PlayBlockAnimation(std::move(onComplete));
}

// The node is looked up anew each time, since scrolling can pool the element it belonged to or
// spawn it again.
void KVTEventsHubSagaMapProceduralVerticalScroller::UpdateLevelBlocker() {
    if (blocker_) blocker_->SetBlockedNode(GetBlockedNode());
}

// Clouds.

void KVTEventsHubSagaMapProceduralVerticalScroller::SetCloudLevel(std::int32_t level) {
    // A map whose definitions name no clouds has none, whatever level is asked for.
    if (definitions_.sagaMapCloudsPrefab.empty()) return;
    // Made on first use and then kept, so a later level only attaches the same clouds to another
    // node. They receive pointers to this scroller and its countdowns.
    if (!clouds_) {
        clouds_ = std::make_unique<KVTEventsHubSagaMapClouds>();
        const auto* services = services_;
        clouds_->Configure(this, &countdowns_, [services](const char* hook) {
            if (services) services->Play(hook);
        });
    }
    clouds_->SetAttachedNode(level);
}

// clouds_ is empty on return in either case, so OffsetFloor stops limiting the scroll straight
// away. Clouds not yet destroyed stay owned by leavingClouds_; ones that have finished are removed
// from that list during a later call.
void KVTEventsHubSagaMapProceduralVerticalScroller::ClearClouds() {
    if (!clouds_) return;
    clouds_->Clear();
    // Parting clouds finish on their own; the map forgets them at once.
    if (!clouds_->destroyed) leavingClouds_.push_back(std::move(clouds_));
    clouds_.reset();
    std::erase_if(leavingClouds_, [](const auto& c) { return c->destroyed; });
}

void KVTEventsHubSagaMapProceduralVerticalScroller::UpdateClouds() {
    if (clouds_) clouds_->OnSegmentUpdated();
}

// Runs after every placement or movement of elements. The marker, blocker and clouds are tied to
// nodes inside the elements, so each must look up its node again.
void KVTEventsHubSagaMapProceduralVerticalScroller::OnSagaMapElementsChanged() {
    UpdateLevelMarker();
    UpdateLevelBlocker();
    UpdateClouds();
}

// The window's observer.

void KVTEventsHubSagaMapProceduralVerticalScroller::OnElementCreated(int slot, int templateSlot) {
    // The window's slot number is the index into elements_, and ElementAt relies on that match.
    // The vector therefore grows to the slot; slot 5 makes it at least 6 long.
    if (static_cast<int>(elements_.size()) <= slot)
        elements_.resize(static_cast<std::size_t>(slot) + 1);
    auto element = std::make_unique<Element>();
    Element::Setup setup;
    setup.elementTemplate = &definitions_.scroller.TemplateAt(templateSlot);
    const auto group = static_cast<std::size_t>(templateSlot);
    // Props groups are matched to templates by position. A template beyond the end of the list
    // simply has none.
    setup.propsTemplate =
        group < definitions_.propsGroups.size() ? &definitions_.propsGroups[group] : nullptr;
    setup.pools = pools_;
    setup.host = {&countdowns_, services_};
    setup.isTablet = view_.isTablet;
    setup.isPortrait = view_.isPortrait;
    setup.nodeNumberText = definitions_.nodeNumberText;
    element->DoFirstUpdate(setup);
    element->Init(config_);
    // Does nothing while there is no container; MakeContainers makes the object later.
    MakeSceneObject(*element);
    // Read when a node fires, so a click handler configured later reaches
    // elements made before it.
    element->HookIntoPointerEvents([this](SagaMap::KVTScreenPoint p) { OnPointerDown(p); },
                                   [this](SagaMap::KVTScreenPoint) { OnPointerUp(); },
                                   [this](SagaMap::KVTScreenPoint p) { OnDrag(p); },
                                   [this](std::int32_t level) {
                                       if (onNodeClicked_) onNodeClicked_(level);
                                   });
    // Stored only after it is fully set up, so ElementAt does not hand out a half-made element for
    // this slot.
    elements_[static_cast<std::size_t>(slot)] = std::move(element);
}

// The height is set before ShowSceneObjectLive, which copies it to the scene object. An element
// may come back from the pool for another index, so its level numbering is renewed every time.
void KVTEventsHubSagaMapProceduralVerticalScroller::OnElementSpawned(
    const SagaMap::KVTScrollerElementState& s) {
    auto& e = ElementAt(s.slot);
    e.active = true;
    e.SetY(s.y);
    e.UpdateCurrentIndex(s.index, window_.settings().isInfinite, s.firstNode);
    ShowSceneObjectLive(e);
    e.UpdateLevelNodesButtonType(false);
}

// The element itself is kept with its nodes; only its active flag, name and scene object change,
// so the window can spawn the same slot again.
void KVTEventsHubSagaMapProceduralVerticalScroller::OnElementPooled(
    const SagaMap::KVTScrollerElementState& s) {
    auto& e = ElementAt(s.slot);
    e.active = false;
    e.AssignName(e.pooledName());
    ShowSceneObjectPooled(e);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::OnElementMoved(
    const SagaMap::KVTScrollerElementState& s, bool mapShown) {
    auto& e = ElementAt(s.slot);
    e.SetY(s.y);
    const auto count = static_cast<std::int32_t>(e.levelNodes.size());
    // Everything is switched on before the hidden part is switched off, so nodes hidden on an
    // earlier move come back. With 10 nodes and 3 hidden, all 10 are enabled and 3 disabled; when
    // the hidden count falls to 0, all 10 stay on.
    e.UpdateElementActiveNodes(true, count);
    e.UpdateElementActiveSegments(true, count);
    if (s.hiddenNodes > 0) e.UpdateElementActiveNodes(false, s.hiddenNodes);
    if (s.hiddenSegments > 0) e.UpdateElementActiveSegments(false, s.hiddenSegments);
    e.UpdateLevelNodesButtonType(mapShown);
}

// Listeners get a null element when the window reports no current one, so they must check for it.
void KVTEventsHubSagaMapProceduralVerticalScroller::OnCurrentIndexUpdated(
    const SagaMap::KVTScrollerElementState* s, bool isManualScroll) {
    const Element* e = s ? &ElementAt(s->slot) : nullptr;
    OnCurrentIndexUpdatedEvt.Raise(e, isManualScroll);
}

void KVTEventsHubSagaMapProceduralVerticalScroller::OnScrolling(float speed) {
    onScrolling.Raise(speed);
}

// Keeps a press that turned into a scroll from counting as a click on the node under it.
void KVTEventsHubSagaMapProceduralVerticalScroller::OnCancelButtonClicks() {
    for (const auto& s : window_.spawnedElements()) ElementAt(s.slot).CancelPossibleButtonClicks();
}

// The floor is the offset at which the clouds' node stands the scroll padding above the view's
// lower edge. With yMin -5, the node at 8 and padding 2 it is -5 - 8 + 2 = -11, and 8 - 11 = -3 is
// indeed 2 above -5. Without clouds or an attached node there is no floor.
std::optional<float> KVTEventsHubSagaMapProceduralVerticalScroller::OffsetFloor() const {
    if (!clouds_ || !clouds_->attachedNode()) return std::nullopt;
    return view_.yMin - clouds_->attachedNode()->position.y + clouds_->GetScrollPadding();
}

}  // namespace KVT::Events
