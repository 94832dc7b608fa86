// The card-game UI manager's smaller features: the goal trackers over the
// table follow the toolbar and the HUD, the toolbar Play button's badge, the
// emote picker, the curtains transition and the daily challenger's reveal
// popup. (Texts read as their keys.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "engine/core/ObjectTemplate.h"
#include "meta/achievements/TBXGoalsScreenServices.h"
#include "meta/boosts/TBXIBoostWidgetTracker.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerPopups.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerScreensTypes.h"
#include "meta/goals/KVTGoalsManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "ui/shell/tests/ShellFixture.h"
#include "ui/shell/widgets/cardgame/TBXCurtainTransitionView.h"
#include "ui/shell/widgets/rummy/RummyShellWidgetsTypes.h"

namespace {

using namespace ShellTest;

// Records what the UI manager asks of its anchor. The two flags start true, so a test that reads
// false has seen a real call. The anchor keeps a reference to its object, which the fixture's
// world creates and which must outlive it.
struct FakeAnchor : TBX::UI::TBXIMultiTrackerWidgetUIAnchor {
    explicit FakeAnchor(Engine::Object& object) : object(object) {}
    Engine::Object& object;
    int firstUpdates = 0;
    bool visible = true, interactable = true;
    std::vector<TBX::UI::TBXIWidgetTracker*> pushed;
    void DoFirstUpdate() override { ++firstUpdates; }
    void SetTrackerVisibility(bool v) override { visible = v; }
    void SetTrackerInteractable(bool i) override { interactable = i; }
    Engine::Object& GetAnchorObject() override { return object; }
    void PushTracker(TBX::UI::TBXIWidgetTracker* tracker) override { pushed.push_back(tracker); }
};

TEST(CardGameFeatures, TheTrackersFollowTheToolbarAndTheHUD) {
    ShellFixture fx{1080, 1920, false};
    FakeAnchor anchor(fx.world.CreateObject("PlayfieldWidgetAnchor"));
    fx.shell->playfieldWidgetAnchor = &anchor;
    // The anchor is assigned before the first update, because that update is what has to reach
    // DoFirstUpdate, once.
    fx.FirstUpdate();
    EXPECT_EQ(anchor.firstUpdates, 1);
    fx.shell->SetWidgetInteraction(false);
    EXPECT_FALSE(anchor.interactable);
    fx.shell->SetWidgetInteraction(true);
    EXPECT_TRUE(anchor.interactable);

    // Pins the starting state. ToggleToolbar flips whatever it finds, so the first call below
    // hides the toolbar and the second shows it only if the toolbar is showing here.
    ASSERT_TRUE(fx.toolbar().IsToolbarShowing());
    fx.shell->ToggleToolbar({});
    EXPECT_FALSE(anchor.visible) << "the toolbar went away";
    fx.shell->ToggleToolbar({});
    EXPECT_TRUE(anchor.visible);
    // The card-game layer's HUD switch (the game's own replaces it).
    fx.shell->TBXUIManager::ShowHUD(false);
    // The second toggle left the tracker visible, so this false comes from the ShowHUD call. Its
    // qualified name skips virtual dispatch and runs the TBXUIManager body instead of an override.
    EXPECT_FALSE(anchor.visible);
    // The anchor is declared after the fixture and so is destroyed first. Clearing the raw pointer
    // keeps the shell from holding a dead anchor while it is torn down.
    fx.shell->playfieldWidgetAnchor = nullptr;
}

TEST(CardGameFeatures, FeaturesBelowTheShellFindThePlayfieldAnchorThroughTheUIManager) {
    ShellFixture fx{1080, 1920, false};
    // The lookup goes through the interface's static instance, so a feature needs no knowledge of
    // the shell. The next line checks that this is the fixture's shell, cast to the interface so
    // that both sides are the same pointer type.
    auto* source = TBX::UI::TBXIPlayfieldWidgetAnchorSource::instance();
    ASSERT_EQ(source, static_cast<TBX::UI::TBXIPlayfieldWidgetAnchorSource*>(fx.shell.get()));
    EXPECT_EQ(source->GetPlayfieldWidgetAnchorObject(), nullptr) << "no anchor yet";
    source->PushPlayfieldWidgetTracker(nullptr);  // nothing to push onto
    FakeAnchor anchor(fx.world.CreateObject("PlayfieldWidgetAnchor"));
    fx.shell->playfieldWidgetAnchor = &anchor;
    EXPECT_EQ(source->GetPlayfieldWidgetAnchorObject(), &anchor.object);
    // Just the address of this tracker matters. The empty overrides are there because the
    // interface's operations need bodies before an object can be made.
    struct Tracker : TBX::UI::TBXIWidgetTracker {
        void Subscribe() override {}
        void Unsubscribe() override {}
        std::string GetLocationStringKey() const override { return "PLAYFIELD"; }
        void Clear() override {}
    } tracker;
    source->PushPlayfieldWidgetTracker(&tracker);
    // Comparing the whole vector checks two things: the tracker arrived once, and the null pushed
    // earlier, when there was no anchor, was not stored and passed on later.
    EXPECT_EQ(anchor.pushed, std::vector<TBX::UI::TBXIWidgetTracker*>{&tracker});
    fx.shell->playfieldWidgetAnchor = nullptr;
}

// Online play, available or not, whose manager can dispense a ticket.
struct FakeOnline : TBX::Online::TBXIOnlineGameManager {
    // The tests never hand this object to the shell, yet the shell reacts to it: being alive is
    // enough for it to be found. Where it is declared relative to the fixture therefore matters.
    explicit FakeOnline(bool available = true) : available(available) {}
    bool IsOnlinePlayAvailable() const override { return available; }
    bool IsGameRoomActive() const override { return false; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override { return nullptr; }
    using TBXIOnlineGameManager::NewTicketDispensed;
    bool available;
};

// The Play button is badged while a feature asks for it, outside the tutorial.
TEST(CardGameFeatures, ThePlayButtonBadgeAsksEveryFeatureOutsideTheTutorial) {
    // The first four flags are the inputs and badge is the expected answer.
    struct Case {
        bool online, dynamicEvent, dailyChallenger, tutorial, badge;
    };
    // The first row asks for nothing. The next three turn on one feature each, so every feature is
    // shown to be enough alone. The last turns on all three with the tutorial, which must win and
    // keep the badge off.
    for (const Case c :
         {Case{false, false, false, false, false}, Case{true, false, false, false, true},
          Case{false, true, false, false, true}, Case{false, false, true, false, true},
          Case{true, true, true, true, false}}) {
        ShellFixture fx;
        FakeOnline online;
        online.shouldBadgeForTicket = c.online;
        fx.shell->dynamicEventCollectionWantsPlayBadge = [&] { return c.dynamicEvent; };
        fx.shell->dailyChallengerShowsBadgeNotifications = [&] { return c.dailyChallenger; };
        fx.shell->playMenuFlow = nullptr;
        // The tutorial is set up in two parts, a deal of the Tutorial type and a game reported as
        // in progress.
        if (c.tutorial) {
            fx.game.deal = std::make_unique<FakeDeal>(KVT::Common::KVTDealBase::Type::Tutorial);
            fx.shell->services().isGameInProgress = [] { return true; };
        }
        int hubRefreshes = 0;
        fx.shell->refreshLeaguesHubNextGameBadges = [&] { ++hubRefreshes; };
        EXPECT_EQ(fx.shell->ShouldBadgePlayMenu(), c.badge);
        fx.shell->RefreshPlayMenuBadges();
        EXPECT_EQ(fx.toolbar().playBadge, c.badge);
        // The count is one in every row, including those without a badge: the leagues hub is
        // refreshed whatever the answer for the Play button is.
        EXPECT_EQ(hubRefreshes, 1);
    }
}

// A dispensed ticket badges the Play button through the online manager's
// event, once the toolbar is set up; unavailable online play or the tutorial
// keep the badge off, and a manager gone before the UI manager is harmless.
TEST(CardGameFeatures, ANewOnlineTicketBadgesThePlayButton) {
    {
        // The manager is declared before the fixture so that it already exists when the toolbar is
        // set up, which is when the shell starts to listen. It also outlives the shell.
        FakeOnline online;
        ShellFixture fx;
        EXPECT_FALSE(fx.toolbar().playBadge);
        online.NewTicketDispensed();
        EXPECT_TRUE(online.shouldBadgeForTicket);
        EXPECT_TRUE(fx.toolbar().playBadge) << "the event badges the button at once";
        // The toolbar set up again still listens once.
        fx.toolbar().playBadge = false;
        int refreshes = 0;
        fx.shell->refreshLeaguesHubNextGameBadges = [&] { ++refreshes; };
        fx.shell->InitToolbar();
        // Setting up the toolbar may refresh the badges by itself, so the counter is reset after
        // InitToolbar and counts just the refreshes caused by the event. A second listener left by
        // the repeated setup would make it 2.
        refreshes = 0;
        online.NewTicketDispensed();
        EXPECT_EQ(refreshes, 1);
    }
    {
        FakeOnline online(false);
        ShellFixture fx;
        online.NewTicketDispensed();
        EXPECT_FALSE(fx.toolbar().playBadge) << "online play is not available";
    }
    {
        FakeOnline online;
        ShellFixture fx{1080, 1920, false};
        // The tutorial deal is in place before FirstUpdate, so the shell is already in the
        // tutorial both when it starts up and when the ticket arrives.
        fx.game.deal = std::make_unique<FakeDeal>(KVT::Common::KVTDealBase::Type::Tutorial);
        fx.shell->services().isGameInProgress = [] { return true; };
        fx.shell->playMenuFlow = nullptr;
        fx.FirstUpdate();
        online.NewTicketDispensed();
        EXPECT_FALSE(fx.toolbar().playBadge) << "no badge during the tutorial";
    }
    {
        // Here the shell goes first. The inner block builds and destroys a whole fixture while the
        // manager lives on, and the event raised afterwards must still set the manager's own flag
        // without calling into the destroyed shell.
        auto online = std::make_unique<FakeOnline>();
        { ShellFixture fx; }
        online->NewTicketDispensed();  // the listener's owner is gone: dropped, not called
        EXPECT_TRUE(online->shouldBadgeForTicket);
    }
}

// Leagues that answer only whether the special opponent is offered.
struct SpecialOpponentLeagues : LeaguesTest::FakeLeaguesManager<> {
    // With no opponent manager to ask, the 2 expected below can come only from the shell's
    // specialOpponentGoalsBadgeCount hook, once the capability flag is on.
    TBX::Leagues::TBXISpecialOpponentManager* specialOpponentManager() const override {
        return nullptr;
    }
};

// The achievements wait while their toast is queued (in the toast queue or
// marked by the achievements); the special opponent counts only where the
// leagues offer it.
TEST(CardGameFeatures, TheGoalsBadgeWaitsForTheAchievementsToastAndNeedsTheSpecialOpponent) {
    // The hooks supply 3 achievements and 2 for the special opponent, and the test opens one gate
    // at a time: 3 + 0 with the leagues off, 0 + 0 once the toast is marked, 0 + 2 when the
    // leagues offer the opponent, and 3 + 2 = 5 when the mark is lifted.
    ShellFixture fx;
    bool marked = false, leaguesOn = false;
    fx.shell->unclaimedAchievementCount = [] { return 3; };
    fx.shell->isAchievementsToastMarkedQueued = [&] { return marked; };
    fx.shell->specialOpponentGoalsBadgeCount = [] { return 2; };
    fx.shell->isLeaguesEnabled = [&] { return leaguesOn; };
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), 3);
    marked = true;
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), 0);
    leaguesOn = true;
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), 0) << "no leagues manager";
    // From here on a leagues manager exists, so the enabled switch is no longer the obstacle. The
    // count stays 0 because the capability is still off.
    SpecialOpponentLeagues leagues;
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), 0) << "no special opponent";
    leagues.specialCapability = true;
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), 2);
    marked = false;
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), 5);
}

