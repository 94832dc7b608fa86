/*
 * Turns the crowns counted in the archives into a counter text, a bar value and the state of three
 * trophy icons. SetStateImmediate sets all of them at once, while AnimateState changes the counter
 * at once, lets the bar glide and updates the trophies when the bar arrives. Init has to supply
 * the archives first; without them the month counts as having no crowns and no trophy. The trophy
 * room badge depends on the daily challenges manager instead and is refreshed by
 * SetStateImmediate, not by the animation.
 */
#include "meta/dailychallenges/screens/KVTTrophyMeterView.h"

#include "content/localization/KVTLocalization.h"
#include "engine/ui/RectTransform.h"
#include "game/base/services/KVTIAudioManager.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTFloatTweeners.h"

namespace KVT::DailyChallenges {

namespace {
using Common::KVTDailyChallengesArchives;
using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
}  // namespace

void KVTTrophyMeterView::DescribeFields(Engine::FieldTable<KVTTrophyMeterView>& t) {
    t.Field("crownCountLabel", &KVTTrophyMeterView::crownCountLabel)
        .Field("progressBar", &KVTTrophyMeterView::progressBar)
        .Field("clickableArea", &KVTTrophyMeterView::clickableArea)
        .Field("trophyRoomButton", &KVTTrophyMeterView::trophyRoomButton)
        .Field("crownIcon", &KVTTrophyMeterView::_crownIcon)
        .Field("bronzeTrophyIcon", &KVTTrophyMeterView::bronzeTrophyIcon)
        .Field("silverTrophyIcon", &KVTTrophyMeterView::silverTrophyIcon)
        .Field("goldTrophyIcon", &KVTTrophyMeterView::goldTrophyIcon)
        .Field("disableLockedTrophies", &KVTTrophyMeterView::disableLockedTrophies)
        .Field("enableBadgeText", &KVTTrophyMeterView::enableBadgeText);
}

// With 12 crowns in the archives and a modifier of -1 the result is 11.
int KVTTrophyMeterView::CurrentCrowns(DateTime month, int progressModifier) const {
    const int earned = dailyChallengeArchives
                           ? dailyChallengeArchives->GetNumEarnedCrownsForMonth(month, false)
                           : 0;
    return earned + progressModifier;
}

void KVTTrophyMeterView::ShowBarFill(bool shown) {
    if (auto* bar = progressBar.Get())
        if (auto* fill = bar->FillRect()) fill->GetObject().SetActive(shown);
}

void KVTTrophyMeterView::SetInteractionCallback(std::function<void()> callback) {
    if (auto* area = clickableArea.Get()) {
        auto& clicks = area->On(Engine::UI::EventTriggerType::PointerClick);
        clicks.RemoveAllListeners();
        clicks.AddListener([callback](Engine::UI::PointerEventData&) {
            // Calling an empty std::function throws, so a meter given no callback ignores the
            // click.
            if (callback) callback();
        });
    }
    if (auto* button = trophyRoomButton.Get())
        button->onClick.AddListener([callback] {
            if (callback) callback();
        });
}

void KVTTrophyMeterView::SetStateImmediate(DateTime month, int progressModifier) {
    const int current = CurrentCrowns(month, progressModifier);
    const int max = KVTDailyChallengesArchives::GetMaxNumCrownsForMonth(month);
    if (auto* bar = progressBar.Get()) {
        // With no crowns the fill object is switched off altogether; AnimateState switches it on
        // again when the bar starts to move.
        ShowBarFill(current > 0);
        // Set without notifying, so listeners of the slider do not take it for a user's change.
        // The cast comes before the division: 15 of 30 crowns give 0.5, where integers would give
        // 0.
        bar->SetValueWithoutNotify(max > 0 ? static_cast<float>(current) / max : 0.0f);
    }
    UpdateCrownCountLabel(current, max);
    UpdateTrophyIcons(month, progressModifier, false);
    UpdateButtonBadge();
}

// Changes the text alone and leaves bar and trophies as they are, so the counter can be set apart
// from AnimateState.
void KVTTrophyMeterView::UpdateCounterLabel(DateTime month, int progressModifier) {
    UpdateCrownCountLabel(CurrentCrowns(month, progressModifier),
                          KVTDailyChallengesArchives::GetMaxNumCrownsForMonth(month));
}

void KVTTrophyMeterView::AnimateState(DateTime month, int progressModifier,
                                      std::function<void()> onAnimationComplete) {
    const int current = CurrentCrowns(month, progressModifier);
    const int max = KVTDailyChallengesArchives::GetMaxNumCrownsForMonth(month);
    UpdateCrownCountLabel(current, max);
    auto* bar = progressBar.Get();
    if (!bar) return;
    // An earlier slide still under way is removed first, or two tweens would write to the same
    // bar.
    if (sliderTween) sliderTween->Remove(false, false);
    // The callbacks hold a handle and not this, because the meter may be destroyed while the bar
    // moves. In that case they do nothing, and onAnimationComplete is not called either.
    Engine::Handle<KVTTrophyMeterView> self(this);
    auto tween = UI::KVTSliderValueTweener::GetPooledTween(
        bar->Value(), max > 0 ? static_cast<float>(current) / max : 0.0f, bar,
        SLIDER_ANIMATION_DURATION, SLIDER_ANIMATION_DELAY, UI::KVTTweenerBase::TweenEasing::QuadIn,
        [self, month, progressModifier, onAnimationComplete] {
            auto* meter = self.Get();
            if (!meter) return;
            // The trophies wait for the bar to arrive, so an earned trophy lights up and sounds
            // after the movement and not before it. They are up to date when onAnimationComplete
            // runs.
            meter->UpdateTrophyIcons(month, progressModifier, true);
            if (onAnimationComplete) onAnimationComplete();
        });
    // Needed for the first crown of a month: SetStateImmediate hid the fill at zero, and the bar
    // would otherwise move unseen.
    tween->startCallbacks.Add([self] {
        if (auto* meter = self.Get()) meter->ShowBarFill(true);
    });
    sliderTween = tween;
    tween->Start();
}

void KVTTrophyMeterView::UpdateCrownCountLabel(int currentCrowns, int maxCrowns) {
    if (auto* label = crownCountLabel.Get())
        label->SetText(KVTLocalization::Get(Key::CROWN_COUNTER, currentCrowns, maxCrowns));
}

void KVTTrophyMeterView::UpdateTrophyIcons(DateTime month, int progressModifier, bool animated) {
    ForEachTrophyIcon([&](KVTTrophyIcon& icon) {
        UpdateTrophyIconForMonth(icon, month, progressModifier, animated);
    });
}

void KVTTrophyMeterView::UpdateTrophyIconForMonth(KVTTrophyIcon& icon, DateTime month,
                                                  int progressModifier, bool animated) {
    const auto* archives = dailyChallengeArchives;
    const auto reached = archives ? archives->GetCurrentTrophyForMonth(month, progressModifier)
                                  : Common::KVTDailyChallengeTrophyType::None;
    const int requirement =
        archives ? archives->GetNumCrownsNeededForTrophy(icon.trophyType(), month) : 0;
    // Counted without the modifier, unlike the trophy reached above. If the tenth crown wins a
    // trophy that needs 10 and the modifier is -1, the icon is not yet decorated, but it is not
    // disabled as locked either.
    const int earned = CurrentCrowns(month, 0);
    // Compares for equality, so just the trophy the month stands at is decorated: a month at
    // silver leaves the bronze icon plain.
    const bool decorated = reached == icon.trophyType();
    icon.SetState(month.Month(), decorated, disableLockedTrophies && earned < requirement);
    // Equality limits the celebration to the crown that wins the trophy: with a requirement of 10
    // it plays at 10 crowns and not at 11, though the icon stays decorated.
    if (animated && requirement == earned && decorated) {
        icon.PlayEarnedAnimation();
        PlayTrophyEarnedSFX();
    }
    icon.SetCrownRequirement(requirement);
}

void KVTTrophyMeterView::UpdateButtonBadge() {
    auto* button = trophyRoomButton.Get();
    if (!button) return;
    auto* dc = Common::KVTDailyChallengesManager::instance();
    const bool badged =
        dc && !dc->hasViewedFirstTrophy && dc->archives().GetTotalNumberOfTrophiesEarned() > 0;
    if (badged) {
        // This runs on each SetStateImmediate, so a badge already attached is kept and not
        // attached a second time.
        if (buttonBadge.Get()) return;
        UI::KVTBadge* badge = UI::KVTBadge::Attach(&button->GetObject(), false);
        if (badge)
            badge->SetContent(enableBadgeText ? KVTLocalization::Get(Key::TROPHY_BADGE_TEXT)
                                              : std::string());
        // The handle is how later calls know of the badge; if Attach gave none, the next call
        // tries again.
        buttonBadge = badge;
    } else if (buttonBadge.Get()) {
        // Reached once the first trophy has been viewed, or when the manager is gone, and only if
        // this meter attached a badge.
        UI::KVTBadge::Remove(&button->GetObject());
        buttonBadge.Reset();
    }
}

void KVTTrophyMeterView::ForEachTrophyIcon(const std::function<void(KVTTrophyIcon&)>& action) {
    // Unset icons are skipped, so a meter may carry fewer than three trophies.
    for (auto* icon : {bronzeTrophyIcon.Get(), silverTrophyIcon.Get(), goldTrophyIcon.Get()})
        if (icon) action(*icon);
}

void KVTTrophyMeterView::PlayTrophyEarnedSFX() {
    if (auto* audio = Common::KVTIAudioManager::instance())
        audio->PlayCoreSound("trophyEarnedOnMeter", {}, 0.0f, 1.0f);
}

// Aims at the bar's fill if there is one: x and z come from the midpoint of corners 2 and 3, the
// height from the fill's own position. Without a fill the crown icon is the target, and without
// that the default vector.
Engine::Vector3 KVTTrophyMeterView::GetParticleEffectTargetPosition() const {
    auto* bar = progressBar.Get();
    auto* fill = bar ? bar->FillRect() : nullptr;
    if (fill) {
        const auto corners = fill->GetWorldCorners();
        const Engine::Vector3 mid = (corners[2] + corners[3]) * 0.5f;
        return {mid.x, fill->GetObject().GetTransform().Position().y, mid.z};
    }
    if (auto* icon = _crownIcon.Get()) return icon->GetObject().GetTransform().Position();
    return {};
}

}  // namespace KVT::DailyChallenges
