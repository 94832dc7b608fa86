// The platform's start-up services: the maker's event-service manager (once
// per process, country and session from its client) and its control, with the desktop
// client's locale reading, and the app-set id provider over the Android
// plug-in, with the desktop plug-in's id kept across starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/android/KVTAndroidBridge.h"
#include "platform/android/KVTDesktopAndroidPlugin.h"
#include "platform/events/KVTDesktopQVESClient.h"
#include "platform/events/QVESControl.h"
#include "platform/events/QVESManager.h"
#include "platform/tests/recorders/RecordingAndroidPlugin.h"
#include "platform/tests/recorders/RecordingQVESClient.h"

namespace {

using KVT::Platform::Android::KVTAndroidBridge;
using KVT::Platform::Events::KVTDesktopQVESClient;
using KVT::Platform::Events::QVESControl;
using KVT::Platform::Events::QVESManager;
using KVT::Platform::Events::RecordingQVESClient;

// Runs the shared manager over recording clients. Clients come and go with the manager, while
// `answers` stays in the fixture: it supplies their replies and collects their calls, so a test
// can read it after a client is gone.
class QVESManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Another test may have left the manager started, and a started manager ignores
        // Initialize.
        QVESManager::instance().Reset();
        QVESManager::instance().SetClientFactory(
            [this] { return std::make_unique<RecordingQVESClient>(answers); });
    }
    void TearDown() override {
        // Reset comes while `answers` is still alive, as the manager's client works on it.
        QVESManager::instance().Reset();
        QVESManager::instance().SetClientFactory(nullptr);
    }
    RecordingQVESClient::Answers answers;
};

TEST_F(QVESManagerTest, StartsOnceAndAnswersOnlyOnceStarted) {
    auto& events = QVESManager::instance();
    // Set before the start, so the empty country below comes from the manager being stopped and
    // not from a client with nothing to say.
    answers.countryCode = "DE";
    EXPECT_FALSE(events.isInitialized());
    EXPECT_EQ(events.GetCountryISOCode(), "");
    EXPECT_EQ(events.GetQVESSessionID(), "");

    events.Initialize("Rummy", true);
    EXPECT_TRUE(events.isInitialized());
    EXPECT_TRUE(events.AnalyticsCurrentlyEnabled());
    EXPECT_EQ(events.GetCountryISOCode(), "DE");
    EXPECT_EQ(events.GetQVESSessionID(), "session-1");
    ASSERT_EQ(answers.starts.size(), 1u);
    // A start is recorded as database, table and application name, joined by commas.
    EXPECT_EQ(answers.starts[0], "database," + std::string(QVESManager::QVES_TABLE) + ",Rummy");

    // A second start changes nothing, not even the session switch.
    events.Initialize("Other", false);
    EXPECT_EQ(answers.starts.size(), 1u);
    EXPECT_TRUE(events.AnalyticsCurrentlyEnabled());
    EXPECT_EQ(events.applicationName(), "Rummy");
}

