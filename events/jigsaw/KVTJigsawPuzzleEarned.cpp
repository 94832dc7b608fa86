// A finished jigsaw puzzle on the board: the caption, the effect and the
// collect button; collecting it plays the earned-puzzle animation (the
// picture appears over a dimmer, flies onto the rewards button and fades,
// and the next puzzle's thumbnail slides in), then either the next puzzle's
// first view or, after the last puzzle, the way back to the events hub.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/KVTEventTexts.h"
#include "events/jigsaw/KVTEventHubPuzzleWidget.h"
#include "events/jigsaw/KVTJigsawAnimationParameters.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Events::Jigsaw {

namespace {

using Engine::Vector3;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
using Tweener = KVT::UI::KVTGenericTweener;
using Sequence = std::shared_ptr<KVT::UI::KVTTweenSequenceController>;

KVTJigsawEventsManager* Manager() {
    return KVTJigsawEventsManager::instance();
}

void PlaySound(std::string_view hook) {
    if (auto* m = Manager()) m->jigsawServices.PlaySound(hook);
}

// Adapts a one-argument function to the tweener's callback and ignores the second argument. The
// easing, delay and completion callback go through unchanged.
std::shared_ptr<Tweener> Tween(std::function<void(float)> apply, float duration, float delay,
                               Easing easing, std::function<void()> done = {}) {
    return std::make_shared<Tweener>([apply = std::move(apply)](float f, bool) { apply(f); },
                                     duration, delay, easing, std::move(done));
}

// The handle is resolved on each call, so a tween that outlives its group does nothing. The same
// holds for SetScale below.
void SetAlpha(const Engine::Handle<Engine::UI::CanvasGroup>& group, float alpha) {
    if (auto* g = group.Get()) g->SetAlpha(alpha);
}

void SetScale(const Engine::Handle<Engine::Object>& object, float s) {
    if (auto* o = object.Get()) o->GetTransform().SetLocalScale({s, s, 1});
}

}  // namespace

// ---------------------------------------------------------------------------
// The caption

void KVTJigsawScreenElements::EnablePuzzleCompleteLabel(bool animate) {
    auto* text = puzzleCompleteLabel.Get();
    if (!text) return;
    Engine::Object* label = &text->GetObject();
    label->SetActive(true);
    // Without animation the label is only switched on, and its alpha and scale stay as they were.
    if (!animate) return;
    Engine::Handle<Engine::UI::CanvasGroup> group(label->Find<Engine::UI::CanvasGroup>());
    const Engine::Handle<Engine::Object> handle = label->GetHandle();
    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    // Both tweens have no delay: the caption is fully opaque after 0.3 seconds while its scale
    // still springs until 0.6.
    sequence->AddTweener(
        Tween([group](float f) { SetAlpha(group, f); }, 0.3f, 0, Easing::IOSEaseIn));
    sequence->AddTweener(
        Tween([handle](float f) { SetScale(handle, KVT::UI::KVTTweenerBase::ElasticOut(f, 2.0f)); },
              0.6f, 0, Easing::Linear));
    // The finished puzzle's percentage fades as the caption springs in.
    auto* m = Manager();
    auto a = m ? m->activeEvent() : nullptr;
    if (auto* thumbnail = a ? GetThumbnail(a->currentPuzzleIndex) : nullptr)
        if (auto fade = thumbnail->GetTextFadeOutTweener(0)) sequence->AddTweener(fade);
    // The list is the one CancelPuzzleEarnedAnimation empties, so cancelling the earned-puzzle
    // animation also ends a caption that is still springing in.
    KVTJigsawEventProgressView::AddSequence(jigsawEventPageSequences, sequence);
    sequence->StartSequence();
}

void KVTJigsawScreenElements::DisablePuzzleCompleteLabel() {
    if (auto* text = puzzleCompleteLabel.Get()) text->GetObject().SetActive(false);
}

