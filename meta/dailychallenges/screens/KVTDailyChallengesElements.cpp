/*
 * Drives one layout of the daily challenges screen: its calendar, the details of the selected day,
 * month changes and the reminder toggles. The calendar view alone holds the selected day; month,
 * theme and button states are derived from it. Taps and drags on the month controls end in
 * callbacks set from outside, which can then call SelectMonth or its neighbours; those pick a day
 * and hand it to SelectDay, which updates the calendar first and the rest after. Init must come
 * before use, as it supplies the time source and archives and wires the input. Widgets are
 * optional, so a layout may leave them out.
 */
#include "meta/dailychallenges/screens/KVTDailyChallengesElements.h"

#include <cmath>

#include "content/localization/KVTLocalization.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::DailyChallenges {

namespace {

using Common::KVTDailyChallengesManager;
using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using Status = Common::KVTDailyChallengeStatus;
using System::DateTime;

// Drops the day and the time of day, so that stepping by months starts from a day every month has.
// From 31 March, one month back would have no matching day; from 1 March it is plainly 1 February.
DateTime FirstOfMonth(DateTime d) {
    return DateTime(d.Year(), d.Month(), 1);
}

// Does nothing when there is no UI manager. The single button carries an empty action, so the box
// only informs and changes no selection.
void ShowMonthMessage(Key text) {
    auto* ui = Common::KVTIUIManagerBase::instance();
    if (!ui) return;
    Common::KVTMessageBoxConfig box;
    box.title = KVTLocalization::Get(Key::DAILY_CHALLENGES);
    box.message = KVTLocalization::Get(text);
    box.button1 = {
        KVTLocalization::Get(Key::OK), {}, Common::KVTMessageBoxButton::ButtonColor::Blue};
    box.button2Hidden = true;
    ui->ShowMessageBox(std::move(box));
}

void SetShown(Engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void KVTDailyChallengesElements::DescribeFields(Engine::FieldTable<KVTDailyChallengesElements>& t) {
    // The base fields are read from the same table. The strings below are the keys used in layout
    // data, so renaming one breaks existing layouts even if the member keeps its name.
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTDailyChallengesElements;
    t.Field("doneButton", &E::doneButton)
        .Field("themedElements", &E::themedElements)
        .Field("headerLabel", &E::headerLabel)
        .Field("helpButton", &E::helpButton)
        .Field("leaderboardVisibility", &E::leaderboardVisibility)
        .Field("leaderboardButton", &E::leaderboardButton)
        .Field("previousMonthButton", &E::previousMonthButton)
        .Field("nextMonthButton", &E::nextMonthButton)
        .Field("calendar", &E::calendar)
        .Field("draggableCalendarRegion", &E::draggableCalendarRegion)
        .Field("changeMonthDragThreshold", &E::changeMonthDragThreshold)
        .Field("totalCrownsEarnedLabel", &E::totalCrownsEarnedLabel)
        .Field("trophyMeter", &E::trophyMeter)
        .Field("todayLabel", &E::todayLabel)
        .Field("dateLabel", &E::dateLabel)
        .Field("solvedStateLabel", &E::solvedStateLabel)
        .Field("notificationsToggle", &E::notificationsToggle)
        .Field("solvedOnTimeLabelColor", &E::solvedOnTimeLabelColor)
        .Field("solvedIcon", &E::solvedIcon)
        .Field("playButtonParent", &E::playButtonParent)
        .Field("playButton", &E::playButton)
        .Field("premiumButtonParent", &E::premiumButtonParent)
        .Field("premiumButton", &E::premiumButton)
        .Field("containerPlayOptions", &E::containerPlayOptions)
        .Field("containerPlayOptionsPlayFuture", &E::containerPlayOptionsPlayFuture)
        .Field("futureTodayLabel", &E::futureTodayLabel)
        .Field("futureDateLabel", &E::futureDateLabel)
        .Field("futureDaysButton", &E::futureDaysButton)
        .Field("notificationsToggleFutureDays", &E::notificationsToggleFutureDays);
}

// Finds the greyed-out state holder of a button, adding one if the object has none, so the result
// is null only for a null button. The target is set again on each call, which also covers a holder
// that came from layout data.
UI::KVTButtonVisualDisable* KVTDailyChallengesElements::Look(Engine::UI::Button* button) {
    if (!button) return nullptr;
    auto* look = button->GetObject().Find<UI::KVTButtonVisualDisable>();
    if (!look) look = &button->GetObject().Add<UI::KVTButtonVisualDisable>();
    look->targetButton = button;
    return look;
}

void KVTDailyChallengesElements::Bind(Engine::UI::Button* button, Action action) {
    if (!button) return;
    // Clearing first keeps a single listener per button, so binding again replaces the old action
    // instead of running both. It also drops listeners added elsewhere. An empty action leaves the
    // button silent.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action] {
        if (action) action();
    });
}

