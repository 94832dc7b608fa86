// Sending the app to the background: a window goes behind and the app is
// paused, and comes back in front on the person's next input; headless, the
// run ends as a quit does.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace {

// The app's notices in the order they came.
class Notices : public Engine::Component {
public:
    std::vector<std::string> seen;

protected:
    void OnPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnQuit() override { seen.push_back("quit"); }
};

TEST(HostBackground, HeadlessTheRunEndsAtTheNextFrameAsAQuit) {
    Engine::World world;
    Notices& notices = world.CreateObject("app").Add<Notices>();
    Engine::Host host(Engine::CreateHeadlessBackend({64, 64, 0, "background"}), world);
    EXPECT_TRUE(host.RunFrame());
    host.GetBackend().MoveToBackground();
    EXPECT_FALSE(host.RunFrame());
    EXPECT_EQ(notices.seen, std::vector<std::string>{"quit"});
}

TEST(HostBackground, AWindowGoesBehindPausedAndComesBackOnInput) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string error;
    auto window = Engine::CreateSdlBackend({320, 200, 96, "background"}, &error);
    ASSERT_TRUE(window) << error;
    Engine::World world;
    Notices& notices = world.CreateObject("app").Add<Notices>();
    Engine::Host host(std::move(window), world);
    ASSERT_TRUE(host.RunFrame());
    notices.seen.clear();  // whatever the new window was told

    // The dummy video driver minimises nothing and says nothing: the app is
    // in the background all the same, once, and keeps running.
    host.GetBackend().MoveToBackground();
    EXPECT_TRUE(host.RunFrame());
    EXPECT_TRUE(host.RunFrame());
    EXPECT_EQ(notices.seen, std::vector<std::string>{"pause"});

    // A press reaches only a window in front.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    SDL_PushEvent(&press);
    EXPECT_TRUE(host.RunFrame());
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"pause", "resume"}));

    // Minimised and restored by the window system.
    for (Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        SDL_PushEvent(&event);
        EXPECT_TRUE(host.RunFrame());
    }
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
