#pragma once
// The ghost-match replayer with the two-player score bar: both names and
// avatars on the bar, a 3-second countdown before each match, an
// interstitial before a match when ads allow, the bar's fills and colours
// after every ghost move and its centre particles when the lead changes.
// Abstract: a game supplies the scores, the bar, the countdown and avatars.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "competition/ghostmatches/KVTMultiplayerGhostMatchReplayer.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Texture;
}
namespace KVT::UI {
class KVTCountdownView;
class KVTMultiplayerBarController;
}  // namespace KVT::UI

namespace KVT::Multiplayer {

class KVTMultiplayerBarGhostMatchReplayer : public KVTMultiplayerGhostMatchReplayer {
public:
    static constexpr int COUNTDOWN_SECONDS = 3;

    Engine::Handle<UI::KVTMultiplayerBarController> multiplayerBar;
    Engine::Handle<UI::KVTCountdownView> countDownView;
    PlayerState playerStateLastMove = PlayerState::PlayerTied;

    void InitializeReplayer(Common::KVTGameLogic* logic, Common::KVTMultiplayerGhostMatches matches,
                            OnMPMatchEnded matchEnded, OnMPEnded ended) override;
    void DealNextMatch() override;
    void DoDealNextMatch() override;
    void HandleOpponentMove(const Common::KVTMoveData& move) override;
    // Tied at equal scores, winning when the user's is higher.
    PlayerState GetPlayerState() const override;

    virtual bool ShouldShowAdForMultiplayerMatch() const;
    virtual void OnCountDownComplete();
    virtual std::int64_t GetPlayersScore() const = 0;
    virtual std::int64_t GetOpponentsScore() const = 0;
    virtual Engine::Handle<UI::KVTMultiplayerBarController> CreateMultiplayerBar() = 0;
    virtual void InitializeMultiplayerBar(const Common::KVTMultiplayerGhostMatch* match);
    virtual std::string GetNicknameForPlayer() const;
    virtual std::string GetNicknameForOpponent(const Common::KVTMultiplayerGhostMatch* match) const;
    virtual std::shared_ptr<Engine::Texture> GetAvatarForPlayer() = 0;
    virtual std::shared_ptr<Engine::Texture> GetAvatarForOpponent() = 0;
    virtual void UpdateMultiplayerBarScores(std::int64_t playerScore, std::int64_t opponentScore,
                                            bool animate);
    virtual std::pair<Engine::Color, Engine::Color> GetFillBarColors(
        std::int64_t playerScore, std::int64_t opponentScore) const;
    virtual std::int64_t GetMaxScore() const = 0;
    virtual float GetFillPercent(std::int64_t score, std::int64_t maxScore, bool isPlayer) const;
    virtual Engine::Color GetBarColorForScore(std::int64_t score,
                                              std::int64_t otherScore) const = 0;
    virtual Engine::Handle<UI::KVTCountdownView> CreateCountdownView() = 0;

protected:
    // The game's alias for players without a nickname, and the leaderboards'
    // nickname sanitizer (the text unchanged by default).
    virtual std::string AnonymousAlias() const { return {}; }
    virtual std::string SanitizeNickname(const std::string& name) const { return name; }
    // Hides the table's events-hub button while a bar is shown.
    virtual void HideEventsHubButton() {}
};

}  // namespace KVT::Multiplayer
