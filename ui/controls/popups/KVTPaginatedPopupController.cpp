/*
 * Drives a paged dialog from three cooperating layers: a page wraps its widgets, an elements
 * object owns the page list, dots, index and fades of a layout, and a controller keeps all its
 * layouts in step. Arrow presses and swipes end in the same two stored actions, which lead back to
 * the controller; it then moves each layout and runs the outside callback and sound. The running
 * arriving fade acts as the lock against a second turn. Init must come before user input, since it
 * installs those actions. Page changes go through the index first, then visibility, then the
 * navigation widgets.
 */
#include "ui/controls/popups/KVTPaginatedPopupController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "foundations/extensions/StringExtensions.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/help/KVTFTUEHelpController.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/tween/KVTFloatTweeners.h"

namespace KVT::UI {

using Easing = KVTTweenerBase::TweenEasing;

// [page]

void KVTPaginatedPopupPage::DescribeFields(Engine::FieldTable<KVTPaginatedPopupPage>& t) {
    // The strings are the names used in the data and are independent of the member names: "group"
    // fills _group. Renaming a member is harmless, but renaming a string detaches existing data
    // from it.
    t.Field("group", &KVTPaginatedPopupPage::_group)
        .Field("pageText", &KVTPaginatedPopupPage::_pageText)
        .Field("pageImage", &KVTPaginatedPopupPage::pageImage)
        .Field("pageButton", &KVTPaginatedPopupPage::_pageButton)
        .Field("pageRawImageLoader", &KVTPaginatedPopupPage::pageRawImageLoader);
}

std::string KVTPaginatedPopupPage::pageButtonLabelText() const {
    auto* button = _pageButton.Get();
    auto* label = button ? button->label.Get() : nullptr;
    return label ? label->GetText() : std::string();
}

void KVTPaginatedPopupPage::setPageButtonLabelText(const std::string& text) {
    auto* button = _pageButton.Get();
    if (auto* label = button ? button->label.Get() : nullptr) label->SetText(text);
}

// [elements]

void KVTPaginatedPopupElements::DescribeFields(Engine::FieldTable<KVTPaginatedPopupElements>& t) {
    using E = KVTPaginatedPopupElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("rootGroup", &E::rootGroup)
        .Field("header", &E::header)
        .Field("closeButton", &E::closeButton)
        .Field("prevButton", &E::prevButton)
        .Field("nextButton", &E::nextButton)
        .Field("pageCount", &E::pageCount)
        .Field("pageDotPrefab", &E::pageDotPrefab)
        .Field("pageDotActiveColor", &E::pageDotActiveColor)
        .Field("pageDotInactiveColor", &E::pageDotInactiveColor)
        .Field("pageDotGroup", &E::pageDotGroup)
        .Field("pageTurnDragThreshold", &E::pageTurnDragThreshold)
        .Field("pageTurnDragDistance", &E::pageTurnDragDistance)
        .Field("shouldAllowPageTurning", &E::shouldAllowPageTurning)
        .Field("pages", &E::pages);
}

// Builds the dots and first-page state from the pages already in the field, then wires the
// buttons. Each call adds listeners again, so call it once per element; a second call would make
// one press turn twice.
void KVTPaginatedPopupElements::Init(Action close, Action next, Action previous) {
    SetPages(pages);
    // The close action is bound straight to the button, unlike next and previous, so there is no
    // setter that can replace it later.
    if (auto* b = closeButton.Get(); b && close) b->onClick.AddListener(std::move(close));
    onNextAction = std::move(next);
    onPreviousAction = std::move(previous);
    // Listeners hold a handle instead of a bare this, so a press that comes after the element is
    // gone finds null and does nothing. They look up the stored action at press time, which lets
    // SetOnNextButtonPressed and its twin take effect after Init.
    Engine::Handle<KVTPaginatedPopupElements> self(this);
    if (auto* b = nextButton.Get())
        b->onClick.AddListener([self] {
            if (auto* e = self.Get(); e && e->onNextAction) e->onNextAction();
        });
    if (auto* b = prevButton.Get())
        b->onClick.AddListener([self] {
            if (auto* e = self.Get(); e && e->onPreviousAction) e->onPreviousAction();
        });
}

// Sets alpha and active state together. A page hidden by a fade is left at alpha 0, so activating
// it alone would show nothing.
void KVTPaginatedPopupElements::ShowAt(KVTPaginatedPopupPage& page, bool shown) {
    if (auto* g = page.group()) g->SetAlpha(shown ? 1.0f : 0.0f);
    page.GetObject().SetActive(shown);
}

// Replaces the page list and restarts at its first page. The list is taken by value because Init
// passes the pages member itself: the copy is complete before the member is overwritten.
void KVTPaginatedPopupElements::SetPages(
    std::vector<Engine::Handle<KVTPaginatedPopupPage>> newPages) {
    pages = std::move(newPages);
    // Must come before the visibility loop: ending a fade-out deactivates its page, which could be
    // the very page that is about to be shown first.
    CleanUpTweeners();
    for (auto& dot : pageDots)
        if (auto* d = dot.Get()) GetWorld().Destroy(d->GetObject());
    pageDots.clear();
    currentPageIndex = 0;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (auto* p = pages[i].Get()) ShowAt(*p, i == 0);
    auto* group = pageDotGroup.Get();
    auto* dotTemplate = pageDotPrefab.Get();
    if (group && dotTemplate) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            Engine::Object& dot = GetWorld().Clone(dotTemplate->GetObject(), &group->GetObject());
            dot.SetActive(true);
            // Pushed even if no image is found, so that dot i keeps standing for page i in
            // UpdateNavigation.
            pageDots.push_back(dot.Find<Engine::UI::Image>());
        }
    }
    UpdateNavigation();
}

