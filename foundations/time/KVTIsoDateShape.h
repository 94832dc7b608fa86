#pragma once
// The shape check that a date text from outside (a server's reply, a
// downloaded manifest) passes before a date library parses it, so that the
// parser only ever sees fields of plain digits in their ranges.
#include <string_view>

namespace KVT::Common {

// Whether `text` is "YYYY-MM-DD", optionally followed by "T" or " " and
// "hh:mm", optionally ":ss" with a fraction of 1 to 9 digits, and then
// optionally "Z" or an offset "+hh", "+hhmm" or "+hh:mm" ("-" too). Month
// 1-12, day 1-31, hour 0-23, minute and second 0-59, offset hours 0-23.
bool IsIsoDateTimeShape(std::string_view text);

// Whether a text of that shape gives its seconds. A parse whose format asks
// for seconds must not be given a text without them: the date library then
// reads the missing seconds as a NaN and converts it (undefined behaviour).
bool IsoDateTimeHasSeconds(std::string_view text);

}  // namespace KVT::Common
