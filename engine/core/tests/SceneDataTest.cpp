/*
 * Turns JSON documents into scenes and templates inside a World and checks what gets built, what
 * is refused and what survives. Documents are given as text or as files in a TempFolder, and
 * RegisterTestTypes has to run before one that uses Spinner is loaded. A refused document throws
 * SceneDataError, whose text begins with the document's name and, where one value is to blame, the
 * path to it. The later tests follow scenes, kept objects and template copies through several
 * loads in one World, watching them through handles because plain references dangle once an object
 * ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

#include "TestComponents.h"
#include "TestSupport.h"
#include "engine/core/KeptScene.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneDataError.h"

using namespace Engine;
using namespace EngineTest;

namespace {
// The parent folders are made first because ofstream creates only the file. The unnamed stream
// closes at the end of its statement, so the text is written out before a load reads it.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// "target" names a child and "partner" a later root, both of which come after the Spinner that
// refers to them. Such references can be settled only once the objects of the whole document
// exist.
const char* const kTable = R"({"objects": [
  {"name": "Table", "id": "table", "tag": "Board", "layer": 3,
   "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 1],
   "components": [{"type": "Spinner", "speed": 2.5, "turns": 3, "clockwise": true,
                   "label": "main", "axis": [0, 1, 0], "tint": [1, 0.5, 0],
                   "badge": "#FF000080", "tilt": [0, 0, 0, 1], "area": [0, 0, 10, 5],
                   "mode": 1, "steps": [4, 5, 6], "target": "deck", "partner": "other",
                   "notes": "texts/rules", "size": 0.25}],
   "children": [{"name": "Deck", "id": "deck", "active": false}]},
  {"name": "Other", "id": "other", "active": false,
   "components": [{"type": "Spinner", "target": null}]}
]})";
}  // namespace

TEST(SceneDataTest, BuildsObjectsComponentsAndReferences) {
    TempFolder folder;
    // TestSettings makes the folder's "assets" the resource root, so the field's "texts/rules"
    // finds this file without naming the extension.
    WriteFile(folder.Path() / "assets/texts/rules.txt", "Melds of three.");
    World world(TestSettings(folder.Path()));
    RegisterTestTypes(world);
    Scene& scene = world.LoadSceneFromText(kTable, "table.json", SceneLoadMode::Single);

    EXPECT_EQ(&world.ActiveScene(), &scene);
    // The scene is named after the document, without ".json".
    EXPECT_EQ(scene.Name(), "table");
    ASSERT_EQ(scene.RootCount(), 2u);
    Object& table = scene.Root(0);
    Object& other = scene.Root(1);
    EXPECT_EQ(table.Name(), "Table");
    EXPECT_EQ(table.Tag(), "Board");
    EXPECT_EQ(table.Layer(), 3);
    EXPECT_TRUE(table.IsActiveInHierarchy());
    EXPECT_FALSE(other.IsActiveSelf());
    EXPECT_EQ(table.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(table.GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(table.GetTransform().LocalScale(), Vector3(2, 2, 1));
    Object* deck = table.FindChild("Deck");
    ASSERT_NE(deck, nullptr);
    EXPECT_FALSE(deck->IsActiveSelf());

    Spinner* s = table.Find<Spinner>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_EQ(s->turns, 3);
    EXPECT_TRUE(s->clockwise);
    EXPECT_EQ(s->label, "main");
    EXPECT_EQ(s->axis, Vector3(0, 1, 0));
    // The document gives three numbers for the tint, and the alpha that is left out becomes 1.
    EXPECT_EQ(s->tint, Color(1, 0.5f, 0, 1));
    // The hex text is read as red, green, blue, alpha: FF, 00, 00 and 80 give 255, 0, 0 and 128.
    EXPECT_EQ(s->badge, Color32(255, 0, 0, 128));
    EXPECT_EQ(s->area, Rect(0, 0, 10, 5));
    // Enum fields are written as their number: Idle is 0, so 1 is Fast.
    EXPECT_EQ(s->mode, Spinner::Mode::Fast);
    EXPECT_EQ(s->steps, (std::vector<std::int32_t>{4, 5, 6}));
    EXPECT_EQ(s->target.Get(), deck);
    // The document names an object by its id, but the field holds a Spinner, so the handle leads
    // to the Spinner on that object.
    EXPECT_EQ(s->partner.Get(), other.Find<Spinner>());
    ASSERT_TRUE(s->notes);
    EXPECT_EQ(s->notes->Text(), "Melds of three.");
    // "size" is declared as a property, so the value arrives through SetSize and is read back
    // through Size.
    EXPECT_FLOAT_EQ(s->Size(), 0.25f);
    // Callbacks ran once the whole document was in place; the inactive root's
    // component waits for activation.
    EXPECT_EQ(s->created, 1);
    EXPECT_TRUE(s->targetSetWhenCreated);
    EXPECT_EQ(other.Find<Spinner>()->created, 0);
}

// Every case is a Single load, which would replace the current scene if it succeeded. Because the
// load fails, the scene and the object that were there before must still be in place.
TEST(SceneDataTest, BadDocumentsNameTheFileAndThePlaceAndLeaveNothingBehind) {
    struct Case {
        const char* doc;
        // Only the start of the expected error, so a case can leave off the JSON parser's own
        // wording after "not valid JSON: ".
        const char* message;
    };
    // The paths are JSON Pointers with array positions counted from 0. Inside a key, "~" is
    // written "~0" and "/" is written "~1", so the key "a/b~" shows up as "a~1b~0". The turns
    // value 3000000000 is a whole number but exceeds 2147483647, the largest a 32-bit field can
    // hold, so it gets a different message from 1.5.
    const Case cases[] = {
        {R"({"objects":[{"components":[{"type":"Spinner","colour":1}]}]})",
         "scene.json: /objects/0/components/0/colour: unknown field"},
        {R"({"objects":[{},{"components":[{"type":"Nope"}]}]})",
         "scene.json: /objects/1/components/0/type: unknown component type \"Nope\""},
        {R"({"objects":[{"components":[{"type":"Spinner","speed":"fast"}]}]})",
         "scene.json: /objects/0/components/0/speed: expected a number"},
        {R"({"objects":[{"components":[{"type":"Spinner","axis":[1,2]}]}]})",
         "scene.json: /objects/0/components/0/axis: expected an array of 3 numbers"},
        {R"({"objects":[{"components":[{"type":"Spinner","steps":[1,"x"]}]}]})",
         "scene.json: /objects/0/components/0/steps/1: expected a whole number"},
        {R"({"objects":[{"children":[{"components":[{"type":"Spinner","turns":1.5}]}]}]})",
         "scene.json: /objects/0/children/0/components/0/turns: expected a whole number"},
        {R"({"objects":[{"components":[{"type":"Spinner","turns":3000000000}]}]})",
         "scene.json: /objects/0/components/0/turns: number out of range"},
        {R"({"objects":[{"nmae":"x"}]})", "scene.json: /objects/0/nmae: unknown key"},
        {R"({"objects":[{"components":[{"speed":1}]}]})",
         "scene.json: /objects/0/components/0: missing \"type\""},
        {R"({"objects":[{"components":[{"type":"Spinner","target":"ghost"}]}]})",
         "scene.json: /objects/0/components/0/target: no object has the id \"ghost\""},
        {R"({"objects":[{"id":"plain"},{"components":[{"type":"Spinner","partner":"plain"}]}]})",
         "scene.json: /objects/1/components/0/partner: the object has no component of this "
         "field's type"},
        {R"({"objects":[{"id":"a"},{"id":"a"}]})",
         "scene.json: /objects/1/id: the id \"a\" is used twice"},
        {R"({"objects":[{"components":[{"type":"Spinner","size":-1}]}]})",
         "scene.json: /objects/0/components/0/size: size must not be negative"},
        {R"({"objects":[{"components":[{"type":"Spinner","notes":"texts/none"}]}]})",
         "scene.json: /objects/0/components/0/notes: no resource \"texts/none\" of this field's "
         "type"},
        {R"({"objects":[{"layer":40}]})", "scene.json: /objects/0/layer: layer must be 0..31"},
        {R"({"objects":[{"a/b~":1}]})", "scene.json: /objects/0/a~1b~0: unknown key"},
        {R"({"objects":{}})", "scene.json: /objects: expected an array"},
        {R"({})", "scene.json: missing \"objects\""},
        {R"({"objects":[{"name":"x"]})", "scene.json: not valid JSON: "},
    };
    for (const Case& c : cases) {
        // A new World for each case keeps one failed load from hiding or causing trouble in the
        // next.
        World world(TestSettings());
        RegisterTestTypes(world);
        Scene& before = world.ActiveScene();
        world.CreateObject("kept");
        try {
            world.LoadSceneFromText(c.doc, "scene.json", SceneLoadMode::Single);
            ADD_FAILURE() << "loaded: " << c.doc;
        } catch (const SceneDataError& e) {
            // rfind with position 0 can match only at the very start, which makes it a prefix
            // test.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
        EXPECT_EQ(world.SceneCount(), 1u);
        EXPECT_EQ(&world.ActiveScene(), &before);
        // The one root is "kept"; a half-built object left in this scene would raise the count.
        EXPECT_EQ(before.RootCount(), 1u);
        std::vector<Spinner*> left;
        // Asks the whole world and not just the scene from before, so a Spinner left behind
        // elsewhere would be found as well.
        world.CollectComponents(left, true);
        EXPECT_TRUE(left.empty()) << c.doc;
    }
}

namespace {
// A scene whose first object holds `levels` objects nested in "children".
std::string NestedScene(int levels) {
    // The first loop opens an object and its "children" array per level and the second closes them
    // in reverse. One level gives {"objects":[{"name":"n","children":[]}]}.
    std::string doc = R"({"objects":[)";
    for (int i = 0; i < levels; ++i) doc += R"({"name":"n","children":[)";
    for (int i = 0; i < levels; ++i) doc += "]}";
    return doc + "]}";
}

// Gives back the error's text, or "loaded" when nothing was thrown, so that an unwanted success
// shows up as a plain mismatch in the caller's comparison. Exceptions of other types pass through
// and fail the test. A load that succeeds replaces the world's scene.
std::string LoadError(World& world, const std::string& doc) {
    try {
        world.LoadSceneFromText(doc, "scene.json", SceneLoadMode::Single);
    } catch (const SceneDataError& e) {
        return e.what();
    }
    return "loaded";
}
}  // namespace

TEST(SceneDataTest, OutsideDocumentsAreHeldToSizeNestingAndNumberLimits) {
    // One World serves the whole test, so each refused document must also leave it able to load
    // the next one.
    World world(TestSettings());
    RegisterTestTypes(world);
    // Numbers no double holds are refused where they stand, in scenes and templates.
    EXPECT_EQ(LoadError(world, R"({"objects":[{"position":[0,1e400,0]}]})"),
              "scene.json: /objects/0/position/1: number out of range: 1e400");
    // The largest double is about 1.8e308, so -1e999 has no finite value. The message repeats the
    // number as the document wrote it.
    EXPECT_EQ(
        LoadError(world, R"({"objects":[{"components":[{"type":"Spinner","speed":-1e999}]}]})"),
        "scene.json: /objects/0/components/0/speed: number out of range: -1e999");
    EXPECT_THROW(ObjectTemplate::FromText(R"({"objects":[{"scale":[1e400,1,1]}]})", "t.json"),
                 SceneDataError);

    // 256 levels of nesting at most: the document, "objects", then an object
    // and its "children" per level, so 127 nested objects fit and 128 do not.
    world.LoadSceneFromText(NestedScene(127), "deep.json", SceneLoadMode::Single);
    // The load just above uses 2 + 2 * 127 = 256 levels, exactly the limit. With 128 objects the
    // count is 2 + 2 * 128 = 258, so this one must fail.
    const std::string tooDeep = LoadError(world, NestedScene(128));
    // The full path repeats "/children/0" more than a hundred times, so only its start and its end
    // are compared.
    EXPECT_EQ(tooDeep.rfind("scene.json: /objects/0/children/0/children/0/", 0), 0u) << tooDeep;
    EXPECT_NE(tooDeep.find("/children/0: nested deeper than 256 levels"), std::string::npos);
    // Far deeper documents are refused the same way, not by running out of stack.
    EXPECT_NE(LoadError(world, NestedScene(20000)).find("nested deeper than 256 levels"),
              std::string::npos);
    // These brackets go past 256 levels and are also never closed. Only the type of the error is
    // checked, not which of the two is reported.
    std::string deepTemplate(300, '[');
    EXPECT_THROW(ObjectTemplate::FromText(deepTemplate, "t.json"), SceneDataError);

    // 16 MB at most, from text and from files, which are not read beyond that.
    const std::string scene = R"({"objects":[]})";
    // JSON allows spaces after the document, so padding brings it to exactly 16 * 1024 * 1024 =
    // 16777216 bytes without changing its meaning. This size still loads.
    std::string big = scene + std::string(16 * 1024 * 1024 - scene.size(), ' ');
    world.LoadSceneFromText(big, "big.json", SceneLoadMode::Single);
    // One byte more crosses the limit.
    big += ' ';
    EXPECT_EQ(LoadError(world, big), "scene.json: larger than the limit of 16 MB");
    TempFolder folder;
    // The same oversized text again, this time through a file; the error then names the full path
    // instead of a bare document name.
    WriteFile(folder.Path() / "big.json", big);
    try {
        world.LoadScene(folder.Path() / "big.json", SceneLoadMode::Single);
        ADD_FAILURE();
    } catch (const SceneDataError& e) {
        // The right side is a std::string, so this compares the text and not two pointers.
        EXPECT_EQ(e.what(),
                  (folder.Path() / "big.json").string() + ": larger than the limit of 16 MB");
    }
    try {
        // The path exists but is a folder, which gets its own message.
        world.LoadScene(folder.Path(), SceneLoadMode::Single);
        ADD_FAILURE();
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.what(), folder.Path().string() + ": is a folder, not a scene file");
    }
}

TEST(SceneDataTest, SingleLoadsReplaceAndAdditiveLoadsJoin) {
    TempFolder folder;
    WriteFile(folder.Path() / "loading.json", R"({"objects":[{"name":"Loader"}]})");
    WriteFile(folder.Path() / "main.json", R"({"objects":[{"name":"Game"}]})");
    World world(TestSettings(folder.Path()));
    Object& old = world.CreateObject("old");
    // The handle turns false when its object ends. After the Single load the reference old must
    // not be used, so the test asks the handle instead.
    Handle<Object> hold = old;

    Scene& loading = world.LoadScene(folder.Path() / "loading.json", SceneLoadMode::Single);
    EXPECT_FALSE(hold);
    // An additive load adds a scene but does not make it active; that takes SetActiveScene.
    Scene& main = world.LoadScene(folder.Path() / "main.json", SceneLoadMode::Additive);
    EXPECT_EQ(world.SceneCount(), 2u);
    EXPECT_EQ(&world.ActiveScene(), &loading);
    EXPECT_EQ(world.FindScene("main"), &main);
    // Makes main active first, so that the scene unloaded next is no longer the active one.
    world.SetActiveScene(main);
    // Taken while loading is still alive, because its reference is dead after UnloadScene.
    Handle<Scene> hloading = loading;
    world.UnloadScene(loading);
    EXPECT_FALSE(hloading);
    EXPECT_EQ(world.SceneCount(), 1u);
    EXPECT_EQ(world.ActiveScene().Root(0).Name(), "Game");

    // A Single load that cannot read its file must fail before it drops anything, so main is still
    // the active scene afterwards.
    EXPECT_THROW(world.LoadScene(folder.Path() / "missing.json", SceneLoadMode::Single),
                 SceneDataError);
    EXPECT_EQ(&world.ActiveScene(), &main);
}

TEST(SceneDataTest, AnObjectKeptAcrossLoadsOutlivesSingleLoadsAndItsOwnScenesEnd) {
    TempFolder folder;
    WriteFile(folder.Path() / "loading.json", R"({"objects":[{"name":"Loader"}]})");
    WriteFile(folder.Path() / "main.json", R"({"objects":[{"name":"Game"}]})");
    World world(TestSettings(folder.Path()));
    Scene& loading = world.LoadScene(folder.Path() / "loading.json", SceneLoadMode::Single);
    // Builds Screen, Kept and Child as a chain in the loaded scene. Kept starts out as neither a
    // root nor a leaf, which shows what happens both above and below it.
    Object& screen = world.CreateObject("Screen");
    Object& kept = world.CreateObject("Kept", screen);
    Handle<Object> child = world.CreateObject("Child", kept);
    Handle<Object> hkept = kept;
    // Cuts Kept loose from Screen and moves it, with Child, to the kept scene. Screen stays where
    // it was and ends with the loading scene.
    KeepAcrossSceneLoads(kept);
    EXPECT_EQ(kept.Parent(), nullptr);
    ASSERT_TRUE(IsKeptScene(kept.GetScene()));
    EXPECT_EQ(&child->GetScene(), &kept.GetScene()) << "what is below moves with it";
    EXPECT_EQ(&world.ActiveScene(), &loading) << "new objects still go to the loaded scene";

    Scene& main = world.LoadScene(folder.Path() / "main.json", SceneLoadMode::Additive);
    // The scene Kept was created in ends here. Its handles hold only because the object no longer
    // belongs to that scene.
    world.UnloadScene(loading);
    EXPECT_TRUE(hkept && child);
    EXPECT_EQ(&world.ActiveScene(), &main) << "the kept scene never becomes the active one";
    world.LoadScene(folder.Path() / "loading.json", SceneLoadMode::Single);
    EXPECT_TRUE(hkept && child);
    EXPECT_EQ(world.FindScene("main"), nullptr);
    // The two are the scene just loaded and the kept scene, which SceneCount includes.
    EXPECT_EQ(world.SceneCount(), 2u);

    world.Destroy(*hkept);
    // Runs a frame before looking at the handles, so that a destruction put off until the frame's
    // end is also done.
    world.RunFrame(0.016);
    EXPECT_FALSE(hkept || child) << "it still ends when destroyed";
}

TEST(SceneDataTest, TemplatesInstantiateIndependentCopies) {
    TempFolder folder;
    // The Spinner targets the id of its own object, which tells later whether each copy resolves
    // ids within itself.
    WriteFile(
        folder.Path() / "assets/templates/card.json",
        R"({"objects":[{"name":"Card","id":"card","components":[{"type":"Spinner","target":"card"}],
                  "children":[{"name":"Shadow"}]}]})");
    World world(TestSettings(folder.Path()));
    RegisterTestTypes(world);
    // Templates load like any other resource: the path is relative to the resource root and leaves
    // out ".json".
    auto cardTemplate = world.GetResources().Load<ObjectTemplate>("templates/card");
    ASSERT_TRUE(cardTemplate);
    Object& hand = world.CreateObject("hand");
    Object* a = world.Instantiate(*cardTemplate, &hand);
    Object* b = world.Instantiate(*cardTemplate, &hand);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(hand.ChildCount(), 2u);
    // Both copies come from the same id "card", yet each target leads to its own copy. An id
    // shared across copies would make b point at a or clash.
    EXPECT_EQ(a->Find<Spinner>()->target.Get(), a);
    EXPECT_EQ(b->Find<Spinner>()->target.Get(), b);
    EXPECT_NE(b->FindChild("Shadow"), nullptr);

    try {
        // A scene may have many roots, but a template stands for one object, so a second root is
        // refused even though both are valid.
        ObjectTemplate::FromText(R"({"objects":[{},{}]})", "two.json");
        ADD_FAILURE();
    } catch (const SceneDataError& e) {
        EXPECT_STREQ(e.what(), "two.json: /objects: a template holds exactly one object");
    }
}

TEST(SceneDataTest, NumbersReadTheSameUnderADecimalCommaLocale) {
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale may reuse its buffer at the next call, so the name is copied before the locale
    // changes.
    const std::string restore = saved ? saved : "C";
    // setlocale returns null when the locale is not installed and then changes nothing, so
    // skipping here leaves nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no decimal-comma locale here";
    World world(TestSettings());
    RegisterTestTypes(world);
    // Runs while the comma is the decimal mark. A reader that follows the locale, such as strtod,
    // would stop at the dot and yield 2 instead of 2.75.
    world.LoadSceneFromText(R"({"objects":[{"components":[{"type":"Spinner","speed":2.75}]}]})",
                            "scene.json", SceneLoadMode::Single);
    // The locale belongs to the whole process, so it goes back before the checks and before later
    // tests run.
    std::setlocale(LC_NUMERIC, restore.c_str());
    EXPECT_FLOAT_EQ(world.FindComponent<Spinner>()->speed, 2.75f);
}