// The goals screen's special tab reaches the leagues' special opponent: the
// opponent to show, its badge (also on the goals button when no count is
// given), the archive marked seen once, the reveal popup.
TEST(CardGameFeatures, TheGoalsScreensSpecialTabAsksTheLeaguesSpecialOpponent) {
    ShellFixture fx;
    LeaguesTest::FakeLeaguesManager<> leagues;
    leagues.specialCapability = true;
    fx.shell->isLeaguesEnabled = [] { return true; };
    auto& so = leagues.special;
    // The services are fetched once and reused after the fake's state changes. Their callbacks
    // must therefore ask the leagues at each call and not keep the answer from when they were
    // built.
    auto s = fx.shell->GoalsScreenCardGameServices();
    EXPECT_FALSE(s.hasSpecialOpponentToShow());
    EXPECT_EQ(s.specialOpponentBadgeCount(), 0);
    so.goalsScreenOpponent = true;
    EXPECT_TRUE(s.hasSpecialOpponentToShow());
    EXPECT_EQ(s.specialOpponentBadgeCount(), 1);
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), 1);
    // The result tells whether the call changed anything: true the first time, false when the
    // opponent was already seen. The badge drops to 0 even though the fake still has an opponent
    // for the goals screen.
    EXPECT_TRUE(s.markSpecialOpponentSeenInGoalsTab());
    EXPECT_FALSE(s.markSpecialOpponentSeenInGoalsTab());
    EXPECT_EQ(s.specialOpponentBadgeCount(), 0);
    s.showSpecialOpponentReveal();
    EXPECT_EQ(so.revealsShown, 1);
}

