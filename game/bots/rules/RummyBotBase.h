#pragma once
// The base of every computer player of a seat. A strategy answers four
// questions (search the stock, take the discard, play on the table, which
// card to discard); the base asks the one the round is waiting for and turns
// the answer into the model input, builds the hint list of the person's
// hidden hint bot, keeps the bot's identity and the reason for its last
// decision, and saves that identity.
//
// The base never hands the round an input that the round would refuse: such
// an input is logged and replaced by a legal move of the awaited phase (a
// draw of the stock's top, or the discard of the first playable card). Nor
// does it discard a joker taken from the table this turn while any other
// card can go, or discard at all while holding one that the table can take.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "game/bots/data/RummyBotParameters.h"
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/turn/TBXIModelBot.h"

namespace Rummy::Model {
class RummyModelGame;
class RummyModelInput;
class RummyModelRound;
class RummyModelStack;
}  // namespace Rummy::Model

namespace Rummy::Bots {

class RummyBotDefinition;
class RummyBotParametersLookupObject;

class RummyBotBase : public KVT::Common::KVTISaveable, public TBX::Model::TBXIModelBot {
public:
    using InputPtr = std::shared_ptr<Model::RummyModelInput>;

    static constexpr std::string_view UNIQUE_ID_KEY = "UniqueID";
    static constexpr std::string_view BOT_NAME_KEY = "ParamsBotName";
    // The bots' names for the card vocabulary's ranks and suits.
    static constexpr int RANK_ACE = Model::RummyCard::RANK_ACE_LOW;
    static constexpr int RANK_2 = Model::RummyCard::RANK_2;
    static constexpr int RANK_3 = Model::RummyCard::RANK_3;
    static constexpr int RANK_4 = Model::RummyCard::RANK_4;
    static constexpr int RANK_5 = Model::RummyCard::RANK_5;
    static constexpr int RANK_6 = Model::RummyCard::RANK_6;
    static constexpr int RANK_7 = Model::RummyCard::RANK_7;
    static constexpr int RANK_8 = Model::RummyCard::RANK_8;
    static constexpr int RANK_9 = Model::RummyCard::RANK_9;
    static constexpr int RANK_10 = Model::RummyCard::RANK_10;
    static constexpr int RANK_JACK = Model::RummyCard::RANK_JACK;
    static constexpr int RANK_QUEEN = Model::RummyCard::RANK_QUEEN;
    static constexpr int RANK_KING = Model::RummyCard::RANK_KING;
    static constexpr int RANK_ACE_HIGH = Model::RummyCard::RANK_ACE_HIGH;
    static constexpr int SPADES = Model::RummyCard::SUIT_SPADES;
    static constexpr int DIAMONDS = Model::RummyCard::SUIT_DIAMONDS;
    static constexpr int CLUBS = Model::RummyCard::SUIT_CLUBS;
    static constexpr int HEARTS = Model::RummyCard::SUIT_HEARTS;

    RummyBotBase() = default;
    explicit RummyBotBase(std::string name) : botParams(std::move(name)) {}
    ~RummyBotBase() override = default;

    // Prepares the bot for a newly dealt round; nothing in the base.
    virtual void Reset() {}
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    // The seat's next input in whatever phase the round waits for; none
    // without a current round or when no input is possible. With a deep copy
    // the strategy works on a copy of the model (the real model when no copy
    // can be made, with an error logged); without one, strategy steps that
    // change the model for a moment act on the model given.
    virtual InputPtr DecideMove(Model::RummyModelGame& model, bool useDeepCopy);
    // The decision first, then, for a table play, the other table plays of
    // the active hand that the hint display may show.
    virtual std::optional<std::vector<InputPtr>> GetHintMovesForState(Model::RummyModelGame& model,
                                                                      bool useDeepCopy);

    // The four strategy decisions.
    virtual std::optional<Model::RummyCard> DecideWhetherToSearchTheDeck(
        Model::RummyModelGame& model) = 0;
    virtual bool DecideWhetherToDrawTheDiscard(Model::RummyModelGame& model) = 0;
    // Cards to play to the table with their target stack and position; none
    // (stack and position -1) for no table play.
    virtual std::optional<Model::RummyCardList> DecideWhetherToPlaceAMeld(
        Model::RummyModelGame& model, int& stackIdx, int& cardPosition) = 0;
    virtual std::optional<Model::RummyCard> DecideWhichCardToDiscard(
        Model::RummyModelGame& model) = 0;

