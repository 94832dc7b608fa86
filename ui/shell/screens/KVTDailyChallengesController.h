#pragma once
// The daily-challenge calendar: one month of days, the selected one with its
// play buttons (play, or play a future day after a rewarded video), the
// day's leaderboard, the trophy meter that opens the trophy room, the
// introduction and done. The UI manager creates it once and keeps it; the
// month shown never goes past what the daily-challenge manager allows.
//
// Element data fields: those of KVTFlowScreenElements (title: the month,
// body: the selected day, closeButton: done, primaryButton: play,
// secondaryButton: play future), "leaderboardButton", "trophyMeterButton",
// "helpButton" (Button ids). Controller: "layoutPrefabs".
#include <functional>
#include <string>

#include "foundations/time/DateTime.h"
#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::Common {
class KVTIDailyChallengesArchives;
}

namespace KVT::UI {

class KVTDailyChallengesElements : public KVTFlowScreenElements {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyChallengesElements>& t);

    Engine::Handle<Engine::UI::Button> leaderboardButton, trophyMeterButton, helpButton;
};

class KVTDailyChallengesController : public KVTFlowScreenController {
public:
    struct Callbacks {
        std::function<void()> play, playFuture, leaderboard, help, trophyMeter, done;
    };

    static void DescribeFields(Engine::FieldTable<KVTDailyChallengesController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    using KVTFlowScreenController::Init;
    // Today comes from the time provider each time the calendar is populated.
    void Init(const Common::KVTIDailyChallengesArchives* archives,
              std::function<System::DateTime()> timeProvider, Callbacks callbacks);
    void SetLeaderboardButtonVisible(bool visible);
    // Selects a day and shows its month.
    void SelectDay(System::DateTime day);
    System::DateTime selectedDay() const { return selected_; }
    // Forgets the selection and the month shown (a refresh after the days moved).
    void ClearAndRepopulateCalendar();
    // Shows the month of `current`; a selection after it, or none, becomes `current`.
    void PopulateCalendar(System::DateTime current);
    int shownYear() const { return year_; }
    int shownMonth() const { return month_; }
    // Runs a calendar button's action as a tap would.
    enum class CalendarButton { Leaderboard, TrophyMeter, Help };
    void Press(CalendarButton button);
    using KVTFlowScreenController::Press;

    // Given to the game logic as the entry point of the deal played from here.
    std::string analyticsDealEntryPoint;

    // Not a view the stack destroys: the UI manager keeps it.
    void ViewWasDismissed() override {}

private:
    void ShowSelection();
    void BindExtra(CalendarButton button, std::function<void()> action);

    const Common::KVTIDailyChallengesArchives* archives_ = nullptr;
    std::function<System::DateTime()> timeProvider_;
    Callbacks callbacks_;
    System::DateTime selected_ = System::DateTime::MinValue();
    int year_ = 0;
    int month_ = 0;
};

}  // namespace KVT::UI
