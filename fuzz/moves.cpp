// A saved game's move list (JSON): read or refused without a fault, and a
// list that was read writes back to a text that reads to the same list.
#include "fuzz/FuzzSupport.h"
#include "game/base/data/KVTGameState.h"

using Moves = KVT::Common::KVTGameState::MovesList;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto moves = Moves::Deserialize(Fuzz::Text(data, size));
    const std::string written = Moves::Serialize(moves);
    Fuzz::Check(Moves::Serialize(Moves::Deserialize(written)) == written);
    return 0;
}
