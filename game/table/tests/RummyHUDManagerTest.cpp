// The HUD over a dealt table: which seats show and where, the scores from the
// second round on, the panels' sides, the emote menu's blocking of the table
// controls and the go-out button's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/TextSpriteAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "game/base/data/KVTCardVocabulary.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/table/RummyDeck.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyGoOutButtonController.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDPlayerScoreView.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/table/RummyTableTypes.h"
#include "online/TBXIOnlineGameManager.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "game/table/RummySortPanelController.h"
#include "game/table/RummyUndoPanelController.h"
#include "game/table/tests/HudTestSupport.h"
#include "online/manager/TBXOnlineTextAnimatedMultipleLineUI.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"

namespace {

// The hints banner's displayed element (what the HUD places) and its strip
// (what it sizes).
const Engine::UI::RectTransform& BannerRect(const Rummy::Table::RummyHUDManager& hud) {
    return *Engine::UI::RectTransform::Of(hud.hintBanner->currentlyDisplayedElement->GetObject());
}
const Engine::UI::RectTransform& StripRect(const Rummy::Table::RummyHUDManager& hud) {
    return *Engine::UI::RectTransform::Of(
        hud.hintBanner->currentlyDisplayedElement->hintBanner->GetObject());
}

using namespace TableTest;
using Rummy::Table::ExpandableConfiguration;
using Rummy::Table::RummyHUDExpandableContainer;
using Rummy::Table::RummyHUDManager;

TEST(HudSeatGrid, ItemsFillTheGridFromTheTopLeft) {
    struct Case {
        int rows, cols;
        std::vector<bool> skipped;
        std::vector<Engine::Vector2> positions, sizes;
    };
    const Engine::Vector2 size{200, 100};
    for (const Case& c : {
             // Avatar only: both items get the whole container.
             Case{1, 1, {}, {{0, 0}, {0, 0}}, {{200, 100}, {200, 100}}},
             // Side by side: avatar left, score right.
             Case{1, 2, {}, {{-50, 0}, {50, 0}}, {{100, 100}, {100, 100}}},
             // Stacked: avatar above, score below.
             Case{2, 1, {}, {{0, 25}, {0, -25}}, {{200, 50}, {200, 50}}},
             // A skipped item takes the previous place with no size.
             Case{1, 2, {false, true}, {{-50, 0}, {-50, 0}}, {{100, 100}, {0, 0}}},
         }) {
        ExpandableConfiguration config;
        config.numOfRows = c.rows;
        config.numOfCols = c.cols;
        config.skippedObjects = c.skipped;
        const auto placed = RummyHUDExpandableContainer::CalculatePositions(2, config, size);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(placed.positionPerObject[i], c.positions[i])
                << c.rows << "x" << c.cols << " " << i;
            EXPECT_EQ(placed.sizePerObject[i], c.sizes[i]) << c.rows << "x" << c.cols << " " << i;
        }
    }
}

TEST_F(HudScreen, ATwoSeatGameShowsSeatOneAtTheTopAndNeverTheOthers) {
    Deal(2, 1, 11);
    Frames(40);
    hud->SetPlayerActive(2, true);
    hud->SetPlayerActive(3, true);
    hud->SetVisibilityOfInGameplayHUDs(true, false);
    EXPECT_TRUE(hud->container(0)->GetObject().IsActiveSelf());
    EXPECT_TRUE(hud->container(1)->GetObject().IsActiveSelf());
    EXPECT_FALSE(hud->container(2)->GetObject().IsActiveSelf());
    EXPECT_FALSE(hud->container(3)->GetObject().IsActiveSelf());
    EXPECT_EQ(hud->SeatPosition(1), Rummy::Controller::PlayerPosition::Top);
    // Seat 1 stands in the upper half, seat 0 in the lower half.
    EXPECT_GT(SeatRect(1).AnchoredPosition().y, 0);
    EXPECT_LT(SeatRect(0).AnchoredPosition().y, 0);
    // An animated show of the hidden seats leaves them hidden too.
    hud->SetVisibilityOfInGameplayHUDs(true, true);
    Frames(10);
    EXPECT_FALSE(hud->container(2)->GetObject().IsActiveSelf());
    EXPECT_TRUE(hud->activeMiscTweeners.empty());
}

// Two components' rectangles share more than an edge (world space).
// Whether the rectangles of two UI parts meet; `insetB` shrinks b's by that
// share of its size on every side first (its middle only).
bool Overlap(const Engine::Component& a, const Engine::Component& b, float insetB = 0.0f) {
    const auto box = [](const Engine::Component& c) {
        const auto corners = Engine::UI::RectTransform::Of(c.GetObject())->GetWorldCorners();
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const auto& p : corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return std::array<float, 4>{x0, y0, x1, y1};
    };
    const auto p = box(a);
    auto q = box(b);
    const float dx = (q[2] - q[0]) * insetB, dy = (q[3] - q[1]) * insetB;
    q = {q[0] + dx, q[1] + dy, q[2] - dx, q[3] - dy};
    constexpr float kEdge = 0.01f;
    return p[0] < q[2] - kEdge && q[0] < p[2] - kEdge && p[1] < q[3] - kEdge && q[1] < p[3] - kEdge;
}

