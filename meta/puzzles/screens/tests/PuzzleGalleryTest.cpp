// The puzzle gallery as the UI manager opens it: its tiles (the puzzle in
// progress first, drawn live with its count, then the completed puzzles and
// the locked next one), the unlocked-count line, the locked puzzle's message
// box, paging the detail along the tiles, and what dismissal leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/RenderTarget.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "meta/customize/KVTCustomizeItem.h"
#include "meta/puzzles/screens/tests/PuzzleScreensFixture.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"

namespace PuzzleScreensTest {
namespace {

using UI::KVTCustomizeItem;
using UI::KVTPuzzleGalleryElements;

// Handles that no longer resolve are skipped, so a size check on the result also fails when a tile
// was destroyed but is still listed. The order of activeViews is kept, and the tests rely on it
// when they index tiles.
std::vector<KVTCustomizeItem*> Tiles(const KVTPuzzleGalleryElements& e) {
    std::vector<KVTCustomizeItem*> tiles;
    for (const auto& h : e.activeViews)
        if (auto* t = h.Get()) tiles.push_back(t);
    return tiles;
}

// A missing label yields a readable mismatch in the test output instead of a crash on a null
// pointer.
std::string Text(const Engine::Handle<Engine::UI::Label>& label) {
    return label.Get() ? label.Get()->GetText() : "<none>";
}

TEST(PuzzleGallery, ShowsTheLivePuzzleFirstThenTheCompletedAndTheLockedNext) {
    // One completed puzzle and six pieces give each kind of tile: 9001 is done, 9002 is in
    // progress and 9003 is the locked next one.
    PuzzleScreensFixture f(1, 6);
    std::vector<std::string> events;
    f.shell->services().logEvent = [&](auto, std::string_view e, const auto&) {
        events.emplace_back(e);
    };
    KVTPuzzleGalleryController* gallery = f.OpenGallery();
    ASSERT_NE(gallery, nullptr);
    // A second request while the gallery is up must add neither another screen nor another event,
    // which is why one entry in events is expected below.
    f.shell->ShowPuzzleGallery("");  // one at a time
    int galleries = 0;
    // GetShowingUI hands back a single controller and could not reveal a duplicate, so the
    // displayed views are counted instead.
    for (auto* v : f.shell->DisplayedViews())
        galleries += dynamic_cast<KVTPuzzleGalleryController*>(v) != nullptr;
    EXPECT_EQ(galleries, 1);
    EXPECT_EQ(events, std::vector<std::string>{"PuzzleGalleryResults"});

    KVTPuzzleGalleryElements& e = *gallery->currentlyDisplayedElement;
    EXPECT_EQ(e.inProgressPuzzleId, 9002);
    EXPECT_EQ(e.nextPuzzleId, 9003);
    const auto tiles = Tiles(e);
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->Model()->UniqueId(), 9002);
    EXPECT_EQ(tiles[1]->Model()->UniqueId(), 9001);
    EXPECT_EQ(tiles[2]->Model()->UniqueId(), 9003);
    // The order in activeViews alone is not enough: the live tile must also be the first child of
    // its parent.
    EXPECT_EQ(tiles[0]->GetObject().SiblingIndex(), 0u);
    EXPECT_TRUE(tiles[0]->Model()->IsInProgress);
    EXPECT_EQ(tiles[0]->Model()->currProgressAmount, 6);
    EXPECT_EQ(tiles[0]->Model()->fullProgressAmount, 25);
    EXPECT_EQ(Text(tiles[0]->progressCountText), "6 / 25");
    EXPECT_TRUE(tiles[2]->Model()->IsLocked);
    EXPECT_TRUE(tiles[2]->lockedIcon.Get()->IsActiveSelf());
    EXPECT_FALSE(tiles[1]->lockedIcon.Get()->IsActiveSelf());
    for (auto* t : tiles) EXPECT_FALSE(t->puzzlePieceIcon.Get()->IsActiveSelf());
    // Only completed puzzles count as unlocked. The one in progress does not, whatever its pieces,
    // so this reads 1 and not 2.
    EXPECT_EQ(Text(e.inProgressText), "1 of 3 unlocked");
    // The live tile shows the view's rendering at the cell's height in pixels.
    ASSERT_NE(e.inProgressPuzzleTexture, nullptr);
    EXPECT_EQ(tiles[0]->targetImage.Get()->GetTexture(), e.inProgressPuzzleTexture);
    // The cell height is in UI units and the texture height in pixels, so it is converted and then
    // rounded before the cast. A height of 199.6 gives 200, where the cast alone would give 199.
    const int cell = static_cast<int>(
        std::nearbyint(f.shell->UIToScreenSpace({0, e.optionsLayout.Get()->CellSize().y}).y));
    EXPECT_EQ(e.inProgressPuzzleTexture->Height(), cell);
    EXPECT_EQ(f.view->currPieces.size(), 0u) << "the view is cleaned up after rendering";
    f.Render("gallery_portrait");

