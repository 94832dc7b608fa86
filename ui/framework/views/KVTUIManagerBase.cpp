/*
 * Keeps the stack of displayed views, the last entry being the top-most, and moves views on and
 * off it with tweens. Showing a view pushes its entry and then plays one entry tween; dismissing
 * marks the view, plays an exit tween and takes the entry off in that tween's completion, so a
 * leaving view still stands on the stack. Dimming, banner ads and the hiding of covered views
 * follow from these steps. Views can be destroyed at any time, so operations first sweep out dead
 * entries. The per-frame update also detects screen changes, which end running tweens and rebuild
 * scaling and layout.
 */
#include "ui/framework/views/KVTUIManagerBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/KVTIMiniGameManager.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/extensions/DelegateExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

namespace {

// Views are interfaces, so a cross-cast finds the component behind one. A view that is no
// component gives null, and callers then skip the work on the scene object.
Engine::Object* ObjectOf(KVTIPresentableUIView* view) {
    auto* c = dynamic_cast<Engine::Component*>(view);
    return c ? &c->GetObject() : nullptr;
}

// When the tween manager does not exist the tweener is ended directly with the same flags, so that
// a stack operation can still finish.
void RemoveFromManager(const KVTTweenerPtr& tweener, bool jumpToEnd) {
    if (auto* manager = KVTTweenManager::instance()) {
        manager->RemoveTweener(tweener, jumpToEnd, true);
    } else {
        tweener->EndTween(jumpToEnd, true);
    }
}

// A presentation tween whose element has been destroyed: it moves nothing.
bool TargetGone(const KVTTweenerPtr& tweener) {
    // A finished tween is not reported, so the sweep does not end it a second time.
    if (!tweener || tweener->tweenCompleted()) return false;
    if (auto* tt = dynamic_cast<KVTITargetTweener<Engine::Object>*>(tweener.get()))
        return tt->target() == nullptr;
    if (auto* clip = dynamic_cast<KVTClipAnimationTweener*>(tweener.get()))
        return clip->target() == nullptr;
    // A tweener of another kind cannot be asked for its target, so it counts as still having one.
    return false;
}

}  // namespace

KVTUIManagerBaseCore::KVTUIManagerBaseCore(Engine::World& world) : world_(&world) {}
KVTUIManagerBaseCore::~KVTUIManagerBaseCore() = default;

// Logs whatever a view's callback throws and carries on, so the steps after it still run; a throw
// from ViewWillBeDismissed would otherwise leave a view marked as dismissing with no exit tween
// started.
template <typename Fn>
void KVTUIManagerBaseCore::Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        Common::KVTLogger::LogCurrentException(what, "Exception thrown by a view callback.");
    }
}

// The shared-dimmer interface is looked up now, while the view is alive: once it is destroyed a
// dynamic_cast on it is no longer allowed, yet PopDestroyedView still needs the pointer to name
// the user to remove.
KVTUIManagerBaseCore::Entry KVTUIManagerBaseCore::MakeEntry(KVTIPresentableUIView* view) {
    Entry e;
    static_cast<ViewRef<KVTIPresentableUIView>&>(e) = ViewRef<KVTIPresentableUIView>::Make(view);
    e.sharedDimUser = dynamic_cast<KVTIDimmableViewShared*>(view);
    return e;
}

// The alive check matters besides the address, since a new view may be allocated where a destroyed
// one stood. Gives -1 for a view not on the stack; a view on its way out is still found.
int KVTUIManagerBaseCore::IndexOf(const KVTIPresentableUIView* view) const {
    for (std::size_t i = 0; i < displayedViews.size(); ++i)
        if (displayedViews[i].view == view && displayedViews[i].alive()) return static_cast<int>(i);
    return -1;
}

// Walks a copy, because a callback may show or dismiss views and so change displayedViews. The
// outermost walk reuses walkSnapshot_, which spares a fresh vector each frame; a walk started
// inside a callback uses its own vector, as refilling the shared one would break the loop still
// running over it.
template <typename Fn>
void KVTUIManagerBaseCore::ForEachLiveView(Fn&& fn) {
    std::vector<Entry> own;
    const bool outer = !walking_;
    std::vector<Entry>& snapshot = outer ? walkSnapshot_ : own;
    snapshot.assign(displayedViews.begin(), displayedViews.end());
    walking_ = true;
    try {
        for (const Entry& e : snapshot)
            if (e.alive()) fn(e.view);
    } catch (...) {
        // Without this reset a throwing callback would leave walking_ set, and later outer walks
        // would count as nested ones.
        if (outer) walking_ = false;
        throw;
    }
    if (outer) walking_ = false;
}

// Takes destroyed views off the stack and answers whether there were any, so that the caller can
// work out visibility and banner again. Dead persistent views are removed too but do not count for
// the answer. Ending tweens runs completions that may come back here; droppingViews_ makes such
// nested calls return false.
bool KVTUIManagerBaseCore::DropDestroyedViews() {
    const auto dead = [](const Entry& e) { return !e.alive(); };
    std::erase_if(persistentViews, [](const auto& p) { return !p.alive(); });
    if (droppingViews_ || std::none_of(displayedViews.begin(), displayedViews.end(), dead))
        return false;
    droppingViews_ = true;
    // Tweens whose element is gone end now: a show completes without its
    // view, a dismissal completes with its callback.
    std::vector<KVTTweenerPtr> tweens = currentViewOutTweeners;
    // The tweens are gathered in a copy, since each completion erases its own tween from
    // currentViewOutTweeners or clears viewTweenerIn.
    tweens.push_back(viewTweenerIn);
    for (const auto& t : tweens)
        if (TargetGone(t)) EndTweener(t, true);
    // What is left died shown, or while a tween of another element dismisses
    // it (that tween's completion still runs and finds it gone).
    std::vector<Entry> gone;
    // Collected only after the tweens have ended, because their completions may already have taken
    // some dead entries off.
    std::copy_if(displayedViews.begin(), displayedViews.end(), std::back_inserter(gone), dead);
    for (const Entry& e : gone) {
        // A dismissing view has already left its dimmer and had its first callback, so its entry
        // and mark simply go; the dismissal is announced by the completion of its tween.
        if (IsDismissing(e.view)) {
            std::erase_if(displayedViews, [&](const Entry& d) { return d.SameAs(e); });
            std::erase(dismissingViews, e.view);
        } else {
            PopDestroyedView(e);
        }
    }
    droppingViews_ = false;
    return true;
}

