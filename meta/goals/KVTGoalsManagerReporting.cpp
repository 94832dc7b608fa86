// The goals' analytics events and parameters.
#include "meta/goals/KVTGoalsManager.h"

namespace KVT::Goals {

namespace {
// These exact words are the values that the events and parameters carry, so changing their
// spelling changes the reported data.
std::string TrueFalse(bool v) {
    return v ? "True" : "False";
}
}  // namespace

// A null p means an event without parameters. With no analytics manager the event is dropped
// silently.
void KVTGoalsManager::LogEvent(std::string_view name,
                               const Platform::AnalyticsParameters* p) const {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, name, p);
    }
}

// A caller's map is filled in place: it keeps its own entries, gains the three goal keys and has
// earlier values under those keys overwritten. With a null pointer a local map is used, which
// lives until LogEvent returns.
void KVTGoalsManager::LogGoalAnalyticEvent(std::string_view eventName, const KVTGoal& goal,
                                           Platform::AnalyticsParameters* parameters) const {
    Platform::AnalyticsParameters own;
    Platform::AnalyticsParameters& p = parameters != nullptr ? *parameters : own;
    p["Goal ID"] = std::to_string(goal.goalID);
    p["Difficulty"] = std::string(GoalDifficultyName(goal.difficulty));
    p["progression_goaleasetype"] = goal.isEased ? "eased" : "uneased";
    LogEvent(eventName, &p);
}

// Only adds entries to the caller's map; sending the event is left to the caller.
void KVTGoalsManager::AddParamsToDictionaryForGoalCompletedEvent(
    const KVTGoal& goal, Platform::AnalyticsParameters& p) const {
    p["parameter_ftue_goals"] = TrueFalse(goal.isStarterGoal);
    p["goal_games"] = std::to_string(goal.numGamesCompletedWhileInProgress);
}

// The totals are left out entirely, rather than sent as zeros, while daily goals are not
// available. The two settings are added in either case.
void KVTGoalsManager::AddGoalsParameters(std::map<std::string, std::string, std::less<>>& p) const {
    if (AreDailyGoalsAvailable()) {
        p["progression_goalscompletedeasy"] = std::to_string(numEasyGoalsWon);
        p["progression_goalscompletedmedium"] = std::to_string(numMediumGoalsWon);
        p["progression_goalscompletedhard"] = std::to_string(numHardGoalsWon);
        p["progression_goalscompletedextra"] = std::to_string(numExtraGoalsWon);
        p["progression_goalsreplaced"] = std::to_string(numTotalGoalsSkipped());
        p["progression_goalscompletedtotal"] = std::to_string(numTotalGoalsWon());
        p["progression_goalsxp"] = std::to_string(totalXPEarnedFromGoals);
        p["progression_goalscompletedbonus"] = std::to_string(numTimesBonusEarned);
    }
    p["setting_goalanimations"] = TrueFalse(goalAnimationsEnabled);
    p["setting_goalnotifications"] = TrueFalse(goalNotificationsEnabled);
}

void KVTGoalsManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    const std::int32_t badges = goalsBadgeCount ? goalsBadgeCount() : 0;
    // The text is capped at one digit: 9 gives "9", while 10 and 25 both give "9+". An unset
    // goalsBadgeCount hook gives "0".
    data["parameter_badge_num_showed_toolbar"] =
        badges >= 10 ? std::string("9+") : std::to_string(badges);
}

}  // namespace KVT::Goals
