#pragma once
// The player's experience and level as the game logic sees them: a win adds
// experience, and the level changes queue for presentation. The manager
// registers as its instance; without it (or while it is disabled) there is
// no progression.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTDailyChallengeResults.h"
#include "game/base/services/KVTGameWonExpResult.h"

namespace KVT::Profile {
class KVTIProgressionProfile;
}

namespace KVT::Common {

class KVTDealBase;

class KVTProgressionManager : public KVTSingletonBehaviour<KVTProgressionManager> {
public:
    static bool IsProgressionEnabled() { return instance() != nullptr && instance()->enabled; }
    // Adds the win's experience and queues the level change it makes.
    virtual KVTGameWonExpResult AddExpForGameWon(const KVTDealBase* deal,
                                                 const KVTDailyChallengeResults& dc) = 0;
    // The front of the queue of level changes.
    virtual bool GetDeltaWillLevel() const = 0;
    virtual std::int32_t GetDeltaCurrentLevel() const = 0;
    virtual std::int32_t GetDeltaNextLevel() const = 0;
    virtual void DequeueProgressionDeltaQueue() = 0;
    // The player's level and experience for the analytics events.
    virtual std::map<std::string, std::string, std::less<>> GetProgressionEventInformation()
        const = 0;

    // Whether its first update has run (a restore link waits for it).
    static bool IsInitialized() { return instance() != nullptr && instance()->initialized; }
    // The support link that sets the player's level; the manager checks the
    // hash itself and logs a mismatch.
    virtual void AttemptRestoreFromUrl(const std::string& /*level*/, const std::string& /*hash*/) {}

    bool enabled = true;
    bool initialized = true;
    // Where the player's level, experience and title are kept: the game
    // manager hands over its progression profile at the first update.
    Profile::KVTIProgressionProfile* progressionProfile = nullptr;

protected:
    KVTProgressionManager() = default;
};

}  // namespace KVT::Common
