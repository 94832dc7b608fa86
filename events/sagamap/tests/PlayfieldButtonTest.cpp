// The in-game button on its shipped templates: the corner opposite the
// playing hand, the toolbar tween that a second toggle takes over where the
// first stands, presses ignored while a card group is touched, and the
// landscape layout that neither follows the toolbar nor adds height.
#include "events/sagamap/tests/SagaMapScreensFixture.h"

namespace KVT::SagaMap::Testing {
namespace {

struct PlayfieldButton : SagaMapScreensFixture {
    KVTWeeklyEventsPlayfieldButtonController* Open() {
        auto* button = Make<KVTWeeklyEventsPlayfieldButtonController>(
            "sagamap/screens/KVTWeeklyEventsPlayfieldButton");
        if (button) button->SetOnEventButtonPressed([this] { ++pressed; });
        return button;
    }
    static bool In(const Engine::Handle<Engine::UI::RectTransform>& root,
                   const Engine::Handle<Engine::UI::RectTransform>& container) {
        return root->GetObject().Parent() == &container->GetObject();
    }
    int pressed = 0;
};

TEST_F(PlayfieldButton, SitsOppositeThePlayingHandAndMovesAtOnceWhenItChanges) {
    auto* button = Open();
    ASSERT_NE(button, nullptr);
    for (auto* e : button->GetInstancedLayouts())
        EXPECT_TRUE(In(e->buttonRoot, e->leftButtonContainer)) << "right hand: left corner";
    button->HandleHandednessChanged(UI::KVTHandedness::Left);
    for (auto* e : button->GetInstancedLayouts())
        EXPECT_TRUE(In(e->buttonRoot, e->rightButtonContainer));
    EXPECT_TRUE(button->IsButtonVisible());
    weekly.showButton = false;
    button->SetButtonVisible(true);
    EXPECT_FALSE(button->IsButtonVisible()) << "the manager's test holds";
}

TEST_F(PlayfieldButton, ASecondToolbarToggleTakesOverWhereTheFirstStands) {
    auto* button = Open();
    ASSERT_NE(button, nullptr);
    auto* e = button->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->MatchesToolbarHeight()) << "portrait follows the toolbar";
    const float up = e->groupContainer->AnchoredPosition().y;
    EXPECT_FLOAT_EQ(up, e->toolbarHeight);
    button->OnToolbarToggled(false);
    Steps(2);
    const float midway = e->groupContainer->AnchoredPosition().y;
    EXPECT_LT(midway, up);
    EXPECT_GT(midway, 0.0f);
    button->OnToolbarToggled(true);
    EXPECT_FLOAT_EQ(e->groupContainer->AnchoredPosition().y, midway) << "ended where it stood";
    Steps(10);
    EXPECT_FLOAT_EQ(e->groupContainer->AnchoredPosition().y, up);
    EXPECT_EQ(e->toggleAnimation, nullptr);
    // In portrait the button's height joins the toolbar's.
    EXPECT_GT(button->GetHeightAboveToolbar(), 0.0f);
}

TEST_F(PlayfieldButton, APressOpensTheMapUnlessACardGroupIsTouched) {
    auto* button = Open();
    ASSERT_NE(button, nullptr);
    bool touching = true;
    button->cardOnTheWay = [&] { return touching; };
    auto* e = button->currentlyDisplayedElement;
    e->playfieldButton->onClick.Invoke();
    EXPECT_EQ(pressed, 0);
    touching = false;
    e->playfieldButton->onClick.Invoke();
    EXPECT_EQ(pressed, 1);
}

TEST_F(PlayfieldButton, InLandscapeTheGroupStaysAndAddsNoHeight) {
    world.GetScreen().SetSize(1920, 1080);
    Step();
    auto* button = Open();
    ASSERT_NE(button, nullptr);
    auto* e = button->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->layoutType().orientation, UI::KVTLayout::LayoutOrientations::Landscape);
    const float before = e->groupContainer->AnchoredPosition().y;
    button->OnToolbarToggled(false);
    Steps(10);
    EXPECT_FLOAT_EQ(e->groupContainer->AnchoredPosition().y, before);
    EXPECT_FLOAT_EQ(button->GetHeightAboveToolbar(), 0.0f);
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
