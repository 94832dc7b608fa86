/*
 * Drives the application's persistent in-game UI: it builds the toolbar, header, play menu and
 * progression bar, ticks them, re-lays them on resize, and answers geometry questions for the rest
 * of the game. DoFirstUpdate does the building, so before it has run the widget pointers may still
 * be null, and the code here tests them before use. Paths come from prefabDefs(), and game
 * questions go out through the callbacks in services_, which may be unset. Resizing goes to the
 * base first, then to the widgets, then to the banner logic and the size-changed listeners,
 * because later steps read sizes set by earlier ones. The height methods build on each other: the
 * toast offset uses the bottom bar height, which adds up the toolbar, the timed-event bar and one
 * playfield button.
 */
#include "ui/shell/manager/KVTUIManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIBrainTrainingEventsManager.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "meta/goals/KVTGoalsManager.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/menus/playmenu/KVTPlayMenuHeaderManager.h"
#include "ui/shell/manager/KVTIProgressionView.h"
#include "ui/shell/widgets/interfaces/KVTIDealNumberLabel.h"
#include "ui/shell/widgets/interfaces/KVTITimedEventToolbar.h"

namespace KVT::UI {

// The shared sprite builder is given a pointer to a member of this object, not a copy, so the
// destructor has to withdraw it. The link handlers registered here are paired with the
// unregistering there.
KVTUIManager::KVTUIManager(Engine::World& world, KVTUIManagerServices services,
                           KVTIShellWidgetFactory* widgetFactory)
    : KVTUIManagerBase(world), services_(std::move(services)), widgetFactory_(widgetFactory) {
    currentLayout() = KVTLayout();
    CheckCurrentLayout();
    activeGenieEffectTweeners.reserve(1);
    RegisterLinkHandlers();
    Common::KVTTMPDynamicSprites::Shared().SetAssetTemplate(&tmpDynamicSpritesAssetTemplate);
}

KVTUIManager::~KVTUIManager() {
    UnregisterLinkHandlers();
    auto& sprites = Common::KVTTMPDynamicSprites::Shared();
    // Clears the template only while it is still this manager's own. If another manager has
    // installed its template in the meantime, that one must stay in place.
    if (sprites.assetTemplate() == &tmpDynamicSpritesAssetTemplate)
        sprites.SetAssetTemplate(nullptr);
    // Pending timers call back into this manager: drop them without their completions.
    for (auto* t : {&tapToSkipUITimer, &delaytapToSkipStartTimer})
        if (*t) (*t)->Remove(false, false);
    for (const auto& t : activeGenieEffectTweeners)
        if (t) t->Remove(false, false);
}

// [SECTION] creation, updates, resize

void KVTUIManager::DoFirstUpdate() {
    // The base goes first, then the widgets are made. The toolbar, label and header come before
    // the banner attempt at the end, which needs them as the place where a banner can sit.
    KVTUIManagerBase::DoFirstUpdate();
    Engine::Object* root = uiRoot ? &uiRoot->GetObject() : nullptr;
    if (widgetFactory_ && root) {
        const std::string& path = prefabDefs().Path("defaultToolbarPath");
        // An unset path is logged once and leaves toolBar null. The rest of the manager reads that
        // as having no toolbar: its height counts as 0 and its cross-promotion tray as closed.
        if (path.empty())
            LogUnsetEntryOnce("defaultToolbarPath");
        else
            toolBar = widgetFactory_->CreateToolbar(path, *root);
    }
    if (toolBar) {
        toolBar->Init(currentLayout(), supportedLayouts());
        // Index 1 here and index 2 in CreateInGameHeader keep the toolbar just ahead of the header
        // among the root's children.
        toolBar->gameObject().SetSiblingIndex(1);
        toolBar->gameObject().SetActive(true);
    }
    // Remembers the scene's own depth so that SendBackgroundCameraToBack can restore it after
    // BringBackgroundCameraToFront has set 1. Taken any later, it could record the raised depth
    // instead.
    if (backgroundCamera) initialBackgroundCameraDepth = backgroundCamera->Depth();
    // The entry is tested with IsSet first, so a game without this label logs no unset-entry
    // error, unlike the toolbar and header.
    if (IsDealNumberLabelFeatureAvailable() &&
        prefabDefs().IsSet("dealNumberLabelControllerPath")) {
        dealNumberLabelController = InstantiateMultiLayoutUI<KVTIDealNumberLabel>(
            *this, World(), prefabDefs().Path("dealNumberLabelControllerPath"),
            root ? root : nullptr);
        if (dealNumberLabelController) AddPersistentView(dealNumberLabelController);
    }
    CreateInGameHeader();
    InitPlayMenu();
    PrecacheProgressionUI();
    if (loadingIndicator)
        loadingIndicator->setVisibilityDelegate = [this](bool v) {
            SetLoadingIndicatorVisibility(v);
        };
    if (services_.watchHandedness)
        services_.watchHandedness([this](KVTHandedness hand) { HandleHandednessChanged(hand); });
    if (toastManager) toastManager->DoFirstUpdate();
    // New goals badge the goals button, while this manager lives.
    if (Common::KVTIGoalsManager::IsGoalsEnabled())
        if (auto* goals = Goals::KVTGoalsManager::instance())
            goals->onNewGoalsReady += Common::KVTDelegate<>(
                goalsEventsOwner_, [this] { UpdateGoalsButtonBadgeIfNeeded(); });
    if (root && Common::KVTICrossPromoManager::instance()) CreateResultsScreenCrossPromoTray(*root);
    // The play menu's header manager is driven from here, not by the game manager.
    if (KVTPlayMenuHeaderManager::FeatureIsSupported())
        KVTPlayMenuHeaderManager::instance()->DoFirstUpdate();
    // The banner waits for the ad parameters; without an ad manager to say
    // when they are ready, it is tried once now.
    if (services_.whenAdParamsReady)
        services_.whenAdParamsReady([this] { TryToShowPlayfieldBannerAd(); });
    else if (bannerAdService)
        TryToShowPlayfieldBannerAd();
}

// Optional widget: an unset entry, a template that fails to load or one without a tray component
// ends quietly with no tray. An object that was built but holds no tray is destroyed, so it does
// not linger under the root.
void KVTUIManager::CreateResultsScreenCrossPromoTray(Engine::Object& root) {
    const char* entry = "resultsScreenCrossPromoTrayPath";
    if (!prefabDefs().IsSet(entry)) return;
    auto tmpl = World().GetResources().Load<Engine::ObjectTemplate>(prefabDefs().Path(entry));
    Engine::Object* built = tmpl ? World().Instantiate(*tmpl, &root) : nullptr;
    auto* tray = built ? built->Find<KVTICrossPromoResultScreenTray>() : nullptr;
    if (!tray) {
        if (built) Engine::Destroy(*built);
        return;
    }
    // The handle follows the object's lifetime while resultsTray_ is a plain interface pointer.
    // The two are set together, and the pointer may only be read through
    // resultsScreenCrossPromoTray().
    resultsTrayObject_ = Engine::Handle<Engine::Object>(built);
    resultsTray_ = tray;
    tray->SetupCrossPromoTray(false, {});
}

// Returns the stored pointer only while the handle still finds the host object. Once that object
// is destroyed the answer is null, even though resultsTray_ itself is not reset.
KVTICrossPromoResultScreenTray* KVTUIManager::resultsScreenCrossPromoTray() const {
    return resultsTrayObject_.Get() ? resultsTray_ : nullptr;
}

// Without a factory or a UI root it returns silently; an empty path is logged once. In each case
// inGameHeader keeps its earlier value, null by default.
void KVTUIManager::CreateInGameHeader() {
    Engine::Object* root = uiRoot ? &uiRoot->GetObject() : nullptr;
    if (!widgetFactory_ || !root) return;
    const std::string& path = prefabDefs().Path("defaultHeaderPath");
    if (path.empty()) {
        LogUnsetEntryOnce("defaultHeaderPath");
        return;
    }
    inGameHeader = widgetFactory_->CreateHeader(path, *root);
    if (!inGameHeader) return;
    inGameHeader->gameObject().SetSiblingIndex(2);
    inGameHeader->gameObject().SetActive(true);
}

void KVTUIManager::DoUpdate(Common::KVTTimeVals timeVals) {
    // A view went since the last update: the links waiting for that are offered.
    HandleEndOfFrame();
    KVTUIManagerBase::DoUpdate(timeVals);
    if (progressionBarController) progressionBarController->DoUpdate(timeVals);
    if (toastManager) toastManager->DoUpdate(timeVals);
    if (toolBar) toolBar->DoUpdate(timeVals);
    if (auto* tray = resultsScreenCrossPromoTray()) tray->DoUpdate(timeVals.deltaRealTime());
    if (timedEventToolbar) timedEventToolbar->DoUpdate(timeVals);
    // The handle holds a plain component, so the layout interface is reached by a cast. Casting
    // null gives null, which makes an empty or expired handle skip the update.
    if (auto* button = dynamic_cast<KVTIMultiLayoutUI*>(weeklyEventsPlayfieldButton.Get()))
        button->DoUpdate(timeVals);
    if (auto* hub = AvailableEventsHub()) hub->DoPlayfieldButtonUpdate(timeVals);
    if (KVTPlayMenuHeaderManager::FeatureIsSupported())
        KVTPlayMenuHeaderManager::instance()->DoUpdate(timeVals);
}

void KVTUIManager::UpdateUIForPlayfieldChange() {
    KVTUIManagerBase::UpdateUIForPlayfieldChange();
    // The floating button moves only when there is a header, the service gives a placement and the
    // root canvas has a camera. If one of them is missing, it stays where it was.
    if (inGameHeader && services_.playfieldUIButtonPlacement) {
        const auto placement = services_.playfieldUIButtonPlacement();
        const Engine::Camera* camera = GetUICamera();
        if (placement && camera) {
            const Engine::Vector2 p = placement->screenPoint;
            inGameHeader->SetFloatingButtonPosition(camera->ScreenToWorldPoint({p.x, -p.y, 0.0f}),
                                                    placement->pivotPreset);
        }
    }
    KVTUIManagerServices::Run(services_.miniGameScreenSizeChanged);
}

// Order matters here. The toolbar is re-laid before the timed-event bar, whose travel distance and
// position derive from the toolbar's height, and both come before the banner and tray steps.
void KVTUIManager::HandleScreenResize() {
    KVTUIManagerBase::HandleScreenResize();
    const KVTLayout& layout = currentLayout();
    if (progressionBarController) progressionBarController->HandleScreenSizeChanged(layout);
    if (toastManager) toastManager->HandleScreenSizeChanged();
    if (playMenu) playMenu->HandleScreenSizeChanged(layout);
    if (toolBar) toolBar->HandleScreenSizeChanged(layout);
    if (inGameHeader) inGameHeader->HandleScreenSizeChanged(layout);
    if (timedEventToolbar) {
        // The travel distance is set before the bar re-lays itself, and the bar is positioned
        // last, once the toolbar and the bar have their new sizes.
        timedEventToolbar->SetToggleTravelDistance(GetTimedEventToolBarToggleTravelDistance());
        timedEventToolbar->HandleScreenSizeChanged(layout);
        PositionTimedEventToolbar();
    }
    // The weekly event's button and its saga map follow the layout too; the
    // map also while it is kept off the stack (the base re-lays shown views
    // only, and a second pass over a shown one changes nothing).
    if (auto* button = dynamic_cast<KVTIMultiLayoutUI*>(weeklyEventsPlayfieldButton.Get()))
        button->HandleScreenSizeChanged(layout);
    if (auto* hub = AvailableEventsHub()) hub->HandlePlayfieldButtonScreenSizeChanged(layout);
    if (auto* map = dynamic_cast<KVTIMultiLayoutUI*>(sagaMapController.Get()))
        map->HandleScreenSizeChanged(layout);
    // The event kinds' own map screens, and brain training with its page.
    if (Common::KVTIHolidayEventsManager::IsFeatureAvailable())
        Common::KVTIHolidayEventsManager::instance()->HandleSagaMapScreenSizeChanged();
    if (Common::KVTITravelEventsManager::IsFeatureAvailable())
        Common::KVTITravelEventsManager::instance()->HandleSagaMapScreenSizeChanged();
    if (Common::KVTITravelSouvenirEventsManager::IsFeatureAvailable())
        Common::KVTITravelSouvenirEventsManager::instance()->HandleSagaMapScreenSizeChanged();
    if (Common::KVTIBrainTrainingEventsManager::IsFeatureAvailable())
        Common::KVTIBrainTrainingEventsManager::instance()->HandleScreenSizeChanged();
    UpdatePlayfieldBannerAdSpace();
    // The new layout may permit a banner where the old one did not, or the reverse. So a banner is
    // tried first, and if no banner object is active afterwards, the ad service is told to dismiss
    // its ad.
    if (CurrentGameStateAllowsPlayfieldBannerAds()) {
        TryToShowPlayfieldBannerAd();
        if (!IsPlayfieldBannerAdObjectActive() && bannerAdService)
            bannerAdService->DismissBannerAd();
    }
    // Comes after the banner steps, since the opened tray is placed against the toolbar's height
    // and the banner room is part of the toolbar.
    if (toolBar) toolBar->UpdateCrossPromoTrayOpenedPosition();
    if (inGameHeader) inGameHeader->ToggleHeaderIfVisible();
    // Listeners run before the deal-number label is re-laid on the next line, so one that asks for
    // GetMiniBottomBarHeight here still gets the label's size from before its own re-layout.
    onScreenSizeChanged.Trigger(layout);
    if (dealNumberLabelController) dealNumberLabelController->HandleScreenSizeChanged(layout);
    // Genie dismissals end at once: their pictures no longer match the screen.
    if (!activeGenieEffectTweeners.empty()) {
        // Loops over a copy, because ending a dismissal can run code that changes
        // activeGenieEffectTweeners, which would invalidate an iteration over the member itself.
        const auto running = activeGenieEffectTweeners;
        for (const auto& t : running)
            if (t) t->Remove(false, true);
        activeGenieEffectTweeners.clear();
    }
}

// The default serves twice: as the fallback passed to the remote lookup, and as the answer when
// there is no lookup service. Until this has run, firebaseTapToSkipEnabled is false whatever the
// default says.
void KVTUIManager::LoadFirebaseRemoteConfigData() {
    firebaseTapToSkipEnabled =
        services_.remoteBool ? services_.remoteBool(CONFIG_TAP_TO_SKIP_KEY, defaultAllowTapToSkip)
                             : defaultAllowTapToSkip;
}

// Debug aid, limited to one toast per DEBUG_NEXT_LOW_MEMORY_DELAY seconds. A callback at second 10
// shows the toast and moves the limit to 15; callbacks up to and including 15 are dropped, and the
// next later one shows again. The limit starts at -1, so the first callback passes even at time 0.
void KVTUIManager::HandleLowMemoryCallback() {
    if (!debugShowLowMemoryWarnings || !toastManager) return;
    const float now = static_cast<float>(Now());
    if (now <= nextLowMemoryTimestamp) return;
    nextLowMemoryTimestamp = now + DEBUG_NEXT_LOW_MEMORY_DELAY;
    EnqueueToast(KVTToastManager::ToastType::DailyChallenge,
                 std::make_shared<KVTToastConfig>("LOW MEMORY WARNING", ToastImages::None, 3.0f,
                                                  nullptr, nullptr, true));
}

// [SECTION] view-stack hooks, input, heights

void KVTUIManager::HandlePushedView(KVTIPresentableUIView* view, bool forceInstantDim) {
    const bool wasShowing = IsViewDisplayed();
    // Banners are hidden only on the change from no view to one, before the base handles the push.
    // The space is not collapsed, so the layout under the view does not move.
    if (!wasShowing) HidePlayfieldBannerAds(false);
    KVTUIManagerBase::HandlePushedView(view, forceInstantDim);
    // The pushed view joins the stack after this hook.
    if (!IsViewDisplayed()) HandleFirstViewPushed();
}

void KVTUIManager::HandleFirstViewPushed() {
    StopPlayButtonGlow();
}

void KVTUIManager::HandlePoppedView(KVTIPresentableUIView* view) {
    KVTUIManagerBase::HandlePoppedView(view);
    // The popped view leaves the stack after this hook: it was the last one
    // when no other live view is left (none stands for a destroyed view).
    const auto views = DisplayedViews();
    if (std::all_of(views.begin(), views.end(), [view](auto* v) { return v == view; }))
        HandleLastViewPopped();
}

// Counterpart of hiding the banners on the first push: the banner is tried again, then the
// services learn that nothing blocks the playfield any more.
void KVTUIManager::HandleLastViewPopped() {
    TryToShowPlayfieldBannerAd();
    KVTUIManagerServices::Run(services_.onBlockingViewDismissed);
}

// A running replay takes the key for itself: it is stopped, and the press counts as handled. The
// base's back handling is not reached, so the same press cannot also act on a view.
bool KVTUIManager::OnAndroidBackButtonPressed() {
    if (KVTUIManagerServices::Ask(services_.isReplayRunning)) {
        KVTUIManagerServices::Run(services_.stopReplay);
        return true;
    }
    return KVTUIManagerBase::OnAndroidBackButtonPressed();
}

// Passes the base's answer on to the playfield as well, so asking this question has a side effect:
// each call switches the playfield to the result.
bool KVTUIManager::CheckForUIVisibility(int startIndex) {
    const bool visible = KVTUIManagerBase::CheckForUIVisibility(startIndex);
    if (services_.setPlayfieldActive) services_.setPlayfieldActive(visible);
    return visible;
}

// Works by deactivating the event system's object. It is a plain switch, not a counter: two calls
// to DisableInput are undone by a single EnableInput.
void KVTUIManager::DisableInput() {
    if (auto* e = eventSystem.Get()) e->GetObject().SetActive(false);
}

void KVTUIManager::EnableInput() {
    if (auto* e = eventSystem.Get()) e->GetObject().SetActive(true);
}

// Reads the object's own active flag, the one the two methods above set. Without an event system,
// input counts as disabled.
bool KVTUIManager::IsInputEnabled() const {
    const auto* e = eventSystem.Get();
    return e && e->GetObject().IsActiveSelf();
}

void KVTUIManager::BringBackgroundCameraToFront() {
    if (backgroundCamera) backgroundCamera->SetDepth(1.0f);
}

void KVTUIManager::SendBackgroundCameraToBack() {
    if (backgroundCamera) backgroundCamera->SetDepth(initialBackgroundCameraDepth);
}

// Scales each axis by screen size over canvas size and shifts no origin, so it suits sizes rather
// than centred positions. On a 1000 by 500 canvas and a 2000 by 1000 screen, (100, 50) becomes
// (200, 100). A canvas without area gives zero instead of dividing by it.
Engine::Vector2 KVTUIManager::UIToScreenSpace(Engine::Vector2 uiVector) const {
    const Engine::Vector2 canvas = GetCanvasSize();
    const auto& screen = World().GetScreen();
    if (canvas.x <= 0.0f || canvas.y <= 0.0f) return {};
    return {uiVector.x / canvas.x * float(screen.Width()),
            uiVector.y / canvas.y * float(screen.Height())};
}

Engine::Vector2 KVTUIManager::GetCrossPromoGetXImagePixelSize() {
    // Measured on a copy of the template built out of sight.
    const auto boxTemplate =
        World().GetResources().Load<Engine::ObjectTemplate>(messageBoxUIPrefab);
    if (!boxTemplate) return {};
    Engine::Object& holder = World().CreateObject("MessageBoxMeasure");
    // The holder is switched off before the copy is built under it, so the box is never active in
    // the scene while it is measured.
    holder.SetActive(false);
    Engine::Vector2 size{};
    if (Engine::Object* built = World().Instantiate(*boxTemplate, &holder))
        if (auto* box = built->Find<KVTMessageBoxController>()) {
            box->Init(currentLayout(), supportedLayouts());
            size = box->GetMainImageSizeForLayout(supportedLayouts().device);
        }
    // The size has been copied out by now; destroying the holder takes the measured box with it at
    // once, within this call. If the template held no message box, the size stays zero.
    World().DestroyNow(holder);
    return UIToScreenSpace(size);
}

// Same method as for the message box: build under an inactive holder, read the size, destroy the
// holder. An empty results path gives zero without building anything.
Engine::Vector2 KVTUIManager::GetCrossPromoResultsImagePixelSize() {
    if (resultsUIPrefab.empty()) return {};
    Engine::Object& holder = World().CreateObject("ResultsMeasure");
    holder.SetActive(false);
    Engine::Vector2 size{};
    if (const auto* results = InstantiateControllerFromTemplate<KVTIResultsScreen>(
            *this, World(), resultsUIPrefab, &holder))
        size = results->GetResultsPromoImageSize(supportedLayouts().device);
    World().DestroyNow(holder);
    return UIToScreenSpace(size);
}

Engine::Vector2 KVTUIManager::GetCrossPromoTrayImagePixelSize() const {
    if (!toolBar) return {};
    return UIToScreenSpace(toolBar->GetCrossPromoTrayImageSize(supportedLayouts().device));
}

void KVTUIManager::OnBottomBarHeightChanged() {
    if (toolBar) toolBar->UpdateCrossPromoTrayOpenedPosition();
}

Engine::Camera* KVTUIManager::GetUICamera() const {
    const Engine::UI::Canvas* canvas = uiRootCanvas.first.Get();
    return canvas ? canvas->WorldCamera() : nullptr;
}

// Viewport coordinates run from 0 to 1, so subtracting a half moves the origin to the canvas
// centre. On a 1000 by 600 canvas, viewport (0.75, 0.5) gives (250, 0). Without a game camera the
// point is divided by the screen size first: x = 300 on a 400 pixel wide screen is again 0.75. A
// screen without area gives zero.
Engine::Vector2 KVTUIManager::WorldToUISpace(Engine::Vector3 worldPoint) const {
    const Engine::Vector2 canvas = GetCanvasSize();
    Engine::Vector3 viewport;
    if (const Engine::Camera* camera = services_.gameCamera ? services_.gameCamera() : nullptr) {
        viewport = camera->WorldToViewportPoint(worldPoint);
    } else {
        const auto& screen = World().GetScreen();
        if (screen.Width() <= 0 || screen.Height() <= 0) return {};
        viewport = {worldPoint.x / float(screen.Width()), worldPoint.y / float(screen.Height()),
                    0.0f};
    }
    return {(viewport.x - 0.5f) * canvas.x, (viewport.y - 0.5f) * canvas.y};
}

bool KVTUIManager::IsPointInRectTransform(Engine::Vector2 screenPixels,
                                          const Engine::UI::RectTransform& rect) const {
    return Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(rect, screenPixels,
                                                                          GetUICamera());
}

bool KVTUIManager::IsScreenPointBlockedByUI(Engine::Vector2 screenPoint) const {
    const Engine::Camera* camera = GetUICamera();
    if (toolBar && toolBar->BlocksScreenPoint(screenPoint, camera)) return true;
    if (inGameHeader && inGameHeader->BlocksScreenPoint(screenPoint, camera)) return true;
    // The timed-event bar is asked only while its object is active, so a hidden bar does not
    // swallow touches.
    return timedEventToolbar && timedEventToolbar->gameObject().IsActiveSelf() &&
           timedEventToolbar->BlocksScreenPoint(screenPoint, camera);
}

// Sums what stands at the bottom edge. With a toolbar of 100, a timed-event bar of 40 with an
// offset of 10, and a hub button reaching 30 above the toolbar, the result is 180. The timed-event
// bar counts when the library wants it shown, not by whether its object is active.
float KVTUIManager::GetBottomBarHeight() const {
    float height = toolBar ? toolBar->GetHeight() : 0.0f;
    if (timedEventToolbar)
        if (const auto* library = Common::KVTITimedEventLibraryManager::instance();
            library && library->ShouldShowToolbar())
            height += timedEventToolbar->GetHeight() + timedEventToolbar->GetToolbarOffset();
    // One playfield button stands on the toolbar: the events hub's while it
    // may show, else the weekly event's while it shows.
    const auto* hub = AvailableEventsHub();
    // A height of 0 from the hub means that its button takes no room, and the weekly event's
    // button is considered instead. The early return keeps the two from being added together.
    if (const float hubHeight = hub ? hub->GetPlayfieldButtonHeightAboveToolbar() : 0.0f;
        hubHeight > 0.0f)
        return height + hubHeight;
    if (Common::KVTIWeeklyEventsManager::IsFeatureAvailable())
        if (const auto* button = weeklyEventsPlayfieldButtonScreen();
            button && button->IsButtonVisible())
            height += button->GetHeightAboveToolbar();
    return height;
}

// Zero unless the feature is on, the label exists, a deal is current and its type shows a number.
// Only then is the label's laid-out height read.
float KVTUIManager::GetMiniBottomBarHeight() const {
    if (!IsDealNumberLabelFeatureAvailable() || !dealNumberLabelController) return 0.0f;
    const Common::KVTDealBase* deal = CurrentDeal();
    if (!deal || !ShouldDealTypeShowDealNumberLabel(static_cast<int>(deal->type))) return 0.0f;
    const auto* rect = Engine::UI::RectTransform::Of(dealNumberLabelController->gameObject());
    return rect ? rect->Size().y : 0.0f;
}

// The existence of the timed-event bar alone selects the full bottom bar height. Without one,
// toasts are raised only for an active toolbar banner that has room: a bar height of 100 gives 120
// with the added offset of 20. Otherwise they are not raised.
float KVTUIManager::GetToastVerticalOffset() const {
    if (timedEventToolbar) return GetBottomBarHeight();
    if (toolBar && toolBar->IsBannerAdGameObjectActive() &&
        toolBar->GetBannerAdSpaceHeight() > 0.0f)
        return GetBottomBarHeight() + TOOLBAR_BANNER_AD_TOAST_OFFSET;
    return 0.0f;
}

// Having no toolbar counts as closed, so callers waiting for the tray to close are not held up by
// a tray that does not exist.
bool KVTUIManager::IsCrossPromoTrayClosed() const {
    return !toolBar || toolBar->IsCrossPromoTrayClosed();
}

// Shared helpers

void KVTUIManager::LogUnsetEntryOnce(std::string_view entry) {
    // The set compares transparently, so this lookup needs no temporary string; one is made only
    // when an entry is first recorded. Repeated attempts to open the same unset screen therefore
    // add a single log line.
    if (loggedUnsetEntries_.contains(entry)) return;
    loggedUnsetEntries_.emplace(entry);
    Common::KVTLogger::LogErrorFormat(
        "Screen directory entry \"{0}\" has no path: no screen is shown", std::string(entry));
}

// Cleans up for InstantiateScreen when the built controller lacks the requested interface. The
// controller is known only by its layout interface, so it is cast to a component to reach the
// object to destroy. The caller must not use the controller afterwards.
void KVTUIManager::DestroyScreenOfAnotherKind(KVTIMultiLayoutUI& controller,
                                              std::string_view entry) {
    Common::KVTLogger::LogErrorFormat("Screen directory entry \"{0}\" builds another screen",
                                      std::string(entry));
    if (auto* component = dynamic_cast<Engine::Component*>(&controller))
        World().DestroyNow(component->GetObject());
}

void KVTUIManager::LogEvent(std::string_view event,
                            const KVTUIManagerServices::Params& params) const {
    LogEvent(KVTUIManagerServices::Routing::FlurryAndTD, event, params);
}

void KVTUIManager::LogEvent(KVTUIManagerServices::Routing routing, std::string_view event,
                            const KVTUIManagerServices::Params& params) const {
    if (services_.logEvent) services_.logEvent(routing, event, params);
}

void KVTUIManager::LogEventWithTypedParameters(
    KVTUIManagerServices::Routing routing, std::string_view event,
    const KVTUIManagerServices::TypedParams& params) const {
    if (services_.logEventWithTypedParameters)
        services_.logEventWithTypedParameters(routing, event, params);
}

std::string KVTUIManager::Text(std::string_view key) {
    return KVTUIControlsHost::Text(key);
}

// Replaces only the first "{0}": "Level {0}" with "5" becomes "Level 5". A text without the
// placeholder is returned unchanged, and the argument is dropped.
std::string KVTUIManager::TextFormat(std::string_view key, std::string_view argument) {
    std::string text = Text(key);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
    return text;
}

const Common::KVTDealBase* KVTUIManager::CurrentDeal() const {
    return services_.currentDeal ? services_.currentDeal() : nullptr;
}

// Closes this manager's own map, then asks each event kind for its map. The availability check
// comes before each instance() call because its result is dereferenced without a null test.
void KVTUIManager::DismissAllSagaMaps() {
    DismissSagaMap();
    if (Common::KVTITravelEventsManager::IsFeatureAvailable())
        Common::KVTITravelEventsManager::instance()->DismissSagaMap();
    if (Common::KVTIHolidayEventsManager::IsFeatureAvailable())
        Common::KVTIHolidayEventsManager::instance()->DismissSagaMap();
    if (Common::KVTITravelSouvenirEventsManager::IsFeatureAvailable())
        Common::KVTITravelSouvenirEventsManager::instance()->DismissSagaMap();
}

}  // namespace KVT::UI
