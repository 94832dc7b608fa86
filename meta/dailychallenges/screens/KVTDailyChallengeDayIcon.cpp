/*
 * Turns a date and its challenge status into what one calendar cell shows, and reports the date
 * when the cell is switched on. SetData stores the date that the toggle event later sends, so it
 * has to run before a tap can mean anything. Premium and current-day marks are set separately and
 * survive SetData. Cells are reused for other days, so their owner must reset both marks itself.
 */
#include "meta/dailychallenges/screens/KVTDailyChallengeDayIcon.h"

#include "engine/ui/RectTransform.h"

namespace KVT::DailyChallenges {

using UI::KVTToggleColorTarget;

void KVTDailyChallengeDayIcon::DescribeFields(Engine::FieldTable<KVTDailyChallengeDayIcon>& t) {
    auto base = t.As<UI::KVTToggle>();
    UI::KVTToggle::DescribeFields(base);
    t.Field("crownImage", &KVTDailyChallengeDayIcon::crownImage)
        .Field("currentDayIndicator", &KVTDailyChallengeDayIcon::currentDayIndicator)
        .Field("premiumFutureDateColor", &KVTDailyChallengeDayIcon::premiumFutureDateColor);
}

bool KVTDailyChallengeDayIcon::ShowsCrown(Status status) {
    return status == Status::CompletedLate || status == Status::CompletedOnTime ||
           status == Status::CompletedLatePerfect || status == Status::CompletedOnTimePerfect;
}

// Only meaningful when ShowsCrown is true. The plain crown is the default, so CompletedLate lands
// there, but so would a status without any crown.
Assets::CrownImages KVTDailyChallengeDayIcon::CrownFor(Status status) {
    switch (status) {
        case Status::CompletedOnTime:
            return Assets::CrownImages::JeweledCrown;
        case Status::CompletedLatePerfect:
            return Assets::CrownImages::PerfectCrown;
        case Status::CompletedOnTimePerfect:
            return Assets::CrownImages::PerfectCrownOnTime;
        default:
            return Assets::CrownImages::Crown;
    }
}

void KVTDailyChallengeDayIcon::SetData(DateTime argDate, Status status) {
    date = argDate;
    const bool crown = ShowsCrown(status);
    if (auto* l = label.Get()) {
        l->SetText(std::to_string(date.Day()));
        // Number and crown exclude each other: a crowned day hides its number.
        l->GetObject().SetActive(!crown);
    }
    if (auto* swap = crownImage.Get()) {
        if (auto* image = swap->targetImage()) image->GetObject().SetActive(crown);
        if (crown) swap->SwapTo(CrownFor(status));
    }
    UpdateColorTargets();
}

// Switching off is silent, so moving from one day to another in a group reports only the new day.
void KVTDailyChallengeDayIcon::OnToggleValueChanged(bool on) {
    if (on) onToggledOn.Invoke(date);
}

// Any missing link, from swapper to image to rectangle, gives a zero size.
Engine::Vector2 KVTDailyChallengeDayIcon::GetImageDimensions() const {
    auto* swap = crownImage.Get();
    auto* image = swap ? swap->targetImage() : nullptr;
    auto* rect = image ? Engine::UI::RectTransform::Of(image->GetObject()) : nullptr;
    return rect ? rect->Size() : Engine::Vector2{};
}

void KVTDailyChallengeDayIcon::SetIsPremiumDay(bool value) {
    _isPremiumDay = value;
    KVTToggleColorTarget* driver = nullptr;
    // Looks for the colour target that drives the toggle's own graphic. If several match, the last
    // one wins.
    for (auto& target : colorTargets)
        if (target.GetGraphic() && target.GetGraphic() == TargetGraphic()) driver = &target;
    if (!driver) return;
    // The original colour is read once, before the first overwrite. Reading it again later could
    // pick up the premium colour as the standard one.
    if (!cachedStandardColor) {
        standardColor = driver->GetColor(KVTToggleColorTarget::ColorState::ActiveOff);
        cachedStandardColor = true;
    }
    driver->UpdateColors(KVTToggleColorTarget::ColorState::ActiveOff,
                         value ? premiumFutureDateColor : standardColor);
    UpdateColorTargets();
}

bool KVTDailyChallengeDayIcon::IsCurrentDay() const {
    auto* mark = currentDayIndicator.Get();
    return mark && mark->IsEnabled();
}

void KVTDailyChallengeDayIcon::SetIsCurrentDay(bool value) {
    if (auto* mark = currentDayIndicator.Get()) mark->SetEnabled(value);
}

void KVTDailyChallengeDayIcon::OnCreated() {
    UI::KVTToggle::OnCreated();
    // The handle lets the listener do nothing once the icon is gone.
    Engine::Handle<KVTDailyChallengeDayIcon> self(this);
    onValueChanged.AddListener([self](bool on) {
        if (auto* icon = self.Get()) icon->OnToggleValueChanged(on);
    });
}

}  // namespace KVT::DailyChallenges
