#pragma once
// One layout of the piece-earned popup: a container and a picture per piece
// slot, the title and the doubling label. It scales its pieces in, then flies
// them one after another into the in-game events button: each flight is one
// tween sequence that moves its container to the button's centre, shrinks it
// to the button's size, turns and fades it, and lands with the button's
// pulse; the next piece starts when the flight is part way.
//
// Data fields: those of the layout element base, "puzzleImagesContainers"
// (RectTransform ids, each with a CanvasGroup to fade), "puzzleImages"
// (RawImage ids), "doubleText" (CanvasGroup id), "pieceEarnedText" (object id).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace Engine {
class Texture;
namespace UI {
class CanvasGroup;
class RawImage;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace KVT::Events::Jigsaw {

class KVTJigsawPieceEarnedElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using Sequence = std::shared_ptr<KVT::UI::KVTTweenSequenceController>;
    using PieceLists = std::vector<std::vector<std::int32_t>>;
    // A flying piece starts fading this long after it leaves.
    static constexpr float FADE_OUT_DELAY = 0.5f;

    static void DescribeFields(Engine::FieldTable<KVTJigsawPieceEarnedElements>& t);

    // Hides every slot, starts afresh and shows the pictures (none when there
    // are more than slots).
    void Configure(const std::vector<std::shared_ptr<Engine::Texture>>& pictures,
                   std::int32_t piecesPerGame);
    // Scales every container and the whole layout in; `onTransitionDone`
    // runs once per container as its scale ends.
    void AnimateShowView(std::function<void()> onTransitionDone);
    // Flies the pieces of one sequence, one after another; `action` runs
    // when the last has landed and its pulse has ended.
    void PreparePuzzlePiecesAndAnimate(std::function<void()> action, std::int32_t count,
                                       bool secondSequence, bool doubled);
    // The doubled collection: the first set flies with the doubling label,
    // then the pictures of the extra pieces (`lists`, one per puzzle from the
    // current one) take the slots and fly; `action` runs at the end.
    void OnCollectDoublePieces(std::function<void()> action, std::int32_t count,
                               const PieceLists& lists);
    // Flies slot `index`; the next slot follows at the position step.
    void AnimateMultiplePiecesRecursively(std::int32_t index, std::function<void()> action,
                                          bool doubled, bool secondSequence);
    // One flight into the button: `onPositionStep` when the next piece may
    // start, `onComplete` when the button's pulse of its landing has ended.
    // Without a container (a slot the layout lacks) only its timing runs.
    void AnimatePuzzlePiece(Engine::UI::RectTransform* container, const Sequence& sequence,
                            std::function<void()> onPositionStep, std::function<void()> onComplete);
    // Cancels the transition (its completions run) and the flights (theirs
    // do not) and empties the collect list.
    void CancelAnimationTweeners();
    void HidePuzzlePieces();
    void HideTitle();
    bool IsCollectionAnimationPlaying() const {
        return !puzzleCollectSequenceControllerList.empty();
    }
    // The in-game events button's current container, none without it.
    Engine::UI::RectTransform* GetEventButtonRectTransform() const;
    // The middle of the rectangle in its own space.
    static Engine::Vector2 GetCenterInLocalSpace(const Engine::UI::RectTransform& rect);
    // The container a picture flies in: its parent.
    static Engine::UI::RectTransform* GetPuzzlePieceContainer(const Engine::UI::RawImage& image);

    std::vector<Engine::Handle<Engine::UI::RectTransform>> puzzleImagesContainers;
    std::vector<Engine::Handle<Engine::UI::RawImage>> puzzleImages;
    Engine::Handle<Engine::UI::CanvasGroup> doubleText;
    Engine::Handle<Engine::Object> pieceEarnedText;
    std::vector<Engine::Vector3> puzzleImagePositions;
    std::vector<Engine::Vector3> puzzleImageRotations;
    std::int32_t numberOfAwardedPieces = 0;
    std::int32_t pieceIndex = 0;
    std::int32_t defaultNumPiecesToAward = 1;
    std::int32_t maxPieceIndex = -1;
    std::int32_t piecesAwardedCounter = 0;
    Sequence transitionInSequenceController;
    std::vector<Sequence> puzzleCollectSequenceControllerList;

    // Set by the controller: a flight that finds no button container to go
    // to ends the popup, which could otherwise never finish its sequence.
    std::function<void()> onButtonMissing;

protected:
    void OnDestroyed() override;

private:
    // The container of slot i: its picture's parent, else the listed one.
    Engine::UI::RectTransform* SlotContainer(std::size_t slot) const;
    void ShowPicturesInSlots(const std::vector<std::shared_ptr<Engine::Texture>>& pictures,
                             bool noneWhenTooMany);
    void LandPiece();
};

}  // namespace KVT::Events::Jigsaw
