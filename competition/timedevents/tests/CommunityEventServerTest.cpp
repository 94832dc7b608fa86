/*
 * Runs the community event's server manager against a scripted HTTP server and checks what it
 * sends, when it sends it and which replies may change the event's cached progress. The fixture
 * holds one playable event, a clock the tests can move and a pointer to the active event, all of
 * which the manager reads through callbacks. A request starts from PostStatsToCommunity or from
 * the update cycle. Settle then pumps until nothing is pending, and results that depend on a reply
 * are read only after that.
 */
#include <gtest/gtest.h>

#include <new>

#include "competition/timedevents/KVTCommunityEventData.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTUtil.h"
#include "services/rest/tests/RESTTestFixture.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace KVT::TimedEvents {
namespace {

using Services::Testing::ScriptedReply;
using System::DateTime;
using Manager = KVTCommunityEventServerManager;
using Status = KVTTimedEventStatus;

// Builds a successful reply with a single stat. The default stat id 1 is the one the manager asks
// for; another id gives a well-formed reply about a different stat.
std::string Reply(int value, int statId = 1) {
    return R"({"success": true, "payload": {"event_obj": {"id": "1", "stats": [{"id": 3, "stat_id": )" +
           std::to_string(statId) + R"(, "value": )" + std::to_string(value) +
           R"(}]}, "game_id": 1, "event_id": 9, "platform": "android"}})";
}

struct CommunityServer : Services::Testing::RESTTestFixture {
    Services::Testing::ScriptedHttpServer server;
    KVTCommunityEventData event;
    KVTCommunityEventData* active = &event;
    DateTime deviceNow = DateTime(2025, 3, 12, 12, 0, 0);
    // Declared last and so destroyed first, while the event, the clock and the server that it
    // refers to still exist.
    std::unique_ptr<Manager> manager;

