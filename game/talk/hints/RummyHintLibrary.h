#pragma once
// Every text the Rummy hints show: one entry per role in the hint logic,
// each naming a text of the game key set; tutorial entries also carry the id
// under which the hint is remembered as shown and the completed rounds the
// player needs first. Read from its JSON asset; a bad asset is refused whole
// (the error names the file and the path) and the built-in entries serve.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Rummy::Talk {

struct RummyHint {
    std::string hintText;  // the game key's name
    virtual ~RummyHint() = default;
    // The text in the current language (empty for an unknown key).
    std::string localizedText() const;
    // The text with {0}, {1} filled.
    std::string Format(const std::vector<std::string>& values) const;
};

struct RummyFTUEHint : RummyHint {
    // Empty: not tracked (shown any number of times, not counted).
    std::string ID;
    std::int32_t minRoundsRequired = 0;
};

class RummyHintLibrary {
public:
    RummyHint playMeld, layoff, swapJoker;
    RummyFTUEHint completeARun, completeASet, discardForTheFirstTime, drawForTheFirstTime,
        discardDisconnectedCards, discardDuplicatedCards, jokerInHand, firstMeld, firstOpponentMeld,
        opponentHasOneCard, opponentTakesPlayerDiscardedCard, firstPossibleJokerSwap,
        secondPossibleJokerSwap, jokerSwapExplanation, firstLayoff, secondLayoff,
        goOutViaSingleMeld, firstInvalidDraw, multipleTurnsHoldingUnplayedMeld,
        picksUpUselessDiscardPile, betterMeldCanBeMadeWithDrawnCardDueToJoker;
    RummyHint discardWrongPhase, drawWrongPhase, discardDiscardCardDrawnThisTurn,
        layoffAmbiguousLayoff, layoffAmbiguousJokerSwap, discardHoldingStolenJoker,
        noMovesAvailableHoldingStoleJoker, layoffNotYetAvailable, clickTheGoOutButton,
        clickTheRummyButton, playSwappedJoker, takeCard, draw, discard, playPhaseSuggestJokerSwap,
        playPhaseSuggestPlayMeld, playPhaseSuggestLayoff, playPhaseSuggestGoOut, reorganizeHandSet,
        reorganizeHandRun;

    // The built-in entries (the same keys as the asset's).
    static RummyHintLibrary Default();
    // Empty when taken; otherwise the error, and `library` unchanged.
    static std::string Read(const nlohmann::json& doc, std::string_view fileName,
                            RummyHintLibrary& library);
    static RummyHintLibrary LoadOrDefault(const std::string& path);
    // Every entry by its name, in declaration order.
    std::vector<std::pair<std::string_view, const RummyHint*>> Entries() const;
};

}  // namespace Rummy::Talk