void KVTDailyChallengesElements::Init(const Common::KVTITimeProvider* argTimeProvider,
                                      const Common::KVTDailyChallengesArchives* archives) {
    timeProvider = argTimeProvider;
    dailyChallengeArchives = archives;
    if (auto* c = calendar.Get()) c->Init(timeProvider, archives);
    if (auto* meter = trophyMeter.Get()) meter->Init(archives);
    // The listeners capture a handle, not a raw pointer, and look it up on each event, so an event
    // that arrives after this layout is gone is ignored.
    Engine::Handle<KVTDailyChallengesElements> self(this);
    if (auto* region = draggableCalendarRegion.Get()) {
        // Unlike Bind, these calls clear nothing first, so a second Init would stack another pair
        // of drag listeners. To change the sources later, use SetSources, which leaves the input
        // wiring alone.
        region->On(Engine::UI::EventTriggerType::Drag).AddListener([self](auto& data) {
            if (auto* e = self.Get()) e->OnDrag(data);
        });
        region->On(Engine::UI::EventTriggerType::EndDrag).AddListener([self](auto&) {
            // Ending the drag re-arms OnDrag, which allows one month change per drag.
            if (auto* e = self.Get()) e->changedMonthOnDrag = false;
        });
    }
    // The button is bound to the tap handler, which reads the callback member at tap time, so the
    // month callbacks may be set before or after Init.
    Bind(previousMonthButton.Get(), [self] {
        if (auto* e = self.Get()) e->OnPreviousMonthTapped();
    });
    Bind(nextMonthButton.Get(), [self] {
        if (auto* e = self.Get()) e->OnNextMonthTapped();
    });
    if (auto* play = playButton.Get())
        playButtonFlasher = play->GetObject().FindInChildren<Effects::KVTImageFlasher>(true);
}

// The calendar and the meter get the new sources too, since both were given the old ones in Init.
// Labels and month buttons keep their present state until Refresh or SelectDay runs.
void KVTDailyChallengesElements::SetSources(const Common::KVTITimeProvider* argTimeProvider,
                                            const Common::KVTDailyChallengesArchives* archives) {
    timeProvider = argTimeProvider;
    dailyChallengeArchives = archives;
    if (auto* c = calendar.Get()) c->Init(timeProvider, archives);
    if (auto* meter = trophyMeter.Get()) meter->Init(archives);
}

System::DateTime KVTDailyChallengesElements::Now() const {
    // Without a time source the minimum date stands in for now, so date comparisons still work but
    // treat any later day as the future.
    return timeProvider ? timeProvider->currentTime() : DateTime::MinValue();
}

System::DateTime KVTDailyChallengesElements::selectedDay() const {
    const auto* c = calendar.Get();
    return c ? c->selectedDay() : DateTime::MinValue();
}

System::DateTime KVTDailyChallengesElements::selectedMonth() const {
    return FirstOfMonth(selectedDay());
}

