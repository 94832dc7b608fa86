// The nickname record and its server request against a loopback server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "player/profile/KVTNickname.h"

namespace {

using namespace KVT::Common::Nickname;
using Engine::Net::Testing::LoopbackHttpServer;
using Engine::Net::Testing::ReceivedRequest;
using Engine::Net::Testing::ServerReply;
using namespace std::chrono_literals;

TEST(KVTNickname, RepliesClassifyByStatusAndBody) {
    struct Case {
        long status;
        const char* body;
        int result;
    };
    // Result 0 is a confirmation, 1 an error and 2 a duplicate. The status outweighs the body: 500
    // with "fine" is an error. Under status 200 an empty body or an unlisted code such as "ERR X"
    // still counts as a confirmation.
    for (const Case& c : {Case{200, "OK 12", 0}, Case{200, "ERR D", 2}, Case{200, "ERR 8", 1},
                          Case{200, "ERR B", 1}, Case{200, "ERR X", 0}, Case{200, "", 0},
                          Case{500, "fine", 1}, Case{0, "", 1}}) {
        EXPECT_EQ(KVTNicknameCustomServer::Classify(c.status, c.body), c.result) << c.body;
    }
}

TEST(KVTNickname, RecordKeepsItsIdAcrossSaves) {
    Engine::Net::HttpClient client;
    auto server = std::make_shared<KVTNicknameCustomServer>(client);
    KVTNickname facade(std::make_unique<KVTNicknameAndroid>(server));
    EXPECT_EQ(facade.nickname(), ".");
    EXPECT_FALSE(facade.HasValidNickname());
    KVT::Common::KVTDictionaryStorage store;
    facade.LoadMyData(store);
    const std::string uuid = facade.nicknameUuid();
    EXPECT_EQ(uuid.size(), 36u);
    // In the 8-4-4-4-12 form, index 14 is the first digit of the third group (8 + 1 + 4 + 1),
    // which holds the version: 4 for a random UUID.
    EXPECT_EQ(uuid[14], '4');
    facade.SetUpdatedNickname("Ann");
    facade.SaveMyData(store);
    // A second facade on the same store must find the id there; making a new one on load would
    // change who the player is to the server.
    KVTNickname again(std::make_unique<KVTNicknameAndroid>(server));
    again.LoadMyData(store);
    EXPECT_EQ(again.nicknameUuid(), uuid);
    EXPECT_EQ(again.nickname(), "Ann");
}

// The game manager's record: what the facade stores and loads is what the
// game logic reads there, and a record written elsewhere is what the facade
// answers.
TEST(KVTNickname, TheSharedRecordIsWhatTheGameReads) {
    // Declared before the facade that works on it, so it is destroyed after it.
    KVT::Common::KVTPlayerNickname record;
    // No server is needed, as this test sends nothing.
    KVTNickname facade(std::make_unique<KVTNicknameAndroid>(nullptr, record));
    KVT::Common::KVTDictionaryStorage store;
    store.SetString("Nickname", "Dee");
    facade.LoadMyData(store);
    EXPECT_EQ(record.nickname, "Dee");
    EXPECT_TRUE(record.HasValidNickname());
    facade.SetUpdatedNickname("Eve");
    EXPECT_EQ(record.nickname, "Eve");
    // Written past the facade, which must therefore read the record on each call and not keep a
    // copy of the name.
    record.nickname = "Fay";
    EXPECT_EQ(facade.nickname(), "Fay");
    KVT::Common::KVTDictionaryStorage saved;
    facade.SaveMyData(saved);
    EXPECT_EQ(saved.GetString("Nickname", std::nullopt), "Fay");
    EXPECT_EQ(saved.GetString("Nickname_UUID", std::nullopt), facade.nicknameUuid());
}

// Handlers come and go from several threads at once while answers are
// raised: none is lost, none stays behind, and a raise sees whole lists.
TEST(KVTNicknameServerEvent, HandlersAddedAndRemovedFromManyThreadsAllCount) {
    KVTNicknameServerEvent event;
    std::atomic<int> raised{0};
    constexpr int kThreads = 4, kEach = 300;
    std::vector<std::thread> threads;
    std::atomic<bool> stop{false};
    // Raises without pause while the other threads add and remove, so raises and list changes
    // overlap. What it adds to `raised` depends on timing and is thrown away below.
    std::thread raiser([&] {
        while (!stop) event.Raise();
    });
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            // Each thread keeps its own ids and removes only handlers it added.
            std::vector<KVTNicknameServerEvent::Id> ids;
            for (int i = 0; i < kEach; ++i) ids.push_back(event.Add([&raised] { ++raised; }));
            // Every other one leaves again.
            for (std::size_t i = 0; i < ids.size(); i += 2) event.Remove(ids[i]);
        });
    for (auto& t : threads) t.join();
    // Set only after the adding threads are joined, so the raiser runs for as long as the lists
    // change.
    stop = true;
    raiser.join();
    // Four threads add 300 handlers each, 1200 in all; each removes the 150 with an even index,
    // which leaves 600.
    EXPECT_EQ(event.size(), static_cast<std::size_t>(kThreads * kEach / 2));
    // The raiser has been joined, so the count now comes from the single raise below: one for each
    // of the 600 handlers.
    raised = 0;
    event.Raise();
    EXPECT_EQ(raised, kThreads * kEach / 2);
}

