/*
 * Answers a goal's questions by looping over its stats, and rebuilds a deal's stored solution from
 * JSON. The vetoes need the agreement of each non-null stat, while the tap and move queries stop
 * at the first stat that answers. Parsing feeds its records through FilterMoveData, and a failure
 * from either step ends as a log line and an empty result instead of an exception.
 */
#include "events/objectives/KVTObjectiveGoal.h"

#include <stdexcept>

#include "foundations/json/KVTJson.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Objectives {

using Common::KVTLogger;

std::optional<std::string> KVTObjectiveGoal::GetTrackedStatDisplayName() const {
    if (!trackedStatDisplayName.IsValid()) return std::nullopt;
    return trackedStatDisplayName.Get();
}

bool KVTObjectiveGoal::CanBeAchievedThisDeal(const Logic* logic) const {
    // Null entries are passed over, so a goal without stats counts as achievable.
    for (const auto& stat : stats)
        if (stat && !stat->CanBeAchievedThisDeal(logic)) return false;
    return true;
}

bool KVTObjectiveGoal::IsCardEligibleForQuickPlay(const Logic* logic,
                                                  const Card::KVTICard* card) const {
    for (const auto& stat : stats)
        if (stat && !stat->IsCardEligibleForQuickPlay(logic, card)) return false;
    return true;
}

bool KVTObjectiveGoal::AttemptOverrideTapToMoveLogic(
    const Logic* logic, const std::vector<const Card::KVTICard*>& cards) {
    for (const auto& stat : stats)
        if (stat && stat->AttemptOverrideTapToMoveLogic(logic, cards)) return true;
    return false;
}

bool KVTObjectiveGoal::OnCardRevealed(const Logic* logic, const Card::KVTICard* card) {
    bool used = false;
    for (const auto& stat : stats)
        if (stat && stat->OnCardRevealed(logic, card)) used = true;
    return used;
}

std::optional<KVTObjectiveGoal::Moves> KVTObjectiveGoal::GetUsefulObjectiveMoves(
    const Logic* logic, Moves& usefulMoves) const {
    for (const auto& stat : stats) {
        // The cast gives null both for an empty entry and for a stat that lacks this interface, so
        // one test skips both.
        const auto* objectiveStat = dynamic_cast<const KVTIObjectiveStat*>(stat.get());
        if (!objectiveStat) continue;
        // The same usefulMoves reference goes to each stat asked, so a change made by a stat that
        // returns none is still there for the next one.
        if (auto answer = objectiveStat->GetUsefulObjectiveMoves(logic, usefulMoves)) return answer;
    }
    return std::nullopt;
}

std::optional<KVTObjectiveGoal::Moves> KVTObjectiveGoal::ParseSolutionFromMetadata(
    std::string_view metadata, std::int32_t dealSeed) const {
    try {
        std::string error;
        // The metadata is a bare array, so [..] becomes {"data":[..]}. Empty metadata leaves no
        // value after the colon and takes the error path.
        const std::string wrapped = "{\"data\":" + std::string(metadata) + "}";
        auto document = Common::ParseJsonSafely(wrapped, &error);
        if (!document) throw std::runtime_error(error);
        const auto& data = document->at("data");
        if (!data.is_array()) throw std::runtime_error("the member data is not a list");
        std::vector<Common::KVTMiniMoveData> records;
        records.reserve(data.size());
        for (const auto& record : data) {
            // One bad record rejects the whole solution, since dropping it would shift the meaning
            // of later undos.
            if (!record.is_object()) throw std::runtime_error("a move record is not an object");
            records.push_back(Common::KVTMiniMoveData::FromJson(record));
        }
        return FilterMoveData(records);
    } catch (const std::exception& e) {
        // A negative seed is left out of the message; seed 0 is still logged.
        if (dealSeed >= 0)
            KVTLogger::LogErrorFormat(
                "Unable to parse solution from deal metadata for seed {0} and objective ID {1}. "
                "Reason: {2}",
                dealSeed, goalID, std::string(e.what()));
        else
            KVTLogger::LogErrorFormat(
                "Unable to parse solution from deal metadata for objective ID {0}. Reason: {1}",
                goalID, std::string(e.what()));
        return std::nullopt;
    }
}

KVTObjectiveGoal::Moves KVTObjectiveGoal::FilterMoveData(
    const std::vector<Common::KVTMiniMoveData>& moveData) const {
    Moves moves;
    moves.reserve(moveData.size());
    for (const auto& record : moveData) {
        Common::KVTMoveData move(record);
        if (move.isUndo) {
            // Undos are not stored themselves: A, B, undo, C gives A, C. Two undos in a row remove
            // two moves.
            if (moves.empty()) throw std::runtime_error("an undo with no move before it");
            moves.pop_back();
        } else {
            moves.push_back(move);
        }
    }
    return moves;
}

}  // namespace KVT::Objectives
