// The daily-challenge calendar flow: it opens once the server time arrives,
// plays or resumes the selected day, refreshes instead of dealing a day past
// today, and drops every reply that comes after the player cancelled the
// loading indicator (a cached day included). The calendar is the daily
// challenges' own screen, built from the shipped directory and tapped on its
// buttons; the card game's challenger calendar comes from a test directory
// entry. (Texts read as their keys.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerController.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerScreensTypes.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesController.h"
#include "meta/dailychallenges/tests/DailyChallengesTestSupport.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/tests/recorders/RecordingAndroidPlugin.h"
#include "platform/tests/recorders/RecordingAndroidSystem.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/shell/tests/ChallengerCalendarTaps.h"
#include "ui/shell/tests/FakeFeatureManagers.h"
#include "ui/shell/tests/ScreensGameManager.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using KVT::Common::KVTDealBase;
using KVT::Common::KVTIDailyChallengesScreen;

enum class Tap { Play, PlayFuture, Leaderboard, Done };

// Taps a button of the calendar's displayed layout, as a player would.
void Press(const ShellFixture& fx, Tap tap) {
    auto* screen = dynamic_cast<KVT::DailyChallenges::KVTDailyChallengesController*>(
        fx.shell->dailyChallengesMenu.Get());
    ASSERT_NE(screen, nullptr);
    auto* e = screen->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    Engine::UI::Button* button = tap == Tap::Play          ? e->playButton.Get()
                                 : tap == Tap::PlayFuture  ? e->futureDaysButton.Get()
                                 : tap == Tap::Leaderboard ? e->leaderboardButton.Get()
                                                           : e->doneButton.Get();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
}

struct CalendarFlow : ::testing::Test {
    explicit CalendarFlow(std::string_view directory = {})
        : fx(1080, 1920, false, false, directory) {
        Init();
    }
    ShellFixture fx;
    FakeDailyChallenges dc;
    HeldServerTime time;
    std::vector<DateTime> dealt, dealtAfterRV;
    std::vector<std::string> entryPoints;
    int replays = 0, randomDeals = 0;
    const DateTime today = DateTime(2026, 12, 10);

    void Init() {
        auto t =
            fx.world.GetResources().Load<Engine::ObjectTemplate>("ui/loading/KVTLoadingIndicator");
        fx.shell->loadingIndicator =
            fx.world.Instantiate(*t, fx.canvasObject)->Find<KVTLoadingIndicator>();
        auto& s = fx.shell->services();
        s.dealDailyChallenge = [this](DateTime d) { dealt.push_back(d); };
        s.dealDailyChallengeAfterRV = [this](DateTime d, std::string_view) {
            dealtAfterRV.push_back(d);
        };
        s.dealReplay = [this] { ++replays; };
        s.dealNewRandomGame = [this] { ++randomDeals; };
        s.setLastKnownEntryPoint = [this](std::string_view e) { entryPoints.emplace_back(e); };
        fx.FirstUpdate();
    }
    // The framework's calendar flow (the card game's layer replaces its
    // opening and its play button): opened once the server time arrives.
    KVTIDailyChallengesScreen* FrameworkShow() {
        return fx.shell->KVT::UI::KVTUIManager::ShowDailyChallengesUI({}, {});
    }
    void FrameworkPlay() { fx.shell->KVT::UI::KVTUIManager::OnDailyChallengePlayPressed(); }
    KVTIDailyChallengesScreen* Open() {
        FrameworkShow();
        time.Answer(true);
        fx.Settle();
        return fx.shell->dailyChallengesScreen();
    }
    void Press(Tap tap) { ::Press(fx, tap); }
    void Cancel() { fx.shell->loadingIndicator->CancelLoading(); }
};

