#pragma once
// The survey data of this game: read from the remote ad params (defaults
// while the ad params have not arrived or there is no ad manager), with the
// player's facts from the game manager's lookups and the device's from the
// platform.
// The address and the remote A/B override addresses have their data
// placeholders ("[appVersion]", "[deviceRegion]"...) filled.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/support/KVTISurveyDataProvider.h"

namespace KVT::Common {

class KVTIAdManager;

class KVTAdParamsSurveyDataProvider : public KVTISurveyDataProvider {
public:
    static constexpr const char* SURVEY_URL_AD_PARAM_KEY = "surveyUrl";
    static constexpr const char* SURVEY_VERSION_AD_PARAM_KEY = "surveyVersion";
    static constexpr std::int32_t SURVEY_VERSION_DEFAULT = 1;
    static constexpr const char* SURVEY_MIN_DAYS_AD_PARAM_KEY = "surveyMinDays";
    static constexpr std::int32_t SURVEY_MIN_DAYS_DEFAULT = 3;
    static constexpr const char* SURVEY_MAX_PROMPTS_AD_PARAM_KEY = "surveyMaxPrompts";
    static constexpr std::int32_t SURVEY_MAX_PROMPTS_DEFAULT = 2;
    static constexpr const char* SURVEY_APP_VERSIONS_KEY = "surveyAppVersions";
    static constexpr const char* SURVEY_EXISTING_USERS_ONLY_KEY = "surveyExistingUsersOnly";
    static constexpr const char* SURVEY_FIREBASE_BUCKET_GROUP_KEY = "surveyFirebaseBucketGroup";
    static constexpr const char* SURVEY_FIREBASE_TEST_NAMES_KEY = "surveyFirebaseTestNames";
    static constexpr const char* SURVEY_FIREBASE_OVERRIDE_URLS_KEY = "surveyFirebaseOverrideUrls";
    static constexpr const char* SURVEY_AB_TEST_NAME_KEY = "surveyABTestName";
    static constexpr const char* SURVEY_AB_TEST_BUCKET_ID_KEY = "surveyABTestBucketId";
    static constexpr const char* SURVEY_PLATFORMS_KEY = "surveyPlatforms";
    static constexpr char FirebaseValueDelimiter = '{';

    // The ad manager is looked up on every question (it may come and go).
    using AdManagerLookup = std::function<KVTIAdManager*()>;
    // The player's facts, read from the game manager on every question; the
    // remote-configuration A/B buckets by key (none without the game
    // manager's remote configuration).
    struct PlayerFacts {
        std::function<bool()> isExistingUser;
        std::function<System::DateTime()> currentVersionInstallTime;
        std::function<std::optional<std::string>(const std::string& key)> remoteConfigString;
    };
    KVTAdParamsSurveyDataProvider(PlayerFacts player, AdManagerLookup adManager);

    std::string GetSurveyUrl() const override;
    std::int32_t GetSurveyVersion() const override;
    std::int32_t GetMinDaysBetweenPrompts() const override;
    std::int32_t GetMaxSurveyPrompts() const override;
    std::string GetCurrentAppVersion() const override;
    std::vector<std::string> GetValidAppVersions() const override;
    bool IsExistingUser() const override;
    bool IsSurveyForExistingUsersOnly() const override;
    // The five "abtest{0}_bucket" keys with their remote values; none without
    // the remote configuration.
    std::optional<std::map<std::string, std::string>> GetFirebaseABTests() const override;
    // The A/B test manager's active tests; none without it.
    std::optional<std::vector<const KVTABTest*>> GetActiveABTests() const override;
    std::string GetRequiredFirebaseBucketGroup() const override;
    std::vector<std::string> GetRequiredFirebaseTestNames() const override;
    std::vector<std::string> GetFirebaseOverrideUrls() const override;
    std::string GetRequiredABTestName() const override;
    std::int32_t GetRequiredABTestBucketId() const override;
    SurveyPlatform GetCurrentPlatform() const override { return SurveyPlatform::Android; }
    std::vector<SurveyPlatform> GetValidPlatforms() const override;
    System::DateTime GetCurrentTime() const override;
    System::DateTime GetCurrentVersionInstallTime() const override;
    std::string GetCurrentLanguage() const override;
    // True unless the platform reports the network as not reachable.
    bool IsInternetAccessible() const override;

    // An ad param split at every "{", empty parts kept (none gives one empty part).
    static std::vector<std::string> SplitFirebaseValue(const std::string& text);

private:
    std::optional<std::string> Param(const char* key) const;
    std::int32_t IntParam(const char* key, std::int32_t defaultValue) const;
    // An ad-params array: a JSON array of texts; anything else is empty.
    std::vector<std::string> ArrayParam(const char* key) const;

    PlayerFacts player_;
    AdManagerLookup adManager_;
};

}  // namespace KVT::Common
