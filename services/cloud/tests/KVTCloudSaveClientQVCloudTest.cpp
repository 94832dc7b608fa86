// The server-hosted client against a game server on the loopback address
// that keeps one chunk, raises its version by one per accepted write and
// refuses writes based on another version.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/tests/recorders/RecordingAuthenticationManager.h"
#include "platform/prefs/KVTFileIO.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/cloud/cardgame/TBXCloudSaveClientQVCloud.h"
#include "services/cloud/tests/CloudSaveTestSupport.h"
#include "services/rest/KVTNetworkingManager.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace CloudTest {
namespace {

using nlohmann::json;
using Services::Testing::RecordedRequest;
using Services::Testing::ScriptedReply;

// The game server's one chunk per player.
class GameServer {
public:
    GameServer() {
        http.Answer("/load", [this](const RecordedRequest& r) { return Load(r); });
        http.Answer("/save", [this](const RecordedRequest& r) { return Save(r); });
    }
    std::string Url(const char* path) const { return http.BaseUrl() + path; }

    ScriptedReply Load(const RecordedRequest&) {
        // Tests take this mutex too when they swap version and data by hand, so a reply holds a
        // version and the data that belongs to it.
        std::lock_guard lock(mutex);
        if (loadOverride) return *loadOverride;
        // data doubles as the mark for a chunk that exists. The client reads the empty list as
        // ContainerDoesNotExist and still calls the load a success, unlike a missing or null
        // GameData.
        if (data.empty()) return {200, R"({"GameData":[]})"};
        json devicesJson = json::array();
        for (const auto& [id, v] : devices)
            devicesJson.push_back({{"DeviceId", id}, {"Version", v}});
        json chunk = {{"ChunkId", 0},
                      {"ChunkVersion", version},
                      {"ChunkData", data},
                      {"DeviceVersions", devicesJson}};
        return {200, json{{"GameData", json::array({chunk})}}.dump()};
    }
    // With version at 0, a write naming 0 is stored as version 1; a second write that still names
    // 0 gets a 409 and leaves version, data and devices untouched.
    ScriptedReply Save(const RecordedRequest& r) {
        std::lock_guard lock(mutex);
        const json body = json::parse(r.body);
        const json& chunk = body.at("GameData").at(0);
        if (chunk.at("ChunkVersion").get<int>() != version)
            return {409, R"({"errorCode":"StaleVersion"})"};
        ++version;
        data = chunk.at("ChunkData").get<std::string>();
        // Recorded before the answer is chosen, so a write whose answer is lost still shows up in
        // the next load. A phone that wrote version 1 is then listed with 1.
        devices[body.at("DeviceId").get<std::string>()] = version;
        // The write has taken effect by now. The status is 200 but the body does not parse, so the
        // client can't learn the accepted version from it.
        if (loseSaveAnswer) return {200, "not json"};
        return {200, json{{"GameData", json::array({{{"ChunkVersion", version}}})}}.dump()};
    }

