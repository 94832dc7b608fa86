// The play menu on its templates: this game's buttons under each condition,
// the back key and the dimmer, the simple style's joined column, badges, and
// a new game of every seat count started from the menu.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/menus/playmenu/KVTICrossPromoPlayMenuManager.h"
#include "ui/menus/tests/GamePlayMenu.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {
namespace {

using G = KVT::Content::LocKey::Game;
using T = KVT::Content::LocKey::TBX;

// The play menu as this game configures it; a game runs while `gameRunning`.
struct MenuFixture : MenusFixture {
    using MenusFixture::MenusFixture;
    GamePlayMenu game;
    // The services read these flags through lambdas each time they are called, so a test may
    // change them after MakeMenu. The defaults describe a game without a leagues manager and with
    // no deal running.
    bool tutorial = false, noLeaguesManager = true, leagues = false, gameRunning = false;
    // Service calls and analytics events go into this one list, so a test can check their order
    // against each other.
    std::vector<std::string> calls;

    // Fills in the texts and services and builds the menu, but does not configure its buttons. A
    // test sets its flags and then calls game.Configure, which decides the visible buttons from
    // them. The services capture this fixture's address, so it must stay in place while the menu
    // is used.
    KVTPlayMenuController* MakeMenu() {
        auto& texts = game.texts;
        texts.playMenuDuringFTUE = KVT::Content::LocString(G::NEW_GAME);
        texts.playMenuRelaxedGame = KVT::Content::LocString(T::TBX_DEAL_TYPE_RELAXED);
        texts.playMenuNewGameWithoutCompetitive = KVT::Content::LocString(T::TBX_NEW_GAME);
        texts.playMenuCompetitiveGame = KVT::Content::LocString(G::RELAXED_HARD_MODE);
        texts.forfeitDialogTitle = KVT::Content::LocString(T::FORFEIT_GAME_TITLE);
        texts.forfeitDialogMessage = KVT::Content::LocString(T::FORFEIT_GAME_MESSAGE);
        texts.forfeitDialogButtonYes = KVT::Content::LocString(KVT::Content::LocKey::KVT::YES);
        texts.forfeitDialogButtonNo = KVT::Content::LocString(KVT::Content::LocKey::KVT::NO);
        auto& s = game.services;
        s.viewStack = ui.get();
        s.isTutorialDeal = [this] { return tutorial; };
        s.noLeaguesManager = [this] { return noLeaguesManager; };
        s.leaguesEnabled = [this] { return leagues; };
        s.hasCurrentDeal = [this] { return gameRunning; };
        s.currentDealType = [] { return 1; };
        s.isGameInProgress = [this] { return gameRunning; };
        // Completed is the opposite of in progress, so the single gameRunning flag keeps all three
        // answers about the current deal consistent.
        s.isCurrentGameCompleted = [this] { return !gameRunning; };
        // Returns a callback that appends a fixed word to calls. It keeps the bare pointer, so
        // pass only string literals or text that outlives the fixture.
        auto record = [this](const char* what) { return [this, what] { calls.push_back(what); }; };
        s.dismissPlayMenu = record("dismiss");
        s.startNewLeaguesGame = record("deal");
        s.openLeaguesFromPlayMenu = record("leagues");
        s.logAnalyticsEvent = [this](std::string_view e) { calls.emplace_back(e); };
        return InstantiateControllerFromTemplate<KVTPlayMenuController>(*ui, world,
                                                                        "menus/KVTPlayMenu");
    }
    // The labels come in the order the menu element returns its visible buttons. Tests compare the
    // whole list, so an extra button or a swapped pair fails as well as a missing one.
    std::vector<std::string> VisibleLabels(KVTPlayMenuController& menu) {
        std::vector<std::string> out;
        for (KVTTMPButton* b : menu.currentlyDisplayedElement->GetAllVisibleButtons())
            out.push_back(b->label->GetText());
        return out;
    }
    // Presses Yes on the forfeit question that shows; false without one.
    bool ConfirmForfeit() {
        // The question is looked for only after a few frames, as it need not be up right after the
        // click. Its second button is the Yes answer, and the later steps let that answer take
        // effect.
        Steps(3);
        auto* box = ui->GetShowingUI<KVTMessageBoxController>();
        if (!box) return false;
        box->currentlyDisplayedElement->button2->onClick.Invoke();
        Steps(6);
        return true;
    }
};

TEST(PlayMenu, ThisGamesButtonsUnderEachCondition) {
    struct Case {
        const char* name;
        bool tutorial, leaguesManager, leagues, relaxed;
        std::vector<std::string> labels;
    };
    // The values after the name are tutorial, leagues manager, leagues and relaxed mode. Leagues
    // alone do not change the menu: with relaxed mode off there is still one "Start Fresh" button,
    // and only both together give the two-button menu.
    for (const Case& c : {
             // No leagues yet: a plain new game is always offered.
             Case{"no leagues", false, false, false, false, {"Start Fresh"}},
             Case{"tutorial", true, false, false, false, {"Start a New Game"}},
             Case{"leagues, relaxed off", false, true, true, false, {"Start Fresh"}},
             Case{"leagues, relaxed on",
                  false,
                  true,
                  true,
                  true,
                  {"Relaxed (Hard)", "Relaxed Game"}},
         }) {
        SCOPED_TRACE(c.name);
        // Every case gets a new fixture, so no button visibility or flag carries over from the
        // case before.
        MenuFixture fx;
        KVTPlayMenuController* menu = fx.MakeMenu();
        ASSERT_NE(menu, nullptr);
        // The tutorial case also counts as a running deal, since one value sets both flags.
        fx.tutorial = fx.gameRunning = c.tutorial;
        // The table says whether a manager exists, while the service asks whether there is none,
        // hence the negation.
        fx.noLeaguesManager = !c.leaguesManager;
        fx.leagues = c.leagues;
        fx.game.relaxedMode = c.relaxed;
        // Must come after the flags above, because the buttons are chosen from the flags' values
        // during this call.
        fx.game.Configure(*menu);
        EXPECT_EQ(fx.VisibleLabels(*menu), c.labels);
        // Close has to be available under every condition, yet it has no entry in the expected
        // label lists.
        EXPECT_TRUE(menu->currentlyDisplayedElement->closeButton->GetObject().IsActiveSelf());
    }
}

TEST(PlayMenu, ANewGameDismissesWarnsThenDealsAndLeaguesPlayIsLogged) {
    MenuFixture fx;
    KVTPlayMenuController* menu = fx.MakeMenu();
    fx.noLeaguesManager = false;
    // This is the two-button setup, with a game in progress so that each choice has something to
    // forfeit.
    fx.leagues = fx.game.relaxedMode = fx.gameRunning = true;
    fx.game.Configure(*menu);
    auto& e = *menu->currentlyDisplayedElement;
    // The click itself dismisses the menu. Dealing waits for the answer to the question, so only
    // "dismiss" is recorded so far.
    e.numberedDealButton->onClick.Invoke();
    EXPECT_EQ(fx.calls, std::vector<std::string>{"dismiss"}) << "nothing dealt before the answer";
    ASSERT_TRUE(fx.ConfirmForfeit());
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"dismiss", "deal"}));
    fx.calls.clear();
    e.randomDealButton->onClick.Invoke();
    ASSERT_TRUE(fx.ConfirmForfeit());
    // The other button logs its event before it opens the leagues, and it never records "deal".
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"dismiss", "LeaguesBarClick", "leagues"}));
    // With no game to lose there is no question.
    fx.calls.clear();
    fx.gameRunning = false;
    // No frames run between this click and the check, so without a game to lose both calls happen
    // inside the click.
    e.numberedDealButton->onClick.Invoke();
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"dismiss", "deal"}));
}

