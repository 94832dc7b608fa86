#pragma once
// The survey invitation: after a game, now and then, a message box invites
// the player to an online survey; accepting opens its address in the
// browser. Which survey, for whom and how often comes from a data provider
// (in this game the remote ad params, KVTAdParamsSurveyDataProvider). The
// prompter remembers the current survey (address and version), how often it
// asked and whether the survey was taken; a new address or version starts a
// new survey.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/prompts/KVTPromptServices.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTISurveyPrompter.h"

namespace KVT::Common {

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
    virtual std::string GetRequiredABTestName() const = 0;
    virtual std::int32_t GetRequiredABTestBucketId() const = 0;
    // Whether the player is in the named in-house A/B test, and in the given
    // bucket unless it is -1; false without an A/B test manager.
    virtual bool IsInABTest(const std::string& name, std::int32_t bucketId) const = 0;
    virtual SurveyPlatform GetCurrentPlatform() const = 0;
    virtual std::vector<SurveyPlatform> GetValidPlatforms() const = 0;
    virtual System::DateTime GetCurrentTime() const = 0;
    virtual System::DateTime GetCurrentVersionInstallTime() const = 0;
    // The device's system language by name ("English").
    virtual std::string GetCurrentLanguage() const = 0;
    virtual bool IsInternetAccessible() const = 0;
};

class KVTSurveyPrompter : public KVTISurveyPrompter {
public:
    static constexpr const char* LAST_SURVEY_URL_KEY = "LastSurveyUrl";
    static constexpr const char* LAST_SURVEY_VERSION_KEY = "LastSurveyVersion";
    static constexpr const char* LAST_SURVEY_PROMPT_TIME = "LastSurveyPromptTime";
    static constexpr const char* CURR_SURVEY_TIMES_PROMPTED = "CurrSurveyTimesPrompted";
    static constexpr const char* CURR_SURVEY_TAKEN = "CurrSurveyTaken";

    // Throws std::invalid_argument without a provider.
    KVTSurveyPrompter(std::unique_ptr<KVTISurveyDataProvider> dataProvider,
                      const KVTPromptServices& services);

    bool AttemptToShowSurveyPrompt() override;
    // Whether the survey at `url` may be offered now; a matching remote A/B
    // test may name another address for it (overrideUrl, else empty).
    bool CanShowSurvey(const std::string& url, std::string& overrideUrl);
    void ShowSurveyPrompt(const std::string& url);
    void ShowSurvey(const std::string& url);
    bool HasMatchingInHouseABTest() const;
    bool HasMatchingFirebaseABTest(std::string& overrideUrl) const;

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    const KVTISurveyDataProvider& dataProvider() const { return *dataProvider_; }

    std::string lastSurveyUrl;
    std::int32_t lastSurveyVersion = 0;
    System::DateTime lastSurveyPromptTime;
    std::int32_t currSurveyTimesPrompted = 0;
    bool currSurveyTaken = false;

private:
    std::unique_ptr<KVTISurveyDataProvider> dataProvider_;
    const KVTPromptServices& services_;
};

}  // namespace KVT::Common
