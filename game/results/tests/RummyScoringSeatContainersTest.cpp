// A scoring view whose winner and loser avatars are seat containers has
// them set up by the HUD: the winner's with the avatar-and-score
// configuration (its items named "UI_HUD_Avatar" and "UI_HUD_Score", the
// score item carrying the winner's label), a loser's with the avatar-only
// one; each shows its seat's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SpriteSource.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/results/RummyScoringTableStage.h"
#include "game/results/RummyScoringViewController.h"
#include "game/results/RummyScoringViewElement.h"
#include "game/results/RummyScoringViewStage.h"
#include "game/results/tests/ScoringViewWorld.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHUDPlayerScoreView.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/table/tests/TableShot.h"

namespace ResultsTest {
namespace {

using Rummy::Table::RummyHUDAvatarView;
using Rummy::Table::RummyHUDExpandableContainer;
using Rummy::Table::RummyHUDPlayerScoreView;

class ScoringSeatContainers : public TableTest::TableRender {
protected:
    // The resource root goes into the world settings before the base set-up runs, so that set-up
    // already finds the real asset folder; set afterwards, it would come too late for anything
    // loaded there.
    void SetUp() override {
        worldSettings.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
        TableTest::TableRender::SetUp();
    }
};

TEST_F(ScoringSeatContainers, TheHUDSetsUpTheWinnerAndLoserContainers) {
    Build(1280, 720, false, true);
    ASSERT_NE(hud, nullptr);
    // Three players give seat 0 as the winner and seats 1 and 2 as losers, so loser place 0 can
    // keep its container while place 1 is swapped for a plain picture further down.
    Deal(3, 1, 7);
    Frames(5);
    ScoringViewWorld views(*world, *camera);
    // The view world hands out the stage by its base type; the HUD, the avatar choice and the view
    // itself are reached through the concrete class, so a failed cast ends the test here.
    auto* stage = dynamic_cast<Rummy::Results::RummyScoringViewStage*>(&views.stage());
    ASSERT_NE(stage, nullptr);
    stage->hud = hud;
    stage->SetWinnerScoreText("");  // the view is made on first use
    Rummy::Results::RummyScoringViewElement* view = stage->view();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->winnerAvatar.Get(), nullptr);
    ASSERT_FALSE(view->losingAvatars.empty());
    // The template's winner and loser avatars are seat containers.
    auto* winnerContainer = view->winnerAvatar->Find<RummyHUDExpandableContainer>();
    auto* loserContainer = view->losingAvatars[0]->Find<RummyHUDExpandableContainer>();
    ASSERT_NE(winnerContainer, nullptr);
    ASSERT_NE(loserContainer, nullptr);
    // The containers start empty, which shows that the two items counted after ShowWinner were put
    // there by that call and did not come with the template.
    EXPECT_EQ(winnerContainer->ItemCount(), 0u) << "the HUD gives the items";
    auto& winner = *winnerContainer;
    auto& loser = *loserContainer;

    // The winner's picture comes from the seat's avatar choice.
    auto winnerPicture = std::make_shared<Engine::Texture>(4, 4);
    // A seat other than 0 gets a null texture, so finding this picture in the winner's container
    // also proves that the stage asked for the right seat.
    stage->avatarForPlayer = [winnerPicture](int seat) {
        return seat == 0 ? winnerPicture : std::shared_ptr<Engine::Texture>();
    };
    stage->ShowWinner(0, true, "120");
    ASSERT_EQ(winner.ItemCount(), 2u);
    auto* avatar = winner.GetItem<RummyHUDAvatarView>();
    auto* score = winner.GetItem<RummyHUDPlayerScoreView>();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(avatar->GetObject().Name(), "UI_HUD_Avatar");
    ASSERT_NE(avatar->avatar.Get(), nullptr);
    ASSERT_TRUE(avatar->avatar->GetSprite().has_value());
    // Shared pointers compare by address: the sprite must hold this very texture, and another
    // blank 4 by 4 one would not pass.
    EXPECT_EQ(avatar->avatar->GetSprite()->GetTexture(), winnerPicture);
    EXPECT_EQ(score->GetObject().Name(), "UI_HUD_Score");
    ASSERT_NE(score->text.Get(), nullptr);
    EXPECT_EQ(score->text->GetText(), "120") << "the total before this round";
    // The same call made the view earlier, when there was no score item yet; now that ShowWinner
    // has filled the container, the text has to reach the item's own label.
    stage->SetWinnerScoreText("+17");
    EXPECT_EQ(score->text->GetText(), "+17") << "the landings write the seat's score item";
    // The container's skip list is compared with that of a freshly made configuration, so the test
    // follows the HUD's definition instead of repeating the object names.
    EXPECT_EQ(
        winner.configuration().skippedObjects,
        Rummy::Table::RummyHUDManager::MakeAvatarAndScoreContainerConfig(false).skippedObjects);