// The short form of a dismissal for a view that died while shown: there is no object to hide and
// no callback to make. The shared dimmer must still lose its user, or it would stay dark for a
// view that is gone. Listeners are told after the entry is erased, so they see the stack without
// it.
void KVTUIManagerBaseCore::PopDestroyedView(const Entry& entry) {
    if (entry.sharedDimUser)
        if (auto* shared = sharedBackgroundDimmer.Get()) shared->RemoveUser(entry.sharedDimUser);
    HandlePoppedView(nullptr);
    std::erase_if(displayedViews, [&](const Entry& e) { return e.SameAs(entry); });
    _viewDismissedThisFrame = true;
    OnViewDismissed.Trigger();
}

bool KVTUIManagerBaseCore::IsDismissing(const KVTIPresentableUIView* view) const {
    return std::find(dismissingViews.begin(), dismissingViews.end(), view) != dismissingViews.end();
}

// ---------------------------------------------------------------------------
// [SECTION] stack operations

void KVTUIManagerBaseCore::ShowView(KVTIPresentableUIView* view, const KVTTweenerPtr& tweenerArg,
                                    std::function<void()> onViewTweenComplete,
                                    bool addTweenIfMissing, bool playDefaultSound,
                                    bool forceInstantDim) {
    // The sweep comes first so that a new view at a dead one's address is not mistaken for it. A
    // view already on the stack is ignored, and that includes one whose exit tween is still
    // running.
    DropDestroyedViews();
    if (!view || IndexOf(view) >= 0) return;
    KVTTweenerPtr tweener = tweenerArg;
    bool useCurrentValues = false;
    // A tween may already be moving the same element, for instance when two views share a
    // presentation target. It is jumped to its end, and a slide created below then starts from
    // where the element stands instead of from its anchor.
    if (KVTTweenerPtr attached = FindMatchingTweener(view)) {
        useCurrentValues = true;
        EndTweener(attached, true);
    } else if (viewTweenerIn) {
        // One view enters at a time. The member is emptied before the older tween is ended, so
        // that its completion finds no entry tween set.
        KVTTweenerPtr other = std::exchange(viewTweenerIn, nullptr);
        EndTweener(other, true);
    }
    // The view is pushed only after this, so inside ViewWillBeShown IsViewDisplayed still answers
    // false for it.
    HandlePushedView(view, forceInstantDim);
    displayedViews.push_back(MakeEntry(view));

    // Held by value: the stack may grow, shrink or move its entries before the tween completes.
    const Entry entry = displayedViews.back();
    auto completion = [this, entry, cb = std::move(onViewTweenComplete)] {
        viewTweenerIn = nullptr;
        // A view destroyed during its entry gets no shown step, but the caller's callback still
        // runs.
        if (entry.alive()) HandleShownView(entry.view);
        if (cb) cb();
    };
    if (!tweener && addTweenIfMissing) {
        const KVTPresentationParams* params = view->GetPresentationParams();
        // A view without parameters appears at once, so onViewTweenComplete runs before ShowView
        // returns. The same happens below when no tween could be made.
        if (!params) {
            completion();
            return;
        }
        tweener = CreateTweener(view, params->presentParameters, useCurrentValues, {});
    }
    if (!tweener) {
        completion();
        return;
    }
    if (playDefaultSound && playAudioHook) playAudioHook("windowInSound");
    // The completion and viewTweenerIn are both set before Start: if the tween completed inside
    // Start, setting the member afterwards would leave a finished tween recorded as running.
    tweener->SetOnTweenCompleted(std::move(completion));
    viewTweenerIn = tweener;
    tweener->Start();
}

// Starts a dismissal and returns true once it is accepted, which can be well before the view has
// gone. It returns false for a null view, one not on the stack or one already leaving.
bool KVTUIManagerBaseCore::DismissView(KVTIPresentableUIView* view, const KVTTweenerPtr& tweenerArg,
                                       std::function<void()> onViewTweenComplete,
                                       bool addTweenIfMissing, bool ignoreViewState,
                                       bool playDefaultSound) {
    DropDestroyedViews();
    // A mark left without a stack entry would make a new view at that address look as if it were
    // already leaving, and its dismissal would be refused.
    std::erase_if(dismissingViews, [this](auto* v) { return IndexOf(v) < 0; });
    if (!view || IsDismissing(view) || IndexOf(view) < 0) return false;
    // The top-most view here may itself be leaving. With A under a leaving B, dismissing A is
    // refused until B has gone, unless ignoreViewState is set.
    if (!ignoreViewState && GetTopmostUI() != view) return false;

    KVTTweenerPtr tweener = tweenerArg;
    bool useCurrentValues = false;
    // The running tween is stopped without a jump, so a view caught halfway through its entry
    // slides out from the point it has reached.
    if (KVTTweenerPtr attached = FindMatchingTweener(view)) {
        useCurrentValues = true;
        EndTweener(attached, false);
    }
    // Marked before the callbacks run, so that a view which dismisses itself again in
    // ViewWillBeDismissed is turned away, and so that the banner check below already looks past
    // it.
    dismissingViews.push_back(view);
    HandleViewThatWillBeDismissed(view);
    CheckIfNeedToShowBannerAd(GetTopDisplayedView());

    const Entry entry = displayedViews[static_cast<std::size_t>(std::max(IndexOf(view), 0))];
    auto completion = [this, entry, cb = std::move(onViewTweenComplete)](KVTTweenerBase* used) {
        if (used) {
            std::erase_if(currentViewOutTweeners,
                          [used](const KVTTweenerPtr& t) { return t.get() == used; });
        }
        // The view is hidden and gets ViewWasDismissed while its entry is still on the stack; the
        // entry is erased afterwards, and then the caller's callback and the listeners follow.
        HandlePoppedView(entry.alive() ? entry.view : nullptr);
        // Only this view: a new one may stand at a destroyed view's address.
        const auto before = displayedViews.size();
        std::erase_if(displayedViews, [&](const Entry& e) { return e.SameAs(entry); });
        // If the sweep had already taken the entry, this address may by now belong to another
        // leaving view, whose mark must stay.
        if (displayedViews.size() != before) std::erase(dismissingViews, entry.view);
        Extensions::InvokeNullCheck(cb);
        _viewDismissedThisFrame = true;
        OnViewDismissed.Trigger();
    };
    if (!tweener && addTweenIfMissing) {
        if (const KVTPresentationParams* params = view->GetPresentationParams())
            tweener = CreateTweener(view, params->dismissParameters, useCurrentValues, {});
    }
    // Without a tween the whole dismissal is finished before this call returns.
    if (!tweener) {
        completion(nullptr);
        return true;
    }
    if (playDefaultSound && playAudioHook) playAudioHook("windowOutSound");
    std::erase_if(currentViewOutTweeners,
                  [](const KVTTweenerPtr& t) { return !t || t->tweenCompleted(); });
    currentViewOutTweeners.push_back(tweener);
    // A raw pointer, because a shared one stored in the tween's own completion would keep the
    // tween alive in a cycle. It is compared and never dereferenced.
    KVTTweenerBase* used = tweener.get();
    tweener->SetOnTweenCompleted([completion, used] { completion(used); });
    tweener->Start();
    return true;
}

