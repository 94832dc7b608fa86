// The 30-level test map drawn offscreen by the CPU rasteriser: the path,
// nodes in their states with their level numbers, a badge node, the
// scenery, the marker, the blocker and the clouds. Pixels show the marker
// over its node and the filled path against the locked one. Taps and drags
// go through the engine's input and event system to the nodes' colliders.
// Set EVENTSMAP_SHOTS to a folder to keep the pictures.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiServices.h"
#include "events/map/KVTEventsHubSagaMapCloudsObject.h"
#include "events/map/KVTEventsHubSagaMapLevelMarkerObject.h"
#include "events/map/KVTEventsHubSagaMapSceneBackground.h"
#include "events/map/KVTEventsHubSagaMapSceneView.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"
#include "events/map/KVTHolidayEventsSagaMapNodeButtons.h"
#include "events/map/tests/BlockerBreakClip.h"
#include "events/map/tests/EventsMapFixture.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTIUICanvas.h"
#include "game/base/KVTWorldSpaceButton2D.h"
#include "ui/controls/buttons/KVTEventTrigger.h"

namespace KVT::Events::Testing {
namespace {

namespace fs = std::filesystem;

class RenderedEventsMap : public EventsMapFixture {
protected:
    RenderedEventsMap() {
        fs::create_directories(root);
        Engine::WorldSettings s;
        s.randomSeed = 3;
        s.resourceRoot = root;
        s.filesFolder = root / "data";
        world = std::make_unique<Engine::World>(s);
        Engine::RegisterRenderTypes(*world);
        world->GetScreen().SetSize(target->Width(), target->Height());
        Common::KVTEngineContext::SetWorld(world.get());
        ui = Engine::UI::UiServices::Install(*world);
        fonts.AddDefaultFont();
        ui->fonts = &fonts;
        ui->input = &world->GetInput();
        world->CreateObject("EventSystem").Add<Engine::UI::EventSystem>();
    }
    ~RenderedEventsMap() override {
        scene.reset();
        Common::KVTEngineContext::SetWorld(nullptr);
        world.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void Start(std::int32_t level) {
        Open(level);
        Engine::Object& o = world->CreateObject("SagaMapCamera");
        o.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &o.Add<Engine::Camera>();
        camera->SetOrthographicSize(map->GetOrthographicSize());
        camera->SetTargetTexture(target);
        camera->SetBackgroundColor(Engine::Color::Black());
        scene = std::make_unique<KVTEventsHubSagaMapSceneView>(
            *world, world->CreateObject("Map"),
            KVTEventsHubSagaMapSprites::LoadFolder(std::string(RUMMY_SOURCE_DIR) +
                                                   "/assets/eventsmap/test/sprites"));
        scene->SetCamera(*camera);
    }
    // Lets the drawing and its camera go, for a map started again.
    void DropDrawing() {
        if (!scene) return;
        world->Destroy(*scene->root().Parent());
        world->Destroy(camera->GetObject());
        world->RunFrame(1.0 / 60);
        scene.reset();
    }
    // One frame of the map and the world, with a touch of the first finger.
    void Touch(Engine::TouchPhase phase, SagaMap::KVTMapPoint at) {
        const Engine::Vector3 s = camera->WorldToScreenPoint({at.x, at.y, 0});
        world->GetInput().BeginFrame();
        world->GetInput().TouchChanged(0, phase, s.x, s.y);
        Frames(1);
        scene->Sync(*map);
        world->RunFrame(1.0 / 60);
    }
    // A press and a release on the same map point.
    void Tap(SagaMap::KVTMapPoint at) {
        Touch(Engine::TouchPhase::Began, at);
        Touch(Engine::TouchPhase::Ended, at);
    }
    void Draw(const std::string& name) {
        scene->Sync(*map);
        world->RunFrame(1.0 / 60);
        renderer.Render(*world, target->Device());
        if (const char* dir = std::getenv("EVENTSMAP_SHOTS"))
            target->SavePng(fs::path(dir) / (name + ".png"));
    }
    Engine::Color32 PixelAt(SagaMap::KVTMapPoint p) const {
        const Engine::Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
        return target->ReadPixel(static_cast<int>(s.x),
                                 target->Height() - 1 - static_cast<int>(s.y));
    }

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> ui;
    fs::path root = fs::temp_directory_path() / ("eventsmap-render-" + std::to_string(::getpid()));
    std::unique_ptr<Engine::World> world;
    std::shared_ptr<Engine::RenderTarget> target = std::make_shared<Engine::RenderTarget>(360, 640);
    Engine::Camera* camera = nullptr;
    Engine::SceneRenderer renderer;
    std::unique_ptr<KVTEventsHubSagaMapSceneView> scene;
};

// A decoration card's face and its slot, in the map's space.
SagaMap::KVTMapPoint FacePosition(const KVTEventsHubSagaMapLevelNodeButtonDecoration& d) {
    const Engine::Vector3 p = d.cardFrontTransform->GetTransform().LocalPosition();
    return {p.x, p.y};
}
float FaceScale(const KVTEventsHubSagaMapLevelNodeButtonDecoration& d) {
    return d.cardFrontTransform->GetTransform().LocalScale().x;
}
bool FaceShown(const KVTEventsHubSagaMapLevelNodeButtonDecoration& d) {
    return d.cardFrontTransform.Get() && d.cardFrontTransform->IsActiveSelf();
}
SagaMap::KVTMapPoint SlotPosition(const KVTEventsHubSagaMapLevelNodeButtonDecoration& d) {
    const Engine::Vector3 p = d.cardBackContainerTransform->GetTransform().LocalPosition();
    return {p.x, p.y};
}

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 45) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(RenderedEventsMap, TheMapShowsItsPathNodesMarkerBlockerAndScenery) {
    Start(8);
    Frames(30);
    Draw("eventsmap_level8");
    // The marker's blue pin stands above level 8's node, its point on the
    // node's rim, clear of the number in the node's middle.
    const auto* node8 = Node(8);
    ASSERT_NE(node8, nullptr);
    EXPECT_TRUE(Near(PixelAt({node8->position.x, node8->position.y + 1.0f}), {40, 150, 210, 255}));
    EXPECT_FALSE(Near(PixelAt(node8->position), {40, 150, 210, 255})) << "the number stays clear";
    // Level 9 is locked: its disc wears the locked tint.
    const auto* node9 = Node(9);
    ASSERT_NE(node9, nullptr);
    EXPECT_TRUE(Near(PixelAt({node9->position.x, node9->position.y - 0.1f}), {158, 158, 168, 255}));
    // The filled path between 6 and 7 wears the fill colour.
    const auto* node6 = Node(6);
    const auto* node7 = Node(7);
    ASSERT_TRUE(node6 && node7);
    const SagaMap::KVTMapPoint mid{(node6->position.x + node7->position.x) / 2,
                                   (node6->position.y + node7->position.y) / 2};
    EXPECT_TRUE(Near(PixelAt(mid), {250, 199, 51, 255}));
    // The blocker stands on level 11.
    const auto* node11 = Node(11);
    ASSERT_NE(node11, nullptr);
    EXPECT_TRUE(scroller().levelBlocker()->active());
}

TEST_F(RenderedEventsMap, AWinFillsThePathAndTheCloudsCoverTheLevelsAbove) {
    Start(3);
    map->SetCloudLevel(6);
    map->setUnlockNextLevelTransitionInProgress(true);
    map->OnDealCompleted(4, now, map->GetBlockerLevel());
    map->SetSagaMapToLevel(3, true, true);
    map->SetSagaMapLevelMarkerToLevel(3, false);
    bool done = false;
    map->TransitionFromLastLevelToCurrentLevel([&] { done = true; });
    Frames(50);
    Draw("eventsmap_walk_midway");
    // Later in the fill the filled look shows inside the mask swept from
    // level 3 and the locked look beyond its head.
    Frames(12);
    Draw("eventsmap_walk_filling");
    const auto* node3 = Node(3);
    const auto* node4 = Node(4);
    ASSERT_TRUE(node3 && node4);
    auto along = [&](float t) {
        return SagaMap::KVTMapPoint{
            node3->position.x + (node4->position.x - node3->position.x) * t,
            node3->position.y + (node4->position.y - node3->position.y) * t};
    };
    const float fill =
        scroller().GetScrollerElementForNodeIndex(2)->GetPathSegment(2)->fillProgress();
    ASSERT_GT(fill, 0.4f);
    ASSERT_LT(fill, 0.9f);
    // Behind the head the fill colour shows, under the trail's paler yellow.
    const Engine::Color32 behind = PixelAt(along(fill - 0.15f));
    EXPECT_TRUE(behind.r > 220 && behind.g > 180 && behind.b < 200) << "filled behind the head";
    EXPECT_TRUE(Near(PixelAt(along(fill + 0.12f)), {140, 140, 153, 255})) << "locked beyond it";
    Frames(60 * 4 - 12);
    Draw("eventsmap_walk_done_clouds");
    EXPECT_TRUE(done);
    EXPECT_EQ(scroller().markedLevel(), 4);
    ASSERT_NE(scroller().clouds(), nullptr);
    EXPECT_TRUE(scroller().clouds()->active);
}

// The marker's own object wears the event's marker picture by name and
// falls back to its template's pin for a name it does not know.
TEST_F(RenderedEventsMap, TheMarkerObjectWearsTheEventsMarkerPicture) {
    std::string theme = "star";
    services.markerThemeSprite = [&] { return theme; };
    Start(8);
    Frames(30);
    Draw("eventsmap_marker_star");
    const auto* node8 = Node(8);
    ASSERT_NE(node8, nullptr);
    const SagaMap::KVTMapPoint pin{node8->position.x, node8->position.y + 1.0f};
    EXPECT_EQ(scene->markerObject().shownPicture(), "star");
    EXPECT_TRUE(Near(PixelAt(pin), {200, 60, 70, 255})) << "the red star pin";
    theme = "no such picture";
    scroller().ConfigureLevelMarker();
    Frames(1);
    Draw("eventsmap_marker_fallback");
    EXPECT_TRUE(Near(PixelAt(pin), {40, 150, 210, 255})) << "the template's blue pin";
}

// The clouds' own object: its banks stand above their level, the sky hides
// the map above them, and once cleared the banks drift apart and fade
// before the object goes.
TEST_F(RenderedEventsMap, TheCloudsObjectHidesTheMapAboveItsLevelAndPartsAway) {
    Start(8);
    map->SetCloudLevel(10);
    Frames(30);
    Draw("eventsmap_clouds_level10");
    const auto* clouds = scroller().clouds();
    ASSERT_TRUE(clouds && clouds->active);
    const SagaMap::KVTMapPoint at = clouds->position;
    auto& object = scene->cloudsObject();
    ASSERT_TRUE(object.GetObject().IsActiveSelf());
    EXPECT_EQ(object.leftCloudsParent->IsActiveSelf(), clouds->leftCloudsParent);
    EXPECT_EQ(object.rightCloudsParent->IsActiveSelf(), clouds->rightCloudsParent);
    // The sky hangs from the banks' line, as wide as the view and as high
    // as the view less the padding kept below the clouds.
    ASSERT_TRUE(object.skyParentTransform->IsActiveSelf());
    const auto skyScale = object.skyParentTransform->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(skyScale.x, clouds->skyWidth);
    EXPECT_FLOAT_EQ(skyScale.y, clouds->skyHeight);
    EXPECT_NEAR(object.skyParentTransform->GetTransform().Position().y - skyScale.y / 2,
                at.y + object.bankLift, 1e-4);
    // Level 11's blocker above the clouds is hidden under the pale sky.
    const auto* node11 = Node(11);
    ASSERT_NE(node11, nullptr);
    const Engine::Color32 hidden = PixelAt(node11->position);
    EXPECT_TRUE(hidden.r > 200 && hidden.g > 215 && hidden.b > 235)
        << int(hidden.r) << "," << int(hidden.g) << "," << int(hidden.b);
    const Engine::Color32 bank = PixelAt({at.x - 2.2f, at.y + 1.2f});

    map->ClearClouds();
    ASSERT_EQ(scroller().clouds(), nullptr);
    Frames(30);  // halfway through the parting
    Draw("eventsmap_clouds_parting");
    ASSERT_TRUE(object.GetObject().IsActiveSelf()) << "parting clouds are still drawn";
    const float gathered = 2.2f;
    const float x = object.leftCloudsParent->IsActiveSelf()
                        ? -object.leftCloudsParent->GetTransform().LocalPosition().x
                        : object.rightCloudsParent->GetTransform().LocalPosition().x;
    EXPECT_GT(x, gathered + 1.0f) << "the banks drift out";
    EXPECT_FALSE(Near(PixelAt({at.x - 2.2f, at.y + 1.2f}), bank, 10)) << "and fade";
    Frames(40);
    Draw("eventsmap_clouds_gone");
    EXPECT_FALSE(object.GetObject().IsActiveSelf());
}

// While they idle the banks' pictures drift under their places: two
// pictures a second and a half apart show a bank moved and the map behind
// its edge changed, while the banks' own places and the sky stay put. The
// parting stops the drift where it stands.
TEST_F(RenderedEventsMap, IdleCloudBanksDriftAndThePartingStopsThem) {
    Start(8);
    map->SetCloudLevel(10);
    Frames(30);
    Draw("eventsmap_clouds_idle_a");
    const auto* clouds = scroller().clouds();
    ASSERT_TRUE(clouds && clouds->idlePlaying);
    auto& object = scene->cloudsObject();
    ASSERT_TRUE(object.animator->Player().IsPlaying(object.IDLE_CLIP));
    Engine::Object* bank =
        clouds->leftCloudsParent ? object.leftCloudsParent.Get() : object.rightCloudsParent.Get();
    ASSERT_NE(bank, nullptr);
    Engine::Object* drift = bank->FindChild("Drift");
    ASSERT_NE(drift, nullptr);
    const Engine::Vector3 place = bank->GetTransform().LocalPosition();
    const Engine::Vector3 before = drift->GetTransform().Position();
    // The picture over the banks, where their edges cross the map.
    auto line = [&] {
        std::vector<Engine::Color32> pixels;
        for (float dy = -1.8f; dy <= 1.8f; dy += 0.1f)
            for (float x = -5.5f; x <= 5.5f; x += 0.1f)
                pixels.push_back(PixelAt({x, before.y + dy}));
        return pixels;
    };
    const auto lineBefore = line();
    for (int i = 0; i < 89; ++i) world->RunFrame(1.0 / 60);
    Draw("eventsmap_clouds_idle_b");
    const Engine::Vector3 after = drift->GetTransform().Position();
    EXPECT_GT(std::abs(after.x - before.x), 0.2f) << "the picture swayed";
    EXPECT_GT(std::abs(after.y - before.y), 0.05f) << "and bobbed";
    const auto lineAfter = line();
    int changed = 0;
    for (std::size_t i = 0; i < lineBefore.size(); ++i)
        changed += !Near(lineBefore[i], lineAfter[i], 10);
    EXPECT_GT(changed, 40) << "the banks' edges moved over the map";
    EXPECT_EQ(bank->GetTransform().LocalPosition().x, place.x) << "the bank's place stays";

    map->ClearClouds();
    Frames(1);
    Draw("eventsmap_clouds_idle_parting");
    EXPECT_FALSE(object.animator->Player().IsPlaying()) << "the parting took over";
    const Engine::Vector3 held = drift->GetTransform().LocalPosition();
    for (int i = 0; i < 20; ++i) world->RunFrame(1.0 / 60);
    EXPECT_EQ(drift->GetTransform().LocalPosition().x, held.x);
}

// With a number label of its own the node draws its level number below
// itself, besides the button's number; locked levels show theirs too, and
// the label keeps its size on the current level's scaled-up node.
TEST_F(RenderedEventsMap, TheNodesOwnNumberLabelIsDrawnBelowIt) {
    definitions.nodeNumberText = SagaMap::KVTMapPoint{0.0f, -0.85f};
    Start(8);
    Frames(30);
    Draw("eventsmap_node_number_text");
    const auto dark = [&](SagaMap::KVTMapPoint c) {
        int count = 0;
        for (float dx = -0.3f; dx <= 0.3f; dx += 0.02f)
            for (float dy = -0.15f; dy <= 0.15f; dy += 0.02f) {
                const Engine::Color32 p = PixelAt({c.x + dx, c.y + dy});
                count += p.r < 90 && p.g < 100 && p.b < 120;
            }
        return count;
    };
    for (std::int32_t level : {7, 8, 9}) {
        const auto* node = Node(level);
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->numberText.has_value());
        EXPECT_EQ(node->numberText->text, std::to_string(level));
        EXPECT_GT(dark({node->position.x, node->position.y - 0.85f}), 8)
            << "level " << level << "'s own number is drawn below it";
        EXPECT_EQ(dark({node->position.x, node->position.y - 1.6f}), 0) << "and nothing below that";
    }
}

// The holiday map's decoration card: its back waits in the slot beside the
// path while the level is locked; when the level opens the face grows out
// of the node over the map, is slung to the slot and rests there, and the
// back is gone.
// The current level's scale-up runs on the transform its button names: a
// level button's own object; a decoration's node container alone, so its
// card slot and the button's other parts keep their size. The node's own
// object is never scaled.
TEST_F(RenderedEventsMap, TheCurrentLevelGrowsOnItsButtonsScaleTweenTransform) {
    holiday = true;
    decorationLevels = {9};
    Start(9);
    Frames(30);
    Draw("eventsmap_scale_decoration_current");
    const float selected = definitions.scroller.selectedNodeScale;
    ASSERT_GT(selected, 1.0f);
    const auto own = [&](std::int32_t level) -> Engine::Transform& {
        return Node(level)->activeButton()->worldButton->GetObject().GetTransform();
    };
    const auto tweened = [&](std::int32_t level) {
        return Node(level)->activeButton()->GetNodeButtonScaleTweenTransform();
    };
    const auto show = [&](std::int32_t level) {
        map->UpdateSagaMapCurrentLevel(level);
        map->SetSagaMapToLevel(level, true, true);
        Frames(30);
    };
    struct Case {
        std::int32_t current;
        std::int32_t level;
        bool container;  // its scale tween transform is a part, not its own
        float tweenedScale, ownScale;
    };
    for (const Case& c : {
             Case{9, 9, true, selected, 1.0f},
             Case{9, 10, false, 1.0f, 1.0f},
             Case{10, 9, true, 1.0f, 1.0f},
             Case{10, 10, false, selected, selected},
         }) {
        show(c.current);
        ASSERT_NE(Node(c.level), nullptr) << c.level;
        Engine::Transform* t = tweened(c.level);
        ASSERT_NE(t, nullptr) << c.level;
        EXPECT_EQ(t != &own(c.level), c.container) << c.current << "/" << c.level;
        EXPECT_FLOAT_EQ(t->LocalScale().x, c.tweenedScale) << c.current << "/" << c.level;
        EXPECT_FLOAT_EQ(own(c.level).LocalScale().x, c.ownScale) << c.current << "/" << c.level;
        EXPECT_FLOAT_EQ(Node(c.level)->activeButton()->scale, c.tweenedScale);
    }
    // The decoration's container is the disc's object under the button.
    auto* decoration =
        dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonDecoration*>(Node(9)->activeButton());
    ASSERT_NE(decoration, nullptr);
    ASSERT_NE(decoration->nodeContainerTransform.Get(), nullptr);
    EXPECT_EQ(decoration->nodeContainerTransform->Parent(), &own(9).GetObject());
}

TEST_F(RenderedEventsMap, ADecorationCardTurnsOverWhenItsLevelOpens) {
    holiday = true;
    decorationLevels = {6, 9};
    Start(8);
    Frames(30);
    Draw("eventsmap_decoration_before");
    auto* node9 = Node(9);
    ASSERT_NE(node9, nullptr);
    auto* card9 =
        dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonDecoration*>(node9->activeButton());
    ASSERT_NE(card9, nullptr);
    const SagaMap::KVTMapPoint slot = SlotPosition(*card9);
    EXPECT_TRUE(Near(PixelAt(slot), {140, 64, 153, 255}, 30)) << "level 9's back in its colour";
    // Level 6, passed, shows its face at rest in its slot: the tree card.
    auto* card6 = dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonDecoration*>(
        Node(6) ? Node(6)->activeButton() : nullptr);
    ASSERT_NE(card6, nullptr);
    const SagaMap::KVTMapPoint rest6 = FacePosition(*card6);
    EXPECT_TRUE(FaceShown(*card6));
    EXPECT_TRUE(Near(PixelAt({rest6.x, rest6.y - 0.1f}), {40, 130, 70, 255}, 40))
        << "the tree's green";

    // Level 8 is won: the map walks to 9 and turns its card.
    map->setUnlockNextLevelTransitionInProgress(true);
    map->OnDealCompleted(9, now, map->GetBlockerLevel());
    map->SetSagaMapToLevel(9, true, true);
    map->SetSagaMapLevelMarkerToLevel(8, false);
    bool done = false;
    map->TransitionFromLastLevelToCurrentLevel([&] { done = true; });
    for (int i = 0; i < 60 * 6 && !card9->revealing(); ++i) Frames(1);
    ASSERT_TRUE(card9->revealing());
    ASSERT_NE(card9->decorationRevealSequence, nullptr);
    EXPECT_EQ(card9->decorationRevealSequence->activeTweeners().size(), 6u);
    for (int i = 0; i < 60 * 3 && FaceScale(*card9) < 1.4f; ++i) Frames(1);
    Draw("eventsmap_decoration_revealing");
    EXPECT_EQ(card9->cardFrontSortingOrder, 15) << "the flying face is drawn over the nodes";
    node9 = Node(9);
    ASSERT_NE(node9, nullptr);
    EXPECT_TRUE(Near(PixelAt(FacePosition(*card9)), {40, 130, 70, 255}, 40))
        << "the face over the node";
    // Grown out of the node, the face bursts into sparks round it.
    const auto reveals = [&] {
        return std::count(sounds.begin(), sounds.end(), "sagaMapDecorationReveal");
    };
    for (int i = 0; i < 60 && reveals() == 0; ++i) Frames(1);
    ASSERT_EQ(reveals(), 1);
    ASSERT_NE(card9->decorationUnlockedParticleEffect.Get(), nullptr);
    const SagaMap::KVTMapPoint from = FacePosition(*card9);
    Draw("eventsmap_decoration_burst_start");
    for (int i = 0; i < 9; ++i) world->RunFrame(1.0 / 60);
    Draw("eventsmap_decoration_burst");
    const auto* burst = scene->root().FindChild("DecorationUnlockedParticleEffect");
    ASSERT_NE(burst, nullptr);
    const auto* sparks = burst->Find<Engine::ParticleEmitter>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_GT(sparks->ParticleCount(), 20);
    float farthest = 0.0f;
    for (const auto& spark : sparks->Particles())
        farthest =
            std::max(farthest, std::hypot(spark.position.x - from.x, spark.position.y - from.y));
    EXPECT_GT(farthest, 0.8f) << "flying out from behind the face";
    // Slung towards its slot, tilted, part way there.
    const auto slung = [&] {
        return std::count(sounds.begin(), sounds.end(), "sagaMapDecorationMovement");
    };
    for (int i = 0; i < 120 && slung() == 0; ++i) Frames(1);
    ASSERT_EQ(slung(), 1);
    Frames(30);
    Draw("eventsmap_decoration_slung");
    const SagaMap::KVTMapPoint flying = FacePosition(*card9), to = SlotPosition(*card9);
    EXPECT_GT(std::hypot(flying.x - from.x, flying.y - from.y), 0.05f) << "left the node";
    EXPECT_LT(std::hypot(flying.x - to.x, flying.y - to.y),
              std::hypot(from.x - to.x, from.y - to.y))
        << "nearer its slot";
    const float tilt = card9->cardFrontTransform->GetTransform().LocalEulerAngles().z;
    EXPECT_GT(std::min(tilt, 360.0f - tilt), 0.5f) << "tilted in its sling";
    Frames(60 * 5);
    Draw("eventsmap_decoration_after");
    EXPECT_TRUE(done);
    EXPECT_FALSE(card9->revealing());
    EXPECT_FALSE(card9->cardBackContainerTransform->IsActiveSelf());
    EXPECT_EQ(card9->cardFrontSortingOrder, 7);
    const SagaMap::KVTMapPoint rest9 = FacePosition(*card9);
    EXPECT_NEAR(rest9.x, SlotPosition(*card9).x, 1e-3);
    EXPECT_NEAR(rest9.y, SlotPosition(*card9).y, 1e-3);
    EXPECT_TRUE(Near(PixelAt({rest9.x, rest9.y - 0.1f}), {40, 130, 70, 255}, 40))
        << "the face rests in the slot";
}

// The holiday node's parts each show by the node's state: the locked
// challenge level 9 wears its lock and its gold frame and no centre, the
// current level 8 its ring and centre, the passed level 7 its achieved
// seal and achieved outline without a ring. Winning level 8 opens level 9's
// lock: midway its shackle has lifted, and once open the lock is gone.
TEST_F(RenderedEventsMap, TheHolidayNodesPartsShowByTheirState) {
    holiday = true;
    challengeLevels = {9};
    Start(8);
    Frames(30);
    Draw("eventsmap_holiday_nodes");
    const auto* n7 = Node(7);
    const auto* n8 = Node(8);
    auto* n9 = Node(9);
    ASSERT_TRUE(n7 && n8 && n9);
    ASSERT_EQ(n9->activeButton()->type(), KVTEventsHubSagaMapNodeType::Challenge);
    const auto at = [&](const KVTEventsHubSagaMapLevelNode* n, float dx, float dy) {
        const float s = n->activeButton()->scale;
        return PixelAt({n->position.x + dx * s, n->position.y + dy * s});
    };
    const Engine::Color32 lock{102, 25, 38, 255}, gold{240, 186, 40, 255},
        challengeBase{115, 64, 191, 255}, ring{102, 25, 38, 255}, white{255, 255, 255, 255},
        seal{60, 170, 80, 255}, achievedOutline{77, 191, 102, 255}, base{217, 77, 89, 255};
    struct Case {
        const char* what;
        const KVTEventsHubSagaMapLevelNode* node;
        float dx, dy;
        Engine::Color32 colour;
    };
    for (const Case& c : {
             Case{"level 9's lock body", n9, 0.14f, -0.14f, lock},
             Case{"level 9's challenge frame", n9, 0.0f, -0.75f, gold},
             Case{"level 9's base where a centre would be", n9, 0.27f, 0.05f, challengeBase},
             Case{"level 8's ring", n8, -0.42f, 0.0f, ring},
             Case{"level 8's centre", n8, -0.22f, -0.12f, white},
             Case{"level 7's achieved seal", n7, 0.36f, 0.36f, seal},
             Case{"level 7's achieved outline", n7, -0.5f, 0.0f, achievedOutline},
             Case{"level 7's base where no ring is", n7, -0.42f, 0.0f, base},
         })
        EXPECT_TRUE(Near(at(c.node, c.dx, c.dy), c.colour, 30)) << c.what;

    map->setUnlockNextLevelTransitionInProgress(true);
    map->OnDealCompleted(9, now, map->GetBlockerLevel());
    map->SetSagaMapToLevel(8, true, true);
    map->SetSagaMapLevelMarkerToLevel(8, false);
    bool done = false;
    map->TransitionFromLastLevelToCurrentLevel([&] { done = true; });
    auto* button = dynamic_cast<KVTHolidayEventsSagaMapLevelNodeButton*>(n9->activeButton());
    ASSERT_NE(button, nullptr);
    for (int i = 0;
         i < 60 * 6 && ClipProgress(button->lockAnimation.Get(), button->lockAnimationClip) < 0.5f;
         ++i)
        Frames(1);
    ASSERT_TRUE(button->lockTween.playing());
    ASSERT_TRUE(button->lockAnimation->Player().IsPlaying()) << "the lock's own component";
    Draw("eventsmap_holiday_lock_opening");
    EXPECT_TRUE(button->lockShown);
    // Where the closed shackle leaves the base showing.
    EXPECT_FALSE(Near(at(n9, 0.1f, 0.24f), challengeBase, 30)) << "the lifted shackle";
    Frames(60 * 4);
    Draw("eventsmap_holiday_unlocked");
    EXPECT_TRUE(done);
    EXPECT_FALSE(button->lockShown);
    ASSERT_NE(button->lockParent.Get(), nullptr);
    EXPECT_FALSE(button->lockParent->IsActiveSelf()) << "the lock's object hidden by its button";
    EXPECT_TRUE(Near(at(n9, -0.22f, -0.12f), white, 30)) << "level 9's centre once open";
}

// The badge node's parts by its state, on level 10's badge: locked, its
// grey badge under the closed lock in the record's lock colour; the current
// level, the lock posed open (gone) over the grey badge; passed, the
// earned badge in its fill's glow. The border shows in every state. Then
// the lock opening under the arriving marker, drawn part way.
TEST_F(RenderedEventsMap, TheBadgeNodesPartsShowByItsState) {
    videos = false;  // no blocker in front of the badge
    Start(9);
    // The map recycles its nodes as it scrolls: level 10's is looked up anew.
    const auto badgeButton = [&] {
        auto* node = Node(10);
        EXPECT_NE(node, nullptr);
        EXPECT_EQ(node->activeButton()->type(), KVTEventsHubSagaMapNodeType::Badge);
        return static_cast<KVTEventsHubSagaMapLevelNodeButtonBadge*>(node->activeButton());
    };
    const auto at = [&](float dx, float dy) {
        const auto* node = Node(10);
        const float s = node->activeButton()->scale;
        return PixelAt({node->position.x + dx * s, node->position.y + dy * s});
    };
    const auto show = [&](std::int32_t level) {
        map->UpdateSagaMapCurrentLevel(level);
        map->SetSagaMapToLevel(level, true, true);
        map->SetSagaMapLevelMarkerToLevel(level, false);
        Frames(30);
    };
    const Engine::Color32 lock{89, 89, 107, 255}, lockedBadge{150, 152, 162, 255},
        badge{92, 124, 232, 255}, border{242, 191, 51, 255};
    const auto glows = [](Engine::Color32 c) { return c.r > 220 && c.b < 140; };
    struct Case {
        std::int32_t level;
        Engine::Color32 underTheLock;  // below the keyhole
        bool glow;                     // the fill round the medal's edge
        bool lockShown;
    };
    for (const Case& c : {
             Case{9, lock, false, true},
             Case{10, lockedBadge, false, true},
             Case{11, badge, true, false},
         }) {
        show(c.level);
        Draw("eventsmap_badge_level" + std::to_string(c.level));
        EXPECT_EQ(badgeButton()->lockShown, c.lockShown) << c.level;
        ASSERT_NE(badgeButton()->lockParent.Get(), nullptr);
        EXPECT_EQ(badgeButton()->lockParent->IsActiveSelf(), c.lockShown)
            << "its object, " << c.level;
        EXPECT_TRUE(Near(at(0.0f, -0.25f), c.underTheLock, 30)) << c.level;
        EXPECT_TRUE(Near(at(0.6f, 0.0f), border, 30)) << "the border at " << c.level;
        EXPECT_EQ(glows(at(0.72f, 0.0f)), c.glow) << c.level;
    }

    // The lock opens as the marker arrives from level 9.
    show(9);
    map->setUnlockNextLevelTransitionInProgress(true);
    map->OnDealCompleted(10, now, map->GetBlockerLevel());
    map->SetSagaMapToLevel(9, true, true);
    map->SetSagaMapLevelMarkerToLevel(9, false);
    bool done = false;
    map->TransitionFromLastLevelToCurrentLevel([&] { done = true; });
    auto* button = badgeButton();
    for (int i = 0;
         i < 60 * 6 && ClipProgress(button->lockAnimation.Get(), button->lockAnimationClip) < 0.5f;
         ++i)
        Frames(1);
    ASSERT_TRUE(button->lockTween.playing());
    ASSERT_TRUE(button->lockAnimation->Player().IsPlaying()) << "the lock's own component";
    Draw("eventsmap_badge_lock_opening");
    EXPECT_TRUE(Near(at(0.0f, -0.25f), lock, 30)) << "the swelling lock";
    Frames(60 * 4);
    Draw("eventsmap_badge_unlocked");
    EXPECT_TRUE(done);
    EXPECT_TRUE(Near(at(0.0f, -0.25f), lockedBadge, 30)) << "opened";
}

// The souvenir shop on level 10, posed by its clips: idle with its door
// open; the opening when the marker arrives (shut and squat at its start,
// open at its end, then idle again); and the coins it pays out, flying up
// from the doorway until the clip ends with the token animation's callback.
TEST_F(RenderedEventsMap, TheSouvenirShopOpensAndPaysOutByItsClips) {
    videos = false;
    Start(9);
    config->specialNodeLocations[10] = KVTEventsHubSagaMapNodeType::TravelSouvenirBadge;
    Node(10)->UpdateNodeButtonType(false, false);
    Frames(1);
    const auto shop = [&] {
        return dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge*>(
            Node(10)->activeButton());
    };
    ASSERT_NE(shop(), nullptr);
    // A point of the shop: its x mirrored when it faces the path from the right.
    const auto at = [&](float dx, float dy) {
        const auto* node = Node(10);
        const float s = node->activeButton()->scale;
        const float facing = shop()->yRotation == 180.0f ? -1.0f : 1.0f;
        return PixelAt({node->position.x + facing * dx * s, node->position.y + dy * s});
    };
    const Engine::Color32 door{150, 92, 50, 255}, inside{40, 24, 20, 255}, coin{255, 204, 60, 255};
    const auto until = [&](const char* clip, float time) {
        for (int i = 0; i < 60 * 6; ++i) {
            if (shop()->animationTween.IsCurrent(clip) && shop()->animationTween.time() >= time)
                return;
            Frames(1);
        }
        FAIL() << clip << " never reached " << time;
    };
    Frames(30);
    Draw("eventsmap_shop_idle");
    EXPECT_TRUE(shop()->animationTween.IsCurrent("anim_shop_idle"));
    EXPECT_TRUE(Near(at(0.05f, -0.35f), inside, 30)) << "the door open";

    map->setUnlockNextLevelTransitionInProgress(true);
    map->OnDealCompleted(10, now, map->GetBlockerLevel());
    map->SetSagaMapToLevel(9, true, true);
    map->SetSagaMapLevelMarkerToLevel(9, false);
    bool arrived = false;
    map->TransitionFromLastLevelToCurrentLevel([&] { arrived = true; });
    struct Shot {
        const char* name;
        float time;
        float dy;  // the doorway's middle, lower as the shop stands taller
        Engine::Color32 doorway;
    };
    for (const Shot& shot : {Shot{"eventsmap_shop_opening_start", 0.0f, -0.26f, door},
                             Shot{"eventsmap_shop_opening_mid", 0.4f, -0.33f, door},
                             Shot{"eventsmap_shop_opening_end", 0.95f, -0.35f, inside}}) {
        until("anim_shop_opening", shot.time);
        Draw(shot.name);
        EXPECT_TRUE(Near(at(0.03f, shot.dy), shot.doorway, 30)) << shot.name;
    }
    for (int i = 0; i < 60 * 4 && !arrived; ++i) Frames(1);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(shop()->animationTween.IsCurrent("anim_shop_idle"));

    // The kind's token animation: the first coin at the top of its arc.
    map->RemoveLevelMarker();
    bool paid = false;
    shop()->PlayBadgeTokenAnimation([&] { paid = true; });
    until("anim_shop_award_coins", 0.45f);
    Draw("eventsmap_shop_coins");
    EXPECT_TRUE(Near(at(-0.25f, 0.92f), coin, 40)) << "a coin in flight";
    EXPECT_FALSE(paid);
    Frames(60);
    EXPECT_TRUE(paid);
    Draw("eventsmap_shop_paid");
    EXPECT_FALSE(Near(at(-0.25f, 0.92f), coin, 40)) << "the coins gone";
}

// The holiday background: its picture and vignette are the drawing's
// renderers, the picture repeating through the renderer's own material, both
// filling the view far behind the map; the vignette darkens the corners. A
// fling scrolls the pattern: the material's offset falls and a strip beside
// the path, where only the background shows, changes between two frames.
TEST_F(RenderedEventsMap, TheHolidayBackgroundScrollsItsPatternUnderItsVignette) {
    holiday = true;
    Start(8);
    Frames(30);
    Draw("eventsmap_holiday_background");
    auto* background = dynamic_cast<KVTHolidayEventsSagaMapBackground*>(&map->background());
    ASSERT_NE(background, nullptr);
    auto& drawn = scene->backgroundObject();
    ASSERT_EQ(background->backgroundSpriteRenderer.Get(), &drawn.pictureRenderer());
    ASSERT_EQ(background->backgroundVignette.Get(), &drawn.vignetteRenderer());
    EXPECT_EQ(background->backgroundMaterial, drawn.pictureRenderer().SharedMaterial())
        << "the picture renderer's own material";
    const auto& sprite = drawn.pictureRenderer().GetSprite();
    ASSERT_TRUE(sprite && sprite->GetTexture());
    EXPECT_EQ(sprite->GetTexture()->Wrap(), Engine::TextureWrap::Repeat);
    for (auto* r : {&drawn.pictureRenderer(), &drawn.vignetteRenderer()}) {
        EXPECT_FLOAT_EQ(r->Size().x, background->width);
        EXPECT_FLOAT_EQ(r->Size().y, background->height);
    }
    EXPECT_FLOAT_EQ(drawn.root().GetTransform().Position().z,
                    KVTEventsHubSagaMapBackground::BACKGROUND_Z_DEPTH);
    EXPECT_FALSE(drawn.baseRenderer().GetObject().IsActiveSelf()) << "no travel ground";
    // The pattern's blue, darkened in the corner.
    const auto brightness = [](Engine::Color32 c) { return c.r + c.g + c.b; };
    const Engine::Color32 middle = target->ReadPixel(12, target->Height() / 2);
    const Engine::Color32 corner = target->ReadPixel(1, 1);
    EXPECT_GT(middle.b, middle.r + 40) << "the winter blue";
    EXPECT_LT(brightness(corner) + 60, brightness(middle)) << "the vignette's dark corner";

    // A strip down the left edge, clear of the path and its nodes.
    const auto strip = [&] {
        std::vector<Engine::Color32> pixels;
        for (int y = 120; y < 520; y += 4) pixels.push_back(target->ReadPixel(12, y));
        return pixels;
    };
    const auto before = strip();
    const auto* node7 = Node(7);
    ASSERT_NE(node7, nullptr);
    const SagaMap::KVTMapPoint start = node7->position;
    Touch(Engine::TouchPhase::Began, start);
    for (int i = 1; i <= 6; ++i)
        Touch(Engine::TouchPhase::Moved, {start.x, start.y - 0.3f * static_cast<float>(i)});
    Touch(Engine::TouchPhase::Ended, {start.x, start.y - 1.8f});
    Frames(20);
    Draw("eventsmap_holiday_background_scrolled");
    EXPECT_NE(background->textureOffset.y, 0.0f);
    EXPECT_EQ(background->backgroundMaterial->GetTextureOffset(Engine::Material::kMainTexture),
              background->textureOffset);
    const auto after = strip();
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += !Near(before[i], after[i], 12);
    EXPECT_GT(changed, 3) << "the pattern moved";
}

// Each travel kind's map wears its own configuration's colours: the ground
// (its base and gradient tinted by the background from the configuration)
// and a locked normal node's base.
TEST_F(RenderedEventsMap, EachTravelKindsGroundAndNodesWearItsOwnColours) {
    struct Case {
        const char* what;
        bool souvenir;
    };
    for (const Case& c : {Case{"travel", false}, Case{"souvenir", true}}) {
        souvenir = c.souvenir;
        DropDrawing();  // the last case's
        Start(8);
        Frames(30);
        Draw(std::string("eventsmap_ground_") + c.what);
        const auto* own =
            souvenir ? static_cast<const KVTEventsHubSagaMapConfigData*>(souvenirConfig.get())
                     : config.get();
        const auto& colours =
            souvenir ? souvenirConfig->baseNodeConfigData : config->baseNodeConfigData;
        const Engine::Color ground =
            souvenir ? souvenirConfig->backgroundBaseColor : config->backgroundBaseColor;
        ASSERT_EQ(map->sagaMapConfigData(), own);
        // The ground at the top of the view, where the gradient is clear.
        const Engine::Color32 top = target->ReadPixel(180, 2);
        EXPECT_TRUE(Near(top, Engine::Color32(ground), 12))
            << c.what << ": " << int(top.r) << "," << int(top.g) << "," << int(top.b);
        const auto* locked = Node(12);
        ASSERT_NE(locked, nullptr);
        ASSERT_EQ(locked->activeButton()->currentState, KVTEventsHubSagaMapNodeState::Locked);
        const Engine::Color32 node = PixelAt(locked->position);
        EXPECT_TRUE(Near(node, Engine::Color32(colours.nodeBaseLockedColor), 12))
            << c.what << ": " << int(node.r) << "," << int(node.g) << "," << int(node.b);
    }
}

// Each kind's ground (the travel and souvenir base under its gradient, the
// holiday pattern under its vignette) drawn by the rasteriser reusing the
// pictures' texel rows down the view comes out as drawn sampling each pixel
// on its own: within two steps of a channel, in few pixels.
TEST_F(RenderedEventsMap, EachKindsGroundLooksTheSameWithItsTexelRowsReused) {
    struct Case {
        const char* what;
        bool holiday, souvenir;
    };
    target->KeepNoRepeatedDraws();  // each frame drawn, none copied
    auto& device = dynamic_cast<Engine::SoftwareRenderDevice&>(target->Device());
    for (const Case& c : {Case{"travel", false, false}, Case{"souvenir", false, true},
                          Case{"holiday", true, false}}) {
        SCOPED_TRACE(c.what);
        holiday = c.holiday;
        souvenir = c.souvenir;
        DropDrawing();  // the last case's
        Start(8);
        Frames(30);
        device.AllowTexelRowReuse(false);
        Draw(std::string("eventsmap_ground_sampled_") + c.what);
        const std::vector<Engine::Color32> sampled(target->Pixels().begin(),
                                                   target->Pixels().end());
        device.AllowTexelRowReuse(true);
        renderer.Render(*world, target->Device());
        if (const char* dir = std::getenv("EVENTSMAP_SHOTS"))
            target->SavePng(fs::path(dir) /
                            (std::string("eventsmap_ground_reused_") + c.what + ".png"));
        int differing = 0, worst = 0;
        for (std::size_t i = 0; i < sampled.size(); ++i) {
            const Engine::Color32 a = sampled[i], b = target->Pixels()[i];
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                                    std::abs(a.a - b.a)});
            differing += d != 0;
            worst = std::max(worst, d);
        }
        EXPECT_LE(worst, 2);
        EXPECT_LE(differing, static_cast<int>(sampled.size()) / 16);
    }
}

