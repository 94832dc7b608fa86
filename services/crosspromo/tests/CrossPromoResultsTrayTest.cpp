// The results screens' tray host over the shipped templates and a loaded
// configuration: no tray on a phone below the minimum aspect ratio, the
// results tags and their promotions, opening only while attached and ready,
// the template's bounce easing and weights, the ten-position impression
// gate, and the weighted open animation.
#include <nlohmann/json.hpp>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "game/base/tests/recorders/SettableUIManager.h"
#include "services/crosspromo/KVTCrossPromoResultScreenTray.h"
#include "services/crosspromo/KVTCrossPromoTypes.h"
#include "services/crosspromo/tests/CrossPromoFixture.h"
#include "ui/controls/KVTUIControlsTypes.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/tests/TweenTestSupport.h"

namespace CrossPromoTest {
namespace {

// The device and canvas the host asks about.
struct FakeUI : KVT::Testing::SettableUIManager {
    // 3641 / 2048 is about 1.78, just above the minimum of 1.75, so the default canvas is one that
    // gets a tray.
    FakeUI() { canvas = {2048, 3641}; }
};

// Points the test world at the app's own assets, so the tests load the shipped templates.
Engine::WorldSettings AssetWorld() {
    Engine::WorldSettings s = UiFrameworkTest::WorldSettingsForTests();
    s.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
    return s;
}

// Adds a world and a tween manager to the fixture. These members are destroyed before the base
// destructor runs, so the trays are gone before the manager they use.
struct ResultsTray : CrossPromoFixture {
    ResultsTray() {
        world.GetScreen().SetSize(1080, 1920);
        // The types have to be registered before a template that names them is instantiated.
        Engine::UI::RegisterUiTypes(world);
        KVT::UI::RegisterUiControlsTypes(world);
        RegisterCrossPromoTypes(world);
        Engine::Object& root = world.CreateObject("Canvas");
        root.Add<Engine::UI::RectTransform>();
        root.Add<Engine::UI::Canvas>();
        canvas = &root;
    }
    // `promos` results promotions with the results tray on, then the host.
    KVTCrossPromoResultScreenTray& Build(int promos) {
        nlohmann::json list = nlohmann::json::array();
        // Ids count from 1 and the pictures go round the five the server has: the first promotion
        // takes a.png, the fifth e.png, and a sixth would take a.png again.
        for (int i = 0; i < promos; ++i)
            list.push_back(
                PromotionJson(i + 1, Url(std::string("/pic/") + char('a' + i % 5) + ".png")));
        server.Reply(
            "/config",
            ScriptedReply{200, nlohmann::json{{"resultscreen", {{"promotions", list}}}}.dump()});
        // Five results tags are offered however many promotions there are, so buttons without a
        // promotion can be tested too.
        Make({"results-0", "results-1", "results-2", "results-3", "results-4"});
        manager->resultsScreenTrayEnabled = true;
        bool cached = false;
        manager->CrossPromoImagesCachedEvent += [&] { cached = true; };
        ParamsAndIdArrive();
        // EXPECT is used because ASSERT needs a function that returns nothing, and this one
        // returns the host.
        EXPECT_TRUE(PumpUntil([&] { return cached; }));
        const auto made = world.GetResources().Load<Engine::ObjectTemplate>(
            "crosspromo/KVTCrossPromoResultScreenTray");
        EXPECT_TRUE(made);
        Engine::Object* built = world.Instantiate(*made, canvas);
        host = built->Find<KVTCrossPromoResultScreenTray>();
        host->SetupCrossPromoTray(false, {});
        TweenFrames(1, 0.016f);  // the trays' closing slides of Init
        return *host;
    }
    // Runs `n` tween frames of `dt` seconds each: 13 frames of 0.02 make 0.26 s. No real time
    // passes.
    void TweenFrames(int n, float dt) {
        for (int i = 0; i < n; ++i) tweens.DoUpdate(KVT::Common::KVTTimeVals(dt, dt));
    }
    int ShownButtons() const {
        int n = 0;
        // Each active button adds one. Only the button's own flag is read, so the count does not
        // depend on whether the tray around it is visible.
        for (const auto& b : host->crossPromoTray.Get()->crossPromoButtons)
            n += b.Get()->GetObject().IsActiveSelf();
        return n;
    }