void KVTJigsawScreenController::OnPuzzleCompleted() {
    EnableUIInput(LAST_PIECE_INPUT_FLOW);
    ForEachLayout([](KVTJigsawScreenElements& e) {
        e.SetCanvasGroupInteractable(true);
        // All layouts get the label, but one that is not active in the hierarchy gets it without
        // the animation. Switching layouts later therefore finds the caption already in place.
        e.EnablePuzzleCompleteLabel(e.GetObject().IsActiveInHierarchy());
        e.SetPlayButtonText(KVTEventTexts::Get("PUZZLE_EVENTS_COLLECT"));
        e.EnablePlayButton(true, true);
    });
    auto* e = currentlyDisplayedElement;
    auto* effect = puzzleCompletedEffectInstance.Get();
    // There is one effect for the whole screen, so it is placed over the puzzle area of the layout
    // on display and skipped when there is none.
    if (effect && e && e->puzzleAreaRect.Get()) {
        effect->SetActive(true);
        effect->GetTransform().SetPosition(
            e->puzzleAreaRect->GetObject().GetTransform().Position());
        if (auto* r = effect->Find<Engine::UI::RectTransform>())
            r->SetSizeDelta(e->puzzleAreaRect->Size());
        // Its emitter covers the area, then bursts.
        if (auto* particles = effect->Find<Engine::ParticleEmitter>()) {
            const Engine::Vector2 size = e->puzzleAreaRect->Size();
            // The emitter's shape is set before Play, so that the burst already spreads over the
            // current area; it has no depth.
            particles->Settings().shapeSize = {size.x, size.y, 0};
            particles->Play(true);
        }
    }
    if (auto* m = EventsManager()) m->jigsawServices.PlaySound("jigsawPuzzleComplete");
}

void KVTJigsawScreenController::CleanUpPuzzleCompleteEffects() {
    ForEachLayout([](KVTJigsawScreenElements& e) { e.DisablePuzzleCompleteLabel(); });
    if (auto* effect = puzzleCompletedEffectInstance.Get()) effect->SetActive(false);
}

// ---------------------------------------------------------------------------
// Collecting

bool KVTJigsawScreenController::AttemptToCompleteCurrentPuzzle() {
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    const auto* p = a ? a->GetCurrentPuzzleData() : nullptr;
    // A puzzle that is unfinished or already collected starts nothing, so a repeated press on the
    // same puzzle does not collect it twice.
    if (!p || !p->IsPuzzleCompleted() || p->rewardCollected) return false;
    if (a->IsEventCompleted()) {
        m->LogAnalytics("ClickedCompletedPuzzleCollect", m->CreateJigsawAnalyticsParams());
        // No callback is passed for the last puzzle: FinishCollection itself asks for the cloud
        // save popup there, after opening the reward collection. For the other puzzles the popup
        // is asked for by the callback below.
        ShowPuzzleEarnedAnimation({});
    } else {
        CleanUpPuzzleCompleteEffects();
        ShowPuzzleEarnedAnimation([] {
            if (auto* mm = Manager()) mm->AttemptToShowCloudSavePopup();
        });
    }
    // Comes after the animation has started, because that reads currentPuzzleIndex for the picture
    // shown and takes index + 1 as the next puzzle. Recording the reward first could shift both by
    // one.
    a->HandleRewardCollected();
    return true;
}

void KVTJigsawScreenController::ShowPuzzleEarnedAnimation(std::function<void()> onComplete) {
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    // Without an active event nothing is blocked or shown, and onComplete is not called.
    if (!a) return;
    DisableUIInput(EARNED_PUZZLE_INPUT_FLOW);
    SetScreenInteractable(false);
    const bool eventCompleted = a->IsEventCompleted();
    if (auto* view = ProgressView())
        view->DisplayPuzzleForIndex(a->currentPuzzleIndex + (eventCompleted ? 0 : 1), false);
    // Every layout animates; the screen-wide step runs once, after the last.
    auto layouts = std::make_shared<std::int32_t>(0);
    // All layouts are counted before one starts, because a layout without a widget calls the step
    // at once. With two layouts the count goes 2, 1, 0; counted while starting, the first could
    // reach 0 and finish the collection while the second still had to begin.
    ForEachLayout([&](KVTJigsawScreenElements&) { ++*layouts; });
    Engine::Handle<Engine::Component> self(this);
    auto step = [self, layouts, eventCompleted, onComplete] {
        if (--*layouts != 0) return;
        auto* s = static_cast<KVTJigsawScreenController*>(self.Get());
        // If the controller is gone by the time the last layout reports, neither the collection
        // nor the callback runs.
        if (!s) return;
        // Finishing the collection may destroy this callback: keep what it calls.
        auto done = onComplete;
        s->FinishCollection(eventCompleted);
        if (done) done();
    };
    if (*layouts == 0) {
        // The step counts down before it tests for zero, so the count is raised to 1 to let this
        // single call pass.
        ++*layouts;
        step();
        return;
    }
    // The event is handed over by reference and read only while each layout sets up its animation;
    // the tweens keep copies of what they need later.
    ForEachLayout(
        [&](KVTJigsawScreenElements& e) { e.ShowPuzzleEarnedAnimation(*a, GetObject(), step); });
}

