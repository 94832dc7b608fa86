// The 30-level test week drawn offscreen: the path, the marker and (through
// the test switch) the blocker. Pixels show the marker on its node and the
// filled path against the locked one.
#include <map>
#include <string>
#include <vector>

#include "events/sagamap/tests/RenderedMapFixture.h"
#include "events/weekly/KVTWeeklyEventDefinition.h"
#include "foundations/engine_bound/KVTIUICanvas.h"

namespace KVT::SagaMap::Testing {
namespace {

// Two weeks' path colours (locked, filled) and the pixels each draws.
struct WeekColours {
    Engine::Color path, filled;
    Engine::Color32 pathPixel, filledPixel;
};
constexpr WeekColours kWeeks[] = {
    {{0.2f, 0.3f, 0.9f, 1}, {0.9f, 0.2f, 0.2f, 1}, {51, 76, 229, 255}, {229, 51, 51, 255}},
    {{0.1f, 0.8f, 0.3f, 1}, {0.8f, 0.3f, 0.9f, 1}, {25, 204, 76, 255}, {204, 76, 229, 255}},
};

// Week w's map theme: its path colours.
void GiveWeeksTheme(Events::KVTWeeklyEventDefinition& definition, int w) {
    auto theme = std::make_shared<Events::KVTEventMapTheme>();
    theme->mapPathColor = kWeeks[w].path;
    theme->mapPathFilledColor = kWeeks[w].filled;
    definition.mapTheme = theme;
}

TEST_F(RenderedMap, TheWeekShowsItsPathNodesMarkerAndBlocker) {
    Configure(8, true);
    controller->ShowSagaMapElements(true);
    Frames(30);
    Draw("sagamap_week_level8");
    ASSERT_EQ(controller->GetBlockerLevel(), 11);
    // The marker's red pin stands just above level 8's node.
    const auto node8 = scroller().GetNodeSpotForLevel(8);
    ASSERT_TRUE(node8);
    EXPECT_TRUE(Near(PixelAt({node8->position.x, node8->position.y + 0.95f}), {228, 64, 72, 255}))
        << "marker";
    // The path between levels 6 and 7 is filled, between 9 and 10 locked.
    const KVTMapPoint filled = AlongPath(6, 0.5f), locked = AlongPath(9, 0.5f);
    EXPECT_TRUE(Near(PixelAt(filled), {250, 199, 51, 255})) << "filled path";
    EXPECT_TRUE(Near(PixelAt(locked), {140, 140, 153, 255})) << "locked path";
    // Hidden, the map's camera is off and draws nothing over the last frame.
    target->Fill(Engine::Color32(0, 0, 255, 255));
    scene->SetShown(false);
    Draw("sagamap_hidden");
    EXPECT_EQ(PixelAt(filled), Engine::Color32(0, 0, 255, 255));
}

// Each week draws its path in its theme's colours, the locked part in the
// path colour and the filled part in the filled colour; a map without a
// theme says so and keeps the neutral pair.
TEST_F(RenderedMap, EachWeekDrawsItsPathInItsThemesColours) {
    Configure(8);
    EXPECT_TRUE(
        log.Contains("Could not find KVTSagaMapWeeklyEventsWorldSpaceConfigData! We only "
                     "support weekly events config data for saga map at the moment."));
    Events::KVTWeeklyEventDefinition definition[2];
    for (int w = 0; w < 2; ++w) {
        GiveWeeksTheme(definition[w], w);
        config.weeklyEventDefinition = &definition[w];
        controller->SetConfigData(config, 8);
        controller->ShowSagaMapElements(true);
        Frames(30);
        Draw("sagamap_week_path_colours_" + std::to_string(w));
        const KVTMapPoint filled = AlongPath(6, 0.5f), locked = AlongPath(9, 0.5f);
        EXPECT_TRUE(Near(PixelAt(filled), kWeeks[w].filledPixel)) << "week " << w << " filled";
        EXPECT_TRUE(Near(PixelAt(locked), kWeeks[w].pathPixel)) << "week " << w << " locked";
    }
}

// Each segment is drawn along its own curve: through the points its element
// template gives it, not along the straight line between its nodes, and in
// the week's colours (filled below the current level, locked above).
TEST_F(RenderedMap, EachSegmentBendsThroughItsPointsInItsWeeksColours) {
    // The segments leaving these levels, at current level 8: across an
    // element (6, filled; 9, locked) and into the next element (7, filled).
    const struct {
        std::int64_t level;
        bool filled;
    } segments[] = {{6, true}, {7, true}, {9, false}};
    Events::KVTWeeklyEventDefinition definition[2];
    for (int w = 0; w < 2; ++w) {
        GiveWeeksTheme(definition[w], w);
        config.weeklyEventDefinition = &definition[w];
        if (w == 0) Configure(8);
        controller->SetConfigData(config, 8);
        controller->ShowSagaMapElements(true);
        Frames(30);
        Draw("sagamap_week_bends_" + std::to_string(w));
        for (const auto& s : segments) {
            const auto* segment = scroller().GetPathSegment(s.level - 1);
            const auto curve = scroller().GetSegmentCurve(s.level - 1);
            ASSERT_TRUE(segment && curve);
            ASSERT_FALSE(segment->bends.empty()) << "the template bends level " << s.level;
            const KVTMapPoint bend{segment->bends[0].x, curve->elementY + segment->bends[0].y};
            const auto a = *scroller().GetNodeSpotForLevel(s.level);
            const auto b = *scroller().GetNodeSpotForLevel(s.level + 1);
            const KVTMapPoint chord{(a.position.x + b.position.x) / 2,
                                    (a.position.y + b.position.y) / 2};
            const Engine::Color32 colour = s.filled ? kWeeks[w].filledPixel : kWeeks[w].pathPixel;
            EXPECT_TRUE(Near(PixelAt(bend), colour))
                << "week " << w << ": the path passes its point after level " << s.level;
            EXPECT_FALSE(Near(PixelAt(chord), colour))
                << "week " << w << ": no straight line after level " << s.level;
        }
    }
}

// The background takes its camera's rectangle over the screen, so it fills
// a landscape screen edge to edge as it fills a portrait one.
TEST_F(RenderedMap, TheBackgroundFillsTheScreenInEitherOrientation) {
    controller->SetCameras(camera, camera, nullptr);
    Configure(8);
    const struct { int width, height; } screens[] = {{360, 640}, {640, 360}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        auto shown = std::make_shared<Engine::RenderTarget>(screen.width, screen.height);
        world->GetScreen().SetSize(screen.width, screen.height);
        camera->SetTargetTexture(shown);
        controller->UpdateLayout();
        controller->ShowSagaMapElements(true);
        Frames(2);
        scene->Sync(scroller(), &controller->background());
        world->RunFrame(1.0 / 60);
        renderer.Render(*world, shown->Device());
        if (const char* dir = std::getenv("SAGAMAP_SHOTS"))
            shown->SavePng(fs::path(dir) / ("sagamap_background_" + std::to_string(screen.width) +
                                            "x" + std::to_string(screen.height) + ".png"));
        const float size = controller->scrollView().GetOrthographicSize();
        EXPECT_FLOAT_EQ(controller->background().height(), 2 * size);
        EXPECT_FLOAT_EQ(controller->background().width(),
                        2 * size * static_cast<float>(screen.width) / screen.height);
        // Both side edges, half way up, show the background, not the
        // camera's black.
        for (const int x : {1, screen.width - 2})
            EXPECT_NE(shown->ReadPixel(x, screen.height / 2), Engine::Color32(0, 0, 0, 255))
                << "edge at " << x;
    }
}

// The scroller keeps free at its ends the margins the definitions give for
// the device class and orientation plus the screen's extra ones, each
// turned from canvas units into map units at the bottom of the view.
TEST_F(RenderedMap, TheScrollerKeepsTheEndMarginsOfItsDeviceAndOrientation) {
    struct Canvas : Common::KVTIUICanvas {
        Engine::Vector2 GetCanvasSize() const override { return {2048, 3641}; }
        Engine::Vector2 GetCanvasScaleFactor() const override { return {0.5f, 0.5f}; }
    } canvas;
    Common::KVTIUICanvas::SetInstance(&canvas);
    Configure(8);
    scroller().UpdateReferenceCamera(camera);
    // The camera shows 12 map units over 640 pixels; a canvas unit is half
    // a pixel.
    const float mapUnitsPerCanvasUnit = 0.5f / (640.0f / 12.0f);
    const struct {
        bool tablet, portrait;
        float top, bottom;  // the shipped margins, canvas units
    } cases[] = {{false, true, 300, 300},
                 {false, false, 170, 170},
                 {true, true, 230, 230},
                 {true, false, 170, 170}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tablet " << c.tablet << " portrait " << c.portrait);
        scroller().isTablet = c.tablet;
        scroller().UpdateScrollRectSize(-6, 6, c.portrait, 20, 40);
        const auto& view = scroller().window().view();
        EXPECT_NEAR(view.offsetFromTop, (c.top + 20) * mapUnitsPerCanvasUnit, 1e-3f);
        EXPECT_NEAR(view.offsetFromBottom, (c.bottom + 40) * mapUnitsPerCanvasUnit, 1e-3f);
        EXPECT_EQ(view.isPortrait, c.portrait);
    }
    Common::KVTIUICanvas::SetInstance(nullptr);
}

// Reached badge nodes take the colour of the badge they give; the marker and
// the background take the event's pictures, a missing one keeps the default.
TEST_F(RenderedMap, BadgeNodesShowTheirBadgeAndTheEventsPicturesReplaceTheDefaults) {
    Configure(21);
    controller->ShowSagaMapElements(true);
    Frames(30);
    Draw("sagamap_badges_level21_default_marker");
    const auto node21 = *scroller().GetNodeSpotForLevel(21);
    const KVTMapPoint pin{node21.position.x, node21.position.y + 0.95f};
    EXPECT_TRUE(Near(PixelAt(pin), {228, 64, 72, 255})) << "the drawn pin";
    for (const auto& [level, status] : {std::pair{10, 1}, std::pair{20, 2}}) {
        controller->MoveMapToLevel(level, true);
        Frames(2);
        Draw("sagamap_badge_" + std::to_string(level));
        const auto* badge = dynamic_cast<const KVTSagaMapLevelNodeButtonBadged*>(
            scroller().GetNodeForLevel(level)->button());
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(static_cast<int>(badge->nodeBadgeStatus), status);
    }
    controller->MoveMapToLevel(21, true);
    controller->SetMarkerSprite("sagamap/weekly/sprites/sagamap_card_back.png");
    controller->background().SetBackgroundTexture("sagamap/weekly/sprites/sagamap_node.png");
    Frames(2);
    Draw("sagamap_event_marker_and_background");
    EXPECT_FALSE(Near(PixelAt(pin), {228, 64, 72, 255})) << "the event's marker";
    controller->SetMarkerSprite("pictures/none.png");
    Draw("sagamap_missing_marker");
    EXPECT_TRUE(log.Contains("pictures/none.png"));
    EXPECT_TRUE(Near(PixelAt(pin), {228, 64, 72, 255})) << "back to the drawn pin";
}

// What each spawned element's scenery shows, by element index.
std::map<std::int64_t, std::vector<std::string>> SceneryByElement(
    const KVTSagaMapProceduralVerticalScroller& scroller) {
    std::map<std::int64_t, std::vector<std::string>> shown;
    for (const auto& e : scroller.window().spawnedElements()) {
        const auto& view = scroller.elementViews()[static_cast<std::size_t>(e.slot)];
        auto& pictures = shown[e.index];
        for (const auto& h : view.scenery->holders)
            pictures.push_back(h->visible ? h->sprite : "-");
    }
    return shown;
}

TEST_F(RenderedMap, EachElementWearsItsSceneryBesideThePathAndKeepsItWhenRecycled) {
    Configure(8);
    controller->ShowSagaMapElements(true);
    Frames(30);
    Draw("sagamap_scenery_level8");
    // Every shown holder's picture is drawn at its place beside the path:
    // its centre's colour lies there.
    int checked = 0;
    for (const auto& e : scroller().window().spawnedElements()) {
        const auto& view = scroller().elementViews()[static_cast<std::size_t>(e.slot)];
        ASSERT_TRUE(view.scenery);
        for (const auto& h : view.scenery->holders) {
            if (!h->visible) continue;
            const KVTMapPoint at{h->localPosition.x, e.y + h->localPosition.y};
            const Engine::Vector3 s = camera->WorldToScreenPoint({at.x, at.y, 0});
            if (s.y < 0 || s.y >= static_cast<float>(target->Height())) continue;
            const auto picture =
                Engine::Texture::LoadFile(std::string(RUMMY_SOURCE_DIR) + "/assets/" + h->sprite);
            ASSERT_TRUE(picture) << h->sprite;
            const Engine::Color32 centre =
                picture->GetPixel(picture->Width() / 2, picture->Height() / 2);
            ASSERT_EQ(centre.a, 255) << h->sprite;
            EXPECT_GT(CountNear(at, 0.04f, centre, 20), 0) << h->sprite;
            ++checked;
        }
    }
    EXPECT_GE(checked, 2);
    // Scrolled away and back, each element index wears the same scenery,
    // on whichever recycled element it lands.
    const auto before = SceneryByElement(scroller());
    controller->MoveMapToLevel(28, true);
    Frames(5);
    controller->MoveMapToLevel(8, true);
    Frames(5);
    EXPECT_EQ(SceneryByElement(scroller()), before);
}

TEST_F(RenderedMap, AMissingSceneTemplateIsLoggedAndLeavesItsPartBlank) {
    auto templates = KVTSagaMapSceneTemplates::Shipped();
    templates.node = "sagamap/templates/NoSuchNode";
    templates.marker = "";
    KVTSagaMapSceneView partial(*world, world->CreateObject("Partial"), templates);
    Configure(8);
    controller->ShowSagaMapElements(true);
    Frames(2);
    partial.Sync(scroller(), &controller->background());
    EXPECT_TRUE(log.Contains("Saga map template 'sagamap/templates/NoSuchNode' is missing"));
    EXPECT_TRUE(log.Contains("Saga map template '' is missing"));
}

TEST_F(RenderedMap, ThePathFillsFromTheWonLevelTowardTheNext) {
    controller->SetUnlockNextLevelTransitionInProgress(true);
    Configure(4);
    OpenForTheWalk(4);
    controller->TransitionFromLastLevelToCurrentLevel([] {});
    // Step to the middle of the fill.
    for (int i = 0; i < 200 && !(scroller().GetPathSegment(2)->fill > 0.3f); ++i) Frames(1);
    const float fill = scroller().GetPathSegment(2)->fill;
    ASSERT_GT(fill, 0.3f);
    ASSERT_LT(fill, 0.9f);
    Draw("sagamap_path_mid_fill");
    const auto at = [&](float f) { return AlongPath(3, f); };
    // The marker walks the same curve, as far along it as the fill.
    const auto* marker = scroller().levelMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->position().x, at(fill).x, 0.05f);
    EXPECT_NEAR(marker->position().y, at(fill).y, 0.05f);
    // Between the nodes' discs, along the path: filled behind the fill's
    // head, locked ahead.
    EXPECT_TRUE(Near(PixelAt(at(fill - 0.1f)), {250, 199, 51, 255})) << "filled part";
    EXPECT_TRUE(Near(PixelAt(at(0.95f > fill + 0.1f ? fill + 0.1f : 0.95f)), {140, 140, 153, 255}))
        << "locked part";
}

TEST_F(RenderedMap, ACardMidRevealFliesAboveThePath) {
    controller->SetUnlockNextLevelTransitionInProgress(true);
    Configure(5);
    OpenForTheWalk(5);
    controller->TransitionFromLastLevelToCurrentLevel([] {});
    Frames(60);
    auto* node = scroller().GetNodeForLevel(5);
    ASSERT_TRUE(node);
    const auto* button = dynamic_cast<const KVTSagaMapLevelNodeButtonDecoration*>(node->button());
    ASSERT_TRUE(button && button->card.revealing());
    Frames(40);  // the card has grown and is on its sling
    Draw("sagamap_card_mid_reveal");
    const auto& card = button->card;
    EXPECT_GT(card.scale(), 1.0f);
    EXPECT_TRUE(Near(PixelAt(card.position()), {190, 120, 178, 255})) << "card face";
    const auto* marker = scroller().levelMarker();
    EXPECT_TRUE(marker->active());
    EXPECT_FLOAT_EQ(marker->scale(), 1.0f) << marker->position().x << "," << marker->position().y;
}

// A decoration level's card front shows the week's picture for that level;
// a level without one keeps the card's own art.
TEST_F(RenderedMap, TheCardFrontShowsTheLevelsDecorationPicture) {
    auto picture = std::make_shared<Engine::Texture>(64, 96, "decoration");
    picture->Fill(Engine::Color32(40, 200, 90, 255));
    picture->Apply();
    std::shared_ptr<const Engine::Texture> forLevel5 = picture;
    scroller().nodeButtonHost().decorationPicture = [&](std::int64_t level) {
        return level == 5 ? forLevel5 : nullptr;
    };
    Configure(8);
    controller->ShowSagaMapElements(true);
    Frames(30);
    Draw("sagamap_decoration_picture");
    const auto* button = dynamic_cast<const KVTSagaMapLevelNodeButtonDecoration*>(
        scroller().GetNodeForLevel(5)->button());
    ASSERT_TRUE(button && button->card.visible());
    EXPECT_TRUE(Near(PixelAt(button->card.position()), {40, 200, 90, 255})) << "the picture";
    forLevel5 = nullptr;
    controller->MoveMapToLevel(8, false);
    Frames(2);
    Draw("sagamap_decoration_no_picture");
    EXPECT_TRUE(Near(PixelAt(button->card.position()), {190, 120, 178, 255})) << "the card's art";
}

TEST_F(RenderedMap, ADragAndFlingStayWithinTheMapsEnds) {
    Configure(2);
    controller->ShowSagaMapElements(true);
    auto& w = scroller().window();
    // Fling toward level 1: the bottom never rises above the bottom line.
    for (int fling = 0; fling < 3; ++fling) {
        w.OnPointerDown({0, 0}, 0.0f, true);
        for (int i = 1; i <= 3; ++i) {
            w.OnDrag({0, 40.0f * i}, 0.9f * i, true);
            Frames(1);
        }
        w.OnPointerUp();
        Frames(90);
    }
    ASSERT_EQ(w.spawnedElements().front().index, 0);
    const float bottom = w.spawnedElements().front().y -
                         definitions.startingScrollElement.metrics.heightFromCenterToBot;
    EXPECT_LE(bottom, w.BottomLine() + 1e-4f);
    Draw("sagamap_after_fling");
}

// The engine's input reaches the map through the scene: a tap on a node's
// collider clicks its level, a press that slides off the node or a drag that
// starts on it clicks nothing, and a drag moves the strip.
TEST_F(RenderedMap, NodesAreTappedAndTheMapDraggedThroughTheEnginesInput) {
    Configure(8);
    controller->ShowSagaMapElements(true);
    scroller().UpdateReferenceCamera(camera);
    scene->ListenForInput(scroller());
    Frames(2);
    Draw("sagamap_input_level8");
    auto& input = world->GetInput();
    const auto step = [&](Engine::TouchPhase phase, Engine::Vector2 at) {
        input.BeginFrame();
        input.TouchChanged(1, phase, at.x, at.y);
        world->RunFrame(1.0 / 60);
        Frames(1);
        scene->Sync(scroller(), &controller->background());
    };
    const auto screen = [&](int level) {
        const auto n = *scroller().GetNodeSpotForLevel(level);
        const Engine::Vector3 s = camera->WorldToScreenPoint({n.position.x, n.position.y, 0});
        return Engine::Vector2{s.x, s.y};
    };
    const Engine::Vector2 seven = screen(7);
    step(Engine::TouchPhase::Began, seven);
    step(Engine::TouchPhase::Ended, seven);
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{7}));

    // Pressed on level 7, let go off it (a few pixels, no drag): no tap.
    step(Engine::TouchPhase::Began, seven);
    step(Engine::TouchPhase::Ended, {seven.x + 60, seven.y});
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{7}));

    // A drag that starts on level 8 moves the strip and taps nothing.
    // Where the strip stands: a live node's height.
    const auto heightOf = [&](int level) {
        const auto node = scroller().GetNodeSpotForLevel(level);
        EXPECT_TRUE(node) << level;
        return node ? node->position.y : 0.0f;
    };
    const float before = heightOf(8);
    const Engine::Vector2 eight = screen(8);
    step(Engine::TouchPhase::Began, eight);
    for (int i = 1; i <= 4; ++i) step(Engine::TouchPhase::Moved, {eight.x, eight.y - 30.0f * i});
    step(Engine::TouchPhase::Ended, {eight.x, eight.y - 120});
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{7}));
    EXPECT_LT(heightOf(8), before) << "dragged down";

    // A drag between the nodes moves it through the input area alone.
    Frames(120);
    const auto& live = scroller().window().spawnedElements()[1];
    const int level = static_cast<int>(live.firstNode) + 1;
    const float rest = heightOf(level);
    const Engine::Vector2 gap{10, 320};
    step(Engine::TouchPhase::Began, gap);
    for (int i = 1; i <= 4; ++i) step(Engine::TouchPhase::Moved, {gap.x, gap.y + 30.0f * i});
    step(Engine::TouchPhase::Ended, {gap.x, gap.y + 120});
    EXPECT_GT(heightOf(level), rest) << "dragged up";
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{7}));
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
