#pragma once
// Composite formatting with numbered placeholders ("{0}", "{1:N2}", "{{" and
// "}}" for literal braces). Arguments are turned into text first; any format
// part after ':' or ',' in a placeholder is accepted and ignored, because the
// arguments arrive already as text.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace KVT::Common {

// Raised by FormatComposite on a malformed format or a missing argument.
class KVTFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Formats strictly: throws KVTFormatException on a bad format.
std::string FormatComposite(std::string_view format, std::span<const std::string> args);
// Formats leniently: a bad placeholder is copied unchanged; never throws.
std::string FormatCompositeLenient(std::string_view format, std::span<const std::string> args);

// Shortest text that reads back to the same value, in the C locale.
std::string RoundTripText(double value);
std::string RoundTripText(float value);

inline std::string ToFormatText(std::string_view v) {
    return std::string(v);
}
inline std::string ToFormatText(const std::string& v) {
    return v;
}
inline std::string ToFormatText(const char* v) {
    return v ? std::string(v) : std::string();
}
inline std::string ToFormatText(char v) {
    return std::string(1, v);
}
inline std::string ToFormatText(bool v) {
    return v ? "True" : "False";
}
inline std::string ToFormatText(double v) {
    return RoundTripText(v);
}
inline std::string ToFormatText(float v) {
    return RoundTripText(v);
}
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string ToFormatText(T v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
template <typename T>
requires std::is_enum_v<T> std::string ToFormatText(T v) {
    return ToFormatText(static_cast<std::underlying_type_t<T>>(v));
}
// Any type with a ToString() member.
template <typename T>
requires requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
}
std::string ToFormatText(const T& v) {
    return v.ToString();
}

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::string texts[] = {std::string(), ToFormatText(args)...};
    return FormatComposite(format, std::span<const std::string>(texts + 1, sizeof...(Args)));
}

template <typename... Args>
std::string FormatLenient(std::string_view format, const Args&... args) {
    const std::string texts[] = {std::string(), ToFormatText(args)...};
    return FormatCompositeLenient(format, std::span<const std::string>(texts + 1, sizeof...(Args)));
}

}  // namespace KVT::Common