void KVTDailyChallengesElements::Refresh() {
    // Without archives nothing is redrawn, and the toggles and theme are left as they were too.
    if (!dailyChallengeArchives) return;
    if (auto* c = calendar.Get()) c->Refresh();
    if (auto* meter = trophyMeter.Get()) meter->SetStateImmediate(selectedDay(), 0);
    if (auto* total = totalCrownsEarnedLabel.Get())
        total->SetText(": " + Content::LocalizationExtensions::ToDelimitedString(
                                  dailyChallengeArchives->totalChallengesCompleted()));
    // The toggles are set without notifying, so a refresh does not come back as a change made by
    // the player.
    if (const auto* dc = KVTDailyChallengesManager::instance())
        SetNotificationsToggleChecked(dc->notificationsEnabled);
    UpdateTheme();
}

void KVTDailyChallengesElements::ClearAndRepopulateCalendar() {
    // Populate runs even without archives; Refresh then has to follow it to bring the meter, total
    // and theme in line with the calendar.
    if (auto* c = calendar.Get()) c->Populate();
    Refresh();
}

void KVTDailyChallengesElements::SelectMonth(DateTime month) {
    // A month out of range is refused silently. UpdateNavigationButtons uses the same test, so a
    // greyed button and a refused month agree.
    if (!Common::KVTIDailyChallengesManager::CanViewMonth(month, Now())) return;
    SelectDay(GetBestDayForMonth(month));
    UpdateTheme();
}

void KVTDailyChallengesElements::SelectPreviousMonth() {
    // Year ends need no special case: from 1 January 2024 this asks for 1 December 2023.
    SelectMonth(selectedMonth().AddMonths(-1));
}

void KVTDailyChallengesElements::SelectNextMonth() {
    SelectMonth(selectedMonth().AddMonths(1));
}

void KVTDailyChallengesElements::SelectDay(DateTime date) {
    auto* c = calendar.Get();
    // The old selection must be read before the calendar takes the new day, or the month would
    // never appear to change. The header and meter are then touched only when the month or year
    // differs.
    const DateTime shown = c ? c->selectedDay() : DateTime::MinValue();
    if (shown.Year() != date.Year() || shown.Month() != date.Month()) {
        if (auto* header = headerLabel.Get())
            header->SetText(KVTLocalization::GetMonthName(date.Month(), true));
        if (auto* meter = trophyMeter.Get()) meter->SetStateImmediate(date, 0);
    }
    if (c) c->SelectDay(date);
    // Must follow the calendar's SelectDay, because the neighbouring months are worked out from
    // the calendar's selection, not from the date passed in.
    UpdateNavigationButtons();
    UpdateChallengeDetails(date);
}

void KVTDailyChallengesElements::SelectCurrentDay() {
    SelectDay(Now().Date());
}

System::DateTime KVTDailyChallengesElements::GetBestDayForMonth(DateTime month) const {
    const DateTime today = Now().Date();
    DateTime start;
    if (month.Month() == today.Month())
        start = today;
    else if (FirstOfMonth(month) > today)
        start = FirstOfMonth(month);
    else
        start = DateTime(month.Year(), month.Month(),
                         DateTime::DaysInMonth(month.Year(), month.Month()));
    // Walks back from the start day to the first one not yet completed. For a past March with the
    // 31st and 30th completed and the 29th open, the result is 29 March. A future month starts on
    // its 1st, so only that day is tried. If all tried days are completed, the start day is
    // returned; without archives the start day is returned at once.
    for (DateTime d = start; d.Month() == start.Month(); d = d.AddDays(-1)) {
        if (!dailyChallengeArchives || !dailyChallengeArchives->HasChallengeBeenCompleted(d))
            return d;
        if (d.Day() == 1) break;
    }
    return start;
}

