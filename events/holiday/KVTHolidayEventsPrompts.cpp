// The holiday manager's prompts (new event, ending soon, ended) with their
// conditions and buttons, and the events hub's entry into the event.
#include "events/framework/KVTEventTexts.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Events::Holiday {

using S = KVTHolidayEventsServices;

namespace {

std::string EventName(const KVTHolidayEventInstance& e) {
    const auto& d = e.eventDefinition();
    if (!d || !d->GetEventName().IsValid()) return {};
    return KVTEventTexts::Get(d->GetEventName().kvtKey);
}

std::string WithName(std::string_view key, const std::string& name) {
    const std::vector<std::string> args{name};
    return Common::FormatCompositeLenient(KVTEventTexts::Get(key), args);
}

std::string PopupName(std::string_view what) {
    return KVTHolidayEventsManager::POPUP_PREFIX + std::string(what);
}

KVTHolidayPromptRequest Prompt(const KVTHolidayEventInstance& e, std::string title,
                               std::string body, std::string_view button1, std::string_view button2,
                               bool timer, std::string_view popup, std::string option1,
                               std::string option2) {
    KVTHolidayPromptRequest p;
    p.titleText = std::move(title);
    p.mainText = std::move(body);
    p.button1Text = KVTEventTexts::Get(button1);
    p.button2Text = KVTEventTexts::Get(button2);
    p.image = e.GetEventPromptIcon();
    p.showTimer = timer;
    p.setYearText = true;
    p.popupName = PopupName(popup);
    p.optionOneAnalytics = std::move(option1);
    p.optionTwoAnalytics = std::move(option2);
    return p;
}

}  // namespace

bool KVTHolidayEventsManager::AttemptToShowStartupPrompt() {
    if (ShouldShowEventExpiredPromptAtStartup() && AttemptToShowEventExpiredPrompt()) return true;
    if (AttemptToShowNewEventPrompt()) return true;
    return AttemptToShowEventEndingSoonPrompt();
}

bool KVTHolidayEventsManager::CanShowNewEventPrompt() const {
    auto e = activeEvent();
    return Base::CanShowNewEventPrompt() && e && !e->HasEventBeenAttempted() &&
           !e->IsEventCompleted() && !e->HasSeenEventStartedPopup();
}

// The play action of every prompt: the entry point, the forfeit question
// during a goals deal, then `then`.
static void PlayFromPrompt(KVTHolidayEventsServices& s, const std::string& popup,
                           std::function<void()> then) {
    if (s.setLastKnownEntryPoint) s.setLastKnownEntryPoint("TryNow_" + popup);
    if (S::Ask(s.isGoalsDealInProgress) && s.showDealForfeitPopup)
        s.showDealForfeitPopup(std::move(then));
    else
        then();
}

bool KVTHolidayEventsManager::AttemptToShowNewEventPrompt() {
    if (!CanShowNewEventPrompt() || !holidayServices.showEventsPrompt) return false;
    auto e = activeEvent();
    const std::string name = EventName(*e);
    auto p = Prompt(*e, WithName("HOLIDAY_EVENTS_BEGIN_PROMPT_HEADER", name),
                    WithName("HOLIDAY_EVENTS_BEGIN_POMPT_BODY", name), "PLAY_NOW", "TRY_LATER",
                    true, "FirstPrompt", "PlayNow", "TryLater");
    p.checkBoxEnabled = ShouldShowEventPromptCheckBoxContainer();
    p.checkBoxText = KVTEventTexts::Get("DONT_SHOW_AGAIN");
    p.checkBoxCallback = [this](bool on) { HandleEventPromptsCheckBoxToggle(on); };
    p.playAction = [this] { NewEventPromptPlayNowPressed(); };
    p.closeAction = [this] { NewEventPromptTryLaterPressed(); };
    holidayServices.showEventsPrompt(std::move(p));
    e->MarkEventStartedPopupSeen();
    return true;
}

void KVTHolidayEventsManager::NewEventPromptPlayNowPressed() {
    if (!ShouldTrackEngagement()) Base::NewEventPromptPlayNowPressed();
    PlayFromPrompt(holidayServices, PopupName("FirstPrompt"),
                   [this] { PlayNextLevelOnSagaMap(false); });
}

void KVTHolidayEventsManager::NewEventPromptTryLaterPressed() {
    Base::NewEventPromptTryLaterPressed();
    if (!S::Ask(holidayServices.isGameInProgress)) S::Call(holidayServices.showPlayMenu);
}

