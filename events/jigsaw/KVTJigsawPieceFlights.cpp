// How pieces move on the jigsaw board: a tapped piece flies from the holding
// area to its place; awarded pieces fly out of the puzzle box to the holding
// area, or with auto placement straight to their places, the box bouncing
// and counting down once per piece; the auto-placement switch empties the
// holding area; the first-piece pointer; and the sounds of all of these.
// Every flight that cannot run (no piece object) still completes its step.
#include <cmath>
#include <exception>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "events/jigsaw/KVTJigsawDelayedSound.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "events/jigsaw/KVTJigsawWorldSpaceButton2D.h"
#include "foundations/extensions/ArrayExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Events::Jigsaw {

namespace {

using Engine::Vector3;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
using Sequence = KVTJigsawEventProgressView::Sequence;

// Callbacks that run after a delay or at the end of a flight look the manager up again through
// this and test the result, rather than relying on a pointer taken when the flight began.
KVTJigsawEventsManager* Manager() {
    return KVTJigsawEventsManager::instance();
}

void SetPieceInteractable(Engine::Object& piece, bool on) {
    if (auto* b = piece.Find<KVTJigsawWorldSpaceButton2D>()) b->SetInteractable(on);
}

// A point in world space as seen from the piece's parent.
Vector3 InParentSpace(const Engine::Object& piece, Vector3 world) {
    // Targets are handed to the tweeners in the same space as LocalPosition(), so a world point
    // has to go through the parent's inverse transform. A piece without a parent has world and
    // local space in common, and the point passes unchanged.
    const Engine::Object* parent = piece.Parent();
    return parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

// The turn back to upright the short way: to 0 degrees, or to 360 from
// beyond 180.
Vector3 UprightFrom(Vector3& from) {
    // The inner fmod leaves a value between -360 and 360, adding 360 makes it positive and the
    // outer fmod brings it below 360. So -90 becomes 270 and 725 becomes 5.
    auto wrap = [](float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); };
    // The wrapped angles are written back to the caller's variable, because the start and the
    // returned end only fit together as a pair. A z of -90 becomes 270 with an end of 360, a turn
    // of 90 degrees; paired with the unwrapped -90 it would be 450.
    from = {wrap(from.x), wrap(from.y), wrap(from.z)};
    return {0, 0, from.z > 180.0f ? 360.0f : 0.0f};
}

// Builds the tweener and leaves it to the caller to add it to a sequence. Delays are offsets from
// a common start, not gaps after the previous tweener: a follow-up step has to be given the
// earlier step's delay plus its duration, as the box bounce does.
std::shared_ptr<KVT::UI::KVTPositionTweener> Move(Engine::Object& o, Vector3 from, Vector3 to,
                                                  float duration, float delay, Easing easing,
                                                  std::function<void()> done = {}) {
    return std::make_shared<KVT::UI::KVTPositionTweener>(from, to, &o, false, duration, delay,
                                                         easing, std::move(done));
}

std::shared_ptr<KVT::UI::KVTRotationTweener> Turn(Engine::Object& o, Vector3 from, Vector3 to,
                                                  float duration, float delay) {
    return std::make_shared<KVT::UI::KVTRotationTweener>(from, to, &o, false, duration, delay,
                                                         Easing::Linear);
}

std::shared_ptr<KVT::UI::KVTScaleTweener> Scale(Engine::Object& o, Vector3 from, Vector3 to,
                                                float duration, float delay,
                                                std::function<void()> done = {}) {
    return std::make_shared<KVT::UI::KVTScaleTweener>(from, to, &o, false, duration, delay,
                                                      Easing::Linear, std::move(done));
}

}  // namespace

// Flashing is recomputed on each call: switching the screen off also stops the flashing, and
// switching it on flashes the play button only if the manager asks for it.
void KVTJigsawScreenController::SetScreenInteractable(bool on) {
    const auto* m = EventsManager();
    const bool flash = on && m && m->ShouldFlashJigsawScreenPlayButton();
    ForEachLayout([on, flash](KVTJigsawScreenElements& e) {
        e.SetCanvasGroupInteractable(on);
        e.SetPlayButtonFlashing(flash);
    });
}

