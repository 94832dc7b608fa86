/*
 * Decides whether to invite the player to a survey, shows the invitation and acts on the answer.
 * AttemptToShowSurveyPrompt is the normal way in: it asks CanShowSurvey, which weighs the
 * provider's current values against the remembered survey and runs both A/B test checks, then
 * tests the address's host and shows the box. The accept button leads to ShowSurvey, which marks
 * the survey taken and opens the address. The count, the prompt time and the taken flag feed the
 * next CanShowSurvey; they outlast a session only through SaveMyData and LoadMyData, so loading
 * belongs before the first attempt.
 */
#include "services/support/KVTSurveyPrompter.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/system/KVTIUrlOpener.h"
#include "services/remoteconfig/KVTABTest.h"

namespace KVT::Common {

namespace {
// Without an analytics manager the event is dropped and the prompt goes on as usual.
void Log(std::string_view eventName) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, eventName, nullptr);
}

// The survey's version (a number the remote settings give, never negative),
// the prompts shown for it (a few) and the time of the last.
const KVTStoredKeyTable kStoredKeys{"KVTSurveyPrompter",
                                    {{KVTSurveyPrompter::LAST_SURVEY_VERSION_KEY, 0, 1000000000},
                                     {KVTSurveyPrompter::CURR_SURVEY_TIMES_PROMPTED, 0, 100000},
                                     {KVTSurveyPrompter::LAST_SURVEY_PROMPT_TIME,
                                      kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};
}  // namespace

// Takes over the provider but keeps only a reference to the services, so the caller's Services
// object must outlive the prompter. Functions set in it later are seen here too.
KVTSurveyPrompter::KVTSurveyPrompter(std::unique_ptr<KVTISurveyDataProvider> dataProvider,
                                     const Services& services)
    : dataProvider_(std::move(dataProvider)), services_(services) {
    if (!dataProvider_)
        throw std::invalid_argument(
            "Attempted to create an KVTSurveyPrompter with an invalid data provider.");
}

bool KVTSurveyPrompter::AttemptToShowSurveyPrompt() {
    const std::string url = dataProvider_->GetSurveyUrl();
    if (url.empty()) return false;
    // Without a message box the invitation cannot show: nothing is counted.
    if (!services_.canShow || !services_.canShow()) return false;
    std::string overrideUrl;
    // Comes before the host test because it settles which address is meant: a matching remote test
    // may replace the provider's.
    if (!CanShowSurvey(url, overrideUrl)) return false;
    const std::string& address = overrideUrl.empty() ? url : overrideUrl;
    // An address the survey button would refuse to open is not offered: an
    // invitation whose button does nothing would also mark the survey taken.
    const auto hosts = Platform::KVTAppConfiguration::Current().GetString(ALLOWED_HOSTS_SETTING);
    if (!IsAllowedSurveyUrl(address, hosts.value_or(std::string()))) {
        KVTLogger::LogWarning("KVTSurveyPrompter: the survey address is not on an allowed host");
        return false;
    }
    ShowSurveyPrompt(address);
    // Counted whatever the player answers, so a refusal uses up a prompt too. With a maximum of 2,
    // the third attempt finds a count of 2 and shows nothing.
    ++currSurveyTimesPrompted;
    lastSurveyPromptTime = dataProvider_->GetCurrentTime();
    return true;
}

// More than a question: meeting a new survey resets the stored state, even when a later check
// refuses. overrideUrl means something only when the result is true, since the platform check can
// still refuse after it was filled.
bool KVTSurveyPrompter::CanShowSurvey(const std::string& url, std::string& overrideUrl) {
    overrideUrl.clear();
    const KVTISurveyDataProvider& p = *dataProvider_;
    if (!p.IsInternetAccessible()) return false;
    const std::int32_t version = p.GetSurveyVersion();
    if (url != lastSurveyUrl || version != lastSurveyVersion) {
        // A new survey: its count and taken flag start again.
        lastSurveyUrl = url;
        // lastSurveyPromptTime is left alone, so the minimum number of days also holds between the
        // last prompt of the old survey and the first of the new one.
        lastSurveyVersion = version;
        currSurveyTimesPrompted = 0;
        currSurveyTaken = false;
    } else if (currSurveyTaken) {
        return false;
    }
    if (p.GetCurrentLanguage() != "English") return false;
    // A maximum of 0 blocks the survey altogether, as 0 >= 0 already holds before the first
    // prompt.
    if (currSurveyTimesPrompted >= p.GetMaxSurveyPrompts()) return false;
    // The first invitation also waits the minimum after the running version's install.
    const System::DateTime reference =
        std::max(p.GetCurrentVersionInstallTime(), lastSurveyPromptTime);
    // The later of the two times counts. With a minimum of 7, an install 10 days ago and a prompt
    // 3 days ago leave 3 days, so it refuses; without that prompt the 10 days would pass.
    if ((p.GetCurrentTime() - reference).TotalDays() < p.GetMinDaysBetweenPrompts()) return false;
    const auto versions = p.GetValidAppVersions();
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

// No required name means no restriction. Otherwise the first active test of that name decides
// alone, and null entries in the list are passed over.
bool KVTSurveyPrompter::HasMatchingInHouseABTest() const {
    const std::string name = dataProvider_->GetRequiredABTestName();
    if (name.empty()) return true;
    const auto tests = dataProvider_->GetActiveABTests();
    if (!tests || tests->empty()) return false;
    const auto found = std::find_if(tests->begin(), tests->end(), [&name](const KVTABTest* t) {
        return t != nullptr && t->testName() == name;
    });
    if (found == tests->end()) return false;
    const KVTABTest& test = **found;
    if (!test.IsUserInTest()) return false;
    const std::int32_t bucketId = dataProvider_->GetRequiredABTestBucketId();
    const auto* bucket = test.GetBucket();
    // A required id of -1 accepts any bucket, even a missing one; with 3, only a player whose
    // bucket has id 3 passes.
    return bucketId == -1 || (bucket != nullptr && bucket->id == bucketId);
}

bool KVTSurveyPrompter::HasMatchingFirebaseABTest(std::string& overrideUrl) const {
    overrideUrl.clear();
    const std::string group = dataProvider_->GetRequiredFirebaseBucketGroup();
    if (group.empty()) return true;
    const auto buckets = dataProvider_->GetFirebaseABTests();
    if (!buckets) return false;
    const auto names = dataProvider_->GetRequiredFirebaseTestNames();
    if (names.empty()) return false;
    // A group without test names keeps the one empty name: players without
    // that bucket qualify. Said once a check, for whoever set up the survey.
    if (names.size() == 1 && names.front().empty())
        KVTLogger::LogWarning("KVTSurveyPrompter: the survey names the bucket group " + group +
                              " but no test names; players without that bucket qualify");
    const auto bucket = buckets->find(group);
    if (bucket == buckets->end()) return false;
    // The position of the player's bucket among the names also picks the address. With names "a"
    // and "b" and a single override, "a" gets that override, while "b" at index 1 has none and
    // keeps the provider's address.
    const auto found = std::find(names.begin(), names.end(), bucket->second);
    if (found == names.end()) return false;
    const auto index = static_cast<std::size_t>(found - names.begin());
    const auto overrides = dataProvider_->GetFirebaseOverrideUrls();
    if (index < overrides.size()) overrideUrl = overrides[index];
    return true;
}

void KVTSurveyPrompter::ShowSurveyPrompt(const std::string& url) {
    KVTMessageBoxConfig box;
    box.title = "SURVEY_PROMPT_TITLE";
    box.message = "SURVEY_PROMPT_TEXT";
    box.image = "Message Box Images/img_messagebox_icon_survey_";
    box.button1 = {"NO_THANKS", [] { Log("SurveyNo"); }, KVTMessageBoxButton::ButtonColor::Red};
    // The address is captured by copy because the button is pressed after the caller's strings are
    // gone. The prompter itself is captured by pointer and must still exist at that moment.
    box.button2 = {"TAKE_SURVEY",
                   [this, url] {
                       Log("SurveyYes");
                       ShowSurvey(url);
                   },
                   KVTMessageBoxButton::ButtonColor::Green};
    // Closing the box is logged like the refusing button. Neither sets currSurveyTaken, so the
    // same survey may be offered again.
    box.cancelAction = [] { Log("SurveyNo"); };
    if (services_.showMessageBox) services_.showMessageBox(std::move(box));
    Log("SurveyPrompt");
}

void KVTSurveyPrompter::ShowSurvey(const std::string& url) {
    currSurveyTaken = true;
    // The address comes from remote values: it opens only on the hosts the
    // app's configuration lists.
    const auto hosts = Platform::KVTAppConfiguration::Current().GetString(ALLOWED_HOSTS_SETTING);
    // Tested again at the press because DebugForceShowSurveyPrompt and direct callers arrive
    // without the earlier test.
    if (!IsAllowedSurveyUrl(url, hosts.value_or(std::string()))) {
        KVTLogger::LogWarning("KVTSurveyPrompter: the survey address is not on an allowed host");
        return;
    }
    if (auto* opener = Platform::KVTIUrlOpener::Instance()) opener->OpenURL(url);
}

// The scheme must match in lower case, while hosts are compared regardless of case. A host has to
// equal a listed one in full: listing a domain does not admit its subdomains.
bool KVTSurveyPrompter::IsAllowedSurveyUrl(std::string_view url, std::string_view allowedHosts) {
    constexpr std::string_view scheme = "https://";
    if (url.substr(0, scheme.size()) != scheme) return false;
    const std::string_view rest = url.substr(scheme.size());
    // The host ends at the first slash, question mark or hash: "Host/a?b" gives "Host". Without
    // any of them the whole rest is the host.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // No user part or port that could hide another host.
    if (host.empty() || host.find_first_of("@:\\") != std::string_view::npos) return false;
    auto lower = [](std::string_view t) {
        std::string out(t);
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // cast to unsigned char first.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string wanted = lower(host);
    std::size_t start = 0;
    // Equality is allowed because a trailing comma leaves start at the very end: for "a," start
    // becomes 2, the size, and substr gives an empty item that is skipped. An empty list takes the
    // same path once and returns false.
    while (start <= allowedHosts.size()) {
        const std::size_t comma = allowedHosts.find(',', start);
        std::string_view item = allowedHosts.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        if (!item.empty() && lower(item) == wanted) return true;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return false;
}

// Passes over canShow and CanShowSurvey, so the remembered address and version stay as they were.
// Accepting still marks the survey taken through ShowSurvey.
void KVTSurveyPrompter::DebugForceShowSurveyPrompt() {
    ShowSurveyPrompt(dataProvider_->GetSurveyUrl());
}

void KVTSurveyPrompter::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetString(LAST_SURVEY_URL_KEY, lastSurveyUrl);
    writer.SetInt(LAST_SURVEY_VERSION_KEY, lastSurveyVersion);
    writer.SetDateTime(LAST_SURVEY_PROMPT_TIME, lastSurveyPromptTime);
    writer.SetInt(CURR_SURVEY_TIMES_PROMPTED, currSurveyTimesPrompted);
    writer.SetBool(CURR_SURVEY_TAKEN, currSurveyTaken);
}

void KVTSurveyPrompter::LoadMyData(KVTIStorageReader& reader) {
    // With nothing stored the address is empty, so the first non-empty one from the provider
    // counts as a new survey.
    lastSurveyUrl = reader.GetString(LAST_SURVEY_URL_KEY, std::string()).value_or(std::string());
    lastSurveyVersion =
        kStoredKeys.Clamp(LAST_SURVEY_VERSION_KEY, reader.GetInt(LAST_SURVEY_VERSION_KEY, 0));
    // Unset (never prompted) is kept.
    lastSurveyPromptTime = kStoredKeys.ClampDate(
        LAST_SURVEY_PROMPT_TIME, reader.GetDateTime(LAST_SURVEY_PROMPT_TIME, System::DateTime()),
        System::DateTime());
    currSurveyTimesPrompted =
        kStoredKeys.Clamp(CURR_SURVEY_TIMES_PROMPTED, reader.GetInt(CURR_SURVEY_TIMES_PROMPTED, 0));
    currSurveyTaken = reader.GetBool(CURR_SURVEY_TAKEN, false);
}

}  // namespace KVT::Common
