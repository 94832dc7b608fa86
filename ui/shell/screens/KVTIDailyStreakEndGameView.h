#pragma once
// The daily streak's end-of-game view as the UI manager builds and shows it
// from its directory entry: configured with the callback that ends the
// streak's step of the end-of-game queue. The daily streak provides the
// view; the template names it.
#include <functional>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

class KVTIDailyStreakEndGameView : public virtual KVTIMultiLayoutUI,
                                   public virtual KVTIPresentableUIView {
public:
    virtual void Configure(std::function<void()> onViewDismiss) = 0;
};

}  // namespace KVT::UI
