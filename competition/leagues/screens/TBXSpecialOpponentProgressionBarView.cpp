/*
 * Draws a track of presents, one per reward, over a bar filled by the user's wins, and replays the
 * last win on it. Populate reads the archive and must come first, because the redraw, the fill and
 * the replay work from the wins, indexes and presents it stores. AnimateLastWinProgress draws the
 * state before the win, then runs a sequence that fills the bar and plays a present's clips. Its
 * end goes through EndStep, which draws the final state and lets the manager show earned rewards
 * before the caller's completion runs. Tapping a locked present opens one shared tooltip.
 */
#include "competition/leagues/screens/TBXSpecialOpponentProgressionBarView.h"

#include <algorithm>
#include <utility>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/screens/TBXLeaguesArt.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentProgressArchive.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentRewardDefinition.h"
#include "content/audio/KVTAudioManager.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::Leagues::SpecialOpponent {

namespace {

TBXSpecialOpponentManager* TheSpecialOpponentManager() {
    auto* leagues = TheLeaguesManager();
    return leagues ? dynamic_cast<TBXSpecialOpponentManager*>(leagues->specialOpponentManager())
                   : nullptr;
}

// A present without a reward counts as needing 0 wins, so it is drawn open once the wins are 0 or
// more.
std::int32_t RequiredWins(const TBXSpecialOpponentProgressionBarPresentView& present) {
    return present.rewardConfig ? present.rewardConfig->numberRequiredWins : 0;
}

// Where a reward stands in the track. A cosmetic the user already owned is
// paid out as a new boost record on each reading of the track, so a record
// of another reading is matched by its kind, option and wins.
int IndexOfReward(const TBXSpecialOpponentRewardList& rewards, const RewardPtr& reward) {
    if (!reward) return -1;
    // The whole list is searched for the same record first, so that an earlier entry with equal
    // values cannot win over the exact one.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i] == reward) return static_cast<int>(i);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto& r = rewards[i];
        if (r && r->rewardType == reward->rewardType &&
            r->customizationOption == reward->customizationOption &&
            r->numberRequiredWins == reward->numberRequiredWins)
            return static_cast<int>(i);
    }
    // Both a null reward and an unmatched one give -1, which equals no index in the loops over the
    // presents.
    return -1;
}

}  // namespace

// --- Present ------------------------------------------------------------------------------------

using Present = TBXSpecialOpponentProgressionBarPresentView;

void Present::DescribeFields(Engine::FieldTable<Present>& t) {
    t.Field("animationComponent", &Present::animationComponent)
        .Field("button", &Present::button)
        .Field("unlockedIcon", &Present::unlockedIcon)
        .Field("lockedIcon", &Present::lockedIcon)
        .Field("belowPresentNotch", &Present::belowPresentNotch)
        .Field("unlockedIconTexture", &Present::unlockedIconTexture)
        .Field("lockedIconTexture", &Present::lockedIconTexture);
}

// Shows one icon and hides the other, and loads a sprite just for the shown icon and just while it
// has none, so repeated redraws load nothing again. The button works while the present is locked,
// since its tap explains what is still to be won.
void Present::SetPresentUnlocked(bool isUnlocked) {
    unlocked = isUnlocked;
    const auto show = [](Engine::UI::Image* icon, bool shown, const std::string& path) {
        if (!icon) return;
        icon->GetObject().SetActive(shown);
        if (!shown || icon->GetSprite() || path.empty()) return;
        if (auto sprite = LoadSpriteAtPath(icon->GetWorld(), path)) icon->SetSprite(*sprite);
    };
    show(unlockedIcon.Get(), isUnlocked, unlockedIconTexture);
    show(lockedIcon.Get(), !isUnlocked, lockedIconTexture);
    if (auto* b = button.Get()) b->SetInteractable(!isUnlocked);
}

void Present::SetNotchVisible(bool visible) {
    if (auto* notch = belowPresentNotch.Get()) notch->GetObject().SetActive(visible);
}

// A clip is added under its name the first time and found by that name afterwards. With no clip
// the method returns before Stop, so the current animation keeps running.
void Present::PlayClip(const ClipPtr& clip) {
    auto* animation = animationComponent.Get();
    if (!animation || !clip) return;
    auto& player = animation->Player();
    player.Stop();
    if (!player.FindState(clip->Name())) player.AddClip(clip, clip->Name());
    player.Play(clip->Name());
}

// --- Bar ----------------------------------------------------------------------------------------

using Bar = TBXSpecialOpponentProgressionBarView;

