// The collection queue: held events, the sync id and data-source marker, the
// populator and null removal, the flush countdown and the session dates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "platform/events/QVESManager.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/tests/recorders/RecordingQVESClient.h"
#include "services/analytics/TreasureDataManager.h"

namespace {

using KVT::Analytics::KVTAnalyticsDictionary;
using KVT::Platform::Events::QVESManager;
using KVT::Platform::Events::RecordingQVESClient;
using Quorvant::TreasureDataAnalytics::TreasureData;
using Quorvant::TreasureDataAnalytics::TreasureDataManager;

class TreasureDataManagerTest : public ::testing::Test {
protected:
    // The manager and the preferences are shared by the whole process, so each test starts by
    // clearing what an earlier one left. The factory ties the recording client to the fixture's
    // qves, which lets tests read events and uploads although the manager owns the client.
    void SetUp() override {
        QVESManager::instance().Reset();
        QVESManager::instance().SetClientFactory(
            [this] { return std::make_unique<RecordingQVESClient>(qves); });
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
    }
    // The client is dropped before the factory and before the fixture's qves goes away, so nothing
    // in the shared manager still points at a destroyed fixture when the next test begins.
    void TearDown() override {
        QVESManager::instance().Reset();
        QVESManager::instance().SetClientFactory(nullptr);
        TreasureData::ResetForTests();
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
    }
    // Builds the smallest event the queue accepts: the name under td_session_event is the one
    // entry it insists on.
    static KVTAnalyticsDictionary Event(const std::string& name) {
        KVTAnalyticsDictionary d;
        d.Set("td_session_event", name);
        return d;
    }
    // Using at() turns a missing event into an exception instead of a read past the end.
    nlohmann::json Sent(std::size_t i) const { return nlohmann::json::parse(qves.events.at(i)); }

