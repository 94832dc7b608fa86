// The node buttons' looks by state and record, the node's choice and reuse
// of its buttons, its current-level scale, its stars, and the souvenir
// shop's taps.
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/controls/buttons/KVTButton.h"

#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"
#include "events/map/KVTHolidayEventsSagaMapNodeButtons.h"
#include "events/map/tests/EventsMapFixture.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace KVT::Events::Testing {
namespace {

using State = KVTEventsHubSagaMapNodeState;
using Type = KVTEventsHubSagaMapNodeType;

// A clip of that name and length moving its object from x = 0 to x =
// length, so an object's x shows the time it is posed at.
KVTSagaMapClip Clip(const char* name, float length) {
    auto clip = std::make_shared<Engine::Anim::AnimationClip>(name);
    using Engine::Anim::AnimationCurve;
    clip->AddTrack("", Engine::Anim::AnimProperty::LocalPosition,
                   {AnimationCurve::Linear(0, 0, length, length), AnimationCurve::Constant(0, 1, 0),
                    AnimationCurve::Constant(0, 1, 0)});
    clip->SetLength(length);
    return clip;
}

// A scene object with an animation component holding `clips`, as the
// map's scene view makes them: not stepped by the world.
struct AnimatedObject {
    explicit AnimatedObject(std::vector<KVTSagaMapClip> clips = {}) {
        component.playAutomatically = false;
        component.SetEnabled(false);
        for (auto& clip : clips) component.Player().AddClip(clip);
    }
    float x() const { return object.GetTransform().LocalPosition().x; }
    Engine::World world;
    Engine::Object& object = world.CreateObject("Animated");
    Engine::Anim::ClipAnimationComponent& component =
        object.Add<Engine::Anim::ClipAnimationComponent>();
};

// The app's tween engine, which runs the shop's clip tweens. A tween
// started is picked up by the next step, which moves it no time.
struct TweenEngine {
    void Step(float seconds) { tweens.DoUpdate({seconds, seconds}); }
    ::KVT::UI::KVTTweenManager tweens;
};

TEST(NodeButtonsTest, AHolidayNodeShowsItsLockRingAndMarkerByState) {
    KVTHolidayEventsSagaMapConfigData config(nullptr, nullptr, nullptr, nullptr, 30);
    config.baseNodeConfigData = HolidayEventBaseNodeConfigData{};
    config.baseNodeConfigData->nodeOutlineLockedColor = Engine::Color::Gray();
    config.baseNodeConfigData->nodeOutlineAchievedColor = Engine::Color::Green();
    config.baseNodeConfigData->nodeOutlineInProgressColor = Engine::Color::Yellow();
    KVTHolidayEventsSagaMapLevelNodeButton b;
    b.Init(&config);
    const struct {
        State state;
        bool lock, ring, center, number, marker;
        Engine::Color outline;
    } cases[] = {
        {State::Locked, true, false, false, false, false, Engine::Color::Gray()},
        {State::Unlocked, false, true, true, true, false, Engine::Color::Yellow()},
        {State::Achieved, false, false, true, true, true, Engine::Color::Green()},
    };
    for (const auto& c : cases) {
        b.UpdateState(7, c.state, false);
        EXPECT_EQ(b.lockShown, c.lock) << static_cast<int>(c.state);
        EXPECT_EQ(b.ringSprite.active, c.ring);
        EXPECT_EQ(b.centerSprite.active, c.center);
        EXPECT_EQ(b.levelNumberText.active, c.number);
        EXPECT_EQ(b.achievedMarker.active, c.marker);
        EXPECT_EQ(b.outlineSprite.color, c.outline);
    }
    // Another kind's configuration changes nothing.
    KVTTravelEventsSagaMapConfigData travel(nullptr, nullptr, nullptr, nullptr, 30);
    b.Init(&travel);
    b.UpdateState(7, State::Locked, true);
    EXPECT_FALSE(b.lockShown);
}

TEST(NodeButtonsTest, ABadgeNodeKeepsItsLookWithoutARecordAndPosesItsLock) {
    KVTTravelEventsSagaMapConfigData config(nullptr, nullptr, nullptr, nullptr, 30);
    config.badgeNodeLevelConfigData[10].badgeSprite = "gold";
    KVTEventsHubSagaMapLevelNodeButtonBadge b;
    b.Init(&config);
    AnimatedObject lock;
    b.lockAnimation = KVTSagaMapAnimation(lock.component);
    b.lockAnimationClip = Clip("open", 0.8f);
    b.UpdateState(10, State::Unlocked, false);
    EXPECT_TRUE(b.lockShown);
    EXPECT_FLOAT_EQ(lock.x(), 0.8f);  // the lock's object at the end of its opening
    EXPECT_FALSE(lock.component.Player().IsPlaying());
    b.UpdateState(10, State::Locked, false);
    EXPECT_FLOAT_EQ(lock.x(), 0.0f);
    b.UpdateState(10, State::Achieved, false);
    EXPECT_FALSE(b.lockShown);
    EXPECT_EQ(b.baseSprite.sprite, "gold");
    // Level 11 has no record: the achieved look stays.
    b.UpdateState(11, State::Locked, false);
    EXPECT_FALSE(b.lockShown);
    EXPECT_EQ(b.baseSprite.sprite, "gold");
}

TEST(NodeButtonsTest, AShopTapPlaysOnlyWhileIdleAndNotAchieved) {
    KVTEventsHubSagaMapServices services;
    std::vector<std::string> sounds;
    services.playAudioHook = [&](const char* h) { sounds.emplace_back(h); };
    SagaMap::KVTSagaMapCountdowns clock;
    TweenEngine engine;
    KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge shop;
    shop.SetHost({&clock, &services});
    AnimatedObject body({Clip("anim_shop_idle", 1.0f), Clip("anim_shop_open_tap_action", 0.4f)});
    shop.SetAnimation(KVTSagaMapAnimation(body.component));
    auto& badgeButton = body.object.Add<UI::KVTButton>();
    shop.badgeButton = Engine::Handle<UI::KVTButton>(&badgeButton);
    shop.Init(nullptr);  // binds the tap to the badge button's click
    shop.Init(nullptr);  // once
    const auto tap = [&] { badgeButton.onClick.Invoke(); };
    shop.UpdateState(4, State::Unlocked, false);
    EXPECT_FALSE(shop.onClick) << "the tap is the badge button's, not the node's";
    tap();
    EXPECT_TRUE(shop.animationTween.IsCurrent("anim_shop_open_tap_action"));
    ASSERT_NE(shop.animationTween.tween(), nullptr);
    EXPECT_EQ(shop.animationTween.tween()->target(), &body.component);
    EXPECT_EQ(sounds, (std::vector<std::string>{"travelSouvenirSagamapShopTap"}));
    tap();  // not idle: nothing
    EXPECT_EQ(sounds.size(), 1u);
    engine.Step(0.0f);
    engine.Step(0.5f);
    EXPECT_TRUE(shop.animationTween.IsCurrent("anim_shop_idle"));
    shop.UpdateState(4, State::Achieved, false);
    tap();
    EXPECT_TRUE(shop.animationTween.IsCurrent("anim_shop_idle"));
    EXPECT_EQ(sounds.size(), 1u);
    // A shop gone leaves its button's click without a handler.
    {
        KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge gone;
        gone.SetBadgeButton(Engine::Handle<UI::KVTButton>(&badgeButton));
        EXPECT_EQ(badgeButton.onClick.ListenerCount(), 2u);
    }
    EXPECT_EQ(badgeButton.onClick.ListenerCount(), 1u);
}

// The shop's clips run as clip tweens of the tween engine, linear, over
// the clip's length, posing the shop's component: the opening plays to its
// end, then the idle loop and the callback; the coins stop the loop and
// call back at their end with the shop held there; a clip the shop lacks
// ends at once (a missing opening still goes on to the idle loop).
TEST(NodeButtonsTest, TheShopsClipsRunAsClipTweensAndCallBackAtTheirEnd) {
    TweenEngine engine;
    KVTEventsHubSagaMapServices services;
    std::vector<std::string> sounds;
    services.playAudioHook = [&](const char* h) { sounds.emplace_back(h); };
    KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge shop;
    shop.SetHost({nullptr, &services});
    using Play =
        void (*)(KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge&, std::function<void()>);
    const Play unlock = [](auto& s, std::function<void()> done) {
        s.PlayUnlockAnimation(0.5f, std::move(done));
    };
    const Play coins = [](auto& s, std::function<void()> done) {
        s.PlayBadgeTokenAnimation(std::move(done));
    };
    struct Case {
        const char* what;
        Play play;
        const char* clip;  // the clip it plays; none: the shop lacks it
        float length;
        const char* sound;
        const char* after;  // the clip current once it ended
        bool playingAfter;
    } cases[] = {
        {"opening", unlock, "anim_shop_opening", 0.9f, "travelSouvenirSagamapShopUnlock",
         "anim_shop_idle", true},
        {"coins", coins, "anim_shop_award_coins", 1.2f, "travelSouvenirSagamapTokens",
         "anim_shop_award_coins", false},
        {"no opening clip", unlock, nullptr, 0.0f, "travelSouvenirSagamapShopUnlock",
         "anim_shop_idle", true},
        {"no coins clip", coins, nullptr, 0.0f, "travelSouvenirSagamapTokens", nullptr, false},
    };
    for (const auto& c : cases) {
        std::vector<KVTSagaMapClip> clips;
        clips.reserve(2);
        clips.push_back(Clip("anim_shop_idle", 2.0f));
        if (c.clip) clips.push_back(Clip(c.clip, c.length));
        AnimatedObject body(std::move(clips));
        shop.SetAnimation(KVTSagaMapAnimation(body.component));
        engine.Step(0.0f);
        engine.Step(0.7f);  // idle part way
        EXPECT_FLOAT_EQ(body.x(), 0.7f) << c.what;
        sounds.clear();
        int calls = 0;
        c.play(shop, [&] { ++calls; });
        EXPECT_EQ(sounds, (std::vector<std::string>{c.sound})) << c.what;
        if (!c.clip) {
            EXPECT_EQ(calls, 1) << c.what;
            if (c.after)
                EXPECT_TRUE(shop.animationTween.IsCurrent(c.after)) << c.what;
            else
                EXPECT_EQ(shop.animationTween.current(), nullptr) << c.what;
            continue;
        }
        EXPECT_TRUE(shop.animationTween.IsCurrent(c.clip)) << c.what;
        EXPECT_FLOAT_EQ(shop.animationTween.time(), 0.0f) << c.what;
        EXPECT_FLOAT_EQ(body.x(), 0.0f) << "posed at its start at once: " << c.what;
        const auto& tween = *shop.animationTween.tween();
        EXPECT_FLOAT_EQ(tween.duration, c.length) << c.what;
        EXPECT_FLOAT_EQ(tween.delay, 0.0f) << c.what;
        EXPECT_EQ(tween.easing, UI::KVTTweenerBase::TweenEasing::Linear) << c.what;
        EXPECT_EQ(tween.style, UI::KVTTweenerBase::PlayStyle::Once) << c.what;
        engine.Step(0.0f);
        engine.Step(c.length / 2);
        EXPECT_FLOAT_EQ(shop.animationTween.time(), c.length / 2) << c.what;
        EXPECT_FLOAT_EQ(body.x(), c.length / 2) << "posed on the shop's component: " << c.what;
        EXPECT_EQ(calls, 0) << c.what;
        engine.Step(c.length);
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_TRUE(shop.animationTween.IsCurrent(c.after)) << c.what;
        EXPECT_EQ(shop.animationTween.playing(), c.playingAfter) << c.what;
        if (c.playingAfter)
            EXPECT_EQ(shop.animationTween.tween()->style, UI::KVTTweenerBase::PlayStyle::Loop)
                << c.what;
        else
            EXPECT_FLOAT_EQ(body.x(), c.length) << "held at its end: " << c.what;
        engine.Step(0.0f);
        engine.Step(1.0f);
        EXPECT_EQ(calls, 1) << c.what;
    }
}

// With no tween engine to run its clips, the shop's opening is posed at its
// end and calls back at once, so the unlock walk waiting for it goes on;
// a shop gone while its clip runs leaves the engine nothing to call.
TEST(NodeButtonsTest, AShopClipWithoutATweenEngineEndsAtOnce) {
    {
        KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge shop;
        AnimatedObject body({Clip("anim_shop_idle", 2.0f), Clip("anim_shop_opening", 0.9f)});
        shop.SetAnimation(KVTSagaMapAnimation(body.component));
        int calls = 0;
        shop.PlayUnlockAnimation(0.5f, [&] { ++calls; });
        EXPECT_EQ(calls, 1);
        EXPECT_FLOAT_EQ(body.x(), 0.0f) << "the idle loop at its start";
        EXPECT_TRUE(shop.animationTween.IsCurrent("anim_shop_idle"));
    }
    TweenEngine engine;
    int calls = 0;
    {
        KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge shop;
        AnimatedObject body({Clip("anim_shop_opening", 0.9f)});
        shop.SetAnimation(KVTSagaMapAnimation(body.component));
        shop.PlayUnlockAnimation(0.5f, [&] { ++calls; });
        engine.Step(0.0f);
    }
    engine.Step(2.0f);
    EXPECT_EQ(calls, 0);
}

// Hidden without the immediate flag, the current level's effect plays out
// the rest of the pass it is in, however many passes it has looped; a
// single pass already over goes at the next frame.
TEST(NodeButtonsTest, AHiddenEffectFinishesThePassItIsIn) {
    const struct {
        float shownFor;
        bool loops;
        float rest;
    } cases[] = {{0.3f, true, 0.7f}, {1.3f, true, 0.7f}, {1.5f, false, 0.0f}};
    for (const auto& c : cases) {
        SagaMap::KVTSagaMapCountdowns clock;
        KVTTravelEventsSagaMapBaseLevelNode node;
        node.SetHost({&clock, nullptr});
        node.highestUnlockLevelEffect.loops = c.loops;
        node.ToggleHighestLevelEffect(true, false);
        for (float t = 0.0f; t < c.shownFor - 1e-4f; t += 0.1f) node.Update(0.1f);
        node.ToggleHighestLevelEffect(false, false);
        if (c.rest > 0.0f) {
            clock.Advance(c.rest - 0.05f);
            EXPECT_TRUE(node.highestUnlockLevelEffect.active) << c.shownFor;
        }
        clock.Advance(0.1f);
        EXPECT_FALSE(node.highestUnlockLevelEffect.active) << c.shownFor;
    }
}

// The challenge node shows its frame's object once it has its record; the
// challenge record missing, the frame stays as it was.
TEST(NodeButtonsTest, TheChallengeNodeShowsItsFrameObjectWithItsLook) {
    Engine::World world;
    auto& frame = world.CreateObject("ChallengeLevelFrame");
    for (const bool withRecord : {false, true}) {
        KVTHolidayEventsSagaMapConfigData config(nullptr, nullptr, nullptr, nullptr, 30);
        if (withRecord) config.challengeNodeLevelConfigData = HolidayEventChallengeNodeConfigData{};
        frame.SetActive(false);
        KVTHolidayEventsSagaMapLevelNodeButtonChallenge b;
        b.challengeLevelFrame = KVTSagaMapTransform(&frame);
        b.Init(&config);
        b.UpdateState(9, State::Locked, false);
        EXPECT_EQ(frame.IsActiveSelf(), withRecord);
        EXPECT_EQ(b.challengeLevelFrameShown, withRecord);
    }
}

// The holiday and badge locks open with their animation component's default
// clip and call back after its length plus the delay; the sound is the
// challenge one only while the holiday event's highest level is a
// challenge.
TEST(NodeButtonsTest, ALockOpensByItsDefaultClipWithTheSoundOfItsLevel) {
    const struct {
        bool badge;
        bool challengeReached;
        const char* sound;
    } cases[] = {
        {false, false, "sagaMapUnlockOpen"},
        {false, true, "challengeLevelUnlockOpen"},
        {true, false, "sagaMapUnlockOpen"},
        {true, true, "challengeLevelUnlockOpen"},
    };
    for (const auto& c : cases) {
        KVTEventsHubSagaMapServices services;
        std::vector<std::string> sounds;
        services.playAudioHook = [&](const char* h) { sounds.emplace_back(h); };
        services.holidayChallengeLevelReached = [&] { return c.challengeReached; };
        SagaMap::KVTSagaMapCountdowns clock;
        AnimatedObject lock;
        lock.component.Player().SetDefaultClip(Clip("anim_lock_default", 1.0f));
        KVTHolidayEventsSagaMapLevelNodeButton holiday;
        KVTEventsHubSagaMapLevelNodeButtonBadge badge;
        KVTEventsHubSagaMapNodeButtonBase& button =
            c.badge ? static_cast<KVTEventsHubSagaMapNodeButtonBase&>(badge) : holiday;
        const auto tween = [&]() -> KVTSagaMapClipTween& {
            return c.badge ? badge.lockTween : holiday.lockTween;
        };
        (c.badge ? badge.lockAnimation : holiday.lockAnimation) =
            KVTSagaMapAnimation(lock.component);
        (c.badge ? badge.lockAnimationClip : holiday.lockAnimationClip) = Clip("open", 0.4f);
        button.SetHost({&clock, &services});
        int calls = 0;
        button.PlayUnlockAnimation(0.5f, [&] { ++calls; });
        EXPECT_EQ(sounds, (std::vector<std::string>{c.sound})) << c.badge;
        EXPECT_TRUE(tween().IsCurrent("anim_lock_default")) << c.badge;
        clock.Advance(1.45f);
        EXPECT_EQ(calls, 0) << c.badge;
        clock.Advance(0.1f);
        EXPECT_EQ(calls, 1) << c.badge;
        EXPECT_FLOAT_EQ(lock.x(), 1.0f) << "held open: " << c.badge;
    }
}

// A node given another level while its lock opens keeps the new level's
// lock: the opening's end does not pose it open.
TEST(NodeButtonsTest, ALockOpeningOnARecycledNodeLeavesTheNewLevelsLock) {
    KVTHolidayEventsSagaMapConfigData config(nullptr, nullptr, nullptr, nullptr, 30);
    config.baseNodeConfigData = HolidayEventBaseNodeConfigData{};
    SagaMap::KVTSagaMapCountdowns clock;
    AnimatedObject lock;
    KVTHolidayEventsSagaMapLevelNodeButton b;
    b.Init(&config);
    b.SetHost({&clock, nullptr});
    b.lockAnimation = KVTSagaMapAnimation(lock.component);
    b.lockAnimationClip = Clip("open", 0.4f);
    b.UpdateState(9, State::Locked, false);
    int calls = 0;
    b.PlayUnlockAnimation(0.5f, [&] { ++calls; });
    clock.Advance(0.2f);
    b.UpdateState(14, State::Locked, true);
    clock.Advance(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(b.lockShown);
    EXPECT_FLOAT_EQ(lock.x(), 0.0f);
}

// Shown again while an earlier hide waits for the end of its pass, the
// effect stays: the later request stands.
TEST(NodeButtonsTest, AnEffectShownAgainOutlastsTheHideBeforeIt) {
    SagaMap::KVTSagaMapCountdowns clock;
    KVTTravelEventsSagaMapBaseLevelNode node;
    node.SetHost({&clock, nullptr});
    node.ToggleHighestLevelEffect(true, false);
    node.Update(0.4f);
    node.ToggleHighestLevelEffect(false, false);
    node.ToggleHighestLevelEffect(true, false);
    clock.Advance(2.0f);
    EXPECT_TRUE(node.highestUnlockLevelEffect.active);
}

// A shop clip cut short by another still calls back whoever waited for its
// end: the map's unlock walk goes on (and gives input back) when the token
// award or a second unlock replaces the opening.
TEST(NodeButtonsTest, AShopOpeningCutShortStillCallsBack) {
    using Shop = KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge;
    const struct {
        const char* what;
        void (*cut)(Shop&, int&);
        const char* after;
    } cases[] = {
        {"by the token award",
         [](Shop& s, int& calls) { s.PlayBadgeTokenAnimation([&calls] { calls += 10; }); },
         "anim_shop_award_coins"},
        {"by a second opening",
         [](Shop& s, int& calls) { s.PlayUnlockAnimation(0.5f, [&calls] { calls += 10; }); },
         "anim_shop_opening"},
    };
    for (const auto& c : cases) {
        TweenEngine engine;
        Shop shop;
        AnimatedObject body({Clip("anim_shop_idle", 2.0f), Clip("anim_shop_opening", 0.9f),
                             Clip("anim_shop_award_coins", 1.2f)});
        shop.SetAnimation(KVTSagaMapAnimation(body.component));
        int opened = 0, calls = 0;
        shop.PlayUnlockAnimation(0.5f, [&] { ++opened; });
        engine.Step(0.0f);
        engine.Step(0.3f);
        c.cut(shop, calls);
        EXPECT_EQ(opened, 1) << c.what;
        EXPECT_TRUE(shop.animationTween.IsCurrent(c.after)) << c.what;
        engine.Step(0.0f);
        engine.Step(1.5f);
        EXPECT_EQ(opened, 1) << c.what;
        EXPECT_EQ(calls, 10) << c.what;
    }
}

TEST_F(EventsMapFixture, ANodeSwapsAndReusesItsButtonsAndGrowsOnTheCurrentLevel) {
    Open(4);
    // Make one node show a badge level and then a plain one.
    auto* node = Node(4);
    ASSERT_NE(node, nullptr);
    config->specialNodeLocations[4] = Type::Badge;
    node->UpdateNodeButtonType(false, false);
    ASSERT_EQ(node->activeButton()->type(), Type::Badge);
    auto* badge = node->activeButton();
    EXPECT_FLOAT_EQ(badge->scale, 1.25f);  // level 4 is current
    node->SetLevelData(4);                 // level 5
    EXPECT_EQ(node->activeButton()->type(), Type::Normal);
    EXPECT_FALSE(badge->active);
    EXPECT_FLOAT_EQ(node->activeButton()->scale, 1.0f);
    node->SetLevelData(3);  // back to level 4: the badge button again
    EXPECT_EQ(node->activeButton(), badge);
    EXPECT_EQ(node->buttons().size(), 2u);
    // Stars: two of three show left and centre, 1.5 apart.
    node->SetStarsRewardedCount(3);
    node->SetNumStarsVisible(2);
    EXPECT_TRUE(node->stars.left && node->stars.center && !node->stars.right);
    EXPECT_FLOAT_EQ(node->starDistance, 1.5f);
    // A type without a template is refused with a log line.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    config->specialNodeLocations[4] = Type::Base;
    node->UpdateNodeButtonType(false, false);
    EXPECT_TRUE(log.Contains("Unable to instantiate new button: type Base is not set up"));
    EXPECT_EQ(node->activeButton(), badge);
}

}  // namespace
}  // namespace KVT::Events::Testing