void Bar::DescribeFields(Engine::FieldTable<Bar>& t) {
    // The three fill values lie inside fillBarParameters, out of reach of a plain member pointer,
    // so they are bound through getters and setters.
    t.Field("movingBar", &Bar::movingBar)
        .Field("presentTemplate", &Bar::presentTemplate)
        .Field("presentParentContainer", &Bar::presentParentContainer)
        .Field("presentAnticipationWiggle", &Bar::presentAnticipationWiggle)
        .Field("presentBurst", &Bar::presentBurst)
        .Field("presentHold", &Bar::presentHold)
        .Field("presentHoldLarge", &Bar::presentHoldLarge)
        .Field("usesPresentHoldLargeForNextReward", &Bar::usesPresentHoldLargeForNextReward)
        .Property(
            "fillBarDuration", [](const Bar& b) { return b.fillBarParameters.duration; },
            [](Bar& b, float v) { b.fillBarParameters.duration = v; })
        .Property(
            "fillBarDelay", [](const Bar& b) { return b.fillBarParameters.delay; },
            [](Bar& b, float v) { b.fillBarParameters.delay = v; })
        .Property(
            "fillBarEasing", [](const Bar& b) { return b.fillBarParameters.easing; },
            [](Bar& b, KVT::UI::KVTTweenerBase::TweenEasing v) { b.fillBarParameters.easing = v; })
        .Field("animationCrossFadeDuration", &Bar::animationCrossFadeDuration)
        .Field("tooltipView", &Bar::tooltipView)
        .Field("tooltipBounds", &Bar::tooltipBounds)
        .Field("sharedTooltipDimmer", &Bar::sharedTooltipDimmer);
}

Bar::~TBXSpecialOpponentProgressionBarView() {
    // No end step reaches a bar that is going away.
    retiredSequence.reset();
    // The sequence is moved out and its completion removed before the cancel; otherwise cancelling
    // could call EndStep on a bar that is half destroyed.
    if (auto sequence = std::move(animationSequence)) {
        sequence->onSequenceCompleted = nullptr;
        sequence->CancelSequence(false, false, false);
    }
    StopBarFillSound();
}

void Bar::OnCreated() {
    // The template stays hidden and serves as the model for clones, which Populate activates one
    // by one.
    if (auto* t = presentTemplate.Get()) t->GetObject().SetActive(false);
    if (auto* tip = tooltipView.Get()) tip->GetObject().SetActive(false);
}

// A redraw during the replay would jump the bar to its final state, so it is skipped then.
void Bar::OnEnabled() {
    if (!isAnimatingProgress()) RedrawProgressBarState(false);
}

float Bar::barFill() const {
    const auto* fill = movingBar.Get();
    return fill ? fill->FillAmount() : 0.0f;
}

void Bar::SetBarFill(float amount) {
    if (auto* fill = movingBar.Get()) fill->SetFillAmount(amount);
}

// Rebuilds the track for the archive's current rewards. Presents are reused through a pool: the
// shown ones are hidden and put back, then taken out again or cloned as needed.
void Bar::Populate(const TBXSpecialOpponentProgressArchive& archive) {
    totalWinsAchieved = archive.GetTotalWins();
    const auto rewards = archive.GetAvailableRewards();
    // Both indexes are looked up in the same list that places the presents below, so they can be
    // used directly on presents.
    intendedToBeNextReward = IndexOfReward(rewards, archive.GetNextLockedReward(false));
    intendedToBeGranted = IndexOfReward(rewards, archive.GetNextLockedReward(true));

    for (auto& present : presents)
        if (auto* p = present.Get()) {
            p->GetObject().SetActive(false);
            presentPool.push_back(present);
        }
    presents.clear();

    auto* container = presentParentContainer.Get();
    auto* model = presentTemplate.Get();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        Engine::Handle<Present> present;
        // Takes presents from the front of the pool and drops handles whose object no longer
        // exists, until a live one turns up or the pool is empty.
        while (!presentPool.empty() && !present) {
            present = presentPool.front();
            presentPool.erase(presentPool.begin());
        }
        if (!present && model && container) {
            Engine::Object& copy = GetWorld().Clone(model->GetObject(), &container->GetObject());
            present = copy.Find<Present>();
            if (auto* p = present.Get(); p && p->button) {
                Engine::Handle<Bar> self(this);
                Engine::Handle<Present> tapped(p);
                // Added when the present is cloned and kept through the pool. Adding it again on
                // reuse would make one tap call the handler several times.
                p->button->onClick.AddListener([self, tapped] {
                    auto* bar = self.Get();
                    auto* which = tapped.Get();
                    if (bar && which) bar->OnPresentButtonPressed(*which);
                });
            }
        }
        auto* p = present.Get();
        // Without a template or container the track stops here, so presents can be shorter than
        // the reward list; later code checks indexes against presents.
        if (!p) break;
        p->GetObject().SetActive(true);
        p->SetReward(rewards[i]);
        // Evenly spread by the anchors, the last one at the bar's end.
        if (auto* rect = Engine::UI::RectTransform::Of(p->GetObject())) {
            // The present's width becomes a share of the bar's width. With four rewards, a bar of
            // 500 and presents of 50, half is 0.05 and the first centre is 0.25, giving anchors
            // 0.2 and 0.3; the fourth is centred on 1.0. The width has to be read before the
            // anchors change. A bar without width gives half 0 instead of a division by zero.
            const float barWidth = container ? container->GetRect().width : 0.0f;
            const float half = barWidth > 0.0f ? rect->GetRect().width / barWidth * 0.5f : 0.0f;
            const float at = static_cast<float>(i + 1) / static_cast<float>(rewards.size());
            rect->SetAnchors({at - half, rect->AnchorMin().y}, {at + half, rect->AnchorMax().y});
            rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
            rect->SetSizeDelta({0.0f, rect->SizeDelta().y});
        }
        presents.push_back(present);
    }
    RedrawProgressBarState(false);
}

