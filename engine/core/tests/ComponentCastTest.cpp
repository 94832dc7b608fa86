// ComponentCast remembers dynamic_cast per dynamic type: it must give what
// dynamic_cast gives for every pair, the second time as the first, also for
// an interface that lies at an offset inside the component.
#include "engine/core/ComponentCast.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/tests/TestSupport.h"

namespace {

using Engine::Component;
using Engine::ComponentCast;

class Drawable : public Component {};
class Sprite : public Drawable {};
// An interface that is not a component, placed after a base with data so
// that a cast to it moves the pointer.
struct Clickable {
    virtual ~Clickable() = default;
    int clicks = 0;
};
struct Padding {
    virtual ~Padding() = default;
    double data[3] = {};
};
class Button : public Padding, public Drawable, public Clickable {};
class Plain : public Component {};

template <typename T>
void ExpectSameAsDynamicCast(Component* c) {
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c))
            << typeid(*c).name() << " pass " << pass;
}

TEST(ComponentCast, GivesWhatDynamicCastGivesForEveryTypeEveryTime) {
    Engine::World world(EngineTest::TestSettings());
    Engine::Object& object = world.CreateObject("o");
    std::vector<Component*> components = {&object.Add<Drawable>(), &object.Add<Sprite>(),
                                          &object.Add<Button>(), &object.Add<Plain>(),
                                          &object.Add<Button>()};
    for (Component* c : components) {
        ExpectSameAsDynamicCast<Drawable>(c);
        ExpectSameAsDynamicCast<Sprite>(c);
        ExpectSameAsDynamicCast<Clickable>(c);
        ExpectSameAsDynamicCast<Button>(c);
        ExpectSameAsDynamicCast<Plain>(c);
    }
    auto* clickable = ComponentCast<Clickable>(components[2]);
    ASSERT_NE(clickable, nullptr);
    EXPECT_NE(static_cast<void*>(clickable), static_cast<void*>(components[2]));
    EXPECT_EQ(ComponentCast<Drawable>(nullptr), nullptr);
    // The walk finds what the engine's own walk finds, in the same order,
    // and skips inactive objects the same way.
    Engine::Object& child = world.CreateObject("child", object);
    Button& inChild = child.Add<Button>();
    world.CreateObject("hidden", object).Add<Button>().GetObject().SetActive(false);
    std::vector<Clickable*> walked, collected;
    Engine::CollectActiveComponents(world, walked);
    world.CollectComponents(collected);
    EXPECT_EQ(walked, collected);
    ASSERT_EQ(walked.size(), 3u);
    EXPECT_EQ(walked[2], dynamic_cast<Clickable*>(&inChild));
}

}  // namespace
