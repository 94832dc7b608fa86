#pragma once
// The round results view as the Rummy UI manager shows and dismisses it: a
// view on the stack, created once and reused; the results screens supply it.
#include "ui/framework/views/KVTViewInterfaces.h"

namespace Rummy::UI {

class RummyIRoundResultsView : public virtual KVT::UI::KVTIPresentableUIView,
                               public virtual KVT::UI::KVTIMultiLayoutUI {
public:
    ~RummyIRoundResultsView() override = default;
    virtual void StartRoundResultsAnimation() = 0;
};

}  // namespace Rummy::UI
