// Showing: the rotation of the sponsored screen and the house ads, the
// house ad's picture, links and report, the sponsored screen's preview of
// the campaign's items, and the caller's callback running once however
// the ad ends.
#include "services/sponsored/tests/SponsoredAdFixture.h"

namespace SponsoredTest {
namespace {

using KVT::UI::KVTHouseAdController;

// Turns one whole showing into a short name, so that a rotation can be compared as a list of
// strings. ShowAndClose drives the manager, closes whichever screen came up and leaves the shell
// ready for the next call; IndexOfShownHouseAd supplies the number in the name.
class Showing : public SponsoredAdFixture {
public:
    // Shows an ad, names it ("S", "H0".., "-" for none) and closes it.
    std::string ShowAndClose(int* dismissed) {
        // The callback keeps the raw pointer, so the caller's counter has to live until the ad has
        // ended.
        manager->ShowSponsoredAd([dismissed] { ++*dismissed; });
        Settle();
        std::string shown = "-";
        if (auto* s = ShownSponsoredAd()) {
            shown = "S";
            s->OnCloseButtonPressed();
        } else if (auto* h = ShownHouseAd()) {
            shown = "H" + std::to_string(IndexOfShownHouseAd(*h));
            h->OnCloseButtonPressed();
        }
        // The close has to run its course before returning, or the next call would still find this
        // screen showing.
        Settle();
        Step();
        return shown;
    }
    // Finds the ad by the end of the displayed picture's path. The added slash makes the whole
    // file name match, so a.png is not found in aa.png. It compares the phone portrait picture
    // only, and a path that fits no ad gives -1, which shows up as "H-1" in a sequence.
    int IndexOfShownHouseAd(KVTHouseAdController& shown) {
        const auto& list = manager->adConfigs->ads;
        const std::string& path = shown.currentlyDisplayedElement->imagePath;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (path.ends_with("/" + list[i].adBaseData->creative)) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Showing, TheSponsoredScreenAndTheHouseAdsTakeTurnsByTheRotationCount) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> params;
        const char* country;
        std::vector<std::string> sequence;
    };
    // With no rotation count set, all three house ads follow a sponsored screen. A count of 1
    // gives S, H0, S, H0: the house ads begin again at the first one after each sponsored screen.
    // When the sponsored screen is out of the running, the house ads simply wrap from H2 to H0.
    const Case cases[] = {
        {"all three house ads between sponsored ones",
         {{"SponsoredHouseAdsEnabled2", "true"}},
         "US",
         {"S", "H0", "H1", "H2", "S", "H0"}},
        {"rotation 1",
         {{"SponsoredHouseAdsEnabled2", "true"}, {"HouseAdMaxRotationCount2", "1"}},
         "US",
         {"S", "H0", "S", "H0"}},
        {"rotation 10 is three",
         {{"SponsoredHouseAdsEnabled2", "true"}, {"HouseAdMaxRotationCount2", "10"}},
         "US",
         {"S", "H0", "H1", "H2", "S"}},
        {"rotation 0: only the sponsored screen",
         {{"SponsoredHouseAdsEnabled2", "true"}, {"HouseAdMaxRotationCount2", "0"}},
         "US",
         {"S", "S", "S"}},
        {"house ads off", {}, "US", {"S", "S"}},
        {"sponsored ads off",
         {{"SponsoredHouseAdsEnabled2", "true"}, {"SponsoredAdsEnabled2", "false"}},
         "US",
         {"H0", "H1", "H2", "H0"}},
        {"no campaign: the house ads cycle",
         {{"SponsoredHouseAdsEnabled2", "true"}},
         "FR",
         {"H0", "H1", "H2", "H0"}},
        {"no campaign and house ads off: nothing", {}, "FR", {"-", "-"}},
    };
    for (const auto& c : cases) {
        // Ad params would otherwise carry over from the case before, such as a rotation count into
        // a case that relies on the default.
        ResetAds();
        for (const auto& [k, v] : c.params) ads->adParams[k] = v;
        country = c.country;
        Make({MarchCampaign()});
        ParamsArrive();
        std::vector<std::string> got;
        int dismissed = 0;
        // The expected sequence also sets how many ads are asked for.
        for (std::size_t i = 0; i < c.sequence.size(); ++i) got.push_back(ShowAndClose(&dismissed));
        EXPECT_EQ(got, c.sequence) << c.what;
        // One callback for each call, also for the "-" entries where no screen came up and there
        // was nothing to close.
        EXPECT_EQ(dismissed, static_cast<int>(c.sequence.size())) << c.what;
    }
}

TEST_F(Showing, UsingACampaignItemSkipsTheSponsoredScreen) {
    ads->adParams["SponsoredHouseAdsEnabled2"] = "true";
    Make({MarchCampaign()});
    ParamsArrive();
    // Felt 5 is one of the campaign's rewards. The campaign itself still runs for this player, so
    // the turn that would be "S" goes to the first house ad.
    host.current.background = host.options->GetBackgroundForId(5);
    int dismissed = 0;
    EXPECT_EQ(ShowAndClose(&dismissed), "H0");
    EXPECT_EQ(ShowAndClose(&dismissed), "H1");
}

TEST_F(Showing, TheHouseAdOpensItsStoreSendsItsLinksAndReportsWhetherItWasPressed) {
    ads->adParams["SponsoredHouseAdsEnabled2"] = "true";
    // The campaign lists US and CA but not FR, which leaves only house ads to show.
    country = "FR";
    Make({MarchCampaign()});
    ParamsArrive();
    const auto& first = manager->adConfigs->ads[0];
    int dismissed = 0;
    manager->ShowSponsoredAd([&dismissed] { ++dismissed; });
    Settle();
    KVTHouseAdController* shown = ShownHouseAd();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(manager->currentDisplayedAd.Get(), &shown->GetObject());
    // The impression link goes out on showing, before any press.
    EXPECT_EQ(links.sent, std::vector<std::string>{first.impressionUrl});
    EXPECT_EQ(shown->currentlyDisplayedElement->imagePath,
              "Images/InternalAds/" + first.adBaseData->creative);
    ASSERT_TRUE(shown->currentlyDisplayedElement->imageAsset) << "the shipped picture loads";

    // A press does two things at once: it opens the store address and sends the ad's second link.
    // It does not close the ad, so the callback has to wait.
    shown->currentlyDisplayedElement->adButton->onClick.Invoke();
    EXPECT_EQ(opener.opened, std::vector<std::string>{first.adBaseData->clickurl});
    EXPECT_EQ(links.sent, (std::vector<std::string>{first.impressionUrl, first.kochavaurl}));
    EXPECT_EQ(dismissed, 0) << "the ad stays until closed";
    shown->currentlyDisplayedElement->closeButton->onClick.Invoke();
    // The callback count of 1 below proves that this second call is ignored.
    shown->OnCloseButtonPressed();  // a second close while it goes
    Settle();
    Step();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(ShownHouseAd(), nullptr);
    // The manager's reference must not go on naming the destroyed screen.
    EXPECT_EQ(manager->currentDisplayedAd.Get(), nullptr);
    // Calling back() on an empty list is undefined, so this has to stop the test rather than just
    // record a failure.
    ASSERT_FALSE(analytics.events.empty());
    const auto& report = analytics.events.back();
    EXPECT_EQ(report.name, "Ad");
    EXPECT_EQ(report.parameters,
              (KVT::Platform::AnalyticsParameters{{"parameter_tier", "Internal"},
                                                  {"parameter_source", "Internal"},
                                                  {"parameter_network", "Internal"},
                                                  {"parameter_clicked", "Y"}}));

    // The next house ad closed without a press.
    manager->ShowSponsoredAd([&dismissed] { ++dismissed; });
    Settle();
    ASSERT_NE(ShownHouseAd(), nullptr);
    // The press belongs to the screen that got it, so the earlier "Y" must not leak into this
    // report. There is no Settle before the checks: both the report and the callback come from
    // within the close call itself.
    ShownHouseAd()->OnCloseButtonPressed();
    EXPECT_EQ(analytics.events.back().parameters.at("parameter_clicked"), "N");
    EXPECT_EQ(dismissed, 2);
}

// The first four strings are phone portrait, phone landscape, tablet portrait and tablet
// landscape. With only the first one filled in, each of the other three falls back to p.png rather
// than to an empty name.
TEST(HouseAdPicture, EachLayoutTakesItsDevicesAndOrientationsNameElseThePhonePortraitOne) {
    KVT::Common::KVTInternalAd all{"p.png", "l.png", "tp.png", "tl.png", "", ""};
    KVT::Common::KVTInternalAd only{"p.png", "", "", "", "", ""};
    struct Case {
        bool tablet, landscape;
        const char *full, *onlyCreative;
    };
    const Case cases[] = {{false, false, "p.png", "p.png"},
                          {false, true, "l.png", "p.png"},
                          {true, false, "tp.png", "p.png"},
                          {true, true, "tl.png", "p.png"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVTHouseAdController::PictureFor(all, c.tablet, c.landscape), c.full);
        EXPECT_EQ(KVTHouseAdController::PictureFor(only, c.tablet, c.landscape), c.onlyCreative);
    }
}

TEST_F(Showing, TheHouseAdsLandscapeLayoutShowsTheLandscapePicture) {
    ads->adParams["SponsoredHouseAdsEnabled2"] = "true";
    country = "FR";
    Make({MarchCampaign()});
    ParamsArrive();
    manager->ShowSponsoredAd({});
    Settle();
    KVTHouseAdController* shown = ShownHouseAd();
    ASSERT_NE(shown, nullptr);
    const auto& ad = *manager->adConfigs->ads[0].adBaseData;
    std::vector<std::string> paths;
    // Both layouts exist at the same time, each with its own picture, so turning the device needs
    // no new ad. The paths are searched rather than compared in order, since which layout comes
    // first does not matter.
    for (auto* layout : shown->GetInstancedLayouts()) paths.push_back(layout->imagePath);
    EXPECT_EQ(paths.size(), 2u);
    EXPECT_NE(std::find(paths.begin(), paths.end(), "Images/InternalAds/" + ad.lcreative),
              paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "Images/InternalAds/" + ad.creative),
              paths.end());
    EXPECT_TRUE(shown->IsCovering());
    // False means that the back button does not close the ad; the player has to use its own
    // button.
    EXPECT_FALSE(shown->HandleBackButtonPressed());
}

