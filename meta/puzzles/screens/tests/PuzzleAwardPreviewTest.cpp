// The completed puzzle's preview from its award: the puzzle view opens the
// UI manager's previewer on the puzzle's picture, in the card-back form with
// only the background showing (what setting or cancelling it does to the
// award is the view's, tested with the award).
#include <gtest/gtest.h>

#include "meta/customize/KVTCustomizePreviewController.h"
#include "meta/customize/KVTCustomizePreviewElements.h"
#include "meta/puzzles/screens/KVTPuzzleAwardPreviewer.h"
#include "meta/puzzles/screens/tests/PuzzleScreensFixture.h"

namespace PuzzleScreensTest {
namespace {

using UI::KVTCustomizePreviewController;

TEST(PuzzleAwardPreview, ShowsThePicturesBackgroundAloneInTheCardBackPreviewer) {
    PuzzleScreensFixture f(1, 0);
    Common::KVTPuzzleProgressView& view = *f.view;
    view.services.showCustomizePreviewer = UI::PuzzleAwardPreviewer();
    // The award of the puzzle just completed, at its buttons.
    auto done = f.manager.CreatePuzzleProgress();
    done->InitWithPuzzleDescriptor(f.authored.puzzleDescriptors.at(1), true);
    view.puzzleProgress = done;
    view.awardAnimStage = Common::KVTPuzzleProgressView::AwardAnimStage::OUTRO_COMPLETE;

    view.ShowCustomizePreview();
    f.Settle();
    auto* previewer = f.shell->GetShowingUI<KVTCustomizePreviewController>();
    ASSERT_NE(previewer, nullptr);
    EXPECT_EQ(previewer->GetCurrentMode(), UI::KVTCustomizeMode::CardBack);
    auto& e = *previewer->currentlyDisplayedElement;
    EXPECT_EQ(e.bgPreview, f.Background(1));
    ASSERT_TRUE(e.backgroundImage.Get() && e.cardBackImage.Get());
    EXPECT_TRUE(e.backgroundImage.Get()->GetObject().IsActiveSelf());
    EXPECT_FALSE(e.cardBackImage.Get()->GetObject().IsActiveSelf());
    for (auto& face : e.cardFaceImages)
        if (face.Get()) EXPECT_FALSE(face.Get()->GetObject().IsActiveSelf());
    f.Render("award_preview");
}

}  // namespace
}  // namespace PuzzleScreensTest
