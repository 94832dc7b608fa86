#pragma once
// A typed name as it is stored: leading and trailing white space dropped;
// only white space gives "" (which the name boxes ignore).
#include <string>

namespace TBX::Profile {

inline std::string TrimmedName(const std::string& text) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t begin = 0, end = text.size();
    while (begin < end && space(text[begin])) ++begin;
    while (end > begin && space(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

}  // namespace TBX::Profile
