// The jigsaw board: building a puzzle's pieces, laying out the board and the
// holding area, showing placed and waiting pieces, taps, and previews.
#include "events/jigsaw/KVTJigsawEventProgressView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskedImage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PuzzleMaskEffects.h"
#include "engine/render/Texture.h"
#include "events/jigsaw/KVTJigsawEventInstance.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawPieceGeometry.h"
#include "events/jigsaw/KVTJigsawWorldSpaceButton2D.h"
#include "foundations/engine_bound/KVTUtilMeshes.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Events::Jigsaw {

using Engine::Vector3;

// ---------------------------------------------------------------------------
// One puzzle's data

std::int32_t KVTJigsawEventProgressViewData::puzzleRows() const {
    // With no puzzle data the grid counts as 0 by 0. The two caching methods below raise that to 1
    // before dividing; code that divides a piece number by the columns needs a real grid.
    return puzzleData ? puzzleData->eventPuzzleRows : 0;
}
std::int32_t KVTJigsawEventProgressViewData::puzzleCols() const {
    return puzzleData ? puzzleData->eventPuzzleCols : 0;
}
// The result is a reference, so the empty case returns a static list that outlives the call rather
// than a temporary.
const std::vector<std::int32_t>& KVTJigsawEventProgressViewData::puzzleLayout() const {
    static const std::vector<std::int32_t> none;
    return puzzleData ? puzzleData->eventPuzzleLayout : none;
}

// Works out which part of the picture a piece's quad shows. A quad is larger than its grid cell by
// the overlap, so the start lies outside the crop rectangle by a share of the quad. For example,
// with the full picture, 4 columns, an overlap of 1.5 and an edge offset of 1/6, the spacing is
// 0.25, the quad is 0.375 wide and the start is -0.0625, which leaves the same margin on both
// sides of the cell.
void KVTJigsawEventProgressViewData::CachePuzzleImageData(float overlap, float edgeOffset) {
    imageCropRect = puzzleUVRect;
    const float cols = static_cast<float>(std::max(1, puzzleCols()));
    const float rows = static_cast<float>(std::max(1, puzzleRows()));
    imageUVSpacingX = imageCropRect.width / cols;
    imageUVSpacingY = imageCropRect.height / rows;
    imageUVPieceWidth = imageUVSpacingX * overlap;
    imageUVPieceHeight = imageUVSpacingY * overlap;
    imageUVStartX = imageCropRect.x - imageUVSpacingX * overlap * edgeOffset;
    imageUVStartY = imageCropRect.y - imageUVSpacingY * overlap * edgeOffset;
}

// Derives the centre of the first cell and the step between cells, for the board and then for the
// holding area. Both start at the top left and rows run downwards. An area with x -2, y -2 and
// size 4 by 4, cut into 4 by 4 cells, has a spacing of 1 and its first centre at (-1.5, 1.5).
void KVTJigsawEventProgressViewData::CachePuzzlePositionData(
    std::int32_t holdingRows, std::int32_t holdingCols, Engine::Rect area, Engine::Rect holding,
    float holdingSpacingRatio, float overlap) {
    pieceSpacingX = area.width / static_cast<float>(std::max(1, puzzleCols()));
    pieceSpacingY = area.height / static_cast<float>(std::max(1, puzzleRows()));
    pieceStartX = area.x + pieceSpacingX / 2;
    pieceStartY = area.y + area.height - pieceSpacingY / 2;
    // Without a holding area the earlier holding values stay as they were; going on would divide
    // by zero. Users of those values check the view's holding rows or columns first.
    if (holdingRows < 1 || holdingCols < 1) return;
    holdingAreaSpacingX = holding.width / static_cast<float>(holdingCols);
    holdingAreaSpacingY = holding.height / static_cast<float>(holdingRows);
    holdingAreaStartX = holding.x + holdingAreaSpacingX / 2;
    holdingAreaStartY = holding.y + holding.height - holdingAreaSpacingY / 2;
    const float c = pieceSpacingX > 0 ? pieceSpacingY / pieceSpacingX : 1.0f;
    // The largest scale at which a piece still fits its slot. The quad itself measures the overlap
    // ratio, so the slot's shorter side is divided by that as well as by the spacing ratio.
    const float m =
        std::min(holdingAreaSpacingX, holdingAreaSpacingY) / (holdingSpacingRatio * overlap);
    // The longer side is fitted first and the other follows from the board's proportions, so a
    // waiting piece keeps its shape and is never larger than on the board. With board cells of 2
    // by 1, c is 0.5; if m is 1, the scale becomes 1 by 0.5.
    if (c < 1) {
        holdingAreaScaleX = std::min(m, pieceSpacingX);
        holdingAreaScaleY = holdingAreaScaleX * c;
    } else {
        holdingAreaScaleY = std::min(m, pieceSpacingY);
        holdingAreaScaleX = holdingAreaScaleY / c;
    }
}

