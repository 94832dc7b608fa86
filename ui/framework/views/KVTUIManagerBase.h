#pragma once
// The view stack every screen is shown and dismissed through, and the layout
// tracking that scales the canvases and switches screens between layouts.
//
// Index of this file
//   [SECTION] constants and scene-set fields
//   [SECTION] stack operations and queries
//   [SECTION] presentation tweens
//   [SECTION] layout tracking and canvas scaling
//   [SECTION] hooks the concrete UI managers override
//
// Tween completions re-enter the stack synchronously, so every walk that can
// trigger one goes over a snapshot of the list.
//
// Views are scene components that their owner or a scene unload may destroy
// while they are stacked. The stack holds each with a handle as well as its
// interface: a destroyed view is never called, no query returns it, and it is
// dropped from the stack before the next update, back key, resize or
// visibility pass.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "ui/framework/views/KVTDebugSafeAreaInsets.h"
#include "ui/framework/views/KVTPresentationParams.h"
#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/layout/KVTLayout.h"

namespace Engine {
class Component;
class Object;
class World;
namespace UI {
class Canvas;
class CanvasScaler;
class EventSystem;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace KVT::UI {

class KVTBackgroundDimmerShared;
class KVTPositionTweener;
class KVTClipAnimationTweener;

// A canvas and the scaler that sizes it.
struct KVTCanvasPair {
    Engine::Handle<Engine::UI::Canvas> first;
    Engine::Handle<Engine::UI::CanvasScaler> second;
};

class KVTUIManagerBaseCore {
public:
    // [SECTION] constants and scene-set fields
    static constexpr int TARGET_WIDTH = 2732;
    static constexpr int TARGET_HEIGHT = 2048;
    static constexpr float DEFAULT_DIM_ALPHA = 0.5f;
    static constexpr float FOUR_THREE_ASPECT_RATIO = 4.0f / 3.0f;
    static constexpr float SIXTEEN_NINE_ASPECT_RATIO = 16.0f / 9.0f;
    static constexpr float GAP_FROM_ANCHOR_FACTOR = 1.5f;
    static constexpr int STANDARD_DPI = 160;

    explicit KVTUIManagerBaseCore(Engine::World& world);
    virtual ~KVTUIManagerBaseCore();
    KVTUIManagerBaseCore(const KVTUIManagerBaseCore&) = delete;
    KVTUIManagerBaseCore& operator=(const KVTUIManagerBaseCore&) = delete;

    Engine::Handle<Engine::UI::RectTransform> uiRoot;
    KVTCanvasPair uiRootCanvas;
    Engine::Handle<Engine::UI::Canvas> UIBackgroundCanvas;
    Engine::Handle<Engine::UI::Canvas> overlayCanvas;
    std::vector<KVTCanvasPair> secondaryCanvases;
    Engine::Handle<Engine::UI::EventSystem> eventSystem;
    int defaultDragThreshold = 5;
    Engine::Handle<KVTBackgroundDimmerShared> sharedBackgroundDimmer;
    // The banner side of the ad manager; none when the app has none.
    KVTIBannerAdService* bannerAdService = nullptr;
    // Plays a core audio hook by name ("windowInSound", "windowOutSound").
    std::function<void(std::string_view hook)> playAudioHook;
    // Plays one of a named hook's several sounds ("goalAwarded" has one per
    // goal slot); nothing past the last.
    std::function<void(std::string_view hook, std::size_t variant)> playAudioHookVariant;
    // Tells the link manager that a view was dismissed (at the end of a frame).
    std::function<void()> notifyLinksViewDismissed;
    // Replaces the tablet test in development builds only.
    bool _debugIsTabletOverride = false;
    bool useDebugTabletOverride = false;

    Common::KVTEvent<> OnViewDismissed;
    Common::KVTEvent<> DelHandleScreenSizeChanged;

    // [SECTION] stack operations and queries
    void ShowView(KVTIPresentableUIView* view, const KVTTweenerPtr& tweener = nullptr,
                  std::function<void()> onViewTweenComplete = {}, bool addTweenIfMissing = true,
                  bool playDefaultSound = true, bool forceInstantDim = false);
    bool DismissView(KVTIPresentableUIView* view, const KVTTweenerPtr& tweener = nullptr,
                     std::function<void()> onViewTweenComplete = {}, bool addTweenIfMissing = true,
                     bool ignoreViewState = false, bool playDefaultSound = true);
    virtual void DismissAllViewsImmediately();
    void DismissToViewImmediately(KVTIPresentableUIView* view);
    void DismissViewImmediately(KVTIPresentableUIView* view);
    void FinishCurrOutTweener();

