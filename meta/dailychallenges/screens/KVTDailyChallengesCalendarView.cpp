/*
 * Builds a month as a grid of pooled spacers and day icons and keeps one day selected. Init stores
 * the sources and creates the pools; SelectDay then sets the date and calls Populate when the
 * month or year differs. Populate returns the old cells through Clear before it fetches new ones.
 * An icon switched on reports back through OnDayButtonToggledOn, which passes on only dates that
 * differ from the selected day. Refresh renews the statuses without rebuilding the grid.
 */
#include "meta/dailychallenges/screens/KVTDailyChallengesCalendarView.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "game/base/services/KVTIDailyChallengesManager.h"

namespace KVT::DailyChallenges {

namespace {
using Status = Common::KVTDailyChallengeStatus;
}

void KVTDailyChallengesCalendarView::DescribeFields(
    Engine::FieldTable<KVTDailyChallengesCalendarView>& t) {
    t.Field("calendarGrid", &KVTDailyChallengesCalendarView::calendarGrid)
        .Field("calendarDayPrefab", &KVTDailyChallengesCalendarView::calendarDayPrefab);
}

void KVTDailyChallengesCalendarView::Init(const Common::KVTITimeProvider* argTimeProvider,
                                          const Common::KVTDailyChallengesArchives* archives) {
    timeProvider = argTimeProvider;
    dailyChallengeArchives = archives;
    // The pools live as long as the view: a second Init keeps them.
    if (initialised) return;
    // The pool factories hold a handle rather than this, so they return null once the owning
    // object is gone.
    Engine::Handle<Engine::Object> self(&GetObject());
    auto prefab = calendarDayPrefab;
    calendarDayPool.Init(
        [self, prefab]() -> KVTDailyChallengeDayIcon* {
            auto* owner = self.Get();
            if (!owner || !prefab) return nullptr;
            Engine::Object* object = owner->GetWorld().Instantiate(*prefab, owner);
            if (!object) return nullptr;
            // New icons start inactive, and the pool's fetch step switches them on. The 31 made in
            // advance therefore stay hidden until they are used.
            object->SetActive(false);
            return object->Find<KVTDailyChallengeDayIcon>();
        },
        nullptr,
        [](KVTDailyChallengeDayIcon*& icon) {
            if (icon) icon->GetObject().SetActive(true);
        },
        [](KVTDailyChallengeDayIcon*& icon) {
            if (icon) icon->GetObject().SetActive(false);
        });
    calendarDayPool.Prepopulate(MAX_DAYS_PER_MONTH);
    initialised = true;
    spacerPool.Init(
        [self]() -> Engine::UI::LayoutElement* {
            auto* owner = self.Get();
            if (!owner) return nullptr;
            Engine::Object& spacer = owner->GetWorld().CreateObject("Empty Spacer Element");
            spacer.Add<Engine::UI::RectTransform>();
            return &spacer.Add<Engine::UI::LayoutElement>();
        },
        nullptr,
        [](Engine::UI::LayoutElement*& e) {
            if (e) e->GetObject().SetActive(true);
        },
        [](Engine::UI::LayoutElement*& e) {
            if (e) e->GetObject().SetActive(false);
        });
}

// A year of 1 or less means the time is unknown. The selected day then stands in for now, so it is
// also the day marked as today.
System::DateTime KVTDailyChallengesCalendarView::Now() const {
    const DateTime now = timeProvider ? timeProvider->currentTime() : DateTime::MinValue();
    return now.Year() <= 1 ? _selectedDay : now;
}

void KVTDailyChallengesCalendarView::Clear() {
    for (std::size_t i = 0; i < activeCalendarDays.size(); ++i) {
        KVTDailyChallengeDayIcon* icon = activeCalendarDays[i];
        // Populate adds an icon and its subscription in the same pass, so equal indexes belong
        // together. Without the removal a reused icon would report each tap once more for every
        // month it had served.
        if (i < subscriptions.size()) icon->onToggledOn.RemoveListener(subscriptions[i]);
        // Populate only ever switches the premium mark on, so the standard colour must be restored
        // before the icon goes back to the pool.
        icon->SetIsPremiumDay(false);
        icon->SetIsCurrentDay(false);
        calendarDayPool.Return(icon);
    }
    for (auto* spacer : activeSpacers) spacerPool.Return(spacer);
    activeCalendarDays.clear();
    activeSpacers.clear();
    subscriptions.clear();
}

void KVTDailyChallengesCalendarView::Populate() {
    Clear();
    const DateTime now = Now();
    const DateTime today = now.Date();
    Engine::Object* grid = calendarGrid.Get();
    Engine::UI::ToggleGroup* group = grid ? grid->Find<Engine::UI::ToggleGroup>() : nullptr;
    const int year = _selectedDay.Year();
    const int month = _selectedDay.Month();
    // Sunday counts as 0, so the weekday number is the number of empty cells. 1 March 2024 is a
    // Friday, which gives five spacers.
    const int leading = static_cast<int>(DateTime(year, month, 1).DayOfWeek());
    for (int i = 0; i < leading; ++i) {
        Engine::UI::LayoutElement* spacer = spacerPool.Fetch();
        if (!spacer) continue;
        spacer->GetObject().SetParent(grid, false);
        // A pooled element may still hold its old place in the grid. Moving each one to the end as
        // it is added makes the order follow the calendar.
        spacer->GetObject().SetAsLastSibling();
        activeSpacers.push_back(spacer);
    }
    Engine::Handle<KVTDailyChallengesCalendarView> self(this);
    const int days = DateTime::DaysInMonth(year, month);
    for (int day = 1; day <= days; ++day) {
        KVTDailyChallengeDayIcon* icon = calendarDayPool.Fetch();
        if (!icon) continue;
        Engine::Object& object = icon->GetObject();
        object.SetParent(grid, false);
        object.GetTransform().SetLocalPosition({0, 0, 0});
        object.GetTransform().SetLocalScale({1, 1, 1});
        object.SetAsLastSibling();
        // A reused icon may still be on from its last month. It is switched off silently, before
        // it joins the group and before the new listener is attached.
        icon->SetIsOnWithoutNotify(false);
        icon->SetGroup(group);
        subscriptions.push_back(icon->onToggledOn.AddListener([self](DateTime date) {
            if (auto* view = self.Get()) view->OnDayButtonToggledOn(date);
        }));
        const DateTime date(year, month, day);
        const Status status = dailyChallengeArchives ? dailyChallengeArchives->GetStatusForDay(date)
                                                     : Status::NeverAttempted;
        icon->SetData(date, status);
        const bool inWindow =
            Common::KVTIDailyChallengesManager::IsDateWithinPremiumDateRange(date, today);
        // A day already crowned keeps the standard colour even inside the premium window.
        if (inWindow && !KVTDailyChallengeDayIcon::ShowsCrown(status)) icon->SetIsPremiumDay(true);
        icon->SetIsCurrentDay(date == today);
        // The date is midnight, so at 9:00 on 15 March the 15th passes the comparison and the 16th
        // needs the window.
        icon->SetInteractable(inWindow || date <= now);
        activeCalendarDays.push_back(icon);
    }
}

// Icons are held in day order, index 0 being the 1st. Only number and crown are renewed here;
// colour, today mark and tappability stay as Populate left them.
void KVTDailyChallengesCalendarView::Refresh() {
    for (std::size_t i = 0; i < activeCalendarDays.size(); ++i) {
        const DateTime date(_selectedDay.Year(), _selectedDay.Month(), static_cast<int>(i) + 1);
        activeCalendarDays[i]->SetData(date, dailyChallengeArchives
                                                 ? dailyChallengeArchives->GetStatusForDay(date)
                                                 : Status::NeverAttempted);
    }
}

void KVTDailyChallengesCalendarView::SelectDay(DateTime date) {
    const DateTime old = _selectedDay;
    // Set before the two steps below: Populate reads it to know the month, and the toggle event
    // raised by SetIsOn compares its date with it, so a selection made in code is not reported as
    // a tap.
    _selectedDay = date;
    if (old.Year() != date.Year() || old.Month() != date.Month()) Populate();
    const auto index = static_cast<std::size_t>(date.Day() - 1);
    if (index < activeCalendarDays.size()) activeCalendarDays[index]->SetIsOn(true);
}

void KVTDailyChallengesCalendarView::OnDayButtonToggledOn(DateTime date) {
    if (date != _selectedDay && newDaySelectedCallback) newDaySelectedCallback(date);
}

// Does nothing until Init has run and a day has been selected. After that each enabling rebuilds
// the grid, which leaves all icons off, so the selected day has to be switched on again.
void KVTDailyChallengesCalendarView::OnEnabled() {
    if (_selectedDay == DateTime::MinValue() || !initialised) return;
    Populate();
    for (auto* icon : activeCalendarDays)
        if (icon->DayOfMonth() == _selectedDay.Day()) icon->SetIsOn(true);
}

}  // namespace KVT::DailyChallenges
