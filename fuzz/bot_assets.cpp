// The bot assets: rule tables, parameter sets and the deal-filter library. A
// bad document is refused with RummyBotAssetError naming the file and path.
#include "fuzz/FuzzSupport.h"
#include "game/bots/data/RummyBotAssetError.h"
#include "game/bots/data/RummyBotAssetReader.h"

using Rummy::Bots::RummyBotAssetError;
using Rummy::Bots::RummyBotAssetReader;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    try {
        RummyBotAssetReader::ParseParametersObject(text, "fuzz.json");
    } catch (const RummyBotAssetError&) {
    }
    try {
        RummyBotAssetReader::ParseRulesData(text, "fuzz.json");
    } catch (const RummyBotAssetError&) {
    }
    try {
        const auto library = RummyBotAssetReader::ParseDealFiltersLibrary(text, "fuzz.json");
        for (const auto& tier : library.leaguesDealsByTier) {
            if (tier && tier->filters) {
                Fuzz::Check(tier->filters->maximumRolls <=
                            Rummy::Bots::RummyDealFilters::MAX_ROLLS);
            }
        }
    } catch (const RummyBotAssetError&) {
    }
    return 0;
}
