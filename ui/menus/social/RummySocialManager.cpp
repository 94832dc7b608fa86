/*
 * Clears the social singletons that point at the new manager while it is being constructed, and
 * supplies the game's versions of the sign-in, goal-name and reset steps. The overrides of sign-in
 * and reset run the base class's step first and then add their own.
 */
#include "ui/menus/social/RummySocialManager.h"

#include <stdexcept>

namespace KVT::Social {

RummySocialManager::RummySocialManager() {
    // This game has no game services: the manager takes itself out at once.
    if (instance() == this) KVTSocialManager::SetInstance(nullptr);
    // This singleton is held apart from the social one, so it needs its own test; an instance
    // belonging to another object is left alone.
    if (Goals::KVTISocialAchievementGoals::instance() == this)
        Goals::KVTISocialAchievementGoals::SetInstance(nullptr);
    removed = true;
}

RummySocialManager* RummySocialManager::gameInstance() {
    // The cast gives null both when there is no instance and when it is of another type.
    return dynamic_cast<RummySocialManager*>(instance());
}

void RummySocialManager::OnInitialAuthentication(bool success) {
    KVTSocialManager::OnInitialAuthentication(success);
    // An unset playerLevel would throw if called, hence the test before it.
    if (success) ReportLevelLeaderboardIfNeeded(playerLevel ? playerLevel() : 0);
}

std::string RummySocialManager::GetFormattediOSID(const std::string&) {
    throw std::logic_error("RummySocialManager.GetFormattediOSID is not implemented");
}

void RummySocialManager::ResetAllAchievements() {
    KVTSocialManager::ResetAllAchievements();
    for (const auto& achievement : runtimeAchievements) achievement->ResetAchievementProgress();
    // Pushed after the loop, so that what is sent is the cleared progress.
    UpdateProgressForAllSocialAchievements();
}

}  // namespace KVT::Social
