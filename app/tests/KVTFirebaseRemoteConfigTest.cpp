// The remote-configuration wrapper over the desktop's file service: reads by
// their rules, activations after file changes, the fallback cache in the save
// store, and the game manager's start of it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/GameManagerFixture.h"
#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "platform/analytics/KVTDesktopFirebaseHandler.h"
#include "platform/log/KVTEngineLog.h"
#include "platform/remoteconfig/KVTDesktopRemoteConfigClient.h"
#include "platform/remoteconfig/KVTFileRemoteConfigClient.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "services/remoteconfig/KVTFirebaseRemoteConfig.h"

namespace {

namespace fs = std::filesystem;
using KVT::Common::KVTFirebaseRemoteConfig;
using KVT::Platform::KVTFileRemoteConfigClient;
using KVT::Platform::KVTFirebaseApp;

// The temporary stream is closed at the end of the statement, so the text is on disk before the
// caller goes on. Binary mode keeps the byte count exact, which the size cap tests need.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A temp folder with the values file, a file client on a clock the test
// moves, the app object carrying it and the wrapper under test.
class WrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = AppTest::MakeGameManagerTestFolder("remote_config");
        file = folder / "remote.json";
        // Start-up failures are reported through this instance. TearDown clears it because the
        // recorder belongs to the fixture and goes away with it.
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        // The client asks for the time through this lambda, so a test moves its clock by changing
        // seconds.
        fileClient = std::make_unique<KVTFileRemoteConfigClient>(file, [this] { return seconds; });
        app.remoteConfig = fileClient.get();
    }
    void TearDown() override {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        fs::remove_all(folder);
    }
    // Moves the clock past the check interval and lets the client look.
    void PollFile() {
        // One second more than the interval, so the check does not depend on how the exact limit
        // is treated.
        seconds += KVTFileRemoteConfigClient::CHECK_INTERVAL_SECONDS + 1;
        fileClient->Update();
    }
    // The file changed on disk: a new stamp even within the clock's grain.
    void Change(const std::string& text) {
        Write(file, text);
        // The counter grows with every call, so the first change adds 1 s to the new stamp and the
        // second adds 2 s. Two writes within the same clock tick therefore still get different
        // stamps.
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(++changes));
    }
    // Fills the fallback cache by the route a loaded save takes, so the text goes through the same
    // checks.
    void Cache(const std::string& json) {
        KVT::Common::KVTDictionaryStorage store;
        store.SetString(KVTFirebaseRemoteConfig::FIREBASE_REMOTE_CONFIG_FALLBACK_CACHE_KEY, json);
        config.LoadMyData(store);
    }

    fs::path folder, file;
    double seconds = 0;
    int changes = 0;
    KVT::Platform::RecordingAnalyticsManager analytics;
    std::unique_ptr<KVTFileRemoteConfigClient> fileClient;
    KVTFirebaseApp app;
    // Declared after the client and the app, so it is destroyed before them.
    KVTFirebaseRemoteConfig config;
};

