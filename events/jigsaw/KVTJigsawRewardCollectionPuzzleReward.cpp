/*
 * Shows one event's finished puzzles with its name and date. Init narrows the general record to
 * event data, then to jigsaw rewards and status by dynamic_cast, and fills the widget with one
 * image for each puzzle the status counts. The name and date are written whether or not the puzzle
 * part could be filled.
 */
#include "events/jigsaw/KVTJigsawRewardCollectionPuzzleReward.h"

#include "engine/ui/Label.h"
#include "events/framework/KVTEventTexts.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "events/jigsaw/KVTJigsawEventRewardsStatus.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::Jigsaw {

void KVTJigsawRewardCollectionPuzzleReward::Init(const KVTRewardCollectionData& record) {
    const auto* events = dynamic_cast<const KVTEventsRewardCollectionData*>(&record);
    if (!events) {
        Common::KVTLogger::LogError("Provided reward data is not event reward data");
        return;
    }
    const auto* rewards = dynamic_cast<const KVTJigsawEventRewards*>(events->rewards);
    const auto* status =
        dynamic_cast<const KVTJigsawEventRewardsStatus*>(events->rewardsStatus.get());
    auto* widget = puzzleWidget.Get();
    // A pointer dynamic_cast gives null for another kind of reward or status; the widget is then
    // left as it was and the labels are still set.
    if (rewards && rewards->hasPuzzleReward() && status && widget) {
        widget->SetBadgeContainer(status->puzzleStatus);
        widget->SetBadgeContainerActive(status->puzzleStatus);
        for (std::int32_t i = 0; i < status->status(); ++i) {
            const std::string path = KVTJigsawPuzzleRewardDefinition::GetPuzzleThumbnailAtIndex(
                events->eventDefinition.get(), i);
            // With no loader or an empty path the slot is still set, to no texture. A status of 2
            // fills slots 0 and 1.
            widget->SetImage(loader && !path.empty() ? loader(path) : nullptr, i);
            widget->SetNewlyEarned(status->IsNewlyEarned());
        }
    }
    const auto* definition = events->eventDefinition.get();
    if (auto* l = eventNameText.Get())
        l->SetText(definition ? KVTEventTexts::Get(definition->GetEventName().kvtKey) : "");
    if (auto* l = dateText.Get())
        l->SetText(Common::KVTUtil::GetCultureAppropriateDateTimeString(events->startTime));
}

}  // namespace KVT::Events::Jigsaw
