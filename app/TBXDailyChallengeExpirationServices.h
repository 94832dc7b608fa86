#pragma once
// What the daily-challenge month-expiration warning asks of the app, answered
// by the daily challenges manager (archives, texts, the notification prompt),
// the game manager (fresh install, game logic) and the UI manager (popups,
// message box, toasts).
#include <optional>
#include <string>

#include "ui/framework/popups/KVTDailyChallengeMonthExpirationNotification.h"

namespace KVT::Common {

class KVTDailyChallengesManager;
class TBXGameManager;

class TBXDailyChallengeExpirationServices final
    : public UI::Popups::KVTIDailyChallengeExpirationServices {
public:
    TBXDailyChallengeExpirationServices(KVTDailyChallengesManager& dailyChallenges,
                                        TBXGameManager& gameManager)
        : dailyChallenges(dailyChallenges), gameManager(gameManager) {}

    bool IsFreshInstall() override;
    int CompletedChallengeCount() override;
    Trophy TrophyForMonth(System::DateTime month) override;
    bool IsPopupShowing() override;
    System::DateTime ServerNow() override;
    System::DateTime AppNow() override;
    std::string PromptTitle() override;
    std::string PromptBody() override;
    std::string Translate(const std::string& key) override;
    void ShowMessageBox(const MessageBox& box) override;
    void DelayNotificationPromptUntil(System::DateTime earliest) override;
    std::optional<System::DateTime> NextAvailableDateInMonthBefore(System::DateTime now) override;
    void DequeueNextToast() override;
    void DealDailyChallenge(System::DateTime date, const std::string& entryPoint) override;

private:
    KVTDailyChallengesManager& dailyChallenges;
    TBXGameManager& gameManager;
};

}  // namespace KVT::Common
