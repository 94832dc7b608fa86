/*
 * Checks how the ad manager starts, which counters it carries from one session to the next, and
 * what it reports about the ad library. Saved state passes through a KVTDictionaryStorage, and a
 * second Make plays the next session, so a loaded value can come only from the store. Start-up
 * cases compare the complete list of library calls or the number of clients made, so one call too
 * many fails as surely as a missing one. Time moves only through the fixture's clock and frames,
 * and results fired by the library show up after the queue has run.
 */
#include <stdexcept>
#include <thread>
#include "foundations/storage/KVTDictionaryStorage.h"

#include "platform/events/QVESManager.h"
#include "platform/tests/recorders/RecordingQVESClient.h"
#include "services/adcontrol/AdControl.h"
#include "services/ads/tests/AdManagerFixture.h"

using namespace AdsTest;
using KVT::System::DateTime;

// The settings go in between Make and InitializeAds, because the client receives its params name
// at the moment it is made. A name set after that would not reach it.
TEST_F(AdManagerFixture, StartUpPassesTheSettingsToTheLibrary) {
    Make();
    ads->demoAdsEnabled = true;
    ads->adParamsName = "RummyParams";
    ads->DoFirstUpdate();
    ads->InitializeAds(true, false);
    EXPECT_EQ(paramsNames, std::vector<std::string>{"RummyParams"});
    // The list is compared whole, so both the order of the two calls and the absence of others are
    // part of the check.
    EXPECT_EQ(client().Calls(),
              (std::vector<std::string>{"allowDemographicAds()", "setSound(true)"}));
    EXPECT_TRUE(ads->AreAdsEnabled());
    // Equality holds because no frame runs in this test, so the clock stands still.
    EXPECT_EQ(ads->timeAtInitializeStart, KVTDateTime::Now());
}

TEST_F(AdManagerFixture, CCPASwitchesOnlyForACCPAUser) {
    using D = KVTAdManagerServices::UserDataRightsDesignation;
    for (auto d : {D::NONE, D::GDPR, D::CCPA, D::ROW}) {
        // The designation must be in services before Started builds the manager from them. It is
        // captured by value because d changes with each turn of the loop.
        services.userDataRightsDesignation = [d] { return d; };
        Started();
        // Drops the calls made during start-up, so that what is compared below comes from the two
        // status changes alone.
        client().ClearCalls();
        ads->SetCCPAOptOutStatus(true);
        ads->SetCCPAOptOutStatus(false);
        const auto expected = d == D::CCPA ? std::vector<std::string>{"optOutCCPA()", "optInCCPA()"}
                                           : std::vector<std::string>{};
        EXPECT_EQ(client().Calls(), expected) << static_cast<int>(d);
    }
}

// The offline start makes one client, and five seconds without a focus gain add none. After the
// gain two frames pass offline and the count stays at one. The next frame finds the connection,
// makes the second client and clears initializedWithoutInternet. Two more frames online leave the
// count at two, which shows that the poll ended with the successful start.
TEST_F(AdManagerFixture, AnOfflineStartPollsFromTheFirstFocusGainAndStartsOnceAgain) {
    online = false;
    Started();
    EXPECT_TRUE(ads->initializedWithoutInternet);
    Frame(5.0f);
    EXPECT_EQ(clients.size(), 1u) << "no poll before a focus gain";
    ads->OnApplicationFocus(true);
    Frame(2.1f);
    Frame(2.1f);
    EXPECT_EQ(clients.size(), 1u);
    online = true;
    Frame(2.1f);
    EXPECT_EQ(clients.size(), 2u);
    EXPECT_FALSE(ads->initializedWithoutInternet);
    Frame(2.1f);
    Frame(2.1f);
    EXPECT_EQ(clients.size(), 2u) << "the poll has stopped";
}

