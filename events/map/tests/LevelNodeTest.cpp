// A level node's state and scale by the map's current level, its scale-up
// on the tween engine, and the buttons it keeps when its templates misbehave.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/base/KVTWorldSpaceButton2D.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"
#include "events/map/KVTHolidayEventsSagaMapNodeButtons.h"
#include "events/map/tests/EventsMapFixture.h"

namespace KVT::Events::Testing {
namespace {

using State = KVTEventsHubSagaMapNodeState;
using Type = KVTEventsHubSagaMapNodeType;

// With level 10 current, outside the unlock transition only level 10 is
// unlocked and grown with its effect showing; during it level 10 is still
// locked and nothing is grown.
TEST_F(EventsMapFixture, ANodesStateScaleAndEffectFollowTheCurrentLevel) {
    Open(10);
    const float selected = definitions.scroller.selectedNodeScale;
    ASSERT_GT(selected, 1.0f);
    const struct {
        bool transition;
        std::int32_t level;
        State state;
        float scale;
        bool effect;
    } cases[] = {
        {false, 9, State::Achieved, 1.0f, false}, {false, 10, State::Unlocked, selected, true},
        {false, 11, State::Locked, 1.0f, false},  {true, 9, State::Achieved, 1.0f, false},
        {true, 10, State::Locked, 1.0f, false},   {true, 11, State::Locked, 1.0f, false},
    };
    for (const auto& c : cases) {
        auto* node = Node(c.level);
        ASSERT_NE(node, nullptr) << c.level;
        auto* button = node->activeButton();
        ASSERT_NE(button, nullptr) << c.level;
        node->UpdateActiveNodeButton(c.transition, false, false);
        EXPECT_EQ(button->currentState, c.state) << c.transition << "/" << c.level;
        EXPECT_FLOAT_EQ(button->scale, c.scale) << c.transition << "/" << c.level;
        ASSERT_NE(button->GetHighestLevelEffect(), nullptr);
        EXPECT_EQ(button->GetHighestLevelEffect()->active, c.effect)
            << c.transition << "/" << c.level;
    }
}

// The effect's delay after the map shows lapses when another state is
// applied before it ends: the node given a new level, or the transition
// begun, keeps its effect hidden.
TEST_F(EventsMapFixture, TheEffectDelayAfterTheMapShowsLapsesWithANewState) {
    Open(10);
    Frames(30);
    auto* node = Node(10);
    ASSERT_NE(node, nullptr);
    const auto* effect = node->activeButton()->GetHighestLevelEffect();
    node->UpdateActiveNodeButton(false, false, true);
    node->UpdateActiveNodeButton(true, false, false);
    Frames(30);
    EXPECT_FALSE(effect->active);
    node->UpdateActiveNodeButton(false, false, true);
    node->ToggleHighestLevelEffect(false, true);
    EXPECT_FALSE(effect->active);
    Frames(30);
    EXPECT_TRUE(effect->active) << "nothing else applied: the delay shows it";
}

// The scale-up is a pooled scale tween of the tween engine on the button's
// scale tween transform: it grows over 0.2 s, then shows the effect. A new
// state applied while it runs stops it, so it neither grows the button back
// nor shows the effect afterwards.
TEST_F(EventsMapFixture, TheCurrentLevelGrowsByAScaleTweenThatANewStateStops) {
    Open(10);
    Frames(30);  // the map's own effect delay has passed
    auto* node = Node(10);
    ASSERT_NE(node, nullptr);
    auto* button = node->activeButton();
    ASSERT_NE(button, nullptr);
    Engine::World world;
    auto& object = world.CreateObject("Button");
    node->AttachWorldButton(button->type(), object.Add<Common::KVTWorldSpaceButton2D>());
    const float selected = definitions.scroller.selectedNodeScale;
    const auto scale = [&] { return object.GetTransform().LocalScale().x; };
    const auto effect = [&] { return button->GetHighestLevelEffect()->active; };

    node->ToggleHighestLevelEffect(false, true);
    node->UpdateActiveNodeButton(false, true, false);
    ASSERT_NE(node->scaleTween(), nullptr);
    EXPECT_EQ(node->scaleTween()->target(), &object);
    EXPECT_FLOAT_EQ(node->scaleTween()->duration, 0.2f);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    Frames(6);
    EXPECT_NEAR(scale(), 1.0f + (selected - 1.0f) / 2, 0.03f);
    EXPECT_FALSE(effect());
    Frames(10);
    EXPECT_FLOAT_EQ(scale(), selected);
    EXPECT_TRUE(effect());
    EXPECT_EQ(node->scaleTween(), nullptr);

    button->SetNodeButtonLocalScale({1, 1, 1});
    node->ToggleHighestLevelEffect(false, true);
    node->UpdateActiveNodeButton(false, true, false);
    Frames(6);
    node->UpdateActiveNodeButton(true, false, false);
    EXPECT_EQ(node->scaleTween(), nullptr);
    Frames(30);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(effect());
}

// A node's buttons by kind: a template that makes no button, or one of a
// kind the node already holds (the active one), leaves the active button in
// place and still gives it its state. Assigning the same index again makes
// and chooses nothing, but applies the label's size and the state.
TEST_F(EventsMapFixture, ANodeKeepsItsButtonsWhenATemplateMakesNoneOrOneItHolds) {
    Open(4);
    struct Case {
        const char* what;
        bool makesNormal;  // the badge template makes a normal button; else none
    };
    for (const Case& c : {Case{"none", false}, Case{"a normal one", true}}) {
        int made = 0;
        KVTEventsHubSagaMapLevelNode node;
        node.Init(
            config.get(), {&scroller().countdowns(), &services},
            [&](const std::string& name) -> std::unique_ptr<KVTEventsHubSagaMapNodeButtonBase> {
                ++made;
                if (name == *definitions.TemplateForNodeType(Type::Badge) && !c.makesNormal)
                    return nullptr;
                return std::make_unique<KVTTravelEventsSagaMapBaseLevelNode>();
            });
        node.numberText = KVTSagaMapLabelPart{};
        node.SetLevelData(3);  // level 4, current
        auto* normal = node.activeButton();
        ASSERT_NE(normal, nullptr) << c.what;
        EXPECT_EQ(node.numberText->text, "4");
        config->specialNodeLocations[4] = Type::Badge;
        map->UpdateSagaMapCurrentLevel(5);
        node.UpdateNodeButtonType(false, false);
        EXPECT_EQ(made, 2) << c.what;
        EXPECT_EQ(node.activeButton(), normal) << c.what;
        EXPECT_TRUE(normal->active) << c.what;
        EXPECT_EQ(node.buttons().size(), 1u) << c.what;
        EXPECT_EQ(normal->currentState, State::Achieved) << c.what;
        // The same index again.
        node.numberText->text = "kept";
        node.numberText->maxFontSize = 0.0f;
        map->UpdateSagaMapCurrentLevel(4);
        node.SetLevelData(3);
        EXPECT_EQ(made, 2) << c.what;
        EXPECT_EQ(node.numberText->text, "kept") << c.what;
        EXPECT_FLOAT_EQ(node.numberText->maxFontSize, definitions.FontSizeForLevel(4)) << c.what;
        EXPECT_EQ(normal->currentState, State::Unlocked) << c.what;
        config->specialNodeLocations.erase(4);
    }
}

// The decoration's card reveal with the default tuning, on the tween engine
// and the map's clock: its sounds at their steps, the landing sound 0.2 s
// before the card lands, and the callback 3.0 s after the start with the
// level node's 0.5 s delay; once the sequence is over the card front is
// drawn at rest and the card back is gone.
TEST_F(EventsMapFixture, TheDecorationRevealKeepsItsTimeline) {
    holiday = true;
    decorationLevels = {9};
    Open(9);
    Frames(30);
    auto* card = dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonDecoration*>(
        Node(9) ? Node(9)->activeButton() : nullptr);
    ASSERT_NE(card, nullptr);
    Engine::World world;
    auto& back = world.CreateObject("CardBackContainer");
    card->cardBackContainerTransform = KVTSagaMapTransform(&back);
    sounds.clear();
    float doneAt = -1.0f, t = 0.0f;
    std::vector<std::pair<std::string, float>> heard;
    card->PlayUnlockAnimation(0.5f, [&] { doneAt = t; });
    EXPECT_EQ(card->cardFrontSortingOrder, 15);
    for (; t < 4.0f; t += kFrame) {
        for (std::size_t i = heard.size(); i < sounds.size(); ++i) heard.emplace_back(sounds[i], t);
        Frames(1);
    }
    const std::pair<const char*, float> expected[] = {
        {"sagaMapDecorationNodeUnlock", 0.0f},
        {"sagaMapDecorationReveal", 0.5f},
        {"sagaMapDecorationMovement", 1.1f},
        {"sagaMapDecorationCardLand", 2.3f},
    };
    ASSERT_EQ(heard.size(), std::size(expected));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].first, expected[i].first);
        EXPECT_NEAR(heard[i].second, expected[i].second, 3 * kFrame) << expected[i].first;
    }
    EXPECT_NEAR(doneAt, 3.0f, 3 * kFrame);
    EXPECT_FALSE(card->revealing());
    EXPECT_EQ(card->cardFrontSortingOrder, 7);
    EXPECT_FALSE(back.IsActiveSelf());
}

}  // namespace
}  // namespace KVT::Events::Testing
