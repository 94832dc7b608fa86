/*
 * Tells the game whether banter is on: the test is looked up by name in this manager and the
 * player's bucket id is compared with 1. A missing test, a player outside it or one without a
 * bucket gives off.
 */
#include "services/remoteconfig/rummy/RummyABTestManager.h"

#include <typeinfo>

namespace Rummy {

RummyABTestManager* RummyABTestManager::gameInstance() {
    auto* manager = KVT::Common::KVTIABTestManager::instance();
    // typeid compares the exact dynamic type, so a class derived from RummyABTestManager also
    // gives null.
    if (manager == nullptr || typeid(*manager) != typeid(RummyABTestManager)) return nullptr;
    return static_cast<RummyABTestManager*>(manager);
}

bool RummyABTestManager::IsInTestAndBucket(const KVT::Common::KVTABTest* test,
                                           std::int32_t bucketId) {
    if (test == nullptr || test->GetBucket() == nullptr) return false;
    return test->IsUserInTest() && test->GetBucket()->id == bucketId;
}

bool RummyABTestManager::IsFriendlyBanterEnabled() const {
    return IsInTestAndBucket(GetTestByName(FRIENDLY_BANTER_TEST_NAME),
                             FRIENDLY_BANTER_B_TEST_BANTER_ON);
}

}  // namespace Rummy
