#pragma once
// A place that shows the widget of one dynamic event (the playfield, the
// play menu...), known by its location key. The collection assigns the event
// to show; the tracker makes the widget from the event's template.
#include <functional>
#include <memory>
#include <string>

#include "foundations/core/KVTTimeVals.h"

namespace TBX::DynamicEvent {

class TBXIDynamicEventInstance;

// The shown widget as the collection wires its tap.
class TBXIDynamicEventWidget {
public:
    virtual ~TBXIDynamicEventWidget() = default;
    virtual bool HasButton() const = 0;
    // Removes every click listener of the button and adds this one.
    virtual void ReplaceClickListeners(std::function<void()> onClick) = 0;
};

class TBXIDynamicEventWidgetTracker {
public:
    virtual ~TBXIDynamicEventWidgetTracker() = default;
    virtual std::string GetLocationStringKey() const = 0;
    // Shows the event's widget; none when it has no template for this place.
    virtual TBXIDynamicEventWidget* AssignDynamicEvent(
        const std::shared_ptr<TBXIDynamicEventInstance>& event) = 0;
    virtual void Clear() = 0;
    virtual void DoUpdate(KVT::Common::KVTTimeVals timeVals) = 0;
};

}  // namespace TBX::DynamicEvent
