#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameLogicServices.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

void KVTGameLogic::ShowCongrats(const KVTGameWonResult* result) {
    if (result == nullptr) return;
    auto* ui = KVTUIManagerBase::instance();
    if (ui) ui->ShowResultsScreen();
    if (auto* gm = KVTGameManagerBase::instance())
        gm->SavePreferences(false, false, KVTGameManagerBase::CloudSaveType::DontSave);
    auto* deal = currDealBase();
    bool eventDeal = deal && (deal->type == KVTDealBase::Type::WeeklyEvent ||
                              deal->type == KVTDealBase::Type::HolidayEvent ||
                              deal->type == KVTDealBase::Type::TravelEvent ||
                              deal->type == KVTDealBase::Type::TravelSouvenirEvent);
    if (ui) ui->ShowHUD(!eventDeal);
}

void KVTGameLogic::OnResultsScreenSkipped(bool showPlayMenu) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::Flurry, "CongratsNotShown", nullptr);
    OnEndGameFlowFinished();
    if (showPlayMenu) {
        if (auto* ui = KVTUIManagerBase::instance()) ui->ShowMessage("PlayMenu");
        ShowAfterGamePrompts();
    }
}

void KVTGameLogic::OnEndGameFlowFinished() {
    if (auto* ui = KVTUIManagerBase::instance()) {
        ui->DismissResultsUI();
        ui->SetUIForAfterGame();
    }
}

void KVTGameLogic::OnResultScreenNewDealButtonPressed() {
    OnEndGameFlowFinished();
    SetLastKnownEntryPoint(std::string(DealEntryPoint::NextDeal));
    DealNextGame();
}

}  // namespace KVT::Common