TEST_F(HudScreen, ScoresShowFromTheScoringFlowOnWithWiderAndTallerSeats) {
    Deal(4, 1, 11);
    Frames(40);
    EXPECT_FALSE(hud->ShouldDisplayScoreForPlayerHud());
    const auto bottom = SeatRect(0).SizeDelta();
    const auto left = SeatRect(1).SizeDelta();
    auto* score = hud->container(0)->GetItem<Rummy::Table::RummyHUDPlayerScoreView>();
    ASSERT_NE(score, nullptr);
    EXPECT_FALSE(score->GetObject().IsActiveSelf());
    logic->isRunningRummyScoringFlow = true;
    Relayout();
    EXPECT_TRUE(hud->ShouldDisplayScoreForPlayerHud());
    EXPECT_TRUE(score->GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(SeatRect(0).SizeDelta().x, bottom.x * 2);
    EXPECT_FLOAT_EQ(SeatRect(0).SizeDelta().y, bottom.y);
    EXPECT_FLOAT_EQ(SeatRect(1).SizeDelta().x, left.x);
    // A side seat is two avatars tall and the name between them.
    const float depth = RummyHUDManager::AvatarNameDepth(*hud->container(1));
    EXPECT_GT(depth, 0.1f);
    EXPECT_FLOAT_EQ(SeatRect(1).SizeDelta().y, left.y * (2 + depth));
    // Bottom: avatar left, score right; side: avatar above, score below.
    auto* avatar = hud->container(0)->GetItem<Rummy::Table::RummyHUDAvatarView>();
    EXPECT_LT(Engine::UI::RectTransform::Of(avatar->GetObject())->AnchoredPosition().x, 0);
    auto* sideAvatar = hud->container(1)->GetItem<Rummy::Table::RummyHUDAvatarView>();
    EXPECT_GT(Engine::UI::RectTransform::Of(sideAvatar->GetObject())->AnchoredPosition().y, 0);
    // On every seat the score and the name never meet, and the rank covers
    // neither the face (the picture's middle) nor the name, and stays inside
    // the avatar (out of its frame and of the header over a top seat).
    for (int seat = 0; seat < 4; ++seat) {
        auto* c = hud->container(seat);
        const auto* view = c->GetItem<Rummy::Table::RummyHUDAvatarView>();
        const auto* name = view->avatarName.Get();
        const auto* total = c->GetItem<Rummy::Table::RummyHUDPlayerScoreView>()->text.Get();
        const auto& rank = *view->avatarRanking.Get();
        EXPECT_FALSE(Overlap(*name, *total)) << "seat " << seat;
        EXPECT_FALSE(Overlap(rank, *view->avatar.Get(), 0.25f)) << "seat " << seat;
        EXPECT_FALSE(Overlap(rank, *name)) << "seat " << seat;
        const auto inside = Engine::UI::RectTransform::Of(rank.GetObject())->GetWorldCorners();
        const auto item = Engine::UI::RectTransform::Of(view->GetObject())->GetWorldCorners();
        EXPECT_GE(inside[0].y, item[0].y - 0.01f) << "seat " << seat;
        EXPECT_LE(inside[2].y, item[2].y + 0.01f) << "seat " << seat;
        EXPECT_LE(inside[2].x, item[2].x + 0.01f) << "seat " << seat;
    }
    // The score label shows the model's total with digit grouping.
    logic->activeGameModel().GetPlayerScore(0).totalScore = 1250;
    hud->RefreshPlayerScores();
    EXPECT_EQ(score->text->GetText(), "1,250");
    logic->isRunningRummyScoringFlow = false;
}

TEST_F(HudScreen, LeftHandedUsersGetTheSortAndUndoPanelsMirrored) {
    Deal(2, 1, 11);
    Frames(40);
    auto x = [](auto* control) {
        return Engine::UI::RectTransform::Of(control->embeddedLayouts[0]->GetObject())
            ->AnchoredPosition()
            .x;
    };
    const float sort = x(hud->sortPanel.Get()), undo = x(hud->undoPanel.Get());
    const float goOut = x(hud->goOutButton.Get());
    EXPECT_LT(sort, 0);
    EXPECT_GT(undo, 0);
    hud->isLeftHanded = true;
    hud->PositionSortAndUndoPanel();
    EXPECT_FLOAT_EQ(x(hud->sortPanel.Get()), -sort);
    EXPECT_FLOAT_EQ(x(hud->undoPanel.Get()), -undo);
    // The go-out button keeps its place by the piles, which do not move.
    EXPECT_FLOAT_EQ(x(hud->goOutButton.Get()), goOut);
}

TEST_F(HudScreen, HidingTheInGameHUDTakesDownTheBubblesAndTheHintButShowingDoesNot) {
    Deal(2, 1, 11);
    Frames(40);
    int bubbleHides = 0, hintCancels = 0;
    hud->hideAllBubbles = [&] { ++bubbleHides; };
    hud->cancelHintUI = [&] { ++hintCancels; };
    hud->SetVisibilityOfInGameplayHUDs(true, false);
    EXPECT_EQ(bubbleHides + hintCancels, 0);
    hud->SetVisibilityOfInGameplayHUDs(false, false);
    EXPECT_EQ(bubbleHides, 1);
    EXPECT_EQ(hintCancels, 1);
}

TEST_F(HudScreen, TheHintBannerTakesItsWidthFromTheToolbarWhenThereIsOne) {
    Deal(2, 1, 11);
    Frames(40);
    const float ratio = positioner().Lerp(positioner().playfieldParameters().hintBannerWidthRatio);
    const float scale = hud->canvas->ScaleFactor() > 0 ? hud->canvas->ScaleFactor() : 1.0f;
    hud->PositionHintBanner();
    ASSERT_TRUE(hud->HintBannerSize());
    const float canvasWide = hud->HintBannerSize()->x;
    EXPECT_NEAR(canvasWide, ratio * hud->canvas->PixelSize().x / scale, 0.01f);
    // The toolbar's width in screen pixels; none reported keeps the canvas.
    for (const float toolbar : {640.0f, 0.0f}) {
        hud->toolbarWidth = [toolbar] { return toolbar; };
        hud->PositionHintBanner();
        EXPECT_NEAR(hud->HintBannerSize()->x, toolbar > 0 ? ratio * toolbar / scale : canvasWide,
                    0.01f);
    }
}

TEST_F(HudScreen, TheReplyBubbleGoesToThePersonsSeatShiftedByTheLayoutOffset) {
    Deal(2, 1, 11);
    Frames(40);
    Engine::Vector3 seatAt;
    Engine::Vector2 offset{-1, -1};
    hud->placeReplyBubble = [&](Engine::Vector3 seat, Engine::Vector2 shift) {
        seatAt = seat;
        offset = shift;
    };
    Relayout();
    EXPECT_EQ(seatAt, hud->container(0)->GetTransform().Position());
    const auto& p = positioner().playfieldParameters();
    const float unit = hud->ConvertPlayfieldScalarToUISpace(positioner().cardRect.height);
    EXPECT_NEAR(offset.x, positioner().Lerp(p.replyBubbleOffsetX) * unit, 1e-3f);
    EXPECT_NEAR(offset.y, positioner().Lerp(p.replyBubbleOffsetY) * unit, 1e-3f);
    // Beside the seat, towards the piles (above it the melds land).
    EXPECT_GT(offset.x, 0);
}

TEST_F(HudScreen, TheEmoteMenuDimsAndBlocksTheTableControlsUntilItCloses) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* stock = table->drawStack();
    auto* discard = table->discardStack();
    hud->OnEmoteMenuShown();
    EXPECT_TRUE(hud->AreGameplayControlsBlockedByBanterUI());
    EXPECT_FALSE(hud->sortPanel->embeddedLayouts[0]->sortButton->Interactable());
    EXPECT_FALSE(hud->undoPanel->embeddedLayouts[0]->undoButton->Interactable());
    EXPECT_FLOAT_EQ(hud->deckCanvasGroup->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(hud->drawCounter->embeddedLayouts[0]->text->GetColor().a, 0.5f);
    EXPECT_FALSE(hud->container(0)->GetObject().IsActiveSelf());
    for (auto* pile : {static_cast<KVT::Common::KVTCardStack*>(stock),
                       static_cast<KVT::Common::KVTCardStack*>(discard)}) {
        for (int i = 0; i < pile->Count(); ++i) {
            const bool top = i == pile->Count() - 1;
            EXPECT_EQ(pile->Item(i)->GetVisibility(), top) << i;
            EXPECT_FLOAT_EQ(pile->Item(i)->GetLeftVertexColor().a, 0.5f);
        }
    }
    // A card taken from a pile meanwhile is not left faded.
    auto* taken = stock->GetTopCard();
    ASSERT_TRUE(stock->RemoveAlways(taken, true));
    hud->RefreshDrawAndDiscardPileBanterBlockedCards(taken);
    EXPECT_FLOAT_EQ(taken->GetLeftVertexColor().a, 1.0f);
    EXPECT_TRUE(stock->GetTopCard()->GetVisibility());
    EXPECT_FALSE(stock->GetCardFromTop(1)->GetVisibility());
    ASSERT_TRUE(stock->AddAlways(taken, true));
    hud->OnEmoteMenuHid();
    EXPECT_TRUE(hud->sortPanel->embeddedLayouts[0]->sortButton->Interactable());
    EXPECT_FLOAT_EQ(hud->deckCanvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(hud->container(0)->GetObject().IsActiveSelf());
    EXPECT_TRUE(stock->GetCardFromTop(1)->GetVisibility());
    EXPECT_FLOAT_EQ(stock->GetCardFromTop(1)->GetLeftVertexColor().a, 1.0f);
}

TEST_F(HudScreen, SortAndUndoIgnorePressesWhileBlockedAndSortFlipsTheSetting) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    std::vector<std::string> events;
    hud->logAnalyticsEvent = [&](const std::string& e) { events.push_back(e); };
    auto& settings = logic->userSettings();
    const bool before = settings.isSortingBySuit;
    hud->OnEmoteMenuShown();
    hud->OnSortButtonPressed();
    EXPECT_EQ(settings.isSortingBySuit, before);
    hud->OnEmoteMenuHid();
    hud->sortPanel->embeddedLayouts[0]->sortButton->onClick.Invoke();
    EXPECT_NE(settings.isSortingBySuit, before);
    EXPECT_EQ(events, std::vector<std::string>{"Sort_Setting_Playfield_Clicked"});
    logic->isRunningRummyScoringFlow = true;
    hud->OnSortButtonPressed();
    EXPECT_NE(settings.isSortingBySuit, before);
    logic->isRunningRummyScoringFlow = false;
}

TEST_F(HudScreen, TheGoOutButtonFollowsThePredictionAndHidesOnHideAll) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* button = hud->goOutButton.Get();
    // A prediction held: the button shows.
    logic->goOutInputs.inputs.emplace();
    logic->goOutInputs.inputs->push_back(nullptr);
    hud->SetGoOutButtonStatus(true);
    EXPECT_TRUE(button->GetObject().IsActiveSelf());
    EXPECT_TRUE(button->isAvailable);
    // Going out has started: a second press sends nothing.
    logic->goingOut = true;
    hud->OnGoOutButtonPressed();
    EXPECT_EQ(logic->goOutInputs.inputs->size(), 1u);
    logic->goingOut = false;
    // HideAll hides it even with a prediction, and forgets the prediction.
    hud->HideAll();
    EXPECT_FALSE(button->GetObject().IsActiveSelf());
    EXPECT_FALSE(logic->goOutInputs.CanGoOut());
    EXPECT_EQ(logic->goOutInputs.tableMoves, 0);
}

