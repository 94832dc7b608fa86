#pragma once
// The objective of an objective deal: a goal whose answers to deal play
// (can it still be met, may a card be quick-played, does it take a tap over,
// which moves help it) combine the answers of its stats, and which reads a
// deal's stored solution. Its display data asset chooses how the in-game
// header shows it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/LocString.h"
#include "game/base/data/KVTMiniMoveData.h"
#include "game/base/data/KVTMoveData.h"
#include "meta/goals/KVTGoal.h"

namespace KVT::Card {
class KVTICard;
}

namespace KVT::Objectives {

class KVTObjectiveHeaderDisplayBaseSO;

class KVTObjectiveGoal : public Goals::KVTGoalKind<KVTObjectiveGoal, Goals::KVTGoal> {
public:
    using Logic = Goals::KVTIGoalGameLogic;
    using Moves = std::vector<Common::KVTMoveData>;

    // The translated tracked-stat name, or none when its key is not valid.
    std::optional<std::string> GetTrackedStatDisplayName() const;
    // Every stat can still be met; stops at the first that cannot.
    bool CanBeAchievedThisDeal(const Logic* logic) const;
    // Every stat lets the card be quick-played; stops at the first refusal.
    bool IsCardEligibleForQuickPlay(const Logic* logic, const Card::KVTICard* card) const;

    // Some stat handled the tap itself; stops at the first that did.
    virtual bool AttemptOverrideTapToMoveLogic(const Logic* logic,
                                               const std::vector<const Card::KVTICard*>& cards);
    // Every stat is told (none is skipped); true when one used the card.
    virtual bool OnCardRevealed(const Logic* logic, const Card::KVTICard* card);
    // The first stat's answer that is a list (an empty one counts); none
    // when no stat answers.
    virtual std::optional<Moves> GetUsefulObjectiveMoves(const Logic* logic,
                                                         Moves& usefulMoves) const;
    // The solution stored in a deal's metadata (a JSON array of compact
    // moves), after its undos; none, with an error line, when it cannot be read.
    virtual std::optional<Moves> ParseSolutionFromMetadata(std::string_view metadata,
                                                           std::int32_t dealSeed) const;
    // The moves that stand after the undos; throws on an undo with nothing
    // to undo.
    virtual Moves FilterMoveData(const std::vector<Common::KVTMiniMoveData>& moveData) const;

    Content::LocString trackedStatDisplayName;
    // The display data asset; compared by identity with the header's displays.
    std::shared_ptr<const KVTObjectiveHeaderDisplayBaseSO> objectiveHeaderDisplaySO;
};

// A stat that answers the objective's questions beyond the goals model's
// base stat (a stat of an event kind). The goal asks a stat that is not one
// for the base answers.
class KVTIObjectiveStat {
public:
    virtual ~KVTIObjectiveStat() = default;
    // The list of moves that serve the stat, or none when it has no opinion.
    virtual std::optional<std::vector<Common::KVTMoveData>> GetUsefulObjectiveMoves(
        const Goals::KVTIGoalGameLogic* logic,
        std::vector<Common::KVTMoveData>& usefulMoves) const = 0;
};

}  // namespace KVT::Objectives
