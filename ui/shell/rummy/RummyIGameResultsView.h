#pragma once
// The game results view as the Rummy UI manager shows it: created for each
// showing from the directory, dimmed, told its context, and dismissed by
// itself.
#include <functional>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace Rummy::UI {

class RummyIGameResultsView : public virtual KVT::UI::KVTIPresentableUIView,
                              public virtual KVT::UI::KVTIMultiLayoutUI {
public:
    ~RummyIGameResultsView() override = default;
    virtual void SetDimmer(KVT::UI::KVTBackgroundDimmer* dimmer, bool dimNow) = 0;
    virtual void SetDisplayContext(bool isEndGameFlow, bool isShownAtLaunch) = 0;
    virtual void SetPodiumAnimationCompleteAction(std::function<void()> action) = 0;
    virtual void Dismiss(bool animate) = 0;
    // Turns one page to the left; manual false for an automatic turn.
    virtual void TurnPageLeft(bool manual) = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace Rummy::UI
