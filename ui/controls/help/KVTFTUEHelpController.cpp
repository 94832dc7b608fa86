/*
 * Runs a paged help popup in two halves. The elements object of each layout decides when Close can
 * be pressed and which button pulses; the controller fades the background, logs button presses and
 * passes settings on to the layouts. A navigation update restarts a countdown, and its end starts
 * the pulse on Next or Close. Dismissal ends the countdown, the pulse and the fade before the base
 * controller finishes the job. Settings go to the layouts instanced at the time of the call, so
 * they have no effect before there are any.
 */
#include "ui/controls/help/KVTFTUEHelpController.h"

#include <limits>

#include "foundations/timers/KVTTimerManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/tween/KVTColorTweeners.h"

namespace KVT::UI {

namespace {

constexpr float kCycle = 1.5f;
constexpr float kFullIntensityTime = 0.2f;
constexpr float kFlashValue = 0.8f;
constexpr float kStopValue = 0.9f;
constexpr float kNoLimit = std::numeric_limits<float>::max();

// Stopping goes through the same call as starting, with the flag off and 0.9 in place of 0.8 as
// the value.
void Flash(Effects::KVTImageFlasher& flasher, bool on) {
    flasher.SetFlashing(on, on ? kFlashValue : kStopValue, kCycle, kFullIntensityTime, true,
                        kNoLimit);
}

// Without an analytics manager the event is dropped.
void LogHelpEvent(const char* name) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, name, nullptr);
}

}  // namespace

// [elements]

void KVTFTUEHelpElements::DescribeFields(Engine::FieldTable<KVTFTUEHelpElements>& t) {
    auto base = t.As<KVTPaginatedPopupElements>();
    KVTPaginatedPopupElements::DescribeFields(base);
    t.Field("keepOpenUntilEnd", &KVTFTUEHelpElements::keepOpenUntilEnd)
        .Field("nextButtonFlasher", &KVTFTUEHelpElements::nextButtonFlasher)
        .Field("closeButtonFlasher", &KVTFTUEHelpElements::closeButtonFlasher);
}

void KVTFTUEHelpElements::UpdateNavigation() {
    KVTPaginatedPopupElements::UpdateNavigation();
    // Latches: with 3 pages, index 2 sets it (2 + 1 == 3), and paging back to index 1 leaves it
    // set, so Close stays enabled.
    if (currentPageIndex + 1 == PageCount()) reachedFinalPage = true;
    SetCloseButtonInteractable(reachedFinalPage || !keepOpenUntilEnd);
    StartButtonFlashTimer();
}

// With 4 pages, index 1 keeps pages 0 and 1 and hides 2 and 3. An index past the end keeps them
// all; a negative one keeps none.
void KVTFTUEHelpElements::SetLastPageIndexOverride(int index) {
    std::vector<Engine::Handle<KVTPaginatedPopupPage>> kept;
    for (int i = 0; i <= index && i < PageCount(); ++i)
        kept.push_back(pages[static_cast<std::size_t>(i)]);
    // Pages dropped from the end are hidden for good.
    for (std::size_t i = kept.size(); i < pages.size(); ++i)
        if (auto* p = pages[i].Get()) p->GetObject().SetActive(false);
    // Must come last, as the loop above still reads the old page list and the size of the list
    // moved away here.
    SetPages(std::move(kept));
}

void KVTFTUEHelpElements::StartButtonFlashTimer() {
    if (!keepOpenUntilEnd) return;
    // The old pulse and countdown go before a new one starts, so a layout has at most one
    // countdown pending and a page turn gives the player the full 4 seconds again.
    StopFlashing();
    CleanUpTimer();
    auto* timers = Timer::KVTTimerManager::instance();
    if (!timers) return;
    Engine::Handle<KVTFTUEHelpElements> self(this);
    flashCountdownTimer =
        timers->StartCountdownTimer(FLASH_COUNTDOWN_DURATION, [self](Timer::KVTTimerBase&) {
            // The handle is resolved when the countdown ends, so the callback does nothing if the
            // elements object is gone by then.
            if (auto* e = self.Get()) e->DoButtonFlash();
        });
}

void KVTFTUEHelpElements::DoButtonFlash() {
    Effects::KVTImageFlasher* next = nextButtonFlasher.Get();
    Effects::KVTImageFlasher* close = closeButtonFlasher.Get();
    // The flag is tested again because it can change during the countdown. Both flashers are
    // required, since one is started and the other stopped.
    if (!keepOpenUntilEnd || !next || !close) return;
    // With 3 pages, indices 0 and 1 pulse Next and index 2 pulses Close; a single page pulses
    // Close at once.
    const bool onLastPage = currentPageIndex + 1 >= PageCount();
    Flash(*next, !onLastPage);
    Flash(*close, onLastPage);
}

void KVTFTUEHelpElements::StopFlashing() {
    if (auto* f = nextButtonFlasher.Get()) Flash(*f, false);
    if (auto* f = closeButtonFlasher.Get()) Flash(*f, false);
}

