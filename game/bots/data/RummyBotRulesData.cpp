/*
 * Decides whether a switch fires; just a likelihood of 1 to 99 takes a draw, so other settings
 * leave the generator's sequence untouched.
 */
#include "game/bots/data/RummyBotRulesData.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTRandom.h"

namespace Rummy::Bots {

bool RummyBotRulesData::Toggle::HasAbility(KVT::Common::KVTRandom* random) const {
    if (!enabled) return false;
    if (likelihood <= 0 || likelihood >= 100) return true;
    if (random == nullptr) {
        KVT::Common::KVTLogger::LogError("Random capability is not available for bot.");
        return true;
    }
    return random->Next(0, 100) <= likelihood;
}

}  // namespace Rummy::Bots
