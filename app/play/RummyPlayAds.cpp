#include "app/play/RummyPlayAds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/RummyAppIdentity.h"
#include "app/TBXGameManager.h"
#include "app/config/AppSettingsFile.h"
#include "app/play/RummyPlayAdHooks.h"
#include "app/play/RummyPlayServiceHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/prefs/KVTFileIO.h"
#include "platform/system/KVTDesktopStableId.h"
#include "services/adcontrol/AdControl2ClientFactory.h"
#include "services/adcontrol/DesktopAdControl2Client.h"
#include "services/ads/KVTAdManager.h"
#include "services/ads/KVTAdsTypes.h"
#include "services/ads/KVTInternalAdsConfigs.h"
#include "services/ads/KVTInternalBannerAdDefinition.h"
#include "services/analytics/KVTAnalyticsManager.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"

namespace Rummy::App {

using namespace Quorvant::Engine::AdControl2;
using KVT::Common::KVTScreenOrientation;

namespace {

// The window's focus changes reach the ad manager: a focus gain after an
// offline start re-initialises the ads (or starts the poll that does).
class AdFocusHook : public Engine::Component {
public:
    void OnFocus(bool focused) override {
        if (auto* ads =
                dynamic_cast<KVT::Common::KVTAdManager*>(KVT::Common::KVTIAdManager::instance()))
            ads->OnApplicationFocus(focused);
    }
};

}  // namespace

// The full-screen ad with its countdown and the banner strip
// (assets/ads/DesktopAd.json), counted down by the frame's real step. It is
// drawn last, over the table, its HUD and every view, by an orthographic
// camera of its own on a layer that no other camera draws: in the table's
// perspective camera the panel and its texts, on one plane, could be sorted
// in either order and the texts were lost behind the panel.
class RummyPlayAds::DesktopAdView final : public IDesktopAdPresenter {
public:
    static constexpr int AD_LAYER = 30;