// The goals button counts the unclaimed achievements on top of the daily
// goals' count; the goals screen's daily tab shows the daily count alone.
TEST(CardGameFeatures, TheDailyTabBadgeLeavesTheAchievementsToTheGoalsButton) {
    KVT::Goals::KVTGoalsManager goals{nullptr, false};
    // With the goals tutorial already shown, the daily goals add nothing, so both counts start
    // from 0 and the achievements can be seen on their own.
    goals.hasEverShownGoalsTutorial = true;
    ShellFixture fx;
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), 0);
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnSubmenuGoalsBadge(), 0);
    fx.shell->unclaimedAchievementCount = [] { return 3; };
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), 3);
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnSubmenuGoalsBadge(), 0);
    // A goals tutorial not yet shown counts as 1 on the daily side. The goals button then reads 3
    // + 1 = 4, while the daily tab reads 1.
    goals.hasEverShownGoalsTutorial = false;
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), 4);
    EXPECT_EQ(fx.shell->GetAmountShouldShowOnSubmenuGoalsBadge(), 1);
}

constexpr const char* kEmoteDirectory =
    R"({"subDefinitions": {"emoteDefinitions":
            {"customizeEmoteMenu": "customize/KVTCustomizePicker"}}})";

TEST(CardGameFeatures, TheEmotePickerShowsOnceFromItsSubDefinition) {
    {
        // The log is declared before the fixture, so it is already there for whatever the shell
        // reports and is destroyed after it.
        ErrorLog errors;
        ShellFixture fx{1080, 1920, true, false,
                        R"({"subDefinitions": {"emoteDefinitions": {"customizeEmoteMenu": ""}}})"};
        EXPECT_EQ(fx.shell->ShowEmotePickerMenu("settings", {}), nullptr);
        EXPECT_EQ(errors.Count("customizeEmoteMenu"), 1) << "the missing template is logged";
    }
    ShellFixture fx{1080, 1920, true, false, kEmoteDirectory};
    int saved = 0;
    auto* picker = fx.shell->ShowEmotePickerMenu("settings", [&saved] { ++saved; });
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(fx.game.events.back(), "OpenEmoteSelector");
    EXPECT_EQ(picker->GetCurrentType(), KVTICustomizePicker::CustomizationType::Extension);
    // The shell returns the picker's interface. The concrete controller is needed to read its list
    // of types and to press its preview below.
    auto* real = dynamic_cast<KVTCustomizePickerController*>(picker);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->currentTypes,
              std::vector<KVTICustomizePicker::CustomizationType>{
                  KVTICustomizePicker::CustomizationType::Extension});  // SingleExtension
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(picker));
    // The source differs from the first call, but the refusal depends on a picker being on screen,
    // not on who asks.
    EXPECT_EQ(fx.shell->ShowEmotePickerMenu("reward", {}), nullptr)
        << "a customization picker is already displayed";
    // Previewing runs the callback given to the first call. Exactly one save also shows that the
    // refused second call, which passed an empty callback, did not replace it.
    real->OnPreview();
    EXPECT_EQ(saved, 1);
}

