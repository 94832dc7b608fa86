#pragma once
// Reads the jigsaw kind's authored data (JSON) into a manager: its scene
// values, the flight timings, the animation parameters, the shared art of
// the definition collection, the definitions by date with the art of their
// puzzles, and the cut pool. Entries that do not parse are left out with a
// log line; the rest loads.
#include <memory>
#include <string>

#include "events/jigsaw/KVTJigsawPuzzleAssets.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawEventsManager;
class KVTJigsawEventDefinitionCollection;

struct KVTJigsawAssetsReader {
    // The definition collection read from `eventsText` into the manager;
    // `shapesText` is the cut pool. False when a document is not an object.
    static bool Read(const std::string& eventsText, const std::string& shapesText,
                     KVTJigsawEventsManager& manager, KVTJigsawPuzzleAssets::TextureLoader loader);
};

}  // namespace KVT::Events::Jigsaw
