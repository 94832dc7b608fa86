// The avatar-trophy element in the leagues hub: every avatar slot of the
// leaderboard rows and the next-game panel holds one, hidden and empty, since
// no trophy is granted in this game.
#include <gtest/gtest.h>

#include <vector>

#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "competition/leagues/screens/TBXLeaguesHubAvatarView.h"
#include "competition/leagues/screens/tests/LeaguesScreensFixture.h"

namespace {

using TBX::DynamicEvent::TBXDynamicEventAvatarRewardElement;

TEST(LeaguesHubAvatarTrophy, EveryAvatarSlotHoldsAHiddenEmptyElement) {
    for (const auto& size : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        LeaguesScreensTest::ScreensFixture f(size.first, size.second);
        f.screens->ShowLeaguesHubUI();
        f.Run(0.5f);
        std::vector<TBX::Leagues::TBXLeaguesHubAvatarView*> slots;
        // The shown rows of the leaderboard and seats of the panel (a slot of a
        // layout never shown gets its element when it is first created).
        f.Hub()->GetObject().CollectInChildren(slots, false);
        ASSERT_GE(slots.size(),
                  static_cast<std::size_t>(f.leagues->NUM_PARTICIPANTS_IN_LEAGUE_TIER()));
        for (auto* slot : slots) {
            auto* container = slot->avatarRewardContainer.Get();
            ASSERT_NE(container, nullptr);
            auto* element = container->Find<TBXDynamicEventAvatarRewardElement>();
            ASSERT_NE(element, nullptr);
            EXPECT_FALSE(container->IsActiveSelf());
            EXPECT_FALSE(element->currentRewardShown().has_value());
        }
        f.Render(size.first < size.second ? "hub_avatar_trophy_portrait"
                                          : "hub_avatar_trophy_landscape");
    }
}

}  // namespace