struct Curtains : ::testing::Test {
    ShellFixture fx{1080, 1920, true, false, kEmoteDirectory};
    // The constructor finds the curtain but does not give it to the shell. A test that wants the
    // transition sets curtainsTransitionView itself, and the other one covers the shell without
    // curtains.
    TBX::UI::TBXCurtainTransitionView* curtain = nullptr;
    Curtains() {
        Rummy::UI::RegisterRummyShellWidgetsTypes(fx.world);
        auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>(
            "shell/widgets/TBXCurtainTransition");
        Engine::Object* root = fx.world.Instantiate(*t, fx.canvasObject);
        // The view sits on the child named curtain, not on the template's root. The test that uses
        // it first asserts that the component was found.
        curtain = root->FindChild("curtain")->Find<TBX::UI::TBXCurtainTransitionView>();
    }
    // Makes a view without showing it. The themes picker serves here as an ordinary view to pass
    // through the transition.
    KVTCustomizePickerController* MakeView() {
        return fx.shell->InstantiateEntry<KVTCustomizePickerController>("themesPath");
    }
};

// Without a curtain the calls must still show and dismiss the view and run their callbacks. A
// caller can rely on the callback in both cases, so the count goes to 1 and then 2.
TEST_F(Curtains, WithoutCurtainsTheViewShowsAndGoesPlainly) {
    auto* view = MakeView();
    ASSERT_NE(view, nullptr);
    int done = 0;
    fx.shell->ShowViewWithCurtainsTransition(view, [&done] { ++done; });
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(view));
    EXPECT_EQ(done, 1);
    fx.shell->DismissViewWithCurtainsTransition(view, [&done] { ++done; });
    fx.Settle();
    EXPECT_TRUE(fx.shell->DisplayedViews().empty());
    EXPECT_EQ(done, 2);
}

