#pragma once
// The A/B test manager: places the player into the experiments the app
// carries as assets, keeps each placement stable across runs (the save
// store), lets the ad params collapse an experiment onto one bucket, lets a
// launch link force a bucket, and reports placements to analytics and
// support. Every player also gets a stable random segment from 1 to 100.
//
// Index: constants and scene values; loading and creating the tests;
// placement; collapse and forcing; analytics and support texts; property
// targeting.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISingletonManager.h"
#include "game/base/services/KVTIABTestManager.h"
#include "services/remoteconfig/KVTABTest.h"
#include "services/remoteconfig/KVTABTestScriptableObject.h"
#include "services/remoteconfig/KVTABUserPropertyCondition.h"

namespace KVT::Common {

class KVTRandom;

class KVTABTestManager : public KVTIABTestManager, public KVTISingletonManager {
public:
    using PlayerData = std::map<std::string, std::string, std::less<>>;
    // The analytics player data as the tests' entries reach it: whether a
    // key is there, and set with overwrite.
    class PlayerDataEntries {
    public:
        virtual ~PlayerDataEntries() = default;
        virtual bool Contains(std::string_view key) const = 0;
        virtual void Set(std::string_view key, std::string value) = 0;
    };
    static constexpr const char* USER_SEGMENT_KEY = "user_remote_segment";
    static constexpr const char* USER_SEGMENT_METADATA_KEY = "AB Test User Segment";
    static constexpr std::int32_t MAX_USER_SEGMENT_VALUE = 100;

    KVTABTestManager();
    ~KVTABTestManager() override;
    // The registered manager when it is one of this class; none otherwise.
    static KVTABTestManager* instance();

    // --- Scene values ---
    std::vector<std::shared_ptr<KVTABTestScriptableObject>> scriptableObjectConfigs;
    bool shouldReportUserSegmentToFirebase = false;
    // The game manager's fresh-install flag; false when unset.
    std::function<bool()> isFreshInstall;
    // The device is a tablet; the UI manager's test when unset.
    std::function<bool()> isTablet;
    // The engine's platform value (the iPhone player 8, Android 11; others
    // match only tests for every platform).
    int runtimePlatform = 0;
    // The app-analytics client's user property.
    std::function<void(std::string_view, std::string_view)> setAppAnalyticsUserProperty;
    // The random source of the segment and bucket draws (the shared one when unset).
    KVTRandom* random = nullptr;

    // --- Lifecycle ---
    void DoFirstUpdate() override;
    void DoUpdate(KVTTimeVals) override {}
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;

    // --- The tests ---
    KVTABTest* operator[](std::string_view key) const { return GetTestByName(key); }
    KVTABTest* GetTestByName(std::string_view name) const;
    std::vector<KVTABTest*> GetActiveABTests() const;
    bool IsScriptableObjectConfigPresentInManagerList(const KVTABTestScriptableObject* asset) const;
    const KVTABTestScriptableObject* GetScriptableObjectConfigForTest(std::string_view name) const;
    virtual void CreateABTests();
    virtual void ConfigureTest(const std::string& testName, KVTABTest::Config& config);
    virtual KVTABTest* CreateABTest(std::shared_ptr<KVTABTest::Config> config);
    void InitializeTests(bool isNewUser) override;
    virtual void HandleTestsInitialized() {}
    void SetUserBucketForTest(std::string_view testName, std::int32_t bucketId);
    bool IsUserInCorrectSegment(const KVTABTest::Config& config) const;
    virtual bool IsValidCustomUserCheck(const KVTABTest::Config&) const { return true; }
    std::int32_t userSegmentValue() const { return userSegmentValue_; }
    bool tablet() const;
    bool freshInstall() const { return isFreshInstall && isFreshInstall(); }
    KVTRandom& randomSource() const;

    // --- Collapse and forcing ---
    virtual void OnAdParamsAvailable();
    virtual void HandleAdParams();
    void HandleLaunchUrl(std::string_view testName, std::string_view bucketName) override;

    // --- Analytics and support ---
    virtual void HandleUserBucketSelected(KVTABTest& test, const KVTABTest::Bucket* bucket);
    virtual void HandleAbTestCollapsed(KVTABTest& test, const KVTABTest::Bucket* bucket);
    virtual std::string GetBucketNameForAnalytics(const KVTABTest& test,
                                                  const KVTABTest::Bucket* bucket) const;
    std::string GetBucketParameterForAnalytics(const KVTABTest& test) const;
    virtual void PopulatePlayerData(PlayerDataEntries& entries);
    // The same into a plain map; nothing for none.
    void PopulatePlayerData(PlayerData* dictionary);
    void ReportFirebaseUserProperties();
    std::string GetActiveABTestServiceData() const;
    std::string GetDescriptionOfABTest(int index) const;

    // --- Property targeting ---
    void SetUserProperty(std::string_view key, const Scripts::Common::KVTABPropertyValue& value);
    virtual void SetUserProperties(
        const std::map<std::string, Scripts::Common::KVTABPropertyValue, std::less<>>* properties);

    bool hasLoadedData() const { return hasLoadedData_; }
    bool testsInitialized() const { return testsInitialized_; }

private:
    std::vector<std::unique_ptr<KVTABTest>> activeABTests_;
    std::int32_t userSegmentValue_ = 0;
    bool hasLoadedData_ = false;
    bool hasLoadedAdParams_ = false;
    bool testsInitialized_ = false;
    std::string pendingLinkTestName_;
    std::string pendingLinkBucketName_;
    bool hasSeenDuplicatePlayerDataParameterProblemThisSession_ = false;
};

}  // namespace KVT::Common
