// The crown race's end popups on the shipped templates: the body texts by
// the time left, the won trophy on the player's avatar, the final standings,
// and which ways of closing run the race's close action.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEndPopups.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionStartPopup.h"
#include "competition/dynamicevents/crownrace/tests/CrownRaceViewsFixture.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {
namespace {

using Kind = TBXPodiumCompetitionEndBodyText::Kind;

// Checks the body texts as plain functions, then opens the popups through the race and closes them
// in different ways. Finish sets the player's rank and asks the race for its results popup, which
// is the win popup for second place with a trophy and the loss popup for 7th and 9th without one.
// The callback passed there counts in `closed`: the win popup's button must run it, while the back
// button and the dimmer only remove the loss popup. Popups come and go over several frames, so
// tests step the world before they look again.
TEST(CrownRaceEndPopups, TheBodyTellsDaysOrCountsDownByTheTimeLeft) {
    const DateTime now = Day(6, 9);
    struct Case {
        bool win;
        double hours;
        Kind kind;
        const char* contains;
    };
    // Whole days are rounded down: 36 hours read as 1 day, 73 as 3 and 121 as 5. Below 24 hours
    // both texts count down. They part once the date has passed: the win text stays a countdown,
    // while the loss text turns to a line without a date.
    const Case cases[] = {
        {true, 36, Kind::Days, "1 day"},           {true, 73, Kind::Days, "3 days"},
        {true, 23, Kind::Countdown, ""},           {true, -2, Kind::Countdown, ""},
        {false, 5 * 24 + 1, Kind::Days, "5 days"}, {false, 10, Kind::Countdown, ""},
        {false, -1, Kind::NoData, "Better luck"},
    };
    for (const auto& c : cases) {
        const DateTime date = now.AddHours(c.hours);
        // The win text takes the date as the trophy's expiry, the loss text as the start of the
        // next race.
        const auto body = c.win ? WinBodyText(now, date) : LossBodyText(now, date);
        EXPECT_EQ(body.kind, c.kind) << c.win << " " << c.hours;
        EXPECT_NE(body.text.find(c.contains), std::string::npos) << body.text;
    }
}

struct EndPopups : CrownRaceViews {
    int closed = 0;
    std::shared_ptr<Rewards::TBXAvatarTrophyReward> Trophy() {
        auto trophy = std::make_shared<Rewards::TBXAvatarTrophyReward>();
        trophy->_doesExpire = true;
        trophy->avatarTrophy = "crownrace/art/crownrace_crown";
        trophy->avatarTrophyFrame = "crownrace/art/crownrace_border_first";
        trophy->wonEventBackgroundBanner = "crownrace/art/crownrace_banner_second";
        return trophy;
    }
    void Finish(std::int32_t rank, std::shared_ptr<Rewards::TBXAvatarTrophyReward> reward) {
        SetStandings(rank);
        // Cleared before the popup opens, so that Played answers for this popup's sounds and not
        // for those of the setup.
        audio.played.clear();
        Race().ShowEventResultsPopup(std::move(reward), [this] { ++closed; });
        Steps(10);
    }
    // Gives null once the popup is gone, which the tests take as the sign that it has closed.
    template <typename Popup>
    Popup* Shown() {
        return world.FindComponent<Popup>(true);
    }
    // Gives null for an image without a sprite. The pointer serves only to compare textures and
    // does not keep one alive; the const_cast just fits the return type, and nothing is written
    // through it.
    Engine::Texture* Picture(Engine::UI::Image& image) {
        const auto& sprite = image.GetSprite();
        return sprite ? const_cast<Engine::Texture*>(sprite->GetTexture().get()) : nullptr;
    }
};

TEST(CrownRaceEndPopups, TheWinPopupShowsTheTrophyOnThePlayerAndItsButtonCloses) {
    EndPopups views;
    auto trophy = views.Trophy();
    // The list runs by place, so the trophy for second sits at index 1 and first place is left
    // without one.
    views.race.manager->GetPodiumEventDefinition()->topXTrophies = {nullptr, trophy};
    // Must be set before Finish, because the popup builds its body text from it: 36 hours give "1
    // day".
    trophy->SetExpirationTime(views.race.events.serverTime.now.AddHours(36));
    views.Finish(2, trophy);
    auto* popup = views.Shown<TBXPodiumCompetitionEndWinController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(views.ui->IsViewDisplayed(popup));
    EXPECT_TRUE(views.Played("resultsPopupShowPlayerGotSecond"));
    auto* element = popup->currentlyDisplayedElement;
    EXPECT_NE(element->bodyLabel->GetText().find("1 day"), std::string::npos)
        << element->bodyLabel->GetText();
    EXPECT_TRUE(element->avatarRewardContainer->GetObject().IsActiveInHierarchy());
    const auto player = views.world.GetResources().Load<Engine::Texture>(views.PLAYER_AVATAR);
    EXPECT_EQ(views.Picture(*element->avatarIcon), player.get());
    views.Render("crownrace_end_win");
    // The button closes through the race: the popup goes, its closing sound plays and the callback
    // runs once.
    element->button->onClick.Invoke();
    views.Steps(20);
    EXPECT_EQ(views.closed, 1);
    EXPECT_TRUE(views.Played("resultsPopupClosePlayerPlaced"));
    EXPECT_EQ(views.Shown<TBXPodiumCompetitionEndWinController>(), nullptr);
}

TEST(CrownRaceEndPopups, TheLossPopupShowsTheStandingsAndBackDismissesWithoutClosing) {
    EndPopups views;
    views.Finish(7, nullptr);
    auto* popup = views.Shown<TBXPodiumCompetitionEndLossController>();
    ASSERT_NE(popup, nullptr);
    auto* element = popup->currentlyDisplayedElement;
    // The next race starts on Monday, five days after this Wednesday noon's
    // scheduled end of Sunday: a start in the days.
    EXPECT_FALSE(element->bodyLabel->GetText().empty());
    const auto player = views.world.GetResources().Load<Engine::Texture>(views.PLAYER_AVATAR);
    // The icons run from first place, so rank 7 is at index 6, and the player's picture may appear
    // nowhere else.
    for (std::size_t i = 0; i < element->placementAvatarIcons.size(); ++i)
        EXPECT_EQ(views.Picture(*element->placementAvatarIcons[i].Get()) == player.get(), i == 6)
            << i;
    views.Render("crownrace_end_loss");
    // True means the popup took the key press for itself.
    EXPECT_TRUE(popup->HandleBackButtonPressed());
    views.Steps(20);
    EXPECT_EQ(views.closed, 0);
    EXPECT_FALSE(views.Played("resultsPopupClosePlayerDidntPlace"));
    EXPECT_EQ(views.Shown<TBXPodiumCompetitionEndLossController>(), nullptr);
}

TEST(CrownRaceEndPopups, ATapOnTheDimmerDismissesWithoutTheCloseAction) {
    EndPopups views;
    views.Finish(9, nullptr);
    auto* popup = views.Shown<TBXPodiumCompetitionEndLossController>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->bgDim.Get(), nullptr);
    popup->bgDim->OnEventTriggerClicked();
    views.Steps(20);
    EXPECT_EQ(views.closed, 0);
    EXPECT_FALSE(views.Played("resultsPopupClosePlayerDidntPlace"));
    EXPECT_EQ(views.Shown<TBXPodiumCompetitionEndLossController>(), nullptr);
}

TEST(CrownRaceStartPopup, ShowsFromTheTemplateAndLetsGoDismissesThenRuns) {
    EndPopups views;
    int letsGo = 0, later = 0;
    // Offered during play (no race screen showing) it comes without the window sound.
    std::vector<std::string> windowSounds;
    views.ui->playAudioHook = [&](std::string_view hook) { windowSounds.emplace_back(hook); };
    ASSERT_TRUE(views.Race().ShowEventStartScreen(
        false, true, [&] { ++letsGo; }, [&] { ++later; }));
    views.Steps(10);
    auto* popup = views.Shown<TBXPodiumCompetitionStartController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(views.ui->IsViewDisplayed(popup));
    // The popup counts as shown once it has appeared, before the player has chosen a button.
    EXPECT_TRUE(views.Archive().hasShownStartPopup);
    EXPECT_EQ(windowSounds, std::vector<std::string>{});
    views.Render("crownrace_start_popup");
    popup->currentlyDisplayedElement->letsGoButton->onClick.Invoke();
    views.Steps(20);
    // Exactly one of the two callbacks may run, and it is the one that belongs to the button.
    EXPECT_EQ(letsGo, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(views.Shown<TBXPodiumCompetitionStartController>(), nullptr);
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
