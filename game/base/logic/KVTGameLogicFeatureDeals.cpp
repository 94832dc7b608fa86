#include "foundations/logging/KVTLogger.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameLogicServices.h"

namespace KVT::Common {

// Every feature entry point tests that its manager is present; without it the
// player still gets a game: the next one.

void KVTGameLogic::DealNewWinningGame() {
    auto* winning = KVTPlayableWinningDealsManager::instance();
    if (winning == nullptr || !winning->HasCachedDeals()) {
        if (winning) winning->FillCache();
        DealNextGame();
        return;
    }
    winning->GetWinningDealForGameID(-1, [this](std::shared_ptr<KVTDealBase> deal) {
        if (deal && deal->IsValidDeal()) {
            DealGame(std::move(deal), false);
        } else {
            DealNextGame();
        }
    });
}

void KVTGameLogic::DealWinningGame(std::int32_t gameId, std::function<void(bool)> onFinished) {
    auto* winning = KVTPlayableWinningDealsManager::instance();
    if (winning == nullptr) {
        DealNextGame();
        if (onFinished) onFinished(true);
        return;
    }
    winning->GetWinningDealForGameID(gameId, [this, onFinished](std::shared_ptr<KVTDealBase> deal) {
        bool ok = deal && deal->IsValidDeal();
        if (ok) {
            DealGame(std::move(deal), false);
        } else if (auto* ui = KVTUIManagerBase::instance()) {
            ui->ShowMessage("NETWORK_NOT_AVAILABLE");
        }
        if (onFinished) onFinished(ok);
    });
}

void KVTGameLogic::DealDailyChallenge(System::DateTime day, std::function<void(bool)> callback) {
    auto* daily = KVTDailyChallengesManager::instance();
    if (daily == nullptr) {
        DealNextGame();
        if (callback) callback(true);
        return;
    }
    daily->GetChallengeForDay(day, [this, callback](std::shared_ptr<KVTDealBase> deal) {
        if (!deal) {
            OnLoadDailyChallengeFailed(callback);
            return;
        }
        DealGame(std::move(deal), false);
        if (callback) callback(true);
    });
}

void KVTGameLogic::OnLoadDailyChallengeFailed(std::function<void(bool)> callback) {
    if (auto* ui = KVTUIManagerBase::instance())
        ui->ShowMessage("DAILY_CHALLENGE_NETWORK_NOT_AVAILABLE");
    if (callback) callback(false);
}

void KVTGameLogic::DealEventGame(KVTDealBase::Type type) {
    auto* events = KVTEventDealsManager::instance();
    if (!KVTEventDealsManager::IsFeatureAvailable() || !events->HasActiveEvent() ||
        events->IsEventCompleted()) {
        DealNextGame();
        return;
    }
    auto deal = events->CreateEventDeal(type);
    if (!deal) {
        DealNextGame();
        return;
    }
    DealGame(std::move(deal), false);
}

}  // namespace KVT::Common
