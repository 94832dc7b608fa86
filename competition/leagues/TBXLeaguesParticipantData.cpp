/*
 * Keeps one leaderboard row's points, promotion state and identity in step with the leagues
 * manager. Point changes overwrite the row first, then report to the champions manager and to the
 * user's tier total. Identity hangs on a shared definition, which can be swapped for a replacement
 * and later restored through the id remembered at the swap. Saving stores that identity as an id
 * only, so loading has to look the definition up again through the manager. Most paths tolerate a
 * missing manager by skipping the step or answering false.
 */
#include "competition/leagues/TBXLeaguesParticipantData.h"

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/services/TBXILeaguesManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

namespace {
// The ladder's manager with its champions manager, when it is the leagues.
TBXLeaguesManager* Ladder() {
    // The cast gives null both when no manager exists and when the instance is of another type, so
    // callers test the result before use.
    return dynamic_cast<TBXLeaguesManager*>(TBXILeaguesManager::instance());
}

// A rank within a tier (ten or twenty rivals), and a rival's points: never
// negative, and within the most a ladder holds.
using Row = TBXLeaguesParticipantData;
constexpr std::int64_t kMaxStoredRank = 1000;
constexpr std::int64_t kMaxStoredPoints = 100000000;
// Ranks and points read from storage pass through these bounds; ids are read directly, since they
// are looked up rather than counted.
const KVT::Common::KVTStoredKeyTable kStoredKeys{"TBXLeaguesParticipantData",
                                                 {{Row::KEY_PREVIOUS_RANK, 0, kMaxStoredRank},
                                                  {Row::KEY_CURRENT_RANK, 0, kMaxStoredRank},
                                                  {Row::KEY_PREVIOUS_POINTS, 0, kMaxStoredPoints},
                                                  {Row::KEY_CURRENT_POINTS, 0, kMaxStoredPoints}}};

// A missing key reads as 0, which lies inside every range of the table.
int Read(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.Clamp(key, reader.GetInt(key, 0));
}
}  // namespace

void TBXLeaguesParticipantData::SetPoints(std::int32_t points, bool shouldUpdateTotalTierPoints,
                                          std::int32_t playerPointsThisGame,
                                          bool callAllActivations) {
    // Taken before the overwrite, because both the champions call and the gain need it: going from
    // 120 to 150 points reports a gain of 30.
    const std::int32_t oldTotal = currentPoints;
    // Setting both fields together leaves GetPendingPoints at 0 after this call.
    previousPoints = currentPoints = points;
    pointsReceivedInLastGame = 0;
    auto* leagues = TBXILeaguesManager::instance();
    if (callAllActivations) {
        auto* ladder = Ladder();
        // The row already holds its new points here, so the old total travels as an argument.
        if (auto* champions = ladder ? ladder->championsManager.get() : nullptr;
            champions && ladder->IsInChampionsTier())
            champions->OnUpdatedPointsForParticipant(playerPointsThisGame, *this, oldTotal);
    }
    if (isHumanPlayer && shouldUpdateTotalTierPoints && leagues)
        leagues->UpdateTotalTierPointsAchieved(currentPoints - oldTotal);
}

int TBXLeaguesParticipantData::ComparisonCurrentPoints(const TBXLeaguesParticipantData& a,
                                                       const TBXLeaguesParticipantData& b) {
    if (a.currentPoints != b.currentPoints) return a.currentPoints > b.currentPoints ? -1 : 1;
    // A row compared with itself must tie; without this test the user's row would sort before or
    // after itself in the branches below.
    if (&a == &b) return 0;
    // With a bot also on 50 points the user comes first; with both on 0 the user comes last. The
    // next line mirrors this for the user as b, keeping the order the same whichever way round the
    // rows are passed.
    if (a.isHumanPlayer) return a.currentPoints != 0 ? -1 : 1;
    if (b.isHumanPlayer) return b.currentPoints != 0 ? 1 : -1;
    if (a.previousRankInTier != b.previousRankInTier)
        return a.previousRankInTier < b.previousRankInTier ? -1 : 1;
    return 0;
}

bool TBXLeaguesParticipantData::ShouldPromote() const {
    if (!participantDefinition || !participantDefinition->SupportsPromotion()) return false;
    const auto* leagues = TBXILeaguesManager::instance();
    // This comes ahead of the champions branch, so at the top tier that manager isn't consulted.
    if (leagues == nullptr || leagues->IsAtMaxLeagueTier()) return false;
    // In a champions tier the champions manager decides.
    auto* ladder = Ladder();
    if (auto* champions = ladder ? ladder->championsManager.get() : nullptr;
        champions && ladder->isChampionsCapabilityEnabled() && ladder->IsInChampionsTier())
        return champions->CanPromotePlayer(*this, false);
    return currentPoints >= leagues->GetRequiredProgressForNextTier();
}

