// The score bar's rules: fills animate from where they stand and skip a
// repeated value, the leader's height, one slide at a time with dropped
// toggles still completing their callers, and the name atlas that disposes
// what it replaces and drops stale replies.
#include <gtest/gtest.h>

#include <vector>

#include "ui/shell/widgets/scorebar/KVTMultiplayerBarLogic.h"

namespace {

using namespace KVT::UI;

TEST(PlayerBarFill, FirstUpdateAppliesRepeatsSkipAndNewValuesRestartFromTheCurrentAmount) {
    KVTPlayerBarFill fill;
    // -1 is no possible fill, so even a first value of 0 differs from the target and is applied.
    EXPECT_EQ(fill.targetFillAmount(), -1.0f);
    EXPECT_TRUE(fill.SetFill(0.0f, false)) << "the target starts at -1";
    EXPECT_EQ(fill.amount(), 0.0f);
    EXPECT_TRUE(fill.SetFill(0.8f, true));
    // Half the animation time: QuadOut gives 1 - 0.5 * 0.5 = 0.75, so the bar stands near 0.8 *
    // 0.75 = 0.6.
    fill.Update(0.15f);
    const float midway = fill.amount();
    EXPECT_GT(midway, 0.4f) << "QuadOut is past half at half time";
    EXPECT_LT(midway, 0.8f);
    // The comparison is with the target, 0.8, and not with the amount reached so far.
    EXPECT_FALSE(fill.SetFill(0.8f, true)) << "same value: the animation runs on";
    EXPECT_TRUE(fill.IsAnimating());
    EXPECT_TRUE(fill.SetFill(0.2f, true));
    // The new animation starts where the old one was cut off, so the bar does not jump.
    EXPECT_EQ(fill.previousFillAmount(), midway);
    // Far longer than the animation; the amount must land on the target without overshooting.
    fill.Update(1.0f);
    EXPECT_EQ(fill.amount(), 0.2f);
    EXPECT_FALSE(fill.IsAnimating());
    fill.SetFill(0.5f, true);
    fill.Finish();
    EXPECT_EQ(fill.amount(), 0.5f);
}

TEST(MultiplayerBar, LeaderHeights) {
    EXPECT_EQ(LeadHeights(10, 5, 30, -30).left, 30);
    EXPECT_EQ(LeadHeights(10, 5, 30, -30).right, -30);
    EXPECT_EQ(LeadHeights(5, 10, 30, -30).left, -30);
    EXPECT_EQ(LeadHeights(5, 10, 30, -30).right, 30);
    // A tie gives both sides 0, neither the leader's height nor the trailing one.
    EXPECT_EQ(LeadHeights(7, 7, 30, -30).left, 0);
    EXPECT_EQ(LeadHeights(7, 7, 30, -30).right, 0);
    EXPECT_EQ(SlideTargetY(true, 120.0f), 0.0f);
    EXPECT_EQ(SlideTargetY(false, 120.0f), -120.0f);
}

TEST(MultiplayerBar, ADroppedToggleStillCompletesItsCaller) {
    KVTSlideGate gate;
    std::vector<int> done;
    EXPECT_TRUE(gate.TryStart([&] { done.push_back(1); }));
    EXPECT_FALSE(gate.CanToggle());
    // The refused toggle runs its callback at once, while the first callback waits for Complete.
    EXPECT_FALSE(gate.TryStart([&] { done.push_back(2); }));
    EXPECT_EQ(done, std::vector<int>{2});
    gate.Complete();
    // Nothing is pending the second time, so 1 is not noted again.
    gate.Complete();
    EXPECT_EQ(done, (std::vector<int>{2, 1}));
    EXPECT_TRUE(gate.CanToggle());
}

// Notes its id on disposal. A default-made atlas has no list and leaves no trace.
struct FakeAtlas {
    int id = 0;
    std::vector<int>* disposed = nullptr;
    void Dispose() {
        if (disposed) disposed->push_back(id);
    }
};

TEST(MultiplayerBar, NameAtlasDisposesWhatItReplacesAndDropsStaleReplies) {
    std::vector<int> disposed;
    {
        // The inner scope destroys the slot while the list is still alive, so the disposal of
        // atlas 4 can be checked.
        KVTNameAtlasSlot<FakeAtlas> slot;
        const auto first = slot.Request("Ann", "Bob");
        const auto second = slot.Request("Ann", "Cy");
        EXPECT_FALSE(slot.Deliver(first, {1, &disposed}));
        EXPECT_EQ(disposed, std::vector<int>{1}) << "a late atlas is disposed unused";
        EXPECT_TRUE(slot.Deliver(second, {2, &disposed}));
        EXPECT_TRUE(slot.Holds("Ann", "Cy"));
        EXPECT_FALSE(slot.Holds("Ann", "Bob"));
        EXPECT_FALSE(slot.Deliver(second, {3, &disposed})) << "a repeated reply";
        const auto third = slot.Request("Dee", "Cy");
        // Atlas 2 is disposed by the request itself, before any reply, so the slot is empty in the
        // meantime.
        EXPECT_EQ(disposed, (std::vector<int>{1, 3, 2})) << "the old atlas goes first";
        EXPECT_EQ(slot.atlas(), nullptr);
        slot.Deliver(third, {4, &disposed});
    }
    EXPECT_EQ(disposed, (std::vector<int>{1, 3, 2, 4})) << "destroyed with the slot";
}

}  // namespace
