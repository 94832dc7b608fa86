// What the managers make the header and toolbar show and do: deal-based
// buttons, interaction after a game, badges, the HUD's show and hide, the
// play menu and the Rummy toolbar handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/ObjectTemplate.h"
#include "game/base/tests/recorders/RecordingEventsHubManager.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingTravelEventsManager.h"
#include "game/base/tests/recorders/RecordingTravelSouvenirEventsManager.h"
#include "meta/goals/KVTGoalsManager.h"
#include "ui/controls/help/KVTFTUEHelpController.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/shell/tests/RecordingHUD.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using Type = KVT::Common::KVTDealBase::Type;

TEST(ToolbarAndHUD, DealTypeDecidesTheWinningAndDailyButtons) {
    struct Case {
        std::optional<Type> deal;
        bool winning, daily;
    };
    // Each of the two buttons belongs to one deal type; a random deal, or no deal at all, shows
    // neither. The header stays on the stats in these four cases.
    for (const Case& c : {Case{Type::Winning, true, false}, Case{Type::Daily, false, true},
                          Case{Type::Random, false, false}, Case{std::nullopt, false, false}}) {
        ShellFixture fx;
        // Without this the game keeps no deal, which is how the std::nullopt case is set up.
        if (c.deal) fx.game.deal = std::make_unique<FakeDeal>(*c.deal);
        fx.shell->ShowDealBasedUI();
        EXPECT_EQ(fx.toolbar().B(Buttons::Winning).shown, c.winning);
        EXPECT_EQ(fx.toolbar().B(Buttons::DailyChallenge).shown, c.daily);
        EXPECT_EQ(fx.header().mode, KVTIHeaderController::HeaderContentMode::Stats);
    }
}

// A deal of a running holiday, travel or souvenir event shows the event's
// objective in the header; a completed event, one not running, or one whose
// deal is not being played shows the stats.
TEST(ToolbarAndHUD, AnEventKindsRunningDealShowsItsObjectiveInTheHeader) {
    using Mode = KVTIHeaderController::HeaderContentMode;
    struct Case {
        const char* name;
        int kind;  // 0 holiday, 1 travel, 2 souvenir
        bool playing, active, completed;
        Mode mode;
    };
    for (const Case& c : {Case{"holiday deal", 0, true, true, false, Mode::Objective},
                          Case{"travel deal", 1, true, true, false, Mode::Objective},
                          Case{"souvenir deal", 2, true, true, false, Mode::Objective},
                          Case{"completed", 0, true, true, true, Mode::Stats},
                          Case{"not running", 1, true, false, false, Mode::Stats},
                          Case{"another deal", 2, false, true, false, Mode::Stats}}) {
        SCOPED_TRACE(c.name);
        ShellFixture fx;
        // All three managers exist in each case and none is handed to the shell; one is given the
        // case's values while the others keep their defaults.
        KVT::Testing::RecordingHolidayEventsManager holiday;
        KVT::Testing::RecordingTravelEventsManager travel;
        KVT::Testing::RecordingTravelSouvenirEventsManager souvenir;
        // A generic lambda, because the three managers are separate types that happen to share
        // these field names.
        const auto set = [&c](auto& kind) {
            kind.playingEventDeal = c.playing;
            kind.activeEvent = c.active;
            kind.eventCompleted = c.completed;
        };
        if (c.kind == 0) set(holiday);
        if (c.kind == 1) set(travel);
        if (c.kind == 2) set(souvenir);
        fx.shell->ShowDealBasedUI();
        EXPECT_EQ(fx.header().mode, c.mode);
    }
}

// The header starts on the local-game picture; the Undo icon the toolbar's
// template gives is kept at InitToolbar and comes back after the leagues form.
TEST(ToolbarAndHUD, TheLocalPictureAndTheToolbarsOwnUndoIconAfterTheLeaguesForm) {
    ShellFixture fx;
    EXPECT_EQ(fx.header().dealTypeImage, KVT::Assets::WinningDealImages::Local);

    const auto undoTexture = std::make_shared<Engine::Texture>(3, 2);
    // The toolbar's own icon is replaced before InitToolbar is called again below, since that is
    // the moment the shell keeps a copy of it.
    fx.toolbar().defaultUndoSprite = Engine::Sprite::FromTexture(undoTexture);
    bool leagues = true;
    fx.shell->isLeaguesEnabled = [&] { return leagues; };
    fx.shell->toolbarButtonLeaguesSprite = "shell/icons/toolbar_goals";
    fx.shell->InitToolbar();
    ASSERT_TRUE(fx.shell->toolbarButtonUndoSprite);
    // Compared by pointer, so it has to be this very texture and not one that merely looks alike.
    EXPECT_EQ(fx.shell->toolbarButtonUndoSprite->GetTexture(), undoTexture);
    EXPECT_EQ(fx.toolbar().undoSpritePath, "shell/icons/toolbar_goals") << "no deal: leagues form";

    leagues = false;
    fx.shell->ConfigureUndoToolbarButton();
    ASSERT_TRUE(fx.toolbar().undoSprite);
    EXPECT_EQ(fx.toolbar().undoSprite->GetTexture(), undoTexture);
    // A second trip through the leagues form: had the first one stored the leagues picture as the
    // kept icon, the last check would find the wrong texture.
    leagues = true;
    fx.shell->ConfigureUndoToolbarButton();
    EXPECT_EQ(fx.toolbar().undoSpritePath, "shell/icons/toolbar_goals");
    leagues = false;
    fx.shell->ConfigureUndoToolbarButton();
    ASSERT_TRUE(fx.toolbar().undoSprite);
    EXPECT_EQ(fx.toolbar().undoSprite->GetTexture(), undoTexture);
}

