// The manager's own prompts (late and non-perfect crowns, the cloud-save
// reminder), the prompts it forwards to its prompt objects, and its texts.
#include "content/localization/KVTLocalization.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIAuthenticationManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace KVT::Common {

using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using Color = KVTMessageBoxButton::ButtonColor;
using System::DateTime;

// ---------------------------------------------------------------------------
// Texts

std::string KVTDailyChallengesManager::GetDailyChallengeNotificationPromptBodyText() const {
    return KVTLocalization::Get(Key::DAILY_CHALLENGE_NOTIFICATION_PROMPT_TEXT);
}

std::string KVTDailyChallengesManager::GetDailyChallengeIntroPromptBodyText() const {
    return KVTLocalization::Get(Key::DAILY_CHALLENGE_INTRO_BODY);
}

std::string KVTDailyChallengesManager::GetDailyChallengeExpirationPromptTitle() const {
    return KVTLocalization::Get(Key::DAILY_CHALLENGES_EXPIRATION_HEADER);
}

std::string KVTDailyChallengesManager::GetDailyChallengeExpirationPromptBodyText() const {
    const DateTime now = KVTDateTime::Now();
    // The previous month's name goes in first and the next month's second. In January these are
    // December and February.
    return KVTLocalization::Get(Key::DAILY_CHALLENGES_EXPIRATION_MESSAGE,
                                KVTLocalization::GetMonthName(now.AddMonths(-1).Month()),
                                KVTLocalization::GetMonthName(now.AddMonths(1).Month()));
}

std::string KVTDailyChallengesManager::GetDailyChallengeNonJeweledCrownBodyText() const {
    return KVTLocalization::Get(Key::JEWELED_CROWN_PROMPT_TEXT);
}

// ---------------------------------------------------------------------------
// Prompts

bool KVTDailyChallengesManager::AttemptToShowLateCrownPrompt(DateTime challengeDate) {
    // The flag is the gate: until something sets it, the call returns false and shows nothing.
    // True tells the caller that a prompt was put up by this call.
    if (!needsToSeeNonJeweledPrompt) return false;
    // Any status other than an on-time one passes this test, so the call makes sense only for the
    // day of a challenge that has been finished.
    if (IsOnTimeStatus(archives().GetStatusForDay(challengeDate))) return false;
    ShowNonJeweledCrownPrompt();
    return true;
}

void KVTDailyChallengesManager::ShowNonJeweledCrownPrompt() {
    KVTMessageBoxConfig box;
    box.title = KVTLocalization::Get(Key::JEWELED_CROWN_PROMPT_TITLE);
    box.message = GetDailyChallengeNonJeweledCrownBodyText();
    box.image = "Message Box Images/img_messagebox_icon_daily_challenges_";
    box.button1 = {KVTLocalization::Get(Key::JEWELED_CROWN_PROMPT_DISMISS_BUTTON), {}, Color::Blue};
    box.button2Hidden = true;
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(box));
    // Clearing the flag makes this a one-time message, as the next AttemptToShowLateCrownPrompt
    // stops at its first test.
    needsToSeeNonJeweledPrompt = false;
    // The notification prompt is held back for a day from now, so that it does not follow straight
    // after this box.
    notificationPrompt->ForbidPromptUntilDate(KVTDateTime::Now().AddDays(1));
}

bool KVTDailyChallengesManager::AttemptToShowNonPerfectCrownPrompt(DateTime challengeDate) {
    // A game without perfect games never shows this prompt, even if the stored flag is still set.
    if (!needsToShowNonPerfectPrompt || !doesGameSupportPerfectGames()) return false;
    if (IsPerfectStatus(archives().GetStatusForDay(challengeDate))) return false;
    ShowNonPerfectCrownPrompt();
    return true;
}

void KVTDailyChallengesManager::ShowNonPerfectCrownPrompt() {
    KVTMessageBoxConfig box;
    box.title = KVTLocalization::Get(Key::DAILY_CHALLENGE_PERFECT_POPUP_TITLE);
    box.message = KVTLocalization::Get(Key::DAILY_CHALLENGE_PERFECT_POPUP_BODY);
    box.image = "Message Box Images/img_messagebox_icon_purple_crowns";
    // The button text uses the same key as the late-crown box, so changing that text changes both
    // boxes.
    box.button1 = {KVTLocalization::Get(Key::JEWELED_CROWN_PROMPT_DISMISS_BUTTON), {}, Color::Blue};
    box.button2Hidden = true;
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(box));
    // This flag is separate from the late-crown one, so showing one message does not use up the
    // other.
    needsToShowNonPerfectPrompt = false;
    notificationPrompt->ForbidPromptUntilDate(KVTDateTime::Now().AddDays(1));
}

bool KVTDailyChallengesManager::AttemptToShowDCCloudSavePopup(
    const KVTDailyChallengeResults& results) {
    // A player who has ever logged in gets no reminder, even if logged out now. Without an
    // authentication manager the checks below still run.
    if (const auto* auth = KVTIAuthenticationManager::instance(); auth && auth->HasEverLoggedIn())
        return false;
    // The crown is tested before the trophy, and one call shows at most one reminder. If a result
    // earns both, this branch returns first and leaves the trophy flag unset, so a later trophy
    // can still bring up its own reminder.
    if (!hasSeenCloudSavePromptForJeweledCrown && IsOnTimeStatus(results.crownEarned)) {
        if (showDailyChallengeCloudSaveReminder) showDailyChallengeCloudSaveReminder();
        // SaveMyData stores this flag, so the reminder for an on-time crown does not return in
        // later sessions.
        hasSeenCloudSavePromptForJeweledCrown = true;
        return true;
    }
    if (results.DidEarnTrophy() && !hasSeenCloudSavePromptForTrophy) {
        if (showDailyChallengeCloudSaveReminder) showDailyChallengeCloudSaveReminder();
        hasSeenCloudSavePromptForTrophy = true;
        return true;
    }
    return false;
}

bool KVTDailyChallengesManager::AttemptToShowInGameReminder() {
    // The prompt objects must exist before this or the next two methods are called. LoadMyData
    // runs CreatePromptsAndCampaign before it reads data into them.
    return inGameReminder->AttemptToShow();
}

bool KVTDailyChallengesManager::AttemptToShowNotificationPrompt() {
    return notificationPrompt->AttemptToShow();
}

bool KVTDailyChallengesManager::AttemptToShowCampaignMessage() {
    // The result says whether a message was really shown, so a caller trying several prompts in
    // turn can stop at the first true.
    if (!dailyChallengeCampaign->ShouldShowCampaignMessage()) return false;
    dailyChallengeCampaign->ShowCampaignMessage();
    return true;
}

}  // namespace KVT::Common
