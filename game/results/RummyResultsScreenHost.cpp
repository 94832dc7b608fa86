/*
 * Manages the lifetimes of the two results screens and wires them to the host's hooks. The round
 * screen is created once and refilled for each round, while the game screen is created anew and
 * forgotten on dismissal. Both draw on one cross-promo tray, which is detached before either
 * screen is dismissed here. Hooks are handed over when a screen is shown or created, so they have
 * to be set on the host before that.
 */
#include "game/results/RummyResultsScreenHost.h"
#include "game/base/services/KVTIUIManagerBase.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/results/KVTVictoryAnimationSequence.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyRoundResultsController.h"
#include "game/results/RummyVictoryViews.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace Rummy::Results {

RummyResultsScreenHost::RummyResultsScreenHost(KVT::UI::KVTUIManagerBaseCore& ui,
                                               Engine::World& world)
    : ui_(ui), world_(world), victoryViews_(std::make_unique<RummyVictoryViews>(ui, world)) {}

// Defined here because destroying the unique_ptr needs the complete RummyVictoryViews, which the
// header only declares.
RummyResultsScreenHost::~RummyResultsScreenHost() = default;

RummyGameResultsController* RummyResultsScreenHost::gameResultsScreen() const {
    // The handle goes empty when the screen's object is destroyed, even if the UI manager did that
    // by itself, while the raw pointer would still hold the old address. Code that uses the screen
    // later should ask here and not read gameScreen_.
    return gameScreenObject_ ? gameScreen_ : nullptr;
}

void RummyResultsScreenHost::ShowRoundResults(const RummyResultsContent& content,
                                              const RummyRoundResultsTimingParameters& timing,
                                              int winnerSeat, std::int32_t roundScore,
                                              std::int32_t total, Action onNext) {
    // Without the template nothing is shown, and onNext is dropped without being called.
    if (!PrepareRoundResults()) return;
    // The screen is reused, so its callbacks are set again each time; otherwise Next would still
    // run the action of the previous round.
    roundScreen_->onNext = std::move(onNext);
    roundScreen_->onMenu = onMenu;
    roundScreen_->cancelHUDAnimations = cancelHUDAnimations;
    roundScreen_->prepareToolbar = prepareToolbarForRoundResults;
    // Looks up the host's playSound when a sound is due, so a player replaced later is heard at
    // once. The game results screen gets a copy instead.
    roundScreen_->playSound = [this](std::string_view hook) {
        if (playSound) playSound(hook, RummyResultsSounds::kSingleSound);
    };
    roundScreen_->Populate(content);
    roundScreen_->SetRoundResultsAnimation(timing, winnerSeat, roundScore, total);
    roundScreen_->resultsScreenCrossPromoTray = Tray();
    roundScreen_->trayScreen = trayScreen;
    // The content and the animation's values are in place before the view appears, and the
    // count-up starts only once it is shown.
    ui_.ShowView(roundScreen_);
    roundScreen_->StartRoundResultsAnimation();
}

RummyRoundResultsController* RummyResultsScreenHost::PrepareRoundResults() {
    // A failed creation leaves the pointer null, so the next call tries again.
    if (!roundScreen_)
        roundScreen_ = KVT::UI::InstantiateMultiLayoutUI<RummyRoundResultsController>(
            ui_, world_, roundResultsPath);
    return roundScreen_;
}

void RummyResultsScreenHost::DetachTray() const {
    if (auto* tray = Tray(); tray && tray->IsAttached()) tray->Detach();
}

void RummyResultsScreenHost::DismissRoundResults(bool immediately) {
    // Returns before touching the tray when the round results are not up, as the game results may
    // be the ones using it.
    if (!roundScreen_ || !ui_.IsViewDisplayed(roundScreen_)) return;
    DetachTray();
    if (immediately) {
        ui_.DismissViewImmediately(roundScreen_);
    } else {
        ui_.DismissView(roundScreen_);
    }
}

