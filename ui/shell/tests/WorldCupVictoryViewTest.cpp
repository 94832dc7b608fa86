// The world-cup victory view from the shipped directory's list: the template
// of the screen's orientation, under the UI root; a second call replaces the
// first; when it completes it is gone and the caller's action has run once.
#include <gtest/gtest.h>

#include "player/screens/RummyPlayerScreensTypes.h"
#include "player/screens/RummyWorldCupViews.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using Rummy::Avatars::RummyWorldCupVictoryView;

TEST(WorldCupVictoryView, TheOrientationsViewPlaysUnderTheRootAndGoesWhenDone) {
    struct Case {
        int width, height;
        const char* name;
    } cases[] = {{1080, 1920, "RummyWorldCupVictoryPortrait"},
                 {1920, 1080, "RummyWorldCupVictoryLandscape"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellFixture fx(c.width, c.height);
        Rummy::Avatars::RegisterRummyPlayerScreensTypes(fx.world);
        int done = 0;
        RummyWorldCupVictoryView* first = fx.shell->ShowWorldCupVictoryView([&] { ++done; });
        ASSERT_NE(first, nullptr);
        Engine::Handle<Engine::Object> firstObject(&first->GetObject());
        RummyWorldCupVictoryView* view = fx.shell->ShowWorldCupVictoryView([&] { done += 10; });
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(firstObject);  // replaced
        EXPECT_EQ(view->GetObject().Name(), c.name);
        EXPECT_EQ(view->GetObject().Parent(), fx.canvasObject);
        EXPECT_TRUE(view->GetObject().IsActiveInHierarchy());
        Engine::Handle<Engine::Object> object(&view->GetObject());
        for (int i = 0; i < 80; ++i) fx.Step();
        EXPECT_EQ(done, 10);
        EXPECT_FALSE(object);
    }
}

TEST(WorldCupVictoryView, NoTemplateOfTheListShowsNothing) {
    ShellFixture fx(1080, 1920, true, false,
                    R"({"entries": {"worldCupVictoryViewsByLayoutAssets": []}})");
    Rummy::Avatars::RegisterRummyPlayerScreensTypes(fx.world);
    EXPECT_EQ(fx.shell->ShowWorldCupVictoryView([] {}), nullptr);
}

}  // namespace
