#pragma once
// The royal garden entry of the events reward collection: a past event's
// flower pot for the gardens its player completed, with the event's name
// and start date.
//
// Fields: "eventNameText", "dateText" (Label ids), "flowerComposition"
// (KVTRoyalGardenFlowerComposition id).
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "events/hub/KVTEventsRewardCollectionTiles.h"

namespace Engine::UI {
class Label;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenFlowerComposition;

class KVTRoyalGardenRewardCollectionReward : public UI::KVTEventsRewardCollectionRewardBase {
public:
    static constexpr const char* NOT_EVENT_DATA =
        "Provided reward data is not event reward data or even definition is null";

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenRewardCollectionReward>& t);
    // Data of another kind is logged and changes nothing.
    void Init(const KVTRewardCollectionData& rewardData) override;

    Engine::Handle<Engine::UI::Label> eventNameText, dateText;
    Engine::Handle<KVTRoyalGardenFlowerComposition> flowerComposition;
};

}  // namespace KVT::Events::RoyalGarden