// Dismisses without tween or sound, wherever the view stands on the stack. A view already leaving
// is refused by DismissView and keeps its tween, which is why callers also finish the exit tweens.
void KVTUIManagerBaseCore::DismissImmediate(KVTIPresentableUIView* view) {
    DismissView(view, nullptr, {}, false, true, true);
}

// Loops over a copy, bottom first, because each dismissal shortens the stack. Views that were
// already leaving are completed by the last call.
void KVTUIManagerBaseCore::DismissAllViewsImmediately() {
    for (auto* v : DisplayedViews()) DismissImmediate(v);
    FinishCurrOutTweener();
}

// Dismisses from the top down and stops at the given view, which stays: with A, B and C stacked,
// passing A removes C and then B. If the view is null or not on the stack, the loop clears all of
// it.
void KVTUIManagerBaseCore::DismissToViewImmediately(KVTIPresentableUIView* view) {
    const auto snapshot = DisplayedViews();
    for (auto it = snapshot.rbegin(); it != snapshot.rend() && *it != view; ++it)
        DismissImmediate(*it);
    FinishCurrOutTweener();
}

// For a view already sliding out, the dismissal is not started again; its tween is just jumped to
// the end, and the completion takes the view off.
void KVTUIManagerBaseCore::DismissViewImmediately(KVTIPresentableUIView* view) {
    if (!IsDismissing(view)) DismissImmediate(view);
    if (KVTTweenerPtr attached = FindMatchingTweener(view)) EndTweener(attached, true);
}

void KVTUIManagerBaseCore::FinishCurrOutTweener() {
    std::erase_if(currentViewOutTweeners,
                  [](const KVTTweenerPtr& t) { return !t || t->tweenCompleted(); });
    // A copy, since the completions erase from the member list; the erase in the loop then removes
    // a tween that is still listed.
    const auto snapshot = currentViewOutTweeners;
    for (const auto& t : snapshot) {
        EndTweener(t, true);
        std::erase(currentViewOutTweeners, t);
    }
}

// Brings entry and exit tweens to their ends. Their end points were worked out from the canvas
// size when they were created, so they do not fit after a resize. The local pointer keeps the
// entry tween alive while its completion clears the member.
void KVTUIManagerBaseCore::HandleUIChange() {
    if (KVTTweenerPtr in = viewTweenerIn) EndTweener(in, true);
    const auto snapshot = currentViewOutTweeners;
    for (const auto& t : snapshot) EndTweener(t, true);
}

void KVTUIManagerBaseCore::EndTweener(const KVTTweenerPtr& tweener, bool jumpToEnd) {
    if (tweener) RemoveFromManager(tweener, jumpToEnd);
}

// ---------------------------------------------------------------------------
// Queries

bool KVTUIManagerBaseCore::IsViewDisplayed(const KVTIPresentableUIView* view) const {
    return view && IndexOf(view) >= 0 && !IsDismissing(view);
}

// Leaving views count here but not in GetTopDisplayedView: with B sliding out over A, this gives B
// and the other gives A.
KVTIPresentableUIView* KVTUIManagerBaseCore::GetTopmostUI() const {
    for (auto it = displayedViews.rbegin(); it != displayedViews.rend(); ++it)
        if (it->alive()) return it->view;
    return nullptr;
}

KVTIPresentableUIView* KVTUIManagerBaseCore::GetTopDisplayedView() const {
    for (auto it = displayedViews.rbegin(); it != displayedViews.rend(); ++it)
        if (it->alive() && !IsDismissing(it->view)) return it->view;
    return nullptr;
}

// The highest view that has the interface, which need not be the top-most view: views without it
// are passed over.
KVTIDealPreferenceUI* KVTUIManagerBaseCore::GetTopmostDealPreferenceUI() const {
    for (auto it = displayedViews.rbegin(); it != displayedViews.rend(); ++it) {
        if (!it->alive()) continue;
        if (auto* d = dynamic_cast<KVTIDealPreferenceUI*>(it->view)) return d;
    }
    return nullptr;
}

bool KVTUIManagerBaseCore::WillAnyViewBeShowing() const {
    return GetTopDisplayedView() != nullptr;
}

bool KVTUIManagerBaseCore::ShouldBannerAdBeShowing() const {
    auto* d = dynamic_cast<KVTIBannerAdDisplayer*>(GetTopmostUI());
    return d && d->ShouldShowBannerAd();
}