TEST_F(AdManagerFixture, CountersSurviveASaveAndTheDayRollsOver) {
    Make();
    // The day has to be today's for the 3 to come back, since the count belongs to lastDayAdsShown
    // and is dropped when that day is over.
    ads->lastDayAdsShown = KVTDateTime::Today();
    ads->adsShownToday = 3;
    ads->adsShownLifetime = 9;
    ads->interstitialAdsShownLifetime = 7;
    ads->paidInterstitialAndRVAdsShownLifetime = 5;
    // Marks the two newer counters as already migrated. A save without this flag has both of them
    // seeded from the lifetime total on load, and the 7 and the 5 would come back as 9.
    ads->paidInterstitialAdsMigrationComplete = true;
    ads->minAdTimeAfterRV = 40;
    ads->lastTimeRVRewarded = DateTime(2025, 6, 1, 8, 0, 0, KVT::System::DateTimeKind::Utc);
    ads->rvsWatchedInCurrentGame = 2;
    KVTDictionaryStorage store;
    ads->SaveMyData(store);
    // A fresh manager loads the store, so none of the values below can be left over from the one
    // that saved them.
    Make();
    ads->LoadMyData(store);
    EXPECT_EQ(ads->adsShownToday, 3u);
    EXPECT_EQ(ads->adsShownLifetime, 9);
    EXPECT_EQ(ads->interstitialAdsShownLifetime, 7);
    EXPECT_EQ(ads->paidInterstitialAndRVAdsShownLifetime, 5);
    EXPECT_EQ(ads->minAdTimeAfterRV, 40);
    // Ticks are compared, so the check covers the moment and leaves the kind of the loaded
    // DateTime open.
    EXPECT_EQ(ads->lastTimeRVRewarded.Ticks(), DateTime(2025, 6, 1, 8, 0, 0).Ticks());
    EXPECT_EQ(ads->rvsWatchedInCurrentGame, 2);
    // Overwrites only the stored day. The store still holds 3 for the day's count, yet the load
    // has to give 0 and move lastDayAdsShown on to today.
    store.SetDateTime(KVTAdManager::LAST_DAY_ADS_SHOWN_KEY, KVTDateTime::Today().AddDays(-1));
    Make();
    ads->LoadMyData(store);
    EXPECT_EQ(ads->adsShownToday, 0u) << "yesterday's count does not load";
    EXPECT_EQ(ads->lastDayAdsShown, KVTDateTime::Today());
}

// A stored reward time in the future (ten years on) is taken as now, so the
// interstitials wait only the usual time after a reward.
TEST_F(AdManagerFixture, AStoredRewardTimeInTheFutureIsTakenAsNow) {
    KVTDictionaryStorage store;
    store.SetDateTime(KVTAdManager::LAST_TIME_REWARDED_KEY, now.AddDays(3650));
    Make();
    ads->LoadMyData(store);
    EXPECT_EQ(ads->lastTimeRVRewarded, now);
    // With the ten years kept, the difference would be negative; with the time clamped to now it
    // is exactly 0.
    EXPECT_EQ(ads->SecondsSinceLastReward(), 0);
    // A past time loads as it was.
    store.SetDateTime(KVTAdManager::LAST_TIME_REWARDED_KEY, now.AddSeconds(-100));
    Make();
    ads->LoadMyData(store);
    EXPECT_EQ(ads->SecondsSinceLastReward(), 100);
}

// The store has no migration flag, so the lifetime total of 11 seeds both counters. The 2 is
// stored to show that even an existing interstitial count gives way to the seed.
TEST_F(AdManagerFixture, ASaveWithoutTheMigrationSeedsBothLifetimeCounters) {
    KVTDictionaryStorage store;
    store.SetInt(KVTAdManager::ADS_SHOWN_LIFETIME_KEY, 11);
    store.SetInt(KVTAdManager::INTERSTITIAL_ADS_SHOWN_LIFETIME_KEY, 2);
    Make();
    ads->LoadMyData(store);
    EXPECT_EQ(ads->interstitialAdsShownLifetime, 11);
    EXPECT_EQ(ads->paidInterstitialAndRVAdsShownLifetime, 11);
    KVTDictionaryStorage saved;
    // The save after such a load must carry the flag as true. Otherwise the next load would seed
    // again and overwrite whatever the two counters had reached by then.
    ads->SaveMyData(saved);
    EXPECT_TRUE(saved.GetBool(KVTAdManager::PAID_INTERSTITIAL_ADS_MIGRATION_COMPLETE_KEY, false));
}