// A node's stars stand above it by how many show of how many it awards:
// one of one in the middle, the side stars at 0.75 for two awarded and 1.5
// for three, filled from the left. Each case is drawn and each star's spot
// compared with the map drawn without stars; hiding the group hides them.
TEST_F(RenderedEventsMap, ANodesStarsShowByHowManyOfHowManyAwarded) {
    Start(8);
    Frames(30);
    auto* node = Node(6);
    ASSERT_NE(node, nullptr);
    const float h = KVTEventsHubSagaMapSceneView::STAR_GROUP_HEIGHT;
    const float lift = KVTEventsHubSagaMapSceneView::CENTER_STAR_LIFT;
    const auto spots = [&](float distance) {
        const auto p = node->position;
        return std::vector<SagaMap::KVTMapPoint>{
            {p.x - distance, p.y + h}, {p.x, p.y + h + lift}, {p.x + distance, p.y + h}};
    };
    Draw("eventsmap_stars_none");
    const auto plain = [&](float distance) {
        std::vector<Engine::Color32> out;
        for (const auto& spot : spots(distance)) out.push_back(PixelAt(spot));
        return out;
    };
    const auto plainNear = plain(0.75f), plainFar = plain(1.5f);
    struct Case {
        std::int32_t awarded, visible;
        float distance;
        bool left, center, right;
    };
    node->ToggleStarsVisibility(true);
    for (const Case& c :
         {Case{1, 1, 1.5f, false, true, false}, Case{2, 1, 0.75f, true, false, false},
          Case{2, 2, 0.75f, true, false, true}, Case{3, 2, 1.5f, true, true, false},
          Case{3, 3, 1.5f, true, true, true}}) {
        node->SetStarsRewardedCount(c.awarded);
        node->SetNumStarsVisible(c.visible);
        Draw("eventsmap_stars_" + std::to_string(c.visible) + "_of_" + std::to_string(c.awarded));
        const auto& before = c.distance < 1.0f ? plainNear : plainFar;
        const auto at = spots(c.distance);
        const bool shown[] = {c.left, c.center, c.right};
        for (int i = 0; i < 3; ++i) {
            const Engine::Color32 p = PixelAt(at[static_cast<std::size_t>(i)]);
            EXPECT_EQ(Near(p, {255, 208, 50, 255}, 40) && !Near(p, before[i], 10), shown[i])
                << c.visible << " of " << c.awarded << ", star " << i;
        }
        // The node's own star objects: the left one shown and placed by it.
        ASSERT_NE(node->leftStarSpriteContainer.Get(), nullptr);
        EXPECT_EQ(node->leftStarSpriteContainer->GetObject().IsActiveSelf(), c.left);
        if (c.left) {
            EXPECT_FLOAT_EQ(node->leftStarSpriteContainer->GetTransform().LocalPosition().x,
                            -c.distance);
        }
    }
    node->ToggleStarsVisibility(false);
    Draw("eventsmap_stars_hidden");
    const auto after = plain(1.5f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(after[i], plainFar[i], 4)) << "star " << i;
}

