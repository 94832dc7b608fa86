// Deal orders as texts: the encoded two-character form and the friendly
// "rank suit" form, and the model card's two-letter text. A text that decodes
// whole encodes back to its canonical form (spaces dropped, the ace as '1'),
// which decodes to the same order; a card read from two letters writes two
// letters that read back as the same card.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/base/data/KVTCardRankSuit.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTDealScriptableObject.h"
#include "game/model/rummy/RummyCard.h"

namespace {

using KVT::Card::KVTCardRankSuit;
using KVT::Common::KVTDealBase;

std::string Encode(const std::vector<KVTCardRankSuit>& order) {
    std::string out;
    for (const auto& entry : order) KVTCardRankSuit::AppendEncoded(entry.rank, entry.suit, out);
    return out;
}

// The text as the encoder writes it: no spaces, and the ace's rank as '1'.
std::string Canonical(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ') continue;
        out += (out.size() % 2 == 0 && c == 'A') ? '1' : c;
    }
    return out;
}

// An encoded text that decodes whole round-trips through its order.
void CheckEncodedRoundTrip(std::string_view text) {
    std::vector<KVTCardRankSuit> order;
    if (!KVTDealBase::LoadEncodedDealOrderIntoList(text, order)) return;
    const std::string encoded = Encode(order);
    Fuzz::Check(encoded == Canonical(text));
    std::vector<KVTCardRankSuit> again;
    Fuzz::Check(KVTDealBase::LoadEncodedDealOrderIntoList(encoded, again));
    Fuzz::Check(again == order);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    CheckEncodedRoundTrip(text);
    // The friendly form becomes an encoded text, which then holds the same.
    CheckEncodedRoundTrip(KVT::Common::KVTDealScriptableObject::GetEncodedStringForDeal(text));

    Rummy::Model::RummyCard card;
    if (card.SetFromString(text)) {
        Rummy::Model::RummyCard back;
        Fuzz::Check(back.SetFromString(card.ToString()));
        Fuzz::Check(back.rank == card.rank && back.suit == card.suit);
    }
    Rummy::Model::RummyCard::GetRankFromString(text);
    Rummy::Model::RummyCard::GetSuitFromString(text);
    return 0;
}
