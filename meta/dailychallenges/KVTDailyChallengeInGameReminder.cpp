/*
 * Decides whether to remind the player of today's challenge, and starts that challenge when the
 * player accepts. AttemptToShow runs ShouldShow and then Show, which stamps lastDisplayedDate and
 * hands a two-button box to the UI manager. The manager supplies the notification schedule and the
 * deal callback. The stamped day is the only state saved, so the once-a-day rule survives a
 * restart.
 */
#include "meta/dailychallenges/KVTDailyChallengeInGameReminder.h"

#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace KVT::Common {

namespace {
// The day the reminder last showed: a real date of this game's years.
const KVTStoredKeyTable kStoredKeys{"KVTDailyChallengeInGameReminder",
                                    {{KVTDailyChallengeInGameReminder::LAST_DISPLAYED_DATE_KEY,
                                      kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};
}  // namespace

using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using Color = KVTMessageBoxButton::ButtonColor;
using System::DateTime;

bool KVTDailyChallengeInGameReminder::AttemptToShow() {
    if (!ShouldShow()) return false;
    Show();
    return true;
}

bool KVTDailyChallengeInGameReminder::ShouldShow() const {
    const DateTime today = KVTDateTime::Today();
    // Days are compared as calendar dates, not as 24 hours elapsed: a reminder shown at 23:50 does
    // not block one at 00:10. The time limit is inclusive, so with a notification at 18:00 the
    // reminder may show at 18:00 but not at 18:01.
    return manager_.notificationsEnabled && lastDisplayedDate.Date() != today &&
           manager_.uiLastShown.Date() != today && manager_.IsNotificationScheduledForDate(today) &&
           KVTDateTime::Now() <= manager_.GetNotificationTimeForDate(today);
}

// Makes no check of its own; a direct call shows the box whatever ShouldShow would say.
void KVTDailyChallengeInGameReminder::Show() {
    KVTDailyChallengesManager& manager = manager_;
    KVTMessageBoxConfig box;
    box.title = KVTLocalization::Get(Key::DAILY_CHALLENGE_IN_GAME_REMINDER_TITLE);
    box.message = KVTLocalization::Get(Key::DAILY_CHALLENGE_IN_GAME_REMINDER_TEXT);
    box.image = "Message Box Images/img_messagebox_icon_daily_challenges_";
    box.button1 = {KVTLocalization::Get(Key::DAILY_CHALLENGE_IN_GAME_REMINDER_NO), {}, Color::Grey};
    // The action runs later, when the button is pressed, and holds the manager by reference, so
    // the manager has to outlive the box.
    box.button2 = {KVTLocalization::Get(Key::DAILY_CHALLENGE_IN_GAME_REMINDER_YES),
                   [&manager] {
                       if (auto* ui = KVTIUIManagerBase::instance()) {
                           if (ui->IsResultsUIShowing()) {
                               ui->DismissResultsUI();
                               ui->SetUIForAfterGame();
                           } else {
                               ui->DismissAllViewsImmediately();
                           }
                       }
                       if (auto* logic = manager.gameLogic())
                           logic->SetLastKnownEntryPoint(
                               std::string(KVTGameLogic::DealEntryPoint::DailyChallengePrompt));
                       // The challenge day comes from the server's clock, while the reminder's own
                       // day is the local one. A day already completed passes numPremiumsDays to
                       // the deal callback, any other passes 0.
                       const DateTime today = KVTDailyChallengesManager::ServerNow();
                       const bool doneToday = manager.archives().HasChallengeBeenCompleted(today);
                       if (manager.dealCurrentDailyChallenge)
                           manager.dealCurrentDailyChallenge(
                               doneToday ? KVTIDailyChallengesManager::numPremiumsDays : 0);
                   },
                   Color::Green};
    // Stamped before the UI manager is looked up, so the day counts as used even when there is
    // none.
    lastDisplayedDate = KVTDateTime::Today();
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(box));
}

void KVTDailyChallengeInGameReminder::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetDateTime(LAST_DISPLAYED_DATE_KEY, lastDisplayedDate);
}

void KVTDailyChallengeInGameReminder::LoadMyData(KVTIStorageReader& reader) {
    // The minimum date stands for "never shown": it cannot equal today, so it does not hold the
    // reminder back.
    const DateTime none = DateTime::MinValue();
    lastDisplayedDate = kStoredKeys.ClampDate(
        LAST_DISPLAYED_DATE_KEY, reader.GetDateTime(LAST_DISPLAYED_DATE_KEY, none), none);
}

}  // namespace KVT::Common
