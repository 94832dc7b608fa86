/*
 * Turns scripted finger events into frames of a small table and checks what the touch input makes
 * of them: a tap, a drag, a selection, a double tap or a voided touch. TouchTable puts GameTouch
 * in place of the fixture's touch input, and its fields set the options and record the callbacks.
 * Each event goes in through Finger, which runs one frame, and Lift adds a second, empty one. A
 * card changes its stack as soon as the touch ends, but it slides to its place over later frames,
 * so tests call Settle before they compare positions.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/base/services/KVTIUIManager.h"
#include "game/base/services/KVTTweeners.h"
#include "game/base/tests/TableFixture.h"

using namespace TableTest;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Touch input with the options a game would set.
class GameTouch : public KVTTouchInputManager {
public:
    bool IsCardDraggingEnabled() const override { return dragging; }
    KVTTapToMoveOption GetCurrTapToMoveOption() const override { return option; }
    // Only notes the card and moves nothing, so a double tap leaves the stacks as they were.
    bool OnDoubleTapToFoundation(KVTCard& card) override {
        doubleTapped.push_back(&card);
        return false;
    }
    // Ends of voided touches are counted here, while ends of valid ones show up in the game's
    // touchEnds.
    void OnTouchEndedWhenTouchIsInvalid() override { ++invalidEnds; }
    bool dragging = true;
    KVTTapToMoveOption option = KVTTapToMoveOption::Auto;
    std::vector<KVTCard*> doubleTapped;
    int invalidEnds = 0;
};

// A table of 800 x 480 pixels at 160 dpi with piles from a layout (x, y as
// fractions of the table, a card count each); cards are 100 x 150 pixels.
struct TouchTable {
    explicit TouchTable(const std::string& piles) {
        t.AddLayouts("<layouts><layout name='t' id='1'>" + piles + "</layout></layouts>");
        t.playfield->LoadLayouts("allLayoutsXml");
        // The fixture's touch input is destroyed at once, so that two of them do not answer the
        // same finger.
        Engine::DestroyNow(*t.touch);
        touch = &t.game->GetObject().Add<GameTouch>();
        // The table and the game each keep a pointer to the touch input. Both must be redirected,
        // or one would still point to the destroyed component.
        t.touch = touch;
        t.game->touch = touch;
        touch->DoFirstUpdate();
        t.Deal(1);
        t.Frame();
    }
    // One frame with the finger's event (the host begins the input frame).
    void Finger(TouchPhase phase, Vector2 at) {
        t.world.GetInput().BeginFrame();
        t.world.GetInput().TouchChanged(0, phase, at.x, at.y);
        t.Frame();
    }
    void Lift(Vector2 at) {
        Finger(TouchPhase::Ended, at);
        // The empty frame also counts as time: a tap takes three frames in all, which the
        // double-tap test allows for.
        t.world.GetInput().BeginFrame();
        t.Frame();
    }
    void Tap(Vector2 at) {
        Finger(TouchPhase::Began, at);
        Lift(at);
    }
    void Drag(Vector2 from, Vector2 to) {
        Finger(TouchPhase::Began, from);
        // Four equal steps; the last lands exactly on the target, so the release adds no further
        // movement.
        for (int i = 1; i <= 4; ++i) {
            Finger(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / 4.0f));
        }
        Lift(to);
    }
    Vector2 ScreenOfCard(KVTCard& c) { return t.ScreenOf(c.GetTransform().Position()); }
    // Enough frames for a card's slide to its place to finish.
    void Settle() { t.Frames(20); }

    Table t;
    GameTouch* touch = nullptr;
};

// On the 800 x 480 table the piles are centred at x 200 and 600. With cards 100 wide, 300 pixels
// stay free between them.
constexpr const char* kTwoPiles =
    "<tableau cards='OO' x='0.25' y='0.5' CardsCount='1'/>"
    "<tableau cards='OO' x='0.75' y='0.5' CardsCount='1'/>";

}  // namespace

TEST(TouchInput, ShortMovesAreTapsLongerOnesDrags) {
    struct Case {
        // How far the finger moves, in inches; at 160 dpi, 0.09 is 14.4 pixels.
        float inches;
        bool dragging;
        bool drag;
        bool voided;
    };
    // The first two cases enclose the distance at which a drag starts, 14.4 against 14.88 pixels.
    // The last two have dragging switched off: 24 pixels still count as a tap, while 30.4 void the
    // touch.
    const Case cases[] = {{0.09f, true, false, false},
                          {0.093f, true, true, false},
                          {0.15f, false, false, false},
                          {0.19f, false, false, true}};
    for (const auto& c : cases) {
        TouchTable tt(kTwoPiles);
        tt.touch->dragging = c.dragging;
        KVTCard* card = tt.t.Stack(0).GetTopCard();
        const Vector2 start = tt.ScreenOfCard(*card);
        const Vector2 end = start + Vector2(c.inches * 160.0f, 0);
        tt.Finger(TouchPhase::Began, start);
        EXPECT_TRUE(tt.touch->IsTouchingCard(*card));
        tt.Finger(TouchPhase::Moved, end);
        EXPECT_EQ(tt.touch->IsDraggingCardGroup(), c.drag) << c.inches;
        EXPECT_EQ(tt.touch->isTouchValid(), !c.voided) << c.inches;
        // Taken before the finger is lifted, so that only this end is counted.
        const int endsBefore = tt.t.game->touchEnds;
        tt.Lift(end);
        tt.Settle();
        // A tap (option Auto) moves the card to the first stack that takes it;
        // a drag released over no stack slides it back; a voided touch does nothing.
        const bool tapped = !c.drag && !c.voided;
        EXPECT_EQ(card->myStack.Get(), tapped ? &tt.t.Stack(1) : &tt.t.Stack(0)) << c.inches;
        // A voided touch ends in the callback for invalid touches and not in the game, so the two
        // counts always swap.
        EXPECT_EQ(tt.touch->invalidEnds, c.voided ? 1 : 0) << c.inches;
        EXPECT_EQ(tt.t.game->touchEnds - endsBefore, c.voided ? 0 : 1) << c.inches;
        if (!tapped) {
            EXPECT_TRUE(Vector3::Approximately(card->GetTransform().LocalPosition(),
                                               tt.t.Stack(0).GetPositionForCardIndex(0), 0.01f));
        }
    }
}

TEST(TouchInput, GroupsTakeTheCardsAboveOrTheWasteTop) {
    TouchTable tt(
        "<tableau cards='OO' x='0.25' y='0.7' CardsCount='5'/>"
        "<tableau cards='OO' x='0.75' y='0.7' CardsCount='5'/>");
    KVTCardStack& tableau = tt.t.Stack(0);
    KVTCardStack& waste = tt.t.Stack(1);
    // The pile is dealt like the other one and only then becomes the waste, so its type alone
    // explains the different group.
    waste.type = KVTCardStack::StackType::WASTE;
    // The third card from the top shows its upper quarter above the next card.
    KVTCard* third = tableau.GetCardFromTop(2);
    const float quarter = tt.t.playfield->GetCurrentCardRect().height * 0.25f;
    // A card reaches 75 pixels above its centre, and the next one, lying 37.5 lower, covers it up
    // to 37.5. The point 1.5 x 37.5 = 56.25 is the middle of the visible strip.
    const Vector2 onThird = tt.ScreenOfCard(*third) + Vector2(0, quarter * 1.5f);
    tt.Finger(TouchPhase::Began, onThird);
    ASSERT_NE(tt.touch->touchingGroup(), nullptr);
    // The group runs from the touched card up to the top one, in the order of the stack.
    EXPECT_EQ(tt.touch->touchingGroup()->cards,
              (std::vector<KVTCard*>{third, tableau.GetCardFromTop(1), tableau.GetTopCard()}));
    tt.Lift(onThird);

    // The finger is on the bottom card of the waste, yet the group holds only the top card.
    tt.Finger(TouchPhase::Began, tt.ScreenOfCard(*waste.Item(0)) + Vector2(0, quarter * 1.5f));
    ASSERT_NE(tt.touch->touchingGroup(), nullptr);
    EXPECT_EQ(tt.touch->touchingGroup()->cards, std::vector<KVTCard*>{waste.GetTopCard()});
}

TEST(TouchInput, DropsOnTheStackOverlappedMost) {
    struct Case {
        float dropX;  // world x of the dragged card's centre at release
        // Released at 30 the card spans -20 to 80 and covers 70 of the pile at 0 but 50 of the
        // pile at 80, so stack 1 gets it. At 50 the numbers are reversed and stack 2 wins. At -330
        // it misses both and stays with stack 0.
        int stack;
    };
    // Piles at world x -240, 0 and 80; cards 100 wide; the last drop overlaps none.
    for (const Case c : {Case{30, 1}, Case{50, 2}, Case{-330, 0}}) {
        TouchTable tt(
            "<tableau cards='OO' x='0.2' y='0.5' CardsCount='1'/>"
            "<tableau cards='OO' x='0.5' y='0.5' CardsCount='1'/>"
            "<tableau cards='OO' x='0.6' y='0.5' CardsCount='1'/>");
        KVTCard* card = tt.t.Stack(0).GetTopCard();
        const Vector2 from = tt.ScreenOfCard(*card);
        const Vector2 to = tt.t.ScreenOf({c.dropX, 0, 0});
        tt.Drag(from, to);
        // The stack is checked right after the release, the position only after the slide has
        // finished.
        EXPECT_EQ(card->myStack.Get(), &tt.t.Stack(c.stack)) << c.dropX;
        tt.Settle();
        KVTCardStack& dest = tt.t.Stack(c.stack);
        // The card's index is looked up, because it is 1 on a pile that already had a card and 0
        // back on its own.
        EXPECT_TRUE(Vector3::Approximately(card->GetTransform().LocalPosition(),
                                           dest.GetPositionForCardIndex(dest.GetCardIndex(*card)),
                                           0.01f))
            << c.dropX;
    }
}

TEST(TouchInput, TapToMoveSelectsAndMoves) {
    TouchTable tt(
        "<tableau cards='OO' x='0.2' y='0.5' CardsCount='1'/>"
        "<tableau cards='OO' x='0.5' y='0.5' CardsCount='1'/>"
        "<tableau cards='OO' x='0.8' y='0.5' CardsCount='0'/>");
    tt.touch->option = KVTTapToMoveOption::On;
    KVTCard* a = tt.t.Stack(0).GetTopCard();
    KVTCard* b = tt.t.Stack(1).GetTopCard();
    tt.Tap(tt.ScreenOfCard(*a));
    ASSERT_NE(tt.touch->selectedGroup(), nullptr);
    EXPECT_TRUE(a->IsSelected());
    // Without the wait the next tap on the same card could count as a double tap and not as a
    // second single one.
    tt.t.Frames(40);  // past the double-tap time
    tt.Tap(tt.ScreenOfCard(*a));
    EXPECT_EQ(tt.touch->selectedGroup(), nullptr) << "a second tap deselects";
    EXPECT_FALSE(a->IsSelected());

    tt.t.Frames(40);
    tt.Tap(tt.ScreenOfCard(*a));
    // No wait is needed here, as the second tap goes to a different card.
    tt.Tap(tt.ScreenOfCard(*b));
    EXPECT_EQ(a->myStack.Get(), &tt.t.Stack(1)) << "moved onto the tapped group's stack";
    EXPECT_EQ(tt.touch->selectedGroup(), nullptr);

    // The moved card has to come to rest first, since a touch during a slide is voided.
    tt.Settle();
    tt.Tap(tt.ScreenOfCard(*a));
    ASSERT_NE(tt.touch->selectedGroup(), nullptr);
    // An empty stack has no card to aim at, so the tap goes to the position of the stack itself.
    tt.Tap(tt.t.ScreenOf(tt.t.Stack(2).GetTransform().Position()));
    EXPECT_EQ(a->myStack.Get(), &tt.t.Stack(2)) << "moved onto the tapped empty stack";
}

TEST(TouchInput, DoubleTapsWithinHalfASecond) {
    // The gap runs from the first lift to the next touch. The empty frame of Lift, 18 waiting
    // frames and the frame of the new touch make 20. At 60 frames a second that is 0.33 s, while
    // 31 frames are 0.52 s.
    for (const auto& [frames, expected] : {std::pair{20, 1u}, std::pair{31, 0u}}) {
        TouchTable tt(kTwoPiles);
        tt.touch->option = KVTTapToMoveOption::Off;
        KVTCard* card = tt.t.Stack(0).GetTopCard();
        tt.Tap(tt.ScreenOfCard(*card));
        tt.t.Frames(frames - 2);
        tt.Tap(tt.ScreenOfCard(*card));
        EXPECT_EQ(tt.touch->doubleTapped.size(), expected) << frames << " frames apart";
        EXPECT_EQ(card->myStack.Get(), &tt.t.Stack(0)) << "option Off moves nothing on a tap";
    }
}

TEST(TouchInput, AutoTapWithoutAcceptingStackMovesNothing) {
    TouchTable tt(kTwoPiles);
    // The only other pile refuses cards, so the automatic move finds no taker. The cast is
    // unchecked and relies on the table's stacks being FanStack.
    static_cast<FanStack&>(tt.t.Stack(1)).acceptsCards = false;
    KVTCard* card = tt.t.Stack(0).GetTopCard();
    tt.Tap(tt.ScreenOfCard(*card));
    EXPECT_EQ(card->myStack.Get(), &tt.t.Stack(0));
}

TEST(TouchInput, ScreenChangeMidDragPutsCardsBack) {
    // Built before the table, so it is there for the touch input's first update and outlives it.
    TestUI ui;
    ui.landscape = true;
    ui.canvas = {800, 480};
    // Used by the last part of the test: touches lower than y 20 belong to the game UI.
    ui.blockedBelowY = 20;
    TouchTable tt(kTwoPiles);
    tt.touch->DoFirstUpdate();  // subscribes to the UI manager's screen-size event
    KVTCard* card = tt.t.Stack(0).GetTopCard();
    const Vector2 start = tt.ScreenOfCard(*card);
    tt.Finger(TouchPhase::Began, start);
    tt.Finger(TouchPhase::Moved, start + Vector2(60, 40));
    ASSERT_TRUE(tt.touch->IsDraggingCardGroup());
    ui.DelHandleScreenSizeChanged.Trigger();
    EXPECT_FALSE(tt.touch->IsTouchingCardGroup());
    // Compared exactly and without running a frame, because the card is put back at once and does
    // not slide.
    EXPECT_EQ(card->GetTransform().LocalPosition(), tt.t.Stack(0).GetPositionForCardIndex(0));
    // The finger is still down after the cancelled drag, so it is lifted before the next touch
    // begins.
    tt.Lift(start + Vector2(60, 40));

    // A touch that starts over the game UI reaches no card.
    card->GetTransform().SetLocalPosition({-200, -230, card->GetTransform().LocalPosition().z});
    tt.Finger(TouchPhase::Began, tt.ScreenOfCard(*card));
    EXPECT_FALSE(tt.touch->IsTouchingCardGroup());
    tt.Lift(tt.ScreenOfCard(*card));
}

TEST(TouchInput, MovingCardsVoidTheTouch) {
    TouchTable tt(kTwoPiles);
    KVTCard* card = tt.t.Stack(0).GetTopCard();
    const Vector2 at = tt.ScreenOfCard(*card);
    // The slide starts and ends at the same place, so the card counts as moving for 5 s and yet
    // stays under the finger.
    auto slide = KVT::UI::KVTPositionTweener::GetPooledTween(
        card->GetTransform().LocalPosition(), card->GetTransform().LocalPosition(),
        card->GetObject(), false, 5.0f, 0, KVTCard::TweenEasing::Linear, nullptr,
        KVT::UI::KVTTweenerBase::PlayStyle::Once);
    slide->Start();
    // Counts before the tap, so the checks see only what this touch adds.
    const int starts = tt.t.game->touchStarts, ends = tt.t.game->touchEnds;
    tt.Tap(at);
    EXPECT_EQ(tt.t.game->touchStarts, starts + 1) << "the game logic sees the start";
    EXPECT_EQ(tt.t.game->touchEnds, ends) << "but not the end";
    EXPECT_EQ(tt.touch->invalidEnds, 1);
    EXPECT_EQ(card->myStack.Get(), &tt.t.Stack(0));
}
