#pragma once
// One crown race's saved state: the start-popup flag, the player's crowns,
// the top of the rivals' range and the field of fifteen participants (player
// first as generated) with its standings.
#include <cstdint>
#include <memory>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventProgressArchiveBase.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipant.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScoreRanges.h"

namespace TBX::DynamicEvent::PodiumCompetition {

struct TBXPodiumCompetitionGameAccess;

class TBXPodiumCompetitionProgressArchive : public TBXDynamicEventProgressArchiveBase {
public:
    static constexpr const char* KEY_HAS_SHOWN_START_POPUP = "HAS_SHOWN_START_POPUP";
    static constexpr const char* KEY_COLLECTION_AMOUNT = "COLLECTION_AMT";
    static constexpr const char* KEY_BOT_RANGE_MAX = "BOT_RANGE_MAX";
    static constexpr const char* KEY_PARTICIPANT_PREFIX = "P_";
    static constexpr std::int32_t MAX_TOTAL_PARTICIPANTS = 15;

    using ParticipantPtr = std::shared_ptr<TBXPodiumCompetitionParticipant>;

    bool hasShownStartPopup = false;
    std::int32_t collectionAmount = 0;
    std::int32_t botRangeMaximum = 0;
    std::vector<ParticipantPtr> participants;
    std::shared_ptr<TBXPodiumCompetitionParticipantHuman> humanParticipant;
    std::vector<ParticipantPtr> lastSortedParticipants;
    // What the field draws on; set by the race (none: a game without those features).
    const TBXPodiumCompetitionGameAccess* access = nullptr;

    static const std::vector<TargetScoreRange>& defaultScoreRanges() {
        return PodiumCompetition::defaultScoreRanges();
    }

    // A new field of the player and fourteen rivals, sorted, for the range the
    // player's average selects from the table; the player's crowns stay.
    void GenerateParticipants(KVT::System::DateTime now,
                              const std::vector<TargetScoreRange>& scoreRanges);
    // The standings: the last sorted copy unless asked to sort again (or none yet).
    const std::vector<ParticipantPtr>& GetSortedParticipants(bool alwaysSort);
    std::int32_t GetHighestBotScore() const;
    TBXPodiumCompetitionParticipantHuman* GetHumanParticipant() const {
        return humanParticipant.get();
    }
    // The player with the places either side of it (three), after a fresh sort.
    std::vector<ParticipantPtr> GetParticipantsAdjacentToHuman();
    // A full field: fifteen participants, one of them the player.
    bool HasCompleteField() const;

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void MergeNewDataFromCloud(const TBXDynamicEventProgressArchiveBase& cloud,
                               const TBXDynamicEventProgressArchiveBase* previousCloud) override;
    // The player's current rank.
    int GetEventHistoryChartProgress() const override;
    // Online access, and: the race ended and was never viewed; the start popup
    // not yet shown; or the player lost places since the last screen view.
    bool ShouldShowNotificationOnEventWidget(KVT::System::DateTime now,
                                             bool hasAccessToOnlineEvents) const;

    static std::string ParticipantKey(std::int32_t slot);
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