// The control tells its client the package's version as it is made, is the
// instance while it is the last one made, and passes each call on as it is.
TEST_F(QVESManagerTest, TheControlPassesEachCallToItsClient) {
    answers.qvid = "q-1";
    answers.countryCode = "FR";
    answers.autoUploads = true;
    // This control is built directly around a client, without the manager's factory.
    auto control = std::make_unique<QVESControl>(std::make_unique<RecordingQVESClient>(answers));
    EXPECT_EQ(QVESControl::GetInstance(), control.get());
    EXPECT_EQ(answers.calls, (std::vector<std::string>{"SetQVESVersion(1.0.0.120)"}));
    // Each row pairs an operation with the text the recording client notes for it. Rows that ask
    // something also check that the client's reply comes back unchanged.
    const struct {
        std::function<void()> operation;
        const char* call;
    } table[] = {
        {[&] { control->SetEndpoint("https://h/tracking-td/v2"); },
         "SetEndpoint(https://h/tracking-td/v2)"},
        {[&] { control->SetLogging(true); }, "SetLogging(true)"},
        {[&] { control->EnableAutoUploadEvents(50); }, "EnableAutoUploadEvents(50)"},
        {[&] { EXPECT_TRUE(control->IsAutoUploadEventsEnabled()); }, "IsAutoUploadEventsEnabled()"},
        {[&] { control->InitQVES("db", "t", "Rummy", QVESManager::instance()); },
         "InitQVES(db,t,Rummy)"},
        {[&] { EXPECT_EQ(control->GetSessionID(), "session-1"); }, "GetSessionID()"},
        {[&] { EXPECT_EQ(control->GetQVID(), "q-1"); }, "GetQVID()"},
        {[&] { EXPECT_EQ(control->GetCountryISOCode(), "FR"); }, "GetCountryISOCode()"},
        {[&] { control->AddEvent(R"({"a":1})", "t"); }, R"(AddEvent({"a":1},t))"},
        {[&] { control->UploadEvents(); }, "UploadEvents()"},
    };
    for (const auto& row : table) {
        // With the list emptied first, comparing the whole of it also rules out additional calls.
        answers.calls.clear();
        row.operation();
        EXPECT_EQ(answers.calls, (std::vector<std::string>{row.call}));
    }
    // The InitQVES row passed the manager as listener, and it must arrive as the same object.
    EXPECT_EQ(answers.listener, &QVESManager::instance());
    // The instance is the control made last, and none once that one is gone.
    auto later = std::make_unique<QVESControl>(std::make_unique<RecordingQVESClient>(answers));
    // The older control is destroyed first, to show that its end does not unregister the newer
    // one.
    control.reset();
    EXPECT_EQ(QVESControl::GetInstance(), later.get());
    later.reset();
    EXPECT_EQ(QVESControl::GetInstance(), nullptr);
    // A control needs a client and refuses to be built from null.
    EXPECT_THROW(QVESControl(nullptr), std::invalid_argument);
}

// The start makes the control, which tells the version, then sets the
// endpoint and starts the client with the manager as its listener. A client
// that refuses to start leaves the manager stopped and without a control.
TEST_F(QVESManagerTest, TheStartMakesTheControlAndListensToTheClient) {
    auto& events = QVESManager::instance();
    EXPECT_EQ(events.control(), nullptr);
    // The host must be in place before Initialize, which turns it into the full endpoint address.
    events.SetEndpointHost("events.example");
    events.Initialize("Rummy", true);
    // The endpoint has already been sent by now, so changing the host affects only later starts of
    // the shared manager.
    events.SetEndpointHost("");
    ASSERT_NE(events.control(), nullptr);
    EXPECT_EQ(QVESControl::GetInstance(), events.control());
    // Comparing the whole list fixes the order too: version, endpoint, then start.
    EXPECT_EQ(answers.calls,
              (std::vector<std::string>{
                  "SetQVESVersion(1.0.0.120)", "SetEndpoint(https://events.example/tracking-td/v2)",
                  "InitQVES(database," + std::string(QVESManager::QVES_TABLE) + ",Rummy)"}));
    EXPECT_EQ(answers.listener, &events);

    // A client that fails at the last step of a start, when the control already exists, which
    // makes it a test of the clean-up.
    struct Refusing : RecordingQVESClient {
        using RecordingQVESClient::RecordingQVESClient;
        void InitQVES(std::string_view, std::string_view, std::string_view,
                      KVT::Platform::Events::IQVESListener&) override {
            throw std::invalid_argument("listener");
        }
    };
    // Without this the manager would still be started and Initialize would return without trying
    // the new client.
    events.Reset();
    events.SetClientFactory([this] { return std::make_unique<Refusing>(answers); });
    EXPECT_THROW(events.Initialize("Rummy", true), std::invalid_argument);
    EXPECT_FALSE(events.isInitialized());
    // Both ways of reaching the control are checked, the manager's own and the static one, since a
    // failed start must clear the two together.
    EXPECT_EQ(events.control(), nullptr);
    EXPECT_EQ(QVESControl::GetInstance(), nullptr);
}

