// The piece-award animation of the puzzle view: the new piece pops up,
// the puzzle slides in, the piece flies to its slot, lands and flashes; an
// incomplete puzzle then slides away, a complete one fades into its whole
// picture and waits for its buttons. Every tween and timer holds the view
// and its objects by handle, so one that outlives them does nothing.
#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "meta/puzzles/KVTPuzzleManager.h"
#include "meta/puzzles/KVTPuzzleProgressView.h"
#include "meta/puzzles/KVTPuzzleViewController.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Common {
namespace {

using Engine::Color;
using Engine::Vector3;
using UI::KVTTweenerBase;
using Easing = KVTTweenerBase::TweenEasing;

// Zero counts as positive, so a slot exactly on an axis still gets a definite side. An extent of 8
// gives -4 for a negative sign and 4 otherwise.
float SignedHalf(float extent, float sign) {
    return sign < 0 ? -extent / 2.0f : extent / 2.0f;
}

// Runs `action` on the object when it still exists.
template <typename T, typename F>
auto IfAlive(Engine::Handle<T> handle, F action) {
    // The handle is resolved when the callback fires, not when it is made. The callback can
    // therefore sit in a delayed tween while the object is destroyed, and it then simply does
    // nothing.
    return [handle, action] {
        if (T* t = handle.Get()) action(*t);
    };
}

}  // namespace

// [SECTION] helpers

void KVTPuzzleProgressView::StartAwardTweener(TweenPtr argTweener) {
    // Tweens of the award must be started here, because the list is all that the stop and cancel
    // methods walk. One started elsewhere would keep running through a skip. A null tween is
    // ignored.
    if (!argTweener) return;
    argTweener->Start();
    awardTweenersStarted.push_back(std::move(argTweener));
}

void KVTPuzzleProgressView::SetMaterialOf(Engine::Object& object,
                                          const std::shared_ptr<Engine::Material>& material) {
    // The material is shared, not copied, so a colour tween on it shows on every object that holds
    // it. That is why the flash in AnimatePieceAward works on a copy.
    if (auto* r = object.Find<Engine::MeshRenderer>()) r->SetSharedMaterial(material);
}

void KVTPuzzleProgressView::PlaySound(std::string_view hook) {
    if (services.playAudioHook) services.playAudioHook(hook, false);
}

void KVTPuzzleProgressView::RegisterFrameRateBlocker() {
    // The view itself is the key of the blocker, and OnAwardAnimationComplete removes it by the
    // same key. The predicate goes through a handle, so it answers false once the view is gone.
    if (auto* blockers = KVTIFrameRateLimiterBlockers::instance()) {
        Engine::Handle<KVTPuzzleProgressView> self(this);
        blockers->AddFrameRateLimiterBlocker(this, [self] {
            const KVTPuzzleProgressView* v = self.Get();
            return v && v->IsAwardAnimationOccurring();
        });
    }
}

// [SECTION] the sequences