// Makes the piece visible at unit scale and returns where its flight should start, in its parent's
// space. The piece itself is not moved here; the caller adjusts z and gives the point to a
// tweener. With no box on the current layout the flight starts from where the piece already is.
Vector3 KVTJigsawScreenController::TakePieceOutOfBox(Engine::Object& piece, bool interactable) {
    piece.SetActive(true);
    piece.GetTransform().SetLocalScale({1, 1, 1});
    SetPieceInteractable(piece, interactable);
    auto* e = currentlyDisplayedElement;
    auto* box = e ? e->GetPuzzleBoxObjectTransform() : nullptr;
    return box ? InParentSpace(piece, box->GetTransform().Position())
               : piece.GetTransform().LocalPosition();
}

// Prepares the effect ahead of its use and leaves it inactive. The instance handle makes repeated
// calls harmless: while the instance lives, nothing is loaded again, and once it has been
// destroyed a new one is made.
void KVTJigsawScreenController::CreatePuzzleCompletedEffectIfMissing() {
    if (puzzleCompletedEffect.empty() || puzzleCompletedEffectInstance.Get()) return;
    Engine::Object* o = nullptr;
    try {
        if (auto effect =
                GetWorld().GetResources().Load<Engine::ObjectTemplate>(puzzleCompletedEffect))
            o = GetWorld().Instantiate(*effect, &GetObject());
    } catch (const std::exception& e) {
        // Without its effect the finished puzzle still shows its caption.
        Common::KVTLogger::LogError(std::string("Jigsaw puzzle-completed effect: ") + e.what());
    }
    if (!o) return;
    // Centred on the puzzle area of the layout shown now. Without such an area the effect keeps
    // the position it was instantiated with.
    if (auto* e = currentlyDisplayedElement; e && e->puzzleAreaRect.Get())
        o->GetTransform().SetPosition(e->puzzleAreaRect->GetObject().GetTransform().Position());
    o->GetTransform().SetLocalEulerAngles({});
    o->SetActive(false);
    puzzleCompletedEffectInstance = o->GetHandle();
}

// ---------------------------------------------------------------------------
// Placing a piece

void KVTJigsawScreenController::OnPieceTapped(std::int32_t puzzle, std::int32_t piece) {
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    if (!a) return;
    if (auto* view = ProgressView()) view->DisplayPuzzleForIndex(puzzle, false);
    ForEachLayout([puzzle](KVTJigsawScreenElements& e) { e.SetPuzzleToggleIndex(puzzle); });
    const auto* p = a->GetPuzzleDataForIndex(puzzle);
    // Completion is tested before the flight starts, so the event data must already count the
    // tapped piece as placed; otherwise the last piece would take the ordinary branch.
    if (p && p->IsPuzzleCompleted()) {
        CreatePuzzleCompletedEffectIfMissing();
        AnimateFromHoldingToBoard(
            piece, [this] { After(COMPLETED_PUZZLE_DELAY, [this] { OnPuzzleCompleted(); }); });
        // Input stays off until the finished puzzle shows.
        DisableUIInput(LAST_PIECE_INPUT_FLOW);
    } else {
        DismissPiecePointer();
        OnPuzzleChanged(puzzle);
        AnimateFromHoldingToBoard(piece, [this] {
            auto* mm = Manager();
            auto aa = mm ? mm->activeEvent() : nullptr;
            if (!mm || !aa) return;
            // The flag is set before the delay begins, so a second piece landing in the meantime
            // does not schedule the play button again. This is the counterpart of
            // AttemptToShowPiecePointer, which disables the button while the pointer is up.
            if (!mm->hasJigsawPointerDismissed) {
                mm->hasJigsawPointerDismissed = true;
                After(POINTER_DISMISSED_DELAY, [this] { SetPlayButtonEnabled(true, false); });
            }
            // Once the holding area has run empty, the next awarded pieces are brought out of the
            // box. With auto placement on they skip the holding area, so no transfer is asked for.
            if (aa->holdingAreaPieceCount == 0 && !mm->IsAutoPlacementEnabled())
                aa->TransferPiecesToHoldingArea(true, {});
        });
    }
    puzzlePieceTapped = true;
    UpdatePuzzleToggleProgress();
}

