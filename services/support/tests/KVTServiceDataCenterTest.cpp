// The support catalogue: which entries reach which channel, the conditional
// entries decided at build time, the values computed at every retrieval,
// the custom-photo id, the tags and the duplicate-title check.
#include "services/support/KVTServiceDataCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTCulture.h"
#include "platform/android/KVTIAndroidCallBridge.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"

namespace {

using KVT::Common::KVTServiceDataCenter;
using KVT::System::DateTime;

// Checks the support catalogue by building centers from callback sets and reading both channels
// back. BaseSources() fixes the clock at noon on 10 March 2025 with the install exactly seven days
// earlier; a test copies it, adds the callbacks it cares about and only then constructs the
// center, since the set of entries is settled at construction. Lines(), Titles() and Has() take
// the e-mail body apart again, while helpdesk data is looked up by title. The last test goes
// through the process-wide Android bridge instead and has to put it back.
KVTServiceDataCenter::Sources BaseSources() {
    KVTServiceDataCenter::Sources s;
    s.now = [] { return DateTime(2025, 3, 10, 12, 0, 0); };
    s.freshInstallDateTime = [] { return DateTime(2025, 3, 3, 12, 0, 0); };
    s.numGamesEverStarted = [] { return 12; };
    s.isAudioEnabled = [] { return true; };
    s.currentDeal = [] { return std::string("deal 1"); };
    s.appIdentifier = [] { return std::string("com.example.rummy"); };
    return s;
}

// Each line must end in a newline to be counted: text after the last one is dropped, so "a\nb"
// gives only "a", and an empty body gives no lines.
std::vector<std::string> Lines(const std::string& body) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = body.find('\n', start)) != std::string::npos; start = at + 1)
        lines.push_back(body.substr(start, at - start));
    return lines;
}

// Cuts at the first " : ", so a value may contain the separator itself. A line without it is kept
// whole, because find returns npos and substr then takes everything.
std::vector<std::string> Titles(const std::string& body) {
    std::vector<std::string> titles;
    for (const auto& l : Lines(body)) titles.push_back(l.substr(0, l.find(" : ")));
    return titles;
}

bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(ServiceDataCenter, EachChannelGetsItsEntries) {
    KVTServiceDataCenter center(BaseSources());
    const auto email = Titles(center.RetrieveEmailData());
    const auto helpdesk = center.RetrieveHelpshiftData();
    EXPECT_FALSE(Has(email, "tags"));
    EXPECT_TRUE(helpdesk.count("tags"));
    for (const char* emailOnly :
         {"Language", "App Identifier", "Android Version", "Device Model"}) {
        EXPECT_TRUE(Has(email, emailOnly)) << emailOnly;
        EXPECT_FALSE(helpdesk.count(emailOnly)) << emailOnly;
    }
    // Every other entry is in both.
    for (const auto& e : center.serviceData())
        if (e.title != "tags" && e.title != "Language" && e.title != "App Identifier" &&
            e.title != "Android Version" && e.title != "Device Model") {
            EXPECT_TRUE(Has(email, e.title)) << e.title;
            EXPECT_TRUE(helpdesk.count(e.title)) << e.title;
        }
    // The body is sorted by title, one "title : value" line each.
    auto sorted = email;
    // Sorts a copy with the culture's comparison, not by bytes. The sort is stable so that titles
    // comparing equal keep the body's order and can't make the equality check fail.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return KVT::Common::KVTCulture::Current().Compare(a, b) < 0;
    });
    EXPECT_EQ(email, sorted);
    EXPECT_TRUE(Has(Lines(center.RetrieveEmailData()), "App Identifier : com.example.rummy"));
    // Without ad manager, event service or A/B test manager: "N/A".
    EXPECT_EQ(helpdesk.at("Ad Control Version"), "N/A");
    EXPECT_EQ(helpdesk.at("QVES Session ID"), "N/A");
    EXPECT_EQ(helpdesk.at("AB TEST 1"), "N/A");
    EXPECT_EQ(helpdesk.at("Store"), "Google");
    // The install date is written with two-digit day and month, a four-digit year and slashes,
    // without the time of day.
    EXPECT_EQ(helpdesk.at("Install Date"), "03/03/2025");
}

TEST(ServiceDataCenter, ConditionalEntriesAreDecidedWhenBuiltAndValuesWhenRead) {
    auto sources = BaseSources();
    // The callbacks hold these two locals by reference, so assigning them later changes what the
    // center reads. They are declared before the center and so outlive it.
    bool darkMode = false;
    std::string deal = "deal 1";
    // Availability decides whether the "Dark Mode" entry exists at all; isDarkModeEnabled only
    // supplies its value.
    sources.isDarkModeAvailable = [] { return true; };
    sources.isDarkModeEnabled = [&darkMode] { return darkMode; };
    sources.currentDeal = [&deal] { return deal; };
    sources.cardBackId = [] { return KVTServiceDataCenter::CUSTOM_PHOTO_ID; };
    sources.backgroundId = [] { return 7; };
    KVTServiceDataCenter center(sources);
    auto first = center.RetrieveHelpshiftData();
    EXPECT_EQ(first.at("Dark Mode"), "Off");
    // CUSTOM_PHOTO_ID is replaced by the word "Custom", while an ordinary id such as the
    // background's 7 is written as its number.
    EXPECT_EQ(first.at("Card Back"), "Custom");
    EXPECT_EQ(first.at("Background"), "7");
    EXPECT_FALSE(first.count("Goal Animations"));
    EXPECT_FALSE(first.count("Firebase Remote Config Parameters"));
    darkMode = true;
    deal = "deal 2";
    auto second = center.RetrieveHelpshiftData();
    EXPECT_EQ(second.at("Dark Mode"), "On");
    EXPECT_EQ(second.at("Current Game"), "deal 2");
    // New values must not add or drop entries: the set was fixed when the center was built.
    EXPECT_EQ(first.size(), second.size());
}

