// ComponentCast remembers dynamic_cast per dynamic type: it must give what
// dynamic_cast gives for every pair, the second time as the first, also for
// an interface that lies at an offset inside the component.
#include "engine/core/ComponentCast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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

namespace {

// Every change to what the walk finds reaches the kept list: after each step
// the cache gives what a fresh walk gives, and a frame that changes nothing
// keeps the world's structure version, so the kept list stands.
TEST(ActiveComponentsCache, FollowsEveryChangeOfTheActiveObjects) {
    Engine::World world(EngineTest::TestSettings());
    Engine::Object& a = world.CreateObject("a");
    Engine::Object& b = world.CreateObject("b");
    Engine::Object& c = world.CreateObject("c", a);
    a.Add<Drawable>();
    b.Add<Sprite>();
    c.Add<Button>();
    Engine::ActiveComponentsCache<Drawable> cache;
    const auto fresh = [&world] {
        std::vector<Drawable*> out;
        Engine::CollectActiveComponents(world, out);
        return out;
    };
    ASSERT_EQ(cache.Get(world), fresh());
    ASSERT_EQ(cache.Get(world).size(), 3u);

    const std::uint64_t before = world.StructureVersion();
    world.RunFrame(0.1);
    EXPECT_EQ(world.StructureVersion(), before) << "a still frame changed the structure";

    Engine::Scene* extra = nullptr;
    Engine::Object* made = nullptr;
    const struct {
        const char* change;
        std::function<void()> make;
    } steps[] = {
        {"deactivate a parent", [&] { a.SetActive(false); }},
        {"activate it again", [&] { a.SetActive(true); }},
        {"move a child to another parent", [&] { c.SetParent(&b); }},
        {"move a root first among the roots", [&] { b.SetAsFirstSibling(); }},
        {"add a component", [&] { a.Add<Sprite>(); }},
        {"destroy a component now", [&] { Engine::DestroyNow(*a.Find<Sprite>()); }},
        {"make an object with a component",
         [&] {
             made = &world.CreateObject("d", b);
             made->Add<Drawable>();
         }},
        {"destroy an object at the end of the frame",
         [&] {
             Engine::Destroy(*made);
             world.RunFrame(0.1);
         }},
        {"destroy an object now", [&] { Engine::DestroyNow(c); }},
        {"make a scene with an object",
         [&] {
             extra = &world.CreateScene("extra");
             world.CreateObject("e", *extra).Add<Button>();
         }},
        {"unload that scene", [&] { world.UnloadScene(*extra); }},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(cache.Get(world), fresh()) << step.change;
    }
    // The same cache on another world finds that world's components.
    Engine::World other(EngineTest::TestSettings());
    other.CreateObject("x").Add<Drawable>();
    std::vector<Drawable*> inOther;
    Engine::CollectActiveComponents(other, inOther);
    EXPECT_EQ(cache.Get(other), inOther);
}

}  // namespace