    // The first number is the loser's place in the view and the second the seat at the table:
    // place 0 shows seat 1.
    stage->PositionLoser(0, 1, 0.5f, "17");
    EXPECT_TRUE(view->losingAvatars[0]->IsActiveSelf());
    ASSERT_NE(loser.GetItem<RummyHUDAvatarView>(), nullptr);
    // The score item may be missing altogether or be present but switched off; both count as
    // showing no score.
    auto* hidden = loser.GetItem<RummyHUDPlayerScoreView>();
    if (hidden) {
        EXPECT_FALSE(hidden->GetObject().IsActiveSelf()) << "a loser shows no score";
    }
    EXPECT_EQ(loser.configuration().skippedObjects,
              Rummy::Table::RummyHUDManager::MakeAvatarOnlyContainerConfig().skippedObjects);

    // A plain picture in a template shows the seat's picture from the HUD.
    ASSERT_GE(view->losingAvatars.size(), 2u);
    // This object has an Image and no seat container, and putting its handle in place 1 makes the
    // stage take the plain picture's path for that loser.
    Engine::Object& plainAvatar = world->CreateObject("PlainAvatar", view->GetObject());
    plainAvatar.Add<Engine::UI::RectTransform>();
    plainAvatar.Add<Engine::UI::Image>();
    view->losingAvatars[1] = plainAvatar.GetHandle();
    auto* seatImage = hud->GetAvatarHUDForPlayer(2)->avatar.Get();
    ASSERT_NE(seatImage, nullptr);
    Engine::SpriteSource source;
    // The HUD's image for seat 2 gets a texture made here, so the comparison below rests on a
    // known picture and not on whatever the seat had before.
    source.texture = std::make_shared<Engine::Texture>(4, 4);
    seatImage->SetSprite(source.Build());
    stage->PositionLoser(1, 2, 0.5f, "9");
    auto* plain = view->losingAvatars[1]->Find<Engine::UI::Image>();
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(plain->GetSprite().has_value());
    EXPECT_EQ(plain->GetSprite()->GetTexture(), seatImage->GetSprite()->GetTexture());
    stage->CleanUp(false);
}

// The scoring bubble sits at the avatar's point in the bubble's parent plus
// the table layout's winner or loser offset (card heights through the HUD's
// scale), read from the positioner in use at the time of asking.
TEST_F(ScoringSeatContainers, TheScoringBubbleTargetTakesTheLayoutsOffsets) {
    // The offsets are interpolated by aspect ratio, so a wide screen (about 1.78) and a tall one
    // (about 0.56) test different points of the layout values. The table, HUD and view are built
    // anew for each size.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Build(width, height, false, true);
        ASSERT_NE(hud, nullptr);
        Deal(4, 1, 7);
        Frames(5);
        ScoringViewWorld views(*world, *camera);
        auto* stage = dynamic_cast<Rummy::Results::RummyScoringViewStage*>(&views.stage());
        ASSERT_NE(stage, nullptr);
        stage->hud = hud;
        stage->ShowWinner(0, true, "0");
        stage->PositionLoser(0, 1, 0.5f, "5");
        Rummy::Results::RummyScoringViewElement* view = stage->view();
        ASSERT_NE(view, nullptr);
        Engine::Vector2 at;
        // The target needs both a positioner and a bubble parent. They are supplied one at a time,
        // and the call has to report failure until the second is there.
        EXPECT_FALSE(stage->TryGetBubbleTarget(true, 0, at)) << "no positioner yet";
        // The stage holds a function, not a pointer, so it gets the fixture's current positioner
        // whenever it asks.
        stage->positioner = [this]() -> const Rummy::Table::RummyPlayfieldPositionerBase* {
            return &positioner();
        };
        EXPECT_FALSE(stage->TryGetBubbleTarget(true, 0, at)) << "no bubble parent yet";
        auto* parent = Engine::UI::RectTransform::Of(view->GetObject());
        ASSERT_NE(parent, nullptr);
        // The view's root serves as the bubble's parent, so bubble positions below are in the
        // root's local units.
        stage->scoringBubbleParent = [parent] { return parent; };

        const auto& p = positioner();
        const auto& layout = p.playfieldParameters();
        // The HUD canvas's units in the view's (the UI root has a scaler).
        const float hudUnits = hud->canvas->GetObject().GetTransform().LossyScale().x /
                               parent->GetObject().GetTransform().LossyScale().x;
        // One card height in the parent's units. If the HUD canvas had a world scale of 0.02 and
        // the view's root 0.01, hudUnits would be 2, and a card 50 HUD units high would count as
        // 100.
        const float unit = hud->ConvertPlayfieldScalarToUISpace(p.cardRect.height) * hudUnits;
        struct Case {
            bool winner;
            const Rummy::Table::KVTAspectRatioLerpedValue& x;
            const Rummy::Table::KVTAspectRatioLerpedValue& y;
            const Engine::Object* avatar;
        };
        // Both sides go through the same checks; the loser's row uses place 0, which is also the
        // index passed to TryGetBubbleTarget.
        const Case cases[] = {
            {true, layout.winnerScoringBubbleFixedOffsetX, layout.winnerScoringBubbleFixedOffsetY,
             stage->chosenWinnerAvatar()},
            {false, layout.loserScoringBubbleFixedOffsetX, layout.loserScoringBubbleFixedOffsetY,
             view->losingAvatars[0].Get()}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.winner ? "winner" : "loser");
            ASSERT_NE(c.avatar, nullptr);
            const auto offset = stage->ScoringBubbleFixedOffset(c.winner);
            ASSERT_TRUE(offset.has_value());
            EXPECT_NEAR(offset->x, p.Lerp(c.x) * unit, 1e-3f);
            EXPECT_NEAR(offset->y, p.Lerp(c.y) * unit, 1e-3f);
            Engine::Vector2 local;
            // The target is split into its two parts: an avatar at (100, 40) with an offset of (0,
            // -30) must give (100, 10). An error in either part then shows up separately.
            ASSERT_TRUE(stage->TryConvertAvatarWorldToBubbleLocal(*c.avatar, local));
            ASSERT_TRUE(stage->TryGetBubbleTarget(c.winner, 0, at));
            EXPECT_NEAR(at.x, local.x + offset->x, 1e-3f);
            EXPECT_NEAR(at.y, local.y + offset->y, 1e-3f);
            // The line's point stays on the screen.
            const Engine::Rect area = parent->GetRect();
            EXPECT_TRUE(at.x > area.x && at.x < area.x + area.width && at.y > area.y &&
                        at.y < area.y + area.height)
                << at.x << "," << at.y;
        }
        // The table's stage, the one the game's presentation drives, places
        // the bubble through the view.
        Rummy::Results::RummyScoringTableStage tableStage(*table, hud, *stage);
        Engine::Vector2 viaTable, direct;
        ASSERT_TRUE(tableStage.TryGetBubbleTarget(false, 0, viaTable));
        ASSERT_TRUE(stage->TryGetBubbleTarget(false, 0, direct));
        // Compared without a tolerance: the table's stage is to pass the view's answer on
        // unchanged.
        EXPECT_EQ(viaTable, direct);
        stage->CleanUp(false);
    }
}

