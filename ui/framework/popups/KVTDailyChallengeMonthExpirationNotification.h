#pragma once
// The warning that the previous month's daily challenges are about to expire:
// near the end of a month, for a player without Gold for that month, at most
// once per run and once every 10 days, with an offer to play the next open day.
// It reaches the daily challenges, the message box and the game through the
// services below, since those live in the features above the framework.
#include <functional>
#include <optional>
#include <string>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "ui/framework/popups/KVTIPopup.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI::Popups {

class KVTIDailyChallengeExpirationServices {
public:
    enum class Trophy { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
    struct MessageBox {
        std::string title;
        std::string mainText;
        std::string image;
        std::string button1Text;  // red, closes the box
        std::string button2Text;  // green, plays
        std::function<void()> button2Action;
    };
    virtual ~KVTIDailyChallengeExpirationServices() = default;
    virtual bool IsFreshInstall() = 0;
    virtual int CompletedChallengeCount() = 0;
    virtual Trophy TrophyForMonth(System::DateTime month) = 0;
    virtual bool IsPopupShowing() = 0;
    virtual System::DateTime ServerNow() = 0;
    virtual System::DateTime AppNow() = 0;
    virtual std::string PromptTitle() = 0;
    virtual std::string PromptBody() = 0;
    virtual std::string Translate(const std::string& key) = 0;
    virtual void ShowMessageBox(const MessageBox& box) = 0;
    // Holds the daily-challenge notification prompt back until then (unless later already).
    virtual void DelayNotificationPromptUntil(System::DateTime earliest) = 0;
    virtual std::optional<System::DateTime> NextAvailableDateInMonthBefore(
        System::DateTime now) = 0;
    virtual void DequeueNextToast() = 0;
    virtual void DealDailyChallenge(System::DateTime date, const std::string& entryPoint) = 0;
};

class KVTDailyChallengeMonthExpirationNotification : public KVTIPopup, public Common::KVTISaveable {
public:
    static constexpr int MINIMUM_COMPLETED_CHALLENGES_FOR_WARNING = 5;
    static constexpr const char* LAST_DAY_SHOWN_KEY =
        "DAILY_CHALLENGE_EXPIRATION_NOTIFICATION_LAST_SHOWN";

    explicit KVTDailyChallengeMonthExpirationNotification(
        KVTIDailyChallengeExpirationServices& services)
        : dailyChallengesManager(&services) {}

    bool AttemptToShow() { return AttemptToShow(dailyChallengesManager->ServerNow()); }
    bool AttemptToShow(System::DateTime currentDateTime);
    bool ShouldShow(System::DateTime now);
    bool hasShown() const { return _hasShown; }
    System::DateTime lastDayShown() const { return _lastDayShown; }

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    void DoUpdate(Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return false; }
    const KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    Engine::Object* GetPresentationTarget() override { return nullptr; }

private:
    void Show();
    void Play();

    KVTIDailyChallengeExpirationServices* dailyChallengesManager;
    bool _hasShown = false;
    System::DateTime _lastDayShown = System::DateTime::MinValue();
};

}  // namespace KVT::UI::Popups
