/*
 * Animates one layout of the popup: pictures scale in within their slots, then each slot's
 * container flies to the events button. Configure resets the counters and fills the slots, and
 * PreparePuzzlePiecesAndAnimate sets how many fly and starts a chain in which each flight's timer
 * launches the next. A landing pulses the button and updates its count; the end of the last pulse
 * runs the caller's action, which in a doubled collection starts the second round. The collect
 * list owns the flights, and their callbacks hold only weak references, so emptying it silences
 * them.
 */
#include "events/jigsaw/KVTJigsawPieceEarnedElements.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "events/jigsaw/KVTJigsawAnimationParameters.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Events::Jigsaw {

namespace {

using Engine::Vector3;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
using Style = KVT::UI::KVTTweenerBase::PlayStyle;
using Sequence = KVTJigsawPieceEarnedElements::Sequence;

KVTJigsawEventsManager* Manager() {
    return KVTJigsawEventsManager::instance();
}

const KVTJigsawAnimationParameters& Parameters() {
    static const KVTJigsawAnimationParameters defaults;
    auto* m = Manager();
    // The static defaults let callers hold a reference without a null check, even when no manager
    // exists.
    return m ? m->animationParameters : defaults;
}

void PlaySound(std::string_view hook) {
    if (auto* m = Manager()) m->jigsawServices.PlaySound(hook);
}

// A step of a flight's sequence that only waits `delay` seconds, then runs
// `action` unless the sequence was cancelled first.
KVT::UI::KVTTweenerPtr After(float delay, std::function<void()> action) {
    return std::make_shared<KVT::UI::KVTGenericTweener>(delay, std::move(action));
}

// A rectangle's width and height in world units.
Engine::Vector2 WorldSize(const Engine::UI::RectTransform& rect) {
    // Size is in local units, so the accumulated scale is applied: 100 wide at scale 0.5 is 50 in
    // the world. This makes a piece and the button comparable although their parents differ.
    const Vector3 scale = rect.GetObject().GetTransform().LossyScale();
    const Engine::Vector2 size = rect.Size();
    return {size.x * scale.x, size.y * scale.y};
}

}  // namespace

void KVTJigsawPieceEarnedElements::DescribeFields(
    Engine::FieldTable<KVTJigsawPieceEarnedElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTJigsawPieceEarnedElements;
    // The two lists run in parallel: entry i of puzzleImages is the picture shown in entry i of
    // puzzleImagesContainers, so their order in the data must match.
    t.Field("puzzleImagesContainers", &E::puzzleImagesContainers)
        .Field("puzzleImages", &E::puzzleImages)
        .Field("doubleText", &E::doubleText)
        .Field("pieceEarnedText", &E::pieceEarnedText);
}

Engine::UI::RectTransform* KVTJigsawPieceEarnedElements::GetPuzzlePieceContainer(
    const Engine::UI::RawImage& image) {
    const Engine::Object* parent = image.GetObject().Parent();
    return parent ? Engine::UI::RectTransform::Of(*parent) : nullptr;
}

Engine::UI::RectTransform* KVTJigsawPieceEarnedElements::SlotContainer(std::size_t slot) const {
    // The picture's own parent is preferred and the listed container is the fallback. The result
    // may be null, which AnimatePuzzlePiece accepts.
    if (slot < puzzleImages.size())
        if (auto* image = puzzleImages[slot].Get())
            if (auto* c = GetPuzzlePieceContainer(*image)) return c;
    return slot < puzzleImagesContainers.size() ? puzzleImagesContainers[slot].Get() : nullptr;
}

Engine::Vector2 KVTJigsawPieceEarnedElements::GetCenterInLocalSpace(
    const Engine::UI::RectTransform& rect) {
    const Engine::Vector2 size = rect.Size();
    const Engine::Vector2 pivot = rect.Pivot();
    // The offset from pivot to middle: a 100 by 40 rectangle with its pivot at (0, 0) gives (50,
    // 20), and one with its pivot at (0.5, 0.5) gives (0, 0).
    return {size.x / 2 - pivot.x * size.x, size.y / 2 - pivot.y * size.y};
}