    // The device answers and the tween manager are declared before the world, so they outlive the
    // objects in it that use them.
    FakeUI ui;
    UiFrameworkTest::TweenFixture tweenFixture;
    KVT::UI::KVTTweenManager& tweens = tweenFixture.manager;
    Engine::World world{AssetWorld()};
    Engine::Object* canvas = nullptr;
    // Owned by the world; null until Build() has run.
    KVTCrossPromoResultScreenTray* host = nullptr;
};

TEST_F(ResultsTray, APhoneBelowTheMinimumAspectRatioGetsNoTray) {
    // Changed before Build(), since the aspect ratio is judged when the tray is set up.
    ui.canvas = {2048, 3000};  // 1.46, below 1.75
    Build(3);
    EXPECT_FALSE(host->isTrayInstantiated);
    EXPECT_FALSE(host->IsResultScreenTrayReady());
    EXPECT_EQ(host->GetResultsTrayHeight(true), 0.0f);
    // With no tray made, attaching and opening must do nothing rather than fail, so screens can
    // call them without asking first.
    host->AttachCrossPromoTray();
    host->OpenCrossPromoTray(false);
    EXPECT_FALSE(host->TrayIsOpen());
    EXPECT_EQ(host->GetTrayOpenImpressionAnimationType(), "None");
}

TEST_F(ResultsTray, TheTrayTakesResultsTagsAndOpensOnlyWhileAttachedWithEveryReadyButton) {
    Build(3);
    auto* tray = host->crossPromoTray.Get();
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(tray->trayIsForResultsScreen);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    for (const auto& b : tray->crossPromoButtons)
        EXPECT_EQ(b.Get()->crossPromoTag.rfind("results-", 0), 0u) << b.Get()->crossPromoTag;
    EXPECT_FALSE(tray->GetObject().IsActiveSelf()) << "hidden after set-up";
    // Ready and visible are separate states: the tray has its promotions here but stays hidden
    // until it is opened.
    EXPECT_TRUE(host->IsResultScreenTrayReady());
    EXPECT_GT(host->GetResultsTrayHeight(false), 0.0f);

    // The tray is ready, so the missing attachment is the only reason for this call to have no
    // effect.
    host->OpenCrossPromoTray(false);
    EXPECT_FALSE(host->TrayIsOpen()) << "not attached";
    host->AttachCrossPromoTray();
    // Attaching moves the host behind all its siblings in its parent's child order.
    EXPECT_EQ(host->GetObject().SiblingIndex(), host->GetObject().Parent()->ChildCount() - 1);
    host->UpdateTrayOpenedPosition(Engine::Vector2{0, 40});
    host->OpenCrossPromoTray(false);
    // A single frame of 16 ms is enough here: the tray must already stand at its opened position
    // in the checks below.
    TweenFrames(1, 0.016f);
    EXPECT_TRUE(host->TrayIsOpen());
    EXPECT_TRUE(tray->GetObject().IsActiveSelf());
    // The template has five buttons, and the two without a promotion must not show as empty
    // places.
    EXPECT_EQ(ShownButtons(), 3) << "three promotions: the other two buttons stay hidden";
    EXPECT_FLOAT_EQ(tray->GetObject().GetTransform().LocalPosition().y, tray->openedPosition.y);
    // The panel with the pictures covers the tray where it opened.
    const auto placed = Engine::UI::RectTransform::Of(tray->GetObject())->GetWorldCorners();
    const auto panel =
        Engine::UI::RectTransform::Of(*tray->trayBackground.Get())->GetWorldCorners();
    // Compared corner by corner in world coordinates, so a wrong size, anchor or offset of the
    // panel shows up as well as a wrong position.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(panel[i].x, placed[i].x, 0.01f) << "corner " << i;
        EXPECT_NEAR(panel[i].y, placed[i].y, 0.01f) << "corner " << i;
    }
    const KVT::Platform::RecordingAnalyticsManager::Event* opened = nullptr;
    // Keeps the last matching event, and the pointer stays null if there was none.
    for (const auto& e : analytics.events)
        if (e.name == "CP_Results_Tray_Impression") opened = &e;
    ASSERT_NE(opened, nullptr);
    // This test sets no animation function, so the fixture's service answers "None".
    EXPECT_EQ(opened->parameters.at("cp_animation"), "None") << "no selector, no auto-scroll";
    EXPECT_EQ(host->GetTrayOpenImpressionAnimationType(), "None");

