#pragma once
// The display data assets that turn an objective goal into the header's
// texts: a description, a counter "cur/max", or a remaining time. Each goal
// names one; the header shows the display that carries the same asset. The
// assets are found by name (the goal library and the header templates name
// them), one shared object per name, so identity is kept.
#include <memory>
#include <string>
#include <string_view>

namespace Engine::UI {
class Label;
}

namespace KVT::Objectives {

class KVTObjectiveGoal;
class KVTObjectiveHeaderDescription;

class KVTObjectiveHeaderDisplayBaseSO {
public:
    virtual ~KVTObjectiveHeaderDisplayBaseSO() = default;
    void SetText(KVTObjectiveHeaderDescription& headerDescription,
                 const KVTObjectiveGoal& objectiveGoal) const;
    // The goal's format filled with its stats' parameters; a format that asks
    // for more parameters than the stats give is logged and shown with the
    // missing items left as written.
    virtual std::string GetGoalDisplayDescription(const KVTObjectiveGoal& objectiveGoal) const;

    std::string name;

    // The shared asset of a name: "ObjectiveHeaderDisplayDescription",
    // "ObjectiveHeaderDisplayStat" or "ObjectiveHeaderDisplayTime"; none for
    // another name.
    static std::shared_ptr<const KVTObjectiveHeaderDisplayBaseSO> Named(std::string_view name);
};

class KVTObjectiveHeaderDisplayStatSO : public KVTObjectiveHeaderDisplayBaseSO {
public:
    // "cur/max", or cur alone while max is below 1 (no clamping).
    virtual void UpdateObjectiveProgressDisplay(Engine::UI::Label& objectiveProgressLabel,
                                                const KVTObjectiveGoal& objectiveGoal) const;
};

class KVTObjectiveHeaderDisplayTimeSO : public KVTObjectiveHeaderDisplayStatSO {
public:
    // The time left, max - cur seconds (0 when negative), as minutes and seconds.
    void UpdateObjectiveProgressDisplay(Engine::UI::Label& objectiveProgressLabel,
                                        const KVTObjectiveGoal& objectiveGoal) const override;
};

}  // namespace KVT::Objectives
