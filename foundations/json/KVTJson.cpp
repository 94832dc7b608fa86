#include "foundations/json/KVTJson.h"

#include <algorithm>

#include "foundations/util/KVTTextFormat.h"

namespace KVT::Common {
namespace {

// The deepest nesting of arrays and objects outside strings, stopping early once
// it passes the limit.
std::size_t NestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<KVTJsonValue> ParseJsonSafely(std::string_view text, std::string* error) {
    if (NestingDepth(text, MAX_JSON_DEPTH) > MAX_JSON_DEPTH) {
        if (error) *error = Format("nested deeper than {0} levels", MAX_JSON_DEPTH);
        return std::nullopt;
    }
    try {
        return KVTJsonValue::parse(text.begin(), text.end());
    } catch (const KVTJsonValue::parse_error& e) {
        if (error) *error = Format("syntax error at byte {0}", e.byte);
    } catch (const std::exception&) {
        if (error) *error = "not valid JSON";
    }
    return std::nullopt;
}

}  // namespace KVT::Common
