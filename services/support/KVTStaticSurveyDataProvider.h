/*
 * Answers the survey interface from public fields, so a caller can construct it, change a field
 * and see the prompter decide differently. Each getter returns its field as it stands; nothing is
 * checked or worked out after construction. Left alone, the defaults pass
 * KVTSurveyPrompter::CanShowSurvey for a survey with no earlier prompt, because empty names and
 * empty lists count there as no restriction. The address must still be on a host the app's
 * configuration allows before an invitation shows.
 */
#pragma once
// Survey data from fixed fields, for trying the invitation out; no code of
// the game builds one.
#include "foundations/time/KVTDateTime.h"
#include "services/support/KVTISurveyDataProvider.h"

namespace KVT::Common {

class KVTStaticSurveyDataProvider : public KVTISurveyDataProvider {
public:
    // currentTime is declared before currentVersionInstallTime, so it is set first and the install
    // time can be derived from it; swapping the two fields would read a time not yet set. The
    // install lies 5 days back: a minimum of 5 days between prompts passes, one of 6 refuses.
    KVTStaticSurveyDataProvider()
        : currentTime(KVTDateTime::Now()), currentVersionInstallTime(currentTime.AddDays(-5)) {}

    std::string GetSurveyUrl() const override { return surveyUrl; }
    std::int32_t GetSurveyVersion() const override { return surveyVersion; }
    std::int32_t GetMinDaysBetweenPrompts() const override { return minDaysBetweenPrompts; }
    std::int32_t GetMaxSurveyPrompts() const override { return maxSurveyPrompts; }
    std::string GetCurrentAppVersion() const override { return currentAppVersion; }
    std::vector<std::string> GetValidAppVersions() const override { return validAppVersions; }
    bool IsExistingUser() const override { return isExistingUser; }
    bool IsSurveyForExistingUsersOnly() const override { return isSurveyForExistingUsersOnly; }
    std::optional<std::map<std::string, std::string>> GetFirebaseABTests() const override {
        return activeFirebaseABTests;
    }
    std::string GetRequiredFirebaseBucketGroup() const override { return requiredFirebaseBucket; }
    std::vector<std::string> GetRequiredFirebaseTestNames() const override {
        return requiredFirebaseTestNames;
    }
    std::vector<std::string> GetFirebaseOverrideUrls() const override {
        return firebaseOverrideUrls;
    }
    std::optional<std::vector<const KVTABTest*>> GetActiveABTests() const override {
        return activeABTests;
    }
    std::string GetRequiredABTestName() const override { return requiredABTestName; }
    std::int32_t GetRequiredABTestBucketId() const override { return requiredABTestBucketId; }
    SurveyPlatform GetCurrentPlatform() const override { return currentPlatform; }
    std::vector<SurveyPlatform> GetValidPlatforms() const override { return validPlatforms; }
    // The clock stands still at the construction time. After a prompt 0 days have passed, so with
    // a positive minimum no second one comes until currentTime is moved forward.
    System::DateTime GetCurrentTime() const override { return currentTime; }
    System::DateTime GetCurrentVersionInstallTime() const override {
        return currentVersionInstallTime;
    }
    std::string GetCurrentLanguage() const override { return currentLanguage; }
    bool IsInternetAccessible() const override { return isInternetAccessible; }

    std::string surveyUrl = "https://www.quorvant.com/survey";
    std::int32_t surveyVersion = 1;
    std::int32_t minDaysBetweenPrompts = 0;
    std::int32_t maxSurveyPrompts = 2147483647;
    std::string currentAppVersion = "1.0";
    std::vector<std::string> validAppVersions;
    bool isExistingUser = true;
    bool isSurveyForExistingUsersOnly = false;
    // The tests are not owned: they must outlive their use through this provider.
    std::vector<const KVTABTest*> activeABTests;
    std::string requiredABTestName;
    std::int32_t requiredABTestBucketId = -1;
    std::map<std::string, std::string> activeFirebaseABTests;
    std::string requiredFirebaseBucket;
    std::vector<std::string> requiredFirebaseTestNames;
    std::vector<std::string> firebaseOverrideUrls;
    SurveyPlatform currentPlatform = SurveyPlatform::Android;
    std::vector<SurveyPlatform> validPlatforms;
    System::DateTime currentTime;
    System::DateTime currentVersionInstallTime;
    std::string currentLanguage = "English";
    bool isInternetAccessible = true;
};

}  // namespace KVT::Common
