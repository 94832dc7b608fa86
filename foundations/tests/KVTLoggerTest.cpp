/*
 * Checks where the logger sends each kind of message: the engine log sink, the crash-report client
 * and the registered listeners. The fixture installs a recording client and a sink that write to
 * its own members, so a test logs something and then compares those members with what its
 * listeners heard. Sink and client are set through static calls and outlast a test, so TearDown
 * has to clear them. Listeners are removed by id inside the test, before the vectors they refer to
 * go out of scope.
 */
#include "foundations/logging/KVTLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/log/KVTEngineLog.h"
#include "platform/tests/recorders/RecordingCrashReportClient.h"

using KVT::Common::KVTLogger;
using KVT::Platform::KVTFirebaseCrashlyticsHandler;
using KVT::Platform::RecordingCrashReportClient;

namespace {

struct LoggerCapture : ::testing::Test {
    void SetUp() override {
        crash = std::make_shared<RecordingCrashReportClient>();
        // Setting a client makes the facade deliver the items it held while there was none, so
        // this has to come before the reset below; in the other order those items would count in
        // the test.
        KVTFirebaseCrashlyticsHandler::SetClient(crash);
        // Drop whatever earlier tests left pending before a client was ready.
        *crash = RecordingCrashReportClient();
        KVT::Platform::SetEngineLogSink([this](std::string_view l) { engine.emplace_back(l); });
    }
    // The sink holds a pointer to this fixture, which gtest destroys after the test. Left
    // installed, the next log line would write into a dead object.
    void TearDown() override {
        KVT::Platform::SetEngineLogSink({});
        KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
    }
    std::shared_ptr<RecordingCrashReportClient> crash;
    std::vector<std::string> engine;
};

}  // namespace

TEST_F(LoggerCapture, ErrorTextIsLiteralAndGoesToAllThreePlaces) {
    std::vector<std::string> heard;
    auto id = KVTLogger::AddErrorListener([&](const std::string& t) { heard.push_back(t); });
    // LogError takes its text literally, so {0} and the lone brace pass through; only the Format
    // calls fill placeholders.
    KVTLogger::LogError("odd {0} and { brace");
    KVTLogger::RemoveErrorListener(id);
    KVTLogger::LogError("after removal");

    // Two engine lines and two breadcrumbs but one heard text, because the second message came
    // after the listener was removed. The engine line carries no prefix, while the breadcrumb and
    // the listener text do.
    ASSERT_EQ(engine.size(), 2u);
    EXPECT_EQ(engine[0], "odd {0} and { brace");
    ASSERT_EQ(crash->breadcrumbs.size(), 2u);
    EXPECT_EQ(crash->breadcrumbs[0], "[QVError] odd {0} and { brace");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "[QVError] odd {0} and { brace");
}

TEST_F(LoggerCapture, WarningWritesNoEngineLine) {
    std::vector<std::string> heard;
    auto id = KVTLogger::AddWarningListener([&](const std::string& t) { heard.push_back(t); });
    KVTLogger::LogWarning("careful");
    KVTLogger::RemoveWarningListener(id);
    // A warning reaches the breadcrumbs and the listeners only. Its listeners get the bare text,
    // unlike error listeners, which see the prefix.
    EXPECT_TRUE(engine.empty());
    ASSERT_EQ(crash->breadcrumbs.size(), 1u);
    EXPECT_EQ(crash->breadcrumbs[0], "[Warning] careful");
    EXPECT_EQ(heard, std::vector<std::string>{"careful"});
}

TEST_F(LoggerCapture, WarningFormatFillsPlaceholdersAndReachesListeners) {
    std::vector<std::string> heard;
    auto id = KVTLogger::AddWarningListener([&](const std::string& t) { heard.push_back(t); });
    KVTLogger::LogWarningFormat("Key {0} missing in {1}", 7, std::string("table"));
    KVTLogger::RemoveWarningListener(id);
    EXPECT_TRUE(engine.empty());
    ASSERT_EQ(crash->breadcrumbs.size(), 1u);
    EXPECT_EQ(crash->breadcrumbs[0], "[Warning] Key 7 missing in table");
    EXPECT_EQ(heard, std::vector<std::string>{"Key 7 missing in table"});
}

