#pragma once
// A month of daily challenges as a grid of day toggles in weeks that start on
// Sunday: spacers before the first day, one icon per day with its archived
// status, today marked, days that may be played ahead coloured, later days
// not tappable. Icons and spacers come from pools kept for the view's life;
// the grid is rebuilt only when the selected month changes.
//
// Data fields: "calendarGrid" (object id with a layout group and a toggle
// group), "calendarDayPrefab" (day-icon template resource).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/LayoutElement.h"
#include "foundations/containers/KVTPool.h"
#include "foundations/time/KVTITimeProvider.h"
#include "meta/dailychallenges/KVTDailyChallengesArchives.h"
#include "meta/dailychallenges/screens/KVTDailyChallengeDayIcon.h"

namespace KVT::DailyChallenges {

class KVTDailyChallengesCalendarView : public Engine::Component {
public:
    using DateTime = System::DateTime;
    static constexpr int MAX_DAYS_PER_MONTH = 31;

    static void DescribeFields(Engine::FieldTable<KVTDailyChallengesCalendarView>& t);

    // The time provider (none: no time known) outlives the view.
    void Init(const Common::KVTITimeProvider* timeProvider,
              const Common::KVTDailyChallengesArchives* archives);
    void Populate();
    void Clear();
    void Refresh();
    virtual void SelectDay(DateTime date);
    void SetDaySelectedCallback(std::function<void(DateTime)> callback) {
        newDaySelectedCallback = std::move(callback);
    }
    void OnDayButtonToggledOn(DateTime date);
    DateTime selectedDay() const { return _selectedDay; }
    const std::vector<KVTDailyChallengeDayIcon*>& activeDays() const { return activeCalendarDays; }
    std::size_t spacerCount() const { return activeSpacers.size(); }

    Engine::Handle<Engine::Object> calendarGrid;
    Engine::ResourceHandle<Engine::ObjectTemplate> calendarDayPrefab;

protected:
    void OnEnabled() override;
    DateTime Now() const;
    Common::KVTPool<KVTDailyChallengeDayIcon*> calendarDayPool;
    std::vector<KVTDailyChallengeDayIcon*> activeCalendarDays;
    Common::KVTPool<Engine::UI::LayoutElement*> spacerPool;
    std::vector<Engine::UI::LayoutElement*> activeSpacers;
    const Common::KVTITimeProvider* timeProvider = nullptr;
    const Common::KVTDailyChallengesArchives* dailyChallengeArchives = nullptr;
    std::function<void(DateTime)> newDaySelectedCallback;
    DateTime _selectedDay = DateTime::MinValue();
    std::vector<Engine::UI::UiEvent<DateTime>::ListenerId> subscriptions;
    bool initialised = false;
};

}  // namespace KVT::DailyChallenges