TEST_F(QVESManagerTest, AnEmptyNameIsRefusedAndLeavesItStopped) {
    EXPECT_THROW(QVESManager::instance().Initialize("", true), std::invalid_argument);
    EXPECT_FALSE(QVESManager::instance().isInitialized());
    // The name is checked before any client is asked to start.
    EXPECT_TRUE(answers.starts.empty());
}

TEST_F(QVESManagerTest, TheDesktopClientDrawsAFreshSessionEachRun) {
    // Without a factory the manager falls back to the desktop client, in place of the recorder
    // from SetUp.
    QVESManager::instance().SetClientFactory(nullptr);
    QVESManager::instance().Initialize("Rummy", false);
    const std::string first = QVESManager::instance().GetQVESSessionID();
    // 32 hex digits and 4 hyphens make 36. Index 14 follows 8 digits, a hyphen, 4 digits and
    // another hyphen, which is where a UUID keeps its version.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[14], '4');  // a version-4 id
    // Reset stands in for ending the process, so the next Initialize counts as a new run.
    QVESManager::instance().Reset();
    QVESManager::instance().Initialize("Rummy", false);
    EXPECT_NE(QVESManager::instance().GetQVESSessionID(), first);
}

// The client takes its variables through a function, so the table decides what is set and the
// machine's own locale plays no part.
TEST(KVTDesktopQVESClient, CountryComesFromTheFirstSetLocaleVariable) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string country;
    };
    // LC_ALL is tried first, then LC_MESSAGES, then LANG, and an empty value counts as not set.
    // The country is the part after the underscore and before any "." or "@", in upper case:
    // "de_de@euro" gives "DE". Names without such a part, or with digits as in "es_419", give an
    // empty country.
    const Case cases[] = {
        {{{"LANG", "en_US.UTF-8"}}, "US"},
        {{{"LANG", "de_de@euro"}}, "DE"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_GB"}, {"LANG", "en_US"}}, "FR"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_GB"}, {"LANG", "en_US"}}, "GB"},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "en"}}, ""},
        {{{"LANG", "es_419.UTF-8"}}, ""},  // a region that is not a country
        {{}, ""},
    };
    for (const auto& c : cases) {
        KVTDesktopQVESClient client([&c](const char* name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            // A variable that is absent and one that is set but empty reach the client as
            // different answers; both have to lead on to the next name.
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        });
        EXPECT_EQ(client.GetCountryISOCode(), c.country) << c.env.size();
    }
}

// Here the folder is the install: as long as it stays the id stays, and once it is deleted and
// made again a new id must be drawn.
TEST(DesktopAppSetId, TheDesktopIdLastsAsLongAsTheInstall) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("rummy-app-set-id-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The seed may repeat from run to run, and an id left by an earlier one would be taken for
    // this install's.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Builds a new plug-in on every call, as a new start of the app would, so nothing held by the
    // previous object can supply the id. The callbacks fill local variables that are read straight
    // afterwards, which requires the answer to arrive before GetAppSetIdInfo returns.
    auto ask = [&folder] {
        KVT::Platform::Android::KVTDesktopAndroidPlugin plugin({}, folder.string(), "");
        std::string id;
        int scope = 0;
        plugin.GetAppSetIdInfo(
            [&](std::string i, int s) {
                id = std::move(i);
                scope = s;
            },
            [] { ADD_FAILURE() << "no id"; });
        EXPECT_EQ(scope, 1);
        return id;
    };
    const std::string first = ask();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(ask(), first) << "a later start of the same install";
    // Deleting the folder takes the stored id with it, and an empty one is put back for the
    // plug-in to use.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    EXPECT_NE(ask(), first) << "a new install";
    std::filesystem::remove_all(folder);
}

}  // namespace
