#pragma once
// Turns the hint bot's suggestions into hints: each suggested input becomes a
// hint configuration (a library text, cards, where they go), shown through
// the hint manager. This base is the Hint button's logic (moving copies of
// the cards, several in sequence); the tutorial and idle logics replace its
// conversions and its way of showing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyModelGoOutPrediction.h"

namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::Talk {

class RummyHintManager;
class RummyHintLibrary;
struct RummyHint;

class RummyHintLogic {
public:
    struct RummyHintConfig {
        const RummyHint* hintDefinition = nullptr;
        std::string textToDisplay;
        bool highlightHintButton = false;
        std::optional<Model::RummyCardList> cardsToHighlight;
        std::function<void()> onHintShownCB;
        bool playAudioOnHintShown = false;
        // A move hint: where the cards go (-1: not a move hint).
        int destinationStack = -1;
        std::vector<int> destinationIndeces;
        bool IsMoveHint() const { return destinationStack >= 0; }
    };
    using Config = std::optional<RummyHintConfig>;

    explicit RummyHintLogic(RummyHintManager& manager);
    virtual ~RummyHintLogic() = default;

    bool TryShowBestHint(bool resultOfUserInput, bool considerFirstMoveOnly);
    std::optional<std::vector<RummyHintConfig>> GetBestBotMoveHints(bool considerFirstMoveOnly);

    virtual void ShowHintForConfig(const RummyHintConfig& config);
    virtual void ShowMultiHintForConfigs(const std::vector<RummyHintConfig>& configs,
                                         std::size_t index);
    virtual Config GetTakeDiscardHint(const Model::RummyCard& discard);
    virtual Config GetDrawCardHint(const Model::RummyCard& draw);
    // The joker won by a swap this turn, played in its hand meld or laid off;
    // none here.
    virtual Config GetPlaySwappedJokerHint(const Model::RummyCardList&, int) {
        return std::nullopt;
    }
    virtual Config GetLayoffSwappedJokerHint(const Model::RummyCard&, int, int) {
        return std::nullopt;
    }
    virtual Config GetDiscardHint(const Model::RummyCard& card);
    virtual Config GetLayoffCardHint(const Model::RummyCard& card, int stack, int indexInStack);
    virtual Config GetJokerSwapCardHint(const Model::RummyCard& card, int stack, int indexInStack);
    virtual Config GetGoingOutHint(const Model::RummyModelGoOutPrediction& goOutInputs);
    // The hand rearranged into that meld (a run's common suit or a set's
    // common rank); none here.
    virtual Config GetRearrangeHandHint(const Model::RummyCardList&, bool, int) {
        return std::nullopt;
    }
    virtual Config GetPlayMeldHint(const Model::RummyCardList& meld, int stack);
    // A hint for the person's own draw; none in this game.
    virtual Config GetPlayerHintMoveDraw(int /*seat*/, const Model::RummyCard& /*card*/,
                                         bool /*fromDiscard*/) {
        return std::nullopt;
    }

    // The person's turn when the hint was not asked for: the rearrangement
    // of a hand sorted by hand into no meld, else the swapped joker to play.
    Config GetAppUserIdleHintSpecialCaseHint();
    // Re-sorts a hand the person arranged by hand, showing no meld although
    // it holds some, into its best melds followed by its deadwood.
    bool TrySortManuallySortedHandIntoOptimalArrangement();

    static std::optional<Model::RummyCard> GetFirstNonJoker(const Model::RummyCardList& meld);
    // The text with the meld's rank (a set) or suit symbol (a run); none for
    // a meld of jokers only.
    std::optional<std::string> GetMeldValueText(const Model::RummyCardList& meld,
                                                const RummyHint& hint) const;

protected:
    static RummyHintConfig MakeConfig(const RummyHint& hint, std::string text,
                                      std::optional<Model::RummyCardList> cards);
    static RummyHintConfig MakeMove(const RummyHint& hint, std::string text,
                                    Model::RummyCardList cards, int stack,
                                    std::vector<int> indexes);
    Controller::RummyGameLogic& gl() const;
    const RummyHintLibrary& library() const;
    RummyHintManager& manager;
};

// The tutorial's conversions, shown through the tutorial gate with glows in
// place.
class RummyFTUEHintLogic : public RummyHintLogic {
public:
    using RummyHintLogic::RummyHintLogic;
    void ShowHintForConfig(const RummyHintConfig& config) override;
    Config GetTakeDiscardHint(const Model::RummyCard& discard) override;
    Config GetDrawCardHint(const Model::RummyCard& draw) override;
    Config GetDiscardHint(const Model::RummyCard& card) override;
    Config GetLayoffCardHint(const Model::RummyCard& card, int stack, int indexInStack) override;
    Config GetJokerSwapCardHint(const Model::RummyCard& card, int stack, int indexInStack) override;
    Config GetGoingOutHint(const Model::RummyModelGoOutPrediction& goOutInputs) override;
    Config GetPlayMeldHint(const Model::RummyCardList& meld, int stack) override;

    bool TryShowAppUserTurnHints(int seat, int phase);
    bool TryShowOpponentHintMoveDraw(int seat, const Model::RummyCard& card, bool fromDiscard);
    // Shows the hint for the person's own draw, when there is one.
    bool TryShowPlayerHintMoveDraw(int seat, const Model::RummyCard& card, bool fromDiscard);
    bool TryShowOpponentHintMeld(int seat, bool isNewMeld);
    bool TryShowInvalidDrawHint();
    // The go-out conversion, shown when it gives a hint.
    bool TryShowGoOutHints(const Model::RummyModelGoOutPrediction& prediction);
    bool TryShowFTUEGenericAppUserTurnHint(int seat, int phase);
    // The joker in the active hand glows with the meld it is in, or the one
    // it could join, or alone; false without a joker.
    bool CanShowFirstJokerInHandHint();
    Config GetHasBeenHoldingMeldMultipleTurnsHint(const Model::RummyCardList& meld) const;
    Config GetInvalidDrawHint() const;
    // The seat after the person took the discard (not the dealt up-card).
    Config GetOpponentHintMoveDraw(int seat, const Model::RummyCard& card, bool fromDiscard) const;
    // An opponent's new meld (not a lay-off).
    Config GetOpponentHintMeld(int seat, bool isNewMeld) const;
    // The card taken from the discard pile this turn connects to nothing and
    // has no place on the table.
    bool PicksUpUselessDiscard(const Model::RummyCard& drawn) const;
    // A joker made the drawn card useful: some hand meld holds both, and the
    // best arrangement of the other cards finds the card no place.
    bool BetterMeldWithDrawnCardDueToJoker(const Model::RummyCard& drawn) const;
    bool HasBeenHoldingMeldMultipleTurns(Model::RummyCardList& meld) const;
};

// The reminder after the person has been idle: play-phase texts, glows in
// place, never a sequence.
class RummyIdleHintLogic : public RummyHintLogic {
public:
    using RummyHintLogic::RummyHintLogic;
    void ShowHintForConfig(const RummyHintConfig& config) override;
    Config GetLayoffCardHint(const Model::RummyCard& card, int stack, int indexInStack) override;
    Config GetJokerSwapCardHint(const Model::RummyCard& card, int stack, int indexInStack) override;
    Config GetGoingOutHint(const Model::RummyModelGoOutPrediction& goOutInputs) override;
    Config GetPlayMeldHint(const Model::RummyCardList& meld, int stack) override;
    Config GetPlaySwappedJokerHint(const Model::RummyCardList& meld, int stack) override;
    Config GetLayoffSwappedJokerHint(const Model::RummyCard& card, int stack,
                                     int indexInStack) override;
    Config GetRearrangeHandHint(const Model::RummyCardList& meld, bool isRun,
                                int commonRankOrSuit) override;
};

}  // namespace Rummy::Talk
