// The playfield banner room on the shipped header and toolbar, through the
// widgets' host that the UI manager answers: a card game that supports
// playfield banners reserves the banner's height in the bar its layout names
// once the remote switch is on, and asks the ad library for its banner; with
// the switch off, or for a client that does not support them (this game),
// both rooms stay collapsed.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/ui/LayoutElement.h"
#include "events/objectives/KVTObjectivesTypes.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "services/ads/KVTBannerAd.h"
#include "ui/shell/cardgame/TBXUIManager.h"
#include "ui/shell/tests/ShellFixture.h"
#include "ui/shell/widgets/KVTShellWidgetFactory.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/header/KVTHeaderElements.h"
#include "ui/shell/widgets/rummy/RummyShellWidgetsTypes.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"
#include "ui/shell/widgets/toolbar/KVTToolbarElements.h"

namespace {

using namespace ShellTest;
using KVT::Common::KVTBannerAd;

class BannerGame : public TBX::UI::TBXUIManager {
public:
    BannerGame(Engine::World& world, KVTUIManagerServices services, bool supports)
        : TBXUIManager(world, std::move(services), nullptr), supports_(supports) {
        defs.LoadFromResources(world.GetResources());
    }
    const KVTLazyLoadingDefinitions& prefabDefs() const override { return defs; }
    void InitSupportedOrientations() override {}
    void OnMidGameScoreButtonPressed() override {}
    bool IsToolbarButtonsActive() const override { return true; }
    bool IsGameResultsShowing() const override { return false; }
    void ShowSettingsMenu() override {}
    bool clientAppSupportsPlayfieldBanners() const override { return supports_; }
    Rummy::UI::RummyLazyLoadingDefinitions defs;

private:
    bool supports_;
};

struct NoBannerYet : KVTIBannerAdService {
    int shown = 0;
    bool AreBannerAdsEnabled() override { return true; }
    void ShowBannerAd(int) override { ++shown; }
    void DismissBannerAd() override {}
    bool HasReceivedBannerAd() override { return false; }
};

// The banner service declares every operation without a default answer: a
// service that forgets whether a banner has arrived does not compile into a
// service at all, instead of reporting "no banner" for ever.
struct ForgetsTheArrival : KVTIBannerAdService {
    bool AreBannerAdsEnabled() override { return true; }
    void ShowBannerAd(int) override {}
    void DismissBannerAd() override {}
};
static_assert(std::is_abstract_v<ForgetsTheArrival>);

// A portrait phone whose header's or toolbar's layout carries the banner.
struct BannerRoom {
    ShellFixture fx{1080, 2340, false};
    KVT::Testing::RecordingAdManager ads;  // 50-unit banners
    NoBannerYet library;
    KVTShellWidgetsHost host;
    KVTShellWidgetFactory factory;
    std::unique_ptr<BannerGame> ui;
    KVTHeaderController* header = nullptr;
    KVTToolbarController* toolbar = nullptr;

    BannerRoom(bool clientSupports, bool remoteOn, bool inHeader) {
        Rummy::UI::RegisterRummyShellWidgetsTypes(fx.world);
        KVT::Objectives::RegisterObjectivesTypes(fx.world);
        KVTUIManagerServices s;
        s.isPlayfieldBannerAdFeatureSupported = [] { return true; };
        s.playfieldBannerAdEnabledByAdParams = [] { return true; };
        s.remoteBool = [remoteOn](std::string_view key, bool fallback) {
            return key == TBX::UI::TBXUIManager::KEY_FIREBASE_BANNERS_ALLOWED ? remoteOn : fallback;
        };
        ui = std::make_unique<BannerGame>(fx.world, std::move(s), clientSupports);
        ui->uiRoot = fx.canvasObject->Find<Engine::UI::RectTransform>();
        ui->uiRootCanvas.first = fx.canvasObject->Find<Engine::UI::Canvas>();
        ui->uiRootCanvas.second = fx.canvasObject->Find<Engine::UI::CanvasScaler>();
        ui->bannerAdService = &library;
        (inHeader ? ui->headerBannerAdConfig : ui->toolBarBannerAdConfig)
            .showBannerForPhonePortrait = true;
        ui->HandleScreenResize();
        ui->ConnectWidgetsHost(host);
        header = dynamic_cast<KVTHeaderController*>(
            factory.CreateHeader(ui->prefabDefs().Path("defaultHeaderPath"), *fx.canvasObject));
        toolbar = dynamic_cast<KVTToolbarController*>(
            factory.CreateToolbar(ui->prefabDefs().Path("defaultToolbarPath"), *fx.canvasObject));
        if (!header || !toolbar) return;
        header->Init(ui->currentLayout(), ui->supportedLayouts());
        header->HandleScreenSizeChanged(ui->currentLayout());
        toolbar->Init(ui->currentLayout(), ui->supportedLayouts());
        toolbar->HandleScreenSizeChanged(ui->currentLayout());
        ui->inGameHeader = host.inGameHeader = header;
        ui->toolBar = host.toolBar = toolbar;
        ui->LoadFirebaseRemoteCallback(true);
        ui->TryToShowPlayfieldBannerAd();
        Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
    }
};

// The room a bar's banner slot takes: none while the slot is off or
// collapsed; else the header's spacer height, the toolbar's strip height.
float Room(Engine::Object* slot, const Engine::UI::LayoutElement* spacer) {
    if (!slot || !slot->IsActiveInHierarchy() || slot->GetTransform().LocalScale().y == 0.0f)
        return 0.0f;
    if (spacer) return spacer->MinHeight();
    const auto* rect = Engine::UI::RectTransform::Of(*slot);
    return rect ? rect->Size().y : 0.0f;
}

TEST(CardGameBannerRoom, TheNamedBarReservesTheBannerOnlyForASupportingClientWithTheSwitchOn) {
    const struct {
        bool clientSupports, remoteOn, inHeader, reserved;
    } cases[] = {{true, true, true, true},   {true, true, false, true},
                 {true, false, true, false}, {true, false, false, false},
                 {false, true, true, false}, {false, true, false, false}};
    for (const auto& c : cases) {
        BannerRoom room(c.clientSupports, c.remoteOn, c.inHeader);
        ASSERT_TRUE(room.header && room.toolbar);
        const int banner =
            KVTBannerAd::GetUIAdjustedHeight(room.ui->GetUIRootCanvas()->ScaleFactor());
        ASSERT_GT(banner, 0);
        EXPECT_EQ(room.host.bannerUIAdjustedHeight(), static_cast<float>(banner));

        KVTHeaderElements& h = *room.header->currentlyDisplayedElement;
        const auto* headerBanner = h.bannerAd() ? h.bannerAd()->Find<KVTBannerAd>() : nullptr;
        ASSERT_NE(headerBanner, nullptr);
        KVTToolbarElements& t = *room.toolbar->currentlyDisplayedElement;
        const float headerRoom = Room(h.bannerAd(), headerBanner->spacer.Get());
        const float toolbarRoom = Room(t.bannerAd(), t.bannerAdLayoutElement.Get());
        const auto name = ::testing::Message() << "supports " << c.clientSupports << ", switch "
                                               << c.remoteOn << ", header " << c.inHeader;
        // The header's spacer takes the banner's height; the toolbar's strip
        // has its own.
        EXPECT_EQ(headerRoom, c.reserved && c.inHeader ? static_cast<float>(banner) : 0.0f) << name;
        EXPECT_EQ(toolbarRoom > 0.0f, c.reserved && !c.inHeader) << name;
        EXPECT_EQ(room.library.shown, c.reserved ? 1 : 0) << name;
    }
}

}  // namespace
