#include "competition/leagues/champions/TBXLeaguesParticipantChampionsData.h"

#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "foundations/extensions/IntExtensions.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::Leagues {

using KVT::System::DateTime;

std::string TBXChampionsTierDefinition::GetChampionsTierNumeral(
    std::int32_t numChampionsTiers) const {
    return KVT::Extensions::ToRomanNumeral(numChampionsTiers - tierNumber + 1);
}

void TBXLeaguesParticipantChampionsData::OnPointsUpdated(std::int32_t points) {
    if (targetScore != 0 && points >= targetScore) hasEverReachedPoints = true;
}

DateTime TBXLeaguesParticipantChampionsData::DateFromTicks(std::int64_t ticks) {
    if (ticks <= DateTime::MinTicks || ticks > DateTime::MaxTicks) return DateTime::MinValue();
    return DateTime(ticks);
}

void TBXLeaguesParticipantChampionsData::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetLong(KEY_TIME_TO_REACH_TARGET_SCORE, dateTimeToReachTargetScore.Ticks());
    writer.SetLong(KEY_TIME_TO_START_SIMULATIONS, dateTimeToStartSimulations.Ticks());
    writer.SetLong(KEY_LAST_TIME_CHAMPION_POINTS_UPDATED, lastTimeChampionPointsUpdated.Ticks());
    writer.SetInt(KEY_STARTING_SCORE, startingScore);
    writer.SetInt(KEY_TARGET_SCORE, targetScore);
    writer.SetBool(KEY_HAS_EVER_REACHED_POINTS, hasEverReachedPoints);
    writer.SetInt(KEY_CHALLENGER_INDEX, challengerIndex);
}

void TBXLeaguesParticipantChampionsData::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    dateTimeToReachTargetScore = DateFromTicks(reader.GetLong(KEY_TIME_TO_REACH_TARGET_SCORE, 0));
    dateTimeToStartSimulations = DateFromTicks(reader.GetLong(KEY_TIME_TO_START_SIMULATIONS, 0));
    lastTimeChampionPointsUpdated =
        DateFromTicks(reader.GetLong(KEY_LAST_TIME_CHAMPION_POINTS_UPDATED, 0));
    startingScore = reader.GetInt(KEY_STARTING_SCORE, 0);
    targetScore = reader.GetInt(KEY_TARGET_SCORE, 0);
    hasEverReachedPoints = reader.GetBool(KEY_HAS_EVER_REACHED_POINTS, false);
    challengerIndex = reader.GetInt(KEY_CHALLENGER_INDEX, -1);
}

}  // namespace TBX::Leagues
