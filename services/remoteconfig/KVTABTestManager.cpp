/*
 * Turns the experiment assets into tests, gives the player a segment and reports the resulting
 * buckets. LoadMyData comes first: it settles the segment, builds the tests and restores their
 * state, and InitializeTests then places the player. Launch links that come before the data are
 * parked and replayed by InitializeTests, and ad params are applied just when both they and the
 * data are there. Tests and assets are tied together by test name, buckets by id, and the
 * analytics and support methods use these ties to find the names they send.
 */
#include "services/remoteconfig/KVTABTestManager.h"

#include <algorithm>
#include <cctype>

#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTStoredRange.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIUIManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size check must come first, because std::equal gets no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char above 127 can
               // be, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// An empty text counts as blank, since all_of holds for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

KVTABTestManager::KVTABTestManager() = default;

KVTABTestManager::~KVTABTestManager() {
    // The registered callback captures this object, so it has to go before the object does. The ad
    // manager may be gone by then, hence the null check.
    if (auto* ads = KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
}

KVTABTestManager* KVTABTestManager::instance() {
    return dynamic_cast<KVTABTestManager*>(KVTIABTestManager::instance());
}

KVTRandom& KVTABTestManager::randomSource() const {
    return random ? *random : KVTUtil::GetSharedRandom();
}

bool KVTABTestManager::tablet() const {
    // The injected function wins, then the UI manager; the device itself is asked just when
    // neither is there.
    if (isTablet) return isTablet();
    if (auto* ui = UI::KVTIUIManager::instance()) return ui->isTablet();
    return KVTUtil::IsDeviceTablet();
}

// --- Lifecycle ---

void KVTABTestManager::DoFirstUpdate() {
    // The object's address is the key under which the destructor unregisters. Without an ad
    // manager at this moment nothing is registered.
    if (auto* ads = KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTABTestManager", [this] { OnAdParamsAvailable(); });
}

// The draw is an argument of GetInt, so it runs even when a segment is stored; a seeded random
// source therefore advances on each load.
void KVTABTestManager::LoadMyData(KVTIStorageReader& reader) {
    // A new player draws a segment, which the next save keeps for good.
    userSegmentValue_ =
        reader.GetInt(USER_SEGMENT_KEY, randomSource().Next(1, MAX_USER_SEGMENT_VALUE + 1));
    // A stored value that fails the check against 1 and 100 is replaced by a fresh draw.
    if (!StoredInRange(USER_SEGMENT_KEY, userSegmentValue_, 1, MAX_USER_SEGMENT_VALUE))
        userSegmentValue_ = randomSource().Next(1, MAX_USER_SEGMENT_VALUE + 1);
    // The tests must exist before the loop below can hand them the reader. A second load finds
    // them in place and reloads the same objects, so pointers given out earlier stay good.
    if (activeABTests_.empty()) CreateABTests();
    for (auto& test : activeABTests_) test->LoadMyData(reader);
    // Set last, because it opens the way for links and ad params, which work on the loaded tests.
    hasLoadedData_ = true;
}

void KVTABTestManager::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(USER_SEGMENT_KEY, userSegmentValue_);
    for (auto& test : activeABTests_) test->SaveMyData(writer);
}

// --- The tests ---

KVTABTest* KVTABTestManager::GetTestByName(std::string_view name) const {
    // The match is exact, including case; CreateABTest keeps the names unique.
    for (const auto& test : activeABTests_)
        if (test->testName() == name) return test.get();
    return nullptr;
}

// The pointers are borrowed. The tests live behind unique_ptr, so they keep their addresses when
// the list grows.
std::vector<KVTABTest*> KVTABTestManager::GetActiveABTests() const {
    std::vector<KVTABTest*> tests;
    for (const auto& test : activeABTests_) tests.push_back(test.get());
    return tests;
}

bool KVTABTestManager::IsScriptableObjectConfigPresentInManagerList(
    const KVTABTestScriptableObject* asset) const {
    // Compares addresses, so an equal copy of an asset is not found.
    return std::any_of(scriptableObjectConfigs.begin(), scriptableObjectConfigs.end(),
                       [asset](const auto& a) { return a.get() == asset; });
}

const KVTABTestScriptableObject* KVTABTestManager::GetScriptableObjectConfigForTest(
    std::string_view name) const {
    for (const auto& a : scriptableObjectConfigs)
        if (a && a->testName == name) return a.get();
    return nullptr;
}

void KVTABTestManager::CreateABTests() {
    for (const auto& asset : scriptableObjectConfigs) {
        if (!asset) continue;
        auto config = std::make_shared<KVTABTest::Config>();
        config->testName = asset->testName;
        config->targetedUserTypes = asset->targetedUserTypes;
        config->targetedUserPlatforms = asset->targetedUserPlatforms;
        config->targetedUserDevices = asset->targetedUserDevices;
        config->targetSegmentMin = asset->targetSegmentMin;
        config->targetSegmentMax = asset->targetSegmentMax;
        // Both the object and its check are kept: SetUserProperty needs the object to recognise a
        // property condition.
        if (auto* targeting = asset->customTargetedUserScriptableObject) {
            config->customTargetedUserScriptableObject = targeting;
            config->targetedUserAdditionalCheck = targeting->targetedUserAdditionalCheck();
        }
        // The buckets are copied into objects of their own, so the id is what leads back to the
        // asset's bucket later.
        for (const auto& b : asset->buckets)
            config->buckets.push_back(
                std::make_shared<KVTABTest::Bucket>(KVTABTest::Bucket{b.id, b.weight, b.name}));
        // Passes a copy of the shared pointer, since config is still needed below.
        KVTABTest* test = CreateABTest(config);
        // A duplicate name or a refused configuration costs just this asset; the loop goes on with
        // the next.
        if (test == nullptr) continue;
        // The delegates capture the test's address and so can be set just after its creation;
        // nothing can be reported through them while CreateABTest runs. They hold raw pointers to
        // the manager and the test, and must not be called once either is gone.
        config->onTestCollapsedDelegate = [this, test](const KVTABTest::Bucket* bucket) {
            HandleAbTestCollapsed(*test, bucket);
        };
        config->onUserBucketAssignedDelegate = [this, test](const KVTABTest::Bucket* bucket) {
            HandleUserBucketSelected(*test, bucket);
        };
        // Runs last, so that an override sees the finished configuration and can replace parts of
        // it, delegates included.
        ConfigureTest(config->testName, *config);
    }
}

void KVTABTestManager::ConfigureTest(const std::string&, KVTABTest::Config&) {}

KVTABTest* KVTABTestManager::CreateABTest(std::shared_ptr<KVTABTest::Config> config) {
    // Checked before the move below empties config. A null configuration skips this check and is
    // left to CreateNew.
    if (config && GetTestByName(config->testName) != nullptr) {
        KVTLogger::LogError("Trying to override existing A/B test: " + config->testName);
        return nullptr;
    }
    auto test = KVTABTest::CreateNew(std::move(config), this, runtimePlatform);
    // Refusal shows as a test without configuration, not as a null result; the rejected test is
    // destroyed on return.
    if (test->GetConfig() == nullptr) return nullptr;
    activeABTests_.push_back(std::move(test));
    // The local pointer was moved from, so the address is read back from the list.
    return activeABTests_.back().get();
}

void KVTABTestManager::InitializeTests(bool isNewUser) {
    if (!pendingLinkTestName_.empty() && !pendingLinkBucketName_.empty()) {
        // The names are moved out and the members cleared before the call, because HandleLaunchUrl
        // parks the link in these same members while the data is not loaded. Clearing afterwards
        // would lose it again.
        const auto test = std::move(pendingLinkTestName_);
        const auto bucket = std::move(pendingLinkBucketName_);
        pendingLinkTestName_.clear();
        pendingLinkBucketName_.clear();
        // Has to precede the loop, which asks each test for its forced bucket.
        HandleLaunchUrl(test, bucket);
    }
    for (auto& test : activeABTests_) test->Init(isNewUser, test->GetForcedBucket());
    // From here on SetUserProperty may run Init itself for tests that are still unplaced.
    testsInitialized_ = true;
    HandleTestsInitialized();
}

void KVTABTestManager::SetUserBucketForTest(std::string_view testName, std::int32_t bucketId) {
    if (auto* test = GetTestByName(testName)) test->SetUserBucket(bucketId);
}

bool KVTABTestManager::IsUserInCorrectSegment(const KVTABTest::Config& config) const {
    // Both ends are included: with 11 to 20, segment 20 is in and 21 is out. A minimum above the
    // maximum lets nobody in.
    return config.targetSegmentMin <= userSegmentValue_ &&
           userSegmentValue_ <= config.targetSegmentMax;
}

// --- Collapse and forcing ---

void KVTABTestManager::OnAdParamsAvailable() {
    hasLoadedAdParams_ = true;
    if (hasLoadedData_) HandleAdParams();
}

void KVTABTestManager::HandleAdParams() {
    // Repeated here because the method is public and can be called without going through
    // OnAdParamsAvailable.
    if (!hasLoadedData_ || !hasLoadedAdParams_) return;
    auto* ads = KVTIAdManager::instance();
    for (auto& test : activeABTests_) {
        const auto* asset = GetScriptableObjectConfigForTest(test->testName());
        if (asset == nullptr || !asset->shouldCollapseViaAdParams) continue;
        if (asset->shouldCollapseEligibleUsersOnly && !test->IsUserEligibleForTest()) continue;
        // Zero stands for no value: a missing ad manager, a param that falls back to the default
        // and a real 0 all leave the test as it is. A row for the value 0 therefore has no effect.
        const std::int32_t value = ads ? ads->GetAdParamInt(asset->adParamToCollapse, 0) : 0;
        if (value == 0) continue;
        // The first matching row decides. With rows for 1 and 2 and a param of 2, the first is
        // passed over, the second collapses the test onto its bucketToCollapseTo, and later rows
        // for 2 are not reached.
        for (const auto& c : asset->testCollapseConfig)
            if (c.remoteParamValue == value) {
                test->CollapseToBucket(c.bucketToCollapseTo, c.futureUsersOnly,
                                       KVTABTest::CollapseSource::AdParams);
                break;
            }
    }
}

void KVTABTestManager::HandleLaunchUrl(std::string_view testName, std::string_view bucketName) {
    if (!hasLoadedData_) {
        // Copied into strings, since the caller's text may not outlive the call. There is room for
        // one link, so a later one replaces it.
        pendingLinkTestName_ = std::string(testName);
        pendingLinkBucketName_ = std::string(bucketName);
        return;
    }
    bool testFound = false;
    for (auto& test : activeABTests_) {
        const auto* asset = GetScriptableObjectConfigForTest(test->testName());
        if (asset == nullptr) continue;
        // A link names a test by one of its two analytics event names, not by testName, and case
        // does not matter.
        if (!EqualsIgnoreCase(asset->bucketSelectedAnalyticEvent, testName) &&
            !EqualsIgnoreCase(asset->testCollapsedAnalyticEvent, testName))
            continue;
        testFound = true;
        // Ends the whole search without a log line, so later tests with the same event name are
        // not tried either.
        if (!asset->allowBucketingViaLaunchUrl) return;
        // The bucket is matched by the name that GetBucketNameForAnalytics returns. If none fits,
        // the outer loop goes on, as another test may share the event name.
        for (const auto& b : asset->buckets)
            if (EqualsIgnoreCase(b.GetName(true), bucketName)) {
                test->ForceUserIntoTestAndBucket(b.id);
                return;
            }
    }
    // Reached when no bucket was forced; testFound tells a wrong bucket name from an unknown test.
    KVTLogger::LogWarning(
        std::string("A/B tests: the link's bucket \"") + std::string(bucketName) +
        (testFound ? "\" names no bucket of the test \"" : "\" is for no test \"") +
        std::string(testName) + "\"; refused");
}

// --- Analytics and support ---

void KVTABTestManager::HandleUserBucketSelected(KVTABTest& test, const KVTABTest::Bucket*) {
    // Just the event name goes out here; the bucket's name reaches analytics through
    // PopulatePlayerData.
    const auto* asset = GetScriptableObjectConfigForTest(test.testName());
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (asset && analytics)
        analytics->LogEvent(asset->selectedAnalyticsServices, asset->bucketSelectedAnalyticEvent,
                            nullptr);
}

void KVTABTestManager::HandleAbTestCollapsed(KVTABTest& test, const KVTABTest::Bucket*) {
    const auto* asset = GetScriptableObjectConfigForTest(test.testName());
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (asset && analytics)
        analytics->LogEvent(asset->selectedAnalyticsServices, asset->testCollapsedAnalyticEvent,
                            nullptr);
}

std::string KVTABTestManager::GetBucketNameForAnalytics(const KVTABTest& test,
                                                        const KVTABTest::Bucket* bucket) const {
    const auto* asset = GetScriptableObjectConfigForTest(test.testName());
    if (asset == nullptr || bucket == nullptr) return {};
    // Searches the asset by id instead of using bucket->name, because GetName is called on the
    // asset's own bucket. An id the asset lacks gives an empty name.
    for (const auto& b : asset->buckets)
        if (b.id == bucket->id) return b.GetName(true);
    return {};
}

std::string KVTABTestManager::GetBucketParameterForAnalytics(const KVTABTest& test) const {
    const auto* asset = GetScriptableObjectConfigForTest(test.testName());
    return asset ? asset->abTestBucketParameterName : std::string();
}

void KVTABTestManager::PopulatePlayerData(PlayerData* dictionary) {
    if (dictionary == nullptr) return;
    // Lets a plain map go through the same code as other targets. It holds a reference to the
    // caller's map and lives no longer than this call.
    struct MapEntries : PlayerDataEntries {
        explicit MapEntries(PlayerData& d) : data(d) {}
        // Looks up by string_view without building a string, which the map's std::less<>
        // comparator permits.
        bool Contains(std::string_view key) const override { return data.contains(key); }
        void Set(std::string_view key, std::string value) override {
            data.insert_or_assign(std::string(key), std::move(value));
        }
        PlayerData& data;
    } entries(*dictionary);
    PopulatePlayerData(entries);
}

// Works in two passes: running tests write their values first, and collapsed ones then fill the
// keys still free. If a running test has b1 and a collapsed one b2 under the same key, b1 stays,
// whatever their order in the list.
void KVTABTestManager::PopulatePlayerData(PlayerDataEntries& entries) {
    std::vector<std::pair<std::string, std::string>> collapsed;
    for (const auto& test : activeABTests_) {
        const auto* bucket = test->GetBucket();
        if (bucket == nullptr) continue;
        const std::string key = GetBucketParameterForAnalytics(*test);
        if (key.empty()) {
            KVTLogger::LogError("You must set abTestBucketParameterName for " + test->testName());
            continue;
        }
        std::string value = GetBucketNameForAnalytics(*test, bucket);
        if (test->IsCollapsed()) {
            collapsed.emplace_back(key, std::move(value));
            continue;
        }
        // The flag limits the report to the first conflict, while the overwriting below goes on
        // for later ones. A key the caller had already put in counts as a conflict too.
        if (entries.Contains(key) && !hasSeenDuplicatePlayerDataParameterProblemThisSession_) {
            hasSeenDuplicatePlayerDataParameterProblemThisSession_ = true;
            const std::string message = "[KVTABTestManager] Player Data Dictionary Key '" + key +
                                        "' already exists (parameter conflict between active "
                                        "tests!). Overwriting value...";
            KVTLogger::LogError(message);
            KVTLogger::LogToCrashReporterCustomException(message);
        }
        entries.Set(key, std::move(value));
    }
    // Among collapsed tests with the same key the first one wins, while among running tests the
    // last one does.
    for (auto& [key, value] : collapsed)
        if (!entries.Contains(key)) entries.Set(key, std::move(value));
    // Written last, so the segment replaces whatever a test may have stored under this key.
    entries.Set(USER_SEGMENT_KEY, std::to_string(userSegmentValue_));
}

void KVTABTestManager::ReportFirebaseUserProperties() {
    if (shouldReportUserSegmentToFirebase && setAppAnalyticsUserProperty)
        setAppAnalyticsUserProperty(USER_SEGMENT_KEY, std::to_string(userSegmentValue_));
}

std::string KVTABTestManager::GetActiveABTestServiceData() const {
    if (activeABTests_.empty()) return "(No Tests)";
    std::string text;
    for (const auto& test : activeABTests_) {
        // The mark is joined without a space. A collapsed test A in bucket x and a test B without
        // a bucket give "(collapsed)A-x,B-(No Bucket)".
        const std::string name = (test->IsCollapsed() ? "(collapsed)" : "") + test->testName();
        const auto* bucket = test->GetBucket();
        const std::string bucketName =
            bucket ? GetBucketNameForAnalytics(*test, bucket) : std::string("(No Bucket)");
        if (!text.empty()) text += ",";
        text += name + "-" + bucketName;
    }
    return text;
}

std::string KVTABTestManager::GetDescriptionOfABTest(int index) const {
    // The index follows the order in which the tests were created. Negative values must be turned
    // away before the cast to size_t, which would make them huge.
    if (index < 0 || index >= static_cast<int>(activeABTests_.size())) return "(None)";
    const auto& test = *activeABTests_[static_cast<std::size_t>(index)];
    const auto* user = test.GetUserBucket();
    const auto* bucket = test.GetBucket();
    // GetUserBucket is null for a player outside the test, so such a test reads as "(None)".
    if (user == nullptr || bucket == nullptr) return "(None)";
    const std::string bucketName = user->name.empty() || IsBlank(user->name) ? "-" : user->name;
    // Compares addresses, not ids. A test T with user bucket 2 named Blue gives "T: 2/Blue
    // (Original)" when GetBucket returns that same object, and "(Collapsed)" at the end when it
    // returns another.
    return test.testName() + ": " + std::to_string(user->id) + "/" + bucketName + " (" +
           (bucket == user ? "Original" : "Collapsed") + ")";
}

// --- Property targeting ---

void KVTABTestManager::SetUserProperty(std::string_view key,
                                       const Scripts::Common::KVTABPropertyValue& value) {
    for (auto& test : activeABTests_) {
        const auto* config = test->GetConfig();
        // A player already placed stays where they are; a later property cannot move them.
        if (test->HasInitialTestPlacementHappened() || config == nullptr) continue;
        // The cast gives null both for a test without a targeting object and for one of another
        // kind, and the test is then skipped.
        auto* condition = dynamic_cast<Scripts::Common::KVTABUserPropertyCondition*>(
            config->customTargetedUserScriptableObject);
        if (condition == nullptr) continue;
        // The condition is asked first so that it receives the property even before
        // InitializeTests has run; with the operands swapped, short-circuiting would keep early
        // properties from it.
        if (condition->ShouldInitializeWithProperty(key, value) && testsInitialized_)
            test->Init(freshInstall(), test->GetForcedBucket());
    }
}

void KVTABTestManager::SetUserProperties(
    const std::map<std::string, Scripts::Common::KVTABPropertyValue, std::less<>>* properties) {
    if (properties == nullptr) return;
    // Properties are handed over one at a time in key order, so a test may be initialised on an
    // early key before the later ones are known.
    for (const auto& [key, value] : *properties) SetUserProperty(key, value);
}

}  // namespace KVT::Common