TEST_F(CalendarFlow, OpensWhenTheTimeArrivesOnTheBestDay) {
    dc.archive.nextAvailable = DateTime(2026, 12, 7);
    EXPECT_EQ(FrameworkShow(), nullptr);
    EXPECT_FALSE(fx.shell->IsDailyChallengesUIShowing());
    EXPECT_EQ(fx.game.events.back(), "ShowDailyDeals");
    time.Answer(true);
    fx.Settle();
    KVTIDailyChallengesScreen* calendar = fx.shell->dailyChallengesScreen();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(fx.shell->IsDailyChallengesUIShowing());
    EXPECT_EQ(fx.shell->GetSelectedDate(), DateTime(2026, 12, 7));
    EXPECT_EQ(dc.uiShown, 1);
    // Every layout counts its days from the server-time manager itself.
    auto* screen = dynamic_cast<KVT::DailyChallenges::KVTDailyChallengesController*>(
        fx.shell->dailyChallengesMenu.Get());
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->GetInstancedLayouts().empty());
    for (const auto* e : screen->GetInstancedLayouts()) EXPECT_EQ(e->timeProvider, &time);
    // Closed and opened again: the same calendar comes back at once.
    fx.shell->DismissDailyChallengesUI();
    fx.Settle();
    EXPECT_EQ(FrameworkShow(), calendar);
}

// The card game opens its calendar at once, without waiting for the server
// time.
TEST_F(CalendarFlow, TheToolbarsDailyButtonOpensTheCalendar) {
    fx.toolbar().Press(Buttons::DailyChallenge);
    EXPECT_EQ(fx.game.events.back(), "ShowDailyDeals");
    EXPECT_TRUE(time.waiting.empty());
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsDailyChallengesUIShowing());
}

TEST_F(CalendarFlow, CancelledRepliesAreDroppedCachedOrNot) {
    // Opening: the late time shows no calendar.
    FrameworkShow();
    Cancel();
    time.Answer(true);
    fx.Settle();
    EXPECT_EQ(fx.shell->dailyChallengesMenu.Get(), nullptr);

    // Play with an untrusted time: the late fetch deals nothing and the
    // calendar stays open.
    KVTIDailyChallengesScreen* calendar = Open();
    ASSERT_NE(calendar, nullptr);
    FrameworkPlay();
    ASSERT_EQ(time.fetches.size(), 1u);
    EXPECT_TRUE(fx.shell->IsCalendarRequestPending());
    Cancel();
    time.fetches[0](time.now, true);
    EXPECT_TRUE(dealt.empty());
    EXPECT_TRUE(fx.shell->IsDailyChallengesUIShowing());

    // Today's challenge for a prompt: a cancelled wait deals not even a cached day.
    dc.cached.insert(today);
    fx.shell->DealCurrentDailyChallenge(0);
    Cancel();
    time.Answer(false);
    EXPECT_TRUE(dealt.empty());
    fx.shell->DealCurrentDailyChallenge(0);
    time.Answer(false);
    EXPECT_EQ(dealt, std::vector<DateTime>{today});
}

TEST_F(CalendarFlow, PlayResumesDealsOrRefreshes) {
    KVTIDailyChallengesScreen* calendar = Open();
    ASSERT_NE(calendar, nullptr);
    // The day in progress resumes by replay, with no server request.
    dc.inProgress.insert(today);
    FrameworkPlay();
    EXPECT_EQ(replays, 1);
    EXPECT_TRUE(time.fetches.empty());
    EXPECT_EQ(entryPoints.back(), "CalendarPlayDC");
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsDailyChallengesUIShowing());
    dc.inProgress.clear();

    // A trusted time deals at once; a day needing a video deals after one.
    time.trusted = true;
    dc.archive.completed.insert(DateTime(2026, 12, 3));
    calendar->SelectDay(DateTime(2026, 12, 3));
    FrameworkPlay();
    EXPECT_EQ(dealt, std::vector<DateTime>{DateTime(2026, 12, 3)});
    EXPECT_EQ(entryPoints.back(), "CalendarRedealDC");
    dc.rvDays.insert(DateTime(2026, 12, 4));
    calendar->SelectDay(DateTime(2026, 12, 4));
    Press(Tap::PlayFuture);
    EXPECT_EQ(dealtAfterRV, std::vector<DateTime>{DateTime(2026, 12, 4)});
    EXPECT_EQ(entryPoints.back(), "CalendarPlayFutureDC");

    // A day after the server's today is not dealt: the calendar goes back to today.
    calendar->SelectDay(DateTime(2026, 12, 12));
    fx.shell->AttemptDealSelectedDailyChallenge(today, DateTime(2026, 12, 12));
    EXPECT_EQ(dealt.size(), 1u);
    EXPECT_EQ(fx.shell->GetSelectedDate(), today);
    // A month the manager may not show yet is not dealt either.
    calendar->SelectDay(DateTime(2027, 1, 1));
    fx.shell->AttemptDealSelectedDailyChallenge(DateTime(2027, 1, 5), DateTime(2027, 1, 1));
    EXPECT_EQ(dealt.size(), 2u);
}

