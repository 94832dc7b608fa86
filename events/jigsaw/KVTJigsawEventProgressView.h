#pragma once
// The jigsaw board drawn in world space by its own orthographic camera: for
// the puzzle on display the placed pieces at their places, for the puzzle
// being played the pieces waiting in the holding area, scattered on a grid
// with jitter and fixed tilts; a touch on a waiting piece places it. It also
// renders piece previews for the piece-earned popup.
//
// The flights of pieces (to the holding area, from it to the board, and
// straight from the box with auto placement) run as tween sequences kept
// here; hiding the board forgets them, a screen-size change or a clear ends
// them at their end values. A placed piece pulses with the placed effect; a
// waiting piece wiggles when the puzzle box is pressed.
//
// Each piece is a quad 1.5 cells wide drawn through the "Masked Image"
// effect: UV set 0 holds its part of the picture, UV set 2 its cell of the
// piece-cut atlas (copied to the effect's mask set).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace Engine {
class ObjectTemplate;
class Camera;
class Material;
class Object;
class Texture;
}  // namespace Engine

namespace KVT::Common {
class KVTRandom;
}

namespace KVT::Events::Jigsaw {

class KVTJigsawEventInstance;
class KVTJigsawPuzzleData;

// One puzzle's board data: its material, piece objects and cached geometry.
class KVTJigsawEventProgressViewData {
public:
    std::int32_t puzzleRows() const;
    std::int32_t puzzleCols() const;
    const std::vector<std::int32_t>& puzzleLayout() const;

    void CachePuzzleImageData(float overlapRatio, float edgeOffsetRatio);
    void CachePuzzlePositionData(std::int32_t holdingRows, std::int32_t holdingCols,
                                 Engine::Rect puzzleArea, Engine::Rect holdingArea,
                                 float holdingSpacingRatio, float overlapRatio);
    void UpdateCompletedPuzzlePieceState();
    void SetAllPuzzlePiecesEnabled(bool enabled);
    void SetPuzzlePieceEnabled(std::int32_t piece, bool enabled);
    bool IsViewConfigured() const { return puzzleData != nullptr && !pieceObjects.empty(); }
    Engine::Vector3 GetPuzzleTargetPosition(std::int32_t col, std::int32_t row) const;

    const KVTJigsawPuzzleData* puzzleData = nullptr;
    std::shared_ptr<Engine::Material> puzzlePieceMaterial;
    std::vector<Engine::Handle<Engine::Object>> pieceObjects;
    Engine::Rect puzzleUVRect{0, 0, 1, 1};
    float pieceSpacingX = 0, pieceSpacingY = 0, pieceStartX = 0, pieceStartY = 0;
    float holdingAreaSpacingX = 0, holdingAreaSpacingY = 0;
    float holdingAreaStartX = 0, holdingAreaStartY = 0;
    float holdingAreaScaleX = 0, holdingAreaScaleY = 0;
    Engine::Rect imageCropRect{0, 0, 1, 1};
    float imageUVSpacingX = 0, imageUVSpacingY = 0;
    float imageUVPieceWidth = 0, imageUVPieceHeight = 0;
    float imageUVStartX = 0, imageUVStartY = 0;
};

class KVTJigsawEventProgressView : public Engine::Component {
public:
    using PieceTapped = std::function<void(std::int32_t puzzle, std::int32_t piece)>;

    static constexpr float PIECE_OVERLAP_RATIO = 1.5f;
    static constexpr float EDGE_PIECE_OFFSET_RATIO = 1.0f / 6.0f;
    static constexpr float PULSE_SIZE_SCALE = 4.0f;

    // Data fields, set up in the screen template: "puzzlePieceMaterial" (a
    // material path), "puzzlePiecePrefab", "piecePlacedEffect" (template
    // paths), "piecePlacedEffectDuration", "holdingAreaSpacingRatio",
    // "holdingAreaRandomizationRatio", "holdingAreaRotations" (degrees),
    // "puzzleContainer" (object id), "puzzleCamera" (Camera id).
    static void DescribeFields(Engine::FieldTable<KVTJigsawEventProgressView>& t);
    void OnCreated() override;

    void InitializePuzzle(const std::shared_ptr<KVTJigsawEventInstance>& instance);
    void Clear();
    void HidePuzzle();
    // The board's and the holding area's world rectangles (x, y at the
    // lower-left corner) and the holding area's rows.
    void ShowPuzzleView(Engine::Rect puzzleArea, std::optional<Engine::Rect> holdingArea,
                        std::int32_t holdingRows);
    void DisplayPuzzleForIndex(std::int32_t index, bool force);
    void PositionPuzzlePieces();
    bool IsPuzzleConfigured(std::int32_t index) const;
    bool IsPuzzleShowing() const;
    // The board's camera on or off (off while the board is dismissed).
    void SetCameraEnabled(bool enabled);
    void ConfigurePuzzlePieceTapped(PieceTapped callback) {
        onPuzzlePieceTapped = std::move(callback);
    }
    // A touch on a piece: placed only when it waits in the holding area.
    void OnPuzzlePieceTapped(std::int32_t puzzle, std::int32_t piece);

