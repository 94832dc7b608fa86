/*
 * Drives the desktop ad client through its public calls, with a clock the tests move by hand, a
 * presenter that shows nothing and a listener that logs callbacks as short texts. The usual path
 * is that the fixture writes a JSON file, builds a client on it and waits for idle, a display call
 * then reaches the presenter, and End plays the part of the view closing the ad. Callbacks return
 * on the client's own thread, so a test has to wait for idle, or destroy the client, before it
 * compares events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "services/adcontrol/DesktopAdControl2Client.h"
#include "services/adcontrol/DesktopAdParams.h"

using namespace Quorvant::Engine::AdControl2;
namespace fs = std::filesystem;

namespace {

struct Listener : IAdControl2Listener {
    // Callbacks arrive on the client's thread while the test thread reads, hence the lock.
    // onMainThread is sticky: a single callback on the thread that built the listener leaves it
    // true for the rest of the test.
    void Add(std::string e) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
        if (std::this_thread::get_id() == mainThread) onMainThread = true;
    }
    // Returns a copy made under the lock, so a test can compare it while later callbacks still
    // append.
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex);
        return events;
    }
    void FireAdDismissed() override { Add("dismissed"); }
    void FireFirstInterstitialLoaded() override { Add("first"); }
    void FireAdRewarded(std::int32_t code) override { Add("rewarded " + std::to_string(code)); }
    void FireAdBannerReady() override { Add("banner"); }
    void FireAdParamsReady() override { Add("params"); }
    // Callbacks with an empty body leave no entry, so the exact event lists and counts in the
    // tests say nothing about them.
    void FireAdDisplayTimeout() override {}
    void FireAdCrashData(const std::string&, const std::string&) override {}
    void FireLogAdData(const std::string& json) override { Add("addata " + json); }
    void FireLogEvent(const std::string&, const std::string&) override {}
    void FireAdClick(const std::string&, const std::string&, const std::string&) override {}
    void FireRequestError() override {}
    void FireRequestSuccess() override {}
    void FireOfferwallCredits(std::int32_t, std::int32_t) override {}
    std::mutex mutex;
    std::vector<std::string> events;
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = false;
};

// Shows nothing; a test ends the ad as the view would.
struct Presenter : IDesktopAdPresenter {
    // Accepts the ad and keeps its end callback without calling it, so the ad counts as showing
    // until the test calls End. Only the latest callback is held, while requests keeps growing.
    bool PresentAd(const DesktopAdRequest& r, std::function<void(DesktopAdOutcome)> end) override {
        requests.push_back(r);
        onEnd = std::move(end);
        return true;
    }
    void ShowBanner(QVBannerAdPosition) override { banner = true; }
    void HideBanner() override { banner = false; }
    // Needs an ad that was presented and not yet ended, since calling an empty std::function
    // throws. The callback is moved out and the member cleared before the call, so a callback that
    // presents another ad can store a new onEnd without it being wiped afterwards.
    void End(DesktopAdOutcome o) {
        auto e = std::move(onEnd);
        onEnd = nullptr;
        e(o);
    }
    std::vector<DesktopAdRequest> requests;
    std::function<void(DesktopAdOutcome)> onEnd;
    bool banner = false;
};

struct DesktopAdClient : ::testing::Test {
    // The name joins the run's seed and the test's name, which keeps tests of one run apart. A
    // second Write in the same test gives the same path and replaces the text, so a client must
    // have read its file before the next Write. The temporary stream closes at the end of its
    // statement, so the text is on disk before the path is returned.
    fs::path Write(const std::string& text) {
        const auto path =
            fs::temp_directory_path() /
            ("desktop_ads_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        std::ofstream(path) << text;
        files.push_back(path);
        return path;
    }
    // A path can be listed more than once when a test writes several files; fs::remove just
    // returns false for one that is already gone.
    ~DesktopAdClient() override {
        for (const auto& f : files) fs::remove(f);
    }
    // Waiting here means the params callback has already been logged when the test body goes on,
    // which is why many tests clear the events next. The client keeps pointers to the fixture's
    // listener and presenter, so it must be destroyed before the fixture; a local in the test body
    // is.
    std::unique_ptr<DesktopAdControl2Client> Make(const std::string& text) {
        auto client = std::make_unique<DesktopAdControl2Client>(&listener, Write(text).string(),
                                                                &presenter, [this] { return now; });
        client->WaitForIdle();
        return client;
    }
    Listener listener;
    Presenter presenter;
    // The client's time in seconds, read through the lambda that captures the fixture. It moves
    // only when a test adds to it, so pauses are tested without sleeping.
    double now = 100.0;
    std::vector<fs::path> files;
};

// Holds one parameter for each kind the getters know, plus a fraction that fits none. The pause of
// 300 is what the clock test steps around: 299 seconds after an ad is too soon, 300 is enough.
constexpr const char* kParams = R"({
  "client": {"interstitialSeconds": 4, "rewardedSeconds": 6, "minSecondsBetweenInterstitials": 300,
             "rewardTiers": ["Gold", "Silver"], "network": "Net", "price": "2.5"},
  "params": {"text": "hello", "count": 12, "flag": true, "list": ["a", "b"], "fraction": 1.5}
})";

}  // namespace

TEST_F(DesktopAdClient, ParamsArriveOnTheLibraryThreadAndAnswerByKind) {
    auto client = Make(kParams);
    EXPECT_EQ(listener.Events(), std::vector<std::string>{"params"});
    EXPECT_FALSE(listener.onMainThread);
    // One row holds the expected answers of all four getters for one key. The loop passes "d", -1,
    // false and "-" as defaults, so a cell that differs from those marks the one getter whose kind
    // matches: "count" gives "d", 12, false, "-".
    struct Case {
        const char* key;
        std::string text;
        std::int32_t number;
        bool flag;
        std::string array;
    };
    const Case cases[] = {
        {"text", "hello", -1, false, "-"}, {"count", "d", 12, false, "-"},
        {"flag", "d", -1, true, "-"},      {"list", "d", -1, false, R"({"arraydata":["a","b"]})"},
        {"fraction", "d", -1, false, "-"},  // of no kind the library holds: skipped
        {"missing", "d", -1, false, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(client->getAdparamString(c.key, "d"), c.text);
        EXPECT_EQ(client->getAdparamInt(c.key, -1), c.number);
        EXPECT_EQ(client->getAdparamBool(c.key, false), c.flag);
        EXPECT_EQ(client->getAdparamArray(c.key, "-"), c.array);
    }
}

TEST_F(DesktopAdClient, OnAScreenTheReadyCallLeavesAtTheNextFrameAndNotAfterTheClientIsGone) {
    // A screen's presenter holds the ready call until its next frame, so a
    // subscriber that arrives after the client is built still hears it.
    struct FramedPresenter : Presenter {
        // Only queues the action, so the test decides when the frame happens.
        void AtNextFrame(std::function<void()> action) override {
            nextFrame.push_back(std::move(action));
        }
        void RunFrame() {
            // The queue is emptied before the actions run, so an action that asks for another
            // frame goes into the next one instead of growing the vector being walked.
            for (auto actions = std::exchange(nextFrame, {}); auto& a : actions) a();
        }
        std::vector<std::function<void()>> nextFrame;
    } framed;
    auto client = std::make_unique<DesktopAdControl2Client>(&listener, Write(kParams).string(),
                                                            &framed, [this] { return now; });
    client->WaitForIdle();
    // The client is idle and still nothing was heard, because the ready call is waiting in the
    // presenter's queue.
    EXPECT_TRUE(listener.Events().empty());
    framed.RunFrame();
    // RunFrame runs on the test thread, yet the callback must come from the client's thread, so
    // the frame only hands the call on and a second wait is needed.
    client->WaitForIdle();
    EXPECT_EQ(listener.Events(), std::vector<std::string>{"params"});
    EXPECT_FALSE(listener.onMainThread);

    auto gone = std::make_unique<DesktopAdControl2Client>(&listener, Write(kParams).string(),
                                                          &framed, [this] { return now; });
    // The client goes before its frame comes. Whatever it left in the queue must do nothing when
    // run, so the count stays at the one event from the first client.
    gone.reset();
    framed.RunFrame();
    EXPECT_EQ(listener.Events().size(), 1u);
}

TEST_F(DesktopAdClient, AFileOfAdParamsOnlyHoldsThemAtItsTopLevel) {
    // With neither a "client" nor a "params" object, the top-level keys themselves are the
    // parameters. The defaults passed below differ from the file's values (true against false, 28
    // against 30), so a missed lookup cannot pass for a hit.
    auto client = Make(R"({"treasuredata": false, "ComeBackNotificationsDay2": 30})");
    EXPECT_FALSE(client->getAdparamBool("treasuredata", true));
    EXPECT_EQ(client->getAdparamInt("ComeBackNotificationsDay2", 28), 30);
    EXPECT_EQ(client->getAdparamInt("missing", 7), 7);
}

// Ad lengths and pauses are seconds: a negative one, or one past a float
// (1e39 read as an endless ad), keeps its default with a warning.
TEST(DesktopAdParamsFile, SecondsThatCannotBeKeepTheirDefaults) {
    std::string error;
    std::vector<std::string> warnings;
    const auto params = Quorvant::Engine::AdControl2::DesktopAdParams::Parse(
        R"({"client": {"interstitialSeconds": 1e39, "rewardedSeconds": -2,
                       "minSecondsBetweenInterstitials": 90}})",
        error, warnings);
    ASSERT_TRUE(params) << error;
    // Default-built settings supply the expected values, so changing a default does not break this
    // test.
    const Quorvant::Engine::AdControl2::DesktopAdClientSettings defaults;
    EXPECT_EQ(params->client.interstitialSeconds, defaults.interstitialSeconds);
    EXPECT_EQ(params->client.rewardedSeconds, defaults.rewardedSeconds);
    EXPECT_EQ(params->client.minSecondsBetweenInterstitials, 90.0);
    // One warning each for 1e39 and -2; the valid 90 adds none.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(DesktopAdClient, ABrokenOrMissingFileStillReportsReadyAndEveryReadIsItsDefault) {
    // Three ways to be unusable: text that is not JSON, JSON whose top level is an array, and a
    // "params" entry that is not an object.
    for (const char* text : {"{ not json", "[1, 2]", R"({"params": 3})"}) {
        // Each pass expects exactly one entry, so the one from the pass before has to go first.
        listener.events.clear();
        auto client = Make(text);
        EXPECT_EQ(listener.Events(), std::vector<std::string>{"params"}) << text;
        EXPECT_EQ(client->getAdparamInt("count", 5), 5);
    }
    listener.events.clear();
    DesktopAdControl2Client missing(&listener, "/nonexistent/ads.json", &presenter,
                                    [] { return 0.0; });
    missing.WaitForIdle();
    EXPECT_EQ(listener.Events(), std::vector<std::string>{"params"});
}

TEST_F(DesktopAdClient, AnInterstitialPlaysThenIsDismissedFromTheLibraryThread) {
    auto client = Make(kParams);
    listener.events.clear();
    // A pause of 0 gets past the file's 300 seconds, which would otherwise refuse an ad this soon
    // after the start.
    ASSERT_TRUE(client->displayAdTime(0));
    ASSERT_EQ(presenter.requests.size(), 1u);
    EXPECT_EQ(presenter.requests[0].kind, DesktopAdKind::Interstitial);
    EXPECT_EQ(presenter.requests[0].seconds, 4.0f);
    EXPECT_TRUE(client->isAdDisplaying());
    EXPECT_EQ(client->getLastDisplayAdNetworkName(), "Net");
    presenter.End(DesktopAdOutcome::Finished);
    // Checked before WaitForIdle, so the displaying state must already change inside End, while
    // the callbacks may still be queued.
    EXPECT_FALSE(client->isAdDisplaying());
    client->WaitForIdle();
    const auto events = listener.Events();
    ASSERT_EQ(events.size(), 2u);
    // Cuts off the "addata " prefix that the listener put in front, leaving the JSON. The ad data
    // has to come before the dismissal.
    const auto data = nlohmann::json::parse(events[0].substr(std::string("addata ").size()));
    EXPECT_EQ(data["eventdata"][0]["key"], "td_session_event");
    EXPECT_EQ(data["eventdata"][0]["value"], "Ad");
    EXPECT_EQ(events[1], "dismissed");
    EXPECT_FALSE(listener.onMainThread);
}

TEST_F(DesktopAdClient, ThePauseBetweenInterstitialsRunsOnTheAppClock) {
    auto client = Make(kParams);
    EXPECT_FALSE(client->displayAd()) << "the pause runs from the start too";
    // The clock goes from 100 to 400, exactly one full pause after the client was built.
    now += 300.0;
    ASSERT_TRUE(client->displayAd());
    presenter.End(DesktopAdOutcome::Finished);
    // At 699 the ad shown at 400 is 299 seconds old: one second short of the file's 300, but well
    // past the 60 the caller passes to displayAdTime.
    now += 299.0;
    EXPECT_FALSE(client->displayAd());
    EXPECT_EQ(client->getTimeTillNextAd(), 1);
    EXPECT_TRUE(client->displayAdTime(60)) << "the caller's own pause";
    presenter.End(DesktopAdOutcome::Finished);
    // 999 is exactly 300 seconds after the ad shown at 699, so the limit itself is enough.
    now += 300.0;
    EXPECT_TRUE(client->displayAd());
}

TEST_F(DesktopAdClient, AVideoNeedsAnActivatedTierAndReportsRewardOrSkip) {
    auto client = Make(kParams);
    EXPECT_EQ(client->getRewardTierNames(), R"({"arraydata":["Gold","Silver"]})");
    EXPECT_FALSE(client->displayRewardedAdWithTierName("Gold")) << "not activated";
    // Activated once, outside the loop, so the second pass also shows that a tier stays usable
    // after it has played.
    client->activateRewardedAdWithTierName("Gold");
    EXPECT_FALSE(client->displayRewardedAdWithTierName("Bronze"));
    for (auto outcome : {DesktopAdOutcome::Finished, DesktopAdOutcome::Skipped}) {
        listener.events.clear();
        ASSERT_TRUE(client->displayRewardedAdWithTierName("Gold"));
        EXPECT_EQ(presenter.requests.back().kind, DesktopAdKind::Rewarded);
        EXPECT_FALSE(client->displayRewardedAdWithTierName("Gold")) << "one ad at a time";
        presenter.End(outcome);
        client->WaitForIdle();
        const auto events = listener.Events();
        // The order is ad data, reward result, dismissal. The result code is 0 for a finished
        // video and 1 for a skipped one, and the dismissal follows both.
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[1], outcome == DesktopAdOutcome::Finished ? "rewarded 0" : "rewarded 1");
        EXPECT_EQ(events[2], "dismissed");
    }
    EXPECT_EQ(client->getLastRewardedAdSourceName(), "Gold");
}

TEST_F(DesktopAdClient, TheHouseVideoPlaysAsInternalVideo) {
    auto client = Make(kParams);
    // Plays without any activation, unlike a tier, and reports its own fixed network name instead
    // of the file's "Net".
    ASSERT_TRUE(client->displayInternalRewardedAd());
    EXPECT_EQ(presenter.requests.back().kind, DesktopAdKind::HouseVideo);
    EXPECT_EQ(client->getLastRewardedAdNetworkName(), "InternalVideo");
}

TEST_F(DesktopAdClient, BannersFillTheStripAndReportReady) {
    auto client = Make(kParams);
    listener.events.clear();
    client->showBanner(QVBannerAdPosition::BottomCenter);
    // The strip changes within the call itself, on the caller's thread; only the ready callback
    // has to be waited for.
    EXPECT_TRUE(presenter.banner);
    client->WaitForIdle();
    EXPECT_EQ(listener.Events(), std::vector<std::string>{"banner"});
    client->clearBanner();
    EXPECT_FALSE(presenter.banner);
}

TEST_F(DesktopAdClient, DestroyingTheClientDeliversWhatIsQueued) {
    auto client = Make(kParams);
    client->activateRewardedAdWithTierName("Gold");
    ASSERT_TRUE(client->displayRewardedAdWithTierName("Gold"));
    listener.events.clear();
    presenter.End(DesktopAdOutcome::Finished);
    // No WaitForIdle here on purpose: destroying the client must itself deliver all three
    // callbacks, down to the last one, before reset returns.
    client.reset();
    const auto events = listener.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], "dismissed");
}
