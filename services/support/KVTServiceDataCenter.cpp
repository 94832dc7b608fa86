/*
 * Builds a list of titled callbacks and runs them later to write a support request, as e-mail text
 * or as a map for the helpdesk. The constructor stores the sources first and then fills the list
 * through the Populate methods, which append with Add. Many callbacks hold the center's own
 * pointer and read sources_ when they run, so they work only while the center lives. Retrieval
 * filters the list by channel and calls each chosen entry's callback on the caller's thread, with
 * no locking. List order matters for repeated titles: the map keeps the first one, and the e-mail
 * keeps both in the order they were added.
 */
#include "services/support/KVTServiceDataCenter.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <numeric>
#include <set>
#include <utility>

#include "engine/core/Screen.h"
#include "foundations/engine_bound/KVTDisplayTexts.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTIAnalyticsIdentity.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTCulture.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/android/KVTIAndroidCallBridge.h"
#include "platform/android/KVTIAndroidSystem.h"
#include "platform/events/QVESManager.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "services/remoteconfig/KVTABTestManager.h"

namespace KVT::Common {
namespace {

using Extensions::SafeFormat;

// Calls an optional source, or answers the fallback when none was set. The fallback covers only a
// missing function: a source that is set and returns an empty text or zero has that value passed
// on. T is deduced from both arguments, so the fallback must have exactly the source's return
// type; this is why callers with an optional result spell out an empty std::optional of the full
// type.
template <typename T>
T Read(const std::function<T()>& f, T fallback = T()) {
    return f ? f() : fallback;
}

// Pads to at least two digits, so 5 gives "05" while 12 stays "12". Wider numbers are not cut to
// two digits.
std::string Two(int v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}

// "MM/dd/yyyy".
std::string MonthDayYear(const System::DateTime& d) {
    return Two(d.Month()) + "/" + Two(d.Day()) + "/" + std::to_string(d.Year());
}

// The culture's short date and the time of day.
std::string DateAndTime(const System::DateTime& d) {
    return KVTCulture::Current().FormatShortDate(d) + " " + Two(d.Hour()) + ":" + Two(d.Minute()) +
           ":" + Two(d.Second());
}

// Orientations outside the four cases, such as an automatic setting, end up as "Unknown".
std::string OrientationName(Engine::ScreenOrientation o) {
    switch (o) {
        case Engine::ScreenOrientation::Portrait:
            return "Portrait";
        case Engine::ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case Engine::ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case Engine::ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
    }
    return "Unknown";
}

// Takes the getter as a member pointer, so one null check serves the build facts read this way.
// Without an Android system the value is empty, whereas AdFact answers "N/A" without its manager.
std::string BuildField(std::string (Platform::Android::KVTIAndroidSystem::*read)()) {
    auto* system = Platform::Android::KVTAndroidBridge::System();
    return system ? (system->*read)() : std::string();
}

// The manager is looked up at each call, so a callback using this follows a manager that appears
// or goes after the catalogue was built.
std::string AdFact(std::string (KVTIAdManager::*read)()) {
    auto* ads = KVTIAdManager::instance();
    return ads ? (ads->*read)() : std::string("N/A");
}

}  // namespace

// A virtual call made inside a constructor reaches this class's PopulateServiceData, never an
// override in a derived class. A derived center that changes the catalogue therefore uses the
// Deferred constructor.
KVTServiceDataCenter::KVTServiceDataCenter(Sources sources) : sources_(std::move(sources)) {
    PopulateServiceData();
}

// Leaves the catalogue empty. The derived constructor has to call its populate method itself, once
// its own members are ready; otherwise both retrievals return nothing.
KVTServiceDataCenter::KVTServiceDataCenter(Sources sources, Deferred)
    : sources_(std::move(sources)) {}

std::string KVTServiceDataCenter::AndroidManufacturer() {
    using namespace Platform::Android;
    KVTIAndroidCallBridge* bridge = KVTIAndroidCallBridge::Instance();
    if (bridge == nullptr) return {};
    // The by-name call can throw. An exception derived from std::exception becomes an empty text,
    // so one unreadable fact does not stop the rest of the request.
    try {
        return AsText(bridge->GetStatic("android.os.Build", "MANUFACTURER", KVTAndroidKind::Text));
    } catch (const std::exception&) {
        return {};
    }
}

std::string KVTServiceDataCenter::N2(double value) {
    return Detail::FormatN2(value, KVTCulture::Current().Name());
}

// CUSTOM_PHOTO_ID is the smallest 32-bit int, which keeps it apart from ordinary ids: id 3 gives
// "3", and only that one value gives "Custom".
std::string KVTServiceDataCenter::CustomizationId(int id) {
    return id == CUSTOM_PHOTO_ID ? std::string("Custom") : std::to_string(id);
}

void KVTServiceDataCenter::Add(std::string title, KVTServiceData::DataCollection value,
                               Delivery delivery) {
    // The braces follow the field order of KVTServiceData (title, delivery, callback), which
    // differs from this method's parameter order. Repeated titles are accepted here;
    // ValidateUniqueKeys reports them.
    serviceData_.push_back({std::move(title), delivery, std::move(value)});
}

// The public way to append an entry from outside. Unlike Add it has no default delivery, so the
// caller must choose the channels.
void KVTServiceDataCenter::AddServiceDataEntry(std::string title,
                                               KVTServiceData::DataCollection value,
                                               Delivery delivery) {
    Add(std::move(title), std::move(value), delivery);
}

// [SECTION] the catalogue

void KVTServiceDataCenter::PopulateServiceData() {
    // Nothing clears the list first, so a second call would append the whole catalogue again under
    // the same titles.
    PopulateHardwareData();
    PopulateApplicationInformation();
    PopulateOsInformation();
    PopulateMigrationInformation();
    PopulateAndroidOnlyInformation();
    PopulateABTestInformation();
    Add(
        "tags",
        [this] {
            // TagInformation is virtual and runs at retrieval, after construction has ended, so a
            // derived center's override is used here. The tags are joined without spaces, for
            // example "android,new user".
            const auto tags = TagInformation();
            std::string joined;
            for (const auto& t : tags) joined += (joined.empty() ? "" : ",") + t;
            return joined;
        },
        Delivery::Helpshift);
    // Asked once, while the catalogue is built. A remote configuration that arrives later does not
    // add the entry.
    if (Read(sources_.hasRemoteConfig, false))
        Add("Firebase Remote Config Parameters",
            [this] { return Read(sources_.remoteConfigInfo); });
}

void KVTServiceDataCenter::PopulateHardwareData() {
    Add("Device Orientation",
        [] { return OrientationName(KVTEngineContext::Screen().Orientation()); });
    Add("Screen Resolution", [] {
        const Engine::Screen& s = KVTEngineContext::Screen();
        return SafeFormat("{0} x {1}", s.Width(), s.Height());
    });
    Add("Screen DPI", [] { return N2(KVTUtil::GetScreenDPI()); });
    // Android's density scale takes 160 dpi as 1.0, so a 480 dpi screen gives 3 and a 320 dpi
    // screen gives 2.
    Add("Density", [] { return N2(KVTUtil::GetScreenDPI() / 160.0); });
    Add("Screen Size (inches)", [] { return N2(KVTUtil::GetScreenDiagonal()); });
}

void KVTServiceDataCenter::PopulateApplicationInformation() {
    Sources& s = sources_;
    // The title itself comes from the sources and is copied now; only the version is read at
    // retrieval.
    Add(s.engineVersionLabel, [this] { return Read(sources_.engineVersion); });
    Add("Install Date", [this] { return MonthDayYear(Read(sources_.freshInstallDateTime)); });
    Add("Games Played", [this] { return std::to_string(Read(sources_.numGamesEverStarted, 0)); });
    Add("Sounds", [this] {
        // The main switch is tested first: with audio off the answer is "Off" even if reduced
        // audio is also set.
        if (!Read(sources_.isAudioEnabled, false)) return std::string("Off");
        return std::string(Read(sources_.isReducedAudioEnabled, false) ? "Reduced" : "On");
    });
    Add("Reduced Animations",
        [this] { return OnOff(Read(sources_.isReducedAnimationsEnabled, false)); });
    // Availability decides whether the entry exists and is read now, while the On or Off value is
    // read later. The goal entries below work the same way.
    if (Read(s.isDarkModeAvailable, false))
        Add("Dark Mode", [this] { return OnOff(Read(sources_.isDarkModeEnabled, false)); });
    if (Read(s.isGoalsEnabled, false)) {
        Add("Goal Animations",
            [this] { return OnOff(Read(sources_.goalAnimationsEnabled, false)); });
        Add("Goal Notifications",
            [this] { return OnOff(Read(sources_.goalNotificationsEnabled, false)); });
    }
    Add("Last Winning Animation", [this] { return Read(sources_.lastWinningAnimation); });
    Add("Current Game", [this] { return Read(sources_.currentDeal); });
    Add("Last Game Played", [this] { return Read(sources_.previousDeal); });
    Add("Last Game Score", [this] { return Read(sources_.lastGameScore); });
    Add("Treasure Data UUID", [] {
        const auto* a = KVTIAnalyticsIdentity::Instance();
        return a ? a->GetTreasureDataUUID().value_or(std::string()) : std::string();
    });
    Add("Treasure Data Session", [] {
        const auto* a = KVTIAnalyticsIdentity::Instance();
        return a ? a->GetTreasureDataSessionID().value_or(std::string()) : std::string();
    });
    Add("Ad Control Version", [] { return AdFact(&KVTIAdManager::GetAdControlVersion); });
    Add("Last Ad Networks", [this] {
        // The manager is checked before the source, so "N/A" means no ad manager, while an empty
        // value means the source is missing or had nothing to report.
        if (KVTIAdManager::instance() == nullptr) return std::string("N/A");
        return Read(sources_.lastAdNetworks);
    });
    Add("QVID", [] { return AdFact(&KVTIAdManager::GetQVXID); });
    Add("QVES Session ID", [] {
        const auto& events = Platform::Events::QVESManager::instance();
        return events.isInitialized() ? events.GetQVESSessionID() : std::string("N/A");
    });
    Add(
        "Language",
        [] {
            // The engine's language name is preferred. When it is empty, the English name is
            // worked out from the locale's language code instead.
            const std::string& name = KVTEngineContext::SystemInfo().systemLanguage;
            return name.empty() ? Detail::EnglishLanguageName(KVTUtil::GetLocaleLanguageCode())
                                : name;
        },
        Delivery::Email);
    Add("Card Face", [this] { return std::to_string(Read(sources_.cardFaceId, 0)); });
    Add("Card Back", [this] { return CustomizationId(Read(sources_.cardBackId, 0)); });
    Add("Background", [this] { return CustomizationId(Read(sources_.backgroundId, 0)); });
    Add("Card Spot", [this] { return std::to_string(Read(sources_.cardSpotId, 0)); });
    Add("Store", [] { return std::string("Google"); });
    Add("App Version Full", [] { return KVTUtil::versionFull(); });
    Add(
        "App Identifier", [this] { return Read(sources_.appIdentifier); }, Delivery::Email);
    // "Prod" stands in only when no environment source was given; an empty answer from a given
    // source stays empty.
    Add("Environment",
        [this] { return sources_.environment ? sources_.environment() : std::string("Prod"); });
    PopulateEventEntries();
    // The manager is tested twice on purpose: here to decide whether the entry exists, and again
    // in the callback, because it may be gone by the time the data is retrieved. The ABTests entry
    // below does the same.
    if (KVTIDailyStreakManager::instance() != nullptr)
        Add("Current Daily Streak", [] {
            auto* streak = KVTIDailyStreakManager::instance();
            return streak ? std::to_string(streak->GetCurrentStreak()) : std::string("N/A");
        });
    if (KVTABTestManager::instance() != nullptr)
        Add("ABTests", [] {
            auto* tests = KVTABTestManager::instance();
            return tests ? tests->GetActiveABTestServiceData() : std::string("N/A");
        });
}

// Without an events hub none of the event entries are added, not even the "Events Enabled" ones.
// The answer is taken once, at build time.
void KVTServiceDataCenter::PopulateEventEntries() {
    if (!Read(sources_.eventsHubAvailable, false)) return;
    struct Kind {
        const char* name;
        EventKindSource Sources::*source;
    };
    // Pairs each title prefix with a pointer to its member of Sources, so one loop body serves the
    // four kinds. The list lives only as long as the loop, so the callbacks copy the member
    // pointer and apply it to sources_ when they run, instead of keeping a reference to k.
    for (const Kind& k :
         {Kind{"Holiday", &Sources::holiday}, Kind{"Travel", &Sources::travel},
          Kind{"Brain Training", &Sources::brainTraining}, Kind{"Jigsaw", &Sources::jigsaw}}) {
        const std::string name = k.name;
        const EventKindSource& kind = sources_.*k.source;
        const std::string enabled = name + " Events Enabled";
        // A kind that is unavailable at build time gets a single "Off" entry and skips its event,
        // progress and badge entries. Becoming available later does not change that.
        if (!Read(kind.isFeatureAvailable, false)) {
            Add(enabled, [] { return std::string("Off"); });
            continue;
        }
        // Travel and brain training test their availability again when read.
        const bool retest = name == "Travel" || name == "Brain Training";
        // For Holiday and Jigsaw the value stays "On" from build time, because reaching this line
        // already proved the feature available.
        Add(enabled, [this, source = k.source, retest] {
            return retest ? OnOff(Read((sources_.*source).isFeatureAvailable, false))
                          : std::string("On");
        });
        Add(name + " Event", [this, source = k.source] {
            const auto e = Read((sources_.*source).activeEvent,
                                std::optional<std::pair<std::string, std::string>>());
            // An active event with name "Paris" and id "p7" reads "Paris, ID:p7".
            return e ? SafeFormat("{0}, ID:{1}", e->first, e->second) : std::string("N/A");
        });
        Add(name + " Event Progress", [this, source = k.source] {
            const EventKindSource& s = sources_.*source;
            // When a detailed source is set it decides alone: if it has no answer the entry says
            // "N/A", and the plain progress pair is not tried. Otherwise a pair of 3 and 10 reads
            // "3/10".
            if (s.detailedProgress) return s.detailedProgress().value_or("N/A");
            const auto p = Read(s.progress, std::optional<std::pair<int, int>>());
            return p ? SafeFormat("{0}/{1}", p->first, p->second) : std::string("N/A");
        });
        if (name == "Travel" || name == "Brain Training")
            Add("Current " + name + " Event Deal Seed", [this, source = k.source] {
                return Read((sources_.*source).currentDealSeed, std::optional<std::string>())
                    .value_or("N/A");
            });
        Add(name + " Events Num Badges", [this, source = k.source] {
            return std::to_string(Read((sources_.*source).rewardsEarned, 0));
        });
        if (name == "Jigsaw")
            Add("Jigsaw Events Num Puzzles Completed",
                [this] { return std::to_string(Read(sources_.jigsaw.puzzlesCompleted, 0)); });
    }
}

void KVTServiceDataCenter::PopulateOsInformation() {
    using Android = Platform::Android::KVTIAndroidSystem;
    Add("Country Code", [] { return KVTUtil::GetCountryCode(false).value_or(std::string()); });
    Add("Region Designation", [] {
        return std::string(KVTUserDataRightsFlags::ToString(
            KVTUserDataRightsFlags::currentUserDataRightsDesignation));
    });
    Add("Brand", [] { return BuildField(&Android::GetBuildBrand); });
    Add("System Time",
        [this] { return DateAndTime(sources_.now ? sources_.now() : KVTDateTime::Now()); });
    Add("Manufacturer", [this] { return Read(sources_.manufacturer); });
    Add("CPU Architecture", [] { return KVTUtil::GetCPUArchitecture(); });
    Add("IDFA", [] {
        const auto* a = KVTIAnalyticsIdentity::Instance();
        const std::string id = a ? a->advertisingID() : std::string();
        // A missing analytics identity and an empty advertising id give the same text, so the
        // entry does not tell which one applied.
        return id.empty() ? std::string("No IDFA") : id;
    });
    Add(
        "Android Version", [] { return KVTEngineContext::SystemInfo().operatingSystem; },
        Delivery::Email);
    Add("Android SDK", [] { return std::to_string(KVTUtil::GetAndroidSDKVersionInt()); });
    Add(
        "Device Model", [] { return KVTUtil::GetEngineDeviceModel(); }, Delivery::Email);
    Add("Device", [] { return BuildField(&Android::GetBuildDevice); });
}

void KVTServiceDataCenter::PopulateMigrationInformation() {
    Add("Is Migrated Native User",
        [this] { return TrueFalse(Read(sources_.isMigratedNativeUser, false)); });
    Add("Migration Version", [this] {
        // The flag is checked again at each retrieval, and the version is read only for a migrated
        // user. A missing flag source counts as not migrated, which gives "False" above and "N/A"
        // here. The date below follows the same rule, so a default date is not shown for other
        // users.
        return Read(sources_.isMigratedNativeUser, false) ? Read(sources_.migratedVersion)
                                                          : std::string("N/A");
    });
    Add("Migration Date", [this] {
        return Read(sources_.isMigratedNativeUser, false) ? DateAndTime(Read(sources_.migratedDate))
                                                          : std::string("N/A");
    });
}

void KVTServiceDataCenter::PopulateAndroidOnlyInformation() {
    Add("Don't Keep Activities", [] { return OnOff(KVTUtil::IsDontKeepActivitiesEnabled()); });
    Add("Fullscreen", [this] {
        return sources_.fullscreenSettingDescription ? sources_.fullscreenSettingDescription()
                                                     : std::string("Unavailable");
    });
}

void KVTServiceDataCenter::PopulateABTestInformation() {
    // The A/B test manager is looked up before it is read; without one the
    // entries say so.
    for (int i = 0; i < 3; ++i)
        Add("AB TEST " + std::to_string(i + 1), [i] {
            auto* tests = KVTABTestManager::instance();
            return tests ? tests->GetDescriptionOfABTest(i) : std::string("N/A");
        });
    Add("AB Test User Segment", [] {
        auto* tests = KVTABTestManager::instance();
        return tests ? std::to_string(tests->userSegmentValue()) : std::string("N/A");
    });
}

// [SECTION] retrieval

std::vector<std::string> KVTServiceDataCenter::TagInformation() const {
    std::vector<std::string> tags{"android"};
    // Without an install date source the tag is left out; reading a default date instead would
    // compare the clock with a meaningless day.
    if (sources_.freshInstallDateTime) {
        const System::DateTime now = sources_.now ? sources_.now() : KVTDateTime::Now();
        // The limit is inclusive and counts fractions of a day: exactly 7 days is still "new
        // user", 7 days and 1 hour (about 7.04) is not. An install date later than the clock gives
        // a negative span and also passes.
        if ((now - sources_.freshInstallDateTime()).TotalDays() <= 7.0) tags.push_back("new user");
    }
    // The count of games started is inclusive too: 499 gets no tag, 500 does. Both tags can apply
    // to one player.
    if (Read(sources_.numGamesEverStarted, 0) >= 500) tags.push_back("high frequency user");
    return tags;
}

std::string KVTServiceDataCenter::RetrieveEmailData() const {
    // Holds pointers into serviceData_ to sort without copying the callbacks. Entry callbacks must
    // not add entries, since growing the vector would leave these pointers dangling.
    std::vector<const KVTServiceData*> entries;
    for (const auto& e : serviceData_)
        if (e.GoesToEmail()) entries.push_back(&e);
    const KVTCulture& culture = KVTCulture::Current();
    // Titles that compare equal keep their catalogue order because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [&culture](const auto* a, const auto* b) {
        return culture.Compare(a->title, b->title) < 0;
    });
    std::string body;
    for (const auto* e : entries) {
        body += e->title;
        body += " : ";
        // The callback runs here, after filtering, so entries meant only for the helpdesk are not
        // computed for an e-mail. The value is written as it is: a line break inside it starts a
        // new line in the body.
        body += e->entryData();
        body += '\n';
    }
    return body;
}