// The large clip goes to the next present to win: a locked one that is first or follows an open
// one. It reads the present's own unlocked flag, so SetPresentUnlocked must run before it.
const ClipPtr& Bar::RestingClipFor(std::size_t index, bool previousUnlocked) const {
    const auto* p = presents[index].Get();
    const bool emphasised =
        usesPresentHoldLargeForNextReward && p && !p->unlocked && (index == 0 || previousUnlocked);
    return emphasised ? presentHoldLarge : presentHold;
}

// Draws every present and then the fill for the current wins, or for the state before the last
// win, when one win is taken off.
void Bar::RedrawProgressBarState(bool showPreviousProgress) {
    std::int32_t wins = totalWinsAchieved - (showPreviousProgress ? 1 : 0);
    bool previousUnlocked = true;
    for (std::size_t i = 0; i < presents.size(); ++i) {
        auto* p = presents[i].Get();
        if (!p) continue;
        const std::int32_t required = RequiredWins(*p);
        p->SetNotchVisible(i + 1 < presents.size());
        bool open = wins >= required;
        // The present about to be granted must look closed even if the reduced wins would open it.
        // With 6 wins and a grant at 5, the wins go from 5 to 4; lowering them also keeps the fill
        // short of that present.
        if (showPreviousProgress && static_cast<int>(i) == intendedToBeGranted) {
            open = false;
            wins = required - 1;
        }
        p->SetPresentUnlocked(open);
        p->PlayClip(RestingClipFor(i, previousUnlocked));
        previousUnlocked = open;
    }
    SetBarFill(GetIntendedBarFillForWins(wins));
}

// Each present owns an equal stretch of the bar, however many wins it takes. With presents at 3, 5
// and 8, 4 wins are half of the second stretch: (1 + 0.5) / 3 = 0.5, and 5 wins give 2/3. The
// required wins are expected in rising order.
float Bar::GetIntendedBarFillForWins(std::int32_t wins) const {
    const std::size_t n = presents.size();
    if (n == 0) return 0.0f;
    const auto* last = presents.back().Get();
    if (last && wins >= RequiredWins(*last)) return 1.0f;
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto* p = presents[i].Get();
        const std::int32_t required = p ? RequiredWins(*p) : previous;
        if (wins <= required) {
            // Two equal thresholds would divide by zero, so the fraction is 0 there. The clamp
            // keeps negative wins at an empty stretch.
            const float fraction = required == previous
                                       ? 0.0f
                                       : std::clamp(static_cast<float>(wins - previous) /
                                                        static_cast<float>(required - previous),
                                                    0.0f, 1.0f);
            return (static_cast<float>(i) + fraction) / static_cast<float>(n);
        }
        previous = required;
    }
    return 1.0f;
}

