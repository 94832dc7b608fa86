// The leaderboard screen of the menus for a deal with leaderboards (from the
// header, the results screen or the calendar) or for the local boards, and
// the show-me-how-to-win button that closes it and replays the deal's
// winning solution. This game deals only Random and Tutorial deals, which
// have no leaderboards, so only the local boards can open here.
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTCulture.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "player/profile/KVTNicknameConfig.h"
#include "ui/shell/flows/KVTSolutionReplayFlow.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {

Common::KVTGameLogic* GameLogic() {
    // Null when there is no game manager, so each caller below checks the result before using it.
    auto* manager = Common::KVTGameManagerBase::instance();
    return manager ? manager->gameLogicBase() : nullptr;
}

// What the leaderboard screen needs of the game and of this UI manager: the
// server time, the game logic's deal and won game, the daily-challenge date
// text, the loading indicator, the network message and the nickname prompt.
KVTLeaderboardDealServices LeaderboardServicesOf(KVTUIManager& ui) {
    // The callbacks hold the UI manager by reference and are stored in the board's dealServices,
    // so the manager must outlive the board.
    KVTLeaderboardDealServices s;
    s.serverTime = [] {
        auto* server = Common::KVTServerTimeManager::instance();
        // Without a server time manager the time comes from KVTDateTime::Now() instead.
        return server ? server->currentTime() : Common::KVTDateTime::Now();
    };
    s.dailyChallengeDateText = [&ui](System::DateTime day) {
        return ui.GetLeaderboardSubHeaderForDailyChallengeDate(day);
    };
    s.currentGameDeal = []() -> std::shared_ptr<Common::KVTDealBase> {
        auto* logic = GameLogic();
        return logic ? logic->CurrentDealShared() : nullptr;
    };
    // The won game counts for the deal the game logic is playing.
    s.wonGameOnDeal = [](const Common::KVTDealBase& deal) -> std::optional<KVTCurrentWin> {
        auto* logic = GameLogic();
        Common::KVTGameWonResult* result = logic ? logic->gameWonResultBase() : nullptr;
        // Deals are compared by address, not by number: a separate object for the same deal gets
        // no win. A non-null result implies that logic is set, so it can be used here without
        // another check.
        if (!result || logic->CurrentDealShared().get() != &deal) return std::nullopt;
        return KVTCurrentWin::Of(*result,
                                 logic->gameWonFeatureResults().winningDealLeaderboardResults);
    };
    s.startLoading = [&ui](std::function<void()> onCancelled, float showDelay, bool cancellable) {
        return ui.StartLoading(std::move(onCancelled), showDelay, cancellable, false);
    };
    s.stopLoading = [&ui](unsigned id) { ui.StopLoading(id); };
    s.showNetworkUnavailable = [&ui] { ui.ShowNetworkNotAvailableMessageBox({}); };
    // The newer nickname dialog when this UI manager uses it, else its update screen.
    s.showNicknamePrompt = [&ui](Content::LocKey::KVT description) {
        if (ui.UseNewNicknameUI())
            Common::Nickname::KVTNicknameConfig::Show({}, {}, "", description, {});
        else
            ui.ShowNicknameUpdate();
    };
    return s;
}

std::optional<System::DateTime> LastWonGameTime() {
    auto* logic = GameLogic();
    // An empty optional covers both a missing game logic and a logic that has no won-game time.
    return logic ? logic->currGameWonDateTime : std::nullopt;
}

}  // namespace

void KVTUIManager::OnHeaderLeaderboardButtonPressed() {
    LogEvent("ToolbarWinning");
    // The header offers the show-me-how-to-win button and the results screen doesn't; besides the
    // logged event, that flag is the one difference between the two entry points.
    OnWinningDealsLeaderboardButtonPressed(true);
}

void KVTUIManager::OnResultsLeaderboardButtonPressed() {
    LogEvent("CongratsWinning");
    OnWinningDealsLeaderboardButtonPressed(false);
}

void KVTUIManager::OnWinningDealsLeaderboardButtonPressed() {
    OnWinningDealsLeaderboardButtonPressed(true);
}

