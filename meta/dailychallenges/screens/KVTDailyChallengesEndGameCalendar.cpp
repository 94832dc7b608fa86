/*
 * Selecting a day drives the calendar grid, the month name in the header and the themed background
 * together, so the three agree on the month. The controller passes a given background picture on
 * to its layouts, answers presentation queries from the layout on display, and has the layouts
 * drop their theme once the view is gone. Header and background are looked up through their
 * handles at each use, and a layout without one skips that part.
 */
#include "meta/dailychallenges/screens/KVTDailyChallengesEndGameCalendar.h"

#include "content/localization/KVTLocalization.h"

namespace KVT::DailyChallenges {

void KVTDailyChallengesEndGameCalendarElements::DescribeFields(
    Engine::FieldTable<KVTDailyChallengesEndGameCalendarElements>& t) {
    auto base = t.As<KVTDailyChallengesCalendarView>();
    KVTDailyChallengesCalendarView::DescribeFields(base);
    // Stands for the layout and presentation fields, which have no Field call of their own below.
    UI::DescribeLayoutPresentationFields(t);
    t.Field("headerLabel", &KVTDailyChallengesEndGameCalendarElements::headerLabel)
        .Field("trophyMeter", &KVTDailyChallengesEndGameCalendarElements::_trophyMeter)
        .Field("themedElements", &KVTDailyChallengesEndGameCalendarElements::themedElements);
}

KVTDailyChallengeDayIcon* KVTDailyChallengesEndGameCalendarElements::GetDayIconForDate(
    DateTime date) const {
    // Days count from 1 and the list from 0, so the 1st reads index 0 and the 31st index 30. Month
    // and year are not looked at: a date of another month yields the icon with the same day
    // number.
    return activeCalendarDays.at(static_cast<std::size_t>(date.Day() - 1));
}

void KVTDailyChallengesEndGameCalendarElements::SelectDay(DateTime date) {
    KVTDailyChallengesCalendarView::SelectDay(date);
    if (auto* header = headerLabel.Get())
        header->SetText(Content::KVTLocalization::GetMonthName(date.Month(), true));
    // Moving to another day of the same month costs no reload, as SetTheme keeps a theme whose
    // picture is still on the background.
    if (auto* themed = themedElements.Get()) themed->SetTheme(date.Month());
}

void KVTDailyChallengesEndGameCalendarElements::SetBackgroundImage(
    std::shared_ptr<Engine::Texture> texture) {
    if (auto* themed = themedElements.Get()) themed->SetBackgroundImage(std::move(texture));
}

void KVTDailyChallengesEndGameCalendarElements::UnloadResources() {
    if (auto* themed = themedElements.Get()) themed->UnloadCurrentTheme();
}

void KVTDailyChallengesEndGameCalendarController::DescribeFields(
    Engine::FieldTable<KVTDailyChallengesEndGameCalendarController>& t) {
    KVTEmbeddedMultiLayoutUI::DescribeFields(t.As<KVTEmbeddedMultiLayoutUI<Elements>>());
}

void KVTDailyChallengesEndGameCalendarController::SetBackgroundImage(
    const std::shared_ptr<Engine::Texture>& texture) {
    // Each layout receives its own copy of the shared pointer, so they share one texture and the
    // caller keeps its reference.
    ForEachLayout([&](Elements& e) { e.SetBackgroundImage(texture); });
}

const UI::KVTPresentationParams*
KVTDailyChallengesEndGameCalendarController::GetPresentationParams() {
    // Null while no layout is displayed, so callers must be ready for that.
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTDailyChallengesEndGameCalendarController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

void KVTDailyChallengesEndGameCalendarController::ViewWasDismissed() {
    // Done after the dismissal and not in ViewWillBeDismissed, so the month picture stays up while
    // the view is leaving.
    ForEachLayout([](Elements& e) { e.UnloadResources(); });
}

}  // namespace KVT::DailyChallenges
