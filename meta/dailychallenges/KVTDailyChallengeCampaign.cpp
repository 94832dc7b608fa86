/*
 * Runs a limited-time campaign that opens more past months of daily challenges and announces
 * itself with message boxes. DoFirstUpdate() reads the ad parameters and works out a status from
 * the campaign's dates, which availableMonths() works out again when the day changes. That status
 * decides both how many months are open and which message may be shown. Each message has a flag
 * that is set when a new campaign id arrives, cleared when the message is shown, and stored
 * together with the id. LoadMyData() therefore has to run before DoFirstUpdate(), or the stored
 * flags would overwrite the fresh ones.
 */
#include "meta/dailychallenges/KVTDailyChallengeCampaign.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTCulture.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using Color = KVTMessageBoxButton::ButtonColor;
using System::DateTime;

namespace {

// A remote date "3/15/2024"; none for an empty or unreadable text (the
// date parser logs the bad text).
DateTime ParseCampaignDate(const std::string& text) {
    return KVTUtil::DateFromMonthDayYearString(text);
}

}  // namespace

DateTime KVTDailyChallengeCampaign::currentDate() {
    // Cut to the day, so comparing two results tells whether the date has changed and not merely
    // the time.
    return KVTDailyChallengesManager::ServerNow().Date();
}

// Takes the campaign from the ad parameters. With no ad manager every value is its fallback, so
// the id is empty and the campaign is inactive.
void KVTDailyChallengeCampaign::DoFirstUpdate() {
    const auto* ads = KVTIAdManager::instance();
    auto text = [ads](std::string_view key, std::string_view fallback) {
        return ads ? ads->GetAdParamString(key, fallback, true) : std::string(fallback);
    };
    auto number = [ads](std::string_view key, std::int32_t fallback) {
        return ads ? ads->GetAdParamInt(key, fallback, true) : fallback;
    };
    // An empty id means no campaign. Returning here leaves the stored id and message flags alone,
    // so the same campaign coming back later does not repeat its messages.
    const std::string id = text(AD_PARAMS_KEY_EVENT_ID, "");
    if (id.empty()) {
        currentCampaignStatus = Status::Inactive;
        return;
    }
    // A new id makes all three messages due again; the same id, as after a restart, keeps the
    // flags that were loaded.
    if (id != campaignID) {
        campaignID = id;
        showUpcomingMessage = showActiveMessage = showEndingMessage = true;
    }
    std::int32_t months = number(AD_PARAMS_KEY_NUM_MONTHS, _availableMonths);
    if (months > MAX_AVAILABLE_MONTHS) {
        KVTLogger::LogError("DCC_NumberOfMonthsAvailable " + std::to_string(months) + " is above " +
                            std::to_string(MAX_AVAILABLE_MONTHS) + "; the campaign opens " +
                            std::to_string(MAX_AVAILABLE_MONTHS) + " months");
        months = MAX_AVAILABLE_MONTHS;
    }
    // Falls back to the present value, whereas the titles and dates below become empty when their
    // parameter is absent.
    startDateWarning = number(AD_PARAMS_KEY_PRIOR_DAYS, startDateWarning);
    imageID = number(AD_PARAMS_KEY_IMAGE_ID, 1);
    titleUpcoming = text(AD_PARAMS_KEY_TITLE_PRIOR, "");
    titleActive = text(AD_PARAMS_KEY_TITLE_DURING, "");
    titleEnding = text(AD_PARAMS_KEY_TITLE_ENDING, "");
    startDate = ParseCampaignDate(text(AD_PARAMS_KEY_START_DATE, ""));
    endDate = ParseCampaignDate(text(AD_PARAMS_KEY_END_DATE, ""));
    // Two months are open even without a campaign, so a remote value of 0 or 1 is raised to 2.
    // ShouldShowCampaignMessage() then has at least one past month to look at.
    _availableMonths = std::max(months, 2);
    lastUpdatedDate = currentDate();
    SetCurrentCampaignStatus(lastUpdatedDate);
}

std::int32_t KVTDailyChallengeCampaign::availableMonths() {
    const DateTime today = currentDate();
    // The status depends on the date alone once the parameters are read, so it is worked out again
    // only when the day has changed, for instance when the app stays open past midnight.
    if (lastUpdatedDate != today) {
        SetCurrentCampaignStatus(today);
        lastUpdatedDate = today;
    }
    return CampaignIsRunning() ? _availableMonths : 2;
}