Engine::UI::RectTransform* KVTJigsawPieceEarnedElements::GetEventButtonRectTransform() const {
    auto* m = Manager();
    const auto& lookup = m ? m->jigsawServices.playfieldButtonContainer : nullptr;
    // Null is an ordinary result when there is no manager or no lookup; AnimatePuzzlePiece then
    // ends the collection.
    return lookup ? lookup() : nullptr;
}

void KVTJigsawPieceEarnedElements::Configure(
    const std::vector<std::shared_ptr<Engine::Texture>>& pictures, std::int32_t piecesPerGame) {
    defaultNumPiecesToAward = piecesPerGame;
    // Both counters run on through the two rounds of a doubled collection, so this is the one
    // place where they return to 0.
    piecesAwardedCounter = 0;
    pieceIndex = 0;
    HidePuzzlePieces();
    transitionInSequenceController = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    puzzleCollectSequenceControllerList.clear();
    puzzleImagePositions.clear();
    puzzleImageRotations.clear();
    ShowPicturesInSlots(pictures, true);
}

void KVTJigsawPieceEarnedElements::ShowPicturesInSlots(
    const std::vector<std::shared_ptr<Engine::Texture>>& pictures, bool noneWhenTooMany) {
    // At configuration more pictures than slots show none (the flights run
    // all the same); the extra pieces fill the slots they find.
    const bool show =
        !pictures.empty() && (!noneWhenTooMany || pictures.size() <= puzzleImagesContainers.size());
    // Each slot is switched on or off, so none keeps an earlier state: 3 pictures in 4 slots show
    // slots 0 to 2 and hide slot 3. Five pictures in 4 slots show none at configuration, but as
    // extra pieces the first four appear.
    for (std::size_t i = 0; i < puzzleImagesContainers.size(); ++i) {
        auto* c = puzzleImagesContainers[i].Get();
        if (!c) continue;
        const bool shown = show && i < pictures.size();
        c->GetObject().SetActive(shown);
        if (shown && i < puzzleImages.size())
            if (auto* image = puzzleImages[i].Get()) image->SetTexture(pictures[i]);
    }
}

// The completion hangs on the container tweens alone, so it runs once for each container, hidden
// ones included, and the caller must bear repeats. The scaling of the whole view reports nothing.
void KVTJigsawPieceEarnedElements::AnimateShowView(std::function<void()> onTransitionDone) {
    const auto& p = Parameters();
    if (!transitionInSequenceController)
        transitionInSequenceController = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    auto& sequence = *transitionInSequenceController;
    Engine::Handle<KVTJigsawPieceEarnedElements> self(this);
    for (auto& h : puzzleImagesContainers)
        if (auto* c = h.Get())
            sequence.AddTweener(std::make_shared<KVT::UI::KVTScaleTweener>(
                Vector3{}, Vector3{1, 1, 1}, &c->GetObject(), false,
                p.transitionPuzzleScaleUp.duration, 0.0f, Easing::Linear,
                [self, onTransitionDone] {
                    if (self.Get() && onTransitionDone) onTransitionDone();
                },
                Style::Once, CurveOf(p.transitionPuzzleScaleUp)));
    sequence.AddTweener(std::make_shared<KVT::UI::KVTScaleTweener>(
        Vector3{}, Vector3{1, 1, 1}, &GetObject(), false, p.transitionViewScaleUp.duration));
    sequence.StartSequence();
}