// A configuration names its revealed decorations by resource path, as the
// holiday kind's assets do (no extension): the face is the picture there.
TEST_F(RenderedEventsMap, ADecorationFaceNamedByAResourcePathShowsThatPicture) {
    fs::create_directories(root / "Images/Holiday/test");
    fs::copy_file(
        fs::path(RUMMY_SOURCE_DIR) / "assets/eventsmap/test/sprites/eventsmap_card_heart.png",
        root / "Images/Holiday/test/decoration_0.png");
    holiday = true;
    decorationLevels = {6};
    Start(8);
    holidayConfig->decorationNodeLevelConfigData[6].cardFrontSprite =
        "Images/Holiday/test/decoration_0";
    map->UpdateSagaMapWithCurrentConfig();
    Frames(30);
    Draw("eventsmap_decoration_by_path");
    auto* card6 = dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonDecoration*>(
        Node(6) ? Node(6)->activeButton() : nullptr);
    ASSERT_NE(card6, nullptr);
    ASSERT_TRUE(FaceShown(*card6));
    const SagaMap::KVTMapPoint rest = FacePosition(*card6);
    EXPECT_TRUE(Near(PixelAt({rest.x, rest.y - 0.05f}), {215, 40, 70, 255}, 40)) << "the heart";
}

TEST_F(RenderedEventsMap, TheBlockerWearsItsThemeAndShowsItsCountdown) {
    Start(8);
    Frames(30);
    const auto* blocker = scroller().levelBlocker();
    ASSERT_TRUE(blocker && blocker->active());
    const SagaMap::KVTMapPoint at = blocker->position();
    Draw("eventsmap_blocker_template");
    const Engine::Color32 plain = PixelAt({at.x, at.y + 0.25f});

    SagaMap::KVTSagaMapBlockerTheme theme;
    theme.blockerSprite = "snow";
    theme.blockerTint = {0.8f, 0.9f, 1.0f, 1.0f};
    theme.timerTextColor = {0.1f, 0.2f, 0.6f, 1.0f};
    scroller().UpdateLevelBlockerTheme(&theme);
    scroller().SetBlockerUnblockTime(now.AddHours(2));
    Frames(1);
    Draw("eventsmap_blocker_snow");
    EXPECT_FALSE(Near(PixelAt({at.x, at.y + 0.25f}), plain, 20))
        << "the snow gate replaced the wood";
    EXPECT_FALSE(scroller().levelBlocker()->timerText().empty());
}