TEST_F(HudScreen, HighlightingASeatTwicePulsesOnceAndADealSwallowsTheGlow) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* seat = hud->container(1);
    auto* avatar = hud->GetAvatarHUDForPlayer(1);
    seat->SetHighlight(false, false);
    Frames(5);
    ASSERT_TRUE(seat->SetHighlight(true, true));
    EXPECT_FALSE(seat->SetHighlight(true, true));
    Frames(4);
    EXPECT_TRUE(seat->IsGlowShown());
    EXPECT_TRUE(avatar->IsPulsing());
    Frames(20);
    EXPECT_FALSE(avatar->IsPulsing());
    EXPECT_FLOAT_EQ(avatar->GetObject().GetTransform().LocalScale().x, 1.0f);
    // The glow's off state ends while the table deals: on, but no glow.
    seat->SetHighlight(false, false);
    seat->SetHighlight(true, false);
    logic->setGameState(KVT::Common::KVTGameLogic::State::Dealing);
    Frames(5);
    logic->setGameState(KVT::Common::KVTGameLogic::State::Normal);
    EXPECT_TRUE(seat->isHighlighting);
    EXPECT_FALSE(seat->IsGlowShown());
    EXPECT_FALSE(seat->SetHighlight(true, false));
}

TEST_F(HudScreen, TheEmoteButtonBecomesInteractableOnlyWhenTheSeatIsShownAgain) {
    Deal(2, 1, 11);
    Frames(40);
    auto* seat = hud->container(0);
    auto* button = seat->emoteMenuButton.Get();
    ASSERT_NE(button, nullptr);
    seat->SetEmoteMenuButtonInteractable(false);
    hud->OnEmoteMenuShown();
    seat->SetEmoteMenuButtonInteractable(true);
    EXPECT_FALSE(button->Interactable());
    hud->OnEmoteMenuHid();
    EXPECT_TRUE(button->Interactable());
}