    // Detaching an open tray must also close and hide it, without a separate call to close.
    host->DetachCrossPromoTray();
    TweenFrames(1, 0.016f);
    EXPECT_FALSE(host->trayIsAttached);
    EXPECT_FALSE(host->TrayIsOpen());
    EXPECT_FALSE(tray->GetObject().IsActiveSelf());
    // Asking for visibility must not bring back a tray that is no longer attached.
    host->UpdateCrossPromoTrayVisibility(true);
    EXPECT_FALSE(tray->GetObject().IsActiveSelf()) << "detached: stays hidden";
}

// The animation an opening reports is the one it plays, even when the
// selector answers differently each time it is asked.
TEST_F(ResultsTray, TheOpeningReportsTheAnimationItPlays) {
    Build(3);
    // Links the manager's question for the analytics back to the host, so the reported name comes
    // from the host's own record of the opening.
    resultsTrayAnimation = [this] { return host->GetTrayOpenImpressionAnimationType(); };
    using Type = KVT::UI::KVTICrossPromoResultScreenTray::OpenAnimType;
    int asked = 0;
    // The answers alternate, starting with Bounce. Asked once per opening, they give Bounce and
    // then Scroll. If an opening asked once to play and again to report, the two would differ and
    // the check below would fail.
    host->SetTrayOpenAnimTypeSelector(
        [&asked] { return asked++ % 2 ? Type::Scroll : Type::Bounce; });
    auto* tray = host->crossPromoTray.Get();
    ASSERT_NE(tray, nullptr);
    host->AttachCrossPromoTray();
    for (int opening = 0; opening < 2; ++opening) {
        // Cleared for each round, so the second opening cannot pass on the first one's event.
        analytics.events.clear();
        host->OpenCrossPromoTray(false);
        TweenFrames(1, 0.016f);
        ASSERT_TRUE(host->TrayIsOpen());
        const KVT::Platform::RecordingAnalyticsManager::Event* opened = nullptr;
        for (const auto& e : analytics.events)
            if (e.name == "CP_Results_Tray_Impression") opened = &e;
        ASSERT_NE(opened, nullptr);
        // The input blocker is on only for the bouncing animation, which makes it a sign of what
        // really plays, independent of the reported name.
        const bool bouncing = tray->inputBlocker.Get()->IsActiveSelf();
        EXPECT_EQ(opened->parameters.at("cp_animation"), bouncing ? "Bounce" : "Scroll")
            << "opening " << opening;
        // Closed before the next round, so that the following call is a new opening.
        host->CloseCrossPromoTray(false);
        TweenFrames(1, 0.016f);
    }
}

// A button's pulse moves the image's rectangle remembered at Init: up by
// height 1, down to the drop depth below rest, up by height 2 and back, the
// four moves starting at delay, delay + up 1, + drop and + up 2.
TEST_F(ResultsTray, APulseRisesDropsRisesAndEndsAtRest) {
    Build(3);
    auto* button = host->crossPromoTray.Get()->crossPromoButtons.front().Get();
    ASSERT_NE(button, nullptr);
    auto* rect = button->buttonImageTransform.Get();
    ASSERT_NE(rect, nullptr);
    // Taken before the pulse starts; the later heights are measured from it.
    const float rest = rect->AnchoredPosition().y;
    KVT::UI::KVTTweenSequenceController sequence;
    button->AnimateButtonPulse(sequence, 10.0f, 5.0f, 4.0f, 0.2f, 0.15f, 0.1f, 0.1f,
                               KVT::UI::KVTTweenerBase::TweenEasing::Linear);
    const auto& added = sequence.activeTweeners();
    ASSERT_EQ(added.size(), 4u);
    // With a delay of 0.1, a first rise of 0.2, a drop of 0.1 and a second rise of 0.15, the moves
    // start at 0.1, 0.3, 0.4 and 0.55 s. The two rises are not added next to their following
    // moves, so the list is not in time order.
    const float starts[] = {0.1f, 0.4f, 0.3f, 0.55f};  // added as moves 1, 3, 2, 4
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(added[i]->delay, starts[i]) << i;
    sequence.StartSequence();
    // At 0.26 s the first rise has run 0.16 of its 0.2 s. Moving evenly to 10, it stands at about
    // 8, or 7 if a frame behind, both above the 5 that is checked.
    TweenFrames(13, 0.02f);  // 0.26 s: rising
    EXPECT_GT(rect->AnchoredPosition().y, rest + 5.0f);
    // Twenty frames make 0.4 s; one frame behind, 0.08 of the drop's 0.1 s is done, which is
    // already below rest.
    TweenFrames(7, 0.02f);  // 0.4 s (a frame behind): near the bottom of the drop
    EXPECT_LT(rect->AnchoredPosition().y, rest);
    // By now 1.2 s have passed, well after the last move began, and the image must be back exactly
    // where it started so that repeated pulses do not shift it.
    TweenFrames(40, 0.02f);
    EXPECT_FALSE(sequence.isPlaying());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, rest);
}

