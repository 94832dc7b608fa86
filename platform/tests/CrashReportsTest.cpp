// The crash-report facade's held-back data and its flush order, and the
// desktop crash client's file.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/crash/KVTDesktopCrashReportClient.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/tests/recorders/RecordingCrashReportClient.h"

namespace KVT::Platform {
namespace {

// The handler's client and held data are static and carry over from test to test. Each test
// therefore starts with no client, so that its first calls are held back.
struct CrashReports : ::testing::Test {
    void SetUp() override { KVTFirebaseCrashlyticsHandler::SetClient(nullptr); }
    void TearDown() override {
        // Setting a client flushes what is held, so the order is detach, attach a throwaway client
        // to drain the rest, then detach again. Without the drain, leftovers would turn up in the
        // next test's client.
        KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
        // Whatever a test left held back goes to a throwaway client.
        KVTFirebaseCrashlyticsHandler::SetClient(std::make_shared<RecordingCrashReportClient>());
        KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
    }
};

TEST_F(CrashReports, HeldLinesGoFirstThenReportsThenTheLastValueOfEachKey) {
    // No client is set yet, so this value and the calls after it are held.
    KVTFirebaseCrashlyticsHandler::SetCustomKey("QVID", "old");
    KVTFirebaseCrashlyticsHandler::LogException({"std::runtime_error", "boom", ""});
    KVTFirebaseCrashlyticsHandler::Log("[Analytics] Start");
    KVTFirebaseCrashlyticsHandler::SetCustomKey("QVID", "new");
    KVTFirebaseCrashlyticsHandler::Log("[Analytics] RoundDealt");
    auto client = std::make_shared<RecordingCrashReportClient>();
    KVTFirebaseCrashlyticsHandler::OnFirebaseInitialized(client);
    EXPECT_EQ(client->breadcrumbs,
              (std::vector<std::string>{"[Analytics] Start", "[Analytics] RoundDealt"}));
    ASSERT_EQ(client->reports.size(), 1u);
    EXPECT_EQ(client->reports[0].message, "boom");
    // "old" never reaches the client: a held key keeps just its latest value, whereas held lines
    // are all passed on in order.
    EXPECT_EQ(client->customKeys,
              (std::vector<std::pair<std::string, std::string>>{{"QVID", "new"}}));
    // From then on everything goes straight through.
    KVTFirebaseCrashlyticsHandler::Log("later");
    EXPECT_EQ(client->breadcrumbs.back(), "later");
}

TEST_F(CrashReports, HeldLinesAreBounded) {
    // Two more lines than fit are logged. The oldest, "0" and "1", are dropped, so the first one
    // delivered is "2".
    for (std::size_t i = 0; i < KVTFirebaseCrashlyticsHandler::MAX_PENDING + 2; ++i)
        KVTFirebaseCrashlyticsHandler::Log(std::to_string(i));
    auto client = std::make_shared<RecordingCrashReportClient>();
    KVTFirebaseCrashlyticsHandler::SetClient(client);
    ASSERT_EQ(client->breadcrumbs.size(), KVTFirebaseCrashlyticsHandler::MAX_PENDING);
    EXPECT_EQ(client->breadcrumbs.front(), "2");
}

TEST_F(CrashReports, TheDesktopClientWritesOneLineAnItem) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("rummy-crash-" + std::to_string(::getpid()) + ".log");
    // The comparison below covers the whole file, so leftovers from an earlier process with the
    // same id could spoil it.
    std::filesystem::remove(file);
    {
        auto client = std::make_shared<KVTDesktopCrashReportClient>(file);
        // Logged before the client is attached, so it is held, and it lands in the file after the
        // "collection: on" line.
        KVTFirebaseCrashlyticsHandler::Log("[Analytics] Start");
        KVTFirebaseCrashlyticsHandler::OnFirebaseInitialized(client);
        // The line break in the message becomes a space to keep the report on one line, while each
        // stack line goes on its own line, indented by four spaces.
        KVTFirebaseCrashlyticsHandler::LogException({"Error", "two\nlines", "at a\nat b"});
        KVTFirebaseCrashlyticsHandler::SetCustomKey("customer_info", "x");
        // The handler shares ownership of the client, so it has to let go here for the client to
        // end with this scope, before the file is read.
        KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
    }
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text,
              "collection: on\nlog: [Analytics] Start\nreport: Error: two lines\n    at a\n    at "
              "b\nkey: customer_info = x\n");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace KVT::Platform
