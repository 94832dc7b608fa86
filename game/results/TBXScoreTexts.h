#pragma once
// Score texts shared by the results screens and the leagues badge.
#include <cstdint>
#include <string>

namespace Rummy::Results {

// "+#;-#;0": a plus sign before a positive score, a minus before a negative.
inline std::string FormatSignedScore(std::int32_t score) {
    if (score > 0) return "+" + std::to_string(score);
    return std::to_string(score);
}

}  // namespace Rummy::Results