// The scoring bubble is handed the view's root as soon as the view is made
// (it stands there, over the view, while the HUD is hidden) and let go at the
// clean-up while the view still lives.
TEST_F(ScoringSeatContainers, TheScoringBubbleStandsOnTheViewUntilTheCleanUp) {
    Build(1280, 720, false, true);
    ASSERT_NE(hud, nullptr);
    Deal(4, 1, 7);
    Frames(5);
    ScoringViewWorld views(*world, *camera);
    auto* stage = dynamic_cast<Rummy::Results::RummyScoringViewStage*>(&views.stage());
    ASSERT_NE(stage, nullptr);
    stage->hud = hud;
    stage->positioner = [this]() -> const Rummy::Table::RummyPlayfieldPositionerBase* {
        return &positioner();
    };
    // Records the calls in order, the null of the release included, so both a repeated hand-over
    // and a missing release would show.
    std::vector<Engine::Object*> held;
    bool viewLivesAtRelease = false;
    stage->holdScoringBubble = [&](Engine::Object* view) {
        held.push_back(view);
        // The controller is looked at during the release call itself, since after CleanUp it is
        // gone and the order could no longer be told.
        if (view == nullptr) viewLivesAtRelease = stage->controller() != nullptr;
    };
    stage->ShowWinner(0, true, "0");
    // A second use of the same view must not hand it over again, hence the single entry expected
    // below.
    stage->PositionLoser(0, 1, 0.5f, "5");
    ASSERT_NE(stage->controller(), nullptr);
    ASSERT_EQ(held.size(), 1u) << "once per view";
    EXPECT_EQ(held[0], &stage->controller()->GetObject());

    stage->CleanUp(false);
    // The first entry was checked against the controller's object above; here it matters that
    // exactly one null follows it.
    EXPECT_EQ(held, (std::vector<Engine::Object*>{held[0], nullptr}));
    EXPECT_TRUE(viewLivesAtRelease);
    EXPECT_EQ(stage->controller(), nullptr);
}

