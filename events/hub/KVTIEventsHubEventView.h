#pragma once
// The events hub's mark on a full-screen view of an event kind (an event's
// saga map, the jigsaw board): a presentable, updatable view with nothing of
// its own. The hub recognises such a view on top of the view stack: a deep
// link to the hub does not cover it.
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::Events {

class KVTIEventsHubEventView : public virtual KVT::UI::KVTIPresentableUIView {
public:
    ~KVTIEventsHubEventView() override = default;
};

}  // namespace KVT::Events
