// The paginated popup on its template: navigation state, one page per
// press while a page fades in, one page per drag, closing rules, and
// ShowPage during a fade-out.
#include <gtest/gtest.h>

#include "ui/controls/popups/KVTPaginatedPopupController.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

struct PagesFixture : ControlsFixture {
    KVTPaginatedPopupController* popup = nullptr;
    std::vector<std::string> journal;

    PagesFixture() {
        world.GetScreen().SetDpi(320);  // two pixels a point
        host.lookUpText = [](std::string_view key) {
            return key == "PAGE_COUNT" ? std::string("{0} of {1}") : std::string(key);
        };
        host.playAudioHook = [this](std::string_view s) { journal.push_back(std::string(s)); };
        auto t =
            world.GetResources().Load<Engine::ObjectTemplate>("ui/paginated/KVTPaginatedPopup");
        popup = world.Instantiate(*t, canvasObject)->Find<KVTPaginatedPopupController>();
        popup->Init(KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
        ui->ShowView(popup);
        Steps(6);
    }
    KVTPaginatedPopupElements& Shown() { return *popup->currentlyDisplayedElement; }
    std::vector<bool> Visible() {
        std::vector<bool> v;
        for (auto& p : Shown().pages) v.push_back(p->GetObject().IsActiveSelf());
        return v;
    }
    void Drag(float dx, float dy, float fromPress) {
        Engine::UI::PointerEventData e;
        e.delta = {dx, dy};
        e.pressPosition = {100, 100};
        e.position = {100 + fromPress, 100};
        Shown().OnDrag(e);
    }
    void EndDrag() {
        Engine::UI::PointerEventData e;
        Shown().OnEndDrag(e);
    }
};

TEST(PaginatedPopup, OpensOnTheFirstPage) {
    PagesFixture fx;
    auto& e = fx.Shown();
    EXPECT_EQ(e.pageCount->GetText(), "1 of 3");
    EXPECT_FALSE(e.prevButton->Interactable());
    EXPECT_TRUE(e.nextButton->Interactable());
    ASSERT_EQ(e.pageDots.size(), 3u);
    EXPECT_EQ(e.pageDots[0]->GetColor(), e.pageDotActiveColor);
    EXPECT_EQ(e.pageDots[1]->GetColor(), e.pageDotInactiveColor);
    EXPECT_EQ(fx.Visible(), (std::vector<bool>{true, false, false}));
}

TEST(PaginatedPopup, OnePagePerPressWhileTheNewPageFadesIn) {
    PagesFixture fx;
    int told = 0;
    fx.popup->SetOnNextButtonPressed([&] { ++told; });
    fx.Shown().nextButton->onClick.Invoke();
    fx.Shown().nextButton->onClick.Invoke();
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 1);
    EXPECT_EQ(told, 1);
    fx.Steps(10);
    EXPECT_EQ(fx.Visible(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(fx.Shown().pageCount->GetText(), "2 of 3");
    // The layout not on screen switched at once.
    for (auto* e : fx.popup->GetInstancedLayouts()) EXPECT_EQ(e->GetCurrentPageIndex(), 1);
    EXPECT_EQ(fx.journal, std::vector<std::string>{"buttonTapSound"});
}

TEST(PaginatedPopup, OnePagePerDrag) {
    PagesFixture fx;
    fx.Drag(-19, 0, -19);  // under 10 points at 320 dpi
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 0);
    fx.Drag(-20, 0, -40);  // a flick
    fx.Steps(10);
    fx.Drag(-20, 0, -80);  // the same drag: nothing more
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 1);
    fx.EndDrag();
    fx.Drag(-5, -8, -200);  // far, but more vertical in this event
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 1);
    fx.Drag(-5, 1, -151);  // slow, past 75 points
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 2);
    fx.Steps(10);
    fx.EndDrag();
    // A swipe to the right on the first page still runs the previous action.
    fx.popup->ShowPage(0);
    int previous = 0;
    fx.popup->SetOnPreviousButtonPressed([&] { ++previous; });
    fx.Drag(30, 0, 30);
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 0);
}

TEST(PaginatedPopup, ShowPageDuringAFadeOutShowsTheRequestedPage) {
    PagesFixture fx;
    fx.Shown().nextButton->onClick.Invoke();  // page 0 fades out
    fx.Step();
    fx.popup->ShowPage(0);
    fx.Steps(10);
    EXPECT_EQ(fx.Visible(), (std::vector<bool>{true, false, false}));
    EXPECT_FLOAT_EQ(fx.Shown().pages[0]->group()->Alpha(), 1.0f);
    fx.popup->ShowPage(7);
    EXPECT_EQ(fx.popup->GetCurrentPageIndex(), 0);
}

TEST(PaginatedPopup, ClosingRules) {
    PagesFixture fx;
    std::vector<int> closes;
    fx.popup->SetOnCloseButtonPressed([&] { closes.push_back(1); });
    fx.popup->SetOnCloseButtonPressed([&] { closes.push_back(2); });
    fx.popup->SetCloseButtonInteractable(false);
    EXPECT_TRUE(fx.popup->HandleBackButtonPressed());
    EXPECT_FALSE(fx.popup->clickingDimmerDismissesView());
    EXPECT_TRUE(closes.empty());
    fx.popup->SetCloseButtonInteractable(true);
    fx.popup->ViewDismissedByClickingDimmer();
    EXPECT_EQ(closes, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace ControlsTest
