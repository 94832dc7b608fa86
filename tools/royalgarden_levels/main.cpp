// royalgarden-levels generate <definition.json> <tier index> <seed>
//   Generates the tier's garden as the game does (its level when the tier
//   has one) and prints it as a level entry for the tier's "levels" list.
// royalgarden-levels check <definition.json>
//   Loads the definition as the game does and lists every refused entry;
//   exits 1 when there is one.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "events/royalgarden/KVTRoyalGardenAssets.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameData.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameLogic.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"

namespace {

using namespace KVT::Events::RoyalGarden;
using nlohmann::json;

int Usage() {
    std::cerr << "usage: royalgarden-levels generate <definition.json> <tier index> <seed>\n"
                 "       royalgarden-levels check <definition.json>\n";
    return 2;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

int Generate(const KVTRoyalGardenDefinition& definition, std::int32_t tier, std::int32_t seed) {
    KVT::Common::KVTUtil::GetSharedRandom().Reseed(seed);
    KVTRoyalGardenMiniGameData board;
    KVTRoyalGardenMiniGameLogic::CreateNewGame(definition, &board, tier);
    if (!board.IsValid()) {
        std::cerr << "tier " << tier << " gives no garden\n";
        return 1;
    }
    json level{{"gridSize", {{"x", board.gridWidth}, {"y", board.gridHeight}}},
               {"boardPieces", json::array()},
               {"boardDecorations", json::array()}};
    for (const auto& p : board.boardPieces)
        level["boardPieces"].push_back(json::parse(p->ToJson()));
    for (const auto& d : board.boardDecorations)
        level["boardDecorations"].push_back(json::parse(d->ToJson()));
    std::cout << level.dump(1) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string_view verb = argv[1];
    std::string text;
    if (!ReadFile(argv[2], text)) {
        std::cerr << "cannot read " << argv[2] << "\n";
        return 2;
    }
    int refused = 0;
    // The logger prints each refusal; the tool counts them.
    KVT::Common::KVTLogger::AddErrorListener([&refused](const std::string&) { ++refused; });
    const auto definition = KVTRoyalGardenAssets::ParseDefinition(text);
    if (!definition) {
        std::cerr << "not a garden definition\n";
        return 1;
    }
    if (verb == "check") {
        std::cout << (refused ? std::to_string(refused) + " refused\n" : std::string("ok\n"));
        return refused ? 1 : 0;
    }
    std::int32_t tier = 0;
    std::int32_t seed = 0;
    if (verb != "generate" || argc != 5 || !ParseNumber(argv[3], tier) ||
        !ParseNumber(argv[4], seed))
        return Usage();
    return Generate(*definition, tier, seed);
}
