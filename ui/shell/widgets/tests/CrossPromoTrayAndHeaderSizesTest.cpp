// The toolbar's cross-promotion tray (built once, toggled with its event
// and sounds, forced closed quietly when already closed, its area blocking
// only while open) and the header's sizes and banner space.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"
#include "ui/shell/widgets/toolbar/KVTICrossPromoTray.h"

namespace ShellWidgetsTest {
namespace {

// A tray with no animation: its open flag changes within the call, so a test can read the outcome
// on the next line. It also keeps what the toolbar hands over, the close callback and the open
// position, for the tests to use.
class FakeTray : public KVTICrossPromoTray {
public:
    static void DescribeFields(Engine::FieldTable<FakeTray>&) {}
    void Init(std::function<void()> close) override { closeAction = std::move(close); }
    void DoUpdate(float) override {}
    // The float argument is ignored and the state flips at once.
    void ToggleCrossPromoTray(float) override { open = !open; }
    void ForceCrossPromoTrayClosed() override { open = false; }
    bool IsTrayOpen() const override { return open; }
    bool IsTrayClosed() const override { return !open; }
    bool IsCrossPromoTrayReady() const override { return true; }
    void SetTrayOpenPosition(Engine::Vector2 p) override { openPosition = p; }
    // The whole tray object is the blocking area, so a point at its centre is certain to lie
    // inside.
    Engine::UI::RectTransform* blockingRect() const override {
        return Engine::UI::RectTransform::Of(GetObject());
    }
    // A fixed size that the measuring tests look for; it shows that the answer came from a tray
    // and not from a default.
    Engine::Vector2 GetTrayImageIconSize() const override { return {120, 80}; }
    bool open = false;
    std::function<void()> closeAction;
    Engine::Vector2 openPosition;
};

// A shell with a toolbar whose layouts all use the FakeTray template, plus a record of the sounds
// played and the toggle events raised. No tray exists until a test sets one up.
struct TrayFixture : ShellFixture {
    KVTToolbarController* toolbar = nullptr;
    std::vector<std::string> sounds;
    std::vector<bool> toggled;
    TrayFixture() {
        // The template text below names its component by this string, so the type is registered
        // before a tray is built from it.
        world.Registry().Register<FakeTray>("FakeTray");
        toolbar = MakeToolbar();
        // Hooked up after the toolbar is made, so sounds from building it would not enter the
        // record.
        widgetsHost.playAudioHook = [this](std::string_view s) { sounds.emplace_back(s); };
        const auto tray = Engine::ObjectTemplate::FromText(
            R"({"objects":[{"name":"Tray","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"sizeDelta":[0,600],"pivot":[0.5,0]},{"type":"FakeTray"}]}]})",
            "tray.json");
        // Every layout gets the template, since set-up and toggling are not limited to the layout
        // on display.
        for (auto* e : toolbar->GetInstancedLayouts()) e->crossPromoTrayPrefab = tray;
        // The flag is the state before the toggle: opening records false and closing records true.
        toolbar->onCrossPromoTrayToggled.Subscribe(
            [this](bool wasOpen) { toggled.push_back(wasOpen); });
    }
    // Null until a tray is set up. The cast holds because the fixture gives each layout a template
    // with a FakeTray.
    FakeTray* Tray() { return static_cast<FakeTray*>(toolbar->currentlyDisplayedElement->tray()); }
};

// Follows one tray through set-up, a repeated set-up, open, close, a forced close and a close from
// the tray's own callback. The two records are compared whole, so an extra event or sound fails as
// surely as a missing one.
TEST(CrossPromoTray, BuiltOnceToggledWithItsEventAndQuietWhenAlreadyClosed) {
    TrayFixture fx;
    fx.toolbar->SetupCrossPromoTray(false);
    FakeTray* tray = fx.Tray();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->GetObject().SiblingIndex(), 0u) << "drawn beneath the buttons";
    fx.toolbar->SetupCrossPromoTray(true);
    EXPECT_EQ(fx.Tray(), tray) << "a second set-up keeps the first tray";
    fx.toolbar->ToggleCrossPromoTray();
    EXPECT_TRUE(fx.toolbar->IsCrossPromoTrayOpen());
    fx.toolbar->ToggleCrossPromoTray();
    EXPECT_EQ(fx.toggled, (std::vector<bool>{false, true}));
    EXPECT_EQ(fx.sounds, (std::vector<std::string>{"windowInSound", "windowOutSound"}));
    // The tray is closed at this point, so the count has to stay at the two toggles made above.
    fx.toolbar->ForceAllCrossPromoTraysClosed();
    EXPECT_EQ(fx.toggled.size(), 2u) << "closed already: nothing raised";
    fx.toolbar->ToggleCrossPromoTray();
    // Runs the callback the toolbar passed to Init, as a tray would when it wants to be closed.
    // The last event is then true, because the tray was open before it.
    tray->closeAction();
    EXPECT_FALSE(fx.toolbar->IsCrossPromoTrayOpen());
    EXPECT_EQ(fx.toggled.back(), true);
}