// Shows placed pieces only. Pieces waiting in the holding area are switched off too, so
// DisplayPuzzleForIndex has to switch them on again afterwards.
void KVTJigsawEventProgressViewData::UpdateCompletedPuzzlePieceState() {
    for (std::size_t i = 0; i < pieceObjects.size(); ++i)
        SetPuzzlePieceEnabled(static_cast<std::int32_t>(i),
                              puzzleData && puzzleData->IsPlaced(static_cast<std::int32_t>(i)));
}

void KVTJigsawEventProgressViewData::SetAllPuzzlePiecesEnabled(bool enabled) {
    for (std::size_t i = 0; i < pieceObjects.size(); ++i)
        SetPuzzlePieceEnabled(static_cast<std::int32_t>(i), enabled);
}

void KVTJigsawEventProgressViewData::SetPuzzlePieceEnabled(std::int32_t piece, bool enabled) {
    // Out-of-range numbers are ignored, which lets callers pass a piece number without checking it
    // against this puzzle.
    if (piece < 0 || piece >= static_cast<std::int32_t>(pieceObjects.size())) return;
    if (auto* o = pieceObjects[static_cast<std::size_t>(piece)].Get()) o->SetActive(enabled);
}

// Row 0 is the top row, so y falls as the row number grows. The result is local to the pieces'
// parent.
Vector3 KVTJigsawEventProgressViewData::GetPuzzleTargetPosition(std::int32_t col,
                                                                std::int32_t row) const {
    return {pieceStartX + pieceSpacingX * static_cast<float>(col),
            pieceStartY - pieceSpacingY * static_cast<float>(row), 0};
}

// ---------------------------------------------------------------------------
// Life of the view

void KVTJigsawEventProgressView::DescribeFields(Engine::FieldTable<KVTJigsawEventProgressView>& t) {
    using V = KVTJigsawEventProgressView;
    // The table names are plain strings, separate from the members: renaming a member does not
    // rename its entry.
    t.Field("puzzlePieceMaterial", &V::puzzlePieceMaterial)
        .Field("puzzlePiecePrefab", &V::puzzlePiecePrefab)
        .Field("piecePlacedEffect", &V::piecePlacedEffect)
        .Field("piecePlacedEffectDuration", &V::piecePlacedEffectDuration)
        .Field("holdingAreaSpacingRatio", &V::holdingAreaSpacingRatio)
        .Field("holdingAreaRandomizationRatio", &V::holdingAreaRandomizationRatio)
        .Field("holdingAreaRotations", &V::holdingAreaRotations)
        .Field("puzzleContainer", &V::puzzleContainer)
        .Field("puzzleCamera", &V::puzzleCamera);
}

// The view starts out of sight, and ShowPuzzleView is what brings it up once there are areas to
// lay the pieces out in.
void KVTJigsawEventProgressView::OnCreated() {
    HidePuzzle();
}

void KVTJigsawEventProgressView::SetCameraEnabled(bool enabled) {
    if (auto* c = puzzleCamera.Get()) c->SetEnabled(enabled);
}

// Keeps the instance, the piece objects and the displayed index, so ShowPuzzleView can bring the
// same board back without another InitializePuzzle.
void KVTJigsawEventProgressView::HidePuzzle() {
    GetObject().SetActive(false);
    SetCameraEnabled(false);
    // Forgotten, not ended: the flights' own clean-up records their pieces.
    activeJigsawPuzzlePieceSequenceControllers.clear();
    puzzlePiecesAnimatingFromPuzzleBoxToBoardSequenceControllers.clear();
}

// Order matters: the subscription goes first so that no resize arrives half-way, and the flights
// are ended while their pieces still exist. The views go before the instance because each one
// holds a plain pointer into its puzzle data.
void KVTJigsawEventProgressView::Clear() {
    UnsubscribeScreenSize();
    CancelAllJigsawPiecesFromHoldingToBoardSequenceController();
    CancelAllJigsawPiecesFromPuzzleBoxToBoardSequenceController();
    for (auto& view : puzzleViews)
        for (auto& h : view.pieceObjects)
            if (auto* o = h.Get()) GetWorld().DestroyNow(*o);
    puzzleViews.clear();
    jigsawInstance.reset();
    displayingPuzzleIndex = 0;
    SetCameraEnabled(false);
}

