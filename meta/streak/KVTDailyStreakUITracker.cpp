/*
 * Shows the current streak in an earned or a not-earned look and routes clicks on the tracker to
 * the hub. ConfigureUITracker may be called again whenever the state changes: it recomputes count
 * and look each time but attaches the button listener once. The streak state is read from the
 * manager singleton, and the surrounding game is reached through its optional hooks.
 */
#include "meta/streak/KVTDailyStreakUITracker.h"

#include <algorithm>
#include <string>

#include "foundations/time/KVTDateTime.h"
#include "meta/streak/KVTDailyStreakManager.h"

namespace KVT::DailyStreak {

void KVTDailyStreakUITracker::DescribeFields(Engine::FieldTable<KVTDailyStreakUITracker>& t) {
    using T = KVTDailyStreakUITracker;
    t.Field("dailyStreakNotEarned", &T::dailyStreakNotEarned)
        .Field("dailyStreakEarned", &T::dailyStreakEarned)
        .Field("dailyStreakNumNotEarned", &T::dailyStreakNumNotEarned)
        .Field("dailyStreakNumEarned", &T::dailyStreakNumEarned)
        .Field("dailyStreakBtn", &T::dailyStreakBtn)
        .Field("awardParticles", &T::awardParticles)
        .Field("badgeContainer", &T::_badgeContainer);
}

void KVTDailyStreakUITracker::ConfigureUITracker(bool shouldHandleEarnedStates) {
    auto* manager = KVTDailyStreakManager::instance();
    auto* notEarned = dailyStreakNotEarned.Get();
    auto* earned = dailyStreakEarned.Get();
    // Without the manager or either look nothing is changed, and the button stays unattached until
    // a later call succeeds.
    if (!manager || !notEarned || !earned) return;
    const bool todayLogged = manager->IsActivityLogged(Common::KVTDateTime::Now());
    const bool seenToday = manager->HasSeenDailyStreakAnimationsToday();
    const bool queueRunning =
        manager->hooks.isDoingWinningSequence && manager->hooks.isDoingWinningSequence();
    // Example: today's game raised the streak to 5 and the winning sequence still runs with the
    // animation unseen, so the tracker shows 4. Once the animation was seen or the sequence is
    // over, it shows 5.
    std::int32_t n = manager->GetCurrentStreak();
    // The end-of-game step shows today's increase itself.
    if (todayLogged && !seenToday && queueRunning) n = std::max(n - 1, 0);
    const std::string count = std::to_string(n);
    if (auto* label = dailyStreakNumNotEarned.Get()) label->SetText(count);
    if (auto* label = dailyStreakNumEarned.Get()) label->SetText(count);
    // The earned look appears when the animation was seen today, when the caller does not want the
    // two states told apart, or when today is logged and no winning sequence is left to reveal it.
    const bool showEarned =
        seenToday || !shouldHandleEarnedStates || (todayLogged && !queueRunning);
    earned->SetActive(showEarned);
    notEarned->SetActive(!showEarned);
    // Later calls stop here; a second listener would handle each click twice.
    if (isTrackerButtonInitialized) return;
    isTrackerButtonInitialized = true;
    if (auto* button = dailyStreakBtn.Get())
        button->onClick.AddListener([this] {
            // The manager is looked up at click time, since the one seen during setup may be gone
            // or its override may have changed.
            auto* m = KVTDailyStreakManager::instance();
            if (m && m->ShouldOverrideOnUITrackerButton())
                m->CallOverrideUITrackerButtonAction();
            else
                OnUITrackerButtonClicked();
        });
}

void KVTDailyStreakUITracker::OnUITrackerButtonClicked() {
    auto* m = KVTDailyStreakManager::instance();
    // An unset visibility hook counts as not visible, so the click is ignored.
    if (!m || !m->hooks.isPlayMenuVisible || !m->hooks.isPlayMenuVisible()) return;
    if (m->hooks.showDailyStreakHub)
        m->hooks.showDailyStreakHub(KVTDailyStreakManager::DailyStreakHubEntryPoint::PlayMenu);
}

void KVTDailyStreakUITracker::PlayAwardParticles() {
    if (auto* particles = awardParticles.Get()) particles->Play();
}

void KVTDailyStreakUITracker::StopAwardParticles() {
    if (auto* particles = awardParticles.Get(); particles && particles->IsPlaying())
        particles->Stop();
}

Engine::UI::RectTransform* KVTDailyStreakUITracker::badgeContainer() {
    auto* container = _badgeContainer.Get();
    return container ? Engine::UI::RectTransform::Of(*container) : nullptr;
}

bool KVTDailyStreakUITracker::IsShowingEarned() const {
    const auto* earned = dailyStreakEarned.Get();
    return earned && earned->IsActiveSelf();
}

}  // namespace KVT::DailyStreak
