// The text-codec family of KVTUtil: Base64 for the platform plug-in, URL
// escaping and query parameters, the stored-array texts and the XML loader.
#include <pugixml.hpp>

#include <regex>
#include <stdexcept>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/json/KVTJson.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtf8.h"
#include "foundations/util/KVTUtil.h"
#include "platform/crypto/KVTCrypto.h"

namespace KVT::Common {
namespace {

// Splits at every delimiter, dropping empty entries.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, std::string_view delimiter) {
    // The entries are views into text, so the caller's text must outlive them. For "1,,2" and ","
    // the result is "1" and "2".
    std::vector<std::string_view> out;
    // An empty delimiter would be found at start itself and start would never advance, so the
    // whole text is returned as one entry.
    if (delimiter.empty()) {
        if (!text.empty()) out.push_back(text);
        return out;
    }
    // When no delimiter is left, at becomes text.size() and the next start lies past the end,
    // which stops the loop after the last entry.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t at = text.find(delimiter, start);
        if (at == std::string_view::npos) at = text.size();
        if (at > start) out.push_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    return out;
}

// URLs longer than this are not searched: the regular-expression engine recurses
// per character, and about 50,000 characters already overflow an 8 MB stack.
constexpr std::size_t MAX_URL_LENGTH_FOR_PARAMS = 4096;

}  // namespace

std::optional<std::string> KVTUtil::EncodeStringForAndroidJava(
    std::optional<std::string_view> argStringToEncode) {
    if (!argStringToEncode) {
        KVTLogger::LogError(std::string("Exception while attempting to encode string: ") +
                            "\nValue cannot be null.");
        return std::nullopt;
    }
    return KVT::Platform::Base64Encode(*argStringToEncode);
}

std::optional<std::string> KVTUtil::DecodeStringFromAndroidJava(
    std::optional<std::string_view> argStringToDecode) {
    // Only a missing argument is refused here; an empty text is present and goes on to the
    // decoder.
    if (!argStringToDecode) {
        KVTLogger::LogError(std::string("Exception while attempting to decode string: ") +
                            "\nValue cannot be null.");
        return std::nullopt;
    }
    const auto bytes = KVT::Platform::Base64Decode(*argStringToDecode);
    if (!bytes) {
        KVTLogger::LogError(
            "Exception while attempting to decode string: " + std::string(*argStringToDecode) +
            "\nThe input is not a valid Base-64 string.");
        return std::nullopt;
    }
    // The decoded bytes can be anything, so they are made valid UTF-8 before they are handed on as
    // text.
    return Utf8::Sanitize(*bytes);
}

std::string KVTUtil::EscapeLongDataString(std::string_view dataString) {
    return UrlEncode(dataString);
}

