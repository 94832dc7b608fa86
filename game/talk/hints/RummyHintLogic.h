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
    virtual Config GetDiscardHint(const Model::RummyCard& card);
    virtual Config GetLayoffCardHint(const Model::RummyCard& card, int stack, int indexInStack);
    virtual Config GetJokerSwapCardHint(const Model::RummyCard& card, int stack, int indexInStack);
    virtual Config GetGoingOutHint(const Model::RummyModelGoOutPrediction& goOutInputs);
    virtual Config GetPlayMeldHint(const Model::RummyCardList& meld, int stack);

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
    bool TryShowOpponentHintMeld(int seat, bool isNewMeld);
    bool TryShowInvalidDrawHint();
    bool TryShowFTUEGenericAppUserTurnHint(int seat, int phase);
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
};

}  // namespace Rummy::Talk
