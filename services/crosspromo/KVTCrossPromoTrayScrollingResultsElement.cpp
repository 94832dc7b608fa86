/*
 * Runs a results tray: it shows the ready buttons, plays an opening animation and reports the
 * buttons in view. Init prefixes the button tags before the base sets the buttons up.
 * OnTrayWillOpen fixes the button list and the animation type, OnTrayOpen plays that type, and
 * OnTrayClose cancels it and forgets the choice. Impressions pass through
 * attemptPromoImpressionAction, which receives a button's index in the active list and can refuse
 * it.
 */
#include "services/crosspromo/KVTCrossPromoTrayScrollingResultsElement.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "services/crosspromo/KVTCrossPromoResultScreenTray.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::CrossPromotion {

using Element = KVTCrossPromoTrayScrollingResultsElement;

void Element::DescribeFields(Engine::FieldTable<Element>& t) {
    KVTCrossPromoTray::DescribeFields(t.As<KVTCrossPromoTray>());
    t.Field("trayBackground", &Element::trayBackground)
        .Field("inputBlocker", &Element::inputBlocker)
        .Field("scrollView", &Element::scrollView)
        .Field("scrollingContent", &Element::scrollingContent);
}

Element::~KVTCrossPromoTrayScrollingResultsElement() = default;

void Element::OnDestroyed() {
    KVTCrossPromoTray::OnDestroyed();
    CancelOpenSequence();
    if (frameRateLimiterTimer) frameRateLimiterTimer->Stop();
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
}

ResultsTrayOpenAnimType Element::SelectOpenAnimation() {
    // The type chosen as the tray began to open is reused, so the selector is not asked a second
    // time for the same opening.
    return openingAnimation_ ? *openingAnimation_ : AskSelector();
}

void Element::Init(std::function<void()> close) {
    if (!overrideTrayWithToolbarPlacements) {
        // Makes the base report the results tray impression when opening ends. With toolbar
        // placements in use, this flag and the tags are left alone.
        trayIsForResultsScreen = true;
        // Tags are changed before the base Init calls Init on each button. The prefix test keeps a
        // tag that already has it from getting it twice.
        for (const auto& b : crossPromoButtons)
            if (auto* button = b.Get();
                button && !button->crossPromoTag.starts_with(RESULTS_SCREEN_TAG_PREFIX))
                button->crossPromoTag = RESULTS_SCREEN_TAG_PREFIX + button->crossPromoTag;
    }
    if (auto* scroll = scrollView.Get()) {
        Engine::Handle<Element> self(this);
        scroll->onValueChanged.AddListener([self](Engine::Vector2 v) {
            if (auto* tray = self.Get()) tray->OnScroll(v);
        });
    }
    KVTCrossPromoTray::Init(std::move(close));
}

float Element::GetResultsTrayHeight() const {
    const auto* background = trayBackground.Get();
    const auto* rect = background ? Engine::UI::RectTransform::Of(*background) : nullptr;
    return rect ? rect->GetRect().height : 0.0f;
}

void Element::SetInputBlocker(bool on) {
    if (auto* blocker = inputBlocker.Get()) blocker->SetActive(on);
}

void Element::OnTrayWillOpen() {
    // Built again at each opening from rest and in display order, so the indexes handed to the
    // impression callback may mean other buttons next time.
    activeCrossPromoButtons.clear();
    SetInputBlocker(false);
    for (const auto& b : crossPromoButtons) {
        auto* button = b.Get();
        if (!button) continue;
        const bool ready = button->IsCrossPromoButtonReady();
        button->GetObject().SetActive(ready);
        if (ready) activeCrossPromoButtons.push_back(b);
    }
    if (auto* content = scrollingContent.Get()) content->SetAnchoredPosition({0, 0});
    openingAnimation_ = AskSelector();
}

