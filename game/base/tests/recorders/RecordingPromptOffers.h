#pragma once
// The prompt side of a recording feature manager: every prompt offered is
// recorded in order (and in a log shared by several managers, when given);
// those named in willShow show.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Testing {

class RecordingPromptOffers {
public:
    bool Offer(std::string_view prompt) {
        offered.emplace_back(prompt);
        if (sharedLog) sharedLog->emplace_back(prompt);
        return willShow.contains(prompt);
    }
    std::set<std::string, std::less<>> willShow;
    std::vector<std::string> offered;
    std::vector<std::string>* sharedLog = nullptr;
};

}  // namespace KVT::Testing
