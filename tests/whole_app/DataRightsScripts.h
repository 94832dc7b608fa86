#pragma once
// Input-script pieces of the whole-app data-rights runs at 1280x720 (window
// pixels, origin at the bottom left): typing keys, and a second start's way
// to a row of Settings' "Your Data" (the new-theme box closed, the list
// scrolled to its end, the row clicked at 9.3 s).
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"

namespace PlayAppTest {

// The Withdraw Your Consent (GDPR) or Your California Privacy Rights (CCPA)
// row, and the Delete My Data row above it.
inline constexpr int kDataRightsRowX = 105, kLastDataRightsRowY = 118, kDeleteMyDataRowY = 171;

// Each key pressed and released in turn from `at` (seconds).
inline std::string Keys(double at, const std::vector<std::string>& keys) {
    std::string lines;
    for (const auto& key : keys) {
        lines += std::to_string(at) + " key down " + key + "\n" + std::to_string(at + 0.05) +
                 " key up " + key + "\n";
        at += 0.15;
    }
    return lines;
}

inline std::string SettingsRowScript(int rowY) {
    std::string script =
        ClickScript(4.5, 523, 230) + ClickScript(5.5, 39, 687) + "6.5 mouse move 640 360\n";
    for (int notch = 0; notch < 13; ++notch)
        script += std::to_string(6.6 + notch * 0.2) + " wheel 0 -1\n";
    return script + ClickScript(9.3, kDataRightsRowX, rowY);
}

}  // namespace PlayAppTest
