/*
 * Reads ad params through the manager from the library client and from the Android plugin, tries
 * the dummy provider on its own, and pins down when ready callbacks run. Callbacks registered
 * before the arrival wait in a list keyed by owner and name, and the arrival event queues their
 * run for the next update of threads. Once the params are there, a registration runs its callback
 * before it returns. A forced restart puts the manager back into the waiting state.
 */
#include <thread>

#include "platform/tests/recorders/RecordingAndroidCallBridge.h"
#include "services/ads/KVTAdParamsProvider.h"
#include "services/ads/KVTAndroidAdParamsLite.h"
#include "services/ads/KVTDummyAdParams.h"
#include "services/ads/tests/AdManagerFixture.h"

using namespace AdsTest;

// Make stops short of InitializeAds, so no client exists and client() must not be used here. Each
// read has to answer with the caller's default and not fail.
TEST_F(AdManagerFixture, BeforeInitializeAdsEveryReadIsTheCallersDefault) {
    Make();
    EXPECT_EQ(ads->GetAdParamString("k", "d"), "d");
    EXPECT_EQ(ads->GetAdParamInt("k", 7), 7);
    EXPECT_TRUE(ads->GetAdParamBool("k", true));
    EXPECT_TRUE(ads->GetAdParamArray("k").empty());
    EXPECT_FALSE(ads->adParamsReceived());
}

TEST_F(AdManagerFixture, ReadsGoToTheLibraryAtTheMomentOfTheCall) {
    Started();
    client().SetParam("name", Kind::Text, "v1");
    client().SetParam("count", Kind::Int, "12");
    client().SetParam("list", Kind::Array, R"({"arraydata":["a","b"]})");
    EXPECT_EQ(ads->GetAdParamString("name", "d"), "v1");
    // Nothing signals this change to the manager. The next read has to see v2, which rules out a
    // cached copy.
    client().SetParam("name", Kind::Text, "v2");
    EXPECT_EQ(ads->GetAdParamString("name", "d"), "v2");
    EXPECT_EQ(ads->GetAdParamInt("count", 0), 12);
    // The param is stored as text, so reading it as a number gives the caller's 5.
    EXPECT_EQ(ads->GetAdParamInt("name", 5), 5) << "another kind answers the default";
    EXPECT_EQ(ads->GetAdParamArray("list"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(paramsNames, std::vector<std::string>{"com.quorvant.Rummy"})
        << "no params name: the app's id";
}

// Items come only from an object whose arraydata is an array of strings. Everything else gives an
// empty list without throwing: empty or broken text, a bare array, a single string, or an array
// with a number in it.
TEST(AdParamsArray, OnlyTheWrappedFormGivesItems) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"", {}},
        {R"({"arraydata":[]})", {}},
        {R"({"arraydata":["x"]})", {"x"}},
        {R"({"other":1})", {}},
        {R"(["x","y"])", {}},  // a bare array is not the library's form
        {"{broken", {}},
        {R"({"arraydata":[1]})", {}},
        {R"({"arraydata":"x"})", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KVTAdParamsProvider::AdParamArrayWrapperStringToArray(c.text), c.items) << c.text;
}

// The second registration of a replaces the first and takes its place behind b, so the run is b, a
// again, c. While c runs it registers one more callback, which counts as arriving after the params
// and so runs on the spot, right after c's own entry.
TEST_F(AdManagerFixture, ReadyCallbacksRunOnTheMainThreadInOrderOnceEach) {
    Started();
    ads->minAdTimeAfterRV = 30;
    client().SetParam("minAdTimeAfterRV", Kind::Int, "45");
    std::vector<std::string> order;
    std::thread::id ranOn;
    int secondOwner = 0;
    // The address of a local serves as the owner; only its identity matters, together with the
    // name.
    ads->RegisterOnAdParamsReadyCB(&order, "a", [&] { order.push_back("a"); });
    ads->RegisterOnAdParamsReadyCB(&secondOwner, "b", [&] {
        order.push_back("b");
        ranOn = std::this_thread::get_id();
    });
    ads->RegisterOnAdParamsReadyCB(&order, "a", [&] { order.push_back("a again"); });  // replaces
    ads->RegisterOnAdParamsReadyCB(&order, "c", [&] {
        order.push_back("c");
        ads->RegisterOnAdParamsReadyCB(&order, "late", [&] { order.push_back("late at once"); });
    });
    client().FireFromLibraryThread([](IAdControl2Listener& l) { l.FireAdParamsReady(); });
    EXPECT_TRUE(order.empty()) << "nothing runs on the library's thread";
    threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a again", "c", "late at once"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(ads->minAdTimeAfterRV, 45);
    bool atOnce = false;
    ads->RegisterOnAdParamsReadyCB(&order, "after", [&] { atOnce = true; });
    EXPECT_TRUE(atOnce) << "after arrival a registration runs before it returns";
}

TEST_F(AdManagerFixture, MinAdTimeIsReadBeforeTheFirstReader) {
    Started();
    client().SetParam("minAdTimeAfterRV", Kind::Int, "45");
    int seen = 0;
    // The value is copied inside the callback, which proves the order: the manager has to take
    // over the 45 before it runs the first reader. A check after the arrival would pass in either
    // order.
    ads->RegisterOnAdParamsReadyCB(&seen, "a", [&] { seen = ads->minAdTimeAfterRV; });
    ParamsArrive();
    EXPECT_EQ(seen, 45);
}

