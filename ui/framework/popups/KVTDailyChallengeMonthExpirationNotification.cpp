/*
 * Decides whether to warn about last month's challenges, shows the message box and starts a game
 * from it. AttemptToShow runs the checks in ShouldShow and then Show; Play runs later, from the
 * box's second button. The flag that stops a repeat lives in memory, while the date of the last
 * showing is saved and loaded.
 */
#include "ui/framework/popups/KVTDailyChallengeMonthExpirationNotification.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::UI::Popups {

bool KVTDailyChallengeMonthExpirationNotification::AttemptToShow(System::DateTime currentDateTime) {
    if (!ShouldShow(currentDateTime)) return false;
    _hasShown = true;
    Show();
    return true;
}

bool KVTDailyChallengeMonthExpirationNotification::ShouldShow(System::DateTime now) {
    auto& dc = *dailyChallengesManager;
    if (_hasShown || dc.IsFreshInstall()) return false;
    if (dc.CompletedChallengeCount() < MINIMUM_COMPLETED_CHALLENGES_FOR_WARNING) return false;
    // Passes when at most seven days remain: from the 24th in a 31-day month, from the 23rd in a
    // 30-day one.
    if (System::DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day() > 7) return false;
    if (dc.IsPopupShowing()) return false;
    if ((now - _lastDayShown).TotalDays() < 10.0) return false;
    using Trophy = KVTIDailyChallengeExpirationServices::Trophy;
    return dc.TrophyForMonth(now.AddMonths(-1)) != Trophy::Gold;
}

void KVTDailyChallengeMonthExpirationNotification::Show() {
    auto& dc = *dailyChallengesManager;
    _lastDayShown = dc.AppNow();
    KVTIDailyChallengeExpirationServices::MessageBox box;
    box.title = dc.PromptTitle();
    box.mainText = dc.PromptBody();
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
    box.button1Text = dc.Translate("DAILY_CHALLENGES_EXPIRATION_DISMISS_BUTTON");
    box.button2Text = dc.Translate("DAILY_CHALLENGES_EXPIRATION_AFFIRM_BUTTON");
    // The callback holds a plain pointer to this object, which must still exist when the button is
    // pressed.
    box.button2Action = [this] { Play(); };
    dc.ShowMessageBox(box);
    dc.DelayNotificationPromptUntil(dc.AppNow().AddDays(1));
}

void KVTDailyChallengeMonthExpirationNotification::Play() {
    auto& dc = *dailyChallengesManager;
    // The date is looked up at the press, not when the box opened. If there is none, no toast is
    // dequeued and no game is dealt.
    const auto date = dc.NextAvailableDateInMonthBefore(dc.ServerNow());
    if (!date) return;
    dc.DequeueNextToast();
    dc.DealDailyChallenge(*date, "DailyChallengePrompt");
}

void KVTDailyChallengeMonthExpirationNotification::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetDateTime(LAST_DAY_SHOWN_KEY, _lastDayShown);
}

void KVTDailyChallengeMonthExpirationNotification::LoadMyData(Common::KVTIStorageReader& reader) {
    _lastDayShown = reader.GetDateTime(LAST_DAY_SHOWN_KEY, System::DateTime::MinValue());
}

}  // namespace KVT::UI::Popups
