#pragma once
// One round's deal of Rummy: the order of every card of the table deck (or of
// a scripted order), the seed that shuffled it, its kind and its marks (bots
// difficulty, leagues, leagues introduction). The round input turns its order
// into the model's deck. Also the friendly card-code texts of scripted deals:
// the expected cards of a set of rules and the building of a scripted order.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/data/KVTDealBase.h"
#include "game/controller/services/RummyUserSettings.h"
#include "game/model/rummy/RummyModelRules.h"

namespace Rummy::Controller {

class RummyDeal : public KVT::Common::KVTDealBase {
public:
    using BotsDifficulty = RummyUserSettings::BotsDifficulty;
    // Shuffles friendly codes in place; the scripted order's free cards.
    using CodeShuffle = std::function<void(std::vector<std::string>&)>;

    static constexpr std::string_view BOTS_DIFFICULTY_KEY = "botsDifficulty";
    static constexpr std::string_view HAS_WON_THIS_DEAL_KEY = "hasWonThisDeal";
    static constexpr std::string_view IS_LEAGUES_DEAL = "isLeaguesDeal";
    static constexpr std::string_view IS_LEAGUES_FTUE_DEAL = "isLeaguesFTUEDeal";
    static constexpr std::int32_t RUMMY_LAYOUT_ID = 1;
    // The table deck: two copies of the four suits and of the joker suit.
    static constexpr std::size_t MAX_TABLE_DECK_CARDS = 130;
    static constexpr std::string_view ALL_CARDS_1_DECK_STRING =
        "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS KD QD JD TD 9D 8D 7D 6D 5D 4D 3D 2D AD KC QC JC TC "
        "9C 8C 7C 6C 5C 4C 3C 2C AC KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH";

    // Type Invalid, layout 1, not a leagues deal.
    explicit RummyDeal(const KVT::Card::KVTIDeck* tableDeck = nullptr);
    RummyDeal(Type argType, KVT::System::DateTime argDate, bool leagues,
              const KVT::Card::KVTIDeck* tableDeck);
    RummyDeal(Type argType, KVT::System::DateTime argDate, std::int32_t argLayoutId, bool leagues,
              const KVT::Card::KVTIDeck* tableDeck);

    static std::shared_ptr<RummyDeal> CreateRandomDeal(std::int32_t seed, BotsDifficulty difficulty,
                                                       const KVT::Card::KVTIDeck* tableDeck);
    static std::shared_ptr<RummyDeal> CreateLeaguesDeal(std::int32_t seed,
                                                        BotsDifficulty difficulty,
                                                        const KVT::Card::KVTIDeck* tableDeck);
    // A leagues introduction deal read from the encoded order. An order that
    // is not exactly the cards the rules deal (a wrong count, a code that
    // names no card of the rules, more copies of a card than the decks hold)
    // is logged as an exception report and replaced by a clock-seeded shuffle
    // of the table deck with the same kind and marks.
    static std::shared_ptr<RummyDeal> CreateLeaguesFTUEDeal(const Model::RummyModelRules& rules,
                                                            std::string_view encodedOrder,
                                                            BotsDifficulty difficulty,
                                                            const KVT::Card::KVTIDeck* tableDeck);
    // The decks and jokers are not used: the model keeps the cards its rules use.
    static std::shared_ptr<RummyDeal> CreateSeedDeal(Type argType, std::int32_t seed,
                                                     BotsDifficulty difficulty, bool leagues,
                                                     std::int32_t decks, std::int32_t jokers,
                                                     const KVT::Card::KVTIDeck* tableDeck);
    static std::shared_ptr<RummyDeal> CreateOnlineDeal(std::int32_t seed, BotsDifficulty difficulty,
                                                       const KVT::Card::KVTIDeck* tableDeck);

    // At most 130 entries of the table deck in its own order, shuffled by the seed.
    void CreateRandomShuffle(std::int32_t seed) override;
    using KVTDealBase::CreateRandomShuffle;
    // The order read from the encoded text (blanks ignored). An odd text or a
    // character that names no rank or suit is logged and leaves the order empty.
    bool LoadEncodedDealOrder(std::string_view encodedOrder) override;
    // Jokers (suit 5) encode without complaint.
    void AppendEncodedEntry(const CardRankSuit& entry, std::string& out) const override;
    bool SupportsLeaguesPoints() const { return isLeaguesDeal || type == Type::OnlineGame; }
    std::string GetAnalyticsNameForLayout() const override { return "Rummy"; }
    const KVT::Card::KVTIDeck* GetDeck() const override { return tableDeck_; }
    void SetDeck(const KVT::Card::KVTIDeck* tableDeck) { tableDeck_ = tableDeck; }
    std::vector<KVT::Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    // Friendly codes of every card the rules deal: the 52 of each deck, then
    // per deck the jokers AT, 2T, ... (at most 13).
    static std::vector<std::string> GetExpectedCardsInDeal(const Model::RummyModelRules& rules);
    // The expected cards less one occurrence of each (upper-cased) code of
    // the hands, the up-card and the draw cards; expected order kept.
    static std::vector<std::string> GetRemainingCardsNotAlreadyUsed(
        const Model::RummyModelRules& rules, const std::vector<std::vector<std::string>>& hands,
        std::string_view upCard, const std::vector<std::string>& drawCards);
    // The friendly order text of a scripted deal: the hands seat by seat, the
    // up-card, the draw queue, then the free cards in shuffled order. Empty
    // (after an exception report) when the free cards run out.
    static std::string CreateDealOrderStringFromSpecifiedCards(
        const Model::RummyModelRules& rules, std::vector<std::vector<std::string>> hands,
        std::string_view upCard, const std::vector<std::string>* drawCards,
        const CodeShuffle& shuffle);
    // Blanks removed, each pair of characters appended as one entry; false
    // (nothing appended) for a text of odd length.
    static bool Rummy_LoadEncodedDealOrderIntoList(std::string_view encodedOrder,
                                                   std::vector<CardRankSuit>& list);
    // Whether the order holds exactly the cards that the rules deal.
    static bool IsOrderExactlyTheDealtCards(const std::vector<CardRankSuit>& order,
                                            const Model::RummyModelRules& rules);
    // The shuffle of free cards when none is given: the unseeded list shuffle.
    static void UnseededCodeShuffle(std::vector<std::string>& codes);

    BotsDifficulty botsDifficulty = BotsDifficulty::Normal;
    bool hasWonThisDeal = false;
    bool isLeaguesDeal = false;
    bool isLeaguesFTUEDeal = false;

private:
    const KVT::Card::KVTIDeck* tableDeck_ = nullptr;
};

}  // namespace Rummy::Controller