// Bottom first and with leaving views included. The result is a copy, so a caller may dismiss
// views while looping over it.
std::vector<KVTIPresentableUIView*> KVTUIManagerBaseCore::DisplayedViews() const {
    std::vector<KVTIPresentableUIView*> views;
    views.reserve(displayedViews.size());
    for (const auto& e : displayedViews)
        if (e.alive()) views.push_back(e.view);
    return views;
}

void KVTUIManagerBaseCore::AddPersistentView(KVTIPersistentUI* view) {
    if (!view) return;
    // A destroyed piece's entry goes first: the new one may stand at its address.
    std::erase_if(persistentViews, [](const auto& p) { return !p.alive(); });
    if (!IsPersistentView(view)) persistentViews.push_back(ViewRef<KVTIPersistentUI>::Make(view));
}

void KVTUIManagerBaseCore::RemovePersistentView(KVTIPersistentUI* view) {
    std::erase_if(persistentViews, [view](const auto& p) { return p.view == view; });
}

bool KVTUIManagerBaseCore::IsPersistentView(const KVTIPersistentUI* view) const {
    return std::any_of(persistentViews.begin(), persistentViews.end(),
                       [view](const auto& p) { return p.view == view && p.alive(); });
}

// Switches only the dimmer's object; its list of users is not touched.
void KVTUIManagerBaseCore::SetSharedDimmerViewActive(bool show) {
    if (auto* dimmer = sharedBackgroundDimmer.Get()) dimmer->GetObject().SetActive(show);
}

Engine::UI::Canvas* KVTUIManagerBaseCore::GetUIRootCanvas() const {
    return uiRootCanvas.first.Get();
}

Engine::UI::RectTransform* KVTUIManagerBaseCore::GetOverlayCanvasRoot() const {
    auto* canvas = overlayCanvas.Get();
    return canvas ? Engine::UI::RectTransform::Of(canvas->GetObject()) : nullptr;
}

void KVTUIManagerBaseCore::MoveUIToOverlayCanvas(Engine::Object& object) {
    if (auto* canvas = overlayCanvas.Get()) object.SetParent(&canvas->GetObject(), false);
}

// ---------------------------------------------------------------------------
// Push, show, pop, dimming and visibility

void KVTUIManagerBaseCore::HandlePushedView(KVTIPresentableUIView* view, bool forceInstantDim) {
    // The object is moved last before dimming, since the shared dimmer is placed by the sibling
    // position of its user. Interaction is turned on again because an earlier dismissal turned it
    // off.
    if (Engine::Object* object = ObjectOf(view)) {
        object->SetActive(true);
        object->SetAsLastSibling();
        if (auto* group = object->Find<Engine::UI::CanvasGroup>()) group->SetInteractable(true);
    }
    DimBackgroundForView(view, forceInstantDim);
    Guarded("ViewWillBeShown", [view] { view->ViewWillBeShown(); });
    // Passed by hand, as the view is not on the stack yet and a query would name the one below.
    CheckIfNeedToShowBannerAd(view);
}

void KVTUIManagerBaseCore::HandleShownView(KVTIPresentableUIView* view) {
    // Visibility is settled after the entry tween, so what lies under a full-screen view stays
    // visible while that view slides in.
    CheckForUIVisibility();
    Guarded("ViewWasShown", [view] { view->ViewWasShown(); });
}

// The first half of a dismissal, done before the exit tween: the dimmer starts to clear, the view
// hears of it and taps on it stop.
void KVTUIManagerBaseCore::HandleViewThatWillBeDismissed(KVTIPresentableUIView* view) {
    ClearDimmerForView(view);
    Guarded("ViewWillBeDismissed", [view] { view->ViewWillBeDismissed(); });
    if (Engine::Object* object = ObjectOf(view))
        if (auto* group = object->Find<Engine::UI::CanvasGroup>()) group->SetInteractable(false);
    // The walk starts just below the leaving view, so what it covered is back before it slides
    // away: for index 2 it starts at 1. If the callback took the view off the stack, it starts at
    // the last entry.
    const int i = IndexOf(view);
    CheckForUIVisibility((i >= 0 ? i : static_cast<int>(displayedViews.size())) - 1);
}

void KVTUIManagerBaseCore::HandlePoppedView(KVTIPresentableUIView* view) {
    // Null stands for a view destroyed before its dismissal completed.
    if (!view) return;
    if (Engine::Object* object = ObjectOf(view)) object->SetActive(false);
    Guarded("ViewWasDismissed", [view] { view->ViewWasDismissed(); });
}

bool KVTUIManagerBaseCore::IsSpecialDim(KVTIPresentableUIView* view) const {
    auto* multi = dynamic_cast<KVTIMultiLayoutUI*>(view);
    return multi && multi->ShouldDoSpecialFullscreenDim();
}

void KVTUIManagerBaseCore::DimBackgroundForView(KVTIPresentableUIView* view, bool forceInstantDim) {
    auto* dimmable = dynamic_cast<KVTIDimmableView*>(view);
    KVTBackgroundDimmer* dimmer = dimmable ? dimmable->dimmer() : nullptr;
    if (!dimmer) {
        // A view that is only optionally dimmable may go without a dimmer; for other dimmable
        // views it is worth a warning.
        if (dimmable && !dynamic_cast<KVTIOptionallyDimmableView*>(view)) {
            const Engine::Object* object = ObjectOf(view);
            Common::KVTLogger::LogWarningFormat(
                "The dimmable view {0} has no dimmer; it is shown undimmed.",
                object ? object->Name() : std::string("(not a scene object)"));
        }
        return;
    }
    // A special dim overrides onlyDimTablet and is also kept away from the shared dimmer, because
    // the setup changes colour, duration and easing for later dims too.
    const bool special = IsSpecialDim(view);
    if (special) dimmer->SetupSpecialFullscreenDim();
    if (dimmable->onlyDimTablet() && !special && !isTablet()) {
        // Cleared at once, so that on a phone no darkness left from before stays behind a view
        // that dims on tablets alone.
        dimmer->Clear(true);
        return;
    }
    std::function<void()> onTap;
    if (dimmable->clickingDimmerDismissesView()) {
        // Compared as the stack holds it: the stack returns live views only.
        onTap = [this, view, dimmable] {
            // A tap does nothing while another view stands above this one, even if that view is
            // just leaving.
            if (GetTopmostUI() == view) dimmable->ViewDismissedByClickingDimmer();
        };
    }
    auto* shared = dynamic_cast<KVTIDimmableViewShared*>(view);
    if (!special && shared && sharedBackgroundDimmer) {
        sharedBackgroundDimmer->AddUser(shared, ObjectOf(view), std::move(onTap), forceInstantDim);
        return;
    }
    // The handler is replaced on each show, and emptied when taps should do nothing, so that one
    // from an earlier view cannot fire for this one.
    if (onTap) {
        dimmer->onClicked = [onTap](KVTBackgroundDimmer&) { onTap(); };
    } else {
        dimmer->onClicked = nullptr;
    }
    dimmer->Dim(forceInstantDim);
}

