#pragma once
// One layout of the piece-earned popup: a container and a picture per piece
// slot, the title and the doubling label, and the flights of the pieces into
// the in-game events button. A flight moves its container from where it
// started to the button's centre over the position timing, shrinking it to
// the button's size and fading it, and lands with the button's pulse.
//
// Data fields: those of the layout element base, "puzzleImagesContainers"
// (RectTransform ids), "puzzleImages" (RawImage ids), "doubleText"
// (CanvasGroup id), "pieceEarnedText" (object id).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace Engine {
class Texture;
namespace UI {
class CanvasGroup;
class RawImage;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace KVT::Events {
class KVTJigsawAnimationParameters;
}

namespace KVT::Events::Jigsaw {

class KVTJigsawPieceEarnedElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTJigsawPieceEarnedElements>& t);

    // Where the flights go: the button container's world centre and size,
    // or none when the button has no container.
    struct Target {
        Engine::Vector3 centre;
        Engine::Vector3 size;
    };
    using TargetLookup = std::function<std::optional<Target>()>;
    // What a landing reports: the pieces landed so far in this popup.
    using Landed = std::function<void(std::int32_t pieceIndex)>;

    void Configure(const std::vector<std::shared_ptr<Engine::Texture>>& pictures,
                   std::int32_t piecesPerGame);
    void ShowPictures(const std::vector<std::shared_ptr<Engine::Texture>>& pictures);
    // Flies the pieces of one sequence, one after another; `done` runs when
    // the last has landed.
    void PreparePuzzlePiecesAndAnimate(std::function<void()> done, std::int32_t count, bool second,
                                       bool doubled);
    void DoUpdate(float seconds);
    void CancelAnimationTweeners();
    void HidePuzzlePieces();
    void HideTitle();
    bool IsCollectionAnimationPlaying() const { return !flights.empty(); }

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

    // Set by the controller.
    const KVTJigsawAnimationParameters* parameters = nullptr;
    TargetLookup target;
    Landed onLanded;
    // A flight without a button container to go to: the popup cannot end
    // its sequence, so it finishes.
    std::function<void()> onNoTarget;
    std::function<void(std::string_view)> playSound;

private:
    struct Flight {
        std::int32_t slot = 0;
        float elapsed = 0;
        bool nextStarted = false;
        bool landed = false;
        Engine::Vector3 from;
        std::optional<Target> to;
    };
    void FlySlot(std::int32_t slot);
    void Land(Flight& f);

    std::vector<Flight> flights;
    std::function<void()> sequenceDone;
    bool doubledFirst = false;
    float doubleTextElapsed = -1;
};

}  // namespace KVT::Events::Jigsaw
