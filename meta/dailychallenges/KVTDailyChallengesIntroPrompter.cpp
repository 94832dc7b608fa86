/*
 * Invites a player with no daily challenge on record to try one, and deals it when the invitation
 * is accepted. An attempt passes a row of conditions, the last being a stored time before which
 * the prompt stays quiet. Showing the message box first moves that time ahead, and the box's
 * buttons then either log the dismissal or start the challenge. The stored time is the only state
 * that is saved and loaded.
 */
#include "meta/dailychallenges/KVTDailyChallengesIntroPrompter.h"

#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using Color = KVTMessageBoxButton::ButtonColor;

namespace {
// The time the intro may show next: a real date of this game's years.
const KVTStoredKeyTable kStoredKeys{"KVTDailyChallengesIntroPrompter",
                                    {{KVTDailyChallengesIntroPrompter::NEXT_SHOW_DATE_TIME_KEY,
                                      kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};
}  // namespace

bool KVTDailyChallengesIntroPrompter::AttemptToShowDailyChallengeIntroPrompt() {
    auto* manager = KVTDailyChallengesManager::instance();
    if (manager == nullptr || !manager->AreDailyChallengesUnlocked()) return false;
    if (manager->NumGamesEverWon() < NORMAL_GAMES_WON_REQ) return false;
    // One month on record ends the prompting, even when the waiting time has run out.
    if (manager->archives().hasPlayedAnyChallenges()) return false;
    // Both sides are in UTC, so a change of time zone neither shortens nor lengthens the wait.
    if (KVTDateTime::UtcNow() < nextShowDateTime) return false;
    ShowDailyChallengeIntroPrompt();
    return true;
}

void KVTDailyChallengesIntroPrompter::SetNextShowDateTime() {
    // The wait counts from the present moment, not from the previous date, so a prompt shown late
    // still gets the full pause after it.
    nextShowDateTime = KVTDateTime::UtcNow().AddDays(DAYS_BETWEEN_PROMPTS);
}

void KVTDailyChallengesIntroPrompter::ShowDailyChallengeIntroPrompt() {
    // The date moves before the box is built, so the pause holds whichever way the player answers.
    SetNextShowDateTime();
    KVTDailyChallengesManager::LogPromptEvent("DailyPromptFirstTime");
    auto* manager = KVTDailyChallengesManager::instance();
    KVTMessageBoxConfig box;
    box.title = KVTLocalization::Get(Key::DAILY_CHALLENGE_INTRO_TITLE);
    box.message = manager ? manager->GetDailyChallengeIntroPromptBodyText()
                          : KVTLocalization::Get(Key::DAILY_CHALLENGE_INTRO_BODY);
    box.image = "Message Box Images/img_messagebox_icon_daily_challenges_";
    // Shared by the refusing button and the cancel action, so both ways out log the same event.
    auto dismissed = [] {
        KVTDailyChallengesManager::LogPromptEvent("DailyPromptFirstTime_Dismissed");
    };
    box.button1 = {KVTLocalization::Get(Key::DAILY_CHALLENGE_INTRO_NO), dismissed, Color::Red};
    box.cancelAction = dismissed;
    // The action captures this, so the prompter has to outlive the box.
    box.button2 = {KVTLocalization::Get(Key::DAILY_CHALLENGE_INTRO_YES),
                   [this] {
                       KVTDailyChallengesManager::LogPromptEvent("DailyPromptFirstTime_Played");
                       // The action runs when the button is pressed, so the manager is fetched
                       // again instead of reusing the pointer from when the box was built. The
                       // entry point is set before the deal starts, so it is already in place when
                       // the challenge is dealt.
                       if (auto* dc = KVTDailyChallengesManager::instance()) {
                           if (auto* logic = dc->gameLogic())
                               logic->SetLastKnownEntryPoint(
                                   std::string(KVTGameLogic::DealEntryPoint::DailyChallengePrompt));
                       }
                       PlayDailyChallenge();
                   },
                   Color::Green};
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(box));
}

void KVTDailyChallengesIntroPrompter::PlayDailyChallenge() {
    // The results are dismissed and the UI is switched before the deal, so the new game does not
    // start beneath them.
    if (auto* ui = KVTIUIManagerBase::instance()) {
        ui->DismissResultsUI();
        ui->SetUIForAfterGame();
    }
    // The deal callback may be unset, in which case nothing is dealt.
    if (auto* manager = KVTDailyChallengesManager::instance();
        manager && manager->dealCurrentDailyChallenge)
        manager->dealCurrentDailyChallenge(0);
}

void KVTDailyChallengesIntroPrompter::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetDateTime(NEXT_SHOW_DATE_TIME_KEY, nextShowDateTime);
}

void KVTDailyChallengesIntroPrompter::LoadMyData(KVTIStorageReader& reader) {
    // A save without the key reads as the present moment, so a new player is not held back by a
    // wait.
    nextShowDateTime = kStoredKeys.ClampDate(
        NEXT_SHOW_DATE_TIME_KEY, reader.GetDateTime(NEXT_SHOW_DATE_TIME_KEY, KVTDateTime::UtcNow()),
        System::DateTime());
}

}  // namespace KVT::Common
