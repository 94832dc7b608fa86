// The flights of table moves: played cards fly one after another in front of
// the rest, cards turn to the side they arrive on (a bot's card from the
// discard pile face up, from the stock face down, into the stock face down),
// a card already turned right gets no turn, and the four-of-a-kind opens
// and closes on its timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyAnimationStacksMove.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/tests/TableTestSupport.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

using namespace TableTest;
using KVT::Common::KVTCard;
using Rummy::Table::PlayfieldCardData;
using Rummy::Table::RummyAnimationStacksMove;
using Rummy::Table::RummyCardMoveStyle;

namespace {

bool FaceUp(const KVTCard& card) {
    const float y = card.GetTransform().LocalRotation().ToEuler().y;
    return y < 1.0f || y > 359.0f;
}

bool FaceDown(const KVTCard& card) {
    return std::abs(card.GetTransform().LocalRotation().ToEuler().y - 180.0f) < 1.0f;
}

bool AtSlot(const KVTCard& card) {
    const auto* stack = card.myStack.Get();
    return stack &&
           (card.GetTransform().LocalPosition() - stack->GetPositionForCard(card)).SqrMagnitude() <
               1e-4f;
}

template <typename Tweener>
bool HasTween(const KVTCard& card) {
    bool found = false;
    KVT::UI::KVTTweenManager::instance()->VisitTweenersForTarget(
        &card.GetObject(), [&](KVT::UI::KVTTweenerBase& t) {
            found = !t.tweenCompleted() && dynamic_cast<Tweener*>(&t) != nullptr;
            return found;
        });
    return found;
}

class CardMoves : public PlayScreen {
protected:
    void SetUp() override {
        PlayScreen::SetUp();
        Deal(2, 1, 11);
        ASSERT_TRUE(UntilThePersonDraws());
        Frames(20);
        round = logic->activeGameModel().currentRound();
        ASSERT_NE(round, nullptr);
    }
    std::vector<KVT::Common::KVTCardStack*> AllStacks() const {
        std::vector<KVT::Common::KVTCardStack*> stacks;
        for (const auto& h : table->allStacks()) stacks.push_back(h.Get());
        return stacks;
    }
    // The model's change shown at once, every card at its new slot.
    void Relayout() {
        ASSERT_TRUE(table->LoadCardsFromModel(*round));
        table->UpdatePlayfield();
    }
    Rummy::Model::RummyCard TakeFromStock() {
        const Rummy::Model::RummyCard card = round->drawStack.allCards.back();
        round->drawStack.allCards.pop_back();
        return card;
    }
    // Three cards of the stock laid out as the first meld.
    Rummy::Model::RummyCardList PlayThreeFromTheStock() {
        Rummy::Model::RummyCardList played;
        for (int i = 0; i < 3; ++i) played.push_back(TakeFromStock());
        round->meldTable.melds[0].allCards = played;
        Relayout();
        return played;
    }
    // The played cards as the move's action cards, a tenth of a second apart.
    RummyCardMoveStyle StyleOfPlayed(const Rummy::Model::RummyCardList& played) const {
        RummyCardMoveStyle style;
        for (const auto& c : played) style.specifiedActionCards.push_back(table->GetCardObject(c));
        style.additionalDelayPerCard = 0.1f;
        return style;
    }
    Rummy::Model::RummyModelRound* round = nullptr;
};

TEST_F(CardMoves, PlayedCardsFlyOneAfterAnotherInFrontAndTheMoveEndsWithTheLast) {
    const auto stacks = AllStacks();
    const PlayfieldCardData snapshot =
        RummyAnimationStacksMove::GenerateCurrentPlayfieldCardDataForStacks(stacks);
    const Rummy::Model::RummyCardList played = PlayThreeFromTheStock();
    RummyCardMoveStyle style = StyleOfPlayed(played);
    style.travelCurve = {0.0f, 2.0f, 0.0f};
    int done = 0;
    const int flying = RummyAnimationStacksMove::MoveAllStacks(
        *table, snapshot, stacks, 0.2f, false, [&] { ++done; }, style);
    EXPECT_EQ(flying, 3);  // nothing else changed place
    for (int k = 0; k < 3; ++k) {
        const KVTCard& card = *style.specifiedActionCards[static_cast<std::size_t>(k)];
        EXPECT_FLOAT_EQ(card.GetTransform().LocalPosition().z, -static_cast<float>(k));
        EXPECT_TRUE(FaceDown(card)) << "leaves the stock face down";
    }
    Frames(5);  // 0.25 s: the first has landed, the third waits out its delay
    EXPECT_TRUE(AtSlot(*style.specifiedActionCards[0]));
    EXPECT_TRUE(FaceUp(*style.specifiedActionCards[0]));
    EXPECT_FALSE(AtSlot(*style.specifiedActionCards[2]));
    EXPECT_EQ(done, 0);
    Frames(6);  // 0.55 s
    EXPECT_EQ(done, 1);
    for (const KVTCard* card : style.specifiedActionCards) {
        EXPECT_TRUE(AtSlot(*card));
        EXPECT_TRUE(FaceUp(*card));
    }
}

TEST_F(CardMoves, AMoveWhoseFlightAnotherAnimationCancelsStillCompletesOnce) {
    const auto stacks = AllStacks();
    const PlayfieldCardData snapshot =
        RummyAnimationStacksMove::GenerateCurrentPlayfieldCardDataForStacks(stacks);
    const Rummy::Model::RummyCardList played = PlayThreeFromTheStock();
    RummyCardMoveStyle style = StyleOfPlayed(played);
    int done = 0;
    RummyAnimationStacksMove::MoveAllStacks(
        *table, snapshot, stacks, 0.2f, false, [&] { ++done; }, style);
    // Tidying the hand or a re-spread drops a flight without its end.
    table->GetCardObject(played[2])->CancelAllAnimations(false, false);
    Frames(11);  // 0.55 s: the others have landed, the dropped one never reports
    EXPECT_EQ(done, 0);
    Frames(4);  // past the flights' time and the grace
    EXPECT_EQ(done, 1);
    Frames(20);
    EXPECT_EQ(done, 1);
}

TEST_F(CardMoves, CardsTurnToTheSideTheyArriveOn) {
    struct Case {
        const char* name;
        bool fromDiscard;  // else from the stock
        int toSeat;        // -1: onto the stock
        bool arrivesFaceUp;
        bool travelsFaceDown;
    };
    const Case cases[] = {
        {"a bot's card from the discard pile arrives face up", true, 1, true, false},
        {"a bot's card from the stock travels face down", false, 1, false, true},
        {"the person's card from the stock arrives face up", false, 0, true, false},
        {"a discard taken back into the stock lands face down", true, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& from = c.fromDiscard ? round->discardStack : round->drawStack;
        if (from.allCards.empty()) {
            from.allCards.push_back(TakeFromStock());
            Relayout();
            table->PositionAllCards();
        }
        const Rummy::Model::RummyCard model = from.allCards.back();
        from.allCards.pop_back();
        if (c.toSeat >= 0) {
            round->hands[static_cast<std::size_t>(c.toSeat)].AddCard(model, false);
        } else {
            round->drawStack.allCards.push_back(model);
        }
        KVTCard* card = table->GetCardObject(model);
        ASSERT_NE(card, nullptr);
        int done = 0;
        table->MoveAllStacks(0.3f, [&] { ++done; });
        bool everFaceUp = false;
        for (int i = 0; i < 8; ++i) {
            Frames(1);
            everFaceUp = everFaceUp || FaceUp(*card);
        }
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(AtSlot(*card));
        EXPECT_EQ(FaceUp(*card), c.arrivesFaceUp);
        EXPECT_EQ(FaceDown(*card), !c.arrivesFaceUp);
        if (c.travelsFaceDown) {
            EXPECT_FALSE(everFaceUp);
        }
        // The next case starts from a table at rest.
        table->PositionAllCards();
    }
}

TEST_F(CardMoves, ACardAlreadyTurnedRightOnlyMoves) {
    const auto stacks = AllStacks();
    PlayfieldCardData snapshot =
        RummyAnimationStacksMove::GenerateCurrentPlayfieldCardDataForStacks(stacks);
    KVTCard* top = table->drawStack()->GetTopCard();
    ASSERT_NE(top, nullptr);
    snapshot.startingPositions[top] += Engine::Vector3(80.0f, 0.0f, 0.0f);
    int done = 0;
    EXPECT_EQ(RummyAnimationStacksMove::MoveAllStacks(*table, snapshot, stacks, 0.2f, false,
                                                      [&] { ++done; }),
              1);
    EXPECT_TRUE(HasTween<KVT::UI::KVTPositionTweener>(*top));
    EXPECT_FALSE(HasTween<KVT::UI::KVTRotationTweener>(*top));
    EXPECT_FALSE(HasTween<KVT::UI::KVTScaleTweener>(*top));
    Frames(7);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(AtSlot(*top));
}

// A complete four-of-a-kind without jokers on the first table meld.
class FourOfAKind : public CardMoves {
protected:
    void SetUp() override {
        CardMoves::SetUp();
        if (HasFatalFailure()) return;
        std::map<int, Rummy::Model::RummyCardList> byRank;
        for (const auto& c : round->drawStack.allCards)
            if (!c.IsJoker()) byRank[c.Rank()].push_back(c);
        const auto four = std::find_if(byRank.begin(), byRank.end(),
                                       [](const auto& e) { return e.second.size() == 4; });
        ASSERT_NE(four, byRank.end()) << "no rank whose four cards are all in the stock";
        for (const auto& c : four->second) {
            auto& cards = round->drawStack.allCards;
            cards.erase(std::find(cards.begin(), cards.end(), c));
        }
        round->meldTable.melds[0].allCards = four->second;
        Relayout();
        table->PositionAllCards();
        meld = table->meldStack(0);
        ASSERT_TRUE(meld->IsCompletedSetWithoutJokers());
        closedWidth = Width();
    }
    float Width() const {
        return meld->GetTopCard()->GetTransform().LocalPosition().x -
               meld->GetBottomCard()->GetTransform().LocalPosition().x;
    }
    bool HasTimer(std::string_view formatter) const {
        return RummyAnimationStacksMove::IsThereAnActiveTimerOfTypeForMeld(*table, *meld,
                                                                           formatter) != nullptr;
    }
    void Touch() {
        KVT::Common::KVTTouchCardGroup group;
        group.cards.push_back(meld->GetBottomCard());
        input->OnCardsTapped({}, group);
    }
    Rummy::Table::RummyMeldCardStack* meld = nullptr;
    float closedWidth = 0.0f;
    static constexpr auto open = RummyAnimationStacksMove::manualOpenFormatter;
    static constexpr auto autoCollapse = RummyAnimationStacksMove::autoCollapseFormatter;
};

TEST_F(FourOfAKind, ATouchOpensItASecondClosesItAndItClosesByItselfAfterItsDelay) {
    Touch();
    EXPECT_FALSE(meld->allowCollapsing);
    EXPECT_TRUE(HasTimer(open));
    Frames(10);
    const float openWidth = Width();
    EXPECT_GT(openWidth, closedWidth * 1.2f);
    Touch();  // closes at once
    EXPECT_TRUE(meld->allowCollapsing);
    EXPECT_FALSE(HasTimer(open));
    Frames(10);
    EXPECT_NEAR(Width(), closedWidth, 1e-3f);

    Touch();
    Frames(static_cast<int>(table->FourOfAKindCollapseManualDelay() / 0.05f) + 2);
    EXPECT_FALSE(HasTimer(open));
    EXPECT_TRUE(meld->allowCollapsing);
    Frames(10);
    EXPECT_NEAR(Width(), closedWidth, 1e-3f);
}

TEST_F(FourOfAKind, AWholeTableMoveLeavesAnOpenSetOpenAndAPendingCollapseIgnoresTouches) {
    Touch();
    Frames(10);
    const float openWidth = Width();
    // A discard starts: the opening's timer stops without closing the set.
    int moved = 0;
    table->MoveAllStacks(0.1f, [&] { ++moved; });
    EXPECT_TRUE(table->activeAnimationTimers.empty());
    Frames(static_cast<int>(table->FourOfAKindCollapseManualDelay() / 0.05f) + 10);
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(meld->allowCollapsing);
    EXPECT_NEAR(Width(), openWidth, 1e-3f);

    // The set shown open collapses after its delay; a touch meanwhile does nothing.
    int collapsed = 0;
    RummyAnimationStacksMove::PlayAutoCollapseFourOfAKindOnStack(*table, meld,
                                                                 [&] { ++collapsed; });
    EXPECT_TRUE(HasTimer(autoCollapse));
    Touch();
    EXPECT_FALSE(HasTimer(open));
    EXPECT_TRUE(meld->allowCollapsing);
    Frames(static_cast<int>(table->FourOfAKindCollapseAutoDelay() / 0.05f) + 10);
    EXPECT_EQ(collapsed, 1);
    EXPECT_FALSE(HasTimer(autoCollapse));
    EXPECT_NEAR(Width(), closedWidth, 1e-3f);
    // A closed set is not collapsed again.
    RummyAnimationStacksMove::PlayAutoCollapseFourOfAKindOnStack(*table, meld,
                                                                 [&] { ++collapsed; });
    EXPECT_FALSE(HasTimer(autoCollapse));
}

}  // namespace

// The controller's flight style carries keyframed curves of the flight's
// progress: a curve that holds the progress at one half keeps the card a
// quarter of the way along its path (the path runs as the square of the
// progress) until it lands; without one the card goes on to its slot.
TEST_F(CardMoves, AStylesPositionCurveShapesThePlayedCardsFlight) {
    for (const bool withCurve : {true, false}) {
        SCOPED_TRACE(withCurve);
        const Rummy::Model::RummyCard played = TakeFromStock();
        round->discardStack.allCards.push_back(played);
        KVTCard* card = table->GetCardObject(played);
        ASSERT_NE(card, nullptr);
        const Engine::Vector3 start = card->GetTransform().LocalPosition();
        Rummy::Controller::RummyPlayedCardsMoveStyle style;
        style.playedCards.push_back(played);
        if (withCurve)
            style.positionAnimation = std::make_shared<Engine::Anim::AnimationCurve>(
                Engine::Anim::AnimationCurve::Constant(0.0f, 1.0f, 0.5f));
        int done = 0;
        table->MoveAllStacksWithStyle(1.0f, style, [&] { ++done; });
        const auto* stack = card->myStack.Get();
        ASSERT_NE(stack, nullptr);
        const Engine::Vector3 slot = stack->GetPositionForCard(*card);
        const Engine::Vector3 quarter = start + (slot - start) * 0.25f;
        for (const int frames : {4, 8}) {  // 0.2 s, then 0.6 s
            Frames(frames);
            const Engine::Vector3 at = card->GetTransform().LocalPosition();
            const float toQuarter = Engine::Vector2(at.x - quarter.x, at.y - quarter.y).Magnitude();
            if (withCurve) {
                EXPECT_LT(toQuarter, 1e-3f);
            } else if (frames == 8) {
                EXPECT_GT(toQuarter, 1e-2f);
            }
        }
        Frames(10);  // 1.1 s: landed
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(AtSlot(*card));
    }
}

namespace {

// A whole-table move's completion belongs to its round: a move that lands
// after the round stopped being played completes nothing.
TEST_F(CardMoves, AMoveCompletesOnlyWhileItsRoundIsPlayed) {
    auto* state = logic->logicState();
    ASSERT_NE(state, nullptr);
    for (const bool inProgress : {true, false}) {
        SCOPED_TRACE(inProgress);
        const auto stacks = AllStacks();
        const PlayfieldCardData snapshot =
            RummyAnimationStacksMove::GenerateCurrentPlayfieldCardDataForStacks(stacks);
        PlayThreeFromTheStock();
        int done = 0;
        RummyAnimationStacksMove::MoveAllStacks(*table, snapshot, stacks, 0.1f, false,
                                                [&] { ++done; });
        state->roundInProgress = inProgress;
        Frames(10);
        state->roundInProgress = true;
        EXPECT_EQ(done, inProgress ? 1 : 0);
    }
}

// The single-card move: only the drawn card flies, into the bot's hand face
// down, and its callback runs once when it has landed.
TEST_F(CardMoves, ASingleCardMoveFliesOnlyThatCard) {
    KVTCard* card = table->drawStack()->GetTopCard();
    KVTCard* discardTop = table->discardStack()->GetTopCard();
    ASSERT_NE(card, nullptr);
    auto* hand = table->handStack(1);
    const int index = table->drawStack()->GetCardIndex(*card);
    int done = 0;
    table->MoveCardBetweenStacks(index, *table->drawStack(), *hand, *card, false, 0.2f,
                                 [&] { ++done; });
    EXPECT_EQ(card->myStack.Get(), hand);
    EXPECT_TRUE(card->IsMoving());
    EXPECT_TRUE(FaceDown(*card));
    if (discardTop) {
        EXPECT_FALSE(discardTop->IsMoving());
    }
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(AtSlot(*card));
    EXPECT_TRUE(FaceDown(*card));
}

// The controller's collapse of a set its play completed waits on the
// registered timer of the controller's timing: a touch meanwhile is ignored
// and a whole-table move stops it, leaving the collapse to that move.
TEST_F(FourOfAKind, TheControllersCollapseWaitsOnItsTimer) {
    logic->gameplayTimingParameters.fourOfAKindCollapseAutoDelay = 0.3f;
    EXPECT_FLOAT_EQ(table->FourOfAKindCollapseAutoDelay(), 0.3f);
    Touch();
    Frames(10);
    const float openWidth = Width();
    table->MoveAllStacks(0.1f, {});  // stops the opening's timer, the set stays open
    Frames(5);
    ASSERT_FALSE(meld->allowCollapsing);

    EXPECT_TRUE(table->PlayAutoCollapseFourOfAKindOnStack(meld->stackIndex));
    EXPECT_TRUE(HasTimer(autoCollapse));
    Touch();
    EXPECT_FALSE(HasTimer(open));
    Frames(3);  // 0.15 s: still waiting, still open
    EXPECT_NEAR(Width(), openWidth, 1e-3f);
    Frames(10);
    EXPECT_FALSE(HasTimer(autoCollapse));
    EXPECT_NEAR(Width(), closedWidth, 1e-3f);
    EXPECT_FALSE(table->PlayAutoCollapseFourOfAKindOnStack(meld->stackIndex));

    // Stopped by a whole-table move, the set closes with that move.
    Touch();
    Frames(10);
    meld->allowCollapsing = false;
    table->MoveAllStacks(0.1f, {});
    Frames(5);
    EXPECT_TRUE(table->PlayAutoCollapseFourOfAKindOnStack(meld->stackIndex));
    table->MoveAllStacks(0.1f, {});
    EXPECT_FALSE(HasTimer(autoCollapse));
    Frames(5);
    EXPECT_NEAR(Width(), closedWidth, 1e-3f);
}

}  // namespace
