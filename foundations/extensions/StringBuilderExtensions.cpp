/*
 * Appending goes through one helper that grows the caller's string in place, and the search is a
 * direct scan over bytes.
 */
#include "foundations/extensions/StringBuilderExtensions.h"

namespace KVT::Extensions {
namespace {
// Leaves bytes outside 'A' to 'Z' alone, so those of multi-byte UTF-8 characters must match
// exactly.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string& Append(std::string& sb, std::initializer_list<std::string_view> strings) {
    for (std::string_view s : strings) sb.append(s);
    return sb;
}

std::string& AppendLine(std::string& sb, std::initializer_list<std::string_view> strings) {
    Append(sb, strings);
    sb += '\n';
    return sb;
}

std::int32_t IndexOf(const std::string& sb, std::string_view toFind, std::int32_t startIndex,
                     bool ignoreCase) {
    // The last test also keeps the unsigned subtraction below from wrapping.
    if (sb.empty() || toFind.empty() || startIndex < 0 ||
        static_cast<std::size_t>(startIndex) >= sb.size() || toFind.size() > sb.size()) {
        return -1;
    }
    // Last position where a whole match fits: 6 bytes searched for 2 gives 4.
    const std::size_t last = sb.size() - toFind.size();
    for (std::size_t p = static_cast<std::size_t>(startIndex); p <= last; ++p) {
        std::size_t k = 0;
        for (; k < toFind.size(); ++k) {
            const char a = sb[p + k], b = toFind[k];
            if (a != b && !(ignoreCase && Lower(a) == Lower(b))) break;
        }
        if (k == toFind.size()) return static_cast<std::int32_t>(p);
    }
    return -1;
}

}  // namespace KVT::Extensions
