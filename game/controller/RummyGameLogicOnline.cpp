// The controller's part in an online game between rounds: the player's
// ready for the next round goes to the online game.
#include "game/base/data/services/TBXOnlineGameManager.h"
#include "game/controller/RummyGameLogic.h"

namespace Rummy::Controller {

void RummyGameLogic::SendReadyForNextRound() {
    using TBX::Online::TBXOnlineGameManager;
    if (!TBXOnlineGameManager::IsPlayingAnOnlineGame()) return;
    TBXOnlineGameManager::instance()->SendReadyForNextRound();
}

}  // namespace Rummy::Controller
