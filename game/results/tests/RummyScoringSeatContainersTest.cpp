// A scoring view whose winner and loser avatars are seat containers has
// them set up by the HUD: the winner's with the avatar-and-score
// configuration (its items named "UI_HUD_Avatar" and "UI_HUD_Score", the
// score item carrying the winner's label), a loser's with the avatar-only
// one; each shows its seat's picture.
#include <gtest/gtest.h>

#include "engine/render/SpriteSource.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/results/RummyScoringViewElement.h"
#include "game/results/RummyScoringViewStage.h"
#include "game/results/tests/ScoringViewWorld.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHUDPlayerScoreView.h"
#include "game/table/tests/TableShot.h"

namespace ResultsTest {
namespace {

using Rummy::Table::RummyHUDAvatarView;
using Rummy::Table::RummyHUDExpandableContainer;
using Rummy::Table::RummyHUDPlayerScoreView;

class ScoringSeatContainers : public TableTest::TableRender {
protected:
    void SetUp() override {
        worldSettings.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
        TableTest::TableRender::SetUp();
    }
};

TEST_F(ScoringSeatContainers, TheHUDSetsUpTheWinnerAndLoserContainers) {
    Build(1280, 720, false, true);
    ASSERT_NE(hud, nullptr);
    Deal(3, 1, 7);
    Frames(5);
    ScoringViewWorld views(*world, *camera);
    auto* stage = dynamic_cast<Rummy::Results::RummyScoringViewStage*>(&views.stage());
    ASSERT_NE(stage, nullptr);
    stage->hud = hud;
    stage->SetWinnerScoreText("");  // the view is made on first use
    Rummy::Results::RummyScoringViewElement* view = stage->view();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->winnerAvatar.Get(), nullptr);
    ASSERT_FALSE(view->losingAvatars.empty());
    auto& winner = view->winnerAvatar->Add<RummyHUDExpandableContainer>();
    auto& loser = view->losingAvatars[0]->Add<RummyHUDExpandableContainer>();

    stage->ShowWinner(0, true, "120");
    ASSERT_EQ(winner.ItemCount(), 2u);
    auto* avatar = winner.GetItem<RummyHUDAvatarView>();
    auto* score = winner.GetItem<RummyHUDPlayerScoreView>();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(avatar->GetObject().Name(), "UI_HUD_Avatar");
    EXPECT_EQ(score->GetObject().Name(), "UI_HUD_Score");
    ASSERT_NE(score->text.Get(), nullptr);
    EXPECT_EQ(score->text->GetText(), "120") << "the total before this round";
    stage->SetWinnerScoreText("+17");
    EXPECT_EQ(score->text->GetText(), "+17") << "the landings write the seat's score item";
    EXPECT_EQ(
        winner.configuration().skippedObjects,
        Rummy::Table::RummyHUDManager::MakeAvatarAndScoreContainerConfig(false).skippedObjects);

    stage->PositionLoser(0, 1, 0.5f, "17");
    EXPECT_TRUE(view->losingAvatars[0]->IsActiveSelf());
    ASSERT_NE(loser.GetItem<RummyHUDAvatarView>(), nullptr);
    auto* hidden = loser.GetItem<RummyHUDPlayerScoreView>();
    if (hidden) {
        EXPECT_FALSE(hidden->GetObject().IsActiveSelf()) << "a loser shows no score";
    }
    EXPECT_EQ(loser.configuration().skippedObjects,
              Rummy::Table::RummyHUDManager::MakeAvatarOnlyContainerConfig().skippedObjects);

    // A plain picture in the template shows the seat's picture from the HUD.
    ASSERT_GE(view->losingAvatars.size(), 2u);
    auto* seatImage = hud->GetAvatarHUDForPlayer(2)->avatar.Get();
    ASSERT_NE(seatImage, nullptr);
    Engine::SpriteSource source;
    source.texture = std::make_shared<Engine::Texture>(4, 4);
    seatImage->SetSprite(source.Build());
    stage->PositionLoser(1, 2, 0.5f, "9");
    auto* plain = view->losingAvatars[1]->Find<Engine::UI::Image>();
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(plain->GetSprite().has_value());
    EXPECT_EQ(plain->GetSprite()->GetTexture(), seatImage->GetSprite()->GetTexture());
    stage->CleanUp(false);
}

}  // namespace
}  // namespace ResultsTest