TEST(ServiceDataCenter, EventEntriesFollowTheHubAndEachKind) {
    // With eventsHubAvailable unset, even the line saying whether holiday events are enabled is
    // missing. Once the hub exists, a kind that isn't available reports "Off" and its detail
    // entries stay out.
    EXPECT_FALSE(KVTServiceDataCenter(BaseSources())
                     .RetrieveHelpshiftData()
                     .count("Holiday Events Enabled"));
    auto sources = BaseSources();
    sources.eventsHubAvailable = [] { return true; };
    sources.travel.isFeatureAvailable = [] { return true; };
    // The pair is the event's name and id, which the entry joins as "Paris, ID:12".
    sources.travel.activeEvent = [] {
        return std::optional<std::pair<std::string, std::string>>({"Paris", "12"});
    };
    const auto data = KVTServiceDataCenter(sources).RetrieveHelpshiftData();
    EXPECT_EQ(data.at("Holiday Events Enabled"), "Off");
    EXPECT_FALSE(data.count("Holiday Event"));
    EXPECT_EQ(data.at("Travel Events Enabled"), "On");
    EXPECT_EQ(data.at("Travel Event"), "Paris, ID:12");
    // No progress or deal seed callback is set for the travel kind, and the entries still appear,
    // with "N/A" as their value.
    EXPECT_EQ(data.at("Travel Event Progress"), "N/A");
    EXPECT_EQ(data.at("Current Travel Event Deal Seed"), "N/A");
    EXPECT_EQ(data.at("Jigsaw Events Enabled"), "Off");
}

TEST(ServiceDataCenter, TagsNameNewAndFrequentPlayers) {
    struct Case {
        double daysSinceInstall;
        int games;
        std::vector<std::string> tags;
    };
    // The cases sit on both limits: exactly 7 days is still new and 7.01 is not; 499 games is not
    // frequent and 500 is. The vectors are compared whole, so the order of the tags counts too.
    for (const Case& c : {Case{7.0, 499, {"android", "new user"}},
                          Case{7.01, 500, {"android", "high frequency user"}},
                          Case{1.0, 500, {"android", "new user", "high frequency user"}},
                          Case{30.0, 0, {"android"}}}) {
        auto sources = BaseSources();
        const DateTime now(2025, 3, 10, 12, 0, 0);
        sources.now = [now] { return now; };
        // The install time is computed from the same fixed instant the clock returns, so the age
        // is exactly the case's number of days.
        sources.freshInstallDateTime = [now, c] { return now.AddDays(-c.daysSinceInstall); };
        sources.numGamesEverStarted = [c] { return c.games; };
        KVTServiceDataCenter center(sources);
        EXPECT_EQ(center.TagInformation(), c.tags) << c.daysSinceInstall << " " << c.games;
    }
}

TEST(ServiceDataCenter, ARepeatedTitleIsReported) {
    KVTServiceDataCenter center(BaseSources());
    std::vector<std::string> warnings;
    // The listener writes to a local vector, so it has to be removed before the test ends. That
    // happens ahead of ASSERT_EQ, which leaves the test at once when it fails.
    const auto id = KVT::Common::KVTLogger::AddWarningListener(
        [&warnings](const std::string& w) { warnings.push_back(w); });
    // A first pass without warnings shows that the built-in titles are unique, so the later
    // warning can come only from the added entry.
    center.ValidateUniqueKeys();
    EXPECT_TRUE(warnings.empty());
    // The title clashes even though this entry is meant for e-mail alone: uniqueness holds across
    // the whole catalogue, not per channel.
    center.AddServiceDataEntry(
        "Store", [] { return std::string("again"); }, KVTServiceDataCenter::Delivery::Email);
    center.ValidateUniqueKeys();
    KVT::Common::KVTLogger::RemoveWarningListener(id);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("KVTServiceDataCenter - Duplicate key detected: Store"),
              std::string::npos);
}

}  // namespace

// "Manufacturer" reads the Android build's field through the by-name bridge;
// off a device (no bridge) it stays empty.
TEST(ServiceDataCenter, TheManufacturerComesFromTheAndroidBuildThroughTheBridge) {
    using KVT::Platform::Android::KVTIAndroidCallBridge;
    EXPECT_EQ(KVTServiceDataCenter::AndroidManufacturer(), "");
    KVT::Platform::Android::Testing::RecordingAndroidCallBridge bridge;
    // The recorder answers a static field by its full dotted name, so this key must match the name
    // AndroidManufacturer() asks for.
    bridge.statics["android.os.Build.MANUFACTURER"] = std::string("Fairphone");
    KVTIAndroidCallBridge::SetInstance(&bridge);
    auto sources = BaseSources();
    sources.manufacturer = [] { return KVTServiceDataCenter::AndroidManufacturer(); };
    const KVTServiceDataCenter center(sources);
    EXPECT_EQ(center.RetrieveHelpshiftData().at("Manufacturer"), "Fairphone");
    bridge.statics["android.os.Build.MANUFACTURER"] = 7;  // not a text: empty
    EXPECT_EQ(KVTServiceDataCenter::AndroidManufacturer(), "");
    // The bridge is a local object behind a process-wide pointer; left in place, the pointer would
    // dangle once the test returns.
    KVTIAndroidCallBridge::SetInstance(nullptr);
}
