#include "events/royalgarden/KVTRoyalGardenResultsScreenElement.h"

#include "events/framework/KVTEventTexts.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"

namespace KVT::Events::RoyalGarden {

void KVTRoyalGardenResultsScreenElement::Init() {
    canAnimateEarnings = false;
    wateringCanOffsetAmount = 0;
    UpdateWateringCanCounterText();
    if (auto* hub = Common::KVTIEventsHubManager::instance()) hub->RefreshPlayfieldButtonBadge();
    buttonCtaLabel = KVTEventTexts::Get("ROYAL_GARDEN_EVENT_WATER_THE_GARDEN");
    UpdateEventTimeText();
}

void KVTRoyalGardenResultsScreenElement::OnRoyalGardenButtonClicked() {
    if (dismissResultsScreen) dismissResultsScreen();
    ShowRoyalGardenScreenFromResults("ResultsScreen");
}

void KVTRoyalGardenResultsScreenElement::ShowRoyalGardenScreenFromResults(
    const std::string& entryPoint) {
    auto* m = KVTRoyalGardenEventsManager::instance();
    if (m && m->activeEvent())
        m->ShowRoyalGardenScreen(entryPoint);
    else if (auto* hub = Common::KVTIEventsHubManager::instance())
        hub->ShowEventsHub(false, {});
}

void KVTRoyalGardenResultsScreenElement::UpdateWateringCanCounterText() {
    auto* m = KVTRoyalGardenEventsManager::instance();
    const std::int32_t cans = m && m->activeEvent() ? m->GetCurrentWateringCanCount() : 0;
    wateringCanCounterLabel = std::to_string(cans + wateringCanOffsetAmount);
}

// Up to a day left: hours and minutes; more: days and hours. At exactly a day
// the hours are the whole 24 (the hours component alone would read 0).
void KVTRoyalGardenResultsScreenElement::UpdateEventTimeText() {
    auto* m = KVTRoyalGardenEventsManager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    if (!e) return;
    const System::TimeSpan t = e->GetTimeRemainingInEvent();
    const std::int64_t s = t.Ticks() / System::TimeSpan::TicksPerSecond;
    const int days = static_cast<int>(s / 86400), hours = static_cast<int>((s % 86400) / 3600);
    const int minutes = static_cast<int>((s % 3600) / 60);
    if (s <= 24 * 3600)
        eventTimeRemainingLabel = KVTEventTexts::Format("EVENT_TIMER_FORMAT_HOURS_MINUTES",
                                                        {static_cast<int>(s / 3600), minutes});
    else
        eventTimeRemainingLabel =
            KVTEventTexts::Format("EVENT_TIMER_FORMAT_DAYS_HOURS", {days, hours});
}

}  // namespace KVT::Events::RoyalGarden
