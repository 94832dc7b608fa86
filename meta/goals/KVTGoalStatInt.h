#pragma once
// An integer stat compared with a target: the banked progress of finished
// games plus the best value of the game in play.
#include "foundations/flow/KVTLogicOperatorInt.h"
#include "meta/goals/KVTGoalStatBase.h"

namespace KVT::Goals {

class KVTGoalStatInt : public KVTGoalStatBase {
public:
    using Op = Common::KVTLogicOperatorInt::LogicalOperators;
    static constexpr std::string_view STORED_VALUE_KEY = "StoredValue";
    static constexpr std::string_view PENDING_MAX_KEY = "PendingMax";

    std::int32_t progressMaxVal() const override { return backingLogicalOp.storedRhs; }
    std::int32_t progressCurVal() const override { return GetTotalTrackedValues(); }
    bool IsAchieved() const override { return backingLogicalOp.Evaluate(GetTotalTrackedValues()); }
    void EvaluateGameDealt() override { ResetPendingProgress(); }
    void GameOver() override;
    void SuspendGoalProgressIfNeeded() override { GameOver(); }
    void ResumeSuspendedGoalProgressIfNeeded(const KVTIGoalGameLogic* logic) override;
    void ResetGoalStatProgress() override;
    void UpdateGoalMaxProgress(std::int32_t v) override { backingLogicalOp.storedRhs = v; }
    // The longer forms stay in view and reach this one.
    using KVTGoalStatBase::ImportStatValueFromDealObjective;
    void ImportStatValueFromDealObjective(std::int32_t v) override {
        backingLogicalOp.storedRhs = v;
    }
    void IncrementGoalProgressByValue(std::int32_t n) override { storedValue += n; }
    void SetProgressCurrentValue(std::int32_t v) override { storedValue = v; }
    void GetDescriptionFormatParams(std::vector<std::string>& list) const override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    // The game's value; a measure that can fall keeps its best unless
    // ignoreMaxValue.
    void SetPendingValue(std::int32_t v);
    void LockInMaxValueIntoStored();
    void ResetPendingProgress() { pendingValue = pendingMaxValue = 0; }
    std::int32_t GetTotalTrackedValues() const { return storedValue + pendingMaxValue; }
    // The target as a description parameter (written out or "N0").
    std::string TargetText(std::int32_t target) const;

    Common::KVTLogicOperatorInt backingLogicalOp;
    bool useWrittenOutNumber = false;
    bool onlyShowProgressionText = false;
    bool ignoreMaxValue = false;
    std::int32_t storedValue = 0;
    std::int32_t pendingMaxValue = 0;
    std::int32_t pendingValue = 0;

protected:
    KVTGoalStatInt() = default;
};

}  // namespace KVT::Goals