// Goes through the same choices as DimBackgroundForView, so that a view leaves the dimmer it was
// added to; a change to the conditions in one belongs in the other as well.
void KVTUIManagerBaseCore::ClearDimmerForView(KVTIPresentableUIView* view) {
    auto* dimmable = dynamic_cast<KVTIDimmableView*>(view);
    KVTBackgroundDimmer* dimmer = dimmable ? dimmable->dimmer() : nullptr;
    if (!dimmer) return;
    const bool special = IsSpecialDim(view);
    if (special) dimmer->SetupSpecialFullscreenDim();
    if (dimmable->onlyDimTablet() && !special && !isTablet()) return;
    auto* shared = dynamic_cast<KVTIDimmableViewShared*>(view);
    if (!special && shared && sharedBackgroundDimmer) {
        sharedBackgroundDimmer->RemoveUser(shared);
        return;
    }
    dimmer->onClicked = nullptr;
    // Fades out rather than switching off, alongside the exit tween.
    dimmer->Clear(false);
}

// Walks down from startIndex; views stay active until a covering full-screen view has been passed,
// and those below it are hidden. With A, B and C stacked and B covering, C and B are active and A
// is not. Leaving views are neither switched nor counted as covers. Persistent views show only if
// nothing covered them, which is also the answer. A start of -1 skips the stack and shows the
// persistent views.
bool KVTUIManagerBaseCore::CheckForUIVisibility(int startIndex) {
    bool visible = true;
    startIndex = std::min(startIndex, static_cast<int>(displayedViews.size()) - 1);
    for (int i = startIndex; i >= 0; --i) {
        const Entry& e = displayedViews[static_cast<std::size_t>(i)];
        if (!e.alive()) continue;
        const bool dismissing = IsDismissing(e.view);
        if (!dismissing)
            if (auto* c = e.Component()) c->GetObject().SetActive(visible);
        if (visible && !dismissing)
            if (auto* cover = dynamic_cast<KVTIFullScreenCover*>(e.view);
                cover && cover->IsCovering())
                visible = false;
    }
    for (const auto& p : persistentViews)
        if (auto* c = p.Component()) c->GetObject().SetActive(visible);
    return visible;
}

bool KVTUIManagerBaseCore::CheckForUIVisibility() {
    DropDestroyedViews();
    return CheckForUIVisibility(static_cast<int>(displayedViews.size()) - 1);
}

// The banner shows only if the service has ads enabled and the view asks for one; otherwise it is
// dismissed, also for a null view or one that knows nothing of banners. With no service or an
// unsupported platform, the view is not called at all.
void KVTUIManagerBaseCore::CheckIfNeedToShowBannerAd(KVTIPresentableUIView* view) {
    if (!bannerAdService || !DoesGameSupportBannerAdsForDevicePlatform()) return;
    auto* displayer = dynamic_cast<KVTIBannerAdDisplayer*>(view);
    const bool wanted = displayer && displayer->ShouldShowBannerAd();
    if (bannerAdService->AreBannerAdsEnabled() && wanted) {
        bannerAdService->ShowBannerAd(displayer->GetBannerAdPosition());
        // The stack has no banner of its own to give: the ad library's shows.
        displayer->ShowBannerAd(nullptr);
    } else {
        bannerAdService->DismissBannerAd();
        if (displayer) displayer->HideBannerAd();
    }
}

void KVTUIManagerBaseCore::CheckIfNeedToShowBannerAd() {
    // An empty stack leaves the banner as it is. If all remaining views are leaving, the inner
    // query gives null and the banner is dismissed.
    if (GetTopmostUI()) CheckIfNeedToShowBannerAd(GetTopDisplayedView());
}

// A view's own DoUpdate and HandleBackButtonPressed are guarded too: an
// exception would otherwise end the program; the back key then answers false.
bool KVTUIManagerBaseCore::OnAndroidBackButtonPressed() {
    if (DropDestroyedViews()) CheckForUIVisibility();
    KVTIPresentableUIView* top = GetTopmostUI();
    // The key goes to the top-most view alone, and not while a view is animating; false tells the
    // caller that no view handled it.
    if (!top || IsViewAnimating()) return false;
    bool handled = false;
    Guarded("HandleBackButtonPressed", [&] { handled = top->HandleBackButtonPressed(); });
    return handled;
}

void KVTUIManagerBaseCore::HandleEndOfFrame() {
    // However many views were dismissed in a frame, the links are notified once. The flag is
    // cleared after the call, so a dismissal made during the notification counts with this one.
    if (!_viewDismissedThisFrame) return;
    if (notifyLinksViewDismissed) notifyLinksViewDismissed();
    _viewDismissedThisFrame = false;
}

std::vector<KVTCanvasPair> KVTUIManagerBaseCore::GetAllCanvases() const {
    std::vector<KVTCanvasPair> all{uiRootCanvas};
    all.insert(all.end(), secondaryCanvases.begin(), secondaryCanvases.end());
    return all;
}

// ---------------------------------------------------------------------------
// [SECTION] presentation tweens

