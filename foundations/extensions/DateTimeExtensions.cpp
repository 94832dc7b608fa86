/*
 * Turns dates into whole units since the epoch, through one helper that each public function calls
 * with its own tick size, and into a short month-first text.
 */
#include "foundations/extensions/DateTimeExtensions.h"

#include "foundations/util/KVTCulture.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Extensions {
namespace {
std::int64_t UnitsSinceEpoch(const KVT::System::DateTime& d, std::int64_t ticksPerUnit) {
    const double units =
        static_cast<double>(d.Ticks() - EPOCH_TIME.Ticks()) / static_cast<double>(ticksPerUnit);
    // The cast drops the fraction: 12 hours before the epoch is -0.5 days, which gives 0, not -1.
    return static_cast<std::int64_t>(units);
}
}  // namespace

using KVT::System::TimeSpan;

std::int64_t MillisecondsSinceEpoch(const KVT::System::DateTime& d) {
    return UnitsSinceEpoch(d, TimeSpan::TicksPerMillisecond);
}
std::int64_t SecondsSinceEpoch(const KVT::System::DateTime& d) {
    return UnitsSinceEpoch(d, TimeSpan::TicksPerSecond);
}
std::int64_t MinutesSinceEpoch(const KVT::System::DateTime& d) {
    return UnitsSinceEpoch(d, TimeSpan::TicksPerMinute);
}
std::int64_t HoursSinceEpoch(const KVT::System::DateTime& d) {
    return UnitsSinceEpoch(d, TimeSpan::TicksPerHour);
}
std::int64_t DaysSinceEpoch(const KVT::System::DateTime& d) {
    return UnitsSinceEpoch(d, TimeSpan::TicksPerDay);
}

std::string ToShortDateStringNoLeadingZero(const KVT::System::DateTime& argDateTime) {
    const std::string separator = KVT::Common::KVTCulture::Current().DateSeparator();
    const int yy = argDateTime.Year() % 100;
    // Only the year is padded: with "/" as separator, 5 March 2007 gives "3/5/07", and the year
    // 2000 ends the text with "00".
    return KVT::Common::ToFormatText(argDateTime.Month()) + separator +
           KVT::Common::ToFormatText(argDateTime.Day()) + separator + (yy < 10 ? "0" : "") +
           KVT::Common::ToFormatText(yy);
}

}  // namespace KVT::Extensions