TEST_F(Curtains, TheViewShowsOnceBehindTheCurtainsAndLeavesTheSameWay) {
    ASSERT_NE(curtain, nullptr);
    fx.shell->curtainsTransitionView = curtain;
    auto* view = MakeView();
    ASSERT_NE(view, nullptr);
    int shown = 0;
    fx.shell->ShowViewWithCurtainsTransition(view, [&shown] { ++shown; });
    fx.shell->ShowViewWithCurtainsTransition(view, [&shown] { ++shown; });
    // The entry marks the view as waiting for the curtains. It is how a repeated call is
    // recognised: the second request and its callback are dropped, so shown ends at 1 and not 2.
    EXPECT_EQ(fx.shell->curtainsShowingViews.count(view), 1u);
    EXPECT_FALSE(fx.shell->IsViewDisplayed(view)) << "not before the curtains' hold";
    // The view is put on screen partway through the transition, so the test steps frame by frame
    // here and looks at the state before and after the hold.
    fx.Step();
    fx.Step();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(view));
    EXPECT_EQ(shown, 1) << "the second call waited for the same view";
    // The mark must be cleared once the view is up, or a later request to show the same view would
    // be taken for a repeat.
    EXPECT_TRUE(fx.shell->curtainsShowingViews.empty());
    EXPECT_EQ(fx.shell->DisplayedViews().size(), 1u);
    // At its place on screen, not below the canvas where it waited.
    EXPECT_GT(view->GetObject().GetTransform().LocalPosition().y, -100.0f);

    fx.shell->ShowViewWithCurtainsTransition(view, [&shown] { ++shown; });
    fx.Step();
    EXPECT_EQ(shown, 1) << "already displayed: nothing";

    int gone = 0;
    fx.shell->DismissViewWithCurtainsTransition(view, [&gone] { ++gone; });
    // Dismissing has its own set of waiting views and follows the same rule: the repeated call is
    // dropped with its callback, so gone is 1.
    fx.shell->DismissViewWithCurtainsTransition(view, [&gone] { ++gone; });
    fx.Step();
    fx.Step();
    fx.Settle();
    EXPECT_TRUE(fx.shell->DisplayedViews().empty());
    EXPECT_EQ(gone, 1);
    EXPECT_TRUE(fx.shell->curtainsDismissingViews.empty());
}