Engine::Object* KVTUIManagerBaseCore::PresentationTargetOf(KVTIPresentableUIView* view) const {
    // A view may name another element to be moved, such as an inner panel; otherwise its own
    // object is used. The result is null when it has neither.
    if (!view) return nullptr;
    if (Engine::Object* target = view->GetPresentationTarget()) return target;
    return ObjectOf(view);
}

// Finds a running tween by the element it moves, not by view. Exit tweens are searched before the
// entry tween, and a clip tween is matched through the object of its animation component.
KVTTweenerPtr KVTUIManagerBaseCore::FindMatchingTweener(KVTIPresentableUIView* view) const {
    Engine::Object* target = PresentationTargetOf(view);
    if (!target) return nullptr;
    auto matches = [target](const KVTTweenerPtr& t) {
        if (!t) return false;
        if (auto* tt = dynamic_cast<KVTITargetTweener<Engine::Object>*>(t.get()))
            return tt->target() == target;
        if (auto* clip = dynamic_cast<KVTClipAnimationTweener*>(t.get()))
            return clip->target() && &clip->target()->GetObject() == target;
        return false;
    };
    for (const auto& t : currentViewOutTweeners)
        if (matches(t)) return t;
    if (matches(viewTweenerIn)) return viewTweenerIn;
    return nullptr;
}

KVTTweenerPtr KVTUIManagerBaseCore::CreateTweener(KVTIPresentableUIView* view,
                                                  const KVTPresentationParameter& p,
                                                  bool useCurrentValues,
                                                  std::function<void()> onComplete) {
    return CreateTweener(PresentationTargetOf(view), p, useCurrentValues, std::move(onComplete));
}

KVTTweenerPtr KVTUIManagerBaseCore::CreateTweener(Engine::Object* target,
                                                  const KVTPresentationParameter& p,
                                                  bool useCurrentValues,
                                                  std::function<void()> onComplete) {
    // Null makes ShowView and DismissView complete without a tween.
    if (!target) return nullptr;
    // A curve left in the parameters under the KVT style is dropped here, so that it cannot
    // replace the named easing.
    KVTAnimationCurvePtr curve = p.easingStyle == KVTPresentationParameter::EasingStyle::EngineCurve
                                     ? p.tweenCurve
                                     : nullptr;
    // A clip plays from its own data, so useCurrentValues, the anchors and tweenDuration have no
    // effect on it.
    if (p.animationType == KVTPresentationParameter::AnimationType::AnimationClip)
        return CreateClipAnimationTweener(target, p.animClip, std::move(onComplete), p.tweenEasing,
                                          std::move(curve));
    return CreateUIMovementTweener(target, p.fromDirection, p.toDirection, useCurrentValues,
                                   p.tweenDuration, std::move(onComplete), p.tweenEasing,
                                   std::move(curve));
}

std::shared_ptr<KVTPositionTweener> KVTUIManagerBaseCore::CreateUIMovementTweener(
    Engine::Object* target, KVTAnchor fromDirection, KVTAnchor toDirection, bool useCurrentPos,
    float duration, std::function<void()> onComplete, KVTTweenerBase::TweenEasing easing,
    KVTAnimationCurvePtr curve) {
    const Engine::Vector2 gap = CalculateViewSize(target) * (1.0f / GAP_FROM_ANCHOR_FACTOR);
    const Engine::Vector3 current = target->GetTransform().LocalPosition();
    // Both ends begin at the present position. An anchor of None therefore keeps that end where
    // the element is, and useCurrentPos does the same for the start alone.
    Engine::Vector3 start = current, end = current;
    if (fromDirection != KVTAnchor::None && !useCurrentPos) {
        const Engine::Vector2 p = GetCanvasPosition(fromDirection, gap);
        start = Engine::Vector3(p.x, p.y, 0.0f);
    }
    if (toDirection != KVTAnchor::None) {
        const Engine::Vector2 p = GetCanvasPosition(toDirection, gap);
        end = Engine::Vector3(p.x, p.y, 0.0f);
    }
    return KVTPositionTweener::GetPooledTween(start, end, target, false, duration, 0.0f, easing,
                                              std::move(onComplete),
                                              KVTTweenerBase::PlayStyle::Once, std::move(curve));
}

std::shared_ptr<KVTClipAnimationTweener> KVTUIManagerBaseCore::CreateClipAnimationTweener(
    Engine::Object* target, KVTPresentationParameter::ClipPtr clip,
    std::function<void()> onComplete, KVTTweenerBase::TweenEasing easing,
    KVTAnimationCurvePtr curve) {
    auto* animation = target->Find<Engine::Anim::ClipAnimationComponent>();
    // Added on first use and found again by later clip tweens on the same object.
    if (!animation) animation = &target->Add<Engine::Anim::ClipAnimationComponent>();
    return KVTClipAnimationTweener::GetPooledTween(
        animation, std::move(clip), 0.0f, easing, std::move(onComplete),
        KVTTweenerBase::PlayStyle::Once, std::move(curve));
}

// Gives a point measured from the canvas centre, pushed outwards past the edge by the offset. On a
// canvas 1000 high with an offset of 100, Bottom gives y = -500 - 100 = -600 and Top gives 600. An
// axis without an edge flag stays at 0, which is how Center works; if opposite edges are both set,
// Left and Bottom win.
Engine::Vector2 KVTUIManagerBaseCore::GetCanvasPosition(KVTAnchor anchor,
                                                        Engine::Vector2 offset) const {
    const Engine::Vector2 size = GetCanvasSizeForOrientation(isPortrait());
    float x = 0.0f, y = 0.0f;
    if (HasAnchor(anchor, KVTAnchor::Left)) {
        x = -size.x / 2 - offset.x;
    } else if (HasAnchor(anchor, KVTAnchor::Right)) {
        x = size.x / 2 + offset.x;
    }
    if (HasAnchor(anchor, KVTAnchor::Bottom)) {
        y = -size.y / 2 - offset.y;
    } else if (HasAnchor(anchor, KVTAnchor::Top)) {
        y = size.y / 2 + offset.y;
    }
    return {x, y};
}

