/*
 * Draws a puzzle as quads in world space and prepares it for the award animation.
 * UpdateWithPuzzleProgress clears the old objects through PerformCleanup, measures the screen and
 * builds the background, the border and a quad per cell. UpdateStateForAnimations runs that
 * layout, renders it into a texture and swaps the quads for that one picture, keeping aside the
 * newly won pieces. ConvertPuzzleToRenderTexture uses the same layout for a still image. The
 * methods share the measured sizes, the object handles and the view's own materials, which
 * OnCreated must have copied before a layout or clean-up runs.
 */
#include "meta/puzzles/KVTPuzzleProgressView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/engine_bound/KVTIGameCamera.h"
#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "foundations/engine_bound/KVTUtilMeshes.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "meta/puzzles/KVTPuzzleManager.h"

namespace KVT::Common {
namespace {

using Engine::Color;
using Engine::Vector3;

// Rounds half to even, as the pixel sizes of the snapshots do.
int RoundHalfToEven(float v) {
    // Follows the current floating-point rounding mode, which by default takes halves to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

// Packs a tween's settings into one vector for the field table: x is the duration, y the delay, z
// the easing's number. TweenSetFrom must read them in the same order.
Engine::Vector3 TweenSet(const UI::KVTTweenerParams& p) {
    return {p.duration, p.delay, static_cast<float>(p.easing)};
}

UI::KVTTweenerParams TweenSetFrom(Engine::Vector3 v) {
    return {v.x, v.y, static_cast<UI::KVTTweenerBase::TweenEasing>(static_cast<int>(v.z))};
}

template <typename T>
void Show(const Engine::Handle<T>& h, bool shown) {
    if (T* c = h.Get()) c->GetObject().SetActive(shown);
}

}  // namespace

void KVTPuzzleProgressView::DescribeFields(Engine::FieldTable<KVTPuzzleProgressView>& t) {
    auto material = [&t](const char* name,
                         std::shared_ptr<Engine::Material> KVTPuzzleProgressView::*m) {
        t.Field(name, m);
    };
    material("puzzlePieceMaterial", &KVTPuzzleProgressView::puzzlePieceMaterial);
    material("puzzleBackgroundMaterial", &KVTPuzzleProgressView::puzzleBackgroundMaterial);
    material("puzzleBorderMaterial", &KVTPuzzleProgressView::puzzleBorderMaterial);
    material("puzzlePieceAwardMaterial", &KVTPuzzleProgressView::puzzlePieceAwardMaterial);
    material("renderedIncompletePuzzleMaterial",
             &KVTPuzzleProgressView::renderedIncompletePuzzleMaterial);
    material("renderedCompletePuzzleMaterial",
             &KVTPuzzleProgressView::renderedCompletePuzzleMaterial);
    // Each tween set appears as a single vector property instead of separate fields. The pointer
    // to member is captured by value, as the table's accessors are used after this helper has
    // returned.
    auto tween = [&t](const char* name, UI::KVTTweenerParams KVTPuzzleProgressView::*p) {
        t.Property(
            name, [p](const KVTPuzzleProgressView& v) { return TweenSet(v.*p); },
            [p](KVTPuzzleProgressView& v, Engine::Vector3 s) { v.*p = TweenSetFrom(s); });
    };
    tween("animPiecePopInParams", &KVTPuzzleProgressView::animPiecePopInParams);
    tween("animPuzzleSlideInParams", &KVTPuzzleProgressView::animPuzzleSlideInParams);
    tween("animPieceLandingParams", &KVTPuzzleProgressView::animPieceLandingParams);
    tween("animPieceFlashParams", &KVTPuzzleProgressView::animPieceFlashParams);
    tween("animPuzzleFadeOutBevelsParams", &KVTPuzzleProgressView::animPuzzleFadeOutBevelsParams);
    tween("animPuzzleLightenParams", &KVTPuzzleProgressView::animPuzzleLightenParams);
    tween("animPuzzleDarkenParams", &KVTPuzzleProgressView::animPuzzleDarkenParams);
    tween("animShowButtonsParams", &KVTPuzzleProgressView::animShowButtonsParams);
    tween("animPuzzleSlideOutParams", &KVTPuzzleProgressView::animPuzzleSlideOutParams);
    t.Field("atlasRows", &KVTPuzzleProgressView::atlasRows)
        .Field("atlasCols", &KVTPuzzleProgressView::atlasCols)
        .Field("pieceOverlapRatio", &KVTPuzzleProgressView::pieceOverlapRatio)
        .Field("puzzleHeightRelativeToScreenHeightPortrait",
               &KVTPuzzleProgressView::puzzleHeightRelativeToScreenHeightPortrait)
        .Field("puzzleHeightRelativeToScreenHeightLandscape",
               &KVTPuzzleProgressView::puzzleHeightRelativeToScreenHeightLandscape)
        .Field("puzzleWidthRelativeToScreenWidthMax",
               &KVTPuzzleProgressView::puzzleWidthRelativeToScreenWidthMax)
        .Field("puzzleBorderSize", &KVTPuzzleProgressView::puzzleBorderSize)
        .Field("puzzleZValue", &KVTPuzzleProgressView::puzzleZValue)
        .Field("puzzleBackgroundZOffset", &KVTPuzzleProgressView::puzzleBackgroundZOffset)
        .Field("particlesScaleToPuzzleWidthFactor",
               &KVTPuzzleProgressView::particlesScaleToPuzzleWidthFactor)
        .Field("puzzleContainer", &KVTPuzzleProgressView::puzzleContainer)
        .Field("puzzleCamera", &KVTPuzzleProgressView::puzzleCamera)
        .Field("pieceAwardParticleSystem", &KVTPuzzleProgressView::pieceAwardParticleSystem)
        .Field("pieceAwardLandingParticleSystem",
               &KVTPuzzleProgressView::pieceAwardLandingParticleSystem)
        .Field("puzzleCompleteParticleSystem", &KVTPuzzleProgressView::puzzleCompleteParticleSystem)
        .Field("puzzleCompleteLoopParticleSystem",
               &KVTPuzzleProgressView::puzzleCompleteLoopParticleSystem)
        .Field("awardText", &KVTPuzzleProgressView::awardText)
        .Field("puzzleNameText", &KVTPuzzleProgressView::puzzleNameText)
        .Field("awardTextYOffsetRatio", &KVTPuzzleProgressView::awardTextYOffsetRatio)
        .Field("awardTextFontSizeRatioPhone", &KVTPuzzleProgressView::awardTextFontSizeRatioPhone)
        .Field("awardTextFontSizeRatioTablet", &KVTPuzzleProgressView::awardTextFontSizeRatioTablet)
        .Field("puzzleNameTextFontSizeRatioPhone",
               &KVTPuzzleProgressView::puzzleNameTextFontSizeRatioPhone)
        .Field("puzzleNameTextFontSizeRatioTablet",
               &KVTPuzzleProgressView::puzzleNameTextFontSizeRatioTablet)
        .Field("puzzleNameTextHeightRatio", &KVTPuzzleProgressView::puzzleNameTextHeightRatio)
        .Field("piecePopInStartScale", &KVTPuzzleProgressView::piecePopInStartScale)
        .Field("piecePopInEndScale", &KVTPuzzleProgressView::piecePopInEndScale)
        .Field("puzzleSlideOffsetRatio", &KVTPuzzleProgressView::puzzleSlideOffsetRatio)
        .Field("puzzleLightenAmount", &KVTPuzzleProgressView::puzzleLightenAmount);
}

// [SECTION] creation

void KVTPuzzleProgressView::OnCreated() {
    // The puzzle camera stays off until UpdateWithPuzzleProgress has something to show.
    if (Engine::Camera* camera = puzzleCamera.Get()) camera->SetEnabled(false);
    Show(puzzleNameText, false);
    Show(awardText, false);
    for (auto* effect : {&pieceAwardParticleSystem, &pieceAwardLandingParticleSystem,
                         &puzzleCompleteParticleSystem, &puzzleCompleteLoopParticleSystem}) {
        if (Engine::ParticleEmitter* e = effect->Get()) {
            e->Stop(true, true);
            e->GetObject().SetActive(false);
        }
    }
    CopyMaterials();
}

// A missing material is replaced by an empty one, so the layout and clean-up code can dereference
// all six without a check.
void KVTPuzzleProgressView::CopyMaterials() {
    // The view's own copies: its property changes never reach the shared assets.
    for (auto* m : {&puzzlePieceMaterial, &puzzlePieceAwardMaterial, &puzzleBackgroundMaterial,
                    &puzzleBorderMaterial, &renderedIncompletePuzzleMaterial,
                    &renderedCompletePuzzleMaterial}) {
        *m = *m ? std::make_shared<Engine::Material>(**m) : std::make_shared<Engine::Material>();
    }
}

void KVTPuzzleProgressView::OnDestroyed() {
    // The tweens and timers stop first, as they act on objects that the clean-up destroys. The
    // blocker goes last, so that no registration with this view's address outlives it.
    StopAwardTweensAndTimers();
    PerformCleanup(false);
    DismissPuzzleUIView(false);
    if (auto* blockers = KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
}

// [SECTION] queries and services

std::int32_t KVTPuzzleProgressView::puzzleRows() const {
    // 0 stands for "no puzzle or no shape"; UpdateWithPuzzleProgress stops at that value before it
    // divides by it.
    const KVTPuzzleShape* s = puzzleProgress ? puzzleProgress->puzzleShape() : nullptr;
    return s ? s->numPuzzlePieceRows : 0;
}

std::int32_t KVTPuzzleProgressView::puzzleCols() const {
    const KVTPuzzleShape* s = puzzleProgress ? puzzleProgress->puzzleShape() : nullptr;
    return s ? s->numPuzzlePieceCols : 0;
}

// Without the service the answer comes from cameraRect, so that has to be measured first. A square
// area counts as landscape.
bool KVTPuzzleProgressView::IsPortrait() const {
    if (services.isPortrait) return services.isPortrait();
    return cameraRect.width < cameraRect.height;
}

bool KVTPuzzleProgressView::IsTablet() const {
    return services.Ask(services.isTablet);
}

// An empty translation is treated like a missing one: the key is shown, so a label never goes
// blank for lack of a text.
std::string KVTPuzzleProgressView::Translate(std::string_view key) const {
    const KVTILocalizationTexts* texts = KVTILocalizationTexts::Instance();
    std::string text = texts ? texts->GetTranslatedValue(key) : std::string();
    return text.empty() ? std::string(key) : text;
}

// [SECTION] layout

void KVTPuzzleProgressView::UpdateWithPuzzleProgress(
    std::shared_ptr<KVTPuzzleProgress> argPuzzleProgress, bool argIsResizeOnly) {
    puzzleProgress = std::move(argPuzzleProgress);
    // Everything below assumes that no object of an earlier layout is left. Without a usable
    // puzzle the method ends just after this, with the view empty and its camera off.
    PerformCleanup(argIsResizeOnly);
    const KVTPuzzleDescriptor* descriptor =
        puzzleProgress ? puzzleProgress->puzzleDescriptor.get() : nullptr;
    const int rows = puzzleRows(), cols = puzzleCols();
    if (!descriptor || rows <= 0 || cols <= 0) return;
    // A resize keeps the picture that PerformCleanup left alone, so it is not looked up and loaded
    // again.
    if (!argIsResizeOnly) {
        currPuzzleImage = GetCustomizationImageAsset(descriptor->imageCustomizationId);
        lastPuzzleImage_ = currPuzzleImage;
        // Clamped edges: the pieces' tabs at the border never wrap around,
        // even when the picture is also a repeating table background.
        if (currPuzzleImage) currPuzzleImage->SetWrap(Engine::TextureWrap::Clamp);
        puzzlePieceMaterial->SetTexture(PUZZLE_PIECE_MATERIAL_IMAGE_NAME, currPuzzleImage);
    }
    // Has to come before the IsPortrait call, whose fallback compares the sides of this rectangle.
    cameraRect = KVTUtil::GetSafeAreaInWorldSpace();
    const float aspect = static_cast<float>(rows) / static_cast<float>(cols);
    const float h1 =
        cameraRect.height * (IsPortrait() ? puzzleHeightRelativeToScreenHeightPortrait
                                          : puzzleHeightRelativeToScreenHeightLandscape);
    // The height at which the puzzle would reach its widest allowed size; the smaller of the two
    // heights keeps both limits. With 4 rows, 3 columns, an area 5 wide and 10 high and ratios 0.6
    // and 0.8, h1 is 6 and h2 is 5.33, so the puzzle becomes 5.33 high and 4 wide.
    const float h2 = aspect * puzzleWidthRelativeToScreenWidthMax * cameraRect.width;
    puzzleHeight = h1 < h2 ? h1 : h2;
    puzzleWidth = puzzleHeight / aspect;
    puzzleCenterX = cameraRect.x + cameraRect.width / 2.0f;
    puzzleCenterY = cameraRect.y + cameraRect.height / 2.0f;
    const float cell = puzzleHeight / static_cast<float>(rows);
    // Cells are square, but a piece's quad is larger than its cell to leave room for the tabs: a
    // ratio of 0.5 makes the quad twice as wide, and neighbouring quads overlap.
    puzzlePieceSize = cell / pieceOverlapRatio;

    if (Engine::Object* bg = AddBackground(puzzleCenterX, puzzleCenterY, puzzleWidth, puzzleHeight,
                                           puzzleBackgroundZOffset, false))
        backgroundObject = bg->GetHandle();
    if (Engine::Object* border = AddPuzzleBorder(puzzleCenterX, puzzleCenterY, puzzleWidth,
                                                 puzzleHeight, puzzleHeight * puzzleBorderSize))
        borderObject = border->GetHandle();
    const KVTPuzzleShape& shape = *puzzleProgress->puzzleShape();
    for (int k = 0; k < rows * cols; ++k) {
        // Pieces are numbered row by row from the top left: with 3 columns, piece 7 is in row 2,
        // column 1. The same numbers are used in completedPieceList and as the keys of currPieces.
        const int row = k / cols, col = k % cols;
        const int entry = k < static_cast<int>(shape.pieceArray.size()) ? shape.pieceArray[k] : 0;
        // The shape array names an atlas cell, also counted row by row: entry 7 in an atlas of 4
        // columns is row 1, column 3. A cell without an entry takes atlas cell 0.
        const int atlasRow = atlasCols > 0 ? entry / atlasCols : 0;
        const int atlasCol = atlasCols > 0 ? entry % atlasCols : 0;
        const float x = puzzleCenterX - puzzleWidth / 2.0f + cell / 2.0f + cell * col;
        // World Y grows upwards while rows are counted downwards, hence the subtraction here and
        // the addition for x.
        const float y = puzzleCenterY + puzzleHeight / 2.0f - cell / 2.0f - cell * row;
        // A missing piece is built too, with all-zero vertex colours, so after a layout currPieces
        // has an entry for each cell.
        const float v = puzzleProgress->IsPieceCompleted(k) ? 1.0f : 0.0f;
        if (Engine::Object* piece = AddPuzzlePiece(row, col, atlasRow, atlasCol, puzzlePieceSize, x,
                                                   y, Color(v, v, v, v)))
            currPieces[k] = piece->GetHandle();
    }
    // A full update has just reset the stage in PerformCleanup, so the text for a completed puzzle
    // can be chosen here only during a resize.
    UpdateAwardText(awardAnimStage == AwardAnimStage::OUTRO_COMPLETE,
                    puzzleUpdateResult && puzzleUpdateResult->bonusPieceAdded);
    if (Engine::UI::Label* name = puzzleNameText.Get()) {
        name->SetText(Translate(descriptor->puzzleDescription));
        name->SetFontSize(puzzleHeight * (IsTablet() ? puzzleNameTextFontSizeRatioTablet
                                                     : puzzleNameTextFontSizeRatioPhone));
        const float labelHeight = puzzleHeight * puzzleNameTextHeightRatio;
        if (auto* rect = name->GetObject().Find<Engine::UI::RectTransform>())
            rect->SetSizeDelta({puzzleWidth, labelHeight});
        Engine::Transform& tr = name->GetObject().GetTransform();
        // Only x and y are replaced: the label sits inside the lower edge, its centre half a label
        // height above it, and keeps its own depth.
        const Vector3 p = tr.Position();
        tr.SetPosition(
            {puzzleCenterX, puzzleCenterY - puzzleHeight / 2.0f + labelHeight / 2.0f, p.z});
    }
    if (Engine::Camera* camera = puzzleCamera.Get()) {
        const KVTIGameCamera* game = KVTIGameCamera::Instance();
        // Taking over the table camera's size draws the puzzle at the same scale as the table.
        // Without a table camera the puzzle camera keeps the size it has.
        if (const Engine::Camera* table = game ? game->gameCamera() : nullptr)
            camera->SetOrthographicSize(table->OrthographicSize());
        camera->SetEnabled(true);
    }
}

// Null whenever a link of the chain is missing: manager, options, background or the asset itself.
// The layout accepts that and builds the puzzle without a picture.
std::shared_ptr<Engine::Texture> KVTPuzzleProgressView::GetCustomizationImageAsset(
    std::int32_t argImageCustomizationId) {
    KVTPuzzleManager* manager = KVTPuzzleManager::instance();
    KVTCustomizationOptions* options = manager ? manager->PlayCustomizationOptions() : nullptr;
    auto background = options ? options->GetBackgroundForId(argImageCustomizationId) : nullptr;
    return background ? background->LoadDefaultAsset(GetWorld().GetResources()) : nullptr;
}

// [SECTION] geometry

Engine::Object& KVTPuzzleProgressView::AddQuadObject(
    std::string name, Vector3 localPosition, float width, float height,
    const std::shared_ptr<Engine::Material>& material) {
    // Without a container the quad hangs on the view itself. The position is local; callers pass
    // the measured world coordinates, which relies on PerformCleanup having put the container back
    // at x 0, y 0.
    Engine::Object* parent = puzzleContainer.Get();
    Engine::Object& o = GetWorld().CreateObject(std::move(name), parent ? *parent : GetObject());
    o.SetLayer(GetObject().Layer());
    o.GetTransform().SetLocalPosition(localPosition);
    // Each quad gets its own mesh, which lets callers set vertex colours and UVs piece by piece.
    // The material is shared instead, so a colour set on it changes all quads using it.
    o.Add<Engine::MeshFilter>(KVTUtil::CreateSimpleQuadMesh(width, height));
    o.Add<Engine::MeshRenderer>().SetSharedMaterial(material);
    return o;
}

Engine::Object* KVTPuzzleProgressView::AddBackground(float cx, float cy, float width, float height,
                                                     float zOffset, bool cropUVsToAspectRatio) {
    Engine::Object& o = AddQuadObject("Puzzle_Background", {cx, cy, zOffset}, width, height,
                                      puzzleBackgroundMaterial);
    Engine::Mesh& mesh = *o.Find<Engine::MeshFilter>()->SharedMesh();
    const KVTPuzzleDescriptor* d =
        puzzleProgress ? puzzleProgress->puzzleDescriptor.get() : nullptr;
    // cropSize is the crop's height in UV units, and the width follows the quad's proportions: 0.6
    // on a quad 3 wide and 4 high gives a crop of 0.45 by 0.6 around the crop centre.
    if (cropUVsToAspectRatio && d) {
        const float w = d->cropSize * width / height, h = d->cropSize;
        KVTUtil::SetQuadMeshUVs(
            mesh, {d->cropCenterPositionX - w / 2.0f, d->cropCenterPositionY - h / 2.0f, w, h}, 0);
    }
    KVTUtil::SetMeshVertexColors(mesh, Color(0, 0, 0, 0));
    return &o;
}

Engine::Object* KVTPuzzleProgressView::AddPuzzleBorder(float cx, float cy, float width,
                                                       float height, float s) {
    Engine::Object* parent = puzzleContainer.Get();
    Engine::Object& o = GetWorld().CreateObject("Puzzle_Border", parent ? *parent : GetObject());
    o.SetLayer(GetObject().Layer());
    // The border takes the opposite sign of the background's offset, so the two lie on different
    // sides of the pieces.
    o.GetTransform().SetLocalPosition({cx, cy, -puzzleBackgroundZOffset});
    auto mesh = std::make_shared<Engine::Mesh>();
    const float w = width / 2.0f, h = height / 2.0f;
    // Vertices 0 to 3 are the outer corners and 4 to 7 the inner ones, both in the order top left,
    // top right, bottom left, bottom right. The frame grows outwards by s, so it takes nothing
    // from the puzzle's area.
    mesh->SetVertices({{-w - s, h + s, 0},
                       {w + s, h + s, 0},
                       {-w - s, -h - s, 0},
                       {w + s, -h - s, 0},
                       {-w, h, 0},
                       {w, h, 0},
                       {-w, -h, 0},
                       {w, -h, 0}});
    // Two triangles for each side, in the order top, right, bottom, left. The middle has none, so
    // the frame stays open over the pieces.
    mesh->SetTriangles({0, 1, 4, 1, 5, 4, 1, 3, 5, 3, 7, 5, 3, 6, 7, 2, 6, 3, 0, 6, 2, 0, 4, 6});
    KVTUtil::SetMeshVertexColors(*mesh, Color(1, 1, 1, 1));
    o.Add<Engine::MeshFilter>(std::move(mesh));
    o.Add<Engine::MeshRenderer>().SetSharedMaterial(puzzleBorderMaterial);
    return &o;
}

// Each piece carries three UV sets: channel 0 places the picture, channel 2 the piece's shape in
// the atlas, and channel 3 spans the plain quad. The row and column also go into the object's
// name.
Engine::Object* KVTPuzzleProgressView::AddPuzzlePiece(int row, int col, int atlasRow, int atlasCol,
                                                      float size, float x, float y, Color colour) {
    const std::string name = "Piece_" + std::to_string(row) + "," + std::to_string(col) + "__" +
                             std::to_string(atlasRow) + "," + std::to_string(atlasCol);
    Engine::Object& o = AddQuadObject(name, {x, y, 0}, size, size, puzzlePieceMaterial);
    Engine::Mesh& mesh = *o.Find<Engine::MeshFilter>()->SharedMesh();
    KVTUtil::SetMeshVertexColors(mesh, colour);
    const KVTPuzzleDescriptor& d = *puzzleProgress->puzzleDescriptor;
    const float rows = static_cast<float>(puzzleRows()), cols = static_cast<float>(puzzleCols());
    // The picture: a square of the crop around this piece's cell, V upwards.
    const float c = d.cropSize / rows, wide = d.cropSize * cols / rows;
    // Divided by the same ratio as puzzlePieceSize, so the picture runs on unbroken from piece to
    // piece. With a full crop centred at 0.5, 4 rows and 4 columns and a ratio of 0.5, the top
    // left piece shows U from -0.125 to 0.375; the part below 0 is why the texture is clamped.
    const float side = c / pieceOverlapRatio;
    const float u = d.cropCenterPositionX - wide / 2.0f + c * (static_cast<float>(col) + 0.5f);
    // Rows count from the top but V from the bottom, so the row is turned round: row 0 of 4 has
    // its centre 3.5 cells above the crop's lower edge.
    const float v = d.cropCenterPositionY - d.cropSize / 2.0f +
                    c * (rows - 1.0f - static_cast<float>(row) + 0.5f);
    KVTUtil::SetQuadMeshUVs(mesh, {u - side / 2.0f, v - side / 2.0f, side, side}, 0);
    // The shape: its atlas cell counted from the bottom, shrunk a little so
    // that the neighbouring cells never bleed in.
    const float ac = static_cast<float>(std::max(atlasCols, 1));
    // At least 1 each, so atlas counts of zero select nearly the whole texture instead of dividing
    // by zero.
    const float ar = static_cast<float>(std::max(atlasRows, 1));
    const float cw = 0.995f / ac, ch = 0.995f / ar;
    const float mu = (static_cast<float>(atlasCol) + 0.5f) / ac;
    // Turned round like the picture's V: atlas row 1 of 4 has its centre at (3 - 1 + 0.5) / 4 =
    // 0.625.
    const float mv = (ar - 1.0f - static_cast<float>(atlasRow) + 0.5f) / ar;
    KVTUtil::SetQuadMeshUVs(mesh, {mu - cw / 2.0f, mv - ch / 2.0f, cw, ch}, 2);
    KVTUtil::SetQuadMeshUVs(mesh, KVTUtil::DEFAULT_UV_RECT, 3);
    return &o;
}

void KVTPuzzleProgressView::UpdateAwardText(bool forPuzzleComplete, bool awardedBonusPiece) {
    Engine::UI::Label* label = awardText.Get();
    if (!label) return;
    float y = 0;
    if (forPuzzleComplete) {
        // Midway between the area's upper edge and half the puzzle's height: an edge at 5 and a
        // puzzle 6 high put the text at 4. The ordinary award text is placed relative to the
        // puzzle's centre instead.
        y = (cameraRect.y + cameraRect.height + puzzleHeight * 0.5f) * 0.5f;
        label->SetText(Translate("PUZZLE_BACKGROUND_EARNED"));
    } else {
        y = puzzleCenterY + awardTextYOffsetRatio * puzzleHeight;
        label->SetText(Translate(awardedBonusPiece ? "PUZZLE_PIECES_EARNED_MESSAGE"
                                                   : "PUZZLE_PIECE_EARNED_MESSAGE"));
    }
    Engine::Transform& tr = label->GetObject().GetTransform();
    tr.SetPosition({0.0f, y, tr.Position().z});
    if (auto* rect = label->GetObject().Find<Engine::UI::RectTransform>())
        rect->SetSizeDelta({cameraRect.width, cameraRect.height * 0.25f});
    // Measured against the shorter side, so turning the device does not blow the text up with the
    // longer one.
    label->SetFontSize((IsTablet() ? awardTextFontSizeRatioTablet : awardTextFontSizeRatioPhone) *
                       std::min(cameraRect.width, cameraRect.height));
}

// [SECTION] snapshots

std::shared_ptr<Engine::RenderTarget> KVTPuzzleProgressView::CreateTextureOfCurrView(
    int outputTextureHeight) {
    Engine::Camera* camera = puzzleCamera.Get();
    // Callers have to expect null: without a camera, a laid-out size or a positive height there is
    // nothing to render.
    if (!camera || puzzleHeight <= 0 || outputTextureHeight <= 0) return nullptr;
    // The visible puzzle camera is borrowed for the snapshot, so its state, size and position are
    // noted here and put back after the drawing. An early return added in between would leave it
    // framed on the snapshot.
    const bool wasEnabled = camera->IsEnabled();
    const float wasSize = camera->OrthographicSize();
    Engine::Transform& ct = camera->GetTransform();
    const Vector3 wasPosition = ct.Position();
    // Keeps the puzzle's proportions and at least one pixel: a puzzle 3 wide and 4 high at 250
    // pixels gives 187.5, rounded to 188.
    const int width = std::max(
        1, RoundHalfToEven(puzzleWidth / puzzleHeight * static_cast<float>(outputTextureHeight)));
    auto texture = std::make_shared<Engine::RenderTarget>(width, outputTextureHeight, "puzzle");
    camera->SetEnabled(false);
    // The orthographic size is half the visible height, so the puzzle fills the texture from edge
    // to edge and the border around it falls outside.
    camera->SetOrthographicSize(puzzleHeight / 2.0f);
    ct.SetPosition({puzzleCenterX, puzzleCenterY, wasPosition.z});
    camera->SetTargetTexture(texture);
    // One render of this camera alone, into a clear texture.
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    // Cleared to transparent before drawing, so pixels that nothing covers stay see-through.
    texture->Device().Clear(Engine::Color32(0, 0, 0, 0));
    Engine::SceneRenderer renderer;
    Engine::DrawList list = renderer.BuildList(GetWorld(), *camera);
    list.Submit(texture->Device());
    texture->FinishDrawing();
    camera->SetEnabled(wasEnabled);
    camera->SetOrthographicSize(wasSize);
    ct.SetPosition(wasPosition);
    camera->SetTargetTexture(nullptr);
    return texture;
}

std::shared_ptr<Engine::RenderTarget> KVTPuzzleProgressView::ConvertPuzzleToRenderTexture(
    const KVTResourceDefinition& puzzleResourceDefinition, int outputTextureHeight,
    float completeBevelFadeOut) {
    Engine::Object* parent = GetObject().Parent();
    // The view leaves its parent for the snapshot and goes back at the end, both times keeping its
    // world placement. A return added in between would leave it detached.
    GetObject().SetParent(nullptr, true);
    KVTPuzzleManager* manager = KVTPuzzleManager::instance();
    std::shared_ptr<KVTPuzzleProgress> current = manager ? manager->currPuzzleProgress() : nullptr;
    // The puzzle being played is drawn with the pieces it has; a picture belonging to another
    // puzzle is drawn complete, from a temporary progress with all pieces placed.
    if (current && current->puzzleDescriptor &&
        current->puzzleDescriptor->imageCustomizationId == puzzleResourceDefinition.UniqueId()) {
        UpdateWithPuzzleProgress(current, false);
    } else {
        auto whole =
            manager ? manager->CreatePuzzleProgress() : std::make_shared<KVTPuzzleProgress>();
        whole->InitWithPuzzleDescriptor(manager ? manager->GetPuzzleDescriptorFromResourceId(
                                                      puzzleResourceDefinition.UniqueId())
                                                : nullptr,
                                        true);
        UpdateWithPuzzleProgress(whole, false);
        // Has to follow the layout, because the full clean-up inside it sets the bevel fade back
        // to 1. The clean-up after the snapshot resets it again, so the value does not leak into
        // the next puzzle.
        puzzlePieceMaterial->SetColor(PUZZLE_PIECE_MATERIAL_BEVEL_FADE_OUT_NAME,
                                      Color(1, 1, 1, completeBevelFadeOut));
    }
    auto texture = CreateTextureOfCurrView(outputTextureHeight);
    // Also throws away whatever the view showed before the call; a puzzle on display must be laid
    // out again afterwards.
    PerformCleanup(false);
    GetObject().SetParent(parent, true);
    return texture;
}

void KVTPuzzleProgressView::UpdateStateForAnimations(bool argDetachNewPiece, bool argIsResizeOnly) {
    if (!puzzleUpdateResult) return;
    // Builds the puzzle with the new pieces already placed, since the progress in the result
    // includes them; they are then taken out one by one below.
    UpdateWithPuzzleProgress(puzzleUpdateResult->puzzleProgress, argIsResizeOnly);
    if (currPieces.empty()) return;
    auto detach = [&](std::int32_t index, Engine::Handle<Engine::Object>& field) {
        auto it = currPieces.find(index);
        if (it == currPieces.end() || !it->second.Get()) return;
        field = it->second;
        // Moved from the container to the view, so that the new piece no longer follows the
        // container's movements but stays where it was laid out.
        SetParentKeepingWorld(*field.Get(), &GetObject());
        // Hidden before the snapshot, the piece is missing from the picture and can be animated
        // onto it. With argDetachNewPiece false it stays visible and becomes part of the picture.
        if (argDetachNewPiece) field.Get()->SetActive(false);
    };
    detach(puzzleUpdateResult->pieceAddedIndex, newPieceObject);
    if (puzzleUpdateResult->bonusPieceAdded)
        detach(puzzleUpdateResult->bonusPieceIndex, newBonusPieceObject);
    // Must come after the new pieces are detached and before the others are destroyed. The height
    // in world units is used directly as the number of pixels.
    renderedIncompletePuzzleTexture = CreateTextureOfCurrView(RoundHalfToEven(puzzleHeight));
    // The snapshot now stands in for the placed pieces, so their objects are destroyed. The new
    // pieces are only hidden, and their handles kept.
    for (auto& [index, piece] : currPieces) {
        Engine::Object* o = piece.Get();
        if (!o) continue;
        o->SetActive(false);
        if (o != newPieceObject.Get() && o != newBonusPieceObject.Get()) GetWorld().DestroyNow(*o);
    }
    currPieces.clear();
    // From here on the map holds just the new pieces, so a lookup by number finds nothing else.
    // Without detaching it stays empty, and the new pieces are reachable through their own handles
    // alone.
    if (argDetachNewPiece) {
        if (newPieceObject.Get()) currPieces[puzzleUpdateResult->pieceAddedIndex] = newPieceObject;
        if (newBonusPieceObject.Get())
            currPieces[puzzleUpdateResult->bonusPieceIndex] = newBonusPieceObject;
    }
    renderedIncompletePuzzleMaterial->SetMainTexture(renderedIncompletePuzzleTexture);
    // The background quad now shows the snapshot, so the whole puzzle can be moved or faded as one
    // object.
    if (Engine::Object* bg = backgroundObject.Get())
        bg->Find<Engine::MeshRenderer>()->SetSharedMaterial(renderedIncompletePuzzleMaterial);
    // The finished picture waits hidden at a slightly different depth. It is cropped by its UVs
    // because it shows the raw picture, whereas the snapshot has the crop baked in.
    if (puzzleProgress && puzzleProgress->IsCompleted()) {
        if (Engine::Object* complete =
                AddBackground(puzzleCenterX, puzzleCenterY, puzzleWidth, puzzleHeight,
                              puzzleBackgroundZOffset + 0.25f, true)) {
            complete->SetName("Puzzle_Background_Complete");
            complete->SetActive(false);
            renderedCompletePuzzleMaterial->SetMainTexture(currPuzzleImage);
            complete->Find<Engine::MeshRenderer>()->SetSharedMaterial(
                renderedCompletePuzzleMaterial);
            completeBackgroundObject = complete->GetHandle();
        }
    }
}

// Null for a number that is not in the map or whose object is gone. After UpdateStateForAnimations
// that is the case for each piece except detached new ones.
Engine::Object* KVTPuzzleProgressView::GetPuzzlePieceObjectFromPieceIndex(
    std::int32_t index) const {
    auto it = currPieces.find(index);
    return it == currPieces.end() ? nullptr : it->second.Get();
}

// [SECTION] clean-up

void KVTPuzzleProgressView::SetParentKeepingWorld(Engine::Object& object, Engine::Object* parent) {
    object.SetParent(parent, true);
}

void KVTPuzzleProgressView::DestroyObject(Engine::Handle<Engine::Object>& object) {
    if (Engine::Object* o = object.Get()) {
        o->SetActive(false);
        GetWorld().DestroyNow(*o);
    }
    // Cleared even if the object was already gone, so the handle reads as empty from now on.
    object = nullptr;
}

void KVTPuzzleProgressView::PerformCleanup(bool argIsResizeOnly) {
    // The award's tweens go before the objects they move (a resize keeps them).
    if (!argIsResizeOnly) StopAwardTweensAndTimers();
    // The emitter and the award text come back to the view first; left under a piece or a
    // background, they would go down with it when it is destroyed below.
    if (Engine::ParticleEmitter* e = pieceAwardParticleSystem.Get())
        SetParentKeepingWorld(e->GetObject(), &GetObject());
    if (Engine::UI::Label* l = awardText.Get()) SetParentKeepingWorld(l->GetObject(), &GetObject());
    for (auto* effect : {&pieceAwardParticleSystem, &pieceAwardLandingParticleSystem,
                         &puzzleCompleteParticleSystem, &puzzleCompleteLoopParticleSystem})
        StopParticleSystem(effect->Get());
    // A new piece can be held both here and in newPieceObject or newBonusPieceObject. The second
    // DestroyObject depends on a handle giving null once its object has been destroyed.
    for (auto& [index, piece] : currPieces) DestroyObject(piece);
    currPieces.clear();
    for (auto* o : {&newPieceObject, &newBonusPieceObject, &backgroundObject,
                    &completeBackgroundObject, &borderObject})
        DestroyObject(*o);
    // The container returns to its starting place, because the layout that follows uses positions
    // relative to it.
    if (Engine::Object* c = puzzleContainer.Get())
        c->GetTransform().SetPosition({0.0f, 0.0f, puzzleZValue});
    // Material values outlive the quads, so tints and fades left by an interrupted animation are
    // undone here; otherwise the next puzzle would start with them.
    puzzlePieceMaterial->SetColor(STANDARD_MATERIAL_COLOR_NAME, Color(1, 1, 1, 1));
    puzzlePieceMaterial->SetColor(RENDERED_PUZZLE_MATERIAL_SCREEN_AMOUNT_NAME, Color(0, 0, 0, 0));
    puzzlePieceAwardMaterial->SetColor(PUZZLE_PIECE_AWARD_MATERIAL_COLOR_ADD_NAME,
                                       Color(0, 0, 0, 1));
    for (auto* m : {&puzzleBackgroundMaterial, &puzzleBorderMaterial,
                    &renderedIncompletePuzzleMaterial, &renderedCompletePuzzleMaterial})
        (*m)->SetColor(STANDARD_MATERIAL_COLOR_NAME, Color(1, 1, 1, 1));
    if (Engine::Camera* camera = puzzleCamera.Get()) camera->SetEnabled(false);
    // A resize stops here: the picture, the snapshot, the labels' visibility, the award stage and
    // the loop sound carry on, and only the objects are rebuilt.
    if (argIsResizeOnly) return;
    puzzlePieceMaterial->SetColor(PUZZLE_PIECE_MATERIAL_BEVEL_FADE_OUT_NAME, Color(1, 1, 1, 1));
    for (auto* label : {&awardText, &puzzleNameText}) {
        if (Engine::UI::Label* l = label->Get()) {
            l->GetObject().SetActive(false);
            l->SetColor(Color(1, 1, 1, 1));
        }
    }
    // The material's reference is dropped along with this one, but lastPuzzleImage_ still holds
    // the picture, so it is not necessarily freed.
    currPuzzleImage.reset();
    puzzlePieceMaterial->SetTexture(PUZZLE_PIECE_MATERIAL_IMAGE_NAME, nullptr);
    renderedIncompletePuzzleTexture.reset();
    renderedIncompletePuzzleMaterial->SetMainTexture(nullptr);
    awardAnimStage = AwardAnimStage::NOT_RUNNING;
    SetPuzzleCompleteLoopAudioActive(false);
}

// [SECTION] effects

void KVTPuzzleProgressView::StopParticleSystem(Engine::ParticleEmitter* effect) {
    if (!effect) return;
    effect->Stop(true, true);
    effect->GetObject().SetActive(false);
}

void KVTPuzzleProgressView::PlayParticleSystem(Engine::ParticleEmitter* effect,
                                               Vector3 worldPosition, float preWarmAmount) {
    if (!effect) return;
    Engine::Object& o = effect->GetObject();
    o.GetTransform().SetPosition(worldPosition);
    // The factor is the puzzle width at which the effect has its natural size: with a factor of 4,
    // a puzzle 6 wide scales it by 1.5. A factor of zero or less turns the scaling off.
    const float s = particlesScaleToPuzzleWidthFactor > 0
                        ? puzzleWidth / particlesScaleToPuzzleWidthFactor
                        : 1.0f;
    o.GetTransform().SetLocalScale({s, s, s});
    for (Engine::Object& child : o.Children()) child.GetTransform().SetLocalScale({s, s, s});
    o.SetActive(true);
    // Stopping before playing removes particles of an earlier run, so the effect starts from the
    // beginning even when it was still active.
    effect->Stop(true, true);
    effect->Play(true);
    // Moves the effect ahead by this amount, so it appears already under way; zero starts it
    // empty.
    if (preWarmAmount > 0) effect->Simulate(preWarmAmount);
}

void KVTPuzzleProgressView::StartPuzzleCompleteParticles() {
    Vector3 at;
    // The burst follows the container, wherever it has been moved to; without one it plays around
    // the origin. The looping effect is started at its own current position instead.
    if (Engine::Object* c = puzzleContainer.Get()) at = c->GetTransform().Position();
    PlayParticleSystem(puzzleCompleteParticleSystem.Get(),
                       at + Vector3(0, 0, puzzleBackgroundZOffset + 0.5f), 0);
    if (Engine::ParticleEmitter* loop = puzzleCompleteLoopParticleSystem.Get())
        PlayParticleSystem(loop, loop->GetTransform().Position(), 0);
}

// The stored function is both the stop action and the sign that the loop is running. Starting
// twice therefore keeps one sound, and stopping without a running sound does nothing, which lets
// PerformCleanup call this each time.
void KVTPuzzleProgressView::SetPuzzleCompleteLoopAudioActive(bool argIsActive) {
    if (argIsActive) {
        if (!puzzleCompleteLoopAudioRequest && services.playAudioHook)
            puzzleCompleteLoopAudioRequest = services.playAudioHook("puzzleCompleteLooping", true);
        return;
    }
    if (auto stop = std::move(puzzleCompleteLoopAudioRequest)) {
        // Emptied before the call, so a stop that leads back here finds nothing left to stop.
        puzzleCompleteLoopAudioRequest = nullptr;
        stop();
    }
}

}  // namespace KVT::Common