// With a replay already running or no win to show, the completion runs at once and the reward step
// is skipped.
void Bar::AnimateLastWinProgress(std::function<void()> onComplete) {
    if (isAnimatingProgress() || totalWinsAchieved <= 0) {
        if (onComplete) onComplete();
        return;
    }
    DismissTooltip();
    CancelAnimations();
    // Has to follow CancelAnimations, which can redraw the final state. The start of the fill is
    // read back from what is drawn here.
    RedrawProgressBarState(true);

    animatedPresent = -1;
    for (std::size_t i = 0; i < presents.size(); ++i) {
        const int at = static_cast<int>(i);
        if (at == intendedToBeGranted || at == intendedToBeNextReward) animatedPresent = at;
    }
    rewardGranted =
        intendedToBeGranted >= 0 && static_cast<std::size_t>(intendedToBeGranted) < presents.size();
    const float start = barFill();
    const float end = GetIntendedBarFillForWins(totalWinsAchieved);
    // Nothing to play: with every reward granted, the last at 8 wins and 10 wins in total, start
    // and end are both 1.0. The end step still runs, so the completion is not lost.
    if (animatedPresent < 0 && std::abs(end - start) <= 0.01f) {
        EndStep(std::move(onComplete));
        return;
    }

    Engine::Handle<Bar> self(this);
    retiredSequence.reset();
    animationSequence = std::make_unique<KVT::UI::KVTTweenSequenceController>();
    // Ends the same way whatever the two flags say. If the bar is already gone, the completion
    // still runs, without the redraw and the reward step.
    animationSequence->onSequenceCompleted = [self, onComplete = std::move(onComplete)](
                                                 bool, bool) mutable {
        if (auto* bar = self.Get())
            bar->EndStep(std::move(onComplete));
        else if (onComplete)
            onComplete();
    };
    totalDelay = 0.0f;
    animationSequence->AddTweener(std::make_shared<KVT::UI::KVTGenericTweener>(
        [self, start, end](float f, bool) {
            auto* bar = self.Get();
            if (!bar) return;
            // The sound begins with the first fill update, and the flag keeps later updates from
            // starting it again. The clamp below stops the fill from leaving the range between
            // start and end.
            if (!bar->barFillSoundOn) bar->StartBarFillSound();
            bar->SetBarFill(start + (end - start) * std::clamp(f, 0.0f, 1.0f));
        },
        fillBarParameters.duration, fillBarParameters.delay + totalDelay, fillBarParameters.easing,
        [self] {
            if (auto* bar = self.Get()) bar->StopBarFillSound();
            PlaySpecialOpponentHook("gameResultsWonAgainstSpecialOpponentAnimationsBarStop");
        }));
    // totalDelay adds up when each part starts. With a delay of 0.2 and a duration of 1.0 the
    // present's clip starts at 1.2; if that clip lasts 0.8, the resting clip follows at 2.0.
    totalDelay += fillBarParameters.delay + fillBarParameters.duration;

    if (animatedPresent >= 0) {
        Engine::Handle<Present> present = presents[static_cast<std::size_t>(animatedPresent)];
        const ClipPtr& clip = rewardGranted ? presentBurst : presentAnticipationWiggle;
        const bool burst = rewardGranted;
        // The closure keeps its own ClipPtr, though clip is a reference here, so the clip stays
        // alive until it is played.
        animationSequence->AddTweener(
            std::make_shared<KVT::UI::KVTGenericTweener>(totalDelay, [present, clip, burst] {
                if (auto* p = present.Get()) p->PlayClip(clip);
                if (burst)
                    PlaySpecialOpponentHook(
                        "gameResultsWonAgainstSpecialOpponentAnimationsOpenPresent");
            }));
        totalDelay += clip ? clip->Length() : 0.0f;
        // A granted present is open and rests on the normal clip. One that was merely brought
        // closer may keep the large clip, matching what RestingClipFor picks for the next present.
        const ClipPtr resting =
            !rewardGranted && usesPresentHoldLargeForNextReward ? presentHoldLarge : presentHold;
        // The resting clip after the burst or wiggle (switched to at once:
        // the clip player has no cross-fade).
        animationSequence->AddTweener(
            std::make_shared<KVT::UI::KVTGenericTweener>(totalDelay, [present, resting] {
                if (auto* p = present.Get()) p->PlayClip(resting);
            }));
    }
    animationSequence->StartSequence();
}

void Bar::EndStep(std::function<void()> onComplete) {
    RedrawProgressBarState(false);
    // The sequence may be the caller of this step: it is kept until the next
    // replay or the bar's end.
    retiredSequence = std::move(animationSequence);
    auto* special = TheSpecialOpponentManager();
    // The completion is shared because one of two paths runs it: the manager's callback once the
    // rewards were shown, or the last line when there was nothing to show. This counts on the
    // callback staying unused when the result is false.
    auto shared = std::make_shared<std::function<void()>>(std::move(onComplete));
    const bool shown =
        special && special->AttemptToShowSpecialOpponentRewardsEarned(true, [shared] {
            if (*shared) (*shared)();
        });
    if (!shown && *shared) (*shared)();
}

