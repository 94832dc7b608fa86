/*
 * Plays one clip on the shared victory view and reports its end once. StartSequence stores the
 * callback, switches the icon root and the view on and keeps the tween that PlayClip returns;
 * OnAnimationComplete drops the tweens, hides the view and then runs the callback. CancelSequence
 * removes the held tweens and hides the view without running the callback, so a step that must
 * report a tap overrides it.
 */
#include "meta/dailychallenges/victory/KVTDailyChallengeVictoryAnimationSequence.h"

#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIAudioManager.h"

namespace KVT::DailyChallenges {

KVTDailyChallengeVictoryAnimationSequence::KVTDailyChallengeVictoryAnimationSequence(
    const Common::KVTDealBase& completedDeal, KVTDailyChallengeVictoryAnimation* view)
    : completedDealDate(completedDeal.date.Date()), victoryUI(view) {}

void KVTDailyChallengeVictoryAnimationSequence::PlaySound(std::string_view hook) {
    if (auto* audio = Common::KVTIAudioManager::instance())
        audio->PlayCoreSound(hook, {}, 0.0f, 1.0f);
}

void KVTDailyChallengeVictoryAnimationSequence::ShowView(bool shown) {
    if (auto* view = View()) view->GetObject().SetActive(shown);
}

void KVTDailyChallengeVictoryAnimationSequence::Hold(const UI::KVTTweenerPtr& tween) {
    if (!tween) return;
    sequenceTweeners.push_back(tween);
    tween->Start();
}

void KVTDailyChallengeVictoryAnimationSequence::ClearTweeners() {
    for (auto& tween : sequenceTweeners) tween->Remove(true, false);
    sequenceTweeners.clear();
}

void KVTDailyChallengeVictoryAnimationSequence::StartSequence(std::function<void()> onComplete) {
    onSequenceComplete = std::move(onComplete);
    auto* view = View();
    if (!view) return;
    if (auto* root = view->iconRoot.Get()) root->SetActive(true);
    ShowView(true);
    auto tween = view->PlayClip(std::string(CLIP_FULL_ANIM), [this] { OnAnimationComplete(); });
    if (tween) sequenceTweeners.push_back(tween);
}

void KVTDailyChallengeVictoryAnimationSequence::OnAnimationComplete() {
    sequenceTweeners.clear();
    ShowView(false);
    if (auto done = std::move(onSequenceComplete)) {
        // A moved-from std::function has an unspecified value, so it is emptied by hand; a second
        // completion then finds nothing to call. The callback runs last, when the step's own state
        // is already settled.
        onSequenceComplete = nullptr;
        done();
    }
}

void KVTDailyChallengeVictoryAnimationSequence::CancelSequence(bool, bool) {
    ClearTweeners();
    ShowView(false);
}

// Goes through the virtual CancelSequence, so a derived step's callback handling also applies to a
// tap.
bool KVTDailyChallengeVictoryAnimationSequence::PerformTapToSkip() {
    CancelSequence(true, true);
    return true;
}

float KVTDailyChallengeVictoryAnimationSequence::GetDuration() const {
    auto* view = View();
    return view ? view->ClipLength({}) : 0.0f;
}

}  // namespace KVT::DailyChallenges
