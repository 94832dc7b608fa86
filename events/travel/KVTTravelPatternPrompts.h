#pragma once
// The fields every prompt of the travel pattern fills alike: the event's
// name in the texts, the prompt icon, the year text and the popup's
// analytics names ("TravelEvent" followed by what the prompt is).
#include <string>
#include <string_view>
#include <vector>

#include "events/framework/KVTEventTexts.h"
#include "events/travel/KVTTravelEventsServices.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Events::Travel {

// A kind's prompt texts: the popups' name prefix, and the text keys of the
// new-event, ending-soon and ended prompts (the ended prompt's play button
// and its analytics option too).
struct KVTTravelPatternPromptTexts {
    std::string_view popupPrefix;
    std::string_view beginHeader, beginBody;
    std::string_view endingSoonHeader, endingSoonBody;
    std::string_view endedHeader, endedBody;
    std::string_view notNowButton;
    std::string_view endedPlayButton = "GENERAL_TRY_NOW", endedPlayOption = "TryNow";
};

// The travel kind's prompt texts, which the souvenir kind shows too.
inline constexpr KVTTravelPatternPromptTexts TRAVEL_PROMPT_TEXTS{
    "TravelEvent",
    "TRAVEL_EVENTS_BEGIN_PROMPT_HEADER",
    "TRAVEL_EVENTS_BEGIN_PROMPT_BODY",
    "TRAVEL_EVENTS_ENDING_SOON_PROMPT_HEADER",
    "TRAVEL_EVENTS_ENDING_SOON_PROMPT_BODY",
    "TRAVEL_EVENTS_ENDED_PROMPT_HEADER",
    "TRAVEL_EVENTS_ENDED_PROMPT_BODY",
    "TRAVEL_EVENTS_NOT_NOW_BUTTON"};

template <typename Instance>
std::string PatternEventName(const Instance& e) {
    const auto& d = e.eventDefinition();
    if (!d || !d->GetEventName().IsValid()) return {};
    return KVTEventTexts::Get(d->GetEventName().kvtKey);
}

inline std::string PatternTextWithName(std::string_view key, const std::string& name) {
    const std::vector<std::string> args{name};
    return Common::FormatCompositeLenient(KVTEventTexts::Get(key), args);
}

inline std::string PatternPopupName(std::string_view what) {
    return "TravelEvent" + std::string(what);
}

template <typename Instance>
KVTTravelPromptRequest PatternPrompt(const Instance& e, std::string title, std::string body,
                                     std::string_view button1, std::string_view button2, bool timer,
                                     std::string_view popup, std::string option1,
                                     std::string option2) {
    KVTTravelPromptRequest p;
    p.titleText = std::move(title);
    p.mainText = std::move(body);
    p.button1Text = KVTEventTexts::Get(button1);
    p.button2Text = KVTEventTexts::Get(button2);
    p.image = e.GetEventPromptIcon();
    p.showTimer = timer;
    p.setYearText = true;
    p.popupName = PatternPopupName(popup);
    p.optionOneAnalytics = std::move(option1);
    p.optionTwoAnalytics = std::move(option2);
    return p;
}

}  // namespace KVT::Events::Travel
