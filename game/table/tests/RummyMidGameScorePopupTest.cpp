// The mid-game score popup on its shipped templates: the round in the
// title, the label over the totals by language, the score that ends the
// game, one box a player from the top with the person's arrow and the
// player's picture, "--" in the first round, hidden spare slots; the close
// button dismisses and destroys it; the special opponent's avatar is
// outlined only while the leagues say it is in this deal.
#include <gtest/gtest.h>

#include <memory>

#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/table/RummyMidGameScoreBox.h"
#include "game/table/RummyMidGameScoreController.h"
#include "game/table/RummyMidGameScoreTypes.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/outline/KVTOutlineEffect.h"

namespace {

using Rummy::Table::RummyMidGameScoreController;
using Rummy::UI::RummyPlayerScoreRow;

// The score popup's types are registered with the world before Open() can instantiate the template
// that uses them. The first update and one pointer update at the origin then run, so every test
// starts on a 1280x720 screen that has already been through an update.
struct PopupFixture : ControlsTest::ControlsFixture {
    PopupFixture() : ControlsFixture(1280, 720) {
        Rummy::Table::RegisterMidGameScoreTypes(world);
        ui->DoFirstUpdate();
        ui->DoUpdate({0, 0});
    }
    // Returns the popup without configuring or showing it. Configure alone fills in the texts and
    // boxes, so the tests that read contents never call ShowView; the close button test does.
    RummyMidGameScoreController* Open() {
        return KVT::UI::InstantiateMultiLayoutUI<RummyMidGameScoreController>(
            *ui, world, "table/RummyMidGameScorePopup");
    }
};

// The rows carry totals of 120, 80 and 15 in both cases. In round 1 the boxes must still show "--"
// in place of them, and in round 3 the same rows must show their numbers.
TEST(MidGameScorePopup, ListsThePlayersWithTheirTotalsFromTheSecondRound) {
    struct Case {
        int round;
        const char* language;
        const char* totalLabel;
        std::vector<std::string> totals;
    };
    std::vector<RummyPlayerScoreRow> players{
        {"", 120, false, {}}, {"", 80, true, {}}, {"", 15, false, {}}};
    // The first two players have pictures; the third keeps the template's.
    const auto picture0 = std::make_shared<Engine::Texture>(2, 2);
    // Separate textures, so a picture that lands in the wrong player's box fails the comparison
    // below.
    const auto picture1 = std::make_shared<Engine::Texture>(2, 2);
    players[0].avatar = Engine::Sprite::FromTexture(picture0);
    players[1].avatar = Engine::Sprite::FromTexture(picture1);
    // The language changes only the expected label over the totals. The title and the scoring
    // message are expected in English for "DE" as well.
    for (const Case& c : {Case{1, "EN", "Previous total", {"--", "--", "--"}},
                          Case{3, "DE", "Total", {"120", "80", "15"}}}) {
        SCOPED_TRACE(c.round);
        PopupFixture fx;
        auto* popup = fx.Open();
        ASSERT_NE(popup, nullptr);
        // Set before Configure, so the language is already in place when the labels are filled in.
        popup->languageCode = c.language;
        popup->Configure(c.round, 250, players);
        auto* e = popup->currentlyDisplayedElement;
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->headerLabel->GetText(), "Scores After Round " + std::to_string(c.round));
        EXPECT_EQ(e->previousTotalLabel->GetText(), c.totalLabel);
        EXPECT_EQ(e->scoringMessage->GetText(), "First to 250 wins!");
        // Fatal on a mismatch, because the loop below indexes three boxes without checking again.
        ASSERT_EQ(e->boxes().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto* box = e->boxes()[i].Get();
            EXPECT_EQ(box->previousTotalScoreText->GetText(), c.totals[i]);
            EXPECT_EQ(box->playerArrow->IsActiveSelf(), players[i].isHuman);
            EXPECT_TRUE(e->scoreBoxPositions[i]->GetObject().IsActiveSelf());
            const auto& shown = box->avatar->GetSprite();
            if (players[i].avatar) {
                ASSERT_TRUE(shown.has_value());
                EXPECT_EQ(shown->GetTexture(), players[i].avatar->GetTexture());
            } else {
                EXPECT_FALSE(shown.has_value());
            }
        }
        // Three players: the fourth slot is hidden, and so is the template.
        EXPECT_FALSE(e->scoreBoxPositions[3]->GetObject().IsActiveSelf());
        EXPECT_FALSE(e->scoreBoxTemplate->GetObject().IsActiveSelf());
    }
}