TEST_F(HudScreen, TheStockCounterShowsTheCardsLeftOverTheStock) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* counter = hud->drawCounter.Get();
    EXPECT_TRUE(counter->GetObject().IsActiveSelf());
    EXPECT_EQ(counter->embeddedLayouts[0]->text->GetText(),
              std::to_string(table->drawStack()->Count()));
}

TEST_F(HudScreen, TheStockCounterLeavesWhenTheRoundsScoringEnds) {
    Rummy::Controller::RummyGameLogic& game = Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* counter = hud->drawCounter.Get();
    game.ScoreRound();
    EXPECT_TRUE(counter->GetObject().IsActiveSelf());  // through the scoring
    for (int i = 0; i < 10 && !game.gameWonPendingAnim; ++i) Frames(1);
    ASSERT_TRUE(game.gameWonPendingAnim);
    EXPECT_FALSE(counter->GetObject().IsActiveSelf());
}

TEST_F(HudScreen, ARefusedStockCardShakesTheCounterSidewaysAndPutsItBack) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* rect = Engine::UI::RectTransform::Of(hud->drawCounter->GetObject());
    ASSERT_NE(rect, nullptr);
    const Engine::Vector2 rest = rect->AnchoredPosition();
    hud->ShakeDrawCounter(2, 0.075f, 0.175f);
    Frames(1, 0.03f);
    EXPECT_GT(std::fabs(rect->AnchoredPosition().x - rest.x), 0.01f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, rest.y);
    // A second shake before the first ends starts again from the rest.
    hud->ShakeDrawCounter(2, 0.075f, 0.175f);
    Frames(10, 0.05f);
    EXPECT_NEAR(rect->AnchoredPosition().x, rest.x, 1e-3f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, rest.y);
}

TEST_F(HudScreen, TheIdleReminderRearmsOneTimerWhileThePersonWaits) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    const auto* timer = logic->appUserIdleTimer.get();
    ASSERT_NE(timer, nullptr);
    // Twenty seconds of waiting: two reminders, one timer.
    Frames(400, 0.05f);
    EXPECT_EQ(logic->appUserIdleTimer.get(), timer);
    EXPECT_EQ(timer->currentState(), KVT::Timer::KVTTimerBase::States::Running);
}

}  // namespace

namespace {

using namespace TableTest;

TEST_F(HudScreen, SpeechBubblesAndTheHintBannerFollowTheLayout) {
    Deal(4, 1, 11);
    Frames(40);
    std::array<Engine::Vector2, 4> bubbles{};
    int calls = 0;
    hud->onBubblePositionsChanged = [&](const auto& at) {
        bubbles = at;
        ++calls;
    };
    Relayout();
    ASSERT_GE(calls, 1);
    // The person's bubble above the seat; the top seat's beside it, over the
    // side of its hand; the side seats' towards the table.
    EXPECT_GT(bubbles[0].y, SeatRect(0).AnchoredPosition().y);
    EXPECT_LT(bubbles[2].x, SeatRect(2).AnchoredPosition().x);
    EXPECT_LT(std::fabs(bubbles[2].y - SeatRect(2).AnchoredPosition().y),
              SeatRect(2).SizeDelta().y);
    EXPECT_GT(bubbles[1].x, SeatRect(1).AnchoredPosition().x);
    EXPECT_LT(bubbles[3].x, SeatRect(3).AnchoredPosition().x);
    // A position without its offsets is named and stays at the origin.
    auto params = positioner().playfieldParameters();
    params.leftEmoteFixedOffsetY.entries.clear();
    Rummy::Table::RummyPlayfieldPortraitPositioner other(*table, params);
    other.cameraRect = positioner().cameraRect;
    other.cardRect = positioner().cardRect;
    KVT::Testing::LogCapture log;
    const auto at = hud->DetermineBubblePositions(other, {}, {10, 10});
    EXPECT_EQ(at[1], Engine::Vector2{});
    EXPECT_TRUE(log.Contains("Unrecognized emote bubble index \"1\""));
    // The hint banner stands beside the person's seat, on the side away
    // from the piles, below the melds' area.
    const auto banner = hud->GetHintBannerPosition();
    const auto pile =
        hud->ConvertFromPlayfieldToUISpace(table->discardStack()->GetTransform().Position());
    EXPECT_LT(banner.x, SeatRect(0).AnchoredPosition().x);
    EXPECT_LT(SeatRect(0).AnchoredPosition().x, pile.x);
    EXPECT_LT(std::fabs(banner.y - SeatRect(0).AnchoredPosition().y), SeatRect(0).SizeDelta().y);
    EXPECT_EQ(BannerRect(*hud).AnchoredPosition(), banner);
}

}  // namespace

