// Animation clips written in scene data as a component's field: read with
// their tracks, wrap, length and events; a malformed clip fails the document
// at its path.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClipField.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneDataError.h"
#include "engine/core/World.h"

using namespace Engine;
using namespace Engine::Anim;

namespace {

// Two fields of the same type let one document fill inAnim and leave outAnim out, which shows that
// an absent field stays null.
class ClipHolder : public Component {
public:
    static void DescribeFields(FieldTable<ClipHolder>& t) {
        t.Field("inAnim", &ClipHolder::inAnim).Field("outAnim", &ClipHolder::outAnim);
    }
    std::shared_ptr<const AnimationClip> inAnim;
    std::shared_ptr<const AnimationClip> outAnim;
};

// Gives each world the same fixed seed. The folder names are placeholders, since the scenes here
// are loaded from text.
WorldSettings Settings() {
    WorldSettings s;
    s.resourceRoot = "no-resources";
    s.filesFolder = "no-files";
    s.randomSeed = 1;
    return s;
}

// Splices the text in as the raw value of inAnim, so a case can pass an object, a string or
// something malformed. There is one object with one component, which is why the expected paths
// start at /objects/0/components/0/inAnim.
std::string Doc(const std::string& clip) {
    return R"({"objects": [{"name": "Bubble", "components": [{"type": "ClipHolder", "inAnim": )" +
           clip + R"(}]}]})";
}

TEST(AnimationClipField, ReadsTracksWrapLengthAndEvents) {
    World world(Settings());
    // The document names the component by this string, so the type has to be registered before the
    // scene is loaded.
    world.Registry().Register<ClipHolder>("ClipHolder");
    Scene& scene = world.LoadSceneFromText(Doc(R"({"name": "in", "wrap": "PingPong",
        "tracks": [{"path": "Container", "property": "LocalScale",
                    "curves": [[[0, 0.5], [0.5, 1]], [[0, 0.5], [0.5, 1]], [[0, 1]]]},
                   {"property": "Alpha", "curves": [[[0, 0, 0, 0], [0.25, 1, 0, 0]]]}],
        "events": [{"time": 0.75, "name": "shown"}]})"),
                                           "bubble.json", SceneLoadMode::Single);
    const auto* holder = scene.FindComponent<ClipHolder>();
    ASSERT_NE(holder, nullptr);
    // Stops the test here if no clip was read, because the reference below dereferences the
    // pointer.
    ASSERT_NE(holder->inAnim, nullptr);
    EXPECT_EQ(holder->outAnim, nullptr);  // absent: no clip
    const AnimationClip& clip = *holder->inAnim;
    EXPECT_EQ(clip.Name(), "in");
    EXPECT_EQ(clip.Wrap(), ClipWrap::PingPong);
    ASSERT_EQ(clip.Tracks().size(), 2u);
    EXPECT_EQ(clip.Tracks()[0].path, "Container");
    EXPECT_EQ(clip.Tracks()[0].property, AnimProperty::LocalScale);
    // Keys without tangents run straight: half-way is the mean.
    EXPECT_FLOAT_EQ(clip.Tracks()[0].curves[0].Evaluate(0.25f), 0.75f);
    EXPECT_EQ(clip.Tracks()[1].path, "");
    ASSERT_EQ(clip.Events().size(), 1u);
    EXPECT_EQ(clip.Events()[0].name, "shown");
    // The document gives no length, so the latest key or event sets it: the curves end at 0.5 s
    // and the event lies at 0.75 s.
    EXPECT_FLOAT_EQ(clip.Length(), 0.75f);  // the last event

    World second(Settings());
    second.Registry().Register<ClipHolder>("ClipHolder");
    // With no tracks or events to derive a length from, the 2 s can only come from the document's
    // own length.
    Scene& timed = second.LoadSceneFromText(Doc(R"({"length": 2, "tracks": []})"), "timed.json",
                                            SceneLoadMode::Single);
    const auto* timedHolder = timed.FindComponent<ClipHolder>();
    ASSERT_TRUE(timedHolder && timedHolder->inAnim);
    EXPECT_FLOAT_EQ(timedHolder->inAnim->Length(), 2.0f);
}

TEST(AnimationClipField, MalformedClipsFailAtTheirPath) {
    struct Case {
        const char* clip;
        const char* message;
    };
    // Each case breaks one rule and expects a fragment of the message, often just the end of the
    // path. LocalScale needs three curves and gets one; the Alpha key [0] has a time but no value,
    // where two or four numbers are allowed.
    const Case cases[] = {
        {R"("in")", "/objects/0/components/0/inAnim: expected a clip object or null"},
        {R"({"wrap": "Sometimes"})", "inAnim/wrap: unknown name \"Sometimes\""},
        {R"({"tracks": [{"property": "Size", "curves": []}]})", "unknown name \"Size\""},
        {R"({"tracks": [{"property": "LocalScale", "curves": [[[0, 1]]]}]})",
         "inAnim/tracks/0/curves: expected 3 curves for the property"},
        {R"({"tracks": [{"property": "Alpha", "curves": [[[0]]]}]})",
         "curves/0/0: a key is [time, value] or [time, value, inTangent, outTangent]"},
        {R"({"length": -1})", "inAnim/length: a clip's length is not negative"},
        {R"({"events": [{"name": "x"}]})", "inAnim/events/0: an event has its time"},
    };
    // Every case gets its own world, so a load that failed part of the way cannot affect the next
    // one.
    for (const Case& c : cases) {
        World world(Settings());
        world.Registry().Register<ClipHolder>("ClipHolder");
        // Stays empty if the load throws nothing. The search below then finds no message, so a
        // clip that is wrongly accepted fails the test as well.
        std::string error;
        try {
            world.LoadSceneFromText(Doc(c.clip), "bad.json", SceneLoadMode::Single);
        } catch (const SceneDataError& e) {
            error = e.what();
        }
        // Prints the clip text and the message received, as the cases share this one check.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.clip << " gave: " << error;
    }
}

}  // namespace