// A tray destroyed while it opens takes its open animation and its hold on
// the frame rate with it: nothing keeps running for an owner that is gone.
TEST_F(ResultsTray, DestroyingTheTrayEndsItsOpenAnimationAndFrameRateHold) {
    struct Limiter : KVT::Common::KVTIFrameRateLimiterBlockers {
        using KVTIFrameRateLimiterBlockers::AddFrameRateLimiterBlocker;
        // The form without an owner is ignored. Overriding it would hide the base class's other
        // overloads, which the using line above brings back.
        void AddFrameRateLimiterBlocker(std::function<bool()>) override {}
    } limiter;
    Build(3);
    auto* tray = host->crossPromoTray.Get();
    ASSERT_NE(tray, nullptr);
    host->SetTrayOpenAnimTypeSelector(
        [] { return KVT::UI::KVTICrossPromoResultScreenTray::OpenAnimType::Bounce; });
    host->AttachCrossPromoTray();
    host->OpenCrossPromoTray(false);
    TweenFrames(1, 0.016f);
    ASSERT_TRUE(host->TrayIsOpen());
    tray->OnScroll({0.0f, 0.0f});
    // The animation and the hold must both exist before the tray is destroyed; otherwise finding
    // neither afterwards would prove nothing.
    ASSERT_GT(tweens.RunningCount(), 0u) << "the buttons bounce";
    ASSERT_TRUE(limiter.HasFrameRateLimiterBlocker(tray));

    // Destroys the tray in the middle of the bounce, without closing or detaching it first. The
    // frame that follows gives the tween manager a chance to let go of tweens whose owner is gone.
    world.DestroyNow(tray->GetObject());
    TweenFrames(1, 0.016f);
    EXPECT_EQ(tweens.RunningCount(), 0u);
    EXPECT_FALSE(limiter.HasFrameRateLimiterBlocker(tray));
}

// Each results template's panel fills its tray, whose pivot is its bottom
// edge, so an opened tray shows all of its pictures and titles.
TEST_F(ResultsTray, EachTemplatesPanelFillsItsTray) {
    // The templates are instantiated directly, without a host, so each layout is checked whatever
    // device the test pretends to be.
    for (const char* path : {"crosspromo/results/KVTCrossPromoResultsTrayPhonePortrait",
                             "crosspromo/results/KVTCrossPromoResultsTrayPhoneLandscape",
                             "crosspromo/results/KVTCrossPromoResultsTrayTablet"}) {
        const auto made = world.GetResources().Load<Engine::ObjectTemplate>(path);
        ASSERT_TRUE(made) << path;
        Engine::Object* built = world.Instantiate(*made, canvas);
        const auto* tray = built->Find<KVTCrossPromoTrayScrollingResultsElement>();
        ASSERT_NE(tray, nullptr) << path;
        // The outer rectangle is the tray itself and the inner one its background panel; they must
        // agree in all corners within 0.01.
        const auto placed = Engine::UI::RectTransform::Of(*built)->GetWorldCorners();
        const auto panel =
            Engine::UI::RectTransform::Of(*tray->trayBackground.Get())->GetWorldCorners();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(panel[i].x, placed[i].x, 0.01f) << path << " corner " << i;
            EXPECT_NEAR(panel[i].y, placed[i].y, 0.01f) << path << " corner " << i;
        }
    }
}

