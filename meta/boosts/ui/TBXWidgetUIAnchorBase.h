#pragma once
// A spot on screen that subscribes a widget tracker while it is live: from
// its owner's first update on, it subscribes whenever it is enabled and
// unsubscribes whenever it is disabled. An anchor that does not require
// initialisation subscribes at every enable, first update or not.
#include "engine/core/Component.h"

namespace TBX::UI {

class TBXIWidgetTracker;

class TBXWidgetUIAnchorBase : public Engine::Component {
public:
    // Called by the anchor's owner at its own first update.
    void DoFirstUpdate();
    virtual TBXIWidgetTracker* tracker() const = 0;
    virtual bool requiresInitialization() const { return false; }
    bool HasInitialized() const { return hasInitialized; }
    bool IsSubscribed() const { return isSubscribed; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    bool WaitsForFirstUpdate() const { return requiresInitialization() && !hasInitialized; }

    bool hasInitialized = false;
    bool isSubscribed = false;
};

}  // namespace TBX::UI
