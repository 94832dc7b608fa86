#pragma once
// The card-game toast queue: besides the framework's rule (no view stacked,
// no loading screen), no toast shows while a tournament banner or versus
// intro is on the screen, when the tournament manager exists.
#include "ui/controls/toasts/KVTToastManager.h"

namespace TBX::UI {

class TBXToastManager : public KVT::UI::KVTToastManager {
public:
    using KVTToastManager::KVTToastManager;

    bool CanShowToast() override;
};

}  // namespace TBX::UI