TEST(PlayMenu, TheBackKeyClosesOnceOnTheNextUpdateAndTheDimmerPressesClose) {
    MenuFixture fx;
    KVTPlayMenuController* menu = fx.MakeMenu();
    // The key counts as handled even while Close has no action, so the caller gets true either
    // way.
    EXPECT_TRUE(menu->HandleBackButtonPressed());
    menu->DoUpdate({0.02f, 0.02f});  // no Close action yet: nothing
    // The UI manager gives Close its action when it builds the menu.
    menu->SetPlayMenuButtonCallback(PlayMenuButtons::Close,
                                    [&fx] { fx.calls.push_back("dismiss"); });
    // A press only leaves a request for the next update. Two presses before an update make one
    // request, and the second update finds none left: two presses and two updates give a single
    // "dismiss".
    EXPECT_TRUE(menu->HandleBackButtonPressed());
    EXPECT_TRUE(menu->HandleBackButtonPressed());
    EXPECT_TRUE(fx.calls.empty());
    menu->DoUpdate({0.02f, 0.02f});
    menu->DoUpdate({0.02f, 0.02f});
    EXPECT_EQ(fx.calls, std::vector<std::string>{"dismiss"});
    EXPECT_FALSE(menu->onlyDimTablet());
    EXPECT_TRUE(menu->clickingDimmerDismissesView());
    // Shown on the stack, a tap on its dimmer presses Close.
    fx.ui->ShowView(menu);
    // The dimmer is asked for only after the view has been shown and some frames have run.
    fx.Steps(10);
    ASSERT_NE(menu->dimmer(), nullptr);
    menu->dimmer()->OnEventTriggerClicked();
    // The first entry is from the back key and the second from the dimmer, so the tap ran the
    // Close action exactly once.
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"dismiss", "dismiss"}));
}

