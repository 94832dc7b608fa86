/*
 * Runs the daily-challenge calendar: it binds the buttons on every layout's element and keeps the
 * selected day together with the year and month taken from it. Init stores the callbacks before
 * binding them and populates the calendar last. Each change of selection ends in ShowSelection,
 * which writes the title and body, and a month of 0 means nothing is selected.
 */
#include "ui/shell/screens/KVTDailyChallengesController.h"

#include <cstdio>

#include "foundations/util/KVTCulture.h"

namespace KVT::UI {

void KVTDailyChallengesElements::DescribeFields(Engine::FieldTable<KVTDailyChallengesElements>& t) {
    // Held in a variable because the base takes its table by non-const reference, which a
    // temporary could not bind to.
    auto base = t.As<KVTFlowScreenElements>();
    KVTFlowScreenElements::DescribeFields(base);
    using E = KVTDailyChallengesElements;
    t.Field("leaderboardButton", &E::leaderboardButton)
        .Field("trophyMeterButton", &E::trophyMeterButton)
        .Field("helpButton", &E::helpButton);
}

namespace {

Engine::UI::Button* ExtraButton(KVTFlowScreenElements* element,
                                KVTDailyChallengesController::CalendarButton button) {
    // Layouts are held as base elements, so the cast is what reaches the extra buttons. A null
    // element or one of another type gives nullptr, which each caller skips.
    auto* e = dynamic_cast<KVTDailyChallengesElements*>(element);
    if (!e) return nullptr;
    using B = KVTDailyChallengesController::CalendarButton;
    switch (button) {
        case B::Leaderboard:
            return e->leaderboardButton.Get();
        case B::TrophyMeter:
            return e->trophyMeterButton.Get();
        case B::Help:
            return e->helpButton.Get();
    }
    return nullptr;
}

}  // namespace

void KVTDailyChallengesController::Init(const Common::KVTIDailyChallengesArchives* archives,
                                        std::function<System::DateTime()> timeProvider,
                                        Callbacks callbacks) {
    archives_ = archives;
    timeProvider_ = std::move(timeProvider);
    callbacks_ = std::move(callbacks);
    SetButtonAction(ButtonSlot::Close, callbacks_.done);
    SetButtonAction(ButtonSlot::Primary, callbacks_.play);
    SetButtonAction(ButtonSlot::Secondary, callbacks_.playFuture);
    BindExtra(CalendarButton::Leaderboard, callbacks_.leaderboard);
    BindExtra(CalendarButton::TrophyMeter, callbacks_.trophyMeter);
    BindExtra(CalendarButton::Help, callbacks_.help);
    // With no time provider nothing is populated, and the title and body keep their earlier text.
    if (timeProvider_) PopulateCalendar(timeProvider_().Date());
}

void KVTDailyChallengesController::BindExtra(CalendarButton which, std::function<void()> action) {
    for (auto* e : instancedLayouts) {
        Engine::UI::Button* button = ExtraButton(e, which);
        if (!button) continue;
        // Clearing first keeps a repeated Init from running an action twice per tap; an empty
        // action leaves the button with no listener.
        button->onClick.RemoveAllListeners();
        if (action) button->onClick.AddListener(action);
    }
}

void KVTDailyChallengesController::Press(CalendarButton which) {
    if (Engine::UI::Button* button = ExtraButton(currentlyDisplayedElement, which))
        button->onClick.Invoke();
}

void KVTDailyChallengesController::SetLeaderboardButtonVisible(bool visible) {
    for (auto* e : instancedLayouts)
        if (Engine::UI::Button* b = ExtraButton(e, CalendarButton::Leaderboard))
            b->GetObject().SetActive(visible);
}

void KVTDailyChallengesController::SelectDay(System::DateTime day) {
    // The time of day is dropped so that PopulateCalendar compares whole days.
    selected_ = day.Date();
    year_ = selected_.Year();
    month_ = selected_.Month();
    ShowSelection();
}

// The minimum date makes the next PopulateCalendar select its current day, and month 0 blanks both
// texts until then.
void KVTDailyChallengesController::ClearAndRepopulateCalendar() {
    selected_ = System::DateTime::MinValue();
    year_ = 0;
    month_ = 0;
    ShowSelection();
}

void KVTDailyChallengesController::PopulateCalendar(System::DateTime current) {
    current = current.Date();
    // An earlier day stays selected and its own month stays shown; a selection equal to the
    // current day is also kept.
    if (selected_ == System::DateTime::MinValue() || selected_ > current)
        SelectDay(current);
    else
        ShowSelection();
}

void KVTDailyChallengesController::ShowSelection() {
    if (month_ == 0) {
        SetTitle({});
        SetBody({});
        return;
    }
    // Month 3 of year 2024 gives "03/2024", seven characters and the terminator, well within the
    // buffer.
    char month[16];
    std::snprintf(month, sizeof month, "%02d/%04d", month_, year_);
    SetTitle(month);
    SetBody(Common::KVTCulture::Current().FormatShortDate(selected_));
}

}  // namespace KVT::UI