    DesktopAdView(Engine::World& world, const std::filesystem::path& document,
                  Engine::Camera& tableCamera) {
        Engine::Scene& scene = world.LoadScene(document, Engine::SceneLoadMode::Additive);
        root_ = scene.FindRoot("DesktopAd");
        if (root_ == nullptr) throw std::runtime_error(document.string() + " has no DesktopAd");
        Engine::Object& cameraObject = world.CreateObject("DesktopAdCamera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -20000});
        camera_ = &cameraObject.Add<Engine::Camera>();
        camera_->SetOrthographic(true);
        camera_->SetClearMode(Engine::CameraClear::Nothing);
        camera_->SetCullingMask(1u << AD_LAYER);
        camera_->SetDepth(tableCamera.Depth() + 100);
        FitCamera(world);
        tableCamera.SetCullingMask(tableCamera.CullingMask() & ~(1u << AD_LAYER));
        root_->SetLayer(AD_LAYER);
        if (auto* canvas = root_->Find<Engine::UI::Canvas>()) {
            canvas->SetWorldCamera(camera_);
            canvas->SetPlaneDistance(10);
        }
        fullScreen_ = root_->FindChild("FullScreen");
        banner_ = root_->FindChild("Banner");
        skip_ = root_->FindChild("FullScreen/SkipButton");
        if (!fullScreen_ || !banner_ || !skip_)
            throw std::runtime_error(document.string() + " is incomplete");
        title_ = root_->FindChild("FullScreen/Panel/Title")->Find<Engine::UI::Label>();
        network_ = root_->FindChild("FullScreen/Panel/Network")->Find<Engine::UI::Label>();
        countdown_ = root_->FindChild("FullScreen/Panel/Countdown")->Find<Engine::UI::Label>();
        if (auto* button = skip_->Find<Engine::UI::Button>())
            button->onClick.AddListener([this] { End(DesktopAdOutcome::Skipped); });
        root_->Add<Ticker>([this](float step) { Frame(step); });
        fullScreen_->SetActive(false);
        banner_->SetActive(false);
    }

    bool PresentAd(const DesktopAdRequest& request,
                   std::function<void(DesktopAdOutcome)> onEnd) override {
        if (onEnd_) return false;
        onEnd_ = std::move(onEnd);
        left_ = request.seconds;
        if (title_)
            title_->SetText(request.kind == DesktopAdKind::Interstitial ? "Advertisement"
                                                                        : "Video");
        if (network_) network_->SetText(request.network);
        skip_->SetActive(request.kind != DesktopAdKind::Interstitial);
        ShowCountdown();
        fullScreen_->SetActive(true);
        return true;
    }
    bool SkipButtonCentre(float& x, float& y) const {
        if (!onEnd_ || !skip_->IsActiveInHierarchy()) return false;
        const auto* rect = Engine::UI::RectTransform::Of(*skip_);
        if (rect == nullptr) return false;
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector2 centre = Engine::UI::RectTransformUtility::WorldToScreenPoint(
            camera_, (corners[0] + corners[2]) * 0.5f);
        x = centre.x;
        y = centre.y;
        return true;
    }
    void ShowBanner(QVBannerAdPosition) override { banner_->SetActive(true); }
    void HideBanner() override { banner_->SetActive(false); }
    void AtNextFrame(std::function<void()> action) override {
        nextFrame_.push_back(std::move(action));
    }

private:
    class Ticker : public Engine::Component {
    public:
        Ticker(std::function<void(float)> tick) : tick_(std::move(tick)) {}

    protected:
        void OnFrame() override;

    private:
        std::function<void(float)> tick_;
    };

    // The camera spans the screen, also after a resize or a turn.
    void FitCamera(const Engine::World& world) {
        camera_->SetOrthographicSize(static_cast<float>(world.GetScreen().Height()) / 2);
    }
    void Frame(float step) {
        FitCamera(root_->GetWorld());
        for (auto actions = std::exchange(nextFrame_, {}); auto& action : actions) action();
        if (!onEnd_) return;
        left_ -= step;
        if (left_ <= 0.0f)
            End(DesktopAdOutcome::Finished);
        else
            ShowCountdown();
    }
    void ShowCountdown() {
        if (countdown_)
            countdown_->SetText("Ends in " +
                                std::to_string(static_cast<int>(std::ceil(std::max(left_, 0.0f)))));
    }
    void End(DesktopAdOutcome outcome) {
        if (!onEnd_) return;
        fullScreen_->SetActive(false);
        auto onEnd = std::move(onEnd_);
        onEnd_ = nullptr;
        onEnd(outcome);
    }

    Engine::Object* root_ = nullptr;
    Engine::Camera* camera_ = nullptr;
    Engine::Object* fullScreen_ = nullptr;
    Engine::Object* banner_ = nullptr;
    Engine::Object* skip_ = nullptr;
    Engine::UI::Label* title_ = nullptr;
    Engine::UI::Label* network_ = nullptr;
    Engine::UI::Label* countdown_ = nullptr;
    std::function<void(DesktopAdOutcome)> onEnd_;
    std::vector<std::function<void()>> nextFrame_;
    float left_ = 0.0f;
};

void RummyPlayAds::DesktopAdView::Ticker::OnFrame() {
    if (tick_) tick_(GetWorld().Clock().RealStepF());
}

// The UI's banner requests, on the ad manager.
class RummyPlayAds::BannerService final : public KVT::UI::KVTIBannerAdService {
public:
    explicit BannerService(KVT::Common::KVTAdManager& ads) : ads_(ads) {}
    bool AreBannerAdsEnabled() override { return ads_.AreBannerAdsEnabled(); }
    void ShowBannerAd(int position) override {
        ads_.ShowBannerAd(static_cast<KVT::Common::KVTIAdManager::BannerAdPosition>(position));
    }
    void DismissBannerAd() override { ads_.DismissBannerAd(); }
    bool HasReceivedBannerAd() override { return ads_.hasReceivedBannerAd(); }

private:
    KVT::Common::KVTAdManager& ads_;
};

bool RummyPlayAds::SkipButtonCentre(float& x, float& y) const {
    return view_ && view_->SkipButtonCentre(x, y);
}

namespace {

// The first of the app's own banners (assets/ads/InternalBannerAds.json)
// whose picture loads from the house ads' image folder; none without one.
std::shared_ptr<const KVT::Common::KVTInternalBannerAdDefinition> FirstInternalBanner(
    Engine::Resources& resources, const std::filesystem::path& assets) {
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    std::string error;
    std::vector<std::string> warnings, missing;
    const auto configs = KVT::Common::KVTInternalAdsConfigs::Parse(
        read(assets / "ads" / "InternalAds.json"), error, warnings);
    auto banners = KVT::Common::ParseInternalBannerAdDefinitions(
        read(assets / "ads" / "InternalBannerAds.json"), error, warnings);
    if (!configs || !banners) {
        KVT::Common::KVTLogger::LogWarning("internal banners: " + error);
        return nullptr;
    }
    KVT::Common::LoadInternalBannerAdImages(*banners, resources, configs->internalAdsImageDirectory,
                                            missing);
    for (auto& banner : *banners)
        if (banner.image)
            return std::make_shared<const KVT::Common::KVTInternalBannerAdDefinition>(
                std::move(banner));
    return nullptr;
}

}  // namespace

void RummyPlayAds::AttachBanners(KVT::UI::KVTUIManagerBaseCore& ui) {
    if (!view_) return;
    banners_ = std::make_unique<BannerService>(*ads_);
    ui.bannerAdService = banners_.get();
    ui_ = &ui;
    // While the library has no banner, the toolbar's room shows one of the
    // app's own.
    if (auto* shell = dynamic_cast<KVT::UI::KVTUIManager*>(&ui))
        shell->playfieldInternalBannerAd = FirstInternalBanner(world_.GetResources(), assets_);
    // The toolbar lays its banner room out again when the library has a banner.
    if (auto* widgets = KVT::UI::KVTShellWidgetsHost::instance())
        widgets->onBannerAdReady = &ads_->onBannerAdReady;
}

RummyPlayAds::RummyPlayAds(Engine::World& world, KVT::Common::TBXGameManager& manager,
                           const std::filesystem::path& assets,
                           const std::filesystem::path& filesFolder, bool headless,
                           Engine::Camera& camera)
    : manager_(manager), world_(world), assets_(assets) {
    // Layouts may hold banner slots.
    KVT::Common::RegisterAdsTypes(world);
    auto setting = KVT::Platform::KVTAppConfiguration::Current().GetString(PARAMS_FILE_SETTING);
    std::filesystem::path paramsFile;
    if (setting && !setting->empty()) {
        paramsFile = filesFolder / std::filesystem::path(*setting);
        // A special file of the files folder (a link, a pipe, a device) in
        // its place is set aside with its line, and the ads run with their
        // defaults as for a missing file; a path beyond the folder is not
        // the app's to move.
        if (IsNameInsideFolder(*setting)) KVT::Platform::SetAsideUnlessRegular(paramsFile.string());
    } else if (!headless)
        paramsFile = assets / "ads" / "DesktopAdParams.json";
    if (!paramsFile.empty()) {
        try {
            view_ =
                std::make_unique<DesktopAdView>(world, assets / "ads" / "DesktopAd.json", camera);
        } catch (const std::exception& e) {
            KVT::Common::KVTLogger::LogError(std::string("desktop ads: ") + e.what());
        }
    }
    if (view_) {
        AdControl2ClientFactory::SetDesktopClientMaker(
            [paramsFile, view = view_.get(), &world](IAdControl2Listener* listener,
                                                     const std::string&) {
                return std::make_unique<DesktopAdControl2Client>(
                    listener, paramsFile.string(), view,
                    [&world] { return world.Clock().TimeSinceStart(); });
            });
    }
    // The desktop library's cross-app id: made at the first ask, kept in
    // the data folder.
    AdControl2ClientFactory::SetDesktopQVXGlobalID(
        [file = filesFolder / "qvx_global_id", id = std::string()]() mutable {
            if (id.empty()) id = KVT::Platform::ReadOrMakeDesktopStableId(file);
            return id;
        });
    // Connectivity is the system's reachability, which the network services
    // keep: an offline start waits for it before the ads start again.
    KVT::Common::KVTAdManagerServices services;
    services.isInternetAvailable = [] { return KVT::Common::KVTUtil::IsInternetAvailable(); };
    RummyPlayServiceHooks::AddDeviceOptions(services);
    services.isFreshInstall = [&manager] { return manager.isFreshInstall; };
    services.isAudioEnabled = [&manager] { return manager.baseSettings.isAudioEnabled; };
    // The desktop reaches the internet through its local network or not at all.
    // (reachability 2: the local network; 0: not reachable).
    services.connectionType = [] {
        return KVT::Analytics::KVTAnalyticsManager::GetConnectionType(
            KVT::Common::KVTUtil::IsInternetAvailable() ? 2 : 0);
    };
    services.userDataRightsDesignation = [] {
        return static_cast<KVT::Common::KVTAdManagerServices::UserDataRightsDesignation>(
            KVT::Common::KVTUserDataRightsFlags::currentUserDataRightsDesignation);
    };
    services.ccpaHasUserOptedOut = [] {
        return KVT::Common::KVTUserDataRightsFlags::CCPA_HasUserOptedOut();
    };
    AttachAdHooks(services, manager);
    if (view_) {
        services.rememberRestoreOrientation = [&manager] { manager.RememberRestoreOrientation(); };
        services.lockScreenOrientationAuto = [&manager] {
            manager.LockScreenOrientation(KVTScreenOrientation::Auto, false);
        };
        services.restoreScreenToSupportedOrientation = [&manager] {
            manager.RestoreScreenToSupportedOrientation(true);
        };
        // The ad loading overlay is the UI's loading indicator, shown at once.
        services.setAdLoadingOverlayActive = [loading =
                                                  std::make_shared<bool>(false)](bool active) {
            auto* ui = KVT::Common::KVTIUIManagerBase::instance();
            if (ui == nullptr || *loading == active) return;
            *loading = active;
            if (active)
                ui->StartLoading(0.0f, true, false, {});
            else
                ui->StopLoading();
        };
    } else {
        // Without the stand-in library no ad ever shows: there is nothing to
        // cover and no orientation to hold.
        services.setAdLoadingOverlayActive = [](bool) {};
    }
    ads_ = std::make_unique<KVT::Common::KVTAdManager>(std::move(services));
    ads_->applicationIdentifier = std::string(kPackageIdentifier);
    ads_->Start();
    manager.managers.Attach("KVTAdManager", *ads_);
    Engine::Object& focus = world.CreateObject("AdFocus");
    focus.Add<AdFocusHook>();
    focusHook_ = Engine::Handle<Engine::Object>(&focus);
}

RummyPlayAds::~RummyPlayAds() {
    if (ui_ && ui_->bannerAdService == banners_.get()) ui_->bannerAdService = nullptr;
    if (Engine::Object* focus = focusHook_.Get()) Engine::Destroy(*focus);
    manager_.managers.Detach("KVTAdManager");
    ads_.reset();
    AdControl2ClientFactory::SetDesktopClientMaker({});
    AdControl2ClientFactory::SetDesktopQVXGlobalID({});
}

}  // namespace Rummy::App