// The view stack tells a shown play menu for a menu.
TEST(PlayMenu, TheViewStackFindsTheShownPlayMenuAsAMenu) {
    MenuFixture fx;
    KVTPlayMenuController* menu = fx.MakeMenu();
    ASSERT_NE(menu, nullptr);
    // Building the menu does not put it on the view stack, so the search must find nothing until
    // ShowView.
    EXPECT_FALSE(fx.ui->IsShowingUI<KVTIMenu>());
    fx.ui->ShowView(menu);
    fx.Steps(3);
    // The cast turns the menu interface back into the controller, so the comparison is between two
    // controller pointers and proves it is the same object.
    EXPECT_EQ(dynamic_cast<KVTPlayMenuController*>(fx.ui->GetShowingUI<KVTIMenu>()), menu);
}

// A widget above the buttons that notes what it is told.
struct FakeWidget : KVTIPlayMenuWidget {
    // Answers both the request to show and the question whether it is showing, so a test can make
    // an attached widget vanish by clearing it.
    bool showing = true;
    // Gets one entry for each top-button update, so its length also shows how often the widget was
    // told.
    std::vector<bool> told;
    bool TryShowForLayout(KVTPlayMenuElements&, Engine::Object&) override { return showing; }
    void UpdateForTopButtonStatus(KVTPlayMenuElements&, bool top) override { told.push_back(top); }
    bool IsShowing(KVTPlayMenuElements&) override { return showing; }
};

// Reads the simple style type of the first button registered for each kind, in the order asked.
// Every kind passed must have at least one button in the layout, because front() on an empty list
// is undefined.
std::vector<SimpleButtonType> Types(KVTPlayMenuElements& e,
                                    std::initializer_list<PlayMenuButtons> buttons) {
    std::vector<SimpleButtonType> out;
    for (PlayMenuButtons b : buttons)
        out.push_back(e.GetPlayMenuButtons(b).front()->simpleButtonType);
    return out;
}

