// The server clock against a time server on the loopback address.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/services/KVTHttpServerTimeManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "foundations/util/KVTUtil.h"

namespace {

using Engine::Net::Testing::LoopbackHttpServer;
using Engine::Net::Testing::ServerReply;
using KVT::Common::KVTHttpServerTimeManager;

// Delivers replies until `done` holds or five seconds have passed.
template <typename F>
bool Pump(Engine::Net::HttpClient& http, F done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
        // Reply handlers run inside Update, on the test's own thread, so the counters and flags
        // they change can be plain variables.
        http.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks once more, so a condition that came true in the last round still counts after the
    // deadline.
    return done();
}

TEST(KVTHttpServerTimeManagerTest, AnswersSetTheTimeAndBadAnswersKeepIt) {
    // Atomic because the server's handler reads it while the test changes it.
    std::atomic<int> answer{0};
    LoopbackHttpServer server([&](const auto&) {
        ServerReply reply;
        reply.body = answer == 0 ? "<?xml?><string>1700000000</string>" : "<string>soon</string>";
        return reply;
    });
    Engine::Net::HttpClient http;
    KVTHttpServerTimeManager clock(http, server.Url("/time"));
    EXPECT_FALSE(clock.areThereActiveRequestForServerTime()) << "asked before the first update";
    clock.DoFirstUpdate();
    EXPECT_TRUE(clock.areThereActiveRequestForServerTime());
    ASSERT_TRUE(Pump(http, [&] { return !clock.areThereActiveRequestForServerTime(); }));
    ASSERT_TRUE(clock.IsServerTimeAvailableAndTrusted());
    const auto expected = KVT::Common::KVTUtil::DateFromUnixTimestamp(1700000000.0);
    EXPECT_EQ(clock.serverTime, expected);
    // The two time values differ on purpose: the clock has to advance by the second, 30 s, and not
    // by the first, 0.2 s.
    clock.DoUpdate(KVT::Common::KVTTimeVals(0.2f, 30.0f));
    EXPECT_EQ(clock.currentTime(), expected.AddSeconds(30.0));

    // Two requests at once: the manager is busy until both have ended.
    answer = 1;
    // A failure adds 1 and a success 100, so a sum of 2 means two failures. A single success would
    // overshoot it and let Pump run out of time.
    int calls = 0;
    clock.FetchLatestTime([&](auto, bool ok) { calls += ok ? 100 : 1; });
    clock.FetchLatestTime([&](auto, bool ok) { calls += ok ? 100 : 1; });
    ASSERT_TRUE(Pump(http, [&] { return calls == 2; }));
    EXPECT_FALSE(clock.areThereActiveRequestForServerTime());
    EXPECT_FALSE(clock.lastRequestSucceeded());
    EXPECT_EQ(clock.serverTime, expected) << "a bad answer keeps the last good time";
    // The 30 s counted since the good answer survive too; a failed fetch does not set the clock
    // back to serverTime.
    EXPECT_EQ(clock.currentTime(), expected.AddSeconds(30.0));
}

// Seconds far outside the calendar are a bad answer like any other: the fetch
// ends and reports its failure (the date conversion used to throw out of the
// reply handler, leaving the manager busy for good).
TEST(KVTHttpServerTimeManagerTest, AnAnswerOutsideTheCalendarIsABadAnswer) {
    LoopbackHttpServer server([](const auto&) {
        ServerReply reply;
        // The largest 64-bit signed number: it is valid as an integer, so it has to be turned down
        // when it is made into a date.
        reply.body = "<string>9223372036854775807</string>";
        return reply;
    });
    Engine::Net::HttpClient http;
    KVTHttpServerTimeManager clock(http, server.Url("/time"));
    clock.DoFirstUpdate();
    ASSERT_TRUE(Pump(http, [&] { return !clock.areThereActiveRequestForServerTime(); }));
    EXPECT_FALSE(clock.lastRequestSucceeded());
    EXPECT_FALSE(clock.hasEverReceivedServerTime());
    // More than three million years before 1970, so the lower end of the calendar is covered as
    // well.
    EXPECT_FALSE(KVTHttpServerTimeManager::TimeOfAnswer("<string>-99999999999999</string>"));
    EXPECT_EQ(KVTHttpServerTimeManager::TimeOfAnswer("<string>1700000000</string>"),
              KVT::Common::KVTUtil::DateFromUnixTimestamp(1700000000.0));
}

TEST(KVTHttpServerTimeManagerTest, AFetchThroughTheBaseAsksTheServerEvenAfterASuccess) {
    std::atomic<int> requests{0};
    LoopbackHttpServer server([&](const auto&) {
        ServerReply reply;
        // The post-increment makes the first answer 1700000000 and the second 1700000060, so the
        // time itself tells which request it came from.
        reply.body = "<string>" + std::to_string(1700000000 + 60 * requests++) + "</string>";
        return reply;
    });
    Engine::Net::HttpClient http;
    KVTHttpServerTimeManager clock(http, server.Url("/time"));
    clock.DoFirstUpdate();
    ASSERT_TRUE(Pump(http, [&] { return !clock.areThereActiveRequestForServerTime(); }));
    ASSERT_TRUE(clock.lastRequestSucceeded());

    KVT::Common::KVTServerTimeManager& base = clock;
    KVT::System::DateTime answered;
    bool ended = false;
    // `ended` takes the success flag, so a fetch that fails leaves it false and the Pump below
    // times out.
    base.FetchLatestTime([&](KVT::System::DateTime time, bool ok) {
        answered = time;
        ended = ok;
    });
    EXPECT_TRUE(clock.areThereActiveRequestForServerTime());
    ASSERT_TRUE(Pump(http, [&] { return ended; }));
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(answered, KVT::Common::KVTUtil::DateFromUnixTimestamp(1700000060.0));
}

// The number is whatever stands between the first opening tag and its closing tag, so 42 wins over
// 7 and text in front is ignored. It must fill that space entirely: the blank in "12 " spoils it,
// as do swapped or absent tags.
TEST(KVTHttpServerTimeManagerTest, AnswerTexts) {
    struct Case {
        const char* body;
        bool ok;
        std::int64_t seconds;
    } cases[] = {
        {"<string>-5</string>", true, -5}, {"x<string>42</string><string>7</string>", true, 42},
        {"<string></string>", false, 0},   {"<string>12 </string>", false, 0},
        {"</string>12<string>", false, 0}, {"12", false, 0}};
    for (const auto& c : cases) {
        std::int64_t seconds = 0;
        EXPECT_EQ(KVTHttpServerTimeManager::ParseAnswer(c.body, &seconds), c.ok) << c.body;
        // The output value is compared for accepted answers alone; what a rejected one leaves in
        // it is not laid down here.
        if (c.ok) {
            EXPECT_EQ(seconds, c.seconds) << c.body;
        }
    }
}

TEST(KVTHttpServerTimeManagerTest, WithoutAnAddressEveryFetchFailsAtOnce) {
    Engine::Net::HttpClient http;
    KVTHttpServerTimeManager clock(http, "");
    // The two flags start at the opposite of what is expected, so both must be written by the
    // callback. No Update runs here: the failure has to arrive within the call itself.
    bool called = false, succeeded = true;
    clock.PerformTimeDependentAction([&](auto, bool ok) {
        called = true;
        succeeded = ok;
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(clock.areThereActiveRequestForServerTime());
}

}  // namespace

// The app's services go before its HTTP client: a reply that arrives after
// the clock has gone is dropped, not handed to a dead manager.
TEST(KVTHttpServerTimeManagerTest, AReplyAfterTheClockHasGoneIsDropped) {
    // Declared outside the inner block so that it outlives the clock and still holds the
    // undelivered reply.
    Engine::Net::HttpClient http;
    bool told = false;
    {
        // Refused at once; its handler waits for the next update.
        KVTHttpServerTimeManager clock(http, "notaprotocol://time");
        clock.FetchLatestTime([&](auto, bool) { told = true; });
        // Makes sure the reply is still pending when the block ends; had it been delivered
        // already, the last check would prove nothing.
        ASSERT_FALSE(told);
    }
    http.Update();
    EXPECT_FALSE(told);
}