    Services::Testing::ScriptedHttpServer http;
    std::mutex mutex;
    int version = 0;
    std::string data;
    std::map<std::string, int> devices;
    bool loseSaveAnswer = false;
    std::optional<ScriptedReply> loadOverride;
};

// The framework's client, with its request lock in view.
class Client : public KVT::Common::KVTCloudSaveClientQVCloud {
public:
    bool inFlight() const { return isThereAnInCompleteCloudCallbackThisSession; }
};

class ServerHostedCloud : public CloudEnvironment {
protected:
    // The token is set up front because without one the client answers loads with NotLoggedIn and
    // starts no save.
    void SetUp() override {
        CloudEnvironment::SetUp();
        auth.sessionToken = "token";
        networking = std::make_unique<KVT::Common::KVTNetworkingManager>(&httpClient);
    }
    void TearDown() override {
        networking.reset();
        // The clock source is static, so the fixed time of
        // RoutineSavesWaitADayUnlessNewDataArrivedWithinIt would otherwise reach the tests that
        // run after it in the same process.
        KVT::Common::KVTDateTime::SetUtcSourceForTests({});
        CloudEnvironment::TearDown();
    }
    // A device: its own files folder and device id.
    std::unique_ptr<Client> Device(const std::string& name) {
        // Clients built here share the game, the session token and the server; the folder and the
        // device id tell them apart. Calling it twice with one name gives a second client over the
        // same files, which is how a restart is played.
        auto client = std::make_unique<Client>();
        const auto dir = std::filesystem::path(folder) / name;
        std::filesystem::create_directories(dir);
        client->filesFolder = dir.string();
        client->cloudLoadURL = server.Url("/load");
        client->cloudSaveURL = server.Url("/save");
        // Has to be set before LoadMyData, which makes the id when the store has none. With the
        // name as the id, tests can look up entries such as server.devices.at("tablet").
        client->deviceHistory.makeDeviceId = [name] { return name; };
        KVTPlayerPrefs empty;
        client->LoadMyData(empty);
        return client;
    }
    // The condition is tested before the first Update, so an answer given without a request
    // returns at once. After 30 seconds the result is false, which turns a lost reply into a
    // failed check instead of a hang. steady_clock does not follow the time source that tests
    // replace.
    template <typename Pred>
    bool PumpUntil(Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            httpClient.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // One whole load; its result code and text.
    std::pair<KVTCloudLoadResult, std::string> Load(Client& c, bool* ok = nullptr) {
        // The callback may run inside LoadLatestCloud itself, as it can without a token, or later
        // during a pump; the optional covers both.
        std::optional<std::pair<KVTCloudLoadResult, std::string>> got;
        c.LoadLatestCloud([&](bool loaded, KVTCloudLoadResult code, std::string text) {
            if (ok) *ok = loaded;
            got.emplace(code, std::move(text));
        });
        EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }));
        return got.value_or(std::pair{KVTCloudLoadResult::DebugError, std::string()});
    }
    // A save that starts a write, waited for until its answer.
    bool SaveAndWait(Client& c, CloudSaveType rules) {
        // False means no write was started, so there is nothing to wait for. True says only that
        // an answer came: a refused write and one with an unreadable answer return true as well.
        if (!c.SaveCurrentDataToCloud(rules)) return false;
        EXPECT_TRUE(PumpUntil([&] { return !c.inFlight(); }));
        return true;
    }

    GameServer server;
    KVT::Testing::RecordingAuthenticationManager auth;
    Engine::Net::HttpClient httpClient;
    std::unique_ptr<KVT::Common::KVTNetworkingManager> networking;
};

// Both devices share one game object, so game->coins stands for the local state of whichever
// device acts next. The versions go from 0 to 1 with the phone's 40 coins, then to 2 with the
// tablet's 41, and each merge shows which base the client passed.
TEST_F(ServerHostedCloud, ACopyRoundTripsBetweenTwoDevicesThroughTheMergeChain) {
    auto phone = Device("phone");
    auto tablet = Device("tablet");
    bool ok = false;
    EXPECT_EQ(Load(*phone, &ok).first, KVTCloudLoadResult::ContainerDoesNotExist);
    EXPECT_TRUE(ok) << "an empty container is a successful load";
    game->coins = 40;
    ASSERT_TRUE(SaveAndWait(*phone, CloudSaveType::SaveWithoutRules));
    const json sent = json::parse(server.http.Requests().back().body);
    EXPECT_EQ(sent["GameData"][0]["ChunkVersion"], 0);
    EXPECT_EQ(sent["DeviceId"], "phone");
    EXPECT_EQ(sent["SessionToken"], "token");
    EXPECT_EQ(phone->latestChunkVersion, 1);
    EXPECT_FALSE(phone->HasSubmittedData());

    game->coins = 3;
    EXPECT_EQ(Load(*tablet).first, KVTCloudLoadResult::DataLoadedSuccessfully);
    ASSERT_EQ(game->merges.size(), 1u);
    EXPECT_EQ(game->merges[0].cloudCoins, 40);
    EXPECT_TRUE(game->merges[0].prevWasEmpty);
    EXPECT_EQ(tablet->latestChunkVersion, 1);
    // A load names the version the client holds when it asks. The tablet was still on 0 here and
    // moved to 1 only with the reply.
    const json verifier = json::parse(server.http.Requests().back().body)["Verifiers"][0];
    EXPECT_EQ(verifier["ChunkVersion"], 0);

    // The phone already holds version 1: nothing new, the copy is not merged.
    EXPECT_EQ(Load(*phone).first, KVTCloudLoadResult::DataLoadedAndIsStale);
    EXPECT_EQ(game->merges.size(), 1u);

    // The tablet writes version 2; the phone merges it against its own copy.
    game->coins = 41;
    ASSERT_TRUE(SaveAndWait(*tablet, CloudSaveType::SaveWithoutRules));
    EXPECT_EQ(server.version, 2);
    EXPECT_EQ(server.devices.at("tablet"), 2);
    EXPECT_EQ(Load(*phone).first, KVTCloudLoadResult::DataLoadedSuccessfully);
    ASSERT_EQ(game->merges.size(), 2u);
    EXPECT_EQ(game->merges[1].cloudCoins, 41);
    // The base is the phone's own confirmed write of 40, not the game's current coins, so the
    // merge can see that the cloud went from 40 to 41.
    EXPECT_EQ(game->merges[1].prevCoins, 40);
}

