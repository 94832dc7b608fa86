/*
 * Turns the text of a lobby reply into its payload object on first use and keeps the result for
 * later calls. Size and nesting are checked before the parser runs, and a refusal or parse failure
 * is put in the error field. A reply that parses but has the wrong shape gives null without an
 * error.
 */
#include "online/lobbies/TBXOnlineNetworkLobbyRESTResponse.h"

#include <algorithm>

#include "foundations/util/KVTTextFormat.h"

namespace TBX::Online::Network {

namespace {

// The deepest nesting of arrays and objects in the text, strings skipped; a
// walk that stops once past the bound.
std::size_t NestingDepth(const std::string& text, std::size_t bound) {
    // Brackets inside strings do not count, and an escaped quote does not end a string. For
    // example, {"a":["[["]} has depth 2.
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > bound) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

const nlohmann::json* TBXOnlineNetworkLobbyRESTResponse::dictionary() {
    if (dictionary_) return &*dictionary_;
    // An empty text does not mark the reply as read, so text filled in later is still parsed. Once
    // a read was tried, a failure stays null and is not repeated.
    if (read_ || !responseText || responseText->empty()) return nullptr;
    read_ = true;
    if (responseText->size() > MAX_REPLY_BYTES) {
        error = KVT::Common::FormatLenient("Reply of {0} bytes is past the bound of {1} bytes.",
                                           responseText->size(), MAX_REPLY_BYTES);
        return nullptr;
    }
    if (NestingDepth(*responseText, MAX_REPLY_DEPTH) > MAX_REPLY_DEPTH) {
        error = KVT::Common::FormatLenient("Reply nested deeper than {0} levels.", MAX_REPLY_DEPTH);
        return nullptr;
    }
    try {
        nlohmann::json parsed = nlohmann::json::parse(*responseText);
        if (!parsed.is_object()) return nullptr;
        if (!responseDictKey) {
            dictionary_ = std::move(parsed);
        } else {
            auto member = parsed.find(*responseDictKey);
            if (member == parsed.end() || !member->is_object()) return nullptr;
            // Only the named member is kept; the rest of the reply goes away with the parsed
            // value.
            dictionary_ = std::move(*member);
        }
    } catch (const std::exception& exception) {
        error = KVT::Common::FormatLenient(
            "Failed to convert JSon string into dictionary. \n String: {0} \n \n Exception: {1}",
            *responseText, exception.what());
        return nullptr;
    }
    return &*dictionary_;
}

}  // namespace TBX::Online::Network