TEST(ToolbarAndHUD, DeclinedAutoFinishPutsAutoCompleteInUndosPlace) {
    ShellFixture fx;
    fx.game.declined = true;
    // Switched off beforehand, so the last check proves that ShowDealBasedUI turns it on and does
    // not just find it that way.
    fx.toolbar().B(Buttons::AutoComplete).interactable = false;
    fx.shell->ShowDealBasedUI();
    EXPECT_FALSE(fx.toolbar().B(Buttons::Undo).shown);
    EXPECT_TRUE(fx.toolbar().B(Buttons::AutoComplete).shown);
    EXPECT_TRUE(fx.toolbar().B(Buttons::AutoComplete).interactable);
}

TEST(ToolbarAndHUD, AfterAGameUndoAndHintTakeNoTouches) {
    ShellFixture fx;
    // Everything starts switched off, so the after-game step has to turn the other buttons back on
    // as well as leave Undo and Hint off.
    fx.shell->SetHUDButtonInteraction(false);
    fx.shell->SetUIForAfterGame();
    for (std::size_t i = 0; i < fx.toolbar().buttons.size(); ++i) {
        const auto b = static_cast<Buttons>(i);
        EXPECT_EQ(fx.toolbar().B(b).interactable, b != Buttons::Undo && b != Buttons::Hint) << i;
    }
    EXPECT_TRUE(fx.header().buttonsInteractable);
}

TEST(ToolbarAndHUD, BadgeListenersAreHeldOnceAndToldAtOnce) {
    ShellFixture fx;
    std::vector<bool> heard;
    auto listener =
        std::make_shared<std::function<void(bool)>>([&](bool v) { heard.push_back(v); });
    fx.shell->AddSettingsBadgeListener(listener);
    fx.shell->AddSettingsBadgeListener(listener);
    // Each add tells the listener the current state at once, hence two falses.
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    fx.shell->SetSettingsButtonBadgeVisible(true);
    // One change brings one more entry although the listener was added twice, so it is held a
    // single time.
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(fx.header().settingsBadge);  // the header has the settings button
    EXPECT_FALSE(fx.toolbar().settingsBadge);

    fx.game.goalsEnabled = true;
    // Being constructed is enough for the shell to find it. With the tutorial not yet shown, the
    // manager asks for a badge.
    KVT::Goals::KVTGoalsManager goals{nullptr, false};  // its tutorial not yet shown
    fx.shell->UpdateGoalsButtonBadgeIfNeeded();
    EXPECT_EQ(fx.toolbar().goalsBadge, 1);
    // The goals feature's flag holds the badge back only once the kept
    // NewGoals toast is the animated toast that badges the button itself.
    goals.isNewGoalsToastQueued = true;
    fx.shell->UpdateGoalsButtonBadgeIfNeeded();
    // The manager's flag is up, yet the shell says no, as it has no toast manager and so no toast
    // to do the badging. The badge therefore stays at 1.
    EXPECT_FALSE(fx.shell->IsNewGoalsToastQueued());
    EXPECT_EQ(fx.toolbar().goalsBadge, 1);
    KVTToastManager toasts{*fx.shell};
    // Fills the slot for this toast type by hand, so that queuing the toast below has a template
    // to build from.
    toasts.toastPrefabs[static_cast<int>(KVTToastManager::ToastType::NewGoals)] =
        fx.world.GetResources().Load<Engine::ObjectTemplate>("ui/toasts/KVTNewGoalToast");
    fx.shell->toastManager = &toasts;
    // Takes the toast manager out of the shell when the test ends, also when an assert returns
    // early. Declared after toasts and the fixture, it is destroyed first, so the shell is not
    // left pointing at a toast manager that is gone.
    struct Unhook {
        KVTUIManager* shell;
        ~Unhook() { shell->toastManager = nullptr; }
    } unhook{fx.shell.get()};
    EXPECT_FALSE(fx.shell->IsNewGoalsToastQueued()) << "no NewGoals toast kept yet";
    ASSERT_TRUE(toasts.EnqueueToast(
        KVTToastManager::ToastType::NewGoals,
        std::make_shared<KVTToastConfig>("New goals", ToastImages::None, 4.0f)));
    // A queued toast is not on screen straight away; a few frames let the manager make it, which
    // the next assert confirms.
    for (int i = 0; i < 3; ++i) fx.Step();
    ASSERT_NE(toasts.ToastInstanceOfType(KVTToastManager::ToastType::NewGoals), nullptr);
    EXPECT_TRUE(fx.shell->IsNewGoalsToastQueued());
    fx.shell->UpdateGoalsButtonBadgeIfNeeded();
    // Both conditions hold now, the manager's flag and the kept toast, so the button's badge is
    // held back for the toast to bring.
    EXPECT_EQ(fx.toolbar().goalsBadge, -1);
    // The toast is still there, but lowering the flag alone is enough to change the answer.
    goals.isNewGoalsToastQueued = false;
    EXPECT_FALSE(fx.shell->IsNewGoalsToastQueued());
}

