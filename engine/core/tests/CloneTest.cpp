/*
 * Builds a small card subtree by hand, clones it once under a new parent and once without one, and
 * compares each copy with its original. Spinner handles that point inside the subtree must move to
 * the copies, while one that points outside must stay as it was.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "TestSupport.h"

using namespace Engine;
using namespace EngineTest;

TEST(CloneTest, CopiesTheSubtreeAndPointsInnerHandlesAtTheCopies) {
    LogCapture log;
    Journal j;
    World world(TestSettings());
    RegisterTestTypes(world);
    Object& outside = world.CreateObject("outside");
    Spinner& outsideSpinner = outside.Add<Spinner>();

    Object& card = world.CreateObject("card");
    card.SetTag("Card");
    card.SetLayer(5);
    card.GetTransform().SetLocalPosition({1, 2, 0});
    Object& face = world.CreateObject("face", card);
    face.GetTransform().SetLocalEulerAngles({0, 0, 30});
    Object& hiddenChild = world.CreateObject("hidden", card);
    hiddenChild.SetActive(false);
    Spinner& s = card.Add<Spinner>();
    s.speed = 7;
    s.steps = {1, 2};
    s.target = face;
    s.partner = outsideSpinner;
    // A value other than the default, so the 0 expected on the copy shows that this field is not
    // carried over as speed and steps are.
    s.runtimeOnly = 99;
    Spinner& faceSpinner = face.Add<Spinner>();
    // With target above, handles now run both down and up the subtree, so redirection is checked
    // in both directions.
    faceSpinner.partner = s;
    faceSpinner.SetEnabled(false);
    face.Add<Probe>("unregistered", &j);

    Object& table = world.CreateObject("table");
    table.GetTransform().SetLocalPosition({10, 0, 0});
    Object& copy = world.Clone(card, &table);

    EXPECT_EQ(copy.Parent(), &table);
    EXPECT_EQ(copy.Name(), "card");
    EXPECT_EQ(copy.Tag(), "Card");
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(1, 2, 0));
    ASSERT_EQ(copy.ChildCount(), 2u);
    Object& copyFace = copy.Child(0);
    EXPECT_NEAR(copyFace.GetTransform().LocalEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_FALSE(copy.Child(1).IsActiveSelf());

    Spinner* cs = copy.Find<Spinner>();
    ASSERT_NE(cs, nullptr);
    EXPECT_NE(cs, &s);
    EXPECT_EQ(cs->speed, 7);
    EXPECT_EQ(cs->steps, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(cs->runtimeOnly, 0);
    EXPECT_EQ(cs->target.Get(), &copyFace);         // inside: follows the copy
    EXPECT_EQ(cs->partner.Get(), &outsideSpinner);  // outside: unchanged
    Spinner* copyFaceSpinner = copyFace.Find<Spinner>();
    EXPECT_EQ(copyFaceSpinner->partner.Get(), cs);
    EXPECT_FALSE(copyFaceSpinner->IsEnabled());
    EXPECT_EQ(cs->created, 1);
    // The copy's fields, handles included, must be filled in before its created callback runs.
    EXPECT_TRUE(cs->targetSetWhenCreated);

    // The unregistered component is left out, with an error naming the object.
    EXPECT_EQ(copyFace.Find<Probe>(), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("\"face\""), std::string::npos);

    // Without a parent the copy keeps the original's world pose.
    Object& loose = world.Clone(face);
    EXPECT_EQ(loose.Parent(), nullptr);
    // card is a root at (1, 2, 0) and face sits at its origin, so the loose copy must land at (1,
    // 2, 0); copying the local position would leave it at (0, 0, 0).
    EXPECT_TRUE(
        Vector3::Approximately(loose.GetTransform().Position(), face.GetTransform().Position()));
    EXPECT_NEAR(loose.GetTransform().EulerAngles().z, 30.0f, 1e-3f);
}