// Escapes in two passes. A literal '+' has already become "%2B" in the first, so each '+' left
// stands for a space: "a b+c" becomes "a+b%2Bc", then "a%20b%2Bc".
std::string KVTUtil::EscapeStringForEmail(std::string_view text) {
    std::string escaped = FormUrlEncode(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}

// Returns the first match, with the value taken from capture group 1 of the pattern: "b" in
// "x?a=1&b=2" gives "2". The name goes into the pattern unescaped, so it must not contain a
// capturing group of its own, which would take the number 1.
std::optional<std::string> KVTUtil::GetUrlParamByName(std::string_view paramName,
                                                      std::string_view url) {
    // The length is checked before a pattern is built or run, because a stack overflow in the
    // search could not be caught below.
    if (url.size() > MAX_URL_LENGTH_FOR_PARAMS) {
        KVTLogger::LogErrorFormat("KVTUtil.GetUrlParamByName : URL of {0} characters is too long",
                                  url.size());
        return std::nullopt;
    }
    // Both steps stand inside the try: building the pattern throws on a malformed name, and the
    // search itself may also throw regex_error. Either case is logged and ends as an absent
    // parameter.
    try {
        const std::regex pattern(FormatLenient(URL_PARAM_REGEX_FORMAT, paramName),
                                 std::regex::ECMAScript | std::regex::icase);
        std::match_results<std::string_view::const_iterator> match;
        if (std::regex_search(url.begin(), url.end(), match, pattern)) return match[1].str();
    } catch (const std::regex_error& e) {
        KVTLogger::LogErrorFormat("KVTUtil.GetUrlParamByName : bad parameter name '{0}': {1}",
                                  paramName, e.what());
    }
    return std::nullopt;
}

// A space follows every number, the last one too: {1, 2} gives "1 2 ". An empty array gives an
// empty text.
std::string KVTUtil::SerializeIntArrayToString(std::span<const std::int32_t> data) {
    std::string out;
    for (std::int32_t v : data) {
        out += ToFormatText(v);
        out += ' ';
    }
    return out;
}

std::vector<std::int32_t> KVTUtil::DeserializeStringToIntArray(std::string_view argData) {
    std::vector<std::int32_t> out;
    // Dropping empty entries absorbs the trailing space of the stored form, so "1 2 " reads back
    // as two numbers, not three.
    for (std::string_view entry : SplitNonEmpty(argData, " "))
        out.push_back(KVT::Extensions::ToInt32(entry, 0));
    return out;
}

// One character per value with no separator, so the position in the text is the index: {true,
// false} gives "10".
std::string KVTUtil::SerializeBoolArrayToString(std::span<const bool> data) {
    std::string out;
    out.reserve(data.size());
    for (bool b : data) out += b ? '1' : '0';
    return out;
}

std::vector<bool> KVTUtil::DeserializeStringToBoolArray(std::string_view argData) {
    std::vector<bool> out;
    out.reserve(argData.size());
    // Every character other than '1' reads as false and still takes a place, so the result has as
    // many values as argData has bytes.
    for (char c : argData) out.push_back(c == '1');
    return out;
}

// The separator is written after each string, not between them: {"a", "b"} with "," gives "a,b,".
// Strings must not contain the separator, since nothing is escaped.
std::string KVTUtil::SerializeStringArrayToSingleString(std::span<const std::string> data,
                                                        std::string_view argSeparator) {
    std::string out;
    for (const auto& s : data) {
        out += s;
        out.append(argSeparator);
    }
    return out;
}

std::vector<std::string> KVTUtil::DeserializeStringToStringArray(std::string_view argData,
                                                                 std::string_view argSeparator) {
    std::vector<std::string> out;
    // Empty entries are dropped, so {"a", "", "b"} stored as "a,,b," comes back as two strings and
    // later positions shift.
    for (std::string_view entry : SplitNonEmpty(argData, argSeparator)) out.emplace_back(entry);
    return out;
}

std::vector<std::vector<std::int32_t>> KVTUtil::ParseListOfIntArraysFromString(
    std::string_view dataString, int expectedArraySize, char delimiter) {
    std::vector<std::vector<std::int32_t>> out;
    // Without this check a size of 0 would divide by zero in the modulo below, and a negative one
    // would turn into a huge unsigned value.
    if (expectedArraySize <= 0) {
        KVTLogger::LogErrorFormat(
            "KVTUtil.ParseListOfIntArraysFromString : array size {0} is not positive",
            expectedArraySize);
        return out;
    }
    // The view points at the delimiter parameter, which lives until the function returns.
    const auto entries = SplitNonEmpty(dataString, std::string_view(&delimiter, 1));
    const auto size = static_cast<std::size_t>(expectedArraySize);
    // All or nothing: seven entries with a size of 3 give no groups, not two groups and a rest.
    // Empty entries are already gone, so "1,,2" counts as two.
    if (entries.empty() || entries.size() % size != 0) return out;
    for (std::size_t i = 0; i < entries.size(); i += size) {
        std::vector<std::int32_t> group;
        group.reserve(size);
        for (std::size_t k = 0; k < size; ++k)
            group.push_back(KVT::Extensions::ToInt32(entries[i + k], 0));
        out.push_back(std::move(group));
    }
    return out;
}

std::vector<std::int64_t> KVTUtil::ParseListOfLongsFromString(std::string_view dataString,
                                                              char delimiter) {
    std::vector<std::int64_t> out;
    for (std::string_view entry : SplitNonEmpty(dataString, std::string_view(&delimiter, 1)))
        out.push_back(KVT::Extensions::ToLong(entry, 0));
    return out;
}

KVTJsonValue KVTUtil::ConvertDictFromStringToObject(
    const std::map<std::string, std::string>* originalDict) {
    KVTJsonValue out = KVTJsonValue::object();
    if (originalDict != nullptr) {
        // Values are stored as JSON strings even when they look like numbers. A null map gives an
        // empty object, not a JSON null.
        for (const auto& [key, value] : *originalDict) out[key] = value;
    }
    return out;
}

std::unique_ptr<pugi::xml_document> KVTUtil::LoadDocumentFromXmlString(std::string_view xmlString) {
    // The document owns every node in it, so the caller must keep it alive while using them.
    // load_buffer makes its own copy, so xmlString need not outlive the call, and since the size
    // is passed it needs no terminating zero.
    auto document = std::make_unique<pugi::xml_document>();
    // The reader never resolves external entities or fetches anything.
    const pugi::xml_parse_result result =
        document->load_buffer(xmlString.data(), xmlString.size(), pugi::parse_default);
    if (!result) {
        throw std::runtime_error(
            Format("XML error at offset {0}: {1}", result.offset, result.description()));
    }
    return document;
}

}  // namespace KVT::Common