// With a start on March 15, an end on March 20 and a warning of 3 days, March 12 to 14 is
// Upcoming, 15 to 19 Active, 20 Ending, and every other day Inactive. If start and end are the
// same day, that day is Ending, because the Active range is empty.
void KVTDailyChallengeCampaign::SetCurrentCampaignStatus(DateTime date) {
    const DateTime none = DateTime::MinValue();
    const DateTime day = date.Date();
    // MinValue stands for an unknown date. Checking it first also keeps AddDays() from going below
    // the smallest date.
    if (day == none || startDate == none || endDate == none) {
        currentCampaignStatus = Status::Inactive;
    } else if (startDate.Date().AddDays(-startDateWarning) <= day && day < startDate.Date()) {
        currentCampaignStatus = Status::Upcoming;
    } else if (startDate.Date() <= day && day < endDate.Date()) {
        currentCampaignStatus = Status::Active;
    } else if (day == endDate.Date()) {
        currentCampaignStatus = Status::Ending;
    } else {
        currentCampaignStatus = Status::Inactive;
    }
}

// The extra months need a trusted server clock as well as the right status; without it
// availableMonths() stays at 2.
bool KVTDailyChallengeCampaign::CampaignIsRunning() const {
    const auto* serverTime = KVTServerTimeManager::instance();
    const bool trusted = serverTime != nullptr && serverTime->IsServerTimeAvailableAndTrusted();
    return trusted &&
           (currentCampaignStatus == Status::Active || currentCampaignStatus == Status::Ending);
}

bool KVTDailyChallengeCampaign::CanShowCampaignMessage(Status status) const {
    switch (status) {
        case Status::Upcoming:
            return showUpcomingMessage;
        case Status::Active:
            return showActiveMessage;
        case Status::Ending:
            return showEndingMessage;
        case Status::Inactive:
            break;
    }
    return false;
}

// A message is worth showing only while some past month in the campaign's reach lacks a gold
// trophy. The first such month settles the answer through the flag of the current status; if all
// are gold, the answer is false.
bool KVTDailyChallengeCampaign::ShouldShowCampaignMessage() {
    const DateTime today = currentDate();
    if (today == DateTime::MinValue() || currentCampaignStatus == Status::Inactive) return false;
    auto* manager = KVTDailyChallengesManager::instance();
    // The current month is not counted: with 4 months available, k runs over the 1st, 2nd and 3rd
    // month before this one. Without a manager the trophy reads as None, so the first month
    // already decides.
    for (std::int32_t k = 1; k < _availableMonths; ++k) {
        const DateTime month = KVTUtil::GetFirstDayOfMonth(today).AddMonths(-k);
        const auto trophy = manager ? manager->archives().GetCurrentTrophyForMonth(month)
                                    : KVTDailyChallengeTrophyType::None;
        if (trophy != KVTDailyChallengeTrophyType::Gold)
            return CanShowCampaignMessage(currentCampaignStatus);
    }
    return false;
}

std::string KVTDailyChallengeCampaign::GetCampaignMessageTitle(Status status) const {
    switch (status) {
        case Status::Ending:
            return titleEnding;
        case Status::Active:
            return titleActive;
        case Status::Upcoming:
            return titleUpcoming;
        case Status::Inactive:
            break;
    }
    return {};
}

std::string KVTDailyChallengeCampaign::GetCampaignMessageMainText(Status status) const {
    std::string second;
    switch (status) {
        case Status::Ending:
            second = KVTLocalization::Get(Key::EXTRA_DAILY_CHALLENGES_MESSAGE_ENDING_SOON);
            break;
        case Status::Active:
            second = KVTLocalization::Get(Key::EXTRA_DAILY_CHALLENGES_MESSAGE_START_NOW);
            break;
        case Status::Upcoming:
            second = KVTLocalization::Get(Key::EXTRA_DAILY_CHALLENGES_MESSAGE_START_SOON,
                                          GetCampaignDateStartString());
            break;
        case Status::Inactive:
            return {};
    }
    // The number named is the months beyond the usual two: 4 available gives "2" in the plural
    // text, while 3 or fewer uses the singular text, which takes no number.
    const std::string first =
        _availableMonths >= 4
            ? KVTLocalization::Get(Key::EXTRA_DAILY_CHALLENGES_MESSAGE_PLURAL, _availableMonths - 2)
            : KVTLocalization::Get(Key::EXTRA_DAILY_CHALLENGES_MESSAGE_SINGULAR);
    return first + " " + second;
}

std::string KVTDailyChallengeCampaign::GetCampaignMessageImage(std::int32_t id) {
    if (id == 2) return "Message Box Images/Img_Popup_Icon_MessageBox_DCC_Winter";
    if (id == 1) return "Message Box Images/Img_Popup_Icon_MessageBox_DCC_Royal";
    return "Message Box Images/Img_Popup_Icon_MessageBox_DCC_Catch_Up";
}

std::string KVTDailyChallengeCampaign::GetCampaignDateStartString() const {
    return KVTCulture::Current().FormatMonthDay(startDate);
}