TEST_F(CalendarFlow, NoNetworkOffersARandomDeal) {
    fx.shell->DealCurrentDailyChallenge(1);
    time.Answer(false);
    auto* box = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentlyDisplayedElement->mainText->GetText(), "ERROR_DC_DEAL_NO_NET");
    box->currentlyDisplayedElement->button2->onClick.Invoke();
    EXPECT_EQ(randomDeals, 1);
    EXPECT_TRUE(dealt.empty());
}

// The card game's calendar: shown at once (no wait for the server time) on
// the best day with its entry point, the manager told. Its play button puts
// a leagues game aside, gives the entry point to the game logic, deals a won
// day again as it is (the server time not asked), plays another the
// calendar's way, and closes the calendar.
TEST_F(CalendarFlow, TheCardGamesCalendarOpensAtOnceAndItsPlayClosesIt) {
    int suspended = 0;
    fx.shell->suspendLeaguesGame = [&] { ++suspended; };
    dc.archive.nextAvailable = DateTime(2026, 12, 7);
    const int pauses = fx.game.pauses;
    KVTIDailyChallengesScreen* calendar = fx.shell->ShowDailyChallengesUI({}, "Toolbar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(time.waiting.empty());
    EXPECT_EQ(fx.game.pauses, pauses + 1);
    EXPECT_EQ(fx.shell->GetSelectedDate(), DateTime(2026, 12, 7));
    EXPECT_EQ(calendar->dealEntryPoint(), "Toolbar");
    EXPECT_EQ(dc.uiShown, 1);
    EXPECT_EQ(fx.game.events.back(), "ShowDailyDeals");
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsDailyChallengesUIShowing());

    dc.archive.completed.insert(DateTime(2026, 12, 3));
    calendar->SelectDay(DateTime(2026, 12, 3));
    Press(Tap::Play);
    EXPECT_EQ(suspended, 1);
    EXPECT_EQ(dealt, std::vector<DateTime>{DateTime(2026, 12, 3)});
    EXPECT_TRUE(time.fetches.empty());
    EXPECT_EQ(entryPoints.back(), "CalendarRedealDC");
    EXPECT_EQ(fx.game.events.back(), "CalendarPlayDC");
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsDailyChallengesUIShowing());

    // The day in progress goes the calendar's way: resumed by a replay.
    ASSERT_EQ(fx.shell->ShowDailyChallengesUI(), calendar);
    fx.Settle();
    dc.inProgress.insert(today);
    calendar->SelectDay(today);
    Press(Tap::Play);
    EXPECT_EQ(suspended, 2);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(entryPoints.back(), "CalendarPlayDC");
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsDailyChallengesUIShowing());
}