    RecordingQVESClient::Answers qves;
    TreasureDataManager td;
};

TEST_F(TreasureDataManagerTest, HeldEventsGetTheirSyncIdAndSnapshotWhenTheQueueStarts) {
    QVESManager::instance().Initialize("Rummy", true);
    // The queue isn't initialized yet, so the event is held instead of sent, although it already
    // gets a sync id.
    td.LogEvent("db", "t", Event("Early"));
    ASSERT_EQ(td.cachedEvents.size(), 1u);
    const auto firstId =
        std::get<std::string>(*td.cachedEvents[0].eventParams.Find("td_qves_sync_id"));
    EXPECT_TRUE(qves.events.empty());
    int populated = 0;
    // Starting the queue sends the held event. The populator runs once for it and adds 7 under
    // "common", while its null "gone" entry is stripped before the text is built.
    td.Initialize(
        "db", "t",
        [&](KVTAnalyticsDictionary& d) {
            ++populated;
            d.Set("common", std::int32_t{7});
            d.Set("gone", std::monostate{});
        },
        true, false);
    ASSERT_EQ(qves.events.size(), 1u);
    EXPECT_EQ(populated, 1);
    const auto sent = Sent(0);
    // The name was set as td_session_event and arrives as qves_session_event, so the prefix is
    // changed on the way to this client.
    EXPECT_EQ(sent.at("qves_session_event"), "Early");
    EXPECT_EQ(sent.at("common"), 7);
    EXPECT_FALSE(sent.contains("gone"));
    const std::string id = sent.at("td_qves_sync_id");
    // The id given while the event was held is replaced when it is sent, so code must not match a
    // held event to a sent one by this id.
    EXPECT_NE(id, firstId);
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(qves.uploads, 1);  // the flush at the start
    EXPECT_FLOAT_EQ(td.eventFlushTimer, TreasureDataManager::START_FLUSH_INTERVAL);
}

TEST_F(TreasureDataManagerTest, TheDataSourceMarkerOfTheTwoSwitches) {
    const struct {
        bool service, direct;
        const char* marker;
    } cases[] = {{true, true, "BOTH_TD_QVES_ON"},
                 {false, true, "TD"},
                 {true, false, "QVES"},
                 {false, false, "BOTH_TD_QVES_OFF"}};
    for (const auto& c : cases) {
        // The service switch is passed to Initialize, so the shared manager is reset before each
        // pair, and a new queue keeps events and timers of one case out of the next.
        QVESManager::instance().Reset();
        qves.events.clear();
        QVESManager::instance().Initialize("Rummy", c.service);
        TreasureDataManager queue;
        // Set before Initialize, so the queue already has this session's switch when it starts.
        queue.tdAnalyticsTrafficEnabledForSession = c.direct;
        queue.Initialize("db", "t", {}, true, false);
        queue.LogEvent("db", "t", Event("E"));
        // With the service's switch off nothing reaches its client.
        ASSERT_EQ(qves.events.size(), c.service ? 1u : 0u) << c.marker;
        if (c.service) {
            EXPECT_EQ(Sent(0).at("DataSource_Name"), c.marker);
        }
        // Also covers the two pairs with the service off, where no sent event exists from which
        // the marker could be read.
        EXPECT_EQ(TreasureDataManager::DataSourceName(c.service, c.direct), c.marker);
    }
}

TEST_F(TreasureDataManagerTest, AnEventWithoutItsNameIsRefused) {
    KVTAnalyticsDictionary nameless;
    nameless.Set("parameter_a", std::string("1"));
    // The queue hasn't been started here, so the refusal comes from LogEvent itself and not from a
    // later send of the held event.
    EXPECT_THROW(td.LogEvent("db", "t", nameless), std::out_of_range);
}

TEST_F(TreasureDataManagerTest, HeldEventsAreBoundedOldestFirst) {
    // Five more than the limit are logged, E0 onwards. Each one past the limit pushes out the
    // oldest, so E0 to E4 are lost and counted, and E5 is at the front.
    for (std::size_t i = 0; i < TreasureDataManager::MAX_CACHED_EVENTS + 5; ++i)
        td.LogEvent("db", "t", Event("E" + std::to_string(i)));
    EXPECT_EQ(td.cachedEvents.size(), TreasureDataManager::MAX_CACHED_EVENTS);
    EXPECT_EQ(td.droppedCachedEvents, 5u);
    EXPECT_EQ(std::get<std::string>(*td.cachedEvents.front().eventParams.Find("td_session_event")),
              "E5");
}

TEST_F(TreasureDataManagerTest, TheFlushCountdown) {
    // Never started, never raised: no frame flushes.
    for (int i = 0; i < 1000; ++i) td.Update(1.0f);
    EXPECT_EQ(qves.uploads, 0);
    QVESManager::instance().Initialize("Rummy", true);
    td.SendQueuedEvents();  // a direct flush still asks for an upload
    EXPECT_EQ(qves.uploads, 1);
    // A reset can lengthen the wait but not shorten it: with 10 seconds left a request for 1.5
    // changes nothing, while with 0.4 left it raises the timer to 1.5.
    td.eventFlushTimer = 10.0f;
    td.ResetFlushTimeTo(1.5f);
    EXPECT_FLOAT_EQ(td.eventFlushTimer, 10.0f);
    td.eventFlushTimer = 0.4f;
    td.ResetFlushTimeTo(1.5f);
    EXPECT_FLOAT_EQ(td.eventFlushTimer, 1.5f);
    // The 2 second frame would use up the remaining 1.5 seconds, but a disabled queue doesn't
    // flush.
    td.enabled = false;
    td.Update(2.0f);
    EXPECT_EQ(qves.uploads, 1);
    td.enabled = true;
    // Once enabled, the same frame passes zero and flushes. The timer restarts at the full
    // interval, without subtracting the half second of overrun.
    td.Update(2.0f);
    EXPECT_EQ(qves.uploads, 2);
    EXPECT_FLOAT_EQ(td.eventFlushTimer, td.eventFlushInterval);
}

TEST_F(TreasureDataManagerTest, SessionDatesLiveInTheEnginePreferences) {
    EXPECT_EQ(td.treasureDataUUID(), std::nullopt);
    auto& prefs = KVT::Platform::KVTEnginePreferences::Get();
    // A stored "0" reads as the earliest date, which stands for no first session yet, and the
    // unreadable previous date must not make LoadData throw.
    prefs.SetString(TreasureDataManager::TREASURE_DATA_FIRST_SESSION_DATE_KEY, "0");
    prefs.SetString(TreasureDataManager::TREASURE_DATA_PREVIOUS_SESSION_DATE_KEY, "not a number");
    td.LoadData();
    EXPECT_EQ(td.firstSessionDate, KVT::System::DateTime::MinValue());
    // Fills in the first session date because it is still the earliest date. The UUID also changes
    // from no value to an empty text, so callers must keep those two apart.
    td.StartSession("db", "t");
    EXPECT_NE(td.firstSessionDate, KVT::System::DateTime::MinValue());
    EXPECT_EQ(td.treasureDataUUID(), std::string());
    td.SaveData();
    TreasureDataManager next;
    // What was the current session when saved becomes the previous one for the next manager, while
    // the first session date carries over unchanged.
    next.LoadData();
    EXPECT_EQ(next.firstSessionDate, td.firstSessionDate);
    EXPECT_EQ(next.previousSessionDate, td.currentSessionDate);
    EXPECT_EQ(next.previousSessionID, std::string());
}

TEST(AnalyticsDictionary, KeepsTheOrderItWasSetInAndDoesNotGrowOnceSized) {
    // Five Set calls use four different keys, so the reserved four places suffice. Setting "b"
    // again replaces its value but keeps its first position.
    KVTAnalyticsDictionary d(4);
    d.Set("b", std::string("x\"y"));
    d.Set("a", std::int32_t{1});
    d.Set("b", true);
    d.Set("n", std::monostate{});
    d.Set("f", 0.25);
    // Unlike Set, Add leaves an existing key alone and returns false, so "a" is still 1 in the
    // text below.
    EXPECT_FALSE(d.Add("a", std::int32_t{2}));
    EXPECT_EQ(d.capacity(), 4u);
    EXPECT_EQ(d.ToJson(), R"({"b":true,"a":1,"n":null,"f":0.25})");
    d.RemoveNullValues();
    EXPECT_EQ(d.ToJson(), R"({"b":true,"a":1,"f":0.25})");
    EXPECT_NE(d.Find("f"), nullptr);
    // The text is a JSON object a standard parser reads back.
    KVTAnalyticsDictionary text;
    text.Set("k", std::string("line\nbreak\t\x01"));
    EXPECT_EQ(nlohmann::json::parse(text.ToJson()).at("k"), "line\nbreak\t\x01");
}

TEST(AnalyticsDictionary, TextsAreEscapedAsJsonWritesThem) {
    KVTAnalyticsDictionary d;
    d.Set("plain", std::string("no escapes at all"));
    d.Set("k\"ey", std::string("a\"b\\c\n\r\t\b\f\x1f\x7f end"));
    // The 0x7f byte sits in an ordinary literal between the raw ones, since a raw string would
    // take \x7f as four characters.
    EXPECT_EQ(d.ToJson(), R"({"plain":"no escapes at all","k\"ey":"a\"b\\c\n\r\t\b\f\u001f)"
                          "\x7f"
                          R"( end"})");
}

