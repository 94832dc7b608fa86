// The in-game button on its shipped templates: the corner opposite the
// playing hand, the toolbar tween that a second toggle takes over where the
// first stands, presses ignored while a card group is touched, and the
// landscape layout that neither follows the toolbar nor adds height.
#include "events/sagamap/tests/SagaMapScreensFixture.h"

namespace KVT::SagaMap::Testing {
namespace {

using Host = Common::KVTIWeeklyEventsPlayfieldButton::Host;
constexpr const char* kButton = "sagamap/screens/KVTWeeklyEventsPlayfieldButton";

struct PlayfieldButton : SagaMapScreensFixture {
    // Built as the UI manager builds it: the host is given before Init.
    KVTWeeklyEventsPlayfieldButtonController* OpenWith(Host host) {
        auto t = world.GetResources().Load<Engine::ObjectTemplate>(kButton);
        auto* canvas = ui->GetUIRootCanvas();
        Engine::Object* o =
            t ? world.Instantiate(*t, canvas ? &canvas->GetObject() : nullptr) : nullptr;
        auto* button = o ? o->Find<KVTWeeklyEventsPlayfieldButtonController>() : nullptr;
        if (!button) return nullptr;
        button->SetHost(std::move(host));
        button->Init(UI::KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
        button->SetOnEventButtonPressed([this] { ++pressed; });
        return button;
    }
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

// The group stands on the toolbar's height for the layout while the toolbar
// shows and on the mini bottom bar's while it hides, both as the UI manager
// gives them; a second toggle takes over where the first stands.
TEST_F(PlayfieldButton, ASecondToolbarToggleTakesOverWhereTheFirstStands) {
    Host host;
    host.toolbarHeightForLayout = [](const UI::KVTLayout& layout) {
        return layout.orientation == UI::KVTLayout::LayoutOrientations::Portrait ? 180.0f : 0.0f;
    };
    host.miniBottomBarHeight = [] { return 40.0f; };
    auto* button = OpenWith(std::move(host));
    ASSERT_NE(button, nullptr);
    auto* e = button->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->MatchesToolbarHeight()) << "portrait follows the toolbar";
    const float up = e->groupContainer->AnchoredPosition().y;
    EXPECT_FLOAT_EQ(up, 180.0f) << "the toolbar's height";
    button->OnToolbarToggled(false);
    Steps(2);
    const float midway = e->groupContainer->AnchoredPosition().y;
    EXPECT_LT(midway, up);
    EXPECT_GT(midway, 40.0f);
    button->OnToolbarToggled(true);
    EXPECT_FLOAT_EQ(e->groupContainer->AnchoredPosition().y, midway) << "ended where it stood";
    Steps(10);
    EXPECT_FLOAT_EQ(e->groupContainer->AnchoredPosition().y, up);
    EXPECT_EQ(e->toggleAnimation, nullptr);
    button->OnToolbarToggled(false);
    Steps(10);
    EXPECT_FLOAT_EQ(e->groupContainer->AnchoredPosition().y, 40.0f) << "the mini bottom bar's";
    // In portrait the button's height joins the toolbar's.
    EXPECT_GT(button->GetHeightAboveToolbar(), 0.0f);
}

TEST_F(PlayfieldButton, APressIsLoggedAndOpensTheMapUnlessACardGroupIsTouched) {
    bool touching = true;
    std::vector<std::string> logged;
    Host host;
    host.cardOnTheWay = [&] { return touching; };
    host.logEvent = [&](std::string_view e) { logged.emplace_back(e); };
    auto* button = OpenWith(std::move(host));
    ASSERT_NE(button, nullptr);
    auto* e = button->currentlyDisplayedElement;
    e->playfieldButton->onClick.Invoke();
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(logged.empty());
    touching = false;
    e->playfieldButton->onClick.Invoke();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(logged, std::vector<std::string>{"ObjectiveEventButtonInGameClick"});
}

// At Init the button takes the playing hand it finds, follows its changes
// and the cross-promotion tray's toggles, and moves under the UI manager's
// background canvas keeping its own scale.
TEST_F(PlayfieldButton, InitTakesTheHandFollowsTheTrayAndMovesUnderTheBackgroundCanvas) {
    std::function<void(bool)> handChanged;
    std::function<void()> trayToggled;
    Engine::Object& canvas = world.CreateObject("UIBackgroundCanvas");
    canvas.GetTransform().SetLocalScale({2, 2, 1});
    Host host;
    host.isRightHandMode = [] { return false; };
    host.watchHandedness = [&](std::function<void(bool)> f) { handChanged = std::move(f); };
    host.watchCrossPromoTray = [&](std::function<void()> f) { trayToggled = std::move(f); };
    host.uiBackgroundCanvas = [&] { return &canvas; };
    auto* button = OpenWith(std::move(host));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(handChanged && trayToggled);
    EXPECT_EQ(button->GetObject().Parent(), &canvas);
    EXPECT_FLOAT_EQ(button->GetObject().GetTransform().LocalScale().x, 1.0f);
    for (auto* e : button->GetInstancedLayouts())
        EXPECT_TRUE(In(e->buttonRoot, e->rightButtonContainer)) << "left hand: right corner";
    handChanged(true);
    for (auto* e : button->GetInstancedLayouts())
        EXPECT_TRUE(In(e->buttonRoot, e->leftButtonContainer));
    EXPECT_TRUE(button->IsButtonVisible());
    weekly.showButton = false;  // the tray now open in portrait, say
    trayToggled();
    EXPECT_FALSE(button->IsButtonVisible());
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
