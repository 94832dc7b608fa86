#pragma once
// The longest run of moves in a game that leave from (or arrive at) stacks of
// one type, optionally with cards of one suit. Shared by the From and To
// kinds.
#include "meta/goals/KVTGoalStatInt.h"

namespace KVT::Goals {

class KVTGoalStatUnbrokenStreak : public KVTGoalStatInt {
public:
    static constexpr std::string_view SUIT_KEY = "Suit";
    static constexpr std::string_view CURRENT_STREAK_KEY = "CurrentStreak";

    bool canEvaluateAtAnyPoint() const override { return false; }
    bool Evaluate(const KVTIGoalGameLogic* logic) override;
    using KVTGoalStatInt::EvaluateGameLoss;
    bool EvaluateGameWin(const KVTIGoalGameLogic*) override { return IsAchieved(); }
    bool EvaluateGameLoss(const KVTIGoalGameLogic*) override { return IsAchieved(); }
    void ResetGoalStatProgress() override;
    void DetermineDynamicGoalInfo() override;
    void GetDescriptionFormatParams(std::vector<std::string>& list) const override;
    void GetStringEditorDisplayParameters(std::vector<std::string>& list) const override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    bool matchSpecificSuit = false;
    std::int32_t suitToMatch = 0;
    std::int32_t currentStreak = 0;
    std::int32_t cardStackType = 0;

protected:
    // The From kind tests the origin stack, the To kind the destination.
    virtual bool MatchesDestination() const = 0;
    // Whether this kind tests the suit (always for the To kind).
    virtual bool MatchesSuit() const { return matchSpecificSuit; }
};

class KVTGoalStatUnbrokenStreakFromStackType
    : public KVTGoalStatKind<KVTGoalStatUnbrokenStreakFromStackType, KVTGoalStatUnbrokenStreak> {
protected:
    bool MatchesDestination() const override { return false; }
};

class KVTGoalStatUnbrokenStreakToStackType
    : public KVTGoalStatKind<KVTGoalStatUnbrokenStreakToStackType, KVTGoalStatUnbrokenStreak> {
protected:
    bool MatchesDestination() const override { return true; }
    bool MatchesSuit() const override { return true; }
};

}  // namespace KVT::Goals