    const std::vector<Engine::Handle<Engine::Object>>* GetPieceObjectsForPuzzleIndex(
        std::int32_t puzzle) const;
    Engine::Object* GetPieceObject(std::int32_t puzzle, std::int32_t piece) const;
    Engine::Vector3 GetPuzzleTargetPosition(std::int32_t puzzle, std::int32_t piece) const;
    Engine::Vector3 GetPuzzleTargetRotation() const { return {}; }
    Engine::Vector3 GetPuzzleTargetScale(std::int32_t puzzle) const;
    Engine::Vector3 GetHoldingAreaTargetPosition(std::int32_t puzzle, std::int32_t slot);
    float GetHoldingAreaTargetRotation(std::int32_t slot) const;
    Engine::Vector3 GetHoldingAreaTargetScale(std::int32_t puzzle) const;
    Engine::Vector3 GetPuzzleContainerPosition() const;
    std::shared_ptr<Engine::Texture> RenderPuzzlePiecePreviewImage(std::int32_t puzzle,
                                                                   std::int32_t piece) const;
    // Without an effect template nothing plays: 0 seconds.
    float PlayPiecePlacedEffect(std::int32_t puzzle, std::int32_t piece);
    void WigglePuzzlePiece(std::int32_t puzzle, std::int32_t piece);
    void CancelAllJigsawPiecesFromHoldingToBoardSequenceController();
    void CancelAllJigsawPiecesFromPuzzleBoxToBoardSequenceController();
    // Ends the flights to the holding area at their end values.
    void EndFlyingToHoldingSequence();
    // The board lines up with the UI again: flights end, pieces move.
    void HandleScreenSizeChanged();
    using Sequence = std::shared_ptr<KVT::UI::KVTTweenSequenceController>;
    static void CancelSequences(std::vector<Sequence>& list);
    // Adds a started flight, dropping those that have ended (a sequence
    // cannot leave the list from its own callback, which it would destroy).
    static void AddSequence(std::vector<Sequence>& list, Sequence sequence);

    // Set up in the screen template.
    std::shared_ptr<Engine::Material> puzzlePieceMaterial;
    float holdingAreaSpacingRatio = 1.05f;
    float holdingAreaRandomizationRatio = 0.05f;
    std::vector<float> holdingAreaRotations = std::vector<float>(6, 0.0f);
    // The template of one piece: its touch area and button.
    std::string puzzlePiecePrefab = "jigsaw/KVTJigsawPuzzlePiece";
    Engine::Handle<Engine::Object> puzzleContainer;
    Engine::Handle<Engine::Camera> puzzleCamera;
    // The piece-placed effect: the template of a particle burst, played once
    // over the piece for its emission time; the duration stands for a
    // template without particles.
    std::string piecePlacedEffect = "jigsaw/KVTJigsawPiecePlacedEffect";
    float piecePlacedEffectDuration = 0.5f;
    // Shapes the wiggle's turn; none: linear.
    KVT::UI::KVTAnimationCurvePtr puzzlePieceWiggleCurve;
    // The picture of each puzzle of the event; empty: the puzzle's art.
    std::function<std::shared_ptr<Engine::Texture>(std::int32_t puzzle)> puzzleImageFor;

    std::shared_ptr<KVTJigsawEventInstance> jigsawInstance;
    std::vector<KVTJigsawEventProgressViewData> puzzleViews;
    std::int32_t displayingPuzzleIndex = 0;
    Engine::Rect puzzleAreaRect;
    Engine::Rect holdingAreaRect;
    std::int32_t holdingAreaRows = 0;
    std::int32_t holdingAreaCols = 0;
    PieceTapped onPuzzlePieceTapped;
    Sequence puzzlePiecesFlyingToHoldingAreaSequenceController =
        std::make_shared<KVT::UI::KVTTweenSequenceController>();
    std::vector<Sequence> activeJigsawPuzzlePieceSequenceControllers;
    std::vector<Sequence> puzzlePiecesAnimatingFromPuzzleBoxToBoardSequenceControllers;

private:
    void InitializePuzzleViews();
    // The piece template; none (logged) when it cannot be read.
    std::shared_ptr<Engine::ObjectTemplate> LoadPiecePrefab() const;
    // A piece made from the template (without one, a bare object) with its
    // own quad and material, a touch area and its button. A template that
    // cannot be built is logged and dropped.
    Engine::Object& InstantiatePiece(KVTJigsawEventProgressViewData& view,
                                     std::shared_ptr<Engine::ObjectTemplate>& prefab,
                                     std::int32_t puzzle, std::int32_t piece);
    const KVTJigsawEventProgressViewData* ViewOf(std::int32_t puzzle) const;
    void SubscribeScreenSize();
    void UnsubscribeScreenSize();

    std::function<void()> unsubscribeScreenSize;
    std::vector<KVT::UI::KVTTweenerPtr> effectTimers;
};

}  // namespace KVT::Events::Jigsaw
