#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/replay/KVTDealReplayer.h"
#include "game/base/services/KVTGameLogicServices.h"

namespace KVT::Common {

void KVTGameLogic::CreateReplayer() {
    replayer = std::make_unique<KVTDealReplayer>(*this);
}

void KVTGameLogic::DealReplay(bool fromSMHTW) {
    currReplayFromSMHTW = fromSMHTW;
    if (fromSMHTW) SetLastKnownEntryPoint(KVTDealReplayer::ENTRY_POINT_SHOW_ME_HOW_TO_WIN);
    DealGame(CurrentDealShared(), true);
}

void KVTGameLogic::ReplaySolutionForDeal(std::shared_ptr<KVTDealBase> deal) {
    if (!deal || !deal->IsValidDeal()) {
        KVTLogger::LogError(
            "Attempting to use Show Me How To Win on an invalid deal. Exiting early.");
        return;
    }
    if (gameState() != State::Normal) {
        KVTLogger::LogError("Attempting to use Show Me How to Win while a game is being dealt.");
        return;
    }
    if (!deal->CanViewShowMeHowToWin() || !replayer) return;
    if (auto* player = playerLogicStateBase()) player->ResetToBeginning();
    if (auto* replay = replayLogicStateBase()) replay->ResetState();
    replayer->ReplaySolution(
        std::move(deal), [this](bool wasStopped) { OnReplayCompleted(wasStopped); },
        KVTDealReplayer::ReplaySpeed::Double);
}

void KVTGameLogic::StopReplay() {
    if (replayer && replayer->IsActive()) replayer->StopReplay();
}

void KVTGameLogic::OnReplayCompleted(bool replayWasStopped) {
    if (auto* p = playfieldBase()) {
        p->PositionAllCards();
        if (auto* deck = p->deck()) deck->SetCardsVisiblity(false);
    }
    if (auto* ui = KVTUIManagerBase::instance()) {
        KVTMessageBoxConfig box;
        if (replayWasStopped || HasGameBeenWon()) {
            box.title = "SMHTW_REPLAY_TITLE";
            box.message = "SMHTW_REPLAY_MESSAGE";
            box.image = "Message Box Images/Img_Popup_Icon_MessageBox_ReplayWinningDeal_";
            box.button1 = {"MENU", [this] { OnReplayCompleteNewDeal(); }};
            box.button2 = {"YES", [this] { OnReplayCompleteRedeal(); }};
        } else {
            box.title = "SMHTW_SOLUTION_ERROR_TITLE";
            box.message = "SMHTW_SOLUTION_ERROR_BODY";
            box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
            box.button1 = {"OK", {}};
            box.button2Hidden = true;
        }
        ui->ShowMessageBox(std::move(box));
    }
    if (replayer) replayer->ResetReplayer();
}

bool KVTGameLogic::DealMatchesDescription(const KVTDealBase& deal,
                                          std::string_view description) const {
    auto* state = logicStateBase();
    return state && state->currDealBase() == &deal &&
           state->GetCurrentDealDescription() == description;
}

}  // namespace KVT::Common