// Boxes the rectangle's corners in the space of relativeTo, so a rotated or scaled view is
// measured as it appears there. Null falls back to the UI root, and without that the corners stay
// in world space. A view without a rectangle gives default bounds.
Engine::Bounds KVTUIManagerBaseCore::CalculateViewBounds(
    Engine::Object* view, Engine::UI::RectTransform* relativeTo) const {
    if (!relativeTo) relativeTo = uiRoot.Get();
    auto* rect = view ? Engine::UI::RectTransform::Of(*view) : nullptr;
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    // Starts inside out, with the low corner at the largest value, so that the first corner sets
    // both ends.
    Engine::Vector3 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::max());
    Engine::Vector3 hi = -lo;
    for (Engine::Vector3 c : corners) {
        if (relativeTo) c = relativeTo->GetTransform().InverseTransformPoint(c);
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    return Engine::Bounds::MinMax(lo, hi);
}

Engine::Vector2 KVTUIManagerBaseCore::CalculateViewSize(
    Engine::Object* view, Engine::UI::RectTransform* relativeTo) const {
    const Engine::Vector3 size = CalculateViewBounds(view, relativeTo).Size();
    return {size.x, size.y};
}

// ---------------------------------------------------------------------------
// [SECTION] layout tracking and canvas scaling

KVTLayout& KVTUIManagerBaseCore::currentLayout() {
    // One layout shared by the whole process, made on the first call. Being static, it can be read
    // without a manager at hand, as the debug insets do.
    static KVTLayout layout;
    return layout;
}

bool KVTUIManagerBaseCore::isTablet() {
    // The answer is kept while tabletChecked is set, so a debug override has to be in place before
    // the first call.
    if (tabletChecked) return _isTablet;
    tabletChecked = true;
    _isTablet = useDebugTabletOverride ? _debugIsTabletOverride : Common::KVTUtil::IsDeviceTablet();
    return _isTablet;
}

bool KVTUIManagerBaseCore::isPortrait() const {
    const auto& screen = world_->GetScreen();
    // A square screen counts as landscape, here and in GetCurrentLayout.
    return screen.Width() < screen.Height();
}

KVTLayout KVTUIManagerBaseCore::GetCurrentLayout(bool tablet) const {
    const auto& screen = world_->GetScreen();
    KVTLayout layout;
    layout.device = tablet ? KVTLayout::LayoutDevices::Tablet : KVTLayout::LayoutDevices::Phone;
    layout.orientation = screen.Width() < screen.Height()
                             ? KVTLayout::LayoutOrientations::Portrait
                             : KVTLayout::LayoutOrientations::Landscape;
    const float longSide = static_cast<float>(std::max(screen.Width(), screen.Height()));
    const float shortSide = static_cast<float>(std::min(screen.Width(), screen.Height()));
    const float ratio = shortSide > 0.0f ? longSide / shortSide : 1.0f;
    // Ratios up to the four-three limit fall in one class and longer ones in the other; the small
    // tolerance absorbs rounding in the division.
    const bool fourThree =
        ratio < FOUR_THREE_ASPECT_RATIO || std::fabs(ratio - FOUR_THREE_ASPECT_RATIO) < 0.001f;
    layout.aspectRatio = fourThree ? KVTLayout::LayoutAspectRatios::FourThree
                                   : KVTLayout::LayoutAspectRatios::SixteenNine;
    layout.platform = KVTLayout::LayoutPlatforms::Android;
    return layout;
}

void KVTUIManagerBaseCore::CheckCurrentLayout() {
    currentLayout() = GetCurrentLayout(isTablet());
}

// The reference size is swapped in portrait and the match moves from height to width, so
// TARGET_HEIGHT spans the short side of the screen either way. GetCanvasSizeForOrientation relies
// on this.
void KVTUIManagerBaseCore::UpdateCanvasScaler(Engine::UI::CanvasScaler* scaler) const {
    if (!scaler) return;
    if (isPortrait()) {
        scaler->SetReferenceResolution({float(TARGET_HEIGHT), float(TARGET_WIDTH)});
        scaler->SetMatchWidthOrHeight(0.0f);
    } else {
        scaler->SetReferenceResolution({float(TARGET_WIDTH), float(TARGET_HEIGHT)});
        scaler->SetMatchWidthOrHeight(1.0f);
    }
    scaler->ForceUpdate();
}

void KVTUIManagerBaseCore::UpdateUICanvasScaler() {
    UpdateCanvasScaler(uiRootCanvas.second.Get());
    for (const auto& pair : secondaryCanvases) UpdateCanvasScaler(pair.second.Get());
    if (auto* root = uiRootCanvas.second.Get()) root->ForceUpdate();
    if (auto* miniGame = Common::KVTIMiniGameManager::instance()) miniGame->UpdateCanvasScalers();
}

// Long side over short side, so turning the device does not change it: 2000 by 1000 and 1000 by
// 2000 both give 2. An empty screen gives 1 instead of a division by zero.
float KVTUIManagerBaseCore::GetTargetScreenSizeFactor() const {
    const auto& screen = world_->GetScreen();
    const float longSide = static_cast<float>(std::max(screen.Width(), screen.Height()));
    const float shortSide = static_cast<float>(std::min(screen.Width(), screen.Height()));
    return shortSide > 0.0f ? longSide / shortSide : 1.0f;
}

Engine::Vector2 KVTUIManagerBaseCore::GetCanvasSizeForOrientation(bool portrait) const {
    // With a factor of 2 the long side is twice TARGET_HEIGHT, as the upright or the level side
    // depending on the orientation.
    const float longSide = float(TARGET_HEIGHT) * GetTargetScreenSizeFactor();
    return portrait ? Engine::Vector2(float(TARGET_HEIGHT), longSide)
                    : Engine::Vector2(longSide, float(TARGET_HEIGHT));
}

Engine::Vector2 KVTUIManagerBaseCore::GetCanvasScaleFactor() const {
    const auto& screen = world_->GetScreen();
    const Engine::Vector2 canvas = GetCanvasSize();
    // Screen pixels for one canvas unit, per axis.
    return {float(screen.Width()) / canvas.x, float(screen.Height()) / canvas.y};
}