// Builds the pieces but shows nothing; ShowPuzzleView must follow. A null instance leaves the view
// cleared, with no subscription.
void KVTJigsawEventProgressView::InitializePuzzle(
    const std::shared_ptr<KVTJigsawEventInstance>& instance) {
    Clear();
    if (!instance) return;
    SubscribeScreenSize();
    // There are no views yet, so this call only sets the camera's size; the positioning step
    // returns at once.
    HandleScreenSizeChanged();
    jigsawInstance = instance;
    InitializePuzzleViews();
    displayingPuzzleIndex = instance->currentPuzzleIndex;
}

void KVTJigsawEventProgressView::SubscribeScreenSize() {
    auto* m = KVTJigsawEventsManager::instance();
    if (!m || !m->jigsawServices.subscribeScreenSizeChanged) return;
    // The callback holds a handle and not this, so a resize that arrives after the component is
    // gone finds nothing and does no work.
    unsubscribeScreenSize = m->jigsawServices.subscribeScreenSizeChanged(
        [handle = Engine::Handle<Engine::Component>(this)] {
            if (auto* v = static_cast<KVTJigsawEventProgressView*>(handle.Get()))
                v->HandleScreenSizeChanged();
        });
}

void KVTJigsawEventProgressView::UnsubscribeScreenSize() {
    // The member is emptied before the call, so a second or nested unsubscribe does nothing.
    if (auto off = std::exchange(unsubscribeScreenSize, nullptr)) off();
}

// Flights are ended first, since they are heading for places worked out before the change, and
// then every piece is set down afresh. Cell sizes are not recomputed here: they come from the
// rectangles last given to ShowPuzzleView.
void KVTJigsawEventProgressView::HandleScreenSizeChanged() {
    CancelAllJigsawPiecesFromHoldingToBoardSequenceController();
    CancelAllJigsawPiecesFromPuzzleBoxToBoardSequenceController();
    auto* m = KVTJigsawEventsManager::instance();
    if (auto* camera = puzzleCamera.Get();
        camera && m && m->jigsawServices.uiCameraOrthographicSize)
        camera->SetOrthographicSize(m->jigsawServices.uiCameraOrthographicSize());
    PositionPuzzlePieces();
}

// The list is emptied before anything is ended. Ending a flight can run completion code that adds
// to or cancels the same list, and that must not disturb this loop.
void KVTJigsawEventProgressView::CancelSequences(std::vector<Sequence>& list) {
    const auto copy = std::exchange(list, {});
    for (const auto& s : copy)
        if (s && s->isPlaying()) s->EndTweeners(true, true, false, false);
}

// Finished flights are dropped on each addition, which keeps the list from growing over a long
// session. A sequence has to be playing by the next addition, or it is dropped as finished and can
// no longer be cancelled from here.
void KVTJigsawEventProgressView::AddSequence(std::vector<Sequence>& list, Sequence sequence) {
    std::erase_if(list, [](const Sequence& s) { return !s || !s->isPlaying(); });
    list.push_back(std::move(sequence));
}

void KVTJigsawEventProgressView::CancelAllJigsawPiecesFromHoldingToBoardSequenceController() {
    CancelSequences(activeJigsawPuzzlePieceSequenceControllers);
}

void KVTJigsawEventProgressView::CancelAllJigsawPiecesFromPuzzleBoxToBoardSequenceController() {
    CancelSequences(puzzlePiecesAnimatingFromPuzzleBoxToBoardSequenceControllers);
}

void KVTJigsawEventProgressView::EndFlyingToHoldingSequence() {
    auto& s = *puzzlePiecesFlyingToHoldingAreaSequenceController;
    if (!s.activeTweeners().empty()) s.EndTweeners(true, true, false, false);
}

// Null is a normal result: InstantiatePiece then builds the pieces from plain objects. An empty
// path is silent, while a failed load and a template that isn't found are each logged.
std::shared_ptr<Engine::ObjectTemplate> KVTJigsawEventProgressView::LoadPiecePrefab() const {
    if (puzzlePiecePrefab.empty()) return nullptr;
    try {
        if (auto t = GetWorld().GetResources().Load<Engine::ObjectTemplate>(puzzlePiecePrefab))
            return t;
    } catch (const std::exception& ex) {
        Common::KVTLogger::LogError(std::string("Jigsaw piece template: ") + ex.what());
        return nullptr;
    }
    Common::KVTLogger::LogError("Jigsaw piece template " + puzzlePiecePrefab +
                                " not found; pieces are built without it");
    return nullptr;
}

