/*
 * The base class holds the offer, win and save logic and reaches each kind through the protected
 * virtuals. A new kind has to supply all six of them, since they are pure. The week number and the
 * carry-over flag live in the base, while the given flag lives in the kind.
 */
#pragma once
// Winning a game of a weekly or holiday event: the event goal is offered once
// per event week. The two kinds share the rule and differ in the event
// manager they ask and the deal type they count.
#include <cstdint>
#include <string_view>

#include "meta/goals/KVTGoalStatBase.h"

namespace KVT::Goals {

class KVTGoalStatEventGame : public KVTGoalStatBase {
public:
    // Both kinds use this one key for the week, whereas the given flag has a key for each kind.
    static constexpr std::string_view EVENT_INDEX_KEY = "EventIndexWhenGivenGoal";

    bool EvaluateGameWin(const KVTIGoalGameLogic* logic) override;
    bool RequirementsForAllowingGoalMet() override;
    bool GetRequiredDealDescription(Common::KVTDealDescription& description) const override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    // The event week last seen by the offer check; -1 means none, so any other index reads as a
    // week change.
    std::int32_t eventIdWhenGivenGoal = -1;
    // Set when the week changes while last week's goal still fills the slot, so that goal isn't
    // taken for the new one. It is not saved.
    bool existingGoalFromPreviousEvent = false;

protected:
    // Protected, so that the base is built or copied only as part of a kind.
    KVTGoalStatEventGame() = default;
    KVTGoalStatEventGame(const KVTGoalStatEventGame&) = default;

    virtual Common::KVTDealBase::Type EventDealType() const = 0;
    virtual bool IsEventFeatureAvailable() const = 0;
    // Asked before a win is judged; without a manager no win counts.
    virtual bool EventManagerExists() const = 0;
    // Read only after IsEventFeatureAvailable has returned true, because the kinds call straight
    // through their manager's instance.
    virtual std::int32_t CurrentWeekIndex() const = 0;
    // The flag the kind saves under its own key.
    virtual bool& HasGivenEventGoal() = 0;
    // Changing a kind's key makes its earlier saved flag unreadable, and loading then keeps the
    // flag's current value.
    virtual std::string_view GivenGoalKey() const = 0;
};

class KVTGoalStatWinHolidayEventGame
    : public KVTGoalStatKind<KVTGoalStatWinHolidayEventGame, KVTGoalStatEventGame> {
public:
    static constexpr std::string_view HOLIDAY_EVENT_GOAL_KEY = "HolidayEventGoal";
    bool hasGivenHolidayEventGoal = false;

protected:
    Common::KVTDealBase::Type EventDealType() const override {
        return Common::KVTDealBase::Type::HolidayEvent;
    }
    bool IsEventFeatureAvailable() const override;
    bool EventManagerExists() const override;
    std::int32_t CurrentWeekIndex() const override;
    bool& HasGivenEventGoal() override { return hasGivenHolidayEventGoal; }
    std::string_view GivenGoalKey() const override { return HOLIDAY_EVENT_GOAL_KEY; }
};

class KVTGoalStatWinWeeklyEventGame
    : public KVTGoalStatKind<KVTGoalStatWinWeeklyEventGame, KVTGoalStatEventGame> {
public:
    static constexpr std::string_view WEEKLY_EVENT_GOAL_KEY = "WeeklyEventGoal";
    bool hasGivenWeeklyEventGoal = false;

protected:
    Common::KVTDealBase::Type EventDealType() const override {
        return Common::KVTDealBase::Type::WeeklyEvent;
    }
    bool IsEventFeatureAvailable() const override;
    bool EventManagerExists() const override;
    std::int32_t CurrentWeekIndex() const override;
    bool& HasGivenEventGoal() override { return hasGivenWeeklyEventGoal; }
    std::string_view GivenGoalKey() const override { return WEEKLY_EVENT_GOAL_KEY; }
};

}  // namespace KVT::Goals