void KVTJigsawScreenController::FinishCollection(bool eventCompleted) {
    auto* m = EventsManager();
    if (!m) return;
    ++completionSteps;
    // Gives input back and restores the play button. The last puzzle runs it at once, any other
    // after the delay, when the board is ready to show the next one.
    auto done = [this] {
        EnableUIInput(EARNED_PUZZLE_INPUT_FLOW);
        ForEachLayout([](KVTJigsawScreenElements& e) {
            e.SetCanvasGroupInteractable(true);
            e.EnablePlayButton(true, false);
        });
    };
    if (eventCompleted) {
        done();
        ForEachLayout([](KVTJigsawScreenElements& e) { e.RemoveRewardsButtonBadge(); });
        auto* hub = Common::KVTIEventsHubManager::instance();
        // With the reward collection already on display the board stays
        // under it, and the collection is not opened a second time.
        if (!hub || !hub->IsEventsRewardCollectionDisplayed()) {
            m->DismissPuzzleUI();
            // Captures nothing and looks up the manager again, since it may run on the next frame,
            // after the board has been dismissed.
            auto showCollection = [] {
                auto* mm = Manager();
                if (!mm) return;
                KVTJigsawServices::Run(mm->jigsawServices.hubShowRewardCollection);
                mm->AttemptToShowCloudSavePopup();
            };
            if (m->jigsawServices.nextFrame)
                m->jigsawServices.nextFrame(showCollection);
            else
                showCollection();
        }
        if (hub) hub->ShowEventsHub(true, {});
        m->HandleEventCompleted();
        return;
    }
    After(m->animationParameters.nextPuzzleUpdateDelay, [this, done] {
        auto* mm = Manager();
        // A board closed during the delay is left alone: nothing below runs for it.
        if (!isShowing || !mm) return;
        done();
        SetPlayButtonText(mm->GetPuzzleUIPlayButtonText());
        // Asked once, so that all layouts agree on whether the button flashes.
        const bool flash = mm->ShouldFlashJigsawScreenPlayButton();
        ForEachLayout([flash](KVTJigsawScreenElements& e) { e.SetPlayButtonFlashing(flash); });
        UpdatePuzzleToggleProgress();
        // The board shows the next puzzle: its thumbnail is the one chosen.
        if (auto next = mm->activeEvent()) {
            // Read from the event again, since this step runs later and the index may have moved
            // on since the animation started.
            currentPuzzleIndexShowing = next->currentPuzzleIndex;
            ForEachLayout([index = currentPuzzleIndexShowing](KVTJigsawScreenElements& e) {
                e.SetPuzzleToggleIndex(index);
            });
        }
        HandleEventPuzzleViewed();
        CleanUpPuzzleCompleteEffects();
    });
}

// ---------------------------------------------------------------------------
// The earned-puzzle animation of one layout

