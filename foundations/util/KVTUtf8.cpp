/*
 * Walks UTF-8 text one unit at a time and writes code points back as bytes. DecodeAt alone decides
 * what is valid; Sanitize, CountCodePoints and OffsetOfCodePoint advance by the length it returns,
 * so they agree on where units begin. That length is at least 1 even for bad input, which keeps
 * their loops moving.
 */
#include "foundations/util/KVTUtf8.h"

namespace KVT::Common::Utf8 {

CodePoint DecodeAt(std::string_view text, std::size_t pos) {
    // A failure consumes one byte only and reading resumes at the next, so the cut-off pair E2 82
    // at the end of a text counts as two invalid units.
    constexpr CodePoint invalid{0xFFFD, 1, false};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) return {b0, 1, true};
    std::size_t len;
    char32_t cp;
    char32_t min;
    // min is the smallest value that needs len bytes: C0 80 decodes to 0, below 0x80, and is
    // refused further down.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return invalid;
    }
    if (pos + len > text.size()) return invalid;
    for (std::size_t i = 1; i < len; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return invalid;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return invalid;
    return {cp, len, true};
}

// The value is not checked here, so callers must pass a real code point. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void AppendCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = DecodeAt(text, i);
        if (c.valid) {
            out.append(text.substr(i, c.length));
        } else {
            AppendCodePoint(out, 0xFFFD);
        }
        i += c.length;
    }
    return out;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += DecodeAt(text, i).length) ++n;
    return n;
}

std::size_t OffsetOfCodePoint(std::string_view text, std::size_t index) {
    std::size_t i = 0;
    for (; i < text.size() && index > 0; --index) i += DecodeAt(text, i).length;
    return i;
}

}  // namespace KVT::Common::Utf8