KVTPaginatedPopupPage* KVTPaginatedPopupElements::GetDisplayedPage() const {
    if (currentPageIndex < 0 || currentPageIndex >= PageCount()) return nullptr;
    return pages[static_cast<std::size_t>(currentPageIndex)].Get();
}

// Narrows the list for good: indices of a later call count within the reduced list. With five
// pages, (1, 9) clamps to 1..4, hides page 0 and leaves four pages, the old page 1 now being index
// 0. With (3, 1) the range is empty, so all pages are hidden and the list ends up empty.
void KVTPaginatedPopupElements::SetPageRangesToShow(int first, int last) {
    const int count = PageCount();
    std::vector<Engine::Handle<KVTPaginatedPopupPage>> range;
    // std::clamp needs a lower bound no greater than the upper one, which count - 1 = -1 would
    // break for an empty list.
    if (count > 0) {
        first = std::clamp(first, 0, count - 1);
        last = std::clamp(last, 0, count - 1);
        for (int i = first; i <= last; ++i) range.push_back(pages[static_cast<std::size_t>(i)]);
    }
    // Has to run while the old list is still in place, because SetPages only touches the pages it
    // is given and would leave the dropped ones visible.
    for (int i = 0; i < count; ++i) {
        auto* page = pages[static_cast<std::size_t>(i)].Get();
        const bool kept = !range.empty() && i >= first && i <= last;
        if (page) page->GetObject().SetActive(kept);
    }
    SetPages(std::move(range));
}

void KVTPaginatedPopupElements::UpdateNavigation() {
    const int count = PageCount();
    if (auto* counter = pageCount.Get()) {
        // The counter's wording comes from the string table: formatted safely.
        counter->SetText(Extensions::SafeFormat(KVTUIControlsHost::Text("PAGE_COUNT"),
                                                currentPageIndex + 1, count));
    }
    for (std::size_t i = 0; i < pageDots.size(); ++i)
        if (auto* d = pageDots[i].Get())
            d->SetColor(static_cast<int>(i) == currentPageIndex ? pageDotActiveColor
                                                                : pageDotInactiveColor);
    // The buttons go dead at the ends: with three pages, index 0 disables previous and index 2
    // disables next, as 2 < 2 fails. Without pages both are disabled.
    if (auto* b = prevButton.Get()) b->SetInteractable(currentPageIndex > 0);
    if (auto* b = nextButton.Get()) b->SetInteractable(currentPageIndex < count - 1);
}

