/*
 * Drives the popup that pages through earned rewards by year. Records and the chosen year are
 * passed to every layout, and the controller keeps the year so that the arrows of any layout step
 * from the same value. The records have to be set before a year is shown, because the layouts
 * build their rows from them. Showing the view fits it to the screen and registers a scroll check
 * with the frame-rate limiter; dismissal or destruction removes that check. Sounds and closing go
 * through the hub.
 */
#include "events/hub/KVTEventsRewardCollectionController.h"

#include "engine/core/World.h"
#include "events/hub/KVTEventsHubManager.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::UI {

namespace {
KVTEventsHubManager* Hub() {
    return KVTEventsHubManager::instance();
}
// Without a hub the sound is skipped.
void Play(const char* hook) {
    if (auto* hub = Hub()) hub->services.PlaySound(hook);
}
}  // namespace

void KVTEventsRewardCollectionController::DescribeFields(
    Engine::FieldTable<KVTEventsRewardCollectionController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTEventsRewardCollectionElements>>());
    t.Field("dimmer", &KVTEventsRewardCollectionController::_dimmer);
}

// Call this once per controller: listeners add up, and a second call would make one tap step two
// years.
void KVTEventsRewardCollectionController::InitButtons() {
    ForEachLayout([this](KVTEventsRewardCollectionElements& e) {
        // Besides reloading, this makes the element the list's delegate.
        e.ReloadList();
        if (auto* left = e.rewardPageLeftArrowButton.Get())
            left->onClick.AddListener([this] {
                Play("eventHubBadgeScreenArrowLeft");
                // The year is read at click time, so with 2023 shown the left arrow goes to 2022
                // and the right one to 2024. No limit is checked here; each layout disables its
                // arrows at the ends of its range.
                SetRewardsPageYearToShow(rewardPageYearShown_.AddYears(-1));
            });
        if (auto* right = e.rewardPageRightArrowButton.Get())
            right->onClick.AddListener([this] {
                Play("eventHubBadgeScreenArrowRight");
                SetRewardsPageYearToShow(rewardPageYearShown_.AddYears(1));
            });
        if (auto* close = e.buttonClose.Get())
            close->onClick.AddListener([this] { HandleCloseButtonClicked(); });
    });
}

void KVTEventsRewardCollectionController::SetRewardCollectionData(
    std::shared_ptr<const KVTEventsRewardCollectionPrefabsSO> prefabs,
    const std::vector<KVTEventsRewardCollectionData>& records) {
    // Each layout receives its own copy of the records, while the prefab set is shared.
    ForEachLayout(
        [&](KVTEventsRewardCollectionElements& e) { e.SetRewardCollectionData(prefabs, records); });
}

void KVTEventsRewardCollectionController::SetRewardsPageYearToShow(System::DateTime year) {
    rewardPageYearShown_ = year;
    ForEachLayout(
        [year](KVTEventsRewardCollectionElements& e) { e.SetRewardsPageYearToShow(year); });
}

void KVTEventsRewardCollectionController::HandleCloseButtonClicked() {
    if (auto* hub = Hub()) {
        // The marks are reset before the dismissal is requested, while the popup still exists.
        // Without a hub, closing does nothing.
        hub->ResetBadgeNewlyEarnedIndicators();
        hub->DismissEventsRewardCollection();
    }
}

void KVTEventsRewardCollectionController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& layout) {
    // The base class handles the change first; the displayed element is read only afterwards, so
    // the insets go to the layout now in use.
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    auto* e = currentlyDisplayedElement;
    auto* hub = Hub();
    auto* ui = hub ? hub->services.kvtUIManager : nullptr;
    if (!e || !ui) return;
    const Engine::Vector2 canvas = ui->GetCanvasSize();
    const Engine::Rect safe = Common::KVTUtil::GetSafeAreaInUISpace();
    // The safe area is measured from the bottom. With a canvas 1000 high and a safe area at y 30
    // with height 920, the top inset is 1000 - (30 + 920) = 50 and the bottom inset is 30.
    e->SetSafeAreaInsets(canvas.y - (safe.y + safe.height), safe.y);
    // The new layout shows the year's list from its top.
    if (auto* list = e->rewardScreenScroller.Get()) list->SetScrollPosition(0);
    e->ReloadList();
}

void KVTEventsRewardCollectionController::ViewWillBeShown() {
    auto* hub = Hub();
    auto* ui = hub ? hub->services.kvtUIManager : nullptr;
    // Runs the resize path once before showing, so that the insets and the list are already set
    // for the current layout.
    if (ui) HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    // The presentation tween is sampled once at position 1 and then released; this code does not
    // play it.
    if (ui && currentlyDisplayedElement)
        if (const auto* params = currentlyDisplayedElement->GetPresentationParams())
            if (auto tween = ui->CreateTweener(currentlyDisplayedElement->GetPresentationTarget(),
                                               params->presentParameters, false, {}))
                tween->SampleTween(1, true);
    Play("eventHubBadgeButton");
}

void KVTEventsRewardCollectionController::ViewWasShown() {
    // The limiter keeps the callback, so it captures a handle instead of a raw pointer. Once the
    // controller is gone the handle yields null and the answer is false.
    Engine::Handle<KVTEventsRewardCollectionController> self(this);
    if (auto* limiter = Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->AddFrameRateLimiterBlocker(this, [self] {
            const auto* c = self.Get();
            return c && c->ShouldBlockFrameRateLimiter();
        });
}

// False also when no layout is displayed or the layout has no list.
bool KVTEventsRewardCollectionController::ShouldBlockFrameRateLimiter() const {
    const auto* e = currentlyDisplayedElement;
    const auto* list = e ? e->rewardScreenScroller.Get() : nullptr;
    return list && list->IsScrolling();
}

void KVTEventsRewardCollectionController::OnDestroyed() {
    // Destroyed without its dismissal, it leaves no question behind either.
    if (auto* limiter = Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->RemoveFrameRateLimiterBlocker(this);
    // The blocker is removed before the base teardown. After a normal dismissal it has been
    // removed already, and this second removal covers the other ways to be destroyed.
    KVTMultiLayoutUI::OnDestroyed();
}

void KVTEventsRewardCollectionController::ViewWillBeDismissed() {
    Play("eventHubBadgeScreenBackButton");
}

void KVTEventsRewardCollectionController::ViewWasDismissed() {
    // Uses the same key, this controller, under which ViewWasShown registered the check.
    if (auto* limiter = Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->RemoveFrameRateLimiterBlocker(this);
    GetWorld().Destroy(GetObject());
}

bool KVTEventsRewardCollectionController::HandleBackButtonPressed() {
    HandleCloseButtonClicked();
    // The key counts as handled even when no hub was there to close the popup.
    return true;
}

const KVT::UI::KVTPresentationParams* KVTEventsRewardCollectionController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTEventsRewardCollectionController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

bool KVTEventsRewardCollectionController::IsCovering() {
    // Without a displayed layout nothing is covered.
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

}  // namespace KVT::Events::UI
