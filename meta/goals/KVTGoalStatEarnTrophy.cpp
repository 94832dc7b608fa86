/*
 * Ties a daily challenge win to a monthly trophy by comparing the crowns earned in a month with
 * the number the chosen trophy needs. The offer check looks one crown ahead, while the win check
 * looks at the count after the win, so both aim at the same deciding game. Both read the daily
 * challenges manager's archives.
 */
#include "meta/goals/KVTGoalStatEarnTrophy.h"

#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {
namespace {

using Trophy = Common::KVTDailyChallengeTrophyType;

const char* TrophyName(Trophy t) {
    switch (t) {
        case Trophy::Bronze:
            return "Bronze";
        case Trophy::Silver:
            return "Silver";
        case Trophy::Gold:
            return "Gold";
        default:
            return "None";
    }
}

}  // namespace

// The comparison is an equality: if the trophy needs 10 crowns, a count of 10 passes, while 9 or
// 11 does not. The month comes from the deal's date and not from today, so a deal of an earlier
// month is judged by that month's crowns. Without a daily deal or a manager the result is left to
// Evaluate.
bool KVTGoalStatEarnTrophy::EvaluateGameWin(const KVTIGoalGameLogic* logic) {
    const auto deal = logic != nullptr ? logic->CurrentDeal() : std::nullopt;
    const auto* challenges = Common::KVTIDailyChallengesManager::instance();
    if (!deal || deal->type != Common::KVTDealBase::Type::Daily || challenges == nullptr)
        return Evaluate(logic);
    // The game's crown is recorded before the goals see the win.
    const System::DateTime month = deal->date;
    const auto& archives = challenges->archives();
    return archives.GetNumEarnedCrownsForMonth(month, false) ==
           archives.GetNumCrownsNeededForTrophy(trophyToEarn, month);
}

bool KVTGoalStatEarnTrophy::RequirementsForAllowingGoalMet() {
    const auto* challenges = Common::KVTIDailyChallengesManager::instance();
    if (challenges == nullptr) return false;
    const System::DateTime today = Common::KVTDateTime::Now().Date();
    // On the 17th this adds -16 days and lands on the 1st. One month on and one day back then
    // gives the last day, whatever the month's length.
    const System::DateTime first = today.AddDays(1 - today.Day());
    const System::DateTime last = first.AddMonths(1).AddDays(-1);
    const auto& archives = challenges->archives();
    const auto dates = archives.GetNextAvailableDailyChallengeDates(first, last, 1, {});
    if (dates.empty() || !archives.CheckIfDateIsPlayable(dates.front())) return false;
    // With 10 crowns needed, the goal is allowed at exactly 9.
    return archives.GetNumEarnedCrownsForMonth(today, false) + 1 ==
           archives.GetNumCrownsNeededForTrophy(trophyToEarn, today);
}

bool KVTGoalStatEarnTrophy::GetRequiredDealDescription(
    Common::KVTDealDescription& description) const {
    description = Common::KVTDealDescription(Common::KVTDealBase::Type::Daily, "");
    return true;
}

void KVTGoalStatEarnTrophy::GetDescriptionFormatParams(std::vector<std::string>& list) const {
    list.emplace_back(TrophyName(trophyToEarn));
}

}  // namespace KVT::Goals
