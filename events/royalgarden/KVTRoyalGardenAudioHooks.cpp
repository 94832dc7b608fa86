/*
 * Chooses the hook names anew on each call: the live events manager's set, or one static set of
 * defaults without a manager.
 */
#include "events/royalgarden/KVTRoyalGardenAudioHooks.h"

#include "events/royalgarden/KVTRoyalGardenEventsManager.h"

namespace KVT::Events::RoyalGarden {

const KVTRoyalGardenAudioHooks& KVTRoyalGardenAudioHooks::Current() {
    static const KVTRoyalGardenAudioHooks defaults;
    const auto* m = KVTRoyalGardenEventsManager::instance();
    return m ? m->royalGardenAudioHooks : defaults;
}

}  // namespace KVT::Events::RoyalGarden