void TBXLeaguesParticipantData::SetChampionsTargetScore(std::int32_t target) {
    championsData.SetTargetScore(target);
    // The comparison is strict: with 500 points a target of 400 sets the flag here, while a target
    // of 500 doesn't.
    if (target != 0 && target < currentPoints) championsData.hasEverReachedPoints = true;
}

bool TBXLeaguesParticipantData::IsTopThreeOfMaxLeagueTier() const {
    const auto* leagues = TBXILeaguesManager::instance();
    if (leagues == nullptr || !leagues->IsAtMaxLeagueTier()) return false;
    const auto* user = leagues->GetHumanPlayerParticipantData();
    // The lower bound keeps out rank 0, the value of a row not yet ranked.
    return user != nullptr && user->currentRankInTier >= 1 && user->currentRankInTier <= 3;
}

void TBXLeaguesParticipantData::OverrideParticipantWithReplacementDefinition(
    std::shared_ptr<TBXLeaguesParticipantDefinition> definition) {
    // Must run before the assignment, because UniqueId reads the definition about to be replaced.
    uniqueIdBeforeReplacementOverride = UniqueId();
    participantDefinition = std::move(definition);
}

bool TBXLeaguesParticipantData::ResetParticipantToOriginalDefinition() {
    auto* leagues = TBXILeaguesManager::instance();
    // Only negative values mean no override; a row that had no definition when overridden stored 0
    // and passes as overridden.
    if (uniqueIdBeforeReplacementOverride < 0) {
        KVTLogger::LogErrorFormatAsException("Trying to reset a participant without an override.");
    } else if (leagues) {
        if (auto original =
                leagues->FindParticipantDefinitionFromConfig(uniqueIdBeforeReplacementOverride)) {
            participantDefinition = std::move(original);
            uniqueIdBeforeReplacementOverride = -1;
            return true;
        }
    }
    // Reached when the original id finds no definition: an unused bot takes the row, and the
    // marker is cleared just as after a true restore.
    if (auto unused = leagues ? leagues->FindAnyUnusedBot() : nullptr) {
        participantDefinition = std::move(unused);
        uniqueIdBeforeReplacementOverride = -1;
        return true;
    }
    // On failure the definition and the remembered id stay as they were.
    KVTLogger::LogErrorFormatAsException(
        "Cannot find original nor replacement participant after override.");
    return false;
}

void TBXLeaguesParticipantData::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetBool(KEY_IS_HUMAN_PLAYER, isHumanPlayer);
    writer.SetInt(KEY_PREVIOUS_RANK, previousRankInTier);
    writer.SetInt(KEY_CURRENT_RANK, currentRankInTier);
    writer.SetInt(KEY_PREVIOUS_POINTS, previousPoints);
    writer.SetInt(KEY_CURRENT_POINTS, currentPoints);
    writer.SetInt(KEY_PARTICIPANT_ID, UniqueId());
    writer.SetInt(KEY_UNIQUE_ID_BEFORE_REPLACEMENT_OVERRIDE, uniqueIdBeforeReplacementOverride);
    // The champions keys are written only where champions tiers exist.
    const auto* ladder = Ladder();
    if (ladder && ladder->championsManager) championsData.SaveMyData(writer);
}

void TBXLeaguesParticipantData::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    isHumanPlayer = reader.GetBool(KEY_IS_HUMAN_PLAYER, false);
    previousRankInTier = Read(reader, KEY_PREVIOUS_RANK);
    currentRankInTier = Read(reader, KEY_CURRENT_RANK);
    previousPoints = Read(reader, KEY_PREVIOUS_POINTS);
    currentPoints = Read(reader, KEY_CURRENT_POINTS);
    const std::int32_t id = reader.GetInt(KEY_PARTICIPANT_ID, 0);
    // Defaults to -1 rather than 0, since 0 would count as an active override.
    uniqueIdBeforeReplacementOverride =
        reader.GetInt(KEY_UNIQUE_ID_BEFORE_REPLACEMENT_OVERRIDE, -1);
    // Starts from a fresh object so that nothing from the row's earlier state survives the load.
    championsData = TBXLeaguesParticipantChampionsData{};
    championsData.LoadMyData(reader);
    // Cleared before the manager check, so without a manager the row ends with no definition, and
    // UniqueId gives 0, instead of keeping a stale one.
    participantDefinition = nullptr;
    auto* leagues = TBXILeaguesManager::instance();
    if (leagues == nullptr) return;
    participantDefinition = isHumanPlayer ? leagues->CreateHumanParticipantDefinition(
                                                id, leagues->GetUsersCurrentName())
                                          : leagues->FindParticipantDefinitionFromConfig(id);
}

}  // namespace TBX::Leagues