bool KVTHolidayEventsManager::CanShowEventEndingSoonPrompt() const {
    auto e = activeEvent();
    if (!Base::CanShowEventEndingSoonPrompt() || !e || e->IsEventCompleted() ||
        !e->HasEventBeenAttempted() || e->HasSeenEventEndingSoonPopup())
        return false;
    const auto hoursLeft = static_cast<std::int64_t>(e->GetTimeRemainingInEvent().TotalHours());
    return hoursLeft < GetEndingSoonPopupHoursLeft();
}

bool KVTHolidayEventsManager::AttemptToShowEventEndingSoonPrompt() {
    if (!CanShowEventEndingSoonPrompt() || !holidayServices.showEventsPrompt) return false;
    auto e = activeEvent();
    auto p = Prompt(*e, KVTEventTexts::Get("HOLIDAY_EVENTS_ENDING_SOON_PROMPT_HEADER"),
                    WithName("HOLIDAY_EVENTS_ENDING_SOON_PROMPT_BODY", EventName(*e)), "PLAY_NOW",
                    "HOLIDAY_EVENTS_NOT_NOW_BUTTON", true, "EndingSoon", "PlayNow", "NotNow");
    p.playAction = [this] {
        PlayFromPrompt(holidayServices, PopupName("EndingSoon"),
                       [this] { HandleShowSagaMap(false); });
    };
    p.closeAction = [this] {
        if (!S::Ask(holidayServices.isGameInProgress)) S::Call(holidayServices.showPlayMenu);
    };
    holidayServices.showEventsPrompt(std::move(p));
    e->MarkEventEndingSoonPopupSeen();
    return true;
}

bool KVTHolidayEventsManager::CanShowEventExpiredPrompt() const {
    auto e = expiredEvent();
    return Base::CanShowEventExpiredPrompt() && e && e->HasEventBeenAttempted() &&
           !e->IsEventCompleted() && !e->HasSeenEventEndedPopup();
}

bool KVTHolidayEventsManager::AttemptToShowEventExpiredPrompt() {
    if (!CanShowEventExpiredPrompt() || !holidayServices.showEventsPrompt) return false;
    auto e = expiredEvent();
    const std::string name = EventName(*e);
    auto p = Prompt(*e, WithName("HOLIDAY_EVENTS_ENDED_PROMPT_HEADER", name),
                    WithName("HOLIDAY_EVENTS_ENDED_PROMPT_BODY", name), "PLAY_NOW",
                    "HOLIDAY_EVENTS_NOT_NOW_BUTTON", false, "HasEnded", "PlayNow", "NotNow");
    p.playAction = [this] {
        PlayFromPrompt(holidayServices, PopupName("HasEnded"),
                       [this] { PlayNextLevelOnSagaMap(false); });
    };
    p.closeAction = [this] { S::Call(holidayServices.showPlayMenu); };
    holidayServices.showEventsPrompt(std::move(p));
    e->MarkEventEndedPopupSeen();
    return true;
}

void KVTHolidayEventsManager::HandleEventSelectedTyped(
    const std::shared_ptr<KVTHolidayEventInstance>& e) {
    if (!e) return;
    if (e->HasEventBeenAttempted()) {
        HandleShowSagaMap(false);
    } else {
        if (holidayServices.setLastKnownEntryPoint)
            holidayServices.setLastKnownEntryPoint("EventHubPlayButton");
        DealNextHolidayEventGame();
    }
    if (!holidayServices.logAnalyticsEvent) return;
    KVTHolidayEventsServices::Params params;
    params["parameter_current_event"] = EventNameAndYear();
    params["parameter_current_event_type"] = POPUP_PREFIX;
    params["parameter_current_event_week"] = "Week " + std::to_string(GetCurrentWeekIndex());
    params["parameter_objective_event_deal_number"] =
        std::to_string(GetEventDealNumberForAnalytics());
    params["parameter_objective_event_deals_available"] =
        std::to_string(currentBlockerLevel() - highestUnlockedLevel());
    params["parameter_event_start_day_of_week"] =
        std::to_string(static_cast<int>(GetEventRefreshDayOfWeek()));
    holidayServices.logAnalyticsEvent("ClickedEventHubPlayCurrentEvent", params);
}

void KVTHolidayEventsManager::ShowEventView(const std::string&) {
    HandleShowSagaMap(false);
}

void KVTHolidayEventsManager::ShowCloudSavePopup() {
    S::Call(holidayServices.showCloudSaveReminder);
}

}  // namespace KVT::Events::Holiday