TEST_F(LoggerCapture, ErrorFormatFillsPlaceholders) {
    KVTLogger::LogErrorFormat("Index {0} and {1}", 3, std::string("x"));
    ASSERT_EQ(engine.size(), 1u);
    EXPECT_EQ(engine[0], "Index 3 and x");
}

TEST_F(LoggerCapture, ExceptionWithoutInnerGivesOnlyTheReport) {
    std::vector<std::string> messages;
    auto id = KVTLogger::AddExceptionListener(
        [&](const KVTLogger::QVException& e) { messages.push_back(e.Message); });
    std::runtime_error err("disk full");
    // The flag asks for inner exceptions to be logged as well. A plain runtime_error has none, so
    // a single engine line results.
    KVTLogger::LogException("SaveFailed", "Could not write", &err, true);
    KVTLogger::RemoveExceptionListener(id);

    ASSERT_EQ(crash->reports.size(), 1u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "std::runtime_error : disk full : SaveFailed : Could not write");
    ASSERT_EQ(engine.size(), 1u);  // only the report line of the wrapper
    // With position 0, rfind can match only at the very start, so this is a prefix test; whatever
    // follows the second line is left open.
    EXPECT_EQ(engine[0].rfind("[QVException] SaveFailed : Could not write:\n"
                              "std::runtime_error : disk full\n",
                              0),
              0u);
}

TEST_F(LoggerCapture, InnerExceptionChainIsCappedAtTen) {
    // Twelve nested levels give ten inner texts.
    std::exception_ptr caught;
    try {
        try {
            throw std::runtime_error("level 0");
        } catch (...) {
            std::exception_ptr p = std::current_exception();
            // Each pass rethrows the chain so far and throws a new error around it. At the end
            // level 12 is outermost, with twelve inner levels, 11 down to 0, beneath it.
            for (int i = 1; i <= 12; ++i) {
                try {
                    try {
                        std::rethrow_exception(p);
                    } catch (...) {
                        std::throw_with_nested(std::runtime_error("level " + std::to_string(i)));
                    }
                } catch (...) {
                    p = std::current_exception();
                }
            }
            std::rethrow_exception(p);
        }
    } catch (const std::exception& e) {
        KVTLogger::LogException("Outer", "Nested", &e, true);
        engine.clear();
        crash->breadcrumbs.clear();
        // With the flag false the inner texts are left out and only the report line remains. The
        // engine list is cleared between calls so that each count covers one call.
        KVTLogger::LogException("Outer", "Nested", &e, false);
        EXPECT_EQ(engine.size(), 1u);
        engine.clear();
        KVTLogger::LogException("Outer", "Nested", &e, true);
    }
    // 10 inner texts (each logged as an error too) plus the report line.
    EXPECT_EQ(engine.size(), 11u);
}

TEST_F(LoggerCapture, CrashFacadeKeepsItemsUntilReady) {
    // SetUp has already installed a client, so it is taken away first to get back to the state
    // before one is ready. Both items are then held until the late client is set, which receives
    // them at once.
    KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
    KVTLogger::LogToCrashReporter("early one");
    KVTLogger::LogToCrashReporterCustomException("early report");
    auto late = std::make_shared<RecordingCrashReportClient>();
    KVTFirebaseCrashlyticsHandler::SetClient(late);
    ASSERT_EQ(late->breadcrumbs.size(), 1u);
    EXPECT_EQ(late->breadcrumbs[0], "early one");
    ASSERT_EQ(late->reports.size(), 1u);
    EXPECT_EQ(late->reports[0].message, "early report");
}

TEST(LoggerSwitchedOff, HistoryCallsChangeNothing) {
    std::vector<KVTLogger::LogHistoryItem> list;
    KVTLogger::Log("hi");
    KVTLogger::ClearLog();
    KVTLogger::FillListWithHistory(255, list, 10, true);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(KVTLogger::HISTORY_COUNT, 50);
}