TEST(PlayMenu, TheSimpleColumnJoinsItsVisibleButtonsBySiblingOrder) {
    MenuFixture fx(768, 1024);
    fx.SetDevice(132, {0, 0, 768, 1024});  // a tablet: the simple layout
    ASSERT_TRUE(fx.ui->isTablet());
    KVTPlayMenuController* menu = fx.MakeMenu();
    auto& e = *menu->currentlyDisplayedElement;
    ASSERT_EQ(e.playMenuType(), KVTPlayMenuElements::PlayMenuType::Simple);
    using B = PlayMenuButtons;
    for (B b : {B::RandomDeal, B::Events, B::NumberedDeal}) menu->SetPlayMenuButtonVisible(b, true);
    // The types and scales checked below are worked out by this call, so it is repeated after each
    // change to the column.
    e.UpdateSimpleMenuSprites();
    EXPECT_EQ(Types(e, {B::RandomDeal, B::Events, B::NumberedDeal}),
              (std::vector<SimpleButtonType>{SimpleButtonType::Top, SimpleButtonType::Middle,
                                             SimpleButtonType::Bottom}));
    auto& bottom = *e.GetPlayMenuButtons(B::NumberedDeal).front();
    // The bottom button is drawn with a negative vertical scale, which must be undone when it
    // moves elsewhere in the column. It also has no separator, as nothing follows it.
    EXPECT_LT(bottom.buttonTransform->GetTransform().LocalScale().y, 0) << "flipped";
    EXPECT_FALSE(bottom.buttonSeperator->IsActiveSelf());
    EXPECT_TRUE(e.GetPlayMenuButtons(B::RandomDeal).front()->buttonSeperator->IsActiveSelf());

    // The order becomes numbered deal, random deal, events, so the button that was at the bottom
    // is now first.
    menu->MovePlayMenuButtonToTop(B::NumberedDeal);
    menu->MovePlayMenuButtonToTop(B::Close);  // ignored
    // The menu keeps using this pointer in later updates, so the widget has to outlive them.
    FakeWidget widget;
    menu->AttachPlayMenuWidget(&widget);
    e.UpdateSimpleMenuSprites();
    // Exactly one entry: attaching alone tells the widget nothing, and the one update tells it
    // once.
    EXPECT_EQ(widget.told, std::vector<bool>{true}) << "the widget is the top item";
    // With a widget above it the first button is TopNativeAd and not Top. The last button is
    // Bottom as before.
    EXPECT_EQ(Types(e, {B::NumberedDeal, B::RandomDeal, B::Events}),
              (std::vector<SimpleButtonType>{SimpleButtonType::TopNativeAd,
                                             SimpleButtonType::Middle, SimpleButtonType::Bottom}));
    EXPECT_GT(bottom.buttonTransform->GetTransform().LocalScale().y, 0) << "turned back";

    // One button is left under a showing widget. The widget counts as the item above, so the
    // button is Bottom; once the widget stops showing, the same button is Single.
    for (B b : {B::RandomDeal, B::Events}) menu->SetPlayMenuButtonVisible(b, false);
    e.UpdateSimpleMenuSprites();
    EXPECT_EQ(Types(e, {B::NumberedDeal}), std::vector<SimpleButtonType>{SimpleButtonType::Bottom});
    widget.showing = false;
    e.UpdateSimpleMenuSprites();
    EXPECT_EQ(Types(e, {B::NumberedDeal}), std::vector<SimpleButtonType>{SimpleButtonType::Single});

    // An empty column has no first or last button to style, so the update logs a message and
    // returns.
    menu->SetPlayMenuButtonVisible(B::NumberedDeal, false);
    KVT::Testing::LogCapture log;
    e.UpdateSimpleMenuSprites();
    EXPECT_TRUE(
        log.Contains("UpdateSimpleMenuSprites() - Play Menu doesn't have any visible buttons"));
}

// Stands in for the cross-promotion manager and counts calls. Tests hand it to nothing: it only
// has to exist before the menu is told it will be shown. It reports its button active from the
// first attach on, and detaching does not reset that.
struct FakeCrossPromo : KVTICrossPromoPlayMenuManager {
    void AttachCrossPromoButtonIfNeeded(KVTPlayMenuElements&, Engine::Object&) override {
        ++attached;
    }
    bool IsCrossPromoButtonActive(const KVTPlayMenuElements&) const override {
        return attached > 0;
    }
    void DetachCrossPromoButton() override { ++detached; }
    int attached = 0, detached = 0;
};

// Sets all nine listed buttons one way or the other, so nothing stays visible from an earlier
// call. Close is not in the list and keeps its state.
void ShowOnly(KVTPlayMenuController& menu, std::initializer_list<PlayMenuButtons> shown) {
    using B = PlayMenuButtons;
    for (B b : {B::RandomDeal, B::ReplayDeal, B::WinningDeal, B::Events, B::NumberedDeal,
                B::DailyChallenge, B::Multiplayer, B::OnlineGame, B::DailyTournament})
        menu.SetPlayMenuButtonVisible(b, std::find(shown.begin(), shown.end(), b) != shown.end());
}

