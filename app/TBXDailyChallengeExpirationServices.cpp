/*
 * Answers the questions of the month-expiration warning and carries out its requests by passing
 * each one to the daily challenges manager, the game manager or the UI manager. The first two are
 * held by reference and must outlive this object. The UI manager is looked up at the moment of
 * each call, so requests for a toast or a message box do nothing while there is none. No state is
 * kept between calls.
 */
#include "app/TBXDailyChallengeExpirationServices.h"

#include "app/TBXGameManager.h"
#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "ui/framework/popups/KVTIPopup.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::Common {

using System::DateTime;

bool TBXDailyChallengeExpirationServices::IsFreshInstall() {
    return gameManager.isFreshInstall;
}

int TBXDailyChallengeExpirationServices::CompletedChallengeCount() {
    return dailyChallenges.archives().totalChallengesCompleted();
}

TBXDailyChallengeExpirationServices::Trophy TBXDailyChallengeExpirationServices::TrophyForMonth(
    DateTime month) {
    // Both enumerations number None, Bronze, Silver and Gold alike.
    return static_cast<Trophy>(dailyChallenges.archives().GetCurrentTrophyForMonth(month));
}

bool TBXDailyChallengeExpirationServices::IsPopupShowing() {
    // Without a UI manager the answer is that no popup shows.
    const auto* ui = UI::KVTUIManager::instance();
    return ui && ui->IsShowingUI<UI::Popups::KVTIPopup>();
}

DateTime TBXDailyChallengeExpirationServices::ServerNow() {
    return KVTDailyChallengesManager::ServerNow();
}

DateTime TBXDailyChallengeExpirationServices::AppNow() {
    return KVTDateTime::Now();
}

std::string TBXDailyChallengeExpirationServices::PromptTitle() {
    return dailyChallenges.GetDailyChallengeExpirationPromptTitle();
}

std::string TBXDailyChallengeExpirationServices::PromptBody() {
    return dailyChallenges.GetDailyChallengeExpirationPromptBodyText();
}

// The warning names its button texts by the framework's key names.
std::string TBXDailyChallengeExpirationServices::Translate(const std::string& key) {
    using Content::LocKey;
    const std::int32_t value = Content::HashLocKeyName(LocKey::Type::KVT, key);
    // The hash gives a number for whatever text it gets, so membership is tested before the
    // lookup; an unknown key comes back unchanged as its own text.
    if (!Content::IsLocKeyMember(LocKey::Type::KVT, value)) return key;
    return Content::KVTLocalization::GetTranslatedValue(value, LocKey::Type::KVT);
}

void TBXDailyChallengeExpirationServices::ShowMessageBox(const MessageBox& box) {
    using Color = KVTMessageBoxButton::ButtonColor;
    KVTMessageBoxConfig config;
    config.title = box.title;
    config.message = box.mainText;
    config.image = box.image;
    // The red button has an empty action, while the green one carries the action the warning
    // supplied.
    config.button1 = {box.button1Text, {}, Color::Red};
    config.button2 = {box.button2Text, box.button2Action, Color::Green};
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(config));
}

void TBXDailyChallengeExpirationServices::DelayNotificationPromptUntil(DateTime earliest) {
    if (dailyChallenges.notificationPrompt)
        dailyChallenges.notificationPrompt->ForbidPromptUntilDate(earliest);
}

std::optional<DateTime> TBXDailyChallengeExpirationServices::NextAvailableDateInMonthBefore(
    DateTime now) {
    // On 10 January this asks about the month of 10 December of the year before.
    return dailyChallenges.archives().GetNextAvailableDailyChallengeDateInMonth(now.AddMonths(-1));
}

void TBXDailyChallengeExpirationServices::DequeueNextToast() {
    if (auto* ui = UI::KVTUIManager::instance()) ui->DequeueNextToast();
}

void TBXDailyChallengeExpirationServices::DealDailyChallenge(DateTime date,
                                                             const std::string& entryPoint) {
    auto* logic = gameManager.gameLogicBase();
    if (!logic) return;
    // The entry point is set before dealing, so that it is already in place while the deal runs.
    logic->SetLastKnownEntryPoint(entryPoint);
    logic->DealDailyChallenge(date, {});
}

}  // namespace KVT::Common
