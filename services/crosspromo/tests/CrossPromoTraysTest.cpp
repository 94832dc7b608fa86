// The toolbar's scrolling tray over a loaded configuration: how many buttons
// and pips its first opening shows, its one automatic scroll, the pip of a
// scroll position, a slide reversed halfway, the tap-outside rule and the
// button impressions of one opening.
#include <nlohmann/json.hpp>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTypes.h"
#include "services/crosspromo/KVTCrossPromoTrayScrolling.h"
#include "services/crosspromo/KVTCrossPromoTypes.h"
#include "services/crosspromo/tests/CrossPromoFixture.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/tests/TweenTestSupport.h"

namespace CrossPromoTest {
namespace {

// A tray of `buttons` buttons (tags tray-0...) 200 units apart in a row of
// 200 x buttons, a 1000-unit viewport and three pips, bottom-anchored on a
// 1280x720 canvas, closed 1000 units below its open place.
std::string TrayTemplate(int buttons) {
    // Button i is centred at 100 + 200 * i from the row's left edge and is 180 wide, which leaves
    // gaps of 20. Six buttons have centres from 100 to 1100 in a row of 1200.
    nlohmann::json row = nlohmann::json::array();
    for (int i = 0; i < buttons; ++i)
        row.push_back({{"name", "Promo" + std::to_string(i)},
                       {"components",
                        {{{"type", "RectTransform"},
                          {"anchorMin", {0, 0.5}},
                          {"anchorMax", {0, 0.5}},
                          {"anchoredPosition", {100 + 200 * i, 0}},
                          {"sizeDelta", {180, 180}}},
                         {{"type", "KVTCrossPromoButton"},
                          {"crossPromoTag", "tray-" + std::to_string(i)}}}}});
    nlohmann::json pips = nlohmann::json::array();
    for (int i = 0; i < 3; ++i)
        pips.push_back({{"name", "Pip" + std::to_string(i)},
                        {"components",
                         {{{"type", "RectTransform"}, {"sizeDelta", {20, 20}}},
                          {{"type", "Image"}, {"color", {1, 1, 1, 0.4}}}}}});
    // The JSON library turns a braced list into an object when each element is a pair that starts
    // with a string, and otherwise into an array. The extra braces around a single object
    // therefore make an array of one and must not be tidied away.
    const nlohmann::json tray = {{"objects",
                                  {{{"name", "Tray"},
                                    {"components",
                                     {{{"type", "RectTransform"},
                                       {"anchorMin", {0.5, 0}},
                                       {"anchorMax", {0.5, 0}},
                                       {"pivot", {0.5, 0}},
                                       {"anchoredPosition", {0, 100}},
                                       {"sizeDelta", {1000, 300}}},
                                      {{"type", "KVTCrossPromoTrayScrolling"},
                                       {"crossPromoButtons",
                                        [&] {
                                            // These ids, b0, b1 and so on, must be spelled like
                                            // the ones written into the text at the end of this
                                            // function, since the tray finds its buttons through
                                            // them.
                                            nlohmann::json ids = nlohmann::json::array();
                                            for (int i = 0; i < buttons; ++i)
                                                ids.push_back("b" + std::to_string(i));
                                            return ids;
                                        }()},
                                       {"closedPosition", {0, -1000}},
                                       {"trayContentContainer", "content"},
                                       {"trayContentRect", "content"},
                                       {"pipParent", "pips"},
                                       {"pipOnColor", {1, 1, 1, 1}},
                                       {"pipOffColor", {1, 1, 1, 0.4}},
                                       {"scrollView", "scroll"},
                                       {"scrollingContent", "row"}}}},
                                    {"children",
                                     {{{"name", "Content"},
                                       {"id", "content"},
                                       {"components",
                                        {{{"type", "RectTransform"},
                                          {"anchorMin", {0, 0}},
                                          {"anchorMax", {1, 1}},
                                          {"sizeDelta", {0, 0}}},
                                         {{"type", "Image"}, {"raycastTarget", true}}}},
                                       {"children",
                                        {{{"name", "Scroll"},
                                          {"id", "scroll"},
                                          {"components",
                                           {{{"type", "RectTransform"},
                                             {"anchorMin", {0, 0}},
                                             {"anchorMax", {1, 1}},
                                             {"sizeDelta", {0, 0}}},
                                            {{"type", "ScrollRect"},
                                             {"content", "row"},
                                             {"viewport", "scroll"},
                                             {"horizontal", true},
                                             {"vertical", false}}}},
                                          {"children",
                                           {{{"name", "Row"},
                                             {"id", "row"},
                                             {"components",
                                              {{{"type", "RectTransform"},
                                                {"anchorMin", {0, 0}},
                                                {"anchorMax", {0, 1}},
                                                {"pivot", {0, 0.5}},
                                                {"sizeDelta", {200 * buttons, 0}}}}},
                                             {"children", row}}}}},
                                         {{"name", "Pips"},
                                          {"id", "pips"},
                                          {"components", {{{"type", "RectTransform"}}}},
                                          {"children", pips}}}}}}}}}}};
    std::string text = tray.dump();
    // The buttons' ids, which the JSON writer cannot place beside "name".
    for (int i = 0; i < buttons; ++i) {
        // The search text relies on dump() writing no spaces. It includes the closing quote, so
        // that looking for Promo1 cannot hit Promo10 in a longer row.
        const std::string name = "\"name\":\"Promo" + std::to_string(i) + "\"";
        text.replace(text.find(name), name.size(), name + ",\"id\":\"b" + std::to_string(i) + "\"");
    }
    return text;
}

// Puts a real tray into a small world on top of the loaded manager. The constructor prepares the
// canvas, Load builds and initialises the tray, and after that time moves only when a test calls
// TweenFrames or Tap, so a slide can be stopped at a chosen moment.
struct Trays : CrossPromoFixture {
    Trays() {
        world.GetScreen().SetSize(1280, 720);
        // The template names its components by type, so both sets of types are registered before
        // Load instantiates it.
        Engine::UI::RegisterUiTypes(world);
        RegisterCrossPromoTypes(world);
        Engine::Object& root = world.CreateObject("Canvas");
        root.Add<Engine::UI::RectTransform>();
        root.Add<Engine::UI::Canvas>();
        canvas = &root;
    }
    // `promos` promotions, the first `installedBack` of them installed and
    // flagged to go to the back, and a tray of `buttons` buttons over them.
    KVTCrossPromoTrayScrolling& Load(int promos, int installedBack, int buttons) {
        nlohmann::json list = nlohmann::json::array();
        std::vector<std::string> installedIds, tags;
        for (int i = 0; i < promos; ++i) {
            // Five pictures are used in turn, so the sixth promotion shows /pic/a.png again.
            const std::string picture = std::string("/pic/") + char('a' + i % 5) + ".png";
            list.push_back(PromotionJson(i + 1, Url(picture), i < installedBack));
            if (i < installedBack)
                installedIds.push_back("com.quorvant.app" + std::to_string(i + 1));
        }
        // The tags match the crossPromoTag values in TrayTemplate, which ties button i to the
        // promotion assigned to tray-i.
        for (int i = 0; i < buttons; ++i) tags.push_back("tray-" + std::to_string(i));
        packages = KVT::Platform::KVTDesktopPackageManager(installedIds);
        server.Reply("/config",
                     ScriptedReply{200, nlohmann::json{{"tray", {{"promotions", list}}}}.dump()});
        Make(tags);
        bool cached = false;
        manager->CrossPromoImagesCachedEvent += [&] { cached = true; };
        ParamsAndIdArrive();
        // Load returns a reference, and the ASSERT macros work only in void functions, hence
        // EXPECT_TRUE.
        EXPECT_TRUE(PumpUntil([&] { return cached; }));
        const auto made = Engine::ObjectTemplate::FromText(TrayTemplate(buttons), "tray.json");
        Engine::Object* built = world.Instantiate(*made, canvas);
        tray = built->Find<KVTCrossPromoTrayScrolling>();
        Engine::UI::Canvas::ForceUpdateCanvases(world);  // the tray's place on the canvas
        // The callback merely counts, so closeAll tells a test how often the tray asked for all
        // trays to be closed.
        tray->Init([this] { ++closeAll; });
        TweenFrames(1, 0.016f);  // the closing slide of Init
        return *tray;
    }
    // Tweens and timers advance together by the same step, so n frames of dt amount to n * dt
    // seconds for both.
    void TweenFrames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            tweens.DoUpdate(KVT::Common::KVTTimeVals(dt, dt));
            TimerFrame(dt);
        }
    }
    int ShownButtons() const {
        int n = 0;
        for (const auto& b : tray->crossPromoButtons) n += b.Get()->GetObject().IsActiveSelf();
        return n;
    }
    // Counts among all three pips of the template by their own active flag, whereas tray->pips
    // holds just the ones in use. FirstOpening checks that the two agree.
    int ShownPips() const {
        int n = 0;
        for (Engine::Object& pip : tray->pipParent.Get()->Children()) n += pip.IsActiveSelf();
        return n;
    }
    float ContentX() const {
        return tray->scrollingContent.Get()->GetObject().GetTransform().LocalPosition().x;
    }
    // One press and release of the primary pointer at screen points.
    void Tap(Engine::Vector2 down, Engine::Vector2 up) {
        // Press and release fall into separate input frames, with a tray update after each, so the
        // tray meets them one after the other. No tween is advanced here, so a slide under way
        // stands still during a tap.
        auto& input = world.GetInput();
        input.BeginFrame();
        input.MouseButtonChanged(Engine::MouseButton::Left, true, down.x, down.y);
        tray->DoUpdate(0.016f);
        input.BeginFrame();
        input.MouseButtonChanged(Engine::MouseButton::Left, false, up.x, up.y);
        tray->DoUpdate(0.016f);
    }