// Only the greyed look is set here; the buttons still take taps, and the tap handlers read this
// state back to choose between a message and a month change.
void KVTDailyChallengesElements::UpdateNavigationButtons() {
    const DateTime now = Now();
    if (auto* look = Look(previousMonthButton.Get()))
        look->setShowDisabled(
            !Common::KVTIDailyChallengesManager::CanViewMonth(selectedMonth().AddMonths(-1), now));
    if (auto* look = Look(nextMonthButton.Get()))
        look->setShowDisabled(
            !Common::KVTIDailyChallengesManager::CanViewMonth(selectedMonth().AddMonths(1), now));
}

// The greyed state is the one left by the last UpdateNavigationButtons, not worked out afresh. The
// layout does not change month itself: it calls the callback, and without one the tap has no
// effect.
void KVTDailyChallengesElements::OnPreviousMonthTapped() {
    auto* look = Look(previousMonthButton.Get());
    if (look && look->showDisabled())
        ShowMonthMessage(Key::DAILY_CHALLENGE_NO_PAST_MONTH);
    else if (previousMonthButtonCallback)
        previousMonthButtonCallback();
}

void KVTDailyChallengesElements::OnNextMonthTapped() {
    auto* look = Look(nextMonthButton.Get());
    if (look && look->showDisabled())
        ShowMonthMessage(Key::DAILY_CHALLENGE_NO_FUTURE_MONTH);
    else if (nextMonthButtonCallback)
        nextMonthButtonCallback();
}

void KVTDailyChallengesElements::OnDrag(Engine::UI::PointerEventData& data) {
    if (changedMonthOnDrag) return;
    const float dpi = GetWorld().GetScreen().EffectiveDpi();
    // Scales the threshold by screen density, with 160 dpi as the base: 40 becomes 80 pixels at
    // 320 dpi.
    const float threshold = changeMonthDragThreshold * (dpi / 160.0f);
    const float dx = data.delta.x, dy = data.delta.y;
    // Tests the movement of this one event; nothing is summed over the drag. At a threshold of 80,
    // a delta of (100, 30) passes, (60, 10) is too short and (100, 120) is mostly vertical.
    if (std::abs(dx) < threshold || std::abs(dx) < std::abs(dy)) return;
    auto* button = dx > 0 ? previousMonthButton.Get() : nextMonthButton.Get();
    // Going through the button's click gives a drag the same path as a tap, including the message
    // for a greyed month. Dragging right goes back a month, dragging left goes forward.
    if (button) button->onClick.Invoke();
    changedMonthOnDrag = true;
}

