// The install referrer: decoded and lower-cased, retried only for the
// service's retryable answers (three attempts within a minute), kept after a
// final failure, and handed to one receiver once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/services/KVTAndroidInstallReferrer.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using KVT::Common::KVTAndroidInstallReferrer;
using KVT::Common::KVTAndroidInstallReferrerCB;

// A plug-in that answers every request with the same code and details.
struct FakePlugin {
    int code = 0;
    std::optional<std::string> details;
    int requests = 0;
    // The answer arrives before the request returns, so a whole chain of retries runs inside one
    // DoFirstUpdate call. The lambda captures this, so the plug-in must outlive the reader that
    // holds the request.
    KVTAndroidInstallReferrer::PluginRequest Request() {
        return [this](KVTAndroidInstallReferrerCB cb) {
            ++requests;
            cb.OnInstallReferrerDataReceived(details, code, "answer");
        };
    }
};

TEST(InstallReferrer, AReferrerIsKeptDecodedInLowerCaseAndHandedOverOnce) {
    // %3D decodes to = and %26 to &, which gives utm_source=X&c=Spring before lower-casing.
    FakePlugin plugin{0, std::string("utm_source%3DX%26c%3DSpring")};
    KVTAndroidInstallReferrer reader(plugin.Request());
    std::vector<std::string> received;
    // Registered before the request, so it is called as soon as the answer arrives.
    reader.WaitForInstallReferrerData([&](const std::string& r) { received.push_back(r); });
    reader.DoFirstUpdate();
    ASSERT_TRUE(reader.installReferrerString);
    EXPECT_EQ(*reader.installReferrerString, "utm_source=x&c=spring");
    EXPECT_EQ(received, std::vector<std::string>{"utm_source=x&c=spring"});
    EXPECT_TRUE(reader.installReferrerConsumed);
    // The referrer is already consumed, so this second receiver is not called and the count stays
    // at one.
    reader.WaitForInstallReferrerData([&](const std::string& r) { received.push_back(r); });
    EXPECT_EQ(received.size(), 1u);
    // A kept referrer stops a further update from asking the plug-in again.
    reader.DoFirstUpdate();
    EXPECT_EQ(plugin.requests, 1);
}

TEST(InstallReferrer, RetriesOnlyRetryableAnswersAndKeepsAFinalFailure) {
    struct Case {
        int code;
        int attempts;
        // Empty optional: nothing was kept. Empty string: a final failure was kept as the result.
        std::optional<std::string> kept;
    };
    for (const Case& c : {Case{1, 3, std::nullopt}, Case{-1, 3, std::nullopt},
                          Case{2, 1, std::string()}, Case{3, 1, std::string()}}) {
        SCOPED_TRACE(c.code);
        FakePlugin plugin{c.code, std::nullopt};
        KVTAndroidInstallReferrer reader(plugin.Request());
        int received = 0;
        reader.WaitForInstallReferrerData([&](const std::string&) { ++received; });
        reader.DoFirstUpdate();
        EXPECT_EQ(plugin.requests, c.attempts);
        EXPECT_EQ(reader.installReferrerString, c.kept);
        // A final failure is handed over too, as an empty string, so the receiver does not wait
        // forever.
        EXPECT_EQ(received, c.kept ? 1 : 0);
        EXPECT_EQ(reader.HasReceivedReferrerData(), c.kept.has_value());
    }
}

TEST(InstallReferrer, RetriesStopAMinuteAfterTheFirstAttempt) {
    FakePlugin plugin{1, std::nullopt};
    KVTAndroidInstallReferrer reader(plugin.Request());
    KVT::System::DateTime now = KVT::System::DateTime(2026, 1, 1);
    // Reading the clock moves it on by 45 s. The retry at 45 s still falls within the minute,
    // while the next one, at 90 s, does not, so two requests are made instead of three.
    reader.utcNow = [&] {
        const auto t = now;
        now = now.Add(KVT::System::TimeSpan::FromSeconds(45));  // each answer takes 45 s
        return t;
    };
    reader.DoFirstUpdate();
    EXPECT_EQ(plugin.requests, 2);
    EXPECT_FALSE(reader.installReferrerString);
}

TEST(InstallReferrer, TheStoredValuesComeBack) {
    FakePlugin plugin{2, std::nullopt};
    KVTAndroidInstallReferrer reader(plugin.Request());
    // Code 2 is a final failure, so what gets stored below is an empty referrer. Loading must tell
    // it apart from no answer at all, or the second reader would ask again.
    reader.DoFirstUpdate();
    KVT::Common::KVTDictionaryStorage store;
    reader.SaveMyData(store);
    KVTAndroidInstallReferrer again(plugin.Request());
    again.LoadMyData(store);
    EXPECT_TRUE(again.HasReceivedReferrerData());
    again.DoFirstUpdate();
    EXPECT_EQ(plugin.requests, 1);  // a later start does not ask again
}

}  // namespace
