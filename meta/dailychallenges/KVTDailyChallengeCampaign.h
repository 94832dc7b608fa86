#pragma once
// A daily-challenge campaign: a period, set by the "ad params", during which
// more past months are open to play, announced by one message per status
// (before it starts, while it runs, on its last day). Saved with the daily
// challenges manager.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

enum class KVTDailyChallengeCampaignStatus : std::int32_t {
    Upcoming = 0,
    Active = 1,
    Ending = 2,
    Inactive = 3,
};

class KVTDailyChallengeCampaign : public KVTISaveable {
public:
    using Status = KVTDailyChallengeCampaignStatus;

    static constexpr std::string_view CURRENT_DAILY_CHALLENGE_CAMPAIGN_ID =
        "CurrentDailyChallengeCampaignID";
    static constexpr std::string_view SHOW_CAMPAIGN_MESSAGE_PREFIX = "ShowCampaignMessage_";
    static constexpr std::string_view UPCOMING = "Upcoming";
    static constexpr std::string_view ACTIVE = "Active";
    static constexpr std::string_view ENDING = "Ending";
    static constexpr std::string_view AD_PARAMS_KEY_EVENT_ID = "DCC_EventID";
    static constexpr std::string_view AD_PARAMS_KEY_NUM_MONTHS = "DCC_NumberOfMonthsAvailable";
    static constexpr std::string_view AD_PARAMS_KEY_PRIOR_DAYS = "DCC_PriorDays";
    static constexpr std::string_view AD_PARAMS_KEY_IMAGE_ID = "DCC_ImageID";
    static constexpr std::string_view AD_PARAMS_KEY_TITLE_PRIOR = "DCC_TitlePrior";
    static constexpr std::string_view AD_PARAMS_KEY_TITLE_DURING = "DCC_TitleDuring";
    static constexpr std::string_view AD_PARAMS_KEY_TITLE_ENDING = "DCC_TitleEnding";
    static constexpr std::string_view AD_PARAMS_KEY_START_DATE = "DCC_StartDate";
    static constexpr std::string_view AD_PARAMS_KEY_END_DATE = "DCC_EndDate";
    // The most months a campaign may open: ten years back from today keeps
    // every date step of the calendar well inside the calendar's range.
    static constexpr std::int32_t MAX_AVAILABLE_MONTHS = 120;

    std::string campaignID;
    std::string titleUpcoming;
    std::string titleActive;
    std::string titleEnding;
    System::DateTime lastUpdatedDate = System::DateTime::MinValue();
    System::DateTime startDate = System::DateTime::MinValue();
    System::DateTime endDate = System::DateTime::MinValue();
    std::int32_t _availableMonths = 2;
    std::int32_t imageID = 1;
    std::int32_t startDateWarning = 1;
    bool showUpcomingMessage = false;
    bool showActiveMessage = false;
    bool showEndingMessage = false;
    Status currentCampaignStatus = Status::Inactive;

    // Reads the campaign from the "ad params" and evaluates its status.
    void DoFirstUpdate();
    // The months open to play: the campaign's while it runs, else 2. The
    // status is evaluated again when the server's day has changed.
    std::int32_t availableMonths();
    // The server's current day (midnight).
    static System::DateTime currentDate();
    void SetCurrentCampaignStatus(System::DateTime date);
    bool CampaignIsRunning() const;
    bool ShouldShowCampaignMessage();
    bool CanShowCampaignMessage(Status status) const;
    void ShowCampaignMessage();
    void ShowCampaignMessage(Status status, const std::string& title);
    std::string GetCampaignMessageTitle(Status status) const;
    std::string GetCampaignMessageMainText(Status status) const;
    static std::string GetCampaignMessageImage(std::int32_t id);
    std::string GetCampaignDateStartString() const;
    static std::string GetOrdinalNumberSuffix(std::int32_t n);
    void DebugForceShowCampaignMessage(std::int32_t promptNum);

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

private:
    static std::string ShowKey(std::string_view status);
};

}  // namespace KVT::Common
