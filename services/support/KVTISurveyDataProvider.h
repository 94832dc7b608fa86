#pragma once
// What the survey invitation asks about the survey to offer, its targeting
// and the player and device.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTABTest;

class KVTISurveyDataProvider {
public:
    enum class SurveyPlatform : std::int32_t { Android = 0, iOS = 1 };
    virtual ~KVTISurveyDataProvider() = default;
    virtual std::string GetSurveyUrl() const = 0;
    virtual std::int32_t GetSurveyVersion() const = 0;
    virtual std::int32_t GetMinDaysBetweenPrompts() const = 0;
    virtual std::int32_t GetMaxSurveyPrompts() const = 0;
    virtual std::string GetCurrentAppVersion() const = 0;
    virtual std::vector<std::string> GetValidAppVersions() const = 0;
    virtual bool IsExistingUser() const = 0;
    virtual bool IsSurveyForExistingUsersOnly() const = 0;
    // The remote-configuration A/B buckets by key; none when unknown.
    virtual std::optional<std::map<std::string, std::string>> GetFirebaseABTests() const = 0;
    virtual std::string GetRequiredFirebaseBucketGroup() const = 0;
    virtual std::vector<std::string> GetRequiredFirebaseTestNames() const = 0;
    virtual std::vector<std::string> GetFirebaseOverrideUrls() const = 0;
    // The A/B test manager's active tests; none without the manager.
    virtual std::optional<std::vector<const KVTABTest*>> GetActiveABTests() const = 0;
    virtual std::string GetRequiredABTestName() const = 0;
    virtual std::int32_t GetRequiredABTestBucketId() const = 0;
    virtual SurveyPlatform GetCurrentPlatform() const = 0;
    virtual std::vector<SurveyPlatform> GetValidPlatforms() const = 0;
    virtual System::DateTime GetCurrentTime() const = 0;
    virtual System::DateTime GetCurrentVersionInstallTime() const = 0;
    // The device's system language by name ("English").
    virtual std::string GetCurrentLanguage() const = 0;
    virtual bool IsInternetAccessible() const = 0;
};

}  // namespace KVT::Common