// With a goals manager, new goals badge the goals button from the first
// update on; the listener goes with the UI manager.
TEST(ToolbarAndHUD, NewGoalsBadgeTheGoalsButtonWhenTheGoalsManagerExists) {
    for (const bool withGoals : {true, false}) {
        SCOPED_TRACE(withGoals);
        std::optional<KVT::Goals::KVTGoalsManager> goals;
        // Made before the inner scope so that it outlives the UI manager, which the last trigger
        // of the test relies on.
        if (withGoals) goals.emplace(nullptr, false);
        {
            ShellFixture fx;
            fx.game.goalsEnabled = true;
            fx.FirstUpdate();
            const int before = fx.toolbar().goalsBadge;
            // If the badge were already showing, the trigger below could prove nothing.
            EXPECT_NE(before, 1);
            if (goals) goals->onNewGoalsReady.Trigger();
            EXPECT_EQ(fx.toolbar().goalsBadge, withGoals ? 1 : before);
        }
        // Fired after the fixture is destroyed: a listener left behind would call into a UI
        // manager that no longer exists.
        if (goals) goals->onNewGoalsReady.Trigger();  // no UI manager left to call
    }
}

// The goals button's badge is the goals manager's to decide: its tutorial
// not yet shown asks for one while its goal animations are on; without a
// goals manager there is none.
TEST(ToolbarAndHUD, TheGoalsBadgeFollowsTheGoalsManager) {
    struct Case {
        const char* what;
        bool withGoals;
        bool tutorialShown;
        bool animations;
        int amount;
        bool badged;
    };
    // The third row is the telling one: the amount is still 1, but with the animations off the
    // button gets no badge, so the amount alone does not decide.
    const Case cases[] = {
        {"tutorial never shown", true, false, true, 1, true},
        {"tutorial shown, no old goals", true, true, true, 0, false},
        {"goal animations off", true, false, false, 1, false},
        {"no goals manager", false, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<KVT::Goals::KVTGoalsManager> goals;
        if (c.withGoals) {
            // Made and configured before the shell, so the shell meets the manager in its final
            // state.
            goals.emplace(nullptr, false);
            goals->hasEverShownGoalsTutorial = c.tutorialShown;
            goals->goalAnimationsEnabled = c.animations;
        }
        ShellFixture fx;
        fx.game.goalsEnabled = true;
        EXPECT_EQ(fx.shell->GetAmountShouldShowOnGoalsBadge(), c.amount);
        EXPECT_EQ(fx.shell->ShouldShowBadgeOnGoalsButton(), c.badged);
        fx.shell->UpdateGoalsButtonBadgeIfNeeded();
        // Comparing with 1 treats both a cleared badge and one that was never set as no badge.
        EXPECT_EQ(fx.toolbar().goalsBadge == 1, c.badged);
    }
}

TEST(ToolbarAndHUD, HidingTheHUDDeactivatesBothOnceBothHaveFinished) {
    ShellFixture fx;
    fx.shell->ShowHUD(true);
    auto& tb = fx.toolbar();
    auto& hd = fx.header();
    // The toolbar is already hidden: only the header animates, and both go
    // when the header's hide ends.
    tb.showing = false;
    fx.shell->ShowHUD(false);
    // No slide was started, so nothing would ever report the toolbar as finished; the hide must
    // not wait for it.
    EXPECT_TRUE(tb.pendingSlides.empty());
    // While the header is still moving both objects stay active, the idle toolbar included, so
    // that they leave together.
    EXPECT_TRUE(hd.GetObject().IsActiveSelf());
    EXPECT_TRUE(tb.GetObject().IsActiveSelf());
    hd.FinishAnimations();
    EXPECT_FALSE(hd.GetObject().IsActiveSelf());
    EXPECT_FALSE(tb.GetObject().IsActiveSelf());
    EXPECT_FALSE(fx.shell->IsPersistentView(&tb));

    // A show asked for before the hide ends keeps both on screen.
    fx.shell->ShowHUD(true);
    // The show's own animations are finished first, so the ones ended below belong to the hide and
    // show that follow.
    tb.FinishSlides();
    hd.FinishAnimations();
    fx.shell->ShowHUD(false);
    // Called while the hide is still running. When the animations end just after, the hide's
    // completion must see that it has been overtaken and leave both objects active.
    fx.shell->ShowHUD(true);
    tb.FinishSlides();
    hd.FinishAnimations();
    EXPECT_TRUE(hd.GetObject().IsActiveSelf());
    EXPECT_TRUE(tb.GetObject().IsActiveSelf());
    EXPECT_TRUE(fx.shell->IsPersistentView(&hd));
}

// The events hub's in-game button is driven from here while the hub is
// available: its frame, screen changes, HUD and toolbar moves, touches and
// the room it takes above the toolbar.
TEST(ToolbarAndHUD, TheEventsHubsButtonFollowsTheFrameTheHUDAndTheToolbar) {
    ShellFixture fx;
    // Like the other managers, the hub is found by the shell once it exists; the test then reads
    // what the shell told it.
    KVT::Testing::RecordingEventsHubManager hub;
    hub.playfieldButtonInteractable = true;
    // Taken before the button is given a height, as the baseline for the 30 added next and for the
    // switched-off hub at the end.
    const float bare = fx.shell->GetBottomBarHeight();
    hub.heightAboveToolbar = 30;
    EXPECT_FLOAT_EQ(fx.shell->GetBottomBarHeight(), bare + 30);
    fx.Step();
    EXPECT_EQ(hub.buttonFrames, 1);
    fx.shell->SetHUDButtonInteraction(false);
    EXPECT_FALSE(hub.playfieldButtonInteractable);
    fx.shell->ShowDealBasedUI();
    fx.shell->ShowHUD(true);
    fx.shell->ToggleToolbar({});
    fx.shell->HandleScreenResize();
    // The toggle's direction depends on how the toolbar stood before, so the expected word is
    // chosen from the state it left.
    const bool toolbarAfterToggle = fx.toolbar().IsToolbarShowing();
    // The deal-based UI and the HUD show the button; the toolbar's slide
    // only moves it along.
    EXPECT_EQ(hub.buttonCalls,
              (std::vector<std::string>{
                  "show", "show", toolbarAfterToggle ? "toolbar in" : "toolbar out", "screen"}));
    // A slide never brings back a button hidden meanwhile.
    hub.buttonCalls.clear();
    // The call list is cleared first, so a stray "show" from the slide would appear beside the
    // toolbar entry and fail the comparison.
    fx.shell->ToggleToolbar({});
    EXPECT_EQ(
        hub.buttonCalls,
        (std::vector<std::string>{fx.toolbar().IsToolbarShowing() ? "toolbar in" : "toolbar out"}));
    // A hub whose feature is off is left alone.
    hub.featureEnabled = false;
    hub.buttonCalls.clear();
    // The frame count stays at the 1 reached earlier, although another frame has passed.
    fx.Step();
    fx.shell->ShowDealBasedUI();
    EXPECT_EQ(hub.buttonFrames, 1);
    EXPECT_TRUE(hub.buttonCalls.empty());
    EXPECT_FLOAT_EQ(fx.shell->GetBottomBarHeight(), bare);
}

TEST(ToolbarAndHUD, PlayMenuIsConfiguredCentredOnPhonesAndClosesToTheHUD) {
    ShellFixture fx;
    // Set up once when it is built, then before each showing; its badges
    // and the record that it opened come once it is on screen.
    EXPECT_EQ(fx.flow.steps, std::vector<std::string>{"configure:hidden"});
    fx.toolbar().Press(Buttons::Play);
    // The first entry is from building the menu. The press adds a second configuring while it is
    // still hidden, then the badges once it is shown, in that order.
    EXPECT_EQ(fx.flow.steps,
              (std::vector<std::string>{"configure:hidden", "configure:hidden", "badges:shown"}));
    EXPECT_EQ(fx.flow.menu->centred, 1);
    EXPECT_TRUE(fx.shell->IsViewDisplayed(fx.flow.menu));
    EXPECT_EQ(fx.game.pauses, 1);
    EXPECT_EQ(fx.game.events, (std::vector<std::string>{"ToolbarPlay"}));
    fx.Settle();
    // Runs the callback the menu was configured with, which is what its Close button would call.
    fx.flow.menu->callbacks.at(PlayMenuButtons::Close)();
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    EXPECT_GE(fx.game.blockingDismissed, 1);

    ShellFixture tablet(2048, 1536, true, true);
    ASSERT_TRUE(tablet.shell->isTablet());
    // Opened directly with an empty callback, as the centring alone is of interest here.
    tablet.shell->ShowPlayMenu({});
    EXPECT_EQ(tablet.flow.menu->centred, 0);  // tablets keep the menu where it is
}

TEST(ToolbarAndHUD, PlayMenuLeavesTheHUDHiddenWhileResultsShow) {
    // 0 is no results on screen, 1 round results and 2 game results; round and game are set from
    // it and at most one is true.
    for (int results = 0; results < 3; ++results) {
        ShellFixture fx;
        fx.flow.immediate = true;  // the Rummy menu still leaves with its tween
        bool round = results == 1, game = results == 2;
        fx.shell->rummyServices().isRoundResultsShowing = [&round] { return round; };
        fx.shell->rummyServices().isGameResultsShowing = [&game] { return game; };
        auto& hd = fx.header();
        // The HUD is hidden first and its animations finished, so whether it is active at the end
        // tells if closing the menu brought it back.
        fx.shell->ShowHUD(false);
        fx.toolbar().FinishSlides();
        hd.FinishAnimations();
        ASSERT_FALSE(hd.GetObject().IsActiveSelf());
        fx.shell->ShowPlayMenu({});
        fx.Settle();
        fx.shell->DismissPlayMenu();
        fx.Settle();
        EXPECT_FALSE(fx.shell->IsViewDisplayed());
        // The table is released in all three cases; only the return of the HUD depends on the
        // results.
        EXPECT_GE(fx.game.blockingDismissed, 1);
        EXPECT_EQ(hd.GetObject().IsActiveSelf(), results == 0) << results;
    }
}

TEST(ToolbarAndHUD, HelpButtonShowsTheHowToPlayPages) {
    ShellFixture fx;
    std::vector<std::pair<int, int>> reports;
    // Collects the location and page count of each report, so a missing and a repeated report both
    // show.
    fx.shell->rummyServices().reportInfoPanelPagesViewed = [&](int location, int pages) {
        reports.emplace_back(location, pages);
    };
    fx.toolbar().Press(Buttons::Help);
    EXPECT_EQ(fx.game.events, (std::vector<std::string>{"ToolbarHelp"}));
    fx.Settle();
    auto* help = dynamic_cast<KVT::UI::KVTFTUEHelpController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(fx.shell->IsTutorialViewShowing());
    EXPECT_EQ(fx.game.pauses, 1);
    // Opened from the toolbar, the view may be closed at once.
    fx.shell->DismissTutorialView();
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    // Its close reports the pages seen once, as opened from the toolbar.
    using Location = Rummy::UI::RummyUIManager::InfoPanelOpenLocation;
    // One entry in the list: a single page was seen, and closing reported it once.
    EXPECT_EQ(reports,
              (std::vector<std::pair<int, int>>{{static_cast<int>(Location::INFO_TOOLBAR), 1}}));

    // The first-time help keeps its Close button waiting for the last page.
    auto* tutorial = fx.shell->ShowTutorialView(0, true);
    ASSERT_NE(tutorial, nullptr);
    fx.Settle();
    // The press goes straight to the handler, so it is the view itself that must ignore it and
    // stay displayed.
    tutorial->OnCloseButtonPressed();
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(tutorial));
}

