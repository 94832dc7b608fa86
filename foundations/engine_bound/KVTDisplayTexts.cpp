/*
 * Asks ICU for texts in UTF-16 and converts them to UTF-8 through one shared helper. The helper
 * reports failure as an empty string, which both public functions replace with a fallback, so
 * callers get some text even when ICU fails.
 */
#include "foundations/engine_bound/KVTDisplayTexts.h"

#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <cmath>
#include <cstdio>

namespace KVT::Common::Detail {
namespace {

std::string ToUtf8(const UChar* text, int32_t length) {
    UErrorCode status = U_ZERO_ERROR;
    char buffer[256];
    int32_t written = 0;
    u_strToUTF8(buffer, sizeof buffer, &written, text, length, &status);
    // A result that exactly fills the buffer is only a warning to ICU, so the length is checked as
    // well.
    if (U_FAILURE(status) || written >= static_cast<int32_t>(sizeof buffer)) return {};
    return std::string(buffer, static_cast<std::size_t>(written));
}

}  // namespace

std::string FormatN2(double value, std::string_view cultureName) {
    // The copy supplies the terminating null that ICU's C interface needs.
    const std::string locale(cultureName.empty() ? "en_US_POSIX" : cultureName);
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format = unum_open(UNUM_DECIMAL, nullptr, 0, locale.c_str(), nullptr, &status);
    std::string text;
    if (U_SUCCESS(status)) {
        unum_setAttribute(format, UNUM_GROUPING_USED, 1);
        unum_setAttribute(format, UNUM_MIN_FRACTION_DIGITS, 2);
        unum_setAttribute(format, UNUM_MAX_FRACTION_DIGITS, 2);
        // Ties go to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38.
        unum_setAttribute(format, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
        UChar buffer[128];
        const int32_t length = unum_formatDouble(format, value, buffer, 128, nullptr, &status);
        if (U_SUCCESS(status)) text = ToUtf8(buffer, length);
        unum_close(format);
    }
    if (text.empty()) {
        char fallback[64];
        // Infinity and NaN are written as 0.00 here.
        std::snprintf(fallback, sizeof fallback, "%.2f", std::isfinite(value) ? value : 0.0);
        text = fallback;
    }
    return text;
}

std::string EnglishLanguageName(std::string_view languageCode) {
    if (languageCode.empty()) return "Unknown";
    const std::string code(languageCode);
    UErrorCode status = U_ZERO_ERROR;
    UChar buffer[128];
    const int32_t length = uloc_getDisplayLanguage(code.c_str(), "en", buffer, 128, &status);
    // The default warning means that ICU found no name for the code, though it does not count as a
    // failure.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length == 0) return "Unknown";
    std::string name = ToUtf8(buffer, length);
    // ICU echoes a code it does not know.
    if (name.empty() || name == code) return "Unknown";
    return name;
}

}  // namespace KVT::Common::Detail