namespace {

TEST(HudSeatTemplate, TheShippedSeatTemplateBuildsAWorkingSeat) {
    Engine::World world;
    Engine::UI::RegisterUiTypes(world);
    Rummy::Table::RegisterTableTypes(world);
    std::ifstream in(TableTest::AssetsFolder() + "/hud_seat.json");
    std::stringstream text;
    text << in.rdbuf();
    auto seatTemplate = Engine::ObjectTemplate::FromText(text.str(), "hud_seat.json");
    Engine::Object* seat = world.Instantiate(*seatTemplate);
    ASSERT_NE(seat, nullptr);
    auto* c = seat->Find<RummyHUDExpandableContainer>();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->ItemCount(), 2u);
    auto* avatar = c->GetItem<Rummy::Table::RummyHUDAvatarView>();
    auto* score = c->GetItem<Rummy::Table::RummyHUDPlayerScoreView>();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(score, nullptr);
    EXPECT_NE(avatar->timerText.Get(), nullptr);
    EXPECT_NE(score->text.Get(), nullptr);
    EXPECT_NE(c->rootAlphaLayer.Get(), nullptr);
    // Laid out as the HUD lays out a bottom seat with its score.
    Engine::UI::RectTransform::Of(*seat)->SetSizeDelta({200, 100});
    c->SetConfiguration(RummyHUDManager::MakeAvatarAndScoreContainerConfig(false));
    c->Refresh();
    EXPECT_EQ(Engine::UI::RectTransform::Of(avatar->GetObject())->AnchoredPosition(),
              (Engine::Vector2{-50, 0}));
    EXPECT_EQ(Engine::UI::RectTransform::Of(score->GetObject())->SizeDelta(),
              (Engine::Vector2{100, 100}));
    c->SetPlayerActive(true);
    c->SetHUDVisibility(true);
    EXPECT_TRUE(seat->IsActiveSelf());
    // A leagues participant's name shows under the picture; none hides it.
    auto* name = avatar->avatarName.Get();
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->GetObject().IsActiveSelf());
    avatar->SetAvatarNameValue("Coach Rosa");
    EXPECT_TRUE(name->GetObject().IsActiveSelf());
    EXPECT_EQ(name->GetText(), "Coach Rosa");
    avatar->SetAvatarNameValue("");
    EXPECT_FALSE(name->GetObject().IsActiveSelf());
}

}  // namespace

namespace {

using namespace TableTest;

// Online play awaited or not; no session is ever attached.
struct AwaitedOnline : TBX::Online::TBXIOnlineGameManager {
    bool IsOnlinePlayAvailable() const override { return true; }
    bool IsGameRoomActive() const override { return false; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override { return nullptr; }
    bool IsWaitingForOnlineGame() const override { return waiting; }
    bool waiting = true;
};

TEST_F(HudScreen, SeatPicturesUntintedAndSeatZeroShowsTheAppUsersOwnCopy) {
    auto picture = [](const char* name) {
        auto texture = std::make_shared<Engine::Texture>(4, 4, name);
        return Engine::Sprite::FromTexture(texture);
    };
    auto shown = [this](int seat) -> const Engine::Texture* {
        const auto& sprite = hud->GetAvatarHUDForPlayer(seat)->avatar->GetSprite();
        return sprite ? sprite->GetTexture().get() : nullptr;
    };
    // Without the asset-bundle manager every seat shows the given picture.
    const auto fox = picture("img_avatar_1003");
    hud->SetPlayerAvatar(0, fox);
    EXPECT_EQ(shown(0), fox.GetTexture().get());

    // The manager's bundle holds the person's own copy of that picture only.
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "game_table_hud_app_user_avatar";
    const fs::path bundle = root / "AssetBundles" / "Android" / "avatars_relaxed_classic.bundle";
    fs::create_directories(bundle);
    ASSERT_TRUE(Engine::Texture(6, 6).SavePng(bundle / "img_avatar_1003.png"));
    const fs::path before = KVT::Assets::KVTAssetBundleAssetLoader::StreamingAssetsPath();
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);
    {
        TBX::Assets::TBXAssetBundleAssetManager bundles;
        auto own = bundles.GetOrCreateSpriteByName("img_avatar_1003", "AVATAR_APP_USER", false);
        ASSERT_TRUE(own);
        hud->SetPlayerAvatar(0, fox);
        EXPECT_EQ(shown(0), own->GetTexture().get());
        EXPECT_EQ(shown(0)->Width(), 6);
        // Other seats are never looked up.
        hud->SetPlayerAvatar(1, fox);
        EXPECT_EQ(shown(1), fox.GetTexture().get());
        // While an online game is awaited the person's seat keeps what it is given.
        {
            AwaitedOnline online;
            hud->SetPlayerAvatar(0, fox);
            EXPECT_EQ(shown(0), fox.GetTexture().get());
            online.waiting = false;
            hud->SetPlayerAvatar(0, fox);
            EXPECT_EQ(shown(0), own->GetTexture().get());
        }
        // A picture the bundle does not hold (a composed avatar, a photo) is
        // shown as given.
        const auto composed = picture("avatar");
        hud->SetPlayerAvatar(0, composed);
        EXPECT_EQ(shown(0), composed.GetTexture().get());
    }
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(before);
    fs::remove_all(root);

