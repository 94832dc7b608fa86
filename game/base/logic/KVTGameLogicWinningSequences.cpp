#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameLogicServices.h"
#include "game/base/services/KVTGameManagerBase.h"

namespace KVT::Common {

namespace {
// A step that only waits: the pause after a card winning animation.
class KVTWinningAnimationEmpty final : public KVTIWinningSequence {
public:
    explicit KVTWinningAnimationEmpty(float seconds) : duration_(seconds) {}
    bool canBeSkipped() const override { return true; }
    bool canBeAutoSkipped() const override { return true; }
    void StartSequence(std::function<void()> onComplete) override {
        elapsed_ = 0.0f;
        onComplete_ = std::move(onComplete);
    }
    void CancelSequence(bool performCallback, bool) override {
        if (performCallback) Finish();
        onComplete_ = {};
    }
    void SkipSequence() override { Finish(); }
    float GetDuration() const override { return duration_; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals timeVals) override {
        elapsed_ += timeVals.deltaGameTime();
        if (elapsed_ >= duration_) Finish();
    }

private:
    void Finish() {
        auto done = std::move(onComplete_);
        onComplete_ = {};
        if (done) done();
    }
    float duration_;
    float elapsed_ = 0.0f;
    std::function<void()> onComplete_;
};
}  // namespace

void KVTGameLogic::QueueWinningSequences(const KVTDealBase* deal, const KVTDailyChallengeResults& dc) {
    for (auto& step : GetWinningSequences(deal, gameWonResult_.get(), dc))
        winningSequencesQueue_.QueueSequence(std::move(step));
}

std::vector<std::shared_ptr<KVTIWinningSequence>> KVTGameLogic::GetWinningSequences(
    const KVTDealBase* deal, const KVTGameWonResult* result, const KVTDailyChallengeResults& dc) {
    std::vector<std::shared_ptr<KVTIWinningSequence>> steps;
    auto* ui = KVTUIManagerBase::instance();
    bool quick = ui && ui->ShouldUseQuickVictoryAnimation();
    victorySequenceInstance = CreateVictorySequence(GetVictoryHeader(result),
                                                    GetVictorySubHeader(deal, result),
                                                    ShouldUseAlternateVictoryColor(result));
    auto* gm = KVTGameManagerBase::instance();
    if (gm && gm->baseSettings.skipWinningCardAnimations) {
        steps.push_back(victorySequenceInstance);
        if (quick)
            steps.push_back(std::make_shared<KVTWinningAnimationEmpty>(
                QUICK_VICTORY_SKIP_WINNING_ANIM_DURATION));
    } else {
        steps.push_back(victorySequenceInstance);
        if (auto animation = CreateWinningAnimation()) steps.push_back(std::move(animation));
    }
    for (auto& step : GetFeaturesWinningSequences(dc)) steps.push_back(std::move(step));
    return steps;
}

std::string KVTGameLogic::GetVictoryHeader(const KVTGameWonResult* result) const {
    return ShouldUseAlternateVictoryColor(result) ? "NEW_BEST_ANIM_HEADER" : "CONGRATULATIONS_HEADER";
}

std::string KVTGameLogic::GetVictorySubHeader(const KVTDealBase*, const KVTGameWonResult* result) const {
    return GetGameWonMessage(false, result);
}

bool KVTGameLogic::ShouldUseAlternateVictoryColor(const KVTGameWonResult* result) const {
    return result && result->newPersonalBest;
}

void KVTGameLogic::OnWinningSequenceEnded(KVTIWinningSequence* step) {
    if (step && step == victorySequenceInstance.get()) victorySequenceInstance.reset();
}

void KVTGameLogic::OnWinningSequencesCompleted() {
    if (ShouldSkipResultsScreen()) {
        OnEndGameFlowFinished();
    } else {
        ShowCongrats();
    }
}

bool KVTGameLogic::ShouldSkipResultsScreen() const {
    auto* gm = KVTGameManagerBase::instance();
    return gm && !gm->baseSettings.showResultsScreen;
}

void KVTGameLogic::CancelWinningAnimations() {
    // Skips the running step if it can be skipped; later steps still run.
    if (auto* step = winningSequencesQueue_.currentSequence(); step && step->canBeSkipped())
        step->SkipSequence();
}

}  // namespace KVT::Common