std::string KVTDailyChallengeCampaign::GetOrdinalNumberSuffix(std::int32_t n) {
    // The last two digits are needed because 11, 12 and 13 take "th": 21 gives "st", but 111
    // leaves 11 and gives "th". std::abs lets a negative number follow the same rule.
    const std::int32_t lastTwo = std::abs(n) % 100;
    const std::int32_t last = lastTwo % 10;
    if (last == 1 && lastTwo != 11) return "st";
    if (last == 2 && lastTwo != 12) return "nd";
    if (last == 3 && lastTwo != 13) return "rd";
    return "th";
}

void KVTDailyChallengeCampaign::ShowCampaignMessage() {
    ShowCampaignMessage(currentCampaignStatus, GetCampaignMessageTitle(currentCampaignStatus));
}

void KVTDailyChallengeCampaign::ShowCampaignMessage(Status status, const std::string& title) {
    KVTMessageBoxConfig box;
    box.title = title;
    box.message = GetCampaignMessageMainText(status);
    box.image = GetCampaignMessageImage(imageID);
    box.button1 = {KVTLocalization::Get(Key::OK), {}, Color::Blue};
    if (status == Status::Active || status == Status::Ending) {
        // Points to a string literal, so the button's callback can keep the bare pointer and use
        // it long after this function has returned.
        const char* playEvent = status == Status::Active ? "DCCampaignPromptActive_Play"
                                                         : "DCCampaignPromptEnding_Play";
        box.button2 = {KVTLocalization::Get(Key::PLAY_NOW),
                       [playEvent] {
                           if (auto* manager = KVTDailyChallengesManager::instance();
                               manager && manager->showCalendarOrDealDailyChallenge)
                               manager->showCalendarOrDealDailyChallenge();
                           KVTDailyChallengesManager::LogPromptEvent(playEvent);
                       },
                       Color::Green};
    } else {
        box.button2Hidden = true;
    }
    // Showing a message uses up its flag and logs its event. Inactive has neither, so such a box
    // has no message text and changes no flag.
    switch (status) {
        case Status::Ending:
            showEndingMessage = false;
            KVTDailyChallengesManager::LogPromptEvent("DCCampaignPromptEnding");
            break;
        case Status::Active:
            showActiveMessage = false;
            KVTDailyChallengesManager::LogPromptEvent("DCCampaignPromptActive");
            break;
        case Status::Upcoming:
            showUpcomingMessage = false;
            KVTDailyChallengesManager::LogPromptEvent("DCCampaignPromptIntro");
            break;
        case Status::Inactive:
            break;
    }
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(box));
}

void KVTDailyChallengeCampaign::DebugForceShowCampaignMessage(std::int32_t promptNum) {
    // The box text and picture are built from these two members during the call, so they are
    // replaced for the test and put back afterwards. With 12 months the plural text names 10, and
    // the prompt number also picks the picture.
    const std::int32_t months = _availableMonths;
    const std::int32_t image = imageID;
    _availableMonths = 12;
    imageID = promptNum;
    switch (promptNum) {
        case 0:
            ShowCampaignMessage(Status::Upcoming, "Test Upcoming");
            break;
        case 1:
            ShowCampaignMessage(Status::Active, "Test Active");
            break;
        case 2:
            ShowCampaignMessage(Status::Ending, "Test Ending");
            break;
        default:
            ShowCampaignMessage(Status::Inactive, "Test Inactive");
            break;
    }
    _availableMonths = months;
    imageID = image;
}

std::string KVTDailyChallengeCampaign::ShowKey(std::string_view status) {
    return std::string(SHOW_CAMPAIGN_MESSAGE_PREFIX) + std::string(status);
}

void KVTDailyChallengeCampaign::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetString(CURRENT_DAILY_CHALLENGE_CAMPAIGN_ID, campaignID);
    writer.SetBool(ShowKey(UPCOMING), showUpcomingMessage);
    writer.SetBool(ShowKey(ACTIVE), showActiveMessage);
    writer.SetBool(ShowKey(ENDING), showEndingMessage);
}

void KVTDailyChallengeCampaign::LoadMyData(KVTIStorageReader& reader) {
    // With nothing stored the id is empty and the flags are false; the first campaign id that
    // DoFirstUpdate() reads then differs from it and sets all three.
    campaignID = reader.GetString(CURRENT_DAILY_CHALLENGE_CAMPAIGN_ID, "").value_or("");
    showUpcomingMessage = reader.GetBool(ShowKey(UPCOMING), false);
    showActiveMessage = reader.GetBool(ShowKey(ACTIVE), false);
    showEndingMessage = reader.GetBool(ShowKey(ENDING), false);
}

}  // namespace KVT::Common
