// Animator controllers written in scene data on the animator component:
// read with their parameters, states, clips and transitions, played through
// the scene's frames, and refused at their path when malformed.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneDataError.h"
#include "engine/core/World.h"

using namespace Engine;
using namespace Engine::Anim;

namespace {

// The same fixed seed for each world; the folders are placeholders, as the scenes come from text.
WorldSettings Settings() {
    WorldSettings s;
    s.resourceRoot = "no-resources";
    s.filesFolder = "no-files";
    s.randomSeed = 1;
    return s;
}

// Puts the text in as the raw controller value of the only component, so a case can also pass
// something that is not an object. The Star child is there for the track path in the playing test.
std::string Doc(const std::string& controller) {
    return R"({"objects": [{"name": "Badge", "components": [{"type": "AnimatorComponent",
        "controller": )" +
           controller + R"(}], "children": [{"name": "Star"}]}]})";
}

TEST(AnimatorControllerField, ReadsStatesThatPlayAndMoveOnThroughTheirTransitions) {
    World world(Settings());
    world.Registry().Register<AnimatorComponent>("AnimatorComponent");
    // Idle loops until the Win parameter is true; its condition gives no kind and tests the bool
    // for true. The Win state plays a 1 s clip at twice the speed, so it lasts 0.5 s of frame
    // time, and its exit time of 1 then leads back to Idle without any condition.
    Scene& scene = world.LoadSceneFromText(Doc(R"({"defaultState": "Idle",
        "bools": {"Win": false}, "floats": {"Speed": 2},
        "states": [
          {"name": "Idle", "clip": {"wrap": "Loop", "length": 1, "tracks": []},
           "transitions": [{"to": "Win", "conditions": [{"parameter": "Win"}]}]},
          {"name": "Win", "speed": 2,
           "clip": {"length": 1, "tracks": [{"path": "Star", "property": "LocalScale",
                    "curves": [[[0, 1], [1, 2]], [[0, 1], [1, 2]], [[0, 1]]]}]},
           "transitions": [{"to": "Idle", "exitTime": 1}]}]})"),
                                           "badge.json", SceneLoadMode::Single);
    auto* component = scene.FindComponent<AnimatorComponent>();
    ASSERT_NE(component, nullptr);
    Animator& animator = component->GetAnimator();
    const auto& controller = *animator.Controller();
    ASSERT_EQ(controller.states.size(), 2u);
    EXPECT_EQ(controller.defaultState, "Idle");
    EXPECT_EQ(controller.ClipCount(), 2);
    EXPECT_FLOAT_EQ(controller.states[1].speed, 2.0f);
    // The parameter has the document's value before this test has run a frame.
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.0f);

    // The first frame stays in the default state, because the bool is declared false.
    world.RunFrame(0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // The next frame sees the parameter and takes the transition. Win starts at time 0, and its
    // own time only advances from the frame after.
    animator.SetBool("Win", true);
    world.RunFrame(0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Win");
    // Cleared while Win still plays, so that Idle's transition cannot fire again once the animator
    // is back there.
    animator.SetBool("Win", false);
    // 0.25 s at speed 2 is 0.5 s of the clip, so x has gone half-way from 1 to 2.
    world.RunFrame(0.25);  // half-way at twice the speed
    const Object* star = component->GetObject().FindChild("Star");
    ASSERT_NE(star, nullptr);
    EXPECT_NEAR(star->GetTransform().LocalScale().x, 1.5f, 0.01f);
    // Another 0.6 s of clip time brings the total to 1.1 s, past the exit time.
    world.RunFrame(0.3);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "back once its clip is over";

    // A clone plays the same controller.
    Object& copy = world.Clone(component->GetObject());
    // This compares the controllers themselves and not their contents, so the clone has to share
    // the object and not hold an equal copy.
    EXPECT_EQ(copy.Find<AnimatorComponent>()->GetAnimator().Controller(), animator.Controller());
}

TEST(AnimatorControllerField, MalformedControllersFailAtTheirPath) {
    struct Case {
        const char* controller;
        const char* message;
    };
    // Names are resolved while loading: a transition's target, the default state and a condition's
    // parameter all have to exist. In the Above case the float x is declared, so the unknown kind
    // is the only thing left to refuse. The last case shows that an unknown key is an error and is
    // not skipped.
    const Case cases[] = {
        {R"("Idle")", "/controller: expected a controller object or null"},
        {R"({"bools": {}})", "/controller: a controller has its states"},
        {R"({"states": [{"clip": null}]})", "states/0: a state has its name"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "the state \"A\" is named twice"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
         "transitions/0/to: no state \"B\""},
        {R"({"defaultState": "B", "states": [{"name": "A"}]})", "defaultState: no state \"B\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A",
             "conditions": [{"parameter": "Win"}]}]}]})",
         "conditions/0: \"Win\" is no declared bool parameter"},
        {R"({"floats": {"x": 0}, "states": [{"name": "A", "transitions": [{"to": "A",
             "conditions": [{"parameter": "x", "kind": "Above"}]}]}]})",
         "conditions/0/kind: unknown kind \"Above\""},
        {R"({"states": [{"name": "A", "loop": true}]})", "states/0/loop: unknown key"},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps a failed load from affecting the next.
        World world(Settings());
        world.Registry().Register<AnimatorComponent>("AnimatorComponent");
        // If nothing is thrown this stays empty, and the search for the message fails the test.
        std::string error;
        try {
            world.LoadSceneFromText(Doc(c.controller), "bad.json", SceneLoadMode::Single);
        } catch (const SceneDataError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.message), std::string::npos) << c.controller << " gave: " << error;
    }
}

}  // namespace
