// The header's objective display: setters reach every element that has
// objective content, animations and the progress rectangle are the
// displayed element's, and a completion with nothing to play calls back.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "meta/goals/KVTGoal.h"
#include "ui/shell/widgets/header/KVTIObjectiveHeaderElements.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"

namespace ShellWidgetsTest {
namespace {

// Notes every call it is given.
class FakeObjective : public KVTIObjectiveHeaderElements {
public:
    static void DescribeFields(Engine::FieldTable<FakeObjective>&) {}
    std::vector<std::string> calls;
    // Held and not run, so a test decides when the animation ends. It stays empty until
    // PlayObjectiveCompleteAnimation is called, and calling an empty std::function throws.
    std::function<void()> pendingCompletion;
    // Borrowed, and kept just so that its address can be compared with the header's dimmer.
    const KVTBackgroundDimmer* completionDimmer = nullptr;

    // This query and the stubs below leave nothing in calls, so the lists that the tests compare
    // hold objective calls alone.
    void GetTopSpacing(float& topSpacing, float& maxOverlap) const override {
        topSpacing = maxOverlap = 0;
    }
    float GetBannerSpacing() const override { return 0; }
    float GetHeight() const override { return 0; }
    void ConfigureObjectiveHeaderContentMode(int) override {}
    void OnVisibilityChanged(bool) override {}
    void HandleScreenSizeChanged(const KVTLayout&) override {}
    bool IsTweenSequencePlaying() const override { return false; }
    void PrepareForIntroAnimation() override {}
    void PlayIntroAnimation(KVTBackgroundDimmer*, float) override {}
    // Folds the arguments into one entry: Challenge with achieved true gives "configure challenge
    // achieved". Any type other than Challenge is noted as "normal".
    void ConfigureObjectiveDisplay(const KVT::Goals::KVTGoalBase&, ObjectiveHeaderType type,
                                   bool achieved) override {
        calls.push_back(std::string("configure ") +
                        (type == ObjectiveHeaderType::Challenge ? "challenge" : "normal") +
                        (achieved ? " achieved" : ""));
    }
    void UpdateObjectiveProgressDisplay(const KVT::Goals::KVTGoalBase&) override {
        calls.push_back("progress");
    }
    void SetObjectiveDisplayAchievedState(bool achieved) override {
        calls.push_back(achieved ? "achieved" : "not achieved");
    }
    void SetObjectiveDecorationImages(const std::string& l, const std::string& r) override {
        calls.push_back("images " + l + " " + r);
    }
    // The colours themselves are not noted, so a test sees that the call arrived but not what it
    // carried.
    void SetObjectiveDecorationColors(Engine::Color, Engine::Color) override {
        calls.push_back("colours");
    }
    void ResetObjectiveContainerState() override { calls.push_back("reset"); }
    void SetObjectiveContainerVisibility(bool v) override {
        calls.push_back(v ? "visible" : "hidden");
    }
    void PlayObjectiveCompleteAnimation(KVTBackgroundDimmer* dimmer,
                                        std::function<void()> onComplete) override {
        calls.push_back("complete");
        completionDimmer = dimmer;
        pendingCompletion = std::move(onComplete);
    }
    // A flag is spelled out when it is true, so a bare "clean up" means that both undo and
    // callBack were false.
    void CleanUpObjectiveAnimationSequence(bool undo, bool callBack) override {
        calls.push_back(std::string("clean up") + (undo ? " undo" : "") +
                        (callBack ? " call back" : ""));
    }
    // Returns the transform of the fake's own object, so the result tells which layout's element
    // the header asked.
    Engine::UI::RectTransform* GetActiveHeaderProgressDisplayTransform() const override {
        return Engine::UI::RectTransform::Of(GetObject());
    }
};

// Builds a header and puts one fake on each instanced layout, in the order of GetInstancedLayouts.
// The pointers in objectives are borrowed.
struct ObjectiveFixture : ShellFixture {
    KVTHeaderController* header = nullptr;
    std::vector<FakeObjective*> objectives;
    KVT::Goals::KVTGoal goal;
    ObjectiveFixture() {
        world.Registry().Register<FakeObjective>("FakeObjective");
        header = MakeHeader();
        for (KVTHeaderElements* e : header->GetInstancedLayouts()) {
            Engine::Object& o = world.CreateObject("Objective", e->GetObject());
            // Needed for GetActiveHeaderProgressDisplayTransform, which looks up the RectTransform
            // on this same object.
            o.Add<Engine::UI::RectTransform>();
            auto& objective = o.Add<FakeObjective>();
            // Replaces whatever the layout referred to, so the header's objective calls reach the
            // fake from here on.
            e->objectiveHeaderElements = &objective;
            objectives.push_back(&objective);
        }
    }
    // The cast is unchecked. It holds because the constructor put a FakeObjective on every
    // instanced layout; a test that swaps in another type must not call this.
    FakeObjective& Displayed() {
        return static_cast<FakeObjective&>(
            *header->currentlyDisplayedElement->objectiveHeaderElements);
    }
};

TEST(HeaderObjective, SettersReachEveryElement) {
    ObjectiveFixture fx;
    ASSERT_NE(fx.header, nullptr);
    // With a single layout, "every element" and "the displayed element" would be the same, and the
    // test would prove nothing.
    ASSERT_GT(fx.objectives.size(), 1u);
    fx.header->ConfigureObjectiveDisplay(fx.goal, KVTObjectiveHeaderType::Challenge, true);
    fx.header->UpdateObjectiveProgressDisplay(fx.goal);
    fx.header->SetObjectiveDisplayAchievedState(false);
    fx.header->SetObjectiveDecorationImages("left", "right");
    fx.header->SetObjectiveDecorationColors({1, 0, 0, 1}, {0, 0, 1, 1});
    fx.header->SetObjectiveContainerVisibility(true);
    fx.header->ResetObjectiveContainerState();
    // This one call leaves two entries, "clean up" with both flags false and then "reset", so the
    // eight header calls make nine entries.
    fx.header->CleanUpObjectiveCompleteAnimation();
    const std::vector<std::string> expected = {"configure challenge achieved",
                                               "progress",
                                               "not achieved",
                                               "images left right",
                                               "colours",
                                               "visible",
                                               "reset",
                                               "clean up",
                                               "reset"};
    // Whole lists are compared, so a missing, extra or reordered call fails for the hidden layouts
    // as well as the shown one.
    for (const FakeObjective* o : fx.objectives) EXPECT_EQ(o->calls, expected);
}

TEST(HeaderObjective, CompletionAndProgressAreTheDisplayedElements) {
    ObjectiveFixture fx;
    int completed = 0;
    fx.header->PlayObjectiveCompleteAnimation([&] { ++completed; });
    FakeObjective& shown = fx.Displayed();
    EXPECT_EQ(shown.calls, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(shown.completionDimmer, fx.header->dimmer());
    // The shown fake is let through by address; the others must not have been called at all.
    for (const FakeObjective* o : fx.objectives) EXPECT_TRUE(o == &shown || o->calls.empty());
    // The header leaves the completion to the element: the count is 0 until the fake runs it and 1
    // afterwards.
    EXPECT_EQ(completed, 0);
    shown.pendingCompletion();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(fx.header->GetObjectiveProgressDisplayTransform(),
              Engine::UI::RectTransform::Of(shown.GetObject()));
}

TEST(HeaderObjective, WithoutObjectiveContentTheCompletionStillCallsBack) {
    ShellFixture fx;
    // Done before MakeHeader, so that the header is built from layouts that have no objective
    // area.
    auto held = LayoutsWithoutObjectiveArea(fx.world);
    KVTHeaderController* header = fx.MakeHeader();
    ASSERT_NE(header, nullptr);
    int completed = 0;
    header->PlayObjectiveCompleteAnimation([&] { ++completed; });
    // No step runs in between, so the callback came from within the call itself. A caller that
    // waits for it is not left hanging.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(header->GetObjectiveProgressDisplayTransform(), nullptr);
    KVT::Goals::KVTGoal goal;
    header->ConfigureObjectiveDisplay(goal, KVTObjectiveHeaderType::Normal, false);  // no effect
}

}  // namespace
}  // namespace ShellWidgetsTest
