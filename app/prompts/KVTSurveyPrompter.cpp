/*
 * Decides whether a survey invitation may appear, shows it and remembers the outcome. An attempt
 * asks the data provider for the address, runs the eligibility tests, presents the box and then
 * records the count and time. Accepting marks the survey as taken and opens the address. The
 * stored address and version identify the current survey, so the count and taken flag have meaning
 * only together with them.
 */
#include "app/prompts/KVTSurveyPrompter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "platform/system/KVTIUrlOpener.h"

namespace KVT::Common {

KVTSurveyPrompter::KVTSurveyPrompter(std::unique_ptr<KVTISurveyDataProvider> dataProvider,
                                     const KVTPromptServices& services)
    : dataProvider_(std::move(dataProvider)), services_(services) {
    if (!dataProvider_)
        throw std::invalid_argument(
            "Attempted to create an KVTSurveyPrompter with an invalid data provider.");
}

bool KVTSurveyPrompter::AttemptToShowSurveyPrompt() {
    const std::string url = dataProvider_->GetSurveyUrl();
    if (url.empty()) return false;
    // Without a message box the invitation cannot show: nothing is counted.
    if (!services_.CanShow()) return false;
    std::string overrideUrl;
    if (!CanShowSurvey(url, overrideUrl)) return false;
    // The override only replaces the address that is opened. The survey is still remembered under
    // the provider's own address, so a different override alone does not start a new survey.
    ShowSurveyPrompt(overrideUrl.empty() ? url : overrideUrl);
    ++currSurveyTimesPrompted;
    lastSurveyPromptTime = dataProvider_->GetCurrentTime();
    return true;
}

// Not a pure query: it can reset the stored survey state, and that reset stays even when a later
// test refuses. Without internet it returns before touching anything.
bool KVTSurveyPrompter::CanShowSurvey(const std::string& url, std::string& overrideUrl) {
    overrideUrl.clear();
    const KVTISurveyDataProvider& p = *dataProvider_;
    if (!p.IsInternetAccessible()) return false;
    const std::int32_t version = p.GetSurveyVersion();
    if (url != lastSurveyUrl || version != lastSurveyVersion) {
        // A new survey: its count and taken flag start again.
        lastSurveyUrl = url;
        lastSurveyVersion = version;
        currSurveyTimesPrompted = 0;
        currSurveyTaken = false;
    } else if (currSurveyTaken) {
        // Reached only for the same address and version, so having taken one survey does not block
        // the next.
        return false;
    }
    if (p.GetCurrentLanguage() != "English") return false;
    if (currSurveyTimesPrompted >= p.GetMaxSurveyPrompts()) return false;
    // The first invitation also waits the minimum after the running version's install.
    const System::DateTime reference =
        std::max(p.GetCurrentVersionInstallTime(), lastSurveyPromptTime);
    // The later of the two dates counts. With an install on day 10, a last prompt on day 4 and a
    // minimum of 7, day 16 is refused and day 17 passes. The prompt time is not reset for a new
    // survey, which therefore waits as well.
    if ((p.GetCurrentTime() - reference).TotalDays() < p.GetMinDaysBetweenPrompts()) return false;
    const auto versions = p.GetValidAppVersions();
    // An empty version list admits every version; the platform list below works the same way.
    if (!versions.empty() &&
        std::find(versions.begin(), versions.end(), p.GetCurrentAppVersion()) == versions.end())
        return false;
    if (p.IsSurveyForExistingUsersOnly() && !p.IsExistingUser()) return false;
    if (!HasMatchingInHouseABTest()) return false;
    if (!HasMatchingFirebaseABTest(overrideUrl)) return false;
    const auto platforms = p.GetValidPlatforms();
    return platforms.empty() ||
           std::find(platforms.begin(), platforms.end(), p.GetCurrentPlatform()) != platforms.end();
}

bool KVTSurveyPrompter::HasMatchingInHouseABTest() const {
    const std::string name = dataProvider_->GetRequiredABTestName();
    if (name.empty()) return true;
    return dataProvider_->IsInABTest(name, dataProvider_->GetRequiredABTestBucketId());
}

// An empty group means no test is required. Once a group is named, unknown buckets, an empty name
// list or a bucket outside that list all refuse the survey.
bool KVTSurveyPrompter::HasMatchingFirebaseABTest(std::string& overrideUrl) const {
    overrideUrl.clear();
    const std::string group = dataProvider_->GetRequiredFirebaseBucketGroup();
    if (group.empty()) return true;
    const auto buckets = dataProvider_->GetFirebaseABTests();
    if (!buckets) return false;
    const auto names = dataProvider_->GetRequiredFirebaseTestNames();
    if (names.empty()) return false;
    const auto bucket = buckets->find(group);
    if (bucket == buckets->end()) return false;
    const auto found = std::find(names.begin(), names.end(), bucket->second);
    if (found == names.end()) return false;
    const auto index = static_cast<std::size_t>(found - names.begin());
    const auto overrides = dataProvider_->GetFirebaseOverrideUrls();
    // Names and overrides are paired by position. With names A and B and a single override, bucket
    // A gets that address, while B has index 1, finds none and leaves overrideUrl empty, so the
    // caller keeps the normal address.
    if (index < overrides.size()) overrideUrl = overrides[index];
    return true;
}

void KVTSurveyPrompter::ShowSurveyPrompt(const std::string& url) {
    KVTMessageBoxConfig box;
    box.title = "SURVEY_PROMPT_TITLE";
    box.message = "SURVEY_PROMPT_TEXT";
    box.image = "Message Box Images/img_messagebox_icon_survey_";
    box.button1 = {"NO_THANKS", [] { KVTPromptServices::Log("SurveyNo"); },
                   KVTMessageBoxButton::ButtonColor::Red};
    box.button2 = {"TAKE_SURVEY",
                   [this, url] {
                       KVTPromptServices::Log("SurveyYes");
                       ShowSurvey(url);
                   },
                   KVTMessageBoxButton::ButtonColor::Green};
    // Cancelling is logged like a refusal. Neither sets the taken flag, so the same survey can be
    // offered again until its prompt limit is reached.
    box.cancelAction = [] { KVTPromptServices::Log("SurveyNo"); };
    services_.Show(std::move(box));
    KVTPromptServices::Log("SurveyPrompt");
}

void KVTSurveyPrompter::ShowSurvey(const std::string& url) {
    // From here on CanShowSurvey refuses this address and version.
    currSurveyTaken = true;
    if (auto* opener = Platform::KVTIUrlOpener::Instance()) opener->OpenURL(url);
}

void KVTSurveyPrompter::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetString(LAST_SURVEY_URL_KEY, lastSurveyUrl);
    writer.SetInt(LAST_SURVEY_VERSION_KEY, lastSurveyVersion);
    writer.SetDateTime(LAST_SURVEY_PROMPT_TIME, lastSurveyPromptTime);
    writer.SetInt(CURR_SURVEY_TIMES_PROMPTED, currSurveyTimesPrompted);
    writer.SetBool(CURR_SURVEY_TAKEN, currSurveyTaken);
}

void KVTSurveyPrompter::LoadMyData(KVTIStorageReader& reader) {
    // The reader returns an optional string; a missing value becomes empty text.
    lastSurveyUrl = reader.GetString(LAST_SURVEY_URL_KEY, std::string()).value_or(std::string());
    lastSurveyVersion = reader.GetInt(LAST_SURVEY_VERSION_KEY, 0);
    lastSurveyPromptTime = reader.GetDateTime(LAST_SURVEY_PROMPT_TIME, System::DateTime());
    currSurveyTimesPrompted = reader.GetInt(CURR_SURVEY_TIMES_PROMPTED, 0);
    currSurveyTaken = reader.GetBool(CURR_SURVEY_TAKEN, false);
}

}  // namespace KVT::Common
