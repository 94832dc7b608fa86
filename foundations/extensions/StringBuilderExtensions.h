#pragma once
// Helpers on a text being built (a std::string used as the builder).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace KVT::Extensions {

// Appends each text in order and returns the same builder.
std::string& Append(std::string& sb, std::initializer_list<std::string_view> strings);
// The same, then one line feed.
std::string& AppendLine(std::string& sb, std::initializer_list<std::string_view> strings);

// The first byte position at or after startIndex where toFind stands whole in
// the builder, or -1 (also for an empty builder or search text, or a start at or
// past the end). ignoreCase folds ASCII letters.
std::int32_t IndexOf(const std::string& sb, std::string_view toFind, std::int32_t startIndex,
                     bool ignoreCase);

}  // namespace KVT::Extensions
