/*
 * Fills one layout of the start popup for a given event instance. Populate writes the time left,
 * hands the two actions to PopulateButtons and then sets up the suppression row, whose button
 * flips a setting held by the instance's manager. The check mark keeps no state of its own:
 * RefreshCheckmark reads that setting from the manager again after each press.
 */
#include "competition/dynamicevents/screens/TBXDynamicEventStartElementBase.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "competition/dynamicevents/TBXIDynamicEventInstance.h"
#include "competition/dynamicevents/TBXIDynamicEventManager.h"
#include "content/localization/KVTLocalization.h"

namespace TBX::DynamicEvent {
namespace {

using Element = TBXDynamicEventStartElementBase;
using KVT::Content::KVTLocalization;
using LocKey = KVT::Content::LocKey;

// Clears the button's listeners before adding the new one, so wiring the same button again
// replaces its action instead of running both.
void Wire(KVT::UI::KVTTMPButton& button, LocKey::KVT text, std::function<void()> action) {
    if (auto* label = button.label.Get()) label->SetText(KVTLocalization::Get(text));
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([action = std::move(action)] {
        // Calling an empty std::function throws, so a button without an action just does nothing.
        if (action) action();
    });
}

}  // namespace

void Element::DescribeFields(Engine::FieldTable<Element> t) {
    t.Field("layoutType", &Element::_layoutType)
        .Field("presentationTarget", &Element::presentationTarget)
        .Property(
            "present", [](const Element& e) { return e.presentationParams.presentParameters; },
            [](Element& e, KVT::UI::KVTPresentationParameter p) {
                e.presentationParams.presentParameters = std::move(p);
            })
        .Property(
            "dismiss", [](const Element& e) { return e.presentationParams.dismissParameters; },
            [](Element& e, KVT::UI::KVTPresentationParameter p) {
                e.presentationParams.dismissParameters = std::move(p);
            })
        .Field("timeLeftText", &Element::timeLeftText)
        .Field("eventSuppressionContainer", &Element::eventSuppressionContainer)
        .Field("eventSuppressionCheckmark", &Element::eventSuppressionCheckmark)
        .Field("eventSuppressionButton", &Element::eventSuppressionButton)
        .Field("tryLaterButton", &Element::tryLaterButton)
        .Field("letsGoButton", &Element::letsGoButton);
}

void Element::Populate(const std::shared_ptr<TBXIDynamicEventInstance>& instance,
                       std::function<void()> onTryLater, std::function<void()> onLetsGo,
                       bool useTryLaterOption) {
    // The time is measured against the server's clock and written once, so the text does not count
    // down while the popup is open.
    if (auto* label = timeLeftText.Get(); label && instance) {
        const auto left = instance->GetExpirationDate() -
                          TBXDynamicEventCollectionConfiguration::CurrentServerTime();
        const auto* definition = instance->GetEventDefinition();
        label->SetText(
            KVTLocalization::Get(LocKey::TBX::TBX_SPECIAL_EVENT_START_TIME_LEFT,
                                 definition ? definition->GetTimerDisplay(left) : std::string()));
    }
    // Comes before the row's early returns, so a layout without a suppression row still gets
    // working buttons.
    PopulateButtons(std::move(onTryLater), std::move(onLetsGo), useTryLaterOption);

    auto* container = eventSuppressionContainer.Get();
    auto* button = eventSuppressionButton.Get();
    if (!container || !button || !eventSuppressionCheckmark.Get() || !instance) return;
    auto* manager = instance->GetAssociatedManager();
    // A player who has not yet seen events of the kind gets no row to turn them off.
    const bool shown = manager && manager->HasSeenEventsAtLeastOnce();
    container->SetActive(shown);
    if (!shown) return;
    RefreshCheckmark(instance);
    button->onClick.AddListener([this, instance] {
        if (auto* m = instance->GetAssociatedManager()) m->ToggleEventsViewable();
        RefreshCheckmark(instance);
    });
}

void Element::PopulateButtons(std::function<void()> onTryLater, std::function<void()> onLetsGo,
                              bool useTryLaterOption) {
    auto* tryLater = tryLaterButton.Get();
    auto* letsGo = letsGoButton.Get();
    // Two choices need both buttons. With the option off, or with no let's-go button, the
    // try-later button takes over the let's-go text and action, and onTryLater is dropped.
    if (useTryLaterOption && letsGo) {
        if (tryLater) Wire(*tryLater, LocKey::KVT::TRY_LATER, std::move(onTryLater));
        Wire(*letsGo, LocKey::KVT::LETS_GO, std::move(onLetsGo));
        return;
    }
    if (tryLater) Wire(*tryLater, LocKey::KVT::LETS_GO, std::move(onLetsGo));
    if (letsGo) letsGo->GetObject().SetActive(false);
}

// The controller also calls this when the screen size changes, because a press refreshes only the
// layout it was made on.
void Element::RefreshCheckmark(const std::shared_ptr<TBXIDynamicEventInstance>& instance) {
    auto* checkmark = eventSuppressionCheckmark.Get();
    if (!checkmark || !instance) return;
    auto* manager = instance->GetAssociatedManager();
    // The mark is the inverse of the setting: viewable events hide it, and so does a missing
    // manager.
    checkmark->SetActive(manager && !manager->AreEventsViewable());
}

}  // namespace TBX::DynamicEvent