// Any nickname record serves the facade through the record interface.
TEST(KVTNickname, TheFacadeWrapsAnyRecord) {
    // Implements just the interface, with no server and no id, to show that the facade relies on
    // nothing more.
    struct Plain : KVTINickname {
        std::string name, lastUpdate;
        std::string nickname() const override { return name.empty() ? "." : name; }
        KVTINicknameServer* nicknameServer() const override { return nullptr; }
        void AttemptNicknameUpdate(const std::string& n, const KVTNicknameServerAddress&) override {
            lastUpdate = n;
        }
        void SetUpdatedNickname(std::string n) override { name = std::move(n); }
        void Dispose() override {}
        void SaveMyData(KVT::Common::KVTIStorageWriter& w) override { w.SetString("plain", name); }
        void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    };
    auto record = std::make_unique<Plain>();
    // The facade takes ownership on the next line; this pointer only lets the test look inside the
    // record.
    Plain* plain = record.get();
    KVTNickname facade(std::move(record));
    facade.AttemptNicknameUpdate("", {});
    EXPECT_EQ(plain->lastUpdate, ".");  // an empty name goes as the anonymous one
    facade.SetUpdatedNickname("Bo");
    EXPECT_EQ(facade.nickname(), "Bo");
    EXPECT_EQ(facade.nicknameUuid(), "");  // a record that keeps no id
    KVT::Common::KVTDictionaryStorage store;
    facade.SaveMyData(store);
    EXPECT_EQ(*store.GetString("plain", ""), "Bo");
    // Plain's own Dispose does nothing and its name is still "Bo", so the "." that follows is the
    // facade's own answer.
    facade.Dispose();
    EXPECT_EQ(facade.nickname(), ".");
}

// Runs a real HTTP client against a loopback server that answers each request with what `reply`
// holds at that moment. A test sets `reply`, makes an attempt, calls Pump and then reads the three
// counters. The member order matters: `reply` comes before the server that reads it, and `client`
// before the nickname server built on it.
struct ServerFixture : ::testing::Test {
    ServerReply reply;
    LoopbackHttpServer http{[this](const ReceivedRequest&) { return reply; }};
    Engine::Net::HttpClient client;
    std::shared_ptr<KVTNicknameCustomServer> server =
        std::make_shared<KVTNicknameCustomServer>(client);
    int confirmed = 0, errors = 0, duplicates = 0;

