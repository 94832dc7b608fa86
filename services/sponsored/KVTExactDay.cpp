/*
 * Reads ten-character dates in two fixed layouts. Each parser checks length and separators, cuts
 * out the three number groups by offset, and hands them to Day in year, month, day order whatever
 * their order in the text.
 */
#include "services/sponsored/KVTExactDay.h"

namespace KVT::SponsoredAd {
namespace {

// The digits at [from, from + count) as a number; none for anything else.
std::optional<int> Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<System::DateTime> Day(std::optional<int> y, std::optional<int> m,
                                    std::optional<int> d) {
    // One unreadable group spoils the whole date. For "02/30/2024" all three groups read well, and
    // it is TryCreate that turns the day down.
    if (!y || !m || !d) return std::nullopt;
    return System::DateTime::TryCreate(*y, *m, *d);
}

}  // namespace

std::optional<System::DateTime> ParseYearMonthDay(std::string_view text) {
    // The length test must come first: Digits does no bounds check, so this keeps its reads and
    // the separator lookups inside the view.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    return Day(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
}

std::optional<System::DateTime> ParseMonthDayYear(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    return Day(Digits(text, 6, 4), Digits(text, 0, 2), Digits(text, 3, 2));
}

}  // namespace KVT::SponsoredAd
