/*
 * Builds one-line texts from a game's logic without changing it. The fingerprint fills two strings
 * in one walk over the round: `out`, which is returned, and `hidden`, which leaves the function
 * only through a keyed digest. The order of the walk is the format, so changing it makes the same
 * game differ from a text written earlier.
 */
#include "app/play/RummyGameFingerprint.h"

#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crypto/KVTCrypto.h"

namespace Rummy::App {

namespace {

void AppendCards(std::string& out, const Model::RummyCardList& cards) {
    for (const auto& card : cards) out += card.ToString();
}

// Null players are skipped without a placeholder, and each total is closed by a comma: 120 and 85
// give " t120,85,".
std::string Totals(const Controller::RummyGameLogic& logic) {
    std::string out = " t";
    for (const auto& p : logic.GetPlayers())
        if (p) out += std::to_string(p->GetTotalScore()) + ",";
    return out;
}

}  // namespace

std::string GameFingerprint(const Controller::RummyGameLogic& logic) {
    const auto* round = logic.activeGameModel().currentRound();
    const auto* state = logic.logicState();
    std::string out = "r" + std::to_string(state ? state->currentRoundIndex : 0);
    // Tested before the round pointer, so a finished game reads "over" even if a round is still
    // held.
    if (logic.IsGameCompleted()) return out + " over" + Totals(logic);
    if (round == nullptr) return out + " between" + Totals(logic);
    // What the person cannot see goes in by count, and into the digest.
    std::string hidden;
    auto hide = [&](const Model::RummyCardList& cards) {
        AppendCards(hidden, cards);
        // The bar ends each pile; without it the piles AB, C and A, BC would put the same text
        // into the digest.
        hidden += '|';
        out += "#" + std::to_string(cards.size());
    };
    out += " s";
    hide(round->drawStack.allCards);
    out += " d";
    AppendCards(out, round->discardStack.allCards);
    const int person = logic.GetAppUserIndex();
    for (std::size_t seat = 0; seat < round->hands.size(); ++seat) {
        out += " h";
        // When the person's index matches no seat, all hands go in as hidden.
        if (static_cast<int>(seat) == person) {
            // In the order the person holds them: an arranged hand keeps its
            // own order, which a resumed game takes as its cards' order.
            const auto& hand = round->hands[seat];
            const Model::RummyCardList* held = hand.TryGetOrderedHand();
            AppendCards(out, held ? *held : hand.allCards);
        } else {
            hide(round->hands[seat].allCards);
        }
    }
    for (const auto& meld : round->meldTable.melds) {
        if (meld.allCards.empty()) continue;
        out += " m";
        AppendCards(out, meld.allCards);
    }
    out += Totals(logic);
    const auto key = KVT::Platform::KVTAppConfiguration::Current().GetString(
        KVT::Platform::KVTAppConfiguration::SAVE_STORE_CIPHER_KEY);
    // Without a key the hidden cards are told apart by their counts alone. With one, 8 of the
    // digest's 32 bytes are kept, which makes the 16 hex digits.
    if (key && !key->empty()) {
        const auto digest = KVT::Platform::HmacSha256(*key, hidden);
        out += " k" + KVT::Platform::ToHexLower(digest.data(), 8);
    }
    return out;
}

std::string GameResultLine(const Controller::RummyGameLogic& logic) {
    int winner = -1;
    std::int32_t best = 0;
    bool tie = false;
    std::string totals;
    for (const auto& p : logic.GetPlayers()) {
        if (!p) continue;
        const std::int32_t total = p->GetTotalScore();
        totals += " " + std::to_string(total);
        // The first player leads whatever the total, even a negative one. A higher total clears an
        // earlier tie: 50, 50, 70 is won by the third player, while 70, 70, 50 stays a tie and
        // gives -1.
        if (winner < 0 || total > best) {
            winner = logic.GetPlayerIndex(p.get());
            best = total;
            tie = false;
        } else if (total == best) {
            tie = true;
        }
    }
    return "winner seat " + std::to_string(tie ? -1 : winner) + ", totals" + totals;
}

std::string StatisticsLine(const Controller::RummyGameLogic& logic) {
    const auto& s = logic.stats;
    return "started " + std::to_string(s.numGamesEverStarted) + " won " +
           std::to_string(s.numGamesEverWon) + " lost " + std::to_string(s.numGamesLost);
}

}  // namespace Rummy::App