// The returned std::map is ordered by title, whatever the catalogue order was. For a repeated
// title emplace keeps the first value, though the later entry's callback still runs.
std::map<std::string, std::string> KVTServiceDataCenter::RetrieveHelpshiftData() const {
    std::map<std::string, std::string> data;
    for (const auto& e : serviceData_)
        if (e.GoesToHelpshift()) data.emplace(e.title, e.entryData());
    return data;
}

// Only logs; the list stays unchanged and nothing is returned. A title used three times gives two
// warnings, one for each repeat after the first. Titles are compared exactly, including case, and
// across both channels, so an e-mail entry and a helpdesk entry sharing a title are reported as
// well.
void KVTServiceDataCenter::ValidateUniqueKeys() const {
    KVTLogger::Log("Validating Service Keys - Start");
    std::set<std::string> seen;
    for (const auto& e : serviceData_)
        if (!seen.insert(e.title).second)
            KVTLogger::LogWarning("KVTServiceDataCenter - Duplicate key detected: " + e.title);
    KVTLogger::Log("Validating Service Keys - Done");
}

std::string KVTServiceDataCenter::GetProductName() const {
    return SafeFormat("{0} Free Version {1}", KVTEngineContext::SystemInfo().productName,
                      KVTUtil::versionFull());
}

std::string KVTServiceDataCenter::GetSupportURL() const {
    return "https://www.quorvant.com/support";
}

}  // namespace KVT::Common
