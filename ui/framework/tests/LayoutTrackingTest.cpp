// Layout tracking: the current layout, canvas scaling, safe-area offsets, the
// drag threshold and the size-changed event one update after a change.
#include <gtest/gtest.h>

#include "foundations/engine_bound/KVTIMiniGameManager.h"
#include "ui/framework/tests/ViewStackTestSupport.h"

namespace UiFrameworkTest {
namespace {

using L = KVTLayout;

// Changes the size, density, safe area or platform of a simulated screen and checks what the UI
// manager derives from it. Most tests build a stack fixture, alter the screen and call the
// manager's update by hand, because that is where a change is noticed. The layout, the safe-area
// offsets and the tablet answer are static and so shared between managers. The last test needs no
// screen and checks layout matching by itself.
TEST(LayoutTracking, AspectRatioAndOrientationOfTheScreen) {
    struct Case {
        int w, h;
        L::LayoutOrientations orientation;
        L::LayoutAspectRatios aspect;
    };
    // The cases close in on the limit between the two ratios: 2668/2000 = 1.334 still counts as
    // four to three, while 2670/2000 = 1.335 does not. A square screen counts as landscape.
    for (const Case c :
         {Case{1536, 2048, L::LayoutOrientations::Portrait, L::LayoutAspectRatios::FourThree},
          Case{1080, 1920, L::LayoutOrientations::Portrait, L::LayoutAspectRatios::SixteenNine},
          Case{2668, 2000, L::LayoutOrientations::Landscape, L::LayoutAspectRatios::FourThree},
          Case{2670, 2000, L::LayoutOrientations::Landscape, L::LayoutAspectRatios::SixteenNine},
          Case{2048, 1535, L::LayoutOrientations::Landscape, L::LayoutAspectRatios::FourThree},
          Case{1000, 1000, L::LayoutOrientations::Landscape, L::LayoutAspectRatios::FourThree}}) {
        StackFixture fx(c.w, c.h);
        const KVTLayout& layout = KVTUIManagerBaseCore::currentLayout();
        EXPECT_EQ(layout.orientation, c.orientation) << c.w << "x" << c.h;
        EXPECT_EQ(layout.aspectRatio, c.aspect) << c.w << "x" << c.h;
        EXPECT_EQ(layout.platform, L::LayoutPlatforms::Android);
        EXPECT_EQ(layout.device, L::LayoutDevices::Phone);  // the desktop reports no Android
    }
}

TEST(LayoutTracking, TabletTestRunsOnAndroidWithTheScreenDiagonal) {
    Engine::World world{WorldSettingsForTests()};
    world.GetScreen().SetPlatform("Android");
    world.GetScreen().SetSize(1536, 2048);
    // The diagonal of 1536 by 2048 is 2560 pixels, and 2560/240 gives the inches. Platform, size
    // and density must be in place before the first update, which decides the device.
    world.GetScreen().SetDpi(240);  // 10.7 inches
    KVT::Common::KVTEngineContext::SetWorld(&world);
    KVTUIManagerBaseCore::ResetTabletCheck();
    TestUIManager ui(world);
    ui.DoFirstUpdate();
    EXPECT_EQ(KVTUIManagerBaseCore::currentLayout().device, L::LayoutDevices::Tablet);
    EXPECT_EQ(ui.GetCurrentDeviceAndOrientationString(), "padPortrait");
    KVT::Common::KVTEngineContext::SetWorld(nullptr);
    // The tablet answer outlives this manager, so it is cleared again; otherwise a later test
    // could start out as a tablet.
    KVTUIManagerBaseCore::ResetTabletCheck();
}

TEST(LayoutTracking, RotationRescalesAtOnceAndRaisesTheEventOnTheNextUpdate) {
    StackFixture fx(1080, 1920);
    auto* scaler = fx.ui->uiRootCanvas.second.Get();
    // The short side of the reference is 2048 in both orientations. A match of 0 scales by width
    // and 1 by height, so it is the short side that decides the scale.
    EXPECT_EQ(scaler->ReferenceResolution(), Engine::Vector2(2048, 2732));
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.0f);
    fx.ui->DoUpdate({0.016f, 0.016f});  // the event of the start-up resize
    int raised = 0;
    fx.ui->DelHandleScreenSizeChanged += [&] { ++raised; };
    fx.world.GetScreen().SetSize(1920, 1080);
    fx.ui->DoUpdate({0.016f, 0.016f});
    EXPECT_EQ(scaler->ReferenceResolution(), Engine::Vector2(2732, 2048));
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
    EXPECT_EQ(KVTUIManagerBaseCore::currentLayout().orientation, L::LayoutOrientations::Landscape);
    // The layout and the scaler are already new here, but listeners are told one update later,
    // when they can read the settled values.
    EXPECT_EQ(raised, 0);
    fx.ui->DoUpdate({0.016f, 0.016f});
    EXPECT_EQ(raised, 1);
    fx.ui->DoUpdate({0.016f, 0.016f});
    EXPECT_EQ(raised, 1);

