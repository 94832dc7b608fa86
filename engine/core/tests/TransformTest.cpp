/*
 * Checks how objects sit in the tree: world poses worked out from local ones, moves between
 * parents, sibling order, searches, layers and tags. Apply sets the local values of an object, and
 * the tests compare the resulting world values within a small tolerance. A refused move or a value
 * out of range is reported through the log, so those tests open a LogCapture before acting.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace Engine;
using namespace EngineTest;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Values relative to the parent, with the angles in degrees.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

void Apply(Object& o, const Pose& p) {
    o.GetTransform().SetLocalPosition(p.position);
    o.GetTransform().SetLocalEulerAngles(p.euler);
    o.GetTransform().SetLocalScale(p.scale);
}

// Joins the child names in order, so with one-letter names a whole sibling order compares as one
// string such as "bcad".
std::string Names(const Object& parent) {
    std::string s;
    for (const Object& c : parent.Children()) s += c.Name();
    return s;
}
}  // namespace

TEST(TransformTest, WorldPoseComposesDownTheTreeAndFollowsChanges) {
    World world(TestSettings());
    Object& parent = world.CreateObject("parent");
    Object& child = world.CreateObject("child", parent);
    // The child's (1, 0, 0) is doubled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
    // moved by (1, 2, 3) to (1, 4, 3).
    Apply(parent, {{1, 2, 3}, {0, 0, 90}, {2, 2, 2}});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    ExpectNear(child.GetTransform().Position(), {1, 4, 3});
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
    ExpectNear(child.GetTransform().Right(), {0, 1, 0});

    // The child itself is not touched below. Its count must still change with the parent's, so
    // that code which remembers the count notices the new world pose.
    const std::uint32_t before = child.GetTransform().ChangeCount();
    parent.GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_NE(child.GetTransform().ChangeCount(), before);
    ExpectNear(child.GetTransform().Position(), {0, 2, 0});

    // Setting a world position works back through the parent, now at the origin: (5, 5, 5) turned
    // by -90 degrees is (5, -5, 5), and halved it is (2.5, -2.5, 2.5).
    child.GetTransform().SetPosition({5, 5, 5});
    ExpectNear(child.GetTransform().Position(), {5, 5, 5});
    ExpectNear(child.GetTransform().LocalPosition(), {2.5f, -2.5f, 2.5f});
    const Vector3 p{0.3f, -7, 2};
    ExpectNear(child.GetTransform().InverseTransformPoint(child.GetTransform().TransformPoint(p)),
               p);
    // The parent adds 90 degrees, so the local angle is 30 - 90 = -60, reported as 300.
    child.GetTransform().SetEulerAngles({0, 0, 30});
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(child.GetTransform().LocalEulerAngles().z, 300.0f, 1e-3f);
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    // The pairs differ in what they stress: a plain move and turn, then turns about several axes
    // with even scales, then scales that differ per axis without any turn.
    const Pose cases[][2] = {
        // old parent, new parent
        {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {{5, -3, 2}, {0, 0, 45}, {1, 1, 1}}},
        {{{1, 2, 3}, {10, 20, 30}, {2, 2, 2}}, {{-4, 0, 1}, {0, 180, 0}, {0.5f, 0.5f, 0.5f}}},
        {{{0, 0, 0}, {0, 0, 0}, {1, 2, 1}}, {{0, 0, 0}, {0, 0, 0}, {4, 1, 0.25f}}},
    };
    for (const auto& c : cases) {
        World world(TestSettings());
        Object& oldParent = world.CreateObject("old");
        Object& newParent = world.CreateObject("new");
        Object& card = world.CreateObject("card", oldParent);
        Apply(oldParent, c[0]);
        Apply(newParent, c[1]);
        Apply(card, {{0.5f, 1, -2}, {0, 0, 15}, {1, 1, 1}});
        const Transform& t = card.GetTransform();
        // Copies, because t refers to the live transform and will read differently after each
        // move.
        const Vector3 pos = t.Position(), scale = t.LossyScale();
        const Quaternion rot = t.Rotation();

        ASSERT_TRUE(card.SetParent(&newParent));
        EXPECT_EQ(card.Parent(), &newParent);
        ExpectNear(t.Position(), pos);
        ExpectNear(t.LossyScale(), scale);
        EXPECT_TRUE(Quaternion::Approximately(t.Rotation(), rot, 0.01f));

        ASSERT_TRUE(card.SetParent(nullptr));
        // A root has no parent to be relative to, so its local position equals its world position.
        ExpectNear(t.Position(), pos);
        ExpectNear(t.LocalPosition(), pos);
        // The card now stands beside the two parents as a third root.
        EXPECT_EQ(world.ActiveScene().RootCount(), 3u);

        const Vector3 local = t.LocalPosition();
        // Passing false keeps the local numbers instead, so the world pose follows the new parent.
        ASSERT_TRUE(card.SetParent(&oldParent, false));
        ExpectNear(t.LocalPosition(), local);
    }
}

TEST(TransformTest, ReparentingIntoItsOwnSubtreeIsRefused) {
    LogCapture log;
    World world(TestSettings());
    Object& a = world.CreateObject("a");
    Object& b = world.CreateObject("b", a);
    Object& c = world.CreateObject("c", b);
    // c lies below a, so this move would close a loop in the tree. Making a its own parent would
    // too. Both are refused, change nothing and log one error each.
    EXPECT_FALSE(a.SetParent(&c));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(c.Parent(), &b);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(TransformTest, SiblingOrder) {
    struct Case {
        std::size_t from, to;
        const char* expected;
    };
    // The target index counts after the object has been taken out. Moving a from 0 to 2 leaves
    // "bcd", and inserting at 2 gives "bcad". An index past the end, such as 99, means last place.
    const Case cases[] = {
        {0, 2, "bcad"}, {3, 0, "dabc"}, {1, 1, "abcd"}, {1, 99, "acdb"}, {2, 1, "acbd"}};
    for (const Case& c : cases) {
        World world(TestSettings());
        Object& parent = world.CreateObject("p");
        for (const char* n : {"a", "b", "c", "d"}) world.CreateObject(n, parent);
        Object& moved = parent.Child(c.from);
        moved.SetSiblingIndex(c.to);
        EXPECT_EQ(Names(parent), c.expected) << c.from << " to " << c.to;
        // The index an object reports must lead back to that same object.
        EXPECT_EQ(&parent.Child(moved.SiblingIndex()), &moved);
    }
    World world(TestSettings());
    Object& first = world.CreateObject("first");
    Object& second = world.CreateObject("second");
    // Roots have an order as well, kept by the scene instead of a parent.
    second.SetAsFirstSibling();
    EXPECT_EQ(&world.ActiveScene().Root(0), &second);
    second.SetAsLastSibling();
    EXPECT_EQ(first.SiblingIndex(), 0u);
}

class Marker : public Component {};
// Derives from Marker, so a search for Marker finds it too, while a search for OtherMarker skips
// plain ones.
class OtherMarker : public Marker {};

TEST(TransformTest, FindingObjectsAndComponentsInTheTree) {
    World world(TestSettings());
    Object& root = world.CreateObject("root");
    Object& hand = world.CreateObject("hand", root);
    Object& card = world.CreateObject("card", hand);
    Object& hidden = world.CreateObject("hidden", root);
    // Searches pass over the inactive object unless their extra argument is true.
    hidden.SetActive(false);
    Marker& onCard = card.Add<Marker>();
    OtherMarker& onHidden = hidden.Add<OtherMarker>();
    hand.Add<Marker>();

    EXPECT_EQ(root.FindChild("hand/card"), &card);
    EXPECT_EQ(root.FindChild("hand/nothing"), nullptr);
    EXPECT_EQ(root.FindInChildren<OtherMarker>(), nullptr);
    EXPECT_EQ(root.FindInChildren<OtherMarker>(true), &onHidden);
    // The search begins at the card itself, so its own Marker is returned before the one on hand.
    EXPECT_EQ(card.FindInParents<Marker>(), &onCard);
    EXPECT_EQ(card.FindInParents<OtherMarker>(), nullptr);
    std::vector<Marker*> all;
    // Results follow the tree, parents before children: hand, card, hidden. The card comes second
    // although its Marker was added first.
    root.CollectInChildren(all, true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], &onCard);
    EXPECT_EQ(all[2], &onHidden);
    EXPECT_EQ(world.FindComponent<OtherMarker>(true), &onHidden);
    EXPECT_TRUE(card.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(card));
}

TEST(TransformTest, LayersAreClampedAndTagsCompared) {
    LogCapture log;
    World world(TestSettings());
    Object& o = world.CreateObject("o");
    o.SetTag("Card");
    EXPECT_TRUE(o.HasTag("Card"));
    EXPECT_FALSE(o.HasTag("card"));
    o.SetLayer(10);
    EXPECT_EQ(o.Layer(), 10);
    // Layers run from 0 to 31. Code that sets 32 or -1 gets the nearest end and a logged error,
    // whereas a scene document with a layer out of range is refused.
    o.SetLayer(32);
    EXPECT_EQ(o.Layer(), 31);
    o.SetLayer(-1);
    EXPECT_EQ(o.Layer(), 0);
    EXPECT_EQ(log.errors.size(), 2u);
}