    // A move of one card (or of the cards) from one stack to another; none
    // when the card, the list (or an empty list) or a stack is missing.
    static InputPtr CreateCardDecision(const std::optional<Model::RummyCard>& card,
                                       const Model::RummyModelStack* from,
                                       const Model::RummyModelStack* to);
    static InputPtr CreateCardDecision(const std::optional<Model::RummyCardList>& cards,
                                       const Model::RummyModelStack* from,
                                       const Model::RummyModelStack* to);
    static InputPtr CreateCardsDecision(const std::optional<Model::RummyCardList>& cards,
                                        const Model::RummyModelStack* from,
                                        const Model::RummyModelStack* to);
    // A table play: the cards from the stack to the table stack and position.
    static InputPtr CreateTableDecision(const std::optional<Model::RummyCardList>& cards,
                                        const Model::RummyModelStack* from, int toStackIdx,
                                        int cardPosition);

    // The definition's unique id and a copy of its parameters (sharing the
    // rule table).
    void SetDefinition(const RummyBotDefinition& definition);
    void SetParameters(const RummyBotParameters& parameters);
    void SetUniqueID(std::int32_t id) { uniqueId = id; }
    std::int32_t GetUniqueID() const { return uniqueId; }
    void SetBotName(std::string name) { botParams.botName = std::move(name); }
    const std::string& GetBotParamsName() const { return botParams.botName; }

    // The reason of the last decision, wrapped: 10 words a line, 15 when
    // there are more than 20; each word ends with a space or a line break.
    // Empty before any decision.
    std::string GetReasonForLastPlay() const;

    // Where a loaded bot finds its parameter set by name (the game
    // controller's lookup of all sets). Without it a load keeps the
    // parameters the bot has.
    void SetParametersLookup(std::shared_ptr<const RummyBotParametersLookupObject> lookup) {
        parametersLookup_ = std::move(lookup);
    }

    std::int32_t uniqueId = 0;
    RummyBotParameters botParams;
    std::string reasonForPlay;
    std::string extraContextForPlay;

    // A table play for a joker that the active seat took from the table this
    // turn: a lay-off, else a new meld of the hand that holds it. None when
    // no such joker is held or the table has no place for one.
    struct TablePlay {
        Model::RummyCardList cards;
        int stackIdx = -1;
        int cardPosition = -1;
        Model::RummyCard joker;
        bool layoff = false;
    };
    static std::optional<TablePlay> FindStolenJokerPlay(const Model::RummyModelRound& round);
    // Whether the strategy would play cards to a table meld stack now. It
    // plans on a copy of the model, so asking leaves the round as it is.
    bool WouldPlaceATableMeld(Model::RummyModelGame& model);

protected:
    // Appends the text and a space to the extra context.
    void AppendContext(std::string_view text);

private:
    InputPtr DecideInputForWaitingPhase(Model::RummyModelGame& model);
    // A legal input of the awaited phase, for when the strategy's input is
    // refused; none when the phase allows none.
    InputPtr LegalFallbackInput(Model::RummyModelRound& round) const;
    // Replaces the discard of a joker stolen this turn by another legal card,
    // when there is one.
    InputPtr AvoidStolenJokerDiscard(Model::RummyModelRound& round, InputPtr input) const;
    // A table play of a joker taken this turn that the strategy left in the
    // hand, when the table has a place for it: the seat must not end its turn
    // holding it while it can be played.
    InputPtr PlaceStolenJoker(Model::RummyModelRound& round) const;
    // The round refuses this discard; it is caught here without asking the
    // round, which would report it.
    static bool DiscardsTheCardTakenThisTurn(const Model::RummyModelRound& round,
                                             const Model::RummyModelInput& input);

    std::shared_ptr<const RummyBotParametersLookupObject> parametersLookup_;
};

}  // namespace Rummy::Bots
