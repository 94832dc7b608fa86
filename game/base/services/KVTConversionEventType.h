#pragma once
// The conversion-value events counted for the install campaigns.
#include <cstdint>

namespace KVT::Common {

enum class KVTConversionEventType : std::int32_t {
    GamesWon = 0,
    DailyChallengeCompleted = 1,
    InterstitialImpression = 2,
    PaidInterstitialAndRVImpression = 3,
};

}  // namespace KVT::Common