void KVTPuzzleProgressView::StartPieceAwardAnimationSequence(
    const KVTPuzzleUpdateResult& argPuzzleUpdateResult, std::function<void()> argOnComplete) {
    // The whole sequence is scheduled up front: every tween is started now with a delay counted
    // from this moment, instead of one tween starting the next. Only the final stage is chained,
    // from the completion callback of the last piece's flash.
    puzzleUpdateResult = argPuzzleUpdateResult;
    awardAnimOnCompleteAction = std::move(argOnComplete);
    RegisterFrameRateBlocker();
    UpdateStateForAnimations(true, false);
    Engine::Object* piece = newPieceObject.Get();
    Engine::Object* container = puzzleContainer.Get();
    if (!piece || !container) {
        // Nothing to animate (no such piece): the award ends at once.
        awardAnimStage = AwardAnimStage::INTRO;
        // The stage was set to INTRO first because this call returns at once on NOT_RUNNING, and
        // then the blocker would stay registered and the caller's completion action would not run.
        OnAwardAnimationComplete();
        return;
    }
    SetMaterialOf(*piece, puzzlePieceAwardMaterial);
    // The puzzle stays hidden during the pop-in. The start callback of the slide shows it again,
    // and a skip in AdvanceAnimation does so itself.
    container->SetActive(false);
    awardAnimStage = AwardAnimStage::INTRO;
    const UI::KVTTweenerParams &P = animPiecePopInParams, &S = animPuzzleSlideInParams,
                               &L = animPieceLandingParams, &F = animPieceFlashParams;
    const float h = puzzleHeight, z = puzzleZValue;
    // Both the flag and the object are needed. If the object were missing and the first piece were
    // still told it is not the last, no flash would start the final stage and the award would
    // never end.
    const bool bonus = puzzleUpdateResult->bonusPieceAdded && newBonusPieceObject.Get();
    // t1 is when the puzzle slides in and t2 when the piece starts to land. With P.delay 0.5,
    // P.duration 1, S.delay 0.5, S.duration 1 and L.delay 0.25, t1 is 2.0 and t2 is 3.25.
    const float t1 = P.duration + P.delay + S.delay;
    const float t2 = t1 + S.duration + L.delay;
    AnimatePieceAward(*piece, P.delay, t2, !bonus);
    // The award message grows with the pop-in.
    if (Engine::UI::Label* text = awardText.Get()) {
        auto grow = UI::KVTScaleTweener::GetPooledTween({0, 0, 1}, {1, 1, 1}, &text->GetObject(),
                                                        false, P.duration, P.delay, P.easing);
        // The label is activated only when its delayed tween begins, so it does not show at its
        // old scale while P.delay runs.
        grow->startCallbacks.Add(IfAlive(Engine::Handle<Engine::Object>(&text->GetObject()),
                                         [](Engine::Object& o) { o.SetActive(true); }));
        StartAwardTweener(grow);
    }
    // The slide-in.
    auto slide = UI::KVTPositionTweener::GetPooledTween(
        {0, -puzzleSlideOffsetRatio * h, z}, {0, 0, z}, container, false, S.duration, t1, S.easing);
    slide->startCallbacks.Add(
        IfAlive(puzzleContainer, [](Engine::Object& o) { o.SetActive(true); }));
    StartAwardTweener(slide);
    // Picture and border share the start and duration of the slide, so they reach full opacity
    // just as the puzzle comes to rest.
    for (const auto& m : {renderedIncompletePuzzleMaterial, puzzleBorderMaterial})
        StartAwardTweener(UI::KVTMaterialColorTweener::GetPooledTween(
            Color(1, 1, 1, 0), Color(1, 1, 1, 1), m, S.duration, t1, Easing::Linear));
    if (Engine::UI::Label* text = awardText.Get()) {
        // The message shrinks in the first half of the slide and is then deactivated, so it is out
        // of the way before the puzzle arrives.
        auto shrink = UI::KVTScaleTweener::GetPooledTween(
            {1, 1, 1}, {0, 0, 1}, &text->GetObject(), false, S.duration * 0.5f, t1, Easing::Linear);
        shrink->completeCallbacks.Add(IfAlive(Engine::Handle<Engine::Object>(&text->GetObject()),
                                              [](Engine::Object& o) { o.SetActive(false); }));
        StartAwardTweener(shrink);
    }
    // The delay is the moment the first piece's flash ends. Continuing the numbers above with
    // L.duration 0.5, F.delay 0.25 and F.duration 0.5, it is 3.25 + 0.5 + 0.25 + 0.5 = 4.5.
    if (bonus) AwardSecondBonusPiece(t2 + L.duration + F.delay + F.duration);
}

// Schedules the bonus piece after the first one. The puzzle is already in view, so no slide is
// created, and this piece is passed as the last so that its flash starts the final stage.
void KVTPuzzleProgressView::AwardSecondBonusPiece(float argDelay) {
    Engine::Object* piece = newBonusPieceObject.Get();
    if (!piece) return;
    SetMaterialOf(*piece, puzzlePieceAwardMaterial);
    const UI::KVTTweenerParams &P = animPiecePopInParams, &S = animPuzzleSlideInParams,
                               &L = animPieceLandingParams;
    // With argDelay 4.5 and the same sample durations, the piece pops in at 5.0 and starts to land
    // at 6.25.
    AnimatePieceAward(*piece, P.delay + argDelay, P.delay + argDelay + S.duration + L.delay, true);
}

