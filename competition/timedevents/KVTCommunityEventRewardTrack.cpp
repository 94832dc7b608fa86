// The reward track, its items and the helper ranking. Index: items, the
// track and its catch-up, the ranking.
#include "competition/timedevents/KVTCommunityEventRewardTrack.h"

#include <algorithm>

#include "competition/timedevents/KVTCommunityEventData.h"
#include "competition/timedevents/KVTCommunityEventManager.h"
#include "competition/timedevents/KVTCommunityEventPreview.h"
#include "content/localization/KVTLocalization.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"

namespace KVT::TimedEvents {

using Item = KVTCommunityEventRewardItemView;
using Track = KVTCommunityEventRewardGroupView;
using Ranking = KVTCommunityEventRankingView;

namespace {

// An empty handle is ignored, so a layout may leave out containers it does not use.
void Show(const Engine::Handle<Engine::Object>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Items

void Item::DescribeFields(Engine::FieldTable<Item>& t) {
    t.Field("inactiveScaleValue", &Item::inactiveScaleValue)
        .Field("activeScaleValue", &Item::activeScaleValue)
        .Field("scaleContainer", &Item::scaleContainer)
        .Field("completedContainer", &Item::completedContainer)
        .Field("completedAnimator", &Item::completedAnimator)
        .Field("completedCompletionAnimation", &Item::completedCompletionAnimation)
        .Field("completedIdleAnimation", &Item::completedIdleAnimation)
        .Field("inProgressContainer", &Item::inProgressContainer)
        .Field("inProgressPercentageLabel", &Item::inProgressPercentageLabel)
        .Field("lockedContainer", &Item::lockedContainer)
        .Field("unknownRewardImage", &Item::unknownRewardImage)
        .Field("itemButton", &Item::itemButton);
    // The loader's picture slots.
    t.Field("rewardImages", &Item::rewardImages_);
}

void Item::Init(const KVTCommunityEventTierRequirements& tierRequirements,
                const KVTCommunityEventTierRewards& rewards) {
    // The item works on its own copies, so HandleItemClicked can point at the rewards for as long
    // as the item exists.
    eventTierRequirementsData = tierRequirements;
    eventTierRewardsData = rewards;
    previewDefinition = eventTierRewardsData.GetPreviewDefinitionForRewards();
    resources.rawImages = rewardImages_;
    // previewDefinition may be null; the loader skips it and the slots stay cleared. As one
    // definition is passed, at most one slot gets a picture.
    resources.Load({previewDefinition});
    if (auto* button = itemButton.Get()) {
        // Listeners of an earlier Init are dropped first, otherwise one click would open the
        // preview several times.
        button->onClick.RemoveAllListeners();
        // The listener holds a handle instead of this, so a click arriving after the item is gone
        // does nothing.
        Engine::Handle<Item> self(this);
        button->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->HandleItemClicked();
        });
        // Not tappable until Refresh sets the state and SetRewardsPreviewEnabled decides.
        button->SetInteractable(false);
    }
    if (auto* animator = completedAnimator.Get()) {
        if (completedCompletionAnimation)
            animator->Player().AddClip(completedCompletionAnimation,
                                       COMPLETED_COMPLETION_ANIMATION_NAME);
        if (completedIdleAnimation)
            animator->Player().AddClip(completedIdleAnimation, COMPLETED_IDLE_ANIMATION_NAME);
    }
}

// Resets the containers, animation, pictures and scale, then turns on what the new state needs.
// Because nothing carries over from the previous state, the track can call this with any state in
// any order.
void Item::Refresh(State state) {
    curState = state;
    Show(lockedContainer, false);
    Show(inProgressContainer, false);
    Show(completedContainer, false);
    auto* animator = completedAnimator.Get();
    // Ends a completion clip that may still be running from PlayCompletionAnimation before the new
    // state is shown.
    if (animator) animator->Player().Stop();
    Show(unknownRewardImage, false);
    resources.ToggleVisibility(false);
    auto setScale = [this](float scale) {
        if (auto* s = scaleContainer.Get()) s->GetTransform().SetLocalScale({scale, scale, scale});
    };
    setScale(inactiveScaleValue);
    switch (state) {
        case State::Completed:
            Show(completedContainer, true);
            if (animator && completedIdleAnimation &&
                !animator->Player().IsPlaying(COMPLETED_IDLE_ANIMATION_NAME))
                animator->Player().Play(COMPLETED_IDLE_ANIMATION_NAME);
            break;
        case State::InProgress:
            Show(inProgressContainer, true);
            setScale(activeScaleValue);
            break;
        case State::Locked:
            Show(lockedContainer, true);
            break;
    }
    // The choice goes by the number of rewards listed, since previewDefinition can be set for a
    // tier of several rewards when just one was found. A single reward without a definition shows
    // neither picture nor unknown image.
    if (eventTierRewardsData.tierRewards.size() > 1)
        Show(unknownRewardImage, true);
    else if (eventTierRewardsData.tierRewards.size() == 1 && previewDefinition)
        resources.ToggleVisibility(true);
    // The button depends on curState, so it is set again after the state change.
    SetRewardsPreviewEnabled(isTapPreviewEnabled);
}

// Shows the completed container without changing curState; the item becomes Completed when the
// track next calls Refresh. The track waits for the returned length before moving on.
float Item::PlayCompletionAnimation() {
    auto* animator = completedAnimator.Get();
    if (curState != State::InProgress || !completedCompletionAnimation || !animator) return 0.0f;
    Show(completedContainer, true);
    animator->Player().Play(COMPLETED_COMPLETION_ANIMATION_NAME);
    return completedCompletionAnimation->Length();
}

// The wish is remembered for later Refresh calls, but the button reacts only on a completed item.
// Enabling previews on a locked item takes effect once it is completed.
void Item::SetRewardsPreviewEnabled(bool enabled) {
    isTapPreviewEnabled = enabled;
    if (auto* button = itemButton.Get())
        button->SetInteractable(enabled && curState == State::Completed);
}

void Item::HandleItemClicked() {
    KVTCommunityEventPreview::PreviewRewards(&eventTierRewardsData, nullptr, nullptr);
}

void Item::Unload() {
    resources.Unload();
}

// ---------------------------------------------------------------------------------------
// The track and its catch-up

void Track::DescribeFields(Engine::FieldTable<Track>& t) {
    t.Field("rewardItemContainer", &Track::rewardItemContainer)
        .Field("rewardItemTemplate", &Track::rewardItemTemplate);
}

// Builds one item per tier, asks the manager for unlocks, then shows progress. The event is kept
// as a raw pointer, so it must outlive the track's use of it.
void Track::Init(KVTCommunityEventData* event) {
    eventData = event;
    if (!eventData) return;
    requirements = eventData->GetTierRequirements();
    variant = eventData->GetSelectedVariant();
    if (requirements.empty() || !variant) return;
    auto* container = rewardItemContainer.Get();
    auto* itemTemplate = rewardItemTemplate.Get();
    // Existing children are hidden, not removed. This covers items of an earlier Init, which also
    // leave rewardItems below, and the template if it sits in the container.
    if (container)
        for (Engine::Object& child : container->Children()) child.SetActive(false);
    rewardItems.clear();
    // Tiers need both a requirement and a reward group: 5 requirements with 4 groups give 4 items.
    const std::size_t tiers = std::min(requirements.size(), variant->tierRewards.size());
    for (std::size_t i = 0; i < tiers && container && itemTemplate; ++i) {
        Engine::Object& copy = GetWorld().Clone(itemTemplate->GetObject(), container);
        // The template may have been hidden by the loop above, so the copy is switched on
        // explicitly.
        copy.SetActive(true);
        auto* item = copy.Find<Item>();
        if (!item) continue;
        item->Init(requirements[i], variant->tierRewards[i]);
        rewardItems.emplace_back(item);
    }
    // The unlock request goes out while the track is built and does not wait for the catch-up
    // animation.
    if (auto* manager = KVTCommunityEventManager::Current())
        manager->UnlockRewardsIfNeeded(*eventData);
    // With no new tier to play, the latest value is marked as viewed at once. Otherwise the last
    // viewed state stays on show until AnimateToLatestServerValue runs.
    if (TiersCompletedSinceLastView() == 0) eventData->serverData.DidViewLatestCommunityValue();
    Refresh();
}

std::int32_t Track::TiersCompletedSinceLastView() const {
    if (!eventData) return 0;
    // The flag true asks for the tier at the last viewed value, false for the latest. A latest
    // index of 4 and a viewed index of 2 mean two completion clips to play.
    return eventData->GetInProgressTierIndex(false) - eventData->GetInProgressTierIndex(true);
}

void Track::Refresh() {
    if (!eventData) return;
    RefreshItemsForProgress(eventData->serverData.lastViewedCommunityProgress);
    // Null when no item is in progress, for example once the whole track is completed; then there
    // is no percentage to write.
    if (curInProgressView)
        if (auto* label = curInProgressView->inProgressPercentageLabel.Get())
            label->SetText(eventData->GetProgressTowardsNextTierPercentageText(true));
}

// Walks the items in tier order. With requirements 100, 250, 500 and progress 250, the first two
// are completed, as an exact match counts, and the third is in progress. Everything after the
// first unfinished item is locked without comparing its requirement.
void Track::RefreshItemsForProgress(std::int32_t progress) {
    curInProgressView = nullptr;
    bool allBeforeCompleted = true;
    for (auto& handle : rewardItems) {
        auto* item = handle.Get();
        if (!item) continue;
        Item::State state = Item::State::Locked;
        if (allBeforeCompleted) {
            if (item->eventTierRequirementsData.requirementCount <= progress) {
                state = Item::State::Completed;
            } else {
                state = Item::State::InProgress;
                curInProgressView = item;
                allBeforeCompleted = false;
            }
        }
        item->Refresh(state);
    }
}

void Track::AnimateToLatestServerValue(Action callback) {
    if (!eventData) {
        if (callback) callback();
        return;
    }
    // These three values must be read before DidViewLatestCommunityValue, because they depend on
    // the gap between the viewed and the latest value, which that call closes.
    const std::int32_t tier = eventData->GetInProgressTierIndex(true);
    const double finalValue = eventData->GetProgressTowardsNextTierPercentageValue(false);
    const std::int32_t tiers = TiersCompletedSinceLastView();
    eventData->serverData.DidViewLatestCommunityValue();
    Engine::Handle<Track> self(this);
    RecurseAnimation(tier, tiers, finalValue, [self, callback = std::move(callback)] {
        if (auto* track = self.Get()) track->Refresh();
        if (callback) callback();
    });
}

// Plays one tier per call and continues from the completion callback. Starting with tier 2 and
// tiersToGo 2, it completes tiers 2 and 3, then makes a last call with tiersToGo 0 that goes to
// finalValue and runs finalCallback.
void Track::RecurseAnimation(std::int32_t tier, std::int32_t tiersToGo, double finalValue,
                             Action finalCallback) {
    Engine::Handle<Track> self(this);
    AnimateToProgressValue(
        tiersToGo > 0 ? 1.0 : finalValue,
        [self, tier, tiersToGo, finalValue, finalCallback = std::move(finalCallback)] {
            auto* track = self.Get();
            // If the track is gone the chain ends here, and finalCallback is not run.
            if (!track) return;
            if (tiersToGo <= 0) {
                if (finalCallback) finalCallback();
                return;
            }
            // A tier's own requirement is the smallest progress that completes it, so its item
            // turns completed and the next one becomes in progress. The range check skips an index
            // outside the requirements.
            if (tier >= 0 && tier < static_cast<std::int32_t>(track->requirements.size()))
                track->RefreshItemsForProgress(
                    track->requirements[static_cast<std::size_t>(tier)].requirementCount);
            // RefreshItemsForProgress does not write labels, so the newly opened tier is set to
            // zero percent here.
            if (track->curInProgressView)
                if (auto* label = track->curInProgressView->inProgressPercentageLabel.Get())
                    label->SetText(KVTCommunityEventData::FormatProgressPercentage(0));
            track->RecurseAnimation(tier + 1, tiersToGo - 1, finalValue, finalCallback);
        });
}

// A target of 1.0 or more plays the completion clip and calls back from a timer. A smaller target,
// no item in progress or no timer manager runs the callback at once, before this method returns.
void Track::AnimateToProgressValue(double target, Action callback) {
    auto* timers = Timer::KVTTimerManager::instance();
    if (curInProgressView && target >= 1.0 && timers) {
        // Without a clip or animator this is 0, and the callback still goes through the timer.
        const float seconds = curInProgressView->PlayCompletionAnimation();
        Engine::Handle<Track> self(this);
        timers->StartCountdownTimer(seconds, [self, callback](Timer::KVTTimerBase&) {
            auto* track = self.Get();
            // alive turns false in OnDestroyed, so a timer that fires after destruction does not
            // continue the chain even if the handle still resolves.
            if (track && track->alive && callback) callback();
        });
        return;
    }
    if (callback) callback();
}

void Track::SetRewardPreviewEnabled(bool enabled) {
    for (auto& item : rewardItems)
        if (auto* i = item.Get()) i->SetRewardsPreviewEnabled(enabled);
}

// Releases the items' pictures; the items stay in the list, and their pictures return only through
// another Load.
void Track::Unload() {
    for (auto& item : rewardItems)
        if (auto* i = item.Get()) i->Unload();
}

// ---------------------------------------------------------------------------------------
// The ranking

void Ranking::DescribeFields(Engine::FieldTable<Ranking>& t) {
    t.Field("rankingText", &Ranking::rankingText)
        .Field("barPointer", &Ranking::barPointer)
        .Field("barPointerContainer", &Ranking::barPointerContainer);
}

void Ranking::Init(KVTCommunityEventData* event) {
    eventData = event;
    if (eventData) Refresh();
}

// Also called on size changes, which can come before Init, hence its own check for the event.
void Ranking::Refresh() {
    if (!eventData) return;
    // The text is written before the bar is checked, so a layout without a pointer still shows the
    // ranking.
    if (auto* text = rankingText.Get())
        text->SetText(
            Content::KVTLocalization::Get(Content::LocKey::KVT::COMMUNITY_EVENTS_HUB_POPUP_HELPER,
                                          eventData->GetHelperRankingTopPlayersNumberText(false)));
    auto* pointer = barPointer.Get();
    auto* container = barPointerContainer.Get();
    if (!pointer || !container) return;
    const auto rect = container->GetRect();
    // Clamping keeps the pointer within the bar when the percentage falls outside 0 to 1.
    const float share = std::clamp(eventData->GetHelperPercentage(false), 0.0f, 1.0f);
    // The share is measured from the container's left edge. With rect.x -200, width 400 and share
    // 0.75 the pointer goes to x 100; its height is unchanged.
    pointer->SetAnchoredPosition({rect.x + rect.width * share, pointer->AnchoredPosition().y});
}

}  // namespace KVT::TimedEvents