// The bounce easing and the open-animation weights come from the host's
// template; weights of the wrong count or sum give no animation.
TEST_F(ResultsTray, TheHostReadsItsEasingAndWeightsFromItsTemplate) {
    using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
    // `fields` is a piece of JSON put into a host component. The weights stand in the order None,
    // Scroll, Bounce, so 100 in the last place must give Bounce whatever the seed.
    struct Case {
        const char* fields;
        Easing easing;
        ResultsTrayOpenAnimType seven;  // the choice for seed 7
    } cases[] = {
        {R"("buttonAnimEasing": 2, "animWeights": [0, 0, 100])", Easing::BackOut,
         ResultsTrayOpenAnimType::Bounce},
        {R"("buttonAnimEasing": 21, "animWeights": [0, 100, 0])", Easing::IOSEaseInOut,
         ResultsTrayOpenAnimType::Scroll},
        {R"("animWeights": [0, 100])", Easing::QuadOut, ResultsTrayOpenAnimType::None},
        {R"("animWeights": [0, 50, 50, 0])", Easing::QuadOut, ResultsTrayOpenAnimType::None},
    };
    // The last two cases both add up to 100 but have two and four entries, so the wrong count
    // alone must lead to None. They also leave out the easing, which then keeps its default,
    // QuadOut.
    for (const Case& c : cases) {
        // The host is built from text with nothing but its own component, so the values read can
        // come only from the fields given or from the defaults.
        const auto made = Engine::ObjectTemplate::FromText(
            std::string(R"({"objects": [{"name": "Host", "components": [{"type": "RectTransform"},
                {"type": "KVTCrossPromoResultScreenTray", )") +
                c.fields + "}]}]}",
            "host.json");
        ASSERT_TRUE(made) << c.fields;
        Engine::Object* built = world.Instantiate(*made, canvas);
        const auto* read = built->Find<KVTCrossPromoResultScreenTray>();
        EXPECT_EQ(read->buttonAnimEasing, c.easing) << c.fields;
        EXPECT_EQ(read->GetResultsTrayOpenAnimationType(7), c.seven) << c.fields;
    }
    const auto shipped = world.GetResources().Load<Engine::ObjectTemplate>(
        "crosspromo/KVTCrossPromoResultScreenTray");
    ASSERT_TRUE(shipped);
    const auto* host = world.Instantiate(*shipped, canvas)->Find<KVTCrossPromoResultScreenTray>();
    // Checks the shipped template too, since invalid weights there would only show up as trays
    // that open without an animation.
    EXPECT_TRUE(KVTCrossPromoResultScreenTray::AreAnimWeightsValid(host->animWeights));
}

TEST(ResultsTrayGate, EachOfTheFirstTenPositionsPassesOncePerOpening) {
    // The gate needs no world, tray or manager, so a bare host is enough.
    KVTCrossPromoResultScreenTray host;
    EXPECT_FALSE(host.AttemptTriggerPromoImpression(-1));
    // Positions 0 to 9 pass the first time and are refused the second, each on its own. Both ends
    // of the range are checked too: -1 and 10 are refused outright.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(host.AttemptTriggerPromoImpression(i)) << i;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(host.AttemptTriggerPromoImpression(i)) << i;
    EXPECT_FALSE(host.AttemptTriggerPromoImpression(10)) << "an eleventh button never reports";
}

TEST(ResultsTrayWeights, TheOpenAnimationIsAWeightedDrawOfValidWeights) {
    KVTCrossPromoResultScreenTray host;
    int none = 0, scroll = 0, bounce = 0;
    // The seed decides the draw, so the outcome is the same on each run. With weights of 50 and
    // 50, both animations must turn up somewhere among 200 seeds.
    for (int seed = 0; seed < 200; ++seed) {
        switch (host.GetResultsTrayOpenAnimationType(seed)) {
            case ResultsTrayOpenAnimType::None:
                ++none;
                break;
            case ResultsTrayOpenAnimType::Scroll:
                ++scroll;
                break;
            case ResultsTrayOpenAnimType::Bounce:
                ++bounce;
                break;
        }
    }
    EXPECT_EQ(none, 0) << "the default weights 0, 50, 50 never give None";
    EXPECT_GT(scroll, 0);
    EXPECT_GT(bounce, 0);
    // The right count but a sum of 90: the weights are refused, and no seed may give an animation,
    // rather than the shares being scaled up to 100.
    host.animWeights = {30, 30, 30};
    EXPECT_FALSE(KVTCrossPromoResultScreenTray::AreAnimWeightsValid(host.animWeights));
    for (int seed = 0; seed < 50; ++seed)
        EXPECT_EQ(host.GetResultsTrayOpenAnimationType(seed), ResultsTrayOpenAnimType::None);
    // These weights are valid and also give None, so None by itself does not mean that the weights
    // were refused.
    host.animWeights = {100, 0, 0};
    EXPECT_EQ(host.GetResultsTrayOpenAnimationType(7), ResultsTrayOpenAnimType::None);
    // A sum half a point short of 100 is still accepted, which leaves room for rounded weights,
    // and the whole draw goes to Bounce.
    host.animWeights = {0, 0, 99.5f};
    EXPECT_TRUE(KVTCrossPromoResultScreenTray::AreAnimWeightsValid(host.animWeights));
    EXPECT_EQ(host.GetResultsTrayOpenAnimationType(7), ResultsTrayOpenAnimType::Bounce);
}

}  // namespace
}  // namespace CrossPromoTest