// Flies one piece of the event's current puzzle; no puzzle index is passed, so the current index
// must already be the tapped piece's puzzle. Move, turn and scale share one duration and end
// together. `onLanded` hangs on the move tweener, or runs before this method returns when there is
// no piece object to fly.
void KVTJigsawScreenController::AnimateFromHoldingToBoard(std::int32_t piece,
                                                          std::function<void()> onLanded) {
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    auto* view = ProgressView();
    const std::int32_t c = a ? a->currentPuzzleIndex : 0;
    const auto* pieces = view ? view->GetPieceObjectsForPuzzleIndex(c) : nullptr;
    Engine::Object* o = pieces && piece >= 0 && piece < static_cast<std::int32_t>(pieces->size())
                            ? (*pieces)[static_cast<std::size_t>(piece)].Get()
                            : nullptr;
    if (!o) {
        // No piece to fly: the piece is placed all the same.
        if (onLanded) onLanded();
        return;
    }
    // Counts only pieces sent off while the switch is on. Pieces that fly straight from the box
    // are added by AutoAnimatePiecesFromAwardedBoxToBoard as a whole batch instead.
    if (m->isAutoPlacementToggledOn) ++puzzlePiecesAutoPlacedCounter;
    SetPieceInteractable(*o, false);
    auto& t = o->GetTransform();
    Vector3 from = t.LocalPosition();
    from.z = -0.5f;  // in front of the board
    Vector3 to = view->GetPuzzleTargetPosition(c, piece);
    to.z = -0.5f;
    Vector3 angles = t.LocalEulerAngles();
    // UprightFrom also rewrites `angles`, so it has to run before `angles` is given to Turn as the
    // start.
    const Vector3 upright = UprightFrom(angles);
    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    const float d = FLYING_PUZZLE_TO_BOARD_DURATION;
    Engine::Handle<Engine::Component> self(this);
    sequence->AddTweener(
        Move(*o, from, to, d, 0, Easing::QuadOut, [handle = o->GetHandle(), c, piece, onLanded] {
            // The piece may have been destroyed during the flight, hence the handle. Only z is
            // reset, which puts the piece back into the plane of the board from the -0.5 it flew
            // at.
            if (auto* p = handle.Get()) {
                const Vector3 q = p->GetTransform().LocalPosition();
                p->GetTransform().SetLocalPosition({q.x, q.y, 0});
            }
            if (auto* mm = Manager(); mm && mm->jigsawProgressView)
                mm->jigsawProgressView->PlayPiecePlacedEffect(c, piece);
            if (onLanded) onLanded();
        }));
    sequence->AddTweener(Turn(*o, angles, upright, d, 0));
    sequence->AddTweener(Scale(*o, t.LocalScale(), view->GetPuzzleTargetScale(c), d, 0));
    const auto* data = a->GetPuzzleDataForIndex(c);
    // Read at take-off and captured by value, so the cleanup shows the progress as it stood then.
    // The flight from the box differs: it changes the data in its cleanup and reads the progress
    // afterwards.
    const float progress = data ? data->GetPuzzleProgress() : 0;
    // The sequence is held by the progress view's list and not by this controller, so the cleanup
    // reaches the controller through a handle and does nothing once it is gone.
    sequence->onSequenceCleanup = [self, c, progress](bool, bool) {
        auto* s = static_cast<KVTJigsawScreenController*>(self.Get());
        if (!s) return;
        if (s->currentlyDisplayedElement)
            s->currentlyDisplayedElement->UpdatePuzzleToggleProgress(c, false, true, progress);
        // Input is each flow's own lock: the flow that took it gives it back.
    };
    KVTJigsawEventProgressView::AddSequence(view->activeJigsawPuzzlePieceSequenceControllers,
                                            sequence);
    sequence->StartSequence();
    // The flight time is passed as the delay, so that the landing sound falls together with the
    // touchdown.
    PlayPuzzlePieceToBoardSounds(d);
}

