#pragma once
// One row of a tier leaderboard (the user's row included): who it is, its
// points and rank in the tier, the points of its last game and whether it is
// promoting, and its champions bookkeeping. Saved under the leagues
// manager's prefix for its position.
#include <cstdint>
#include <memory>
#include <string_view>

#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "competition/leagues/champions/TBXLeaguesParticipantChampionsData.h"
#include "foundations/core/KVTISaveable.h"

namespace TBX::Leagues {

class TBXLeaguesParticipantData : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view KEY_IS_HUMAN_PLAYER = "IsHumanPlayer";
    static constexpr std::string_view KEY_PREVIOUS_RANK = "PreviousRank";
    static constexpr std::string_view KEY_CURRENT_RANK = "CurrentRank";
    static constexpr std::string_view KEY_PREVIOUS_POINTS = "PreviousPoints";
    static constexpr std::string_view KEY_CURRENT_POINTS = "CurrentPoints";
    static constexpr std::string_view KEY_PARTICIPANT_ID = "ParticipantID";
    static constexpr std::string_view KEY_UNIQUE_ID_BEFORE_REPLACEMENT_OVERRIDE =
        "UNIQUE_ID_BEFORE_REPLACEMENT_OVERRIDE";

    TBXLeaguesParticipantData() = default;
    explicit TBXLeaguesParticipantData(std::shared_ptr<TBXLeaguesParticipantDefinition> definition)
        : participantDefinition(std::move(definition)) {}
    TBXLeaguesParticipantData(bool argIsHumanPlayer, std::int32_t points,
                              std::shared_ptr<TBXLeaguesParticipantDefinition> definition)
        : isHumanPlayer(argIsHumanPlayer),
          previousPoints(points),
          currentPoints(points),
          participantDefinition(std::move(definition)) {}

    // Previous and current points become `points`; the user's highest
    // points ever rise by the gain when asked.
    void SetPoints(std::int32_t points, bool shouldUpdateTotalTierPoints,
                   std::int32_t playerPointsThisGame, bool callAllActivations);
    void AddPoints(std::int32_t points, bool shouldUpdateTotalTierPoints,
                   std::int32_t argPlayerPointsThisGame) {
        SetPoints(currentPoints + points, shouldUpdateTotalTierPoints, argPlayerPointsThisGame,
                  true);
    }
    std::int32_t GetPendingPoints() const { return currentPoints - previousPoints; }
    void SetRanks(std::int32_t rank) { previousRankInTier = currentRankInTier = rank; }

    // Leaderboard order (negative: a before b): more points first; at equal
    // points the user first unless at zero points; then the lower previous
    // rank.
    static int ComparisonCurrentPoints(const TBXLeaguesParticipantData& a,
                                       const TBXLeaguesParticipantData& b);
    bool ShouldPromote() const;
    // The champions setters: the target (marked reached at once when it is
    // set and already below the points), the starting score (the current
    // points) and the two times of the simulated climb.
    void SetChampionsTargetScore(std::int32_t target);
    void SetChampionsStartingScore() { championsData.SetStartingScore(currentPoints); }
    void SetTimeToReachTargetScore(KVT::System::DateTime time) {
        championsData.SetTimeToReachTargetScore(time);
    }
    void SetTimeToStartSimulations(KVT::System::DateTime time) {
        championsData.SetTimeToStartSimulations(time);
    }
    // About the user whichever row is asked: at the top tier and ranked 1 to 3.
    bool IsTopThreeOfMaxLeagueTier() const;
    void OverrideParticipantWithReplacementDefinition(
        std::shared_ptr<TBXLeaguesParticipantDefinition> definition);
    bool ResetParticipantToOriginalDefinition();

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // A bot's id is looked up among the configured rivals (none when
    // unknown); the user's row gets its definition from the leagues manager.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    bool Equals(const TBXLeaguesParticipantData& other) const {
        return &other == this || (participantDefinition &&
                                  participantDefinition->Equals(other.participantDefinition.get()));
    }
    std::size_t GetHashCode() const {
        return participantDefinition ? participantDefinition->GetHashCode() : 0;
    }
    std::int32_t UniqueId() const {
        return participantDefinition ? participantDefinition->uniqueId : 0;
    }

    bool isHumanPlayer = false;
    std::int32_t previousRankInTier = 0;
    std::int32_t currentRankInTier = 0;
    std::int32_t previousPoints = 0;
    std::int32_t currentPoints = 0;
    std::int32_t pointsReceivedInLastGame = 0;
    std::shared_ptr<TBXLeaguesParticipantDefinition> participantDefinition;
    bool isPromoting = false;
    std::int32_t uniqueIdBeforeReplacementOverride = -1;
    TBXLeaguesParticipantChampionsData championsData;
};

}  // namespace TBX::Leagues
