#include "foundations/util/KVTTextFormat.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <memory>

#include "foundations/util/KVTCulture.h"

namespace KVT::Common {
namespace {

// A plural part, "{0:plural:one=# day|other=# days}", takes the form of the
// current culture's plural category of the argument's number ("other" when
// the text has no form of that category, the first form when it has no
// "other"), with '#' standing for the argument.
constexpr std::string_view kPluralPart = ":plural:";

std::string PluralCategory(double number) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale =
        icu::Locale::forLanguageTag(KVTCulture::Current().Name().c_str(), status);
    if (U_FAILURE(status)) return "other";
    std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
    if (U_FAILURE(status) || !rules) return "other";
    std::string category;
    rules->select(number).toUTF8String(category);
    return category.empty() ? "other" : category;
}

// The argument's number for its plural category: its digits, sign and
// decimal point, past digit grouping; 0 when it has none.
double PluralNumber(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && digits.empty())) digits += c;
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The form of "one=...|other=..." for the argument, '#' replaced by it.
std::string PluralForm(std::string_view forms, const std::string& arg) {
    const std::string category = PluralCategory(PluralNumber(arg));
    std::string_view chosen, other, first;
    bool firstSeen = false;
    while (true) {
        const std::size_t bar = forms.find('|');
        const std::string_view form = forms.substr(0, bar);
        const std::size_t eq = form.find('=');
        if (eq != std::string_view::npos) {
            const std::string_view key = form.substr(0, eq), text = form.substr(eq + 1);
            if (!firstSeen) {
                first = text;
                firstSeen = true;
            }
            if (key == category) chosen = text;
            if (key == "other") other = text;
        }
        if (bar == std::string_view::npos) break;
        forms.remove_prefix(bar + 1);
    }
    const std::string_view text = !chosen.empty() ? chosen : !other.empty() ? other : first;
    std::string out;
    for (const char c : text) {
        if (c == '#')
            out += arg;
        else
            out += c;
    }
    return out;
}

// Parses one placeholder starting after '{' at `pos`. On success sets `index`
// and `part` (from the ':' or ',' after the index, empty when none) and
// returns the position after the closing '}'; returns npos when malformed.
std::size_t ParsePlaceholder(std::string_view f, std::size_t pos, std::size_t& index,
                             std::string_view& part) {
    std::size_t i = pos;
    while (i < f.size() && f[i] == ' ') ++i;
    if (i >= f.size() || f[i] < '0' || f[i] > '9') return std::string_view::npos;
    std::size_t value = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        value = value * 10 + static_cast<std::size_t>(f[i] - '0');
        if (value > 1000000) return std::string_view::npos;
        ++i;
    }
    // Alignment and format parts are skipped up to the closing brace.
    const std::size_t partStart = i;
    while (i < f.size() && f[i] != '}') {
        if (f[i] == '{') return std::string_view::npos;
        ++i;
    }
    if (i >= f.size()) return std::string_view::npos;
    index = value;
    part = f.substr(partStart, i - partStart);
    return i + 1;
}

template <bool Strict>
std::string FormatImpl(std::string_view f, std::span<const std::string> args) {
    std::string out;
    out.reserve(f.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '{') {
            if (i + 1 < f.size() && f[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            std::size_t index = 0;
            std::string_view part;
            std::size_t next = ParsePlaceholder(f, i + 1, index, part);
            if (next == std::string_view::npos || index >= args.size()) {
                if constexpr (Strict) {
                    throw KVTFormatException(next == std::string_view::npos
                                                 ? "Input string was not in a correct format."
                                                 : "Index (zero based) must be greater than or "
                                                   "equal to zero and less than the size of the "
                                                   "argument list.");
                } else {
                    out += c;
                    ++i;
                    continue;
                }
            }
            if (part.starts_with(kPluralPart))
                out += PluralForm(part.substr(kPluralPart.size()), args[index]);
            else
                out += args[index];
            i = next;
        } else if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            if constexpr (Strict) {
                throw KVTFormatException("Input string was not in a correct format.");
            }
            out += c;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const std::string> args) {
    return FormatImpl<true>(format, args);
}

std::string FormatCompositeLenient(std::string_view format, std::span<const std::string> args) {
    return FormatImpl<false>(format, args);
}

std::string RoundTripText(double value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string RoundTripText(float value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

}  // namespace KVT::Common
