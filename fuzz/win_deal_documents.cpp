// The winning-deals service's deal documents: read into a result that has an
// id, a card order and a solution, or refused (none), without a fault and
// without throwing.
#include "events/winningdeals/KVTWinDealParser.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = KVT::WinningDeals::KVTWinDealParser().ParseXml(Fuzz::Text(data, size));
    if (result)
        Fuzz::Check(result->gameId >= 0 && !result->deck.empty() && !result->solution.empty());
    return 0;
}
