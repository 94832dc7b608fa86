#pragma once
// The table's part of the scoring presentation around another stage (the
// scoring view): the losers' hands fade from the table and come back face up
// in a row beside their avatars (where the view puts each place), the piles
// and melds fade and slide off the sides (the stock's draw counter with
// them), then the table's cards and the in-game HUD hide; at the end every
// card of the deck is white and opaque again at the table's card scale, in
// its place and hidden, and the HUD shows the new scores. Everything else
// passes on.
#include <map>

#include "game/results/RummyScoringStage.h"

namespace KVT::Common {
class KVTCard;
}
namespace Rummy::Table {
class RummyHUDManager;
class RummyPlayfield;
class RummyScoringHandCardStack;
}  // namespace Rummy::Table

namespace Rummy::Results {

class RummyScoringTableStage : public RummyScoringStage {
public:
    // The stack indices of the table: hands 0 to 3, stock 4, discard pile 5,
    // melds 6 to 25.
    static constexpr int kDrawPile = 4;
    static constexpr int kDiscardPile = 5;
    static constexpr int kFirstMeld = 6;
    static constexpr int kLastMeld = 25;

    // The HUD may be absent.
    RummyScoringTableStage(Table::RummyPlayfield& playfield, Table::RummyHUDManager* hud,
                           RummyScoringStage& view);

    // The shrinking step of a loser's card scale while its row is too wide.
    static constexpr float kScaleStep = 0.05f;

    int LoserPlaceCount() const override { return view_.LoserPlaceCount(); }
    void StepBegan(std::string_view step) override { view_.StepBegan(step); }
    void PlaySound(std::string_view hook, int index) override { view_.PlaySound(hook, index); }
    void ShowWinner(int seat, bool humanWon, const std::string& text) override {
        view_.ShowWinner(seat, humanWon, text);
    }
    void FadeOutTableHand(int place, int seat, Sequence& sequence, float duration,
                          float delay) override;
    float SetUpLoserHand(int place, int seat) override;
    bool TryGetLoserHandPlace(int place, LoserHandPlace& out) override {
        return view_.TryGetLoserHandPlace(place, out);
    }
    void PositionLoser(int place, int seat, float scale, const std::string& points) override;
    void SetEntranceVisible(bool rummy, bool visible) override {
        view_.SetEntranceVisible(rummy, visible);
    }
    void SlideTableAway(Sequence& sequence, float duration, float delay, Easing easing) override;
    void HideTable() override;
    void EnterView(bool humanWon) override { view_.EnterView(humanWon); }
    void RevealLoser(int place, Sequence& sequence, float duration, float delay) override;
    void PlayScoreIncrease() override { view_.PlayScoreIncrease(); }
    void SetWinnerScoreText(const std::string& text) override { view_.SetWinnerScoreText(text); }
    void FlyToWinner(int place, Sequence& sequence, float duration, float delay,
                     Easing easing) override {
        view_.FlyToWinner(place, sequence, duration, delay, easing);
    }
    void SetBonusVisible(bool visible) override { view_.SetBonusVisible(visible); }
    void DismissBanterBubbles() override { view_.DismissBanterBubbles(); }
    bool TryGetBubbleTarget(bool isWinner, int place, Engine::Vector2& anchoredPosition) override {
        return view_.TryGetBubbleTarget(isWinner, place, anchoredPosition);
    }
    void ExitView(Sequence& sequence, float fadeDuration, float fadeDelay) override;
    void CleanUp(bool cancelled) override;

private:
    // The card and its shadow fade in or out (IOSEaseInOut), set to the
    // start colour at once.
    // The x beyond the camera's right or left edge by a card's width.
    float GetOffscreenHorizontalScreenSpaceXPosition(bool rightSide) const;
    void GetFadeTweener(KVT::Common::KVTCard& card, Sequence& sequence, float duration, float delay,
                        bool fadeIn);
    void FadeOut(KVT::Common::KVTCard& card, Sequence& sequence, float duration, float delay) {
        GetFadeTweener(card, sequence, duration, delay, false);
    }
    Table::RummyScoringHandCardStack* ScoringHandAt(int place) const;
    void Slide(KVT::Common::KVTCard& card, Sequence& sequence, float toX, float duration,
               Easing easing);

    Table::RummyPlayfield& playfield_;
    Table::RummyHUDManager* hud_;
    RummyScoringStage& view_;
    // Loser place to seat, for the places whose hands were set up.
    std::map<int, int> seats_;
};

}  // namespace Rummy::Results
