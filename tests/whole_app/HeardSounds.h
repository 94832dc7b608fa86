#pragma once
// The sounds a run reported with --report-sounds ("rummy: sound <hook>
// <clip file> at <seconds>"), in the order they started.
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace PlayAppTest {

struct HeardSound {
    std::string hook;
    std::string clip;
    double at = 0;
};

inline std::vector<HeardSound> HeardSounds(const std::vector<std::string>& lines) {
    std::vector<HeardSound> heard;
    for (const std::string& line : lines) {
        if (line.rfind("rummy: sound ", 0) != 0) continue;
        std::istringstream in(line.substr(13));
        HeardSound s;
        std::string word;
        if (in >> s.hook >> s.clip >> word >> s.at && word == "at") heard.push_back(s);
    }
    return heard;
}

// The first sound of the hook that starts within [from, to) seconds.
inline std::optional<HeardSound> FirstHeard(const std::vector<HeardSound>& heard,
                                            const std::string& hook, double from, double to = 1e9) {
    for (const HeardSound& s : heard)
        if (s.hook == hook && s.at >= from && s.at < to) return s;
    return std::nullopt;
}

}  // namespace PlayAppTest