// The server stores the write as version 1, but the client can't read the answer. The next load
// lists the phone with version 1, equal to the submitted chunk version, so the client takes the
// pending write as delivered and settles it.
TEST_F(ServerHostedCloud, AWriteWhoseAnswerWasLostIsRecognisedByTheDeviceList) {
    auto phone = Device("phone");
    Load(*phone);
    server.loseSaveAnswer = true;
    game->coins = 7;
    ASSERT_TRUE(SaveAndWait(*phone, CloudSaveType::SaveWithoutRules));
    EXPECT_TRUE(phone->HasSubmittedData()) << "the failed answer keeps the submitted copy";
    // The version the write gets if accepted: the base 0 plus one.
    EXPECT_EQ(phone->deviceHistory.GetSubmittedChunkVersion(), 1);
    server.loseSaveAnswer = false;

    EXPECT_EQ(Load(*phone).first, KVTCloudLoadResult::DataLoadedSuccessfully);
    ASSERT_EQ(game->merges.size(), 1u);
    EXPECT_EQ(game->merges[0].prevCoins, 7) << "merged against the submitted copy";
    EXPECT_NE(phone->lastTimeDataSavedToCloudFromThisDevice, KVT::System::DateTime::MinValue());
    EXPECT_EQ(phone->latestChunkVersion, 1);
    EXPECT_FALSE(phone->HasSubmittedData());
}

// Both devices start from version 0. The tablet's write makes it 1, so the phone's write, still
// based on 0, gets the 409.
TEST_F(ServerHostedCloud, AStaleWriteIsRefusedAndReportedOnce) {
    auto phone = Device("phone");
    auto tablet = Device("tablet");
    Load(*phone);
    Load(*tablet);
    ASSERT_TRUE(SaveAndWait(*tablet, CloudSaveType::SaveWithoutRules));
    const std::size_t before = server.http.RequestCount();
    ASSERT_TRUE(SaveAndWait(*phone, CloudSaveType::SaveWithoutRules));
    EXPECT_FALSE(phone->SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules))
        << "the refused copy stays submitted until a read settles it";
    EXPECT_EQ(server.http.RequestCount(), before + 1) << "never retried";
    int failures = 0;
    for (const auto& e : analytics->events)
        if (e.name == "CloudSyncFailed") {
            ++failures;
            EXPECT_NE(e.parameters.at("Failed_Reason").find("StaleVersion"), std::string::npos);
        }
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(server.version, 1);
}