// Fills puzzleViews in puzzle order and each pieceObjects in piece order. Every lookup by puzzle
// or piece number in this class relies on those positions.
void KVTJigsawEventProgressView::InitializePuzzleViews() {
    auto prefab = LoadPiecePrefab();
    for (std::int32_t p = 0; p < jigsawInstance->numPuzzles(); ++p) {
        KVTJigsawEventProgressViewData view;
        // A plain pointer into the instance's vector: puzzleData must not be resized or replaced
        // while these views exist. InitializePuzzle has to be run again after such a change.
        view.puzzleData = &jigsawInstance->puzzleData[static_cast<std::size_t>(p)];
        view.puzzleUVRect = {0, 0, 1, 1};
        // One material per puzzle, shared by all its pieces, because the picture is set on the
        // material. The configured material is copied so that setting a texture does not alter it
        // for the other puzzles.
        view.puzzlePieceMaterial =
            puzzlePieceMaterial
                ? std::make_shared<Engine::Material>(*puzzlePieceMaterial)
                : std::make_shared<Engine::Material>(std::string(Engine::MaskedImage::kShader));
        std::shared_ptr<Engine::Texture> image;
        // The puzzleImageFor hook takes precedence over the event's own art. With neither, the
        // texture is set to null and the pieces are still built.
        if (puzzleImageFor)
            image = puzzleImageFor(p);
        else if (auto* art = jigsawInstance->GetPuzzleAssetsForIndex(p))
            image = art->puzzleImage();
        view.puzzlePieceMaterial->SetTexture(Engine::MaskedImage::kImageTexture, image);
        view.CachePuzzleImageData(PIECE_OVERLAP_RATIO, EDGE_PIECE_OFFSET_RATIO);
        puzzleViews.push_back(std::move(view));
        // Taken only after the push, so that the pieces are recorded in the stored view and not in
        // the moved-from local. The next push may move the vector's elements, so the reference
        // must not be kept beyond this pass.
        auto& v = puzzleViews.back();
        for (std::int32_t piece = 0; piece < v.puzzleData->GetNumberOfPieces(); ++piece)
            v.pieceObjects.push_back(InstantiatePiece(v, prefab, p, piece).GetHandle());
    }
}

// The template is passed by reference so that one failure can clear it for all later pieces. The
// puzzle needs at least one column and a layout entry for this piece, as neither is checked here.
Engine::Object& KVTJigsawEventProgressView::InstantiatePiece(
    KVTJigsawEventProgressViewData& v, std::shared_ptr<Engine::ObjectTemplate>& prefab,
    std::int32_t puzzle, std::int32_t piece) {
    const std::int32_t cols = v.puzzleCols(), rows = v.puzzleRows();
    // Pieces are numbered row by row from the top left: in a puzzle of 4 columns, piece 6 is in
    // row 1, column 2.
    const std::int32_t row = piece / cols, col = piece % cols;
    const std::int32_t shape = v.puzzleLayout()[static_cast<std::size_t>(piece)];
    Engine::Object& parent = puzzleContainer.Get() ? *puzzleContainer.Get() : GetObject();
    std::string name = "Puzzle_" + std::to_string(puzzle) + "_Piece_(" + std::to_string(row) + "," +
                       std::to_string(col) + ")_" + std::to_string(shape);
    Engine::Object* made = nullptr;
    if (prefab) {
        try {
            made = GetWorld().Instantiate(*prefab, &parent);
        } catch (const std::exception& ex) {
            // Logged once: the remaining pieces are built without it.
            Common::KVTLogger::LogError(std::string("Jigsaw piece template: ") + ex.what());
            prefab = nullptr;
        }
    }
    // Reached with nothing made when there is no template or it failed just now. The steps below
    // therefore look for each component and add those that are absent, so both kinds of object end
    // up complete.
    Engine::Object& o = made ? *made : GetWorld().CreateObject(name, parent);
    o.SetName(std::move(name));
    // The pieces take the view's own layer whatever the template says, since the layer decides
    // whether the board's camera draws them.
    o.SetLayer(GetObject().Layer());
    // The piece's own quad: its part of the picture and its cut.
    auto mesh = Common::KVTUtil::CreateSimpleQuadMesh(PIECE_OVERLAP_RATIO, PIECE_OVERLAP_RATIO);
    // Rows count down from the top but picture coordinates rise from the bottom, hence rows - 1 -
    // row. In a puzzle of 4 rows, row 0 starts 3 spacings up, which matches its place at the top
    // of the board.
    Common::KVTUtil::SetQuadMeshUVs(
        *mesh,
        {v.imageUVStartX + v.imageUVSpacingX * static_cast<float>(col),
         v.imageUVStartY + v.imageUVSpacingY * static_cast<float>(rows - 1 - row),
         v.imageUVPieceWidth, v.imageUVPieceHeight},
        0);
    // The second coordinate set picks the cut-out for this shape from the atlas, independently of
    // the picture part in set 0.
    Common::KVTUtil::SetQuadMeshUVs(*mesh, PieceGeometry::PieceAtlasRect(shape),
                                    Engine::PuzzleMaskEffects::kPieceMaskUvSet);
    Engine::PuzzleMaskEffects::UsePieceMaskSet(*mesh);
    if (auto* filter = o.Find<Engine::MeshFilter>())
        filter->SetSharedMesh(mesh);
    else
        o.Add<Engine::MeshFilter>(mesh);
    auto* renderer = o.Find<Engine::MeshRenderer>();
    (renderer ? *renderer : o.Add<Engine::MeshRenderer>()).SetSharedMaterial(v.puzzlePieceMaterial);
    // The template's touch area and button, or ones of the quad's size.
    if (!o.Find<Engine::BoxCollider2D>())
        o.Add<Engine::BoxCollider2D>().size = {PIECE_OVERLAP_RATIO, PIECE_OVERLAP_RATIO};
    // The button carries the puzzle and piece numbers, so a tap needs no search. Its callback uses
    // this view directly, so the pieces must not outlive it.
    auto* button = o.Find<KVTJigsawWorldSpaceButton2D>();
    (button ? *button : o.Add<KVTJigsawWorldSpaceButton2D>())
        .Configure(
            puzzle, piece, [this](std::int32_t p, std::int32_t k) { OnPuzzlePieceTapped(p, k); },
            true);
    // Hidden until PositionPuzzlePieces or DisplayPuzzleForIndex decides whether the piece is to
    // be seen.
    o.SetActive(false);
    return o;
}

