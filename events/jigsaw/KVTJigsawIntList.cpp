/*
 * Converts between integer lists and their space-separated text; Read cuts the text at spaces in a
 * single pass and lets from_chars judge each token.
 */
#include "events/jigsaw/KVTJigsawIntList.h"

#include <charconv>

#include "foundations/util/KVTUtil.h"

namespace KVT::Events::Jigsaw::IntList {

std::string Write(std::span<const std::int32_t> values) {
    return Common::KVTUtil::SerializeIntArrayToString(values);
}

std::vector<std::int32_t> Read(std::string_view text, std::int32_t* skipped) {
    std::vector<std::int32_t> out;
    std::int32_t bad = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ') ++end;
        if (end == i) break;
        std::int32_t v = 0;
        const char* first = text.data() + i;
        const char* last = text.data() + end;
        // The parse must also reach the token's end: "3 7x 12" gives 3 and 12 with one skipped,
        // and a number too large for 32 bits is skipped as well.
        const auto [ptr, ec] = std::from_chars(first, last, v);
        if (ec == std::errc() && ptr == last)
            out.push_back(v);
        else
            ++bad;
        i = end;
    }
    if (skipped) *skipped = bad;
    return out;
}

}  // namespace KVT::Events::Jigsaw::IntList