    // Dismissed: the screen destroys itself and the marks are reset.
    Engine::Handle<KVTPuzzleGalleryController> alive = gallery;
    // The handle is taken before this call because the raw gallery pointer must not be used once
    // the screen has destroyed itself. The handle then reads null.
    gallery->HandleBackButtonPressed();
    for (int i = 0; i < 20; ++i) f.Step();
    EXPECT_EQ(f.shell->GetShowingUI<KVTPuzzleGalleryController>(), nullptr);
    EXPECT_EQ(alive.Get(), nullptr);
    // These definitions belong to the fixture's options and outlive the gallery, so a mark left
    // set would still be there for the next reader.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(f.Background(i)->IsPuzzleGalleryPuzzle);
        EXPECT_FALSE(f.Background(i)->IsInProgress);
        EXPECT_FALSE(f.Background(i)->IsLocked);
    }
}

TEST(PuzzleGallery, CleaningUpReturnsTheTilesAndReleasesTheLiveRendering) {
    PuzzleScreensFixture f(1, 6);
    KVTPuzzleGalleryController* gallery = f.OpenGallery();
    ASSERT_NE(gallery, nullptr);
    KVTPuzzleGalleryElements& e = *gallery->currentlyDisplayedElement;
    ASSERT_EQ(Tiles(e).size(), 3u);
    // Kept before the cleanup empties activeViews. The tile itself goes back to the pool, so it
    // can still be inspected afterwards.
    KVTCustomizeItem* live = Tiles(e)[0];
    ASSERT_NE(live->targetImage.Get()->GetTexture(), nullptr);
    e.CleanupResources();
    EXPECT_TRUE(e.activeViews.empty());
    EXPECT_EQ(e.viewPool.Count(), 3);
    EXPECT_EQ(e.inProgressPuzzleTexture, nullptr);
    // The pooled tile must let go of the picture too, or it would still refer to a rendering that
    // the gallery has released.
    EXPECT_EQ(live->targetImage.Get()->GetTexture(), nullptr);
    EXPECT_FALSE(live->GetObject().IsActiveSelf());
    // Enabled again, the gallery loads its tiles anew from the pool.
    gallery->GetObject().SetActive(false);
    // Switching the object off and on runs the enabling step again, and the two frames after it
    // let the tiles load.
    gallery->GetObject().SetActive(true);
    f.Step();
    f.Step();
    EXPECT_EQ(Tiles(e).size(), 3u);
    // Three tiles are shown and none is left in the pool, so the three returned ones were taken
    // out again.
    EXPECT_EQ(e.viewPool.Count(), 0);
}

TEST(PuzzleGallery, APuzzleWithoutPiecesShowsLockedAndExplainsItself) {
    PuzzleScreensFixture f(0, 0);
    KVTPuzzleGalleryController* gallery = f.OpenGallery();
    ASSERT_NE(gallery, nullptr);
    KVTPuzzleGalleryElements& e = *gallery->currentlyDisplayedElement;
    // A puzzle with no piece placed does not count as in progress, although the manager already
    // has progress for it. It is offered as the next puzzle instead, so the first id here is -1
    // and 9001 moves to the next.
    EXPECT_EQ(e.inProgressPuzzleId, -1);
    EXPECT_EQ(e.nextPuzzleId, 9001);
    const auto tiles = Tiles(e);
    // The other puzzles are still locked away: only the first one has a tile.
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_TRUE(tiles[0]->Model()->IsLocked);
    EXPECT_FALSE(tiles[0]->progressCountImage.Get()->GetObject().IsActiveSelf());
    EXPECT_EQ(e.inProgressPuzzleTexture, nullptr);
    EXPECT_EQ(Text(e.inProgressText), "0 of 3 unlocked");
    // The tap on a locked tile must end in the message box and not in the detail, so both are
    // checked.
    tiles[0]->OnTapped();
    auto* box = f.shell->GetShowingUI<UI::KVTMessageBoxController>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(f.Detail(), nullptr);
}