TEST_F(AdManagerFixture, DemographicAdsDefaultOnOnlyForAFreshInstall) {
    for (bool fresh : {true, false}) {
        freshInstall = fresh;
        // An empty store holds no choice by the user, so the value checked is the default, which
        // follows isFreshInstall.
        KVTDictionaryStorage empty;
        Make();
        ads->LoadMyData(empty);
        EXPECT_EQ(ads->demoAdsEnabled, fresh);
    }
}

// Text under a numeric key must neither throw nor stop the load. Each counter falls back to its
// own default, 0 for the lifetime count and 30 for the time after a reward.
TEST_F(AdManagerFixture, StoredCountersOfTheWrongKindLoadAsDefaults) {
    KVTDictionaryStorage store;
    store.SetString(KVTAdManager::ADS_SHOWN_LIFETIME_KEY, "lots");
    store.SetString(KVTAdManager::MIN_AD_TIME_AFTER_RV_KEY, "x");
    Make();
    ads->LoadMyData(store);
    EXPECT_EQ(ads->adsShownLifetime, 0);
    EXPECT_EQ(ads->minAdTimeAfterRV, 30);
}

TEST_F(AdManagerFixture, TheVersionIsCachedOnlyOnceTheLibraryAnswers) {
    Make();
    EXPECT_EQ(ads->GetAdControlVersion(), "") << "asked before the library";
    ads->InitializeAds(true, false);
    client().texts["getVersion"] = "4.2";
    const std::string expected = std::string("4.2-") +
                                 Quorvant::Engine::AdControl2::AdControl::EngineProductName +
                                 "3.0.3.1151";
    EXPECT_EQ(ads->GetAdControlVersion(), expected);
    client().texts["getVersion"] = "5.0";
    EXPECT_EQ(ads->GetAdControlVersion(), expected);
}

// The recording client has no id to give. Twelve frames leave room beyond the ten tries, and the
// list must still hold exactly one empty string, so listeners hear of the failure once and the
// frames after it stay silent.
TEST_F(AdManagerFixture, TheCrossAppIdIsRetriedTenTimesThenAnnouncedEmpty) {
    Started();
    std::vector<std::string> heard;
    ads->onQVXIDCached.push_back([&](const std::string& id) { heard.push_back(id); });
    // The read itself answers empty without waiting; a result reaches listeners through
    // onQVXIDCached.
    EXPECT_EQ(ads->GetQVXID(), "");
    for (int i = 0; i < 12; ++i) Frame(1.05f);
    EXPECT_EQ(heard, std::vector<std::string>{""});
}

// The client has an answer from the start, yet the read stays empty until the params have arrived.
// After that the first answer is kept, so changing the library's text to m makes no difference.
TEST_F(AdManagerFixture, DemographicsAreFetchedOnceAfterTheParams) {
    Started();
    client().texts["getGender"] = "f";
    EXPECT_EQ(ads->GetDemographicGender(), "") << "not before the params";
    ParamsArrive();
    EXPECT_EQ(ads->GetDemographicGender(), "f");
    client().texts["getGender"] = "m";
    EXPECT_EQ(ads->GetDemographicGender(), "f");
}

// Both conditions are needed. Offline with an empty list gives no restriction, offline with IN
// listed gives one, and coming online lifts it although the country is still listed.
TEST_F(AdManagerFixture, NoInternetRestrictionNeedsAListedCountryAndNoConnection) {
    Make();
    ads->countryCode = [] { return std::string("IN"); };
    online = false;
    EXPECT_FALSE(ads->ShouldShowNoInternetRestriction()) << "empty list";
    ads->noInternetRestrictedCountryCodes = {"IN"};
    EXPECT_TRUE(ads->ShouldShowNoInternetRestriction());
    online = true;
    EXPECT_FALSE(ads->ShouldShowNoInternetRestriction());
}

