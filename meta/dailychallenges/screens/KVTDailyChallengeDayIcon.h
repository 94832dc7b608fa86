#pragma once
// One day of a daily-challenge calendar: a toggle showing the day's number,
// or the crown the day's challenge earned, a mark on today, and a colour for
// days that may be played ahead of time. Switching it on reports its date.
//
// Data fields: those of KVTToggle (its "label" shows the day number),
// "crownImage" (KVTHotSwapImage id over a crown bank), "currentDayIndicator"
// (Image id), "premiumFutureDateColor".
#include <functional>

#include "content/assets/KVTHotSwapper.h"
#include "engine/ui/UiEvent.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTDailyChallengeStatus.h"
#include "ui/controls/toggles/KVTToggle.h"

namespace KVT::DailyChallenges {

class KVTDailyChallengeDayIcon : public UI::KVTToggle {
public:
    using DateTime = System::DateTime;
    using Status = Common::KVTDailyChallengeStatus;

    static void DescribeFields(Engine::FieldTable<KVTDailyChallengeDayIcon>& t);
    static bool ShowsCrown(Status status);
    static Assets::CrownImages CrownFor(Status status);

    void SetData(DateTime date, Status status);
    void OnToggleValueChanged(bool on);
    // Width and height of the crown picture's rectangle.
    Engine::Vector2 GetImageDimensions() const;

    int DayOfMonth() const { return date.Day(); }
    bool IsPremiumDay() const { return _isPremiumDay; }
    void SetIsPremiumDay(bool value);
    bool IsCurrentDay() const;
    void SetIsCurrentDay(bool value);
    DateTime Date() const { return date; }

    Engine::UI::UiEvent<DateTime> onToggledOn;
    Engine::Handle<Assets::KVTHotSwapImage> crownImage;
    Engine::Handle<Engine::UI::Image> currentDayIndicator;
    Engine::Color premiumFutureDateColor{0.972549f, 0.6862745f, 0, 1};
    bool cachedStandardColor = false;
    Engine::Color standardColor{1, 1, 1, 1};
    DateTime date;
    bool _isPremiumDay = false;

protected:
    // Subscribes its own value-changed handler.
    void OnCreated() override;
};

}  // namespace KVT::DailyChallenges
