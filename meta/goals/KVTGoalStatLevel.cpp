/*
 * Fixes a target level when the goal is set up, then compares the player's live level with it on
 * each query. Only the target is saved; progress is read afresh from the progression manager.
 */
#include "meta/goals/KVTGoalStatLevel.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIProgressionManager.h"

namespace KVT::Goals {

std::int32_t KVTGoalStatLevel::PlayerLevel() {
    if (!Common::KVTIProgressionManager::IsInitialized()) return 0;
    return static_cast<std::int32_t>(Common::KVTIProgressionManager::instance()->GetPlayerLevel());
}

// At level 12 with 3 levels to earn, the target becomes 15. It depends on the level at this moment
// and can't be worked out again later, hence the request to save the stat's data.
void KVTGoalStatLevel::DetermineDynamicGoalInfo() {
    saveGoalStatData = true;
    levelGoal = PlayerLevel() + numberOfLevelsToEarn;
}

bool KVTGoalStatLevel::IsAchieved() const {
    return PlayerLevel() >= levelGoal;
}

void KVTGoalStatLevel::GetDescriptionFormatParams(std::vector<std::string>& list) const {
    list.push_back(std::to_string(levelGoal));
}

void KVTGoalStatLevel::LoadMyData(Common::KVTIStorageReader& reader) {
    levelGoal = reader.GetInt(LEVEL_GOAL_KEY, levelGoal);
}

void KVTGoalStatLevel::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(LEVEL_GOAL_KEY, levelGoal);
}

}  // namespace KVT::Goals