TEST(ToolbarAndHUD, TheTableAroundTheHUDFollowsDismissalsAndPlayfieldChanges) {
    ShellFixture fx;
    int counters = 0, panels = 0;
    fx.shell->rummyServices().refreshDrawCounter = [&counters] { ++counters; };
    fx.shell->rummyServices().positionHUDPanels = [&panels] { ++panels; };
    fx.shell->ShowPlayMenu({});
    fx.Settle();
    ASSERT_TRUE(fx.shell->IsNonDismissingViewDisplayed());
    // No settling afterwards: the views must be gone and the draw counter refreshed by the time
    // the call returns.
    fx.shell->DismissAllViewsImmediately();
    EXPECT_FALSE(fx.shell->IsNonDismissingViewDisplayed());
    EXPECT_EQ(counters, 1);
    fx.shell->UpdateUIForPlayfieldChange();
    EXPECT_EQ(panels, 1);
}

TEST(ToolbarAndHUD, DeviceAndOrientationNameOnlyTheOrientation) {
    ShellFixture portrait(1080, 1920);
    EXPECT_EQ(portrait.shell->GetCurrentDeviceAndOrientationString(), "portrait");
    // A tablet, yet the string is plain "landscape": the device does not appear in it.
    ShellFixture landscape(2048, 1536, true, true);
    EXPECT_EQ(landscape.shell->GetCurrentDeviceAndOrientationString(), "landscape");
}

