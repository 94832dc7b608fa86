#pragma once
// The cross-promotion button of the framework results screen, as the screen
// uses it: ready when it has a promotion to show, initialised when shown,
// and counted as seen when the screen goes. The cross-promotion feature
// provides the button; a layout without one shows none.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace KVT::UI {

class KVTICrossPromoButton : public Engine::Component {
public:
    virtual bool IsReady() const = 0;
    virtual void Initialize() = 0;
    virtual void RecordImpression() = 0;
    // The tag under which the cross-promotion manager fills the button.
    virtual std::string tag() const = 0;
    // The size of the promotion picture the button shows.
    virtual Engine::Vector2 GetPromoImageSize() const = 0;
};

}  // namespace KVT::UI
