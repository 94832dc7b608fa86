#include "game/model/rummy/RummyUtilRandom.h"

#include <memory>
#include <random>

namespace Rummy::Model::RummyUtil {
namespace {

struct SharedRandom {
    std::int32_t randomSeed = 0;
    std::int32_t randomSeedOffset = 0;
    std::unique_ptr<KVT::Common::KVTRandom> random;
};

SharedRandom& Shared() {
    static SharedRandom shared;
    return shared;
}

// A seed that differs from run to run. Taken from the platform's entropy
// source rather than the clock: the model reads no clock.
std::int32_t FreshSeed() {
    try {
        std::random_device device;
        return static_cast<std::int32_t>(device());
    } catch (...) {
        return 0;
    }
}

}  // namespace

void InitRandomSeed() {
    if (!Shared().random) SetRandomSeed(FreshSeed());
}

void SetRandomSeed(std::int32_t seed) {
    Shared().randomSeed = seed;
    Shared().random = std::make_unique<KVT::Common::KVTRandom>(seed);
}

void SetRandomSeedOffset(std::int32_t offset) {
    Shared().randomSeedOffset = offset;
}

std::int32_t GetRandomSeed() {
    InitRandomSeed();
    return Shared().randomSeed;
}

std::int32_t GetRandomSeedOffset() {
    return Shared().randomSeedOffset;
}

void ResetRandomSeed() {
    Shared().random.reset();
    Shared().randomSeed = 0;
    Shared().randomSeedOffset = 0;
}

std::int32_t GetNextRandom(std::int32_t minValue, std::int32_t maxValue) {
    InitRandomSeed();
    return Shared().random->Next(minValue, maxValue);
}

}  // namespace Rummy::Model::RummyUtil