// Builds the pop-in, landing and flash of one piece. Both times count from now, and exactly one
// piece of an award must have isLast set, since that flash starts the final stage.
void KVTPuzzleProgressView::AnimatePieceAward(Engine::Object& piece, float popInAt, float landingAt,
                                              bool isLast) {
    const UI::KVTTweenerParams &P = animPiecePopInParams, &L = animPieceLandingParams,
                               &F = animPieceFlashParams;
    const float h = puzzleHeight, w = puzzleWidth, z = puzzleZValue;
    // The pop-in size follows the height of the puzzle measured in pieces. A height of 6 pieces
    // gives piecePopInEndScale itself, and a height of 12 gives twice that.
    const float big = piecePopInEndScale * (h / puzzlePieceSize) / 6.0f;
    Engine::Handle<KVTPuzzleProgressView> self(this);
    Engine::Handle<Engine::Object> pieceHandle(&piece);
    // Pop-in.
    auto pop = UI::KVTScaleTweener::GetPooledTween({piecePopInStartScale, piecePopInStartScale, 1},
                                                   {big, big, 1}, &piece, false, P.duration,
                                                   popInAt, P.easing);
    pop->startCallbacks.Add([self, pieceHandle] {
        KVTPuzzleProgressView* v = self.Get();
        Engine::Object* p = pieceHandle.Get();
        if (!v || !p) return;
        p->SetActive(true);
        // The emitter becomes a child of the piece, so the burst stays with it if it moves.
        if (Engine::ParticleEmitter* burst = v->pieceAwardParticleSystem.Get()) {
            burst->GetObject().SetParent(p, true);
            v->PlayParticleSystem(burst, p->GetTransform().Position() + Vector3(0, 0, 0.5f), 0);
        }
        // Does nothing when the controller is already up, so the pop-in of a bonus piece does not
        // open a second one.
        v->ShowPuzzleUIView();
        v->PlaySound("puzzlePieceAwarded");
    });
    StartAwardTweener(pop);
    // Landing: from the centre of the view along a curve into the slot.
    const Vector3 p = piece.GetTransform().Position();
    piece.GetTransform().SetLocalPosition({0, 0, z - 1});
    // The control point is the corner of the puzzle area on the slot's side, so the path bends
    // outwards instead of running straight. For an 8 by 8 puzzle and a slot at (-2, 1) it is (-4,
    // 4).
    const Vector3 start(0, 0, z - 1), control(SignedHalf(w, p.x), SignedHalf(h, p.y), z - 1),
        end(p.x, p.y, z - 1);
    StartAwardTweener(UI::KVTBezierCurvePositionTweener::GetPooledTween(
        start, control, end, &piece, false, L.duration, landingAt, L.easing));
    // Runs over the same time as the flight, so the piece reaches its normal size exactly when it
    // reaches the slot.
    auto land = UI::KVTScaleTweener::GetPooledTween({big, big, 1}, {1, 1, 1}, &piece, false,
                                                    L.duration, landingAt, L.easing);
    land->startCallbacks.Add([self] {
        if (KVTPuzzleProgressView* v = self.Get()) v->PlaySound("puzzlePieceLanding");
    });
    land->completeCallbacks.Add([self, pieceHandle] {
        KVTPuzzleProgressView* v = self.Get();
        Engine::Object* piece = pieceHandle.Get();
        if (!v || !piece) return;
        // From here on the piece belongs to the puzzle and moves with it when the container slides
        // out.
        if (Engine::Object* c = v->puzzleContainer.Get()) piece->SetParent(c, true);
        v->PlayParticleSystem(v->pieceAwardLandingParticleSystem.Get(),
                              piece->GetTransform().Position() - Vector3(0, 0, 1), 0);
        const bool complete = v->puzzleProgress && v->puzzleProgress->IsCompleted();
        v->PlaySound(complete ? "puzzlePieceLandedComplete" : "puzzlePieceLandedIncomplete");
    });
    StartAwardTweener(land);
    // Flash: white on the award material, then back on a copy of the piece
    // material, and the piece is an ordinary piece again.
    const float t3 = landingAt + L.duration + F.delay;
    // Tweening puzzlePieceMaterial itself would flash every piece that uses it, so the second half
    // of the flash gets its own copy.
    auto copy = std::make_shared<Engine::Material>(*puzzlePieceMaterial);
    StartAwardTweener(UI::KVTMaterialColorNamedTweener::GetPooledTween(
        Color(0, 0, 0, 0), Color(1, 1, 1, 0), puzzlePieceAwardMaterial,
        std::string(PUZZLE_PIECE_AWARD_MATERIAL_COLOR_ADD_NAME), F.duration / 2.0f, t3, F.easing));
    auto back = UI::KVTMaterialColorNamedTweener::GetPooledTween(
        Color(1, 1, 1, 0), Color(0, 0, 0, 0), copy,
        std::string(PUZZLE_PIECE_MATERIAL_COLOR_ADD_NAME), F.duration / 2.0f,
        t3 + F.duration / 2.0f, F.easing);
    // The change from award material to piece material happens at the peak of the flash, where the
    // white hides the difference between them.
    back->startCallbacks.Add([self, pieceHandle, copy] {
        KVTPuzzleProgressView* v = self.Get();
        if (Engine::Object* piece = pieceHandle.Get(); v && piece) v->SetMaterialOf(*piece, copy);
    });
    // The copy lives in the tween (held weakly) and in this callback; the
    // callback's list is cleared when the tween is cleaned up, which frees it.
    back->completeCallbacks.Add([self, pieceHandle, copy, isLast] {
        KVTPuzzleProgressView* v = self.Get();
        if (!v) return;
        if (Engine::Object* piece = pieceHandle.Get())
            v->SetMaterialOf(*piece, v->puzzlePieceMaterial);
        // The first half of the flash left the added colour at white. The award material is shared
        // with the bonus piece, which would otherwise start out white.
        v->puzzlePieceAwardMaterial->SetColor(PUZZLE_PIECE_AWARD_MATERIAL_COLOR_ADD_NAME,
                                              Color(0, 0, 0, 1));
        // This also runs when a skip ends the tween early, which is how CancelCurrentAwardTweeners
        // moves the award from the intro to its outro.
        if (isLast) v->StartFinalStageOfAnimations();
    });
    StartAwardTweener(back);
}