TEST_F(WrapperTest, ReadsFollowLocalDefaultsThenTheServiceThenTheCache) {
    // Holds both real JSON types and texts that look like them, since the readers treat the two
    // differently.
    Write(file, R"({"fetched_text": "hi", "fetched_bool": true, "fetched_int": 42,
                    "mixed_case": "False", "one": "1", "big": 3000000000, "ratio": 0.5})");
    // Cached values are all texts, numbers and booleans included. The typed readers convert them
    // when they are read.
    const std::string cached =
        R"({"cached_bool": "TRUE", "cached_int": "7", "bad_int": "7x", "one": "1"})";
    Cache(cached);
    enum class Setup { CacheOnly, LocalDefaults, Fetched };
    struct Case {
        const char* name;
        Setup setup;
        const char* key;
        char kind;  // s, b, i, l
        // The result is compared as text, so one table can hold all four kinds of reader.
        std::string expected;
    };
    // An expected "default" or -1 is the default passed in below, returned when the value is
    // absent or does not convert. "7x" is refused as a whole rather than read as 7. 3000000000 is
    // above 2147483647, the largest 32-bit int, so the int reader gives -1 while the long reader
    // returns it.
    const Case cases[] = {
        {"cached bool in any case", Setup::CacheOnly, "cached_bool", 'b', "true"},
        {"cached int", Setup::CacheOnly, "cached_int", 'i', "7"},
        {"cached text that is no int", Setup::CacheOnly, "bad_int", 'i', "-1"},
        {"cached 1 is no bool", Setup::CacheOnly, "one", 'b', "false"},
        {"absent from the cache", Setup::CacheOnly, "fetched_text", 's', "default"},
        {"local defaults over the service", Setup::LocalDefaults, "fetched_int", 'i', "-1"},
        {"local defaults over text", Setup::LocalDefaults, "fetched_text", 's', "default"},
        {"fetched text", Setup::Fetched, "fetched_text", 's', "hi"},
        {"fetched bool", Setup::Fetched, "fetched_bool", 'b', "true"},
        {"fetched bool text", Setup::Fetched, "mixed_case", 'b', "false"},
        {"fetched int", Setup::Fetched, "fetched_int", 'i', "42"},
        {"fetched int as text", Setup::Fetched, "fetched_int", 's', "42"},
        {"fetched 1 is no bool", Setup::Fetched, "one", 'b', "false"},
        {"too big for 32 bits", Setup::Fetched, "big", 'i', "-1"},
        {"fits 64 bits", Setup::Fetched, "big", 'l', "3000000000"},
        {"text is no int", Setup::Fetched, "fetched_text", 'i', "-1"},
        // With the service bound its values replace the cache's.
        {"cache unused once fetched", Setup::Fetched, "cached_int", 'i', "-1"},
    };
    // The last argument selects the local defaults: every lookup then gives the caller's default,
    // although the same app and file are at hand.
    KVTFirebaseRemoteConfig local;
    local.Initialize(&app, true, true);
    // This wrapper was given the cache above, so its start also shows that fetched values take the
    // cache's place.
    config.Initialize(&app, true, false);
    // Loaded, never started: it answers from the cache.
    KVTFirebaseRemoteConfig cacheOnly;
    KVT::Common::KVTDictionaryStorage store;
    store.SetString(KVTFirebaseRemoteConfig::FIREBASE_REMOTE_CONFIG_FALLBACK_CACHE_KEY, cached);
    cacheOnly.LoadMyData(store);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& reader = c.setup == Setup::CacheOnly       ? cacheOnly
                             : c.setup == Setup::LocalDefaults ? local
                                                               : config;
        std::string got;
        switch (c.kind) {
            case 's':
                got = reader.GetRemoteConfigValueString(c.key, "default");
                break;
            case 'b':
                got = reader.GetRemoteConfigValueBool(c.key, false) ? "true" : "false";
                break;
            case 'i':
                got = std::to_string(reader.GetRemoteConfigValueInt(c.key, -1));
                break;
            // The remaining kind is 'l', the 64-bit reader.
            default:
                got = std::to_string(reader.GetRemoteConfigValueLong(c.key, -1));
                break;
        }
        EXPECT_EQ(got, c.expected);
    }
    EXPECT_DOUBLE_EQ(config.GetRemoteConfigValueDouble("ratio", 0), 0.5);
}

TEST_F(WrapperTest, ActivationsRunAtOnceThenAfterEveryFileChange) {
    Write(file, R"({"tap_to_skip": false})");
    std::vector<bool> runs;
    int initialised = 0;
    // Set before the start. The count must stay at one through all the file changes below.
    config.SetOnRemoteConfigManagerInitialized([&](const auto&) { ++initialised; });
    config.Initialize(&app, true, false);
    // Started before the changes below, which are expected to activate without another call to the
    // wrapper.
    config.StartRealTimeUpdateListener();
    EXPECT_EQ(initialised, 1);
    // The callback runs once during registration with true, then with false at every later
    // activation.
    config.RunImmediateAndOnValuesActivated([&](bool first) { runs.push_back(first); });
    EXPECT_EQ(runs, std::vector<bool>{true});
    std::vector<std::string> seen;
    config.SetOnRemoteConfigManagerValuesActivated(
        [&](const auto& values) { seen.push_back(values.at("tap_to_skip").text); });
    EXPECT_EQ(seen, std::vector<std::string>{"false"}) << "called at once once initialised";

    PollFile();
    EXPECT_EQ(runs.size(), 1u) << "no change, no activation";
    Change(R"({"tap_to_skip": true})");
    // Half a second after the last look is within the check interval, so the changed file goes
    // unnoticed until PollFile moves the clock on.
    seconds += 0.5;
    fileClient->Update();
    EXPECT_EQ(runs.size(), 1u) << "looked at only every few seconds";
    PollFile();
    EXPECT_EQ(runs, (std::vector<bool>{true, false}));
    EXPECT_EQ(seen.back(), "true");
    EXPECT_TRUE(config.GetRemoteConfigValueBool("tap_to_skip", false));

    // A broken file is no activation and keeps the values.
    Change("{not json");
    PollFile();
    // Valid JSON, but a list instead of an object with named values, so it is refused like the
    // broken text before it.
    Change(R"(["a list"])");
    PollFile();
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_TRUE(config.GetRemoteConfigValueBool("tap_to_skip", false));
    Change(R"({"tap_to_skip": false})");
    PollFile();
    EXPECT_EQ(runs, (std::vector<bool>{true, false, false}));
    // The default is true here, so a false can only come from the file.
    EXPECT_FALSE(config.GetRemoteConfigValueBool("tap_to_skip", true));
    EXPECT_EQ(initialised, 1);
}

