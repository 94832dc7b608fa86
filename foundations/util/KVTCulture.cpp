/*
 * Formats dates and compares texts through ICU, looking up the locale from the language tag on
 * each call. Both date formatters turn a date into milliseconds since the Unix epoch and print it
 * in GMT. When ICU cannot serve a request the methods fall back instead of throwing: to the root
 * locale, the short date, "/" or byte order. One process-wide culture sits behind Current and
 * SetCurrent.
 */
#include "foundations/util/KVTCulture.h"

#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace KVT::Common {
namespace {

KVTCulture& CurrentCulture() {
    // Built on first use, so code running during static initialisation can already ask for the
    // culture.
    static KVTCulture current("en-US");
    return current;
}

std::unique_ptr<icu::DateFormat> ShortDateFormat(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    if (U_FAILURE(status)) locale = icu::Locale::getRoot();
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    if (!format) return nullptr;
    // Dates are formatted as given: no time-zone shift, and the Gregorian rules
    // also before 1582.
    format->setTimeZone(*icu::TimeZone::getGMT());
    // The format owns its calendar and shows it only as const, so a clone is changed and then
    // handed back. Calendars not derived from GregorianCalendar keep their own rules.
    if (auto* gregorian = dynamic_cast<const icu::GregorianCalendar*>(format->getCalendar())) {
        std::unique_ptr<icu::GregorianCalendar> proleptic(gregorian->clone());
        status = U_ZERO_ERROR;
        // Moves the Julian-to-Gregorian switch 100 million days before 1970, so that no Julian
        // dates appear for earlier years.
        proleptic->setGregorianChange(-8.64e15, status);
        if (U_SUCCESS(status)) format->adoptCalendar(proleptic.release());
    }
    return format;
}

bool IsPatternLetter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string KVTCulture::FormatShortDate(const System::DateTime& date) const {
    auto format = ShortDateFormat(name_);
    if (!format) return std::string();
    const System::DateTime day = date.Date();
    // Ticks become the milliseconds ICU counts in: one day after the epoch is 864,000,000,000 /
    // 10,000 = 86,400,000.
    const double msSinceEpoch =
        static_cast<double>((day.Ticks() - System::DateTime::UnixEpoch().Ticks()) /
                            System::TimeSpan::TicksPerMillisecond);
    icu::UnicodeString text;
    format->format(msSinceEpoch, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string KVTCulture::FormatMonthDay(const System::DateTime& date) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name_, status);
    if (U_FAILURE(status)) locale = icu::Locale::getRoot();
    // ICU calls do nothing when handed a failed status, so a bad language tag must be cleared
    // before the next call.
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || !generator) return FormatShortDate(date);
    // The skeleton asks for a full month name and a day; the generator picks their order and any
    // literal text for the locale.
    const icu::UnicodeString pattern = generator->getBestPattern(u"MMMMd", status);
    if (U_FAILURE(status)) return FormatShortDate(date);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) return FormatShortDate(date);
    // The milliseconds stand for midnight GMT; a zone west of it would print the previous day.
    format.setTimeZone(*icu::TimeZone::getGMT());
    const double msSinceEpoch =
        static_cast<double>((date.Date().Ticks() - System::DateTime::UnixEpoch().Ticks()) /
                            System::TimeSpan::TicksPerMillisecond);
    icu::UnicodeString text;
    format.format(msSinceEpoch, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Reads the separator out of the pattern itself: in "dd.MM.yy" both d's count as the first field,
// "." is collected and the first M ends the scan.
std::string KVTCulture::DateSeparator() const {
    auto format = ShortDateFormat(name_);
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    if (!simple) return "/";
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    // Skip the first field, then collect literal text (quoted parts unquoted)
    // up to the second field.
    icu::UnicodeString separator;
    bool seenField = false, inQuote = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'') {
            // Two quotes in a row mean a literal apostrophe, inside or outside quoted text; a
            // single one only opens or closes a quoted part.
            if (i + 1 < pattern.length() && pattern.charAt(i + 1) == u'\'') {
                if (seenField) separator += c;
                ++i;
            } else {
                inQuote = !inQuote;
            }
            continue;
        }
        if (!inQuote && IsPatternLetter(c)) {
            // Further letters of the first field arrive while the separator is still empty, so
            // they do not end the scan.
            if (seenField && separator.length() > 0) break;
            seenField = true;
            continue;
        }
        if (seenField) separator += c;
    }
    std::string out;
    separator.toUTF8String(out);
    return out.empty() ? "/" : out;
}

const KVTCulture& KVTCulture::Current() {
    return CurrentCulture();
}

void KVTCulture::SetCurrent(KVTCulture culture) {
    // Assigns into the same object, so references obtained earlier from Current see the new
    // culture too.
    CurrentCulture() = std::move(culture);
}

int KVTCulture::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::forLanguageTag(name_, status), status));
    // A bad tag also lands here, since createInstance receives the failed status. Otherwise en-US
    // puts "apple" before "Banana", which byte order would reverse.
    if (U_FAILURE(status) || !collator) return a.compare(b);
    status = U_ZERO_ERROR;
    const UCollationResult r =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) return a.compare(b);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

}  // namespace KVT::Common
