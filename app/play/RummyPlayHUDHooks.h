#pragma once
// The HUD's buttons in the app: the go-out and undo buttons' pressed sounds
// and the sort button's analytics event.
namespace Rummy::Table {
class RummyHUDManager;
}
namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::App {

// The hooks call the controller, which must outlive the HUD's use of them.
void AttachHUDHooks(Table::RummyHUDManager& hud, const Controller::RummyGameLogic& logic);

}  // namespace Rummy::App