Engine::Vector2 KVTUIManagerBaseCore::GetScreenDimensionsInInches() const {
    const auto& screen = world_->GetScreen();
    const float dpi = Common::KVTUtil::GetScreenDPI();
    return {float(screen.Width()) / dpi, float(screen.Height()) / dpi};
}

void KVTUIManagerBaseCore::UpdateSafeAreaEdgeOffsets() {
    const auto& screen = world_->GetScreen();
    const Engine::Vector2 canvas = GetCanvasSize();
    const Engine::Rect safe = screen.SafeArea();
    const float w = float(screen.Width()), h = float(screen.Height());
    // On a screen with no size the earlier offsets are kept.
    if (w <= 0.0f || h <= 0.0f) return;
    safeAreaLeftOffset = canvas.x * safe.x / w;
    safeAreaRightOffset = canvas.x * (w - (safe.width + safe.x)) / w;
    // The safe rectangle is measured from the bottom, so the top offset is what remains above it.
    // With h 2400, safe.y 60, safe.height 2220 and a canvas 1000 high, the top gives 1000 * 120 /
    // 2400 = 50 and the bottom 25.
    safeAreaTopOffset = canvas.y * (h - (safe.height + safe.y)) / h;
    safeAreaBottomOffset = canvas.y * safe.y / h;
}

std::string KVTUIManagerBaseCore::GetCurrentDeviceAndOrientationString() const {
    // Reads the stored layout, so the text, such as padLandscape, is as current as the last
    // CheckCurrentLayout.
    const KVTLayout& layout = currentLayout();
    std::string text = layout.device == KVTLayout::LayoutDevices::Tablet ? "pad" : "phone";
    text +=
        layout.orientation == KVTLayout::LayoutOrientations::Landscape ? "Landscape" : "Portrait";
    return text;
}

void KVTUIManagerBaseCore::DoFirstUpdateBase() {
    const auto& screen = world_->GetScreen();
    // Only width and height are recorded. The orientation is left at its never-seen value, so the
    // first DoUpdateBase still finds a change and runs HandleScreenResize.
    lastScreenWidth = screen.Width();
    lastScreenHeight = screen.Height();
    _supportedLayouts = KVTLayout();
    _supportedLayouts.device =
        isTablet() ? KVTLayout::LayoutDevices::Tablet : KVTLayout::LayoutDevices::Phone;
    CheckCurrentLayout();
}

void KVTUIManagerBaseCore::DoUpdateBase(Common::KVTTimeVals timeVals) {
    // What a destroyed view covered shows again, and the banner follows the
    // view now on top.
    if (DropDestroyedViews()) {
        CheckForUIVisibility();
        CheckIfNeedToShowBannerAd();
    }
    if (_needsToTriggerSizeChange) {
        // HandleScreenResize raises this flag, and the listeners are called in the next update, by
        // which time scalers, offsets and layout are already new.
        DelHandleScreenSizeChanged.Trigger();
        UpdateUIForPlayfieldChange();
        _needsToTriggerSizeChange = false;
    }
    const auto& screen = world_->GetScreen();
    const int orientation = static_cast<int>(screen.Orientation()) + 1;  // 0 means never seen
    const Engine::Rect safe = screen.SafeArea();
    // The orientation is compared as well, because half a turn can move the insets to the other
    // side while all sizes stay equal.
    const bool changed = screen.Width() != lastScreenWidth || screen.Height() != lastScreenHeight ||
                         orientation != lastScreenOrientation ||
                         std::fabs(safe.width - lastSafeAreaSize.x) >= 0.0001f ||
                         std::fabs(safe.height - lastSafeAreaSize.y) >= 0.0001f;
    if (changed) {
        lastScreenWidth = screen.Width();
        lastScreenHeight = screen.Height();
        lastScreenOrientation = orientation;
        lastSafeAreaSize = {safe.width, safe.height};
        HandleScreenResize();
    }
    // Views are updated after any resize, so they work with the new layout; leaving views are
    // still updated.
    ForEachLiveView([&](KVTIPresentableUIView* v) {
        Guarded("DoUpdate", [v, timeVals] { v->DoUpdate(timeVals); });
    });
}

// Adapts to a new screen in a fixed order. The scalers come first and running tweens are brought
// to their ends; the stored layout must be renewed before the views are told, since they are
// handed that layout. Visibility is settled after them, because a view may cover differently in
// its new layout.
void KVTUIManagerBaseCore::HandleScreenResize() {
    DropDestroyedViews();
    UpdateUICanvasScaler();
    UpdateSafeAreaEdgeOffsets();
    HandleUIChange();
    CheckCurrentLayout();
    ForEachLiveView([](KVTIPresentableUIView* v) {
        if (auto* multi = dynamic_cast<KVTIMultiLayoutUI*>(v))
            multi->HandleScreenSizeChanged(currentLayout());
    });
    if (KVTIPresentableUIView* top = GetTopmostUI()) CheckIfNeedToShowBannerAd(top);
    CheckForUIVisibility();
    if (auto* events = eventSystem.Get()) {
        const float dpi = Common::KVTUtil::GetScreenDPI();
        // Scales the threshold with pixel density, so a drag needs about the same finger travel on
        // different screens: a default of 10 at 320 dpi gives 13.33, rounded to 13. It never falls
        // below 1.
        const float scaled = dpi / 240.0f * float(defaultDragThreshold);
        events->SetDragThreshold(std::max(1, static_cast<int>(std::nearbyint(scaled))));
    }
    _needsToTriggerSizeChange = true;
}

void KVTUIManagerBaseCore::HandleHandednessChanged(KVTHandedness handedness) {
    // The full resize pass runs first, so handlers find their views laid out; it also causes the
    // size-change signal in the next update.
    HandleScreenResize();
    ForEachLiveView([handedness](KVTIPresentableUIView* v) {
        if (auto* h = dynamic_cast<KVTIHandednessChangedHandler*>(v))
            h->HandleHandednessChanged(handedness);
    });
}

}  // namespace KVT::UI
