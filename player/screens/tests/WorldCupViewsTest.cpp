// The world-cup versus intro and victory views from their templates: the
// order and count of their callbacks, the skip, and a view destroyed while
// it plays.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/Texture.h"
#include "player/screens/RummyWorldCupViews.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {
namespace {

using namespace Rummy::Avatars;

// Loads the template at path, instantiates it under the fixture's canvas and looks up the T on the
// new object. A failed load or instantiation comes back as nullptr, so callers check the result
// before they use the view.
template <typename T>
T* Make(ScreensFixture& fx, const std::string& path) {
    auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>(path);
    if (!t) return nullptr;
    Engine::Object* o = fx.world.Instantiate(*t, fx.canvasObject);
    return o ? o->Find<T>() : nullptr;
}

struct VSFixture : ScreensFixture {
    std::vector<std::string> journal;
    RummyWorldCupVSView* view = nullptr;
    explicit VSFixture(const char* path = "player/RummyWorldCupVSLandscape") {
        view = Make<RummyWorldCupVSView>(*this, path);
        EXPECT_NE(view, nullptr);
        auto picture = std::make_shared<Engine::Texture>(8, 8);
        // The lambda holds its own shared_ptr to the texture, so the picture outlives this
        // constructor for as long as the view keeps getContent.
        view->getContent = [picture] {
            return RummyWorldCupVSContent{Engine::Sprite::FromTexture(picture),
                                          Engine::Sprite::FromTexture(picture), "Germany", "Italy"};
        };
        view->playSound = [this](std::string_view s) { journal.emplace_back(s); };
        // The content and sound hooks are in place before the view's first step, and Show() comes
        // only after it.
        Steps(1);
    }
    void Show() {
        view->ShowPlayfieldState([this] { journal.push_back("idle"); },
                                 [this] { journal.push_back("done"); });
    }
};

TEST(WorldCupViews, VersusRunsIdleThenCompletionOnce) {
    for (const char* path : {"player/RummyWorldCupVSLandscape", "player/RummyWorldCupVSPortrait"}) {
        SCOPED_TRACE(path);
        VSFixture fx(path);
        // The expected orientation follows from the path, so the loop also proves that each
        // template carries its own layout type.
        EXPECT_EQ(fx.view->layoutType().orientation,
                  std::string(path).find("Portrait") != std::string::npos
                      ? KVT::UI::KVTLayout::LayoutOrientations::Portrait
                      : KVT::UI::KVTLayout::LayoutOrientations::Landscape);
        fx.Show();
        EXPECT_EQ(fx.view->appUserLabel->GetText(), "Germany");
        EXPECT_EQ(fx.view->opponentLabel->GetText(), "Italy");
        EXPECT_TRUE(fx.view->appUserAvatar->avatarIcon->GetSprite().has_value());
        // No step has run since Show(), so the sound has to start within the call itself.
        EXPECT_EQ(fx.journal, std::vector<std::string>{"worldCupVs"});
        fx.Steps(10);  // half a second: still in the intro
        EXPECT_EQ(fx.journal.size(), 1u);
        // This makes 30 steps, or 1.5 seconds at 50 ms a step: the idle callback has run and the
        // completion has not.
        fx.Steps(20);
        EXPECT_EQ(fx.journal, (std::vector<std::string>{"worldCupVs", "idle"}));
        // Once idle is reached the skip button no longer takes input.
        EXPECT_FALSE(fx.view->skipButton->IsInteractable());
        // At 60 steps, three seconds after Show(), the completion has joined the journal exactly
        // once.
        fx.Steps(30);
        EXPECT_EQ(fx.journal, (std::vector<std::string>{"worldCupVs", "idle", "done"}));
    }
}

TEST(WorldCupViews, SkipRunsEachActionOnceAndDestroyingRunsNone) {
    VSFixture fx;
    fx.Show();
    fx.Steps(2);
    // The skip comes at 0.1 seconds, well inside the intro. The 80 steps after it last longer than
    // an unskipped run, so a callback fired by both the skip and the normal timeline would show up
    // as a second entry.
    fx.view->skipButton->onClick.Invoke();
    fx.Steps(80);
    EXPECT_EQ(fx.journal, (std::vector<std::string>{"worldCupVs", "idle", "done"}));

    VSFixture gone;
    gone.Show();
    gone.Steps(2);
    // The view goes away mid-intro, with both callbacks still pending. The journal must stay at
    // the opening sound however long the world keeps stepping, and gone.view must not be used from
    // here on.
    gone.world.Destroy(gone.view->GetObject());
    gone.Steps(80);
    EXPECT_EQ(gone.journal, std::vector<std::string>{"worldCupVs"});
}

TEST(WorldCupViews, VictoryCompletesWhenItsOutroEnds) {
    for (const char* path :
         {"player/RummyWorldCupVictoryLandscape", "player/RummyWorldCupVictoryPortrait"}) {
        SCOPED_TRACE(path);
        ScreensFixture fx;
        auto* victory = Make<RummyWorldCupVictoryView>(fx, path);
        // A fatal check, because the next lines dereference the view; it ends the whole test, the
        // remaining path included.
        ASSERT_NE(victory, nullptr);
        int done = 0;
        victory->Show([&] { ++done; });
        fx.Steps(20);  // one second: the intro still plays
        EXPECT_EQ(done, 0);
        // Three seconds in total is enough for the intro and the outro to finish.
        fx.Steps(40);
        EXPECT_EQ(done, 1);
        // One more second shows that the completion does not repeat.
        fx.Steps(20);
        EXPECT_EQ(done, 1);
    }
}

}  // namespace
}  // namespace PlayerScreensTest
