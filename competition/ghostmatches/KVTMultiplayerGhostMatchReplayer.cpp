/*
 * Runs the replay as a small state machine: a deal picks a valid ghost match, DoUpdate advances
 * matchTime and feeds due opponent moves to the derived class, and the end of the match leads
 * through animations to the results screen. currentMatchState gates this path, as updates do
 * nothing unless a deal is awaited or a match is being played. InitializeReplayer must come before
 * a deal, because it stores the queue, the game logic and the callbacks that the later steps use.
 * Scores, standing and match duration come from virtual methods, so the outcome is asked for at
 * the moment it is needed.
 */
#include "competition/ghostmatches/KVTMultiplayerGhostMatchReplayer.h"

#include <algorithm>
#include <cstdint>

#include "content/localization/KVTLocalization.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIMultiplayerManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Multiplayer {

using Common::KVTLogger;
using Common::KVTMultiplayerGhostMatch;

namespace {

// May return null, so each caller tests the pointer before using it.
Common::KVTIUIManagerBase* UI() {
    return Common::KVTIUIManagerBase::instance();
}

}  // namespace

bool KVTMultiplayerGhostMatchReplayer::IsInternetReachable() const {
    return Common::KVTEngineContext::SystemInfo().internetReachable;
}

// ---------------------------------------------------------------------------------------
// Set-up and dealing

void KVTMultiplayerGhostMatchReplayer::InitializeReplayer(
    Common::KVTGameLogic* logic, Common::KVTMultiplayerGhostMatches matches,
    OnMPMatchEnded matchEnded, OnMPEnded ended) {
    // All members are stored before PrepareForMultiplayerMatch runs, so an override of it or of
    // ClearTableForMatch can already read them. The logic pointer is borrowed and may be null.
    // Nothing is dealt here; the caller starts the first match with DealNextMatch.
    gameLogic = logic;
    ghostMatches = std::move(matches);
    onMatchEnded = std::move(matchEnded);
    onMultiplayerEnded = std::move(ended);
    PrepareForMultiplayerMatch(logic);
}

// Clears what the previous game left behind: cards, a running auto-complete, the interface and a
// cached winning animation. With a null logic even the interface step is skipped.
void KVTMultiplayerGhostMatchReplayer::PrepareForMultiplayerMatch(Common::KVTGameLogic* logic) {
    if (!logic) return;
    ClearTableForMatch(*logic);
    logic->StopAutoComplete();
    if (auto* ui = UI()) ui->SetUIForAfterGame();
    if (logic->winningAnimations) logic->winningAnimations->ClearCachedAnimation();
}

// Kept apart from DoDealNextMatch so that a derived class can put steps such as a countdown before
// the actual deal. OnRematchRequested enters here too, so those steps also run before a rematch.
void KVTMultiplayerGhostMatchReplayer::DealNextMatch() {
    DoDealNextMatch();
}

// Takes matches off the queue until one validates, so refused matches are used up and not tried
// again. Validate gives an empty text for a good match. An empty result means the queue ran out.
std::optional<KVTMultiplayerGhostMatch> KVTMultiplayerGhostMatchReplayer::GetNextMatch() {
    while (auto match = ghostMatches.DequeueMatch()) {
        const std::string reason = match->Validate();
        if (reason.empty()) return match;
        KVTLogger::LogErrorFormat("A ghost match was refused before dealing: {0}", reason);
    }
    return std::nullopt;
}

// Resets the replay position and clock for the new match and computes the wait for its first move
// in advance, since UpdateGhostMoves expects currentOpponentMoveTimer to hold the wait for the
// move at currentOpponentMoveIndex. If no valid match is left, ghostMatch is empty and
// UpdateGhostMoves returns at once. The clock stays still until the state becomes PlayingMatch.
void KVTMultiplayerGhostMatchReplayer::DoDealNextMatch() {
    currentOpponentMoveIndex = 0;
    matchTime = 0.0f;
    ghostMatch = GetNextMatch();
    currentOpponentMoveTimer = 0.0f;
    if (ghostMatch && !ghostMatch->opponentMoves().empty())
        currentOpponentMoveTimer = GetWaitTimeForMove(*ghostMatch, 0);
    currentMatchState = MultiplayerMatchState::WaitingForMatchStart;
    StopPlayButtonGlow();
}

void KVTMultiplayerGhostMatchReplayer::OnMatchDealt() {
    currentMatchState = MultiplayerMatchState::PlayingMatch;
    if (gameLogic) gameLogic->StartGameplayTimerIfNeeded();
}