TEST_F(WrapperTest, AMissingFileLeavesTheCacheInUseAndSaved) {
    // No values file has been written in this test, so the fetch at the start fails.
    Cache(R"({"tap_to_skip": "true"})");
    config.Initialize(&app, true, false);
    // A failed fetch does not undo the start: the wrapper counts as initialised and answers from
    // the cache.
    EXPECT_TRUE(config.isInitialized());
    EXPECT_TRUE(config.GetRemoteConfigValueBool("tap_to_skip", false));
    KVT::Common::KVTDictionaryStorage store;
    // Saving writes the cache out again, so values from an earlier session are not lost when a
    // start fetches nothing. The text comes back in compact form, without the space after the
    // colon.
    config.SaveMyData(store);
    EXPECT_EQ(store.GetString(KVTFirebaseRemoteConfig::FIREBASE_REMOTE_CONFIG_FALLBACK_CACHE_KEY,
                              std::string()),
              R"({"tap_to_skip":"true"})");
    // The file appears later: its values are activated and become the cache.
    config.StartRealTimeUpdateListener();
    // Creates the file, as none existed until now.
    Change(R"({"tap_to_skip": false, "name": "x"})");
    PollFile();
    EXPECT_FALSE(config.GetRemoteConfigValueBool("tap_to_skip", true));
    // The names come in sorted order, not in the order of the file, where tap_to_skip is first.
    EXPECT_EQ(config.GetFirebaseRemoteConfigInfo(), "(name=x)(tap_to_skip=false)");
    // The JSON boolean is cached as the text "false". The comparator is part of the map's type and
    // must match that of fallbackCache for the comparison to compile.
    const std::map<std::string, std::string, std::less<>> cache{{"name", "x"},
                                                                {"tap_to_skip", "false"}};
    EXPECT_EQ(config.fallbackCache(), cache);
}

// A value over its cap never reaches the save that keeps the activated values
// (nor does one of an older save); a values file over its cap, or one that
// never ends, is a failed fetch that leaves the active values as they were.
TEST_F(WrapperTest, ValuesAndValueFilesOverTheirCapsAreLeftOut) {
    // One byte over the cap, the smallest size that must be refused.
    const std::string huge(KVT::Platform::kMaxRemoteConfigValueBytes + 1, 'x');
    Write(file, R"({"small": "1", "huge": ")" + huge + R"("})");
    config.Initialize(&app, true, false);
    // Only the value that is too long is dropped; its neighbour from the same file is kept.
    EXPECT_EQ(config.GetRemoteConfigValueString("small", ""), "1");
    EXPECT_EQ(config.GetRemoteConfigValueString("huge", "none"), "none");
    KVT::Common::KVTDictionaryStorage store;
    config.SaveMyData(store);
    const std::string saved =
        store.GetString(KVTFirebaseRemoteConfig::FIREBASE_REMOTE_CONFIG_FALLBACK_CACHE_KEY, "")
            .value_or("");
    EXPECT_LT(saved.size(), 100u) << "the huge value went into the save";
    // The same cap applies when a save is loaded. The cache now says "2" for small while the
    // service still holds "1", which the last check of this test relies on.
    Cache(R"({"small": "2", "huge": ")" + huge + R"("})");
    EXPECT_EQ(config.fallbackCache().count("huge"), 0u);
    EXPECT_EQ(config.fallbackCache().at("small"), "2");

    // Only spaces, one byte over the cap. Fetch is called on the client itself, so the clock does
    // not matter.
    Write(file, std::string(KVTFileRemoteConfigClient::MAX_FILE_BYTES + 1, ' '));
    EXPECT_FALSE(fileClient->Fetch());
    // The path must be free first, because create_symlink fails on an existing one.
    fs::remove(file);
    // The device delivers zeros without end, so the client can only return if it limits how much
    // it reads.
    fs::create_symlink("/dev/zero", file);
    EXPECT_FALSE(fileClient->Fetch());
    // Neither failed fetch touched the active values. The "1" comes from the service and not from
    // the cache, which holds "2".
    EXPECT_EQ(config.GetRemoteConfigValueString("small", ""), "1");
}