void KVTFTUEHelpElements::CleanUpTimer() {
    if (flashCountdownTimer) flashCountdownTimer->Stop();
    flashCountdownTimer.reset();
}

void KVTFTUEHelpElements::OnViewDismissed() {
    // The countdown goes first, so nothing is left to restart the pulse once it has been stopped.
    CleanUpTimer();
    StopFlashing();
}

void KVTFTUEHelpElements::OnDestroyed() {
    CleanUpTimer();
    KVTPaginatedPopupElements::OnDestroyed();
}

// [controller]

void KVTFTUEHelpController::DescribeFields(Engine::FieldTable<KVTFTUEHelpController>& t) {
    auto base = t.As<KVTPaginatedPopupController>();
    KVTPaginatedPopupController::DescribeFields(base);
    t.Field("backgroundImage", &KVTFTUEHelpController::backgroundImage);
}

void KVTFTUEHelpController::Init(const KVTLayout& currentLayout,
                                 const KVTLayout& supportedLayouts) {
    KVTPaginatedPopupController::Init(currentLayout, supportedLayouts);
    // Reads the image's own colour as the end of the fade-in. This has to happen before the first
    // Fade, which changes that colour.
    if (auto* b = backgroundImage.Get()) backgroundEndColor = b->GetColor();
    // The page shown on opening counts as viewed.
    numberPagesViewedBeforeClosing = 1;
}

void KVTFTUEHelpController::Fade(Engine::Color from, Engine::Color to) {
    // The old tween is removed first, so two fades never drive the same image through this
    // controller.
    RemoveFade();
    auto* background = backgroundImage.Get();
    if (!background) return;
    Engine::Handle<KVTFTUEHelpController> self(this);
    backgroundTweener = KVTUIGraphicColorTweener::GetPooledTween(
        from, to, background, 0.2f, 0.0f, KVTTweenerBase::TweenEasing::IOSEaseOut, [self] {
            // Clears the pointer so that a later RemoveFade does not touch this tween again.
            if (auto* c = self.Get()) c->backgroundTweener.reset();
        });
    backgroundTweener->Start();
}

void KVTFTUEHelpController::RemoveFade() {
    // The member is emptied before Remove runs, so a callback fired from inside it finds nothing
    // left to reset.
    if (auto tweener = std::move(backgroundTweener)) tweener->Remove(true, false);
}

void KVTFTUEHelpController::ViewWillBeShown() {
    KVTPaginatedPopupController::ViewWillBeShown();
    Fade(BACKGROUND_START_COLOR, backgroundEndColor);
}

void KVTFTUEHelpController::ViewWasShown() {
    KVTPaginatedPopupController::ViewWasShown();
    RemoveFade();
}

void KVTFTUEHelpController::ViewWillBeDismissed() {
    KVTPaginatedPopupController::ViewWillBeDismissed();
    Fade(backgroundEndColor, BACKGROUND_START_COLOR);
}

void KVTFTUEHelpController::ViewWasDismissed() {
    // Layouts whose elements are of another type are skipped. This runs ahead of the base call,
    // which gives up the view.
    for (auto* e : instancedLayouts)
        if (auto* help = dynamic_cast<KVTFTUEHelpElements*>(e)) help->OnViewDismissed();
    RemoveFade();
    KVTPaginatedPopupController::ViewWasDismissed();
}

void KVTFTUEHelpController::OnNextButtonPressed() {
    KVTPaginatedPopupController::OnNextButtonPressed();
    LogHelpEvent("ClickedHowtoPlayRightArrow");
    // Counts presses of Next, not distinct pages: Next, back, Next gives 3.
    ++numberPagesViewedBeforeClosing;
}

void KVTFTUEHelpController::OnCloseButtonPressed() {
    KVTPaginatedPopupController::OnCloseButtonPressed();
    LogHelpEvent("ClickedHowtoPlayCloseButton");
}

void KVTFTUEHelpController::SetKeepOpenUntilEnd(bool keep) {
    for (auto* e : instancedLayouts)
        if (auto* help = dynamic_cast<KVTFTUEHelpElements*>(e)) {
            help->keepOpenUntilEnd = keep;
            // Applies the new flag to the Close button now instead of at the next page turn.
            help->UpdateNavigation();
        }
}

void KVTFTUEHelpController::SetLastPageIndex(int index) {
    for (auto* e : instancedLayouts)
        if (auto* help = dynamic_cast<KVTFTUEHelpElements*>(e))
            help->SetLastPageIndexOverride(index);
}

void KVTFTUEHelpController::SetPrevButtonActive(bool active) {
    for (auto* e : instancedLayouts) e->SetPrevButtonActive(active);
}

void KVTFTUEHelpController::SetNextButtonActive(bool active) {
    for (auto* e : instancedLayouts) e->SetNextButtonActive(active);
}

void KVTFTUEHelpController::SetPageDotsActive(bool active) {
    for (auto* e : instancedLayouts) e->SetPageDotsActive(active);
}

void KVTFTUEHelpController::DisablePageTurning() {
    for (auto* e : instancedLayouts) e->DisablePageTurning();
}

}  // namespace KVT::UI