// The current level's button wears its effect, gold sparks round it: the
// picture round level 8 changes when the effect is hidden, and no other
// level's button has it on.
TEST_F(RenderedEventsMap, TheCurrentLevelSparklesUntilItsEffectIsHidden) {
    Start(8);
    Frames(30);
    Draw("eventsmap_current_level_effect");
    auto* node8 = Node(8);
    ASSERT_NE(node8, nullptr);
    const auto* effect = std::as_const(*node8->activeButton()).GetHighestLevelEffect();
    ASSERT_TRUE(effect && effect->active);
    // Its particles are the button's own emitter, playing.
    ASSERT_NE(effect->particles.Get(), nullptr);
    EXPECT_TRUE(effect->particles->GetObject().IsActiveSelf());
    EXPECT_TRUE(effect->particles->IsPlaying());
    for (std::int32_t level : {6, 7, 9})
        if (const auto* node = Node(level)) {
            EXPECT_FALSE(node->activeButton()->GetHighestLevelEffect()->active) << level;
        }
    // Where the sparks fly depends on the emitter's slot, which the tests
    // before this one move: a fine grid, asking for a clear trace of them.
    const auto around = [&] {
        std::vector<Engine::Color32> pixels;
        for (float dy = -1.2f; dy <= 1.2f; dy += 0.025f)
            for (float dx = -1.2f; dx <= 1.2f; dx += 0.025f)
                pixels.push_back(PixelAt({node8->position.x + dx, node8->position.y + dy}));
        return pixels;
    };
    const auto sparkling = around();
    node8->ToggleHighestLevelEffect(false, true);
    EXPECT_FALSE(effect->particles->GetObject().IsActiveSelf()) << "hidden by the button";
    Draw("eventsmap_current_level_no_effect");
    const auto plain = around();
    int changed = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) changed += !Near(plain[i], sparkling[i], 12);
    EXPECT_GT(changed, 60) << "the sparks were drawn round the node: " << changed;
}