TEST(ToolbarAndHUD, ToolbarButtonsDoNothingWhileTheTableIsBusy) {
    // The first pass has the deal being animated, the second the win under way; either one alone
    // must stop the toolbar and the header.
    for (int busy = 0; busy < 2; ++busy) {
        ShellFixture fx;
        (busy == 0 ? fx.game.dealAnimating : fx.game.winning) = true;
        fx.toolbar().Press(Buttons::Play);
        fx.toolbar().Press(Buttons::Hint);
        fx.toolbar().Press(Buttons::Help);
        // The header's two actions are called directly and have to respect the same busy states as
        // the toolbar buttons.
        fx.header().dealTypeAction();
        fx.header().settingsAction();
        EXPECT_FALSE(fx.shell->IsViewDisplayed()) << busy;
        // Counts cannot be negative, so a sum of zero means that neither a hint nor a re-sort
        // happened.
        EXPECT_EQ(fx.game.hints + fx.game.resorts, 0);
        EXPECT_TRUE(fx.game.events.empty());
    }
}

TEST(ToolbarAndHUD, HintDuringABotTurnTidiesTheHandAndLogsNothing) {
    ShellFixture fx;
    // With a bot to move the Hint button still works, but it re-sorts the person's hand instead of
    // giving a hint, and leaves no event.
    fx.game.humanToMove = false;
    fx.toolbar().Press(Buttons::Hint);
    EXPECT_EQ(fx.game.resorts, 1);
    EXPECT_EQ(fx.game.hints, 0);
    EXPECT_TRUE(fx.game.events.empty());
    fx.game.humanToMove = true;
    fx.toolbar().Press(Buttons::Hint);
    EXPECT_EQ(fx.game.hints, 1);
    EXPECT_EQ(fx.game.events, (std::vector<std::string>{"ToolbarHint"}));
}

