#pragma once
// The card game's goals manager: the daily goals with round and new-game
// resets, the leagues game's suspend and resume, rounds counted per goal,
// the goals screen's remembered tab, and the lifetime achievements and the
// timed events' objectives driven from the same steps. Abstract: a card game
// that runs goals derives its own.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/base/services/KVTNotification.h"

#include "meta/achievements/TBXGoalsScreenOptions.h"
#include "meta/achievements/TBXGoalsScreenServices.h"
#include "meta/goals/KVTGoalsManager.h"

namespace TBX::Goals {

class TBXGoal;

class TBXGoalsManager : public KVT::Goals::KVTGoalsManager {
public:
    static constexpr std::string_view LAST_KNOWN_SCREEN_TAB_INDEX_KEY =
        "GoalsScreen_lastKnownTabIndexKey";

    // The goals singleton as a card-game goals manager, or none.
    static TBXGoalsManager* tbxInstance();
    // A goals singleton exists and offers daily goals or lifetime
    // achievements: the toolbar then shows the goals button, not help.
    static bool AreGoalsVisibleToTheUserThisSession();

    ~TBXGoalsManager() override;

    // --- Card-game hooks (the game logic calls them while goals are on) ---
    virtual void OnNewGameStarted();
    virtual void OnRoundStart();
    virtual void OnLeaguesGameSuspended();
    virtual void OnLeaguesGameResumed();

    TBXGoalsScreenOptions GetLastKnownScreenTabContentType() const {
        return lastKnownScreenTabContentType;
    }
    void SetLastKnownScreenTabContentType(TBXGoalsScreenOptions tab) {
        lastKnownScreenTabContentType = tab;
    }

    // --- The framework steps, extended ---
    void DoFirstUpdate() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    bool allowSkipFirstLevelUpIfGoalsWillLevel() const override;
    bool SupportsSimpleGoalsAnimationSkip() const override;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& previousData) override;
    void ResetPlayerAccountData() override;
    void AddParamsToDictionaryForGoalCompletedEvent(
        const KVT::Goals::KVTGoal& goal, KVT::Platform::AnalyticsParameters& p) const override;
    std::vector<KVT::Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    void EvaluateGoals() override;
    void MoveRecorded() override;
    void MovePerformed() override;
    void GameDealt() override;
    void GameWon() override;
    void GameLost(bool isReplayingSameDeal) override;
    std::string GetCompleteAGameDescriptionFormat() const override;
    // Goals complete per round instead of per finished game.
    virtual bool usesOnRoundGoalCompletion() const { return false; }

    // What the card game answers: whether the game in play is completed
    // (its last round ended), the profile setting that lets a level-up step
    // be skipped when goals will level, and whether a goals screen exists.
    std::function<bool()> isGameCompleted;
    std::function<std::optional<bool>()> allowSkipFirstLevelUpSetting;
    std::function<bool()> hasGoalsScreen;
    // What the goals screen asks of the card game (badge counts, tutorials,
    // the special opponent), filled before the screen is built.
    TBXGoalsScreenServices goalsScreenServices;

    TBXGoalsScreenOptions lastKnownScreenTabContentType = TBXGoalsScreenOptions::Daily;

protected:
    explicit TBXGoalsManager(std::shared_ptr<KVT::Goals::KVTGoalLibrary> goalLibrary = nullptr,
                             bool extraGoalEnabled = false);

    void ReportGoalAchievedForAnalytics(KVT::Goals::KVTGoal* goal) const;
    // Each card-game goal of the four slots, while daily goals are available.
    void ForEachCardGameGoal(const std::function<void(TBXGoal&)>& action) const;
};

}  // namespace TBX::Goals
