/*
 * Passes the garden screen's requests on to the header elements of every layout and feeds them
 * state read from the events manager. Init wires the flower pot taps back to the manager, and
 * DoUpdate then keeps the time label and the no-ads timer current. Requests with an animated form
 * go through Relay, which singles out the displayed element. The manager is looked up on each use
 * and may be absent, as may its active event, so each reader has a fallback for that.
 */
#include "events/royalgarden/KVTRoyalGardenUIController.h"

#include "engine/ui/CanvasGroup.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "foundations/time/TimeSpan.h"
#include "game/base/services/KVTIDailyStreakManager.h"

namespace KVT::Events::RoyalGarden {

namespace Support = PopupSupport;
using Controller = KVTRoyalGardenUIController;

namespace {

// True only while the feature is available and reports a remaining time; the instance is not
// touched when the feature is unavailable.
bool NoAdsItemRuns() {
    return Common::KVTIDailyStreakManager::IsFeatureAvailable() &&
           Common::KVTIDailyStreakManager::instance()->NoAdsRewardRemaining().has_value();
}

}  // namespace

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    KVTMultiLayoutUI<Elements>::DescribeFields(t.As<KVTMultiLayoutUI<Elements>>());
    t.Field("canvasGroup", &Controller::canvasGroup);
}

void Controller::Init(const KVT::UI::KVTLayout& currentLayout,
                      const KVT::UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI<Elements>::Init(currentLayout, supportedLayouts);
    // The pot callbacks hold a handle instead of a raw this, so a tap arriving after the
    // controller is gone does nothing.
    Engine::Handle<Controller> self(this);
    ForEachLayout([self](Elements& e) {
        e.Init();
        e.SetOnFlowerPotButtonPressed([self](std::int32_t tier) {
            if (Controller* c = self.Get()) c->OnFlowerPotButtonPressed(tier);
        });
    });
    UpdatePlayButtonGleam();
}

void Controller::DoUpdate(Common::KVTTimeVals timeVals) {
    UpdateTimeLeftLabel();
    if (NoAdsItemRuns()) ForEachLayout([timeVals](Elements& e) { e.UpdateNoAdsTimer(timeVals); });
}

void Controller::UpdateTimeLeftLabel() {
    auto* m = Support::Manager();
    auto e = m ? m->activeEvent() : nullptr;
    // Without an event the label keeps its last text and the remembered second stays as it was.
    if (!e) return;
    // Integer division drops the fraction, so 90.7 and 90.2 seconds both give 90 and the text is
    // built once for them. The initial -1 lets the first non-negative value through.
    const auto seconds = static_cast<std::int32_t>(e->GetTimeRemainingInEvent().Ticks() /
                                                   System::TimeSpan::TicksPerSecond);
    if (seconds == prevTimeLeftSeconds) return;
    prevTimeLeftSeconds = seconds;
    ++timeTextBuilds;
    const std::string text = m->GetTimeRemainingStringForCurrentEvent(true);
    ForEachLayout([&text](Elements& el) { el.SetTimerText(text); });
}

void Controller::UpdatePlayButtonGleam() {
    auto* m = Support::Manager();
    // A missing manager or event also counts as having no cans, so the button gleams then; a
    // single can is enough to stop it.
    const bool gleam = !m || !m->activeEvent() || m->GetCurrentWateringCanCount() < 1;
    ForEachLayout([gleam](Elements& e) { e.GleamPlayButton(gleam); });
}

void Controller::OnFlowerPotButtonPressed(std::int32_t tierIndex) {
    if (auto* m = Support::Manager()) m->OnFlowerPotTapped(tierIndex);
}

void Controller::SetOnExitButtonPressed(const std::function<void()>& action) {
    ForEachLayout([&action](Elements& e) { e.SetOnExitButtonPressed(action); });
}

void Controller::SetOnPlayButtonPressed(const std::function<void()>& action) {
    // The action is passed by reference to each element in turn and never moved from, because
    // every layout needs it.
    ForEachLayout([&action](Elements& e) { e.SetOnPlayButtonPressed(action); });
}

void Controller::SetOnBadgeButtonPressed(const std::function<void()>& action) {
    ForEachLayout([&action](Elements& e) { e.SetOnBadgeButtonPressed(action); });
}

void Controller::SetOnInfoButtonPressed(const std::function<void()>& action) {
    ForEachLayout([&action](Elements& e) { e.SetOnInfoButtonPressed(action); });
}

void Controller::SetOnSettingsButtonPressed(const std::function<void()>& action) {
    ForEachLayout([&action](Elements& e) { e.SetOnSettingsButtonPressed(action); });
}

void Controller::SetPlayButtonText(const std::string& text) {
    ForEachLayout([&text](Elements& e) { e.SetPlayButtonText(text); });
    // The countdown is decided again after each text change, so both parts of the play button
    // match the current state.
    AttemptToShowDailyStreakSubTimer();
}

void Controller::SetPlayButtonEnabled(bool enabled) {
    ForEachLayout([enabled](Elements& e) { e.EnablePlayButton(enabled); });
    // Enabling recomputes the gleam from the current can count, while disabling leaves the gleam
    // as it was.
    if (enabled) UpdatePlayButtonGleam();
}

void Controller::SetHeaderButtonsEnabled(bool enabled) {
    ForEachLayout([enabled](Elements& e) { e.EnableHeaderButtons(enabled); });
}

