// The play menu's promotion: the rotation over the shipped promotions that
// passes over installed apps, the conditions for showing (a game won, a game
// started since the choice), the impression reported once, the move to the
// next promotion at the first game start after it was seen, the saved keys
// and the avatar variants with their pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "platform/system/KVTDesktopPackageManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"
#include "services/crosspromo/KVTCrossPromoTypes.h"
#include "services/crosspromo/RummyCrossPromoPlayMenuManager.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"

namespace {

using Rummy::RummyCrossPromoPlayMenuManager;
using TBX::TBXCrossPromoPlayMenuButtonScriptableObject;

// Reads the app's real asset, so the tests below depend on its order: solitaire, spider, hearts. A
// row that FromJson refuses is dropped, which the count of three in the first test brings to
// light.
std::vector<TBXCrossPromoPlayMenuButtonScriptableObject> ShippedPromotions() {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) +
                     "/assets/crosspromo/playmenu/CrossPromoPlayMenuPromotions.json");
    // With exceptions off, a malformed file gives a discarded value instead of throwing here; the
    // lookup of "promotions" then throws and the test fails.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<TBXCrossPromoPlayMenuButtonScriptableObject> out;
    for (const auto& row : doc.at("promotions"))
        if (auto p = TBXCrossPromoPlayMenuButtonScriptableObject::FromJson(row))
            out.push_back(std::move(*p));
    return out;
}

// Plays app starts for the play menu's manager: each Make() is a new start over the same storage,
// with the installed apps listed at that moment.
struct PlayMenuPromotion : ::testing::Test {
    int won = 1;
    // Copied into the package manager by Make(), so a change counts only from the next start.
    // `won` is read at each call and takes effect at once.
    std::vector<std::string> installed;
    std::unique_ptr<KVT::Platform::KVTDesktopPackageManager> packages;
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Common::KVTDictionaryStorage store;
    std::unique_ptr<RummyCrossPromoPlayMenuManager> manager;

    PlayMenuPromotion() { KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics); }
    ~PlayMenuPromotion() override {
        // The promotion manager goes before the instances are cleared and before the package
        // manager it may ask is destroyed.
        manager.reset();
        KVT::Platform::KVTIPackageManager::SetInstance(nullptr);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    }
    RummyCrossPromoPlayMenuManager& Make() {
        // The old manager has to be gone before the package list is replaced, because the
        // registered pointer refers to a destroyed object until the next lines renew it.
        manager.reset();
        packages = std::make_unique<KVT::Platform::KVTDesktopPackageManager>(installed);
        KVT::Platform::KVTIPackageManager::SetInstance(packages.get());
        RummyCrossPromoPlayMenuManager::Services s;
        s.numGamesEverWon = [this] { return won; };
        // The two lookups return different folders for the same id, so a picture shows which kind
        // of avatar was asked for.
        s.relaxedAvatarPicture = [](int id) -> std::optional<std::string> {
            return "avatars/relaxed_" + std::to_string(id);
        };
        s.leaguesAvatarPicture = [](int id) -> std::optional<std::string> {
            return "avatars/leagues_" + std::to_string(id);
        };
        manager = std::make_unique<RummyCrossPromoPlayMenuManager>(s, ShippedPromotions());
        // Set before loading and the first update, so the choice made at start already runs with
        // the feature on.
        manager->featureSupported = true;
        manager->LoadMyData(store);
        manager->DoFirstUpdate();
        return *manager;
    }
};

TEST_F(PlayMenuPromotion, TheShippedPromotionsReadWithTheirVariants) {
    const auto promos = ShippedPromotions();
    // Counts what was read successfully, so an asset row that no longer parses fails here first.
    ASSERT_EQ(promos.size(), 3u);
    EXPECT_EQ(promos[0].avatars.size(), 2u);
    EXPECT_EQ(promos[0].avatars[1].avatarAssetBundleTypeID,
              TBX::TBXCrossPromoButtonAvatarConfig::LEAGUES_AVATARS_ASSET_BUNDLE_ID);
    // A promotion without avatar variants is valid; hearts is such a one.
    EXPECT_TRUE(promos[2].avatars.empty());
}