    // Members are built in this order: the fixture must exist before tweens binds to its manager.
    // They are destroyed in reverse, so the world and its tray go before the tween manager.
    UiFrameworkTest::TweenFixture tweenFixture;
    KVT::UI::KVTTweenManager& tweens = tweenFixture.manager;
    Engine::World world{UiFrameworkTest::WorldSettingsForTests()};
    Engine::Object* canvas = nullptr;
    KVTCrossPromoTrayScrolling* tray = nullptr;
    int closeAll = 0;
};

// The first three numbers are the arguments of Load, and the rest is what the first opening must
// show.
struct PipCase {
    const char* what;
    int promos, installedBack, buttons;
    int shown, pips;
    // True where the shown buttons need no scrolling: five of them take 5 * 200 = 1000 units,
    // exactly the viewport's width.
    bool autoScrollCountsAsDone;
};

struct FirstOpening : Trays, ::testing::WithParamInterface<PipCase> {};

TEST_P(FirstOpening, ShowsAtMostMaxOfFiveAndTheHighPriorityCountWithTheirPips) {
    const PipCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Load(c.promos, c.installedBack, c.buttons);
    EXPECT_EQ(manager->GetNumberOfHighPriorityPromos(), c.promos - c.installedBack);
    tray->ToggleCrossPromoTray(0.0f);
    // A slide of zero seconds is completed by one tween frame, so the opened state can be checked
    // straight after it.
    TweenFrames(1, 0.016f);
    EXPECT_TRUE(tray->opened);
    EXPECT_EQ(ShownButtons(), c.shown);
    EXPECT_EQ(static_cast<int>(tray->activeCrossPromoButtons.size()), c.shown);
    EXPECT_EQ(ShownPips(), c.pips);
    EXPECT_EQ(static_cast<int>(tray->pips.size()), c.pips);
    EXPECT_EQ(tray->hasAutoScrolled, c.autoScrollCountsAsDone);
}

