#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameLogicServices.h"

namespace KVT::Common {

void KVTGameLogic::ShowCongrats() {
    if (auto* ui = KVTUIManagerBase::instance()) ui->ShowResultsScreen();
}

void KVTGameLogic::OnResultScreenNewDealButtonPressed() {
    SetLastKnownEntryPoint(std::string(DealEntryPoint::NextDeal));
    DealNextGame();
}

}  // namespace KVT::Common
