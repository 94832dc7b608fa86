#pragma once
// UTF-8 decoding that never fails: a malformed, overlong or surrogate
// sequence decodes as U+FFFD and moves one byte on.
#include <cstddef>
#include <string_view>

namespace Engine::Text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at text[pos]; advances pos past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace Engine::Text