TEST_F(Showing, TheSponsoredScreensButtonPreviewsTheCampaignsItemsAndSettingThemEndsTheAd) {
    Make({MarchCampaign()});
    ParamsArrive();
    int dismissed = 0;
    manager->ShowSponsoredAd([&dismissed] { ++dismissed; });
    Settle();
    auto* screen = ShownSponsoredAd();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"Ad"});
    EXPECT_EQ(analytics.events[0].parameters.at("parameter_source"), "Sponsor");
    EXPECT_FALSE(screen->clickingDimmerDismissesView());
    // Showing the screen is not enough to count the reward as seen; that happens with the button
    // press below.
    EXPECT_FALSE(manager->GetActiveCampaign()->hasSeenDynamicReward);

    // The previewer is fetched without a Settle, so it must come up within the press itself. The
    // sponsored screen goes away behind it, yet the callback stays at 0: the call now ends with
    // the preview.
    screen->currentlyDisplayedElement->actionButton->onClick.Invoke();
    auto* previewer = shell->GetShowingUI<KVT::UI::KVTCustomizePreviewController>();
    ASSERT_NE(previewer, nullptr);
    EXPECT_EQ(previewer->currentMode, KVT::UI::KVTCustomizeMode::SponsoredAd);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Ad", "AmazonPreview"}));
    EXPECT_TRUE(manager->GetActiveCampaign()->hasSeenDynamicReward);
    EXPECT_EQ(dismissed, 0);
    Settle();
    EXPECT_EQ(ShownSponsoredAd(), nullptr);
    previewer->OnSet();
    // Setting the items takes several frames, so the world is stepped on before the host's calls
    // are read.
    for (int i = 0; i < 20; ++i) Step();
    // The felt is applied before the cards, and the face stays "classic" because the campaign
    // supplies only a back.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"bg sponsor felt", "cards classic / sponsor back"}))
        << "the campaign's felt and back with the player's own face";
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Ad", "AmazonPreview", "AmazonSet"}));
    EXPECT_EQ(dismissed, 1);
}

