#pragma once
// A debug view of the cloud-save indicator: one button set in the layout and
// no behaviour of its own.
#include "engine/core/Handle.h"

namespace KVT::UI {
class KVTButton;
}

namespace KVT::Common {

struct KVTDebugCloudSaveIndicatorIconView {
    Engine::Handle<UI::KVTButton> button;
};

}  // namespace KVT::Common