TEST_F(PlayMenuPromotion, ThePromotionShowsAfterAWinAndAGameStartedSinceItWasChosen) {
    // Each case leaves out one of the two conditions, and the last meets both. Three started games
    // do not make up for having won none.
    struct Case {
        const char* what;
        int won, gamesStarted;
        bool ready;
    };
    const Case cases[] = {{"no game won", 0, 3, false},
                          {"won, but no game since the choice", 1, 0, false},
                          {"won and one game since", 1, 1, true}};
    for (const auto& c : cases) {
        won = c.won;
        // Empty storage makes every case start from the first promotion with no games counted.
        store = KVT::Common::KVTDictionaryStorage();
        auto& m = Make();
        ASSERT_EQ(m.currentPromoTypeId, "solitaire") << "the first one not installed";
        // The promotion has not been seen, so these starts raise the count without moving the
        // rotation on.
        for (int i = 0; i < c.gamesStarted; ++i) m.OnNewGameStarted();
        EXPECT_EQ(m.ReadyToShowPromotion(), c.ready) << c.what;
    }
}

TEST_F(PlayMenuPromotion, TheRotationPassesOverInstalledAppsAndMovesOnOnlyOnceSeen) {
    installed = {"com.quorvant.spider"};
    auto& m = Make();
    EXPECT_EQ(m.currentPromoTypeId, "solitaire");
    m.OnNewGameStarted();  // not seen yet: it stays
    EXPECT_EQ(m.currentPromoTypeId, "solitaire");
    // Set by hand, as no button is shown in this test; in the running menu, filling the button
    // sets it.
    m.currentPromoHasBeenSeen = true;
    m.OnNewGameStarted();
    EXPECT_EQ(m.currentPromoTypeId, "hearts") << "spider is installed";
    // The count starts again with each new choice, so hearts too must wait for another game start
    // before it can show.
    EXPECT_EQ(m.gamesSinceLastVisibleCrossPromo, 0);
    m.currentPromoHasBeenSeen = true;
    m.OnNewGameStarted();
    // Hearts is the last entry, so the rotation wraps to the front, and solitaire is not
    // installed.
    EXPECT_EQ(m.currentPromoTypeId, "solitaire") << "round again";
}

TEST_F(PlayMenuPromotion, TheChoiceIsSavedAndASavedChoiceNowInstalledIsReplacedAtStart) {
    auto& m = Make();
    m.currentPromoHasBeenSeen = true;
    m.OnNewGameStarted();
    ASSERT_EQ(m.currentPromoTypeId, "spider");
    m.SaveMyData(store);
    // The index counts from zero in the shipped order: solitaire is 0 and spider is 1. The type id
    // is saved beside it.
    EXPECT_EQ(store.GetInt("CurrentPromotionAppCycleIndex", -1), 1);
    EXPECT_EQ(store.GetString("CurrentPromotionTypeId", "").value_or(""), "spider");
    EXPECT_EQ(store.GetInt("CurrentPromotionAvatarId", -1), 5);

    // Make() loads the storage saved above. Starting from it brings back spider rather than the
    // first promotion.
    EXPECT_EQ(Make().currentPromoTypeId, "spider") << "the saved choice comes back";
    installed = {"com.quorvant.spider"};
    // The replacement happens during the start itself, with no game started and although the saved
    // choice was never marked as seen. It continues from spider's place to hearts instead of going
    // back to solitaire.
    EXPECT_EQ(Make().currentPromoTypeId, "hearts") << "installed meanwhile: the next one";
}

TEST_F(PlayMenuPromotion, EveryAppInstalledShowsNothing) {
    // A game is won by default and one is started below, so the lack of a promotion to offer is
    // the only thing left that can prevent showing.
    installed = {"com.quorvant.solitaire", "com.quorvant.spider", "com.quorvant.hearts"};
    auto& m = Make();
    m.OnNewGameStarted();
    EXPECT_FALSE(m.ReadyToShowPromotion());
}

TEST_F(PlayMenuPromotion, TheStoreLinksAndNamesFollowThePackageIds) {
    auto& m = Make();
    EXPECT_EQ(m.GetSpriteForCrossPromoAppId("com.quorvant.hearts"),
              "Images/CrossPromo/icon_hearts.png");
    EXPECT_EQ(m.GetNameForCrossPromoAppId("com.quorvant.spider"), "spider");
    // An unknown package gives no name at all but an empty picture path, so callers have to check
    // the two in different ways.
    EXPECT_EQ(m.GetNameForCrossPromoAppId("com.example.other"), std::nullopt);
    EXPECT_EQ(m.GetSpriteForCrossPromoAppId("com.example.other"), "");
}

