// The puzzle detail as the UI manager shows it: the picture rendered once per
// puzzle, its texts and the buttons of each case, the reminder switch and its
// refresh, the swipe that pages with thresholds scaled to the screen's DPI,
// and the play button that clears the screens.
#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "meta/puzzles/screens/tests/PuzzleScreensFixture.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/loading/KVTUIRectTransformSnapshotData.h"

namespace PuzzleScreensTest {
namespace {

using UI::KVTPuzzleDetailElements;

struct Shown {
    bool back, backAlternate, play, preview, reminder;
};

Shown ButtonsOf(const KVTPuzzleDetailElements& e) {
    return {e.backButtonNormal.Get()->GetObject().IsActiveSelf(),
            e.backButtonAlternate.Get()->GetObject().IsActiveSelf(),
            e.playButton.Get()->GetObject().IsActiveSelf(),
            e.previewButton.Get()->GetObject().IsActiveSelf(),
            e.puzzleNotificationContainer.Get()->IsActiveSelf()};
}

std::string Text(const Engine::Handle<Engine::UI::Label>& label) {
    return label.Get() ? label.Get()->GetText() : "<none>";
}

struct DetailFixture : PuzzleScreensFixture {
    using PuzzleScreensFixture::PuzzleScreensFixture;
    KVTPuzzleDetailController* Open(int puzzle) {
        shell->ShowPuzzleGalleryDetail(Background(puzzle), nullptr,
                                       [this](const auto&, bool forward) {
                                           pages.push_back(forward);
                                           return nullptr;
                                       });
        Settle();
        return Detail();
    }
    std::vector<bool> pages;
};

TEST(PuzzleDetail, EachCaseShowsItsTextsAndButtons) {
    DetailFixture f(1, 6);
    // The gallery marks the puzzle in progress before it opens the detail.
    f.Background(1)->IsInProgress = true;
    KVTPuzzleDetailController* detail = f.Open(1);
    ASSERT_NE(detail, nullptr);
    KVTPuzzleDetailElements& e = *detail->currentlyDisplayedElement;
    // In progress, a piece still to earn today.
    EXPECT_EQ(Text(e.viewTitleText), "PUZZLE_IN_PROGRESS");
    EXPECT_EQ(Text(e.puzzleTitleText), "6 of 25 pieces");
    EXPECT_EQ(Text(e.puzzleMainText), "PUZZLE_AVAILABLE_MESSAGE");
    Shown s = ButtonsOf(e);
    EXPECT_TRUE(s.back && !s.backAlternate && s.play && !s.preview && !s.reminder);
    auto* image = e.puzzleImage.Get();
    ASSERT_NE(image->GetTexture(), nullptr);
    const float designed = image->GetObject().Find<UI::KVTUIRectTransformSnapshotData>()->height();
    EXPECT_EQ(image->GetTexture()->Height(),
              static_cast<int>(std::nearbyint(f.shell->UIToScreenSpace({0, designed}).y)));
    f.Render("detail_portrait_in_progress");

    // The same puzzle again keeps its picture; a completed one renders anew.
    const auto picture = image->GetTexture();
    detail->ConfigureWithResourceDefinition(f.Background(1));
    EXPECT_EQ(image->GetTexture(), picture);
    detail->ConfigureWithResourceDefinition(f.Background(0));
    EXPECT_NE(image->GetTexture(), picture);
    EXPECT_EQ(Text(e.viewTitleText), "PUZZLE_COMPLETED");
    EXPECT_EQ(Text(e.puzzleTitleText), "Dusk Hills");
    EXPECT_EQ(Text(e.puzzleMainText), "PUZZLE_SET_AS_BACKGROUND_PROMPT");
    s = ButtonsOf(e);
    EXPECT_TRUE(s.back && !s.backAlternate && !s.play && s.preview && !s.reminder);
    EXPECT_EQ(Text(e.previewButton.Get()->label), "PREVIEW");
    f.Render("detail_portrait_completed");
}

TEST(PuzzleDetail, TodaysPieceEarnedOffersTheReminderSwitchThatReachesTheManager) {
    DetailFixture f(1, 6);
    f.manager.lastPieceAwardedDateTime = f.now;
    ASSERT_FALSE(f.manager.CanAwardNewPieceNow());
    f.Background(1)->IsInProgress = true;
    KVTPuzzleDetailController* detail = f.Open(1);
    ASSERT_NE(detail, nullptr);
    KVTPuzzleDetailElements& e = *detail->currentlyDisplayedElement;
    EXPECT_EQ(Text(e.puzzleMainText), "PUZZLE_UNAVAILABLE_MESSAGE");
    const Shown s = ButtonsOf(e);
    EXPECT_TRUE(!s.back && s.backAlternate && !s.play && !s.preview && s.reminder);
    Engine::UI::Toggle* toggle = e.puzzleNotificationToggle.Get();
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(true);
    EXPECT_TRUE(f.manager.puzzlePieceNotificationsEnabled());
    // A change made elsewhere reaches the switch through the UI manager.
    f.manager.SetPuzzlePieceNotificationsEnabled(false);
    EXPECT_TRUE(toggle->IsOn());
    f.shell->RefreshPuzzleDetailNotificationToggle();
    EXPECT_FALSE(toggle->IsOn());
    f.Render("detail_portrait_reminder");
    // Back runs the cancel action: the detail goes and destroys itself.
    e.backButtonAlternate.Get()->onClick.Invoke();
    for (int i = 0; i < 20; ++i) f.Step();
    EXPECT_EQ(f.Detail(), nullptr);
}

TEST(PuzzleDetail, ASwipePagesOnceByDistanceOrSpeedScaledToTheScreenDpi) {
    DetailFixture f(1, 6);
    f.world.GetScreen().SetDpi(320.0f);
    ASSERT_FLOAT_EQ(Common::KVTUtil::GetScreenDPI(), 320.0f);
    KVTPuzzleDetailController* detail = f.Open(0);
    ASSERT_NE(detail, nullptr);
    KVTPuzzleDetailElements& e = *detail->currentlyDisplayedElement;
    struct Case {
        float dx, dy, pressX, x;
        bool pages;
    } cases[] = {
        {-80, 0, 500, 480, true},     // one event of 80 px (40 x 2)
        {-79, 0, 500, 480, false},    // a little slower and near the press
        {30, 0, 500, 651, true},      // more than 150 px (75 x 2) from the press
        {30, 0, 500, 650, false},     // exactly 150 px
        {-90, -91, 500, 480, false},  // more vertical than horizontal
        {-90, -90, 500, 480, true},   // as much horizontal as vertical
    };
    auto* region = e.changePuzzleDraggableRegion.Get();
    ASSERT_NE(region, nullptr);
    for (const Case& c : cases) {
        f.pages.clear();
        Engine::UI::PointerEventData d;
        d.delta = {c.dx, c.dy};
        d.pressPosition = {c.pressX, 900};
        d.position = {c.x, 900};
        region->OnDrag(d);
        region->OnDrag(d);  // a drag pages at most once
        region->OnEndDrag(d);
        ASSERT_EQ(f.pages.size(), c.pages ? 1u : 0u) << c.dx << " " << c.x;
        if (c.pages) {
            EXPECT_EQ(f.pages[0], c.dx < 0) << "a swipe to the left pages forward";
        }
    }
}

TEST(PuzzleDetail, PlayClosesEveryScreen) {
    DetailFixture f(1, 6);
    f.Background(1)->IsInProgress = true;
    f.shell->ShowPuzzleGallery("");
    f.Settle();
    KVTPuzzleDetailController* detail = f.Open(1);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->currentlyDisplayedElement->playButton.Get()->GetObject().IsActiveSelf());
    detail->currentlyDisplayedElement->playButton.Get()->onClick.Invoke();
    EXPECT_FALSE(f.shell->IsViewDisplayed());
}

TEST(PuzzleDetail, TheLandscapeLayoutRendersItsOwnPicture) {
    DetailFixture f(1, 6, 1920, 1080);
    KVTPuzzleDetailController* detail = f.Open(0);
    ASSERT_NE(detail, nullptr);
    KVTPuzzleDetailElements& e = *detail->currentlyDisplayedElement;
    EXPECT_EQ(e.layoutType().orientation, UI::KVTLayout::LayoutOrientations::Landscape);
    EXPECT_NE(e.puzzleImage.Get()->GetTexture(), nullptr);
    f.Render("detail_landscape_completed");
}

}  // namespace
}  // namespace PuzzleScreensTest