// A blocker with a break clip swells and fades while it breaks: halfway
// the map shows through the barrier.
TEST_F(RenderedEventsMap, ABreakingBlockerSwellsAndFades) {
    Start(8);
    Frames(30);
    auto* blocker = scroller().levelBlocker();
    ASSERT_TRUE(blocker && blocker->active());
    const SagaMap::KVTMapPoint rail{blocker->position().x - 0.5f, blocker->position().y + 0.1f};
    Draw("eventsmap_blocker_whole");
    const Engine::Color32 whole = PixelAt(rail);
    blocker->blockerDisappearAnimationClip = BlockerBreakClip(0.6f);
    bool open = false;
    scroller().PlayUnblockAnimation([&] { open = true; });
    Frames(20);
    Draw("eventsmap_blocker_breaking");
    EXPECT_GT(blocker->breakProgress(), 0.4f);
    EXPECT_FALSE(Near(PixelAt(rail), whole, 20)) << "the barrier fades";
    Frames(30);
    EXPECT_TRUE(open);
}

TEST_F(RenderedEventsMap, ATapOnANodeReportsItsLevelAndADragFromANodeScrollsTheMap) {
    Start(8);
    Frames(30);
    Draw("eventsmap_before_input");
    const auto* node9 = Node(9);
    ASSERT_NE(node9, nullptr);
    const SagaMap::KVTMapPoint at = node9->position;
    Tap(at);
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{9})) << "the tap reached node 9's button";

    // A press on node 7 dragged well past the cancel distance: no click,
    // and the map follows the finger.
    clicked.clear();
    const auto* node7 = Node(7);
    ASSERT_NE(node7, nullptr);
    const SagaMap::KVTMapPoint start = node7->position;
    const float before = Node(8)->position.y;
    Touch(Engine::TouchPhase::Began, start);
    for (int i = 1; i <= 6; ++i)
        Touch(Engine::TouchPhase::Moved, {start.x, start.y - 0.3f * static_cast<float>(i)});
    Touch(Engine::TouchPhase::Ended, {start.x, start.y - 1.8f});
    EXPECT_TRUE(clicked.empty()) << "a drag is no tap";
    ASSERT_NE(Node(8), nullptr);
    EXPECT_LT(Node(8)->position.y, before - 0.5f) << "the map scrolled with the drag";

    // A tap beside the path lands on the touch area: no node is clicked.
    Tap({4.0f, Node(8)->position.y});
    EXPECT_TRUE(clicked.empty());
}