    // A safe-area change alone is a change too.
    fx.world.GetScreen().SetSafeArea(Engine::Rect(0, 0, 1920, 1000));
    // The first update notices the change and the second raises the event, so two calls add
    // exactly one to the count.
    fx.ui->DoUpdate({0.016f, 0.016f});
    fx.ui->DoUpdate({0.016f, 0.016f});
    EXPECT_EQ(raised, 2);
}

// A rotation rescales the canvases and then lets a mini-game follow.
TEST(LayoutTracking, TheMiniGameFollowsEveryCanvasRescale) {
    // Nothing here hands this object to the manager: constructing it is enough for the manager to
    // reach it. Starting the fixture may already rescale, hence the comparison with a count taken
    // afterwards.
    struct MiniGame : KVT::Common::KVTIMiniGameManager {
        bool IsMiniGameActive() const override { return false; }
        void OnTouchStarted(Engine::Vector3) override {}
        void OnTouchEnded(Engine::Vector3) override {}
        void UpdateCanvasScalers() override { ++updates; }
        int updates = 0;
    } miniGame;
    StackFixture fx(1080, 1920);
    const int before = miniGame.updates;
    fx.world.GetScreen().SetSize(1920, 1080);
    fx.ui->DoUpdate({0.016f, 0.016f});
    EXPECT_EQ(miniGame.updates, before + 1);
}

TEST(LayoutTracking, SafeAreaOffsetsInCanvasUnits) {
    StackFixture fx(1080, 2400);
    fx.world.GetScreen().SetSafeArea(Engine::Rect(0, 0, 1080, 2300));
    fx.ui->DoUpdate({0, 0});
    const Engine::Vector2 canvas = fx.ui->GetCanvasSize();
    EXPECT_FLOAT_EQ(canvas.x, 2048.0f);
    // The width of 1080 maps to 2048 units, so the height becomes 2400 * 2048 / 1080 = 4551.11.
    EXPECT_NEAR(canvas.y, 4551.111f, 1e-2f);
    // The safe area starts at the bottom and ends 100 pixels short of the top. That strip is
    // 100/2400 of the canvas height, about 189.6 units.
    EXPECT_NEAR(KVTUIManagerBaseCore::safeAreaTopOffset, 4551.111f * 100 / 2400, 1e-2f);
    EXPECT_FLOAT_EQ(KVTUIManagerBaseCore::safeAreaBottomOffset, 0.0f);
}

TEST(LayoutTracking, DragThresholdFollowsTheDensityRoundingHalvesToEven) {
    struct Case {
        float dpi;
        int base, expected;
    };
    // The base is scaled by dpi/240. At 120 dpi, 5 gives 2.5 and becomes 2, 7 gives 3.5 and
    // becomes 4, and 1 gives 0.5, which would round to 0 but is held at the minimum of 1.
    for (const Case c :
         {Case{480, 5, 10}, Case{240, 5, 5}, Case{120, 1, 1}, Case{120, 5, 2}, Case{120, 7, 4}}) {
        StackFixture fx(1080, 1920);
        fx.world.GetScreen().SetDpi(c.dpi);
        fx.ui->defaultDragThreshold = c.base;
        // One more pixel of height counts as a size change, which makes the next update work out
        // the threshold from the new density and base.
        fx.world.GetScreen().SetSize(1080, 1921);
        fx.ui->DoUpdate({0, 0});
        EXPECT_EQ(fx.ui->eventSystem->DragThreshold(), c.expected) << c.dpi << " " << c.base;
    }
}

TEST(LayoutTracking, CanvasPositionsOfTheAnchors) {
    StackFixture fx(1536, 2048);  // canvas 2048 x 2730.67
    const Engine::Vector2 size = fx.ui->GetCanvasSize();
    const Engine::Vector2 gap(10, 20);
    // The gap pushes outwards from an edge, so the centre ignores it and the bottom uses only its
    // vertical part.
    EXPECT_EQ(fx.ui->GetCanvasPosition(KVTAnchor::Center, gap), Engine::Vector2(0, 0));
    EXPECT_EQ(fx.ui->GetCanvasPosition(KVTAnchor::Bottom, gap),
              Engine::Vector2(0, -size.y / 2 - 20));
    // When opposite sides are both set, left wins over right: x is -1024 - 10 = -1034, and not a
    // middle value.
    const auto both = static_cast<KVTAnchor>(static_cast<int>(KVTAnchor::Left) |
                                             static_cast<int>(KVTAnchor::Right) |
                                             static_cast<int>(KVTAnchor::Top));
    EXPECT_EQ(fx.ui->GetCanvasPosition(both, gap),
              Engine::Vector2(-size.x / 2 - 10, size.y / 2 + 20));
}

TEST(LayoutDescriptor, FlagMatching) {
    const KVTLayout any;
    const KVTLayout phonePortrait(L::LayoutDevices::Phone, L::LayoutOrientations::Portrait,
                                  L::LayoutAspectRatios::SixteenNine, L::LayoutPlatforms::Android);
    KVTLayout both = phonePortrait;
    both.device = static_cast<L::LayoutDevices>(3);
    KVTLayout tablet = phonePortrait;
    tablet.device = L::LayoutDevices::Tablet;
    // The first argument says what is accepted and the second is the layout at hand. A default
    // layout accepts any, one shared flag per field is enough, and a null layout never matches.
    EXPECT_TRUE(KVTLayout::IsMatch(&any, &phonePortrait));
    EXPECT_TRUE(KVTLayout::IsMatch(&both, &tablet));
    EXPECT_FALSE(KVTLayout::IsMatch(&phonePortrait, &tablet));
    EXPECT_FALSE(KVTLayout::IsMatch(&phonePortrait, nullptr));
}

}  // namespace
}  // namespace UiFrameworkTest