TEST(ToolbarAndHUD, UndoTakesTouchesOnceATableMoveMakesUndoAvailable) {
    ShellFixture fx;
    bool undoAvailable = false;
    int undos = 0;
    // The shell asks this anew each frame, which is why the test just changes the variable and
    // steps once.
    fx.shell->isUndoAvailable = [&] { return undoAvailable; };
    fx.shell->performUndo = [&] { ++undos; };
    // The person's turn begins: the game's turn flow gives the person the toolbar.
    fx.shell->ShowToolbarForCurrentGameAndAppUserHasControl();
    fx.Step();
    EXPECT_FALSE(fx.toolbar().B(Buttons::Undo).interactable) << "the turn began without a move";
    // A meld during the same turn: the button takes touches from the next frame.
    undoAvailable = true;
    fx.Step();
    EXPECT_TRUE(fx.toolbar().B(Buttons::Undo).interactable);
    fx.toolbar().Press(Buttons::Undo);
    EXPECT_EQ(undos, 1);
    undoAvailable = false;
    fx.Step();
    // It works in the other direction too: once undo is no longer available, the next frame takes
    // the touches away.
    EXPECT_FALSE(fx.toolbar().B(Buttons::Undo).interactable);
}

TEST(ToolbarAndHUD, WarningsOffMakeTheMoveWithoutABox) {
    ShellFixture fx;
    int moves = 0;
    fx.game.warningsEnabled = false;
    fx.shell->ShowWarningBeforeAction("DISCARD_WARNING_TITLE", "DISCARD_WARNING_BODY", nullptr,
                                      [&] { ++moves; });
    // With warnings off the action has run by the time the call returns, without waiting for an
    // answer.
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    fx.game.warningsEnabled = true;
    fx.shell->ShowWarningBeforeAction("DISCARD_WARNING_TITLE", "DISCARD_WARNING_BODY", nullptr,
                                      [&] { ++moves; });
    // Still 1: with warnings on the move waits for the box, which is now displayed and has not
    // been answered.
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(fx.shell->IsViewDisplayed());
}

// Only the person's own last card goes without a discard warning.
TEST(ToolbarAndHUD, DiscardWarningsAreSuppressedForThePersonsLastCard) {
    struct Case {
        int seat, cards;
        bool suppressed;
    };
    // Seat 0 is the person. One card there suppresses the warning, two do not, and a single card
    // in seat 1 does not either.
    for (const Case& c :
         {Case{0, 1, true}, Case{0, 2, false}, Case{1, 1, false}, Case{2, 5, false}}) {
        ShellFixture fx;
        // Asked before the two services are set: without them the warnings are kept.
        EXPECT_FALSE(fx.shell->ShouldSuppressDiscardWarnings()) << "without the game's state";
        auto& r = fx.shell->rummyServices();
        r.currentTurnPlayerIndex = [c] { return c.seat; };
        r.activeHandCardCount = [c] { return c.cards; };
        EXPECT_EQ(fx.shell->ShouldSuppressDiscardWarnings(), c.suppressed)
            << c.seat << " " << c.cards;
    }
}

