#pragma once
// An A/B test manager that keeps what it is asked, for tests.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/base/services/KVTIABTestManager.h"

namespace KVT::Testing {

class RecordingABTestManager : public Common::KVTIABTestManager {
public:
    void HandleLaunchUrl(std::string_view testName, std::string_view bucketName) override {
        launchSelections.emplace_back(std::string(testName), std::string(bucketName));
    }
    void InitializeTests(bool isNewUser) override { initializedAsNewUser = isNewUser; }

    std::vector<std::pair<std::string, std::string>> launchSelections;
    // Whether the tests were set up, and for a new user or not.
    std::optional<bool> initializedAsNewUser;
};

}  // namespace KVT::Testing