// Cancelling can run the sequence's completion and so EndStep, which moves animationSequence away;
// that is why nothing here touches the sequence after the call.
void Bar::CancelAnimations() {
    if (animationSequence) animationSequence->CancelSequence(false, true, true);
    if (auto timer = std::move(sizeTransitionTimer); timer && !timer->tweenCompleted())
        timer->Remove(true, false);
    if (!isAnimatingProgress()) RedrawProgressBarState(false);
    StopBarFillSound();
    if (auto* tip = tooltipView.Get()) tip->ResetDimmerUI();
    totalDelay = 0.0f;
}

// The tooltip took its present's position when it opened and does not follow a new layout, so it
// is closed.
void Bar::HandleScreenSizeChanged(const KVT::UI::KVTLayout&) {
    if (auto* tip = tooltipView.Get()) tip->ResetDimmerUI();
    DismissTooltip();
}

void Bar::DismissTooltip() {
    auto* tip = tooltipView.Get();
    auto* screens = TBXLeaguesUIManager::Current();
    if (!tip || !screens) return;
    if (screens->ui().IsViewDisplayed(tip)) screens->ui().DismissViewImmediately(tip);
}

// Opens the tooltip for a locked present. Everything it needs is checked before the first change,
// so a missing part leaves the screen as it was.
void Bar::OnPresentButtonPressed(Present& present) {
    if (isAnimatingProgress() || present.unlocked) return;
    auto* tip = tooltipView.Get();
    auto* bounds = tooltipBounds.Get();
    auto* special = TheSpecialOpponentManager();
    auto* screens = TBXLeaguesUIManager::Current();
    if (!tip || !bounds || !special || !screens || !present.rewardConfig) return;
    const std::string text = special->configuration().GetTooltipTextForReward(
        present.rewardConfig.get(), totalWinsAchieved);
    Engine::World& world = GetWorld();
    const auto sprite = present.rewardConfig->GetRewardSprite(
        [&world](const std::string& path) { return LoadSpriteAtPath(world, path); });
    // Placed and filled before ShowView, so it first appears at the tapped present with the right
    // text. Without a sprite it is set up with text alone.
    tip->GetObject().GetTransform().SetPosition(present.GetObject().GetTransform().Position());
    tip->Init(*bounds, sharedTooltipDimmer.Get(), present.button.Get(), text,
              sprite ? std::optional<Engine::Sprite>(*sprite) : std::nullopt, true, true);
    screens->ui().ShowView(tip, nullptr, {}, true, false);
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters parameters{
            {"parameter_event_name", "Special Opponent"}};
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "MilestoneClick",
                            &parameters);
    }
    PlaySpecialOpponentHook("tooltipShown");
}

void Bar::StartBarFillSound() {
    // Set even when audio is off; otherwise each fill update would try to start the sound again.
    barFillSoundOn = true;
    barFillSoundPlays_ = 0;
    auto* audio = KVT::Audio::KVTAudioManager::instance();
    if (!audio || !audio->isAudioEnabled()) return;
    PlayBarFillSoundOnce();
}

void Bar::PlayBarFillSoundOnce() {
    auto* audio = KVT::Audio::KVTAudioManager::instance();
    auto* hook = GetSpecialOpponentHook("gameResultsWonAgainstSpecialOpponentAnimationsBarFill");
    if (!audio || !hook) return;
    // Counts the first play too: after play 100 the test still passes, and after play 101 it
    // fails, which makes one play and 100 repeats.
    ++barFillSoundPlays_;
    Engine::Handle<Bar> self(this);
    audio->PlayAudioHook(hook, [self] {
        // Again while the replay runs on a shown bar, at most 100 more times.
        auto* bar = self.Get();
        if (bar && bar->barFillSoundOn && bar->isAnimatingProgress() &&
            bar->GetObject().IsActiveInHierarchy() &&
            bar->barFillSoundPlays_ <= MAX_BAR_FILL_SOUND_REPEATS)
            bar->PlayBarFillSoundOnce();
    });
}

void Bar::StopBarFillSound() {
    if (!barFillSoundOn) return;
    // Cleared before the stop request, so if stopping calls the end callback, that callback finds
    // the flag off and does not play again.
    barFillSoundOn = false;
    if (auto* audio = KVT::Audio::KVTAudioManager::instance())
        if (auto* hook =
                GetSpecialOpponentHook("gameResultsWonAgainstSpecialOpponentAnimationsBarFill"))
            audio->StopRequestsForAudioHook(hook, false);
}

}  // namespace TBX::Leagues::SpecialOpponent
