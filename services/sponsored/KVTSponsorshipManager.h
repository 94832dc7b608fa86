#pragma once
// Sponsorship prompts: one-time popups for a sponsor, offered at app start
// to players with more than four wins in the United States while the ad
// params switch a prompt on for a date window, with a chance draw. Each
// prompt shows at most once (its flag is saved); the first of the list that
// may show is the one shown at a start.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/time/DateTime.h"
#include "services/sponsored/KVTSponsorshipPromptConfig.h"

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::Sponsorship {

class KVTSponsorshipPromptController;

// What the manager asks of the app around it; an empty function gives the
// answer noted.
struct KVTSponsorshipManagerServices {
    UI::KVTUIManagerBaseCore* uiManager = nullptr;  // none: no prompt shows
    std::function<bool()> isFreshInstall;           // empty: true (no prompt)
    std::function<bool()> isInternetAvailable;      // empty: the device's answer
    std::function<bool()> isCountryUS;              // empty: the device locale's, else false
    std::function<int()> numGamesEverWon;           // empty: 0
    std::function<int()> drawPercent;               // empty: a fresh generator's 1 to 100
};

class KVTSponsorshipManager : public Common::KVTSingletonManagerBehaviour<KVTSponsorshipManager> {
public:
    static constexpr const char* SPONSORSHIP_PROMPT_SHOWN_EVENT = "SponsorshipPopupShown";
    static constexpr const char* SPONSORSHIP_PROMPT_CLICKED_EVENT = "SponsorshipPopupClicked";
    static constexpr const char* SPONSORSHIP_PROMPT_PARAM_ID = "parameter_sponsorship_id";
    static constexpr const char* SPONSORSHIP_PROMPT_PARAM_NAME = "parameter_sponsorship_name";
    static constexpr const char* SPONSORSHIP_PROMPT_CLICK_OPTION_PARAM =
        "parameter_sponsorship_click_option";
    static constexpr const char* SPONSORSHIP_PROMPT_ENABLED_AD_PARAMS_KEY_FORMAT =
        "SponsorshipPromptEnabled_{0}";
    static constexpr const char* SPONSORSHIP_PROMPT_START_DATE_AD_PARAMS_KEY_FORMAT =
        "SponsorshipPromptStartDate_{0}";
    static constexpr const char* SPONSORSHIP_PROMPT_END_DATE_AD_PARAMS_KEY_FORMAT =
        "SponsorshipPromptEndDate_{0}";
    static constexpr const char* SPONSORSHIP_PROMPT_CHANCE_AD_PARAMS_KEY_FORMAT =
        "SponsorshipPromptChance_{0}";
    static constexpr const char* SPONSORSHIP_PROMPT_SHOWN_KEY_FORMAT = "SponsorshipPromptShown_{0}";
    // More wins than this let a prompt show.
    static constexpr int MIN_GAMES_WON_EXCLUSIVE = 4;

    explicit KVTSponsorshipManager(KVTSponsorshipManagerServices services = {});
    static bool IsFeatureAvailable() { return instance() != nullptr; }

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    bool AttemptToShowSponsorshipPrompt();
    bool CanShowAnySponsorshipPrompt() const;
    bool CanSponsorshipPromptBeShown(const KVTSponsorshipPromptConfig& config) const;
    bool ShowSponsorshipPrompt(const KVTSponsorshipPromptConfig& config);
    void HandleSponsorshipPromptShown(const KVTSponsorshipPromptConfig& config);
    void HandleSponsorshipPromptCTAButtonPressed(KVTSponsorshipPromptController& prompt,
                                                 const KVTSponsorshipPromptConfig& config);
    void HandleSponsorshipPromptCloseButtonPressed(KVTSponsorshipPromptController& prompt,
                                                   const KVTSponsorshipPromptConfig& config,
                                                   const std::string& closeButtonName);
    // "MM/dd/yyyy" at midnight; another form logs and gives the earliest date.
    static System::DateTime ConvertDateStringToDateTime(std::string_view text);
    // The key with the prompt's ID for its "{0}".
    static std::string KeyFor(std::string_view format, std::string_view id);

    // Set by the scene, in order of preference.
    std::vector<KVTSponsorshipPromptConfig> sponsorshipPromptConfigs;
    std::map<std::string, bool, std::less<>> sponsorshipPromptsShownStatus;

private:
    void Dismiss(KVTSponsorshipPromptController& prompt);
    void LogClick(const KVTSponsorshipPromptConfig& config, const std::string& option) const;

    KVTSponsorshipManagerServices services_;
};

}  // namespace KVT::Sponsorship