// Steps through the landing sounds in order and starts over at the end: with three entries,
// successive pieces use 0, 1, 2, 0. The tap sound shares the index, so the two lists pair up by
// position. Without landing sounds nothing plays, the tap sound included.
void KVTJigsawScreenController::PlayPuzzlePieceToBoardSounds(float delay) {
    auto* m = EventsManager();
    if (!m || jigsawPieceTappedLands.empty()) return;
    if (soundPieceCounter >= static_cast<std::int32_t>(jigsawPieceTappedLands.size()))
        soundPieceCounter = 0;
    const auto n = static_cast<std::size_t>(soundPieceCounter);
    // Pieces placed automatically were not tapped, so they make no tap sound. The size test allows
    // the tap list to be shorter than the landing list.
    if (!isAutoAnimatingPiecesToBoardArea && n < jigsawPieceTapped.size())
        m->jigsawServices.PlaySound(jigsawPieceTapped[n]);
    auto a = m->activeEvent();
    // Once the event is completed, one fixed sound replaces the list entry. The counter still
    // moves on below.
    const std::string landing =
        a && a->IsEventCompleted() ? "jigsawPieceVeryLastPiecePlaced" : jigsawPieceTappedLands[n];
    // A caller that is itself the landing callback passes 0 and gets the sound at once; a caller
    // at take-off passes the flight time.
    if (delay <= 0)
        m->jigsawServices.PlaySound(landing);
    else
        PlaySoundAfter(landing, delay);
    ++soundPieceCounter;
}

// ---------------------------------------------------------------------------
// From the box to the holding area

void KVTJigsawScreenController::AnimateJigsawPiecesFromFooterBoxToHolding(
    std::int32_t piece, std::int32_t slot, std::int32_t pendingAtStart,
    std::function<void()> onLanded) {
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    auto* view = ProgressView();
    const std::int32_t c = a ? a->currentPuzzleIndex : 0;
    Engine::Object* o = view ? view->GetPieceObject(c, piece) : nullptr;
    // Auto placement can be on by the time the transfer reaches this piece. It then stays where it
    // is, but `onLanded` must still run, because the transfer waits for its pieces.
    if (!o || m->IsAutoPlacementEnabled()) {
        // Nothing flies; the transfer still completes.
        if (onLanded) onLanded();
        return;
    }
    soundPieceCounter = 0;
    // Slots leave one after another: slot 0 at once, slot 2 after two delays. The box counter
    // follows the same order, so with 5 pieces pending at the start, slots 0, 1 and 2 bring it to
    // 4, 3 and 2.
    const float delay = static_cast<float>(slot) * FLYING_PUZZLE_TO_HOLDING_DELAY;
    AnimateBouncePuzzleBoxUI(delay, pendingAtStart - slot - 1, {});
    Vector3 from = TakePieceOutOfBox(*o, true);
    from.z = 0;
    Vector3 to = view->GetHoldingAreaTargetPosition(c, slot);
    to.z = 0;
    const Vector3 scale = view->GetHoldingAreaTargetScale(c);
    const float d = FLYING_PUZZLE_DURATION_TO_HOLDING;
    const float up = d * SCALE_UP_DURATION_MULTIPLIER_TO_HOLDING;
    const float down = d * SCALE_DOWN_DURATION_MULTIPLIER_TO_HOLDING;
    // One sequence carries the whole transfer, the box bounces included. This method only adds to
    // it and does not start it, so the sequence must exist beforehand and be started by the code
    // that runs the transfer.
    auto& sequence = *view->puzzlePiecesFlyingToHoldingAreaSequenceController;
    sequence.AddTweener(Move(*o, from, to, d, delay, Easing::Linear, std::move(onLanded)));
    sequence.AddTweener(Turn(*o, {0, 0, ROTATION_ANGLE_TO_HOLDING},
                             {0, 0, view->GetHoldingAreaTargetRotation(slot)}, d, delay));
    // The scale runs in two parts that join without a jump: the first ends at the value the second
    // starts from, and the second is delayed by `up` so that it begins just then, settling at the
    // holding-area scale.
    sequence.AddTweener(Scale(*o, scale * (1 / SCALE_UP_INITIAL_DIVISOR_TO_HOLDING),
                              scale * SCALE_DOWN_MULTIPLIER_TO_HOLDING, up, delay));
    sequence.AddTweener(
        Scale(*o, scale * SCALE_DOWN_MULTIPLIER_TO_HOLDING, scale, down, delay + up));
    PlayJigsawPiecesFromFooterBoxToHoldingSounds(delay);
}

