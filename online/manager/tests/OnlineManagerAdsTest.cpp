// The online manager's adverts and notifications: the rewarded-video ticket
// flow with every way a video can fail, the interstitial after a round, the
// online local notifications, and the update prompt that stops a start.
#include <gtest/gtest.h>

#include <optional>

#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "game/base/services/KVTNotification.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "online/manager/tests/OnlineManagerTestKit.h"

namespace {

using namespace OnlineManagerTest;

// Rewarded videos that show (rewarded or skipped) or are not there.
struct VideoAds : KVT::Testing::RecordingAdManager {
    enum class Video { Rewarded, Skipped, None } video = Video::None;
    std::optional<KVT::Common::KVTAdEventParamMap> parameters;
    int noSkippingMessages = 0;
    std::function<std::int32_t()> timeBetweenAds;
    // Runs exactly one outcome callback, chosen by video, before returning, so a test can check
    // the result on the line after the call. The first action is ignored, and the return value is
    // false only when no video was there.
    bool DisplayRewardedVideo(Action, Action onRewarded, Action onSkipped, Action onNoAdShown,
                              KVT::Common::KVTRewardedAdEventParams* params) override {
        // Keeps a dictionary of its own, so the test can read the values after the call ends. A
        // call without params leaves the previous dictionary in place.
        if (params) parameters = params->ToDictionary();
        switch (video) {
            case Video::Rewarded:
                onRewarded();
                return true;
            case Video::Skipped:
                onSkipped();
                return true;
            case Video::None:
                onNoAdShown();
                return false;
        }
        return false;
    }
    // The action passed in is dropped, so whatever the caller ties to closing the message does not
    // run here.
    void ShowNoSkippingAdMessage(Action) override { ++noSkippingMessages; }
    bool DisplayAd(Action onStarted, Action onShown, Action onNoAd,
                   std::function<std::int32_t()> between) override {
        // The interval callback is kept for the test to call; the base overload used next takes
        // only the other three.
        timeBetweenAds = std::move(between);
        return RecordingAdManager::DisplayAd(std::move(onStarted), std::move(onShown),
                                             std::move(onNoAd));
    }
};

// Records popups without drawing them. Both kinds store their callback in lastAction, so calling
// it stands for pressing the button of the latest popup, and a newer popup replaces the older
// callback. Clearing shown does not clear lastAction.
struct PromptUI : TBX::Online::TBXOnlineGameUIManager {
    PromptUI() : TBXOnlineGameUIManager(nullptr, nullptr) {}
    std::vector<std::string> shown;
    std::function<void()> lastAction;
    void ShowMatchmakingConfirmationPopup(std::function<void()> onConfirmation) override {
        shown.push_back("confirmation");
        lastAction = std::move(onConfirmation);
    }
    void ShowMatchmakingTryAgainNoInternetPopup(std::function<void()> onTryAgain) override {
        shown.push_back("noInternet");
        lastAction = std::move(onTryAgain);
    }
};

class AdsManager : public TestManager {
public:
    bool internet = true;
    int keepActivitiesPrompts = 0;
    using TBXOnlineGameManager::HandleAdNotAvailable;
    using TBXOnlineGameManager::StartRewardedAdBeforeStartingOnlineGame;

protected:
    bool IsInternetReachable() const override { return internet; }
    void ShowDisableDontKeepActivitiesPrompt() override { ++keepActivitiesPrompts; }
};

struct SmartScheduler : KVT::Common::KVTISmartNotificationScheduler {
    bool enabled = true;
    bool isSmartNotificationCapabilityEnabled() const override { return enabled; }
    void IncrementHistoryForTag(KVT::Common::KVTSmartNotificationTag) override {}
};

// The member order matters: manager is declared after the timers, ads, clock and analytics, so it
// is built after them and destroyed before them.
struct AdsFixture : ::testing::Test {
    KVT::Timer::KVTTimerManager timers;
    VideoAds ads;
    FixedServerTime serverTime;
    RecordingAnalytics analytics;
    AdsManager manager;
    PromptUI* ui = nullptr;

