/*
 * Feeds the game's events to goal-based achievements and passes their progress on to the game
 * service. LoadMyData builds the working copies from the templates and their saved state; events,
 * saving and the cloud merge work on those copies, so loading has to come first. An event lets the
 * copies update themselves through a temporary view of the game logic, then sends their totals
 * through the base class. Because totals are sent and not steps, a later push can make up for one
 * the base class dropped.
 */
#include "ui/menus/social/KVTSocialAchievementManager.h"

#include <algorithm>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "meta/goals/KVTGameLogicGoalView.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace KVT::Social {

// Goal 7 gives "KVTSocialAchievementManager.SocialAchievements.Id7.". Loading, saving and the
// cloud merge share this prefix, so with a changed text they would no longer find progress already
// stored.
std::string KVTSocialAchievementManager::AchievementPrefix(std::int32_t goalId) {
    return "KVTSocialAchievementManager.SocialAchievements.Id" + std::to_string(goalId) + ".";
}

std::unique_ptr<KVTSocialAchievement> KVTSocialAchievementManager::CreateRuntimeCopy(
    const KVTSocialAchievement& achievementTemplate) {
    std::unique_ptr<Goals::KVTGoalBase> goal =
        Goals::KVTGoalLibrary::CreateRuntimeGoalFromTemplateBase(achievementTemplate);
    auto* achievement = dynamic_cast<KVTSocialAchievement*>(goal.get());
    if (!achievement) return nullptr;
    // Ownership moves only after the cast has succeeded; on a failed cast goal still owns the
    // object and frees it.
    goal.release();
    return std::unique_ptr<KVTSocialAchievement>(achievement);
}

void KVTSocialAchievementManager::LoadMyData(Common::KVTIStorageReader& reader) {
    KVTSocialManager::LoadMyData(reader);
    // Emptied first so that a second load does not leave two copies of the same goal.
    runtimeAchievements.clear();
    for (const auto& achievementTemplate : socialAchievements) {
        if (!achievementTemplate) continue;
        std::unique_ptr<KVTSocialAchievement> copy = CreateRuntimeCopy(*achievementTemplate);
        if (!copy) continue;
        reader.LoadMyDataWithPrefix(*copy, AchievementPrefix(copy->goalID));
        // A copy for which Initialize returns false is not kept, so it takes no part in events or
        // saving.
        if (copy->Initialize(IdScheme())) runtimeAchievements.push_back(std::move(copy));
    }
}

void KVTSocialAchievementManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    KVTSocialManager::SaveMyData(writer);
    for (const auto& achievement : runtimeAchievements)
        writer.SaveMyDataWithPrefix(*achievement, AchievementPrefix(achievement->goalID));
}

void KVTSocialAchievementManager::MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                                                        Common::KVTIStorageReader&) {
    for (const auto& achievementTemplate : socialAchievements) {
        if (!achievementTemplate) continue;
        std::unique_ptr<KVTSocialAchievement> cloud = CreateRuntimeCopy(*achievementTemplate);
        if (!cloud) continue;
        cloud->Initialize(IdScheme());
        newData.LoadMyDataWithPrefix(*cloud, AchievementPrefix(cloud->goalID));
        auto local = std::find_if(runtimeAchievements.begin(), runtimeAchievements.end(),
                                  [&](const auto& a) { return a->goalID == cloud->goalID; });
        if (local == runtimeAchievements.end()) continue;
        // With a maximum of 40, 30 here and 50 in the cloud give a target of 40 and an amount of
        // 10; 20 in the cloud gives a target of 30 and an amount of 0.
        const std::int32_t mine = (*local)->GetProgressCurValue();
        const std::int32_t target =
            std::min((*local)->GetProgressMaxValue(), std::max(mine, cloud->GetProgressCurValue()));
        (*local)->CatchUpToExternalProgress(std::max(0, target - mine));
    }
}

void KVTSocialAchievementManager::UpdateProgressForAllSocialAchievements() {
    for (const auto& a : runtimeAchievements)
        SetAchievementProgress(a->achievementDefinition().achievementID, a->GetProgressCurValue(),
                               a->GetProgressMaxValue());
}

