#pragma once
// The culture in which the player sees numbers and dates, named by a language
// tag such as "en-US". The localization sets the current one; "en-US" until it
// does. Display only: machine data never goes through a culture.
#include <string>
#include <string_view>

#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTCulture {
public:
    explicit KVTCulture(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // The culture's short date pattern (its own calendar, proleptic before the
    // Gregorian reform) applied to the date's year, month and day.
    std::string FormatShortDate(const System::DateTime& date) const;
    // The culture's month-and-day form of the date ("March 5" in en-US).
    std::string FormatMonthDay(const System::DateTime& date) const;
    // The text between the first two fields of the short date pattern ("/" in
    // en-US, "." in de-DE).
    std::string DateSeparator() const;

    // The culture's order of two UTF-8 texts (negative, zero or positive),
    // as a sorted list shows them; byte order when the culture has no rules.
    int Compare(std::string_view a, std::string_view b) const;

    static const KVTCulture& Current();
    static void SetCurrent(KVTCulture culture);

private:
    std::string name_;
};

}  // namespace KVT::Common