// Rebuilds the whole details area for a date without changing the selection. The order matters:
// the future-day and premium labels copy text from the main labels, so those must be filled in
// first.
void KVTDailyChallengesElements::UpdateChallengeDetails(DateTime date) {
    const DateTime now = Now();
    const DateTime today = now.Date();
    const bool isToday = date.Date() == today;
    // With today at 10 May, the 10th reads as today, the 12th as future, and on the 9th the label
    // is hidden.
    const bool showToday = date.Date() >= today;
    if (auto* l = todayLabel.Get()) {
        l->SetText(KVTLocalization::Get(isToday ? Key::DAILY_CHALLENGES_TODAY
                                                : Key::DAILY_CHALLENGES_FUTURE));
        l->GetObject().SetActive(showToday);
    }
    if (auto* l = dateLabel.Get())
        l->SetText(KVTLocalization::Get(
            Key::MONTH_AND_DATE, KVTLocalization::GetMonthAbbreviation(date.Month()), date.Day()));
    const Status status = dailyChallengeArchives ? dailyChallengeArchives->GetStatusForDay(date)
                                                 : Status::NeverAttempted;
    const bool completed =
        dailyChallengeArchives && dailyChallengeArchives->HasChallengeBeenCompleted(date);
    if (auto* l = solvedStateLabel.Get()) {
        Key key = Key::UNSOLVED;
        bool onTime = false;
        switch (status) {
            case Status::CompletedLatePerfect:
                key = Key::PERFECT;
                break;
            case Status::CompletedOnTimePerfect:
                key = Key::PERFECT;
                onTime = true;
                break;
            case Status::CompletedLate:
                key = Key::SOLVED;
                break;
            case Status::CompletedOnTime:
                key = Key::SOLVED;
                onTime = true;
                break;
            // Every status that is not a completion keeps the unsolved text and the white colour
            // set up above.
            default:
                break;
        }
        l->SetText(KVTLocalization::Get(key));
        l->SetColor(onTime ? solvedOnTimeLabelColor : Engine::Color(1, 1, 1, 1));
    }
    // The status value is used directly as the image index, so the icon's images must stay in the
    // order of the enum.
    if (auto* icon = solvedIcon.Get()) icon->SwapTo(static_cast<int>(status));
    const auto* dc = KVTDailyChallengesManager::instance();
    // A day counts as a replay if it is completed or the manager accepts it as one. This picks the
    // redeal text for the play label, and later for the premium label copied from it.
    const bool replay = completed || (dc && dc->DateIsValidReplay(date));
    if (auto* play = playButton.Get())
        if (auto* l = play->label.Get())
            l->SetText(KVTLocalization::Get(replay ? Key::REDEAL : Key::PLAY));
    const bool inWindow =
        Common::KVTIDailyChallengesManager::IsDateWithinPremiumDateRange(date, today);
    // Exactly one of the two parents is shown: the premium one inside the premium date range, the
    // normal one outside it.
    SetShown(playButtonParent.Get(), !inWindow);
    SetShown(premiumButtonParent.Get(), inWindow);
    // Puts the normal play options back on each update, so a future-day option opened for an
    // earlier selection does not carry over. The second argument has no effect while the first is
    // false.
    SetFutureDayPlayOptionVisibility(false, replay);
    if (auto* future = futureDaysButton.Get()) UI::KVTBadge::Remove(&future->GetObject());
    DCRVBadge.Reset();
    if (auto* l = futureTodayLabel.Get()) {
        if (auto* from = todayLabel.Get()) l->SetText(from->GetText());
        l->GetObject().SetActive(showToday);
    }
    if (auto* l = futureDateLabel.Get())
        if (auto* from = dateLabel.Get()) l->SetText(from->GetText());
    if (inWindow) {
        if (auto* premium = premiumButton.Get()) {
            // The premium button shares the play action and is bound here, so a play callback set
            // later reaches it only at the next update for a date in the premium range.
            Bind(premium, playButtonAction);
            auto* to = premium->label.Get();
            auto* play = playButton.Get();
            if (to && play && play->label.Get()) to->SetText(play->label->GetText());
        }
    } else if (auto* flasher = playButtonFlasher.Get()) {
        flasher->SetFlashing(true, 0.9f, 1.5f, 0.2f, false, UI::KVTTweenerBase::NO_RUNTIME_LIMIT);
    }
}

void KVTDailyChallengesElements::UpdateTheme() {
    // Themes are chosen by month number alone, so the same month in different years shares one.
    if (auto* themed = themedElements.Get()) themed->SetTheme(selectedDay().Month());
}

void KVTDailyChallengesElements::SetFutureDayPlayOptionVisibility(bool show, bool isRedeal) {
    SetShown(containerPlayOptions.Get(), !show);
    SetShown(containerPlayOptionsPlayFuture.Get(), show);
    if (!show) return;
    if (auto* b = futureDaysButton.Get())
        if (auto* l = b->label.Get())
            l->SetText(
                KVTLocalization::Get(isRedeal ? Key::REDEAL : Key::DAILY_CHALLENGE_RV_PLAY_FUTURE));
}

void KVTDailyChallengesElements::SetDaySelectedCallback(std::function<void(DateTime)> callback) {
    if (auto* c = calendar.Get()) c->SetDaySelectedCallback(std::move(callback));
}

void KVTDailyChallengesElements::SetDoneButtonCallback(Action action) {
    Bind(doneButton.Get(), std::move(action));
}