TEST(MidGameScorePopup, TheCloseButtonDismissesAndDestroysIt) {
    PopupFixture fx;
    auto* popup = fx.Open();
    ASSERT_NE(popup, nullptr);
    popup->Configure(2, 100, {{"", 10, true, {}}, {"", 5, false, {}}});
    fx.ui->ShowView(popup);
    fx.Steps(10);
    // The click ends with the popup destroyed, so the raw pointer can't be used to ask about it
    // afterwards. The handle is taken while the popup still lives and reports its end.
    Engine::Handle<RummyMidGameScoreController> handle(popup);
    popup->currentlyDisplayedElement->closeButton->onClick.Invoke();
    // Destruction is not expected within the click itself; the steps give the dismissal time to
    // finish.
    fx.Steps(20);
    EXPECT_FALSE(handle.IsAlive());
}

// Seats and rows differ on purpose. The special opponent sits in seat 1 but leads, so its box is
// row 0 and the expected outlines are true, false, false. Code that used the seat as a row index
// would outline the person's box instead.
TEST(MidGameScorePopup, OutlinesTheSpecialOpponentsAvatarOnlyInItsLeaguesDeal) {
    // Rows highest first: seat 1 leads, the person second.
    const std::vector<RummyPlayerScoreRow> players{
        {"", 90, false, {}, 1}, {"", 40, true, {}, 0}, {"", 20, false, {}, 2}};
    // Gives the outline state of the boxes from the top down. A box without an outline component
    // fails the test and counts as not outlined, so the null is not dereferenced.
    auto outlined = [&](PopupFixture& fx) {
        auto* popup = fx.Open();
        popup->Configure(2, 100, players);
        std::vector<bool> on;
        for (const auto& box : popup->currentlyDisplayedElement->boxes()) {
            const auto* outline = box->avatarOutlineComponent.Get();
            EXPECT_NE(outline, nullptr);
            on.push_back(outline && outline->IsEnabled());
        }
        return on;
    };
    const std::vector<bool> none{false, false, false};
    {
        SCOPED_TRACE("no leagues manager");
        PopupFixture fx;
        EXPECT_EQ(outlined(fx), none);
    }
    // Declared outside the loop because the fake managers keep a pointer to it.
    TBX::Leagues::TBXLeaguesParticipantDefinition definition;
    struct Case {
        bool available, capability, specialDeal;
        std::vector<bool> on;
    };
    // The first case meets all three conditions. The others switch off exactly one each, so
    // dropping any single check from the popup makes one case fail.
    for (const Case& c :
         {Case{true, true, true, {true, false, false}}, Case{false, true, true, none},
          Case{true, false, true, none}, Case{true, true, false, none}}) {
        SCOPED_TRACE(testing::Message() << c.available << c.capability << c.specialDeal);
        // Nothing hands the manager to the popup. It is declared before the fixture, so it exists
        // before the popup is configured and outlives it.
        LeaguesTest::FakeLeaguesManager<> leagues;
        leagues.available = c.available;
        leagues.specialCapability = c.capability;
        leagues.special.seat = 1;
        leagues.special.isSpecialGame = c.specialDeal;
        leagues.special.definition = &definition;
        PopupFixture fx;
        EXPECT_EQ(outlined(fx), c.on);
    }
}

}  // namespace
