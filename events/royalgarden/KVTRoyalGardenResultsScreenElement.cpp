/*
 * Runs the garden's block on the results screen: can count, time left, a button into the garden,
 * and a one-time handover to the cans-earned screen. Init fills the texts and hooks up the button.
 * A click dismisses the results view and opens the garden, or the events hub when no event is
 * active. DoUpdate polls until its flags and the topmost view allow the earnings, then starts a
 * countdown whose end shows the cans-earned screen. Callbacks that can fire late hold a handle to
 * the block and do nothing once it is gone.
 */
#include "events/royalgarden/KVTRoyalGardenResultsScreenElement.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "events/framework/KVTEventTexts.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "game/base/services/KVTIRoyalGardenPopups.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::RoyalGarden {

using Block = KVTRoyalGardenResultsScreenElement;

void Block::DescribeFields(Engine::FieldTable<Block>& t) {
    // The base's fields are described first, on the same table. The button's name there has no
    // underscore, unlike its member.
    KVTResultsModularContent::DescribeFields(t.As<KVT::UI::KVTResultsModularContent>());
    t.Field("wateringCanCounterLabel", &Block::wateringCanCounterLabel)
        .Field("eventTimeRemainingLabel", &Block::eventTimeRemainingLabel)
        .Field("buttonCtaLabel", &Block::buttonCtaLabel)
        .Field("royalGardenButton", &Block::_royalGardenButton);
}

Block::~KVTRoyalGardenResultsScreenElement() {
    // Ends a pending countdown together with its owner.
    PopupSupport::StopCountdown(earningsTimer_);
}

void Block::SetText(const Engine::Handle<Engine::UI::Label>& label, const std::string& text) {
    // A label that is not assigned or already gone is skipped, so a layout may leave some out.
    if (auto* l = label.Get()) l->SetText(text);
}

KVT::UI::KVTButton* Block::royalGardenButton() const {
    return _royalGardenButton.Get();
}

// Serves two places: the click dismisses this view, and DoUpdate compares it with the topmost one.
KVT::UI::KVTIPresentableUIView* Block::ContainerView() const {
    return GetObject().FindInParents<KVT::UI::KVTIPresentableUIView>(true);
}

void Block::Init(KVT::UI::KVTResultsController&) {
    Init();
}

void Block::Init() {
    // Holds DoUpdate back until the flag is raised again. hasAnimatedEarnings is not reset here,
    // so a repeated Init does not replay the earnings.
    canAnimateEarnings = false;
    // Must be cleared before the counter text is written, since the text adds it to the count.
    wateringCanOffsetAmount = 0;
    UpdateWateringCanCounterText();
    if (auto* hub = Common::KVTIEventsHubManager::instance()) hub->RefreshPlayfieldButtonBadge();
    SetText(buttonCtaLabel, KVTEventTexts::Get("ROYAL_GARDEN_EVENT_WATER_THE_GARDEN"));
    // Init may run again on the same block; the flag keeps one click from opening the garden
    // twice.
    if (auto* button = royalGardenButton(); button && !clickHandlerAdded_) {
        Engine::Handle<Block> self(this);
        button->onClick.AddListener([self] {
            if (auto* b = self.Get()) b->OnRoyalGardenButtonClicked();
        });
        clickHandlerAdded_ = true;
    }
    UpdateEventTimeText();
}

// The results screen goes first; no extra-cans prompt comes before the
// garden (the manager never asks for one).
void Block::OnRoyalGardenButtonClicked() {
    // Without a UI manager or a containing view the dismissal is skipped and the garden still
    // opens.
    if (auto* ui = PopupSupport::UIManager())
        if (auto* results = ContainerView())
            ui->DismissView(results, nullptr, {}, true, true, true);
    ShowRoyalGardenScreenFromResults("ResultsScreen");
}

void Block::ShowRoyalGardenScreenFromResults(const std::string& entryPoint) {
    auto* m = KVTRoyalGardenEventsManager::instance();
    if (m && m->activeEvent())
        m->ShowRoyalGardenScreen(entryPoint);
    else if (auto* hub = Common::KVTIEventsHubManager::instance())
        hub->ShowEventsHub(false, {});
}

// The offset lets the shown number differ from the real one: 5 cans with an offset of -2 read 3.
// Without an active event the count is taken as 0.
void Block::UpdateWateringCanCounterText() {
    auto* m = KVTRoyalGardenEventsManager::instance();
    const std::int32_t cans = m && m->activeEvent() ? m->GetCurrentWateringCanCount() : 0;
    SetText(wateringCanCounterLabel, std::to_string(cans + wateringCanOffsetAmount));
}

// Up to a day left: hours and minutes; more: days and hours. At exactly a day
// the hours are the whole 24 (the hours component alone would read 0).
void Block::UpdateEventTimeText() {
    auto* m = KVTRoyalGardenEventsManager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    // Without an event the label keeps its former text.
    if (!e) return;
    const System::TimeSpan t = e->GetTimeRemainingInEvent();
    const std::int64_t s = t.Ticks() / System::TimeSpan::TicksPerSecond;
    const int days = static_cast<int>(s / 86400), hours = static_cast<int>((s % 86400) / 3600);
    const int minutes = static_cast<int>((s % 3600) / 60);
    // 86400 seconds read as 24 hours, 0 minutes, while 90000 read as 1 day, 1 hour. The hours are
    // taken from the whole total here, not from the remainder.
    if (s <= 24 * 3600)
        SetText(eventTimeRemainingLabel,
                KVTEventTexts::Format("EVENT_TIMER_FORMAT_HOURS_MINUTES",
                                      {static_cast<int>(s / 3600), minutes}));
    else
        SetText(eventTimeRemainingLabel,
                KVTEventTexts::Format("EVENT_TIMER_FORMAT_DAYS_HOURS", {days, hours}));
}

// Once, while the results screen or the cans-earned screen is on top and
// the end-of-game prompts have been considered.
void Block::DoUpdate(Common::KVTTimeVals) {
    if (!canAnimateEarnings || hasAnimatedEarnings || !checkedAfterGamePrompt) return;
    auto* ui = PopupSupport::UIManager();
    auto* top = ui ? ui->GetTopmostUI() : nullptr;
    // Another view on top, such as a prompt, just delays the start; the test is repeated on the
    // next update.
    if (!top ||
        (top != ContainerView() && !dynamic_cast<Common::KVTIRoyalGardenCansEarnedScreen*>(top)))
        return;
    // Set before the countdown starts. Otherwise each update would call StartCountdown again,
    // which replaces the running timer, and the delay would never run out.
    hasAnimatedEarnings = true;
    Engine::Handle<Block> self(this);
    PopupSupport::StartCountdown(earningsTimer_, EARNINGS_ANIMATION_DELAY, [self] {
        // The block, the manager and the service are looked up after the delay, as they may have
        // gone meanwhile.
        auto* b = self.Get();
        auto* m = KVTRoyalGardenEventsManager::instance();
        if (!b || !m || !m->gardenServices.showCansEarnedScreen) return;
        // The UI manager's own dismissal closes the screen on collect.
        m->gardenServices.showCansEarnedScreen(
            [] {
                if (auto* manager = KVTRoyalGardenEventsManager::instance())
                    KVTRoyalGardenServices::Run(manager->gardenServices.dismissCansEarnedScreen);
            },
            b);
    });
}

}  // namespace KVT::Events::RoyalGarden
