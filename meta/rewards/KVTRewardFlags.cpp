/*
 * Writes the flags as stored text, in the order of the entries.
 */
#include "meta/rewards/KVTRewardFlags.h"

namespace KVT::Common {

std::string KVTRewardFlags::ToStoredText() const {
    std::string text;
    std::size_t length = 0;
    // Three more characters per entry: "=", the digit and a comma.
    for (const auto& [key, value] : entries_) length += key.size() + 3;
    text.reserve(length);
    for (const auto& [key, value] : entries_) {
        if (!text.empty()) text += ',';
        text += key;
        text += value ? "=1" : "=0";
    }
    return text;
}

}  // namespace KVT::Common