void KVTPaginatedPopupElements::ShowNextPage() {
    // Only the arriving fade blocks a turn; a fade-out still running does not, and SwapPages ends
    // it. The second test also covers an empty list, where 0 >= -1 returns before pages is
    // indexed.
    if (inTweener || currentPageIndex >= PageCount() - 1) return;
    KVTPaginatedPopupPage* leaving = pages[static_cast<std::size_t>(currentPageIndex)].Get();
    ++currentPageIndex;
    SwapPages(leaving, pages[static_cast<std::size_t>(currentPageIndex)].Get());
    UpdateNavigation();
}

void KVTPaginatedPopupElements::ShowPreviousPage() {
    if (inTweener || currentPageIndex <= 0) return;
    KVTPaginatedPopupPage* leaving = pages[static_cast<std::size_t>(currentPageIndex)].Get();
    --currentPageIndex;
    SwapPages(leaving, pages[static_cast<std::size_t>(currentPageIndex)].Get());
    UpdateNavigation();
}

// Exchanges two pages, either of which may be null. The caller has already moved the index, so
// this deals with visibility only.
void KVTPaginatedPopupElements::SwapPages(KVTPaginatedPopupPage* leaving,
                                          KVTPaginatedPopupPage* arriving) {
    // Ends an older fade-out before anything is activated. If the user turns back while it runs,
    // its page is the one arriving, and its completion would otherwise deactivate that page later.
    CleanUpTweeners();
    // The controller turns the pages of every layout, including those not on display. They switch
    // at once, without a fade, so they are on the right page when their layout is shown.
    if (!GetObject().IsActiveInHierarchy()) {
        if (leaving) ShowAt(*leaving, false);
        if (arriving) ShowAt(*arriving, true);
        return;
    }
    Engine::Handle<KVTPaginatedPopupElements> self(this);
    if (leaving && leaving->group()) {
        Engine::Handle<KVTPaginatedPopupPage> page(leaving);
        // The page stays active while it fades and is deactivated only by the completion. Both
        // objects are captured as handles, since either may be destroyed before the fade ends.
        outTweener = KVTCanvasGroupAlphaTweener::GetPooledTween(
            1, 0, leaving->group(), PAGE_ANIMATION_DURATION, 0, Easing::IOSEaseInOut, [self, page] {
                if (auto* p = page.Get()) p->GetObject().SetActive(false);
                if (auto* e = self.Get()) e->outTweener.reset();
            });
        outTweener->Start();
    } else if (leaving) {
        ShowAt(*leaving, false);
    }
    if (arriving) {
        arriving->GetObject().SetActive(true);
        if (auto* g = arriving->group()) {
            // Alpha is set to 0 before the tween starts, so that the freshly activated page cannot
            // appear at full strength first.
            g->SetAlpha(0);
            // While this pointer is set, IsAnimatingNextPage is true and arrows and swipes are
            // refused; the completion clears it and lifts the lock. An arriving page without a
            // group sets no lock.
            inTweener = KVTCanvasGroupAlphaTweener::GetPooledTween(0, 1, g, PAGE_ANIMATION_DURATION,
                                                                   0, Easing::IOSEaseInOut, [self] {
                                                                       if (auto* e = self.Get())
                                                                           e->inTweener.reset();
                                                                   });
            inTweener->Start();
        }
    }
}

// Jumps without a fade. An index outside the list is ignored rather than clamped, leaving page and
// index as they were.
void KVTPaginatedPopupElements::ShowPage(int index) {
    if (index < 0 || index >= PageCount()) return;
    currentPageIndex = index;
    // Both fades end first: a fade-out left running would hide its page at
    // its end, even when that page is the one asked for.
    CleanUpTweeners();
    for (int i = 0; i < PageCount(); ++i)
        if (auto* p = pages[static_cast<std::size_t>(i)].Get()) ShowAt(*p, i == index);
    UpdateNavigation();
}

