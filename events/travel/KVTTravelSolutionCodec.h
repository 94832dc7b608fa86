#pragma once
// The stored form of an objective deal's solution: the UTF-8 text gzipped and
// Base64-encoded, and back. Decoding refuses, with a log line, a text that is
// not Base64, data that is not gzip, and data that would inflate past a fixed
// bound, so a bad asset or ad-params value costs bounded work.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Events::Travel {

// The most a solution may inflate to: far above any deal's move list.
inline constexpr std::size_t MAX_SOLUTION_BYTES = 256 * 1024;

std::string CompressSolutionText(std::string_view plain);
std::optional<std::string> DecompressSolutionText(std::string_view compressed,
                                                  std::size_t maxBytes = MAX_SOLUTION_BYTES);

}  // namespace KVT::Events::Travel
