/*
 * Carries one leaderboard row's champions record to and from storage, notes when the row's points
 * come to its target, and gives a champions tier its numeral. Saving writes the fields as they
 * are; the checks sit in loading, where times go through ReadTicks and numbers through the ranges
 * in kStoredKeys. The keys are bare names, so the row's prefix has to come from the reader and
 * writer passed in. OnPointsUpdated compares against targetScore, which must therefore be set
 * first.
 */
#include "competition/leagues/champions/TBXLeaguesParticipantChampionsData.h"

#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "foundations/extensions/IntExtensions.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::Leagues {

using KVT::System::DateTime;

namespace {
// A champion's times (stored as ticks, 0 for none), its starting and target
// points (within the most a ladder holds) and its challenger slot (none, -1,
// or one of a tier's few).
using Data = TBXLeaguesParticipantChampionsData;
// Fits in 32 bits, so a clamped score can go into the int32 fields.
constexpr std::int64_t kMaxStoredPoints = 100000000;
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXLeaguesParticipantChampionsData",
    {{Data::KEY_TIME_TO_REACH_TARGET_SCORE, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks},
     {Data::KEY_TIME_TO_START_SIMULATIONS, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks},
     {Data::KEY_LAST_TIME_CHAMPION_POINTS_UPDATED, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks},
     {Data::KEY_STARTING_SCORE, 0, kMaxStoredPoints},
     {Data::KEY_TARGET_SCORE, 0, kMaxStoredPoints},
     {Data::KEY_CHALLENGER_INDEX, -1, 1000}}};

// A stored time; none (0) or one out of range (refused with its line) is none.
DateTime ReadTicks(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    // The default of 0 makes a missing key read the same as a time stored as none.
    const std::int64_t ticks = reader.GetLong(key, 0);
    // The unset check comes first, so a plain 0 returns before the range check and is not treated
    // as a bad value.
    return kStoredKeys.IsNotSet(key, ticks, 0) || !kStoredKeys.InRange(key, ticks)
               ? DateTime::MinValue()
               : DateTime(ticks);
}
}  // namespace

// Expects tierNumber from 1 to numChampionsTiers; a higher one would ask for the numeral of zero
// or less.
std::string TBXChampionsTierDefinition::GetChampionsTierNumeral(
    std::int32_t numChampionsTiers) const {
    // Counts down from the top: of five tiers, tier 2 gives 5 - 2 + 1 = 4, shown as IV.
    return KVT::Extensions::ToRomanNumeral(numChampionsTiers - tierNumber + 1);
}

void TBXLeaguesParticipantChampionsData::OnPointsUpdated(std::int32_t points) {
    // A target of 0 means none is set; without that test a row with 0 points would count as having
    // reached it.
    if (targetScore != 0 && points >= targetScore) hasEverReachedPoints = true;
}

DateTime TBXLeaguesParticipantChampionsData::DateFromTicks(std::int64_t ticks) {
    // Tests against the calendar's own limits, where ReadTicks uses the key table's. MaxTicks
    // itself is still a valid date.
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
    dateTimeToReachTargetScore = ReadTicks(reader, KEY_TIME_TO_REACH_TARGET_SCORE);
    dateTimeToStartSimulations = ReadTicks(reader, KEY_TIME_TO_START_SIMULATIONS);
    lastTimeChampionPointsUpdated = ReadTicks(reader, KEY_LAST_TIME_CHAMPION_POINTS_UPDATED);
    startingScore = kStoredKeys.Clamp(KEY_STARTING_SCORE, reader.GetInt(KEY_STARTING_SCORE, 0));
    targetScore = kStoredKeys.Clamp(KEY_TARGET_SCORE, reader.GetInt(KEY_TARGET_SCORE, 0));
    hasEverReachedPoints = reader.GetBool(KEY_HAS_EVER_REACHED_POINTS, false);
    // A missing index falls back to -1, since 0 is a real slot, the challenger with the highest
    // target.
    challengerIndex =
        kStoredKeys.Clamp(KEY_CHALLENGER_INDEX, reader.GetInt(KEY_CHALLENGER_INDEX, -1), -1);
}

}  // namespace TBX::Leagues
