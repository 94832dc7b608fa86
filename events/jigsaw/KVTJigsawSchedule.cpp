// The jigsaw schedule beyond the weekly base's: the puzzles of a new event,
// and starting and expiring an event.
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Jigsaw {

// Builds at most firebaseNumPuzzles square boards, in puzzle order. The result can be shorter,
// even empty, so callers must go by its size and not by the configured number.
std::vector<KVTJigsawPuzzleData> KVTJigsawEventsManager::GetPuzzleDataForNextEvent(
    const KVTJigsawEventDefinition& definition) {
    std::vector<KVTJigsawPuzzleData> puzzles;
    const auto art = static_cast<std::int32_t>(definition.jigsawPuzzleAssets().size());
    for (std::int32_t n = 0; n < firebaseNumPuzzles; ++n) {
        // The art sets the upper limit: with 3 puzzles wanted and 2 assets, n = 0 and 1 are built,
        // then n = 2 logs and ends the loop.
        if (n >= art) {
            Common::KVTLogger::LogErrorFormat(
                "Unable to populate puzzle {0} for id: {1} - not enough puzzle assets!", art,
                definition.definitionId());
            break;
        }
        std::int32_t size = GetPuzzleSizeForPuzzleNumber(n);
        if (size == 0) {
            Common::KVTLogger::LogErrorFormat(
                "Unable to find puzzle size number for puzzle {0} for id: {1} - falling back to "
                "default puzzle size instead",
                n, definition.definitionId());
            // An empty default list leaves no size to fall back on.
            size = defaultPuzzleSize.empty() ? 0 : GetDefaultPuzzleSizeForPuzzleNumber(0);
        }
        auto shape = jigsawEventsData.GetPuzzleShapeForSize(size, size, random());
        if (!shape) {
            Common::KVTLogger::LogErrorFormat(
                "Unable to populate puzzle {0} for id: {1} - puzzle shape for size {2} not found!",
                n, definition.definitionId(), size);
            // A puzzle without a shape adds no entry, so later ones move up: if only n = 1 of 3
            // fails, the board for n = 2 lands at index 1.
            continue;
        }
        puzzles.emplace_back(size, size, shape->pieceArray);
    }
    return puzzles;
}

// The instance receives its puzzles and first pieces before the base handling runs. Without a
// definition that step is skipped, but the rest still happens.
void KVTJigsawEventsManager::HandleEventStarted(Instance& e) {
    if (e.eventDefinition())
        e.HandleEventStarted(GetPuzzleDataForNextEvent(*e.eventDefinition()),
                             firebasePiecesAwarded);
    Base::HandleEventStarted(e);
    ConfigureActiveEvent(activeEvent());
    hasViewedActiveEventPuzzleMenu = false;
}

// Progress and completion are settled on the instance first, so the base expiry handling works
// with the final values.
void KVTJigsawEventsManager::HandleEventExpired(Instance& e) {
    e.SetEventProgress(e.GetNumPiecesAwardedForCurrentPuzzle());
    e.UpdatePuzzleCompletionState(true);
    Base::HandleEventExpired(e);
}

}  // namespace KVT::Events::Jigsaw