TEST(PlayMenu, ACrossPromotionButtonGoesAboveTheColumnWhereItFits) {
    using B = PlayMenuButtons;
    {
        SCOPED_TRACE("tablet: it always fits, and the single button below it is the bottom");
        MenuFixture fx(768, 1024);
        fx.SetDevice(132, {0, 0, 768, 1024});
        KVTPlayMenuController* menu = fx.MakeMenu();
        FakeCrossPromo promo;
        ShowOnly(*menu, {B::NumberedDeal});
        menu->ViewWillBeShown();
        // At least one attach is required, since the menu may ask more than once while it is being
        // shown. The detach on dismissal below must happen exactly once.
        EXPECT_GE(promo.attached, 1);
        // The only button would be Single if it stood alone. The active cross-promotion button
        // above makes it Bottom, just as a showing widget does.
        EXPECT_EQ(Types(*menu->currentlyDisplayedElement, {B::NumberedDeal}),
                  std::vector<SimpleButtonType>{SimpleButtonType::Bottom});
        menu->ViewWillBeDismissed();
        EXPECT_EQ(promo.detached, 1);
    }
    {
        SCOPED_TRACE("phone in landscape: three buttons and a widget leave no room");
        MenuFixture fx(1280, 720);
        fx.SetDevice(320, {60, 0, 1160, 720});
        KVTPlayMenuController* menu = fx.MakeMenu();
        FakeCrossPromo promo;
        FakeWidget widget;
        menu->AttachPlayMenuWidget(&widget);
        ShowOnly(*menu, {B::RandomDeal, B::Events, B::NumberedDeal});
        menu->ViewWillBeShown();
        // With no room the manager is not asked at all, so the menu does the fitting check before
        // it calls.
        EXPECT_EQ(promo.attached, 0);
        // The widget stays attached and only the column shrinks from three buttons to one. The
        // next ViewWillBeShown measures again, and now there is room.
        ShowOnly(*menu, {B::NumberedDeal});
        menu->ViewWillBeShown();
        EXPECT_GE(promo.attached, 1);
    }
}

TEST(PlayMenu, BadgingTwiceMakesOneBadgeAndUnbadgingAnUnbadgedButtonDoesNothing) {
    MenuFixture fx;
    KVTPlayMenuController* menu = fx.MakeMenu();
    auto& e = *menu->currentlyDisplayedElement;
    menu->SetPlayMenuButtonVisible(PlayMenuButtons::NumberedDeal, true);
    // Events has had no badge so far, so clearing it must neither fail nor create one.
    menu->SetPlayMenuButtonBadge(PlayMenuButtons::Events, false);
    EXPECT_FALSE(e.IsBadged(PlayMenuButtons::Events));
    menu->SetPlayMenuButtonBadge(PlayMenuButtons::NumberedDeal, true);
    menu->SetPlayMenuButtonBadge(PlayMenuButtons::NumberedDeal, true);
    std::vector<KVTBadge*> badges;
    e.numberedDealButton->GetObject().CollectInChildren(badges, true);
    EXPECT_EQ(badges.size(), 1u);
    menu->SetPlayMenuButtonBadge(PlayMenuButtons::NumberedDeal, false);
    fx.Steps(4);
    // Drop the old pointers first, since the badge they point to may have been destroyed during
    // the steps.
    badges.clear();
    e.numberedDealButton->GetObject().CollectInChildren(badges, true);
    // Passes when the badge is already gone, leaving the list empty, and also when its object is
    // still there but marked for destruction.
    for (KVTBadge* b : badges) EXPECT_TRUE(b->GetObject().IsDestroyPending());
}

