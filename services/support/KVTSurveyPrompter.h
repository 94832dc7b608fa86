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
#include <string_view>
#include <vector>

#include "foundations/time/DateTime.h"
#include "game/base/services/KVTISurveyPrompter.h"
#include "game/base/services/KVTMessageBoxConfig.h"
#include "services/support/KVTISurveyDataProvider.h"

namespace KVT::Common {

class KVTSurveyPrompter : public KVTISurveyPrompter {
public:
    static constexpr const char* LAST_SURVEY_URL_KEY = "LastSurveyUrl";
    static constexpr const char* LAST_SURVEY_VERSION_KEY = "LastSurveyVersion";
    static constexpr const char* LAST_SURVEY_PROMPT_TIME = "LastSurveyPromptTime";
    static constexpr const char* CURR_SURVEY_TIMES_PROMPTED = "CurrSurveyTimesPrompted";
    static constexpr const char* CURR_SURVEY_TAKEN = "CurrSurveyTaken";

    // The message box of the game manager; nothing shows while canShow
    // answers false or is unset.
    struct Services {
        std::function<bool()> canShow;
        std::function<void(KVTMessageBoxConfig)> showMessageBox;
    };
    // The survey addresses may open only as https on these hosts (a setting
    // of the app's configuration, comma-separated; unset, none opens).
    static constexpr std::string_view ALLOWED_HOSTS_SETTING = "SurveyAllowedHosts";

    // Throws std::invalid_argument without a provider.
    KVTSurveyPrompter(std::unique_ptr<KVTISurveyDataProvider> dataProvider,
                      const Services& services);

    bool AttemptToShowSurveyPrompt() override;
    // Whether the survey at `url` may be offered now; a matching remote A/B
    // test may name another address for it (overrideUrl, else empty).
    bool CanShowSurvey(const std::string& url, std::string& overrideUrl);
    void ShowSurveyPrompt(const std::string& url);
    void ShowSurvey(const std::string& url);
    bool HasMatchingInHouseABTest() const;
    bool HasMatchingFirebaseABTest(std::string& overrideUrl) const;

    // Shows the invitation for the provider's address, no test, not counted.
    void DebugForceShowSurveyPrompt();
    void DebugMarkSurveyAsTaken() { currSurveyTaken = true; }
    // An https address whose host is one of the allowed ones.
    static bool IsAllowedSurveyUrl(std::string_view url, std::string_view allowedHosts);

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
    const Services& services_;
};

}  // namespace KVT::Common
