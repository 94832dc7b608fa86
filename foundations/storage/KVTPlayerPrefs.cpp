/*
 * Turns a store of typed key/value entries into one text and then into the encrypted or compressed
 * blob that is saved, and back again. On the way out each entry becomes key, value text and type
 * tag; the encrypted form puts a SHA-256 digest in front and passes through DES-CBC and Base64,
 * the compressed form through gzip and Base64. On the way in the digest is checked first, then the
 * text is split, unescaped and converted, and entries reach the dictionary only once the whole
 * text was read without a malformed piece. Writer and reader share the separators, tags and escape
 * rules, so a change to one side needs the same change on the other. A change flag, joined with
 * the outcome of the last save, tells callers whether something is left to save.
 */
#include "foundations/storage/KVTPlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTStorageException.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crypto/KVTCrypto.h"

namespace KVT::Common {
namespace {

// The spaces belong to the separators. AppendEscaped puts a backslash before each ';' and ':' of a
// key or text value, so the value "a ; b" is written as "a \; b" and can no longer be taken for a
// separator.
constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kPartSeparator = " : ";

// The tags are part of the saved format and GetTypeValue compares them exactly, case included: a
// renamed tag would make the entries of existing saves unreadable.
constexpr std::string_view kTagString = "System.String";
constexpr std::string_view kTagInt32 = "System.Int32";
constexpr std::string_view kTagUInt32 = "System.UInt32";
constexpr std::string_view kTagBoolean = "System.Boolean";
constexpr std::string_view kTagSingle = "System.Single";
constexpr std::string_view kTagInt64 = "System.Int64";
constexpr std::string_view kTagUInt64 = "System.UInt64";

// How a blob is named in logs: its size and digest, never its content.
std::string BlobSummary(std::string_view blob) {
    return "length " + std::to_string(blob.size()) + ", MD5 " + Platform::Md5Hex(blob);
}

// Reads the setting anew on each call and turns two hexadecimal digits into one key byte: "1F"
// gives hi 1 and lo 15, so the byte 31. It throws rather than return a partial key, so every
// caller must expect an exception.
std::string CipherKey() {
    auto setting = Platform::KVTAppConfiguration::Current().GetString(
        Platform::KVTAppConfiguration::SAVE_STORE_CIPHER_KEY);
    auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (setting && setting->size() == 16) {
        std::string key(8, '\0');
        bool ok = true;
        for (std::size_t i = 0; i < 8 && ok; ++i) {
            int hi = hexValue((*setting)[2 * i]);
            int lo = hexValue((*setting)[2 * i + 1]);
            // A wrong digit gives -1 and ends the loop; the byte still written below does no harm,
            // as the key is returned only while `ok` holds.
            ok = hi >= 0 && lo >= 0;
            key[i] = static_cast<char>((hi << 4) | lo);
        }
        if (ok) return key;
    }
    throw KVTStorageException(
        "The save store's cipher key setting \"SaveStoreCipherKey\" is missing or is not 16 "
        "hexadecimal digits.");
}

// Escapes exactly the backslash and the two separator characters, straight into the output buffer
// without a temporary string.
void AppendEscaped(std::string& out, std::string_view text) {
    // Runs without a character to escape are appended whole.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' && c != ';' && c != ':') continue;
        out.append(text.data() + run, i - run);
        out += '\\';
        // The new run starts at the escaped character itself, so that character is copied with the
        // next run. For "a;b" this appends "a", then the backslash, and after the loop ";b",
        // giving "a\;b".
        run = i;
    }
    out.append(text.data() + run, text.size() - run);
}

// Replaces every non-overlapping `from`, searched left to right, by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        // `from` must not be empty: an empty pattern would be found at `pos` again and again and
        // the loop would never end. Replaced text is not searched again, as `pos` moves past each
        // hit in the source.
        std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string_view TrimSpaces(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only, so the result does not depend on the device's locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The message names the key and the tag but not the value text, because DeserializeImpl writes it
// to the log.
[[noreturn]] void ThrowNotConvertible(std::string_view key, std::string_view tag, bool overflow) {
    throw KVTStorageException("PlayerPrefs::Deserialize() the value of key [" + std::string(key) +
                              "] is " + (overflow ? "out of range for " : "not a valid ") +
                              std::string(tag));
}

// Reads a whole number that must fill the text but for spaces around it and a leading '+', which
// from_chars itself does not take. As Int32, "2147483648" is refused as out of range and "12x" as
// not valid, since reading stops at the 'x'. A minus sign is refused for the unsigned types.
template <typename T>
T ParseInteger(std::string_view text, std::string_view key, std::string_view tag) {
    std::string_view t = TrimSpaces(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    T value{};
    auto res = std::from_chars(t.data(), t.data() + t.size(), value);
    if (res.ec == std::errc::result_out_of_range) ThrowNotConvertible(key, tag, true);
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size()) {
        ThrowNotConvertible(key, tag, false);
    }
    return value;
}

// Accepts what AppendFloat writes, and also a plus sign, other letter case and a decimal comma.
float ParseFloat(std::string_view text, std::string_view key) {
    std::string_view t = TrimSpaces(text);
    bool negative = false;
    std::string_view body = t;
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // The names are compared without their sign, so "-Infinity", "+inf" and "Infinity" all end
    // here and never reach the number parser.
    if (EqualsIgnoreCase(body, "Infinity") || EqualsIgnoreCase(body, "inf")) {
        return negative ? -std::numeric_limits<float>::infinity()
                        : std::numeric_limits<float>::infinity();
    }
    if (EqualsIgnoreCase(body, "NaN")) return std::numeric_limits<float>::quiet_NaN();
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    // Stores written under a comma-decimal locale hold "1,5"; the comma can be
    // nothing else there, as no group separators were ever written.
    std::string withPoint;
    // Only a single comma without any point is read as a decimal comma: "1,5" becomes 1.5, while
    // "1,234.5" and "1,2,3" stay as they are and are refused below, where parsing stops at the
    // comma.
    if (t.find(',') != std::string_view::npos && t.find('.') == std::string_view::npos &&
        t.find(',') == t.rfind(',')) {
        // `t` becomes a view into `withPoint`, which is why that string is declared outside this
        // block: it has to live until the parsing below is done.
        withPoint.assign(t);
        withPoint[withPoint.find(',')] = '.';
        t = withPoint;
    }
    float value = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), value);
    if (res.ec == std::errc::result_out_of_range) ThrowNotConvertible(key, kTagSingle, true);
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size()) {
        ThrowNotConvertible(key, kTagSingle, false);
    }
    return value;
}

