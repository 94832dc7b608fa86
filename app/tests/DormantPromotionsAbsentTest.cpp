// The app keeps the cross-promotion and the play-menu promotion, and leaves
// off what this game does not start: the sponsored-ad and sponsorship
// managers and the edition cross-promotion are never made, and the install
// attribution tracker does not exist, so every presence test answers
// "absent", the ad manager never hands them an interstitial and no key of
// theirs reaches the save.
#include <gtest/gtest.h>

#include <string>

#include "app/play/RummyPlayCrossPromo.h"
#include "app/tests/PlayScreenWorld.h"
#include "engine/net/HttpClient.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "game/base/services/KVTISponsoredAdManager.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "services/crosspromo/KVTGallionCrossPromoManager.h"
#include "ui/menus/playmenu/KVTICrossPromoPlayMenuManager.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace {

TEST(DormantPromotionsAbsent, TheAppMakesTheCrossPromotionButNoneOfTheDormantManagers) {
    AppTest::PlayScreenWorld play{"rummy-dormant-promotions"};
    Engine::Net::HttpClient http;
    Rummy::App::RummyPlayCrossPromo crossPromo(play.world, play.manager, play.shell.ui(), http,
                                               AppTest::PlayScreenWorld::Assets(),
                                               play.folder.path / "data");
    play.table.logic().DoFirstUpdate();
    play.shell.Update({0.0f, 0.0f});

    auto* promo = KVT::CrossPromotion::KVTCrossPromoManager::instance();
    ASSERT_NE(promo, nullptr) << "the cross-promotion is live";
    EXPECT_NE(KVT::Common::KVTICrossPromoManager::instance(), nullptr);
    EXPECT_NE(KVT::UI::KVTICrossPromoPlayMenuManager::instance(), nullptr);
    EXPECT_EQ(promo->attributionTracker(), nullptr) << "install attribution is never updated";

    // The app does not link the sponsored-ad library, so an instance of its
    // managers could show only through the common interface or the registry.
    EXPECT_EQ(KVT::Common::KVTISponsoredAdManager::instance(), nullptr);
    EXPECT_EQ(KVT::CrossPromotion::KVTGallionCrossPromoManager::instance(), nullptr);
    for (const char* name :
         {"KVTSponsoredAdManager", "KVTSponsorshipManager", "KVTGallionCrossPromoManager"})
        EXPECT_EQ(play.manager.managers.Find(name), nullptr) << name;
    EXPECT_NE(play.manager.managers.Find("KVTCrossPromoManager"), nullptr);

    KVT::Common::KVTDictionaryStorage saved;
    play.manager.SaveMyData(saved);
    EXPECT_GT(saved.GetDictionary().Size(), 0u);
    for (const auto& entry : saved.GetDictionary()) {
        const std::string& key = entry.key;
        for (const char* dormant : {"IsActive", "HasSeenDynamicReward", "Sponsorship",
                                    "allionCrossPromo", "CrossPromoAttribution"})
            EXPECT_EQ(key.find(dormant), std::string::npos) << key;
    }
}

}  // namespace