TEST(AnalyticsDictionary, FindsEveryKeyPastItsSizeAndAfterNullsAreRemoved) {
    // Keys of many lengths, past the reserved size (so the index grows), set
    // twice; every third one is set to none and removed.
    KVTAnalyticsDictionary d(2);
    std::vector<std::string> keys;
    // Key 83, for example, is "kkk83": 83 % 40 gives three letters, then the number. The number at
    // the end keeps all 300 keys different.
    for (int i = 0; i < 300; ++i) keys.push_back(std::string(i % 40, 'k') + std::to_string(i));
    for (const auto& k : keys) d.Set(k, std::int32_t{0});
    // The second pass overwrites in place, so the size stays 300. Indexes 0, 3, 6 up to 297 become
    // null, which makes 100 entries to remove.
    for (std::size_t i = 0; i < keys.size(); ++i)
        d.Set(keys[i], i % 3 == 0 ? KVTAnalyticsDictionary::Value{}
                                  : KVTAnalyticsDictionary::Value{static_cast<std::int32_t>(i)});
    ASSERT_EQ(d.size(), keys.size());
    d.RemoveNullValues();
    EXPECT_EQ(d.size(), keys.size() - 100);
    // Walks the original indexes beside the remaining entries, skipping multiples of three: 1, 2,
    // 4, 5 and so on. This shows that removal keeps the order.
    std::size_t position = 0;
    for (const auto& [key, value] : d) {
        while (position % 3 == 0) ++position;
        EXPECT_EQ(key, keys[position]);
        EXPECT_EQ(std::get<std::int32_t>(value), static_cast<std::int32_t>(position));
        ++position;
    }
    // Removal shifts the entries, so the lookup index must follow: the last key moves from
    // position 299 to 199 and still has to be found with its own value.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto* found = d.Find(keys[i]);
        if (i % 3 == 0) {
            EXPECT_EQ(found, nullptr) << keys[i];
        } else {
            ASSERT_NE(found, nullptr) << keys[i];
            EXPECT_EQ(std::get<std::int32_t>(*found), static_cast<std::int32_t>(i));
        }
    }
    EXPECT_EQ(d.Find("absent"), nullptr);
    // Added again after removal, a key goes to the end.
    EXPECT_TRUE(d.Add(keys[0], true));
    // The first key is just "0", so the text must end with ,"0":true} and not begin with it.
    EXPECT_TRUE(d.ToJson().ends_with(",\"" + keys[0] + "\":true}"));
}

}  // namespace