    CommunityServer() {
        auto definition = std::make_shared<KVTCommunityEventDefinition>();
        definition->eventId = "spring";
        definition->serverEventId = 9;
        definition->startDate = DateTime(2025, 3, 10);
        definition->endDate = DateTime(2025, 3, 17);
        event.SetTimedEventDefinition(definition);
        event.currentEventStatus = Status::Playable;
        // The clock is read through the member on each call, so a test moves time by assigning
        // deviceNow.
        event.serverData.deviceNow = [this] { return deviceNow; };
        KVTCommunityEventServerConfiguration config;
        config.baseURL = server.BaseUrl();
        config.requestUrl = "/community";
        config.salt = "pepper";
        // One second lies between the two delays used below: a reply after 150 ms arrives in time,
        // one after 2500 ms does not.
        config.timeOutSeconds = 1;
        manager = std::make_unique<Manager>(
            config, [this] { return active; }, nullptr);
        manager->internetReachable = [] { return true; };
        server.Reply("/community", ScriptedReply(200, Reply(40)));
    }
    void Settle() {
        ASSERT_TRUE(PumpUntil([this] { return client.PendingCount() == 0; }));
    }
};

TEST_F(CommunityServer, TheRequestIsASignedGetInItsOrder) {
    // An optional tells a callback that never ran from one that reported false.
    std::optional<bool> result;
    manager->PostStatsToCommunity(&event, 2, [&result](bool r) { result = r; });
    Settle();
    EXPECT_EQ(result, true);
    EXPECT_EQ(event.serverData.cachedCommunityProgress, 40);
    const auto sent = server.Requests().at(0);
    EXPECT_EQ(sent.method, "GET");
    // Decoded, the last pairs are s[0]=1, the stat id, and sv[0]=2, the posted value. The address
    // keeps this order while the signature sorts the plain key names, where s[0] comes before sd
    // because the bracket is the smaller byte.
    const std::string prefix =
        "/community?v=0&g=1&e=9&p=android&sd=2025-03-10&ed=2025-03-17&s%5B0%5D=1&sv%5B0%5D=2&"
        "signature=";
    ASSERT_EQ(sent.target.substr(0, prefix.size()), prefix);
    // Values of the keys in byte order (e, ed, g, p, s[0], sd, sv[0], v), then the salt.
    EXPECT_EQ(sent.Query("signature"),
              KVT::Common::KVTUtil::CalcMD5("92025-03-171android12025-03-1020pepper"));
    EXPECT_EQ(event.serverData.lastRequestTime, deviceNow);
}

TEST_F(CommunityServer, UpdatesWaitForPlayableAndFollowTheCycle) {
    event.currentEventStatus = Status::BeforePlayable;
    manager->DoUpdateCycleServerRequest({});
    EXPECT_EQ(client.PendingCount(), 0u);
    event.currentEventStatus = Status::Playable;
    manager->DoUpdateCycleServerRequest({});  // the start-up request
    manager->DoUpdateCycleServerRequest({});  // one in flight: nothing
    EXPECT_EQ(client.PendingCount(), 1u);
    Settle();
    // 3599 seconds after the last request is still too early, and one more second makes 3600,
    // which is enough. The limit itself therefore counts as due.
    deviceNow = deviceNow.AddSeconds(3599);
    manager->DoUpdateCycleServerRequest({});
    EXPECT_EQ(client.PendingCount(), 0u);
    deviceNow = deviceNow.AddSeconds(1);
    manager->DoUpdateCycleServerRequest({});
    Settle();
    EXPECT_EQ(server.RequestCount(), 2u);
    // The clock set back: no cycle request until it passes the saved time again.
    deviceNow = deviceNow.AddHours(-5);
    manager->DoUpdateCycleServerRequest({});
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(CommunityServer, ATimedOutUpdateShortensTheWait) {
    server.Reply("/community",
                 ScriptedReply(200, Reply(1), "application/json", std::chrono::milliseconds(2500)));
    manager->DoUpdateCycleServerRequest({});
    Settle();
    EXPECT_TRUE(manager->didLastUpdateValuesTimeout);
    server.Reply("/community", ScriptedReply(200, Reply(50)));
    // After a timeout 300 seconds are enough, where the normal cycle would wait for 3600.
    deviceNow = deviceNow.AddSeconds(300);
    manager->DoUpdateCycleServerRequest({});
    Settle();
    EXPECT_FALSE(manager->didLastUpdateValuesTimeout);
    EXPECT_EQ(event.serverData.cachedCommunityProgress, 50);
}

// The event asked for ends while its reply is on the way, and another one is
// made in its place (at the same address): the reply is not applied to it.
TEST_F(CommunityServer, AReplyForAnEventThatIsGoneIsNotAppliedToTheOneInItsPlace) {
    // The delay keeps the request pending while the event is replaced below.
    server.Reply("/community",
                 ScriptedReply(200, Reply(40), "application/json", std::chrono::milliseconds(150)));
    std::optional<bool> result;
    manager->PostStatsToCommunity(&event, 1, [&result](bool r) { result = r; });
    ASSERT_EQ(client.PendingCount(), 1u);
    auto definition = event.eventDefinition;
    // Destroying the event and building a new one in the same storage keeps the address equal, so
    // comparing pointers cannot tell the two apart. The member must hold a live object again
    // before the fixture is destroyed.
    event.~KVTCommunityEventData();
    new (&event) KVTCommunityEventData();
    event.SetTimedEventDefinition(definition);
    event.currentEventStatus = Status::Playable;
    event.serverData.deviceNow = [this] { return deviceNow; };
    ASSERT_EQ(active, &event);
    Settle();
    // The caller still gets its answer, as a failure, though the event it asked for is gone.
    EXPECT_EQ(result, false);
    EXPECT_EQ(event.serverData.cachedCommunityProgress, 0);
}

TEST_F(CommunityServer, AManagerGoneWithRequestsInFlightIsNotCalledBack) {
    server.Reply("/community",
                 ScriptedReply(200, Reply(40), "application/json", std::chrono::milliseconds(150)));
    bool answered = false;
    manager->DoUpdateCycleServerRequest({});
    manager->PostStatsToCommunity(&event, 1, [&answered](bool) { answered = true; });
    // A cycle request and a posted one may be in flight together; neither holds the other back.
    ASSERT_EQ(client.PendingCount(), 2u);
    manager.reset();
    Settle();
    // Unlike the replaced event above, a destroyed manager gives no answer at all, not even false.
    EXPECT_FALSE(answered);
    EXPECT_EQ(event.serverData.cachedCommunityProgress, 0);
}

TEST_F(CommunityServer, TheCachedValueNeverFallsAndOddRepliesChangeNothing) {
    event.serverData.cachedCommunityProgress = 60;
    // The cached value carries over from row to row, so the one reply that raises it stands last.
    const std::pair<ScriptedReply, int> cases[] = {
        {ScriptedReply(200, Reply(40)), 60},
        {ScriptedReply(200, Reply(90, 2)), 60},
        {ScriptedReply(200, R"({"success": false, "payload": "no such event"})"), 60},
        {ScriptedReply(200, "<html>", "text/html"), 60},
        {ScriptedReply(503, Reply(99)), 60},
        {ScriptedReply(200, Reply(70)), 70},
    };
    for (const auto& [reply, expected] : cases) {
        server.Reply("/community", reply);
        std::optional<bool> result;
        manager->PostStatsToCommunity(&event, 1, [&result](bool r) { result = r; });
        Settle();
        EXPECT_EQ(event.serverData.cachedCommunityProgress, expected) << reply.body;
        // True means the cached value rose. The first row shows the difference: its reply of 40 is
        // valid, but it lies below 60 and reports false.
        EXPECT_EQ(result, expected == 70) << reply.body;
    }
}

TEST_F(CommunityServer, NothingIsSentOfflineOrForAnInactiveEventAndLateRepliesAreDropped) {
    std::optional<bool> result;
    manager->internetReachable = [] { return false; };
    manager->PostStatsToCommunity(&event, 1, [&result](bool r) { result = r; });
    // The refusal comes during the call itself, without Settle.
    EXPECT_EQ(result, false);
    manager->internetReachable = [] { return true; };
    // A null callback is accepted, and this is the only one of the three posts that reaches the
    // server.
    manager->PostStatsToCommunity(&event, 1, nullptr);
    active = nullptr;  // deactivated while the request is under way
    Settle();
    EXPECT_EQ(event.serverData.cachedCommunityProgress, 0);
    manager->PostStatsToCommunity(&event, 1, [&result](bool r) { result = r; });
    EXPECT_EQ(result, false);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(CommunityServer, NoLogLineHoldsTheSignedAddress) {
    KVT::Testing::LogCapture log;
    // Broken JSON forces the error path, and the whole captured log is then searched for the
    // address.
    server.Reply("/community", ScriptedReply(200, "{not json"));
    manager->PostStatsToCommunity(&event, 1, nullptr);
    Settle();
    EXPECT_TRUE(log.Contains("Community Event | Unable to deserialize server JSON"));
    EXPECT_EQ(log.All().find("signature"), std::string::npos);
    EXPECT_EQ(log.All().find(server.BaseUrl()), std::string::npos);
}

}  // namespace
}  // namespace KVT::TimedEvents
