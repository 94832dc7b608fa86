#pragma once
// Variable-ratio pacing of interstitials: a remote pattern of deal counts at
// which an ad may show, a counter that goes up with each deal that shows none
// (and with each ad shown), and a reset of the counter after some minutes.
// The pattern is accepted only as a strictly increasing list of positive
// numbers with at least two entries; anything else switches pacing off (a
// pattern that does not increase could never be passed and grew without end).
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundations/time/DateTime.h"

namespace TBX::Common {

class TBXVariableRatioAdPacing {
public:
    static constexpr std::int32_t DEFAULT_RESET_MINUTES = 60;
    static constexpr std::size_t EXTENSION_ENTRIES = 10;

    // The enabled flag and the comma-separated pattern (blanks around the
    // numbers ignored).
    void SetVariableAdPattern(std::string_view text, bool isEnabled);
    void SetVariableAdResetTimer(std::int32_t minutes) {
        variableRatioAdPatternResetTimer = minutes;
    }
    bool IsEnabled() const { return variableRatioAdsEnabled; }
    // Whether the deal may show an ad now; the counter goes up when it may not.
    bool CanShowVariableRatioAd(KVT::System::DateTime now);
    void IncrementVariableRatioAdCounter() {
        if (variableRatioAdsEnabled) ++variableRatioAdCounter;
    }

    bool variableRatioAdsEnabled = false;
    std::vector<std::int32_t> variableRatioAdPattern;
    std::int32_t variableRatioAdPatternResetTimer = DEFAULT_RESET_MINUTES;
    std::int32_t variableRatioAdCounter = 1;
    KVT::System::DateTime variableRatioAdCounterStartTime = KVT::System::DateTime::MinValue();
};

}  // namespace TBX::Common
