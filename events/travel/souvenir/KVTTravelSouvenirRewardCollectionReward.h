#pragma once
// One past souvenir event in the events hub's reward collection: its name,
// its start date, and the set of souvenirs it earned (set i shows i + 1 of
// the sticker, stamp and keychain); no set for an event without a souvenir.
//
// Data fields of its template: "eventNameText", "dateText" (Label ids),
// "rewardSets" (the sets' objects in order) and "rewardImages" (every set's
// images one set after the other: 1, then 2, then 3).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "events/hub/KVTEventsRewardCollectionTiles.h"

namespace Engine {
class Object;
namespace UI {
class Image;
class Label;
}  // namespace UI
}  // namespace Engine

namespace KVT::Events::TravelSouvenir {

struct KVTTravelSouvenirRewardCollectionRewardSet {
    Engine::Handle<Engine::Object> root;
    std::vector<Engine::Handle<Engine::UI::Image>> rewardImagesList;
};

class KVTTravelSouvenirRewardCollectionReward : public UI::KVTEventsRewardCollectionRewardBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTTravelSouvenirRewardCollectionReward>& t);
    void Init(const KVTRewardCollectionData& record) override;

    Engine::Handle<Engine::UI::Label> eventNameText, dateText;
    std::vector<KVTTravelSouvenirRewardCollectionRewardSet> rewardContainersList;
    // A sprite by resource path; none when it does not load. Unset: the
    // picture of that path among the resources.
    std::function<std::optional<Engine::Sprite>(const std::string& path)> loadSprite;

private:
    // The template's sets and images become the sets list on first use.
    void TakeTemplateSets();
    std::vector<Engine::Handle<Engine::Object>> rewardSets_;
    std::vector<Engine::Handle<Engine::UI::Image>> rewardImages_;
};

}  // namespace KVT::Events::TravelSouvenir