TEST_F(AdManagerFixture, TheTrackingPopupsCallbacksRunOnceOnTheMainThreadWhenItCompletes) {
    Started();
    EXPECT_EQ(ads->GetTrackingAuthorizationStatus(), 3) << "authorised where there is no popup";
    std::vector<std::string> ran;
    int owner = 0;
    // A callback is identified by its owner and name together, so the next registration with the
    // same pair takes the place of this one.
    ads->RegisterOnTrackingPopupCompleteCB(&owner, "a", [&] { ran.push_back("a1"); });
    ads->RegisterOnTrackingPopupCompleteCB(&owner, "a", [&] { ran.push_back("a2"); });
    ads->RegisterOnTrackingPopupCompleteCB(&owner, "b", [&] { throw std::runtime_error("b"); });
    ads->RegisterOnTrackingPopupCompleteCB(nullptr, "c", [&] { ran.push_back("c"); });
    ads->ShowTrackingPopup();
    // Joining the thread before the check means the event has been fully delivered. An empty ran
    // therefore shows that the callbacks were queued, not that they were merely late.
    std::thread([] {
        Quorvant::Engine::AdControl2::AdControl::fireTrackingPopupComplete();
    }).join();
    EXPECT_TRUE(ran.empty()) << "not on the library's thread";
    threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "c"}))
        << "the later registration replaced the earlier; a throwing one keeps the others";
    // A second completion must find no callbacks left, so the count stays at two.
    Quorvant::Engine::AdControl2::AdControl::fireTrackingPopupComplete();
    threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
    EXPECT_EQ(ran.size(), 2u) << "the list was emptied";
}

// Three kinds of absence are told apart: N/A where there is no manager or events session, a null
// value where the manager has no library yet, and an empty string where the library was asked and
// had no id.
TEST_F(AdManagerFixture, TheAdMetaDataNamesWhatIsNotAvailable) {
    using Meta = KVTAdManager::AdMetaData;
    // The events manager is a single shared instance, so a session left from elsewhere would
    // replace the N/A expected next.
    KVT::Platform::Events::QVESManager::instance().Reset();
    EXPECT_EQ(KVTAdManager::GetAdMetaData(), (Meta{{"Ad Control Version", "N/A"},
                                                   {"Last Ad Networks", "N/A"},
                                                   {"QVID", "N/A"},
                                                   {"QVES Session ID", "N/A"}}));
    Make();
    EXPECT_EQ(KVTAdManager::GetAdMetaData().at("Last Ad Networks"), std::nullopt)
        << "no library yet";
    ads->InitializeAds(true, false);
    client().texts["getVersion"] = "4.2";
    KVT::Platform::Events::RecordingQVESClient::Answers answers;
    auto& events = KVT::Platform::Events::QVESManager::instance();
    // The factory refers to answers, a local of this test. The reset and the cleared factory at
    // the end keep the shared instance from calling it after answers is gone.
    events.SetClientFactory(
        [&] { return std::make_unique<KVT::Platform::Events::RecordingQVESClient>(answers); });
    events.Initialize("Rummy", true);
    const Meta meta = KVTAdManager::GetAdMetaData();
    EXPECT_EQ(meta.at("Ad Control Version"),
              std::string("4.2-") + Quorvant::Engine::AdControl2::AdControl::EngineProductName +
                  "3.0.3.1151");
    EXPECT_EQ(meta.at("Last Ad Networks"), "NetA,NetB");
    EXPECT_EQ(meta.at("QVID"), "") << "the library has no id here";
    EXPECT_EQ(meta.at("QVES Session ID"), "session-1");
    events.Reset();
    events.SetClientFactory(nullptr);
}
