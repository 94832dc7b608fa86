#include "meta/dailychallenges/KVTDailyChallengesDayArchive.h"

#include <algorithm>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/services/KVTIDailyChallengesManager.h"

namespace KVT::Common {

namespace {

using S = KVTDailyChallengeStatus;

// A day's best score, its lowest time (seconds, about a year at most) and
// move count, each -1 for none yet (a viewed day's); its status, one of the
// statuses; and the attempts of each deal type.
const KVTStoredKeyTable kStoredKeys{"KVTDailyChallengesDayArchive",
                                    {{KVTDailyChallengesDayArchive::SCORE_KEY, -1, 1000000},
                                     {KVTDailyChallengesDayArchive::TIME_KEY, -1, 32000000},
                                     {KVTDailyChallengesDayArchive::MOVES_KEY, -1, 1000000},
                                     {KVTDailyChallengesDayArchive::STATUS_KEY, 0,
                                      static_cast<std::int32_t>(S::CompletedOnTimePerfect)},
                                     {"GAME_TYPE#", 0, 1000000}}};

std::size_t NumDealTypes() {
    const auto* manager = KVTIDailyChallengesManager::instance();
    const std::int32_t n = manager ? manager->GetNumDailyChallengeDealTypes() : 1;
    return static_cast<std::size_t>(std::max(n, 1));
}

// The lower of two recorded values, a value below 0 being none.
std::int32_t LowerRecorded(std::int32_t a, std::int32_t b) {
    if (a < 0) return b;
    if (b < 0) return a;
    return std::min(a, b);
}

std::string GameTypeKey(std::size_t i) {
    return std::string(KVTDailyChallengesDayArchive::GAME_TYPE_KEY) + std::to_string(i);
}

}  // namespace

KVTDailyChallengesDayArchive::KVTDailyChallengesDayArchive()
    : attemptedGameTypes(NumDealTypes(), 0) {}

KVTDailyChallengesDayArchive::KVTDailyChallengesDayArchive(
    std::int32_t argScore, std::int32_t argTime, std::int32_t argMoves,
    std::vector<std::int32_t> argAttemptedGameTypes, KVTDailyChallengeStatus argStatus)
    : score(argScore),
      time(argTime),
      moves(argMoves),
      attemptedGameTypes(std::move(argAttemptedGameTypes)),
      status(argStatus) {}

bool KVTDailyChallengesDayArchive::StatusReplaces(KVTDailyChallengeStatus current,
                                                  KVTDailyChallengeStatus next) {
    if (current == KVTDailyChallengeStatus::Viewed)
        return next != KVTDailyChallengeStatus::NeverAttempted;
    return static_cast<std::int32_t>(current) < static_cast<std::int32_t>(next);
}

void KVTDailyChallengesDayArchive::Record(KVTDailyChallengeStatus newStatus, std::int32_t newScore,
                                          std::int32_t newTime, std::int32_t newMoves) {
    score = std::max(score, newScore);
    // A new record keeps -1 until a completion gives it a time and a move
    // count; afterwards the lower of each stays.
    time = LowerRecorded(time, newTime);
    moves = LowerRecorded(moves, newMoves);
    if (StatusReplaces(status, newStatus)) status = newStatus;
}

KVTDailyChallengesDayArchive KVTDailyChallengesDayArchive::Merge(
    const KVTDailyChallengesDayArchive& a, const KVTDailyChallengesDayArchive& b) {
    S merged;
    if (a.status == S::Viewed)
        merged = b.status == S::NeverAttempted ? S::Viewed : b.status;
    else if (b.status == S::Viewed)
        merged = a.status == S::NeverAttempted ? S::Viewed : a.status;
    else
        merged = std::max(a.status, b.status);
    std::vector<std::int32_t> counters(
        std::max(a.attemptedGameTypes.size(), b.attemptedGameTypes.size()), 0);
    for (std::size_t i = 0; i < counters.size(); ++i)
        counters[i] = (i < a.attemptedGameTypes.size() ? a.attemptedGameTypes[i] : 0) +
                      (i < b.attemptedGameTypes.size() ? b.attemptedGameTypes[i] : 0);
    return KVTDailyChallengesDayArchive(std::max(a.score, b.score), LowerRecorded(a.time, b.time),
                                        LowerRecorded(a.moves, b.moves), std::move(counters),
                                        merged);
}

void KVTDailyChallengesDayArchive::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(SCORE_KEY, score);
    writer.SetInt(TIME_KEY, time);
    writer.SetInt(MOVES_KEY, moves);
    writer.SetInt(STATUS_KEY, static_cast<std::int32_t>(status));
    for (std::size_t i = 0; i < attemptedGameTypes.size(); ++i)
        writer.SetInt(GameTypeKey(i), attemptedGameTypes[i]);
}

void KVTDailyChallengesDayArchive::LoadMyData(KVTIStorageReader& reader) {
    score = kStoredKeys.Clamp(SCORE_KEY, reader.GetInt(SCORE_KEY, 0));
    time = kStoredKeys.Clamp(TIME_KEY, reader.GetInt(TIME_KEY, 0));
    moves = kStoredKeys.Clamp(MOVES_KEY, reader.GetInt(MOVES_KEY, 0));
    const std::int32_t stored = reader.GetInt(STATUS_KEY, 0);
    const bool known = kStoredKeys.InRange(STATUS_KEY, stored);
    status = known ? static_cast<KVTDailyChallengeStatus>(stored) : S::NeverAttempted;
    bool refused = !known;
    attemptedGameTypes.assign(NumDealTypes(), 0);
    for (std::size_t i = 0; i < attemptedGameTypes.size(); ++i) {
        const std::string key = GameTypeKey(i);
        std::int32_t counter = 0;
        if (!reader.HasKey(key)) {
            // A missing count predates the counters and counts the day's one
            // attempt when it had one.
            counter = status != S::NeverAttempted && status != S::Viewed ? 1 : 0;
        } else if (counter = reader.GetInt(key, -1); !kStoredKeys.InRange(key, counter)) {
            // A count out of its range is damage: the day is not loaded.
            refused = true;
        }
        attemptedGameTypes[i] = counter;
    }
    if (refused) {
        KVTLogger::LogError("Daily challenges: a stored day with status " + std::to_string(stored) +
                            " or an attempt count out of its range was not loaded.");
        // A record without a status is dropped by the month.
        status = S::NeverAttempted;
    }
}

}  // namespace KVT::Common