TEST(PlayMenu, AButtonSpriteGoesOnTheImageTheButtonTints) {
    MenuFixture fx;
    KVTPlayMenuController* menu = fx.MakeMenu();
    auto& e = *menu->currentlyDisplayedElement;
    const auto buttons = e.GetPlayMenuButton(PlayMenuButtons::NumberedDeal);
    ASSERT_FALSE(buttons.empty());
    // The sprite has to land on the graphic the button tints, so the image is taken from the
    // button itself and not looked up by name.
    auto* image = dynamic_cast<Engine::UI::Image*>(buttons[0]->TargetGraphic());
    ASSERT_NE(image, nullptr);
    auto texture = std::make_shared<Engine::Texture>(8, 4, "swapped");
    e.SetPlayMenuButtonSprite(PlayMenuButtons::NumberedDeal, Engine::Sprite::FromTexture(texture));
    ASSERT_TRUE(image->GetSprite());
    // Comparing raw pointers proves that this very texture is shown, not another of the same size.
    EXPECT_EQ(image->GetSprite()->GetTexture().get(), texture.get());
    // Passing no sprite clears the image; it does not keep the previous sprite.
    e.SetPlayMenuButtonSprite(PlayMenuButtons::NumberedDeal, std::nullopt);
    EXPECT_FALSE(image->GetSprite());
}

}  // namespace
}  // namespace MenusTest

namespace MenusTest {
namespace {

// A Vx column built in code: the multiplayer button and the two footers.
TEST(PlayMenu, OnVxLayoutsTheMultiplayerButtonSwapsTheFootersAndReplayReachesBoth) {
    // No template is loaded here, so the element has only the parts assigned below and every other
    // button field stays as it was constructed.
    MenusFixture fx;
    Engine::World& w = fx.world;
    Engine::Object& root = w.CreateObject("Vx", *fx.canvasObject);
    root.Add<Engine::UI::RectTransform>();
    auto& e = root.Add<KVTPlayMenuElements>();
    // Set directly because no template gives the type, and before the first visibility change,
    // whose footer swap applies to Vx layouts.
    e._playMenuType = KVTPlayMenuElements::PlayMenuType::Vx;
    // The returned pointer refers to a component that belongs to its object in the world, so
    // nothing here has to free it.
    auto button = [&](const char* name, Engine::Object& parent) {
        Engine::Object& o = w.CreateObject(name, parent);
        o.Add<Engine::UI::RectTransform>();
        return &o.Add<KVTTMPButton>();
    };
    auto container = [&](const char* name) {
        Engine::Object& o = w.CreateObject(name, root);
        o.Add<Engine::UI::RectTransform>();
        return &o;
    };
    e.multiplayerButton = button("Multiplayer", root);
    Engine::Object* complex = container("Complex");
    Engine::Object* simple = container("Simple");
    Engine::Object* replaySlot = container("ReplaySlot");
    e.vxComplexFooterContainer = complex;
    e.vxSimpleFooterContainer = simple;
    e.vxSimpleFooterReplayDealButtonContainer = replaySlot;
    e.vxSimpleFooterReplayDealButton = button("SimpleReplay", *replaySlot);
    e.vxComplexFooterReplayDealButton = button("ComplexReplay", *complex);
    // Starts inactive while the simple footer is active, so the swap below is a visible change for
    // both of them.
    complex->SetActive(false);

    e.SetPlayMenuButtonVisible(PlayMenuButtons::Multiplayer, true);
    EXPECT_TRUE(complex->IsActiveSelf());
    EXPECT_FALSE(simple->IsActiveSelf());
    // One button kind maps to two real buttons here, one in each footer, so a change to ReplayDeal
    // has to reach both.
    EXPECT_EQ(e.GetPlayMenuButton(PlayMenuButtons::ReplayDeal).size(), 2u);
    // In the complex footer the button's own object is switched off, while in the simple footer
    // the container around the button goes too.
    e.SetPlayMenuButtonVisible(PlayMenuButtons::ReplayDeal, false);
    EXPECT_FALSE(e.vxComplexFooterReplayDealButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(replaySlot->IsActiveSelf()) << "the slot follows its button";
    // Hiding the multiplayer button must undo the swap fully, turning the complex footer off and
    // the simple one on again.
    e.SetPlayMenuButtonVisible(PlayMenuButtons::Multiplayer, false);
    EXPECT_FALSE(complex->IsActiveSelf());
    EXPECT_TRUE(simple->IsActiveSelf());
}

}  // namespace
}  // namespace MenusTest
