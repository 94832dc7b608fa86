/*
 * Models one bot's climb through a race. Generate draws a target score and either a mid-race
 * milestone or the rival role. IsReadyToRunScoreUpdate may adjust that target and says whether an
 * update is due; RunScoreUpdate then turns elapsed time into a score, returned for the caller to
 * apply, and sets the wait before the next one. The readiness check has to come before the update,
 * or throttling and rival retargets are missed. For cloud merges, two further methods decide
 * whether two copies describe the same bot and which one to keep.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScoreTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "competition/dynamicevents/TBXDynamicEventProgressArchiveBase.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipant.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionRandom.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using KVT::System::DateTime;

namespace {

bool IsSet(DateTime date) {
    return TBXDynamicEventProgressArchiveBase::IsSet(date);
}

double MinutesBetween(DateTime from, DateTime to) {
    return (to - from).TotalMinutes();
}

double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

// The ceiling of a computed count; counts below the minimum show as 0.
std::int32_t ShownScore(double value) {
    const double ceiling = std::ceil(value);
    // Written as a negated comparison so that a NaN also gives 0.
    if (!(ceiling >= TBXPodiumCompetitionScoreTracker::minimumScore)) return 0;
    if (ceiling >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(ceiling);
}

// Rounds downward, so -0.5 becomes -1, and limits the result first because converting an
// out-of-range double to an int is undefined.
std::int32_t FloorToInt(double value) {
    const double floored = std::floor(value);
    if (floored >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (floored <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(floored);
}

constexpr std::int64_t kLargestInt = std::numeric_limits<std::int32_t>::max();

// A rival's scores and targets, none below 0 and at most the largest int
// (where the tracker's own arithmetic stops); the minutes to its next update,
// the largest int meaning no more updates; its milestone's share of the race;
// its update dates, none meaning not yet.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXPodiumCompetitionScoreTracker",
    {{TBXPodiumCompetitionScoreTracker::KEY_TARGET, 0, kLargestInt},
     {TBXPodiumCompetitionScoreTracker::KEY_NEXT_UPDATE, 0, kLargestInt},
     {TBXPodiumCompetitionScoreTracker::KEY_LAST_UPDATE, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks, true},
     {TBXPodiumCompetitionScoreTracker::KEY_RIVAL_LAST_UPDATE,
      KVT::Common::kEarliestStoredDateTicks, KVT::Common::kLatestStoredDateTicks, true},
     {TBXPodiumCompetitionScoreTracker::KEY_RIVAL_INITIAL_MAX, 0, kLargestInt},
     {TBXPodiumCompetitionScoreTracker::KEY_RIVAL_LAST_TARGET, 0, kLargestInt},
     {TBXPodiumCompetitionScoreTracker::KEY_MID_MS_SCORE, 0, kLargestInt},
     {TBXPodiumCompetitionScoreTracker::KEY_MID_MS_DUR_PER, 0, 1, false, true}}};

std::int32_t ReadInt(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.Clamp(key, reader.GetInt(key, 0));
}

DateTime ReadDate(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.ClampDate(key, reader.GetDateTime(key, DateTime()), DateTime());
}

}  // namespace

double TBXPodiumCompetitionScoreTracker::RaceFraction(DateTime start, DateTime now, DateTime end) {
    const double length = (end - start).TotalMilliseconds();
    // A race of zero or negative length counts as over. The result has no lower limit: before the
    // start it is negative, which RunScoreUpdate clamps for itself.
    if (!(length > 0.0)) return 1.0;
    return std::min(1.0, (now - start).TotalMilliseconds() / length);
}

void TBXPodiumCompetitionScoreTracker::Generate(
    DateTime now, std::int32_t botNumber,
    const std::vector<const TBXPodiumCompetitionScoreTracker*>& previousTrackers,
    std::int32_t rangeMin, std::int32_t rangeMax, KVT::Common::KVTRandom& random) {
    // Gives 1 or 2, so bot 11 becomes a rival about half the time. It is drawn for every bot, so
    // moving it would shift the later draws from the same generator.
    const std::int32_t a = RandomIntInRange(random, 1, 3);
    const float span = static_cast<float>(std::max(0, rangeMax - rangeMin));
    const float minimum = static_cast<float>(rangeMin);
    float lower = minimum;
    float upper = static_cast<float>(rangeMax);
    bool rival = false;
    // For a range of 0 to 9000, bots 1 to 3 draw from 0 to 3000, 4 to 6 from 3000 to 9000, 7 to 9
    // from 6000 to 9000 and a rival from 0 to 900. Other numbers use the whole range.
    if (botNumber >= 1 && botNumber <= 3) {
        upper = minimum + span * 0.33333334f;
    } else if (botNumber >= 4 && botNumber <= 6) {
        lower = minimum + span * 0.33333334f;
        upper = lower + span * 0.6666667f;
    } else if (botNumber >= 7 && botNumber <= 9) {
        lower = minimum + span * 0.6666667f;
    } else if (botNumber == 10 || (botNumber == 11 && a == 2)) {
        upper = minimum + span * 0.1f;
        rival = true;
    }
    isRival = rival;
    if (rival) {
        // The range's top is kept for judging later retargets, and stamping the time now delays
        // the first retarget by a full interval.
        rivalStartingRangeMax = rangeMax;
        lastRivalScoreRetargetTimestamp = now;
    }

    const std::int32_t low = FloorToInt(lower);
    const std::int32_t high = FloorToInt(upper);
    // Redraws while another bot holds the same target. The limit is needed because a narrow range
    // can run out of free values: 0 to 2 offers just 0 and 1. After the last try a duplicate is
    // accepted.
    for (int draw = 1; draw <= MAX_TARGET_DRAWS; ++draw) {
        scoreTarget = RandomIntInRange(random, low, high);
        const bool used = std::any_of(previousTrackers.begin(), previousTrackers.end(),
                                      [this](const TBXPodiumCompetitionScoreTracker* other) {
                                          return other && other->scoreTarget == scoreTarget;
                                      });
        if (!used) break;
    }

    if (rival) {
        midEventMilestoneScore = 0;
        midEventMilestoneDurationPercentage = 0.0f;
        return;
    }
    // Gives 0 to 10, so the milestone is a multiple of ten percent of the target: a 5 with a
    // target of 3000 makes 1500. It is reached somewhere between a quarter and three quarters of
    // the race.
    const std::int32_t c = RandomIntInRange(random, 0, 11);
    midEventMilestoneScore =
        FloorToInt((static_cast<float>(c) * 10.0f / 100.0f) * static_cast<float>(scoreTarget));
    midEventMilestoneDurationPercentage = RandomFloatInRange(random, 0.25f, 0.75f);
}

// More than a query: it can change the target, the milestone and the retarget time even when it
// answers false.
bool TBXPodiumCompetitionScoreTracker::IsReadyToRunScoreUpdate(
    DateTime start, DateTime now, DateTime end, const TBXPodiumCompetitionParticipant& human,
    const TBXPodiumCompetitionParticipant&, KVT::Common::KVTRandom& random) {
    if (MinutesBetween(now, end) <= restrictedUpdateTimeAtEndOfEvent) return false;
    const double p = RaceFraction(start, now, end);

    // Runs once per bot, in the second half, when the player's rank number is at or beyond
    // THROTTLING_RANK. The milestone is cleared first so that the projection depends on the target
    // alone. The target then moves halfway down to the projection: 4000 with a projected 3000
    // becomes 3500.
    if (p > 0.5 && !didRunThrottling && human.rank >= THROTTLING_RANK) {
        didRunThrottling = true;
        midEventMilestoneScore = 0;
        midEventMilestoneDurationPercentage = 0.0f;
        const std::int32_t projected = GetProjectedScore(p);
        scoreTarget = projected +
                      std::max(0, FloorToInt((static_cast<double>(scoreTarget) - projected) * 0.5));
    }

    if (isRival && MinutesBetween(lastRivalScoreRetargetTimestamp, now) >
                       maximumMinutesBetweenRivalScoreRetargets) {
        // The old target has to be saved before it is replaced, since RunScoreUpdate climbs from
        // it to the new one.
        lastRivalScoreTarget = scoreTarget;
        lastRivalScoreRetargetTimestamp = now;
        const float h = static_cast<float>(human.GetCollectionAmount());
        const std::int32_t projected = GetProjectedScore(p);
        // Aims within ten percent of the player's crowns. Above the starting maximum, just three
        // quarters of the distance from the projection is taken: a draw of 10000 with a projected
        // 8000 and a maximum of 9000 gives 9500, so that maximum is a brake and not a hard cap.
        const std::int32_t c = FloorToInt(RandomFloatInRange(random, 0.9f * h, 1.1f * h));
        scoreTarget = c <= rivalStartingRangeMax
                          ? c
                          : projected + FloorToInt((static_cast<double>(c) - projected) * 0.75);
    }

    if (!IsSet(lastScoreUpdateTimestamp)) return true;
    const double sinceLast = MinutesBetween(lastScoreUpdateTimestamp, now);
    // The first test limits the wait, whatever scheduled value was loaded.
    return sinceLast >= maximumMinutesBetweenScoreUpdates ||
           sinceLast >= nextScheduledScoreUpdateMinutes;
}

std::int32_t TBXPodiumCompetitionScoreTracker::RunScoreUpdate(
    DateTime start, DateTime now, DateTime end, const TBXPodiumCompetitionParticipant& bot,
    KVT::Common::KVTRandom& random) {
    lastScoreUpdateTimestamp = now;
    const double minutesLeft = MinutesBetween(now, end);
    if (minutesLeft > restrictedUpdateTimeAtEndOfEvent) {
        // Keeps the next update out of the restricted stretch at the end. If the upper limit is
        // not above the minimum, the draw answers the minimum, and the readiness check refuses any
        // update that falls too late.
        const std::int32_t upper =
            std::min(FloorToInt(minutesLeft - restrictedUpdateTimeAtEndOfEvent),
                     maximumMinutesBetweenScoreUpdates);
        nextScheduledScoreUpdateMinutes =
            RandomIntInRange(random, minimumMinutesBetweenScoreUpdates, upper);
    } else {
        nextScheduledScoreUpdateMinutes = std::numeric_limits<std::int32_t>::max();
    }

    double value = 0.0;
    if (isRival) {
        const double r = Clamp01(MinutesBetween(lastRivalScoreRetargetTimestamp, now) /
                                 maximumMinutesBetweenRivalScoreRetargets);
        const double amount = bot.GetCollectionAmount();
        // Moves from the previous target to the new one over the retarget interval: 2000 to 3000
        // at half the interval gives 2500. If the target did not rise but still exceeds the
        // current amount, the climb starts from that amount; otherwise the score holds.
        if (scoreTarget > lastRivalScoreTarget)
            value = lastRivalScoreTarget + r * (scoreTarget - lastRivalScoreTarget);
        else if (scoreTarget > amount)
            value = amount + r * (scoreTarget - amount);
        else
            value = amount;
    } else {
        // Ramps to the milestone first, then follows the target's share of the race. With a
        // milestone of 1500 at 0.5 and a target of 4000, p = 0.25 gives 750 and p = 0.75 gives
        // 3000.
        const double p = Clamp01(RaceFraction(start, now, end));
        if (p > midEventMilestoneDurationPercentage)
            value = p * scoreTarget;
        else if (midEventMilestoneDurationPercentage > 0.0f)
            value = Clamp01(p / midEventMilestoneDurationPercentage) * midEventMilestoneScore;
    }
    return ShownScore(value);
}

std::int32_t TBXPodiumCompetitionScoreTracker::GetProjectedScore(double p) const {
    const double milestone = midEventMilestoneDurationPercentage;
    double value = 0.0;
    if (milestone > 0.0)
        value = std::min(1.0, p / milestone) * midEventMilestoneScore;
    else if (p > 0.0)
        value = midEventMilestoneScore;
    // Past the milestone the larger value wins: with a milestone of 3000 and a target of 4000, p =
    // 0.6 gives 2400 by the target, so 3000 stands.
    if (p > milestone) value = std::max(value, static_cast<double>(scoreTarget) * p);
    return ShownScore(value);
}

bool TBXPodiumCompetitionScoreTracker::Cloud_IsSameTracker(
    const TBXPodiumCompetitionScoreTracker& cloud,
    const TBXPodiumCompetitionScoreTracker* previousCloud) const {
    // A rival's target is redrawn during the race, so it cannot identify the bot; the shared role
    // has to be enough.
    if (isRival) return cloud.isRival;
    if (didRunThrottling == cloud.didRunThrottling)
        return !cloud.isRival && scoreTarget == cloud.scoreTarget;
    // Throttling rewrites the target, so copies that differ in it cannot be compared directly. If
    // the cloud copy was throttled since the previous one, that older target still matches; in the
    // remaining cases the only check left is that neither is a rival.
    if (previousCloud && !didRunThrottling && !previousCloud->didRunThrottling)
        return !cloud.isRival && scoreTarget == previousCloud->scoreTarget;
    return !cloud.isRival;
}

const TBXPodiumCompetitionScoreTracker&
TBXPodiumCompetitionScoreTracker::Cloud_GetScoreTrackerToUse(
    const TBXPodiumCompetitionScoreTracker& cloud, const TBXPodiumCompetitionScoreTracker*) const {
    // The later retarget wins and a tie keeps the local copy. The result is a reference to one of
    // the two objects, not a copy.
    if (isRival)
        return cloud.lastRivalScoreRetargetTimestamp > lastRivalScoreRetargetTimestamp ? cloud
                                                                                       : *this;
    if (didRunThrottling == cloud.didRunThrottling)
        return cloud.lastScoreUpdateTimestamp > lastScoreUpdateTimestamp ? cloud : *this;
    // The throttled copy wins whatever its update time, because taking the other would undo a
    // one-time change.
    return didRunThrottling ? *this : cloud;
}

void TBXPodiumCompetitionScoreTracker::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(KEY_TARGET, scoreTarget);
    writer.SetInt(KEY_NEXT_UPDATE, nextScheduledScoreUpdateMinutes);
    writer.SetBool(KEY_DID_THROTTLE, didRunThrottling);
    writer.SetBool(KEY_IS_RIVAL, isRival);
    // Unset dates are left out, so that a missing key loads as not set.
    if (IsSet(lastScoreUpdateTimestamp))
        writer.SetDateTime(KEY_LAST_UPDATE, lastScoreUpdateTimestamp);
    if (isRival) {
        if (IsSet(lastRivalScoreRetargetTimestamp))
            writer.SetDateTime(KEY_RIVAL_LAST_UPDATE, lastRivalScoreRetargetTimestamp);
        writer.SetInt(KEY_RIVAL_INITIAL_MAX, rivalStartingRangeMax);
        writer.SetInt(KEY_RIVAL_LAST_TARGET, lastRivalScoreTarget);
    } else {
        writer.SetInt(KEY_MID_MS_SCORE, midEventMilestoneScore);
        writer.SetFloat(KEY_MID_MS_DUR_PER, midEventMilestoneDurationPercentage);
    }
}

void TBXPodiumCompetitionScoreTracker::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // Reads the keys of both roles whatever isRival says; those the save left out come back as 0
    // or unset, which clears values held from before the load.
    scoreTarget = ReadInt(reader, KEY_TARGET);
    nextScheduledScoreUpdateMinutes = ReadInt(reader, KEY_NEXT_UPDATE);
    didRunThrottling = reader.GetBool(KEY_DID_THROTTLE, false);
    isRival = reader.GetBool(KEY_IS_RIVAL, false);
    lastScoreUpdateTimestamp = ReadDate(reader, KEY_LAST_UPDATE);
    lastRivalScoreRetargetTimestamp = ReadDate(reader, KEY_RIVAL_LAST_UPDATE);
    rivalStartingRangeMax = ReadInt(reader, KEY_RIVAL_INITIAL_MAX);
    lastRivalScoreTarget = ReadInt(reader, KEY_RIVAL_LAST_TARGET);
    midEventMilestoneScore = ReadInt(reader, KEY_MID_MS_SCORE);
    midEventMilestoneDurationPercentage =
        kStoredKeys.Clamp(KEY_MID_MS_DUR_PER, reader.GetFloat(KEY_MID_MS_DUR_PER, 0.0f));
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
