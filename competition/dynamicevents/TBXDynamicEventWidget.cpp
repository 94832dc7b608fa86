/*
 * Runs the countdown widget of a dynamic event and the tracker that creates, replaces and destroys
 * it. Assigning an event makes the tracker load the event's template, instantiate it under the
 * parent and hand the event to the widget's Init. From then on the tracker passes its updates to
 * the widget, which picks between countdown, finished text and offline mark. Several places write
 * the same label, so a remembered text saves needless writes and has to be forgotten whenever the
 * label is written past it.
 */
#include "competition/dynamicevents/TBXDynamicEventWidget.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "competition/dynamicevents/TBXIDynamicEventInstance.h"
#include "competition/dynamicevents/TBXIDynamicEventManager.h"
#include "content/localization/LocString.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::DynamicEvent {

using Config = TBXDynamicEventCollectionConfiguration;

// ---------------------------------------------------------------------------------------
// Widget

void TBXDynamicEventWidgetUI::DescribeFields(Engine::FieldTable<TBXDynamicEventWidgetUI>& t) {
    t.Field("timeLeftLabel", &TBXDynamicEventWidgetUI::timeLeftLabel)
        .Field("button", &TBXDynamicEventWidgetUI::button)
        .Field("noInternet", &TBXDynamicEventWidgetUI::noInternet);
}

// The flags are reset with the event, so a widget given a new one does not keep the finished or
// offline state of the last.
void TBXDynamicEventWidgetUI::Init(std::shared_ptr<TBXIDynamicEventInstance> argEvent) {
    eventInstance_ = std::move(argEvent);
    markedFinished = false;
    markedUnavailable = false;
    timerWritten_ = false;
}

void TBXDynamicEventWidgetUI::ReplaceClickListeners(std::function<void()> onClick) {
    auto* b = button.Get();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(onClick));
}

void TBXDynamicEventWidgetUI::WriteTimeLeft(const std::string& text) {
    // The flag is needed beside the text: after ForgetTimeLeft an equal text must still be
    // written, since the label may show something else by then.
    if (timerWritten_ && text == lastTimeLeftText_) return;
    lastTimeLeftText_ = text;
    timerWritten_ = true;
    if (auto* label = timeLeftLabel.Get()) label->SetText(text);
}

void TBXDynamicEventWidgetUI::MarkFinished() {
    if (auto* label = timeLeftLabel.Get())
        label->SetText(KVT::Content::LocString(
                           KVT::Content::LocKey::KVT::TBX_SPECIAL_EVENT_PLAYFIELD_WIDGET_FINISHED)
                           .Get());
    markedFinished = true;
    ForgetTimeLeft();
}

bool TBXDynamicEventWidgetUI::UpdateTimeLeft(Engine::UI::Label* /*label*/,
                                             KVT::System::DateTime expiration) {
    // Without trusted time the event is not taken as run out, whatever its expiration date.
    if (!Config::IsCurrentServerTimeTrusted()) {
        WriteTimeLeft(std::string());
        return false;
    }
    const auto left = expiration - Config::CurrentServerTime();
    // An expiration equal to the current time leaves 0 ticks and already counts as run out.
    if (left.Ticks() <= 0) return true;
    auto* definition = eventInstance_->GetEventDefinition();
    WriteTimeLeft(definition ? definition->GetTimerDisplay(left) : std::string());
    return false;
}

bool TBXDynamicEventWidgetUI::DoUpdate(KVT::Common::KVTTimeVals) {
    if (!eventInstance_) return true;
    const bool online = Config::HasAccessToOnlineEvents();
    // Comes before the countdown so that an unfinished widget gets its text back in the same
    // update. If the label showed "5m" before it was blanked and "5m" is due again, only
    // ForgetTimeLeft makes WriteTimeLeft write it.
    if (markedUnavailable && online) {
        if (auto* mark = noInternet.Get()) mark->SetActive(false);
        markedUnavailable = false;
        ForgetTimeLeft();
    }
    bool result = false;
    if (!markedFinished) {
        auto* manager = eventInstance_->GetAssociatedManager();
        if ((manager && manager->GetFinishedEvent() == eventInstance_) ||
            UpdateTimeLeft(timeLeftLabel.Get(), eventInstance_->GetExpirationDate())) {
            MarkFinished();
            result = true;
        }
    }
    // Stands after the countdown so that the blank text replaces what was written in this update.
    if (!online) {
        if (auto* mark = noInternet.Get()) mark->SetActive(true);
        if (auto* label = timeLeftLabel.Get()) label->SetText(std::string());
        markedUnavailable = true;
        ForgetTimeLeft();
    }
    return result;
}

