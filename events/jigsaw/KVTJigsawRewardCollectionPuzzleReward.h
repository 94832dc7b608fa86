#pragma once
// The jigsaw entry of the events reward collection: the puzzles a past
// event's player finished, as thumbnails in the puzzle widget, with the
// event's name and start date.
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "events/hub/KVTEventsRewardCollectionTiles.h"
#include "events/jigsaw/KVTEventHubPuzzleWidget.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawRewardCollectionPuzzleReward : public UI::KVTEventsRewardCollectionRewardBase {
public:
    void Init(const KVTRewardCollectionData& record) override;

    Engine::Handle<KVTEventHubPuzzleWidget> puzzleWidget;
    Engine::Handle<Engine::UI::Label> eventNameText, dateText;
    // Loads a thumbnail by its resource path.
    KVTJigsawPuzzleAssets::TextureLoader loader;
};

}  // namespace KVT::Events::Jigsaw
