#include "services/support/KVTAdParamsSurveyDataProvider.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "foundations/engine_bound/KVTDisplayTexts.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIAdManager.h"
#include "services/remoteconfig/KVTABTestManager.h"

namespace KVT::Common {

namespace {

std::string Filled(std::string url) {
    KVTUtil::ReplaceStringBuilderDataParameters(url);
    return url;
}

}  // namespace

KVTAdParamsSurveyDataProvider::KVTAdParamsSurveyDataProvider(PlayerFacts player,
                                                             AdManagerLookup adManager)
    : player_(std::move(player)), adManager_(std::move(adManager)) {}

std::optional<std::string> KVTAdParamsSurveyDataProvider::Param(const char* key) const {
    const KVTIAdManager* ads = adManager_ ? adManager_() : nullptr;
    // Until the ad params arrive there is no store to read: the defaults apply.
    if (ads == nullptr || !ads->adParamsReceived()) return std::nullopt;
    auto text = ads->GetAdParamString(key, "");
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

std::int32_t KVTAdParamsSurveyDataProvider::IntParam(const char* key,
                                                     std::int32_t defaultValue) const {
    const KVTIAdManager* ads = adManager_ ? adManager_() : nullptr;
    if (ads == nullptr || !ads->adParamsReceived()) return defaultValue;
    return ads->GetAdParamInt(key, defaultValue);
}

std::vector<std::string> KVTAdParamsSurveyDataProvider::ArrayParam(const char* key) const {
    const KVTIAdManager* ads = adManager_ ? adManager_() : nullptr;
    if (ads == nullptr || !ads->adParamsReceived()) return {};
    return ads->GetAdParamArray(key);
}

std::vector<std::string> KVTAdParamsSurveyDataProvider::SplitFirebaseValue(
    const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(FirebaseValueDelimiter, start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string KVTAdParamsSurveyDataProvider::GetSurveyUrl() const {
    const auto url = Param(SURVEY_URL_AD_PARAM_KEY);
    if (!url || url->empty()) return {};
    return Filled(*url);
}

std::int32_t KVTAdParamsSurveyDataProvider::GetSurveyVersion() const {
    return IntParam(SURVEY_VERSION_AD_PARAM_KEY, SURVEY_VERSION_DEFAULT);
}

std::int32_t KVTAdParamsSurveyDataProvider::GetMinDaysBetweenPrompts() const {
    return IntParam(SURVEY_MIN_DAYS_AD_PARAM_KEY, SURVEY_MIN_DAYS_DEFAULT);
}

std::int32_t KVTAdParamsSurveyDataProvider::GetMaxSurveyPrompts() const {
    return IntParam(SURVEY_MAX_PROMPTS_AD_PARAM_KEY, SURVEY_MAX_PROMPTS_DEFAULT);
}

std::string KVTAdParamsSurveyDataProvider::GetCurrentAppVersion() const {
    return KVTUtil::versionFull();
}

std::vector<std::string> KVTAdParamsSurveyDataProvider::GetValidAppVersions() const {
    return ArrayParam(SURVEY_APP_VERSIONS_KEY);
}

bool KVTAdParamsSurveyDataProvider::IsExistingUser() const {
    return player_.isExistingUser && player_.isExistingUser();
}

bool KVTAdParamsSurveyDataProvider::IsSurveyForExistingUsersOnly() const {
    const KVTIAdManager* ads = adManager_ ? adManager_() : nullptr;
    if (ads == nullptr || !ads->adParamsReceived()) return false;
    return ads->GetAdParamBool(SURVEY_EXISTING_USERS_ONLY_KEY, false);
}

std::optional<std::map<std::string, std::string>>
KVTAdParamsSurveyDataProvider::GetFirebaseABTests() const {
    if (!player_.remoteConfigString) return std::nullopt;
    std::map<std::string, std::string> buckets;
    for (int i = 1; i <= 5; ++i) {
        const std::string key = "abtest" + std::to_string(i) + "_bucket";
        auto value = player_.remoteConfigString(key);
        if (!value) return std::nullopt;
        buckets[key] = std::move(*value);
    }
    return buckets;
}

std::optional<std::vector<const KVTABTest*>> KVTAdParamsSurveyDataProvider::GetActiveABTests()
    const {
    auto* manager = KVTABTestManager::instance();
    if (manager == nullptr) return std::nullopt;
    std::vector<const KVTABTest*> tests;
    for (const KVTABTest* t : manager->GetActiveABTests()) tests.push_back(t);
    return tests;
}

bool KVTAdParamsSurveyDataProvider::IsInternetAccessible() const {
    return KVTEngineContext::SystemInfo().internetReachable;
}

std::string KVTAdParamsSurveyDataProvider::GetRequiredFirebaseBucketGroup() const {
    return Param(SURVEY_FIREBASE_BUCKET_GROUP_KEY).value_or(std::string());
}

std::vector<std::string> KVTAdParamsSurveyDataProvider::GetRequiredFirebaseTestNames() const {
    return SplitFirebaseValue(Param(SURVEY_FIREBASE_TEST_NAMES_KEY).value_or(std::string()));
}

std::vector<std::string> KVTAdParamsSurveyDataProvider::GetFirebaseOverrideUrls() const {
    auto urls =
        SplitFirebaseValue(Param(SURVEY_FIREBASE_OVERRIDE_URLS_KEY).value_or(std::string()));
    for (auto& url : urls)
        if (!url.empty()) url = Filled(url);
    return urls;
}

std::string KVTAdParamsSurveyDataProvider::GetRequiredABTestName() const {
    return Param(SURVEY_AB_TEST_NAME_KEY).value_or(std::string());
}

std::int32_t KVTAdParamsSurveyDataProvider::GetRequiredABTestBucketId() const {
    return IntParam(SURVEY_AB_TEST_BUCKET_ID_KEY, -1);
}

std::vector<KVTISurveyDataProvider::SurveyPlatform>
KVTAdParamsSurveyDataProvider::GetValidPlatforms() const {
    const auto names = ArrayParam(SURVEY_PLATFORMS_KEY);
    if (names.empty()) return {SurveyPlatform::Android, SurveyPlatform::iOS};
    std::vector<SurveyPlatform> platforms;
    for (std::string name : names) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name == "android") platforms.push_back(SurveyPlatform::Android);
        if (name == "ios") platforms.push_back(SurveyPlatform::iOS);
    }
    return platforms;
}

System::DateTime KVTAdParamsSurveyDataProvider::GetCurrentTime() const {
    return KVTDateTime::Now();
}

System::DateTime KVTAdParamsSurveyDataProvider::GetCurrentVersionInstallTime() const {
    return player_.currentVersionInstallTime ? player_.currentVersionInstallTime()
                                             : System::DateTime{};
}

std::string KVTAdParamsSurveyDataProvider::GetCurrentLanguage() const {
    const std::string& language = KVTEngineContext::SystemInfo().systemLanguage;
    return language.empty() ? Detail::EnglishLanguageName(KVTUtil::GetLocaleLanguageCode())
                            : language;
}

}  // namespace KVT::Common