// Needs InitializePuzzle first; otherwise it returns and changes nothing. The cell sizes are
// cached before the object is switched on, and it is switched on before positioning, which does
// nothing while the view is inactive. The camera comes last, when the pieces are in place.
void KVTJigsawEventProgressView::ShowPuzzleView(Engine::Rect area,
                                                std::optional<Engine::Rect> holding,
                                                std::int32_t rows) {
    if (!IsPuzzleConfigured(displayingPuzzleIndex)) return;
    puzzleAreaRect = area;
    if (rows > 0 && holding) {
        holdingAreaRows = rows;
        const auto slots = static_cast<std::int32_t>(jigsawInstance->holdingAreaPieces.size());
        // Rounds up so that every slot gets a cell: 6 slots in 2 rows give 3 columns, and in 4
        // rows they give 2.
        holdingAreaCols = (slots + rows - 1) / rows;
        holdingAreaRect = *holding;
    } else {
        // Zero rows is the mark for no holding area that the layout and display methods test.
        holdingAreaRows = holdingAreaCols = 0;
    }
    // All puzzles are cached, not just the displayed one, because each may have its own grid and
    // DisplayPuzzleForIndex switches between them without a new layout.
    for (auto& v : puzzleViews)
        v.CachePuzzlePositionData(holdingAreaRows, holdingAreaCols, puzzleAreaRect, holdingAreaRect,
                                  holdingAreaSpacingRatio, PIECE_OVERLAP_RATIO);
    GetObject().SetActive(true);
    PositionPuzzlePieces();
    SetCameraEnabled(true);
}

bool KVTJigsawEventProgressView::IsPuzzleConfigured(std::int32_t index) const {
    const auto* v = ViewOf(index);
    return jigsawInstance && v && v->IsViewConfigured();
}

bool KVTJigsawEventProgressView::IsPuzzleShowing() const {
    // Asks about the whole hierarchy, so a view under an inactive parent does not count as
    // showing.
    return GetObject().IsActiveInHierarchy();
}

