#pragma once
// The brain-training kind as the customer-support data reads it: whether
// the kind is there, its badges earned, and the active event's progress as
// "Tier: {0}, Card: {1}/{2}, MiniGame: {3}/{4}" (the tier, then the card-game
// and mini-game points against the tier's requirements). Every answer asks
// the manager's instance anew, so a kind that is absent reads "Off".
#include <optional>
#include <string>

#include "services/support/KVTServiceDataCenter.h"

namespace KVT::Events::BrainTraining {

class KVTBrainTrainingEventInstance;

// The progress text of the event; none for no event.
std::optional<std::string> SupportDetailedProgress(const KVTBrainTrainingEventInstance* event);

Common::KVTServiceDataCenter::EventKindSource BrainTrainingSupportSource();

}  // namespace KVT::Events::BrainTraining
