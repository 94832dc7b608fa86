#pragma once
// Outside text (a restore link's data or code) as it goes into a log line:
// cut to its first few hundred characters, with its line breaks and other
// control characters escaped, so that one line of the log stays one line of
// bounded length whatever a link carries.
#include <cstddef>
#include <string>
#include <string_view>

namespace KVT::Common {

inline constexpr std::size_t kLogExcerptChars = 300;

// "\n" as "\\n", "\r" as "\\r", "\t" as "\\t", any other control byte as
// "\\xHH"; a longer text ends with "... (N bytes)".
std::string LogExcerpt(std::string_view text, std::size_t maxChars = kLogExcerptChars);

}  // namespace KVT::Common
