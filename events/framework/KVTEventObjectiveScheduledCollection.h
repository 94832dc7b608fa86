/*
 * Serves objectives from a nested schedule, either by index, by random draw or as one lazy walk.
 * The indexed lookup does the wrapping, and the random draw picks a year and week and hands over
 * to it. The walk is a function that yields the next pointer and then null, wrapped in a sequence
 * for range-for; Contains is built on it. Pointers handed out belong to the collection and last
 * only as long as the schedule that holds them.
 */
#pragma once
// The planned objectives of a kind: years of weeks of objectives. Every
// index wraps into its list, so a few years of schedule serve for ever.
// The objectives handed out are the collection's own; a caller that changes
// one works on a Clone.
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "events/framework/KVTDealObjectiveBase.h"
#include "events/framework/KVTObjectiveSchedule.h"

namespace KVT::Events {

// A single pass over every scheduled objective in schedule order, walked
// lazily (years, their weeks, their objectives).
class KVTScheduledObjectiveSequence {
public:
    using Next = std::function<const KVTDealObjectiveBase*()>;
    explicit KVTScheduledObjectiveSequence(Next next) : next_(std::move(next)) {}

    class iterator {
    public:
        using value_type = const KVTDealObjectiveBase*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        // Fetches the first objective at once, so a new iterator can be compared and read straight
        // away. It points into the sequence, which must therefore stay alive and in place while
        // the iterator is used.
        explicit iterator(Next* next) : next_(next) { Advance(); }
        value_type operator*() const { return current_; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return current_ == nullptr; }

    private:
        // Null is the end mark, and a default-made iterator without a source is at its end from
        // the start.
        void Advance() { current_ = next_ ? (*next_)() : nullptr; }
        Next* next_ = nullptr;
        const KVTDealObjectiveBase* current_ = nullptr;
    };
    // The position lives in the function, not in the iterator, so a second begin() goes on where
    // the first stopped. Ask GetObjectives() for a fresh walk.
    iterator begin() { return iterator(&next_); }
    std::default_sentinel_t end() const { return {}; }

private:
    Next next_;
};

class KVTEventObjectiveScheduledCollectionBase {
public:
    virtual ~KVTEventObjectiveScheduledCollectionBase() = default;
    virtual const KVTDealObjectiveBase* GetObjectiveAtScheduledIndex(
        std::int32_t argYear, std::int32_t argWeek, std::int32_t argObjective) const = 0;
    virtual const KVTDealObjectiveBase* GetObjectiveAtRandomIndex(
        std::int32_t argObjective) const = 0;
    virtual KVTScheduledObjectiveSequence GetObjectives() const = 0;
    virtual bool Contains(const KVTDealObjectiveBase& argObjective) const = 0;
    virtual std::int32_t GetYearsScheduledCount() const = 0;
};

template <typename TObjective>
struct KVTWeeksEventObjectives {
    std::vector<std::unique_ptr<TObjective>> weekObjectives;
};

template <typename TObjective>
struct KVTYearsEventObjectives {
    std::vector<KVTWeeksEventObjectives<TObjective>> yearObjectives;
};

template <typename TObjective>
class KVTEventObjectiveScheduledCollection : public KVTEventObjectiveScheduledCollectionBase {
public:
    const KVTDealObjectiveBase* GetObjectiveAtScheduledIndex(
        std::int32_t argYear, std::int32_t argWeek, std::int32_t argObjective) const override {
        // Refused before the wrapping, because % keeps the sign: -1 % 3 is -1, which would become
        // a huge index once cast.
        if (argYear < 0 || argWeek < 0 || argObjective < 0) return nullptr;
        const auto years = static_cast<std::int32_t>(scheduledObjectives.size());
        if (years == 0) return ObjectiveSchedule::NoYears();
        // With 3 scheduled years, year 7 reads year 1. Years wrap silently, while a wrapped week
        // or objective is reported.
        const std::int32_t y = argYear % years;
        const auto& weeks = scheduledObjectives[static_cast<std::size_t>(y)].yearObjectives;
        const auto weekCount = static_cast<std::int32_t>(weeks.size());
        if (weekCount == 0) return ObjectiveSchedule::NoWeeks(y);
        // Reported before wrapping: in a year of 52 weeks, week 53 is reported and reads week 1.
        if (argWeek >= weekCount) ObjectiveSchedule::WeekWrapped();
        const std::int32_t w = argWeek % weekCount;
        const auto& objectives = weeks[static_cast<std::size_t>(w)].weekObjectives;
        const auto count = static_cast<std::int32_t>(objectives.size());
        if (count == 0) return ObjectiveSchedule::NoObjectives(w);
        if (argObjective >= count) ObjectiveSchedule::ObjectiveWrapped();
        return objectives[static_cast<std::size_t>(argObjective % count)].get();
    }
    // A week drawn at random from a year drawn at random (the shared generator).
    const KVTDealObjectiveBase* GetObjectiveAtRandomIndex(
        std::int32_t argObjective) const override {
        const auto years = static_cast<std::int32_t>(scheduledObjectives.size());
        if (years == 0) return ObjectiveSchedule::NoYears();
        const std::int32_t r = ObjectiveSchedule::DrawIndex(years);
        const auto weekCount = static_cast<std::int32_t>(
            scheduledObjectives[static_cast<std::size_t>(r)].yearObjectives.size());
        // An empty year is caught before the second draw, which would otherwise be asked for an
        // index out of zero weeks.
        if (weekCount == 0) return ObjectiveSchedule::NoWeeks(r);
        // The drawn indices are already in range, so only argObjective may still wrap; a negative
        // one gives null.
        return GetObjectiveAtScheduledIndex(r, ObjectiveSchedule::DrawIndex(weekCount),
                                            argObjective);
    }
    KVTScheduledObjectiveSequence GetObjectives() const override {
        std::size_t y = 0, w = 0, o = 0;
        // The three positions are copied into the function, so each sequence walks on its own, but
        // the collection is held by pointer and must outlive it.
        return KVTScheduledObjectiveSequence(
            [this, y, w, o]() mutable -> const KVTDealObjectiveBase* {
                // Loops until an objective turns up, so empty years and weeks are stepped over. A
                // year with weeks of 2 and 0 objectives followed by a year with one week of 1
                // yields three pointers, then null.
                while (y < scheduledObjectives.size()) {
                    const auto& weeks = scheduledObjectives[y].yearObjectives;
                    if (w >= weeks.size()) {
                        ++y;
                        w = 0;
                        continue;
                    }
                    const auto& objectives = weeks[w].weekObjectives;
                    if (o >= objectives.size()) {
                        ++w;
                        o = 0;
                        continue;
                    }
                    return objectives[o++].get();
                }
                // The year position stays past the end, so further calls keep giving null.
                return nullptr;
            });
    }
    // The stored objective's Equals is the one asked.
    bool Contains(const KVTDealObjectiveBase& argObjective) const override {
        // Walks a fresh sequence and stops at the first match, so an empty schedule gives false.
        for (const KVTDealObjectiveBase* o : GetObjectives())
            if (o->Equals(argObjective)) return true;
        return false;
    }
    std::int32_t GetYearsScheduledCount() const override {
        return static_cast<std::int32_t>(scheduledObjectives.size());
    }

    std::vector<KVTYearsEventObjectives<TObjective>> scheduledObjectives;
};

}  // namespace KVT::Events
