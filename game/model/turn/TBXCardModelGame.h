#pragma once
// The game of card games: each new round is dealt the round input's deck.
#include <optional>
#include <string_view>

#include "game/model/turn/TBXBaseModelGame.h"
#include "game/model/turn/TBXICardModelCard.h"

namespace TBX::Model {

template <typename TGameInput, typename TRoundInput, typename TRules, typename TParticipant,
          typename TRound, typename TPhase, typename TMoveInput, typename TResult,
          TBXICardModelCardList TCardList>
class TBXCardModelGame : public TBXBaseModelGame<TGameInput, TRoundInput, TRules, TParticipant,
                                                 TRound, TPhase, TMoveInput, TResult> {
    using Base = TBXBaseModelGame<TGameInput, TRoundInput, TRules, TParticipant, TRound, TPhase,
                                  TMoveInput, TResult>;

public:
    // A card round needs its deck: a round input without one is refused
    // before anything changes.
    void StartNewRound(std::shared_ptr<TBXIModelRoundInput> rawRoundInput) override {
        if (auto typed = std::dynamic_pointer_cast<TRoundInput>(rawRoundInput);
            typed && !typed->deck) {
            throw std::invalid_argument("StartNewRound needs a round input with a deck");
        }
        Base::StartNewRound(std::move(rawRoundInput));
    }

    // The cards that may be played now; nothing without a round or after it.
    std::optional<TCardList> GetAllPlayableCards() const {
        TRound* round = this->currentRound();
        if (round == nullptr || round->IsRoundOver()) return std::nullopt;
        return round->GetAllPlayableCards();
    }

    void LogCards(std::string_view, const TCardList&, bool) const {}

protected:
    void OnRoundDidStart(TRoundInput& input) override {
        this->currentRound()->DealCards(*input.deck);
    }
};

}  // namespace TBX::Model
