#pragma once
// The strip with the number of the deal on the table, as the UI manager
// shows, fills and slides it.
#include <string_view>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace Engine {
class Object;
}

namespace KVT::UI {

class KVTIDealNumberLabel : public virtual KVTIPersistentUI, public virtual KVTIMultiLayoutUI {
public:
    virtual Engine::Object& gameObject() = 0;
    virtual void SetDealNumberText(std::string_view text) = 0;
    virtual void SetLabelVisibility(bool visible) = 0;
    virtual void SetToggleVisibility(bool portraitVisible, bool landscapeVisible, bool animate) = 0;
};

}  // namespace KVT::UI
