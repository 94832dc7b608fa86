// A deal's stored solution as an objective goal reads it: a list of moves
// after its undos, or none with an error line, never a fault.
#include "events/objectives/KVTObjectiveGoal.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KVT::Objectives::KVTObjectiveGoal goal;
    const std::string text(Fuzz::Text(data, size));
    if (auto moves = goal.ParseSolutionFromMetadata(text, 1))
        for (const auto& move : *moves) Fuzz::Check(!move.isUndo);
    return 0;
}