TEST_F(RenderedEventsMap, ATapRightAfterAScrollingFrameHitsTheNodeWhereItIsDrawn) {
    Start(8);
    Frames(30);
    Draw("eventsmap_before_fling");
    const float drawnY = Node(9)->position.y;
    // A quick drag and a release: the map glides on, and the drawing is not
    // synced again before the tap.
    scroller().OnPointerDown({0, 0}, 0.0f);
    scroller().OnDrag({0, 40}, 0.9f);
    Frames(1);
    scroller().OnPointerUp();
    Frames(1);
    const SagaMap::KVTMapPoint at = Node(9)->position;
    ASSERT_GT(at.y - drawnY, KVTEventsHubSagaMapSceneView::NODE_SIZE)
        << "the node moved off its last drawn place";
    const auto tap = [&](Engine::TouchPhase phase) {
        const Engine::Vector3 s = camera->WorldToScreenPoint({at.x, at.y, 0});
        world->GetInput().BeginFrame();
        world->GetInput().TouchChanged(0, phase, s.x, s.y);
        world->RunFrame(1.0 / 60);
    };
    tap(Engine::TouchPhase::Began);
    tap(Engine::TouchPhase::Ended);
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{9}));
    // And that is where the frame draws it: level 9's locked disc.
    Draw("eventsmap_tap_after_fling");
    EXPECT_TRUE(Near(PixelAt({at.x, at.y - 0.1f}), {158, 158, 168, 255}));
}

