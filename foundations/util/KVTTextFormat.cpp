#include "foundations/util/KVTTextFormat.h"

namespace KVT::Common {
namespace {

// Parses one placeholder starting after '{' at `pos`. On success sets `index`
// and returns the position after the closing '}'; returns npos when malformed.
std::size_t ParsePlaceholder(std::string_view f, std::size_t pos, std::size_t& index) {
    std::size_t i = pos;
    while (i < f.size() && f[i] == ' ') ++i;
    if (i >= f.size() || f[i] < '0' || f[i] > '9') return std::string_view::npos;
    std::size_t value = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        value = value * 10 + static_cast<std::size_t>(f[i] - '0');
        if (value > 1000000) return std::string_view::npos;
        ++i;
    }
    // Alignment and format parts are skipped up to the closing brace.
    while (i < f.size() && f[i] != '}') {
        if (f[i] == '{') return std::string_view::npos;
        ++i;
    }
    if (i >= f.size()) return std::string_view::npos;
    index = value;
    return i + 1;
}

template <bool Strict>
std::string FormatImpl(std::string_view f, std::span<const std::string> args) {
    std::string out;
    out.reserve(f.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '{') {
            if (i + 1 < f.size() && f[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            std::size_t index = 0;
            std::size_t next = ParsePlaceholder(f, i + 1, index);
            if (next == std::string_view::npos || index >= args.size()) {
                if constexpr (Strict) {
                    throw KVTFormatException(next == std::string_view::npos
                                                 ? "Input string was not in a correct format."
                                                 : "Index (zero based) must be greater than or "
                                                   "equal to zero and less than the size of the "
                                                   "argument list.");
                } else {
                    out += c;
                    ++i;
                    continue;
                }
            }
            out += args[index];
            i = next;
        } else if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            if constexpr (Strict) {
                throw KVTFormatException("Input string was not in a correct format.");
            }
            out += c;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const std::string> args) {
    return FormatImpl<true>(format, args);
}

std::string FormatCompositeLenient(std::string_view format, std::span<const std::string> args) {
    return FormatImpl<false>(format, args);
}

std::string RoundTripText(double value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string RoundTripText(float value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

}  // namespace KVT::Common
