/*
 * Gives each storage test its own folder, settings and recorders, and takes them down again
 * afterwards. SetUp makes the folder first, because the preference file lies in it, and then hooks
 * the recorders into the global log, crash and analytics services. During a test everything
 * reported collects in the fixture's lists, which can be read, searched or emptied. TearDown
 * unhooks them and deletes the folder.
 */
#pragma once
// A clean environment for storage tests: a private temporary folder as the
// app's data folder, a file-backed engine preference store in it, a test
// cipher key, and recorders for every log, crash report and analytics event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/config/KVTAppFolders.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/log/KVTEngineLog.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/prefs/KVTPreferenceStore.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "platform/tests/recorders/RecordingCrashReportClient.h"

namespace StorageTest {

// 8 bytes "TestKey1"; a key for tests only.
inline constexpr const char* kTestKeyHex = "546573744b657931";

class StorageEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so this must be a writable array and not a pointer
        // to a literal.
        char tmpl[] = "/tmp/kvt_storage_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        folder = tmpl;

        KVT::Platform::KVTAppConfiguration config;
        config.SetString(KVT::Platform::KVTAppConfiguration::SAVE_STORE_CIPHER_KEY, kTestKeyHex);
        KVT::Platform::KVTAppConfiguration::Install(config);
        KVT::Platform::KVTAppFolders::SetPersistentDataPath(folder);
        KVT::Platform::KVTAppFolders::SetPackageIdentifier("com.example.storagetest");
        // This needs the folder set above, as the path of the preference file is built from it.
        ReopenEnginePrefs();

        // The fixture shares ownership with the handler, so that tests can read the recorded
        // reports.
        crash = std::make_shared<KVT::Platform::RecordingCrashReportClient>();
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(crash);
        // The sink gets only a view of the line, so a string copy is stored that outlives the
        // call.
        KVT::Platform::SetEngineLogSink(
            [this](std::string_view l) { engineLines.emplace_back(l); });
        // The id is kept because TearDown needs it to remove the listener.
        errorId = KVT::Common::KVTLogger::AddErrorListener(
            [this](const std::string& t) { errors.push_back(t); });
        warningId = KVT::Common::KVTLogger::AddWarningListener(
            [this](const std::string& t) { warnings.push_back(t); });
        analytics = std::make_unique<KVT::Platform::RecordingAnalyticsManager>();
        KVT::Platform::KVTIAnalyticsManager::SetInstance(analytics.get());
    }

    void TearDown() override {
        analytics.reset();
        // The listeners and the sink capture this fixture, so they must be gone before it is
        // destroyed.
        KVT::Common::KVTLogger::RemoveErrorListener(errorId);
        KVT::Common::KVTLogger::RemoveWarningListener(warningId);
        KVT::Platform::SetEngineLogSink({});
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
        // An empty configuration takes the test key out of the global settings.
        KVT::Platform::KVTAppConfiguration::Install({});
        KVT::Platform::KVTAppFolders::SetPersistentDataPath("");
        KVT::Platform::KVTAppFolders::SetPackageIdentifier("");
        std::error_code ec;
        // With an error code a failed deletion does not throw, so it can't fail the test.
        std::filesystem::remove_all(folder, ec);
    }

    // A new engine preference store read from its file, as after a restart.
    void ReopenEnginePrefs() {
        // The file name is fixed but the folder is new for each test, so no test sees the
        // preferences of another.
        KVT::Platform::KVTEnginePreferences::Install(
            std::make_shared<KVT::Platform::KVTPreferenceStore>(folder + "/engine_prefs.txt"));
    }
    // Looks up the installed store on each call. A reference taken before ReopenEnginePrefs
    // belongs to the store that was replaced, so ask again afterwards.
    KVT::Platform::KVTIPreferenceStore& EnginePrefs() {
        return KVT::Platform::KVTEnginePreferences::Get();
    }

    // The failure types sent as "load_save_failed" events, in order.
    std::vector<std::string> FailureTypes() const {
        std::vector<std::string> types;
        for (const auto& e : analytics->events) {
            if (e.name != "load_save_failed") continue;
            auto it = e.parameters.find("load_save_fail_type");
            // An event without the type still adds an empty entry, so the number of entries equals
            // the number of failures sent.
            types.push_back(it == e.parameters.end() ? std::string() : it->second);
        }
        return types;
    }
    // Empties the records but leaves the listeners in place, so a test can drop the noise of its
    // preparation and check only what follows.
    void ClearRecords() {
        analytics->events.clear();
        errors.clear();
        warnings.clear();
        engineLines.clear();
        crash->breadcrumbs.clear();
        crash->reports.clear();
    }
    // Everything that left the app through a log, report or event.
    std::string AllLoggedText() const {
        // The text is grouped by kind of record and not by time, so it suits searches for a word
        // that must or must not appear, not checks of order.
        std::string all;
        for (const auto& s : errors) all += s + "\n";
        for (const auto& s : warnings) all += s + "\n";
        for (const auto& s : engineLines) all += s + "\n";
        for (const auto& s : crash->breadcrumbs) all += s + "\n";
        for (const auto& r : crash->reports) all += r.typeName + " " + r.message + "\n";
        for (const auto& e : analytics->events) {
            // Only the parameters of an event are added, not its name.
            for (const auto& [k, v] : e.parameters) all += k + "=" + v + "\n";
        }
        return all;
    }

    std::string folder;
    std::shared_ptr<KVT::Platform::RecordingCrashReportClient> crash;
    std::unique_ptr<KVT::Platform::RecordingAnalyticsManager> analytics;
    std::vector<std::string> errors, warnings, engineLines;
    KVT::Common::KVTLogger::ListenerId errorId = 0, warningId = 0;
};

}  // namespace StorageTest
