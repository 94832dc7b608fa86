/*
 * Turns text into percent-escaped form and back. Two private routines, Escape and Unescape, do the
 * work, and the four public functions only choose whether a space and '+' stand for each other. No
 * state is kept between calls. Text written with '+' for spaces has to be read back by the form
 * variant, or the '+' signs stay in the result.
 */
#include "foundations/util/KVTUrlEncode.h"

namespace KVT::Common {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string Escape(std::string_view text, bool spaceAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (const char ch : text) {
        // The unsigned type matters: as a signed char, a byte such as 0xC3 would be negative and c
        // >> 4 would index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else if (spaceAsPlus && c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescape(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (plusAsSpace && c == '+') {
            out += ' ';
            continue;
        }
        // Both digits must lie inside the text, so "%4" at the end is copied through; "%41" gives
        // 4 * 16 + 1 = 65, an 'A'.
        if (c == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

std::string UrlDecode(std::string_view text) {
    return Unescape(text, false);
}

std::string FormUrlDecode(std::string_view text) {
    return Unescape(text, true);
}

std::string UrlEncode(std::string_view text) {
    return Escape(text, false);
}

std::string FormUrlEncode(std::string_view text) {
    return Escape(text, true);
}

}  // namespace KVT::Common