    void SetUp() override {
        server->confirmationMessageReceived.Add([this] { ++confirmed; });
        server->errorMessageReceived.Add([this] { ++errors; });
        server->duplicateResponseReceived.Add([this] { ++duplicates; });
    }
    // Calls Update until no request is pending, and gives up with false after five seconds so that
    // a stuck request fails the test instead of hanging it. With nothing pending it returns true
    // at once, so true alone does not show that anything was sent.
    bool Pump() {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (client.PendingCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client.Update();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
};

TEST_F(ServerFixture, SendsTheNameAndIdAndRaisesTheAnswer) {
    KVTNicknameAndroid record(server);
    KVT::Common::KVTDictionaryStorage store;
    record.LoadMyData(store);
    // Plain http is accepted for this loopback address, while the same scheme is refused for
    // another host in a later test.
    const KVTNicknameServerAddress address{http.Url("/nick"), "/create"};
    reply.body = "ERR D";
    record.AttemptNicknameUpdate("Ann Lee", address);
    ASSERT_TRUE(Pump());
    EXPECT_EQ(duplicates, 1);
    const auto requests = http.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The space in the name travels as %20, and the command is appended to the base path: "/nick"
    // and "/create" give "/nick/create".
    EXPECT_EQ(requests[0].target, "/nick/create?a=Ann%20Lee&u=" + record.uuid() + "&p=android");

    reply.body = "whatever";
    record.AttemptNicknameUpdate("Ann", address);
    ASSERT_TRUE(Pump());
    EXPECT_EQ(confirmed, 1);
    // The body is still "whatever", which counted as a confirmation a moment ago; the status alone
    // makes this an error.
    reply.status = 503;
    record.AttemptNicknameUpdate("Ann", address);
    ASSERT_TRUE(Pump());
    EXPECT_EQ(errors, 1);
}

TEST(KVTNicknameCustomServer, TheAliasAddressEscapesEveryPartAndRefusesBadBases) {
    struct Case {
        const char* base;
        const char* command;
        const char* name;
        const char* expected;  // "" refused
    };
    for (const Case& c : {
             // The command keeps its slashes, but "&", "=" and "?" become %26, %3D and %3F. The
             // name is escaped too, so "x&u=evil" stays one value and cannot add a second `u`.
             // Refused are "." and ".." path segments, a base with a query or fragment, plain http
             // to a named host, and an empty base.
             Case{"https://n.example/api", "/create", "Ann Lee",
                  "https://n.example/api/create?a=Ann%20Lee&u=id-1&p=android"},
             Case{"https://n.example", "/a b/c&d=e?f", "x&u=evil",
                  "https://n.example/a%20b/c%26d%3De%3Ff?a=x%26u%3Devil&u=id-1&p=android"},
             Case{"https://n.example", "", "Bo", "https://n.example?a=Bo&u=id-1&p=android"},
             Case{"https://n.example", "/../admin", "Bo", ""},
             Case{"https://n.example", "/./x", "Bo", ""},
             Case{"https://n.example/?q=1", "/create", "Bo", ""},
             Case{"https://n.example/#top", "/create", "Bo", ""},
             Case{"http://n.example", "/create", "Bo", ""},
             Case{"", "/create", "Bo", ""},
         }) {
        SCOPED_TRACE(std::string(c.base) + c.command);
        std::string why;
        const std::string url =
            KVTNicknameCustomServer::BuildCreateAliasUrl({c.base, c.command}, c.name, "id-1", &why);
        EXPECT_EQ(url, c.expected);
        // A reason is given exactly when the address is refused.
        EXPECT_EQ(why.empty(), !url.empty());
    }
}

TEST(KVTNickname, SanitizingDropsLineBreaksAndTabsOnly) {
    EXPECT_EQ(KVTNickname::GetSanitizedNicknameString(""), "");
    // The space before "Lee" was in the input and stays; only the tab and the line breaks go.
    EXPECT_EQ(KVTNickname::GetSanitizedNicknameString("\tAnn\r\n Lee\n"), "Ann Lee");
    EXPECT_EQ(KVTNickname::GetSanitizedNicknameString("Zoë 42!"), "Zoë 42!");
    EXPECT_EQ(KVTNickname::GetSanitizedNicknameString("\n\r\t"), "");
}

TEST_F(ServerFixture, NothingIsSentWithoutAnAddressOverPlainHttpOrForNoName) {
    KVTNicknameAndroid record(server);
    record.AttemptNicknameUpdate("Ann", {});
    // The address is complete, but its host is not the loopback one, so plain http is refused.
    record.AttemptNicknameUpdate("Ann", {"http://example.com/nick", "/create"});
    KVTNickname facade(std::make_unique<KVTNicknameAndroid>(server));
    facade.AttemptNicknameUpdate("", {http.Url("/nick"), "/create"});  // sends "." : dropped
    // Both checks are needed: a request to the other host would never show up at the loopback
    // server, only as pending in the client.
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_TRUE(http.Requests().empty());
}

}  // namespace

namespace {

TEST(KVTNickname, GameCenterNameIsTakenOverOnce) {
    Engine::Net::HttpClient client;
    auto server = std::make_shared<KVTNicknameCustomServer>(client);
    KVT::Common::KVTDictionaryStorage store;
    // Only the older key is present, so the first load has to take the name from there.
    store.SetString("lastKnownGameCenterNickname", "Old");
    KVTNicknameGameCenterMigration first(server);
    first.LoadMyData(store);
    EXPECT_EQ(first.nickname(), "Old");
    first.SetUpdatedNickname("New");
    first.SaveMyData(store);
    // A new object on the same store plays the next start: it must load the saved "New" and not go
    // back to "Old".
    KVTNicknameGameCenterMigration second(server);
    second.LoadMyData(store);
    EXPECT_EQ(second.nickname(), "New");  // migrated already: no second take-over
}

}  // namespace
