#pragma once
// The playfield widget of a dynamic event and the tracker that places it.
// The widget counts down to the event's end on the trusted server time
// (the definition's timer text, rewritten only when it changes), turns to the
// finished text once the event has finished, and shows its offline mark
// while online events cannot be reached. The tracker makes the widget from
// the event's template for its location, under its parent.
//
// Data fields of the widget: "timeLeftLabel" (Label id), "button" (KVTButton
// id), "noInternet" (object id).
#include <memory>
#include <string>

#include "competition/dynamicevents/TBXIDynamicEventWidgetTracker.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "foundations/time/DateTime.h"
#include "meta/boosts/TBXIBoostWidgetTracker.h"
#include "meta/boosts/TBXIWidgetTrackerToggleable.h"
#include "ui/controls/buttons/KVTButton.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventWidgetUI : public Engine::Component, public TBXIDynamicEventWidget {
public:
    static void DescribeFields(Engine::FieldTable<TBXDynamicEventWidgetUI>& t);

    virtual void Init(std::shared_ptr<TBXIDynamicEventInstance> argEvent);
    // True in the frame the widget turns finished, and without an event.
    virtual bool DoUpdate(KVT::Common::KVTTimeVals timeVals);

    bool HasButton() const override { return button.Get() != nullptr; }
    void ReplaceClickListeners(std::function<void()> onClick) override;
    TBXIDynamicEventInstance* eventInstance() const { return eventInstance_.get(); }

    Engine::Handle<Engine::UI::Label> timeLeftLabel;
    Engine::Handle<KVT::UI::KVTButton> button;
    Engine::Handle<Engine::Object> noInternet;
    bool markedFinished = false;
    bool markedUnavailable = false;

protected:
    // Writes the time left until the expiration date on the trusted server
    // time (blank while none is trusted) and answers whether it has run out.
    // This framework writes the definition's timer text; an event kind's
    // widget writes through the card game's countdown updater.
    virtual bool UpdateTimeLeft(Engine::UI::Label* label, KVT::System::DateTime expiration);
    // Forgets what the countdown last wrote, so the next update writes again.
    virtual void ForgetTimeLeft() { timerWritten_ = false; }

private:
    void MarkFinished();
    void WriteTimeLeft(const std::string& text);

    std::shared_ptr<TBXIDynamicEventInstance> eventInstance_;
    std::string lastTimeLeftText_;
    bool timerWritten_ = false;
};

class TBXDynamicEventWidgetTrackerDynamic : public TBXIDynamicEventWidgetTracker,
                                            public TBX::UI::TBXIWidgetTracker,
                                            public TBX::UI::TBXIWidgetTrackerToggleable {
public:
    TBXDynamicEventWidgetTrackerDynamic(std::string locationStringKey, Engine::Object* parent);
    ~TBXDynamicEventWidgetTrackerDynamic() override;

    bool HasDynamicEvent() const { return widget.Get() != nullptr; }
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    TBXIDynamicEventWidget* AssignDynamicEvent(
        const std::shared_ptr<TBXIDynamicEventInstance>& event) override;
    // With the collection when it exists (it refuses a second tracker of a
    // location key); unsubscribing also clears the widget.
    void Subscribe() override;
    void Unsubscribe() override;
    std::string GetLocationStringKey() const override { return locationStringKey; }
    void Clear() override;
    void SetVisibility(bool visible) override;
    void SetInteractable(bool interactable) override;
    TBXDynamicEventWidgetUI* CreateWidgetFromPrefab(
        const std::string& templatePath, const std::shared_ptr<TBXIDynamicEventInstance>& event);
    TBXDynamicEventWidgetUI* currentWidget() const { return widget.Get(); }

    std::string locationStringKey;
    Engine::Handle<Engine::Object> parent;
    bool shouldBeInteractable = true;

private:
    Engine::Handle<TBXDynamicEventWidgetUI> widget;
};

}  // namespace TBX::DynamicEvent