// Finishes both fades now instead of abandoning them, so the leaving page ends up deactivated. It
// also runs when the element is destroyed.
void KVTPaginatedPopupElements::CleanUpTweeners() {
    // Ending a fade runs its completion, which clears its field: keep copies.
    for (KVTTweenerPtr* slot : {&outTweener, &inTweener}) {
        KVTTweenerPtr tweener = *slot;
        // Cleared before the tween is ended: the completion then resets a field that is already
        // empty, while the local copy keeps the tween alive until Remove returns.
        slot->reset();
        if (tweener) tweener->Remove(true, true);
    }
}

void KVTPaginatedPopupElements::SetHeaderText(const std::string& text) {
    if (auto* h = header.Get()) h->SetText(text);
}
void KVTPaginatedPopupElements::SetPrevButtonActive(bool active) {
    if (auto* b = prevButton.Get()) b->GetObject().SetActive(active);
}
void KVTPaginatedPopupElements::SetNextButtonActive(bool active) {
    if (auto* b = nextButton.Get()) b->GetObject().SetActive(active);
}
void KVTPaginatedPopupElements::SetPageDotsActive(bool active) {
    for (auto& d : pageDots)
        if (auto* dot = d.Get()) dot->GetObject().SetActive(active);
}
void KVTPaginatedPopupElements::SetCloseButtonInteractable(bool interactable) {
    if (auto* b = closeButton.Get()) b->SetInteractable(interactable);
}

// Receives the drag event by event and turns at most one page until OnEndDrag clears the flag. A
// turn is refused while a page is still fading in, but the same drag can still trigger it
// afterwards.
void KVTPaginatedPopupElements::OnDrag(Engine::UI::PointerEventData& data) {
    if (inTweener || pageTurnedViaDrag || !shouldAllowPageTurning) return;
    // Scales the limits with pixel density, 160 dpi being factor 1. At 320 dpi the factor is 2, so
    // the default threshold of 10 becomes 20 pixels and the default distance of 75 becomes 150.
    const float scale = GetWorld().GetScreen().EffectiveDpi() / 160.0f;
    const float dx = data.delta.x;
    // A flick is judged by the movement in this one event, so a fast swipe turns the page however
    // short its total path is.
    const bool flick = std::fabs(dx) >= pageTurnDragThreshold * scale;
    // A slow drag counts by its total horizontal distance from the press point, and only if the
    // current movement is more horizontal than vertical, which keeps vertical drags from turning
    // pages.
    const bool dragged =
        std::fabs(dx) > std::fabs(data.delta.y) &&
        std::fabs(data.position.x - data.pressPosition.x) > pageTurnDragDistance * scale;
    if (!flick && !dragged) return;
    pageTurnedViaDrag = true;
    // Movement to the right goes back, to the left goes on. The action is copied so that it stays
    // valid even if its own call replaces the stored one.
    const Action action = dx >= 0 ? onPreviousAction : onNextAction;
    if (action) action();
}

void KVTPaginatedPopupElements::OnEndDrag(Engine::UI::PointerEventData&) {
    pageTurnedViaDrag = false;
}

// [controller]

void KVTPaginatedPopupController::DescribeFields(
    Engine::FieldTable<KVTPaginatedPopupController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTPaginatedPopupElements>>());
    t.Field("dimmer", &KVTPaginatedPopupController::_dimmer)
        .Field("rootGroup", &KVTPaginatedPopupController::rootGroup);
}

