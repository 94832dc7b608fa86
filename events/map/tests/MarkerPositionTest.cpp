// The level marker stands at the world position of its node's marker
// transform, the object the scene view makes on each button: wherever that
// object is placed on its button, as the map scrolls and after the node
// showing the level has been recycled.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "events/map/KVTEventsHubSagaMapLevelMarker.h"
#include "events/map/KVTEventsHubSagaMapLevelMarkerObject.h"
#include "events/map/KVTEventsHubSagaMapSceneView.h"
#include "events/map/tests/EventsMapFixture.h"
#include "game/base/KVTWorldSpaceButton2D.h"

namespace KVT::Events::Testing {
namespace {

class MarkerPositionTest : public EventsMapFixture {
protected:
    MarkerPositionTest() {
        Engine::RegisterRenderTypes(world);
        ui = Engine::UI::UiServices::Install(world);
        fonts.AddDefaultFont();
        ui->fonts = &fonts;
    }
    void Start(std::int32_t level) {
        Open(level);
        scene = std::make_unique<KVTEventsHubSagaMapSceneView>(
            world, world.CreateObject("Map"),
            KVTEventsHubSagaMapSprites::LoadFolder(std::string(RUMMY_SOURCE_DIR) +
                                                   "/assets/eventsmap/test/sprites"));
        scene->Sync(*map);
    }
    // Every shown button's marker transform, moved off the button's centre
    // (as a template may place it).
    void MoveMarkerTransforms() {
        for (const auto& element : scroller().elements())
            for (const auto& node : element->levelNodes) {
                const auto* button = node.activeButton();
                if (auto* at = button ? button->GetMarkerPosition().Get() : nullptr)
                    at->GetTransform().SetLocalPosition(kOffset);
            }
    }
    static SagaMap::KVTMapPoint WorldOf(const KVTSagaMapTransform& t) {
        const Engine::Vector3 p = t->GetTransform().Position();
        return {p.x, p.y};
    }
    // The marker, its object and the level's marker transform agree, off
    // the node's own place.
    void ExpectMarkerAtTransformOf(std::int32_t level, const char* when) {
        const auto* node = Node(level);
        ASSERT_NE(node, nullptr) << when;
        const KVTSagaMapTransform at = node->GetMarkerPosition();
        ASSERT_NE(at.Get(), nullptr) << when;
        ASSERT_EQ(at, node->activeButton()->GetMarkerPosition()) << when;
        const SagaMap::KVTMapPoint expected = WorldOf(at);
        EXPECT_GT(std::abs(expected.x - node->position.x), 0.2f) << "moved off the node: " << when;
        const auto marker = scroller().levelMarker()->core.position();
        EXPECT_NEAR(marker.x, expected.x, 1e-4f) << when;
        EXPECT_NEAR(marker.y, expected.y, 1e-4f) << when;
        scene->Sync(*map);
        const Engine::Vector3 drawn = scene->markerObject().GetObject().GetTransform().Position();
        EXPECT_NEAR(drawn.x, expected.x, 1e-4f) << when;
        EXPECT_NEAR(drawn.y, expected.y, 1e-4f) << when;
    }

    static constexpr Engine::Vector3 kOffset{0.3f, 0.4f, 0.0f};
    Engine::World world;
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> ui;
    std::unique_ptr<KVTEventsHubSagaMapSceneView> scene;
};

TEST_F(MarkerPositionTest, EachButtonHasItsOwnMarkerTransformAtItsCentre) {
    Start(5);
    const auto* node = Node(5);
    ASSERT_NE(node, nullptr);
    const KVTSagaMapTransform at = node->GetMarkerPosition();
    ASSERT_NE(at.Get(), nullptr);
    EXPECT_EQ(at->Parent(), &node->activeButton()->worldButton->GetObject());
    EXPECT_NE(at, Node(6)->GetMarkerPosition());
    EXPECT_NEAR(WorldOf(at).x, node->position.x, 1e-4f);
    EXPECT_NEAR(WorldOf(at).y, node->position.y, 1e-4f);
}

TEST_F(MarkerPositionTest, TheMarkerStandsAtItsNodesMarkerTransformAsTheMapScrolls) {
    Start(5);
    MoveMarkerTransforms();
    scroller().UpdateElementPositions(0.7f, true);
    ExpectMarkerAtTransformOf(5, "scrolled");
    scroller().UpdateElementPositions(-1.9f, true);
    ExpectMarkerAtTransformOf(5, "scrolled back");
}

TEST_F(MarkerPositionTest, TheMarkerStandsAtTheTransformOfTheNodeThatShowsItsLevelAfterRecycling) {
    Start(5);
    auto* first = Node(5);
    ASSERT_NE(first, nullptr);
    scroller().SetScrollerAtNodeIndex(24);
    scene->Sync(*map);
    EXPECT_NE(first->levelNumber(), 5) << "the node shows another level now";
    scroller().SetScrollerAtNodeIndex(4);
    scene->Sync(*map);  // makes the buttons new levels need
    MoveMarkerTransforms();
    scroller().UpdateElementPositions(0.2f, true);
    ExpectMarkerAtTransformOf(5, "recycled");
}

// Without a scene view there is no transform: the marker stands on the node.
TEST_F(EventsMapFixture, WithoutASceneTheMarkerStandsOnItsNode) {
    Open(5);
    const auto* node = Node(5);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetMarkerPosition().Get(), nullptr);
    const auto marker = scroller().levelMarker()->core.position();
    EXPECT_FLOAT_EQ(marker.x, node->position.x);
    EXPECT_FLOAT_EQ(marker.y, node->position.y);
}

}  // namespace
}  // namespace KVT::Events::Testing