void KVTPuzzleProgressView::StartFinalStageOfAnimations() {
    if (puzzleProgress && puzzleProgress->IsCompleted()) {
        awardAnimStage = AwardAnimStage::OUTRO_COMPLETE;
        StartPuzzleCompleteAnimations();
        return;
    }
    // The stage changes before the slide-out is started, so a tap or resize from now on is handled
    // by the outro branch of AdvanceAnimation.
    awardAnimStage = AwardAnimStage::OUTRO_INCOMPLETE;
    Engine::Handle<KVTPuzzleProgressView> self(this);
    StartPuzzleSlideOutAnimations(
        false,
        [self] {
            // The controller is dismissed when the slide-out begins, after its delay, and the
            // award ends only when the slide-out is over.
            if (auto* v = self.Get()) v->DismissPuzzleUIView(true);
        },
        [self] {
            if (auto* v = self.Get()) v->OnAwardAnimationComplete();
        },
        false);
}

void KVTPuzzleProgressView::StartPuzzleCompleteAnimations() {
    const UI::KVTTweenerParams &B = animPuzzleFadeOutBevelsParams, &Li = animPuzzleLightenParams,
                               &D = animPuzzleDarkenParams, &Sb = animShowButtonsParams,
                               &P = animPiecePopInParams, &O = animPuzzleSlideOutParams;
    std::vector<TweenPtr> four;
    auto fade = UI::KVTMaterialColorTweener::GetPooledTween(Color(1, 1, 1, 1), Color(1, 1, 1, 0),
                                                            renderedIncompletePuzzleMaterial,
                                                            B.duration, B.delay, B.easing);
    // The new background appears as the fade begins and the old one goes only when it ends, so
    // there is a background behind the picture throughout.
    fade->startCallbacks.Add(
        IfAlive(completeBackgroundObject, [](Engine::Object& o) { o.SetActive(true); }));
    fade->completeCallbacks.Add(
        IfAlive(backgroundObject, [](Engine::Object& o) { o.SetActive(false); }));
    four.push_back(fade);
    four.push_back(UI::KVTMaterialColorTweener::GetPooledTween(
        Color(1, 1, 1, 1), Color(1, 1, 1, 0), puzzlePieceMaterial, B.duration, B.delay, B.easing));
    const std::string screen(RENDERED_PUZZLE_MATERIAL_SCREEN_AMOUNT_NAME);
    // Lighten and darken drive the same material value and their delays count from the same
    // moment. D.delay therefore has to cover Li.delay plus Li.duration for the two to run in turn:
    // with 0.5 and 1, it must be at least 1.5.
    four.push_back(UI::KVTMaterialColorNamedTweener::GetPooledTween(
        Color(1, 1, 1, 0), Color(1, 1, 1, puzzleLightenAmount), renderedCompletePuzzleMaterial,
        screen, Li.duration, Li.delay, Li.easing));
    four.push_back(UI::KVTMaterialColorNamedTweener::GetPooledTween(
        Color(1, 1, 1, puzzleLightenAmount), Color(1, 1, 1, 0), renderedCompletePuzzleMaterial,
        screen, D.duration, D.delay, D.easing));
    // The earlier tweens are forgotten, not stopped: they have all ended.
    awardTweenersStarted.clear();
    // The four are started only after the list is cleared. Started earlier, they would be dropped
    // from it and a later stop or cancel would miss them.
    for (auto& t : four) StartAwardTweener(t);
    StartPuzzleCompleteParticles();
    if (auto* timers = Timer::KVTTimerManager::instance()) {
        Engine::Handle<KVTPuzzleProgressView> self(this);
        // P and O are captured by value, so the timer holds copies of the parameters and does not
        // read them from a view that may be gone. CancelCurrentAwardTweeners may run this callback
        // ahead of time.
        showCompleteInfoTimer =
            timers->StartCountdownTimer(Sb.delay, [self, P, O](Timer::KVTTimerBase&) {
                KVTPuzzleProgressView* v = self.Get();
                if (!v) return;
                v->showCompleteInfoTimer = nullptr;
                if (UI::KVTPuzzleViewController* ui = v->puzzleUi.Get())
                    ui->SetButtonsVisiblity(true, true);
                if (Engine::UI::Label* text = v->awardText.Get()) {
                    auto grow = UI::KVTScaleTweener::GetPooledTween(
                        {0, 0, 1}, {1, 1, 1}, &text->GetObject(), false, P.duration, 0, P.easing);
                    grow->startCallbacks.Add([self] {
                        KVTPuzzleProgressView* view = self.Get();
                        if (!view) return;
                        // The text is replaced while the label is still hidden, so the earlier
                        // message is not seen again.
                        view->UpdateAwardText(true, false);
                        if (Engine::UI::Label* t = view->awardText.Get())
                            t->GetObject().SetActive(true);
                    });
                    v->StartAwardTweener(grow);
                }
                if (Engine::UI::Label* name = v->puzzleNameText.Get()) {
                    name->GetObject().SetActive(true);
                    v->StartAwardTweener(UI::KVTUIGraphicColorTweener::GetPooledTween(
                        Color(1, 1, 1, 0), Color(1, 1, 1, 1), name, O.duration, 0, Easing::Linear));
                }
                v->SetPuzzleCompleteLoopAudioActive(true);
            });
    }
}