TEST_F(RenderedEventsMap, EndMarginsGoThroughTheCanvasScaleAndTheCameraIntoMapUnits) {
    Start(8);
    scene->Sync(*map);  // gives the scroller its camera
    struct Canvas : Common::KVTIUICanvas {
        Engine::Vector2 GetCanvasSize() const override { return {360, 320}; }
        Engine::Vector2 GetCanvasScaleFactor() const override { return {1, 2}; }
    } canvas;
    struct Registered {
        explicit Registered(Common::KVTIUICanvas* c) { Common::KVTIUICanvas::SetInstance(c); }
        ~Registered() { Common::KVTIUICanvas::SetInstance(nullptr); }
    };
    scroller().offsetFromBottomPhonePortrait = 64;
    scroller().customOffsetFromBottom = 16;
    const float mapUnitsPerPixel =
        2 * camera->OrthographicSize() / static_cast<float>(target->Height());
    // No UI canvas to scale by: the default factor.
    EXPECT_NEAR(scroller().GetOffsetFromBottom(), 80 * scroller().canvasToWorld, 1e-4f);
    {
        Registered registered(&canvas);
        EXPECT_NEAR(scroller().GetOffsetFromBottom(), 80 * 2 * mapUnitsPerPixel, 1e-4f);
    }
    EXPECT_EQ(scroller().GetOffsetFromTop(), 0.0f);
}

