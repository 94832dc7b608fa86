/*
 * Picks the crown race's random source: the one set on the access object, otherwise the shared
 * default.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionGameAccess.h"

#include "foundations/extensions/ListExtensions.h"

namespace TBX::DynamicEvent::PodiumCompetition {

KVT::Common::KVTRandom& TBXPodiumCompetitionGameAccess::Random() const {
    return random ? *random : KVT::Extensions::defaultRandom();
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