TEST(PuzzleGallery, EveryPuzzleCompletedReadsAllUnlocked) {
    PuzzleScreensFixture f(3, 0, 1920, 1080);
    KVTPuzzleGalleryController* gallery = f.OpenGallery();
    ASSERT_NE(gallery, nullptr);
    KVTPuzzleGalleryElements& e = *gallery->currentlyDisplayedElement;
    EXPECT_EQ(e.layoutType().orientation, UI::KVTLayout::LayoutOrientations::Landscape);
    // With 3 of 3 completed the line changes to its own text rather than reading "3 of 3
    // unlocked".
    EXPECT_EQ(Text(e.inProgressText), "You've unlocked every puzzle!");
    EXPECT_EQ(Tiles(e).size(), 3u);
    for (auto* t : Tiles(e)) {
        EXPECT_FALSE(t->Model()->IsLocked);
        EXPECT_FALSE(t->Model()->IsInProgress);
    }
    f.Render("gallery_landscape_all_completed");
}

TEST(PuzzleGallery, TheDetailPagesAlongTheTilesAndNeverIntoTheLockedPuzzle) {
    // The tiles are 9002, 9001 and the locked 9003, in that order, so paging forward from the live
    // puzzle goes to a lower id and then meets the locked one.
    PuzzleScreensFixture f(1, 6);
    KVTPuzzleGalleryController* gallery = f.OpenGallery();
    ASSERT_NE(gallery, nullptr);
    const auto tiles = Tiles(*gallery->currentlyDisplayedElement);
    ASSERT_EQ(tiles.size(), 3u);
    std::vector<std::string> sounds;
    f.shell->playAudioHook = [&](std::string_view hook) {
        // Other hooks are ignored so that they cannot disturb the count of page turns.
        if (hook == "windowInSound") sounds.emplace_back(hook);
    };
    tiles[0]->OnTapped();
    f.Settle();
    KVTPuzzleDetailController* detail = f.Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->ShownDefinition()->UniqueId(), 9002);
    f.shell->ShowPuzzleGalleryDetail(tiles[1]->Model(), nullptr, nullptr);  // one at a time
    EXPECT_EQ(detail->ShownDefinition()->UniqueId(), 9002);

    // Drops what opening the detail played. From here one sound stands for one page turn that
    // really happened, and a refused turn must add none.
    sounds.clear();
    detail->OnChangePage(detail->ShownDefinition(), false);  // before the first: nothing
    EXPECT_EQ(detail->ShownDefinition()->UniqueId(), 9002);
    detail->OnChangePage(detail->ShownDefinition(), true);
    EXPECT_EQ(detail->ShownDefinition()->UniqueId(), 9001);
    EXPECT_EQ(sounds.size(), 1u);
    detail->OnChangePage(detail->ShownDefinition(), true);  // the locked puzzle: nothing
    EXPECT_EQ(detail->ShownDefinition()->UniqueId(), 9001);
    // Still one: of the three page changes so far, only the step from 9002 to 9001 took effect.
    EXPECT_EQ(sounds.size(), 1u);
    detail->OnChangePage(detail->ShownDefinition(), false);
    EXPECT_EQ(detail->ShownDefinition()->UniqueId(), 9002);

    // A preview applied from the detail closes the detail and the gallery.
    detail->OnPreviewSet();
    // Closing takes frames, so both screens are looked up only after these steps.
    for (int i = 0; i < 20; ++i) f.Step();
    EXPECT_EQ(f.Detail(), nullptr);
    EXPECT_EQ(f.shell->GetShowingUI<KVTPuzzleGalleryController>(), nullptr);
}

}  // namespace
}  // namespace PuzzleScreensTest
