#pragma once
// One measured part of a goal's condition. Templates are authored data; the
// program works on runtime copies (Clone), which the goal owns.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTDealDescription.h"
#include "game/base/data/KVTMoveData.h"

namespace KVT::Card {
class KVTICard;
}

namespace KVT::Goals {

class KVTIGoalGameLogic;

class KVTGoalStatBase : public Common::KVTISaveable {
public:
    enum class StatValueSelection : std::int32_t { Primary = 0, Secondary = 1, Both = 2 };

    ~KVTGoalStatBase() override = default;
    // A runtime copy of this stat (name and authored values kept).
    virtual std::unique_ptr<KVTGoalStatBase> Clone() const = 0;

    virtual std::int32_t progressMaxVal() const { return 0; }
    virtual void setProgressCurVal(std::int32_t v) { progressCurVal_ = v; }
    virtual std::int32_t progressCurVal() const { return progressCurVal_; }
    virtual bool requiresPostMoveEvaluation() const { return false; }
    virtual bool canEvaluateAtAnyPoint() const { return !requiresPostMoveEvaluation(); }
    virtual void ResetGoalStatProgress() {}
    virtual bool Evaluate(const KVTIGoalGameLogic* /*logic*/) { return IsAchieved(); }
    virtual void EvaluateGameDealt() {}
    virtual bool EvaluateGameWin(const KVTIGoalGameLogic* logic) { return Evaluate(logic); }
    virtual bool EvaluateGameLoss(const KVTIGoalGameLogic* logic, bool /*isReplayingSameDeal*/) {
        return EvaluateGameLoss(logic);
    }
    virtual bool EvaluateGameLoss(const KVTIGoalGameLogic* logic) { return Evaluate(logic); }
    virtual bool IsAchieved() const { return false; }
    virtual bool CanBeAchievedThisDeal(const KVTIGoalGameLogic* /*logic*/) const { return true; }
    // A tapped card may take part in a quick play towards this stat.
    virtual bool IsCardEligibleForQuickPlay(const KVTIGoalGameLogic* logic,
                                            const Card::KVTICard* /*card*/) const {
        return CanBeAchievedThisDeal(logic);
    }
    // True when the stat takes over the move of the tapped cards.
    virtual bool AttemptOverrideTapToMoveLogic(
        const KVTIGoalGameLogic* /*logic*/, const std::vector<const Card::KVTICard*>& /*cards*/) {
        return false;
    }
    // The moves that would serve the stat (none in the base).
    virtual void GetUsefulObjectiveMoves(const KVTIGoalGameLogic* /*logic*/,
                                         std::vector<Common::KVTMoveData>& usefulMoves) const {
        usefulMoves.clear();
    }
    virtual bool IsFailed() const { return false; }
    virtual std::string GetBackingLogicalOpName() const { return "LogicalOp"; }
    // Content chosen when a runtime copy is made (a random suit, a level).
    virtual void DetermineDynamicGoalInfo() {}
    virtual void UseAchievementGoalInfo() {}
    virtual void UpdateGoalMaxProgress(std::int32_t /*newValue*/) {}
    virtual void IncrementGoalProgressByValue(std::int32_t /*increment*/) {}
    // The game ended: bank or reset the game's progress.
    virtual void GameOver() {}
    virtual void GetStringEditorDisplayParameters(std::vector<std::string>& list) const {
        list.push_back(GetBackingLogicalOpName());
    }
    virtual void GetDescriptionFormatParams(std::vector<std::string>& /*list*/) const {}
    virtual void GetDescriptionFormatParamsForAnalytics(std::vector<std::string>& list) const {
        GetDescriptionFormatParams(list);
    }
    virtual std::string GetGameDealList() const { return {}; }
    // The deal the stat asks for; false (and a random deal) when none.
    virtual bool GetRequiredDealDescription(Common::KVTDealDescription& description) const {
        description = Common::KVTDealDescription(Common::KVTDealBase::Type::Random, "");
        return false;
    }
    virtual std::int32_t GetGoalStatCurrentProgress() const { return progressCurVal(); }
    virtual std::int32_t GetGoalStatMaxProgress() const { return progressMaxVal(); }
    virtual void SetProgressCurrentValue(std::int32_t amount) { setProgressCurVal(amount); }
    // Extra conditions for offering the goal at all (some kinds record state).
    virtual bool RequirementsForAllowingGoalMet() { return true; }
    virtual void DebugFulfillRequirementsForAllowingGoalMet() {}
    virtual void SuspendGoalProgressIfNeeded() {}
    virtual void ResumeSuspendedGoalProgressIfNeeded(const KVTIGoalGameLogic* /*logic*/) {}
    // A deal objective's values as the stat's target: the one-value form
    // takes nothing here; the longer forms pass on to the shorter ones, so a
    // stat overrides the form it needs and keeps the others.
    virtual void ImportStatValueFromDealObjective(std::int32_t /*value*/) {}
    virtual void ImportStatValueFromDealObjective(std::int32_t value,
                                                  std::int32_t /*secondaryValue*/,
                                                  const std::string& /*text*/) {
        ImportStatValueFromDealObjective(value);
    }
    virtual void ImportStatValueFromDealObjective(std::int32_t value, std::int32_t secondaryValue,
                                                  const std::string& text,
                                                  std::int32_t /*activeObjectiveType*/) {
        ImportStatValueFromDealObjective(value, secondaryValue, text);
    }
    // A card turned face up; true when the stat used it.
    virtual bool OnCardRevealed(const KVTIGoalGameLogic* /*logic*/,
                                const Card::KVTICard* /*card*/) {
        return false;
    }

    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    bool ShouldUseForGoalProgress() const { return isProgressive || useStatProgress; }
    bool HasSaveData() const { return saveGoalStatData || isProgressive; }
    StatValueSelection GetStatValueSelection() const { return statValueToUse; }

    std::string name;
    bool isProgressive = false;
    bool useStatProgress = false;
    StatValueSelection statValueToUse = StatValueSelection::Both;
    bool saveGoalStatData = false;
    bool runtimeInstance = false;

protected:
    KVTGoalStatBase() = default;
    KVTGoalStatBase(const KVTGoalStatBase&) = default;
    KVTGoalStatBase& operator=(const KVTGoalStatBase&) = default;

    std::int32_t progressCurVal_ = 0;
};

// The copy operation of a concrete stat kind.
template <typename Derived, typename Base = KVTGoalStatBase>
class KVTGoalStatKind : public Base {
public:
    std::unique_ptr<KVTGoalStatBase> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace KVT::Goals