// The future days' box: its texts and picture, the future button badged
// for a rewarded video and leaving the box open, the back key dealing the
// classic day, the popup reported by name; closing it from outside.
TEST_F(CalendarFlow, TheFutureDaysBoxOffersTheClassicDealAndAVideoForTheFuture) {
    int classic = 0, future = 0;
    std::vector<std::string> popups;
    fx.shell->services().firePopupShown = [&](std::string_view name,
                                              const KVTUIManagerServices::Params&) {
        popups.emplace_back(name);
    };
    fx.shell->ShowDailyChallengeFutureDaysMessageBox([&] { ++classic; }, [&] { ++future; });
    fx.Settle();
    auto* box = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(box, nullptr);
    auto& e = *box->currentlyDisplayedElement;
    EXPECT_EQ(e.titleText->GetText(), "DAILY_CHALLENGE_RV_HEADER");
    EXPECT_EQ(e.mainText->GetText(), "DAILY_CHALLENGE_RV_BODY");
    EXPECT_EQ(e.button1->label->GetText(), "NAVIGATION_CLASSIC_HEADER");
    EXPECT_EQ(e.button2->label->GetText(), "DAILY_CHALLENGE_RV_BUTTON_FUTURE");
    EXPECT_NE(e.button2->GetObject().FindInChildren<KVTBadge>(true), nullptr);
    EXPECT_EQ(popups, std::vector<std::string>{"DailyChallengeFutureDays"});
    const Engine::Handle<KVTMessageBoxController> stays(box);
    e.button2->onClick.Invoke();
    fx.Settle();
    EXPECT_EQ(future, 1);
    ASSERT_TRUE(stays.IsAlive() && fx.shell->IsViewDisplayed(box))
        << "the future button leaves it open";
    box->HandleBackButtonPressed();
    fx.Settle();
    EXPECT_EQ(classic, 1);
    fx.shell->ShowDailyChallengeFutureDaysMessageBox(nullptr, nullptr);
    fx.Settle();
    ASSERT_NE(fx.shell->GetTopDisplayedView(), nullptr);
    fx.shell->CloseRVFutureDayPopUp();
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

// The day's toast is queued while its challenge is in progress, dealt or
// resumed, and not during a replay. (The queue keeps its texts to itself;
// the "starting" and "resume" texts are not read here.)
TEST_F(CalendarFlow, TheDailyChallengeToastSaysStartingOrResume) {
    auto deal = std::make_unique<FakeDeal>(KVTDealBase::Type::Daily);
    deal->date = today;
    fx.game.deal = std::move(deal);
    dc.inProgress.insert(today);
    fx.host.lookUpText = [](std::string_view key) { return std::string(key) + " of {0}"; };
    struct Case {
        bool dealing, replay;
        const char* text;  // none: no toast
    };
    for (const Case c :
         {Case{true, false, "DAILY_CHALLENGE_TOAST"},
          Case{false, false, "DAILY_CHALLENGE_RESUME_TOAST"}, Case{false, true, nullptr}}) {
        KVTToastManager toasts(*fx.shell);
        fx.shell->toastManager = &toasts;
        fx.game.dealing = c.dealing;
        fx.game.replay = c.replay;
        fx.shell->KVT::UI::KVTUIManager::ShowDailyChallengeToast();
        ASSERT_EQ(toasts.PendingCount(), c.text ? 1u : 0u) << c.dealing << c.replay;
        EXPECT_EQ(toasts.IsToastOfTypeInToastQueue(KVTToastManager::ToastType::DailyChallenge),
                  c.text != nullptr);
        if (c.text) {
            // The text of its key with the challenge's day in place of its mark.
            const auto* queued = toasts.PendingToast(0);
            ASSERT_NE(queued, nullptr);
            ASSERT_NE(queued->config, nullptr);
            EXPECT_EQ(
                queued->config->text,
                std::string(c.text) + " of " +
                    KVT::Common::KVTIDailyChallengesManager::FormatDailyChallengeDateRegionAware(
                        today));
            EXPECT_EQ(queued->config->icon, KVT::UI::ToastImages::DailyChallenge);
        }
        fx.shell->toastManager = nullptr;
    }
}

// The calendar's play buttons report the last dealt day (seconds since the
// epoch), the calendar day and its type; the future button sounds the
// rewarded-video tap.
TEST_F(CalendarFlow, ThePlayButtonsReportTheirDayAndTheFutureOneSoundsTheVideoTap) {
    dc.lastDailyChallengeDealtAtTime = DateTime(2026, 12, 9, 8, 0, 0);
    const auto params = fx.shell->GetDailyChallengeButtonAnalyticsParameters(today);
    EXPECT_EQ(params.at("last_daily_challenge_date"), "1796803200");
    EXPECT_FALSE(params.at("parameter_DC_calendar_date").empty());
    EXPECT_EQ(params.count("parameter_dc_type"), 1u);
    EXPECT_EQ(params.size(), 3u);
    dc.lastDailyChallengeDealtAtTime = DateTime();
    EXPECT_EQ(fx.shell->GetDailyChallengeButtonAnalyticsParameters(today).count(
                  "last_daily_challenge_date"),
              0u);
    std::vector<std::string> sounds;
    ASSERT_NE(Open(), nullptr);
    fx.shell->playAudioHook = [&](std::string_view hook) { sounds.emplace_back(hook); };
    Press(Tap::PlayFuture);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "uiButtonRV");
    EXPECT_EQ(fx.game.logged.back().name, "CalendarPlayDC");
}

