/*
 * Turns claim clicks into a claim on the achievements manager, followed by a chain of animations.
 * The claim itself is made first; then the slider, the flip of maxed rows and the XP flight run
 * side by side, and when the three are done the row step floats rows over a list rebuilt with
 * spacers. FinishClaim ends the chain with the level-up sequence or the closing of the screen. A
 * running flag blocks a second claim meanwhile, and a generation counter lets a reset cut off the
 * steps that have not started.
 */
#include "meta/achievements/screens/TBXAchievementsScreenPageView.h"

#include <algorithm>
#include <cmath>

#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "meta/achievements/TBXAchievement.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "meta/achievements/screens/TBXGoalsScreenController.h"
#include "meta/achievements/screens/TBXGoalsScreenElements.h"

namespace TBX::Goals {

namespace {

using Achievements::TBXAchievement;
using Achievements::TBXAchievementsManager;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
using RowHandles = std::vector<Engine::Handle<TBXAchievementView>>;

// Ends a tween at its end value with its completion, and forgets it.
void EndTween(KVT::UI::KVTTweenerPtr& tween) {
    // The member is cleared before Remove runs the completion, so code reached from there does not
    // find the tween being ended, and a new tween it stores in that member is not wiped
    // afterwards.
    if (auto t = std::exchange(tween, nullptr); t && !t->tweenCompleted()) t->Remove(true, true);
}

// Runs `then` once all `parts` have called their completion.
std::function<void()> AfterAll(int parts, std::function<void()> then) {
    // The count is shared because std::function objects get copied, and the copies must count down
    // together: 3, 2, 1, then `then` runs at 0. Further calls go below zero and do nothing.
    auto left = std::make_shared<int>(parts);
    return [left, then = std::move(then)] {
        if (--*left == 0 && then) then();
    };
}

}  // namespace

void TBXAchievementsScreenPageView::DescribeFields(
    Engine::FieldTable<TBXAchievementsScreenPageView>& t) {
    t.Field("achievementList", &TBXAchievementsScreenPageView::achievementList)
        .Field("confettiParticles", &TBXAchievementsScreenPageView::confettiParticles);
}

void TBXAchievementsScreenPageView::Init(UI::TBXGoalsScreenController* owner,
                                         TBXGoalsScreenElements* layout) {
    controller = owner;
    // Set before the reload below, since UpdateBadging returns early without a layout.
    currentLayout = layout;
    if (auto* list = achievementList.Get()) list->Init(this);
    ResortAndReload(false, {}, {});
}

// The arguments are ignored. The list drops its cached order and goes back to the top, so a caller
// that wants to keep the scroll position has to restore it afterwards.
void TBXAchievementsScreenPageView::ResortAndReload(bool, const std::vector<int>&,
                                                    const std::vector<int>&) {
    UpdateBadging();
    if (auto* list = achievementList.Get()) list->ResortAndRefreshList();
}

// Unlike ResortAndReload, this keeps the cached order of rows.
void TBXAchievementsScreenPageView::ReloadCurrent() {
    UpdateBadging();
    if (auto* list = achievementList.Get()) list->RefreshCurrentList(false);
}

void TBXAchievementsScreenPageView::UpdateBadging() {
    auto* manager = TBXAchievementsManager::instance();
    if (!manager || !currentLayout) return;
    if (auto* menu = currentLayout->toggleMenuView.Get())
        menu->SetAchievementsBadge(manager->GetNumberOfUnclaimedAchievements());
}

// Has to run before the claim, which can raise the level. FinishClaim compares the value with the
// level at the end of the animations.
void TBXAchievementsScreenPageView::RememberLevel() {
    if (auto* progression = KVT::Common::KVTIProgressionManager::instance())
        playerLevelBeforeAchievementsWereClaimed = progression->GetPlayerLevel();
}

void TBXAchievementsScreenPageView::SetScreenButtonsInteractable(bool interactable) {
    if (controller) controller->SetButtonsInteractable(interactable);
}

void TBXAchievementsScreenPageView::HandleClaimButtonClicked(TBXAchievementView& row) {
    auto* manager = TBXAchievementsManager::instance();
    if (!manager || claimRunning_) return;
    RememberLevel();
    if (controller && controller->services.playAudioHook)
        controller->services.playAudioHook("achievementScreenClaimButton");
    std::uint32_t xp = 0;
    // A refused claim ends here, before PlayClaimAnimations sets the running flag, so the next
    // click is still accepted.
    if (!manager->TryClaimAchievement(row.achievementIndex(), xp)) return;
    PlayClaimAnimations({&row}, xp, nullptr, false);
}

void TBXAchievementsScreenPageView::HandleClaimAllButtonClickedNotEndGameFlow() {
    HandleClaimAllButtonClicked(false);
}

// Claims on the manager for the whole set, but animates only the rows visible at the top of the
// list.
void TBXAchievementsScreenPageView::HandleClaimAllButtonClicked(bool close) {
    auto* manager = TBXAchievementsManager::instance();
    auto* list = achievementList.Get();
    if (!manager || !list || claimRunning_) return;
    RememberLevel();
    if (controller && controller->services.playAudioHook)
        controller->services.playAudioHook("achievementScreenClaimAllButton");
    if (manager->GetNumberOfUnclaimedAchievements() <= 0) {
        KVT::Common::KVTLogger::LogError(
            "Trying to ClaimAll achievements, but there are no claimable achievements");
        list->RefreshCurrentList(false);
        return;
    }
    // Removes the claim-all row and scrolls to the top before the visible rows are collected, so
    // their data indexes already match a list without that row.
    list->RefreshCurrentList(true);
    std::vector<TBXAchievementView*> claimed;
    // Collected before the claim, while the rows to be claimed can still be told apart by their
    // Achieved state.
    for (auto* row : list->GetVisibleAchievementViews())
        if (row->model() &&
            row->model()->currentAchievementState() == TBXAchievement::AchievementState::Achieved)
            claimed.push_back(row);
    std::uint32_t xp = 0;
    manager->TryClaimAllAchievements(xp);
    PlayClaimAnimations(claimed, xp, nullptr, close);
}

// Scrolls to the top first and claims in the tween's completion, so the claimed rows at the top
// are on screen for their animation.
void TBXAchievementsScreenPageView::TryToClaimAllClaimableAchievements(bool close) {
    auto* list = achievementList.Get();
    if (!list) return;
    const float start = list->ScrollPosition();
    // The scrolled fraction serves as the duration: a quarter of the way down gives 0.25, the very
    // bottom about 1.
    const float duration = list->ScrollPercentage();
    Engine::Handle<TBXAchievementsListView> target(list);
    scrollToTopOfListTween = KVT::UI::KVTGenericTweener::WithAction(
        [target, start](float f) {
            if (auto* l = target.Get()) l->SetScrollPosition(start * (1.0f - f));
        },
        duration, 0.0f, Easing::Linear,
        [target, close] {
            if (auto* l = target.Get()) l->TryClaimAllAchievements(close);
        });
    scrollToTopOfListTween->Start();
}

// Expects the claim to have been made already, since the state of a row now decides its animation.
// With no rows, the XP part still runs and the chain still ends in FinishClaim.
void TBXAchievementsScreenPageView::PlayClaimAnimations(
    const std::vector<TBXAchievementView*>& rows, std::uint32_t xp,
    std::function<void()> onComplete, bool closeGoalsScreen) {
    claimRunning_ = true;
    // The XP particles start at every claimed row's coin.
    std::vector<Engine::Handle<Engine::Object>> origins;
    RowHandles maxed, inProgress, all;
    for (auto* row : rows) {
        if (!row) continue;
        origins.emplace_back(row->coinIconTransform());
        all.emplace_back(row);
        // A row that is maxed after the claim flips over to its final look; the others drain their
        // slider.
        const bool isMaxed = row->model() && row->model()->currentAchievementState() ==
                                                 TBXAchievement::AchievementState::Maxed;
        (isMaxed ? maxed : inProgress).emplace_back(row);
    }
    SetScreenButtonsInteractable(false);
    Engine::Handle<TBXAchievementsScreenPageView> self(this);
    // The callbacks below keep this number. ResetClaimAnimation raises the counter, so a part that
    // reports back late finds a mismatch and stops.
    const int generation = ++claimGeneration_;
    // The 3 must equal the number of parts started below. A part with nothing to do calls back at
    // once, so the row step can begin before this method returns.
    auto afterParts = AfterAll(3, [self, all, onComplete, closeGoalsScreen, generation] {
        auto* page = self.Get();
        if (!page || page->claimGeneration_ != generation) return;  // reset meanwhile
        if (auto* manager = TBXAchievementsManager::instance())
            manager->DequeueAllAchievementProgressionDeltas();
        page->StartRowTween(all, [self, onComplete, closeGoalsScreen] {
            if (onComplete) onComplete();
            if (auto* p = self.Get()) p->FinishClaim(closeGoalsScreen);
        });
    });
    StartSlideTween(inProgress, afterParts);
    StartMaxTween(maxed, afterParts);
    StartXPPart(origins, xp, afterParts);
}

// Last step of a claim. Level 4 before and 5 now, for example, creates a sequence for (4, 5); an
// equal level skips it.
void TBXAchievementsScreenPageView::FinishClaim(bool closeGoalsScreen) {
    auto* progression = KVT::Common::KVTIProgressionManager::instance();
    const std::uint32_t level = progression ? progression->GetPlayerLevel() : 0;
    UI::TBXGoalsScreenController* screen = controller;
    auto close = [screen, closeGoalsScreen] {
        if (closeGoalsScreen && screen) screen->CloseGoalsDialog();
    };
    if (progression && level != playerLevelBeforeAchievementsWereClaimed && screen &&
        screen->services.createLevelUpSequence) {
        levelUp_ =
            screen->services.createLevelUpSequence(playerLevelBeforeAchievementsWereClaimed, level);
    } else {
        levelUp_.reset();
    }
    // With a sequence, closing the screen is left to its callback; without one it happens right
    // here.
    if (levelUp_)
        levelUp_->StartSequence(close);
    else
        close();
    // Cleared whether or not a sequence was started, so the page accepts claims again from here
    // on.
    claimRunning_ = false;
    SetScreenButtonsInteractable(true);
}

void TBXAchievementsScreenPageView::StartSlideTween(RowHandles rows, std::function<void()> onDone) {
    // An empty group must still report, or the count in PlayClaimAnimations would not reach zero.
    if (rows.empty()) {
        onDone();
        return;
    }
    achievementSlideTweener = KVT::UI::KVTGenericTweener::WithAction(
        [rows](float f) {
            // Runs the slider from full to empty: f = 0.25 gives a fill of 0.75.
            const float fill = 1.0f - std::clamp(f, 0.0f, 1.0f);
            for (const auto& h : rows)
                if (auto* row = h.Get()) row->UpdateSliderForAnim(fill);
        },
        SLIDER_ANIM_DURATION, 0.0f, Easing::Linear, std::move(onDone));
    achievementSlideTweener->Start();
}

void TBXAchievementsScreenPageView::StartMaxTween(RowHandles rows, std::function<void()> onDone) {
    if (rows.empty()) {
        onDone();
        return;
    }
    Engine::Handle<KVT::Effects::KVTEngineParticles> confetti = confettiParticles;
    // Both flags are shared pointers so that copies of the action see the same state between
    // frames.
    auto began = std::make_shared<bool>(false);
    auto turned = std::make_shared<bool>(false);
    maxAchievementTweener = KVT::UI::KVTGenericTweener::WithAction(
        [rows, confetti, began, turned](float f) {
            if (!*began) {
                *began = true;
                if (auto* c = confetti.Get()) {
                    c->GetObject().SetActive(true);
                    c->PrewarmParticles();
                }
            }
            // Squashes the row flat and opens it again: f = 0.25 gives 0.5, f = 0.5 gives 0 and f
            // = 0.75 gives 0.5 again.
            const float scaleY = std::fabs(1.0f - 2.0f * f);
            for (const auto& h : rows) {
                auto* row = h.Get();
                if (!row) continue;
                auto& t = row->GetObject().GetTransform();
                const auto s = t.LocalScale();
                t.SetLocalScale({s.x, scaleY, s.z});
                // The content changes in the first frame past the middle, when the row is near its
                // flattest, so the swap is hardly seen.
                if (f > 0.5f && !*turned) row->ReloadViewFromModel();
            }
            // Set after the loop; setting it inside would let the first row reload and leave the
            // others with their old content.
            if (f > 0.5f) *turned = true;
        },
        MAX_ANIM_DURATION, MAX_ANIM_DELAY, Easing::Linear, std::move(onDone));
    maxAchievementTweener->Start();
}

// Chains show, flight and hide through callbacks, skipping a hook that is not set. A hook that is
// set has to call its callback: otherwise the row step does not start, and claims stay blocked
// until ResetClaimAnimation.
void TBXAchievementsScreenPageView::StartXPPart(
    const std::vector<Engine::Handle<Engine::Object>>& origins, std::uint32_t xp,
    std::function<void()> onDone) {
    if (!controller) {
        onDone();
        return;
    }
    // Copies of the hooks: the bar may answer after the screen has gone.
    auto show = controller->services.showProgressionUI;
    auto flight = controller->services.startProgressionAnimation;
    auto hideBar = controller->services.hideProgressionUI;
    auto from = origins;
    auto hide = [hideBar, onDone] {
        if (hideBar)
            hideBar(onDone);
        else
            onDone();
    };
    auto fly = [flight, from, xp, hide] {
        // The handles are resolved only now, because rows may have been destroyed while the bar
        // was being shown.
        std::vector<Engine::Object*> starts;
        for (const auto& origin : from)
            if (auto* o = origin.Get()) starts.push_back(o);
        if (flight)
            flight(starts, xp, hide);
        else
            hide();
    };
    if (show)
        show(fly);
    else
        fly();
}

// Copies the affected rows into the animation container, rebuilds the list with spacers under them
// and scrolls it. Without a list or controller it goes straight to the completion, so that the
// claim still finishes.
void TBXAchievementsScreenPageView::StartRowTween(const RowHandles& claimed,
                                                  std::function<void()> onCompletion) {
    auto* list = achievementList.Get();
    if (!list || !controller) {
        if (onCompletion) onCompletion();
        return;
    }
    auto* manager = TBXAchievementsManager::instance();
    // 2-3. Rows above the first claimed one float as they are; claimed rows
    // float at their place and dim.
    std::vector<Engine::Handle<Engine::Object>> statics;
    std::vector<FloatingRow> floating;
    std::vector<int> staticIndexes, claimedIndexes;
    bool passedFirstClaimed = false;
    for (auto* row : list->GetVisibleAchievementViews()) {
        const bool isClaimed = std::any_of(claimed.begin(), claimed.end(),
                                           [row](const auto& h) { return h.Get() == row; });
        if (isClaimed) passedFirstClaimed = true;
        // Unclaimed rows below the first claimed one stay in the list, as the scroll is what moves
        // them up. For visible rows U0, C1, U2 with C1 claimed, U0 and C1 float and U2 does not.
        if (!isClaimed && passedFirstClaimed) continue;
        const int dataIndex = row->dataIndex;
        const Engine::Vector3 at = row->GetObject().GetTransform().Position();
        auto* copy = list->DetachVisibleViewAndMoveToAnimator(*row);
        if (!copy) continue;
        if (isClaimed) {
            copy->SetViewEnabled(false, true);
            floating.push_back({Engine::Handle<TBXAchievementView>(copy), at});
            claimedIndexes.push_back(dataIndex);
        } else {
            statics.emplace_back(&copy->GetObject());
            staticIndexes.push_back(dataIndex);
        }
    }
    // 4-5. The rebuilt list loses the claim-all row when one claimable
    // achievement is left.
    const int shift =
        manager && manager->GetNumberOfUnclaimedAchievements() == 1 && list->isClaimButtonShowing
            ? 1
            : 0;
    std::vector<int> replaced, inserted;
    // Static rows are replaced, as their copies already show them; claimed rows get extra spacers
    // that hold their old places open. With a shift of 1, static row 1 and claimed row 2 become
    // replaced {0} and inserted {1}.
    for (int i : staticIndexes) replaced.push_back(i - shift);
    for (int i : claimedIndexes) inserted.push_back(i - shift);
    // 6-7.
    const float start = list->ScrollPosition();
    // With rows 120 high, two claimed and a start of 50, the list scrolls to 290, past the two
    // inserted spacers.
    const float end = start + list->GetAchievementHeight() * static_cast<float>(floating.size());
    list->RebuildWithSpacers(replaced, inserted);
    list->SetScrollPosition(start);
    // 8.
    if (controller->services.playAudioHook) {
        controller->services.playAudioHook("achievementSlideIn");
        controller->services.playAudioHook("achievementSlideOut");
    }
    // 9. Each claimed row slides down out of sight and is destroyed.
    StartDisappearTween(floating, ROW_DISAPPEAR_SECONDS_PER_ROW, ROW_ANIM_MAX_DURATION);
    const std::size_t n = floating.size();
    // 10. The list scrolls by the claimed rows, then rebuilds without spacers.
    Engine::Handle<TBXAchievementsScreenPageView> self(this);
    floatingRows_ = statics;
    achievementRowTweener = KVT::UI::KVTGenericTweener::WithAction(
        [self, start, end](float f) {
            if (auto* p = self.Get())
                if (auto* l = p->achievementList.Get())
                    l->SetScrollPosition(start + f * (end - start));
        },
        std::min(static_cast<float>(n) * ROW_SCROLL_SECONDS_PER_ROW, ROW_ANIM_MAX_DURATION), 0.0f,
        Easing::IOSEaseInOut,
        [self, statics, start, onCompletion] {
            auto* page = self.Get();
            if (!page) return;
            // The still copies go just before the reload brings back the real rows beneath them.
            for (const auto& s : statics) {
                auto* o = s.Get();
                if (!o) return;  // the screen was torn down
                o->GetWorld().DestroyNow(*o);
            }
            page->floatingRows_.clear();
            page->ResortAndReload(false, {}, {});
            // The reload went to the top. Returning to `start` rather than `end` fits, since the
            // inserted spacers that the scroll passed are gone from the list.
            if (auto* l = page->achievementList.Get()) l->SetScrollPosition(start);
            if (onCompletion) onCompletion();
        });
    achievementRowTweener->Start();
}

// The higher a row, the further and longer it moves. For three rows of height 100 the drops are
// 150, 100 and 50, and the durations three, two and one times secondsPerRow, capped at maxSeconds.
void TBXAchievementsScreenPageView::StartDisappearTween(const std::vector<FloatingRow>& rows,
                                                        float secondsPerRow, float maxSeconds) {
    auto* list = achievementList.Get();
    const float height = list ? list->GetAchievementHeight() : 0.0f;
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i < n; ++i) {
        Engine::Handle<TBXAchievementView> row = rows[i].row;
        const Engine::Vector3 from = rows[i].at;
        const float remaining = static_cast<float>(n - i);
        const float to = from.y + height * remaining * -0.5f;
        const float duration = std::min(remaining * secondsPerRow, maxSeconds);
        if (auto* r = row.Get()) r->GetObject().GetTransform().SetPosition(from);
        auto tween = KVT::UI::KVTGenericTweener::WithAction(
            [row, from, to](float f) {
                if (auto* r = row.Get())
                    r->GetObject().GetTransform().SetPosition(
                        {from.x, from.y + (to - from.y) * f, from.z});
            },
            duration, 0.0f, Easing::IOSEaseInOut,
            [row] {
                // The floating copy belongs to this animation, so its tween destroys it at the
                // end.
                if (auto* r = row.Get()) r->GetWorld().DestroyNow(r->GetObject());
            });
        // Kept so that StopAllClaimAnimationTweeners can end them early. Finished tweens stay in
        // the vector until then, and EndTween skips them.
        disappearTweens_.push_back(tween);
        tween->Start();
    }
}
// Tweens are ended with their completions, so a claim already in its row step runs through
// FinishClaim here and its floating copies are destroyed. Ending the slider and flip tweens also
// counts towards the row step, which is why ResetClaimAnimation raises the generation before
// calling this.
void TBXAchievementsScreenPageView::StopAllClaimAnimationTweeners() {
    EndTween(achievementRowTweener);
    EndTween(achievementSlideTweener);
    EndTween(maxAchievementTweener);
    for (auto& t : std::exchange(disappearTweens_, {})) EndTween(t);
}