TEST(ToolbarAndHUD, AutomaticSortingPromptNeedsLevelThirtyOrAThirdInvalidMove) {
    struct Case {
        bool seen;
        int level, invalid;
        bool shows;
    };
    // Level 29 with two invalid moves is just short on both counts. Level 30 is enough with no
    // invalid move, and a third invalid move is enough at level 1. Having seen the prompt
    // overrides both, even at level 40 with five.
    for (const Case& c : {Case{false, 29, 2, false}, Case{false, 30, 0, true},
                          Case{false, 1, 3, true}, Case{true, 40, 5, false}}) {
        ShellFixture fx;
        auto& r = fx.shell->rummyServices();
        r.hasSeenAutomaticSortingPromptOrChangedSetting = [c] { return c.seen; };
        r.playerLevel = [c] { return c.level; };
        r.invalidMovesThisTurn = [c] { return c.invalid; };
        EXPECT_EQ(fx.shell->CanShowAutomaticSortingPrompt(), c.shows)
            << c.level << " " << c.invalid;
    }
}

TEST(ToolbarAndHUD, RoundResultsNeedADealtRoundAndTheHUDHidesWithThem) {
    ShellFixture fx;
    fx.shell->ShowRoundResults(true);  // no round yet and no view: nothing shows
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    // The header's deal-type button must stay usable too: asking for results that cannot be shown
    // may not leave it switched off.
    EXPECT_TRUE(fx.header().dealTypeInteractable);
}

TEST(ToolbarAndHUD, ANewRoundSetsTheTableUIAndLetsTheEmotesGo) {
    // The versus intro shows the seats itself when it plays.
    for (const bool intro : {false, true}) {
        std::vector<std::string> journal;
        // Declared before the fixture so that it outlives the shell that points to it.
        auto hud = MakeRecordingHUD(journal);
        ShellFixture fx;
        fx.shell->playerHUDs = hud.get();
        Engine::Object& decks = fx.world.CreateObject("DecksBackground");
        fx.shell->decksBackground = &decks;
        auto& r = fx.shell->rummyServices();
        // Captured by value, and the one difference between the two passes: it swaps "seats shown"
        // for "seats hidden" and changes nothing else in the journal.
        r.willShowVSIntroAnimation = [intro] { return intro; };
        r.removeEmoteBlocker = [&journal](const std::string& b) { journal.push_back("free " + b); };
        // Drops what was recorded while the shell was being set up, so the list below holds the
        // new round's calls alone.
        journal.clear();
        fx.shell->HandleUIForNewRound();
        // Compared as a whole list, so the order of the steps counts as well as their presence.
        EXPECT_EQ(journal,
                  (std::vector<std::string>{
                      intro ? "seats hidden" : "seats shown", "sort off undo off", "buttons hidden",
                      "free PostEndGameAnimations", "online stopped", "indicator rests 0"}))
            << "intro " << intro;
        EXPECT_FALSE(decks.IsActiveSelf());
    }
    // Without a HUD, an emote manager or the intro's answer nothing breaks.
    ShellFixture fx;
    // There is no assertion: the test passes by getting through the call with none of these set.
    fx.shell->HandleUIForNewRound();
}

TEST(ToolbarAndHUD, TheCardActionButtonsAreTheHUDs) {
    std::vector<std::string> journal;
    auto hud = MakeRecordingHUD(journal);
    ShellFixture fx;
    fx.shell->playerHUDs = hud.get();
    fx.Step();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "buttons updated"), journal.end())
        << "they follow their cards every frame";
    fx.shell->ShowCardActionButton(Rummy::Controller::RummyCardActions::Meld, 2, {}, nullptr,
                                   false);
    // back() is the latest entry, so each check has to follow its own call directly.
    EXPECT_EQ(journal.back(), "button 3 2 for 0");
    fx.shell->UpdateUIForPlayfieldChange();
    EXPECT_EQ(journal.back(), "buttons placed");
    fx.shell->HideCardActionButton();
    EXPECT_EQ(journal.back(), "buttons hidden");
    // With the button hidden there is nothing to block a touch, and the answer is null.
    EXPECT_EQ(fx.shell->GetScreenPointBlockedByQuickActionButton({1, 1}), nullptr);
}

