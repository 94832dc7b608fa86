/*
 * Runs a scrolling tray whose buttons, pips and impressions follow the scroll position.
 * OnTrayWillOpen picks the buttons and pips, OnTrayOpen starts the one-time auto-scroll, and
 * scroll events then reach OnScroll, which updates the pip and reports buttons that came into
 * view. hasAutoScrolled links these steps: no button impression is reported until the auto-scroll
 * has ended, was interrupted by a touch or was not needed. The selection is kept between openings
 * unless the manager asks for a scroll reset.
 */
#include "services/crosspromo/KVTCrossPromoTrayScrolling.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::CrossPromotion {

void KVTCrossPromoTrayScrolling::DescribeFields(Engine::FieldTable<KVTCrossPromoTrayScrolling>& t) {
    KVTCrossPromoTray::DescribeFields(t.As<KVTCrossPromoTray>());
    t.Field("pipParent", &KVTCrossPromoTrayScrolling::pipParent)
        .Field("pipOnColor", &KVTCrossPromoTrayScrolling::pipOnColor)
        .Field("pipOffColor", &KVTCrossPromoTrayScrolling::pipOffColor)
        .Field("scrollView", &KVTCrossPromoTrayScrolling::scrollView)
        .Field("scrollingContent", &KVTCrossPromoTrayScrolling::scrollingContent);
}

void KVTCrossPromoTrayScrolling::Init(std::function<void()> close) {
    KVTCrossPromoTray::Init(std::move(close));
    pips.clear();
    if (auto* parent = pipParent.Get())
        for (Engine::Object& child : parent->Children())
            if (auto* image = child.Find<Engine::UI::Image>()) pips.emplace_back(image);
    SetActivePip(0);
    if (auto* scroll = scrollView.Get()) {
        // The listener holds a handle instead of a bare pointer, so an event that arrives after
        // the tray is gone does nothing.
        Engine::Handle<KVTCrossPromoTrayScrolling> self(this);
        scroll->onValueChanged.AddListener([self](Engine::Vector2 v) {
            if (auto* tray = self.Get()) tray->OnScroll(v);
        });
    }
    if (auto* content = scrollingContent.Get()) content->SetAnchoredPosition({0, 0});
}

void KVTCrossPromoTrayScrolling::BlockFrameRateLimiter() {
    auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance();
    auto* timers = Timer::KVTTimerManager::instance();
    // Both services are needed before the blocker is added, because the timer is what removes it
    // again after scrolling.
    if (!blockers || !timers) return;
    blockers->AddFrameRateLimiterBlocker(this, [] { return true; });
    // Each scroll event restarts the 0.2 second wait. Were the old timer left running, it would
    // remove the blocker in the middle of a longer scroll.
    if (frameRateLimiterTimer) frameRateLimiterTimer->Stop();
    Engine::Handle<KVTCrossPromoTrayScrolling> self(this);
    frameRateLimiterTimer = timers->StartCountdownTimer(COUNTDOWN_TIMER_DURATION, [self](auto&) {
        if (auto* tray = self.Get())
            if (auto* b = Common::KVTIFrameRateLimiterBlockers::instance())
                b->RemoveFrameRateLimiterBlocker(tray);
    });
}

void KVTCrossPromoTrayScrolling::OnTrayWillOpen() {
    auto* manager = KVTCrossPromoManager::instance();
    if (manager && manager->ShouldTrayResetScrollPositionOnOpen(false)) {
        if (auto* content = scrollingContent.Get())
            content->SetAnchoredPosition({content->GetRect().width / 2.0f, 0.0f});
        // Forces the selection below to be made anew, so buttons that became ready since the last
        // one can appear.
        hasSetUpPips = false;
    }
    // Emptied at each opening from rest, even when the selection is kept, so that buttons can
    // report again.
    seenCrossPromoButtons.clear();
    if (hasSetUpPips) return;
    activeCrossPromoButtons = crossPromoButtons;
    const int limit = std::max(5, manager ? manager->GetNumberOfHighPriorityPromos() : 0);
    std::vector<Engine::Handle<KVTCrossPromoButton>> shown;
    for (std::size_t i = 0; i < activeCrossPromoButtons.size(); ++i) {
        auto* button = activeCrossPromoButtons[i].Get();
        if (!button) continue;
        // The limit counts places in the list, not ready buttons. With a limit of 5 and the second
        // of 7 buttons not ready, 4 are shown; the sixth does not move up.
        const bool show = static_cast<int>(i) < limit && button->IsCrossPromoButtonReady();
        button->GetObject().SetActive(show);
        if (show) shown.push_back(activeCrossPromoButtons[i]);
    }
    activeCrossPromoButtons = std::move(shown);
    const std::size_t n = activeCrossPromoButtons.size();
    // 5 buttons give no pips, 6 to 9 give two and 10 or more give three.
    const std::size_t pipCount = n > 9 ? 3 : (n >= 6 ? 2 : 0);
    // With no pips the auto-scroll is skipped. The flag must still be set, since
    // TriggerImpressionsOnVisibleButtons returns early without it.
    if (pipCount == 0) hasAutoScrolled = true;
    std::vector<Engine::Handle<Engine::UI::Image>> kept;
    for (std::size_t i = 0; i < pips.size(); ++i)
        if (auto* pip = pips[i].Get()) {
            pip->GetObject().SetActive(i < pipCount);
            if (i < pipCount) kept.push_back(pips[i]);
        }
    // The list is cut to the pips in use because OnScroll takes its size as the number of pages.
    pips = std::move(kept);
    hasSetUpPips = true;
}