// Works in two passes. The first sets every piece on its board cell, visible only if placed in the
// displayed puzzle, and not tappable. The second moves the waiting pieces to their slots and makes
// them visible and tappable, so it must run after the first.
void KVTJigsawEventProgressView::PositionPuzzlePieces() {
    if (!GetObject().IsActiveInHierarchy() || puzzleViews.empty()) return;
    for (std::int32_t p = 0; p < static_cast<std::int32_t>(puzzleViews.size()); ++p) {
        auto& v = puzzleViews[static_cast<std::size_t>(p)];
        for (std::int32_t piece = 0; piece < static_cast<std::int32_t>(v.pieceObjects.size());
             ++piece) {
            auto* o = v.pieceObjects[static_cast<std::size_t>(piece)].Get();
            if (!o) continue;
            auto& t = o->GetTransform();
            t.SetLocalPosition(
                v.GetPuzzleTargetPosition(piece % v.puzzleCols(), piece / v.puzzleCols()));
            // Clears any tilt left from the holding area or a wiggle.
            t.SetLocalEulerAngles({});
            t.SetLocalScale({v.pieceSpacingX, v.pieceSpacingY, 1});
            o->SetActive(p == displayingPuzzleIndex && v.puzzleData->IsPlaced(piece));
            if (auto* b = o->Find<KVTJigsawWorldSpaceButton2D>()) b->SetInteractable(false);
        }
    }
    if (holdingAreaRows < 1) return;
    // Waiting pieces belong to the current puzzle, which need not be the displayed one; they stay
    // visible while the player looks at another puzzle.
    const std::int32_t c = jigsawInstance->currentPuzzleIndex;
    for (std::int32_t k = 0;
         k < static_cast<std::int32_t>(jigsawInstance->holdingAreaPieces.size()); ++k) {
        const std::int32_t piece = jigsawInstance->holdingAreaPieces[static_cast<std::size_t>(k)];
        // Empty slots hold -1 and are skipped. The slot number k is still counted, so the
        // remaining pieces keep their places.
        auto* o = piece >= 0 ? GetPieceObject(c, piece) : nullptr;
        if (!o) continue;
        auto& t = o->GetTransform();
        t.SetLocalPosition(GetHoldingAreaTargetPosition(c, k));
        t.SetLocalEulerAngles({0, 0, GetHoldingAreaTargetRotation(k)});
        t.SetLocalScale(GetHoldingAreaTargetScale(c));
        o->SetActive(true);
        if (auto* b = o->Find<KVTJigsawWorldSpaceButton2D>()) b->SetInteractable(true);
    }
}

// Changes only which pieces are visible; positions stay as the last layout left them. An unknown
// index is ignored, and so is the puzzle already displayed unless force is set, which refreshes it
// after its placed pieces have changed.
void KVTJigsawEventProgressView::DisplayPuzzleForIndex(std::int32_t index, bool force) {
    if (index < 0 || puzzleViews.empty() || index >= static_cast<std::int32_t>(puzzleViews.size()))
        return;
    if (index == displayingPuzzleIndex && !force) return;
    displayingPuzzleIndex = index;
    for (std::int32_t p = 0; p < static_cast<std::int32_t>(puzzleViews.size()); ++p) {
        auto& v = puzzleViews[static_cast<std::size_t>(p)];
        if (p == index)
            v.UpdateCompletedPuzzlePieceState();
        else
            v.SetAllPuzzlePiecesEnabled(false);
    }
    // The loop above has hidden the waiting pieces along with the unplaced ones, so they are
    // switched on again here.
    if (holdingAreaRows >= 1) {
        // ViewOf returns a const pointer, but the view belongs to this non-const object, so
        // casting the const away below is valid.
        auto* current = ViewOf(jigsawInstance->currentPuzzleIndex);
        for (std::int32_t piece : jigsawInstance->GetPiecesInHoldingArea())
            if (current)
                const_cast<KVTJigsawEventProgressViewData*>(current)->SetPuzzlePieceEnabled(piece,
                                                                                            true);
    }
}

void KVTJigsawEventProgressView::OnPuzzlePieceTapped(std::int32_t puzzle, std::int32_t piece) {
    // The instance decides first, and a refused placement ends here without a word to the
    // listener. Only the piece number is passed to it; the puzzle number serves the listener
    // alone.
    if (!jigsawInstance || !jigsawInstance->PlacePieceByPuzzleIndex(piece)) return;
    if (onPuzzlePieceTapped) onPuzzlePieceTapped(puzzle, piece);
}

// ---------------------------------------------------------------------------
// Placement queries

const KVTJigsawEventProgressViewData* KVTJigsawEventProgressView::ViewOf(std::int32_t p) const {
    // The pointer returned is into puzzleViews and is good only until the views are cleared or
    // rebuilt.
    if (p < 0 || p >= static_cast<std::int32_t>(puzzleViews.size())) return nullptr;
    return &puzzleViews[static_cast<std::size_t>(p)];
}