void Element::OnTrayOpen() {
    auto* content = scrollingContent.Get();
    if (!content) return;
    // An earlier sequence is ended before its controller is replaced, so two never move the same
    // buttons.
    CancelOpenSequence();
    const ResultsTrayOpenAnimType type = SelectOpenAnimation();
    if (type == ResultsTrayOpenAnimType::None) return;
    openTweenSequenceController = std::make_unique<UI::KVTTweenSequenceController>();
    auto& sequence = *openTweenSequenceController;
    Engine::Handle<Element> self(this);
    if (type == ResultsTrayOpenAnimType::Scroll) {
        const float w = content->GetRect().width;
        // The content starts a quarter of its width to the left and glides to rest at 0: with a
        // width of 1200 it moves from -300 to 0 in one second.
        sequence.AddTweener(UI::KVTAnchoredPositionTweener::GetPooledTween(
            {-0.25f * w, 0}, {0, 0}, content, 1.0f, 0.0f,
            UI::KVTTweenerBase::TweenEasing::QuadOut));
    } else if (host) {
        // Input is blocked while the buttons bounce; the cleanup handler below lifts the block.
        SetInputBlocker(true);
        // Capped by the list size, so a tray with fewer ready buttons than the bounce count is not
        // read past its end.
        const std::size_t count =
            std::min<std::size_t>(bounceAnimationButtonCount, activeCrossPromoButtons.size());
        for (std::size_t i = 0; i < count; ++i)
            if (auto* button = activeCrossPromoButtons[i].Get())
                button->AnimateButtonPulse(
                    sequence, host->buttonAnimHeight1, host->buttonAnimHeight2,
                    host->buttonDropHeight, host->buttonAnimUp1Duration,
                    host->buttonAnimUp2Duration, host->buttonAnimDropDuration,
                    host->startAnimDelay + static_cast<float>(i) * host->buttonAnimInBetweenDelay,
                    host->buttonAnimEasing);
    }
    // The handler already present is kept and called first, since assigning a new one alone would
    // drop it. The blocker is lifted whether or not the sequence was cancelled.
    auto cleanup = std::move(sequence.onSequenceCleanup);
    sequence.onSequenceCleanup = [self, cleanup](bool cancelled, bool undo) {
        if (cleanup) cleanup(cancelled, undo);
        if (auto* tray = self.Get()) tray->SetInputBlocker(false);
    };
    sequence.StartSequence();
}

void Element::CancelOpenSequence() {
    // Moving the controller out empties the member before cancelling, and the controller is
    // destroyed on return even if it was not playing.
    if (auto sequence = std::move(openTweenSequenceController))
        if (sequence->isPlaying()) sequence->CancelSequence(false, false, false);
}

void Element::OnTrayClose() {
    CancelOpenSequence();
    openingAnimation_.reset();
}

void Element::TriggerImpressionsOnVisibleButtons() {
    if (!attemptPromoImpressionAction || !GetObject().IsActiveInHierarchy() ||
        activeCrossPromoButtons.empty())
        return;
    const auto* content = scrollingContent.Get();
    const auto* viewport = blockingRect();
    if (!content || !viewport) return;
    const float a = content->AnchoredPosition().x;
    const float v = viewport->GetRect().width;
    const float w = content->GetRect().width;
    const std::size_t n = activeCrossPromoButtons.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float at = (static_cast<float>(i) + 0.75f) / static_cast<float>(n) * w;
        // The content coordinates in view run from -a to v - a. With n = 4, w = 800 and v = 500
        // the points are 150, 350, 550 and 750: a = 0 shows the first two, a = -300 the last
        // three.
        if (!(-a < at && at < v - a)) continue;
        // No list of seen buttons is kept here, so a button that stays in view is put to the
        // callback again at each scroll event.
        if (!attemptPromoImpressionAction(static_cast<int>(i))) continue;
        if (auto* button = activeCrossPromoButtons[i].Get()) button->ImpressionAction();
    }
}

void Element::OnScroll(Engine::Vector2 /*normalizedPosition*/) {
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance()) {
        blockers->AddFrameRateLimiterBlocker(this, [] { return true; });
        if (auto* timers = Timer::KVTTimerManager::instance()) {
            // The wait restarts with each event, so the blocker is not removed by an older timer
            // while scrolling goes on.
            if (frameRateLimiterTimer) frameRateLimiterTimer->Stop();
            Engine::Handle<Element> self(this);
            frameRateLimiterTimer =
                timers->StartCountdownTimer(COUNTDOWN_TIMER_DURATION, [self](auto&) {
                    if (auto* tray = self.Get())
                        if (auto* b = Common::KVTIFrameRateLimiterBlockers::instance())
                            b->RemoveFrameRateLimiterBlocker(tray);
                });
        }
    }
    TriggerImpressionsOnVisibleButtons();
    // The opening animation also moves the content, so the user callback needs a pointer held down
    // on the tray.
    if (PrimaryPointerDown() && IsScreenPointOnTray(PrimaryPointerPosition()) &&
        onUserInputScrollAction)
        onUserInputScrollAction();
}

}  // namespace KVT::CrossPromotion
