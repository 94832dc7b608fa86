// The ad decision before a deal: the reasons Rummy shows no ad, then the
// card-game layer's variable-ratio pacing or the loss-cadence mercy rule;
// the prompt after that decision; and the remote values the decision reads.
#include "game/controller/RummyGameLogic.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace Rummy::Controller {

bool RummyGameLogic::ShouldShowAdForDeal(const KVT::Common::KVTDealBase& deal, bool isReplay,
                                         std::string& reason) {
    reason.clear();
    if (deal.type == KVT::Common::KVTDealBase::Type::Tutorial) {
        reason = "TutorialDeal";
        return false;
    }
    if (LeaguesDeclineAdForDeal(deal, isReplay, reason)) return false;
    if (score_ && score_->isWorldCupGame && model_->numberOfRounds() == 1) {
        reason = "WorldCupFirstDeal";
        return false;
    }
    if (IsPlayingOnlineGame()) {
        reason = "OnlineGame";
        return false;
    }
    if (IsVariableRatioAdLoadEnabled() || adCadence.canShowAd)
        return TBXGameLogic::ShouldShowAdForDeal(deal, isReplay, reason);
    reason = "LossCadence";
    return false;
}

bool RummyGameLogic::ShowPromptForDeal(bool didShowAd) {
    if (IsSpecialGameDealt()) return false;
    // Before a game's first round, a player the UI judges ready for it is
    // offered automatic hand sorting.
    if (model_->numberOfRounds() == 1 && ui_ && ui_->CanShowAutomaticSortingPrompt()) {
        ui_->ShowAutomaticSortingMessageBox();
        return true;
    }
    return TBXGameLogic::ShowPromptForDeal(didShowAd);
}

void RummyGameLogic::LoadFirebaseRemoteConfigData() {
    TBXGameLogic::LoadFirebaseRemoteConfigData();
    const auto* config = Libraries::FirebaseRemoteConfig::Instance();
    adCadence.SetCadence(config ? config->GetRemoteConfigValueInt(
                                      AD_MERCY_CADENCE_KEY, RummyAdLossCadence::DEFAULT_CADENCE)
                                : RummyAdLossCadence::DEFAULT_CADENCE);
}

}  // namespace Rummy::Controller
