#pragma once
// A value that announces every assignment through its one-argument event, even
// an assignment of the value it already holds (callers that want only real
// changes compare first). Copies share the one event but each keeps its own
// value. A default-made watched value has no event until onValueChanged() is
// first read; assigning to it then calls nobody.
#include <memory>
#include <utility>

#include "foundations/events/KVTEvent.h"

namespace KVT::Common {

template <typename BackingType>
class KVTWatchedValue {
public:
    using Event = KVTEvent<BackingType>;

    KVTWatchedValue() = default;
    explicit KVTWatchedValue(BackingType argValue)
        : _onValueChanged(std::make_shared<Event>()), _value(std::move(argValue)) {}

    // The value-changed event, made on first read when absent.
    Event& onValueChanged() {
        if (!_onValueChanged) _onValueChanged = std::make_shared<Event>();
        return *_onValueChanged;
    }

    const BackingType& value() const { return _value; }

    // Stores the value, then raises the event (when there is one) with it.
    void SetValue(BackingType newValue) {
        _value = std::move(newValue);
        if (_onValueChanged) {
            // Keeps the event alive while it runs, and passes a copy so that a
            // listener assigning again does not change the argument under the others.
            const std::shared_ptr<Event> event = _onValueChanged;
            const BackingType raised = _value;
            event->Trigger(raised);
        }
    }

    // Reads like the plain value; raises and creates nothing.
    operator const BackingType&() const { return _value; }

private:
    std::shared_ptr<Event> _onValueChanged;
    BackingType _value{};
};

}  // namespace KVT::Common
