/*
 * Picks a random puzzle cut among those of one exact size.
 */
#include "events/jigsaw/KVTJigsawEventsData.h"

#include "foundations/extensions/ListExtensions.h"

namespace KVT::Events::Jigsaw {

std::optional<Common::KVTPuzzleShape> KVTJigsawEventsData::GetPuzzleShapeForSize(
    std::int32_t rows, std::int32_t cols, Common::KVTRandom& random) const {
    // These point into puzzleShapes and serve only within this call; the return copies the chosen
    // cut out.
    std::vector<const Common::KVTPuzzleShape*> matching;
    for (const auto& s : puzzleShapes)
        if (s.numPuzzlePieceRows == rows && s.numPuzzlePieceCols == cols) matching.push_back(&s);
    if (matching.empty()) return std::nullopt;
    return *Extensions::SelectRandom(matching, random);
}

}  // namespace KVT::Events::Jigsaw