// The daily challenger's own reveal popup from a test directory entry: both
// buttons and a tap on the dimmer close it and the popup goes (play now then
// asks for the calendar or a deal, an empty hook in this game).
TEST(CardGameFeatures, TheRevealPopupPlaysOrClosesFromItsTemplate) {
    {
        ShellFixture fx;
        EXPECT_EQ(fx.shell->ShowDailyChallengerFeatureRevealPopup(), nullptr)
            << "no template in this game";
    }
    ShellFixture fx{1080, 1920, true, false,
                    R"({"entries": {"dailyChallengerFeatureRevealControllerPath":
                                    "dailychallenges/TBXDailyChallengerFeatureReveal"}})"};
    // The popup's component types must be registered before its template is instantiated, or the
    // world could not build them.
    TBX::DailyChallenges::RegisterDailyChallengerScreensTypes(fx.world);
    // The second pass also shows that the popup can be opened again after the first one was
    // dismissed and destroyed.
    for (bool playNow : {false, true}) {
        ASSERT_NE(fx.shell->ShowDailyChallengerFeatureRevealPopup(), nullptr);
        auto* popup =
            dynamic_cast<TBX::DailyChallenges::TBXDailyChallengerFeatureRevealController*>(
                fx.shell->dailyChallengerFeatureRevealController.Get());
        ASSERT_NE(popup, nullptr);
        fx.Settle();
        EXPECT_TRUE(fx.shell->IsViewDisplayed(popup));
        auto* layout = popup->currentlyDisplayedElement;
        ASSERT_NE(layout, nullptr);
        (playNow ? layout->playNowButton : layout->notNowButton)->onClick.Invoke();
        fx.Settle();
        // Settling lets the dismissal finish. One more frame is run before checking that the
        // popup's object is gone.
        fx.Step();
        EXPECT_TRUE(fx.shell->DisplayedViews().empty()) << playNow;
        EXPECT_EQ(fx.shell->dailyChallengerFeatureRevealController.Get(), nullptr)
            << "dismissed, the popup is destroyed";
    }
    // A tap on its dimmer closes it too, with neither button's action.
    ASSERT_NE(fx.shell->ShowDailyChallengerFeatureRevealPopup(), nullptr);
    auto* popup = dynamic_cast<TBX::DailyChallenges::TBXDailyChallengerFeatureRevealController*>(
        fx.shell->dailyChallengerFeatureRevealController.Get());
    ASSERT_NE(popup, nullptr);
    fx.Settle();
    ASSERT_NE(popup->bgDim.Get(), nullptr);
    popup->bgDim->OnEventTriggerClicked();
    fx.Settle();
    fx.Step();
    EXPECT_TRUE(fx.shell->DisplayedViews().empty()) << "the dimmer's tap dismisses";
    EXPECT_EQ(fx.shell->dailyChallengerFeatureRevealController.Get(), nullptr);
}

}  // namespace

