// The first-time overlay: taps during its fade-in do nothing, the first tap
// afterwards closes it after its fade-out and a second is ignored; the back
// key leaves it open, unless its template lacks the tap area, when the back
// key is the only way out.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "events/jigsaw/KVTJigsawFtueController.h"
#include "events/jigsaw/KVTJigsawTypes.h"
#include "events/jigsaw/tests/JigsawFixture.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

// Opens the first-time overlay from templates written as text, with or without its tap area, and
// drives it by hand through taps and small time steps. The controller's dismiss request is
// replaced by a counter, so nothing is really dismissed: a test has to call ViewWasDismissed
// itself before the closed counter moves. Open must succeed before Tap or Advance can be used,
// since both need the controller it returns.
struct FtueFixture : ControlsTest::ControlsFixture {
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> kept;
    int dismissed = 0, closed = 0;
    FtueFixture() { RegisterJigsawTypes(world); }
    KVTJigsawFtueController* Open(bool withScreen) {
        // The tap area is a child object with the id "tap", and the element's ftueScreen field
        // refers to that id. Both parts depend on withScreen, so the field never names a child
        // that is absent.
        const std::string screen =
            withScreen
                ? R"(,"children":[{"name":"tap","id":"tap","components":[{"type":"RectTransform"},{"type":"CanvasGroup"},{"type":"Button"}]}])"
                : "";
        const std::string element =
            std::string(
                R"({"objects":[{"name":"E","components":[{"type":"RectTransform"},{"type":"KVTJigsawFtueElements")") +
            (withScreen ? R"(,"ftueScreen":"tap")" : "") + "}]" + screen + "}]}";
        kept.push_back(Engine::ObjectTemplate::FromText(element, "tests/FtueElement.json"));
        // The path must match the entry in the controller's layoutPrefabs below, through which the
        // element is found.
        world.GetResources().Add<Engine::ObjectTemplate>("tests/FtueElement", kept.back());
        kept.push_back(Engine::ObjectTemplate::FromText(
            R"({"objects":[{"name":"F","components":[{"type":"RectTransform"},{"type":"KVTJigsawFtueController","layoutPrefabs":["tests/FtueElement"]}]}]})",
            "tests/Ftue.json"));
        world.GetResources().Add<Engine::ObjectTemplate>("tests/Ftue", kept.back());
        auto* c = KVT::UI::InstantiateControllerFromTemplate<KVTJigsawFtueController>(
            *ui, world, "tests/Ftue", canvasObject);
        if (!c) return nullptr;
        c->Init(KVT::UI::KVTLayout(), KVT::UI::KVTLayout());
        // Both counters are connected before the overlay is shown, so an early dismissal would be
        // counted too.
        c->dismissThroughUIManager = [this] { ++dismissed; };
        c->SetDismissCallback([this] { ++closed; });
        c->ViewWasShown();
        return c;
    }
    static void Tap(KVTJigsawFtueController& c) {
        c.ForEachLayout([](KVTJigsawFtueElements& e) {
            // Without a tap area the pointer is null and the tap does nothing.
            if (auto* b = e.ftueScreen.Get()) b->onClick.Invoke();
        });
    }
    static void Advance(KVTJigsawFtueController& c, float seconds) {
        // Steps of 0.05 seconds let a fade pass through its middle states; 0.1 seconds makes two
        // updates.
        for (float t = 0; t < seconds; t += 0.05f) c.DoUpdate({0.05f, 0.05f});
    }
};

TEST(JigsawFtue, TapsCountOnlyOnceVisibleAndOnlyOnce) {
    FtueFixture f;
    auto* c = f.Open(true);
    ASSERT_NE(c, nullptr);
    FtueFixture::Advance(*c, 0.1f);
    FtueFixture::Tap(*c);
    // Long enough for a wrongly accepted early tap to have finished its fade-out and shown up in
    // the counter.
    FtueFixture::Advance(*c, 0.5f);
    EXPECT_EQ(f.dismissed, 0);  // the tap during the fade-in did nothing
    FtueFixture::Tap(*c);
    FtueFixture::Tap(*c);
    // The fade-out is still running after 0.1 seconds, so the dismissal must not have been
    // requested yet.
    FtueFixture::Advance(*c, 0.1f);
    EXPECT_EQ(f.dismissed, 0);
    FtueFixture::Advance(*c, 0.3f);
    EXPECT_EQ(f.dismissed, 1);
    EXPECT_FALSE(c->HandleBackButtonPressed());
    c->ViewWasDismissed();
    EXPECT_EQ(f.closed, 1);
}

TEST(JigsawFtue, WithoutItsTapAreaTheBackKeyClosesIt) {
    FtueFixture f;
    auto* c = f.Open(false);
    ASSERT_NE(c, nullptr);
    FtueFixture::Advance(*c, 1.0f);
    EXPECT_EQ(f.dismissed, 0);
    // Returning true means the key was used. The dismissal is requested at once, with no update in
    // between.
    EXPECT_TRUE(c->HandleBackButtonPressed());
    EXPECT_EQ(f.dismissed, 1);
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
