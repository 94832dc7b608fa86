/*
 * Turns an objective goal into the header's text and hands out the shared assets that do so. For a
 * description, the goal's stats supply parameters, the goal's format is filled with them, and the
 * result goes to the description component. The counter and time variants instead read the goal's
 * progress and write straight to the label they are given. None of these assets keeps state about
 * a goal, so one object can serve every display that names it.
 */
#include "events/objectives/KVTObjectiveHeaderDisplaySO.h"

#include <algorithm>
#include <vector>

#include "content/localization/KVTLocalization.h"
#include "engine/ui/Label.h"
#include "events/objectives/KVTObjectiveGoal.h"
#include "events/objectives/KVTObjectiveHeaderDescription.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Objectives {

void KVTObjectiveHeaderDisplayBaseSO::SetText(KVTObjectiveHeaderDescription& headerDescription,
                                              const KVTObjectiveGoal& objectiveGoal) const {
    headerDescription.SetText(GetGoalDisplayDescription(objectiveGoal));
}

std::string KVTObjectiveHeaderDisplayBaseSO::GetGoalDisplayDescription(
    const KVTObjectiveGoal& goal) const {
    std::vector<std::string> params;
    // Parameters are numbered in the order of the stats. A null stat adds nothing, so the
    // parameters of the stats after it move down.
    for (const auto& stat : goal.stats)
        if (stat) stat->GetDescriptionFormatParams(params);
    // The plain text is used only when the format string is not valid.
    const std::string format = goal.displayFormatString.IsValid() ? goal.displayFormatString.Get()
                                                                  : goal.displayFormatText;
    // The strict fill runs first so that a mismatch gets logged with the goal's name before the
    // lenient fill supplies the text.
    try {
        return Common::FormatComposite(format, params);
    } catch (const std::exception& e) {
        Common::KVTLogger::LogErrorFormat(
            "Objective goal: {0} has a display format its stats cannot fill ({1}).", goal.name,
            std::string(e.what()));
        return Common::FormatCompositeLenient(format, params);
    }
}

void KVTObjectiveHeaderDisplayStatSO::UpdateObjectiveProgressDisplay(
    Engine::UI::Label& label, const KVTObjectiveGoal& goal) const {
    // With max 20 and cur 5 the label reads "5/20"; with max 0 it reads "5".
    const std::int32_t max = goal.GetProgressMaxValue();
    const std::int32_t cur = goal.GetProgressCurValue(true);
    label.SetText(max < 1 ? std::to_string(cur) : std::to_string(cur) + "/" + std::to_string(max));
}

void KVTObjectiveHeaderDisplayTimeSO::UpdateObjectiveProgressDisplay(
    Engine::UI::Label& label, const KVTObjectiveGoal& goal) const {
    // With max 90 and cur 30, 60 is left; with cur 100 the difference is -10 and 0 is shown.
    const std::int32_t left =
        std::max(0, goal.GetProgressMaxValue() - goal.GetProgressCurValue(true));
    label.SetText(Content::KVTLocalization::ToTimeString(left));
}

std::shared_ptr<const KVTObjectiveHeaderDisplayBaseSO> KVTObjectiveHeaderDisplayBaseSO::Named(
    std::string_view name) {
    auto make = [](auto asset, const char* assetName) {
        asset->name = assetName;
        return std::shared_ptr<const KVTObjectiveHeaderDisplayBaseSO>(std::move(asset));
    };
    // The three assets are built on the first call and kept until the program ends, so each later
    // call returns the same addresses. Code that compares assets by pointer depends on this.
    static const auto description = make(std::make_shared<KVTObjectiveHeaderDisplayBaseSO>(),
                                         "ObjectiveHeaderDisplayDescription");
    static const auto stat =
        make(std::make_shared<KVTObjectiveHeaderDisplayStatSO>(), "ObjectiveHeaderDisplayStat");
    static const auto time =
        make(std::make_shared<KVTObjectiveHeaderDisplayTimeSO>(), "ObjectiveHeaderDisplayTime");
    for (const auto& asset : {description, stat, time})
        if (asset->name == name) return asset;
    return nullptr;
}

}  // namespace KVT::Objectives