// The number shown is the larger of 5 and the high-priority count. With 10 promotions, 3 of them
// at the back, that is max(5, 7) = 7; with 7 at the back it is max(5, 3) = 5. Pips are not a plain
// division by five: 10 buttons show 3 of them, and 5 buttons show none. The first argument is just
// a prefix for the test names, not the fixture.
INSTANTIATE_TEST_SUITE_P(
    Trays, FirstOpening,
    ::testing::Values(PipCase{"5 ready buttons: no pips, no automatic scroll", 5, 0, 5, 5, 0, true},
                      PipCase{"6 ready buttons: 2 pips", 6, 0, 6, 6, 2, false},
                      PipCase{"10 ready buttons: 3 pips", 10, 0, 10, 10, 3, false},
                      PipCase{"7 high-priority promotions: the eighth button stays hidden", 10, 3,
                              10, 7, 2, false},
                      PipCase{"3 high-priority promotions: the limit is still 5", 10, 7, 10, 5, 0,
                              true}));

TEST(TrayPips, TheActivePipIsTheFirstPageBelowTheScrollPosition) {
    struct Case {
        float x;
        int pips, expected;
    };
    // The expected values equal x * pips rounded down and held to the last pip: 0.4 * 3 = 1.2
    // gives 1, and 1.0 * 3 = 3 is held to 2. A position exactly on a border belongs to the next
    // page, as 0.5 with two pips gives 1. Without pips the answer is 0.
    const Case cases[] = {{0.0f, 3, 0},  {0.4f, 3, 1}, {0.7f, 3, 2}, {1.0f, 3, 2},
                          {0.49f, 2, 0}, {0.5f, 2, 1}, {0.3f, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(KVTCrossPromoTrayScrolling::PipForScrollPosition(c.x, c.pips), c.expected)
            << c.x << " with " << c.pips << " pips";
}

TEST_F(Trays, ClosingDuringTheAutomaticScrollEndsItAtItsEndAndItNeverRunsAgain) {
    Load(6, 0, 6);
    tray->ToggleCrossPromoTray(0.0f);
    TweenFrames(1, 0.016f);
    ASSERT_FALSE(tray->hasAutoScrolled);
    // Ten frames of 0.03 are 0.3 seconds, which leaves the automatic scroll under way. Its end is
    // half the row's width, 1200 / 2 = 600.
    TweenFrames(10, 0.03f);
    const float half = tray->scrollingContent.Get()->GetRect().width / 2.0f;
    EXPECT_GT(ContentX(), 0.0f);
    EXPECT_LT(ContentX(), half) << "half-way through the automatic scroll";
    // Closing must finish the scroll rather than abandon it: the row jumps to the end position and
    // hasAutoScrolled becomes true, which is what rules out a repeat.
    tray->ToggleCrossPromoTray(0.0f);
    TweenFrames(1, 0.016f);
    EXPECT_FALSE(tray->opened);
    EXPECT_TRUE(tray->hasAutoScrolled);
    EXPECT_FLOAT_EQ(ContentX(), half) << "the scroll ends at its end position";
    tray->scrollingContent.Get()->SetAnchoredPosition({0, 0});
    // The row was moved away from the end position so that a second scroll would show. ContentX
    // reads the local position, not the anchored one just set, so the resting value is read back
    // instead of being taken as 0.
    const float rest = ContentX();
    tray->ToggleCrossPromoTray(0.0f);
    // Forty frames of 0.03 give 1.2 seconds, four times as long as the first scroll was watched.
    TweenFrames(40, 0.03f);
    EXPECT_TRUE(tray->opened);
    EXPECT_FLOAT_EQ(ContentX(), rest) << "no second automatic scroll";
}

TEST_F(Trays, ATrayToggledHalfwayThroughClosingReversesAndReportsAnOpening) {
    // Five buttons need no automatic scroll, so the slide is the one movement in this test.
    Load(5, 0, 5);
    tray->ToggleCrossPromoTray(0.25f);
    // Twenty frames of 0.02 are 0.4 seconds, enough to finish a slide of 0.25.
    TweenFrames(20, 0.02f);
    ASSERT_TRUE(tray->opened);
    const float openY = tray->GetObject().GetTransform().LocalPosition().y;
    const auto impressions = [&] {
        int n = 0;
        for (const auto& e : analytics.events) n += e.name == "CP_Tray_Impression";
        return n;
    };
    EXPECT_EQ(impressions(), 1);
    tray->ToggleCrossPromoTray(0.25f);
    // After 0.1 of the 0.25 seconds the tray is between its two places, where both IsTrayOpen and
    // IsTrayClosed answer true. Code that needs a tray at rest has to look at tweening as well.
    TweenFrames(5, 0.02f);
    EXPECT_TRUE(tray->IsTrayOpen()) << "closing counts as open";
    EXPECT_TRUE(tray->IsTrayClosed()) << "and as closed";
    const float midway = tray->GetObject().GetTransform().LocalPosition().y;
    EXPECT_LT(midway, openY);
    // A toggle during a slide turns it round at once, but opened becomes true only when the new
    // slide is complete. The second impression is likewise expected at that point.
    tray->ToggleCrossPromoTray(0.25f);
    EXPECT_FALSE(tray->opened) << "the reversed slide opens";
    EXPECT_TRUE(tray->tweening);
    TweenFrames(20, 0.02f);
    EXPECT_TRUE(tray->opened);
    EXPECT_FALSE(tray->tweening);
    EXPECT_FLOAT_EQ(tray->GetObject().GetTransform().LocalPosition().y, openY);
    EXPECT_EQ(impressions(), 2) << "its completion reports an opening";
}

TEST_F(Trays, OnlyATapThatStartsAndEndsOutsideTheOpenTrayClosesEveryTray) {
    Load(5, 0, 5);
    tray->ToggleCrossPromoTray(0.0f);
    TweenFrames(1, 0.016f);
    ASSERT_TRUE(tray->opened);
    const Engine::Vector2 onTray{640, 100}, outside{640, 600};
    ASSERT_TRUE(tray->IsScreenPointOnTray(onTray));
    ASSERT_FALSE(tray->IsScreenPointOnTray(outside));
    // Both ends of a tap matter: this one is released outside but was pressed on the tray, so it
    // must not close anything.
    Tap(onTray, outside);
    EXPECT_EQ(closeAll, 0) << "started on the tray";
    Tap(onTray, onTray);
    EXPECT_EQ(closeAll, 0);
    Tap(outside, outside);
    EXPECT_EQ(closeAll, 1);
    tray->ToggleCrossPromoTray(0.25f);
    // Only 0.04 of the 0.25 seconds have passed, and Tap does not advance the slide, so the tray
    // is still moving when the tap arrives.
    TweenFrames(2, 0.02f);
    Tap(outside, outside);
    EXPECT_EQ(closeAll, 1) << "nothing while the tray slides";
}

TEST_F(Trays, EachVisibleButtonReportsOneImpressionPerOpening) {
    Load(6, 0, 6);
    // Row 1200 wide, viewport 1000, left edge c = 600 - the row's anchored x:
    // at 0 the buttons 3 to 5 are in view, at 600 the buttons 0 to 4.
    tray->hasAutoScrolled = true;
    // With hasAutoScrolled set beforehand, this opening does not scroll the six buttons by itself,
    // and the row moves only where the test moves it. The view starts at 600, so the centres 700,
    // 900 and 1100 fall inside it.
    tray->ToggleCrossPromoTray(0.0f);
    TweenFrames(1, 0.016f);
    EXPECT_EQ(tray->seenCrossPromoButtons.size(), 3u);
    // The row itself has not moved, so these calls bring no new button into view whatever position
    // they pass, and buttons already seen are not added again.
    tray->OnScroll({0.2f, 0.0f});
    tray->OnScroll({0.0f, 0.0f});
    EXPECT_EQ(tray->seenCrossPromoButtons.size(), 3u) << "seen once per opening";
    // The left edge is now 600 - 600 = 0, so the buttons centred at 100 to 900 are in view. Of
    // these five, 0 to 2 are new and 3 and 4 were seen before: 3 + 3 = 6.
    tray->scrollingContent.Get()->SetAnchoredPosition({600, 0});
    tray->OnScroll({0.0f, 0.0f});
    EXPECT_EQ(tray->seenCrossPromoButtons.size(), 6u) << "the first three come into view";
    tray->ToggleCrossPromoTray(0.0f);
    TweenFrames(1, 0.016f);
    // Reopening starts the set afresh. The row still stands at 600, where buttons 0 to 4 are in
    // view, hence 5 and not 6.
    tray->ToggleCrossPromoTray(0.0f);
    TweenFrames(1, 0.016f);
    EXPECT_EQ(tray->seenCrossPromoButtons.size(), 5u) << "a new opening reports again";
}

}  // namespace
}  // namespace CrossPromoTest
