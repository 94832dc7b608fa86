#pragma once
// A yearly period of days, both ends included, possibly across the new year,
// with sub-periods that are excluded from it.
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::Common {

class KVTEventPeriod {
public:
    KVTEventPeriod() = default;
    KVTEventPeriod(int startMonth, int startDay, int endMonth, int endDay)
        : startDate{startDay, startMonth}, endDate{endDay, endMonth} {}

    void AddEmbeddedPeriod(KVTEventPeriod period) { embedded_.push_back(std::move(period)); }
    std::vector<KVTEventPeriod> embeddedPeriods() const { return embedded_; }

    bool ContainsDayMonth(KVTDayMonth date, bool ignoreSubPeriods = false) const;
    bool ContainsDate(System::DateTime date, bool ignoreSubPeriods = false) const;
    bool ContainsEventPeriod(const KVTEventPeriod& other) const;
    // The year in which the period holding `date` began; 1 when it holds no such date.
    int GetStartYearForDate(System::DateTime date) const;

    std::string title;
    int yearLastHandled = 0;
    KVTDayMonth startDate, endDate;

private:
    std::vector<KVTEventPeriod> embedded_;
};

}  // namespace KVT::Common