// ---------------------------------------------------------------------------------------
// Replay timing

float KVTMultiplayerGhostMatchReplayer::GetWaitTimeForMove(const KVTMultiplayerGhostMatch& match,
                                                           std::int32_t index) {
    // Timestamps count from the start of the match, so a wait is the difference to the previous
    // move, or to zero for the first. With stamps 2.0 and 3.5 and a time scale of 0.5, the waits
    // are 1.0 and 0.75 seconds. Stamps 3.50 and 3.52 would give 0.01 and are raised to 0.1. An
    // index out of range also gives the minimum.
    const auto& moves = match.opponentMoves();
    if (index < 0 || index >= static_cast<std::int32_t>(moves.size())) return MIN_MOVE_DURATION;
    const float current = moves[static_cast<std::size_t>(index)].gameplayTimestamp;
    const float previous =
        index == 0 ? 0.0f : moves[static_cast<std::size_t>(index - 1)].gameplayTimestamp;
    return std::max(MIN_MOVE_DURATION, (current - previous) * match.timeScale);
}

void KVTMultiplayerGhostMatchReplayer::DoUpdate(Common::KVTTimeVals timeVals) {
    switch (currentMatchState) {
        case MultiplayerMatchState::WaitingForMatchDeal:
            // The deal counts as finished once the game logic has left its Dealing state; without
            // game logic there is nothing to wait for.
            if (!gameLogic || gameLogic->gameState() != Common::KVTGameLogic::State::Dealing)
                OnMatchDealt();
            return;
        case MultiplayerMatchState::PlayingMatch:
            matchTime += timeVals.deltaGameTime();
            if (matchTime >= GetMultiplayerMatchDuration()) {
                // Clamping makes GetTimeLeft exactly zero and HasMatchTimedOut true, which
                // HandleMatchEnd relies on to choose its state. With a duration of 120 and a step
                // from 118 to 148, matchTime becomes 120. No ghost moves are run in this step.
                matchTime = GetMultiplayerMatchDuration();
                HandleMatchTimedOut();
            } else {
                UpdateGhostMoves(timeVals);
            }
            return;
        default:
            return;
    }
}

void KVTMultiplayerGhostMatchReplayer::UpdateGhostMoves(Common::KVTTimeVals timeVals) {
    if (!ghostMatch) return;
    const auto& moves = ghostMatch->opponentMoves();
    const auto count = static_cast<std::int32_t>(moves.size());
    float t = timeVals.deltaGameTime();
    // The negated comparison also turns away a NaN time step, not just zero and negative ones.
    if (currentOpponentMoveIndex >= count || !(t > 0.0f)) return;
    float w = currentOpponentMoveTimer;
    // Plays each move whose wait fits into the elapsed time and carries the rest over. With t =
    // 1.0, a timer of 0.3 and following waits of 0.5 and 0.4, two moves are played, 0.2 is left of
    // t, and the timer becomes 0.4 - 0.2 = 0.2. HandleOpponentMove must leave ghostMatch set,
    // because the loop reads it again for the next wait.
    while (t >= w) {
        HandleOpponentMove(moves[static_cast<std::size_t>(currentOpponentMoveIndex)]);
        ++currentOpponentMoveIndex;
        // After the last move there is no next wait to load. The timer left behind is zero or
        // negative and is not used again, as the index check at the top returns until the next
        // deal resets both.
        if (currentOpponentMoveIndex >= count) {
            t -= w;
            w = 0.0f;
            break;
        }
        const float previousWait = w;
        w = GetWaitTimeForMove(*ghostMatch, currentOpponentMoveIndex);
        t -= previousWait;
        if (!(t > 0.0f)) break;
    }
    currentOpponentMoveTimer = w - t;
}

void KVTMultiplayerGhostMatchReplayer::OnAppPause() {
    timeAtPause = realTimeSinceStartup ? realTimeSinceStartup()
                  : Common::KVTGameManagerBase::instance()
                      ? Common::KVTGameManagerBase::instance()->RealTimeSinceStartup()
                      : 0.0;
}