// The words for the special values are those ParseFloat knows.
void AppendFloat(std::string& out, float v) {
    if (std::isnan(v)) {
        out += "NaN";
    } else if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
    } else {
        char buf[32];
        // to_chars writes the shortest text that reads back as the same float, with a point in
        // every locale, and that text fits easily into 32 characters.
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, res.ptr);
    }
}

template <typename T>
void AppendInteger(std::string& out, T v) {
    // The longest 64-bit number, "-9223372036854775808", has 20 characters, so 24 are enough for
    // each integer type used here.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

// Appends "value text : tag" of a value; false for an entry without a value,
// which has no text form and is left out.
bool AppendValueAndTag(std::string& out, const KVTStorageValue& value) {
    // Has one overload for each kind a value can hold. A new kind needs an overload here and a
    // matching tag branch in GetTypeValue, or it could be written but not read back.
    struct Visitor {
        std::string& out;
        bool operator()(std::monostate) const { return false; }
        bool operator()(bool v) const {
            out += v ? "True" : "False";
            return Tag(kTagBoolean);
        }
        bool operator()(float v) const {
            AppendFloat(out, v);
            return Tag(kTagSingle);
        }
        bool operator()(std::int32_t v) const {
            AppendInteger(out, v);
            return Tag(kTagInt32);
        }
        bool operator()(std::uint32_t v) const {
            AppendInteger(out, v);
            return Tag(kTagUInt32);
        }
        bool operator()(std::int64_t v) const {
            AppendInteger(out, v);
            return Tag(kTagInt64);
        }
        bool operator()(std::uint64_t v) const {
            AppendInteger(out, v);
            return Tag(kTagUInt64);
        }
        bool operator()(const std::string& v) const {
            // Text is the one kind that needs escaping: the number and Boolean forms contain no
            // backslash, semicolon or colon.
            AppendEscaped(out, v);
            return Tag(kTagString);
        }
        bool Tag(std::string_view tag) const {
            out += kPartSeparator;
            out += tag;
            return true;
        }
    };
    return std::visit(Visitor{out}, value);
}

// A type tag is logged only when it looks like one, so that a damaged text
// never puts stored values into the log.
std::string LoggableTag(std::string_view tag) {
    bool plausible = !tag.empty() && tag.size() <= 100;
    for (char c : tag) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '_' || c == '`' || c == '[' || c == ']' || c == ',';
        plausible = plausible && ok;
    }
    if (plausible) return std::string(tag);
    return "(unreadable tag of " + std::to_string(tag.size()) + " characters)";
}

