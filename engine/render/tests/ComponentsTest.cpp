/*
 * Checks the render components by drawing small scenes in software and reading single pixels back,
 * and checks how the same components are read from scene documents. Tests build on a Stage, which
 * owns a temporary resource folder, a world, a camera and a 40x40 target; objects are added to its
 * world, a frame steps the world and then renders it, and the pixels or component state are
 * compared. The loading tests write resource files first, since the documents name them by path,
 * and then feed in broken documents to see that the error names the place at fault.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneDataError.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A 40x40 target under an orthographic camera with one unit a pixel.
struct Stage {
    // Declared before the world, because members are initialised in declaration order and the
    // world's settings are built from this path.
    fs::path root =
        fs::temp_directory_path() / ("engine-render-components-" + std::to_string(::getpid()));
    World world{Settings(root)};
    std::shared_ptr<RenderTarget> target = std::make_shared<RenderTarget>(40, 40);
    Camera* camera = nullptr;
    SceneRenderer renderer;

    static WorldSettings Settings(const fs::path& root) {
        fs::create_directories(root);
        WorldSettings s;
        // A fixed seed makes every stage's world start from the same random state, which the
        // comparison of two separate runs further down depends on.
        s.randomSeed = 3;
        s.resourceRoot = root;
        s.filesFolder = root / "data";
        return s;
    }
    Stage() {
        RegisterRenderTypes(world);
        Object& o = world.CreateObject("Camera");
        // The view runs towards positive z: objects at z 0 are seen from here, and a larger z is
        // farther away.
        o.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &o.Add<Camera>();
        // The size is half the view's height, so 40 units fill 40 rows. World (x, y) lands near
        // column 20 + x and row 20 - y; x -6, for example, is column 14.
        camera->SetOrthographicSize(20);
        camera->SetTargetTexture(target);
        camera->SetBackgroundColor(Color::Black());
    }
    ~Stage() {
        // An exception leaving a destructor would end the program, so a failed removal is only
        // noted in the error code.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    Object& Square(const char* name, Color colour, int layer = 0, float size = 10) {
        Object& o = world.CreateObject(name);
        o.SetLayer(layer);
        o.Add<MeshFilter>().SetQuad({size, size});
        // GetMaterial gives the renderer a material of its own, so colouring one square leaves the
        // others alone.
        o.Add<MeshRenderer>().GetMaterial().SetMainColor(colour);
        return o;
    }
    void Frame() {
        // The world steps before the render, so the picture shows particles as they stand after
        // this sixtieth of a second.
        world.RunFrame(1.0 / 60);
        renderer.Render(world, target->Device());
    }
    Color32 Centre() const { return target->ReadPixel(20, 20); }
    void Write(const char* path, const char* text) {
        fs::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a scene load reads it.
        std::ofstream(root / path) << text;
    }
};

TEST(RenderComponents, CullingMaskActiveFlagsAndEnabledRenderers) {
    Stage s;
    Object& red = s.Square("red", Color::Red(), 0);
    Object& blue = s.Square("blue", Color::Blue(), 5);
    // Both squares lie at the same depth in the same place, so the sorting order alone decides
    // which one shows.
    blue.Find<MeshRenderer>()->SetSortingOrder(1);
    s.Frame();
    EXPECT_EQ(s.Centre(), Color32(0, 0, 255));  // blue on top by order
    // The mask holds one bit per layer: bit 0 keeps the red square's layer and leaves out bit 5,
    // the blue one's.
    s.camera->SetCullingMask(1u << 0);
    s.Frame();
    EXPECT_EQ(s.Centre(), Color32(255, 0, 0));  // layer 5 not seen
    // A renderer that is disabled and an object that is inactive are separate switches; each one
    // alone must leave the black background.
    red.Find<MeshRenderer>()->SetEnabled(false);
    s.Frame();
    EXPECT_EQ(s.Centre(), Color32(0, 0, 0));
    red.Find<MeshRenderer>()->SetEnabled(true);
    red.SetActive(false);
    s.Frame();
    EXPECT_EQ(s.Centre(), Color32(0, 0, 0));
    // A destroyed object's renderer is gone from the next frame.
    red.SetActive(true);
    // With all layers visible again, a surviving blue square would cover the red one by its order,
    // so a red centre proves it is gone. The reference to blue must not be used after the
    // destruction.
    s.camera->SetCullingMask(Camera::kAllLayers);
    s.world.DestroyNow(blue);
    s.Frame();
    EXPECT_EQ(s.Centre(), Color32(255, 0, 0));
}

TEST(RenderComponents, OwnMaterialCopiesTheSharedOne) {
    Stage s;
    auto shared = std::make_shared<Material>();
    shared->SetMainColor(Color::Green());
    Object& a = s.Square("a", Color::White());
    Object& b = s.Square("b", Color::White());
    // This replaces the white material that Square gave each renderer; from here both point at the
    // one green material.
    a.Find<MeshRenderer>()->SetSharedMaterial(shared);
    b.Find<MeshRenderer>()->SetSharedMaterial(shared);
    b.GetTransform().SetLocalPosition({0, 0, 5});  // behind a
    // Asking for the own material while a shared one is set makes a copy and switches this
    // renderer to it, so the red reaches neither the shared material nor square a.
    b.Find<MeshRenderer>()->GetMaterial().SetMainColor(Color::Red());
    EXPECT_EQ(shared->MainColor(), Color::Green());
    EXPECT_NE(b.Find<MeshRenderer>()->SharedMaterial(), shared);
    s.Frame();
    EXPECT_EQ(s.Centre(), Color32(0, 255, 0));
    a.GetTransform().SetLocalPosition({0, 0, 8});  // now behind b
    s.Frame();
    EXPECT_EQ(s.Centre(), Color32(255, 0, 0));
    // World bounds follow the transform.
    const Bounds bounds = a.Find<MeshRenderer>()->WorldBounds();
    EXPECT_EQ(bounds.center, Vector3(0, 0, 8));
    // A quad is flat, so its bounds have no depth.
    EXPECT_EQ(bounds.Size(), Vector3(10, 10, 0));
}

TEST(RenderComponents, SpriteRendererDrawsItsSpriteTinted) {
    Stage s;
    auto tex = std::make_shared<Texture>(8, 8);
    tex->Fill(Color32(200, 200, 200));
    Object& o = s.world.CreateObject("sprite");
    auto& sprite = o.Add<SpriteRenderer>();
    sprite.SetSprite(Sprite::FromTexture(tex, 1));  // 8x8 units
    sprite.SetColor(Color(1, 0.5f, 0, 1));
    s.Frame();
    // The tint multiplies each channel: 200 x 1, 200 x 0.5 and 200 x 0 give 200, 100 and 0.
    EXPECT_EQ(s.Centre(), Color32(200, 100, 0));
    EXPECT_EQ(s.target->ReadPixel(25, 20), Color32(0, 0, 0));  // 8 wide: x 16..23
    // Twelve units reach from -6 to 6, columns 14 to 25, so the pixel that was background a frame
    // ago is now the last one covered.
    sprite.SetSize({12, 12});
    sprite.SetFlip(true, false);  // still drawn: sprites show both sides
    s.Frame();
    EXPECT_EQ(s.target->ReadPixel(25, 20), Color32(200, 100, 0));
    EXPECT_EQ(sprite.WorldBounds().Size(), Vector3(12, 12, 0));
}

// A sprite's own material moves its picture by the texture offset: a
// repeating texture shows the picture again where the offset pushed it off
// (a scrolled pattern), a clamped one stretches its edge there.
TEST(RenderComponents, ASpritesTextureOffsetScrollsARepeatingPicture) {
    constexpr Color32 kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);
    struct Case {
        const char* what;
        TextureWrap wrap;
        Vector2 offset;
        Color32 left, right, top;  // at x 14 and 25 of the middle row, and above the middle
    };
    // Worked for half across: column 14 lies 0.225 into the sprite and samples 0.725, green;
    // column 25 lies 0.775 in and samples 1.275, which repeats to 0.275, red, or clamps to the
    // right edge, green. Adding 3.5 instead of 0.5 shifts by whole repeats and must look the same.
    const Case cases[] = {
        {"no offset", TextureWrap::Repeat, {0, 0}, kRed, kGreen, kRed},
        {"half across, repeating", TextureWrap::Repeat, {0.5f, 0}, kGreen, kRed, kGreen},
        {"half across, clamped", TextureWrap::Clamp, {0.5f, 0}, kGreen, kGreen, kGreen},
        {"back half across", TextureWrap::Repeat, {-0.5f, 0}, kGreen, kRed, kGreen},
        {"many repeats on", TextureWrap::Repeat, {3.5f, 0}, kGreen, kRed, kGreen},
        {"half down", TextureWrap::Repeat, {0, -0.5f}, kBlue, kBlue, kRed},
    };
    for (const Case& c : cases) {
        // A fresh stage for each case, so no sprite from the case before is left in the picture.
        Stage s;
        // Red | green over a blue bottom quarter.
        auto tex = std::make_shared<Texture>(16, 16);
        // Texture rows run top down, so y 12 to 15 is the bottom quarter.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                tex->SetPixel(x, y, y >= 12 ? kBlue : (x < 8 ? kRed : kGreen));
        // Point filtering returns exact texel colours; blending between neighbours could spoil the
        // equality checks near a colour border.
        tex->SetFilter(TextureFilter::Point);
        tex->SetWrap(c.wrap);
        auto& sprite = s.world.CreateObject("pattern").Add<SpriteRenderer>();
        sprite.SetSprite(Sprite::FromTexture(tex, 1));
        sprite.SetSize({20, 20});  // x and y 10..29 of the target
        sprite.GetMaterial().SetTextureOffset(Material::kMainTexture, c.offset);
        s.Frame();
        // Rows 10..29 show the picture top down; a row where the half-down
        // offset brings the blue quarter.
        const int row = c.offset.y == 0 ? 16 : 17;
        EXPECT_EQ(s.target->ReadPixel(14, row), c.left) << c.what;
        EXPECT_EQ(s.target->ReadPixel(25, row), c.right) << c.what;
        EXPECT_EQ(s.target->ReadPixel(14, 12), c.top) << c.what;
    }
}

// A repeating picture tiled many times over a sprite and offset is cut into
// a piece per repeat: the pieces meet without cracks, on the sprite's
// diagonal too, so nothing of the background shows through.
TEST(RenderComponents, ATiledRepeatingSpriteHasNoCracksBetweenItsRepeats) {
    Stage s;
    auto tex = std::make_shared<Texture>(8, 8);
    // White on the stage's black background: whatever shows through a seam makes a pixel other
    // than pure white.
    tex->Fill(Color32(255, 255, 255));
    tex->SetWrap(TextureWrap::Repeat);
    auto& sprite = s.world.CreateObject("tiles").Add<SpriteRenderer>();
    sprite.SetSprite(Sprite::FromTexture(tex, 1));
    // Thirty-six units cover columns and rows 2 to 37, exactly the range scanned below.
    sprite.SetSize({36, 36});
    int cracks = 0;
    // Scale and offset grow by uneven steps, so the seams fall at different fractions of a pixel
    // in each frame. The horizontal scale runs from 1.3 to about 15.7 repeats, the vertical from
    // 2.1 to about 22.8.
    for (int i = 0; i < 40; ++i) {
        const float k = static_cast<float>(i);
        sprite.GetMaterial().SetTextureScale(Material::kMainTexture,
                                             {1.3f + 0.37f * k, 2.1f + 0.53f * k});
        sprite.GetMaterial().SetTextureOffset(Material::kMainTexture,
                                              {0.11f * k, -0.69f - 0.173f * k});
        s.Frame();
        for (int y = 2; y < 38; ++y)
            for (int x = 2; x < 38; ++x)
                cracks += s.target->ReadPixel(x, y) != Color32(255, 255, 255);
    }
    EXPECT_EQ(cracks, 0);
}

TEST(RenderComponents, LineRendererDrawsEachLineInItsColourAtItsWidth) {
    Stage s;
    Object& o = s.world.CreateObject("lines");
    auto& lines = o.Add<LineRenderer>();
    // The width is split evenly about the line: 4 covers two units to each side, columns 18 to 21
    // for the vertical line.
    lines.SetWidth(4);
    // A vertical red line through the centre, a horizontal blue one lower
    // down, and one of no length that draws nothing.
    lines.AddLine({0, -15, 0}, {0, 15, 0}, Color(1, 0, 0, 1));
    lines.AddLine({-15, -10, 0}, {15, -10, 0}, Color(0, 0, 1, 1));
    lines.AddLine({5, 5, 0}, {5, 5, 0}, Color(0, 1, 0, 1));
    s.Frame();
    // Pixel rows run top down: world y -10 is row 30.
    EXPECT_EQ(s.Centre(), Color32(255, 0, 0));
    EXPECT_EQ(s.target->ReadPixel(21, 5), Color32(255, 0, 0));  // within 2 of x 0
    EXPECT_EQ(s.target->ReadPixel(23, 5), Color32(0, 0, 0));    // beside the band
    EXPECT_EQ(s.target->ReadPixel(10, 30), Color32(0, 0, 255));
    EXPECT_EQ(s.target->ReadPixel(25, 15), Color32(0, 0, 0));  // the empty line
    // The bounds span the end points alone, -15 to 15 both ways; the line width adds nothing to
    // them.
    EXPECT_EQ(lines.WorldBounds().Size(), Vector3(30, 30, 0));
    // Replaced as a whole; no width, nothing drawn.
    lines.SetLines({{{-15, 0, 0}, {15, 0, 0}, Color(0, 1, 0, 1)}});
    s.Frame();
    EXPECT_EQ(s.Centre(), Color32(0, 255, 0));
    // The earlier vertical line passed through this pixel, so black shows that SetLines dropped
    // the old lines instead of adding to them.
    EXPECT_EQ(s.target->ReadPixel(20, 5), Color32(0, 0, 0));
    // A negative width is accepted and draws nothing.
    lines.SetWidth(-1);
    s.Frame();
    EXPECT_EQ(s.Centre(), Color32(0, 0, 0));
    lines.ClearLines();
    EXPECT_EQ(lines.Lines().size(), 0u);
}

TEST(RenderComponents, ParticlesBurstLiveAndDie) {
    Stage s;
    Object& o = s.world.CreateObject("sparks");
    auto& e = o.Add<ParticleEmitter>();
    // A reference into the emitter's live settings: the changes made to p later in the test act on
    // the emitter directly.
    ParticleSettings& p = e.Settings();
    p.playOnStart = false;
    p.loop = false;
    p.duration = 0.5f;
    p.rate = 0;
    p.burst = 30;
    p.maxParticles = 20;
    p.lifetime = 0.25f;
    p.speed = 0;
    p.startSize = 4;
    p.startColor = p.endColor = Color::Yellow();
    Object& child = s.world.CreateObject("child", o);
    auto& inner = child.Add<ParticleEmitter>();
    // Copies the values, so the burst set next belongs to the child alone.
    inner.Settings() = p;
    inner.Settings().burst = 2;
    s.Frame();
    EXPECT_FALSE(e.IsAlive());
    e.Play();                          // with its children
    // The burst asks for 30, but maxParticles allows 20.
    EXPECT_EQ(e.ParticleCount(), 20);  // capped
    EXPECT_EQ(inner.ParticleCount(), 2);
    EXPECT_TRUE(e.IsPlaying());
    s.Frame();
    EXPECT_EQ(s.Centre(), Color32(Color::Yellow()));
    // With the frame above, 21 frames make 0.35 seconds: past the 0.25 second lifetime, still
    // inside the 0.5 second cycle.
    for (int i = 0; i < 20; ++i) s.Frame();
    EXPECT_EQ(e.ParticleCount(), 0);
    EXPECT_TRUE(e.IsAlive());  // the half-second cycle still runs, emitting nothing
    // Now 41 frames, about 0.68 seconds, so the cycle is over as well, and without looping nothing
    // starts it again.
    for (int i = 0; i < 20; ++i) s.Frame();
    EXPECT_FALSE(e.IsAlive());
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_EQ(s.Centre(), Color32(0, 0, 0));

    // A steady stream: rate times time, drawn from the seeded source.
    p.rate = 60;
    p.burst = 0;
    p.loop = true;
    p.lifetime = 10;
    p.maxParticles = 1000;
    p.shape = EmitterShape::Circle;
    p.shapeSize = {3, 0, 0};
    // False leaves the child emitter out of it.
    e.Play(false);
    for (int i = 0; i < 30; ++i) s.Frame();
    // Sixty a second for 30 frames of a sixtieth is 30 particles. None die, as they live ten
    // seconds, and the cap of 1000 is far off; the tolerance of one allows for rounding of the
    // summed frame times.
    EXPECT_NEAR(e.ParticleCount(), 30, 1);
    // Speed is still 0, so particles stay where they were born, within the circle's radius of 3.
    for (const Particle& q : e.Particles()) EXPECT_LE(q.position.XY().Magnitude(), 3.0f + 1e-4f);
    // The live particles are removed at once, though their ten seconds are far from over.
    e.Stop(false, true);
    EXPECT_EQ(e.ParticleCount(), 0);
}

// Particles draw from their own generator: the world's seeded source gives
// the same numbers whether an emitter ran or not.
TEST(RenderComponents, ParticlesLeaveTheSharedRandomSourceAlone) {
    auto sequence = [](bool withParticles) {
        // Both runs begin with the same seed, so any number the emitter took from the world's
        // source would shift the four drawn at the end.
        Stage s;
        if (withParticles) {
            ParticleSettings& p = s.world.CreateObject("fx").Add<ParticleEmitter>().Settings();
            p.shape = EmitterShape::Box;
            p.rate = 600;
            p.speed = {1, 3};
        }
        for (int i = 0; i < 5; ++i) s.Frame();
        std::vector<std::int32_t> draws;
        for (int i = 0; i < 4; ++i) draws.push_back(s.world.Random().Next());
        return draws;
    };
    EXPECT_EQ(sequence(true), sequence(false));
}

// Start size and speed are drawn per particle between two constants; gravity
// is scaled by its modifier.
TEST(RenderComponents, ParticleRangesAndGravityModifier) {
    Stage s;
    auto& e = s.world.CreateObject("fx").Add<ParticleEmitter>();
    ParticleSettings& p = e.Settings();
    p.playOnStart = false;
    p.rate = 0;
    // Without spread the whole speed goes into y, so velocity.y can be compared with the speed
    // range directly.
    p.spread = 0;  // straight up
    p.lifetime = 10;
    p.startSize = {1, 3};
    p.speed = {2, 6};
    p.gravity = {0, -10, 0};
    p.gravityModifier = 0;
    e.Emit(200);
    // The lows start above both ranges and the highs below them, so the first particle replaces
    // all four.
    float lowSize = 9, highSize = 0, lowSpeed = 9, highSpeed = 0;
    for (const Particle& q : e.Particles()) {
        lowSize = std::min(lowSize, q.startSize);
        highSize = std::max(highSize, q.startSize);
        lowSpeed = std::min(lowSpeed, q.velocity.y);
        highSpeed = std::max(highSpeed, q.velocity.y);
    }
    EXPECT_GE(lowSize, 1.0f);
    EXPECT_LE(highSize, 3.0f);
    // The range is 2 wide, and 200 even draws should span well over three quarters of it; the
    // speeds below are held to the same share, 3 of 4.
    EXPECT_GT(highSize - lowSize, 1.5f);  // spread over the range, not a constant
    EXPECT_GE(lowSpeed, 2.0f);
    EXPECT_LE(highSpeed, 6.0f);
    EXPECT_GT(highSpeed - lowSpeed, 3.0f);

    const float before = e.Particles()[0].velocity.y;
    e.Simulate(0.5f);
    EXPECT_FLOAT_EQ(e.Particles()[0].velocity.y, before);  // gravity switched off
    p.gravityModifier = 0.5f;
    e.Simulate(0.5f);
    // Gravity -10 times modifier 0.5 over 0.5 seconds takes 2.5 off the upward speed.
    EXPECT_FLOAT_EQ(e.Particles()[0].velocity.y, before - 2.5f);

    // In scene data a range is a number or [min, max].
    Stage d;
    d.world.LoadSceneFromText(R"({"objects": [{"name": "fx2", "components": [
        {"type": "ParticleEmitter", "settings": {"startSize": [0.5, 2], "speed": 4,
                                                 "gravityModifier": 2}}]}]})",
                              "fx.json", SceneLoadMode::Additive);
    const ParticleSettings& read = d.world.FindComponent<ParticleEmitter>()->Settings();
    EXPECT_EQ(read.startSize, ParticleRange(0.5f, 2));
    // A single number is read as a range whose ends are both that number.
    EXPECT_EQ(read.speed, ParticleRange(4));
    EXPECT_EQ(read.gravityModifier, 2);
}

TEST(RenderComponents, SceneDocumentsAndResourceFiles) {
    Stage s;
    s.Write("m/red.material",
            R"({"shader": "Unlit", "colors": {"_Color": [1, 0, 0]}, "floats": {"_Gleam": 2}})");
    // The key "colour" is not one a material knows, which makes this file fail when a scene asks
    // for it.
    s.Write("m/bad.material", R"({"shader": "Unlit", "colour": {}})");
    s.Write("t/rt.rendertarget", R"({"width": 16, "height": 8})");
    s.world.LoadSceneFromText(R"({"objects": [
        {"name": "cam", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 4, "targetTexture": "t/rt.rendertarget",
             "backgroundColor": [0, 0, 1]}]},
        {"name": "quad", "components": [
            {"type": "MeshFilter", "quad": [100, 100]},
            {"type": "MeshRenderer", "material": "m/red", "sortingOrder": 3}]},
        {"name": "fx", "components": [
            {"type": "ParticleEmitter", "settings": {"burst": 3, "lifetime": 2, "playOnStart": false}}]}
    ]})",
                              "doc.json", SceneLoadMode::Additive);
    // Looks among resources already loaded, so finding it shows that the scene load itself brought
    // the target in.
    auto rt = s.world.GetResources().FindLoaded<RenderTarget>("t/rt.rendertarget");
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->Width(), 16);
    auto* quad = s.world.FindComponent<MeshRenderer>();
    ASSERT_TRUE(quad && quad->SharedMaterial());
    EXPECT_EQ(quad->SortingOrder(), 3);
    EXPECT_EQ(quad->SharedMaterial()->GetFloat("_Gleam"), 2);
    EXPECT_EQ(s.world.FindComponent<ParticleEmitter>()->Settings().burst, 3);
    s.Frame();
    // The document's camera draws into its own target, although the frame was rendered with the
    // stage's device. The quad is far larger than the 8 units in view, so its red hides the blue
    // background.
    EXPECT_EQ(rt->ReadPixel(8, 4), Color32(255, 0, 0));

    struct Case {
        const char* components;
        const char* expected;
    };
    // The expected text is the path to the value at fault: component index, field, then the key or
    // array index inside it. A material that cannot be read is reported at the field that names
    // it.
    const Case cases[] = {
        {R"([{"type": "MeshRenderer", "material": "m/bad"}])", "components/0/material"},
        {R"([{"type": "MeshRenderer", "material": "m/none"}])", "components/0/material"},
        {R"([{"type": "ParticleEmitter", "settings": {"burts": 3}}])",
         "components/0/settings/burts"},
        {R"([{"type": "ParticleEmitter", "settings": {"speed": [1, 2, 3]}}])",
         "components/0/settings/speed"},
        {R"([{"type": "ParticleEmitter", "settings": {"startSize": [1, "x"]}}])",
         "components/0/settings/startSize/1"},
        {R"([{"type": "Camera", "orthographicSize": "big"}])", "components/0/orthographicSize"},
    };
    for (const Case& c : cases) {
        const std::string doc =
            std::string(R"({"objects": [{"name": "x", "components": )") + c.components + "}]}";
        try {
            s.world.LoadSceneFromText(doc, "broken.json", SceneLoadMode::Additive);
            // Reached only when the load did not throw, that is, when a broken document was
            // accepted.
            ADD_FAILURE() << c.components;
        } catch (const SceneDataError& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so the message has
            // to begin with the document's name.
            EXPECT_EQ(what.rfind("broken.json", 0), 0u) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

// A component that keeps two pictures to show later.
struct TwoFaces : Component {
    std::optional<Sprite> front, back;
    static void DescribeFields(FieldTable<TwoFaces>& t) {
        // The names given here are the keys that scene data uses for the two members.
        t.Field("front", &TwoFaces::front).Field("back", &TwoFaces::back);
    }
};

TEST(RenderComponents, SpriteFieldsReadPathsObjectsAndNull) {
    Stage s;
    // Must come before the load, because the document names the component type by this string.
    s.world.Registry().Register<TwoFaces>("TwoFaces");
    Texture picture(8, 4, "faces");
    fs::create_directories(s.root / "pictures");
    ASSERT_TRUE(picture.SavePng(s.root / "pictures" / "faces.png"));
    // A plain path takes the whole texture with a centred pivot; the object form sets each part
    // itself.
    s.world.LoadSceneFromText(R"({"objects": [{"name": "faces", "components": [{"type": "TwoFaces",
        "front": "pictures/faces",
        "back": {"texture": "pictures/faces.png", "rect": [4, 0, 4, 4], "pivot": [0, 1],
                 "pixelsPerUnit": 2, "border": [1, 1, 1, 1]}}]}]})",
                              "faces.json", SceneLoadMode::Additive);
    TwoFaces* faces = s.world.FindComponent<TwoFaces>();
    ASSERT_TRUE(faces && faces->front && faces->back);
    EXPECT_EQ(faces->front->TextureRect(), Rect(0, 0, 8, 4));
    EXPECT_EQ(faces->front->Pivot(), Vector2(0.5f, 0.5f));
    // The path with its extension and the path without it lead to the same texture, not to two
    // loaded copies.
    EXPECT_EQ(faces->back->GetTexture(), faces->front->GetTexture());
    EXPECT_EQ(faces->back->TextureRect(), Rect(4, 0, 4, 4));
    EXPECT_EQ(faces->back->Pivot(), Vector2(0, 1));
    // Four pixels at two pixels per unit make two units each way.
    EXPECT_EQ(faces->back->Size(), Vector2(2, 2));
    EXPECT_EQ(faces->back->Border(), Vector4(1, 1, 1, 1));
    // Clones keep the pictures.
    Object& copy = s.world.Clone(faces->GetObject());
    ASSERT_TRUE(copy.Find<TwoFaces>()->back);
    EXPECT_EQ(copy.Find<TwoFaces>()->back->TextureRect(), Rect(4, 0, 4, 4));
    // Both go, so that the next search by type can find only the component loaded below. The faces
    // pointer is stale until it is set again.
    s.world.DestroyNow(copy);
    s.world.DestroyNow(faces->GetObject());
    s.world.LoadSceneFromText(
        R"({"objects": [{"name": "none", "components": [{"type": "TwoFaces", "front": null}]}]})",
        "none.json", SceneLoadMode::Additive);
    faces = s.world.FindComponent<TwoFaces>();
    ASSERT_TRUE(faces);
    EXPECT_FALSE(faces->front);

    // In turn: a file that is not there, an object without a texture, an unknown key, a rect of
    // the wrong type, and a value that is neither path, object nor null. Where a key inside the
    // object is wrong, the path goes on to that key.
    const char* broken[][2] = {
        {R"("pictures/none")", "components/0/front"},
        {R"({"rect": [0, 0, 1, 1]})", "components/0/front"},
        {R"({"texture": "pictures/faces", "size": 3})", "components/0/front/size"},
        {R"({"texture": "pictures/faces", "rect": "all"})", "components/0/front/rect"},
        {"7", "components/0/front"},
    };
    for (const auto& [value, where] : broken) {
        const std::string doc =
            std::string(
                R"({"objects": [{"name": "x", "components": [{"type": "TwoFaces", "front": )") +
            value + "}]}]}";
        try {
            s.world.LoadSceneFromText(doc, "broken.json", SceneLoadMode::Additive);
            ADD_FAILURE() << value;
        } catch (const SceneDataError& e) {
            EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Engine
