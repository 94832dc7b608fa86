/*
 * Fills one tile of the reward collection from a past event's data. Init narrows the generic data
 * step by step to the garden's own definition and status, hands the garden status and the
 * definition's assets to the flower composition, then writes the name and date. Each target widget
 * is reached through a handle and skipped when that handle is empty.
 */
#include "events/royalgarden/KVTRoyalGardenRewardCollectionReward.h"

#include "engine/ui/Label.h"
#include "events/framework/KVTEventTexts.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "events/royalgarden/KVTRoyalGardenEventDefinition.h"
#include "events/royalgarden/KVTRoyalGardenEventRewardsStatus.h"
#include "events/royalgarden/KVTRoyalGardenFlowerComposition.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::RoyalGarden {

using Reward = KVTRoyalGardenRewardCollectionReward;

void Reward::DescribeFields(Engine::FieldTable<Reward>& t) {
    t.Field("eventNameText", &Reward::eventNameText)
        .Field("dateText", &Reward::dateText)
        .Field("flowerComposition", &Reward::flowerComposition);
}

void Reward::Init(const KVTRewardCollectionData& rewardData) {
    const auto* events = dynamic_cast<const KVTEventsRewardCollectionData*>(&rewardData);
    const auto* definition =
        events ? dynamic_cast<const KVTRoyalGardenEventDefinition*>(events->eventDefinition.get())
               : nullptr;
    // A definition found here also proves that events is not null, which the lines below rely on
    // without testing it again.
    if (!definition) {
        Common::KVTLogger::LogError(NOT_EVENT_DATA);
        return;
    }
    const auto* status =
        dynamic_cast<const KVTRoyalGardenEventRewardsStatus*>(events->rewardsStatus.get());
    // With rewards or a status of another kind the flowers are left alone, but name and date are
    // still filled in.
    if (dynamic_cast<const KVTRoyalGardenEventRewards*>(events->rewards) && status)
        if (auto* composition = flowerComposition.Get())
            composition->SetComposition(status->gardenStatus,
                                        &definition->royalGardenEventAssets());
    if (auto* l = eventNameText.Get())
        l->SetText(KVTEventTexts::Get(definition->GetEventName().kvtKey));
    if (auto* l = dateText.Get())
        l->SetText(Common::KVTUtil::GetCultureAppropriateDateTimeString(events->startTime));
}

}  // namespace KVT::Events::RoyalGarden