void KVTJigsawScreenController::PlayJigsawPiecesFromFooterBoxToHoldingSounds(float delay) {
    // The next of each list's recordings in a shuffled order, so that a
    // group of pieces does not repeat one sound.
    auto next = [](const std::vector<std::string>& hooks) {
        return KVT::Extensions::GetNextRandomElement(hooks, true, false);
    };
    if (!pieceEjectedFromPuzzleBox.empty())
        piecesFlyingToHoldingAreaSounds.push_back(
            PlaySoundAfter(next(pieceEjectedFromPuzzleBox), delay));
    if (!pieceEjectedFromPuzzleBoxLands.empty())
        piecesFlyingToHoldingAreaSounds.push_back(PlaySoundAfter(
            next(pieceEjectedFromPuzzleBoxLands), delay + FLYING_PUZZLE_DURATION_TO_HOLDING));
}

// Grows and shrinks the box once, with the new count appearing at the moment the box is largest.
// Without a box the count is set and `onComplete` runs immediately, without waiting for `delay`.
void KVTJigsawScreenController::AnimateBouncePuzzleBoxUI(float delay, std::int32_t count,
                                                         std::function<void()> onComplete) {
    auto* box = currentlyDisplayedElement ? currentlyDisplayedElement->GetPuzzleBoxObjectTransform()
                                          : nullptr;
    if (!box) {
        SetAwardedPiecesNotifications(count);
        if (onComplete) onComplete();
        return;
    }
    const Vector3 b = box->GetTransform().LocalScale();
    const float d = SCALE_DURATION_GIFT_BOX;
    Engine::Handle<Engine::Component> self(this);
    auto grow = Scale(*box, b, b * SCALE_UP_MULTIPLIER_GIFT_BOX, d, delay, [self, count] {
        if (auto* s = static_cast<KVTJigsawScreenController*>(self.Get()))
            s->SetAwardedPiecesNotifications(count);
    });
    // Offset by `d` so that it starts when the growth ends, from the same enlarged scale, and
    // returns to the scale read above.
    auto shrink =
        Scale(*box, b * SCALE_UP_MULTIPLIER_GIFT_BOX, b, d, delay + d, std::move(onComplete));
    auto* m = EventsManager();
    auto* view = ProgressView();
    // With auto placement off the bounce joins the transfer's shared sequence and starts with it.
    // Otherwise it gets a sequence of its own, which is started here at once.
    if (view && !m->IsAutoPlacementEnabled()) {
        view->puzzlePiecesFlyingToHoldingAreaSequenceController->AddTweener(grow);
        view->puzzlePiecesFlyingToHoldingAreaSequenceController->AddTweener(shrink);
        return;
    }
    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    sequence->AddTweener(grow);
    sequence->AddTweener(shrink);
    if (view)
        KVTJigsawEventProgressView::AddSequence(
            view->puzzlePiecesAnimatingFromPuzzleBoxToBoardSequenceControllers, sequence);
    sequence->StartSequence();
}

// ---------------------------------------------------------------------------
// Auto placement