    // A picture is drawn untinted; the placeholder colour returns without one.
    auto& image = *hud->GetAvatarHUDForPlayer(1)->avatar;
    hud->SetPlayerAvatar(1, std::nullopt);
    const Engine::Color placeholder = image.GetColor();
    hud->SetPlayerAvatar(1, fox);
    EXPECT_EQ(image.GetColor(), Engine::Color::White());
    hud->SetPlayerAvatar(1, std::nullopt);
    EXPECT_EQ(image.GetColor(), placeholder);
    EXPECT_NE(placeholder, Engine::Color::White());
}

TEST_F(HudScreen, ALeaguesSeatShowsItsParticipantsPictureByName) {
    auto picture = [](const char* name) {
        return Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(4, 4, name));
    };
    auto shown = [this](int seat) -> std::string {
        const auto& sprite = hud->GetAvatarHUDForPlayer(seat)->avatar->GetSprite();
        return sprite && sprite->GetTexture() ? sprite->GetTexture()->Name() : "none";
    };
    hud->SetPlayerAvatar(2, picture("bot_bear"));
    hud->SetPlayerAvatarPicture(2, "league_avatar_2");  // no lookup yet
    EXPECT_EQ(shown(2), "bot_bear");
    hud->avatarSpriteByName = [&](const std::string& name) -> std::optional<Engine::Sprite> {
        if (name != "league_avatar_2") return std::nullopt;
        return picture("league_avatar_2");
    };
    hud->SetPlayerAvatarPicture(2, "league_avatar_2");
    EXPECT_EQ(shown(2), "league_avatar_2");
    // A name the lookup does not know, or none, keeps the picture.
    hud->SetPlayerAvatarPicture(2, "league_avatar_9");
    hud->SetPlayerAvatarPicture(2, "");
    EXPECT_EQ(shown(2), "league_avatar_2");
}

// The online waiting text as online play would give it.
struct WaitingLabel : TBX::Online::TBXOnlineTextAnimatedMultipleLineUI {
    bool visible = false;
    std::vector<std::string> lines;
    int animations = 0;
    void SetVisible(bool v) override { visible = v; }
    void SetLines(const std::vector<std::string>& l) override { lines = l; }
    void Animate() override { ++animations; }
};

// Matchmaking: the label's two lines, the avatars refreshed and the toolbar's
// deal buttons shown once, then a cycle every 0.15 s that animates the label
// and gives seats 1 to 3 temporary avatars until it stops, when the real
// avatars come back; the round wait cycles the label alone. Stopped, nothing
// runs on.
TEST_F(HudScreen, OnlineWaitingCyclesUntilStopped) {
    using KVT::Content::KVTLocalization;
    using Game = KVT::Content::LocKey::Game;
    WaitingLabel label;
    hud->onlineMatchmakingLabel = &label;
    int refreshes = 0, toolbar = 0;
    std::vector<int> temporary;
    hud->updateAllAvatars = [&] { ++refreshes; };
    hud->showDealBasedToolbarButtons = [&] { ++toolbar; };
    hud->setTemporaryOnlineAvatar = [&](int seat) { temporary.push_back(seat); };

    hud->StartOnlineMatchmakingWaitingForPlayer();
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.lines,
              (std::vector<std::string>{
                  KVTLocalization::GetTranslatedValue(Game::ONLINE_WAITING_MATCHMAKING_LINE_1),
                  KVTLocalization::GetTranslatedValue(Game::ONLINE_WAITING_MATCHMAKING_LINE_2)}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(toolbar, 1);
    EXPECT_EQ(temporary, (std::vector<int>{1, 2, 3}));
    Frames(20, 0.05f);  // 1 s: several more cycles
    EXPECT_GE(label.animations, 4);
    EXPECT_EQ(temporary.size(), 3u * static_cast<std::size_t>(label.animations));
    EXPECT_EQ(refreshes, 1);
    hud->StopAllOnlineMatchmakingUI();
    EXPECT_FALSE(label.visible);
    EXPECT_EQ(hud->matchmakingAvatarSpinner(), nullptr);
    EXPECT_EQ(refreshes, 2) << "the real avatars again";
    const int animations = label.animations;
    Frames(10, 0.05f);
    EXPECT_EQ(label.animations, animations);

    hud->StartOnlineWaitingForNextRoundUI();
    EXPECT_EQ(label.lines[0],
              KVTLocalization::GetTranslatedValue(Game::ONLINE_WAITING_PLAYFIELD_LINE_1));
    Frames(20, 0.05f);
    EXPECT_GE(label.animations, animations + 4);
    hud->StopOnlineRoundWaitingForPlayer();
    EXPECT_EQ(hud->roundWaitingSpinner(), nullptr);
    const int afterRound = label.animations;
    Frames(10, 0.05f);
    EXPECT_EQ(label.animations, afterRound);
    EXPECT_EQ(temporary.size(), 3u * static_cast<std::size_t>(animations));
    hud->onlineMatchmakingLabel = nullptr;
}

}  // namespace

namespace {

using namespace TableTest;
using Actions = Rummy::Table::RummyCardActionButtonView::CardActions;

TEST_F(HudScreen, CardActionButtonsComeFromTheTemplatesItIsGiven) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    const std::vector<Rummy::Model::RummyCard> cards;
    const auto shown = [&](Actions action) -> std::string {
        auto* button = hud->ShowCardActionButton(action, 0, cards, nullptr, false);
        return button ? button->GetObject().Name() : "none";
    };
    // Given the other way round, each kind of button comes from the other.
    ASSERT_TRUE(hud->UseCardActionButtonTemplates("table/hud/RummyMeldActionButton",
                                                  "table/hud/RummyCardActionButton"));
    EXPECT_EQ(shown(Actions::Discard), "MeldActionButton");
    EXPECT_EQ(shown(Actions::Meld), "CardActionButton");
    EXPECT_EQ(hud->activeQuickButtons().front()->GetObject().Parent(),
              hud->cardButtonsContainer.Get());
    hud->HideCardActionButton();
    // An unreadable template leaves no buttons rather than half of them.
    for (const auto& [plain, meld] :
         {std::pair{"table/hud/Missing", "table/hud/RummyMeldActionButton"},
          std::pair{"table/hud/RummyCardActionButton", ""}}) {
        EXPECT_FALSE(hud->UseCardActionButtonTemplates(plain, meld)) << plain << " " << meld;
        EXPECT_EQ(shown(Actions::Discard), "none");
        EXPECT_EQ(shown(Actions::Meld), "none");
        EXPECT_TRUE(hud->activeQuickButtons().empty());
    }
}