// The map under a UI, as a screen shows it: a canvas whose camera sees
// screen pixels, registered as the UI manager's canvas, its root the input
// layer where the scroller puts its touch area's rectangle.
class TouchAreaMap : public RenderedEventsMap, public Common::KVTIUICanvas {
protected:
    TouchAreaMap() {
        Engine::Object& cam = world->CreateObject("UiCamera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        uiCamera = &cam.Add<Engine::Camera>();
        uiCamera->SetOrthographicSize(static_cast<float>(target->Height()) / 2);
        // It only measures: it draws nothing over the map.
        uiCamera->SetCullingMask(0);
        uiCamera->SetClearMode(Engine::CameraClear::Nothing);
        uiCamera->SetDepth(1);
        Engine::Object& root = world->CreateObject("Canvas");
        inputLayer = &root.Add<Engine::UI::RectTransform>();
        canvas = &root.Add<Engine::UI::Canvas>();
        canvas->SetWorldCamera(uiCamera);
        canvas->UpdateNow();
        Common::KVTIUICanvas::SetInstance(this);
    }
    ~TouchAreaMap() override { Common::KVTIUICanvas::SetInstance(nullptr); }

    Engine::Vector2 GetCanvasSize() const override { return canvas->Size(); }
    Engine::Vector2 GetCanvasScaleFactor() const override {
        return {canvas->ScaleFactor(), canvas->ScaleFactor()};
    }
    const Engine::UI::Canvas* rootCanvas() const override { return canvas; }

    // Objects of that name anywhere in the world's scenes.
    int CountNamed(const std::string& name) const {
        int n = 0;
        const auto count = [&](const auto& self, const Engine::Object& o) -> void {
            n += o.Name() == name;
            for (const Engine::Object& c : o.Children()) self(self, c);
        };
        for (std::size_t i = 0; i < world->SceneCount(); ++i)
            for (const Engine::Object& r : world->SceneAt(i).Roots()) count(count, r);
        return n;
    }
    // A drag of the first finger from `start`, `steps` moves of `step` map
    // units down, released where it ends.
    void Drag(SagaMap::KVTMapPoint start, int steps = 6, float step = 0.3f) {
        Touch(Engine::TouchPhase::Began, start);
        for (int i = 1; i <= steps; ++i)
            Touch(Engine::TouchPhase::Moved, {start.x, start.y - step * static_cast<float>(i)});
        Touch(Engine::TouchPhase::Ended, {start.x, start.y - step * static_cast<float>(steps)});
    }
    // A point on the ground at that height, at the view's edge away from
    // the nodes' side of the path.
    SagaMap::KVTMapPoint Beside(const KVTEventsHubSagaMapLevelNode& node, float dy = 0) const {
        const float edge = camera->OrthographicSize() * static_cast<float>(target->Width()) /
                               static_cast<float>(target->Height()) -
                           0.2f;
        return {node.position.x > 0 ? -edge : edge, node.position.y + dy};
    }
    // World units per screen pixel of the map camera.
    float WorldPerPixel() const {
        return 2.0f * camera->OrthographicSize() / static_cast<float>(target->Height());
    }

    Engine::Camera* uiCamera = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(TouchAreaMap, TheScrollersOwnTouchAreaOnTheInputLayerTakesADragBesideThePath) {
    Start(8);
    Frames(30);
    Draw("eventsmap_touch_area");
    auto& s = scroller();
    // One touch area: its rectangle stretched over the input layer, the
    // trigger and collider on the scroller's own object, the collider over
    // the whole view.
    ASSERT_NE(s.inputRectTransform.Get(), nullptr);
    EXPECT_EQ(s.inputRectTransform.Get()->GetObject().Name(),
              KVTEventsHubSagaMapProceduralVerticalScroller::INPUT_SCROLL_RECT_NAME);
    EXPECT_EQ(s.inputRectTransform.Get()->GetObject().Parent(), &inputLayer->GetObject());
    EXPECT_EQ(CountNamed(KVTEventsHubSagaMapProceduralVerticalScroller::INPUT_SCROLL_RECT_NAME), 1);
    ASSERT_NE(s.sceneObject(), nullptr);
    ASSERT_NE(s.eventTriggerCollider.Get(), nullptr);
    EXPECT_EQ(&s.eventTriggerCollider.Get()->GetObject(), s.sceneObject());
    EXPECT_EQ(&s.eventTrigger.Get()->GetObject(), s.sceneObject());
    EXPECT_EQ(CountNamed("PooledElementsContainer"), 1);
    const float viewHeight = 2.0f * camera->OrthographicSize();
    EXPECT_NEAR(s.inputRect().yMax - s.inputRect().yMin, viewHeight, 0.01f);
    EXPECT_NEAR(s.eventTriggerCollider.Get()->size.y, viewHeight, 0.01f);
    EXPECT_NEAR(s.scrollRect().yMin, s.inputRect().yMin, 1e-4f);

    // A drag beside the path lands on the touch area and scrolls the map.
    const float before = Node(8)->position.y;
    Drag(Beside(*Node(8)));
    ASSERT_NE(Node(8), nullptr);
    EXPECT_LT(Node(8)->position.y, before - 0.5f);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(TouchAreaMap, APressUnderTheSafeAreasInsetIsIgnored) {
    Start(8);
    Frames(30);
    scene->Sync(*map);
    // A bottom inset reaching above level 7's node.
    const auto* node7 = Node(7);
    ASSERT_NE(node7, nullptr);
    const float node7Y = camera->WorldToScreenPoint({0, node7->position.y, 0}).y;
    const float inset = node7Y + 40.0f;
    world->GetScreen().SetSafeArea(Engine::Rect(0, inset, static_cast<float>(target->Width()),
                                                static_cast<float>(target->Height()) - inset));
    const auto full = scroller().inputRect();
    map->UpdateLayout();
    const auto& cut = scroller().inputRect();
    EXPECT_NEAR(cut.yMin, full.yMin + inset * WorldPerPixel(), 0.02f);
    EXPECT_NEAR(cut.yMax, full.yMax, 0.02f);
    EXPECT_NEAR(scroller().eventTriggerCollider.Get()->size.y, cut.yMax - cut.yMin, 1e-3f);

    // The scroller's own test, which the node buttons' presses also pass:
    // a press under the inset does not start a drag, one above it does.
    const float screenX = camera->WorldToScreenPoint({Node(7)->position.x, 0, 0}).x;
    scroller().OnPointerDown({screenX, inset - 20.0f});
    EXPECT_FALSE(scroller().window().receivingInput());
    scroller().OnPointerDown({screenX, inset + 20.0f});
    EXPECT_TRUE(scroller().window().receivingInput());
    scroller().OnPointerUp();
    // Through the engine's input: neither from the node under the inset
    // nor from the ground beside it.
    for (const float x : {Node(7)->position.x, Beside(*Node(7)).x}) {
        const float before = Node(8)->position.y;
        Drag({x, Node(7)->position.y});
        Frames(20);
        EXPECT_NEAR(Node(8)->position.y, before, 1e-4f) << "from x " << x;
    }
    // Above the inset the same drag scrolls.
    const float before = Node(8)->position.y;
    Drag(Beside(*Node(8), 1.0f));
    EXPECT_LT(Node(8)->position.y, before - 0.5f);
}

TEST_F(TouchAreaMap, ANewMapReusesTheTouchAreaRectangleOnTheInputLayer) {
    Start(8);
    Frames(5);
    scene->Sync(*map);
    const Engine::UI::RectTransform* first = scroller().inputRectTransform.Get();
    ASSERT_NE(first, nullptr);
    // A second call keeps it, whatever layer it is given.
    scroller().CreateInputScrollRect(nullptr);
    EXPECT_EQ(scroller().inputRectTransform.Get(), first);

    // The next map, shown in the same drawing, finds it by its name.
    Open(8);
    Frames(5);
    scene->Sync(*map);
    EXPECT_EQ(scroller().inputRectTransform.Get(), first);
    EXPECT_EQ(CountNamed(KVTEventsHubSagaMapProceduralVerticalScroller::INPUT_SCROLL_RECT_NAME), 1);
    EXPECT_EQ(CountNamed("PooledElementsContainer"), 1);
    // The drawing's scroller object now serves the new map: a drag scrolls it.
    const float before = Node(8)->position.y;
    Drag(Beside(*Node(8)));
    EXPECT_LT(Node(8)->position.y, before - 0.5f);
    // Only the new map's elements hang in the drawing, and a tap reaches
    // the new map's node.
    world->RunFrame(1.0 / 60);
    EXPECT_EQ(scroller().scrollElementsContainer.Get()->ChildCount(),
              scroller().spawnedElements().size());
    scene->Sync(*map);
    Tap(Node(9)->position);
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{9}));
}

TEST_F(TouchAreaMap, ADragFromANodePastTheCancelDistanceCancelsItsClickAndScrolls) {
    Start(8);
    Frames(30);
    scene->Sync(*map);
    const float cancel = definitions.scroller.scroller.minDragDistanceToCancelButtons;
    ASSERT_GT(cancel, 0.0f);
    // Two pixels past the cancel distance, in one move.
    const float step = (cancel + 2.0f) * WorldPerPixel();
    const float before = Node(8)->position.y;
    Drag(Node(9)->position, 1, step);
    Frames(20);
    EXPECT_TRUE(clicked.empty()) << "the drag cancelled node 9's click";
    EXPECT_LT(Node(8)->position.y, before) << "and scrolled the map";
    // A tap on the same node still clicks it.
    Tap(Node(9)->position);
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{9}));
}

TEST_F(TouchAreaMap, MarginsInCanvasUnitsBecomeWorldUnitsThroughTheCanvasScale) {
    Start(8);
    Frames(1);
    scene->Sync(*map);
    struct Case {
        float scale, canvasUnits;
    };
    for (const Case c : {Case{1, 0}, Case{1, 100}, Case{2, 100}, Case{0.5f, 64}}) {
        canvas->SetScaleFactor(c.scale);
        EXPECT_NEAR(scroller().ConvertScreenSpaceDistanceToScrollerSpaceDistance(c.canvasUnits),
                    c.canvasUnits * c.scale * WorldPerPixel(), 1e-4f)
            << "scale " << c.scale << ", " << c.canvasUnits << " units";
    }
}

// The souvenir shop's tap comes through the engine's pointer to its badge
// button: a tap on the shop plays its tap clip (and still reports the level
// to the map); a drag from the shop scrolls the map and plays nothing.
TEST_F(RenderedEventsMap, ATapOnTheShopReachesItsBadgeButtonAndADragDoesNot) {
    videos = false;
    Start(9);
    config->specialNodeLocations[10] = KVTEventsHubSagaMapNodeType::TravelSouvenirBadge;
    Node(10)->UpdateNodeButtonType(false, false);
    Frames(30);
    Draw("eventsmap_shop_before_tap");
    // The map recycles its nodes as it scrolls: level 10's is looked up anew.
    const auto shop = [&] {
        auto* node = Node(10);
        return node ? dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge*>(
                          node->activeButton())
                    : nullptr;
    };
    ASSERT_NE(shop(), nullptr);
    ASSERT_NE(shop()->badgeButton.Get(), nullptr) << "the scene view made and bound it";
    const auto tapSounds = [&] {
        return std::count(sounds.begin(), sounds.end(), "travelSouvenirSagamapShopTap");
    };
    const SagaMap::KVTMapPoint at = Node(10)->position;
    Tap(at);
    EXPECT_TRUE(shop()->animationTween.IsCurrent("anim_shop_open_tap_action"));
    EXPECT_EQ(tapSounds(), 1);
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{10}));

    Frames(60);  // back to idle
    ASSERT_TRUE(shop()->animationTween.IsCurrent("anim_shop_idle"));
    clicked.clear();
    Touch(Engine::TouchPhase::Began, at);
    for (int i = 1; i <= 6; ++i)
        Touch(Engine::TouchPhase::Moved, {at.x, at.y + 0.2f * static_cast<float>(i)});
    Touch(Engine::TouchPhase::Ended, {at.x, at.y + 1.2f});
    ASSERT_NE(shop(), nullptr);
    EXPECT_GT(Node(10)->position.y, at.y + 0.5f) << "the map scrolled with the drag";
    EXPECT_TRUE(shop()->animationTween.IsCurrent("anim_shop_idle")) << "a drag is no tap";
    EXPECT_EQ(tapSounds(), 1);
    EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace KVT::Events::Testing