namespace {

using namespace ShellTest;

// A card game that offers playfield banners (this game does not).
class BannerCardGame : public TBX::UI::TBXUIManager {
public:
    // Nothing is loaded into defs here: these tests set a FakeHeader by hand and do not build
    // widgets from paths.
    BannerCardGame(Engine::World& world, KVTUIManagerServices services)
        : TBXUIManager(world, std::move(services), nullptr) {}
    const KVTLazyLoadingDefinitions& prefabDefs() const override { return defs; }
    void InitSupportedOrientations() override {}
    void OnMidGameScoreButtonPressed() override {}
    bool IsToolbarButtonsActive() const override { return true; }
    bool IsGameResultsShowing() const override { return false; }
    void ShowSettingsMenu() override {}
    bool clientAppSupportsPlayfieldBanners() const override { return true; }
    bool clientSupportsPlayfieldBannersOnShortPhones() const override { return shortPhones; }
    Rummy::UI::RummyLazyLoadingDefinitions defs;
    // A plain flag read at each query, so a test can change the answer after the manager is built.
    bool shortPhones = false;
};

struct FakeBanners : KVTIBannerAdService {
    bool received = false;
    bool AreBannerAdsEnabled() override { return true; }
    void ShowBannerAd(int) override {}
    void DismissBannerAd() override {}
    bool HasReceivedBannerAd() override { return received; }
};

// The manager's services capture this struct's address, so it must stay where it was built. Since
// ui is declared last, it is destroyed before the banner service and the fixture it points to.
struct BannerSpace {
    ShellFixture fx;
    FakeBanners banners;
    bool remoteOn = true, opaqueOn = false;
    int layouts = 0;
    std::unique_ptr<BannerCardGame> ui;
    BannerSpace(int width, int height) : fx(width, height, false) {
        KVTUIManagerServices s;
        s.isPlayfieldBannerAdFeatureSupported = [] { return true; };
        s.playfieldBannerAdEnabledByAdParams = [] { return true; };
        s.updateLayout = [this] { ++layouts; };
        // Answers from the two flags at the time of the call, so a test changes the remote values
        // by setting a flag and loading again. Any other key gets its caller's fallback.
        s.remoteBool = [this](std::string_view key, bool fallback) {
            if (key == TBX::UI::TBXUIManager::KEY_FIREBASE_BANNERS_USE_OPAQUE) return opaqueOn;
            return key == TBX::UI::TBXUIManager::KEY_FIREBASE_BANNERS_ALLOWED ? remoteOn : fallback;
        };
        ui = std::make_unique<BannerCardGame>(fx.world, std::move(s));
        ui->bannerAdService = &banners;
    }
};

TEST(CardGameBannerSpace, TheRemoteSwitchAppliesAtOnceOnlyOnTheFirstRead) {
    {
        BannerSpace b(1080, 2340);
        b.ui->LoadFirebaseRemoteCallback(true);
        EXPECT_TRUE(b.ui->PlayfieldBannerAdsAvailable()) << "the first read applies at once";
    }
    BannerSpace b(1080, 2340);
    // The first read finds the switch off. That makes the next read a change during play, which
    // must wait for an arrived banner before any space is granted.
    b.remoteOn = false;
    b.ui->LoadFirebaseRemoteCallback(true);
    EXPECT_FALSE(b.ui->PlayfieldBannerAdsAvailable());
    b.remoteOn = true;
    b.ui->LoadFirebaseRemoteCallback(false);
    EXPECT_FALSE(b.ui->PlayfieldBannerAdsAvailable()) << "turned on while running: no ad yet";
    // Nothing is loaded again between these checks. The availability query itself asks the service
    // whether a banner has arrived, and once it has granted the space it keeps the grant even when
    // the service answers no.
    b.banners.received = true;
    EXPECT_TRUE(b.ui->PlayfieldBannerAdsAvailable());
    b.banners.received = false;
    EXPECT_TRUE(b.ui->PlayfieldBannerAdsAvailable()) << "granted once, kept";
}

TEST(CardGameBannerSpace, LandscapePhonesAndShortPhonesHaveNone) {
    BannerSpace b(1080, 2340);
    b.ui->LoadFirebaseRemoteCallback(true);
    ASSERT_TRUE(b.ui->PlayfieldBannerAdsAvailable());
    // The screen changes without telling the manager, so the query must look at the current size
    // each time and not at a remembered layout.
    b.fx.world.GetScreen().SetSize(2340, 1080);
    EXPECT_FALSE(b.ui->PlayfieldBannerAdsAvailable());
    // The switch goes off while the phone is in landscape. Back in portrait the answer must be no,
    // so the grant from before the turn may not be reused.
    b.remoteOn = false;
    b.ui->LoadFirebaseRemoteCallback(false);
    b.fx.world.GetScreen().SetSize(1080, 2340);
    EXPECT_FALSE(b.ui->PlayfieldBannerAdsAvailable()) << "back in portrait: the full test again";

    // 16:9 and 4:3 phones count as short; 19.5:9 does not.
    EXPECT_TRUE(TBX::UI::TBXUIManager::IsShortPhoneScreen(1080, 1920));
    EXPECT_TRUE(TBX::UI::TBXUIManager::IsShortPhoneScreen(1536, 2048));
    // The cases bracket the limit by long side over short: 1920/1080 is about 1.78 and 2048/1536
    // about 1.33, both short, while 2340/1080 is about 2.17 and is not.
    EXPECT_FALSE(TBX::UI::TBXUIManager::IsShortPhoneScreen(1080, 2340));
    BannerSpace shortPhone(1080, 1920);
    shortPhone.ui->LoadFirebaseRemoteCallback(true);
    EXPECT_FALSE(shortPhone.ui->PlayfieldBannerAdsAvailable());
    // Allowing short phones takes effect at the next query, with no new remote read.
    shortPhone.ui->shortPhones = true;
    EXPECT_TRUE(shortPhone.ui->PlayfieldBannerAdsAvailable());
}

// The header's backdrop follows the granted banner and the opaque switch;
// the table is laid out again when a backdrop appears or goes (the
// framework lays it out once more whenever the space is granted).
TEST(CardGameBannerSpace, TheHeaderBackdropFollowsTheBannerAndRelaysTheTableOnChange) {
    BannerSpace b(1080, 2340);
    // The header's banner is enabled for phone portrait before HandleScreenResize, which picks the
    // layout that this setting applies to.
    b.ui->headerBannerAdConfig.showBannerForPhonePortrait = true;
    b.ui->HandleScreenResize();  // the phone-portrait layout
    auto& header = b.fx.world.CreateObject("Header", *b.fx.canvasObject).Add<FakeHeader>();
    b.ui->inGameHeader = &header;
    b.ui->LoadFirebaseRemoteCallback(true);
    // The baseline is taken after the remote read, so layouts requested by that read are not
    // counted.
    int before = b.layouts;
    b.ui->UpdatePlayfieldBannerAdSpace();
    EXPECT_TRUE(header.bannerGradient);
    EXPECT_FALSE(header.bannerOpaque);
    // Two layouts: one because a backdrop appeared where there was none, and one from granting the
    // space.
    EXPECT_EQ(b.layouts, before + 2) << "a backdrop appeared";

    b.opaqueOn = true;
    b.ui->LoadFirebaseRemoteCallback(false);
    before = b.layouts;
    b.ui->UpdatePlayfieldBannerAdSpace();
    EXPECT_FALSE(header.bannerGradient);
    EXPECT_TRUE(header.bannerOpaque);
    // Swapping the gradient for the opaque backdrop leaves one in place, so just the layout for
    // granting the space is added.
    EXPECT_EQ(b.layouts, before + 1) << "one backdrop for the other";

    b.fx.world.GetScreen().SetSize(2340, 1080);  // a landscape phone: no banner
    before = b.layouts;
    // Changing the size does not reach the header by itself. This call re-evaluates the banner and
    // takes both backdrops away.
    b.ui->HandleScreenResize();
    EXPECT_FALSE(header.bannerGradient);
    EXPECT_FALSE(header.bannerOpaque);
    // Compared with greater-than because the resize may ask for layouts of its own. What matters
    // is that at least one follows the loss of the backdrop.
    EXPECT_GT(b.layouts, before) << "the backdrop went";
}

}  // namespace
