/*
 * Formats numbers through ICU in the current culture, with plain C or standard library text as the
 * fallback when ICU cannot supply a formatter. Each call builds its own formatter, so a change of
 * culture shows in the next text and nothing is shared between calls. Times do not go through the
 * culture at all.
 */
#include "player/statistics/KVTStatDisplay.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <memory>

#include "foundations/util/KVTCulture.h"

namespace KVT::Stats {
namespace {

// Returns null when the culture's name is no usable language tag or ICU reports a failure, and
// callers must then use their fallback.
std::unique_ptr<icu::NumberFormat> MakeFormat(bool percent, int decimals) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale =
        icu::Locale::forLanguageTag(KVT::Common::KVTCulture::Current().Name(), status);
    if (U_FAILURE(status)) return nullptr;
    std::unique_ptr<icu::NumberFormat> fmt(
        percent ? icu::NumberFormat::createPercentInstance(locale, status)
                : icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status) || !fmt) return nullptr;
    // Equal minimum and maximum fix the number of decimals: with 2, the value 3 keeps both zeros.
    fmt->setMinimumFractionDigits(decimals);
    fmt->setMaximumFractionDigits(decimals);
    fmt->setGroupingUsed(true);
    return fmt;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string FormatN0(std::int64_t value) {
    if (auto fmt = MakeFormat(false, 0)) {
        icu::UnicodeString text;
        fmt->format(static_cast<int64_t>(value), text);
        return ToUtf8(text);
    }
    return std::to_string(value);
}

std::string FormatN2(double value) {
    if (auto fmt = MakeFormat(false, 2)) {
        icu::UnicodeString text;
        fmt->format(value, text);
        return ToUtf8(text);
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

std::string FormatPercent(double fraction, int decimals) {
    if (auto fmt = MakeFormat(true, decimals)) {
        icu::UnicodeString text;
        fmt->format(fraction, text);
        return ToUtf8(text);
    }
    char buf[64];
    // ICU's percent format scales by 100 itself, so only the fallback multiplies.
    std::snprintf(buf, sizeof buf, "%.*f%%", decimals, fraction * 100.0);
    return buf;
}

std::string ToTimeString(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    // Minutes are not split into hours: 3725 seconds give 62:05.
    std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return buf;
}

}  // namespace KVT::Stats
