#pragma once
// The hints drawn on the table: a glowing outline around a card, a lay-off
// place or a whole pile, and the move hint, in which glowing copies of cards
// travel from where they lie to where the hint would play them. The copies
// come from the hint base's pool and animate with its fade and move tweens;
// the base's cleanup takes them all back, and `ForgetGlows` then forgets which
// card or pile had one. A new layout of the table clears every hint, since
// the copies would no longer lie over their cards.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/table/RummyHintGlowArt.h"

namespace KVT::Common {
class KVTCard;
}
namespace KVT::Hints {
class KVTHintCard;
class KVTHintManager;
}  // namespace KVT::Hints

namespace Rummy::Table {

class RummyPlayfield;

class RummyHintGlows {
public:
    using KVTCard = KVT::Common::KVTCard;
    using KVTHintCard = KVT::Hints::KVTHintCard;

    static constexpr float FADE_IN_TIME = 0.25f;
    static constexpr float MOVE_TIME = 0.575f;
    static constexpr float WAIT_TIME = 4.0f;
    static constexpr float FADE_OUT_TIME = 0.25f;
    static constexpr float LAYOFF_X_SCALE = 1.05f;
    static constexpr float LAYOFF_Y_SCALE = 1.06f;
    static constexpr float LAYOFF_Z_OFFSET = 0.01f;
    // How much nearer than its card a card's glow lies (the cards of a hand
    // or a meld lie 0.1 apart).
    static constexpr float GLOW_NEARER = 0.01f;
    // Travelling copies draw over every table card whatever their depth.
    static constexpr int MOVING_COPY_ORDER = 100;

    RummyHintGlows(RummyPlayfield& table, KVT::Hints::KVTHintManager& hints,
                   RummyHintGlowArt art = RummyHintGlowArt::Make());
    ~RummyHintGlows();
    RummyHintGlows(const RummyHintGlows&) = delete;
    RummyHintGlows& operator=(const RummyHintGlows&) = delete;

    // One glow per card; with hideWhenDone each fades out after the wait.
    void ShowHintTweeners(const Model::RummyCardList& cards, bool hideWhenDone, bool isLayoff,
                          Engine::Color overrideColor = Engine::Color(1, 1, 1, 1),
                          float positionXOffset = 0.0f);
    // A card that glows already only takes the glow material again.
    void ShowHintTweener(KVTCard& card, bool hideWhenDone, Engine::Color overrideColor,
                         float positionXOffset, bool isLayoff);
    // A pile that glows already is left as it is.
    void ShowStackTweener(int stackIdx, bool hideWhenDone);
    // Copies of the cards travel to the given card slots of the destination
    // (an empty meld place stands for the next meld place that starts a
    // column); with a mismatched slot list they glow in place and fade.
    void ShowMoveHintTweeners(const Model::RummyCardList& cards, int destinationStack,
                              const std::vector<int>& destinationIndeces);
    // A glowing copy lying exactly over the card, under the deck.
    KVTHintCard& GetHintCardToMove(KVTCard& card);
    // The move hint's destination for the given one.
    int ResolveMoveDestination(int destinationStack) const;
    void ForgetGlows();
    // Lowers the person's hand cards raised for a hint (other reasons stay).
    void LowerHintRaisedHandCards();

    // The glow copies made for cards and piles (for tests and the input).
    const KVTHintCard* CardGlow(const KVTCard& card) const;
    const KVTHintCard* StackGlow(int stackIdx) const;
    const RummyHintGlowArt& art() const { return art_; }

private:
    KVTCard* TemplateCard(KVTCard& fallback) const;
    void OnTableLaidOut();

    RummyPlayfield& table_;
    KVT::Hints::KVTHintManager& hints_;
    RummyHintGlowArt art_;
    std::unordered_map<const KVTCard*, Engine::Handle<KVTHintCard>> cachedHintTweeners_;
    std::unordered_map<int, Engine::Handle<KVTHintCard>> cachedHintStackTweeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Rummy::Table
