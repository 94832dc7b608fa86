#pragma once
// What the UI manager and the deal replayer call on the replay controls: a
// persistent multi-layout bar whose buttons run the replayer's operations,
// one of them looking selected.
#include <functional>

#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/widgets/interfaces/KVTReplayButtonType.h"

namespace Engine {
class Object;
}

namespace KVT::UI {

class KVTIReplayControls : public virtual KVTIMultiLayoutUI, public virtual KVTIPersistentUI {
public:
    // A later action for the same button replaces the earlier one.
    virtual void SetButtonAction(KVTReplayButtonType button, std::function<void()> action) = 0;
    virtual void SelectButton(KVTReplayButtonType button) = 0;
    // The scene object the controls live in (destroyed when the replay ends).
    virtual Engine::Object& ControlsObject() = 0;
};

}  // namespace KVT::UI