void KVTDailyChallengesElements::SetHelpButtonCallback(Action action) {
    Bind(helpButton.Get(), std::move(action));
}

void KVTDailyChallengesElements::SetPlayButtonCallback(Action action) {
    // Kept as well as bound, because UpdateChallengeDetails needs it for the premium button.
    playButtonAction = action;
    Bind(playButton.Get(), std::move(action));
}

void KVTDailyChallengesElements::SetPlayFutureButtonCallback(Action action) {
    Bind(futureDaysButton.Get(), std::move(action));
}

void KVTDailyChallengesElements::SetLeaderboardButtonCallback(Action action) {
    Bind(leaderboardButton.Get(), std::move(action));
}

void KVTDailyChallengesElements::SetLeaderboardButtonVisible(bool visible) {
    SetShown(leaderboardVisibility.Get(), visible);
    if (auto* b = leaderboardButton.Get()) b->GetObject().SetActive(visible);
}

void KVTDailyChallengesElements::SetTrophyMeterButtonCallback(Action action) {
    if (auto* meter = trophyMeter.Get()) {
        // Listeners already on the trophy room button are dropped before the meter receives the
        // new callback.
        if (auto* b = meter->trophyRoomButton.Get()) b->onClick.RemoveAllListeners();
        meter->SetInteractionCallback(std::move(action));
    }
}

void KVTDailyChallengesElements::UpdateTrophyMeterBadge() {
    if (auto* meter = trophyMeter.Get()) meter->UpdateButtonBadge();
}

void KVTDailyChallengesElements::SetNotificationsToggleChecked(bool value) {
    auto* a = notificationsToggle.Get();
    auto* b = notificationsToggleFutureDays.Get();
    // Both toggles show the same setting, so if either differs both are written. Setting them
    // without notifying keeps the change listener from firing and looping back here.
    if ((a && a->IsOn() != value) || (b && b->IsOn() != value)) {
        if (a) a->SetIsOnWithoutNotify(value);
        if (b) b->SetIsOnWithoutNotify(value);
    }
}

void KVTDailyChallengesElements::SetCheckBoxOnValueChangedListener(
    std::function<void(bool)> listener) {
    // Both toggles report to the same listener, replacing earlier ones. A flip of one does not
    // move the other; SetNotificationsToggleChecked brings them together.
    for (auto* toggle : {notificationsToggle.Get(), notificationsToggleFutureDays.Get()}) {
        if (!toggle) continue;
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([listener](bool v) {
            if (listener) listener(v);
        });
    }
}

void KVTDailyChallengesElements::UnloadResources() {
    if (auto* themed = themedElements.Get()) themed->UnloadCurrentTheme();
}

// Applies only to phones in portrait, judged by the UI manager's current layout; otherwise, or
// without a world, the answer is false. A 1080 by 1920 screen has a ratio of about 1.78 and
// passes, while 1080 by 1620 gives 1.5 and is too square.
bool KVTDailyChallengesElements::IsDeviceTooSquareForBannerAd() {
    const UI::KVTLayout& layout = UI::KVTUIManagerBaseCore::currentLayout();
    if (!layout.IsDeviceMatch(UI::KVTLayout::LayoutDevices::Phone) ||
        !layout.IsOrientationMatch(UI::KVTLayout::LayoutOrientations::Portrait))
        return false;
    auto* world = Common::KVTEngineContext::World();
    if (!world) return false;
    const auto& screen = world->GetScreen();
    // The width test comes first so that a screen with no size yet is never divided by.
    return screen.Width() > 0 &&
           static_cast<float>(screen.Height()) / static_cast<float>(screen.Width()) <
               BANNER_AD_DEVICE_ASPECT_CUTOFF;
}

bool KVTDailyChallengesElements::areBannerAdsSupported() const {
    return KVTMultiLayoutElementBase::areBannerAdsSupported() && !IsDeviceTooSquareForBannerAd();
}

}  // namespace KVT::DailyChallenges