const std::vector<Engine::Handle<Engine::Object>>*
KVTJigsawEventProgressView::GetPieceObjectsForPuzzleIndex(std::int32_t p) const {
    const auto* v = ViewOf(p);
    // Null means there is no such puzzle, as distinct from an empty list for a puzzle with no
    // pieces.
    return v ? &v->pieceObjects : nullptr;
}

Engine::Object* KVTJigsawEventProgressView::GetPieceObject(std::int32_t p,
                                                           std::int32_t piece) const {
    const auto* v = ViewOf(p);
    if (!v || piece < 0 || piece >= static_cast<std::int32_t>(v->pieceObjects.size()))
        return nullptr;
    return v->pieceObjects[static_cast<std::size_t>(piece)].Get();
}

Vector3 KVTJigsawEventProgressView::GetPuzzleTargetPosition(std::int32_t p,
                                                            std::int32_t piece) const {
    const auto* v = ViewOf(p);
    // The column check guards the division and remainder below. The zero position returned here
    // looks the same as a real one, so callers should know that the puzzle exists.
    if (!v || v->puzzleCols() <= 0) return {};
    return v->GetPuzzleTargetPosition(piece % v->puzzleCols(), piece / v->puzzleCols());
}

Vector3 KVTJigsawEventProgressView::GetPuzzleTargetScale(std::int32_t p) const {
    const auto* v = ViewOf(p);
    return v ? Vector3{v->pieceSpacingX, v->pieceSpacingY, 1} : Vector3{};
}

// Each call draws new random offsets, so two calls for the same slot give different places. Code
// that moves a piece there and later sets it down should keep the first answer. Slots fill row by
// row: with 3 columns, slot 4 is in column 1, row 1.
Vector3 KVTJigsawEventProgressView::GetHoldingAreaTargetPosition(std::int32_t p, std::int32_t k) {
    const auto* v = ViewOf(p);
    if (!v || holdingAreaCols <= 0) return {};
    auto& random = Common::KVTUtil::GetSharedRandom();
    auto jitter = [&] {
        const double u = random.NextDouble();
        // Maps a draw from 0 up to 1 onto a range centred on zero. With a ratio of 0.1, a draw of
        // 0.75 gives 0.05, so the piece is shifted by a twentieth of the slot spacing.
        return static_cast<float>((u * 2.0 - 1.0) * holdingAreaRandomizationRatio);
    };
    const float r1 = jitter(), r2 = jitter();
    return {
        v->holdingAreaStartX + v->holdingAreaSpacingX * static_cast<float>(k % holdingAreaCols) +
            r1 * v->holdingAreaSpacingX,
        v->holdingAreaStartY - v->holdingAreaSpacingY * static_cast<float>(k / holdingAreaCols) +
            r2 * v->holdingAreaSpacingY,
        0};
}

float KVTJigsawEventProgressView::GetHoldingAreaTargetRotation(std::int32_t k) const {
    // An empty list of tilts leaves the pieces upright.
    if (holdingAreaRotations.empty() || k < 0) return 0.0f;
    // The tilts repeat when there are more slots than entries: with 4 tilts, slot 5 takes the one
    // at index 1.
    return holdingAreaRotations[static_cast<std::size_t>(k) % holdingAreaRotations.size()];
}

Vector3 KVTJigsawEventProgressView::GetHoldingAreaTargetScale(std::int32_t p) const {
    const auto* v = ViewOf(p);
    return v ? Vector3{v->holdingAreaScaleX, v->holdingAreaScaleY, 1} : Vector3{};
}

// A world position, unlike the target positions above. The fallback is the same as
// InstantiatePiece's choice of parent.
Vector3 KVTJigsawEventProgressView::GetPuzzleContainerPosition() const {
    const auto* c = puzzleContainer.Get();
    return c ? c->GetTransform().Position() : GetObject().GetTransform().Position();
}

std::shared_ptr<Engine::Texture> KVTJigsawEventProgressView::RenderPuzzlePiecePreviewImage(
    std::int32_t p, std::int32_t piece) const {
    const auto* v = ViewOf(p);
    // The grid check also protects the layout lookup below, which is indexed by the piece number.
    if (!jigsawInstance || !v || !v->puzzleData->IsOnGrid(piece)) return nullptr;
    auto* art = jigsawInstance->GetPuzzleAssetsForIndex(p);
    if (!art) return nullptr;
    return art->RenderPuzzlePiecePreviewImage(
        PieceGeometry::PieceImageRect(v->puzzleRows(), v->puzzleCols(), piece, v->imageCropRect),
        v->puzzleLayout()[static_cast<std::size_t>(piece)]);
}