// Starts from whether the no-ads item runs, then vetoes it without an event, for a completed
// garden, or for a deal whose game is in progress. A deal alone does not veto it. The result is
// sent even when false, so a countdown shown earlier gets switched off.
void Controller::AttemptToShowDailyStreakSubTimer() {
    bool wanted = NoAdsItemRuns();
    auto* m = Support::Manager();
    // The null test must stay first, since the later conditions dereference m.
    if (!m || !m->activeEvent() || m->IsCurrentGardenCompleted() ||
        (m->IsPlayingEventDeal() && m->gardenServices.Ask(m->gardenServices.isGameInProgress)))
        wanted = false;
    ForEachLayout([wanted](Elements& e) { e.ConfigureDailyStreakSubscriptionCountdown(wanted); });
}

void Controller::SetEventCompleteMessageVisible(bool visible, bool animate, const std::string* text,
                                                bool playSound) {
    // The text pointer is handed on as it is, null included, so choosing the default text is left
    // to the elements.
    ForEachLayout(
        [&](Elements& e) { e.SetEventCompleteMessageVisible(visible, animate, text, playSound); });
}

void Controller::InitBoardPieceProgressViews() {
    ForEachLayout([](Elements& e) { e.InitBoardPieceProgressViews(); });
}

void Controller::SyncBoardPieceProgressViews() {
    ForEachLayout([](Elements& e) { e.SyncBoardPieceProgressViews(); });
}

void Controller::PlayProgressViewFullyRevealedTweenForGamePiece(
    const KVTRoyalGardenMiniGamePiece& piece) {
    ForEachLayout([&piece](Elements& e) { e.PlayPieceFullyRevealedTween(piece); });
}

// Takes the element method as a pointer so that the show, hide and sync requests share one rule.
// With two layouts and animate true, the displayed element receives true and the other false; with
// animate false both receive false.
void Controller::Relay(bool animate, void (Elements::*request)(bool)) {
    ForEachLayout([&](Elements& e) { (e.*request)(animate && &e == currentlyDisplayedElement); });
}

void Controller::SyncRewardViews(bool animate) {
    Relay(animate, &Elements::SyncRewardViews);
}

void Controller::GrowFlowerForGardenIndex(std::int32_t tierIndex) {
    ForEachLayout([tierIndex](Elements& e) { e.GrowFlowerForTierIndex(tierIndex); });
}

void Controller::SetActiveGardenRewardBackground(std::int32_t tierIndex) {
    ForEachLayout([tierIndex](Elements& e) { e.SetActiveGardenRewardBackground(tierIndex); });
}

// Only the displayed element flies the sparkle and receives onComplete; the others attach the
// badge at once, so they already show the end state after a rotation. Moving the callback inside
// the loop is sound because at most one element matches the displayed one.
void Controller::AnimateSparkleToBadge(std::int32_t startingPotIndex,
                                       std::function<void()> onComplete) {
    ForEachLayout([&](Elements& e) {
        if (&e == currentlyDisplayedElement)
            e.AnimateSparkleToBadge(startingPotIndex, std::move(onComplete));
        else
            e.AttachRewardsButtonBadge();
    });
}

// Plays on the displayed element alone. With none displayed, onComplete runs immediately, so a
// caller waiting on it still continues.
void Controller::ShowFinalFlowerEarnedAnimation(const KVTRoyalGardenEventInstance& event,
                                                Engine::Object* parent,
                                                std::function<void()> onComplete) {
    if (currentlyDisplayedElement)
        currentlyDisplayedElement->ShowFinalFlowerEarnedAnimation(event, parent,
                                                                  std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void Controller::ShowProgressViews(bool animate) {
    Relay(animate, &Elements::ShowProgressViews);
}

void Controller::HideProgressViews(bool animate) {
    Relay(animate, &Elements::HideProgressViews);
}

void Controller::ShowRewardScreenDimmer(bool animate) {
    Relay(animate, &Elements::ShowRewardScreenDimmer);
}

void Controller::HideRewardScreenDimmer(bool animate) {
    Relay(animate, &Elements::HideRewardScreenDimmer);
}

// Goes to all elements, not just the displayed one, because a rotation may have changed which is
// displayed since the fade began.
void Controller::CancelProgressViewsFadeAnimations() {
    ForEachLayout([](Elements& e) { e.CancelProgressViewsFadeAnimations(); });
}

void Controller::CancelRewardScreenDimmerAnimations() {
    ForEachLayout([](Elements& e) { e.CancelRewardScreenDimmerAnimations(); });
}

void Controller::RemoveAllBadges() {
    ForEachLayout([](Elements& e) { e.RemoveRewardsButtonBadge(); });
}

// The base class handles the new layout first; then every element is told, hidden ones included.
void Controller::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    KVTMultiLayoutUI<Elements>::HandleScreenSizeChanged(currentLayout);
    ForEachLayout([](Elements& e) { e.HandleLayoutChanged(); });
}

void Controller::UpdateSafeAreaContainerLayout() {
    ForEachLayout([](Elements& e) { e.UpdateSafeAreaContainerLayout(); });
}

void Controller::SetCanvasGroupInteractable(bool interactable) {
    if (auto* g = canvasGroup.Get()) g->SetInteractable(interactable);
}

// The height is that of the displayed layout, so it can differ after a rotation; it is 0 while
// nothing is displayed.
float Controller::GetHeightForRewardScreen() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetHeightForRewardScreen() : 0.0f;
}

}  // namespace KVT::Events::RoyalGarden