void KVTUIManager::OnWinningDealsLeaderboardButtonPressed(bool argShowSMHTWButton) {
    OnWinningDealsLeaderboardButtonPressed(
        services().currentDealShared ? services().currentDealShared() : nullptr,
        argShowSMHTWButton);
}

void KVTUIManager::OnWinningDealsLeaderboardButtonPressed(std::shared_ptr<Common::KVTDealBase> deal,
                                                          bool argShowSMHTWButton) {
    // This check must come first, because the two text lookups below dereference the deal.
    if (!CanShowLeaderboard(deal.get())) return;
    const std::string header = GetLeaderboardHeader(*deal);
    const std::string subHeader = GetLeaderboardSubHeader(*deal);
    // The header texts are made in earlier statements since the deal is moved away here; reading
    // it afterwards would dereference null.
    ShowLeaderboardForWinningDeal(std::move(deal), argShowSMHTWButton, header, subHeader,
                                  GetLeaderboardNames(), GetYourBestHeaders());
}

bool KVTUIManager::CanShowLeaderboard(const Common::KVTDealBase* deal) {
    return deal && deal->CanViewLeaderboard();
}

KVTLeaderboardController* KVTUIManager::ShowLeaderboardForWinningDeal(
    std::shared_ptr<Common::KVTDealBase> deal, bool showSMHTW, const std::string& header,
    const std::string& subHeader, const std::vector<std::string>& leaderboardNames,
    const std::vector<std::string>& yourBestHeaders) {
    // The deal is checked again for callers that come here directly, as it is dereferenced further
    // down. A second request while a leaderboard is showing returns null and opens nothing.
    if (!CanShowLeaderboard(deal.get()) || IsShowingUI<KVTLeaderboardController>()) return nullptr;
    auto* board = InstantiateEntry<KVTLeaderboardController>("leaderboardPath");
    if (!board) return nullptr;
    // The button callbacks hold this handle instead of the raw pointer and do nothing if the board
    // is gone by the time they run.
    Engine::Handle<KVTLeaderboardController> handle = board;
    board->SetHeaderText(header);
    board->SetSubHeaderText(subHeader);
    board->SetEmptyLeaderboardMessage(Text("EMPTY_LEADERBOARD_MESSAGE"));
    board->SetCloseButtonText(Text("CLOSE"));
    board->SetOnCloseButtonPressed([this, handle] {
        if (auto* b = handle.Get()) DismissView(b, nullptr, {}, true, true, true);
    });
    // Must be filled before the board is populated: the won-game lookup below is called through
    // these services, and a default-constructed one would have nothing to call.
    board->dealServices = LeaderboardServicesOf(*this);
    board->lastWonGameTime = LastWonGameTime();
    board->SetNicknameButtonPressed();
    // Missing alias providers become an empty list and an empty string, so the board is set up
    // either way.
    board->SetUpForWinningDeals(
        leaderboardNames, yourBestHeaders,
        services().playerAliases ? services().playerAliases() : std::vector<std::string>{},
        services().anonymousAlias ? services().anonymousAlias() : std::string());
    // The win passed along is empty unless this very deal is the one the game logic is playing and
    // it has a won result.
    board->PopulateWithWinningDeal(deal, board->dealServices.wonGameOnDeal(*deal));
    board->ShowSMHTWButton(showSMHTW);
    // The deal the screen shows when pressed: a daily challenge's board steps between days.
    board->SetOnSMHTWButtonPressed([this, handle] {
        if (auto* b = handle.Get()) OnSMHTWButtonPressed(*b, b->currentDeal);
    });
    // Play time stops counting only once the board exists and is filled; the early returns above
    // leave the timer running.
    PauseGameplayTimer();
    ShowView(board);
    LogEvent(KVTUIManagerServices::Routing::TreasureData, "Leaderboard",
             {{"parameter_leaderboard", "winning"}});
    return board;
}

std::string KVTUIManager::GetLeaderboardHeader(const Common::KVTDealBase& /*deal*/) const {
    return Text("LEADERBOARD");
}