// Returns how long the effect runs, or 0 when nothing is played. The piece is raised for that time
// and a timer lowers it again.
float KVTJigsawEventProgressView::PlayPiecePlacedEffect(std::int32_t puzzle, std::int32_t piece) {
    auto* o = GetPieceObject(puzzle, piece);
    if (!o || piecePlacedEffect.empty()) return 0.0f;
    Engine::Object* e = nullptr;
    try {
        if (auto effect = GetWorld().GetResources().Load<Engine::ObjectTemplate>(piecePlacedEffect))
            e = GetWorld().Instantiate(*effect, o);
    } catch (const std::exception& ex) {
        Common::KVTLogger::LogError(std::string("Jigsaw piece-placed effect: ") + ex.what());
    }
    // Leaves before the piece is raised: without an effect no timer is started, so nothing would
    // lower it again.
    if (!e) return 0.0f;
    auto& t = o->GetTransform();
    const Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, p.y, p.z - 1});  // towards the camera, over its neighbours
    float duration = piecePlacedEffectDuration;
    {
        // Unscaled in the world, so that its particles take their sizes and
        // speeds in world units, not multiplied by the piece's scale; on the
        // piece's layer, so that the board's camera draws it.
        const Vector3 world = t.LossyScale();
        // A scale of almost zero has no usable inverse and gives 1 instead. Otherwise the two
        // cancel out: a piece at a world scale of 0.5 gets an effect scaled by 2.
        auto inverse = [](float v) { return std::fabs(v) > 1e-6f ? 1.0f / v : 1.0f; };
        e->GetTransform().SetLocalPosition({});
        e->GetTransform().SetLocalEulerAngles({});
        e->GetTransform().SetLocalScale({inverse(world.x), inverse(world.y), inverse(world.z)});
        e->SetLayer(o->Layer());
        // One burst whose particles start PULSE_SIZE_SCALE times the
        // piece's size; the effect goes when it has run.
        if (auto* particles = e->Find<Engine::ParticleEmitter>()) {
            auto& settings = particles->Settings();
            settings.startSize = t.LocalScale().x * PULSE_SIZE_SCALE;
            settings.loop = false;
            // The emitter's own length replaces piecePlacedEffectDuration, which then applies only
            // to effects without an emitter on their root object.
            duration = settings.duration;
            particles->Play(true);
        }
    }
    // Used purely as a clock: the step function does nothing and all the work is in the
    // completion. It holds handles because the piece or the effect may be destroyed before the
    // time is up, and each is checked separately.
    auto timer = std::make_shared<KVT::UI::KVTGenericTweener>(
        [](float, bool) {}, 0.0f, duration, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [pieceHandle = o->GetHandle(),
         effectHandle = e ? e->GetHandle() : Engine::Handle<Engine::Object>(),
         world = &GetWorld()] {
            if (auto* piece = pieceHandle.Get()) {
                auto& pt = piece->GetTransform();
                const Vector3 q = pt.LocalPosition();
                // Undoes the step towards the camera relative to where the piece is now, so a
                // change of x or y in the meantime is kept.
                pt.SetLocalPosition({q.x, q.y, q.z + 1});
            }
            if (auto* fx = effectHandle.Get()) world->Destroy(*fx);
        });
    // Timers that have run are removed at the next effect; those still running stay in the list.
    std::erase_if(effectTimers, [](const auto& tw) { return tw->tweenCompleted(); });
    effectTimers.push_back(timer);
    timer->Start();
    return duration;
}

// Turns the piece 10 degrees to a randomly chosen side over 0.3 seconds, shaped by
// puzzlePieceWiggleCurve. It starts from the present angle, so a waiting piece tilted at 15
// degrees heads for 25 or 5 rather than first jumping upright.
void KVTJigsawEventProgressView::WigglePuzzlePiece(std::int32_t puzzle, std::int32_t piece) {
    auto* o = GetPieceObject(puzzle, piece);
    if (!o) return;
    const bool up = Common::KVTUtil::GetSharedRandom().Next(0, 2) == 1;
    const Vector3 from = o->GetTransform().LocalEulerAngles();
    const Vector3 to{from.x, from.y, from.z + (up ? 10.0f : -10.0f)};
    auto tween = std::make_shared<KVT::UI::KVTRotationTweener>(
        from, to, o, false, 0.3f, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        KVT::UI::KVTTweenerBase::OnTweenCompletedCallback{},
        KVT::UI::KVTTweenerBase::PlayStyle::Once, puzzlePieceWiggleCurve);
    tween->Start();
}

}  // namespace KVT::Events::Jigsaw