    AdsFixture() {
        manager.InitializeHandlersForNewGame();
        manager.showedFTUEPrompt = true;  // later starts keep their location
        auto made = std::make_unique<PromptUI>();
        // The raw pointer must be taken before the move, which leaves made null. The manager owns
        // the object, so ui is valid only while manager.uiManager is not replaced.
        ui = made.get();
        manager.uiManager = std::move(made);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.events) names.push_back(e.name);
        return names;
    }
};

TEST_F(AdsFixture, AWatchedVideoGivesTheTicketAndItsConfirmationStartsTheGame) {
    ads.video = VideoAds::Video::Rewarded;
    manager.StartRewardedAdBeforeStartingOnlineGame("");
    ASSERT_TRUE(ads.parameters);
    EXPECT_EQ(std::get<std::string>(ads.parameters->at("Entry_Point")), "MPUnknown");
    EXPECT_EQ(std::get<std::string>(ads.parameters->at("Reward_Detail")), "MPTicket_1");
    EXPECT_EQ(manager.lastTicketSource, "ad");
    // This has to be an ASSERT: with no popup shown, lastAction would be an empty std::function
    // and calling it would throw.
    ASSERT_EQ(ui->shown, std::vector<std::string>{"confirmation"});
    ui->lastAction();
    EXPECT_EQ(EventNames().back(), "MultiplayerMatchmakingStarted");

    ads.video = VideoAds::Video::Skipped;
    // Forgets the confirmation of the first video, so the emptiness check below speaks for the
    // skipped one alone.
    ui->shown.clear();
    manager.StartRewardedAdBeforeStartingOnlineGame("MPPlayMenu");
    EXPECT_EQ(std::get<std::string>(ads.parameters->at("Entry_Point")), "MPPlayMenu");
    EXPECT_EQ(ads.noSkippingMessages, 1);
    EXPECT_TRUE(ui->shown.empty()) << "no ticket for a skipped video";
}

