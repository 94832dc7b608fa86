/*
 * Shows one event on a card that may be handed from event to event. Configure stores the event and
 * then runs the Update methods, which read everything from currentEventInstance_ and write it to
 * whichever widgets are bound; a missing widget is skipped. Because a card is reused, each step
 * has to switch things off as well as on. Taps on the play button and on the art both end in
 * Press, which reports the event held at that moment.
 */
#include "events/hub/KVTEventsHubEventCard.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "events/framework/KVTEventTexts.h"
#include "events/framework/KVTIEventAssets.h"
#include "events/framework/KVTIEventDefinition.h"
#include "events/framework/KVTIEventInstance.h"
#include "events/framework/KVTIEventRewardsStatus.h"
#include "events/hub/KVTEventImages.h"

namespace KVT::Events::UI {

namespace {
// Lets callers pass a widget that may be missing.
void SetActive(Engine::Object* o, bool active) {
    if (o) o->SetActive(active);
}
// The same for a component handle: what is switched is the object that carries the component.
template <typename C>
void SetActive(const Engine::Handle<C>& h, bool active) {
    if (auto* c = h.Get()) c->GetObject().SetActive(active);
}
}  // namespace

void KVTEventsHubEventCard::DescribeFields(Engine::FieldTable<KVTEventsHubEventCard>& t) {
    using C = KVTEventsHubEventCard;
    t.Field("eventTitleText", &C::eventTitleText)
        .Field("eventTimerText", &C::eventTimerText)
        .Field("headerImage", &C::headerImage)
        .Field("footerImage", &C::footerImage)
        .Field("hubBackgroundImage", &C::hubBackgroundImage)
        .Field("previewImage", &C::previewImage)
        .Field("previewShadow", &C::previewShadow)
        .Field("previewLock", &C::previewLock)
        .Field("previewOverlayImage", &C::previewOverlayImage)
        .Field("previewImageButton", &C::previewImageButton)
        .Field("eventCompletedImage", &C::eventCompletedImage)
        .Field("eventComingSoonImage", &C::eventComingSoonImage)
        .Field("playButton", &C::playButton)
        .Field("progressionSlider", &C::progressionSlider)
        .Field("progressionText", &C::progressionText)
        .Field("iconProgressBarContainer", &C::iconProgressBarContainer)
        .Field("iconValuesWidthHeight", &C::iconValuesWidthHeight);
}

// Listeners are added on the first call only. Later calls just replace playCallback_, which Press
// reads at the time of the tap; adding listeners again would report one tap twice.
void KVTEventsHubEventCard::SetPlayButtonCallback(
    std::function<void(const InstancePtr&)> callback) {
    playCallback_ = std::move(callback);
    if (listening_) return;
    listening_ = true;
    if (auto* b = playButton.Get()) b->onClick.AddListener([this] { Press(); });
    if (auto* b = previewImageButton.Get()) b->onClick.AddListener([this] { Press(); });
}

void KVTEventsHubEventCard::Press() {
    if (playCallback_ && currentEventInstance_) playCallback_(currentEventInstance_);
}

// A null event is stored, which makes Press do nothing, but the card keeps its earlier look. The
// Update methods dereference the event unchecked, so they may run only after a Configure with a
// real one.
void KVTEventsHubEventCard::Configure(const InstancePtr& instance) {
    currentEventInstance_ = instance;
    if (!instance) return;
    if (auto* title = eventTitleText.Get()) {
        const auto* definition = instance->GetDefinition();
        title->SetText(definition ? KVTEventTexts::Get(definition->GetEventName().kvtKey) : "");
    }
    // The theme step comes before the playable status because it sets the overlay's art, and
    // SetPreviewImageLockedState later asks whether the overlay has a sprite.
    UpdateEventCardTheme();
    UpdateEventTimeText();
    UpdateEventPlayableStatus();
    UpdateProgressionBar();
    UpdateIconProgressBar();
}

// A missing theme keeps the card's earlier look.
void KVTEventsHubEventCard::UpdateEventCardTheme() {
    const auto& e = *currentEventInstance_;
    if (const auto theme = e.GetEventHubTheme()) {
        if (auto* h = headerImage.Get()) h->SetColor(theme->headerColor);
        if (auto* f = footerImage.Get()) f->SetColor(theme->footerColor);
        if (auto* bg = hubBackgroundImage.Get()) {
            const auto& s = theme->backgroundImageSettings;
            // The engine draws tiled images as sliced ones.
            const int type = static_cast<int>(s.backgroundImageType);
            bg->SetType(type == 3 ? Engine::UI::ImageType::Filled
                                  : (type == 0 ? Engine::UI::ImageType::Simple
                                               : Engine::UI::ImageType::Sliced));
            bg->SetPreserveAspect(s.preserveAspectRatio);
            bg->SetPixelsPerUnitMultiplier(s.pixelsPerUnitMultiplier);
        }
    }
    SetEventImage(previewImage.Get(), GetEventHubIconToShow(e));
    const std::string shadow = e.GetEventHubIconShadow();
    const std::string overlay = e.GetEventHubIconLockedOverlay();
    if (auto* s = previewShadow.Get()) {
        // An event without a shadow turns the image off, so a reused card does not keep the
        // previous event's shadow.
        s->SetEnabled(!shadow.empty());
        if (!shadow.empty()) SetEventImage(s, shadow);
    }
    if (auto* o = previewOverlayImage.Get()) {
        SetEventImage(o, overlay);
        o->SetEnabled(!shadow.empty() || !overlay.empty());
    }
    SetEventImage(hubBackgroundImage.Get(), e.GetEventHubBackground());
}

// "<begins in> 2d 3h" or "<time left> 5h 20m": hours and minutes under 24
// hours in total, else days and hours. A time already past shows zeros.
void KVTEventsHubEventCard::UpdateEventTimeText() {
    auto* label = eventTimerText.Get();
    if (!label) return;
    const auto& e = *currentEventInstance_;
    const bool upcoming = e.IsEventUpcoming();
    System::TimeSpan t = upcoming ? e.GetTimeUntilEventStarts() : e.GetTimeRemainingInEvent();
    // The end can pass before the card is refreshed; without this the label would show negative
    // numbers.
    if (t.Ticks() < 0) t = System::TimeSpan::Zero();
    // Example: 23 h 59 min gives hours 23 and minutes 59, exactly 24 h gives days 1 and hours 0,
    // and 51 h 30 min gives days 2 and hours 3, the half hour being dropped.
    const std::string time =
        t < System::TimeSpan::FromHours(24)
            ? KVTEventTexts::Format("EVENT_TIMER_FORMAT_HOURS_MINUTES", {t.Hours(), t.Minutes()})
            : KVTEventTexts::Format("EVENT_TIMER_FORMAT_DAYS_HOURS", {t.Days(), t.Hours()});
    label->SetText(KVTEventTexts::Get(upcoming ? "EVENTS_HUB_TIME_BEGIN" : "TIME_LEFT") + " " +
                   time);
}

void KVTEventsHubEventCard::UpdateEventPlayableStatus() {
    const auto& e = *currentEventInstance_;
    auto* play = playButton.Get();
    auto* art = previewImageButton.Get();
    // Being interactable is asked first and wins: such a card shows its button and neither mark,
    // even if the event is completed or upcoming.
    if (e.IsEventCardInteractable()) {
        if (play) {
            play->GetObject().SetActive(true);
            if (auto* l = play->label.Get()) l->SetText(e.GetEventCardButtonText());
        }
        if (art) art->SetInteractable(true);
        SetActive(eventComingSoonImage.Get(), false);
        SetActive(eventCompletedImage.Get(), false);
        SetPreviewImageLockedState(false);
        return;
    }
    if (play) play->GetObject().SetActive(false);
    if (art) art->SetInteractable(false);
    // Completed is tested before upcoming, so an event that reports both gets the completed mark
    // and no lock.
    if (e.IsEventCompleted()) {
        SetActive(eventCompletedImage.Get(), true);
        SetActive(eventComingSoonImage.Get(), false);
        SetPreviewImageLockedState(false);
    } else if (e.IsEventUpcoming()) {
        SetActive(eventComingSoonImage.Get(), true);
        SetActive(eventCompletedImage.Get(), false);
        SetPreviewImageLockedState(true);
    }
}

void KVTEventsHubEventCard::SetPreviewImageLockedState(bool locked) {
    SetActive(previewLock, locked);
    auto* overlay = previewOverlayImage.Get();
    // The overlay shows only if it has a sprite, since an image without one could cover the art
    // with a plain rectangle.
    if (overlay) overlay->GetObject().SetActive(locked && overlay->GetSprite().has_value());
}

// An upcoming event shows no progress even if its kind asks for the bar. With progress 3 of 10
// levels the text reads "3/10", while the slider takes its value from the event's own percentage.
void KVTEventsHubEventCard::UpdateProgressionBar() {
    const auto& e = *currentEventInstance_;
    const bool shown = e.ShouldShowProgressBarInEventsHub() && !e.IsEventUpcoming();
    SetActive(progressionSlider, shown);
    SetActive(progressionText, shown);
    if (!shown) return;
    if (auto* l = progressionText.Get())
        l->SetText(std::to_string(e.GetEventProgress()) + "/" +
                   std::to_string(e.GetNumberOfLevelsInEvent()));
    // Set without notifying, so that a refresh does not look like the player moving the slider.
    if (auto* s = progressionSlider.Get()) s->SetValueWithoutNotify(e.GetEventProgressPercentage());
}

// Appends maxIcons hidden images to iconProgressBarList without clearing it, so a second call
// would double the bar. UpdateIconProgressBar therefore calls it only while the list is empty.
void KVTEventsHubEventCard::CreateIconProgressBar(const KVTIEventDefinition* definition,
                                                  int maxIcons) {
    auto* container = iconProgressBarContainer.Get();
    if (!container) return;
    const std::string empty =
        definition && definition->assets() ? definition->assets()->eventHubIconBarEmptyIcon() : "";
    for (int i = 0; i < maxIcons; ++i) {
        Engine::Object& o = GetWorld().CreateObject("Icon_" + std::to_string(i));
        o.SetParent(&container->GetObject(), false);
        auto& rect = o.Add<Engine::UI::RectTransform>();
        rect.SetSizeDelta(iconValuesWidthHeight);
        auto& image = o.Add<Engine::UI::Image>();
        SetEventImage(&image, empty);
        o.SetActive(false);
        iconProgressBarList.emplace_back(&image);
    }
}

// Example: with 2 earned of 5, icons 0 and 1 show their earned art, icon 2 shows the empty icon as
// the next goal, and icons 3 and 4 stay hidden.
void KVTEventsHubEventCard::UpdateIconProgressBar() {
    const auto& e = *currentEventInstance_;
    auto* container = iconProgressBarContainer.Get();
    if (!container) return;
    if (!e.ShouldShowIconProgressBarInEventsHub() || e.IsEventUpcoming()) {
        container->GetObject().SetActive(false);
        return;
    }
    const int max = e.GetMaxNumberOfIconsToDisplayInEventsHub();
    // An event without a rewards status counts as nothing earned, so only the empty icon can show.
    const int earned =
        e.GetRewardsStatus() ? e.GetRewardsStatus()->GetCurrentRewardStatusValue() : 0;
    if (iconProgressBarList.empty()) CreateIconProgressBar(e.GetDefinition(), max);
    for (std::size_t k = 0; k < iconProgressBarList.size(); ++k) {
        auto* icon = iconProgressBarList[k].Get();
        if (!icon) continue;
        const bool isEarned = static_cast<int>(k) < earned;
        // Icons past the earned count are hidden on each pass, which also clears what a former
        // event or a higher count left on.
        icon->GetObject().SetActive(isEarned);
        if (isEarned) SetEventImage(icon, e.GetEventHubBarIcon(static_cast<int>(k)));
    }
    const auto* definition = e.GetDefinition();
    const std::string empty =
        definition && definition->assets() ? definition->assets()->eventHubIconBarEmptyIcon() : "";
    // With everything earned there is no next goal. The test for a negative count must come before
    // the cast, which would turn -1 into a huge index, and the size test keeps the index inside
    // the list.
    if (!empty.empty() && earned != max && earned >= 0 &&
        static_cast<std::size_t>(earned) < iconProgressBarList.size()) {
        if (auto* next = iconProgressBarList[static_cast<std::size_t>(earned)].Get()) {
            SetEventImage(next, empty);
            next->GetObject().SetActive(true);
        }
    }
    container->GetObject().SetActive(true);
}

// Refreshes only what changes as time passes, without setting the theme, art or progress again.
void KVTEventsHubEventCard::UpdateEventTimeState() {
    UpdateEventTimeText();
    UpdateEventPlayableStatus();
}

std::string KVTEventsHubEventCard::GetEventHubIconToShow(const KVTIEventInstance& instance) const {
    return instance.GetEventHubIcon();
}

}  // namespace KVT::Events::UI