void KVTJigsawScreenController::AutoAnimatePiecesFromAwardedBoxToBoard(
    bool animated, std::function<void()> onComplete) {
    // While a batch or the emptying of the holding area is running, the call is ignored and
    // `onComplete` is not called. The flag therefore has to be cleared before a follow-up batch is
    // requested.
    if (isAutoAnimatingPiecesToBoardArea) return;
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    auto* data = a ? a->GetCurrentPuzzleData() : nullptr;
    if (!data) return;
    // A copy, because the cleanup of each flight erases its piece from the puzzle's own pending
    // list.
    const std::vector<std::int32_t> pending = data->pending();
    const auto count = static_cast<std::int32_t>(pending.size());
    // The box shows what is pending in the event and not just in this puzzle: with 2 pieces here
    // and a total of 5, it counts 4, then 3.
    const std::int32_t total = a->GetTotalPendingAwardedPieces();
    puzzlePiecesAutoPlacedCounter += count;
    const std::int32_t c = a->currentPuzzleIndex;
    // Input off for the batch, given back when its last piece is down (or,
    // with batches overlapping, the last one's).
    if (count > 0 && autoPlacementBatches_++ == 0) DisableUIInput(AUTO_PLACEMENT_INPUT_FLOW);
    // Shared by the flights of the batch, so it runs at each landing. The delayed part looks the
    // event up afresh, updates the progress first and only then decides between the finished
    // puzzle and a usable play button.
    auto arrived = [this, onComplete] {
        SetScreenInteractable(false);
        After(AUTO_PLACED_PROGRESS_DELAY, [this, onComplete] {
            auto* mm = Manager();
            auto aa = mm ? mm->activeEvent() : nullptr;
            if (!aa) return;
            aa->UpdateEventProgress();
            const auto* p = aa->GetCurrentPuzzleData();
            if (p && p->IsPuzzleCompleted()) {
                CreatePuzzleCompletedEffectIfMissing();
                OnPuzzleCompleted();
            } else {
                SetPlayButtonEnabled(true, false);
            }
            if (onComplete) onComplete();
        });
    };
    for (std::int32_t i = 0; i < count; ++i)
        AnimateJigsawPiecesFromFooterBoxToBoard(c, pending[static_cast<std::size_t>(i)], i, total,
                                                i == count - 1, arrived);
    if (!animated) {
        if (auto* view = ProgressView()) view->PositionPuzzlePieces();
        RefreshAwardedPiecesNotifications();
    }
}

void KVTJigsawScreenController::AnimateJigsawPiecesFromFooterBoxToBoard(
    std::int32_t c, std::int32_t piece, std::int32_t position, std::int32_t pendingTotal, bool last,
    std::function<void()> onArrived) {
    auto* view = ProgressView();
    const auto* pieces = view ? view->GetPieceObjectsForPuzzleIndex(c) : nullptr;
    Engine::Object* o = pieces && piece >= 0 && piece < static_cast<std::int32_t>(pieces->size())
                            ? (*pieces)[static_cast<std::size_t>(piece)].Get()
                            : nullptr;
    if (!o) {  // the piece stays pending; a batch whose last piece it is ends here
        if (last) EndAutoPlacementBatch();
        return;
    }
    isAutoAnimatingPiecesToBoardArea = true;
    const float d = FLYING_PUZZLE_TO_BOARD_DURATION;
    // The delay grows by one full flight per position, so a piece leaves as the one before it
    // lands.
    const float delay = static_cast<float>(position) * d;
    AnimateBouncePuzzleBoxUI(delay, pendingTotal - position - 1, {});
    // Taken out without being tappable, since the piece is already on its way to its final place.
    Vector3 from = TakePieceOutOfBox(*o, false);
    from.z = -0.5f;
    Vector3 to = view->GetPuzzleTargetPosition(c, piece);
    to.z = -0.5f;
    Vector3 angles = o->GetTransform().LocalEulerAngles();
    const Vector3 upright = UprightFrom(angles);
    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    Engine::Handle<Engine::Component> self(this);
    sequence->AddTweener(Move(*o, from, to, d, delay, Easing::QuadOut,
                              [handle = o->GetHandle(), self, c, piece, onArrived] {
                                  if (auto* p = handle.Get()) {
                                      const Vector3 q = p->GetTransform().LocalPosition();
                                      p->GetTransform().SetLocalPosition({q.x, q.y, 0});
                                  }
                                  if (auto* mm = Manager(); mm && mm->jigsawProgressView)
                                      mm->jigsawProgressView->PlayPiecePlacedEffect(c, piece);
                                  // Called with no delay, because this already is the moment of
                                  // landing.
                                  if (auto* s = static_cast<KVTJigsawScreenController*>(self.Get()))
                                      s->PlayPuzzlePieceToBoardSounds(0);
                                  if (onArrived) onArrived();
                              }));
    sequence->AddTweener(Turn(*o, angles, upright, d, delay));
    sequence->AddTweener(Scale(*o, {1, 1, 1}, view->GetPuzzleTargetScale(c), d, delay));
    // The piece counts as placed once its flight is over or cut short.
    sequence->onSequenceCleanup = [self, c, piece, last](bool, bool) {
        auto* mm = Manager();
        auto a = mm ? mm->activeEvent() : nullptr;
        if (auto* data = a ? a->GetPuzzleDataForIndex(c) : nullptr) {
            // The lists change before the progress is updated and before the toggle reads it
            // below; in another order the toggle would miss this piece. This part also comes
            // before the controller is looked up, so the piece is recorded as placed even if the
            // screen has gone.
            std::erase(data->pending(), piece);
            data->placed().insert(piece);
            a->UpdateEventProgress();
        }
        auto* s = static_cast<KVTJigsawScreenController*>(self.Get());
        if (s && a && s->currentlyDisplayedElement) {
            const auto* data = a->GetPuzzleDataForIndex(c);
            s->currentlyDisplayedElement->UpdatePuzzleToggleProgress(
                c, false, true, data ? data->GetPuzzleProgress() : 0);
        }
        if (s && last) s->EndAutoPlacementBatch();
    };
    KVTJigsawEventProgressView::AddSequence(
        view->puzzlePiecesAnimatingFromPuzzleBoxToBoardSequenceControllers, sequence);
    sequence->StartSequence();
}