// The cross-promotion manager: told before a tray opens, and its ready
// creatives badge More Games on every ready tray while it asks for a badge.
struct FakeCrossPromo : KVT::Common::KVTICrossPromoManager {
    bool badge = false;
    // One entry for each OnTrayWillOpen call, holding its argument, so the length counts the
    // calls.
    std::vector<bool> willOpen;
    bool DisplayGetXPromotionForDate(KVT::System::DateTime) override { return false; }
    bool ShouldBadgeCrossPromoTray() const override { return badge; }
    void ClearCrossPromoBadge() override {}
    bool IsCpxBurstEnabled() const override { return false; }
    void OnTrayWillOpen(bool forResults) override { willOpen.push_back(forResults); }
    bool IsCrossPromoAdReady(const std::string&) const override { return false; }
    void CrossPromoSpotImpression(const std::string&) override {}
    void ReloadCrossPromoAd(const std::string&) override {}
    float resultsScreenTrayMinAspectRatioPhone() const override { return 1.75f; }
    bool useAlternateResultScreenUIForCrossPromoTray() const override { return false; }
    void TryPopulateAndSendHardcodedQVXLink(const std::string&) override {}
};

// Covers both directions between toolbar and manager: the manager's ready event reaches the More
// Games badge, and the toolbar's opening reaches the manager.
TEST(CrossPromoTray, TheManagerHearsOfOpeningsAndItsReadyCreativesBadgeMoreGames) {
    // Declared before the fixture, so the manager exists when the toolbar is made and is destroyed
    // after it.
    FakeCrossPromo promo;
    TrayFixture fx;
    fx.toolbar->SetupCrossPromoTray(false);
    // Looks the badge up afresh on each call, because it is absent at first and appears only after
    // the second trigger.
    auto more = [&] {
        return fx.toolbar->currentlyDisplayedElement->badgeOf(KVTToolbarButtons::MoreGames);
    };
    promo.CrossPromoAdReady.Trigger("creatives");
    EXPECT_EQ(more(), nullptr) << "the manager asks for no badge";
    promo.badge = true;
    promo.CrossPromoAdReady.Trigger("creatives");
    EXPECT_NE(more(), nullptr);

    // Told for each layout's tray before it opens, not when it closes.
    fx.toolbar->ToggleCrossPromoTray();
    fx.toolbar->ToggleCrossPromoTray();
    // With two layouts this expects {false, false}. A call made on closing would lengthen the
    // record, and one made for results would put true in it.
    EXPECT_EQ(promo.willOpen, std::vector<bool>(fx.toolbar->GetInstancedLayouts().size(), false));
}

// The size has to be available with no tray set up, and asking for it must leave nothing behind in
// the world.
TEST(CrossPromoTray, ImageSizeIsMeasuredFromTheTrayTemplateBeforeAnyTrayIsBuilt) {
    TrayFixture fx;
    EXPECT_EQ(fx.toolbar->GetCrossPromoTrayImageSize(KVTLayout::LayoutDevices::Phone),
              (Engine::Vector2{120, 80}));
    EXPECT_EQ(fx.Tray(), nullptr) << "measuring builds no tray of the toolbar";
    EXPECT_EQ(fx.world.FindComponent<FakeTray>(true), nullptr) << "the measured copy is gone";
}

// Tests one screen point with the tray closed and then open, so the open state alone accounts for
// the change in blocking.
TEST(CrossPromoTray, BlocksOnlyWhileOpenAndOpensAboveTheBar) {
    TrayFixture fx;
    fx.toolbar->SetupCrossPromoTray(false);
    FakeTray* tray = fx.Tray();
    ASSERT_NE(tray, nullptr);
    fx.Steps(2);
    fx.toolbar->UpdateCrossPromoTrayOpenedPosition();
    // The expected height is the bar's own plus a gap of 20, to within half a unit.
    EXPECT_NEAR(tray->openPosition.y, fx.toolbar->currentlyDisplayedElement->GetBarHeight() + 20.0f,
                0.5f);
    // Brings the canvases up to date before the corners are read, so the point matches the current
    // layout.
    Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
    const auto corners = Engine::UI::RectTransform::Of(tray->GetObject())->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the tray.
    const Engine::Vector2 inside = Engine::UI::RectTransformUtility::WorldToScreenPoint(
        fx.camera, (corners[0] + corners[2]) * 0.5f);
    EXPECT_FALSE(fx.toolbar->BlocksScreenPoint(inside, fx.camera));
    fx.toolbar->ToggleCrossPromoTray();
    EXPECT_TRUE(fx.toolbar->BlocksScreenPoint(inside, fx.camera));
    EXPECT_EQ(fx.toolbar->GetCrossPromoTrayImageSize(KVTLayout::LayoutDevices::Phone),
              (Engine::Vector2{120, 80}));
    // The answer depends on the device asked about: in this fixture Phone gets the tray's size and
    // Tablet gets zero.
    EXPECT_EQ(fx.toolbar->GetCrossPromoTrayImageSize(KVTLayout::LayoutDevices::Tablet),
              (Engine::Vector2{0, 0}));
}

