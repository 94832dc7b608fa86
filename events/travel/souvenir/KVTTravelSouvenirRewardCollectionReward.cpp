/*
 * Fills one reward tile from a past event's record. Init first turns the template's flat lists
 * into sets, then shows the set matching the badge status, loads its pictures, and writes the name
 * and date. The sets persist between calls, so a later Init only changes which one is visible and
 * what it displays.
 */
#include "events/travel/souvenir/KVTTravelSouvenirRewardCollectionReward.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/framework/KVTEventTexts.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventRecords.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::TravelSouvenir {

void KVTTravelSouvenirRewardCollectionReward::DescribeFields(
    Engine::FieldTable<KVTTravelSouvenirRewardCollectionReward>& t) {
    using R = KVTTravelSouvenirRewardCollectionReward;
    // These strings are the names the template data uses, so they must change together with it.
    t.Field("eventNameText", &R::eventNameText)
        .Field("dateText", &R::dateText)
        .Field("rewardSets", &R::rewardSets_)
        .Field("rewardImages", &R::rewardImages_);
}

void KVTTravelSouvenirRewardCollectionReward::TakeTemplateSets() {
    // Runs once: a list that is already filled, by an earlier Init or from outside, is kept.
    if (!rewardContainersList.empty() || rewardSets_.empty()) return;
    std::size_t next = 0;
    for (std::size_t i = 0; i < rewardSets_.size(); ++i) {
        // The flat image list is dealt out in order. Three sets and six images give set 0 image 0,
        // set 1 images 1 and 2, and set 2 images 3 to 5; if images run out, later sets stay short.
        KVTTravelSouvenirRewardCollectionRewardSet set{rewardSets_[i], {}};
        // Set i shows i + 1 souvenirs.
        for (std::size_t j = 0; j <= i && next < rewardImages_.size(); ++j)
            set.rewardImagesList.push_back(rewardImages_[next++]);
        rewardContainersList.push_back(std::move(set));
    }
    if (!loadSprite)
        loadSprite = [this](const std::string& path) -> std::optional<Engine::Sprite> {
            // A path without a dot gets the extension, so "a/b" loads "a/b.png".
            const std::string file = path.find('.') == std::string::npos ? path + ".png" : path;
            auto texture = GetWorld().GetResources().Load<Engine::Texture>(file);
            if (!texture) return std::nullopt;
            return Engine::Sprite::FromTexture(texture);
        };
}

void KVTTravelSouvenirRewardCollectionReward::Init(const KVTRewardCollectionData& record) {
    TakeTemplateSets();
    const auto* events = dynamic_cast<const KVTEventsRewardCollectionData*>(&record);
    const auto* definition =
        events
            ? dynamic_cast<const KVTTravelSouvenirEventDefinition*>(events->eventDefinition.get())
            : nullptr;
    if (!definition) {
        Common::KVTLogger::LogError(
            "Provided reward data is not event reward data or even definition is null");
        return;
    }
    const auto* status =
        dynamic_cast<const KVTTravelSouvenirEventRewardsStatus*>(events->rewardsStatus.get());
    if (status && dynamic_cast<const KVTTravelSouvenirEventRewards*>(events->rewards)) {
        const auto earned = static_cast<std::size_t>(status->badgeStatus);
        const auto& reward =
            definition->_travelSouvenirEventRewards.travelSouvenirEventBadgeReward();
        for (std::size_t i = 0; i < rewardContainersList.size(); ++i) {
            auto& set = rewardContainersList[i];
            // Status 2 shows only the set at index 1. Status 0 matches none, so every set is
            // hidden.
            const bool shown = earned == i + 1;
            if (auto* root = set.root.Get()) root->SetActive(shown);
            if (!shown) continue;
            for (std::size_t j = 0; j < set.rewardImagesList.size(); ++j) {
                // Sprite indices count from 1, image positions from 0.
                const std::string path = reward.GetBadgeSpriteForCustomStatusIndex(
                    definition, static_cast<std::int32_t>(j + 1));
                auto sprite = path.empty() || !loadSprite ? std::nullopt : loadSprite(path);
                if (!sprite) {
                    Common::KVTLogger::LogError("Travel Souvenir Badge Sprite is null");
                    // A missing picture leaves that image as it was and the loop goes on with the
                    // next.
                    continue;
                }
                if (auto* image = set.rewardImagesList[j].Get())
                    image->SetSprite(std::move(sprite));
            }
        }
    }
    // Reached even when the status or rewards are of another kind, so the tile still gets its
    // texts.
    if (auto* l = eventNameText.Get())
        l->SetText(KVTEventTexts::Get(definition->GetEventName().kvtKey));
    if (auto* l = dateText.Get())
        l->SetText(Common::KVTUtil::GetCultureAppropriateDateTimeString(events->startTime));
}

}  // namespace KVT::Events::TravelSouvenir
