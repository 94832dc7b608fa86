/*
 * Checks the deck, the playfield and the coordinate helpers on a table from the shared fixture. A
 * test builds a Table, loads a deck, layouts or a screen size, performs one operation after
 * another and reads back cards, stacks, rectangles or the log. Where a TestUI is declared, it
 * supplies insets, orientation, canvas and fade material just by existing; it is never passed on,
 * and changed values are picked up by the next call.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/base/KVTCoordinatesUtil.h"
#include "game/base/KVTTableMoves.h"
#include "game/base/services/KVTIUIManager.h"
#include "game/base/tests/TableFixture.h"

using namespace TableTest;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Rank = KVTCard::Rank;
using Suit = KVTCard::Suit;

TEST(Deck, BuildsInSuitThenRankOrderOnce) {
    Table t;
    KVTDeck& deck = *t.playfield->deck();
    deck.Init(&t.loader);
    static constexpr std::array<Suit, 2> twoSuits = {Suit::Hearts, Suit::Spades};
    deck.RebuildDeck(twoSuits);
    // Two suits of 13, in the order of the array: hearts fill 0 to 12 and spades 13 to 25.
    ASSERT_EQ(deck.myCards().size(), 26u);
    EXPECT_EQ(deck.myCards()[0]->GetObject().Name(), "Card_Ace_Of_Hearts");
    EXPECT_EQ(deck.myCards()[25]->GetObject().Name(), "Card_King_Of_Spades");
    EXPECT_EQ(deck.myCards()[0]->GetObject().Tag(), "Card");
    EXPECT_NE(deck.myCards()[0]->cardComponents.renderer(), nullptr);
    // Kept to compare identity: a second build from the same array must leave this very object in
    // place.
    KVTCard* first = deck.myCards()[0];
    deck.RebuildDeck(twoSuits);
    EXPECT_EQ(deck.myCards()[0], first) << "the same array builds nothing";

    deck.RebuildDeck(Table::standardSuits);
    ASSERT_EQ(deck.myCards().size(), 52u);
    // If the first build had been left behind, there would be 26 + 52 = 78 children.
    EXPECT_EQ(deck.GetObject().ChildCount(), 52u) << "the cards of the earlier build are gone";
    for (int i = 0; i < 52; ++i) {
        const KVTCard* c = deck.myCards()[i];
        EXPECT_EQ(KVTDeck::GetCardIndexForStandardDeck(c->rank, c->suit), i);
    }
    // Rank and suit count from 1 here, so the index is (3 - 1) * 13 + (12 - 1) = 37.
    EXPECT_EQ(deck.GetCard(12, 3), deck.myCards()[37]);
    TableDeal seeded(&deck);
    seeded.CreateRandomShuffle(1);
    // Pins the shuffle for a fixed seed. A change to the generator, to the number or order of its
    // draws, or to the encoding shows up here, and would also change which deal a seed stands for.
    EXPECT_EQ(seeded.GetEncodedDealOrder().substr(0, 16), "3471J354926353K2");

    // Re-suiting keeps the card objects and renames them.
    static constexpr std::array<Suit, 4> reversed = {Suit::Hearts, Suit::Clubs, Suit::Diamonds,
                                                     Suit::Spades};
    KVTCard* zero = deck.myCards()[0];
    deck.RepurposeCardsInTheDeckToNewSuits(reversed);
    EXPECT_EQ(deck.myCards()[0], zero);
    // The first 13 cards take the first suit of the new array, and the rank stays.
    EXPECT_EQ(zero->suit, Suit::Hearts);
    EXPECT_EQ(zero->GetObject().Name(), "Card_Ace_Of_Hearts");

    KVTDeck& empty = t.world.CreateObject("Empty").Add<KVTDeck>();
    // With no cards to change, the call logs a message and returns.
    empty.RepurposeCardsInTheDeckToNewSuits(reversed);
    EXPECT_NE(t.log.All().find("RepurposeCardsInTheDeckToNewSuit called without any cards"),
              std::string::npos);
}

TEST(Deck, ModelDeckAndWorkingCopy) {
    Table t;
    KVTDeck& deck = *t.playfield->deck();
    deck.Init(&t.loader);
    static constexpr std::array<Suit, 3> noHearts = {Suit::Spades, Suit::Diamonds, Suit::Clubs};
    deck.RebuildDeck(noHearts);
    const auto model = deck.GetModelDeck();
    // The model has 52 slots even though this deck has 39 cards. Slots go by 13 to a suit, so the
    // aces are at 0, 13 and 39, and a suit the deck lacks leaves null, which callers must expect.
    ASSERT_EQ(model.size(), 52u);
    EXPECT_EQ(model[0], deck.GetCard(Rank::Ace, Suit::Spades));
    EXPECT_EQ(model[13], deck.GetCard(Rank::Ace, Suit::Diamonds));
    EXPECT_EQ(model[39], nullptr) << "no ace left for hearts";

    // Refills the working copy. The lookups below take cards out of it, so their order matters.
    deck.ResetInitializingCardMapping();
    // Asked for spades, it gives the two of clubs: the other suit of the same colour, not the suit
    // named.
    EXPECT_EQ(deck.GetCardFromInitializingCardMappingWithSameSuitColor(Suit::Spades, Rank::Two),
              deck.GetCard(Rank::Two, Suit::Clubs));
    EXPECT_EQ(deck.GetCardFromInitializingCardMappingWithSameSuitColor(Suit::Spades, Rank::Two),
              nullptr)
        << "each card is taken once";
    // Total is not a suit of any card, so nothing matches and nothing is taken.
    EXPECT_EQ(deck.GetCardFromInitializingCardMappingWithSameSuitColor(Suit::Total, Rank::Two),
              nullptr);
    // The two of clubs has gone, but the two of spades was never handed out above and is still
    // available.
    EXPECT_EQ(deck.GetCardFromInitializingCardMappingByRank(Rank::Two),
              deck.GetCard(Rank::Two, Suit::Spades));

    // The deal reads the deck through its order.
    TableDeal deal(&deck);
    deal.CreateRandomShuffle(9);
    // Three suits of 13.
    ASSERT_EQ(deal.cardOrderList.size(), 39u);
    EXPECT_EQ(deal.GetCard(0)->GetRank(), deal.cardOrderList[0].rank);
}

TEST(Playfield, CameraAndRectanglesFollowTheScreen) {
    Table t(1080, 1920);
    TestUI ui;
    t.playfield->UpdatePlayfield();
    // The orthographic size is half the visible height, 1920 / 2, so one world unit is one pixel
    // and the rectangle is centred on the origin.
    EXPECT_EQ(t.game->camera->OrthographicSize(), 960.0f);
    EXPECT_EQ(t.playfield->GetCameraRect(), Rect(-540, -960, 1080, 1920));
    EXPECT_GE(t.game->supportCameraCalls, 1);

    ui.left = 10, ui.right = 20, ui.bottom = 100, ui.top = 200;
    // The insets come off the camera's rectangle: left -540 + 10, bottom -960 + 100, width 1080 -
    // 30, height 1920 - 300. No UpdatePlayfield is needed after the insets change.
    EXPECT_EQ(t.playfield->GetPlayfieldRect(), Rect(-530, -860, 1050, 1620));
    auto* p = t.playfield->positioner();
    p->cardRect = Rect(0, 0, 200, 300);
    // This is 225 below the camera's bottom edge at -960, so a centred card 300 high has its upper
    // edge at -1035, out of view.
    EXPECT_EQ(p->GetDealStartingPosition(), Vector3(0, -1185, 0));
    // The middle of the playfield: its bottom at -860 plus half of its height of 1620.
    EXPECT_EQ(p->GetToolbarToggleWorldYPosition(), -860.0f + 810.0f);

    p->cameraRect = Rect(-1024, -768, 2048, 1536);
    ui.landscape = true;
    // Landscape lowers the rectangle by 150 and keeps its size; portrait returns it unchanged.
    EXPECT_EQ(p->ModifyPlayfieldRectForQuickWinningAnimation(Rect(0, 0, 10, 10)),
              Rect(0, -150, 10, 10));
    ui.landscape = false;
    EXPECT_EQ(p->ModifyPlayfieldRectForQuickWinningAnimation(Rect(0, 0, 10, 10)),
              Rect(0, 0, 10, 10));

    struct Align {
        int w, h;
        float in, out;
    };
    // The result depends on the current screen, so the size has to be set before the call: 12.7
    // goes down to 12 on the first screen and up to 13 on the second.
    for (const Align a : {Align{640, 1136, 12.7f, 12}, Align{720, 1280, 12.7f, 13}}) {
        t.world.GetScreen().SetSize(a.w, a.h);
        EXPECT_EQ(KVTPlayfieldPositioner::GetPixelAlignedCoord(a.in), a.out) << a.w;
    }
    EXPECT_EQ(t.playfield->GetCardStackAtIndex(-1), nullptr);
    EXPECT_EQ(t.playfield->GetCardStackAtIndex(0), nullptr) << "no stacks yet";
}

TEST(Playfield, LayoutsDriveTheStacks) {
    Table t;
    t.AddLayouts(R"(<layouts>
        <layout name="two" id="1"><tableau cards="OO" x="0.25" y="0.5" CardsCount="1"/>
                                  <tableau cards="XX" x="0.75" y="0.5" CardsCount="2"/></layout>
        <layout name="three" id="2"><tableau cards="OO" x="0.2" y="0.5"/>
                                    <tableau cards="OO" x="0.5" y="0.5"/>
                                    <tableau cards="OO" x="0.8" y="0.5"/></layout>
    </layouts>)");
    // Without layouts the game's builder gets none.
    t.playfield->CreateStacksBasedOnLayout(5);
    // AddLayouts only makes the text available; nothing is parsed before LoadLayouts. The
    // requested id is remembered all the same.
    EXPECT_EQ(t.playfield->lastLayout, nullptr);
    EXPECT_EQ(t.playfield->currLayoutId(), 5);

    ASSERT_TRUE(t.playfield->LoadLayouts("allLayoutsXml"));
    t.Deal(1);
    EXPECT_EQ(t.playfield->allStacks().size(), 2u);
    EXPECT_EQ(t.Stack(1).Count(), 2);
    // Compared before and after, since the number of stacks alone could not tell a rebuild from no
    // action.
    const int builds = t.playfield->builds;
    t.playfield->ChangeLayout(1);
    EXPECT_EQ(t.playfield->builds, builds) << "the current layout changes nothing";
    t.playfield->ChangeLayout(2);
    EXPECT_EQ(t.playfield->allStacks().size(), 3u);
    EXPECT_EQ(t.playfield->currLayoutId(), 2);

    t.playfield->ChangeLayout(9);
    EXPECT_NE(t.log.All().find("ERROR : layout requested does not exist, id = 9"),
              std::string::npos);
    // An unknown id must be rejected before the old stacks are torn down, or the table would be
    // left empty.
    EXPECT_EQ(t.playfield->allStacks().size(), 3u) << "the stacks stay";

    t.playfield->DestroyAllStacks();
    EXPECT_FALSE(t.playfield->hasStacks());
    // The cards belong to the deck and outlive the stacks, so they are hidden and not destroyed.
    for (const KVTCard* c : t.playfield->deck()->myCards()) EXPECT_FALSE(c->GetVisibility());
}

TEST(Playfield, DealPreparationAndSavedTable) {
    Table t;
    t.Deal(0);
    KVTCardStack& first = t.Stack(0);
    ASSERT_EQ(first.Count(), 1);
    // Moves the cards to the starting point face down, but does not take them out of their stacks:
    // the top card is still found below.
    t.playfield->PrepareCardsForDeal();
    const Vector3 start = t.playfield->positioner()->GetDealStartingPosition();
    for (const KVTCard* c : t.playfield->deck()->myCards()) {
        EXPECT_EQ(c->GetTransform().LocalPosition(), start);
        EXPECT_EQ(c->GetSideShown(), KVTCard::Side::Back);
        EXPECT_TRUE(c->GetVisibility());
    }

    KVTCard* top = first.GetTopCard();
    top->FlipToSide(KVTCard::Side::Front, false);
    // The undo storage is stubbed out, because only the snapshot of cards and moves is examined.
    struct State : KVTGameState {
        void SaveUndoStack(KVTIStorageWriter&) override {}
        bool LoadUndoStack(KVTIStorageReader&) override { return true; }
    } state;
    PopulateFromCurrentGame(t.game, state, t.deal.get(), {KVTMoveData(0, 1, 1, 0, 0, false)}, {});
    ASSERT_TRUE(state.cards);
    ASSERT_EQ(state.cards->size(), 52u);
    const auto& entry = (*state.cards)[0];
    EXPECT_EQ(entry.stackIndex, 0);
    EXPECT_EQ(entry.indexInStack, 0);
    // PrepareCardsForDeal turned every card to its back, so front here can only come from the flip
    // just before the snapshot.
    EXPECT_EQ(entry.sideShowing, KVTGameState::SIDE_SHOWING_FRONT);
    // A card that lies in no stack is saved with -1.
    EXPECT_EQ((*state.cards)[5].stackIndex, -1);
    EXPECT_EQ(state.movesStack.size(), 1u);
    EXPECT_EQ(fromStack(state.movesStack[0]), &first);
    // An index past the last stack gives null, so a move read from elsewhere has to be checked
    // before use.
    EXPECT_EQ(toStack(KVTMoveData(7, 9, 1, 0, 0, false)), nullptr);
    EXPECT_EQ(MakeMoveData(&first, &t.Stack(1), 1, 2.5f, 3, false).toStackIdx, 1);
}

TEST(Playfield, BackgroundCrossFade) {
    Table t;
    TestUI ui;
    // The UI supplies a name, and the material is looked up among the resources under that name,
    // so both must match.
    ui.fade = "Fade";
    auto fadeMaterial = std::make_shared<Engine::Material>("Fade");
    t.world.GetResources().Add<Engine::Material>("Fade", fadeMaterial);
    Engine::Object& bgObject = t.world.CreateObject("Background");
    auto& bg = bgObject.Add<KVTBackground>();
    t.playfield->SetBackgroundComponent(&bg);
    t.playfield->UpdatePlayfield();
    KVTBackgroundDefinition green, red, blue;
    std::vector<std::shared_ptr<Engine::Texture>> felts;  // the resources hold them weakly
    for (auto* d : {&green, &red, &blue}) {
        d->resourceName = "felt" + std::to_string(felts.size());
        felts.push_back(std::make_shared<Engine::Texture>(4, 4));
        t.world.GetResources().Add<Engine::Texture>(d->resourceName, felts.back());
    }
    green.backgroundTint = Engine::Color::Green();
    red.backgroundTint = Engine::Color::Red();
    t.playfield->ChangeBackground(&green);
    t.playfield->TransitionBackground(&green, &red, 0.5f);
    // During a fade two backgrounds exist. The new one takes over the plain name, while the old
    // one is renamed and moved to z = -1, nearer the viewer, where it fades out and uncovers the
    // new one.
    KVTBackground* old = t.playfield->fadeBackground();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetObject().Name(), "Background (Old)");
    EXPECT_EQ(t.playfield->background()->GetObject().Name(), "Background");
    EXPECT_EQ(old->GetTransform().LocalPosition().z, -1.0f);
    // The plain pointer dangles once the old background is destroyed; the handle can still be
    // asked whether it is alive.
    Engine::Handle<Engine::Object> oldObject(&old->GetObject());
    t.Frames(3);
    EXPECT_LT(old->meshRenderer()->GetMaterial().MainColor().a, 1.0f);
    // A second transition right away ends the first: its old background goes.
    t.playfield->TransitionBackground(&red, &blue, 0.5f);
    // One frame is run before checking that the first old background has gone.
    t.Frame();
    EXPECT_FALSE(oldObject.IsAlive());
    t.Frames(40);
    EXPECT_EQ(t.playfield->background()->definition(), &blue);

    ui.fade.clear();
    t.playfield->TransitionBackground(&blue, &green, 0.5f);
    EXPECT_EQ(t.playfield->background()->definition(), &green) << "no fade material: at once";
}

TEST(Coordinates, CanvasScreenAndWorld) {
    Table t(1000, 500);
    TestUI ui;
    ui.canvas = {2000, 1000};
    Engine::Object& uiCamObject = t.world.CreateObject("UICamera");
    uiCamObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& uiCam = uiCamObject.Add<Engine::Camera>();
    // Half of the 500 pixel height, so one world unit equals one screen pixel.
    uiCam.SetOrthographicSize(250);
    ui.camera = &uiCam;
    ui.rootWorld = Rect(-500, -250, 1000, 500);
    ui.rootScreen = Rect(0, 0, 1000, 500);
    // The canvas is twice the size of the screen in both directions, so canvas values are halved.
    EXPECT_EQ(KVT::Utility::KVTCoordinatesUtil::CanvasPointToScreenPoint({1000, 500}),
              Vector2(500, 250));
    const Vector3 w = KVT::Utility::KVTCoordinatesUtil::ScreenPointToWorldPoint({600, 300});
    // x is kept and y changes sign, since screen y grows downwards. The camera stands at z = -10,
    // and the point lies 100 in front of it, at 90.
    EXPECT_TRUE(Vector3::Approximately(w, Vector3(600, -300, 90), 1e-3f));
    EXPECT_EQ(KVT::Utility::KVTCoordinatesUtil::ScreenPointToCanvasPoint({30, 40}),
              Vector2(30, 40));
    const Vector2 back = KVT::Utility::KVTCoordinatesUtil::WorldPointToScreenPoint({100, -50, 0});
    // The way back turns the sign of y again: -50 becomes 50.
    EXPECT_TRUE(Vector2::Distance(back, Vector2(100, 50)) < 1e-3f);
}
