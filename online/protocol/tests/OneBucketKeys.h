#pragma once
// Keys a peer can choose so that all of them fall into one bucket of the
// standard library's hash map sized for them: its hash has no secret, so
// the keys are found by trying names in turn.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace OnlineProtocolTest {

inline std::vector<std::string> OneBucketKeys(std::size_t count) {
    std::unordered_map<std::string_view, std::size_t> sized;
    sized.reserve(count);
    const std::size_t buckets = sized.bucket_count();
    std::vector<std::string> keys;
    keys.reserve(count);
    const std::hash<std::string_view> hash;
    for (std::size_t n = 0; keys.size() < count; ++n) {
        std::string key = "k" + std::to_string(n);
        if (hash(key) % buckets == 0) keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace OnlineProtocolTest
