#pragma once
// The authored puzzles: shapes, descriptors and the table backgrounds their
// pictures are, read from a JSON document ("puzzles/Puzzles.json"):
//   {"shapes": [{"name", "numPuzzlePieceRows", "numPuzzlePieceCols",
//                "pieceArray": [...]}],
//    "puzzles": [{"uniqueId", "imageCustomizationId", "shape",
//                 "puzzleDescription", "cropSize", "cropCenterPositionX",
//                 "cropCenterPositionY"}],
//    "backgrounds": [{"UniqueId", "name", "displayOrder", "bundleName",
//                     "resourceName"}]}
// A shape whose piece list does not match its grid, a puzzle of an unknown
// shape or without a crop inside the picture is left out with a log line.
#include <memory>
#include <string>
#include <vector>

#include "meta/puzzles/KVTPuzzleDescriptor.h"

namespace KVT::Common {

class KVTBackgroundDefinition;

struct KVTPuzzleAssets {
    std::vector<std::shared_ptr<const KVTPuzzleDescriptor>> puzzleDescriptors;
    // Puzzle unlock options: the puzzles keep them locked until completed.
    std::vector<std::shared_ptr<KVTBackgroundDefinition>> backgrounds;

    // Empty (with a log line) when the text is not such a document.
    static KVTPuzzleAssets FromJson(const std::string& text);
};

}  // namespace KVT::Common