    bool IsViewDisplayed() const { return !displayedViews.empty(); }
    bool IsViewDisplayed(const KVTIPresentableUIView* view) const;
    template <typename T>
    bool IsViewTypeDisplayed() const {
        for (const auto& e : displayedViews)
            if (e.alive() && typeid(*e.view) == typeid(T)) return true;
        return false;
    }
    KVTIPresentableUIView* GetTopmostUI() const;
    KVTIPresentableUIView* GetTopDisplayedView() const;
    KVTIDealPreferenceUI* GetTopmostDealPreferenceUI() const;
    template <typename MenuType>
    MenuType* GetShowingUI() const {
        for (const auto& e : displayedViews) {
            if (!e.alive()) continue;
            if (auto* m = dynamic_cast<MenuType*>(e.view); m && !IsDismissing(e.view)) return m;
        }
        return nullptr;
    }
    template <typename MenuType>
    bool IsShowingUI() const {
        return GetShowingUI<MenuType>() != nullptr;
    }
    bool IsViewAnimating() const { return viewTweenerIn || !currentViewOutTweeners.empty(); }
    bool WillAnyViewBeShowing() const;
    bool ShouldBannerAdBeShowing() const;
    // The live stacked views, bottom first.
    std::vector<KVTIPresentableUIView*> DisplayedViews() const;
    bool IsDismissing(const KVTIPresentableUIView* view) const;

    void AddPersistentView(KVTIPersistentUI* view);
    // A hidden piece of persistent UI leaves the set; absent views are ignored.
    void RemovePersistentView(KVTIPersistentUI* view);
    bool IsPersistentView(const KVTIPersistentUI* view) const;
    void SetSharedDimmerViewActive(bool show);
    Engine::UI::RectTransform* GetUiRoot() const { return uiRoot.Get(); }
    Engine::UI::Canvas* GetUIRootCanvas() const;
    Engine::UI::RectTransform* GetOverlayCanvasRoot() const;
    void MoveUIToOverlayCanvas(Engine::Object& object);

    // [SECTION] presentation tweens
    KVTTweenerPtr CreateTweener(KVTIPresentableUIView* view, const KVTPresentationParameter& p,
                                bool useCurrentValues, std::function<void()> onComplete);
    KVTTweenerPtr CreateTweener(Engine::Object* target, const KVTPresentationParameter& p,
                                bool useCurrentValues, std::function<void()> onComplete);
    std::shared_ptr<KVTPositionTweener> CreateUIMovementTweener(
        Engine::Object* target, KVTAnchor fromDirection, KVTAnchor toDirection, bool useCurrentPos,
        float duration, std::function<void()> onComplete, KVTTweenerBase::TweenEasing easing,
        KVTAnimationCurvePtr curve);
    std::shared_ptr<KVTClipAnimationTweener> CreateClipAnimationTweener(
        Engine::Object* target, KVTPresentationParameter::ClipPtr clip,
        std::function<void()> onComplete, KVTTweenerBase::TweenEasing easing,
        KVTAnimationCurvePtr curve);
    Engine::Vector2 GetCanvasPosition(KVTAnchor anchor, Engine::Vector2 offset = {}) const;
    Engine::Bounds CalculateViewBounds(Engine::Object* view,
                                       Engine::UI::RectTransform* relativeTo = nullptr) const;
    Engine::Vector2 CalculateViewSize(Engine::Object* view,
                                      Engine::UI::RectTransform* relativeTo = nullptr) const;

    // [SECTION] layout tracking and canvas scaling
    static KVTLayout& currentLayout();
    const KVTLayout& supportedLayouts() const { return _supportedLayouts; }
    static inline float safeAreaLeftOffset = 0.0f;
    static inline float safeAreaRightOffset = 0.0f;
    static inline float safeAreaTopOffset = 0.0f;
    static inline float safeAreaBottomOffset = 0.0f;
    // Simulated insets for developers; off, and read by nothing in this game.
    KVTDebugSafeAreaInsets debugSafeArea;

    bool isTablet();
    static void ResetTabletCheck() { tabletChecked = false; }
    bool isPortrait() const;
    bool isLandscape() const { return !isPortrait(); }
    KVTLayout GetCurrentLayout(bool tablet) const;
    void UpdateCanvasScaler(Engine::UI::CanvasScaler* scaler) const;
    float GetTargetScreenSizeFactor() const;
    virtual Engine::Vector2 GetCanvasSizeForOrientation(bool portrait) const;
    Engine::Vector2 GetCanvasSize() const { return GetCanvasSizeForOrientation(isPortrait()); }
    Engine::Vector2 GetCanvasScaleFactor() const;
    Engine::Vector2 GetScreenDimensionsInInches() const;
    virtual std::string GetCurrentDeviceAndOrientationString() const;
    bool needsToTriggerSizeChange() const { return _needsToTriggerSizeChange; }
    bool viewDismissedThisFrame() const { return _viewDismissedThisFrame; }