// A values file that is there but no plain file (a link to an endless device,
// a folder) is reported for what it is, never as missing.
TEST_F(WrapperTest, AValuesFileThatIsNoPlainFileIsReportedForWhatItIs) {
    const struct {
        const char* what;
        // Creates whatever shall stand at the path; the missing case creates nothing.
        std::function<void(const fs::path&)> make;
        const char* logged;
    } cases[] = {
        {"missing", [](const fs::path&) {}, "cannot be found"},
        {"link to the zero device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "is larger than"},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }, "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own path, so what one case creates does not meet the next.
        const fs::path values = folder / (std::string("values_") + c.what);
        c.make(values);
        std::string logged;
        // The sink refers to the local text of this round, so the previous sink is put back before
        // that text goes out of scope.
        auto previous =
            KVT::Platform::SetEngineLogSink([&](std::string_view line) { logged += line; });
        KVTFileRemoteConfigClient client(values, [] { return 0.0; });
        EXPECT_FALSE(client.Fetch());
        KVT::Platform::SetEngineLogSink(std::move(previous));
        EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
    }
}

TEST_F(WrapperTest, NoConfiguredFileIsAServiceWithNothingNewNotAFailure) {
    // An empty path means that no file was configured. It differs from a configured file that is
    // missing, where the fetch fails.
    KVTFileRemoteConfigClient unconfigured{fs::path()};
    app.remoteConfig = &unconfigured;
    Cache(R"({"tap_to_skip": "true"})");
    config.Initialize(&app, true, false);
    // The start succeeds with nothing fetched, and the cache stays in use.
    EXPECT_TRUE(config.isInitialized());
    EXPECT_TRUE(config.GetRemoteConfigValueBool("tap_to_skip", false));
    EXPECT_TRUE(analytics.events.empty()) << "no start-up failure is reported";
}

TEST_F(WrapperTest, TheCacheSurvivesTheStoreAndBadStoredTextIsIgnored) {
    // One text and one boolean: the boolean is saved as text and must still read as a boolean from
    // the cache.
    Write(file, R"({"a": "1", "b": true})");
    config.Initialize(&app, true, false);
    KVT::Common::KVTDictionaryStorage store;
    config.SaveMyData(store);
    KVTFirebaseRemoteConfig next;
    // This wrapper is never started, so its answers can only come from the loaded cache.
    next.LoadMyData(store);
    EXPECT_EQ(next.fallbackCache(), config.fallbackCache());
    EXPECT_EQ(next.GetRemoteConfigValueString("a", ""), "1");
    EXPECT_TRUE(next.GetRemoteConfigValueBool("b", false));
    // An empty text, broken JSON, a list, and an object whose value is a number rather than a
    // text. Each is refused as a whole, and the cache loaded before stays, so a damaged save does
    // not wipe good values.
    for (const char* bad : {"", "not json", "[1]", R"({"a": 1})"}) {
        SCOPED_TRACE(bad);
        store.SetString(KVTFirebaseRemoteConfig::FIREBASE_REMOTE_CONFIG_FALLBACK_CACHE_KEY, bad);
        next.LoadMyData(store);
        EXPECT_EQ(next.fallbackCache(), config.fallbackCache()) << "left unchanged";
    }
}

TEST_F(WrapperTest, InitFailuresAreReportedASwitchedOffStartIsQuietBothLeaveItUninitialised) {
    Write(file, R"({"a": "remote"})");
    Cache(R"({"a": "cached"})");
    struct Case {
        bool withApp, enabled;
        // Null when the start is expected to report nothing.
        const char* reason;
    };
    // Switched off by the ad params is no failure: the start reports nothing.
    for (const Case& c : {Case{false, true, "[Firebase] Firebase app is not yet initialized."},
                          Case{true, false, nullptr}}) {
        SCOPED_TRACE(c.reason ? c.reason : "switched off");
        // Both cases share the fixture's recorder, so events of the first are removed before the
        // second.
        analytics.events.clear();
        KVTFirebaseRemoteConfig off;
        std::vector<bool> runs;
        off.Initialize(c.withApp ? &app : nullptr, c.enabled, false);
        // Readers get their first run even when the start failed, so they can set themselves up
        // from the cache or their defaults.
        off.RunImmediateAndOnValuesActivated([&](bool first) { runs.push_back(first); });
        EXPECT_FALSE(off.isInitialized());
        EXPECT_EQ(runs, std::vector<bool>{true});
        if (c.reason == nullptr) {
            EXPECT_TRUE(analytics.events.empty());
            continue;
        }
        // Asserted, because the lines below index the first event.
        ASSERT_EQ(analytics.events.size(), 1u);
        EXPECT_EQ(analytics.events[0].name, "FirebaseRemoteConfigInitFail");
        EXPECT_EQ(analytics.events[0].services, KVT::Platform::AnalyticsServices::TreasureData);
        EXPECT_EQ(analytics.events[0].parameters.at("FirebaseRemoteConfigError"), c.reason);
    }
    // A second start after a good one fetches nothing new.
    config.Initialize(&app, true, false);
    std::vector<bool> runs;
    config.RunImmediateAndOnValuesActivated([&](bool first) { runs.push_back(first); });
    // A repeated start causes no further activation, so the reader registered in between keeps its
    // single run.
    config.Initialize(&app, true, false);
    EXPECT_EQ(runs, std::vector<bool>{true});
}

TEST_F(WrapperTest, ABTestBucketsComeFromTheNumberedKeys) {
    // The first key has no number. The two calls below treat it differently.
    Write(file, R"({"abtest_bucket": "A", "abtest3_bucket": "C"})");
    config.Initialize(&app, true, false);
    // All five numbered keys are listed, with an empty text where the service has no value. The
    // key without a number is not used here, so abtest1_bucket stays empty.
    const std::map<std::string, std::string> tests{{"abtest1_bucket", ""},
                                                   {"abtest2_bucket", ""},
                                                   {"abtest3_bucket", "C"},
                                                   {"abtest4_bucket", ""},
                                                   {"abtest5_bucket", ""}};
    EXPECT_EQ(config.GetFirebaseABTests(), tests);
    KVT::Platform::AnalyticsParameters parameters;
    // For the analytics parameters, empty buckets are left out and the key without a number fills
    // in for abtest1_bucket, giving A for test 1 and C for test 3.
    config.TryAddGenericTestBucketToParams(parameters);
    EXPECT_EQ(parameters, (KVT::Platform::AnalyticsParameters{{"abtest1_bucket", "A"},
                                                              {"abtest3_bucket", "C"}}));
    // With both keys present the numbered one wins, so test 1 now gives B. abtest3_bucket is gone
    // because the new file replaces all the values.
    Change(R"({"abtest_bucket": "A", "abtest1_bucket": "B"})");
    config.StartRealTimeUpdateListener();
    PollFile();
    // Emptied first, so the old C for test 3 cannot remain from the earlier call.
    parameters.clear();
    config.TryAddGenericTestBucketToParams(parameters);
    EXPECT_EQ(parameters, (KVT::Platform::AnalyticsParameters{{"abtest1_bucket", "B"}}));
}

// A wrapper that keeps its range and length reports.
struct ReportingConfig : KVTFirebaseRemoteConfig {
    void OnGetValueClampedExceptionsCaught(const std::exception& error) const override {
        reports.emplace_back(error.what());
    }
    // Mutable because the hook that fills it is const.
    mutable std::vector<std::string> reports;
};

TEST_F(WrapperTest, ClampedReadsAndLongTextsAreReported) {
    Write(file, R"({"big": 500, "fine": 50, "ratio": 2.5, "name": "abcdef"})");
    ReportingConfig reporting;
    reporting.Initialize(&app, true, false);
    // The arguments after the key are the default, the minimum and the maximum. 50 lies within 1
    // to 100, so it is returned without a report.
    EXPECT_EQ(reporting.GetRemoteConfigValueIntClamped("fine", 10, 1, 100), 50);
    // The key is absent and its default of 0 lies below the minimum, so the result is 1 and the
    // first report is made.
    EXPECT_EQ(reporting.GetRemoteConfigValueLongClamped("absent", 0, 1, 100), 1)
        << "the default is clamped too";
    // The text has exactly the six characters allowed, so the limit itself is accepted and nothing
    // is reported.
    EXPECT_EQ(reporting.GetRemoteConfigValueStringWithMaxLength("name", "d", 6), "abcdef");
    EXPECT_EQ(reporting.reports.size(), 1u);
    // 500 is cut to the maximum of 100, which makes the second report.
    EXPECT_EQ(reporting.GetRemoteConfigValueIntClamped("big", 10, 1, 100), 100);
    EXPECT_EQ(reporting.reports.back(),
              "Firebase: Remote Config parameter \"big : 500\" is outside the valid range [1, "
              "100] for this parameter.");
    // 2.5 is cut to 1.0, the third report.
    EXPECT_DOUBLE_EQ(reporting.GetRemoteConfigValueDoubleClamped("ratio", 0, 0, 1), 1.0);
    // A text that is too long is not shortened to "abcde"; the caller's default takes its place,
    // with a fourth report.
    EXPECT_EQ(reporting.GetRemoteConfigValueStringWithMaxLength("name", "d", 5), "d");
    EXPECT_EQ(reporting.reports.back(),
              "Firebase: The string \"abcdef\" has a length of 6, but must have a length less "
              "than or equal to 5.");
    EXPECT_EQ(reporting.reports.size(), 4u);
}

// A dynamic-event collection whose one event kind reads one remote switch at
// every run.
struct ReadingEventKind : TBX::DynamicEvent::Testing::TestManager {
    // Records the pair of first run and switch. Without a wrapper instance the switch counts as
    // off.
    void LoadFirebaseRemoteCallback(bool firstRun) override {
        const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
        runs.emplace_back(
            firstRun, remote && remote->GetRemoteConfigValueBool("special_events_enabled", false));
    }
    std::vector<std::pair<bool, bool>> runs;
};
struct ReadingEventCollection : TBX::DynamicEvent::Testing::TestCollection {
    // Members are initialised before the constructor body runs, so the kind already exists when it
    // is registered.
    ReadingEventCollection() { Register(kind); }
    std::shared_ptr<ReadingEventKind> kind = std::make_shared<ReadingEventKind>();
    // Refers to the list inside kind, so kind must be declared first.
    std::vector<std::pair<bool, bool>>& runs = kind->runs;
};

class RemoteConfigWiringTest : public AppTest::GameManagerFixture {
protected:
    void SetUp() override {
        // Comes first, because the lines below use the folder and the manager it sets up.
        Start("remote_config_wiring");
        file = folder / "remote.json";
        fileClient = std::make_unique<KVTFileRemoteConfigClient>(file, [this] { return seconds; });
        // Holds a plain pointer to the client. It is declared after the client and so destroyed
        // before it.
        handler = std::make_unique<KVT::Platform::KVTDesktopFirebaseHandler>(fileClient.get());
        KVT::Platform::KVTIFirebaseHandler::SetInstance(handler.get());
        // Event kinds read through this shared instance, so it must be the wrapper the manager
        // starts, or they would not see its values.
        Libraries::FirebaseRemoteConfig::SetInstance(manager->firebaseRemoteConfig.get());
    }
    void TearDown() override {
        // The manager's fixture is torn down while the handler is still registered; the handler's
        // pointer is cleared only afterwards.
        AppTest::GameManagerFixture::TearDown();
        KVT::Platform::KVTIFirebaseHandler::SetInstance(nullptr);
    }
    void PollFile() {
        seconds += KVTFileRemoteConfigClient::CHECK_INTERVAL_SECONDS + 1;
        fileClient->Update();
    }
    fs::path file;
    double seconds = 0;
    std::unique_ptr<KVTFileRemoteConfigClient> fileClient;
    std::unique_ptr<KVT::Platform::KVTDesktopFirebaseHandler> handler;
};

TEST_F(RemoteConfigWiringTest, TheFilesValuesReachTheReadersAtStartAndAfterAChange) {
    Write(file, R"({"special_events_enabled": true})");
    ReadingEventCollection events;
    // The client starts after the game manager's first update: the readers
    // run once from the cache and again when the fetched values activate.
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    // The first run sees the switch off although the file says on: the cache is empty and nothing
    // has been fetched.
    EXPECT_EQ(events.runs, (std::vector<std::pair<bool, bool>>{{true, false}}));
    // Readiness of the client starts the wrapper, which fetches and activates. The second run
    // therefore has false for the first run and true for the switch.
    handler->Initialize();
    EXPECT_EQ(events.runs, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
    Write(file, R"({"special_events_enabled": false, "other": 1})");
    PollFile();
    EXPECT_EQ(events.runs.back(), std::make_pair(false, false));
    EXPECT_EQ(events.runs.size(), 3u);

    // The manager's save keeps the values; the next start reads them before
    // any fetch.
    KVT::Common::KVTDictionaryStorage store;
    manager->SaveMyData(store);
    // Waits for save writes still under way before the manager is destroyed.
    KVT::Common::KVTSaveWriter::WaitForAll();
    manager.reset();
    // A different folder, so the values can reach the new manager only through the store.
    Rummy::App::RummyGameManager next((folder / "next").string());
    next.LoadMyData(store);
    // The number was cached as text and converts back on reading. The default is 0, so the 1 must
    // come from the store.
    EXPECT_EQ(next.firebaseRemoteConfig->GetRemoteConfigValueInt("other", 0), 1);
    EXPECT_FALSE(next.firebaseRemoteConfig->useLocalDefaults);
}

TEST_F(RemoteConfigWiringTest, AReadyClientStartsTheWrapperAtTheFirstUpdateOnce) {
    Write(file, R"({"special_events_enabled": true})");
    // The reverse order of the test above: the client is ready before the manager's first update.
    handler->Initialize();
    ReadingEventCollection events;
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    EXPECT_TRUE(manager->firebaseRemoteConfig->isInitialized());
    // Fetched before the readers' first run, which is not repeated.
    EXPECT_EQ(events.runs, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

}  // namespace

namespace {

// Offline, nothing is fetched or listened for: the values activated at an
// earlier start are activated again and the initialised callbacks still run.
TEST_F(WrapperTest, OfflineNothingIsFetchedAndTheInitialisedCallbacksStillRun) {
    Write(file, R"({"tap_to_skip": true})");
    // Captured by reference below, so the test can change the connection while the wrapper is
    // running.
    bool online = false;
    config.hasNetworkConnection = [&] { return online; };
    Cache(R"({"tap_to_skip": "false"})");
    int initialised = 0;
    config.SetOnRemoteConfigManagerInitialized([&](const auto&) { ++initialised; });
    // The start runs to its end without a connection: the callback is called although nothing is
    // fetched.
    config.Initialize(&app, true, false);
    EXPECT_EQ(initialised, 1);
    bool failed = false;
    // Offline, the failure callback runs before the call returns, so the flag can be checked
    // directly. The completion callback is left empty.
    config.FetchAndActivateValues(
        {}, [&] { failed = true; }, "test");
    EXPECT_TRUE(failed);
    // Back online, a fetch goes through.
    online = true;
    bool completed = false;
    config.FetchAndActivateValues([&] { completed = true; }, {}, "test");
    EXPECT_TRUE(completed);
}

// A file service that records what the wrapper asks of it and answers the
// installation id as the test says.
struct StepsClient : KVTFileRemoteConfigClient {
    using KVTFileRemoteConfigClient::KVTFileRemoteConfigClient;
    // The returned text is the error; an empty one means that the settings were accepted.
    std::string ApplySettings(const KVT::Platform::RemoteConfigSettings& s) override {
        settings.push_back(s);
        return settingsError;
    }
    // Counted apart from ordinary fetches, then served by the same file read.
    bool FetchImmediately() override {
        ++immediateFetches;
        return Fetch();
    }
    // Answers during the call, so the whole start is finished when Initialize returns.
    void GetInstallationId(const TextCallback& onComplete, const TextCallback& onFail) override {
        if (idError.empty())
            onComplete("install-1");
        else
            onFail(idError);
    }
    // Always succeeds, and records whether a fresh token was demanded.
    void GetAuthToken(bool forceRefresh, const TextCallback& onComplete,
                      const TextCallback&) override {
        refreshed = forceRefresh;
        onComplete("token-1");
    }
    std::vector<KVT::Platform::RemoteConfigSettings> settings;
    std::string settingsError, idError;
    int immediateFetches = 0;
    bool refreshed = false;
};
// A wrapper that counts its fetch hooks.
struct HookedConfig : KVTFirebaseRemoteConfig {
    // These hooks replace the base versions without calling them, so a failed start is only noted
    // in the list.
    void OnFetchRequested() override { ++requested; }
    void OnFetchResult() override { ++results; }
    void OnFirebaseRemoteConfigInitFailed(std::string_view reason) override {
        failures.emplace_back(reason);
    }
    int requested = 0, results = 0;
    std::vector<std::string> failures;
};

TEST_F(WrapperTest, TheStartAppliesTheSettingsThenWaitsForTheInstallationId) {
    Write(file, R"({"k": "v"})");
    StepsClient client(file);
    KVTFirebaseApp withSteps{&client};
    HookedConfig started;
    int initialized = 0;
    started.SetOnRemoteConfigManagerInitialized([&](const auto&) { ++initialized; });
    started.Initialize(&withSteps, true, false);
    ASSERT_EQ(client.settings.size(), 1u);
    // The start asks for a timeout of 30 s and a minimum interval of 12 hours, which is 43,200,000
    // ms.
    EXPECT_EQ(client.settings[0].fetchTimeoutInMs, 30000u);
    EXPECT_EQ(client.settings[0].minimumFetchIntervalInMs, 12u * 60 * 60 * 1000);
    EXPECT_TRUE(started.isInitialized());
    EXPECT_EQ(started.firebaseInstallationId(), "install-1");
    EXPECT_EQ(started.firebaseAuthToken(), "token-1");
    // The token was requested with a forced refresh rather than taken from an earlier one.
    EXPECT_TRUE(client.refreshed);
    EXPECT_EQ(initialized, 1);
    // The start makes exactly one fetch, and each request has one result.
    EXPECT_EQ(started.requested, 1);
    EXPECT_EQ(started.results, 1);
    EXPECT_EQ(started.GetRemoteConfigValueString("k", ""), "v");
    // An immediate fetch asks the service past the interval; the new
    // interval reaches the client.
    bool done = false;
    // Goes through FetchImmediately on the client, so the 12-hour interval set above does not hold
    // it back.
    started.FetchAndActivateValuesImmediately([&] { done = true; }, {}, "test");
    EXPECT_TRUE(done);
    EXPECT_EQ(client.immediateFetches, 1);
    EXPECT_EQ(started.requested, 2);
    // The settings are applied again at once, so the last entry carries the new interval.
    started.SetMinimumFetchIntervalInMilliseconds(5000);
    EXPECT_EQ(client.settings.back().minimumFetchIntervalInMs, 5000u);

    // Without settings or without an id the wrapper stays uninitialised.
    const struct {
        const char* settingsError;
        const char* idError;
        const char* reason;
    } failures[] = {
        {"bad", "", "[Firebase] Could not configure remote configuration settings: bad"},
        {"", "offline", "[Firebase] Could not obtain firebase installation id: offline"},
    };
    for (const auto& f : failures) {
        StepsClient failing(file);
        failing.settingsError = f.settingsError;
        failing.idError = f.idError;
        KVTFirebaseApp failingApp{&failing};
        HookedConfig notStarted;
        notStarted.Initialize(&failingApp, true, false);
        EXPECT_FALSE(notStarted.isInitialized()) << f.reason;
        EXPECT_EQ(notStarted.failures, std::vector<std::string>{f.reason});
        // Settings and id both come before the first fetch, so a failure in either leaves the
        // fetch count at zero.
        EXPECT_EQ(notStarted.requested, 0) << "fetched before the id";
    }
}

// The desktop client keeps its installation id in the data folder and holds
// a fetch within the minimum interval to the values fetched before.
TEST_F(WrapperTest, TheDesktopClientKeepsItsIdAndHonoursTheFetchInterval) {
    Write(file, R"({"k": "one"})");
    // Lives outside the block below, so the first client is gone before the second is made and the
    // id can pass between them only through the folder.
    std::string first;
    {
        KVT::Platform::KVTDesktopRemoteConfigClient desktop(file, folder,
                                                            [this] { return seconds; });
        desktop.GetInstallationId([&](const std::string& id) { first = id; }, {});
    }
    // 36 characters is the length of a UUID written with its four hyphens.
    EXPECT_EQ(first.size(), 36u);
    KVT::Platform::KVTDesktopRemoteConfigClient desktop(file, folder, [this] { return seconds; });
    std::string second;
    desktop.GetInstallationId([&](const std::string& id) { second = id; }, {});
    EXPECT_EQ(second, first) << "a new id at the second start";
    // The mask keeps only the bits for group and others. None may be set, so the id file is open
    // to its owner alone.
    EXPECT_EQ(fs::status(folder / desktop.INSTALLATION_ID_FILE_NAME).permissions() &
                  (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    // A timeout of 30 s and a minimum interval of 60 s; the clock of the test counts in seconds.
    // The empty answer means accepted.
    EXPECT_EQ(desktop.ApplySettings({30000, 60000}), "");
    ASSERT_TRUE(desktop.Fetch());
    desktop.Activate();
    Write(file, R"({"k": "two"})");
    seconds += 30;
    // At 30 s the fetch still reports success, but the interval of 60 s has not passed, so the
    // file is not read again and activation brings back the old value.
    ASSERT_TRUE(desktop.Fetch());
    desktop.Activate();
    EXPECT_EQ(desktop.GetValue("k")->text, "one") << "fetched within the interval";
    // Also at 30 s, but this call ignores the interval and reads the new file.
    ASSERT_TRUE(desktop.FetchImmediately());
    desktop.Activate();
    EXPECT_EQ(desktop.GetValue("k")->text, "two");
    Write(file, R"({"k": "three"})");
    // The clock now stands at 91 s, which is 61 s after the immediate fetch and so past the
    // interval even when counted from there.
    seconds += 61;
    ASSERT_TRUE(desktop.Fetch());
    desktop.Activate();
    EXPECT_EQ(desktop.GetValue("k")->text, "three") << "the interval has passed";
}

TEST(FirebaseHandler, ADependencyFailureLeavesTheClientNotReady) {
    using Handler = KVT::Platform::KVTDesktopFirebaseHandler;
    const struct {
        // The check may also throw. The last case expects Initialize to treat this as a failure
        // and not to pass the exception on.
        Handler::DependencyCheck check;
        bool ready;
    } cases[] = {
        {[] { return Handler::DependencyStatus::Available; }, true},
        {[] { return Handler::DependencyStatus::UnavailableMissing; }, false},
        {[]() -> Handler::DependencyStatus { throw std::runtime_error("no library"); }, false}};
    for (const auto& c : cases) {
        // No remote client is needed, as only the outcome of the dependency check matters here.
        Handler handler(nullptr, c.check);
        int told = 0;
        // Added before Initialize. After a failed check the listener is not called, so code
        // waiting for the client does not start.
        handler.AddOnFirebaseInitializedListener([&] { ++told; });
        handler.Initialize();
        EXPECT_EQ(handler.IsFirebaseInitialized(), c.ready);
        EXPECT_EQ(told, c.ready ? 1 : 0);
        // The app object is handed out only when ready, so a null pointer tells callers that the
        // client cannot be used.
        EXPECT_EQ(handler.GetFirebaseApp() != nullptr, c.ready);
    }
}

}  // namespace
