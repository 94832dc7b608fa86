#pragma once
// Reads a deal document of the winning-deals service, in either of its two
// forms: a property list (keys followed by values, leaderboards as arrays of
// four-value arrays) or a deal element (values as named elements,
// leaderboards as sections of "i" entries). A document without an id, a card
// order or a solution gives none; a bad node is logged and passed over.
// Oversized or deeply nested documents are refused.
#include <cstddef>
#include <memory>
#include <string_view>

#include "game/base/data/services/KVTWinDealParserResult.h"

namespace pugi {
class xml_node;
}

namespace KVT::WinningDeals {

using Common::KVTWinDealParserResult;

class KVTWinDealParser {
public:
    static constexpr std::string_view GAME_ID_KEY = "id";
    static constexpr std::string_view DECK_KEY = "deck";
    static constexpr std::string_view LAYOUT_KEY = "layout";
    static constexpr std::string_view SOLUTION_KEY = "solution";
    static constexpr std::string_view BEST_SCORES_KEY = "scores";
    static constexpr std::string_view BEST_MOVES_KEY = "bestmoves";
    static constexpr std::string_view BEST_FIRST_PLAYS_KEY = "firstplayscores";
    // Documents from outside are refused above these (a deal with full
    // leaderboards is a few kilobytes, nested five deep).
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 1 << 20;
    static constexpr int MAX_ELEMENT_DEPTH = 32;

    virtual ~KVTWinDealParser() = default;

    // None for an unreadable document or one without id, deck or solution.
    std::unique_ptr<KVTWinDealParserResult> ParseXml(std::string_view document);
    virtual std::unique_ptr<KVTWinDealParserResult> CreateWinDealParserResult() {
        return std::make_unique<KVTWinDealParserResult>();
    }
};

}  // namespace KVT::WinningDeals
