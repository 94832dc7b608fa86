#pragma once
// Percent-encoding of text for URLs and request signatures: RFC 3986 data
// escaping of the UTF-8 bytes. Every byte of a character other than A-Z, a-z,
// 0-9, '-', '.', '_' and '~' becomes '%' and two upper-case hexadecimal digits.
// The escaping works byte by byte, so a long text gives the same result however
// it is cut into pieces, and a character is never split.
#include <string>
#include <string_view>

namespace KVT::Common {

// The empty text for an empty text.
std::string UrlEncode(std::string_view text);

// Form-value escaping: as UrlEncode, but a space becomes '+'.
std::string FormUrlEncode(std::string_view text);

// Percent escapes decoded; a malformed escape stays as it is, and so does '+'.
std::string UrlDecode(std::string_view text);

// Form-value decoding: as UrlDecode, but '+' becomes a space.
std::string FormUrlDecode(std::string_view text);

}  // namespace KVT::Common