void TBXAchievementsScreenPageView::ResetClaimAnimation() {
    if (!TBXAchievementsManager::IsAchievementsEnabled()) return;
    // A claim whose parts were cut short starts no row step afterwards.
    ++claimGeneration_;
    StopAllClaimAnimationTweeners();
    // Needed for a claim stopped before its row step, because FinishClaim does not run for it.
    claimRunning_ = false;
    SetScreenButtonsInteractable(true);
    if (controller) {
        const auto& s = controller->services;
        if (s.hideProgressionUI) s.hideProgressionUI(nullptr);
        if (s.cancelProgressionAnimations) s.cancelProgressionAnimations(false);
    }
    // The row step normally follows this call; a claim that was cut off may not have reached it.
    if (auto* manager = TBXAchievementsManager::instance())
        manager->DequeueAllAchievementProgressionDeltas();
    EndTween(scrollToTopOfListTween);
}

// Covers the list's scrolling, its visible claim buttons and the rows bound later.
// SetScreenButtonsInteractable goes to the controller instead.
void TBXAchievementsScreenPageView::SetAllButtonsInteractable(bool interactable) {
    if (auto* list = achievementList.Get()) list->SetInteractable(interactable);
}

void TBXAchievementsScreenPageView::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    if (controller && controller->services.progressionScreenSizeChanged)
        controller->services.progressionScreenSizeChanged(layout);
    // Comes before the reload because floating rows and running tweens hold positions measured in
    // the old layout.
    ResetClaimAnimation();
    ResortAndReload(false, {}, {});
}

}  // namespace TBX::Goals
