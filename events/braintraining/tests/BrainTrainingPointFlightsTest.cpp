// The point flights: no flight without the events button, the celebration
// sound of the n-th card point of a deal, a refused point shaking the
// button and offering the toast afterwards, overlapping flights returning
// the button only after the last, a screen-size change ending every flight
// with its completion, and icons reused from the pool.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "events/braintraining/KVTBrainTrainingPointsController.h"
#include "events/braintraining/tests/BrainTrainingFixture.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace KVT::Events::BrainTraining::Testing {
namespace {

// Runs the points controller without the event page. The button services are replaced by lambdas
// that read the fixture's flags and write down their calls, so a test can take the button away or
// change whether the hub wants it at any time. Time moves when Frames is called.
class BrainTrainingPointFlights : public BrainTrainingFixture {
protected:
    BrainTrainingPointFlights() {
        auto& root = world.CreateObject("points");
        root.Add<Engine::UI::RectTransform>();
        controller = &root.Add<KVTBrainTrainingPointsController>();
        auto& b = world.CreateObject("events button");
        // The x of 300 is the rest position that the shake test compares with.
        b.GetTransform().SetPosition({300, 500, 0});
        button = &b;
        auto& s = controller->pointsServices;
        s.playfieldButtonRoot = [this]() -> Engine::Object* {
            return hasButton ? button : nullptr;
        };
        s.bringPlayfieldButtonToFront = [this] { buttonCalls.push_back("front"); };
        s.resetPlayfieldButton = [this] { buttonCalls.push_back("reset"); };
        s.shouldShowPlayfieldButton = [this] { return buttonWanted; };
        s.playSound = [this](std::string_view h) { flightSounds.emplace_back(h); };
        auto& m = Started();
        m.pointsController = controller;
        // A button the hub does not want is put back after this delay of one second, which the
        // overlapping test waits out.
        m.animationConfig.playfieldButtonResetDelay = 1.0f;
    }
    // Tweens move before timers, 0.25 seconds a frame by default, so Frames(40) is ten seconds.
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) {
            tweens.DoUpdate({dt, dt});
            timers.DoUpdate({dt, dt});
        }
    }

    Engine::World world;
    UI::KVTTweenManager tweens;
    Timer::KVTTimerManager timers;
    KVTBrainTrainingPointsController* controller = nullptr;
    Engine::Object* button = nullptr;
    bool hasButton = true, buttonWanted = true;
    std::vector<std::string> buttonCalls, flightSounds;
};

TEST_F(BrainTrainingPointFlights, NoButtonNoFlight) {
    hasButton = false;
    bool started = false;
    // With no button there is nowhere to fly to. The call leaves a log line, and the start
    // callback is not run.
    controller->HandleCardPointAwarded({0, 0}, true, [&] { started = true; });
    Frames(2);
    EXPECT_FALSE(started);
    EXPECT_FALSE(controller->IsAnimatingCardPoints());
    EXPECT_EQ(Logged("playfield button is null"), 1);
}

TEST_F(BrainTrainingPointFlights, NthPointOfADealPlaysTheNthSound) {
    struct Case {
        std::vector<std::string> sounds;
        int pointOfDeal;
        const char* expected;  // none: silent
    } cases[] = {
        {{"one", "two", "three"}, 3, "three"},
        {{"one", "two"}, 3, "two"},
        {{"one", "two"}, 1, "one"},
        {{}, 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointOfDeal);
        flightSounds.clear();
        controller->cardGameCelebrationPoints = c.sounds;
        manager->cardPointsCollectedInCurrentDeal = c.pointOfDeal;
        controller->HandleCardPointAwarded({0, 0}, true, {});
        Frames(40);
        EXPECT_FALSE(controller->IsAnimatingCardPoints());
        const bool played = std::find(flightSounds.begin(), flightSounds.end(),
                                      c.expected ? c.expected : "") != flightSounds.end();
        EXPECT_EQ(played, c.expected != nullptr);
        EXPECT_EQ(
            std::count(flightSounds.begin(), flightSounds.end(), "brainPointAnimatingToBrain"), 1);
    }
    // One icon served every flight.
    EXPECT_EQ(controller->PoolSize(), 1u);
}