void KVTJigsawPieceEarnedElements::PreparePuzzlePiecesAndAnimate(std::function<void()> action,
                                                                 std::int32_t count,
                                                                 bool secondSequence,
                                                                 bool doubled) {
    numberOfAwardedPieces = count;
    // This is the last slot index of the round. With count 4 and 2 pieces per game, the first
    // round gives min(3, 1) = 1, so slots 0 and 1 fly; after two landings the second gives min(1,
    // 1) = 1, two more. A count of 0 gives -1.
    maxPieceIndex = std::min(count - 1 - piecesAwardedCounter, defaultNumPiecesToAward - 1);
    // Positions are recorded before any container moves, as the second round starts from them. A
    // missing container still adds a zero entry, so the indices stay aligned with the slots.
    if (!secondSequence) {
        puzzleImagePositions.clear();
        puzzleImageRotations.clear();
        for (auto& h : puzzleImagesContainers) {
            auto* c = h.Get();
            puzzleImagePositions.push_back(c ? c->GetObject().GetTransform().Position()
                                             : Vector3{});
            puzzleImageRotations.push_back(c ? c->GetObject().GetTransform().EulerAngles()
                                             : Vector3{});
        }
    } else {
        // The extra pieces start where the first ones did, whole: what is
        // left of the first set's flights (a shrink or fade outlasting its
        // landing) stops here rather than pull them back.
        for (auto& s : std::exchange(puzzleCollectSequenceControllerList, {}))
            if (s) s->CancelSequence(false, false, false);
        for (std::size_t i = 0;
             i < puzzleImagesContainers.size() && i < puzzleImagePositions.size(); ++i)
            if (auto* c = puzzleImagesContainers[i].Get()) {
                auto& t = c->GetObject().GetTransform();
                t.SetPosition(puzzleImagePositions[i]);
                t.SetEulerAngles(puzzleImageRotations[i]);
                // A completed flight leaves its container at the button's size with a z scale of
                // 0, and faded out if it has a canvas group; without this reset the extra pieces
                // would start that way.
                t.SetLocalScale({1, 1, 1});
                if (auto* g = c->GetObject().Find<Engine::UI::CanvasGroup>()) g->SetAlpha(1);
            }
        PlaySound("winningSequencePuzzlePieceShowPiecesDoubled");
    }
    if (maxPieceIndex < 0) {
        // No slot to fly: the sequence has nothing to wait for.
        if (action) action();
        return;
    }
    AnimateMultiplePiecesRecursively(0, std::move(action), doubled, secondSequence);
}

void KVTJigsawPieceEarnedElements::OnCollectDoublePieces(std::function<void()> action,
                                                         std::int32_t count,
                                                         const PieceLists& lists) {
    // The count already covers both rounds, so the button's offset does not reach 0 between them.
    // The first round's completion starts the second, and the caller's action is passed on to that
    // one. The lists are captured by value because the completion runs long after this call
    // returns.
    Engine::Handle<KVTJigsawPieceEarnedElements> self(this);
    PreparePuzzlePiecesAndAnimate(
        [self, action, count, lists] {
            auto* e = self.Get();
            if (!e) return;
            auto* m = Manager();
            auto event = m ? m->activeEvent() : nullptr;
            if (!event) {
                if (action) action();
                return;
            }
            // List k holds the extra pieces of puzzle (current + k).
            std::vector<std::shared_ptr<Engine::Texture>> pictures;
            // The lists are flattened in order, one picture per slot: with current puzzle 2, lists
            // {4} and {9} put piece 4 of puzzle 2 in slot 0 and piece 9 of puzzle 3 in slot 1.
            for (std::size_t k = 0; k < lists.size(); ++k)
                for (std::int32_t piece : lists[k])
                    pictures.push_back(m->RenderPiecePreview(
                        event->currentPuzzleIndex + static_cast<std::int32_t>(k), piece));
            e->ShowPicturesInSlots(pictures, false);
            e->PreparePuzzlePiecesAndAnimate(action, count, true, true);
        },
        count, false, true);
}

