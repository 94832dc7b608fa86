#pragma once
// A scripted deal stored as a document: the friendly card codes of the
// hands, the up-card and the first cards of the stock, with the seat count
// and the dealer. Unknown members are ignored; a member of the wrong type
// refuses the document.
//
//   {"numberOfPlayers": 2, "dealerIndex": 1,
//    "playerHand": "AS 2S 3S ...", "rivalOneBotHand": "...",
//    "upCard": "KD", "drawQueue": "QC JC"}
#include <optional>
#include <string>

#include "game/controller/deals/RummyDealScriptableObject.h"

namespace Rummy::Controller {

// None, with the reason, when the file cannot be read or is not such a document.
std::optional<RummyDealScriptableObject> LoadScriptedDealFile(const std::string& path,
                                                              std::string* error);
std::optional<RummyDealScriptableObject> ParseScriptedDeal(const std::string& text,
                                                           std::string* error);

}  // namespace Rummy::Controller