// The button on its shipped template inside a play menu's column.
struct PlayMenuButton : PlayMenuPromotion, ControlsTest::ControlsFixture {
    KVT::Platform::RecordingUrlOpener opener;
    PlayMenuButton() {
        KVT::CrossPromotion::RegisterCrossPromoTypes(world);
        KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
        // The base constructors have both run by now, so this makes the rotation fixture's
        // recorder the active one whatever the controls fixture set up. The qualified name says
        // which base's recorder is meant.
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&this->PlayMenuPromotion::analytics);
    }
    // The opener is a member of this struct and is destroyed before the base destructors run, so
    // it must be unregistered here.
    ~PlayMenuButton() override { KVT::Platform::KVTIUrlOpener::SetInstance(nullptr); }
};

TEST_F(PlayMenuButton, TheButtonIsFilledFromThePromotionReportsOnceAndOpensTheStorePage) {
    auto& m = Make();
    // The manager builds the button from this list, so the template has to be in it before the
    // first attach.
    m.layoutPrefabs.push_back(world.GetResources().Load<Engine::ObjectTemplate>(
        "crosspromo/playmenu/KVTCrossPromoPlayMenuButton"));
    ASSERT_TRUE(m.layoutPrefabs.back());
    Engine::Object& menu = world.CreateObject("Menu", *canvasObject);
    menu.Add<Engine::UI::RectTransform>();
    auto& layout = menu.Add<KVT::UI::KVTPlayMenuElements>();
    Engine::Object& column = world.CreateObject("Buttons", menu);
    column.Add<Engine::UI::RectTransform>();
    // One ordinary button is already in the column, so the checks below can tell where the
    // promotion is placed and how many were added.
    world.CreateObject("RandomDeal", column).Add<Engine::UI::RectTransform>();

    m.AttachCrossPromoButtonIfNeeded(layout, column);
    // A game has been won, but none started since the choice, so the attach call must not leave an
    // active button.
    EXPECT_FALSE(m.IsCrossPromoButtonActive(layout)) << "no game since the choice";
    m.OnNewGameStarted();
    m.AttachCrossPromoButtonIfNeeded(layout, column);
    ASSERT_TRUE(m.IsCrossPromoButtonActive(layout));
    m.AttachCrossPromoButtonIfNeeded(layout, column);  // attached once
    // Two children are the ordinary button and one promotion; a second attach that added another
    // would make three.
    EXPECT_EQ(column.Children().size(), 2u);
    auto* button = column.Children()[0].Find<KVT::CrossPromotion::KVTCrossPromoPlayMenuButtonUI>();
    ASSERT_NE(button, nullptr) << "placed above the menu's buttons";
    // The texts are compared as localization keys, since this test loads no translations.
    EXPECT_EQ(button->mainText->GetText(), "GX_MORE_GAMES");
    EXPECT_EQ(button->buttonText->GetText(), "PLAY_NOW");
    // Filling the button is what marks the promotion as seen, which allows the next game start to
    // move the rotation on.
    EXPECT_TRUE(m.currentPromoHasBeenSeen);
    int shown = 0;
    // Adds one for each event whose name matches, so the other events recorded on the way do not
    // matter.
    for (const auto& e : PlayMenuPromotion::analytics.events) shown += e.name == "TBX_Shown";
    EXPECT_EQ(shown, 1);
    // Filling the same button again must refresh it without a second impression.
    m.UpdatePromotionUI(*button);
    shown = 0;
    for (const auto& e : PlayMenuPromotion::analytics.events) shown += e.name == "TBX_Shown";
    EXPECT_EQ(shown, 1) << "the impression once";

    button->downloadButton->onClick.Invoke();
    ASSERT_EQ(opener.opened.size(), 1u);
    // The address is only searched for the package id, so the rest of the store link may change
    // freely.
    EXPECT_NE(opener.opened[0].find("com.quorvant.solitaire"), std::string::npos);
    m.DetachCrossPromoButton();
    // One frame runs after detaching, and only then is the button checked to be gone.
    Step();
    EXPECT_FALSE(m.IsCrossPromoButtonActive(layout));
}

}  // namespace
