/*
 * Checks that an avatar's reward element shows the sprites a trophy has, hides itself when given
 * none, and copes with an image that was not assigned. Both tests build the same small object tree
 * and drive it through SetDisplayedReward.
 */
#include <gtest/gtest.h>

#include <memory>

#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"

namespace TBX::DynamicEvent {
namespace {

struct ElementWorld {
    // Members are made in declaration order, so the world has to come first: the objects below are
    // created in it, and later ones use the references above them.
    Engine::World world;
    Engine::Object& root = world.CreateObject("Avatar");
    Engine::Object& slot = world.CreateObject("Reward", root);
    Engine::UI::Image& crown = world.CreateObject("Crown", slot).Add<Engine::UI::Image>();
    Engine::UI::Image& frame = world.CreateObject("Frame", slot).Add<Engine::UI::Image>();
    TBXDynamicEventAvatarRewardElement& element = slot.Add<TBXDynamicEventAvatarRewardElement>();
    Engine::Sprite sprite =
        Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(4, 4, "trophy"));
};

TEST(DynamicEventAvatarRewardElement, ShowsWhatTheTrophyHasAndHidesWithoutOne) {
    ElementWorld w;
    w.element.crownImage = &w.crown;
    w.element.frameImage = &w.frame;

    TBXAvatarTrophySprites crownOnly{w.sprite, std::nullopt};
    w.element.SetDisplayedReward(&crownOnly);
    EXPECT_TRUE(w.slot.IsActiveSelf());
    EXPECT_TRUE(w.crown.IsEnabled());
    EXPECT_TRUE(w.crown.GetSprite().has_value());
    EXPECT_FALSE(w.frame.IsEnabled());
    EXPECT_TRUE(w.element.currentRewardShown().has_value());

    // Null has to undo the earlier call: slot hidden, sprites dropped, nothing remembered as
    // shown.
    w.element.SetDisplayedReward(nullptr);
    EXPECT_FALSE(w.slot.IsActiveSelf());
    EXPECT_FALSE(w.crown.GetSprite().has_value());
    EXPECT_FALSE(w.crown.IsEnabled());
    EXPECT_FALSE(w.frame.GetSprite().has_value());
    EXPECT_FALSE(w.element.currentRewardShown().has_value());
}

TEST(DynamicEventAvatarRewardElement, AMissingImageIsSkipped) {
    ElementWorld w;
    // crownImage is left unassigned, so the trophy's crown has nowhere to go; the frame must still
    // be shown.
    w.element.frameImage = &w.frame;
    TBXAvatarTrophySprites both{w.sprite, w.sprite};
    w.element.SetDisplayedReward(&both);
    EXPECT_TRUE(w.frame.IsEnabled());
    EXPECT_FALSE(w.crown.GetSprite().has_value());
}

}  // namespace
}  // namespace TBX::DynamicEvent
