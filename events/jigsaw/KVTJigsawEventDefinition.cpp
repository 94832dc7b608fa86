/*
 * Resolves art for the jigsaw kind: the empty bar icon through the manager, and a puzzle's picture
 * or thumbnail through its index in the definition. The static reward lookups share one helper and
 * turn missing art into a null texture or an empty path.
 */
#include "events/jigsaw/KVTJigsawEventDefinition.h"

#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Jigsaw {

std::string KVTJigsawEventAssets::eventHubIconBarEmptyIcon() const {
    auto* m = KVTJigsawEventsManager::instance();
    return m ? m->GetEventHubIconBarEmptyIcon() : std::string();
}

KVTJigsawPuzzleAssets* KVTJigsawEventDefinition::GetPuzzleAssetsForIndex(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(_jigsawPuzzleAssets.size())) {
        Common::KVTLogger::LogErrorFormat("Invalid Puzzle Index ({0}) for Jigsaw Assets ({1})",
                                          index, name);
        return nullptr;
    }
    return _jigsawPuzzleAssets[static_cast<std::size_t>(index)].get();
}

namespace {

KVTJigsawPuzzleAssets* ArtOf(const KVTIEventDefinition* definition, std::int32_t index) {
    // The cast gives null for a null definition as well as for one of another kind, so neither
    // reaches the index check or its log. With 3 puzzles, index 3 does reach it and is logged.
    const auto* d = dynamic_cast<const KVTJigsawEventDefinition*>(definition);
    return d ? d->GetPuzzleAssetsForIndex(index) : nullptr;
}

}  // namespace

std::shared_ptr<Engine::Texture> KVTJigsawPuzzleRewardDefinition::GetPuzzleImageAtIndex(
    const KVTIEventDefinition* definition, std::int32_t index) {
    auto* art = ArtOf(definition, index);
    return art ? art->puzzleImage() : nullptr;
}

std::string KVTJigsawPuzzleRewardDefinition::GetPuzzleThumbnailAtIndex(
    const KVTIEventDefinition* definition, std::int32_t index) {
    auto* art = ArtOf(definition, index);
    return art ? art->puzzleThumbnailResourceDefinition : std::string();
}

}  // namespace KVT::Events::Jigsaw