// Closes one batch. With two overlapping batches the count goes from 2 to 1 and input stays
// locked, then from 1 to 0 and the lock is given back. The test for a positive count keeps an
// extra call from taking it below zero or unlocking twice.
void KVTJigsawScreenController::EndAutoPlacementBatch() {
    isAutoAnimatingPiecesToBoardArea = false;
    if (autoPlacementBatches_ > 0 && --autoPlacementBatches_ == 0)
        EnableUIInput(AUTO_PLACEMENT_INPUT_FLOW);
    SetScreenInteractable(true);
}

// ---------------------------------------------------------------------------
// The auto-placement switch

void KVTJigsawScreenController::OnAutoPlacementToggleValueChanged(bool on) {
    auto* m = EventsManager();
    if (!m) return;
    DisableUIInput(SWITCH_INPUT_FLOW);
    SetScreenInteractable(false);
    ForEachLayout([](KVTJigsawScreenElements& e) { e.SetPlayButtonFlashing(false); });
    // Compares with the manager's old switch state, so it must run before SetAutoPlacementEnabled
    // below. Only a real change from off to on empties the holding area; in that case the input
    // lock is given back by the flow that is started here.
    if (m->firebaseAutoPlacementFeatureAvailable && on && !m->isAutoPlacementToggledOn) {
        HandleAutoPlacementToggleOnAnimationsIfAny();
    } else {
        EnableUIInput(SWITCH_INPUT_FLOW);
        SetScreenInteractable(true);
    }
    m->SetAutoPlacementEnabled(on);
    // The switch is drawn from the state the manager reports after the change, which need not
    // equal `on`.
    if (currentlyDisplayedElement)
        currentlyDisplayedElement->UpdateAutoPlacementToggleState(m->IsAutoPlacementEnabled());
}