void KVTJigsawPieceEarnedElements::AnimateMultiplePiecesRecursively(std::int32_t index,
                                                                    std::function<void()> action,
                                                                    bool doubled,
                                                                    bool secondSequence) {
    // The chain ends here. Each call launches one flight and returns; the next call comes from
    // that flight's timer rather than from its landing, so several pieces can be in the air
    // together.
    if (index > maxPieceIndex) return;
    const auto& p = Parameters();
    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    const bool last = index == maxPieceIndex;
    // The label belongs to the first round of a doubled collection and waits for the last piece,
    // just before the extra ones appear.
    if (doubled && !secondSequence && last)
        if (auto* label = doubleText.Get()) {
            // The doubling label rises and fades while the last piece flies.
            const float y = p.collect2XTextYPosition;
            const float d = p.showCollect2XText.duration;
            const float at = p.GetCollectPuzzleTimer();
            sequence->AddTweener(
                std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(1.0f, 0.0f, label, d, at));
            sequence->AddTweener(std::make_shared<KVT::UI::KVTPositionTweener>(
                Vector3{0, -y, 0}, Vector3{0, y, 0}, &label->GetObject(), false, d, at));
        }
    Engine::Handle<KVTJigsawPieceEarnedElements> self(this);
    // The third argument continues the chain and the fourth ends the round; only the last flight
    // passes the action on, so it runs once per round.
    AnimatePuzzlePiece(
        SlotContainer(static_cast<std::size_t>(index)), sequence,
        [self, index, action, doubled, secondSequence] {
            if (auto* e = self.Get())
                e->AnimateMultiplePiecesRecursively(index + 1, action, doubled, secondSequence);
        },
        [last, action] {
            if (last && action) action();
        });
}

void KVTJigsawPieceEarnedElements::AnimatePuzzlePiece(Engine::UI::RectTransform* container,
                                                      const Sequence& sequence,
                                                      std::function<void()> onPositionStep,
                                                      std::function<void()> onComplete) {
    // The button is looked up for every flight, so one that disappears between two pieces is
    // noticed at the next launch.
    auto* button = GetEventButtonRectTransform();
    if (!button) {
        // Nowhere to fly: the piece counts as complete, and the popup ends
        // rather than wait for pieces that cannot come.
        if (onButtonMissing)
            onButtonMissing();
        else if (onComplete)
            onComplete();
        return;
    }
    const auto& p = Parameters();
    const auto& move = p.collectPuzzlePosition;
    const Engine::Vector2 centre = GetCenterInLocalSpace(*button);
    // The middle is converted to world space, so the piece lands on the button's centre wherever
    // its pivot lies.
    const Vector3 target =
        button->GetObject().GetTransform().TransformPoint({centre.x, centre.y, 0});
    // The callbacks reach the flight weakly: once the collect list has let
    // it go (the popup finished) nothing of it runs any more.
    const std::weak_ptr<KVT::UI::KVTTweenSequenceController> flight = sequence;
    const float s = p.playfieldButtonScaleUpScale;
    // The pulse is built now but started by the landing, and its end is what reports the flight
    // complete. The round's action therefore waits until the button has settled after the last
    // piece.
    auto pulse = std::make_shared<KVT::UI::KVTScaleTweener>(
        Vector3{1, 1, 1}, Vector3{s, s, s}, &button->GetObject(), false,
        p.playfieldButtonPulse.duration, 0.0f, Easing::Linear,
        [flight, onComplete] {
            if (!flight.expired() && onComplete) onComplete();
        },
        Style::PingPongOnce);
    Engine::Handle<KVTJigsawPieceEarnedElements> self(this);
    auto landing = [self, flight, pulse] {
        // A flight already dropped from the collect list must neither pulse the button nor change
        // its count.
        if (flight.expired()) return;
        pulse->Start();
        if (auto* e = self.Get()) e->LandPiece();
    };
    if (Engine::Object* o = container ? &container->GetObject() : nullptr) {
        auto& t = o->GetTransform();
        const Vector3 from = t.Position();
        sequence->AddTweener(std::make_shared<KVT::UI::KVTPositionTweener>(
            Vector3{from.x, from.y, 1}, Vector3{target.x, target.y, 1}, o, true, move.duration,
            move.delay, Easing::Linear, landing));
        // Shrunk to the button's size as it arrives.
        const Engine::Vector2 piece = WorldSize(*container), goal = WorldSize(*button);
        // A piece 200 wide and a button 50 wide give 0.25. A piece of zero size gives 1 and so
        // avoids the division.
        auto ratio = [](float to, float of) { return of > 0 ? to / of : 1.0f; };
        sequence->AddTweener(std::make_shared<KVT::UI::KVTScaleTweener>(
            Vector3{1, 1, 1}, Vector3{ratio(goal.x, piece.x), ratio(goal.y, piece.y), 0}, o, false,
            p.collectPuzzleScale.duration, 0.0f, Easing::Linear,
            KVT::UI::KVTTweenerBase::OnTweenCompletedCallback{}, Style::Once,
            CurveOf(p.collectPuzzleScale)));
        auto turn = std::make_shared<KVT::UI::KVTRotationTweener>(
            t.EulerAngles(), Vector3{0, 0, 180}, o, true, move.duration, move.delay);
        turn->SetQuaternionInterpolationEnabled(true);
        sequence->AddTweener(turn);
        // The fade is optional and lasts as long as the move but has its own delay, so it outlasts
        // the landing whenever FADE_OUT_DELAY is greater than move.delay.
        if (auto* group = o->Find<Engine::UI::CanvasGroup>())
            sequence->AddTweener(std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
                1.0f, 0.0f, group, move.duration, FADE_OUT_DELAY));
    } else {
        // A slot the layout lacks flies unseen: its timing and landing stay.
        sequence->AddTweener(After(move.delay + move.duration, landing));
    }
    // This timer launches the next piece. It is added outside the branch above, so a missing
    // container does not break the chain.
    sequence->AddTweener(After(p.GetCollectPuzzleTimer(), [flight, onPositionStep] {
        if (!flight.expired() && onPositionStep) onPositionStep();
    }));
    sequence->AddTweener(
        After(move.delay, [] { PlaySound("winningSequencePuzzlePieceAwardedFlyingDown"); }));
    // The list's reference keeps the flight alive once the caller's is gone; without it the
    // expired checks would drop the landing, the next piece and the completion.
    puzzleCollectSequenceControllerList.push_back(sequence);
    sequence->StartSequence();
}