TEST_F(ServerHostedCloud, BadLoadAnswersAreLoadErrorsThatKeepTheCachedCopy) {
    auto phone = Device("phone");
    Load(*phone);
    game->coins = 2;
    ASSERT_TRUE(SaveAndWait(*phone, CloudSaveType::SaveWithoutRules));
    const std::string confirmed = phone->lastConfirmedRemoteOnCloud;
    struct Case {
        ScriptedReply reply;
        KVTCloudLoadResult code;
        std::string textStart;
    };
    // A valid list that does not name the phone, so the cases using it pass the device history
    // check and fail on the chunk data that follows.
    const std::string devices = R"("DeviceVersions":[{"DeviceId":"x","Version":5}])";
    // The cases run in this order on one phone and share its state. The copy that does not parse
    // has to stay last: it moves latestChunkVersion from 1 to 5, and the cases before it expect 1.
    const Case cases[] = {
        {{200, "[1,2]"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "Load response content dict invalid"},
        {{200, "{bad"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "Load response deserializing data exception"},
        {{500, R"({"errorCode":"Boom"})"},
         KVTCloudLoadResult::RestRequestFailed,
         "Load response invalid: "},
        {{200, "{}"}, KVTCloudLoadResult::DataNotFoundOrInvalid, "Load response game data missing"},
        // Only an empty list means the container is missing.
        {{200, R"({"GameData":{}})"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "Load response game data invalid"},
        {{200, R"({"GameData":null})"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "Load response game data invalid"},
        {{200, R"({"GameData":"[]"})"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "Load response game data invalid"},
        {{200, R"({"GameData":[3]})"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "Load response chunk dict invalid"},
        {{200, R"({"GameData":[{"ChunkVersion":5,"ChunkData":"x"}]})"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "Load response chunk dict missing device history"},
        {{200,
          R"({"GameData":[{"ChunkVersion":5,"ChunkData":"x","DeviceVersions":[{"DeviceId":"x","Version":-1}]}]})"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "Load response device history is invalid"},
        {{200, R"({"GameData":[{"ChunkVersion":5,)" + devices + "}]}"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "Load response chunk data missing"},
        {{200, R"({"GameData":[{"ChunkVersion":5,"ChunkData":"",)" + devices + "}]}"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "Load response chunk data invalid [[{"},
        // A copy that does not parse is a failure with its own code.
        {{200, R"({"GameData":[{"ChunkVersion":5,"ChunkData":"not gzip",)" + devices + "}]}"},
         KVTCloudLoadResult::DataNotFoundOrInvalid,
         "parse-error"},
    };
    for (const Case& c : cases) {
        server.loadOverride = c.reply;
        bool ok = true;
        const auto [code, text] = Load(*phone, &ok);
        EXPECT_FALSE(ok) << c.textStart;
        EXPECT_EQ(code, c.code) << c.textStart;
        // rfind with position 0 can match only at the start, so this is a prefix test; the text
        // for the 500 reply goes on with the error code.
        EXPECT_EQ(text.rfind(c.textStart, 0), 0u) << text;
        if (c.code == KVTCloudLoadResult::RestRequestFailed) {
            EXPECT_NE(text.find(", errorCode = Boom"), std::string::npos) << text;
        }
        EXPECT_EQ(phone->lastConfirmedRemoteOnCloud, confirmed);
        // The unreadable copy, kept aside, is the base of the next write.
        EXPECT_EQ(phone->latestChunkVersion, c.textStart == "parse-error" ? 5 : 1);
    }
    EXPECT_TRUE(game->merges.empty());
}

// The phone is on version 2 when the server falls back to 1. The first load merges the old data
// but does not bring the phone to base 1, so the next write is refused. A load with that write
// still pending merges again and takes version 1, and the following write goes from 1 to 2.
TEST_F(ServerHostedCloud, AfterTheServerWentBackARefusedDeviceWritesAgainOnceItMerged) {
    auto phone = Device("phone");
    Load(*phone);
    game->coins = 1;
    ASSERT_TRUE(SaveAndWait(*phone, CloudSaveType::SaveWithoutRules));
    const std::string first = server.data;
    game->coins = 2;
    ASSERT_TRUE(SaveAndWait(*phone, CloudSaveType::SaveWithoutRules));
    ASSERT_EQ(phone->latestChunkVersion, 2);
    {
        // The server is restored from its version 1.
        std::lock_guard lock(server.mutex);
        server.version = 1;
        server.data = first;
        server.devices.clear();
    }
    EXPECT_EQ(Load(*phone).first, KVTCloudLoadResult::DataLoadedSuccessfully);
    game->coins = 3;
    ASSERT_TRUE(SaveAndWait(*phone, CloudSaveType::SaveWithoutRules));
    EXPECT_TRUE(phone->HasSubmittedData()) << "refused as stale";
    EXPECT_EQ(Load(*phone).first, KVTCloudLoadResult::DataLoadedSuccessfully);
    EXPECT_EQ(phone->latestChunkVersion, 1) << "the server's version, taken after the merge";
    ASSERT_TRUE(SaveAndWait(*phone, CloudSaveType::SaveWithoutRules));
    EXPECT_EQ(server.version, 2);
    EXPECT_FALSE(phone->HasSubmittedData());
}

TEST_F(ServerHostedCloud, AnUnreadableCloudCopyIsKeptAsideAndReplacedByTheNextWrite) {
    auto phone = Device("phone");
    Load(*phone);
    {
        // Another device's data in a format this build cannot read.
        std::lock_guard lock(server.mutex);
        server.version = 5;
        server.data = "not gzip";
    }
    const std::size_t before = server.http.RequestCount();
    // One call runs a load and then a save. The load fails on the copy, yet leaves version 5 as
    // the base, so the save is accepted and gives 6.
    phone->LoadLatestAndSaveToCloud(CloudSaveType::SaveWithRules);
    ASSERT_TRUE(
        PumpUntil([&] { return server.http.RequestCount() >= before + 1 && !phone->inFlight(); }));
    EXPECT_EQ(server.version, 6) << "written over the copy, based on its version";
    EXPECT_NE(server.data, "not gzip");
    // The name is built from the MD5 of the unreadable text, so the test can work it out and
    // different copies get different files.
    const std::string kept =
        "QV_Cloud_UnreadableCloudCopy_" + KVT::Common::KVTUtil::CalcMD5("not gzip") + ".txt";
    std::string text;
    ASSERT_TRUE(KVT::Platform::ReadWholeFile(
                    (std::filesystem::path(phone->filesFolder) / kept).string(), text)
                    .ok());
    EXPECT_EQ(text, "not gzip");
    bool logged = false;
    for (const auto& w : warnings) logged |= w.find(kept) != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ServerHostedCloud, OnlyTheNewestUnreadableCloudCopiesAreKept) {
    auto phone = Device("phone");
    Load(*phone);
    const auto keptName = [](int copy) {
        return "QV_Cloud_UnreadableCloudCopy_" +
               KVT::Common::KVTUtil::CalcMD5("not gzip " + std::to_string(copy)) + ".txt";
    };
    // Two above the limit, so the oldest copies have to make room; each has its own text and hence
    // its own file name.
    constexpr int copies =
        static_cast<int>(KVTCloudSaveClientBase::MAX_UNREADABLE_CLOUD_COPIES_KEPT) + 2;
    for (int copy = 0; copy < copies; ++copy) {
        {
            std::lock_guard lock(server.mutex);
            ++server.version;
            server.data = "not gzip " + std::to_string(copy);
        }
        const std::size_t before = server.http.RequestCount();
        phone->LoadLatestAndSaveToCloud(CloudSaveType::SaveWithRules);
        ASSERT_TRUE(PumpUntil(
            [&] { return server.http.RequestCount() >= before + 1 && !phone->inFlight(); }));
    }
    const auto exists = [&](int copy) {
        return std::filesystem::exists(std::filesystem::path(phone->filesFolder) / keptName(copy));
    };
    int kept = 0;
    for (int copy = 0; copy < copies; ++copy) kept += exists(copy);
    EXPECT_EQ(kept, static_cast<int>(KVTCloudSaveClientBase::MAX_UNREADABLE_CLOUD_COPIES_KEPT));
    EXPECT_TRUE(exists(copies - 1)) << "the newest stays";
    EXPECT_FALSE(exists(0)) << "the oldest goes";
}

// The status alone is not enough: a 403 with the code Expired leaves the token, a 403 with
// Forbidden empties it. From then on loads are answered on the spot and saves return false.
TEST_F(ServerHostedCloud, OnlyAForbiddenCodeWithA403ClearsTheSessionToken) {
    auto phone = Device("phone");
    server.loadOverride = ScriptedReply{403, R"({"errorCode":"Expired"})"};
    Load(*phone);
    EXPECT_EQ(auth.sessionToken, "token");
    server.loadOverride = ScriptedReply{403, R"({"errorCode":"Forbidden"})"};
    EXPECT_EQ(Load(*phone).first, KVTCloudLoadResult::RestRequestFailed);
    EXPECT_TRUE(auth.sessionToken.empty());

    const std::size_t before = server.http.RequestCount();
    const auto [code, text] = Load(*phone);
    EXPECT_EQ(code, KVTCloudLoadResult::NotLoggedIn);
    EXPECT_EQ(text, "Can't load cloud data because QV authentication is not logged in");
    EXPECT_FALSE(phone->SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules));
    EXPECT_EQ(server.http.RequestCount(), before) << "no request without a token";
}

TEST_F(ServerHostedCloud, RoutineSavesWaitADayUnlessNewDataArrivedWithinIt) {
    auto phone = Device("phone");
    const auto now = KVT::System::DateTime(2026, 6, 1, 12, 0, 0);
    KVT::Common::KVTDateTime::SetUtcSourceForTests([now] { return now; });
    // Taken after the source is fixed, so that the stamps below and the client's own reading of
    // the clock start from the same moment.
    const auto local = KVT::Common::KVTDateTime::Now();
    struct Case {
        double hoursSinceSave;
        double hoursSinceNewData;
        bool saves;
    };
    // A last save 5 hours ahead: the clock was set back.
    const Case cases[] = {
        {30, 30, true}, {30, 2, true}, {2, 30, false}, {2, 2, true}, {-5, 30, true}};
    for (const Case& c : cases) {
        phone->lastTimeDataSavedToCloudFromThisDevice =
            local - KVT::System::TimeSpan::FromHours(c.hoursSinceSave);
        phone->lastTimeDataLoadedThatIsNewToDevice =
            local - KVT::System::TimeSpan::FromHours(c.hoursSinceNewData);
        // A last save 30 hours ago is due either way. One 2 hours ago is due only if new data came
        // within the day: data from 2 hours ago saves, data from 30 hours ago does not. A save
        // time 5 hours ahead counts as due, or a clock set back would hold saves until it caught
        // up.
        EXPECT_EQ(phone->ShouldSaveCloudDataWithRules(), c.saves)
            << c.hoursSinceSave << " " << c.hoursSinceNewData;
    }
    auto fresh = Device("fresh");
    EXPECT_TRUE(fresh->ShouldSaveCloudDataWithRules()) << "never loaded nor saved";
}

TEST_F(ServerHostedCloud, ACancelledAccountSwitchRestoresTheCloudState) {
    auto phone = Device("phone");
    Load(*phone);
    game->coins = 5;
    ASSERT_TRUE(SaveAndWait(*phone, CloudSaveType::SaveWithoutRules));
    const std::string hash = phone->lastCloudDataMergedHash;

    // The change empties the cloud state in memory but keeps it recoverable until the player
    // decides; while that is pending, a load calls back with an error text and sends nothing.
    phone->OnGamePlayerIDChanged(true);
    EXPECT_EQ(phone->latestChunkVersion, 0);
    EXPECT_TRUE(phone->lastConfirmedRemoteOnCloud.empty());
    const std::size_t before = server.http.RequestCount();
    EXPECT_EQ(Load(*phone).second, "Attempted Load during pending Account Switch");
    EXPECT_EQ(server.http.RequestCount(), before);

    phone->OnAccountSwitchCancelled();
    EXPECT_EQ(phone->latestChunkVersion, 1);
    EXPECT_EQ(phone->lastCloudDataMergedHash, hash);
    auto restored = phone->BuildPlayerPrefsFromData(phone->lastConfirmedRemoteOnCloud, false);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->GetInt("Coins", 0), 5);
    // The file is put back as well as the memory; otherwise a restart would load a copy that does
    // not match the restored version.
    EXPECT_EQ(phone->LoadDataFileWithFilename("lastCloudSavedData.txt"),
              phone->lastConfirmedRemoteOnCloud);

    // Accepted, the next player's chunk merges as new against an empty store.
    phone->OnGamePlayerIDChanged(true);
    phone->OnAccountSwitchAccepted();
    // The server still holds the phone's 5-coin chunk, which plays the next player's copy; without
    // the device list nothing marks it as written by this phone.
    server.devices.clear();
    EXPECT_EQ(Load(*phone).first, KVTCloudLoadResult::DataLoadedSuccessfully);
    ASSERT_FALSE(game->merges.empty());
    EXPECT_TRUE(game->merges.back().prevWasEmpty);
}

TEST_F(ServerHostedCloud, StateSurvivesARestartAndMigratedHashesCountAsSeen) {
    auto phone = Device("phone");
    Load(*phone);
    game->coins = 9;
    ASSERT_TRUE(SaveAndWait(*phone, CloudSaveType::SaveWithoutRules));
    KVTPlayerPrefs store;
    phone->SaveMyData(store);
    auto again = Device("phone");
    // Device already loaded an empty store, so this second LoadMyData has to replace the fresh
    // state. LoadFilesFromDisk then reads the folder, which both clients share because they have
    // the same name.
    again->LoadMyData(store);
    again->LoadFilesFromDisk();
    EXPECT_EQ(again->latestChunkVersion, 1);
    EXPECT_EQ(again->deviceHistory.GetUniqueDeviceId(), "phone");
    EXPECT_EQ(again->lastCloudDataMergedHash, phone->lastCloudDataMergedHash);

    // Holds two hashes with an empty entry between the commas; the empty one is dropped, so 2 are
    // counted.
    EnginePrefs().SetString("QVCloudSaveLastSentDataHashes",
                            KVT::Common::KVTUtil::CalcMD5("seen") + ",,other");
    auto migrated = Device("old");
    migrated->LoadMyData(store);
    EXPECT_EQ(migrated->migratedLastSentDataHashes.size(), 2u);
    KVTPlayerPrefs copy;
    // Cleared so that the last merged hash can't decide; "seen" is then skipped because its MD5 is
    // on the migrated list.
    migrated->lastCloudDataMergedHash.clear();
    EXPECT_FALSE(migrated->DetermineWhetherNeedsToMergeData("seen", copy).merge);
    EXPECT_TRUE(migrated->DetermineWhetherNeedsToMergeData("unseen", copy).merge);
}

TEST_F(ServerHostedCloud, TheCardGameClientHoldsRoutineSavesDuringAdsAndInvitesNothing) {
    TBX::Cloud::TBXCloudSaveClientQVCloud client;
    EXPECT_TRUE(client.restrictCloudSaveDuringAds());
    EXPECT_FALSE(client.AttemptToShowCloudSaveNewFeaturePopup());
    EXPECT_FALSE(client.AttemptToShowCloudSaveAfterGamePopup());

    auto framework = Device("phone");
    std::vector<std::string> shown;
    framework->hooks.showCloudSaveReminderPopup =
        [&](const std::string& image, const std::string& text, const std::string& entry) {
            shown.push_back(image + "|" + text + "|" + entry);
        };
    framework->hooks.showCloudSavePopup = [&](const std::string& entry) { shown.push_back(entry); };
    int won = 4;
    framework->hooks.nonEventGamesEverWon = [&] { return won; };
    framework->DoFirstUpdate();
    // Counted from the 4 games won at the first update: 4 + 10 = 14, so the popup after a game
    // waits until won reaches 14.
    EXPECT_EQ(framework->numGamesWonForAfterGamePopup, 14);
    EXPECT_TRUE(framework->AttemptToShowCloudSaveNewFeaturePopup());
    EXPECT_FALSE(framework->AttemptToShowCloudSaveNewFeaturePopup()) << "once";
    EXPECT_FALSE(framework->AttemptToShowCloudSaveAfterGamePopup());
    won = 14;
    EXPECT_TRUE(framework->AttemptToShowCloudSaveAfterGamePopup());
    EXPECT_EQ(shown,
              (std::vector<std::string>{
                  "Message Box Images/img_messagebox_cloudsave|CLOUD_SAVE_REMINDER_BODY_TEXT|"
                  "NewFeaturePopup",
                  "AtopResultsScreenPrompt"}));
    // A player who has logged in at any time gets no prompt, even with the flag set by hand.
    auth.everLoggedIn = true;
    framework->shouldShowAfterGamePopup = true;
    EXPECT_FALSE(framework->AttemptToShowCloudSaveAfterGamePopup());
}

}  // namespace
}  // namespace CloudTest
