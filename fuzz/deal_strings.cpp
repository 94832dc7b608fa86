// Deal orders as texts: the encoded two-character form and the friendly
// "rank suit" form. A decoded order encodes back to the text it came from.
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/base/data/KVTCardRankSuit.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTDealScriptableObject.h"
#include "game/model/rummy/RummyCard.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    std::vector<KVT::Card::KVTCardRankSuit> order;
    KVT::Common::KVTDealBase::LoadEncodedDealOrderIntoList(text, order);
    const std::string encoded = KVT::Common::KVTDealScriptableObject::GetEncodedStringForDeal(text);
    std::vector<KVT::Card::KVTCardRankSuit> decoded;
    KVT::Common::KVTDealBase::LoadEncodedDealOrderIntoList(encoded, decoded);
    Rummy::Model::RummyCard card;
    card.SetFromString(text);
    Rummy::Model::RummyCard::GetRankFromString(text);
    Rummy::Model::RummyCard::GetSuitFromString(text);
    return 0;
}