    // [SECTION] hooks the concrete UI managers override
    virtual void DoFirstUpdateBase();
    virtual void DoUpdateBase(Common::KVTTimeVals timeVals);
    // Run at the end of every frame.
    virtual void HandleEndOfFrame();
    virtual void HandleUIChange();
    virtual void UpdateUICanvasScaler();
    virtual void HandleScreenResize();
    virtual void HandleHandednessChanged(KVTHandedness handedness);
    virtual void HandleShownView(KVTIPresentableUIView* view);
    virtual void HandlePushedView(KVTIPresentableUIView* view, bool forceInstantDim);
    virtual void HandlePoppedView(KVTIPresentableUIView* view);
    virtual void UpdateUIForPlayfieldChange() {}
    virtual std::vector<KVTCanvasPair> GetAllCanvases() const;
    virtual bool OnAndroidBackButtonPressed();
    virtual bool DoesGameSupportBannerAdsForDevicePlatform() const { return true; }
    virtual void CheckIfNeedToShowBannerAd(KVTIPresentableUIView* view);
    void CheckIfNeedToShowBannerAd();
    virtual bool CheckForUIVisibility(int startIndex);
    // The pass over the whole stack, once destroyed views have been dropped.
    bool CheckForUIVisibility();

protected:
    void CheckCurrentLayout();
    void UpdateSafeAreaEdgeOffsets();
    Engine::World& World() const { return *world_; }

private:
    // A view and the handle that tells when its scene component is gone; a
    // view that is no component has nothing that can die under the stack.
    template <typename View>
    struct ViewRef {
        View* view = nullptr;
        Engine::Handle<Engine::Component> component;
        bool isComponent = false;
        bool alive() const { return view && (!isComponent || component.IsAlive()); }
        Engine::Component* Component() const { return isComponent ? component.Get() : nullptr; }
        // The same view, not merely a new one at a freed view's address.
        bool SameAs(const ViewRef& other) const {
            return view == other.view && component == other.component;
        }
        static ViewRef Make(View* v) {
            ViewRef r;
            r.view = v;
            if (auto* c = dynamic_cast<Engine::Component*>(v)) {
                r.isComponent = true;
                r.component = c;
            }
            return r;
        }
    };
    struct Entry : ViewRef<KVTIPresentableUIView> {
        // Its side of the shared dimmer, taken while it was alive.
        KVTIDimmableViewShared* sharedDimUser = nullptr;
    };
    static Entry MakeEntry(KVTIPresentableUIView* view);
    // Index of a live stacked view, -1 when absent.
    int IndexOf(const KVTIPresentableUIView* view) const;
    // Drops the views destroyed while stacked: their presentation tweens end
    // (completing a dismissal under way) and the others are popped as views
    // with nothing left to deactivate or tell. True when any was dropped.
    bool DropDestroyedViews();
    void PopDestroyedView(const Entry& entry);
    // Calls fn for every live stacked view, bottom first, over a snapshot;
    // a view destroyed by an earlier call is skipped.
    template <typename Fn>
    void ForEachLiveView(Fn&& fn);
    Engine::Object* PresentationTargetOf(KVTIPresentableUIView* view) const;
    KVTTweenerPtr FindMatchingTweener(KVTIPresentableUIView* view) const;
    void EndTweener(const KVTTweenerPtr& tweener, bool jumpToEnd);
    void DimBackgroundForView(KVTIPresentableUIView* view, bool forceInstantDim);
    void ClearDimmerForView(KVTIPresentableUIView* view);
    bool IsSpecialDim(KVTIPresentableUIView* view) const;
    void HandleViewThatWillBeDismissed(KVTIPresentableUIView* view);
    void DismissImmediate(KVTIPresentableUIView* view);
    // Runs a view callback; an exception is reported and the stack goes on.
    template <typename Fn>
    void Guarded(const char* what, Fn&& fn);

    Engine::World* world_;
    std::vector<ViewRef<KVTIPersistentUI>> persistentViews;
    std::vector<Entry> displayedViews;
    // The per-frame walk's snapshot, kept between frames; a nested walk
    // takes one of its own.
    std::vector<Entry> walkSnapshot_;
    bool walking_ = false;
    bool droppingViews_ = false;
    std::vector<KVTIPresentableUIView*> dismissingViews;
    KVTTweenerPtr viewTweenerIn;
    std::vector<KVTTweenerPtr> currentViewOutTweeners;
    KVTLayout _supportedLayouts;
    static inline bool tabletChecked = false;
    bool _isTablet = false;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    int lastScreenOrientation = 0;
    Engine::Vector2 lastSafeAreaSize;
    bool _needsToTriggerSizeChange = false;
    bool _viewDismissedThisFrame = false;
};

// The UI manager base: one instance per concrete manager type.
template <typename ManagerType>
class KVTUIManagerBase : public Common::KVTSingletonManagerBehaviour<ManagerType>,
                         public KVTUIManagerBaseCore {
public:
    explicit KVTUIManagerBase(Engine::World& world) : KVTUIManagerBaseCore(world) {}
    void DoFirstUpdate() override { DoFirstUpdateBase(); }
    void DoUpdate(Common::KVTTimeVals timeVals) override { DoUpdateBase(timeVals); }
    void LoadMyData(Common::KVTIStorageReader& /*reader*/) override {}
    void SaveMyData(Common::KVTIStorageWriter& /*writer*/) override {}
};

}  // namespace KVT::UI
