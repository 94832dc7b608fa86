/*
 * Puts a score bar and a countdown around the replay of ghost matches that its base class runs.
 * Initialization fills the bar from the first queued match. Each deal then passes through an
 * optional ad and a countdown before the multiplayer manager is told that the match is dealt.
 * Opponent moves refresh the bar from the current scores, and the last standing is remembered so
 * that a change of lead can be marked.
 */
#include "competition/ghostmatches/KVTMultiplayerBarGhostMatchReplayer.h"

#include <memory>

#include "content/localization/KVTLocalization.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIMultiplayerManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "ui/controls/loading/KVTCountdownView.h"
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarController.h"

namespace KVT::Multiplayer {

// The base runs first because it takes over the matches, which are moved from here, so the first
// match is peeked from ghostMatches. A bar that already exists is used again.
void KVTMultiplayerBarGhostMatchReplayer::InitializeReplayer(
    Common::KVTGameLogic* logic, Common::KVTMultiplayerGhostMatches matches,
    OnMPMatchEnded matchEnded, OnMPEnded ended) {
    KVTMultiplayerGhostMatchReplayer::InitializeReplayer(logic, std::move(matches),
                                                         std::move(matchEnded), std::move(ended));
    if (!multiplayerBar.Get()) multiplayerBar = CreateMultiplayerBar();
    InitializeMultiplayerBar(ghostMatches.PeekMatch());
}

// The match may be null, in which case the opponent gets the anonymous name. A missing bar is
// tolerated too.
void KVTMultiplayerBarGhostMatchReplayer::InitializeMultiplayerBar(
    const Common::KVTMultiplayerGhostMatch* match) {
    if (auto* bar = multiplayerBar.Get()) {
        bar->UpdatePlayerNames(SanitizeNickname(GetNicknameForPlayer()),
                               SanitizeNickname(GetNicknameForOpponent(match)));
        bar->UpdatePlayerScores(0, 0.0f, Engine::Color{}, 0, 0.0f, Engine::Color{}, false);
        bar->UpdatePlayerAvatars(GetAvatarForPlayer(), GetAvatarForOpponent());
    }
    UpdateMultiplayerBarScores(0, 0, false);
    HideEventsHubButton();
}

std::string KVTMultiplayerBarGhostMatchReplayer::GetNicknameForPlayer() const {
    auto* gm = Common::KVTGameManagerBase::instance();
    const std::string alias = AnonymousAlias();
    // An empty nickname, the alias and a missing game manager all lead to the translated anonymous
    // name.
    if (!gm || gm->nickname.nickname == alias || gm->nickname.nickname.empty())
        return Content::KVTLocalization::GetTranslatedValue(Content::LocKey::KVT::ANONYMOUS);
    return gm->nickname.nickname;
}

std::string KVTMultiplayerBarGhostMatchReplayer::GetNicknameForOpponent(
    const Common::KVTMultiplayerGhostMatch* match) const {
    const std::string name = match ? match->opponentDisplayName : std::string();
    if (name.empty() || name == AnonymousAlias())
        return Content::KVTLocalization::GetTranslatedValue(Content::LocKey::KVT::ANONYMOUS);
    return name;
}

// Each condition must hold, including both interstitial checks. A true result also guarantees an
// ad manager, which DealNextMatch relies on when it uses the pointer unchecked.
bool KVTMultiplayerBarGhostMatchReplayer::ShouldShowAdForMultiplayerMatch() const {
    auto* ads = Common::KVTIAdManager::instance();
    auto* manager = Common::KVTIMultiplayerManager::instance();
    return ads && ads->AreAdsEnabled() && gameLogic && gameLogic->ShouldShowNextInterstitial() &&
           manager && manager->ShouldShowNextInterstitialAd();
}

void KVTMultiplayerBarGhostMatchReplayer::DealNextMatch() {
    if (!ShouldShowAdForMultiplayerMatch()) {
        DoDealNextMatch();
        return;
    }
    // The match is dealt once, whichever way the ad ends: an ad manager that
    // shows no ad both reports it and answers false, and dealing twice would
    // take a second match off the queue.
    auto dealt = std::make_shared<bool>(false);
    // The flag is shared because the lambda is copied into both callbacks and may run after this
    // method has returned. The replayer itself must still exist then.
    auto deal = [this, dealt] {
        if (*dealt) return;
        *dealt = true;
        DoDealNextMatch();
    };
    auto* ads = Common::KVTIAdManager::instance();
    const bool requested = ads->DisplayAd(
        [] {
            if (auto* ui = Common::KVTIUIManagerBase::instance()) ui->DismissAllViewsImmediately();
        },
        deal, deal);
    if (!requested) deal();
}

void KVTMultiplayerBarGhostMatchReplayer::DoDealNextMatch() {
    KVTMultiplayerGhostMatchReplayer::DoDealNextMatch();
    // A new match starts level, so the first lead in it counts as a change.
    playerStateLastMove = PlayerState::PlayerTied;
    if (!countDownView.Get()) countDownView = CreateCountdownView();
    if (auto* countdown = countDownView.Get())
        countdown->StartCountdown(COUNTDOWN_SECONDS, [this] { OnCountDownComplete(); });
    else
        OnCountDownComplete();
}

void KVTMultiplayerBarGhostMatchReplayer::OnCountDownComplete() {
    if (auto* manager = Common::KVTIMultiplayerManager::instance())
        manager->HandleMultiplayerMatchDealt(true);
    currentMatchState = MultiplayerMatchState::WaitingForMatchDeal;
}

// The move itself is ignored, since the scores are read afresh.
void KVTMultiplayerBarGhostMatchReplayer::HandleOpponentMove(const Common::KVTMoveData&) {
    UpdateMultiplayerBarScores(GetPlayersScore(), GetOpponentsScore(), true);
}

Common::KVTMultiplayerPlayerState KVTMultiplayerBarGhostMatchReplayer::GetPlayerState() const {
    const std::int64_t player = GetPlayersScore();
    const std::int64_t opponent = GetOpponentsScore();
    if (player == opponent) return PlayerState::PlayerTied;
    return player > opponent ? PlayerState::PlayerWinning : PlayerState::PlayerLosing;
}

float KVTMultiplayerBarGhostMatchReplayer::GetFillPercent(std::int64_t score, std::int64_t maxScore,
                                                          bool) const {
    if (maxScore <= 0) return 0.0f;
    // Divided as doubles, so 50 of 200 gives 0.25 and not an integer 0. The result isn't clamped:
    // a score above the maximum gives more than 1.
    return static_cast<float>(static_cast<double>(score) / static_cast<double>(maxScore));
}

std::pair<Engine::Color, Engine::Color> KVTMultiplayerBarGhostMatchReplayer::GetFillBarColors(
    std::int64_t playerScore, std::int64_t opponentScore) const {
    // The second call swaps the scores, so each side is coloured from its own point of view.
    return {GetBarColorForScore(playerScore, opponentScore),
            GetBarColorForScore(opponentScore, playerScore)};
}

void KVTMultiplayerBarGhostMatchReplayer::UpdateMultiplayerBarScores(std::int64_t playerScore,
                                                                     std::int64_t opponentScore,
                                                                     bool animate) {
    const std::int64_t maxScore = GetMaxScore();
    const auto [playerColour, opponentColour] = GetFillBarColors(playerScore, opponentScore);
    auto* bar = multiplayerBar.Get();
    if (bar)
        bar->UpdatePlayerScores(
            playerScore, GetFillPercent(playerScore, maxScore, true), playerColour, opponentScore,
            GetFillPercent(opponentScore, maxScore, false), opponentColour, animate);
    // The standing comes from the current scores and not from the arguments. Particles fire when
    // it changes to a lead for either side: tied to winning fires, winning to tied doesn't, and
    // winning again after that tie does.
    const PlayerState standing = GetPlayerState();
    if (standing != playerStateLastMove && standing != PlayerState::PlayerTied && bar)
        bar->FireCenterParticles();
    playerStateLastMove = standing;
}

}  // namespace KVT::Multiplayer
