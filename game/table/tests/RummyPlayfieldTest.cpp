// The table's stacks filled from a dealt round: the indexed stacks, seats by
// player count, every deck card in exactly one stack, the piles' touch rules,
// and the layout's fixed places.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/timers/KVTTimerBase.h"
#include "game/base/KVTCardStackBackground.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/tests/ControllerTableStandIn.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/table/RummyScoringHandCardStack.h"
#include "game/table/RummyTrashStack.h"
#include "game/table/tests/TableTestSupport.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/interfaces/RummyITableEffects.h"

using namespace TableTest;
using Rummy::Controller::PlayerPosition;
using Rummy::Table::RummyHandCardStack;
using Rummy::Table::RummyStack;

namespace {

// Adds nothing to PlayScreen. It gives these tests their own suite name, while table, logic, hud,
// world and the helpers such as Deal and Frames come from the base.
class Playfield : public PlayScreen {};

// The table's stacks come through the layout playfield's by-id path: without
// a layouts file any id builds the fixed piles and is kept; with one loaded,
// an id it lacks is logged and leaves the piles as they are.
TEST_F(Playfield, TheStacksComeByLayoutIdAndAnIdTheLayoutsLackIsLogged) {
    Deal(2, 1, 11);
    // Kept for its address alone. The old pile may be gone once the layout changes, so this
    // pointer is compared and never followed.
    const auto* before = table->handStack(0);
    table->ChangeLayout(7);
    EXPECT_EQ(table->currLayoutId(), 7);
    // Four hands, the stock, the discard pile, twenty melds and the trash: 4 + 1 + 1 + 20 + 1 =
    // 27.
    ASSERT_EQ(table->allStacks().size(), 27u);
    EXPECT_NE(table->handStack(0), before) << "the piles were not built again";

    // Loadable while it is held.
    const auto layouts = std::make_shared<Engine::TextAsset>(
        R"(<layouts><layout name="table" id="1"><tableau cards="OO" x="0.5" y="0.5"/></layout></layouts>)");
    // From here on ids are looked up in a real layouts file that knows id 1 alone, so 9 is a
    // missing id and 1 a present one.
    world->GetResources().Add<Engine::TextAsset>("rummyLayouts", layouts);
    ASSERT_TRUE(table->LoadLayouts("rummyLayouts"));
    // The capture starts after the load, so what it holds comes from the layout changes below.
    KVT::Testing::LogCapture log;
    // Read after the load, so that the comparison below shows the effect of the unknown id and
    // nothing else.
    const auto* built = table->handStack(0);
    table->ChangeLayout(9);
    EXPECT_NE(log.All().find("ERROR : layout requested does not exist, id = 9"), std::string::npos)
        << log.All();
    EXPECT_EQ(table->handStack(0), built) << "a missing layout rebuilt the piles";
    table->ChangeLayout(1);
    EXPECT_EQ(table->currLayoutId(), 1);
    // The loaded layout names a single tableau, yet the count stays at 27: the set of piles does
    // not follow the number of entries in the file.
    EXPECT_EQ(table->allStacks().size(), 27u);
}

TEST_F(Playfield, TwentySevenIndexedStacksFollowTheModelRound) {
    auto& game = Deal(2, 1, 11);
    const auto stacks = table->allStacks();
    // Must stop the test on failure, because the loop below reads entries 0 to 26 without a bounds
    // check.
    ASSERT_EQ(stacks.size(), 27u);
    // A stack's own index equals its place in the list. Model moves name their stacks by this
    // number, so a reordered list would send cards to the wrong pile.
    for (int i = 0; i < 27; ++i) EXPECT_EQ(stacks[static_cast<std::size_t>(i)]->stackIndex, i);
    EXPECT_EQ(table->GetCardStackAtIndex(4), table->drawStack());
    EXPECT_EQ(table->GetCardStackAtIndex(5), table->discardStack());
    // Meld i sits at index 6 + i, so meld 0 is 6 and meld 19 is 25, right before the trash at 26.
    EXPECT_EQ(table->GetCardStackAtIndex(6), table->meldStack(0));
    EXPECT_EQ(table->GetCardStackAtIndex(25), table->meldStack(19));
    EXPECT_EQ(table->GetCardStackAtIndex(26), table->trashStack());
    // Two players still get four hands; seat 1 sits at the top.
    EXPECT_EQ(table->handStacks().size(), 4u);
    EXPECT_EQ(table->handStack(1)->playerPosition, PlayerPosition::Top);
    // Seat 2 has no player in a round of two; its hand stack exists all the same and holds
    // nothing.
    EXPECT_TRUE(table->handStack(2)->IsEmpty());

    const auto* round = game.activeGameModel().currentRound();
    ASSERT_NE(round, nullptr);
    for (int seat = 0; seat < 2; ++seat)
        EXPECT_EQ(table->handStack(seat)->Count(),
                  round->hands[static_cast<std::size_t>(seat)].allCards.Count());
    EXPECT_EQ(table->drawStack()->Count(), round->drawStack.allCards.Count());
    EXPECT_EQ(table->discardStack()->Count(), round->discardStack.allCards.Count());
    // Every deck card lies in exactly one stack; the unused ones in the
    // trash, hidden and face down, above the visible table.
    std::set<const KVT::Common::KVTCard*> seen;
    // insert reports false for a card already seen, which catches a card lying in two stacks. The
    // size check after the loop catches the opposite case, a deck card lying in none.
    for (const auto& h : stacks)
        for (const auto* c : h->cards()) EXPECT_TRUE(seen.insert(c).second);
    EXPECT_EQ(seen.size(), table->deck()->myCards().size());
    // Without this an empty trash would let the loop below pass having checked nothing.
    ASSERT_FALSE(table->trashStack()->IsEmpty());
    for (const auto* c : table->trashStack()->cards()) {
        EXPECT_FALSE(c->GetVisibility());
        EXPECT_EQ(c->GetSideShown(), KVT::Common::KVTCard::Side::Back);
    }
    // The trash lies beyond the upper edge of the camera's rectangle, so its cards would be out of
    // view even if one were shown.
    EXPECT_GT(table->trashStack()->GetTransform().Position().y, positioner().cameraRect.YMax());
    // Each hand card shows the model card the hand holds.
    for (const auto* c : table->handStack(0)->cards()) {
        // The lookup can come back empty, so it is asserted before it is dereferenced.
        const auto model = table->GetModelCard(*c);
        ASSERT_TRUE(model);
        EXPECT_TRUE(round->hands[0].allCards.Contains(*model));
    }
}

TEST_F(Playfield, SeatsByPlayerCount) {
    // With three players seats 1 and 2 take the sides, whereas in a round of two seat 1 sits at
    // the top.
    Deal(3, 1, 5);
    EXPECT_EQ(table->handStack(1)->playerPosition, PlayerPosition::Left);
    EXPECT_EQ(table->handStack(2)->playerPosition, PlayerPosition::Right);
    // The three angles are checked as exact floats, so the function has to return these values
    // themselves and not an equal turn such as -90 for 270.
    EXPECT_EQ(RummyPlayfield::GetPlayerPositionRotationZ(PlayerPosition::Left), 270.0f);
    EXPECT_EQ(RummyPlayfield::GetPlayerPositionRotationZ(PlayerPosition::Right), 90.0f);
    EXPECT_EQ(RummyPlayfield::GetPlayerPositionRotationZ(PlayerPosition::Top), 180.0f);
}

TEST_F(Playfield, OnlyThePilesTopCardsCanBeTakenAndOnlyWhileARoundExists) {
    Deal(2, 1, 11);
    auto* stock = table->drawStack();
    // GetCardFromTop(1) below is the card under the top one, so the stock needs at least two
    // cards.
    ASSERT_GE(stock->Count(), 2);
    EXPECT_TRUE(stock->CanRemove(*stock->GetTopCard()));
    EXPECT_FALSE(stock->CanRemove(*stock->GetCardFromTop(1)));
    // The stock is drawn from and never added to by hand, so even a card the person holds is
    // refused.
    EXPECT_FALSE(stock->CanAdd(*table->handStack(0)->GetTopCard()));
    EXPECT_FALSE(table->trashStack()->CanRemove(*table->trashStack()->GetTopCard()));
    // Hands take cards only through model moves.
    EXPECT_FALSE(table->handStack(0)->CanAdd(*stock->GetTopCard()));
    // The opponent's hand cannot be picked up by the person.
    EXPECT_FALSE(table->handStack(1)->CanRemove(*table->handStack(1)->GetTopCard()));
}

TEST_F(Playfield, MeldBarColoursWrapRoundAndTheTrashHasNoMeldScale) {
    Deal(2, 1, 11);
    auto* card = table->handStack(0)->GetTopCard();
    // Index 3 is one past the three bar colours and wraps to 3 % 3 = 0, which is red. The last
    // argument false sets the bar at once, with no tween to wait for.
    table->SetMeldBarOnCardForMeldIndex(card, 3, false);
    EXPECT_EQ(table->MeldBarColor(*card), Engine::Color(1, 0, 0, 1));
    // -1 stands for no meld: the bar is not wrapped to a colour but made fully transparent.
    table->SetMeldBarOnCardForMeldIndex(card, -1, false);
    EXPECT_EQ(table->MeldBarColor(*card).a, 0.0f);
    const auto& p = positioner();
    // GetCardScale takes a stack index: 26 is the trash, 6 the first meld, 4 the stock. The trash
    // keeps the plain card scale, the other two multiply it by their own factor.
    EXPECT_EQ(p.GetCardScale(26), p.cardScale);
    EXPECT_EQ(p.GetCardScale(6), p.cardScale * p.layoutValues.tableCardScale);
    EXPECT_EQ(p.GetCardScale(4), p.cardScale * p.playfieldParameters().deckCardScale);
}

TEST_F(Playfield, ACardAddedToAMeldTakesItsModelSlotAndTheOthersSlideAside) {
    Deal(2, 1, 11);
    auto* round = logic->activeGameModel().currentRound();
    // This changes the model alone. The table shows the set after LoadCardsFromModel has sorted
    // the cards into stacks, UpdatePlayfield has laid the stacks out and PositionAllCards has put
    // the cards in their slots.
    const auto set = MoveASetFromTheStockToTheFirstMeld(*round);
    ASSERT_EQ(set.size(), 3u);
    ASSERT_TRUE(table->LoadCardsFromModel(*round));
    table->UpdatePlayfield();
    table->PositionAllCards();
    auto* meld = table->meldStack(0);
    // The model's first card arrives last: it goes first, face up, and the
    // two after it slide one slot on.
    auto* first = table->GetCardObject(set[0]);
    // Takes the card out of the view's stack while the model's meld still lists it first. That is
    // how AddAlways below can find slot 0 for it.
    meld->RemoveAlways(first, false);
    ASSERT_EQ(meld->Count(), 2);
    // Rests the two remaining cards in the slots of a meld of two, so that they have somewhere to
    // slide from when the third comes back.
    table->PositionAllCards();
    // The card is given the wrong side and a scale that is not the meld's, so the checks after
    // AddAlways show that adding corrects both.
    first->FlipToSide(KVT::Common::KVTCard::Side::Back, false);
    first->UpdateNormalScale(positioner().cardScale);
    ASSERT_TRUE(meld->AddAlways(first, false));
    EXPECT_EQ(meld->GetCardIndex(*first), 0);
    EXPECT_EQ(first->GetSideShown(), KVT::Common::KVTCard::Side::Front);
    EXPECT_FLOAT_EQ(first->GetNormalScaleValue(), positioner().GetCardScale(meld->stackIndex));
    EXPECT_FALSE(first->IsMoving()) << "the arriving card is left to its own move";
    // Items 1 and 2 are the cards that were there before; they are tweened to their new slots, not
    // moved in one jump.
    for (int i = 1; i < 3; ++i) EXPECT_TRUE(meld->Item(i)->IsMoving());
    // Twenty frames of 0.05 s make one second, long enough for the slide to end.
    Frames(20);
    for (int i = 1; i < 3; ++i) {
        auto* card = meld->Item(i);
        // The distance is squared, so 1e-4 allows a card to be 0.01 units off its slot.
        EXPECT_LT(
            (card->GetTransform().LocalPosition() - meld->GetPositionForCard(*card)).SqrMagnitude(),
            1e-4f);
    }
    // A card already held is refused.
    EXPECT_FALSE(meld->AddAlways(first, false));
}

TEST_F(Playfield, RestingEveryCardPlacesTheScoringHandsAndTheActionButton) {
    Deal(2, 1, 11);
    // The UI manager's table effects and the HUD's card action buttons,
    // counting what the table asks of them.
    struct CountingEffects : Rummy::UI::RummyITableEffects {
        // The two effects that this test does not count are silenced; the resize is the one the
        // layout of the cards asks for.
        void PlayDrawDiscardStackVFXIfNeeded() override {}
        void ResetLastCardInHandVFXFromRotation() override {}
        void RefreshDeckVFXSizes() override { ++resized; }
        int resized = 0;
    } effects;
    struct CountingButtons : ControllerTest::QuietHUD {
        void PositionCardActionButton() override { ++repositioned; }
        int repositioned = 0;
    } buttons;
    // Built on the same world as the table, which is never handed this object directly. It is
    // declared after effects and buttons and so destroyed before them, which keeps its two
    // pointers valid for its whole life.
    Rummy::UI::RummyUIManager ui(*world, Rummy::UI::RummyLazyLoadingDefinitions(),
                                 KVT::UI::KVTUIManagerServices(),
                                 Rummy::UI::RummyUIManagerServices(), nullptr);
    ui.tableEffects = &effects;
    ui.playerHUDs = &buttons;
    // References, not copies: they read the counters as they stand at each check.
    const int& repositioned = buttons.repositioned;
    const int& resized = effects.resized;
    // A card laid out for scoring, left turned, tilted and scaled.
    auto* scoring = table->scoringHandStack(1);
    auto* card = table->handStack(1)->GetTopCard();
    // The card changes stacks in the view alone; the model's hand is not touched.
    table->handStack(1)->RemoveAlways(card, false);
    scoring->AddAlways(card, false);
    // Side, rotation, scale and position are all set wrong, so each check after PositionAllCards
    // can fail on its own.
    card->FlipToSide(KVT::Common::KVTCard::Side::Back, false);
    card->SetNormalRotationZ(90.0f);
    card->UpdateNormalScale(positioner().cardScale * 2.0f);
    card->GetTransform().SetLocalPosition({1, 2, 3});
    table->PositionAllCards();
    EXPECT_EQ(repositioned, 2) << "once after the hands, once at the end";
    EXPECT_EQ(resized, 1);
    EXPECT_LT(
        (card->GetTransform().LocalPosition() - scoring->GetPositionForCard(*card)).SqrMagnitude(),
        1e-4f);
    EXPECT_EQ(card->GetSideShown(), KVT::Common::KVTCard::Side::Front);
    // Scoring cards take the plain card scale, so the doubled scale set above has to be gone.
    EXPECT_FLOAT_EQ(card->GetNormalScaleValue(), positioner().cardScale);
    // The dot product of two unit quaternions is 1 when they are the same rotation, so this says
    // the 90 degree tilt was removed.
    EXPECT_GT(Engine::Quaternion::Dot(card->GetNormalRotation(), Engine::Quaternion::Identity()),
              0.9999f);
    // One hand only: still the button follows.
    table->PositionAllHandCards(false, 2);
    // Seat 2 is empty in a round of two, and the button is still repositioned: 2 + 1 = 3.
    EXPECT_EQ(repositioned, 3);
}

TEST_F(Playfield, CancellingEndsCardTweensThroughTheirCompletionsAndTimersAsAsked) {
    Deal(2, 1, 11);
    auto* card = table->handStack(0)->GetTopCard();
    int tweenDone = 0;
    // Lasts five seconds and no frame runs in this test, so a completion can come from the
    // cancelling alone.
    KVT::UI::KVTPositionTweener::GetPooledTween(
        card->GetTransform().LocalPosition(), Engine::Vector3{0, 0, 0}, &card->GetObject(), false,
        5.0f, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear, [&] { ++tweenDone; })
        ->Start();
    int timerDone = 0;
    table->StartAnimationTimer(5.0f, "Test", [&](KVT::Timer::KVTTimerBase&) { ++timerDone; });
    // The flag concerns the timers: with false they are dropped without their callback, while card
    // tweens still run their completion.
    table->CancelAllCardAnimations(false);
    EXPECT_EQ(tweenDone, 1);
    EXPECT_EQ(timerDone, 0);
    // The dropped timer must also leave the table's list, or the next cancel with true would call
    // it and timerDone would reach 2.
    EXPECT_TRUE(table->activeAnimationTimers.empty());
    table->StartAnimationTimer(5.0f, "Test", [&](KVT::Timer::KVTTimerBase&) { ++timerDone; });
    // With true the pending timer's callback runs as part of the cancelling.
    table->CancelAllCardAnimations(true);
    EXPECT_EQ(timerDone, 1);
    // Tearing down: nothing calls back.
    KVT::UI::KVTPositionTweener::GetPooledTween(
        card->GetTransform().LocalPosition(), Engine::Vector3{0, 0, 0}, &card->GetObject(), false,
        5.0f, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear, [&] { ++tweenDone; })
        ->Start();
    table->DropAllCardAnimations();
    // Still 1: the second tween was dropped without its completion, unlike the first one, which
    // CancelAllCardAnimations completed.
    EXPECT_EQ(tweenDone, 1);
    EXPECT_FALSE(card->IsMoving());
}

TEST_F(Playfield, StackBackgroundsLieBehindTheirCards) {
    Deal(2, 1, 11);
    // Reads the background's depth relative to its parent.
    auto z = [](KVT::Common::KVTCardStack* s) {
        return s->background().GetTransform().LocalPosition().z;
    };
    EXPECT_EQ(z(table->handStack(0)), 949.0f);
    // Seat 3 has no player here, and its background has the same depth as that of a hand in play.
    EXPECT_EQ(z(table->handStack(3)), 949.0f);
    EXPECT_EQ(z(table->drawStack()), 698.0f);
    EXPECT_EQ(z(table->discardStack()), 698.0f);
    EXPECT_EQ(z(table->trashStack()), 1099.0f);
    EXPECT_EQ(z(table->meldStack(19)), 798.0f);
}

TEST_F(Playfield, MeldBarColoursAreReadFromTheTableData) {
    const auto shipped =
        Rummy::Table::RummyPlayfield::LoadMeldColorsFile(AssetsFolder() + "/meld_bars.json");
    ASSERT_TRUE(shipped);
    // The order counts as much as the colours, since a meld index picks its bar by position: 0
    // red, 1 green, 2 blue.
    EXPECT_EQ(*shipped, (std::vector<Engine::Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}));
    // The number of colours is not fixed at three; a single one is accepted, and so is a
    // fractional channel.
    const auto one =
        Rummy::Table::RummyPlayfield::ParseMeldColors(R"({"cardMeldColors": [[0.5, 0, 1, 1]]})");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), 1u);
    // In turn: no colours, a colour of three channels, a channel above 1, the key missing, an
    // array at the top, and text that is not JSON.
    for (const char* bad :
         {R"({"cardMeldColors": []})", R"({"cardMeldColors": [[1, 0, 0]]})",
          R"({"cardMeldColors": [[2, 0, 0, 1]]})", R"({"colours": []})", R"([1, 2])", "not json"}) {
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(Rummy::Table::RummyPlayfield::ParseMeldColors(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(Playfield, EachMeldButtonFaceHasTheHueOfItsMeldsBar) {
    // The Meld button of hand meld i shows the face of index i modulo 3, and
    // its cards carry the bar of colour i modulo the bar colours: the face's
    // strongest channel is the bar's, well above the other two.
    const auto bars =
        Rummy::Table::RummyPlayfield::LoadMeldColorsFile(AssetsFolder() + "/meld_bars.json");
    ASSERT_TRUE(bars);
    // One bar for each of the three faces; the loop pairs them by index.
    ASSERT_EQ(bars->size(), 3u);
    const char* faces[] = {"card_action_meld_one.png", "card_action_meld_two.png",
                           "card_action_meld_three.png"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto face = Engine::Texture::LoadFile(AssetsFolder() + "/hud/" + faces[i]);
        ASSERT_TRUE(face) << faces[i];
        // A point of the face's plain colour, right of its cards, below its shine.
        const Engine::Color32 p = face->GetPixel(150, 80);
        const int got[3] = {p.r, p.g, p.b};
        const Engine::Color bar = (*bars)[i];
        const float want[3] = {bar.r, bar.g, bar.b};
        // The position of the largest channel, 0 to 2. The green bar (0, 1, 0) gives 1, so the
        // face's green has to lead.
        const int strongest = static_cast<int>(std::max_element(want, want + 3) - want);
        for (int c = 0; c < 3; ++c) {
            if (c != strongest) {
                // Channels run from 0 to 255. For the green bar both green minus red and green
                // minus blue must be at least 100.
                EXPECT_GE(got[strongest] - got[c], 100) << faces[i];
            }
        }
    }
}

TEST_F(Playfield, MeldBarsAnimateOverTheControllersTiming) {
    Deal(2, 1, 11);
    // Set on the controller, not the table: the table has to read its duration and easing from
    // there. One second and a linear curve make the position equal the elapsed time.
    logic->gameplayTimingParameters.cardMeldBarTweenDuration = 1.0f;
    logic->gameplayTimingParameters.cardMeldBarTweenType =
        static_cast<std::int32_t>(KVT::UI::KVTTweenerBase::TweenEasing::Linear);
    auto* card = table->handStack(0)->GetTopCard();
    table->SetMeldBarOnCardForMeldIndex(card, 1, true);
    Frames(10);  // half a second
    const auto* data = table->cardExtensions.Find(*card);
    ASSERT_NE(data, nullptr);
    // The tolerance of 0.1 is two frames of 0.05 s, for a tween that starts or steps a frame early
    // or late.
    EXPECT_NEAR(data->currentMeldBarPosition, 0.5f, 0.1f);
    // 22 frames in all, 1.1 s, so the one-second tween has ended.
    Frames(12);
    EXPECT_EQ(table->MeldBarColor(*card), Engine::Color(0, 1, 0, 1));
}

TEST_F(Playfield, EveryPileChangeRefreshesTheBanterDimming) {
    // The dimming belongs to the HUD, so the table is built anew with one before the round is
    // dealt.
    Build(1280, 720, false, true);
    Deal(2, 1, 11);
    hud->areGameplayControlsBlockedByBanterUI = true;
    auto* stock = table->drawStack();
    auto* discard = table->discardStack();
    // A card leaving the stock shows in full colour; the piles stay dimmed
    // with only their top cards shown.
    auto* top = stock->GetTopCard();
    // Setting the flag dims nothing by itself here; this call brings the piles into the blocked
    // state that the moves below start from.
    hud->RefreshDrawAndDiscardPileBanterBlockedCards(nullptr);
    EXPECT_EQ(top->GetLeftVertexColor().a,
              Rummy::Table::RummyHUDManager::BANTER_BLOCKED_CONTROLS_ALPHA);
    ASSERT_TRUE(stock->RemoveAlways(top, true));
    // Nothing but the removal happened since the last check, so leaving the pile is what restores
    // the alpha.
    EXPECT_EQ(top->GetLeftVertexColor().a, 1.0f);
    ASSERT_TRUE(discard->AddAlways(top, true));
    EXPECT_EQ(top->GetLeftVertexColor().a,
              Rummy::Table::RummyHUDManager::BANTER_BLOCKED_CONTROLS_ALPHA);
    // The top card is the last item. The card just added has to be shown and the former top
    // hidden.
    for (int i = 0; i < discard->Count(); ++i)
        EXPECT_EQ(discard->Item(i)->GetVisibility(), i == discard->Count() - 1) << i;
    // The stock lost its top card, so the one below it must have become visible.
    for (int i = 0; i < stock->Count(); ++i)
        EXPECT_EQ(stock->Item(i)->GetVisibility(), i == stock->Count() - 1) << i;
}

}  // namespace