void KVTPuzzleProgressView::StartPuzzleSlideOutAnimations(bool startImmediately,
                                                          std::function<void()> onBeganAction,
                                                          std::function<void()> onCompleteAction,
                                                          bool reverseAnimation) {
    // A second call during a slide is dropped together with its actions, so pressing both buttons
    // quickly runs only the first one's actions.
    if (isPuzzleSlideOutAnimating) return;
    isPuzzleSlideOutAnimating = true;
    const UI::KVTTweenerParams& O = animPuzzleSlideOutParams;
    // A slide asked for by a button starts at once, while the automatic one at the end of an
    // incomplete award waits O.delay.
    const float delay = startImmediately ? 0.0f : O.delay;
    const float h = puzzleHeight, z = puzzleZValue;
    // With a height of 10 and an offset ratio of 1.5 the puzzle moves from y 0 down to y -15.
    // Swapping both pairs for the reverse brings it from -15 back to 0 while it fades in.
    Vector3 fromPos(0, 0, z), toPos(0, -puzzleSlideOffsetRatio * h, z);
    Color fromCol(1, 1, 1, 1), toCol(1, 1, 1, 0);
    if (reverseAnimation) {
        std::swap(fromPos, toPos);
        std::swap(fromCol, toCol);
    }
    const bool complete = puzzleProgress && puzzleProgress->IsCompleted();
    if (complete) {
        // The award text becomes a child of the container so that it slides along with the
        // finished puzzle.
        if (Engine::UI::Label* text = awardText.Get()) {
            if (Engine::Object* c = puzzleContainer.Get()) text->GetObject().SetParent(c, true);
        }
    } else {
        // Only an incomplete puzzle fades its pieces here. Those of a complete one were already
        // faded out by StartPuzzleCompleteAnimations, and a tween starting at alpha 1 would make
        // them reappear.
        StartAwardTweener(UI::KVTMaterialColorTweener::GetPooledTween(
            fromCol, toCol, puzzlePieceMaterial, O.duration, delay, Easing::Linear));
    }
    if (Engine::Object* c = puzzleContainer.Get())
        StartAwardTweener(UI::KVTPositionTweener::GetPooledTween(fromPos, toPos, c, false,
                                                                 O.duration, delay, O.easing));
    StartAwardTweener(UI::KVTMaterialColorTweener::GetPooledTween(
        fromCol, toCol,
        complete ? renderedCompletePuzzleMaterial : renderedIncompletePuzzleMaterial, O.duration,
        delay, Easing::Linear));
    // The border tween carries the callbacks because it is created in every case, whereas the
    // position tween needs a live container.
    auto border = UI::KVTMaterialColorTweener::GetPooledTween(fromCol, toCol, puzzleBorderMaterial,
                                                              O.duration, delay, Easing::Linear);
    if (onBeganAction) border->startCallbacks.Add(std::move(onBeganAction));
    Engine::Handle<KVTPuzzleProgressView> self(this);
    // The flag falls only after the action has returned, so a slide requested from inside the
    // action is still refused. The view is looked up afterwards because the action may have ended
    // the award.
    border->completeCallbacks.Add([self, onCompleteAction = std::move(onCompleteAction)] {
        if (onCompleteAction) onCompleteAction();
        if (KVTPuzzleProgressView* v = self.Get()) v->isPuzzleSlideOutAnimating = false;
    });
    StartAwardTweener(border);
    if (!complete) return;
    for (auto* label : {&awardText, &puzzleNameText})
        if (Engine::UI::Label* l = label->Get())
            StartAwardTweener(UI::KVTUIGraphicColorTweener::GetPooledTween(
                fromCol, toCol, l, O.duration, delay, Easing::Linear));
    // Buttons go away on the way out and come back on the reverse slide.
    if (UI::KVTPuzzleViewController* ui = puzzleUi.Get())
        ui->SetButtonsVisiblity(reverseAnimation, true);
    if (!startImmediately) return;
    if (reverseAnimation) {
        if (auto* timers = Timer::KVTTimerManager::instance()) {
            // The looping particles and sound return only after O.duration, when the puzzle is
            // back in place.
            restartLoopParticlesTimer =
                timers->StartCountdownTimer(O.duration, [self](Timer::KVTTimerBase&) {
                    KVTPuzzleProgressView* v = self.Get();
                    if (!v) return;
                    v->restartLoopParticlesTimer = nullptr;
                    if (Engine::ParticleEmitter* loop = v->puzzleCompleteLoopParticleSystem.Get())
                        v->PlayParticleSystem(loop, loop->GetTransform().Position(), 5.0f);
                    v->SetPuzzleCompleteLoopAudioActive(true);
                });
        }
    } else {
        SetPuzzleCompleteLoopAudioActive(false);
        StopParticleSystem(puzzleCompleteParticleSystem.Get());
        StopParticleSystem(puzzleCompleteLoopParticleSystem.Get());
    }
}

