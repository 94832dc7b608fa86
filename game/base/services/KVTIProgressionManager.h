#pragma once
// The player's experience, level and title as the layers below the
// progression feature see them: a won round adds XP and queues its level
// change for presentation, the XP bar and the end-of-game steps read the
// queue, and support links restore a level. The progression manager
// registers as the instance; without it there is no progression.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTDailyChallengeResults.h"
#include "game/base/services/KVTGameWonExpResult.h"
#include "game/base/services/KVTProgressionDelta.h"

namespace KVT::Profile {
class KVTIProgressionProfile;
}

namespace KVT::Common {

class KVTDealBase;
class KVTIWinningSequence;

class KVTIProgressionManager : public KVTSingletonBehaviour<KVTIProgressionManager> {
public:
    // The manager exists with its level data, its title list in use and a
    // progression profile.
    static bool IsInitialized() {
        const auto* p = instance();
        return p != nullptr && p->HasProgressionData();
    }
    static bool IsProgressionEnabled() {
        const auto* p = instance();
        return p != nullptr && p->IsProgressionAvailable() && IsInitialized();
    }

    virtual bool HasProgressionData() const = 0;
    virtual bool IsProgressionAvailable() const = 0;
    // Where the level, XP within the level and title are kept (handed over
    // by the game manager at its first update; none detaches it).
    virtual void SetProgressionProfile(Profile::KVTIProgressionProfile* profile) = 0;
    virtual Profile::KVTIProgressionProfile* GetProgressionProfile() const = 0;

    // The XP award of a finished round or game, with its delta queued.
    virtual KVTGameWonExpResult AddExpForGameWon(const KVTDealBase* deal,
                                                 const KVTDailyChallengeResults& dc) = 0;

    // Adds XP outside a game award (goals, achievements), queueing the
    // level change for presentation when asked.
    virtual KVTProgressionDelta AddExpToPlayer(std::uint64_t xp, bool doQueueDelta,
                                               bool allowUpdateNewTitleList) = 0;
    virtual std::uint64_t GetTotalPlayerExp() const = 0;
    virtual std::uint32_t GetPlayerLevel() const = 0;

    // The queue of level changes, oldest first.
    virtual const KVTProgressionDelta* PeekProgressionDeltaQueue() const = 0;
    virtual std::optional<KVTProgressionDelta> DequeueProgressionDeltaQueue() = 0;
    virtual bool GetDeltaWillLevel() const = 0;
    virtual std::uint32_t GetDeltaCurrentLevel() const = 0;
    virtual std::uint32_t GetDeltaNextLevel() const = 0;
    virtual std::uint32_t GetDeltaExpSinceLevel() const = 0;

    // The level-up step of the end-of-game sequence for a level change.
    virtual std::shared_ptr<KVTIWinningSequence> CreateLevelUpSequence(
        std::uint32_t newLevel, std::uint32_t previousLevel) = 0;

    // The player's level and XP for the analytics events.
    virtual std::map<std::string, std::string, std::less<>> GetProgressionEventInformation()
        const = 0;
    // The support link that restores a level; the manager checks the hash
    // itself and logs a refusal.
    virtual void AttemptRestoreFromUrl(const std::string& level, const std::string& hash) = 0;

protected:
    KVTIProgressionManager() = default;
};

}  // namespace KVT::Common