TEST_F(BrainTrainingPointFlights, RefusedPointShakesTheButtonThenOffersTheToast) {
    auto a = manager->activeEvent();
    a->cardGamePoints = 5;  // the card half is full
    controller->HandleCardPointAwarded({0, 0}, false, {});
    bool moved = false;
    for (int i = 0; i < 40 && controller->IsAnimatingCardPoints(); ++i) {
        Frames(1);
        // The position is sampled each frame and the result kept, because the button is back at
        // rest when the shake is over.
        moved = moved || button->GetTransform().Position().x != 300;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(button->GetTransform().LocalScale().x, 1.0f);  // never pulsed
    EXPECT_EQ(toasts.size(), 1u);
    // Brought to the front once and put back once, in that order.
    EXPECT_EQ(buttonCalls, (std::vector<std::string>{"front", "reset"}));
}

TEST_F(BrainTrainingPointFlights, OverlappingFlightsReturnTheButtonAfterTheLast) {
    // The hub not wanting the button is what sends its return through the delay.
    buttonWanted = false;
    controller->HandleCardPointAwarded({0, 0}, true, {});
    Frames(2);
    // Starts half a second after the first, so after three more seconds the first has ended and
    // this one is still in the air. The button must wait for it.
    controller->HandleCardPointAwarded({0, 0}, true, {});
    Frames(12);  // the first has ended
    EXPECT_TRUE(controller->IsAnimatingCardPoints());
    EXPECT_EQ(std::count(buttonCalls.begin(), buttonCalls.end(), "reset"), 0);
    EXPECT_FALSE(controller->HasPendingButtonReset());
    Frames(12);
    EXPECT_FALSE(controller->IsAnimatingCardPoints());
    // The hub does not want the button now: it comes back after the delay.
    EXPECT_TRUE(controller->HasPendingButtonReset());
    EXPECT_EQ(std::count(buttonCalls.begin(), buttonCalls.end(), "reset"), 0);
    // Six frames are 1.5 seconds, past the one second of delay.
    Frames(6);
    EXPECT_EQ(std::count(buttonCalls.begin(), buttonCalls.end(), "reset"), 1);
    // Two flights were in the air together, so a second icon had to be made.
    EXPECT_EQ(controller->PoolSize(), 2u);
}

TEST_F(BrainTrainingPointFlights, ScreenSizeChangeEndsEveryFlightWithItsCompletion) {
    manager->activeEvent()->cardGamePoints = 5;
    // A refused card point and a mini-game point fly together, so both kinds of flight are cut off
    // by the one call below.
    controller->HandleCardPointAwarded({0, 0}, false, {});
    int miniDone = 0;
    controller->HandleMiniGamePointAwarded({0, 0}, nullptr, &button->GetTransform(),
                                           [&] { ++miniDone; });
    Frames(2);
    ASSERT_TRUE(controller->IsAnimatingCardPoints());
    // The flights are finished, not dropped: the mini-game completion runs once, the toast is
    // offered, and both icons return to the pool.
    manager->HandleScreenSizeChanged();
    EXPECT_FALSE(controller->IsAnimatingCardPoints());
    EXPECT_EQ(toasts.size(), 1u);  // the refused point still offers it
    EXPECT_EQ(miniDone, 1);
    EXPECT_EQ(controller->PoolSize(), 2u);
    EXPECT_GE(std::count(buttonCalls.begin(), buttonCalls.end(), "reset"), 1);
    // The button is put back at once here, with no delayed reset left to fire later.
    EXPECT_FALSE(controller->HasPendingButtonReset());
}

}  // namespace
}  // namespace KVT::Events::BrainTraining::Testing
