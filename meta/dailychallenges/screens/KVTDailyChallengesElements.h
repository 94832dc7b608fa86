#pragma once
// One layout of the daily challenges screen: the month grid with its drag
// navigation and month buttons, the selected day's details with its play
// buttons, the trophy meter, the crown total, the reminders switch and the
// month background.
//
// Data fields: those of the layout element base, "doneButton", "helpButton",
// "leaderboardButton" (Button ids), "themedElements"
// (KVTThemedDailyChallengeUI id), "headerLabel", "totalCrownsEarnedLabel",
// "todayLabel", "dateLabel", "solvedStateLabel", "futureTodayLabel",
// "futureDateLabel" (Label ids), "leaderboardVisibility",
// "playButtonParent", "premiumButtonParent", "containerPlayOptions",
// "containerPlayOptionsPlayFuture" (object ids), "previousMonthButton",
// "nextMonthButton" (Button ids that carry a KVTButtonVisualDisable),
// "calendar" (KVTDailyChallengesCalendarView id), "draggableCalendarRegion"
// (EventTrigger id), "changeMonthDragThreshold", "trophyMeter"
// (KVTTrophyMeterView id), "notificationsToggle",
// "notificationsToggleFutureDays" (Toggle ids), "solvedOnTimeLabelColor",
// "solvedIcon" (KVTHotSwapImage id), "playButton", "premiumButton",
// "futureDaysButton" (KVTTMPButton ids).
#include <functional>
#include <string>

#include "content/assets/KVTHotSwapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesCalendarView.h"
#include "meta/dailychallenges/screens/KVTThemedDailyChallengeUI.h"
#include "meta/dailychallenges/screens/KVTTrophyMeterView.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/views/KVTLayoutAids.h"

namespace KVT::DailyChallenges {

class KVTDailyChallengesElements : public UI::KVTMultiLayoutElementBase {
public:
    using DateTime = System::DateTime;
    using Action = std::function<void()>;
    static constexpr float BANNER_AD_DEVICE_ASPECT_CUTOFF = 1.66f;

    static void DescribeFields(Engine::FieldTable<KVTDailyChallengesElements>& t);

    // The time provider (none: no time known) outlives the layout.
    void Init(const Common::KVTITimeProvider* timeProvider,
              const Common::KVTDailyChallengesArchives* archives);
    // A later time source and archives, for a layout already initialised.
    void SetSources(const Common::KVTITimeProvider* timeProvider,
                    const Common::KVTDailyChallengesArchives* archives);
    DateTime selectedDay() const;
    DateTime selectedMonth() const;
    void Refresh();
    void ClearAndRepopulateCalendar();
    void SelectMonth(DateTime month);
    void SelectPreviousMonth();
    void SelectNextMonth();
    void SelectDay(DateTime date);
    void SelectCurrentDay();
    DateTime GetBestDayForMonth(DateTime month) const;
    void UpdateNavigationButtons();
    virtual void UpdateChallengeDetails(DateTime date);
    void RefreshChallengeDetails() { UpdateChallengeDetails(selectedDay()); }
    void UpdateTheme();
    void SetFutureDayPlayOptionVisibility(bool show, bool isRedeal);
    void SetDaySelectedCallback(std::function<void(DateTime)> callback);
    void SetDoneButtonCallback(Action action);
    void SetHelpButtonCallback(Action action);
    void SetPlayButtonCallback(Action action);
    void SetPlayFutureButtonCallback(Action action);
    void SetLeaderboardButtonCallback(Action action);
    void SetLeaderboardButtonVisible(bool visible);
    void SetTrophyMeterButtonCallback(Action action);
    void SetPreviousMonthButtonCallback(Action action) {
        previousMonthButtonCallback = std::move(action);
    }
    void SetNextMonthButtonCallback(Action action) { nextMonthButtonCallback = std::move(action); }
    void UpdateTrophyMeterBadge();
    virtual void SetNotificationsToggleChecked(bool value);
    virtual void SetCheckBoxOnValueChangedListener(std::function<void(bool)> listener);
    void UnloadResources();
    static bool IsDeviceTooSquareForBannerAd();
    bool areBannerAdsSupported() const override;
    // The month buttons' taps (a greyed button explains itself in a message box).
    void OnPreviousMonthTapped();
    void OnNextMonthTapped();

    Engine::Handle<Engine::UI::Button> doneButton;
    Engine::Handle<KVTThemedDailyChallengeUI> themedElements;
    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<Engine::UI::Button> helpButton;
    Engine::Handle<Engine::Object> leaderboardVisibility;
    Engine::Handle<Engine::UI::Button> leaderboardButton;
    Engine::Handle<Engine::UI::Button> previousMonthButton;
    Action previousMonthButtonCallback;
    Engine::Handle<Engine::UI::Button> nextMonthButton;
    Action nextMonthButtonCallback;
    Engine::Handle<KVTDailyChallengesCalendarView> calendar;
    Engine::Handle<Engine::UI::EventTrigger> draggableCalendarRegion;
    float changeMonthDragThreshold = 40.0f;
    Engine::Handle<Engine::UI::Label> totalCrownsEarnedLabel;
    Engine::Handle<KVTTrophyMeterView> trophyMeter;
    Engine::Handle<Engine::UI::Label> todayLabel, dateLabel, solvedStateLabel;
    Engine::Handle<Engine::UI::Toggle> notificationsToggle;
    Engine::Color solvedOnTimeLabelColor{1, 1, 1, 1};
    Engine::Handle<Assets::KVTHotSwapImage> solvedIcon;
    Engine::Handle<Engine::Object> playButtonParent;
    Engine::Handle<UI::KVTTMPButton> playButton;
    Engine::Handle<Engine::Object> premiumButtonParent;
    Engine::Handle<UI::KVTTMPButton> premiumButton;
    const Common::KVTITimeProvider* timeProvider = nullptr;
    const Common::KVTDailyChallengesArchives* dailyChallengeArchives = nullptr;
    Action playButtonAction;
    bool changedMonthOnDrag = false;
    Engine::Handle<Effects::KVTImageFlasher> playButtonFlasher;
    Engine::Handle<Engine::Object> containerPlayOptions, containerPlayOptionsPlayFuture;
    Engine::Handle<Engine::UI::Label> futureTodayLabel, futureDateLabel;
    Engine::Handle<UI::KVTTMPButton> futureDaysButton;
    Engine::Handle<Engine::UI::Toggle> notificationsToggleFutureDays;
    Engine::Handle<UI::KVTBadge> DCRVBadge;

protected:
    DateTime Now() const;
    void OnDrag(Engine::UI::PointerEventData& data);
    static void Bind(Engine::UI::Button* button, Action action);
    static UI::KVTButtonVisualDisable* Look(Engine::UI::Button* button);
};

}  // namespace KVT::DailyChallenges