void KVTMultiplayerGhostMatchReplayer::OnAppResume() {
    // Without a clock the pause start itself stands in for the present, so the pause counts as
    // zero. A clock that went backwards is also cut to zero. Otherwise a pause from 50 to 80
    // becomes a single update of 30 seconds, which may play many moves or time the match out.
    const double now = realTimeSinceStartup ? realTimeSinceStartup()
                       : Common::KVTGameManagerBase::instance()
                           ? Common::KVTGameManagerBase::instance()->RealTimeSinceStartup()
                           : timeAtPause;
    const double paused = std::max(0.0, now - timeAtPause);
    DoUpdate(Common::KVTTimeVals(static_cast<float>(paused), 0.0f));
}

// ---------------------------------------------------------------------------------------
// End of a match

void KVTMultiplayerGhostMatchReplayer::HandleMatchEnd() {
    // A win before time runs out waits in MatchEndedWaitingForAnimations and does not start the
    // end sequences here; a loss, a tie or a timeout goes straight to MatchEnded and starts them.
    // The state is set before the callbacks so that they see the match as over, and it is read
    // again after them.
    const PlayerState standing = GetPlayerState();
    currentMatchState = standing == PlayerState::PlayerWinning && !HasMatchTimedOut()
                            ? MultiplayerMatchState::MatchEndedWaitingForAnimations
                            : MultiplayerMatchState::MatchEnded;
    if (ghostMatch) ghostMatch->matchResult = standing;
    OnMultiplayerMatchEnded();
    if (currentMatchState == MultiplayerMatchState::MatchEnded) StartEndGameAnimations();
    ReportMatchToServer();
}

void KVTMultiplayerGhostMatchReplayer::OnMultiplayerMatchEnded() {
    if (auto* ui = UI()) ui->DismissAllViewsImmediately();
    if (onMatchEnded) onMatchEnded();
}

void KVTMultiplayerGhostMatchReplayer::StartEndGameAnimations() {
    if (!gameLogic) return;
    gameLogic->QueueWinningSequences(GetMultiplayerWinningSequences(),
                                     [this] { OnWinningSequencesCompleted(); });
}

std::vector<std::shared_ptr<Common::KVTIWinningSequence>>
KVTMultiplayerGhostMatchReplayer::GetMultiplayerWinningSequences() {
    // The order of this list is the order in which steps are handed to the game logic. Without
    // game logic the streak flag is false as well, so the result is empty.
    std::vector<std::shared_ptr<Common::KVTIWinningSequence>> steps;
    const bool streak = gameLogic && gameLogic->ShouldShowDailyStreakWinningSequence();
    auto addStreak = [&] {
        if (!streak) return;
        if (auto step = CreateDailyStreakStep()) steps.push_back(std::move(step));
    };
    if (GetPlayerState() == PlayerState::PlayerLosing || !gameLogic) {
        addStreak();
        return steps;
    }
    std::shared_ptr<Common::KVTIWinningSequence> victory;
    auto* ui = UI();
    const bool quick = ui && ui->ShouldUseQuickVictoryAnimation();
    // The quick victory step is also passed to the progression sequences below; in the normal flow
    // they receive null for it.
    if (quick) {
        victory = gameLogic->ConfigureVictorySequenceInstance(
            GetBonusXPHeader(),
            Content::KVTLocalization::Get(Content::LocKey::KVT::ADD_XP,
                                          std::to_string(GetTotalXPApplied())),
            false, "", 0.0f);
        if (victory) steps.push_back(victory);
    }
    if (auto won = GetPlayerWonAnimation()) {
        // The cards fly over this playfield; the quick victory leaves them
        // five seconds, centred on the rects.
        if (const auto* playfield = gameLogic->playfieldBase())
            won->InitializePlacement({playfield->GetWinningAnimationFoundationCardStacks(),
                                      playfield->deck(), playfield->GetWinningRect(),
                                      playfield->GetCameraRect(), playfield->GetCurrentCardRect()});
        if (quick) {
            won->SetTimeLimit(WON_ANIMATION_QUICK_TIME_LIMIT);
            won->centerOnRectParameters = true;
        }
        steps.push_back(std::move(won));
    }
    const auto& exp = gameLogic->gameWonFeatureResults().expResult;
    for (auto& step : gameLogic->GetProgressionWinningSequences(exp ? &*exp : nullptr, victory))
        if (step) steps.push_back(std::move(step));
    addStreak();
    // Goals are added to the finished list, so they can take account of the steps already there.
    gameLogic->AddGoalWinningSequences(steps);
    return steps;
}