std::string Sha256Hex(std::string_view text) {
    const auto digest = Platform::Sha256(text);
    return Platform::ToHexLower(digest.data(), digest.size());
}

// A SHA-256 digest is 32 bytes, so 64 hexadecimal digits. Upper case is refused because
// CheckDigest compares the digests as text, and Sha256Hex gives lower case.
bool IsDigestText(std::string_view value) {
    if (value.size() != 64) return false;
    for (char c : value) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Damaged means that the first entry bears the digest's key but is malformed or does not fit the
// rest. Absent leaves the decision to the caller, which refuses such a text only when a digest is
// required.
enum class DigestCheck { Absent, Matches, Damaged };

// Checks the digest entry that begins the text, and gives the rest of the text
// in `body` when it matches. The entry is known by its key, or, should damage
// have changed the key, by a value that is the digest of the rest. A text
// whose first entry is neither has no digest (a save of an older version).
DigestCheck CheckDigest(std::string_view text, std::string_view& body) {
    // For a text of a single entry `end` is npos and `first` is the whole text. A digest entry
    // with nothing after it then counts as Damaged, because there is no rest to compare.
    const std::size_t end = text.find(kEntrySeparator);
    const std::string_view first = text.substr(0, end);
    const bool namedDigest =
        first.substr(0, KVTPlayerPrefs::SAVE_DIGEST_KEY.size() + kPartSeparator.size()) ==
        std::string(KVTPlayerPrefs::SAVE_DIGEST_KEY) + std::string(kPartSeparator);
    std::vector<std::string_view> parts;
    KVTPlayerPrefs::SafeSplit(first, kPartSeparator, parts, KVTPlayerPrefs::SplitOptions::None);
    const bool wellFormed = parts.size() == 3 && parts[2] == kTagString && IsDigestText(parts[1]);
    if (!namedDigest && !wellFormed) return DigestCheck::Absent;
    if (wellFormed && end != std::string_view::npos) {
        const std::string_view rest = text.substr(end + kEntrySeparator.size());
        if (Sha256Hex(rest) == parts[1]) {
            body = rest;
            return DigestCheck::Matches;
        }
    }
    // An entry that merely looks like a digest, under another key and not matching the rest, is an
    // ordinary entry of a text without a digest.
    return namedDigest ? DigestCheck::Damaged : DigestCheck::Absent;
}

bool HasBackslash(std::string_view s) {
    return s.find('\\') != std::string_view::npos;
}

// Left in place, the three bytes of the UTF-8 mark would become part of the first key, and the
// digest entry would not be known by its name.
std::string_view StripByteOrderMark(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

}  // namespace

KVTPlayerPrefs::KVTPlayerPrefs(std::optional<std::string> defaultDirectory)
    : defaultDirectory_(std::move(defaultDirectory)) {}

// The body runs before the members are destroyed, so the wait for the save ends while the ticket
// and the store's data still exist.
KVTPlayerPrefs::~KVTPlayerPrefs() {
    KVTSaveWriter::Wait(*saveTicket_);
}

// A failed last save counts as a change even when no entry was touched since, so that a caller
// that saves only on changes tries again.
bool KVTPlayerPrefs::dictionaryChanged() const {
    return dictionaryChanged_ || KVTSaveWriter::LastSaveFailed(*saveTicket_);
}

bool KVTPlayerPrefs::SetValue(std::string_view key, KVTStorageValue value) {
    bool stored = KVTDictionaryStorage::SetValue(key, std::move(value));
    // The flag follows the base class's answer: a value it did not store does not mark the store
    // as changed.
    if (stored) dictionaryChanged_ = true;
    return stored;
}

void KVTPlayerPrefs::DeleteKey(std::string_view key) {
    // Deleting a key that is not there changes nothing and so asks for no new save.
    if (dictionary.Remove(key)) dictionaryChanged_ = true;
}

void KVTPlayerPrefs::DeleteAll() {
    // This test must come before the base class call, which would leave no entries to see.
    if (!dictionary.Empty()) dictionaryChanged_ = true;
    KVTDictionaryStorage::DeleteAll();
}

// ---- text form ----

std::string KVTPlayerPrefs::EscapeNonSeperators(std::string_view text,
                                                std::string_view separators) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        // The backslash is escaped along with the separators, so that the reader can tell a stored
        // backslash from an escape: with the separators ";:" the text "a:b\" becomes "a\:b\\".
        if (c == '\\' || separators.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string KVTPlayerPrefs::DeEscapeNonSeperators(std::string_view text,
                                                  std::string_view separators) {
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string out(text);
    // Separators are restored first and doubled backslashes last: "a\\\;b" becomes "a\\;b" and
    // then "a\;b".
    for (char sep : separators) {
        const char escaped[2] = {'\\', sep};
        out = ReplaceAll(out, std::string_view(escaped, 2), std::string_view(&sep, 1));
    }
    return ReplaceAll(out, "\\\\", "\\");
}

// Adds its parts to `output` without clearing it. The parts are views into `text`, which must
// outlive them. An empty text adds no part, and an empty separator gives the whole text as one
// part.
void KVTPlayerPrefs::SafeSplit(std::string_view text, std::string_view separator,
                               std::vector<std::string_view>& output, SplitOptions options) {
    if (text.empty()) return;
    std::size_t start = 0;
    if (!separator.empty()) {
        for (std::size_t hit = text.find(separator); hit != std::string_view::npos;
             hit = text.find(separator, start)) {
            // Empty parts between separators are kept under None, as an empty text value needs: "k
            // :  : System.String" has three parts, the middle one empty.
            if (hit > start || options == SplitOptions::None) {
                output.push_back(text.substr(start, hit - start));
            }
            start = hit + separator.size();
        }
    }
    // An empty tail is dropped under either option, so "k : v : " gives two parts and
    // DeserializeImpl refuses it as an entry without a tag.
    if (start < text.size()) output.push_back(text.substr(start));
}

std::string KVTPlayerPrefs::Serialize() const {
    std::string out;
    SerializeInto(out);
    return out;
}

void KVTPlayerPrefs::SerializeInto(std::string& out) const {
    // A buffer used before has about the right size already; a new one is
    // sized by a first pass (one walk over the entries less when reused).
    const bool reused = out.capacity() > std::string().capacity();
    // clear() keeps the capacity, so a reused buffer does not have to grow again from nothing.
    out.clear();
    if (!reused) {
        std::size_t estimate = 0;
        for (const auto& e : dictionary) {
            // The 24 characters stand for the separators, the tag and a short value. This is only
            // an estimate; the string still grows when it or the escapes need more.
            estimate += e.key.size() + 24;
            if (const auto* s = std::get_if<std::string>(&e.value)) estimate += s->size();
        }
        out.reserve(estimate);
    }
    bool first = true;
    for (const auto& e : dictionary) {
        // Valueless entries are skipped before the separator is written; otherwise a separator
        // would stand with no entry behind it. Such a key is absent after the text is read back.
        if (std::holds_alternative<std::monostate>(e.value)) continue;
        if (!first) out += kEntrySeparator;
        first = false;
        AppendEscaped(out, e.key);
        out += kPartSeparator;
        AppendValueAndTag(out, e.value);
    }
}

// Expects a value text that is already unescaped. Strings are taken exactly as they are, spaces
// included, while the other kinds are trimmed. A text that does not fit its tag throws.
KVTStorageValue KVTPlayerPrefs::GetTypeValue(std::string_view typeTag, std::string_view valueText,
                                             std::string_view keyForErrors) {
    if (typeTag == kTagString) return std::string(valueText);
    if (typeTag == kTagInt32) return ParseInteger<std::int32_t>(valueText, keyForErrors, typeTag);
    if (typeTag == kTagUInt32) return ParseInteger<std::uint32_t>(valueText, keyForErrors, typeTag);
    if (typeTag == kTagBoolean) {
        std::string_view t = TrimSpaces(valueText);
        if (EqualsIgnoreCase(t, "True")) return true;
        if (EqualsIgnoreCase(t, "False")) return false;
        ThrowNotConvertible(keyForErrors, typeTag, false);
    }
    if (typeTag == kTagSingle) return ParseFloat(valueText, keyForErrors);
    if (typeTag == kTagInt64) return ParseInteger<std::int64_t>(valueText, keyForErrors, typeTag);
    if (typeTag == kTagUInt64) return ParseInteger<std::uint64_t>(valueText, keyForErrors, typeTag);
    // An unknown tag does not fail the load: the entry goes on without a value, and SerializeInto
    // leaves it out of the next text.
    KVTLogger::LogError("Unsupported type: " + LoggableTag(typeTag));
    return std::monostate{};
}

// Adds to the entries already held rather than replacing them. It returns false for a damaged text
// but throws when a key occurs twice, so a direct caller must handle both.
bool KVTPlayerPrefs::Deserialize(std::string_view text) {
    return DeserializeImpl(text, true);
}

// The digest covers everything after its own separator and has to be the first entry, the only
// place CheckDigest looks. An empty text stays empty, so that Encrypt still gives an empty blob
// for it.
std::string KVTPlayerPrefs::WithDigest(std::string_view text) {
    if (text.empty()) return {};
    std::string out;
    out.reserve(text.size() + 100);
    out += SAVE_DIGEST_KEY;
    out += kPartSeparator;
    out += Sha256Hex(text);
    out += kPartSeparator;
    out += kTagString;
    out += kEntrySeparator;
    out += text;
    return out;
}

bool KVTPlayerPrefs::DeserializeImpl(std::string_view fullText, bool report) {
    std::string_view text = fullText;
    // `text` is narrowed to the part after the digest only on a match; otherwise it remains the
    // full text.
    const DigestCheck digest = CheckDigest(fullText, text);
    if (digest == DigestCheck::Damaged) {
        if (report) KVTLogger::LogError("The save data does not match its integrity digest.");
        return false;
    }
    if (digest == DigestCheck::Absent && requireDigest_) {
        if (report)
            KVTLogger::LogError(
                "The save data has no integrity digest, though the saves of this folder carry "
                "one: it is read as damaged.");
        return false;
    }
    // Entries are gathered apart from the store's dictionary, so a text that turns out damaged
    // halfway leaves the store as it was.
    KVTStorageDictionary parsed;
    std::vector<std::string_view> parts;
    parts.reserve(4);
    std::string scratch;
    std::string lastKey;
    bool complete = true;
    int index = 0;

    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t hit = text.find(kEntrySeparator, start);
        std::size_t end = hit == std::string_view::npos ? text.size() : hit;
        std::string_view piece = text.substr(start, end - start);
        start = hit == std::string_view::npos ? text.size() : hit + kEntrySeparator.size();
        if (piece.empty()) continue;

        parts.clear();
        SafeSplit(piece, kPartSeparator, parts, SplitOptions::None);
        if (parts.size() != 3) {
            // One malformed piece is enough to refuse the whole text, but the loop goes on so that
            // further malformed pieces are reported too.
            complete = false;
            if (report) {
                // The piece may hold a private value: it is named by its size
                // and digest only.
                LogFailure(
                    "DeserializeFail",
                    FormatLenient("PlayerPrefs::Deserialize() parameterContent has {0} "
                                  "elements | String: {1} | Index: {2} | LastKey: {3}",
                                  parts.size(), "[" + BlobSummary(piece) + "]", index, lastKey),
                    nullptr);
            }
            ++index;
            continue;
        }
        // Unescaping has to follow the splitting: done earlier, a value holding "a \; b" would be
        // cut in two at its own semicolon.
        std::string key = HasBackslash(parts[0]) ? DeEscapeNonSeperators(parts[0], SEPERATORS)
                                                 : std::string(parts[0]);
        KVTStorageValue value;
        try {
            if (!HasBackslash(parts[1])) {
                value = GetTypeValue(parts[2], parts[1], key);
            } else {
                scratch = DeEscapeNonSeperators(parts[1], SEPERATORS);
                value = GetTypeValue(parts[2], scratch, key);
            }
        } catch (const KVTStorageException& e) {
            // One value that does not fit its type (a damaged or edited save)
            // costs that entry only: its reader takes its default, and the
            // rest of the save is kept.
            if (report)
                KVTLogger::LogError(std::string(e.what()) + "; the entry is read as absent");
            ++index;
            continue;
        }
        // A key is refused when it is in this text twice or already in the store. The throw comes
        // before anything is merged, so the dictionary is still unchanged.
        if (dictionary.Contains(key) || parsed.Contains(key)) {
            throw KVTStorageException("PlayerPrefs::Deserialize() the key [" + key +
                                      "] is present more than once");
        }
        lastKey.assign(key);
        parsed.TryAdd(std::move(key), std::move(value));
        ++index;
    }
    if (!complete) return false;
    // An empty store takes over the parsed dictionary whole. Otherwise the entries are added one
    // by one, and none can clash, as the loop has refused keys the store already had.
    if (dictionary.Empty()) {
        dictionary = std::move(parsed);
    } else {
        for (const auto& e : parsed) dictionary.TryAdd(e.key, e.value);
    }
    return true;
}

// ---- blobs ----

std::string KVTPlayerPrefs::ReadCipherKey() {
    return CipherKey();
}

std::string KVTPlayerPrefs::Encrypt(std::string_view text) {
    return EncryptWithKey(text, CipherKey());
}

// Works from its arguments alone, while Encrypt reads the cipher setting on every call. An empty
// text gives an empty blob, which Decrypt turns back into an empty text.
std::string KVTPlayerPrefs::EncryptWithKey(std::string_view text, const std::string& cipherKey) {
    if (text.empty()) return {};
    auto cipher = Platform::DesCbcEncrypt(text, cipherKey);
    if (!cipher) throw KVTStorageException("The save data could not be encrypted.");
    return Platform::Base64Encode(*cipher);
}

// Failure has two forms: text that is not Base64 is logged and gives no result, while bytes that
// do not decrypt, or a missing key setting, throw. DecryptAndDeserialize turns both into false.
std::optional<std::string> KVTPlayerPrefs::Decrypt(std::string_view blob) {
    if (blob.empty()) return std::string();
    auto bytes = Platform::Base64Decode(blob);
    if (!bytes) {
        KVTLogger::LogErrorFormat(
            "There was an error with loading the file. The file is corrupt, defaulting back to "
            "secondary file.\nError: {0}\nMessage: {1}\nCrypted String: {2}",
            "FormatException", "The input is not a valid Base-64 string.",
            "[" + BlobSummary(blob) + "]");
        return std::nullopt;
    }
    auto plain = Platform::DesCbcDecrypt(*bytes, CipherKey());
    if (!plain) {
        throw KVTStorageException("The save data could not be decrypted [" + BlobSummary(blob) +
                                  "]");
    }
    std::string_view text = StripByteOrderMark(*plain);
    // If a byte order mark was cut off, the shorter view must be copied; if not, the decrypted
    // string is moved out without a copy.
    if (text.size() != plain->size()) return std::string(text);
    return std::move(*plain);
}

std::string KVTPlayerPrefs::Compress(std::string_view originalString) {
    if (originalString.empty()) return {};
    return Platform::Base64Encode(Platform::GzipCompress(originalString));
}

std::string KVTPlayerPrefs::Decompress(std::string_view blob) {
    if (blob.empty()) return {};
    auto bytes = Platform::Base64Decode(blob);
    if (!bytes) {
        throw KVTStorageException("The compressed save data is not valid Base64 [" +
                                  BlobSummary(blob) + "]");
    }
    // The size limit is passed to the unpacking because a small gzip blob can expand to a huge
    // text and exhaust the memory.
    auto plain = Platform::GzipDecompress(*bytes, MAX_DECOMPRESSED_SIZE);
    if (!plain) {
        throw KVTStorageException("The compressed save data is damaged or unpacks to more than " +
                                  std::to_string(MAX_DECOMPRESSED_SIZE) + " bytes [" +
                                  BlobSummary(blob) + "]");
    }
    return std::move(*plain);
}

std::string KVTPlayerPrefs::SerializeAndEncrypt() const {
    // The order matters: the digest is taken over the plain text and encrypted with it, as the
    // reader checks it after decrypting.
    return Encrypt(WithDigest(Serialize()));
}

std::string KVTPlayerPrefs::SerializeAndCompress() const {
    // No digest entry is added here, unlike in SerializeAndEncrypt; the gzip format carries a
    // checksum of its own.
    return Compress(Serialize());
}

bool KVTPlayerPrefs::DecryptAndDeserialize(std::string_view argEncryptedString) {
    try {
        auto text = Decrypt(argEncryptedString);
        // An empty blob decrypts without an error, but it holds no save and so counts as not
        // loaded.
        if (!text || text->empty()) return false;
        return Deserialize(*text);
    } catch (const std::exception& e) {
        KVTLogger::LogError(std::string("The save data could not be read: ") + e.what());
        return false;
    }
}

bool KVTPlayerPrefs::DecompressAndDeserialize(std::string_view argCompressedString) {
    try {
        std::string text = Decompress(argCompressedString);
        if (text.empty()) return false;
        return Deserialize(text);
    } catch (const std::exception& e) {
        KVTLogger::LogError(std::string("The compressed save data could not be read: ") + e.what());
        return false;
    }
}

// Learns the save counter by decrypting only the end of the blob, and finds it only when it is the
// last entry. No result means that the counter could not be told this way, not that the save has
// none. The digest is not checked, so a counter found does not prove the rest of the blob whole.
std::optional<std::int64_t> KVTPlayerPrefs::PeekSaveCounter(std::string_view blob) {
    // 160 Base64 characters are 120 bytes: the counter entry, the padding and
    // the cipher block before them, whatever the alignment.
    constexpr std::size_t kTailChars = 160;
    // Base64 comes in groups of four characters. With both lengths divisible by four, the tail
    // starts on a group boundary and can be decoded by itself.
    if (blob.size() <= kTailChars || blob.size() % 4 != 0) return std::nullopt;
    try {
        const std::size_t tailStart = blob.size() - kTailChars;
        auto bytes = Platform::Base64Decode(blob.substr(tailStart));
        if (!bytes) return std::nullopt;
        // Moves from the tail's first byte to the next 8-byte cipher block. In a blob of 204
        // characters, 44 come before the tail, which are 33 bytes; 33 % 8 is 1, so 7 bytes are
        // skipped and the tail goes on at byte 40. Of its 119 bytes 112 remain, 14 whole blocks.
        const std::size_t skip = (8 - (tailStart / 4 * 3) % 8) % 8;
        // 24 bytes are the block used as the vector plus at least two blocks to decrypt. A
        // remainder that is not whole blocks cannot be the end of a valid cipher text.
        if (bytes->size() < skip + 24 || (bytes->size() - skip) % 8 != 0) return std::nullopt;
        const std::string key = CipherKey();
        // CBC: each block decrypts alone given the cipher block before it; the
        // decryption starts from the key as its vector, so the first block is
        // corrected afterwards.
        const std::string_view previous = std::string_view(*bytes).substr(skip, 8);
        auto plain = Platform::DesCbcDecrypt(std::string_view(*bytes).substr(skip + 8), key);
        // Removing the padding can shorten the text, and the loop below changes the first 8 bytes.
        if (!plain || plain->size() < 8) return std::nullopt;
        // The decryption has XORed the key into the first block where the previous cipher block
        // belonged. XOR with the key again cancels it, and XOR with `previous` puts the right
        // vector in.
        for (std::size_t i = 0; i < 8; ++i) {
            (*plain)[i] = static_cast<char>((*plain)[i] ^ key[i] ^ previous[i]);
        }
        // The last entry, split as the reader splits it: the counter's key, a
        // value of digits and the 64-bit tag, or no counter.
        const std::string_view text = *plain;
        // The tail usually begins in the middle of an entry, so only what follows the last
        // separator is a complete entry. Without any separator its start lies before the tail.
        const std::size_t at = text.rfind(kEntrySeparator);
        if (at == std::string_view::npos) return std::nullopt;
        // The reader splits left to right, so of two separators that share a
        // space (" ; ; ") it may take the earlier one and read past the later:
        // then only the whole text tells where the last entry starts.
        if (at < 2 || text.substr(at - 2, kEntrySeparator.size()) == kEntrySeparator)
            return std::nullopt;
        std::vector<std::string_view> parts;
        SafeSplit(text.substr(at + kEntrySeparator.size()), kPartSeparator, parts,
                  SplitOptions::None);
        if (parts.size() != 3 || parts[0] != SAVE_COUNTER_KEY || parts[2] != kTagInt64 ||
            parts[1].empty()) {
            return std::nullopt;
        }
        const std::string_view digits = parts[1];
        std::int64_t counter = 0;
        auto res = std::from_chars(digits.data(), digits.data() + digits.size(), counter);
        // Stricter than ParseInteger: spaces and a plus sign are refused, as AppendInteger writes
        // neither.
        if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return std::nullopt;
        return counter;
    } catch (const std::exception&) {
        // A missing or malformed cipher key setting also ends here, as CipherKey throws.
        return std::nullopt;
    }
}

// Takes the same steps as DecryptAndDeserialize but hides the cause of a failure: bad Base64, a
// failed decryption, a doubled key and a missing cipher setting all give a plain false. The
// store's entries are then unchanged, since DeserializeImpl merges last.
bool KVTPlayerPrefs::DecryptAndDeserializeQuietly(std::string_view blob) {
    try {
        if (blob.empty()) return false;
        auto bytes = Platform::Base64Decode(blob);
        if (!bytes) return false;
        auto plain = Platform::DesCbcDecrypt(*bytes, CipherKey());
        if (!plain) return false;
        std::string_view text = StripByteOrderMark(*plain);
        return !text.empty() && DeserializeImpl(text, false);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace KVT::Common