TEST_F(AdsFixture, AMissingVideoGivesAFreeTicketOrATryAgainThatFitsTheReason) {
    // Lack of internet outranks the free ticket: the third row allows the ticket but still gets
    // the noInternet popup and no RV event. Rows two and three show the same popup, so only the
    // retry location tells them apart. The video stays at its default, None, throughout.
    struct Case {
        bool internet, freeTicket;
        const char* event;  // none: no event
        const char* popup;
        const char* retryLocation;  // none: the popup is the confirmation
    } cases[] = {
        {true, true, "RVMultiplayerFreeTicket", "confirmation", nullptr},
        {true, false, "RVMultiplayerBlockedByAd", "noInternet", "MPRetryUnavailable"},
        {false, true, nullptr, "noInternet", "MPRetryInternet"},
    };
    for (const Case& c : cases) {
        analytics.events.clear();
        ui->shown.clear();
        manager.startLocations.clear();
        manager.internet = c.internet;
        manager.rewardedAdGiveFreeTicketOnFailure = c.freeTicket;
        manager.StartRewardedAdBeforeStartingOnlineGame("MPPlayMenu");
        std::vector<std::string> events;
        // Only names that begin with RV are compared, so other events logged on the way do not
        // disturb the check; rfind with position 0 matches at the start only.
        for (const auto& name : EventNames())
            if (name.rfind("RV", 0) == 0) events.push_back(name);
        EXPECT_EQ(events, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        ASSERT_EQ(ui->shown, std::vector<std::string>{c.popup});
        // The free-ticket row ends here, since its popup action would start a game instead of
        // retrying.
        if (!c.retryLocation) continue;
        ui->lastAction();
        ASSERT_FALSE(manager.startLocations.empty());
        EXPECT_EQ(manager.startLocations.back(), c.retryLocation);
    }
}

TEST_F(AdsFixture, TheRoundInterstitialCompletesWhetherOrNotAnAdShowed) {
    for (const bool available : {true, false}) {
        ads.adAvailable = available;
        // Counts afresh for each pass. Exactly 1 is expected, so completing twice fails just as
        // not completing does.
        int completed = 0;
        manager.DisplayOnlineGameAd([&] { ++completed; });
        EXPECT_EQ(completed, 1) << available;
        ASSERT_TRUE(ads.timeBetweenAds);
        EXPECT_EQ(ads.timeBetweenAds(), 0) << "an online round does not wait for the ad pacing";
    }
}

TEST_F(AdsFixture, OnlineNotificationsNeedSupportTheSmartCapabilityAndAWinForTheVictoryOnes) {
    struct Provider : AdsManager {
        bool supported = true;
        bool supportsNotifications() const override { return supported; }
    };
    // The fixture's manager gives up the instance slot before the second manager is built, and
    // provider is then registered by hand.
    TestManager::Register(nullptr);
    Provider provider;
    TestManager::Register(&provider);
    SmartScheduler scheduler;
    // Asks for a new list on every call, so changes to provider and scheduler made between calls
    // show up in the result.
    const auto codes = [&] {
        std::vector<int> found;
        for (const auto& n : provider.GetLocalNotificationsToSchedule()) {
            found.push_back(n.requestCode);
            EXPECT_EQ(n.notificationChannelID, "ComeBackNotificationChannelID");
            EXPECT_FALSE(n.body.empty());
        }
        return found;
    };
    EXPECT_EQ(codes(), (std::vector<int>{125, 125, 125}));
    provider.OnOnlineGameWon();
    // A win adds three entries with code 124 after the three with 125; the loss below brings the
    // list back to three.
    EXPECT_EQ(codes(), (std::vector<int>{125, 125, 125, 124, 124, 124}));
    provider.OnOnlineGameLost();
    EXPECT_EQ(codes().size(), 3u);
    scheduler.enabled = false;
    EXPECT_TRUE(codes().empty());
    // Switched back on so that the next empty list can come only from supported being false.
    scheduler.enabled = true;
    provider.supported = false;
    EXPECT_TRUE(codes().empty());
    // provider is destroyed when this body ends, so the slot must point to the fixture's manager
    // again before that.
    TestManager::Register(&manager);
}

// The manager's own update prompt is asked first: a version target above
// the installed one shows its box and stops the start before anything is
// logged; the update box's second button opens the store page.
TEST_F(AdsFixture, TheUpdatePromptStopsTheStartBeforeAnythingIsLogged) {
    using Prompt = TBX::Online::TBXOnlineUpdateAppPrompt;
    struct Case {
        const char* key;
        const char* title;  // none: the start goes on
    };
    const Case cases[] = {
        {nullptr, nullptr},
        {Prompt::AD_PARAMS_UPDATE_ONLINE_PROMPT_VERSION_KEY, "TBX_ONLINE_UPDATE_REQUIRED_TITLE"},
        {Prompt::AD_PARAMS_ONLINE_UNAVAILABLE_PROMPT_VERSION_KEY,
         "TBX_ONLINE_TEMPORARILY_UNAVAILABLE_TITLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title ? c.title : "none");
        KVT::Testing::RecordingUIManager boxes;
        // Without this the third case would still carry the key set by the second.
        ads.adParams.clear();
        // Above the installed version (0 off a device).
        if (c.key) ads.adParams[c.key] = "7";
        analytics.events.clear();
        manager.startLocations.clear();
        manager.OnPlayerInitiatesOnlineGameThroughUI("MPPlayMenu");
        // Also guards the messageBoxes[0] access below; boxes is new in each pass, so index 0
        // belongs to this case.
        ASSERT_EQ(boxes.messageBoxes.size(), c.title ? 1u : 0u);
        if (!c.title) {
            EXPECT_EQ(analytics.Named("MultiplayerPlayButton").size(), 2u) << "two sinks";
            continue;
        }
        EXPECT_TRUE(analytics.events.empty());
        EXPECT_TRUE(manager.startLocations.empty());
        const auto& box = boxes.messageBoxes[0];
        EXPECT_EQ(box.title, c.title);
        if (box.button2Hidden) continue;
        box.button2.action();
        // The count is not reset between cases, so a total of 1 holds only while a single box in
        // the table has a visible second button.
        EXPECT_EQ(manager.storePagesOpened, 1);
    }
}

}  // namespace
