#pragma once
// The achievement templates, in the order the manager loads them.
#include <memory>
#include <vector>

#include "meta/achievements/TBXAchievement.h"

namespace TBX::Achievements {

struct TBXAchievementsLibrary {
    std::vector<std::shared_ptr<TBXAchievement>> allAchievements;

    // An initialised runtime copy of the template at the index; none for an
    // index outside the list or a template that fails to initialise.
    std::unique_ptr<TBXAchievement> GetNewAchievementForIndex(int index) const;
    static std::unique_ptr<TBXAchievement> CreateRuntimeAchievementFromTemplate(
        const TBXAchievement& achievementTemplate);
};

}  // namespace TBX::Achievements
