#pragma once
// Small helpers for walking UTF-8 text by code point. Texts of the system are
// UTF-8; a byte that starts no valid sequence counts as one invalid unit.
#include <cstddef>
#include <string>
#include <string_view>

namespace KVT::Common::Utf8 {

struct CodePoint {
    char32_t value;      // U+FFFD for an invalid unit
    std::size_t length;  // bytes taken, at least 1
    bool valid;
};

// The code point starting at byte `pos` (pos < text.size()).
CodePoint DecodeAt(std::string_view text, std::size_t pos);

void AppendCodePoint(std::string& out, char32_t value);

// The text with every invalid unit replaced by U+FFFD.
std::string Sanitize(std::string_view text);

std::size_t CountCodePoints(std::string_view text);

// Byte offset of the code point with the given index, or text.size() past the end.
std::size_t OffsetOfCodePoint(std::string_view text, std::size_t index);

}  // namespace KVT::Common::Utf8