TEST_F(Showing, CancellingThePreviewOrClosingTheSponsoredScreenEndsTheAdOnce) {
    Make({MarchCampaign()});
    ParamsArrive();
    int dismissed = 0;
    manager->ShowSponsoredAd([&dismissed] { ++dismissed; });
    Settle();
    ASSERT_NE(ShownSponsoredAd(), nullptr);
    ShownSponsoredAd()->OnActionButtonPressed();
    auto* previewer = shell->GetShowingUI<KVT::UI::KVTCustomizePreviewController>();
    ASSERT_NE(previewer, nullptr);
    // Cancelling ends the call like setting does, but nothing reaches the host.
    previewer->OnCancel();
    Settle();
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(host.calls.empty());

    manager->ShowSponsoredAd([&dismissed] { ++dismissed; });
    Settle();
    auto* screen = ShownSponsoredAd();
    ASSERT_NE(screen, nullptr);
    screen->currentlyDisplayedElement->closeButton->onClick.Invoke();
    Settle();
    Step();
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(ShownSponsoredAd(), nullptr) << "destroyed once dismissed";
    // The cancel and the plain close add no event of their own; the second "Ad" comes from the
    // second showing.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Ad", "AmazonPreview", "Ad"}));
}

TEST_F(Showing, AScreenThatCannotBeBuiltStillEndsTheCall) {
    ShellTest::ErrorLog log;
    auto campaign = MarchCampaign();
    campaign.prefabPath.setAssetPath("Resources/sponsored/Missing.json");
    ads->adParams["SponsoredHouseAdsEnabled2"] = "true";
    Make({campaign});
    // Both screens are broken, the sponsored one by a file that does not exist and the house ad by
    // an empty path, so neither can be built whichever has its turn.
    manager->houseAdPrefabPath.setAssetPath("");
    ParamsArrive();
    int dismissed = 0;
    manager->ShowSponsoredAd([&dismissed] { ++dismissed; });
    manager->ShowSponsoredAd([&dismissed] { ++dismissed; });
    // No Settle comes before this check: a failed build has to run the callback inside the call,
    // or the caller would wait for an ad that never appears.
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(log.Count("screen not available"), 2);
}

TEST_F(Showing, AnEmptyHouseAdListIsNeverIndexed) {
    ads->adParams["SponsoredHouseAdsEnabled2"] = "true";
    country = "FR";
    Make({MarchCampaign()}, 0);
    ParamsArrive();
    int dismissed = 0;
    // House ads are on and no campaign fits FR, so the empty list is all that is left. Repeating
    // the call also covers the step to the next ad, where wrapping by a size of 0 would divide by
    // zero.
    for (int i = 0; i < 3; ++i) manager->ShowSponsoredAd([&dismissed] { ++dismissed; });
    EXPECT_EQ(dismissed, 3);
    EXPECT_EQ(ShownHouseAd(), nullptr);
}

}  // namespace
}  // namespace SponsoredTest