// The framework calendar's done button closes it.
TEST_F(CalendarFlow, DoneClosesTheCalendar) {
    ASSERT_NE(Open(), nullptr);
    Press(Tap::Done);
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsDailyChallengesUIShowing());
}

// The card game's challenger calendar, the daily challenges' variant with a
// close button, from a test directory entry.
struct ChallengerCalendarFlow : CalendarFlow {
    ChallengerCalendarFlow()
        : CalendarFlow(R"({"entries": {"dailyChallengesMainMenuPath":
                                         "dailychallenges/TBXDailyChallengerMenu"}})") {
        TBX::DailyChallenges::RegisterDailyChallengerScreensTypes(fx.world);
    }
    void PressClose() { PressChallengerCalendarClose(fx); }
};

// The card-game calendar's close button: the daily challenger's toast
// unless dealing, the leagues hub when no game is in progress. A plain
// dismissal shows no toast.
TEST_F(ChallengerCalendarFlow, TheCloseButtonShowsTheDailyChallengerToastUnlessDealing) {
    KVTToastManager toasts(*fx.shell);
    fx.shell->toastManager = &toasts;
    toasts.isCurrentDealDaily = [] { return true; };
    int hubs = 0;
    fx.shell->openLeaguesHub = [&hubs] { ++hubs; };
    auto deal = std::make_unique<FakeDeal>(KVTDealBase::Type::Daily);
    deal->date = today;
    fx.game.deal = std::move(deal);
    dc.inProgress.insert(today);
    auto toastShown = [&toasts] {
        // Queued, or already on its way in.
        return toasts.IsToastOfTypeInToastQueue(KVTToastManager::ToastType::DailyChallenge) ||
               toasts.currentToastInfo().has_value();
    };
    ASSERT_NE(Open(), nullptr);
    fx.shell->DismissDailyChallengesUI();
    fx.Settle();
    EXPECT_FALSE(toastShown());
    for (bool dealing : {true, false}) {
        ASSERT_NE(Open(), nullptr);
        fx.game.dealing = dealing;
        PressClose();
        fx.Settle();
        EXPECT_FALSE(fx.shell->IsDailyChallengesUIShowing());
        EXPECT_EQ(toastShown(), !dealing) << dealing;
        EXPECT_EQ(fx.game.events.back(), "DCCalendarClose");
    }
    EXPECT_EQ(hubs, 2) << "no game in progress: the leagues hub opens";
    fx.shell->toastManager = nullptr;
}

TEST_F(CalendarFlow, LeaderboardOfTheSelectedDayWaitsForItsDeal) {
    KVTIDailyChallengesScreen* calendar = Open();
    ASSERT_NE(calendar, nullptr);
    Press(Tap::Leaderboard);
    ASSERT_EQ(dc.challengeRequests.size(), 1u);
    // No deal came: the no-internet box.
    dc.challengeRequests[0](nullptr);
    auto* box = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    EXPECT_NE(box, nullptr);
    // A cancelled request opens nothing when its deal comes late.
    Press(Tap::Leaderboard);
    Cancel();
    auto late = std::make_shared<FakeDeal>(KVTDealBase::Type::Daily);
    dc.challengeRequests[1](late);
    EXPECT_FALSE(fx.shell->IsShowingUI<KVTLeaderboardController>());
}

// The framework's calendar with the daily challenges' own manager and a game
// manager: what the screen asks of the managers comes from the UI manager
// that built it.
struct CalendarServices : ::testing::Test {
    CalendarServices() : fx(1080, 1920, false, false) {
        time.now = KVT::Common::KVTDateTime::Now();
        time.trusted = true;
        fx.shell->services().dealDailyChallenge = [this](DateTime d) { dealt.push_back(d); };
        fx.FirstUpdate();
    }
    KVT::DailyChallenges::KVTDailyChallengesController* Open() {
        fx.shell->KVT::UI::KVTUIManager::ShowDailyChallengesUI({}, {});
        time.Answer(true);
        fx.Settle();
        return dynamic_cast<KVT::DailyChallenges::KVTDailyChallengesController*>(
            fx.shell->dailyChallengesMenu.Get());
    }
    ShellFixture fx;
    DailyChallengesTest::TestDailyChallenges dc;
    HeldServerTime time;
    ScreensGameManager game;
    std::vector<DateTime> dealt;
};