void KVTCrossPromoTrayScrolling::OnTrayOpen() {
    hasSentAnalyticsEvent = false;
    auto* content = scrollingContent.Get();
    if (!content || hasAutoScrolled) return;
    const float half = content->GetRect().width / 2.0f;
    Engine::Handle<KVTCrossPromoTrayScrolling> self(this);
    autoscrollTweener = UI::KVTPositionTweener::GetPooledTween(
        {0, 0, 0}, {half, 0, 0}, &content->GetObject(), false, AUTO_SCROLL_DURATION, 0.0f,
        UI::KVTTweenerBase::TweenEasing::QuadOut, [self] {
            if (auto* tray = self.Get()) {
                // Set on completion and not at the start, so positions passed during the
                // auto-scroll report no impressions.
                tray->hasAutoScrolled = true;
                tray->autoscrollTweener.reset();
            }
        });
    autoscrollTweener->Start();
}

void KVTCrossPromoTrayScrolling::OnTrayClose() {
    // The local copy keeps the tweener alive during Remove, even if the finish callback resets the
    // member. There may be none, as at the close that Init starts.
    if (auto tween = autoscrollTweener; tween && tween->tweenRunning()) tween->Remove(true, true);
}

int KVTCrossPromoTrayScrolling::PipForScrollPosition(float x, int p) {
    if (p <= 0) return 0;
    // The range 0 to 1 is cut into p equal parts. With p = 3, x = 0.5 is not below 1/3 but is
    // below 2/3, giving pip 1. Below 0 the result is pip 0; at 1 or beyond no part matches and the
    // last pip is returned.
    for (int i = 1; i <= p; ++i)
        if (x < static_cast<float>(i) / static_cast<float>(p)) return i - 1;
    return p - 1;
}

void KVTCrossPromoTrayScrolling::OnScroll(Engine::Vector2 normalizedPosition) {
    BlockFrameRateLimiter();
    SetActivePip(PipForScrollPosition(normalizedPosition.x, static_cast<int>(pips.size())));
    // Scroll events need not come from the user, so the pointer must be down on the tray before
    // this counts as a user's scroll.
    if (PrimaryPointerDown() && IsScreenPointOnTray(PrimaryPointerPosition())) {
        if (auto tween = autoscrollTweener; tween && !hasAutoScrolled) {
            tween->Remove(false, false);
            autoscrollTweener.reset();
            // Set here so that the user's scroll ends the wait, and the impressions below can be
            // reported in this same call.
            hasAutoScrolled = true;
        }
        if (!hasSentAnalyticsEvent) {
            hasSentAnalyticsEvent = true;
            if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
                analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "TrayScroll",
                                    nullptr);
        }
    }
    TriggerImpressionsOnVisibleButtons();
}

void KVTCrossPromoTrayScrolling::TriggerImpressionsOnVisibleButtons() {
    if (!hasAutoScrolled) return;
    const auto* content = scrollingContent.Get();
    const auto* viewport = blockingRect();
    if (!content || !viewport) return;
    const float w = content->GetRect().width;
    const float v = viewport->GetRect().width;
    // c is the content coordinate at the viewport's left edge. An anchored x of half the width, as
    // set by the scroll reset, gives c = 0.
    const float c = w / 2.0f - content->AnchoredPosition().x;
    const std::size_t n = activeCrossPromoButtons.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A button counts when the point three quarters across its slot is in view. With n = 10, w
        // = 1000, v = 400 and c = 0 the points are 75, 175, 275, 375, 475 and so on, so the first
        // four count.
        const float at = (static_cast<float>(i) + 0.75f) / static_cast<float>(n) * w;
        if (!(c < at && at < c + v)) continue;
        const auto& handle = activeCrossPromoButtons[i];
        if (std::find(seenCrossPromoButtons.begin(), seenCrossPromoButtons.end(), handle) !=
            seenCrossPromoButtons.end())
            continue;
        seenCrossPromoButtons.push_back(handle);
        if (auto* button = handle.Get()) button->ImpressionAction();
    }
}

void KVTCrossPromoTrayScrolling::SetActivePip(int index) {
    activePip = index;
    for (std::size_t i = 0; i < pips.size(); ++i)
        if (auto* pip = pips[i].Get())
            pip->SetColor(static_cast<int>(i) == index ? pipOnColor : pipOffColor);
}

void KVTCrossPromoTrayScrolling::OnDestroyed() {
    KVTCrossPromoTray::OnDestroyed();
    if (auto tween = std::move(autoscrollTweener)) tween->Remove(false, false);
    // The timer and the blocker are registered outside the tray, and the blocker under its
    // address, so both have to be withdrawn before it goes.
    if (frameRateLimiterTimer) frameRateLimiterTimer->Stop();
    if (auto* b = Common::KVTIFrameRateLimiterBlockers::instance())
        b->RemoveFrameRateLimiterBlocker(this);
}

}  // namespace KVT::CrossPromotion
