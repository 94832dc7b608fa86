/*
 * Defines the contract between the champions manager and the rules that decide how a champions
 * tier promotes. The manager owns one implementation, has it load its state right after creation,
 * and passes on each league event. Tier restores and strategy switches are bracketed by a pair of
 * calls, one before and one after the tier is set up.
 */
#pragma once
// A promotion strategy of the champions tiers: by points threshold or by a
// weekly promotion zone. The champions manager holds exactly one and
// forwards the leagues manager's champions hooks to it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesManager.h"
#include "game/base/services/KVTPlayerData.h"

namespace KVT::Common {
class KVTIStorageReader;
class KVTIStorageWriter;
class KVTNotification;
}  // namespace KVT::Common

namespace TBX::Leagues {

class TBXLeaguesParticipantData;

class TBXILeaguesChampionsLogic {
public:
    using AnimationConditions = std::vector<TBXLeaguesManager::LeaguesAnimationConditions>;

    virtual ~TBXILeaguesChampionsLogic() = default;
    // Also called with an empty store when the strategy is switched, so each missing key needs a
    // usable default.
    virtual void LoadMyData(KVT::Common::KVTIStorageReader& reader) = 0;
    virtual void SaveMyData(KVT::Common::KVTIStorageWriter& writer) = 0;
    virtual void PopulatePlayerData(KVT::Common::KVTPlayerData& data) = 0;
    virtual void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                       KVT::Common::KVTIStorageReader& prevData) = 0;
    virtual std::int32_t GetEstimatedPointsToPromote() = 0;
    virtual std::vector<std::int32_t> GetPointDistributionForChampionsTier() = 0;
    virtual bool CanPromotePlayer(const TBXLeaguesParticipantData& participant,
                                  bool ignorePromotionTimeFrame) = 0;
    virtual void OnLeaguesPromotionOfParticipants(bool isHumanPromoting) = 0;
    virtual void OnUpdatedPointsForParticipant(std::int32_t playerPointsThisGame,
                                               TBXLeaguesParticipantData& participant,
                                               std::int32_t cachedCurrentPoints) = 0;
    // The manager moves the continuation in here and returns this answer as its own; on its side,
    // true goes with a notice that has taken over the continuation.
    virtual bool HandleLeaguesHubOpened(std::function<void()> onContinueHubAnimations,
                                        const AnimationConditions& previousConditions,
                                        int currentActionDepth) = 0;
    virtual bool ShouldSkipCandidateIndexWhenLookingForClosenessToAppUser(
        const TBXLeaguesParticipantData& participant, bool allowPromoZone) = 0;
    virtual void AddChampionsNotifications(std::vector<KVT::Common::KVTNotification>& list) = 0;
    virtual void RefreshNotifications() = 0;
    // In a strategy switch this runs before the new participants are generated, and its
    // counterpart runs after.
    virtual void OnWillRestoreChampionsTier(bool skipAllFTUEs) = 0;
    virtual void OnDidRestoreChampionsTier() = 0;
    // May come many times in a row, since each hub opening outside a champions tier resets.
    virtual void ResetChampions() = 0;
};

}  // namespace TBX::Leagues