// Shown after the first time, the calendar offers the game manager's
// month-expiry popup; its play asks the UI manager to play the selected day.
TEST_F(CalendarServices, ShownAgainItOffersTheMonthExpiryAndItsPlayDealsTheSelectedDay) {
    dc.hasViewedDailyChallengeMenu = true;
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(fx.shell->IsDailyChallengesUIShowing());
    EXPECT_EQ(game.offered, std::vector<std::string>{"DailyChallengeMonthExpirationPopup"});
    const DateTime today = time.now.Date();
    screen->SelectDay(today);
    screen->OnPlayButtonPressed();
    EXPECT_EQ(dealt, std::vector<DateTime>{today});
}

// The calendar holds the game manager's frame-rate limiter at full rate while
// a day of the future-day window is selected, until it is first dismissed.
TEST_F(CalendarServices, AFutureDaySelectedHoldsTheFullFrameRateUntilTheFirstDismissal) {
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(game.HasFrameRateLimiterBlocker(screen));
    const DateTime today = KVT::Common::KVTDateTime::Today();
    screen->SelectDay(today);
    EXPECT_FALSE(game.HoldsFullFrameRate());
    screen->SelectDay(today.AddDays(1));
    ASSERT_EQ(screen->selectedDay().Date(), today.AddDays(1));
    EXPECT_TRUE(game.HoldsFullFrameRate());
    fx.shell->DismissDailyChallengesUI();
    fx.Settle();
    EXPECT_FALSE(game.HasFrameRateLimiterBlocker(screen));
    EXPECT_FALSE(game.HoldsFullFrameRate());
}

// The calendar's own deal (its deal preference) asks the game logic for a
// daily challenge from a plain Daily description, the latest not replayed
// when every one is complete.
struct DescribedDeals : GameLogicTest::TestGame {
    void DealDailyChallengeBasedOnDescriptionDate(const KVT::Common::KVTDealDescription& d,
                                                  bool replayLatestIfAllComplete) override {
        asked.push_back(d);
        replayLatest.push_back(replayLatestIfAllComplete);
    }
    std::vector<KVT::Common::KVTDealDescription> asked;
    std::vector<bool> replayLatest;
};

TEST_F(CalendarServices, ItsDefaultDealAsksTheGameLogicForADailyChallenge) {
    DescribedDeals logic;
    game.logic = &logic;
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->DealDefaultGameForScreen());
    EXPECT_EQ(logic.asked,
              (std::vector<KVT::Common::KVTDealDescription>{{KVTDealBase::Type::Daily, ""}}));
    EXPECT_EQ(logic.replayLatest, std::vector<bool>{false});
}

// Reminders switched on without the permission: the box's Yes opens the
// app's notification settings page on the device.
TEST_F(CalendarServices, RemindersRefusedOfferTheNotificationSettingsPage) {
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    auto plugin = std::make_shared<KVT::Platform::Android::RecordingAndroidPlugin>();
    KVT::Platform::Android::KVTAndroidBridge::Install(
        plugin, std::make_shared<KVT::Platform::Android::RecordingAndroidSystem>());
    struct OffDeviceAfter {
        ~OffDeviceAfter() { KVT::Platform::Android::KVTAndroidBridge::Uninstall(); }
    } offDeviceAfter;
    ASSERT_NE(screen->currentlyDisplayedElement->notificationsToggle.Get(), nullptr);
    screen->currentlyDisplayedElement->notificationsToggle->SetIsOn(true);
    auto* box = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(plugin->CountOf("OpenAppNotificationsPage"), 0);
    box->currentlyDisplayedElement->button2->onClick.Invoke();
    EXPECT_EQ(plugin->CountOf("OpenAppNotificationsPage"), 1);
}

}  // namespace