void RummyResultsScreenHost::ShowGameResults(const RummyGameResultsContent& content,
                                             GameResultsActions actions, bool inEndGameFlow,
                                             bool shownAtLaunch) {
    // The round results go first and immediately, which frees the shared tray before the new
    // screen takes it.
    DismissRoundResults(true);
    // The prompts survive only with inEndGameFlow true and shownAtLaunch false; the other three
    // combinations clear them.
    if (!inEndGameFlow || shownAtLaunch) actions.onAnimationComplete = nullptr;
    auto* screen = CreateGameResults(content, std::move(actions));
    if (!screen) return;
    screen->SetDisplayContext(inEndGameFlow, shownAtLaunch);
    ui_.ShowView(screen);
}

RummyGameResultsController* RummyResultsScreenHost::CreateGameResults(
    const RummyGameResultsContent& content, GameResultsActions actions) {
    auto* gameScreen = RummyGameResultsController::Create(ui_, world_, gameResultsPath, content);
    // Both members are overwritten even when creation fails, so gameResultsScreen then answers
    // null and not an earlier screen. That earlier screen is not dismissed here.
    gameScreen_ = gameScreen;
    gameScreenObject_ = gameScreen ? &gameScreen->GetObject() : nullptr;
    if (!gameScreen) return nullptr;
    gameScreen->playSound = playSound;
    gameScreen->SetOnAnimationCompleteAction(std::move(actions.onAnimationComplete));
    // Closing leaves the table as it is, with its HUD and without the XP bar;
    // no new game is dealt.
    gameScreen->onClose = [this] {
        // The callback holds this, so the host must outlive the screen.
        DismissGameResults();
        if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) {
            ui->HideProgressionView();
            ui->ShowHUD(true);
        }
    };
    gameScreen->onEndGameFlowFinished = [this,
                                         finished = std::move(actions.onEndGameFlowFinished)] {
        // The results are dismissed before the caller's action runs, so whatever it starts finds
        // no game results screen held here.
        DismissGameResults();
        if (finished) finished();
    };
    gameScreen->onNewGame = std::move(actions.onNewGame);
    gameScreen->onOpenLeaguesHub = std::move(actions.onOpenLeaguesHub);
    gameScreen->onRematch = std::move(actions.onRematch);
    gameScreen->onShowSpecialOpponentRewards = std::move(actions.onShowSpecialOpponentRewards);
    gameScreen->leaguesPointsTallyBadge = leaguesPointsTallyBadge;
    gameScreen->resultsScreenCrossPromoTray = Tray();
    gameScreen->trayScreen = trayScreen;
    gameScreen->visibleXpBarHeight = visibleXpBarHeight;
    return gameScreen;
}

void RummyResultsScreenHost::DismissGameResults(bool underOtherViews) {
    auto* gameScreen = gameResultsScreen();
    if (gameScreen) DetachTray();
    // A screen that was created but never shown, or is already off display, is not dismissed
    // again. The members below are cleared either way, which makes a second call harmless.
    if (gameScreen && ui_.IsViewDisplayed(gameScreen))
        ui_.DismissView(gameScreen, nullptr, {}, true, underOtherViews);
    gameScreen_ = nullptr;
    gameScreenObject_ = nullptr;
}

}  // namespace Rummy::Results

namespace Rummy::Results {

std::shared_ptr<KVT::Common::KVTIWinningSequence> RummyResultsScreenHost::CreateVictorySequence(
    const std::string& header, const std::string& subHeader, bool gotNewRecord, bool isEventDeal) {
    return victoryViews_->MakeVictory(RummyVictoryViews::BannerView::YouWin,
                                      {header, subHeader, gotNewRecord, isEventDeal}, {220, 90},
                                      {110, 50});
}

KVT::UI::KVTVictoryAnimation* RummyResultsScreenHost::victoryBanner() const {
    // Asks for the same banner view that CreateVictorySequence builds its step over.
    return victoryViews_->banner(RummyVictoryViews::BannerView::YouWin);
}

}  // namespace Rummy::Results