TEST_F(AdManagerFixture, AThrowingReaderKeepsNeitherTheOthersNorTheLoadEvent) {
    Started();
    int ran = 0;
    ads->RegisterOnAdParamsReadyCB(&ran, "throws",
                                   [] { throw std::runtime_error("reader fault"); });
    ads->RegisterOnAdParamsReadyCB(&ran, "after", [&] { ++ran; });
    // The load time is the app clock's distance between start and arrival, so moving the clock by
    // 1.25 seconds here has to show up as that text in the event.
    now = now.AddSeconds(1.25);
    ParamsArrive();
    EXPECT_EQ(ran, 1);
    const auto* loaded =
        LastEvent("AdParamsLoaded", KVT::Platform::AnalyticsServices::TreasureData);
    // Stops the test here when the event is missing, since the next line follows the pointer.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->parameters.at("adParamsLoadTimeSeconds"), "1.25");
}

TEST_F(AdManagerFixture, TheOverlayDurationComesFromTheParams) {
    Started();
    // The param has to be in the client before the arrival, which is when the manager takes it
    // over into its own field.
    client().SetParam("AdLoadingScreen_MaxDuration", Kind::Int, "4");
    ParamsArrive();
    EXPECT_EQ(ads->loadingScreenMaxDurationSeconds, 4);
}

// The first start is at 0 seconds and the forced one at 10, with the params arriving at 10.5. The
// event must say 0.5, so the measurement begins again with the forced start. The unforced call in
// between makes no client and leaves the received state alone.
TEST_F(AdManagerFixture, AForcedStartMeasuresFromItselfAndRunsTheListAgain) {
    Started();
    ParamsArrive();
    now = now.AddSeconds(10);
    ads->InitializeAds(true, false);
    EXPECT_EQ(clients.size(), 1u) << "a second start without forcing does nothing";
    ads->InitializeAds(true, true);
    EXPECT_EQ(clients.size(), 2u);
    EXPECT_FALSE(ads->adParamsReceived());
    bool ran = false;
    // Registered while the second client is still waiting, so this callback must run with the
    // second arrival.
    ads->RegisterOnAdParamsReadyCB(&ran, "x", [&] { ran = true; });
    now = now.AddSeconds(0.5);
    ParamsArrive();
    EXPECT_TRUE(ran);
    // The first arrival recorded an event of the same name, so this relies on LastEvent returning
    // the newest one.
    EXPECT_EQ(LastEvent("AdParamsLoaded", KVT::Platform::AnalyticsServices::TreasureData)
                  ->parameters.at("adParamsLoadTimeSeconds"),
              "0.5");
}

TEST_F(AdManagerFixture, AnOwnerGoingAwayTakesItsWaitingCallbacks) {
    Started();
    int ran = 0;
    int owner = 0;
    ads->RegisterOnAdParamsReadyCB(&owner, "x", [&] { ++ran; });
    // Drops what the owner registered without needing the names. An owner must do this before it
    // goes away, or the arrival would call into a destroyed object.
    ads->UnregisterOnAdParamsReadyCBs(&owner);
    ParamsArrive();
    EXPECT_EQ(ran, 0);
}

// The dummy has nothing to wait for, so it counts as received from the start and calls back within
// the registration itself. A null owner is accepted.
TEST(DummyAdParams, AreReadyAtOnceWithEveryDefault) {
    KVTDummyAdParams dummy;
    bool ready = false;
    dummy.SetOnAdParamsReadyCB(nullptr, "r", [&] { ready = true; });
    EXPECT_TRUE(ready);
    EXPECT_TRUE(dummy.adParamsReceived());
    EXPECT_EQ(dummy.GetInt("x", 3), 3);
    EXPECT_EQ(dummy.GetString("x", "d"), "d");
    EXPECT_TRUE(dummy.GetBool("x", true));
    EXPECT_TRUE(dummy.GetArray("x").empty());
    int later = 0;
    dummy.SetOnAdParamsReadyCB(nullptr, "later", [&] { ++later; });
    EXPECT_EQ(later, 1) << "a later registration runs at once, once";
}

// Starting without loading creates no ad controller, so the reads go to the Android plugin through
// the call bridge. An answer that was not scripted gives the caller's default.
TEST_F(AdManagerFixture, WithoutLoadingTheParamsComeFromThePluginOnceOnTheMainThread) {
    KVT::Platform::Android::Testing::RecordingAndroidCallBridge bridge;
    KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(&bridge);
    const std::string lite = KVTAndroidAdParamsLite::KVT_AD_PARAMS_LITE_ANDROID_CLASS_NAME;
    bridge.Script(lite + ".GetAdParamLiteInt(si)",
                  KVT::Platform::Android::KVTAndroidValue(std::int32_t{9}));
    bridge.Script(lite + ".GetAdParamLiteArray(ss)",
                  KVT::Platform::Android::KVTAndroidValue(std::string(R"({"arraydata":["x"]})")));
    Make();
    ads->InitializeAds(false, false);
    EXPECT_EQ(ads->adController(), nullptr);
    EXPECT_EQ(ads->GetAdParamInt("k", 1), 9);
    EXPECT_EQ(ads->GetAdParamBool("k", true), true) << "an unscripted answer is the default";
    EXPECT_EQ(ads->GetAdParamArray("k"), std::vector<std::string>{"x"});
    int ran = 0;
    ads->RegisterOnAdParamsReadyCB(&ran, "r", [&] { ++ran; });
    const std::string callback =
        KVTAndroidAdParamsLite::KVT_AD_PARAMS_LITE_CALLBACK_ANDROID_CLASS_NAME;
    bridge.FireProxy(callback, "OnAdParamsReady");
    // The plugin signals twice before the queue runs, and the callback must still run once.
    bridge.FireProxy(callback, "OnAdParamsReady");
    EXPECT_EQ(ran, 0);
    threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(ads->adParamsReceived());
    // The bridge is a local and goes when the test body ends, before the fixture's destructor
    // runs. The manager therefore has to be destroyed here, while the bridge still exists.
    ads.reset();
    KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(nullptr);
}