Common::KVTIGameLogicBase* KVTSocialAchievementManager::Logic() const {
    if (gameLogic) return gameLogic;
    auto* manager = Common::KVTGameManagerBase::instance();
    return manager ? manager->gameLogicBase() : nullptr;
}

Common::KVTIGameLogicBase* KVTSocialAchievementManager::LogicOfPlayedGame() const {
    Common::KVTIGameLogicBase* logic = Logic();
    if (!logic || !logic->IsGameInProgress()) return nullptr;
    if (auto* full = dynamic_cast<Common::KVTGameLogic*>(logic);
        full && full->IsGameBeingReplayed())
        return nullptr;
    return logic;
}

KVTSocialAchievement::IdScheme KVTSocialAchievementManager::IdScheme() {
    // The returned function holds a bare pointer to this manager, so it must not be called after
    // the manager is gone.
    return [this](const std::string& goalId) { return GetFormattediOSID(goalId); };
}

namespace {
// Runs the action with the goals' view of the logic (none when the logic is
// not a card game's).
template <typename Action>
void WithGoalView(Common::KVTIGameLogicBase& logic, Action&& action) {
    auto* full = dynamic_cast<Common::KVTGameLogic*>(&logic);
    if (full == nullptr) {
        action(nullptr);
        return;
    }
    // The view ends with this call, so an achievement must not keep the pointer it is handed.
    Goals::KVTGameLogicGoalView view(*full);
    action(&view);
}
}  // namespace

// Without triggeredByMove every copy is evaluated; with it, only those whose
// onlyEvaluatePostMovePerformed equals postMovePerformed. MoveRecorded and MovePerformed pass
// opposite values, so a move announced through both evaluates each copy once.
void KVTSocialAchievementManager::EvaluateState(bool triggeredByMove, bool postMovePerformed) {
    if (Common::KVTIGameLogicBase* logic = LogicOfPlayedGame()) {
        WithGoalView(*logic, [&](const Goals::KVTIGoalGameLogic* view) {
            for (const auto& a : runtimeAchievements)
                if (!triggeredByMove || a->onlyEvaluatePostMovePerformed == postMovePerformed)
                    a->ProcessCurrentGameState(view, !triggeredByMove);
        });
    }
    UpdateProgressForAllSocialAchievements();
}

void KVTSocialAchievementManager::EvaluateAchievements() {
    EvaluateState(false, false);
}
void KVTSocialAchievementManager::MoveRecorded() {
    EvaluateState(true, false);
}
void KVTSocialAchievementManager::MovePerformed() {
    EvaluateState(true, true);
}

void KVTSocialAchievementManager::GameDealt() {
    for (const auto& a : runtimeAchievements) a->ProcessGameDealt();
    UpdateProgressForAllSocialAchievements();
}

void KVTSocialAchievementManager::GameWon() {
    // Uses Logic and not LogicOfPlayedGame, so the win is processed without asking whether a game
    // is still in progress. The early return avoids a second push, as the method called here ends
    // with its own.
    if (Common::KVTIGameLogicBase* logic = Logic()) {
        ProcessGameWonOnAllAchievements(*logic);
        return;
    }
    UpdateProgressForAllSocialAchievements();
}

void KVTSocialAchievementManager::ProcessGameWonOnAllAchievements(
    Common::KVTIGameLogicBase& logic) {
    WithGoalView(logic, [&](const Goals::KVTIGoalGameLogic* view) {
        for (const auto& a : runtimeAchievements) a->ProcessGameWon(view);
    });
    UpdateProgressForAllSocialAchievements();
}

void KVTSocialAchievementManager::GameLost(bool isReplayingSameDeal) {
    if (Common::KVTIGameLogicBase* logic = Logic()) {
        WithGoalView(*logic, [&](const Goals::KVTIGoalGameLogic* view) {
            for (const auto& a : runtimeAchievements) a->ProcessGameLost(view, isReplayingSameDeal);
        });
    }
    UpdateProgressForAllSocialAchievements();
}

}  // namespace KVT::Social
