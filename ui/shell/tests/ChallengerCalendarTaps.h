#pragma once
// Taps the card game's challenger calendar's close button, as a player would.
#include <gtest/gtest.h>

#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerController.h"
#include "ui/shell/tests/ShellFixture.h"

namespace ShellTest {

inline void PressChallengerCalendarClose(const ShellFixture& fx) {
    auto* screen = dynamic_cast<TBX::DailyChallenges::TBXDailyChallengerController*>(
        fx.shell->dailyChallengesMenu.Get());
    ASSERT_NE(screen, nullptr);
    auto* e = dynamic_cast<TBX::DailyChallenges::TBXDailyChallengerElements*>(
        screen->currentlyDisplayedElement);
    ASSERT_NE(e, nullptr);
    e->closeButton->onClick.Invoke();
}

}  // namespace ShellTest
