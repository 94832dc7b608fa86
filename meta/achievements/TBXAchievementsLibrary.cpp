/*
 * Makes runtime achievements from the shared templates. GetNewAchievementForIndex copies a
 * template and initialises the copy, while CreateRuntimeAchievementFromTemplate leaves Initialize
 * to its caller.
 */
#include "meta/achievements/TBXAchievementsLibrary.h"

#include "meta/goals/KVTGoalLibrary.h"

namespace TBX::Achievements {

std::unique_ptr<TBXAchievement> TBXAchievementsLibrary::CreateRuntimeAchievementFromTemplate(
    const TBXAchievement& achievementTemplate) {
    auto base = KVT::Goals::KVTGoalLibrary::CreateRuntimeGoalFromTemplateBase(achievementTemplate);
    // The type is checked before release(), so a goal of another kind is still owned by base and
    // gets destroyed on return.
    if (dynamic_cast<TBXAchievement*>(base.get()) == nullptr) return nullptr;
    return std::unique_ptr<TBXAchievement>(static_cast<TBXAchievement*>(base.release()));
}

std::unique_ptr<TBXAchievement> TBXAchievementsLibrary::GetNewAchievementForIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(allAchievements.size())) return nullptr;
    const auto& t = allAchievements[static_cast<std::size_t>(index)];
    if (!t) return nullptr;
    auto copy = CreateRuntimeAchievementFromTemplate(*t);
    if (!copy || !copy->Initialize()) return nullptr;
    return copy;
}

}  // namespace TBX::Achievements
