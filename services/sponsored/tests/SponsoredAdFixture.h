/*
 * Builds the surroundings a sponsored-ad manager needs and lets a test steer them. The constructor
 * sets the process-wide state (time zone, clock source, URL opener) and the destructor puts it
 * back, so tests don't affect one another. A test changes plain members such as now and country,
 * calls Make for a loaded manager, and then reads what the fakes recorded. The service functions
 * and the clock read those members at each call, so a change takes effect without building a new
 * manager.
 */
#pragma once
// The sponsored-ad manager over the real Rummy UI manager and screen
// templates: a customization host with a small catalogue (which the
// campaign rewards unlock and lock), recording ads, analytics, URL opener
// and cross-promotion links, a driven app clock in UTC and a save store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "game/base/services/KVTUserSettings.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "meta/rewards/KVTVisualCustomizationUnlockableRewards.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"
#include "services/sponsored/KVTHouseAdController.h"
#include "services/sponsored/KVTSponsoredAdController.h"
#include "services/sponsored/KVTSponsoredAdManager.h"
#include "services/sponsored/KVTSponsoredAdTypes.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/shell/tests/ShellFixture.h"

namespace SponsoredTest {

using namespace KVT::SponsoredAd;
using KVT::Common::KVTBackgroundDefinition;
using KVT::Common::KVTCardBackDefinition;
using KVT::Common::KVTCardFaceDefinition;
using KVT::System::DateTime;
namespace fs = std::filesystem;

// Works for the background, card face and card back definitions alike, as it needs only _uniqueId
// and name.
template <typename D>
std::shared_ptr<D> Def(int id, const char* name) {
    auto d = std::make_shared<D>();
    d->_uniqueId = id;
    d->name = name;
    return d;
}

// The table's look as the previewer applies it.
struct FakeHost : KVT::UI::KVTICustomizationHost {
    std::shared_ptr<KVT::Common::KVTCustomizationOptions> options;
    KVT::UI::KVTCustomizationChoice current;
    KVT::Common::KVTUserSettings settings;
    // The applied looks in order, such as "bg sponsor felt" or "cards classic / sponsor back".
    std::vector<std::string> calls;
    explicit FakeHost(const fs::path& folder)
        : options(std::make_shared<KVT::Common::KVTCustomizationOptions>(folder)) {
        // Id 0 is the starting look of each kind. Ids 5 and 3 are the ones MarchCampaign rewards,
        // so they have to match the campaign asset.
        options->backgrounds = {Def<KVTBackgroundDefinition>(0, "green"),
                                Def<KVTBackgroundDefinition>(5, "sponsor felt")};
        options->cardFaces = {Def<KVTCardFaceDefinition>(0, "classic")};
        options->cardBacks = {Def<KVTCardBackDefinition>(0, "red"),
                              Def<KVTCardBackDefinition>(3, "sponsor back")};
        options->LoadRuntimeDefinitions();
        current = {options->GetBackgroundForIdOrDefault(0), options->GetCardFaceForIdOrDefault(0),
                   options->GetCardBackForIdOrDefault(0)};
    }
    std::shared_ptr<const KVT::Common::KVTCustomizationOptions> CustomizationOptions()
        const override {
        return options;
    }
    KVT::UI::KVTCustomizationChoice CurrentCustomization() const override { return current; }
    // The fake keeps no separate saved look, so whatever was applied last also counts as saved.
    KVT::UI::KVTCustomizationChoice LastSavedCustomization() const override { return current; }
    KVT::Common::KVTUserSettings* UserSettings() override { return &settings; }
    void LockScreenToCurrentOrientation() override {}
    void LockScreenToOrientation(bool) override {}
    void RestoreSupportedScreenOrientation() override {}
    std::string AppTitle() const override { return "Rummy"; }
    std::optional<EventObjective> HolidayEventObjective() const override { return std::nullopt; }
    std::optional<EventObjective> WeeklyEventObjective() const override { return std::nullopt; }
    void CacheCurrentCustomizationOptions() override {}
    void ChangeBackground(std::shared_ptr<KVTBackgroundDefinition> b) override {
        // The name is read before the move, which leaves b empty. A null definition would crash
        // here.
        calls.push_back("bg " + b->name);
        current.background = std::move(b);
    }
    void ChangeCardVisuals(std::shared_ptr<KVTCardFaceDefinition> f,
                           std::shared_ptr<KVTCardBackDefinition> b, bool) override {
        // Face and back arrive together and make one entry, even if only one of them differs from
        // before.
        calls.push_back("cards " + f->name + " / " + b->name);
        current.cardFace = std::move(f);
        current.cardBack = std::move(b);
    }
    void SavePreferencesNow() override {}
    void ReportAnalyticsForVisuals() override {}
    void UpdateLayout() override {}
};

// The links the house ads send through the cross-promotion.
struct SentLinks : KVT::Common::KVTICrossPromoManager {
    std::vector<std::string> sent;
    void TryPopulateAndSendHardcodedQVXLink(const std::string& url) override {
        // Keeps the link instead of sending it, so a test can check the links and their order.
        sent.push_back(url);
    }
    bool DisplayGetXPromotionForDate(KVT::System::DateTime) override { return false; }
    bool IsCpxBurstEnabled() const override { return false; }
    bool ShouldBadgeCrossPromoTray() const override { return false; }
    void ClearCrossPromoBadge() override {}
    void OnTrayWillOpen(bool) override {}
    bool IsCrossPromoAdReady(const std::string&) const override { return false; }
    void CrossPromoSpotImpression(const std::string&) override {}
    void ReloadCrossPromoAd(const std::string&) override {}
    float resultsScreenTrayMinAspectRatioPhone() const override { return 0.0f; }
    bool useAlternateResultScreenUIForCrossPromoTray() const override { return false; }
};

// A file that can't be opened gives an empty string and no error, so a wrong path first shows up
// in the parser that gets the text.
inline std::string ReadAsset(const std::string& path) {
    std::ifstream in(fs::path(RUMMY_SOURCE_DIR) / "assets" / path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A campaign over March 2026 in the US and Canada unlocking background 5
// and card back 3.
inline KVTSponsoredAdCampaignDefinition MarchCampaign() {
    auto list = KVTSponsoredAdCampaignDefinition::ParseList(
        ReadAsset("sponsored/SponsoredAdCampaigns.json"));
    // Takes the first campaign of the asset, so its place in the file matters. With an empty list
    // at() throws, which fails the test at once.
    return list.at(0);
}

struct SponsoredAdFixture : ::testing::Test, ShellTest::ShellFixture {
    // The folder carries the test's name but not its suite's, so tests that run at the same time
    // need different names. It is declared before host, whose initializer uses it.
    fs::path dir = fs::temp_directory_path() /
                   ("services_sponsored_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::string savedZone;
    FakeHost host{dir / "data"};
    std::unique_ptr<KVT::Common::KVTVisualCustomizationUnlockableRewards> rewards;
    // Optional so that ResetAds can destroy the ad manager and build another in the same place;
    // in_place makes the first one at once.
    std::optional<KVT::Testing::RecordingAdManager> ads{std::in_place};
    KVT::Platform::RecordingUrlOpener opener;
    SentLinks links;
    KVT::Common::KVTDictionaryStorage store;
    // Noon on March 10, inside the March campaign. A test moves time by assigning to it.
    DateTime now{2026, 3, 10, 12, 0, 0};
    // Set it to nullopt to play a device whose country is not known.
    std::optional<std::string> country = "us";
    // Counts calls of the restore service, so a test can tell one restore from several.
    int restores = 0;
    std::unique_ptr<KVTSponsoredAdManager> manager;

    SponsoredAdFixture() {
        // Kept for the destructor, since the zone belongs to the whole process.
        if (const char* zone = std::getenv("TZ")) savedZone = zone;
        setenv("TZ", "UTC", 1);
        // The C library takes up the changed TZ here, so local times agree with the UTC clock set
        // below.
        tzset();
        // The function holds this fixture's pointer, so the destructor has to remove it before the
        // fixture goes.
        KVT::Common::KVTDateTime::SetUtcSourceForTests([this] { return now; });
        fs::create_directories(dir / "data");
        // Comes before any ad screen is made, as the world needs the component types by then.
        RegisterSponsoredAdTypes(world);
        shell->customizationHost = &host;
        shell->loadingIndicator =
            &world.CreateObject("Loading", *canvasObject).Add<KVT::UI::KVTLoadingIndicator>();
        KVT::Common::KVTVisualCustomizationUnlockableRewards::Settings settings;
        settings.rewardsFolder = dir / "rewards";
        // Gives the rewards the host's own catalogue, so an unlock or a lock shows in the options
        // the previewer reads.
        settings.options = [this] { return host.options.get(); };
        rewards = std::make_unique<KVT::Common::KVTVisualCustomizationUnlockableRewards>(
            std::move(settings));
        KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
    }
    ~SponsoredAdFixture() override {
        // The manager goes first, while the shell, host, ads and opener it was given still exist.
        manager.reset();
        KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
        KVT::Common::KVTDateTime::SetUtcSourceForTests({});
        // An empty savedZone stands for no TZ at the start, so the variable is removed and not set
        // to an empty text.
        if (savedZone.empty())
            unsetenv("TZ");
        else
            setenv("TZ", savedZone.c_str(), 1);
        tzset();
        fs::remove_all(dir);
    }

    KVTSponsoredAdManagerServices Services() {
        KVTSponsoredAdManagerServices s;
        s.uiManager = shell.get();
        // Hands out bare pointers that the host's current look owns; they hold only until that
        // look is changed.
        s.currentCustomization = [this] {
            return KVTCurrentCustomization{host.current.background.get(),
                                           host.current.cardFace.get(),
                                           host.current.cardBack.get()};
        };
        s.restoreCachedCustomizationOptions = [this] {
            ++restores;
            // Puts back only the background, to id 0 "green"; the card face and back stay as they
            // are.
            host.current.background = host.options->GetBackgroundForIdOrDefault(0);
        };
        s.countryCode = [this] { return country; };
        return s;
    }

    // A manager with the campaigns and `houseAds` of the shipped house ads,
    // loaded from the store and given its first update.
    KVTSponsoredAdManager& Make(std::vector<KVTSponsoredAdCampaignDefinition> campaigns,
                                int houseAds = 3) {
        // Ends the old manager before the new one is built, so that two never live side by side.
        // The store and host stay, so a second Make plays an app restart with whatever was saved.
        manager.reset();
        manager = std::make_unique<KVTSponsoredAdManager>(Services());
        manager->sponsoredAdCampaignDefinitions = std::move(campaigns);
        std::string error;
        std::vector<std::string> warnings;
        auto configs = KVT::Common::KVTInternalAdsConfigs::Parse(ReadAsset("ads/InternalAds.json"),
                                                                 error, warnings);
        EXPECT_TRUE(configs) << error;
        if (configs) {
            // Cuts the list and never lengthens it: with houseAds 3, five ads become three and two
            // stay two. Pass 0 for a manager without house ads.
            configs->ads.resize(std::min<std::size_t>(configs->ads.size(), houseAds));
            manager->androidInternalAdsConfig = std::move(configs);
        }
        manager->houseAdPrefabPath.setAssetPath("Resources/sponsored/KVTHouseAd.json");
        // The campaigns, house ads and template are set before this, so both the load and the
        // first update find them.
        manager->LoadMyData(store);
        manager->DoFirstUpdate();
        return *manager;
    }
    void ParamsArrive() { ads->NotifyAdParamsReceived(); }
    // A new ad manager without params (the manager goes first: it is registered with the old one).
    void ResetAds() {
        // Make has to be called again afterwards, as this leaves the fixture without a manager.
        // The store is not cleared.
        manager.reset();
        ads.reset();
        ads.emplace();
    }

    KVT::UI::KVTHouseAdController* ShownHouseAd() {
        return shell->GetShowingUI<KVT::UI::KVTHouseAdController>();
    }
    KVT::UI::KVTSponsoredAdController* ShownSponsoredAd() {
        return shell->GetShowingUI<KVT::UI::KVTSponsoredAdController>();
    }
    // The ad events (the previewer logs its own).
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        // "Ad" must match in full while the other name is only a prefix, so an event called
        // "AdClosed" would be left out. Repeated events are kept, so a test can count them.
        for (const auto& e : analytics.events)
            if (e.name == "Ad" || e.name.starts_with("Amazon")) out.push_back(e.name);
        return out;
    }
};

}  // namespace SponsoredTest