TEST(HeaderSizes, TopPanelCountsTheInsetAndTheBannerSpaceOnlyWhenActive) {
    ShellFixture fx;
    // A static value that outlives the fixture, so the test has to set it back to 0 for those that
    // follow.
    KVTUIManagerBaseCore::safeAreaTopOffset = 100.0f;
    KVTHeaderController* header = fx.MakeHeader();
    ASSERT_NE(header, nullptr);
    // Taken while the banner slot is inactive, as the baseline that the height with the slot
    // active must exceed.
    const float height = header->GetHeight();
    EXPECT_GT(height, 0.0f);
    EXPECT_NEAR(header->GetTopPanelSize(), height + 100.0f, 0.01f);
    KVTHeaderElements& e = *header->currentlyDisplayedElement;
    EXPECT_FLOAT_EQ(e.GetBannerAdSpaceHeight(), 0.0f) << "slot inactive";
    header->ToggleBannerAdGameObject(true);
    EXPECT_TRUE(header->IsBannerAdGameObjectActive());
    EXPECT_GT(e.GetBannerAdSpaceHeight(), 0.0f);
    EXPECT_GT(header->GetHeight(), height);
    header->ToggleBannerAdGameObject(false);
    KVTUIManagerBaseCore::safeAreaTopOffset = 0.0f;
    // A floating header never asks for a banner, even with header banners on.
    fx.widgetsHost.headerPlayfieldBannerAdEnabled = [] { return true; };
    EXPECT_TRUE(header->ShouldShowBannerAd());
    // Only the configuration changes between the two checks, with the host still allowing banners,
    // so it alone turns the answer to false.
    e._configuration = KVTHeaderElements::Configuration::Floating;
    EXPECT_FALSE(header->ShouldShowBannerAd());
    int raised = 0;
    header->onFloatingButtonRepositioned.Subscribe([&] { ++raised; });
    e._configuration = KVTHeaderElements::Configuration::TopBar;
    header->SetFloatingButtonPosition({0, 0, 0}, 4);
    EXPECT_EQ(raised, 1) << "a TopBar element still raises the event";
}

// Makes the same animated call twice, first with the screen settled and then with a size change
// pending. The completion tells the two apart: it comes after some frames in the first case and
// within the call in the second.
TEST(HeaderPanels, AToggleWhileTheScreenSizeChangeIsPendingMovesAtOnce) {
    ShellFixture fx;
    KVTHeaderController* header = fx.MakeHeader();
    ASSERT_NE(header, nullptr);
    KVTHeaderElements& e = *header->currentlyDisplayedElement;
    // A slide waits for its frames while nothing is pending.
    fx.ui->DoUpdate({0, 0});
    fx.ui->DoUpdate({0, 0});
    // Has to hold before the first slide, or that slide could finish at once and the check for
    // waiting would mean nothing.
    ASSERT_FALSE(fx.ui->needsToTriggerSizeChange());
    bool hidden = false;
    e.SetHeaderVisibility(false, true, [&] { hidden = true; });
    EXPECT_FALSE(hidden);
    // 30 frames of 0.05 s make 1.5 s, which has to be enough for the slide to end and run its
    // completion.
    fx.Frames(30, 0.05f);
    ASSERT_TRUE(hidden);
    // The screen turned and the UI manager has not applied it yet: the header
    // goes where it belongs at once.
    fx.world.GetScreen().SetSize(1920, 1080);
    fx.ui->DoUpdate({0, 0});
    // Confirms that the update has noticed the new size but not yet applied it, which is the state
    // the last call needs.
    ASSERT_TRUE(fx.ui->needsToTriggerSizeChange());
    bool shown = false;
    e.SetHeaderVisibility(true, true, [&] { shown = true; });
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace ShellWidgetsTest

namespace ShellWidgetsTest {
namespace {}  // namespace
}  // namespace ShellWidgetsTest