TEST_F(HudScreen, LayOffAndSwapTagsMarkTheirCardUntilTheButtonsAreHidden) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* deck = dynamic_cast<Rummy::Table::RummyDeck*>(table->deck());
    ASSERT_NE(deck, nullptr);
    KVT::Common::KVTCard& first = *table->handStack(0)->Item(0);
    KVT::Common::KVTCard& second = *table->handStack(0)->Item(1);
    EXPECT_FALSE(hud->ShowCardTag(first, Actions::Discard));
    EXPECT_FALSE(hud->ShowCardTag(first, Actions::Meld));
    EXPECT_EQ(deck->TagViewCount(), 0u);
    ASSERT_TRUE(hud->ShowCardTag(first, Actions::Layoff));
    ASSERT_TRUE(hud->ShowCardTag(second, Actions::Swap));
    auto* layoff = deck->GetTagViewForCard(first);
    auto* swap = deck->GetTagViewForCard(second);
    ASSERT_NE(layoff, nullptr);
    EXPECT_EQ(deck->TagViewCount(), 2u) << "one tag per card, made once";
    EXPECT_TRUE(layoff->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(layoff->GetObject().Parent(), &first.GetObject());
    EXPECT_TRUE(layoff->layoffView->GetObject().IsActiveSelf());
    EXPECT_FALSE(layoff->swapView->GetObject().IsActiveSelf());
    EXPECT_EQ(layoff->backgroundView->SharedMaterial(), layoff->layoffMaterial);
    EXPECT_FALSE(swap->layoffView->GetObject().IsActiveSelf());
    EXPECT_TRUE(swap->swapView->GetObject().IsActiveSelf());
    EXPECT_EQ(swap->backgroundView->SharedMaterial(), swap->swapMaterial);
    // The same card asked again turns its tag to the other kind.
    ASSERT_TRUE(hud->ShowCardTag(first, Actions::Swap));
    EXPECT_TRUE(layoff->swapView->GetObject().IsActiveSelf());
    EXPECT_EQ(deck->TagViewCount(), 2u);
    hud->HideCardActionButton();
    EXPECT_EQ(deck->TagViewCount(), 0u);
    EXPECT_TRUE(layoff->GetObject().IsDestroyPending());
    EXPECT_TRUE(swap->GetObject().IsDestroyPending());
    // A later tag is a new one.
    ASSERT_TRUE(hud->ShowCardTag(first, Actions::Layoff));
    EXPECT_NE(deck->GetTagViewForCard(first), layoff);
}

}  // namespace

namespace {

using namespace TableTest;

TEST_F(HudScreen, TheMeldAreaRectangleCoversTheMeldGridAfterEveryLayout) {
    Deal(2, 1, 11);
    Frames(5);
    auto* area = hud->meldTableBackground.Get();
    ASSERT_NE(area, nullptr);
    auto contains = [&](Engine::Vector3 world) {
        const auto* r = Engine::UI::RectTransform::Of(*area);
        const Engine::Vector2 p = hud->ConvertFromPlayfieldToUISpace(world);
        const Engine::Vector2 c = r->AnchoredPosition(), half = r->SizeDelta() * 0.5f;
        return p.x >= c.x - half.x && p.x <= c.x + half.x && p.y >= c.y - half.y &&
               p.y <= c.y + half.y;
    };
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        world->GetScreen().SetSize(w, h);
        Relayout();
        EXPECT_TRUE(area->IsActiveSelf());
        EXPECT_TRUE(contains(table->meldStack(0)->GetTransform().Position())) << w << "x" << h;
        EXPECT_FALSE(contains(table->handStack(0)->GetTransform().Position())) << w << "x" << h;
    }
}

}  // namespace

namespace {

using namespace TableTest;

TEST_F(HudScreen, TheHintLabelDrawsTheSuitsItsTextsName) {
    ASSERT_NE(hud->hintTextSpriteAsset, nullptr);
    EXPECT_EQ(services->sprites, hud->hintTextSpriteAsset.get());
    const char* asset = Rummy::Table::RummyHUDManager::HINT_TEXT_SPRITE_ASSET;
    for (const char* suit : {"Spades", "Diamonds", "Clubs", "Hearts"}) {
        const Engine::Sprite* sprite = hud->hintTextSpriteAsset->FindTextSprite(asset, suit, -1);
        ASSERT_NE(sprite, nullptr) << suit;
        const auto& t = *sprite->GetTexture();
        const bool red = std::string(suit) == "Hearts" || std::string(suit) == "Diamonds";
        const Engine::Color32 middle = t.GetPixel(t.Width() / 2, t.Height() / 2);
        EXPECT_EQ(middle.a, 255) << suit;
        EXPECT_EQ(middle.r > 150, red) << suit;
        EXPECT_EQ(t.GetPixel(0, 0).a, 0) << suit << ": clear around the shape";
    }
    // Every layout's label of the hints banner names them.
    ASSERT_FALSE(hud->hintBanner->GetInstancedLayouts().empty());
    for (const auto* element : hud->hintBanner->GetInstancedLayouts()) {
        const auto* label = element->hintLabel.Get();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->SpriteAsset(), asset);
    }
}