// ---------------------------------------------------------------------------------------
// Tracker

TBXDynamicEventWidgetTrackerDynamic::TBXDynamicEventWidgetTrackerDynamic(
    std::string locationStringKey_, Engine::Object* parent_)
    : locationStringKey(std::move(locationStringKey_)), parent(parent_) {}

// Only the tracker that the collection holds under this key unsubscribes; one that was refused
// leaves the other's entry alone.
TBXDynamicEventWidgetTrackerDynamic::~TBXDynamicEventWidgetTrackerDynamic() {
    if (auto* collection = TBXDynamicEventCollectionManager::instance())
        if (collection->TryGetTrackerForKey(locationStringKey) == this)
            collection->UnsubscribeTracker(this);
}

void TBXDynamicEventWidgetTrackerDynamic::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    if (auto* shown = widget.Get()) shown->DoUpdate(timeVals);
}

TBXIDynamicEventWidget* TBXDynamicEventWidgetTrackerDynamic::AssignDynamicEvent(
    const std::shared_ptr<TBXIDynamicEventInstance>& event) {
    if (!event) return nullptr;
    if (auto* shown = widget.Get()) {
        if (shown->eventInstance() == event.get()) return shown;
        Clear();
    }
    // The previous widget is gone by now, so an event without a template for this place leaves it
    // empty.
    const auto path = event->TryGetPrefabToInstantiate(*this);
    if (!path) return nullptr;
    auto* made = CreateWidgetFromPrefab(*path, event);
    // SetInteractable may have been called before there was a widget, so the remembered value is
    // applied to the new button.
    if (made && made->button) made->button->SetInteractable(shouldBeInteractable);
    return made;
}

TBXDynamicEventWidgetUI* TBXDynamicEventWidgetTrackerDynamic::CreateWidgetFromPrefab(
    const std::string& templatePath, const std::shared_ptr<TBXIDynamicEventInstance>& event) {
    Clear();
    auto* at = parent.Get();
    if (!at) return nullptr;
    auto& world = at->GetWorld();
    auto widgetTemplate = world.GetResources().Load<Engine::ObjectTemplate>(templatePath);
    auto* object = widgetTemplate ? world.Instantiate(*widgetTemplate, at) : nullptr;
    auto* made = object ? object->Find<TBXDynamicEventWidgetUI>() : nullptr;
    if (!made) {
        KVT::Common::KVTLogger::LogError("TBXDynamicEventWidgetTracker: no widget in \"" +
                                         templatePath + "\"");
        // An instance without the widget component would otherwise stay under the parent with no
        // handle to remove it by.
        if (object) world.DestroyNow(*object);
        return nullptr;
    }
    widget = Engine::Handle<TBXDynamicEventWidgetUI>(made);
    made->Init(event);
    return made;
}

void TBXDynamicEventWidgetTrackerDynamic::Subscribe() {
    if (auto* collection = TBXDynamicEventCollectionManager::instance())
        collection->SubscribeTracker(this);
}

void TBXDynamicEventWidgetTrackerDynamic::Unsubscribe() {
    if (auto* collection = TBXDynamicEventCollectionManager::instance())
        collection->UnsubscribeTracker(this);
}

void TBXDynamicEventWidgetTrackerDynamic::Clear() {
    auto* shown = widget.Get();
    // The handle is emptied before the destruction, so the tracker already counts as empty while
    // the object goes.
    widget = {};
    if (shown) shown->GetWorld().Destroy(shown->GetObject());
}

void TBXDynamicEventWidgetTrackerDynamic::SetVisibility(bool visible) {
    if (auto* shown = widget.Get()) shown->GetObject().SetActive(visible);
}

void TBXDynamicEventWidgetTrackerDynamic::SetInteractable(bool interactable) {
    shouldBeInteractable = interactable;
    if (auto* shown = widget.Get())
        if (auto* b = shown->button.Get()) b->SetInteractable(interactable);
}

}  // namespace TBX::DynamicEvent