void KVTPuzzleProgressView::StartPuzzleAwardWithoutPieceAnimationSequence(
    const KVTPuzzleUpdateResult& result, std::function<void()> argOnComplete) {
    // There is no pop-in, so the slide starts after S.delay alone. The border tween drives the
    // sequence: its start opens the controller and its end begins the complete outro. That outro
    // is entered without asking puzzleProgress, so callers must use this only for a completed
    // puzzle.
    puzzleUpdateResult = result;
    awardAnimOnCompleteAction = std::move(argOnComplete);
    RegisterFrameRateBlocker();
    UpdateStateForAnimations(false, false);
    Engine::Object* container = puzzleContainer.Get();
    // Set before the container is checked, since OnAwardAnimationComplete ignores a call made
    // while nothing is running.
    awardAnimStage = AwardAnimStage::INTRO;
    if (!container) {
        OnAwardAnimationComplete();
        return;
    }
    container->SetActive(false);
    const UI::KVTTweenerParams& S = animPuzzleSlideInParams;
    const float h = puzzleHeight, z = puzzleZValue;
    auto slide =
        UI::KVTPositionTweener::GetPooledTween({0, -puzzleSlideOffsetRatio * h, z}, {0, 0, z},
                                               container, false, S.duration, S.delay, S.easing);
    slide->startCallbacks.Add(
        IfAlive(puzzleContainer, [](Engine::Object& o) { o.SetActive(true); }));
    StartAwardTweener(slide);
    StartAwardTweener(UI::KVTMaterialColorTweener::GetPooledTween(
        Color(1, 1, 1, 0), Color(1, 1, 1, 1), renderedIncompletePuzzleMaterial, S.duration, S.delay,
        Easing::Linear));
    auto border = UI::KVTMaterialColorTweener::GetPooledTween(Color(1, 1, 1, 0), Color(1, 1, 1, 1),
                                                              puzzleBorderMaterial, S.duration,
                                                              S.delay, Easing::Linear);
    Engine::Handle<KVTPuzzleProgressView> self(this);
    border->startCallbacks.Add([self] {
        if (auto* v = self.Get()) v->ShowPuzzleUIView();
    });
    border->completeCallbacks.Add([self] {
        KVTPuzzleProgressView* v = self.Get();
        if (!v) return;
        v->awardAnimStage = AwardAnimStage::OUTRO_COMPLETE;
        v->StartPuzzleCompleteAnimations();
    });
    StartAwardTweener(border);
}

