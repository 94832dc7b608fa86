#pragma once
// Reads the brain-training kind's authored data (JSON): the definitions of
// week indexes 1 to 53 with their tiers, names, colours and shared art, and
// the animation configuration. Weeks that do not parse are left out with a
// log line; the rest loads.
#include <memory>
#include <string>

#include "events/braintraining/KVTBrainTrainingAnimationConfig.h"
#include "events/braintraining/KVTBrainTrainingEventDefinition.h"

namespace KVT::Events::BrainTraining {

struct KVTBrainTrainingAssetsReader {
    // None when the document is not an object.
    static std::shared_ptr<KVTBrainTrainingEventDefinitionCollectionSO> ReadDefinitions(
        const std::string& text);
    // False (and the configuration untouched) when the document is not an object.
    static bool ReadAnimationConfig(const std::string& text, KVTBrainTrainingAnimationConfig& c);
};

}  // namespace KVT::Events::BrainTraining