// The base Init runs first, as the loop below wires the layouts in instancedLayouts. All of them
// get the same three actions, so a press in whichever layout is on display reaches the controller
// and from there every layout.
void KVTPaginatedPopupController::Init(const KVTLayout& currentLayout,
                                       const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    Engine::Handle<KVTPaginatedPopupController> self(this);
    for (KVTPaginatedPopupElements* e : instancedLayouts)
        e->Init(
            [self] {
                if (auto* c = self.Get()) c->OnCloseButtonPressed();
            },
            [self] {
                if (auto* c = self.Get()) c->OnNextButtonPressed();
            },
            [self] {
                if (auto* c = self.Get()) c->OnPreviousButtonPressed();
            });
}

void KVTPaginatedPopupController::SetHeader(const std::string& text) {
    for (auto* e : instancedLayouts) e->SetHeaderText(text);
}

// Adds to the list instead of replacing what is there; the actions run in the order they were
// added. The next and previous setters, by contrast, keep only the latest action.
void KVTPaginatedPopupController::SetOnCloseButtonPressed(Action action) {
    if (action) onCloseButtonPressed.push_back(std::move(action));
}

void KVTPaginatedPopupController::ShowPage(int index) {
    for (auto* e : instancedLayouts) e->ShowPage(index);
}

void KVTPaginatedPopupController::SetPageRangesToShow(int first, int last) {
    for (auto* e : instancedLayouts)
        if (auto* help = dynamic_cast<KVTFTUEHelpElements*>(e))
            help->SetPageRangesToShow(first, last);
}

// Reads the layout on display and falls back to 0 if there is none, so 0 can mean either the first
// page or no layout; GetPageCount returns 0 in the latter case.
int KVTPaginatedPopupController::GetCurrentPageIndex() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetCurrentPageIndex() : 0;
}

int KVTPaginatedPopupController::GetPageCount() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->PageCount() : 0;
}

void KVTPaginatedPopupController::SetCloseButtonInteractable(bool interactable) {
    for (auto* e : instancedLayouts) e->SetCloseButtonInteractable(interactable);
}

// The close button's interactable state doubles as the rule for the whole dialog: disabling it
// also blocks the back key and dimmer taps. A layout without a close button can be dismissed.
bool KVTPaginatedPopupController::CanBeDismissed() const {
    auto* e = currentlyDisplayedElement;
    auto* close = e ? e->GetCloseButton() : nullptr;
    return !close || close->Interactable();
}

// Dismisses nothing by itself; the registered actions must do it. With none registered, closing
// has no effect.
void KVTPaginatedPopupController::OnCloseButtonPressed() {
    if (onCloseButtonPressed.empty() || !CanBeDismissed()) return;
    // Iterates over a copy, because an action may register another one or bring about the
    // destruction of this controller, and either would invalidate a loop over the member.
    const auto actions = onCloseButtonPressed;
    for (const auto& a : actions) a();
}

void KVTPaginatedPopupController::OnNextButtonPressed() {
    // The layout on display decides for all. Asking each one separately could let hidden layouts,
    // which never fade, run ahead of the visible one.
    if (currentlyDisplayedElement && currentlyDisplayedElement->IsAnimatingNextPage()) return;
    for (auto* e : instancedLayouts) e->ShowNextPage();
    if (onNextButtonPressed) onNextButtonPressed();
    KVTUIControlsHost::PlayAudioHook(GetArrowButtonPressedAudio());
}

void KVTPaginatedPopupController::OnPreviousButtonPressed() {
    if (currentlyDisplayedElement && currentlyDisplayedElement->IsAnimatingNextPage()) return;
    for (auto* e : instancedLayouts) e->ShowPreviousPage();
    if (onPrevButtonPressed) onPrevButtonPressed();
    KVTUIControlsHost::PlayAudioHook(GetArrowButtonPressedAudio());
}

// Returns true even if closing was refused, so a disabled close button does not change the
// reported result.
bool KVTPaginatedPopupController::HandleBackButtonPressed() {
    OnCloseButtonPressed();
    return true;
}

// The dialog is for one use: its object is destroyed after dismissal, so callers must not keep a
// bare pointer to it.
void KVTPaginatedPopupController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::UI