std::string KVTUIManager::GetLeaderboardSubHeader(const Common::KVTDealBase& deal) const {
    // Daily deals are labelled by date and others by number: a non-daily deal with gameId 1234
    // puts "1234" into the DEAL_NUMBER text.
    if (deal.type == Common::KVTDealBase::Type::Daily)
        return GetLeaderboardSubHeaderForDailyChallengeDate(deal.date);
    return TextFormat("DEAL_NUMBER", std::to_string(deal.gameId));
}

std::string KVTUIManager::GetLeaderboardSubHeaderForDailyChallengeDate(
    System::DateTime date) const {
    const auto* dc = Common::KVTIDailyChallengesManager::instance();
    // The challenges manager formats the date for the region when it exists; otherwise the current
    // culture's short date is used.
    return TextFormat("DEAL_DATE", dc ? dc->FormatDailyChallengeDateRegionAware(date)
                                      : Common::KVTCulture::Current().FormatShortDate(date));
}

KVTLeaderboardController* KVTUIManager::ShowLocalLeaderboard(
    int leaderboardType, const std::vector<std::string>& tabNames) {
    auto* board = InstantiateEntry<KVTLeaderboardController>("leaderboardPath");
    if (!board) return nullptr;
    Engine::Handle<KVTLeaderboardController> handle = board;
    board->SetHeaderText(Text("LOCAL_LEADERBOARD_HEADER"));
    // There is no deal behind a local board, so the sub-header is empty, dealServices isn't filled
    // and the show-me-how-to-win button is switched off below.
    board->SetSubHeaderText({});
    board->SetEmptyLeaderboardMessage(Text("LOCAL_LEADERBOARD_EMPTY_MESSAGE"));
    board->SetCloseButtonText(Text("CLOSE"));
    board->SetOnCloseButtonPressed([this, handle] {
        if (auto* b = handle.Get()) DismissView(b, nullptr, {}, true, true, true);
    });
    board->lastWonGameTime = LastWonGameTime();
    // Without a local leaderboards manager the board still opens, just without being populated.
    if (auto* local = KVTLocalLeaderboardsManager::instance())
        board->PopulateWithLocalLeaderboard(*local, leaderboardType, tabNames);
    board->ShowSMHTWButton(false);
    PauseGameplayTimer();
    ShowView(board);
    LogEvent(KVTUIManagerServices::Routing::TreasureData, "PersonalLeaderboard", {});
    return board;
}

std::vector<std::string> KVTUIManager::GetLocalLeaderboardNames() const {
    return {Text("LOCAL_LEADERBOARD_ALL_TIME_TAB"), Text("LOCAL_LEADERBOARD_MONTH_TAB"),
            Text("LOCAL_LEADERBOARD_WEEK_TAB")};
}

void KVTUIManager::OnSMHTWButtonPressed(KVTLeaderboardController& leaderboard,
                                        std::shared_ptr<Common::KVTDealBase> winningDeal) {
    // The steps are only described here; RunSolutionReplay decides which of them run and when. The
    // board is held by handle because it may be dismissed before a later step runs.
    Engine::Handle<KVTLeaderboardController> handle = &leaderboard;
    KVTSolutionReplaySteps steps;
    steps.isDealing = [this] { return KVTUIManagerServices::Ask(services().isDealing); };
    steps.dismissLeaderboard = [this, handle](std::function<void()> done) {
        if (auto* b = handle.Get())
            DismissView(b, nullptr, std::move(done), true, true, true);
        else if (done)
            done();
    };
    steps.isCalendarShowing = [this] { return IsDailyChallengesUIShowing(); };
    steps.dismissCalendar = [this](std::function<void()> done) {
        // The calendar view is looked up when the step runs, not when the steps are built.
        DismissView(dailyChallengesView(), nullptr, std::move(done), true, true, true);
    };
    steps.onBlockingViewDismissed = [this] {
        KVTUIManagerServices::Run(services().onBlockingViewDismissed);
    };
    // Capturing the shared pointer keeps the deal alive after the leaderboard that supplied it has
    // been dismissed.
    steps.replaySolution = [this, winningDeal] {
        if (services().replaySolutionForDeal) services().replaySolutionForDeal(winningDeal);
    };
    steps.logError = [](const char* error) { Common::KVTLogger::LogError(error); };
    RunSolutionReplay(steps);
}

}  // namespace KVT::UI