std::int32_t KVTMultiplayerGhostMatchReplayer::GetTotalXPApplied() const {
    // The conditional yields a temporary optional, and binding it to a const reference keeps it
    // alive until the method returns. The unsigned total is capped before the cast: 3,000,000,000
    // becomes 2,147,483,647 instead of a negative number.
    const auto& exp = gameLogic ? gameLogic->gameWonFeatureResults().expResult : std::nullopt;
    return exp ? static_cast<std::int32_t>(
                     std::min<std::uint32_t>(exp->GetTotalExpApplied(), INT32_MAX))
               : 0;
}

std::string KVTMultiplayerGhostMatchReplayer::GetBonusXPHeader() const {
    const auto& exp = gameLogic ? gameLogic->gameWonFeatureResults().expResult : std::nullopt;
    return exp && exp->HasExtraBonus()
               ? Content::KVTLocalization::Get(Content::LocKey::KVT::BONUS_XP)
               : std::string();
}

void KVTMultiplayerGhostMatchReplayer::OnWinningSequencesCompleted() {
    // The streak hook runs before the results screen opens, so a derived class can finish its
    // streak work first.
    OnDailyStreakSequencesCompleted();
    ShowResultsScreen(nullptr);
}

std::optional<KVTMultiplayerGhostMatch> KVTMultiplayerGhostMatchReplayer::GetGhostMatchFromPlayer()
    const {
    return gameLogic ? gameLogic->GetGhostMatchFromCurrentGame() : std::nullopt;
}

void KVTMultiplayerGhostMatchReplayer::ReportMatchToServer() {
    // The standing is what counts, so a user who leads when time runs out is reported too. What is
    // sent is the user's own game turned into a ghost match, not the one just replayed; if none
    // can be made, nothing is sent.
    if (GetPlayerState() != PlayerState::PlayerWinning) return;
    auto* manager = Common::KVTIMultiplayerManager::instance();
    if (!manager) return;
    if (const auto own = GetGhostMatchFromPlayer()) manager->ReportMultiplayerResults(*own);
}

// ---------------------------------------------------------------------------------------
// Rematch and end

void KVTMultiplayerGhostMatchReplayer::OnRematchRequested() {
    // The finished game's flow is closed before anything else, on the offline path as well.
    // Offline, the run ends when the message box calls back. Online, queued matches are used up
    // before a new batch is requested.
    if (gameLogic) gameLogic->OnEndGameFlowFinished();
    if (!IsInternetReachable()) {
        if (auto* ui = UI()) ui->ShowNetworkNotAvailableMessageBox([this] { OnMultiplayerEnd(); });
        return;
    }
    if (ghostMatches.numMatchesRemaining() > 0)
        DealNextMatch();
    else if (gameLogic)
        gameLogic->RequestMultiplayerMatch();
}

void KVTMultiplayerGhostMatchReplayer::OnRematchQuit() {
    if (gameLogic) gameLogic->OnEndGameFlowFinished();
    OnMultiplayerEnd();
}

// The flag makes no difference here: a forfeit ends the whole run, not just the current match.
void KVTMultiplayerGhostMatchReplayer::OnMultiplayerMatchForfeited(bool) {
    OnMultiplayerEnd();
}

void KVTMultiplayerGhostMatchReplayer::OnMultiplayerEnd() {
    // Auto-complete is stopped before the owner is told, so it is no longer running when the
    // callback takes over.
    if (gameLogic) gameLogic->StopAutoComplete();
    if (onMultiplayerEnded) onMultiplayerEnded();
}

void KVTMultiplayerGhostMatchReplayer::DisplayDisconnectedMessage(
    std::function<void()> closeAction) {
    auto* ui = UI();
    if (!ui) return;
    using Content::KVTLocalization;
    using Content::LocKey;
    Common::KVTMessageBoxConfig box;
    box.title = KVTLocalization::GetTranslatedValue(LocKey::KVT::MULTIPLAYER_DISCONNECTED_TITLE);
    box.message = KVTLocalization::Get(LocKey::KVT::MULTIPLAYER_DISCONNECTED_MESSAGE,
                                       KVTLocalization::GetTranslatedValue(LocKey::KVT::OPPONENT));
    box.image = DISCONNECTED_IMAGE;
    // With the second button hidden, closeAction hangs on the one button that is left.
    box.button2Hidden = true;
    box.button1.text = KVTLocalization::GetTranslatedValue(LocKey::KVT::OK);
    box.button1.color = Common::KVTMessageBoxButton::ButtonColor::Blue;
    box.button1.action = std::move(closeAction);
    ui->ShowMessageBox(std::move(box));
}

}  // namespace KVT::Multiplayer
