// The world-cup versus view from the shipped directory's list: the template
// of the screen's orientation under the UI root, filled from the caller's
// content, its sound through the UI manager's sounds; a second call replaces
// the first; it rests (onIdle), then completes and is gone. An empty list
// shows nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "player/screens/RummyPlayerScreensTypes.h"
#include "player/screens/RummyWorldCupViews.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using Rummy::Avatars::RummyWorldCupVSContent;
using Rummy::Avatars::RummyWorldCupVSView;

TEST(WorldCupVersusView, TheOrientationsViewShowsTheContentAndGoesWhenDone) {
    struct Case {
        int width, height;
        const char* name;
    } cases[] = {{1080, 1920, "RummyWorldCupVSPortrait"}, {1920, 1080, "RummyWorldCupVSLandscape"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellFixture fx(c.width, c.height);
        Rummy::Avatars::RegisterRummyPlayerScreensTypes(fx.world);
        std::vector<std::string> journal;
        fx.shell->playAudioHook = [&](std::string_view hook) { journal.emplace_back(hook); };
        auto picture = std::make_shared<Engine::Texture>(8, 8);
        auto content = [picture] {
            return std::optional<RummyWorldCupVSContent>(
                RummyWorldCupVSContent{Engine::Sprite::FromTexture(picture),
                                       Engine::Sprite::FromTexture(picture), "Germany", "Italy"});
        };
        RummyWorldCupVSView* first = fx.shell->ShowWorldCupVSView(content, {}, {});
        ASSERT_NE(first, nullptr);
        Engine::Handle<Engine::Object> firstObject(&first->GetObject());
        RummyWorldCupVSView* view = fx.shell->ShowWorldCupVSView(
            content, [&] { journal.push_back("idle"); }, [&] { journal.push_back("done"); });
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(firstObject);  // replaced
        EXPECT_EQ(view->GetObject().Name(), c.name);
        EXPECT_EQ(view->GetObject().Parent(), fx.canvasObject);
        EXPECT_TRUE(view->GetObject().IsActiveInHierarchy());
        EXPECT_EQ(view->appUserLabel->GetText(), "Germany");
        EXPECT_EQ(view->opponentLabel->GetText(), "Italy");
        Engine::Handle<Engine::Object> object(&view->GetObject());
        for (int i = 0; i < 120; ++i) fx.Step();
        EXPECT_EQ(journal, (std::vector<std::string>{"worldCupVs", "worldCupVs", "idle", "done"}));
        EXPECT_FALSE(object);
    }
}

TEST(WorldCupVersusView, NoTemplateOfTheListShowsNothing) {
    ShellFixture fx(1080, 1920, true, false,
                    R"({"entries": {"worldCupVSViewsByLayoutAssets": []}})");
    Rummy::Avatars::RegisterRummyPlayerScreensTypes(fx.world);
    EXPECT_EQ(fx.shell->ShowWorldCupVSView({}, {}, {}), nullptr);
}

}  // namespace