void KVTPuzzleProgressView::OnAwardAnimationComplete() {
    // Several paths can end an award, and this check with the stage reset after it lets only the
    // first one clean up and notify the caller.
    if (awardAnimStage == AwardAnimStage::NOT_RUNNING) return;
    awardAnimStage = AwardAnimStage::NOT_RUNNING;
    if (auto* blockers = KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
    // Cleanup comes before the caller's action, so an award started from that action is not torn
    // down by it.
    PerformCleanup(false);
    // The action is moved out and the member cleared before the call. If the action starts another
    // award, the action stored by that award is then not overwritten.
    if (auto done = std::move(awardAnimOnCompleteAction)) {
        awardAnimOnCompleteAction = nullptr;
        done();
    }
}

// [SECTION] skipping

void KVTPuzzleProgressView::StopAwardTweensAndTimers() {
    // Ends everything without completion: no final stage is started, no buttons appear and the
    // caller is not notified. CancelCurrentAwardTweeners is the variant that jumps ahead instead.
    std::vector<TweenPtr> tweens = std::move(awardTweenersStarted);
    awardTweenersStarted.clear();
    for (const TweenPtr& t : tweens)
        if (!t->tweenCompleted()) t->Remove(false, false);
    for (auto* timer : {&showCompleteInfoTimer, &restartLoopParticlesTimer}) {
        if (auto t = std::move(*timer)) t->Stop();
        *timer = nullptr;
    }
}

// Jumps to the end of what is running by completing each tween at once. The tweens are moved to a
// second list first, because a completion callback that starts a tween appends to
// awardTweenersStarted, which would break a loop over it.
void KVTPuzzleProgressView::CancelCurrentAwardTweeners() {
    awardTweenersTemp = std::move(awardTweenersStarted);
    awardTweenersStarted.clear();
    // Their completion callbacks may start new tweens: those land in the
    // emptied list and survive.
    for (const TweenPtr& t : awardTweenersTemp) t->Remove(false, true);
    awardTweenersTemp.clear();
    // Must follow the tweens, whose callbacks may just have created this timer. Skipping the intro
    // of a completed puzzle thus goes from the last flash through StartPuzzleCompleteAnimations
    // straight to the buttons.
    if (auto timer = std::move(showCompleteInfoTimer)) {
        showCompleteInfoTimer = nullptr;
        timer->StopAndCallCompleteDelegate();
    }
    if (auto timer = std::move(restartLoopParticlesTimer)) {
        restartLoopParticlesTimer = nullptr;
        timer->Stop();
    }
}

void KVTPuzzleProgressView::AdvanceAnimation(bool isScreenSizeChange) {
    // Handles both a tap and a change of screen size. Only the tap is subject to the limit below,
    // and a missing manager blocks it as well.
    const KVTPuzzleManager* manager = KVTPuzzleManager::instance();
    // The very first award cannot be skipped.
    if (!isScreenSizeChange && (!manager || manager->GetNumPiecesEarned() <= 1)) return;
    switch (awardAnimStage) {
        case AwardAnimStage::INTRO:
            // The start callbacks that would show the puzzle and the controller may still be
            // waiting for their delay, so both are done here before the tweens are ended.
            if (Engine::Object* c = puzzleContainer.Get()) c->SetActive(true);
            ShowPuzzleUIView();
            CancelCurrentAwardTweeners();
            UpdateStateForAnimations(false, true);
            if (puzzleProgress && puzzleProgress->IsCompleted()) StartPuzzleCompleteParticles();
            timeOfIntroAdvance = KVTDateTime::Now();
            break;
        case AwardAnimStage::OUTRO_INCOMPLETE: {
            // Advancing the intro of an incomplete puzzle leads straight into this stage. A
            // further resize 0.1 seconds later only refreshes the layout, while one after 0.4
            // seconds, or any tap, ends the slide-out.
            const double since = (KVTDateTime::Now() - timeOfIntroAdvance).TotalSeconds();
            if (isScreenSizeChange && since <= 0.25) {
                UpdateStateForAnimations(false, true);
                break;
            }
            // The slide-out may not have begun, so its dismissal may still be pending. If it runs
            // later it finds no controller. Completing the border tween below then ends the award.
            DismissPuzzleUIView(true);
            CancelCurrentAwardTweeners();
            break;
        }
        case AwardAnimStage::OUTRO_COMPLETE:
            // A tap does nothing here because the finished puzzle waits for its buttons. A resize
            // rebuilds the state, after which the backgrounds and looping particles of the
            // finished look are set again.
            if (!isScreenSizeChange) break;
            UpdateStateForAnimations(false, true);
            if (Engine::Object* bg = backgroundObject.Get()) bg->SetActive(false);
            if (Engine::Object* bg = completeBackgroundObject.Get()) bg->SetActive(true);
            if (Engine::ParticleEmitter* loop = puzzleCompleteLoopParticleSystem.Get())
                PlayParticleSystem(loop, loop->GetTransform().Position(), 5.0f);
            break;
        case AwardAnimStage::NOT_RUNNING:
            break;
    }
}

float KVTPuzzleProgressView::GetPuzzleAwardAnimationDuration() const {
    const UI::KVTTweenerParams &P = animPiecePopInParams, &S = animPuzzleSlideInParams,
                               &L = animPieceLandingParams, &F = animPieceFlashParams,
                               &O = animPuzzleSlideOutParams;
    // Length of an award with one piece that leaves the puzzle incomplete; a bonus piece and the
    // complete outro are not counted. The sample durations give 4.5 up to the end of the flash,
    // and O.delay 0.5 with O.duration 1 makes 6.
    return P.delay + P.duration + S.delay + S.duration + L.delay + L.duration + F.delay +
           F.duration + O.delay + O.duration;
}

// [SECTION] the buttons screen and the preview

void KVTPuzzleProgressView::ShowPuzzleUIView() {
    // At most one controller is open at a time, so every path that needs it can call this without
    // checking first.
    if (puzzleUi.Get() || !services.showPuzzleViewController) return;
    UI::KVTPuzzleViewController* ui = services.showPuzzleViewController();
    if (!ui) return;
    puzzleUi = Engine::Handle<UI::KVTPuzzleViewController>(ui);
    Engine::Handle<KVTPuzzleProgressView> self(this);
    // Slides the puzzle out without delay, dismisses the controller as the slide begins and ends
    // the award when it is over.
    ui->SetCancelButtonAction([self] {
        KVTPuzzleProgressView* v = self.Get();
        if (!v) return;
        v->StartPuzzleSlideOutAnimations(
            true,
            [self] {
                if (auto* view = self.Get()) view->DismissPuzzleUIView(true);
            },
            [self] {
                if (auto* view = self.Get()) view->OnAwardAnimationComplete();
            },
            false);
        v->PlaySound("puzzleCompleteDone");
    });
    // No action is given for the start of the slide, so the controller is kept: the award is not
    // over, and returning from the preview needs its buttons again.
    ui->SetPreviewButtonAction([self] {
        KVTPuzzleProgressView* v = self.Get();
        if (!v) return;
        v->StartPuzzleSlideOutAnimations(
            true, nullptr,
            [self] {
                if (auto* view = self.Get()) view->ShowCustomizePreview();
            },
            false);
        v->PlaySound("puzzleCompleteDone");
    });
}

void KVTPuzzleProgressView::DismissPuzzleUIView(bool argShouldAnimate) {
    UI::KVTPuzzleViewController* ui = puzzleUi.Get();
    // The handle is cleared before the service is called, so a repeated or nested dismissal finds
    // nothing to do.
    puzzleUi = nullptr;
    if (ui && services.dismissPuzzleViewController)
        services.dismissPuzzleViewController(*ui, argShouldAnimate);
}

void KVTPuzzleProgressView::ShowCustomizePreview() {
    if (!services.showCustomizePreviewer) return;
    KVTPuzzleManager* manager = KVTPuzzleManager::instance();
    KVTCustomizationOptions* options = manager ? manager->PlayCustomizationOptions() : nullptr;
    const KVTPuzzleDescriptor* d =
        puzzleProgress ? puzzleProgress->puzzleDescriptor.get() : nullptr;
    // Without a manager, options or descriptor the background is null, and the previewer is still
    // opened with it.
    auto background = options && d ? options->GetBackgroundForId(d->imageCustomizationId) : nullptr;
    Engine::Handle<KVTPuzzleProgressView> self(this);
    services.showCustomizePreviewer(
        background,
        [self] {
            // The first callback finishes the award. The puzzle has already slid out, so the
            // controller goes without animation.
            KVTPuzzleProgressView* v = self.Get();
            if (!v) return;
            v->DismissPuzzleUIView(false);
            v->OnAwardAnimationComplete();
        },
        [self] {
            // The second callback returns to the puzzle by playing the slide in reverse, which
            // also brings back the buttons, the particles and the sound.
            if (auto* v = self.Get())
                v->StartPuzzleSlideOutAnimations(true, nullptr, nullptr, true);
        });
}

}  // namespace KVT::Common