// The whole scoring drawn with the HUD's seat containers, for two and four
// players: the winner's and every shown loser's avatar carry the HUD's
// avatar item, placed inside the avatar's own rectangle.
TEST_F(ScoringSeatContainers, TheScoringDrawsTheSeatContainersForTwoAndFourPlayers) {
    for (int players : {2, 4}) {
        SCOPED_TRACE(testing::Message() << players << " players");
        Build(1280, 720, false, true);
        ASSERT_NE(hud, nullptr);
        Deal(players, 1, 7);
        Frames(5);
        ScoringViewWorld views(*world, *camera);
        auto* viewStage = dynamic_cast<Rummy::Results::RummyScoringViewStage*>(&views.stage());
        ASSERT_NE(viewStage, nullptr);
        viewStage->hud = hud;
        // The table's stage wraps the same view stage that was given the HUD above, so calls made
        // through it fill the containers inspected later.
        Rummy::Results::RummyScoringTableStage stage(*table, hud, views.stage());
        stage.ShowWinner(0, true, "120");
        // The losers' hands share one scale, the smallest that any of them needs: fits of 0.8, 0.6
        // and 0.7 would give 0.6. That is known only after every hand is set up, so positioning
        // takes a second loop.
        float scale = 1.0f;
        for (int seat = 1; seat < players; ++seat)
            scale = std::min(scale, stage.SetUpLoserHand(seat - 1, seat));
        for (int seat = 1; seat < players; ++seat) stage.PositionLoser(seat - 1, seat, scale, "17");
        stage.HideTable();
        stage.EnterView(true);
        // The reveals are gathered in one sequence and begin when it is started; the frames after
        // that let them run before the picture is drawn.
        KVT::UI::KVTTweenSequenceController sequence;
        for (int seat = 1; seat < players; ++seat)
            stage.RevealLoser(seat - 1, sequence, 0.1f, 0.0f);
        sequence.StartSequence();
        Frames(5);
        Render(1280, 720, 2, "scoring-seats-" + std::to_string(players));

        Rummy::Results::RummyScoringViewElement* view = viewStage->view();
        ASSERT_NE(view, nullptr);
        // The winner and the places in use are gathered: four players give places 0 to 2, two
        // players just place 0. Further places of the template are left out, as nobody was
        // positioned there.
        std::vector<Engine::Object*> avatars{view->winnerAvatar.Get()};
        for (int place = 0; place + 1 < players; ++place)
            avatars.push_back(view->losingAvatars[static_cast<std::size_t>(place)].Get());
        for (Engine::Object* avatar : avatars) {
            ASSERT_NE(avatar, nullptr);
            SCOPED_TRACE(avatar->Name());
            EXPECT_TRUE(avatar->IsActiveInHierarchy());
            auto* container = avatar->Find<RummyHUDExpandableContainer>();
            ASSERT_NE(container, nullptr);
            auto* item = container->GetItem<RummyHUDAvatarView>();
            ASSERT_NE(item, nullptr);
            // Corners 0 and 2 are opposite ones, the lowest and the highest in x and y, so these
            // two are enough to test that one rectangle lies within the other. The 0.01 allows for
            // rounding in world units.
            const auto outer = Engine::UI::RectTransform::Of(*avatar)->GetWorldCorners();
            const auto inner = Engine::UI::RectTransform::Of(item->GetObject())->GetWorldCorners();
            EXPECT_GE(inner[0].x, outer[0].x - 0.01f);
            EXPECT_GE(inner[0].y, outer[0].y - 0.01f);
            EXPECT_LE(inner[2].x, outer[2].x + 0.01f);
            EXPECT_LE(inner[2].y, outer[2].y + 0.01f);
        }
        // The clean-up comes before the view world leaves scope and before the next round of the
        // loop builds a new table.
        stage.CleanUp(false);
    }
}

}  // namespace
}  // namespace ResultsTest