void KVTJigsawScreenElements::ShowPuzzleEarnedAnimation(const KVTJigsawEventInstance& event,
                                                        Engine::Object& parent,
                                                        std::function<void()> onComplete) {
    // Hides the button while the animation plays; FinishCollection brings it back.
    EnablePlayButton(false, false);
    auto* m = Manager();
    auto widgetTemplate =
        m ? GetWorld().GetResources().Load<Engine::ObjectTemplate>(
                m->jigsawServices.PathOf("jigsawEventPuzzleWidget", jigsawEventPuzzleWidget))
          : nullptr;
    Engine::Object* o = widgetTemplate ? GetWorld().Instantiate(*widgetTemplate, &parent) : nullptr;
    auto* widget = o ? o->Find<KVTEventHubPuzzleWidget>() : nullptr;
    // Covers a missing manager, template, instance or widget component. The layout still has to
    // report, or the shared count would never reach zero. Because a widget needs the manager, m is
    // not null below this block.
    if (!widget) {
        // Nothing to show: the collection goes on at once.
        if (o) GetWorld().Destroy(*o);
        if (onComplete) onComplete();
        return;
    }
    const auto& data = m->jigsawEventsData.badgeTimings;
    // These lengths form one timeline, with delays counted from the start. With A = 0.5, H = 1, M
    // = 0.75 and F = 0.25, the picture appears until 0.5, holds until 1.5, lands at 2.25 and is
    // gone at 2.5.
    const float A = data.badgeAppearDuration, H = data.holdDuration, M = data.moveToTabDuration,
                F = data.badgeFadeOutDuration;
    // A hidden layout runs its animation too, with its widget switched off.
    // UpdatePuzzleEarnedAnimationVisibility corrects this when the visible layout changes.
    o->SetActive(GetObject().IsActiveInHierarchy());
    widget->SetBadgeContainerActive(KVTJigsawEventPuzzleStatus::FirstPuzzle);
    widget->SetBadgeContainer(KVTJigsawEventPuzzleStatus::FirstPuzzle);
    // The picture inside the widget has a scale of its own, apart from the springing scale of the
    // whole widget. The move below starts from this value.
    const float badge = m->jigsawEventsData.puzzleScale;
    if (auto* image = widget->containerImage.Get())
        image->GetTransform().SetLocalScale({badge, badge, 1});
    widget->SetImage(KVTJigsawPuzzleRewardDefinition::GetPuzzleImageAtIndex(
                         event.eventDefinition().get(), event.currentPuzzleIndex),
                     0);
    widget->ToggleGleamEffect(true, 0);
    if (auto* rays = widget->godrays.Get()) rays->SetActive(true);
    if (auto* dimmer = widget->badgeEarnedDimmerImage.Get()) dimmer->SetActive(true);
    earnedPuzzleWidget = widget;
    puzzleContainerImageTransform = widget->containerImage;

    const auto dimmerGroup = widget->dimmerCanvasGroup;
    const auto widgetGroup = widget->widgetCanvasGroup;
    const Engine::Handle<Engine::Object> widgetObject = o->GetHandle();
    const Engine::Handle<Engine::Object> confetti = widget->badgeCompleteConfetti;
    const float dimmerAlpha = data.dimmerAlpha;
    const Engine::Handle<Engine::Component> self(this);
    // The dimmer runs on its own, outside the sequence, so cancelling the sequence does not stop
    // this tween. It works through handles and does nothing once the widget is destroyed.
    Tween([dimmerGroup, dimmerAlpha](float f) { SetAlpha(dimmerGroup, f * dimmerAlpha); },
          data.dimmerFadeInDuration, 0, Easing::IOSEaseInOut,
          [dimmerGroup, dimmerAlpha, confetti, self] {
              SetAlpha(dimmerGroup, dimmerAlpha);
              if (auto* c = confetti.Get()) {
                  c->SetActive(true);
                  if (auto* p = c->Find<Engine::ParticleEmitter>()) p->Play(true);
              }
              auto* mm = Manager();
              auto request =
                  mm ? mm->jigsawServices.PlaySoundRequest("weeklyEventFinalConfettiFlutter")
                     : nullptr;
              // Kept so that a dismissal can fade it.
              if (auto* e = static_cast<KVTJigsawScreenElements*>(self.Get()))
                  e->confettiFlutterAudioRequest = std::move(request);
          })
        ->Start();

    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    sequence->AddTweener(Tween([widgetGroup](float f) { SetAlpha(widgetGroup, f); },
                               data.badgeFadeInDuration, 0, Easing::IOSEaseIn));
    const float elasticity = data.appearTweenElasticity;
    // Springs the whole widget, while the later move changes the picture alone; the two scales
    // multiply.
    sequence->AddTweener(Tween(
        [widgetObject, elasticity](float f) {
            SetScale(widgetObject, KVT::UI::KVTTweenerBase::ElasticOut(f, elasticity));
        },
        A, 0, Easing::Linear));
    // The picture shrinks onto the rewards button's lower-right corner.
    Vector3 target{};
    auto* image = widget->containerImage.Get();
    if (auto* rewards = badgeButton.Get(); rewards && image) {
        // Half the size to the right and half down: a button at (100, 50) of size 80 x 40 gives
        // (140, 30), its lower-right corner when its position is its centre.
        Vector3 world = rewards->GetObject().GetTransform().Position();
        if (auto* r = rewards->GetObject().Find<Engine::UI::RectTransform>())
            world = world + Vector3{r->Size().x / 2, -r->Size().y / 2, 0};
        const Engine::Object* imageParent = image->Parent();
        // The move sets a local position, so the point is converted into the space of the
        // picture's parent. Without a rewards button the target stays at zero and the picture
        // shrinks at its parent's origin.
        target = imageParent ? imageParent->GetTransform().InverseTransformPoint(world) : world;
    }
    const Engine::Handle<Engine::Object> imageHandle =
        image ? image->GetHandle() : Engine::Handle<Engine::Object>();
    const float smallest = data.minimumBadgeScale;
    auto move = Tween(
        [imageHandle, badge, smallest, target](float f) {
            auto* i = imageHandle.Get();
            if (!i) return;
            // Goes in a straight line from the starting to the smallest scale: from 1 to 0.2, f =
            // 0.5 gives 0.6.
            const float s = badge + (smallest - badge) * f;
            i->GetTransform().SetLocalScale({s, s, s});
            // The clamp keeps the position between start and target even if f leaves 0 to 1; the
            // scale is not clamped.
            const float p = std::clamp(f, 0.0f, 1.0f);
            // The path begins at the parent's origin, not at the picture's current position, so a
            // picture placed elsewhere in the template would jump as the move starts.
            i->GetTransform().SetLocalPosition(target * p);
        },
        M, A + H, Easing::CubeIn,
        [this] {
            PlaySound("weeklyEventCompleteBadgeLand");
            BadgeRewardsButton();
        });
    move->startCallbacks.Add([] { PlaySound("weeklyEventBadgeMove"); });
    sequence->AddTweener(move);
    sequence->AddTweener(Tween([widgetGroup](float f) { SetAlpha(widgetGroup, 1 - f); }, F,
                               A + H + M, Easing::CubeIn));
    // Also separate from the sequence, but timed to fade together with the widget. The completion
    // callback sets the alpha to exactly 0.
    Tween([dimmerGroup, dimmerAlpha](float f) { SetAlpha(dimmerGroup, dimmerAlpha * (1 - f)); }, F,
          A + H + M, Easing::IOSEaseInOut, [dimmerGroup] { SetAlpha(dimmerGroup, 0); })
        ->Start();

    // The next puzzle's thumbnail: the row slides left by half a thumbnail
    // and half a spacing, and the new thumbnail grows in its place.
    const std::int32_t next = event.currentPuzzleIndex + 1;
    auto* rowGroup = puzzleToggleLayoutGroup.Get();
    auto* row = rowGroup ? Engine::UI::RectTransform::Of(rowGroup->GetObject()) : nullptr;
    std::function<void()> restoreRow;
    // The last puzzle has no next thumbnail: with 3 puzzles, index 2 gives next = 3 and the block
    // is skipped.
    if (next < event.numPuzzles() && row)
        if (auto* toggle = GetThumbnail(next)) {
            const auto& params = m->animationParameters;
            // The thumbnail has to be active before the rebuild so that the row's layout includes
            // it. The rebuild is forced because the position and sizes are read right below.
            toggle->GetObject().SetActive(true);
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
            const Engine::Vector2 start = row->AnchoredPosition();
            float width = 0;
            if (auto* r = toggle->GetObject().Find<Engine::UI::RectTransform>())
                width = r->Size().x;
            const float spacing = rowGroup->Spacing();
            // A thumbnail 120 wide with a spacing of 20 moves the row by 70.
            const float shift = width / 2 + spacing / 2;
            // Starts once the picture and the dimmer have faded, plus the two configured delays.
            const float D =
                A + H + M + F + params.toggleAnimationDelay + params.toggleSlideLeft.delay;
            Engine::Handle<Engine::UI::RectTransform> rowHandle(row);
            auto slide = std::make_shared<Tweener>(
                [rowHandle, start, shift](float f, bool) {
                    if (auto* r = rowHandle.Get())
                        r->SetAnchoredPosition({start.x - shift * f, start.y});
                },
                params.toggleSlideLeft.duration, D, Easing::Linear,
                KVT::UI::KVTTweenerBase::OnTweenCompletedCallback{},
                KVT::UI::KVTTweenerBase::PlayStyle::Once, CurveOf(params.toggleSlideLeft));
            sequence->AddTweener(slide);
            toggleAnimations = {slide};
            // The new thumbnail leaves the row while it grows, so the row's
            // layout does not make room for it twice: it grows from its
            // lower-left corner, where it stands, under the elements' root,
            // and goes back into its place in the row at the end.
            Engine::Object& thumbnail = toggle->GetObject();
            const Engine::Handle<Engine::Object> toggleObject = thumbnail.GetHandle();
            const Engine::Handle<Engine::Object> rowObject = thumbnail.Parent()
                                                                 ? thumbnail.Parent()->GetHandle()
                                                                 : Engine::Handle<Engine::Object>();
            // The place among the siblings has to be read before the thumbnail changes its parent,
            // as it is needed to put it back.
            const std::size_t slot = thumbnail.SiblingIndex();
            if (auto* rect = Engine::UI::RectTransform::Of(thumbnail)) {
                const Engine::Vector2 pivot = rect->Pivot();
                const Engine::Vector2 extent = rect->Size();
                rect->SetPivot({0, 0});
                const Vector3 at = thumbnail.GetTransform().LocalPosition();
                // Moving the pivot to the lower-left corner would shift the thumbnail, so its
                // position is moved to match: at x = 200, 120 wide and with a pivot of 0.5, it
                // goes to 140. The size is used unscaled, which fits a thumbnail at scale 1.
                thumbnail.GetTransform().SetLocalPosition(
                    {at.x - pivot.x * extent.x, at.y - pivot.y * extent.y, at.z});
            }
            thumbnail.SetParent(&GetObject(), true);
            // Read after the new parent is set, so it is the scale that belongs there. The
            // thumbnail then starts from zero and grows to this size.
            const Vector3 size = thumbnail.GetTransform().LocalScale();
            thumbnail.GetTransform().SetLocalScale({});
            auto backIntoTheRow = [toggleObject, rowObject, slot] {
                auto* t = toggleObject.Get();
                auto* r = rowObject.Get();
                // Both the end of the growth and the end of the sequence call this. The parent
                // test makes the second call harmless, as does a thumbnail or row that no longer
                // exists.
                if (!t || !r || t->Parent() == r) return;
                t->SetParent(r, true);
                t->SetSiblingIndex(slot);
            };
            auto grow = std::make_shared<Tweener>(
                [toggleObject, size](float f, bool) {
                    if (auto* t = toggleObject.Get()) t->GetTransform().SetLocalScale(size * f);
                },
                params.newToggleScaleUp.duration,
                D + params.toggleSlideLeft.duration + params.newToggleScaleUp.delay, Easing::Linear,
                [rowHandle, start, backIntoTheRow] {
                    backIntoTheRow();
                    // Undone together with the return of the thumbnail: from here the row's layout
                    // makes the room for it, and keeping the slide as well would shift the row
                    // twice.
                    if (auto* r = rowHandle.Get()) r->SetAnchoredPosition(start);
                },
                KVT::UI::KVTTweenerBase::PlayStyle::Once, CurveOf(params.newToggleScaleUp));
            // The new thumbnail shows its puzzle's start as it appears.
            grow->startCallbacks.Add(
                [this, next] { UpdatePuzzleToggleProgress(next, false, true, 0); });
            sequence->AddTweener(grow);
            toggleAnimations.push_back(grow);
            // Repeats the clean-up for the end of the sequence, so the row is put right even if
            // the growth did not run to its end.
            restoreRow = [rowHandle, start, backIntoTheRow] {
                backIntoTheRow();
                if (auto* r = rowHandle.Get()) r->SetAnchoredPosition(start);
            };
        }
    sequence->onSequenceCompleted = [this, widgetObject, restoreRow,
                                     onComplete = std::move(onComplete)](bool, bool) {
        // The row is restored before the widget goes and before the step runs, while the elements
        // are sure to be there. Without a next thumbnail restoreRow is empty.
        if (restoreRow) restoreRow();
        if (auto* w = widgetObject.Get()) GetWorld().Destroy(*w);
        earnedPuzzleWidget = nullptr;
        // Last: the step may dismiss the board.
        if (onComplete) onComplete();
    };
    // Registered before it starts, so that a cancellation can find it from the first moment.
    KVTJigsawEventProgressView::AddSequence(jigsawEventPageSequences, sequence);
    sequence->StartSequence();
}

void KVTJigsawScreenElements::CancelPuzzleEarnedAnimation() {
    // Kept alive until every cancelled sequence has reported.
    const std::vector<Sequence> running = std::exchange(jigsawEventPageSequences, {});
    for (const auto& s : running)
        if (s && s->isPlaying()) s->CancelSequence(false, true, false);
}

void KVTJigsawScreenElements::UpdatePuzzleEarnedAnimationVisibility() {
    // Nothing happens when no animation is running, since the widget is cleared at the end of the
    // sequence.
    if (auto* w = earnedPuzzleWidget.Get())
        w->GetObject().SetActive(GetObject().IsActiveInHierarchy());
}

}  // namespace KVT::Events::Jigsaw
