// The desktop ad client's params file, as a person or another program could
// leave it: parsed, or refused with a reason; a parsed file gives each key
// one value of its kind and ad lengths and pauses that are seconds (finite, not
// negative).
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "services/adcontrol/DesktopAdParams.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quorvant::Engine::AdControl2::DesktopAdParams;
    std::string error;
    std::vector<std::string> warnings;
    const auto params = DesktopAdParams::Parse(Fuzz::Text(data, size), error, warnings);
    if (!params) {
        Fuzz::Check(!error.empty());
        return 0;
    }
    for (const auto& [key, value] : params->params) Fuzz::Check(params->Find(key) == &value);
    const auto& client = params->client;
    for (const double seconds : {double{client.interstitialSeconds}, double{client.rewardedSeconds},
                                 client.minSecondsBetweenInterstitials})
        Fuzz::Check(std::isfinite(seconds) && seconds >= 0);
    return 0;
}
