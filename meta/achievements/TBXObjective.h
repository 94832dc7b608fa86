#pragma once
// An objective of a timed event: a goal that awards points each time it is
// met and then starts again from 0.
#include <cstdint>
#include <memory>

#include "meta/achievements/TBXObjectiveResultRule.h"
#include "meta/goals/KVTGoalBase.h"

namespace TBX::Goals {

class TBXObjective : public KVT::Goals::KVTGoalKind<TBXObjective, KVT::Goals::KVTGoalBase> {
public:
    static constexpr std::string_view TIMES_MET_KEY = "NUMBER_OF_TIMES_MET_OBJECTIVE";

    TBXObjective() = default;
    TBXObjective(const TBXObjective& other);

    std::string ToString() const override;
    std::int32_t GetProgressCurValue(bool alwaysReturnCurValue = false) const override;
    std::int32_t GetProgressMaxValue() const override;
    bool HasActiveProgress() const override { return GetProgressCurValue() > 0; }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    bool ShouldEvaluateGoalForState() const override { return true; }
    void SetGoalStateAchieved() override;
    virtual void OnLeaguesGameSuspended();
    virtual void OnLeaguesGameResumed(const KVT::Goals::KVTIGoalGameLogic* logic);

    // Chooses the progress stat and sets its target; drops every listener.
    bool Initialize();

    std::int32_t numberOfRequiredPerObjective = 1;
    std::shared_ptr<const TBXObjectiveResultRule> resultRule;
    KVT::Common::KVTEvent<std::int32_t> awardPointsForMetObjective;
    std::int32_t numberOfTimesMetObjective = 0;

private:
    KVT::Goals::KVTGoalStatBase* progressStat_ = nullptr;
};

}  // namespace TBX::Goals
