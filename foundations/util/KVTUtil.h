#pragma once
// The app-wide static helpers, family by family. Each family has its own source
// file: dates and weeks (KVTUtilDates.cpp), hashing and request signatures
// (KVTUtilHashing.cpp), text codecs and stored-array texts (KVTUtilCodecs.cpp),
// card numbers and random picks (KVTUtilCards.cpp), and the JSON object reader
// (foundations/json/KVTJSonObjectDictionary.h).
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundations/containers/KVTTuple.h"
#include "foundations/time/DateTime.h"

namespace pugi {
class xml_document;
}

namespace KVT::Common {

class KVTCulture;
class KVTRandom;

// A namespace rather than a class, so that the engine-bound families can add
// their functions from a library of their own.
namespace KVTUtil {

// ---- Dates, weeks and time texts -------------------------------------------------

enum class CalendarWeekRule : int { FirstDay = 0, FirstFullWeek = 1, FirstFourDayWeek = 2 };

inline constexpr int NUM_SECONDS_IN_DAY = 86400;
inline constexpr int NUM_MINUTES_IN_DAY = 1440;
inline constexpr int NUM_HOURS_IN_DAY = 24;

// Seconds / 86400 in single precision, truncated, or rounded half to even.
int GetNumberOfDaysFromSeconds(int argSeconds, bool argRoundToNearestInt);
// "h:mm:ss" from an hour up, "m:ss" below (the culture's digits are ASCII in
// every culture for these zero-padded parts).
std::string GetUserFriendlyTimeString(int secondsCount);
std::string GetUserFriendlyTimeString(int secondsCount, const KVTCulture& culture);

// Local date-times from epoch counts, to the nearest millisecond. A value
// outside the date range (or not finite) throws std::out_of_range.
System::DateTime DateFromUnixTimestamp(double timestamp);
System::DateTime DateFromJavaTimestamp(std::int64_t millisTimestamp);
System::DateTime DateFromTimeIntervalSinceReferenceDate(double timestamp);

// "month/day/year" at 00:00, unspecified kind. A text that names no date logs
// "Error parsing Date String: {0}" and gives the minimum date; an empty text
// gives the minimum date silently.
System::DateTime DateFromMonthDayYearString(std::string_view dateString);
System::DateTime DateFromMonthDayYearString(std::string_view dateString, char splitChar);
// "M/d/yy" for the current culture en-US, else its short date pattern.
std::string GetCultureAppropriateDateTimeString(const System::DateTime& date);

// |months between the two dates|, days and times ignored.
int GetMonthDifference(const System::DateTime& date1, const System::DateTime& date2);
System::DateTime GetFirstDayOfMonth(const System::DateTime& date);
System::DateTime GetFirstDayOfYear(const System::DateTime& date);
System::DateTime GetLastDayOfMonth(const System::DateTime& date);
System::DateTime GetLastDayOfYear(const System::DateTime& date);

// The next target weekday strictly after the date (1 to 7 days later), keeping
// its time and kind. Past the last date throws std::out_of_range.
System::DateTime FindNextDayAfterDate(const System::DateTime& startingDate,
                                      System::DayOfWeek targetDayOfWeek);
System::DateTime FindNextDayAfterToday(System::DayOfWeek targetDayOfWeek);
System::DayOfWeek GetDayOfWeekBefore(System::DayOfWeek dayOfWeek);

// Gregorian week numbers; late-December days never count as week 1 of the
// next year.
int GetWeekOfYear(const System::DateTime& date, CalendarWeekRule calendarWeekRule,
                  System::DayOfWeek firstDayOfWeek);
int GetTotalNumberOfWeeksInYear(int year, CalendarWeekRule calendarWeekRule,
                                System::DayOfWeek firstDayOfWeek);
// Week 1 starts on the first Sunday strictly after 1 January; weeks outside
// 1..54 are clamped.
System::DateTime GetStartDateForWeekOfYear(int weekNumber, int year);

// yyyymmdd, and back; a number that names no date throws std::out_of_range.
int ConvertDateToInt(const System::DateTime& date);
System::DateTime ConvertIntToDate(int compactDate);

// ---- Hashing, request signatures and text codecs ---------------------------------

inline constexpr char TRUE_CHAR = 't';
inline constexpr char FALSE_CHAR = 'f';
inline constexpr char SEPARATOR_CHAR = '\x02';
inline constexpr char STRING_DATA_SEPARATOR_CHAR_LEVEL1 = '\x1F';
inline constexpr char STRING_DATA_SEPARATOR_CHAR_LEVEL2 = '\x1E';
inline constexpr char STRING_DATA_SEPARATOR_CHAR_LEVEL3 = '\x1D';
inline constexpr char STRING_DATA_SEPARATOR_CHAR_LEVEL4 = '\x1C';
inline constexpr std::string_view STRING_DATA_SPLIT_LEVEL1{"\x1F", 1};
inline constexpr std::string_view STRING_DATA_SPLIT_LEVEL2{"\x1E", 1};
inline constexpr std::string_view STRING_DATA_SPLIT_LEVEL3{"\x1D", 1};
inline constexpr std::string_view STRING_DATA_SPLIT_LEVEL4{"\x1C", 1};
inline constexpr std::string_view URL_PARAM_REGEX_FORMAT = "[?&]{0}=([^&#]*)(?:&|\\/?$)";

// MD5 in lower-case hex of the text with every non-ASCII character as '?'.
std::string CalcMD5(std::string_view text);
// MD5 of a file's bytes; "" when the path is empty or the file unreadable.
std::string CalcMD5FromFile(std::string_view argFilepath);
// Whether two texts are equal, in a time that does not depend on where they
// differ (for checking hashes).
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// One request parameter: its key and its value's text, none when missing.
using SignatureEntry = std::pair<std::string_view, std::optional<std::string_view>>;
// The signature servers recompute: the keys sorted in byte order (the same on
// every device and in every language), then either "key=value" pairs joined by
// '&' or the values alone, values URL-encoded, then the salt, all through
// CalcMD5. Missing values are skipped (logged in the key=value form).
std::string CalcServerSignature(std::vector<SignatureEntry> entries, bool includeEncodedValues,
                                std::optional<std::string_view> salt);
// Any map or list of (key, optional text) pairs.
template <typename Dict>
std::string CalcServerSignatureFromDictionary(const Dict& dict, bool includeEncodedValues,
                                              std::optional<std::string_view> salt) {
    std::vector<SignatureEntry> entries;
    entries.reserve(dict.size());
    for (const auto& [key, value] : dict) {
        entries.emplace_back(key, value ? std::optional<std::string_view>(*value) : std::nullopt);
    }
    return CalcServerSignature(std::move(entries), includeEncodedValues, salt);
}

// Standard Base64 of the UTF-8 text for the platform plug-in, and back (the
// decoded bytes read as UTF-8, invalid sequences becoming U+FFFD). A missing
// argument or invalid Base64 is logged and gives none.
std::optional<std::string> EncodeStringForAndroidJava(
    std::optional<std::string_view> argStringToEncode);
std::optional<std::string> DecodeStringFromAndroidJava(
    std::optional<std::string_view> argStringToDecode);

// An unsigned three-part test token for the given address.
std::string GenerateRandomJwt(std::string_view email);
// The token's payload object; none when it is not an object; an empty object
// (after a logged error that does not show the token) when it cannot be read.
std::optional<nlohmann::ordered_json> GetJsonWebTokenPayloadDictionary(
    std::string_view argJsonWebToken);

std::string EscapeLongDataString(std::string_view dataString);
std::string EscapeStringForEmail(std::string_view text);
// The raw value of a query parameter (not decoded), the name matched as a
// regular expression ignoring case; none when absent.
std::optional<std::string> GetUrlParamByName(std::string_view paramName, std::string_view url);

// Stored-array texts; the formats are those of saved data.
std::string SerializeIntArrayToString(std::span<const std::int32_t> data);
std::vector<std::int32_t> DeserializeStringToIntArray(std::string_view argData);
std::string SerializeBoolArrayToString(std::span<const bool> data);
std::vector<bool> DeserializeStringToBoolArray(std::string_view argData);
std::string SerializeStringArrayToSingleString(std::span<const std::string> data,
                                               std::string_view argSeparator);
std::vector<std::string> DeserializeStringToStringArray(std::string_view argData,
                                                        std::string_view argSeparator);
// Groups of expectedArraySize integers; empty when the count does not divide
// (or the size is not positive, which is logged).
std::vector<std::vector<std::int32_t>> ParseListOfIntArraysFromString(std::string_view dataString,
                                                                      int expectedArraySize,
                                                                      char delimiter);
std::vector<std::int64_t> ParseListOfLongsFromString(std::string_view dataString, char delimiter);
nlohmann::ordered_json ConvertDictFromStringToObject(
    const std::map<std::string, std::string>* originalDict);

// Parses XML without fetching anything from outside the text; a malformed text
// throws std::runtime_error.
std::unique_ptr<pugi::xml_document> LoadDocumentFromXmlString(std::string_view xmlString);

// ---- JSON object reader ----------------------------------------------------------

class JSonObjectDictionary;  // foundations/json/KVTJSonObjectDictionary.h
// A reader over the text's JSON object; none for an empty text, and none with
// a logged error for a text that is not a JSON object.
std::optional<JSonObjectDictionary> DeserializeJSonStringToDictionary(std::string_view argData);

// ---- Card numbers, random picks and small generic functions ---------------------

// Suits, ranks and colours by their card values: suits Spades 1, Diamonds 2,
// Clubs 3, Hearts 4; ranks Ace 1 to King 13; colours Black 1, Red 2.
inline constexpr int MAP_MULTI_DECK_INCREMENT = 100;

struct DataFileInfo {
    std::string fullPath;
    std::string filename;
};

int MapRankSuitToNumber(int rank, int suit);
// -1 for a missing card; any card type with rank and suit members.
template <typename CardType>
int MapCardToNumber(const CardType* argCard) {
    return argCard == nullptr ? -1
                              : MapRankSuitToNumber(static_cast<int>(argCard->rank),
                                                    static_cast<int>(argCard->suit));
}
// (rank, suit)
KVTTuple<int, int> GetRankSuitFromMappedNumber(int argNum);
int MapRankSuitDeckToNumber(int rank, int suit, int deck);
KVTTuple<int, int> GetRankSuitDeckFromMappedNumber(int argFullNumber, int& argDeck);

// Random picks from the shared generator.
int GetRandomCardSuit();
std::vector<int> GetValidCardSuits();
std::vector<int> GetRandomizedCardSuit();
int GetRandomCardSuitByColor(int argSuitColor);
int GetRandomCardRank(int argMin, int argMax);
int GetRandomCardSuitColor();
// A uniform index in [0, count); count must be positive.
int GetRandomIndex(int count);
// A uniform float in [argMinVal, argMaxVal], both bounds included.
float GetRandomFloatInclusive(float argMinVal, float argMaxVal);
// One of the given values of an enumeration, at a uniform index of the
// values ordered by their unsigned binary value (the order does not depend
// on how the caller listed them). An empty list throws std::invalid_argument.
template <typename E>
E GetRandomEnumValue(std::span<const E> values) {
    static_assert(std::is_enum_v<E>, "GetRandomEnumValue picks among enumeration values");
    if (values.empty()) throw std::invalid_argument("GetRandomEnumValue: no values given");
    using Bits = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::vector<E> ordered(values.begin(), values.end());
    std::sort(ordered.begin(), ordered.end(),
              [](E a, E b) { return static_cast<Bits>(a) < static_cast<Bits>(b); });
    return ordered[static_cast<std::size_t>(GetRandomIndex(static_cast<int>(ordered.size())))];
}
template <typename E>
E GetRandomEnumValue(std::initializer_list<E> values) {
    return GetRandomEnumValue(std::span<const E>(values.begin(), values.size()));
}
// The app's shared general generator, clock-seeded on first use; the engine's
// shared random source reseeds it (tests too).
KVTRandom& GetSharedRandom();

// The first element of a sequence, or T's empty value for an empty one.
template <typename T, typename Range>
T GetFirstOrDefaultFromEnumerable(const Range& argEnumerable) {
    auto it = std::begin(argEnumerable);
    return it == std::end(argEnumerable) ? T{} : static_cast<T>(*it);
}
template <typename T>
void Swap(T& argItemA, T& argItemB) {
    using std::swap;
    swap(argItemA, argItemB);
}
}  // namespace KVTUtil

}  // namespace KVT::Common
