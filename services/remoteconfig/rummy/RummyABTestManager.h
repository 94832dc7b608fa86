#pragma once
// The game's A/B test manager: the friendly-banter test, whose bucket 1
// turns the opponents' banter on.
#include "services/remoteconfig/KVTABTestManager.h"

namespace Rummy {

class RummyABTestManager : public KVT::Common::KVTABTestManager {
public:
    static constexpr const char* FRIENDLY_BANTER_TEST_NAME = "v_1_5_0_Friendly_Banter_AB";
    static constexpr std::int32_t FRIENDLY_BANTER_A_CONTROL_BANTER_OFF = 0;
    static constexpr std::int32_t FRIENDLY_BANTER_B_TEST_BANTER_ON = 1;

    // The registered manager when it is exactly this class; none otherwise.
    static RummyABTestManager* gameInstance();
    // In the friendly-banter test with bucket 1; off without the test.
    bool IsFriendlyBanterEnabled() const;
    static bool IsInTestAndBucket(const KVT::Common::KVTABTest* test, std::int32_t bucketId);

    void ConfigureTest(const std::string& testName,
                       KVT::Common::KVTABTest::Config& config) override {
        KVTABTestManager::ConfigureTest(testName, config);
    }
};

}  // namespace Rummy
