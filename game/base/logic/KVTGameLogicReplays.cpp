#include "game/base/logic/KVTGameLogic.h"

namespace KVT::Common {

// The deal replayer is the game's: the base has none to create.
void KVTGameLogic::CreateReplayer() {}

// The game deals its current deal again through DealGame with isReplay set;
// the base only ends a running replay first.
void KVTGameLogic::DealReplay() {
    StopReplay();
}

void KVTGameLogic::StopReplay() {
    if (replayer) replayer->Stop();
}

void KVTGameLogic::OnReplayCompleted() {
    StopReplay();
}

bool KVTGameLogic::DealMatchesDescription(const KVTDealBase& deal,
                                          std::string_view description) const {
    auto* state = logicStateBase();
    return state && state->currDealBase() == &deal &&
           state->GetCurrentDealDescription() == description;
}

}  // namespace KVT::Common