// The hints name a card's suit by the table's outlined suit label (two
// colours, or the four-colour deck's): the hint label draws it as a picture.
TEST_F(HudScreen, TheHintLabelDrawsTheOutlinedSuitLabelsOfTheHintTexts) {
    ASSERT_FALSE(hud->hintBanner->GetInstancedLayouts().empty());
    Engine::UI::Label* label = hud->hintBanner->GetInstancedLayouts().front()->hintLabel.Get();
    ASSERT_NE(label, nullptr);
    using Suit = KVT::Common::KVTCard::Suit;
    for (const Suit suit : {Suit::Spades, Suit::Diamonds, Suit::Clubs, Suit::Hearts}) {
        for (const char* set : {"FontSuits2Color", "FontSuits4Color"}) {
            const std::string name = KVT::Card::GetCardSuitTMPSpriteName(suit);
            SCOPED_TRACE(std::string(set) + " " + name);
            label->SetText("Take the J<sprite=\"" + std::string(set) + "\" name=\"" + name + "\">");
            int pictures = 0;
            for (const auto& glyph : label->Layout().Glyphs()) pictures += glyph.sprite ? 1 : 0;
            EXPECT_EQ(pictures, 1);
        }
    }
    // The four-colour set keeps the deck's colours: blue diamonds, green clubs.
    const auto middle = [&](const char* set, const char* name) {
        const Engine::Sprite* sprite = hud->hintTextSpriteAsset->FindTextSprite(set, name, -1);
        EXPECT_NE(sprite, nullptr) << set << " " << name;
        if (sprite == nullptr) return Engine::Color32();
        const auto& t = *sprite->GetTexture();
        return t.GetPixel(t.Width() / 2, t.Height() / 2);
    };
    const Engine::Color32 diamonds = middle("FontSuits4Color", "Diamonds");
    EXPECT_GT(diamonds.b, diamonds.r);
    const Engine::Color32 clubs = middle("FontSuits4Color", "Clubs");
    EXPECT_GT(clubs.g, clubs.r);
    const Engine::Color32 twoColourDiamonds = middle("FontSuits2Color", "Diamonds");
    EXPECT_GT(twoColourDiamonds.r, twoColourDiamonds.b);
}

}  // namespace

namespace {

using namespace TableTest;

// Corners of a UI rectangle as (left, bottom, right, top) in the HUD's units.
Engine::Vector4 Span(Engine::Vector2 centre, Engine::Vector2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
            centre.y + size.y / 2};
}

bool Overlap(Engine::Vector4 a, Engine::Vector4 b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

// A hint shown as the hint view shows it: the label's text, the banner
// active and placed.
Engine::UI::Label& ShowHint(Rummy::Table::RummyHUDManager& hud, Engine::World& world,
                            const std::string& text) {
    auto* banner = hud.hintBanner.Get();
    auto& label = *banner->currentlyDisplayedElement->hintLabel;
    banner->SetHintText(text);
    banner->GetObject().SetActive(true);
    hud.PositionHintBanner();
    world.RunFrame(0.05);
    return label;
}

TEST_F(HudScreen, AHintStaysInsideItsBannerBelowTheTopSeatsCardsAndSeat) {
    const char* texts[] = {
        "Take this card to complete a run of <sprite name=\"Clubs\">!",
        "An opponent has one card left! Discard your highest card to lose fewer points.",
        "You can't discard the card you just took from the discard pile."};
    // The shipped layout, then one whose banner place over the pile reaches
    // the top seat (as on the app's table, squeezed between its bars).
    for (const float offsetY : {0.0f, 2.3f}) {
        SCOPED_TRACE(offsetY);
        if (offsetY > 0) {
            std::string error;
            auto set = Rummy::Table::RummyPlayfieldParameterSet::LoadFolder(AssetsFolder(), &error);
            ASSERT_TRUE(set) << error;
            set->phoneLandscape.hintBannerOffsetY =
                KVT::Playfield::KVTAspectRatioLerpedValue({{1.0f, offsetY}});
            table->SetParameters(std::move(*set), false);
            table->DoFirstUpdate();
        }
        Deal(4, 1, 11);
        Frames(40);
        Relayout();
        const int top = 2;
        ASSERT_EQ(hud->SeatPosition(top), Rummy::Controller::PlayerPosition::Top);
        const auto* hand = table->handStack(top);
        ASSERT_GT(hand->Count(), 0);
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            Engine::UI::Label& label = ShowHint(*hud, *world, text);
            const auto& placed = BannerRect(*hud);
            EXPECT_EQ(placed.AnchoredPosition(), hud->GetHintBannerPosition());
            // The strip is centred on its element.
            const auto& banner = StripRect(*hud);
            EXPECT_EQ(banner.AnchoredPosition(), Engine::Vector2{});
            const auto area = Span(placed.AnchoredPosition(), banner.SizeDelta());
            // Every line of the text lies within the banner, in the label's
            // own units (the label fills the banner, centred on it).
            const auto ink = label.TextBounds();
            EXPECT_GT(label.LineCount(), 0);
            EXPECT_GE(ink.x, -banner.SizeDelta().x / 2);
            EXPECT_LE(ink.XMax(), banner.SizeDelta().x / 2);
            EXPECT_GE(ink.y, -banner.SizeDelta().y / 2);
            EXPECT_LE(ink.YMax(), banner.SizeDelta().y / 2);
            // Neither the top seat's cards nor its seat lie under the banner.
            for (int i = 0; i < hand->Count(); ++i) {
                const Engine::Rect r = hand->Item(i)->GetHitRect();
                const auto low = hud->ConvertFromPlayfieldToUISpace({r.x, r.y, 0});
                const auto high = hud->ConvertFromPlayfieldToUISpace({r.XMax(), r.YMax(), 0});
                EXPECT_FALSE(Overlap(area, {low.x, low.y, high.x, high.y})) << "card " << i;
            }
            EXPECT_FALSE(
                Overlap(area, Span(SeatRect(top).AnchoredPosition(), SeatRect(top).SizeDelta())));
            // Nor the discard pile.
            const Engine::Rect pile = table->discardStack()->GetTopCard()->GetHitRect();
            const auto low = hud->ConvertFromPlayfieldToUISpace({pile.x, pile.y, 0});
            const auto high = hud->ConvertFromPlayfieldToUISpace({pile.XMax(), pile.YMax(), 0});
            EXPECT_FALSE(Overlap(area, {low.x, low.y, high.x, high.y}));
        }
    }
}

}  // namespace
