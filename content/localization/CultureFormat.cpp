/*
 * Formats numbers and percentages and changes letter case by the rules of a named culture, with
 * ICU supplying symbols, patterns and case mappings. Digits are first produced as plain text, then
 * Localize puts in the separators that NumberFormatOf looked up. Names that are empty or cannot be
 * parsed fall back to ICU's root locale, except that NumberFormatOf answers an empty name with its
 * defaults. GroupedNumberFormatter alone keeps state: the separator of the last culture it was
 * given.
 */
#include "content/localization/CultureFormat.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace KVT::Content::Culture {
namespace {

icu::Locale LocaleOf(std::string_view name) {
    if (name.empty()) return icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale l =
        icu::Locale::forLanguageTag(icu::StringPiece(name.data(), int32_t(name.size())), status);
    return U_FAILURE(status) ? icu::Locale::getRoot() : l;
}

bool InList(const char* const* list, const char* code) {
    // ICU's code lists end with a null pointer; a null list counts as empty.
    for (; list && *list; ++list)
        if (std::strcmp(*list, code) == 0) return true;
    return false;
}

std::string Utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

icu::UnicodeString Unicode(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), int32_t(s.size())));
}

// Digits of a non-negative number in the C locale, with separators put in.
std::string Localize(const std::string& cText, const std::string& group,
                     const std::string& decimal) {
    const auto dot = cText.find('.');
    const std::string whole = cText.substr(0, dot);
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes before a digit when the digits left, this one included, are a multiple
        // of three: "1234567" gets one at i = 1 (6 left) and i = 4 (3 left). The test i > 0 keeps
        // "123" from starting with one.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += group;
        out += whole[i];
    }
    if (dot != std::string::npos) out += decimal + cText.substr(dot + 1);
    return out;
}

std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, value);
    return buf;
}

// ICU patterns may use a no-break space (U+00A0) or a narrow one (U+202F) where a plain space
// might be expected.
bool IsSpace(UChar32 c) {
    return c == ' ' || c == 0x00A0 || c == 0x202F;
}

}  // namespace

bool IsValidName(std::string_view name) {
    if (name.empty()) return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale l =
        icu::Locale::forLanguageTag(icu::StringPiece(name.data(), int32_t(name.size())), status);
    if (U_FAILURE(status) || l.isBogus() || *l.getVariant() != '\0') return false;
    // A tag can be well formed and still name no real language, so the code is looked up in the
    // ISO list.
    if (!InList(icu::Locale::getISOLanguages(), l.getLanguage())) return false;
    const char* country = l.getCountry();
    if (*country == '\0') return true;
    // The ISO list holds two-letter codes, so a three-character region such as 419 in "es-419" is
    // accepted by its length alone.
    return InList(icu::Locale::getISOCountries(), country) || std::strlen(country) == 3;
}

// Normalises the spelling, so "en-us" becomes "en-US". An empty or unparsable name goes through
// the root locale and comes out as "und".
std::string Canonical(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string tag = LocaleOf(name).toLanguageTag<std::string>(status);
    return U_FAILURE(status) ? std::string(name) : tag;
}

std::string SpecificFor(std::string_view languageCode) {
    icu::Locale l = LocaleOf(languageCode);
    if (*l.getCountry() != '\0') return Canonical(languageCode);
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale likely = l;
    // Fills in the most likely script and region: "pt" leads to "pt-BR". Only the region is taken
    // from the result; a script appears only if the caller gave one, so "en" becomes "en-US" and
    // not "en-Latn-US".
    likely.addLikelySubtags(status);
    if (U_FAILURE(status)) return Canonical(languageCode);
    std::string out = l.getLanguage();
    if (*l.getScript() != '\0') out += std::string("-") + l.getScript();
    if (*likely.getCountry() != '\0') out += std::string("-") + likely.getCountry();
    return Canonical(out);
}

