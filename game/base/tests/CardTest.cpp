/*
 * Exercises cards, the stacks that hold them and a token attached to a card, on a table whose time
 * moves only when a test asks. A test builds its own CardWorld, takes cards from Make, acts on
 * them, and calls Run to let animations play before it checks transforms, colours, visibility or
 * ownership. Two compile-time checks come first: a card's stack, rank and suit must stay readable
 * from outside but not writable. Cards and stacks refer to each other, so several tests check both
 * sides after an add, a transfer or a destruction.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/base/KVTCardStackBackground.h"
#include "game/base/KVTCardToken.h"
#include "game/base/KVTSplayedCardStack.h"
#include "game/base/tests/TableFixture.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

using namespace TableTest;
using Engine::Color;
using Engine::Vector3;
using Side = KVTCard::Side;

namespace {

// A card's stack, suit and rank are read by all and written only by the stack
// or deck that owns the card.
template <typename Card>
concept OpenToWrites = requires(Card& c, Engine::Handle<KVTCardStack> s) {
    // The five requirements are joined by "or", so one writable field or one reachable setter is
    // enough to make the concept true.
    c.myStack = s;
}
|| requires(Card& c) {
    c.rank = KVTCard::Rank::Two;
}
|| requires(Card& c) {
    c.suit = KVTCard::Suit::Hearts;
}
|| requires(Card& c) {
    c.SetRankAndSuit(KVTCard::Rank::Two, KVTCard::Suit::Hearts);
}
|| requires(Card& c) {
    c.Init(KVTCard::Rank::Two, KVTCard::Suit::Hearts);
};
// The concept has to be a template: there an expression that does not compile counts as false,
// which is the result wanted here. Making any of the five writes public stops the build at this
// line.
static_assert(!OpenToWrites<KVTCard>);
static_assert(requires(const KVTCard& c) {
    c.myStack.Get();
    c.rank == KVTCard::Rank::Two;
    c.suit == KVTCard::Suit::Hearts;
});

// A table plus the cards made on it. The cards belong to the deck's side of the table; this struct
// keeps plain pointers to them for updating.
struct CardWorld {
    Table table;
    KVTCard& Make(KVTCard::Rank r = KVTCard::Rank::Ace, KVTCard::Suit s = KVTCard::Suit::Spades) {
        KVTCard* c = table.playfield->deck()->CreateCard(r, s);
        table.loader.CreateCard(*c, -1, 1);
        made.push_back(c);
        return *c;
    }
    // Frames of 10 ms; the cards made here get their update as a deck gives it.
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame, so float error cannot lose one: 0.06 s gives
        // about 6.5, cut to 6 frames.
        const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            table.Frame(0.01);
            // Cards are stepped after the table's frame and by the same 0.01 s, so both clocks
            // stay together.
            for (KVTCard* c : made) c->DoUpdate(KVTTimeVals(0.01f, 0.01f));
        }
    }
    // Pointers are not removed when a card is destroyed, so a test that destroys one must not call
    // Run afterwards.
    std::vector<KVTCard*> made;
};

// Lives outside the test so that the captureless handler can reach it, and is therefore set to
// zero before use, as a repeated run would start with the old count.
int flips = 0;

}  // namespace

TEST(Card, FlipsAtOnceOrInTwoHalves) {
    CardWorld w;
    KVTCard& card = w.Make();
    flips = 0;
    w.table.game->onCardFlipped += [](KVTCard*) { ++flips; };

    card.FlipToSide(Side::Back, false);
    EXPECT_EQ(flips, 1) << "an instant flip reports at once";
    EXPECT_TRUE(Engine::Quaternion::Approximately(card.GetTransform().LocalRotation(),
                                                  card.GetRotationForSide(Side::Back)));

    // The animated flip returns a non-null result, and a repeated request for the same side gets
    // that same result back instead of starting another flip.
    auto second = card.FlipToSide(Side::Front, true);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(card.IsAnimatingFlip());
    // Asking for the side being turned to again changes nothing.
    EXPECT_EQ(card.FlipToSide(Side::Front, true), second);
    // Six frames in, the card is turning by shrinking its width, and the flip has not been
    // reported yet, so the count stays at 1.
    w.Run(0.06f);
    EXPECT_LT(card.GetTransform().LocalScale().x, 0.9f) << "narrowing";
    EXPECT_EQ(flips, 1);
    w.Run(0.3f);
    EXPECT_EQ(flips, 2) << "an animated flip reports when the second half ends";
    EXPECT_FALSE(card.IsAnimatingFlip());
    EXPECT_FLOAT_EQ(card.GetTransform().LocalScale().x, 1.0f);

    // The same side without animation while a flip runs snaps it, reporting once.
    card.FlipToSide(Side::Back, true);
    // Three frames leave the flip unfinished, which is what makes the next call snap a running
    // flip.
    w.Run(0.03f);
    card.FlipToSide(Side::Back, false);
    EXPECT_FALSE(card.IsAnimatingFlip());
    EXPECT_EQ(flips, 3);
    // Half a second is longer than the 0.36 s in which the earlier flip ran to its end, so a
    // leftover tween would have raised the count to 4 by now.
    w.Run(0.5f);
    EXPECT_EQ(flips, 3) << "the snapped flip's tweens report nothing";
    EXPECT_TRUE(Engine::Quaternion::Approximately(card.GetTransform().LocalRotation(),
                                                  card.GetRotationForSide(Side::Back)));
}

TEST(Card, ColourWipeSweepsLeftThenRight) {
    CardWorld w;
    KVTCard& card = w.Make();
    const Color a(1, 0, 0, 1), b(0, 0, 1, 1);
    card.SetVertexColor(a);
    card.StartHorizColorWipeAnimation(a, b, 1.0f, 0.5f);
    struct Step {
        float at;
        Color left, right;
    };
    // The values fit a 0.5 s delay and then a 1.0 s wipe, the left edge changing in its first half
    // and the right in its second. At 0.75 s the left is (0.75 - 0.5) / 0.5, half way; at 1.25 s
    // the right is (1.25 - 1.0) / 0.5, also half way.
    const Step steps[] = {{0.4f, a, a},
                          {0.75f, Color(0.5f, 0, 0.5f, 1), a},
                          {1.0f, b, a},
                          {1.25f, b, Color(0.5f, 0, 0.5f, 1)}};
    float now = 0;
    for (const auto& s : steps) {
        // Run takes a duration while the steps hold absolute times, hence the difference.
        w.Run(s.at - now);
        now = s.at;
        // The tolerance equals one frame of change: 0.01 s out of a 0.5 s half moves a channel by
        // 0.02.
        EXPECT_TRUE(Color::Approximately(card.GetLeftVertexColor(), s.left, 0.02f)) << s.at;
        EXPECT_TRUE(Color::Approximately(card.GetRightVertexColor(), s.right, 0.02f)) << s.at;
    }
    // This brings the total to 1.55 s, just past the end at 1.5 s.
    w.Run(0.3f);
    EXPECT_FALSE(card.IsColorWipeActive());
    EXPECT_EQ(card.GetRightVertexColor(), b);
}

TEST(Card, HitRectUsesTheRestingScale) {
    CardWorld w;
    KVTCard& card = w.Make();
    // The stand-in card is 2:3; give it the quad of the example (vertex 0 at -0.5, 0.75).
    card.cardComponents.filter()->SetSharedMesh(
        std::make_shared<Engine::Mesh>(Engine::Mesh::Quad(1.0f, 1.5f)));
    card.SetCardGeometry(card.cardComponents);
    card.UpdateNormalScale(2.0f);
    card.GetTransform().SetPosition({3, 4, 0});
    card.GetTransform().SetLocalScale({0.2f, 2, 1});  // mid-flip: ignored
    // The 1 by 1.5 quad at normal scale 2 is 2 by 3. Centred on (3, 4) it starts at 3 - 1 = 2 and
    // 4 - 1.5 = 2.5. Using the current scale of 0.2 would make the card almost impossible to hit
    // in the middle of a flip.
    EXPECT_EQ(card.GetHitRect(), Engine::Rect(2.0f, 2.5f, 2.0f, 3.0f));
}

TEST(Card, CancelAndShakeReturnToRest) {
    CardWorld w;
    KVTCard& card = w.Make();
    auto& stack = w.table.world.CreateObject("S").Add<FanStack>();
    stack.AddAlways(&card, true);
    // Placed away from its slot in the stack, so that the checks can tell the starting place from
    // the stack's own.
    card.GetTransform().SetLocalPosition({10, 0, 2});
    card.DoInvalidMoveShake(true);
    // A lower z is nearer the viewer, so the shake takes 0.1 off: 2 becomes 1.9.
    EXPECT_FLOAT_EQ(card.GetTransform().LocalPosition().z, 1.9f) << "brought in front";
    w.Run(0.05f);
    EXPECT_NE(card.GetTransform().LocalPosition().x, 10.0f);
    w.Run(0.3f);
    EXPECT_FLOAT_EQ(card.GetTransform().LocalPosition().x, 10.0f);
    // The shake gives x back its starting value, but z comes from the stack's position for the
    // card and not from the 2 it started with.
    EXPECT_FLOAT_EQ(card.GetTransform().LocalPosition().z, stack.GetPositionForCardIndex(0).z);

    int cancelled = 0;
    card.onAnimationsCancelled += [&] { ++cancelled; };
    card.OverrideOrderInLayer(7);
    card.FlipToSide(Side::Back, true);
    auto move = KVT::UI::KVTPositionTweener::GetPooledTween(
        {10, 0, 0}, {50, 0, 0}, &card.GetObject(), false, 1.0f, 0, KVTCard::TweenEasing::Linear,
        nullptr, KVT::UI::KVTTweenerBase::PlayStyle::Once);
    move->Start();
    EXPECT_TRUE(card.IsMoving());
    // Reports the tween's end point although no frame has run since it started.
    EXPECT_EQ(card.GetLocalPositionAfterAnimationCompletes(), Vector3(50, 0, 0));
    // No time passes between the start of the move and this call, so the card can only be at x =
    // 50 because cancelling jumps to the end. The sorting order of 7 also goes back to 0, and the
    // event is raised once for flip and move together.
    card.CancelAllAnimations(true, false);
    EXPECT_FALSE(card.IsAnimatingFlip());
    EXPECT_EQ(card.GetTransform().LocalPosition(), Vector3(50, 0, 0));
    EXPECT_EQ(card.cardComponents.renderer()->SortingOrder(), 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(card.IsMoving());
}

TEST(CardStack, AddRemoveAndTransfer) {
    CardWorld w;
    KVTCard& a = w.Make(KVTCard::Rank::Ace);
    KVTCard& b = w.Make(KVTCard::Rank::Two);
    KVTCard& c = w.Make(KVTCard::Rank::Three);
    auto& from = w.table.world.CreateObject("From").Add<FanStack>();
    auto& to = w.table.world.CreateObject("To").Add<FanStack>();
    EXPECT_TRUE(from.AddAlways(&a, true));
    EXPECT_FALSE(from.AddAlways(&a, true)) << "a card is never held twice";
    EXPECT_FALSE(from.AddAlways(nullptr, true));
    from.AddAlways(&b, true);
    from.AddAlways(&c, true);
    EXPECT_EQ(from.Count(), 3);
    EXPECT_EQ(from.GetCardFromTop(0), &c);
    EXPECT_EQ(from.GetCardFromTop(3), nullptr);
    EXPECT_EQ(from.Item(-1), nullptr);

    // The last card added is the top one, so b and c form the upper end of the stack, and the
    // group takes its source from them. A stack refuses to add a group it already holds.
    KVTTouchCardGroup group(std::vector<KVTCard*>{&b, &c});
    EXPECT_TRUE(from.CanRemove(group));
    EXPECT_FALSE(to.CanRemove(group));
    EXPECT_FALSE(from.CanAdd(group));
    EXPECT_EQ(group.sourceStack(), &from);

    // Cards move one at a time from the top, which turns the order round: a, b, c becomes c, b, a.
    KVTCardStack::TransferAllCardsAlways(from, to);
    EXPECT_TRUE(from.IsEmpty());
    EXPECT_EQ(to.cards(), (std::vector<KVTCard*>{&c, &b, &a}));
    EXPECT_EQ(a.myStack.Get(), &to);
    EXPECT_FALSE(from.RemoveAlways(&a, true)) << "not held here";
    EXPECT_EQ(a.myStack.Get(), &to) << "and its stack is left alone";

    // A destroyed card leaves its stack; a destroyed stack frees its cards.
    Engine::DestroyNow(b.GetObject());
    EXPECT_EQ(to.cards(), (std::vector<KVTCard*>{&c, &a}));
    // The reference to the stack is dead after this line, so the last check goes through the card,
    // whose handle must read as null.
    Engine::DestroyNow(to.GetObject());
    EXPECT_EQ(a.myStack.Get(), nullptr);
}

TEST(CardStack, SplayedPositionsAndVisibleTop) {
    struct Splay : KVTSplayedCardStack {
        KVTCard::Side GetSideForCardIndex(int) const override { return KVTCard::Side::Front; }
    };
    // Limits how many cards at the top are shown; the visibility check below depends on it.
    struct TopThree : FanStack {
        int MaxCardShadowStackCount() const override { return 3; }
    };
    CardWorld w;
    auto& splay = w.table.world.CreateObject("Splay").Add<Splay>();
    splay.cardXOffset = 0.5f;
    auto& top3 = w.table.world.CreateObject("Top3").Add<TopThree>();
    for (int i = 0; i < 5; ++i) {
        KVTCard& card = w.Make(static_cast<KVTCard::Rank>(i + 1));
        if (i < 3) splay.AddAlways(&card, true);
        top3.AddAlways(&card, true);
    }
    // With three cards and an offset of 0.5, x is (index - 2) * 0.5, so the last card sits at the
    // stack's origin and the earlier ones spread to the left. Each card is 0.1 nearer in z than
    // the one before it.
    EXPECT_EQ(splay.GetPositionForCardIndex(0), Vector3(-1, 0, 0));
    EXPECT_EQ(splay.GetPositionForCardIndex(1), Vector3(-0.5f, 0, -0.1f));
    EXPECT_EQ(splay.GetPositionForCardIndex(2), Vector3(0, 0, -0.2f));
    // Five cards less the three allowed leaves indices 0 and 1 hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(top3.Item(i)->GetVisibility(), i >= 2) << i;
    top3.type = KVTCardStack::StackType::WASTE;
    // The 53 characters are the 49 of the header, the line break and the first three of the next
    // line.
    EXPECT_EQ(top3.ToString().substr(0, 53),
              "[KVTCardStack: type=WASTE, stackIndex=0, count=5]\n  0");

    // The card spot: shown only with a material that has a texture.
    auto plain = std::make_shared<Engine::Material>();
    top3.SetBackground(plain, {10, 20}, Engine::Rect(0, 0, 0.5f, 1));
    // This reference is kept across the later SetBackground calls, which works because the same
    // background object is reused.
    const auto& spot = top3.background().meshComponents();
    EXPECT_FALSE(spot.renderer()->IsEnabled());
    auto textured = std::make_shared<Engine::Material>();
    textured->SetMainTexture(std::make_shared<Engine::Texture>(2, 2));
    top3.SetBackground(textured, {10, 20}, Engine::Rect(0, 0, 0.5f, 1));
    EXPECT_TRUE(spot.renderer()->IsEnabled());
    // Extents are half sizes: 10 by 20 gives 5 by 10.
    EXPECT_EQ(spot.mesh()->GetBounds().extents, Vector3(5, 10, 0));
    EXPECT_EQ(spot.mesh()->UVs(0)[2].x, 0.5f);
    top3.SetBackground(nullptr, {10, 20}, Engine::Rect(0, 0, 1, 1));
    EXPECT_FALSE(spot.renderer()->IsEnabled());
    EXPECT_EQ(spot.renderer()->SharedMaterial(), textured) << "the material is kept";
    // The stack holds five cards and still has one child, so adding a card does not make it a
    // child of the stack.
    EXPECT_EQ(top3.GetObject().ChildCount(), 1u) << "one background, made on first use";
}

TEST(CardStack, TokenFollowsItsCard) {
    CardWorld w;
    KVTCard& card = w.Make();
    auto& token = w.table.world.CreateObject("Token").Add<KVTCardToken>();
    // Hidden before the token is attached, so Attach itself has to take over the card's present
    // state; no later event would do it.
    card.SetVisibility(false, true);
    token.Attach(card, Side::Back);
    EXPECT_FALSE(token.GetObject().IsActiveSelf()) << "a hidden card hides its token at once";
    EXPECT_EQ(token.GetObject().Parent(), &card.GetObject());
    // The tiny offset keeps the token from lying in exactly the same plane as the card.
    EXPECT_FLOAT_EQ(token.GetTransform().LocalPosition().z, 0.0001f);
    card.SetVisibility(true, true);
    EXPECT_TRUE(token.GetObject().IsActiveSelf());
    token.Detach();
    card.SetVisibility(false, true);
    EXPECT_TRUE(token.GetObject().IsActiveSelf()) << "a detached token no longer follows";
    EXPECT_EQ(token.attachedCard(), nullptr);
}
