// Toggle rows built from a left end, a middle template and a right end:
// population, repopulation, selection and the colour targets.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/controls/toggles/KVTToggleGroup.h"

namespace ControlsTest {
namespace {

// Gives each test an unpopulated row, so the test picks its own options and start. The three
// toggles are the row's only children at first, so a later child count of 3 means that no copies
// remain.
struct RowFixture : ControlsFixture {
    Engine::Object* row = nullptr;
    KVTToggleGroup* group = nullptr;

    RowFixture() {
        row = &world.CreateObject("Row", *canvasObject);
        row->Add<Engine::UI::RectTransform>();
        group = &row->Add<KVTToggleGroup>();
        group->leftEndToggle = &Toggle("Left");
        group->middleToggle = &Toggle("Middle");
        group->rightEndToggle = &Toggle("Right");
    }
    // Each colour fills a different channel, so one channel tells the state: red for active-on,
    // green for inactive-on, blue for active-off. The label sits on a child of the toggle and does
    // not add to the row's own child count.
    KVTToggle& Toggle(const std::string& name) {
        Engine::Object& o = world.CreateObject(name, *row);
        o.Add<Engine::UI::RectTransform>();
        auto& image = o.Add<Engine::UI::Image>();
        auto& t = o.Add<KVTToggle>();
        Engine::Object& text = world.CreateObject("Label", o);
        text.Add<Engine::UI::RectTransform>();
        t.label = &text.Add<Engine::UI::Label>();
        KVTToggleColorTarget target;
        target.graphic = &image;
        target.activeOnColor = {1, 0, 0, 1};
        target.inactiveOnColor = {0, 1, 0, 1};
        target.activeOffColor = {0, 0, 1, 1};
        t.colorTargets.push_back(target);
        return t;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (auto& t : group->activeToggles) out.push_back(t->label->GetText());
        return out;
    }
    // Returns the first toggle that is on, or -1 when none is. It does not reveal whether a second
    // one is on too.
    int Selected() const {
        for (int i = 0; i < group->GetActiveToggleSize(); ++i)
            if (group->GetToggleAtIndex(i)->IsOn()) return i;
        return -1;
    }
};

TEST(ToggleGroup, PopulationClampsTheStartAndLocksTheSelected) {
    RowFixture fx;
    // Three options have indices 0 to 2, so a start of 5 is clamped to 2.
    fx.group->Populate({"a", "b", "c"}, 5);
    EXPECT_EQ(fx.Selected(), 2);
    EXPECT_FALSE(fx.group->GetToggleAtIndex(2)->Interactable());
    EXPECT_TRUE(fx.group->GetToggleAtIndex(0)->Interactable());
    EXPECT_EQ(fx.Labels(), (std::vector<std::string>{"a", "b", "c"}));
    // The selected toggle shows its inactive-on colour, the others active-off.
    EXPECT_EQ(fx.group->GetToggleAtIndex(2)->colorTargets[0].graphic->GetColor().g, 1.0f);
    EXPECT_EQ(fx.group->GetToggleAtIndex(0)->colorTargets[0].graphic->GetColor().b, 1.0f);

    fx.group->Populate({"x", "y"}, 0);
    EXPECT_TRUE(
        fx.log.Contains("Trying to populate a KVTToggleGroup that has already been populated!"));
}

TEST(ToggleGroup, RepopulationShowsCopiesAndTrimsFromTheRight) {
    RowFixture fx;
    // Two options need only the two ends, which is why the middle toggle is hidden.
    fx.group->Populate({"a", "b"}, 0);
    EXPECT_FALSE(fx.group->middleToggle->GetObject().IsActiveSelf());
    // Five options need two toggles beyond the three given, so copies join the row while the
    // middle template itself keeps index 1.
    fx.group->RepopulateWithOptions({"1", "2", "3", "4", "5"}, 1);
    EXPECT_TRUE(fx.group->middleToggle->GetObject().IsActiveSelf());
    EXPECT_EQ(fx.Labels(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(fx.group->GetToggleAtIndex(1), fx.group->middleToggle.Get());
    EXPECT_EQ(fx.Selected(), 1);
    fx.group->RepopulateWithOptions({"p", "q", "r"}, 2);
    EXPECT_EQ(fx.group->GetActiveToggleSize(), 3);
    EXPECT_EQ(fx.group->GetToggleAtIndex(1), fx.group->middleToggle.Get());
    EXPECT_EQ(fx.group->GetToggleAtIndex(2), fx.group->rightEndToggle.Get());
    // The child count is read after a step, which gives the destruction of the two copies time to
    // take effect.
    fx.Step();
    EXPECT_EQ(fx.row->ChildCount(), 3u) << "the copies are destroyed";
}

TEST(ToggleGroup, SelectionByThePlayerAndByCode) {
    RowFixture fx;
    std::vector<int> chosen;
    fx.group->onSelectionChanged = [&](int i) { chosen.push_back(i); };
    fx.group->Populate({"a", "b", "c"}, 0);
    // Switching the toggle on directly stands for the player's choice: the callback gets index 1,
    // and the exact comparison also shows that Populate reported nothing.
    fx.group->GetToggleAtIndex(1)->SetIsOn(true);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(fx.Selected(), 1);
    EXPECT_FALSE(fx.group->GetToggleAtIndex(1)->Interactable());
    EXPECT_TRUE(fx.group->GetToggleAtIndex(0)->Interactable());

    // A selection of -2 leaves no toggle on and locks all three. With none selected,
    // SetIsInteractable(true) then unlocks all three.
    fx.group->SetToggleActive(-2);
    EXPECT_EQ(fx.Selected(), -1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(fx.group->GetToggleAtIndex(i)->Interactable());
    fx.group->SetIsInteractable(true);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(fx.group->GetToggleAtIndex(i)->Interactable());
    EXPECT_EQ(chosen.size(), 1u) << "code sends nothing";
    // With three toggles, index 3 is one past the end: it gives null and a log line.
    EXPECT_EQ(fx.group->GetToggleAtIndex(3), nullptr);
    EXPECT_TRUE(fx.log.Contains("KVTToggleGroup - Unable to access toggle at index 3"));
}

}  // namespace
}  // namespace ControlsTest