NumberFormat NumberFormatOf(std::string_view culture) {
    NumberFormat f;
    if (culture.empty()) return f;  // invariant: "n %"
    const icu::Locale locale = LocaleOf(culture);
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    // On failure the defaults of NumberFormat stay in place.
    if (U_SUCCESS(status)) {
        f.decimalSeparator =
            Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        f.groupSeparator =
            Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
        f.percentSymbol = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kPercentSymbol));
    }
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> percent(
        icu::NumberFormat::createPercentInstance(locale, status));
    // The cast gives null when no formatter was created or it is of another kind; the default
    // percent pattern then stays.
    if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(percent.get());
        decimal && U_SUCCESS(status)) {
        icu::UnicodeString pattern;
        decimal->toPattern(pattern);
        const int32_t sign = pattern.indexOf(UChar('%'));
        int32_t firstDigit = -1, lastDigit = -1;
        for (int32_t i = 0; i < pattern.length(); ++i) {
            const UChar c = pattern.charAt(i);
            // What follows ";" is the pattern for negative numbers, which must not move lastDigit.
            if (c == ';') break;
            if (c == '#' || c == '0') {
                if (firstDigit < 0) firstDigit = i;
                lastDigit = i;
            }
        }
        // The codes mean 0 "n %", 1 "n%", 2 "%n" and 3 "% n". In "#,##0%" the last digit is at 4
        // and the sign at 5, leaving no room for a space, so 1; with a space between them the sign
        // is at 6, so 0.
        if (sign >= 0 && firstDigit >= 0) {
            if (sign < firstDigit)
                f.percentPositivePattern = IsSpace(pattern.char32At(sign + 1)) ? 3 : 2;
            else
                f.percentPositivePattern =
                    sign > lastDigit + 1 && IsSpace(pattern.char32At(lastDigit + 1)) ? 0 : 1;
        }
    }
    return f;
}

std::string FormatPercent(double fraction, const NumberFormat& format) {
    const double scaled = fraction * 100.0;
    std::string number = Localize(Fixed(std::fabs(scaled), format.percentDecimalDigits),
                                  format.groupSeparator, format.decimalSeparator);
    // The minus depends on the rounded text: with two decimals, -0.00001 scales to -0.001 and
    // prints as "0.00", which must not become "-0.00".
    if (scaled < 0 && std::stod(Fixed(-scaled, format.percentDecimalDigits)) != 0.0)
        number = "-" + number;
    const std::string& p = format.percentSymbol;
    switch (format.percentPositivePattern) {
        case 1:
            return number + p;
        case 2:
            return p + number;
        case 3:
            return p + " " + number;
        default:
            return number + " " + p;
    }
}

std::string FormatGrouped(std::int64_t value, std::string_view culture) {
    const NumberFormat f = NumberFormatOf(culture);
    // Subtracting in unsigned arithmetic also handles the smallest int64, whose magnitude,
    // 9223372036854775808, does not fit in an int64.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    const std::string digits =
        Localize(std::to_string(magnitude), f.groupSeparator, f.decimalSeparator);
    return value < 0 ? "-" + digits : digits;
}

void GroupedNumberFormatter::Format(std::int64_t value, std::string_view culture,
                                    std::string& out) {
    // ICU is asked only when the culture changes. ready_ is needed because an empty culture would
    // match an unset culture_ on the first call.
    if (!ready_ || culture != culture_) {
        culture_.assign(culture.data(), culture.size());
        groupSeparator_ = NumberFormatOf(culture).groupSeparator;
        ready_ = true;
    }
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    char digits[24];
    int count = 0;
    // Collects digits from the last to the first; the do-while makes zero yield one "0". The
    // magnitude has at most 19 digits, so the buffer suffices.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    out.clear();
    if (value < 0) out.push_back('-');
    for (int i = count - 1; i >= 0; --i) {
        out.push_back(digits[i]);
        // i is the number of digits still to come: for 1234 the separator follows the "1", where i
        // is 3.
        if (i > 0 && i % 3 == 0) out.append(groupSeparator_);
    }
}

std::string FormatFixed(double value, int decimals, std::string_view culture) {
    const NumberFormat f = NumberFormatOf(culture);
    const std::string digits =
        Localize(Fixed(std::fabs(value), decimals), f.groupSeparator, f.decimalSeparator);
    // As in FormatPercent, a negative value that rounds to zero gets no minus.
    return value < 0 && std::stod(Fixed(-value, decimals)) != 0.0 ? "-" + digits : digits;
}

std::string ToTitleCase(std::string_view text, std::string_view culture) {
    icu::UnicodeString s = Unicode(text);
    // With no break iterator given, ICU finds the word starts itself by the locale's rules and
    // lower-cases the other letters: "hELLO wORLD" becomes "Hello World".
    s.toTitle(nullptr, LocaleOf(culture));
    return Utf8(s);
}

std::string ToLower(std::string_view text, std::string_view culture) {
    icu::UnicodeString s = Unicode(text);
    // The culture matters here: in Turkish a capital "I" becomes a dotless "ı".
    s.toLower(LocaleOf(culture));
    return Utf8(s);
}

std::string ToUpperInvariant(std::string_view text) {
    icu::UnicodeString s = Unicode(text);
    // The root locale gives the same result whatever the user's language, so "i" becomes "I" even
    // for Turkish users.
    s.toUpper(icu::Locale::getRoot());
    return Utf8(s);
}

std::string ToLowerInvariant(std::string_view text) {
    icu::UnicodeString s = Unicode(text);
    s.toLower(icu::Locale::getRoot());
    return Utf8(s);
}

}  // namespace KVT::Content::Culture