void KVTJigsawPieceEarnedElements::LandPiece() {
    if (auto* m = Manager()) {
        const auto& sounds = m->landingSounds;
        // Later landings repeat the last sound: with 3 sounds, the landing at pieceIndex 5 uses
        // min(5, 2) = 2. The index is read before it is raised below, so the first landing plays
        // sound 0.
        if (!sounds.empty())
            PlaySound(sounds[std::min(static_cast<std::size_t>(pieceIndex), sounds.size() - 1)]);
    }
    // The offset below uses the raised index: of 4 pieces, the first landing gives 1 - 4 = -3 and
    // the fourth gives 0.
    ++pieceIndex;
    ++piecesAwardedCounter;
    // The button's count rises by one per landing and is whole at the last.
    if (auto* m = Manager()) m->SetBadgeNumberOffset(pieceIndex - numberOfAwardedPieces);
}

void KVTJigsawPieceEarnedElements::CancelAnimationTweeners() {
    // A transition still running ends through its completions, so the
    // button shows; the flights stop where they are.
    if (auto transition = transitionInSequenceController)
        transition->CancelSequence(false, true, false);
    // The list is emptied before the first cancel, so a repeated call finds no flights left to
    // cancel.
    for (auto& s : std::exchange(puzzleCollectSequenceControllerList, {}))
        if (s) s->CancelSequence(false, false, false);
}

void KVTJigsawPieceEarnedElements::HidePuzzlePieces() {
    // The containers are only deactivated and keep their textures; ShowPicturesInSlots switches on
    // the ones it needs again.
    for (auto& h : puzzleImagesContainers)
        if (auto* c = h.Get()) c->GetObject().SetActive(false);
}

void KVTJigsawPieceEarnedElements::HideTitle() {
    if (auto* o = pieceEarnedText.Get()) o->SetActive(false);
}

void KVTJigsawPieceEarnedElements::OnDestroyed() {
    // Here, unlike in CancelAnimationTweeners, the transition is cancelled without its completions
    // and its controller is released, so a layout being destroyed does not report itself as shown.
    if (auto transition = std::exchange(transitionInSequenceController, nullptr))
        transition->CancelSequence(false, false, false);
    for (auto& s : std::exchange(puzzleCollectSequenceControllerList, {}))
        if (s) s->CancelSequence(false, false, false);
}

}  // namespace KVT::Events::Jigsaw
