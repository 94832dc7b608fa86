// The puzzle view on its template: layout and geometry, snapshots read back
// pixel by pixel, the flattened award state and the clean-ups.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleEmitter.h"
#include "meta/puzzles/tests/PuzzleViewFixture.h"

namespace {

using KVT::Common::KVTPuzzleProgressView;
using KVT::Testing::Near;
using KVT::Testing::PuzzleViewFixture;

// Takes vertex 0 to stand for the whole mesh. The object needs a mesh filter, and `at(0)` throws
// if the mesh carries no vertex colours.
Engine::Color VertexColour(const Engine::Object& o) {
    return o.Find<Engine::MeshFilter>()->SharedMesh()->Colors().at(0);
}

// The red vertex channel carries the earned mark: 1 for a piece in the completed list, 0 for an
// empty slot. With the list {5} all sixteen pieces are still laid out, and piece 5 is the one with
// red at 1.
TEST(PuzzleProgressView, LaysOutEveryPieceOverBackgroundAndBorderWithEarnedOnesMarked) {
    PuzzleViewFixture f;
    // The picture may be loaded repeating (as a tiled table background);
    // laid out as a puzzle its edges clamp.
    auto picture = f.Background(0).LoadDefaultAsset(f.world.GetResources());
    ASSERT_TRUE(picture);
    // Starts from the opposite of the expected result, so the Clamp check below can't pass merely
    // because the picture was clamped already.
    picture->SetWrap(Engine::TextureWrap::Repeat);
    f.view->UpdateWithPuzzleProgress(f.Progress(0, {5}), false);
    EXPECT_EQ(picture->Wrap(), Engine::TextureWrap::Clamp);
    ASSERT_EQ(f.view->currPieces.size(), 16u);
    for (const auto& [k, piece] : f.view->currPieces)
        EXPECT_EQ(VertexColour(*piece.Get()).r, k == 5 ? 1.0f : 0.0f) << k;
    // A name holds row and column counted from 0, then the same pair counted from 1: 6 / 4 = 1 and
    // 6 % 4 = 2 give 1,2 and then 2,3.
    EXPECT_EQ(f.view->currPieces.at(6).Get()->Name(), "Piece_1,2__2,3");
    ASSERT_TRUE(f.view->backgroundObject.Get() && f.view->borderObject.Get());
    EXPECT_EQ(VertexColour(*f.view->backgroundObject.Get()), Engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(f.view->puzzleCamera.Get()->IsEnabled());
    // Half of the fixture's default screen height of 1920, which makes one world unit one pixel
    // for this camera.
    EXPECT_EQ(f.view->puzzleCamera.Get()->OrthographicSize(), 960.0f);
    // A cell is a quarter of the height; a piece quad one and a half cells.
    EXPECT_NEAR(f.view->puzzlePieceSize, f.view->puzzleHeight / 4 / 0.6666667f, 1e-3f);
    // Piece 0's picture square sits in the crop's top-left cell.
    const auto& uv =
        f.view->currPieces.at(0).Get()->Find<Engine::MeshFilter>()->SharedMesh()->UVs(0);
    // The crop runs from 0.05 to 0.95, so a cell is 0.225 and a quad 0.3375 of the picture. The
    // left edge comes out at 0.1625 - 0.16875 = -0.00625, just outside the picture. That is why
    // the wrap mode matters: a repeating picture would show its opposite edge there.
    EXPECT_NEAR(uv[0].x, 0.05f + 0.225f / 2 - 0.225f / 0.6666667f / 2, 1e-4f);
    // The top goes over by the same amount: 0.8375 + 0.16875 = 1.00625.
    EXPECT_NEAR(uv[1].y, 0.95f - 0.225f / 2 + 0.225f / 0.6666667f / 2, 1e-4f);
}

// The smaller limit wins. On 1080 x 1920, 0.8 * 1080 = 864 is below 0.85 * 1920 = 1632; on 1920 x
// 1080, 0.85 * 1080 = 918 is below 0.8 * 1920 = 1536.
TEST(PuzzleProgressView, FitsTheSafeAreaByHeightOrWidth) {
    struct Case {
        int width, height;
        float expectedHeight;
    };
    // Tall: limited by 0.8 of the width (square puzzle); wide: 0.85 of the height.
    for (const Case& c : {Case{1080, 1920, 0.8f * 1080}, Case{1920, 1080, 0.85f * 1080}}) {
        // The screen size is given at construction, so each case builds its own world. The fixture
        // dies at the end of the pass and clears the global camera and clock before the next one
        // installs its own.
        PuzzleViewFixture f(c.width, c.height);
        f.view->UpdateWithPuzzleProgress(f.Progress(1, {}), false);
        EXPECT_NEAR(f.view->puzzleHeight, c.expectedHeight, 1e-2f) << c.width;
        EXPECT_NEAR(f.view->puzzleWidth, f.view->puzzleHeight, 1e-2f);
        EXPECT_NEAR(f.view->puzzleCenterX, 0.0f, 1e-3f);
    }
}

TEST(PuzzleProgressView, SnapshotShowsEarnedPiecesFromThePictureAndEmptySlotsDark) {
    PuzzleViewFixture f;
    f.view->UpdateWithPuzzleProgress(f.Progress(0, {0, 5, 15}), false);
    // The argument is the height in pixels; the width follows from the puzzle's proportions, here
    // 400 as well.
    auto shot = f.view->CreateTextureOfCurrView(400);
    ASSERT_TRUE(shot);
    PuzzleViewFixture::Save(*shot, "progress_snapshot");
    EXPECT_EQ(shot->Width(), 400);
    EXPECT_EQ(shot->Height(), 400);
    // Maps a piece index to the centre of its cell, rows counted from the top: k = 5 gives (150,
    // 150) and k = 15 gives (350, 350). Centres keep the samples away from the seams.
    auto at = [&](int k) { return shot->ReadPixel(k % 4 * 100 + 50, k / 4 * 100 + 50); };
    for (int k : {0, 5, 15}) EXPECT_TRUE(Near(at(k), f.PictureAtCell(0, k), 12)) << k;
    // An empty slot: the dark see-through silhouette over the dark panel.
    for (int k : {1, 6, 14}) {
        const Engine::Color32 c = at(k);
        // The sum of the channels is limited, so the slot may have any hue as long as it averages
        // below 50. Alpha must still be full, because the panel behind fills in what the
        // silhouette lets through.
        EXPECT_LT(c.r + c.g + c.b, 150) << k;
        EXPECT_EQ(c.a, 255) << k;
    }
    // On screen, the gold frame around the puzzle (its top edge, 864 high).
    auto screen = f.Render("progress_screen");
    // The puzzle reaches 432 above the centre, so 436 lies four pixels outside it, on the frame.
    // Pixel rows count downwards, hence 960 - 436 = 524.
    EXPECT_TRUE(Near(screen->GetPixel(540, 960 - 436), Engine::Color32(245, 214, 133), 20));
    // The camera is as it was.
    EXPECT_TRUE(f.view->puzzleCamera.Get()->IsEnabled());
    // A target left set would send later frames into the snapshot instead of to the screen.
    EXPECT_EQ(f.view->puzzleCamera.Get()->TargetTexture(), nullptr);
}

// 301 * 1.5 = 451.5 goes up to 452, while 303 * 1.5 = 454.5 goes down to 454. Both heights are
// needed: rounding halves up would also give 452 but then 455, and truncating would give 451
// first.
TEST(PuzzleProgressView, SnapshotsRoundTheirWidthHalfToEven) {
    PuzzleViewFixture f;
    // A 2 x 3 cut: the width is 1.5 times the height.
    auto shape = std::make_shared<KVT::Common::KVTPuzzleShape>();
    shape->numPuzzlePieceRows = 2;
    shape->numPuzzlePieceCols = 3;
    shape->pieceArray.assign(6, 20);
    // A copy of the descriptor, so that the new shape doesn't change the authored one.
    auto d = std::make_shared<KVT::Common::KVTPuzzleDescriptor>(*f.authored.puzzleDescriptors[0]);
    d->puzzleShape = shape;
    auto p = f.manager.CreatePuzzleProgress();
    p->InitWithPuzzleDescriptor(d, true);
    f.view->UpdateWithPuzzleProgress(p, false);
    EXPECT_EQ(f.view->CreateTextureOfCurrView(301)->Width(), 452);
    EXPECT_EQ(f.view->CreateTextureOfCurrView(303)->Width(), 454);
}

TEST(PuzzleProgressView, RendersTheCurrentPuzzleAsEarnedAndOthersWholeThenCleansUp) {
    PuzzleViewFixture f;
    auto current = f.manager.currPuzzleProgress();
    ASSERT_TRUE(current);
    // Gives the view a parent other than the world's root, so the check at the end can tell
    // whether the conversions put it back.
    Engine::Object& parent = f.world.CreateObject("Holder");
    f.viewObject->SetParent(&parent);
    auto shot = f.view->ConvertPuzzleToRenderTexture(f.Background(0), 200, 0.0f);
    ASSERT_TRUE(shot);
    PuzzleViewFixture::Save(*shot, "current_puzzle");
    // The same puzzle with every piece, to compare cell by cell.
    auto all = f.Progress(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    f.view->UpdateWithPuzzleProgress(all, false);
    auto full = f.view->CreateTextureOfCurrView(200);
    // Clears this comparison layout so that the conversions below start from an empty view.
    f.view->PerformCleanup(false);
    int earnedCells = 0;
    for (int k = 0; k < 16; ++k) {
        // At a height of 200 a cell is 50 pixels, with its centre 25 in. The tolerance can be
        // tight because both images are the same puzzle at the same size, so an earned cell should
        // match almost exactly.
        const bool shows = Near(shot->ReadPixel(k % 4 * 50 + 25, k / 4 * 50 + 25),
                                full->ReadPixel(k % 4 * 50 + 25, k / 4 * 50 + 25), 2);
        EXPECT_EQ(shows, current->IsPieceCompleted(k)) << k;
        earnedCells += shows;
    }
    EXPECT_EQ(earnedCells, current->GetNumPiecesCompleted());
    // Another puzzle: whole, and without bevels its piece edges stand out
    // far less than with them.
    auto whole = f.view->ConvertPuzzleToRenderTexture(f.Background(2), 250, 0.0f);
    PuzzleViewFixture::Save(*whole, "other_puzzle_whole");
    auto bevelled = f.view->ConvertPuzzleToRenderTexture(f.Background(2), 250, 1.0f);
    PuzzleViewFixture::Save(*bevelled, "other_puzzle_bevelled");
    // Finds the largest colour step across the first inner column boundary: the first cell ends at
    // x = 49 and the next starts at x = 50. The five rows at the top and bottom are left out to
    // stay off the outer edge.
    auto seam = [](const Engine::Texture& t) {
        int worst = 0;
        for (int y = 5; y < 245; ++y) {
            const Engine::Color32 a = t.GetPixel(49, y), b = t.GetPixel(50, y);
            worst =
                std::max(worst, std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
        }
        return worst;
    };
    // Comparing the two renders avoids a fixed limit, as the picture's own colour step at the
    // boundary is present in both.
    EXPECT_LT(seam(*whole) * 2, seam(*bevelled));
    for (int k = 0; k < 25; ++k)
        EXPECT_TRUE(
            Near(whole->ReadPixel(k % 5 * 50 + 25, k / 5 * 50 + 25), f.PictureAtCell(2, k), 24))
            << k;
    // Nothing of either stays laid out; the view is back in its place.
    EXPECT_TRUE(f.view->currPieces.empty());
    EXPECT_EQ(f.view->backgroundObject.Get(), nullptr);
    EXPECT_EQ(f.viewObject->Parent(), &parent);
    EXPECT_FALSE(f.view->puzzleCamera.Get()->IsEnabled());
    // The material stays with the view, so the fade of one conversion must not carry over into the
    // next layout.
    EXPECT_EQ(f.view->puzzlePieceMaterial->GetColor("_BevelFadeOut"), Engine::Color(1, 1, 1, 1));
}

TEST(PuzzleProgressView, FlattensThePuzzleForAnAwardLeavingOnlyTheNewPiecesApart) {
    PuzzleViewFixture f;
    KVT::Common::KVTPuzzleUpdateResult award;
    award.pieceAdded = award.bonusPieceAdded = true;
    award.pieceAddedIndex = 3;
    award.bonusPieceIndex = 9;
    award.puzzleProgress = f.Progress(0, {0, 1, 2, 3, 9});
    // UpdateStateForAnimations takes just two flags and finds the award in this field, so the
    // field has to be set first.
    f.view->puzzleUpdateResult = award;
    f.view->UpdateStateForAnimations(true, false);
    ASSERT_TRUE(f.view->newPieceObject.Get() && f.view->newBonusPieceObject.Get());
    EXPECT_FALSE(f.view->newPieceObject.Get()->IsActiveSelf());
    EXPECT_EQ(f.view->newPieceObject.Get()->Parent(), f.viewObject);
    // Of the five earned pieces, 0, 1 and 2 are now pixels in the snapshot; the new ones, 3 and 9,
    // remain as objects.
    ASSERT_EQ(f.view->currPieces.size(), 2u);
    EXPECT_EQ(f.view->GetPuzzlePieceObjectFromPieceIndex(9), f.view->newBonusPieceObject.Get());
    auto snapshot = f.view->renderedIncompletePuzzleTexture;
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->Height(), static_cast<int>(std::nearbyint(f.view->puzzleHeight)));
    PuzzleViewFixture::Save(*snapshot, "award_flattened");
    // The snapshot holds the old pieces, not the hidden new ones.
    const int cell = snapshot->Height() / 4;
    // The height is 864, so a cell is 216 and this sample is at (108, 108). The next one, for
    // piece 3, is at x = 3 * 216 + 108 = 756.
    EXPECT_TRUE(Near(snapshot->ReadPixel(cell / 2, cell / 2), f.PictureAtCell(0, 0), 14));
    EXPECT_FALSE(
        Near(snapshot->ReadPixel(3 * cell + cell / 2, cell / 2), f.PictureAtCell(0, 3), 14));
    auto* bg = f.view->backgroundObject.Get()->Find<Engine::MeshRenderer>();
    // The background quad now shows the snapshot in place of the piece objects that were removed.
    EXPECT_EQ(bg->SharedMaterial(), f.view->renderedIncompletePuzzleMaterial);
    EXPECT_EQ(f.view->completeBackgroundObject.Get(), nullptr);

    // A complete puzzle gets the whole picture behind, hidden for now.
    award.puzzleProgress = f.Progress(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    f.view->puzzleUpdateResult = award;
    // With the first flag false no piece stays apart, so `currPieces` ends up empty although the
    // award still names 3 and 9.
    f.view->UpdateStateForAnimations(false, false);
    ASSERT_TRUE(f.view->completeBackgroundObject.Get());
    EXPECT_EQ(f.view->completeBackgroundObject.Get()->Name(), "Puzzle_Background_Complete");
    EXPECT_FALSE(f.view->completeBackgroundObject.Get()->IsActiveSelf());
    EXPECT_TRUE(f.view->currPieces.empty());
}

TEST(PuzzleProgressView, ResizeCleanupKeepsPictureAndStageAFullOneResetsThem) {
    PuzzleViewFixture f;
    f.view->UpdateWithPuzzleProgress(f.Progress(0, {}), false);
    f.view->awardAnimStage = KVTPuzzleProgressView::AwardAnimStage::INTRO;
    f.view->SetPuzzleCompleteLoopAudioActive(true);
    // The second call must not start another loop; `sounds` therefore holds a single entry.
    f.view->SetPuzzleCompleteLoopAudioActive(true);
    EXPECT_EQ(f.sounds, std::vector<std::string>{"puzzleCompleteLooping"});
    // A resize drops the laid-out pieces but lets the loop play on, so the award can continue on
    // the new layout.
    f.view->PerformCleanup(true);
    EXPECT_TRUE(f.view->currPuzzleImage);
    EXPECT_EQ(f.view->awardAnimStage, KVTPuzzleProgressView::AwardAnimStage::INTRO);
    EXPECT_TRUE(f.view->currPieces.empty());
    EXPECT_TRUE(f.stopped.empty());
    f.view->PerformCleanup(false);
    EXPECT_FALSE(f.view->currPuzzleImage);
    EXPECT_FALSE(f.view->IsAwardAnimationOccurring());
    EXPECT_EQ(f.stopped, std::vector<std::string>{"puzzleCompleteLooping"});
}

TEST(PuzzleProgressView, ParticleEffectsScaleWithThePuzzleOnThemselvesAndTheirChildren) {
    PuzzleViewFixture f;
    f.view->UpdateWithPuzzleProgress(f.Progress(0, {}), false);
    auto* effect = f.view->pieceAwardParticleSystem.Get();
    Engine::Object& a = f.world.CreateObject("a", effect->GetObject());
    Engine::Object& b = f.world.CreateObject("b", effect->GetObject());
    Engine::Object& grandchild = f.world.CreateObject("c", a);
    // The value 2 differs from both the default scale and the expected factor, so scaling that
    // reached below the direct children would show.
    grandchild.GetTransform().SetLocalScale({2, 2, 2});
    f.view->PlayParticleSystem(effect, {10, 20, 5}, 0);
    // On the default screen the puzzle is 864 wide, which gives a factor of about 2.47.
    const float s = f.view->puzzleWidth / 350.0f;
    for (Engine::Object* o : {&effect->GetObject(), &a, &b})
        EXPECT_NEAR(o->GetTransform().LocalScale().x, s, 1e-4f);
    EXPECT_EQ(grandchild.GetTransform().LocalScale().x, 2.0f);
    EXPECT_TRUE(effect->IsPlaying());
    f.view->StopParticleSystem(effect);
    EXPECT_FALSE(effect->GetObject().IsActiveSelf());
}

}  // namespace