void KVTJigsawScreenController::HandleAutoPlacementToggleOnAnimationsIfAny() {
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    if (!a) return;
    const std::vector<std::int32_t> held = a->GetPiecesInHoldingArea();
    const auto* data = a->GetCurrentPuzzleData();
    const std::int32_t pendingHere = data ? data->NumPending() : 0;
    if (held.empty()) {
        EnableUIInput(SWITCH_INPUT_FLOW);
        SetScreenInteractable(true);
        return;
    }
    // Set for the whole emptying: it silences the tap sounds and keeps a batch from the box from
    // starting in between.
    isAutoAnimatingPiecesToBoardArea = true;
    const std::int32_t c = a->currentPuzzleIndex;
    const auto* pieces =
        ProgressView() ? ProgressView()->GetPieceObjectsForPuzzleIndex(c) : nullptr;
    // Runs once, after the last held piece has left or when a piece has no object. If more pieces
    // wait in the box, it allows one flight time for the held piece to land before the batch
    // starts.
    auto finish = [this, pendingHere] {
        if (pendingHere > 0) {
            After(FLYING_PUZZLE_TO_BOARD_DURATION, [this] {
                // Cleared first, because AutoAnimatePiecesFromAwardedBoxToBoard returns at once
                // while it is set. The switch's lock is released only after that call, when the
                // batch has taken its own, so input does not open between the two.
                isAutoAnimatingPiecesToBoardArea = false;
                AutoAnimatePiecesFromAwardedBoxToBoard(true, {});
                EnableUIInput(SWITCH_INPUT_FLOW);
            });
        } else {
            isAutoAnimatingPiecesToBoardArea = false;
            EnableUIInput(SWITCH_INPUT_FLOW);
            SetScreenInteractable(true);
        }
    };
    for (std::size_t i = 0; i < held.size(); ++i) {
        const std::int32_t piece = held[i];
        if (!pieces || piece >= static_cast<std::int32_t>(pieces->size())) {
            // The rest cannot fly; input comes back all the same.
            finish();
            return;
        }
        const bool lastOne = i + 1 == held.size();
        // Held pieces leave one flight time apart: three of them go at 0, 1 and 2 durations. Each
        // goes through the view's tap handler, the route of a piece tapped by hand, and `finish`
        // follows the last even if the view has gone.
        After(static_cast<float>(i) * FLYING_PUZZLE_TO_BOARD_DURATION,
              [this, c, piece, lastOne, finish] {
                  if (auto* mm = Manager(); mm && mm->jigsawProgressView)
                      mm->jigsawProgressView->OnPuzzlePieceTapped(c, piece);
                  if (lastOne) finish();
              });
    }
}

// ---------------------------------------------------------------------------
// The first-piece pointer

bool KVTJigsawScreenController::AttemptToShowPiecePointer() {
    // Removing the old pointer first keeps at most one alive, and a call that then returns false
    // leaves none behind.
    DismissPiecePointer();
    auto* m = EventsManager();
    if (!m || !m->ShouldShowJigsawPointer()) return false;
    auto* view = ProgressView();
    auto a = m->activeEvent();
    if (!view || !a) return false;
    auto pointer = GetWorld().GetResources().Load<Engine::ObjectTemplate>(
        m->jigsawServices.PathOf("jigsawPointer", jigsawPointer));
    Engine::Object* o = pointer ? GetWorld().Instantiate(*pointer, &view->GetObject()) : nullptr;
    if (!o) return false;
    const std::int32_t c = a->currentPuzzleIndex;
    o->SetActive(true);
    // Placed on the first holding slot of the current puzzle and given the scale of a held piece
    // there.
    o->GetTransform().SetLocalPosition(view->GetHoldingAreaTargetPosition(c, 0));
    o->GetTransform().SetLocalScale(view->GetHoldingAreaTargetScale(c));
    piecePointer = o->GetHandle();
    // Disabled only once the pointer really exists, so that no early return leaves the button off.
    // OnPieceTapped enables it again after the first piece has landed.
    SetPlayButtonEnabled(false, false);
    return true;
}

void KVTJigsawScreenController::DismissPiecePointer() {
    // The handle yields nothing if no pointer was made or it has already been destroyed, so this
    // can be called at any time, and repeatedly.
    if (auto* o = piecePointer.Get()) GetWorld().Destroy(*o);
    piecePointer = nullptr;
}

}  // namespace KVT::Events::Jigsaw