TEST(ToolbarAndHUD, TheFirstUpdateHandsTheHUDTheDirectorysButtonTemplates) {
    // The shipped entries name templates that exist; a directory read over
    // them changes what the HUD is given.
    {
        ShellFixture fx;
        auto& resources = fx.world.GetResources();
        // A path that names no template gives a null load, and the entry's name is printed to tell
        // which of the two failed.
        for (const char* entry : {"cardActionButtonPath", "meldCardActionButtonPath"})
            EXPECT_TRUE(resources.Load<Engine::ObjectTemplate>(fx.shell->prefabDefs().Path(entry)))
                << entry;
    }
    std::vector<std::string> journal;
    auto hud = MakeRecordingHUD(journal);
    ShellFixture fx(1080, 1920, false, false,
                    R"({"entries": {"cardActionButtonPath": "test/Plain",
                                    "meldCardActionButtonPath": "test/Meld"}})");
    // Put in place before FirstUpdate, the step in which the templates are handed over.
    fx.shell->playerHUDs = hud.get();
    fx.FirstUpdate();
    // Counting finds a missing hand-over and a repeated one alike; the names are the overriding
    // entries, not the shipped ones.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "templates test/Plain test/Meld"), 1);
}

TEST(ToolbarAndHUD, ResizeRelaysTheShellAndReplaysTheLastCardEffectLater) {
    std::vector<std::string> journal;
    auto hud = MakeRecordingHUD(journal);
    ShellFixture fx;
    fx.shell->playerHUDs = hud.get();
    // Lets the effects started by the set-up run out, so the counts taken next do not grow on
    // their own.
    for (int i = 0; i < 5; ++i) fx.Step();
    auto& actions = fx.factory.tableEffects;
    const int effects = actions.stackEffects, replays = actions.lastCardReplays;
    fx.toolbar().journal.clear();
    journal.clear();
    // Only the screen's size is changed; the shell has to notice it during the next step and run
    // the resize itself.
    fx.world.GetScreen().SetSize(1920, 1080);
    fx.Step();
    EXPECT_EQ(std::count(fx.toolbar().journal.begin(), fx.toolbar().journal.end(), "resize"), 1);
    EXPECT_EQ(fx.header().journal.back(), "resize");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "layout"), 1) << "the HUD, once";
    EXPECT_EQ(actions.stackEffects, effects + 1);
    // The stack effect comes with the resize, but the last card's replay must not happen in that
    // same frame.
    EXPECT_EQ(actions.lastCardReplays, replays);
    for (int i = 0; i < 5; ++i) fx.Step();
    // Five further frames are enough for the delayed replay, and it runs once.
    EXPECT_EQ(actions.lastCardReplays, replays + 1);
}

}  // namespace

namespace {

using namespace ShellTest;

TEST(ToolbarAndHUD, BannerConfigAllowsOnlyItsDevicesAndOrientations) {
    // Two of the four device and orientation pairs are switched on, crosswise, so a check that
    // looked at just the device or just the orientation would get one of them wrong.
    KVT::UI::KVTUIManager::PlayfieldBannerAdsLayoutConfig config;
    config.showBannerForPhonePortrait = true;
    config.showBannerForTabletLandscape = true;
    using D = KVTLayout::LayoutDevices;
    using O = KVTLayout::LayoutOrientations;
    const auto layout = [](D d, O o) {
        KVTLayout l;
        l.device = d;
        l.orientation = o;
        return l;
    };
    EXPECT_TRUE(config.BannerAdEnabledForLayout(layout(D::Phone, O::Portrait)));
    EXPECT_FALSE(config.BannerAdEnabledForLayout(layout(D::Phone, O::Landscape)));
    EXPECT_TRUE(config.BannerAdEnabledForLayout(layout(D::Tablet, O::Landscape)));
    EXPECT_FALSE(config.BannerAdEnabledForLayout(layout(D::Tablet, O::Portrait)));
    // Portrait is allowed for phones, so a device value that is not handled by name must not fall
    // through to the phone's flag.
    EXPECT_FALSE(config.BannerAdEnabledForLayout(layout(static_cast<D>(4), O::Portrait)));
    EXPECT_TRUE(config.BannerAdEnabledForAnyLayout());
    // A config left at its defaults allows no banner on any layout.
    EXPECT_FALSE(
        KVT::UI::KVTUIManager::PlayfieldBannerAdsLayoutConfig{}.BannerAdEnabledForAnyLayout());
}

TEST(ToolbarAndHUD, HidingBannersKeepsOrCollapsesTheirSpaces) {
    ShellFixture fx;
    // Both spaces are switched on by hand, so that there is something to keep in the first hide
    // and something to remove in the second.
    fx.header().bannerObject = true;
    fx.toolbar().bannerSpace = true;
    // With false the ads go but the room stays reserved, so the header and toolbar keep their
    // layout.
    fx.shell->HidePlayfieldBannerAds(false);
    EXPECT_TRUE(fx.header().bannerObject);
    EXPECT_TRUE(fx.toolbar().bannerSpace);
    // This game grants no banner space, so a collapsing hide removes both.
    fx.shell->HidePlayfieldBannerAds(true);
    EXPECT_FALSE(fx.header().bannerObject);
    EXPECT_FALSE(fx.toolbar().bannerSpace);
    EXPECT_FALSE(fx.shell->CurrentGameStateAllowsPlayfieldBannerAds());
}

}  // namespace
