// The manager's creation and fan-outs, the merge helpers, the device
// histories and the other platform's containers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "services/cloud/KVTCloudDeviceHistory.h"
#include "services/cloud/KVTCloudKitUtil.h"
#include "services/cloud/KVTCloudSaveClientAppleFreeContainer.h"
#include "services/cloud/KVTCloudSaveClientAppleGallionContainer.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/cloud/KVTCloudSaveManager.h"
#include "services/cloud/KVTCloudServerHostedDeviceHistory.h"
#include "services/cloud/tests/CloudSaveTestSupport.h"

namespace CloudTest {
namespace {

using KVT::Common::KVTCloudSaveManager;

// A scene that keeps the clients that pass the creation check.
class KeepingManager : public KVTCloudSaveManager {
public:
    using KVTCloudSaveManager::KVTCloudSaveManager;

protected:
    // The plain manager lets go of its clients in OnCreated, even of those that don't ask to go;
    // with true here, the ones whose CheckIfShouldBeDestroyed is false stay.
    bool KeepsClientsAfterCreation() const override { return true; }
};

// The game server's client in a scene that keeps it.
class KeptServerClient : public KVT::Common::KVTCloudSaveClientQVCloud {
public:
    bool CheckIfShouldBeDestroyed() const override { return false; }
};

// The list holds three entries, with a null between the two clients. A keeping manager ends up
// with two of them, or with one if firstGoes is set.
KVTCloudSaveManager::Clients TwoClients(bool firstGoes) {
    KVTCloudSaveManager::Clients clients;
    auto first = std::make_unique<ScriptedClient>();
    first->shouldBeDestroyed = firstGoes;
    clients.push_back(std::move(first));
    clients.push_back(nullptr);
    clients.push_back(std::make_unique<ScriptedClient>());
    return clients;
}

// Neither client asks to go here, yet both are destroyed and OnCreated returns false, so no
// instance is registered and the feature counts as unavailable.
TEST(CloudSaveManager, InThisGameCreationDestroysEveryClientAndRegistersNothing) {
    KVTCloudSaveManager manager(TwoClients(false));
    EXPECT_FALSE(manager.OnCreated());
    EXPECT_TRUE(manager.GetAllClients().empty());
    EXPECT_EQ(KVTCloudSaveManager::instance(), nullptr);
    EXPECT_FALSE(KVTCloudSaveManager::IsFeatureAvailable());
    EXPECT_FALSE(KVT::Common::KVTCloudSaveClientAppleFreeContainer::IsFeatureAvailable());
}

TEST(CloudSaveManager, AKeepingSceneDropsMissingClientsAndThoseThatAskToGo) {
    {
        KeepingManager manager(TwoClients(true));
        ASSERT_TRUE(manager.OnCreated());
        EXPECT_EQ(manager.GetAllClients().size(), 1u);
        EXPECT_EQ(KVTCloudSaveManager::instance(), &manager);
        EXPECT_TRUE(KVTCloudSaveManager::IsFeatureAvailable());
        EXPECT_NE(manager.GetClient<ScriptedClient>(), nullptr);
        EXPECT_EQ(manager.GetClient<KVT::Common::KVTCloudSaveClientAppleFreeContainer>(), nullptr);
    }
    EXPECT_EQ(KVTCloudSaveManager::instance(), nullptr);
    // Every client of the other platform asks to go.
    KVTCloudSaveManager::Clients platform;
    platform.push_back(std::make_unique<KVT::Common::KVTCloudSaveClientAppleGallionContainer>());
    platform.push_back(std::make_unique<KVT::Common::KVTCloudSaveClientAppleFreeContainer>());
    KeepingManager other(std::move(platform));
    other.OnCreated();
    EXPECT_FALSE(KVTCloudSaveManager::IsFeatureAvailable());
}

TEST(CloudSaveManager, AKeptServerClientIsWhatTheGameLogicReachesWhileTheManagerLives) {
    EXPECT_FALSE(KVT::Common::KVTICloudSaveClient::IsAvailable());
    {
        KVTCloudSaveManager::Clients clients;
        clients.push_back(std::make_unique<ScriptedClient>());
        clients.push_back(std::make_unique<KeptServerClient>());
        KeepingManager manager(std::move(clients));
        ASSERT_TRUE(manager.OnCreated());
        // The interface points at the server client, not at the first one in the list, and is
        // withdrawn when the manager goes out of scope with its clients.
        EXPECT_EQ(KVT::Common::KVTICloudSaveClient::instance(),
                  manager.GetClient<KVT::Common::KVTCloudSaveClientQVCloud>());
        EXPECT_TRUE(KVT::Common::KVTCloudSaveClientQVCloud::IsFeatureAvailable());
    }
    EXPECT_FALSE(KVT::Common::KVTICloudSaveClient::IsAvailable());
    EXPECT_FALSE(KVT::Common::KVTCloudSaveClientQVCloud::IsFeatureAvailable());
}

class CloudManagerFlow : public CloudEnvironment {};

// The first update starts one read per client and the resume a second. Until a client's read since
// the resume is answered, even SaveWithoutLoading writes nothing on it; the first client is
// answered and writes once, the second is still waiting and writes nothing.
TEST_F(CloudManagerFlow, AResumeReloadsEveryClientAndOnlyThenLetsWritesThrough) {
    KeepingManager manager(TwoClients(false));
    ASSERT_TRUE(manager.OnCreated());
    auto* first = static_cast<ScriptedClient*>(manager.GetAllClients()[0].get());
    auto* second = static_cast<ScriptedClient*>(manager.GetAllClients()[1].get());
    first->filesFolder = second->filesFolder = folder;
    manager.DoFirstUpdate();
    first->AnswerRead(false, CloudCopy(1));
    second->AnswerRead(false, CloudCopy(1));

    manager.OnAppResume();
    EXPECT_TRUE(game->cloudCallbackAfterStartOrResume);
    EXPECT_EQ(first->reads, 2);
    EXPECT_EQ(second->reads, 2);
    manager.LoadLatestAndSaveToCloud(CloudSaveType::SaveWithoutLoading);
    EXPECT_TRUE(first->writes.empty());
    // Copy 2 differs from copy 1, so it is merged, and the merge is what clears the flag.
    first->AnswerRead(false, CloudCopy(2));
    EXPECT_FALSE(game->cloudCallbackAfterStartOrResume) << "a merge since the resume";
    manager.LoadLatestAndSaveToCloud(CloudSaveType::SaveWithoutLoading);
    EXPECT_EQ(first->writes.size(), 1u);
    EXPECT_TRUE(second->writes.empty());
}

TEST_F(CloudManagerFlow, OnlyAFreeContainerMergingCountsAsTheFreeTransfer) {
    KVTCloudSaveManager::Clients clients;
    clients.push_back(std::make_unique<ScriptedClient>());
    KeepingManager manager(std::move(clients));
    ASSERT_TRUE(manager.OnCreated());
    auto* client = static_cast<ScriptedClient*>(manager.GetAllClients()[0].get());
    client->filesFolder = folder;
    // Empty until a merge runs, so the comparison with false fails both when no merge took place
    // and when it was taken as the free transfer.
    std::optional<bool> duringMerge;
    game->onMerge = [&] { duringMerge = manager.IsPerformingFreeTransferMerge(); };
    client->LoadLatestCloud();
    client->AnswerRead(false, CloudCopy(1));
    EXPECT_EQ(duringMerge, false);
    EXPECT_FALSE(manager.IsPerformingFreeTransferMerge());
}

// With a previous copy, the cloud's value wins if it differs from that copy, and the local value
// stands otherwise: previous true, cloud true, local false gives false. Without one, the default
// false takes its place as the base, so a cloud value of true wins and a cloud value of false
// leaves the local one.
TEST(CloudKitUtil, TheChangedFlagFollowsTheSideThatChanged) {
    struct Case {
        std::optional<bool> prev;
        bool cloud;
        bool local;
        bool expected;
    };
    const Case cases[] = {
        {false, true, false, true},         // changed in the cloud
        {false, false, true, true},         // changed locally
        {true, true, false, false},         // changed locally to off
        {std::nullopt, false, true, true},  // cloud at its default
        {std::nullopt, true, false, true}, {std::nullopt, false, false, false},
    };
    for (const Case& c : cases) {
        KVTPlayerPrefs cloud, prev;
        cloud.SetBool("Flag", c.cloud);
        if (c.prev) prev.SetBool("Flag", *c.prev);
        EXPECT_EQ(KVT::Common::KVTCloudKitUtil::GetChangedBoolValue(
                      c.local, "Flag", cloud, c.prev ? &prev : nullptr, false),
                  c.expected)
            << c.cloud << c.local;
    }
    // The last argument chooses the larger value with true and the smaller with false, for signed
    // and unsigned numbers alike.
    EXPECT_EQ(KVT::Common::KVTCloudKitUtil::GetBestValue(-3, 2, true), 2);
    EXPECT_EQ(KVT::Common::KVTCloudKitUtil::GetBestValue(-3, 2, false), -3);
    EXPECT_EQ(KVT::Common::KVTCloudKitUtil::GetBestValue(3u, 2u, false), 2u);
}

TEST(CloudDeviceHistory, AnIdIsMadeUntilSavedAndChunkVersionsAreReadWholeOrNotAtAll) {
    KVT::Common::KVTCloudServerHostedDeviceHistory history("QVCloud_");
    int made = 0;
    history.makeDeviceId = [&] { return "device-" + std::to_string(++made); };
    KVTPlayerPrefs store;
    // Nothing is saved between the two loads, so each makes a new id and the second, device-2,
    // stands. After SaveMyData the third load reads device-2 back instead of making device-3.
    history.LoadMyData(store);
    history.LoadMyData(store);
    EXPECT_EQ(history.GetUniqueDeviceId(), "device-2");
    EXPECT_EQ(history.GetSubmittedChunkVersion(), -1);
    history.SetSubmittedChunkVersion(4);
    history.SaveMyData(store);
    history.LoadMyData(store);
    EXPECT_EQ(history.GetUniqueDeviceId(), "device-2");
    // The key is the prefix given to the constructor plus a fixed name, so two histories with
    // different prefixes can share a store.
    EXPECT_EQ(store.GetLong("QVCloud_SubmittedDataChunkVersion", 0), 4);
    EXPECT_TRUE(history.HasSubmittedChunkVersion());

    EXPECT_EQ(history.RetrieveLastSuccessfulChunkVersionOnCloudForThisDevice(), -1);
    ASSERT_TRUE(history.LoadDeviceVersionsList(nlohmann::json::parse(
        R"([{"DeviceId":"device-2","Version":7},{"DeviceId":"other","Version":0,"x":1}])")));
    EXPECT_EQ(history.RetrieveLastSuccessfulChunkVersionOnCloudForThisDevice(), 7);
    // The first list fails only at its last entry, after this device's own valid 7, so it shows
    // that entries read before the bad one are not kept. The others have a version as text, no
    // device id, an entry that is not an object, and an object in place of the array.
    const char* rejected[] = {
        R"([{"DeviceId":"device-2","Version":7},{"DeviceId":"b","Version":1},{"DeviceId":"c","Version":-1}])",
        R"([{"DeviceId":"device-2","Version":"7"}])",
        R"([{"Version":3}])",
        R"([3])",
        R"({"DeviceId":"device-2","Version":7})",
    };
    for (const char* text : rejected) {
        // A valid list goes in first each time. Without it the -1 below could just be the state
        // left by the previous rejection.
        ASSERT_TRUE(history.LoadDeviceVersionsList(
            nlohmann::json::parse(R"([{"DeviceId":"device-2","Version":7}])")));
        EXPECT_FALSE(history.LoadDeviceVersionsList(nlohmann::json::parse(text))) << text;
        EXPECT_EQ(history.RetrieveLastSuccessfulChunkVersionOnCloudForThisDevice(), -1) << text;
    }
    // An empty list is a valid answer and differs from having no list, which is what
    // ClearTemporaryLoadData leaves.
    EXPECT_TRUE(history.LoadDeviceVersionsList(nlohmann::json::array()));
    history.ClearTemporaryLoadData();
    EXPECT_FALSE(history.lastChunkVersionByDevice.has_value());
}

// Entry 1 has no device and entry 2 no transaction, so both are dropped. Entries 0 and 3 name the
// same device, and the later t4 replaces t1. That leaves one device, and the saved count is 1
// instead of 4.
TEST(CloudDeviceHistory, TransactionEntriesWithoutBothIdsAreDroppedAndNotCountedAgain) {
    KVTPlayerPrefs store;
    store.SetString("AppleCloud_DeviceId", "me");
    store.SetInt("AppleCloud_LastTransactionOnDeviceCount", 4);
    const char* devices[] = {"me", "", "other", "me"};
    const char* transactions[] = {"t1", "t2", "", "t4"};
    for (int i = 0; i < 4; ++i) {
        store.SetString("AppleCloud_LastTransactionDeviceID_" + std::to_string(i), devices[i]);
        store.SetString("AppleCloud_LastTransactionOnDevice_" + std::to_string(i), transactions[i]);
    }
    KVT::Common::KVTCloudDeviceHistory history("AppleCloud_");
    history.LoadMyData(store);
    EXPECT_EQ(history.GetLastTransactionSentOnThisDevice(), "t4");
    EXPECT_EQ(history.lastTransactionByDevice.size(), 1u);
    EXPECT_EQ(history.RetrieveLastTransactionFromCloudForThisDevice(store), "t4");
    KVTPlayerPrefs saved;
    history.SaveMyData(saved);
    EXPECT_EQ(saved.GetInt("AppleCloud_LastTransactionOnDeviceCount", 0), 1);
}

// A stored count beyond any number of devices (damage, or a crafted copy) is
// bounded aloud before the entries are read: a count of 2^31 would hold the
// start or the merge for minutes.
TEST(CloudDeviceHistory, AStoredDeviceCountBeyondTheBoundIsClampedAloud) {
    KVTPlayerPrefs store;
    store.SetString("AppleCloud_DeviceId", "me");
    store.SetInt("AppleCloud_LastTransactionOnDeviceCount", 50000);
    store.SetString("AppleCloud_LastTransactionDeviceID_0", "me");
    store.SetString("AppleCloud_LastTransactionOnDevice_0", "t0");
    std::vector<std::string> errors;
    // The listener writes into the local errors vector, so it has to be removed before the test
    // ends; it is dropped right after the load, so that later messages don't count.
    const auto id = KVT::Common::KVTLogger::AddErrorListener(
        [&errors](std::string_view text) { errors.emplace_back(text); });
    KVT::Common::KVTCloudDeviceHistory history("AppleCloud_");
    history.LoadMyData(store);
    KVT::Common::KVTLogger::RemoveErrorListener(id);
    EXPECT_EQ(history.GetLastTransactionSentOnThisDevice(), "t0");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("AppleCloud_LastTransactionOnDeviceCount"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("50000"), std::string::npos) << errors[0];
}

class PlatformContainers : public CloudEnvironment {};

// Each callback has run by the time LoadLatestCloud returns, so the texts can be compared without
// any pumping. With no successful read behind it, the subscription container refuses the save and
// leaves no submitted copy.
TEST_F(PlatformContainers, EveryReadFailsAtOnceSoTheSubscriptionContainerNeverWrites) {
    KVT::Common::KVTCloudSaveClientAppleGallionContainer gallion;
    KVT::Common::KVTCloudSaveClientAppleFreeContainer free;
    gallion.filesFolder = free.filesFolder = folder;
    std::string gallionText, freeText;
    gallion.LoadLatestCloud([&](bool ok, KVTCloudLoadResult code, std::string text) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(code, KVTCloudLoadResult::UnknownError);
        gallionText = text;
    });
    free.LoadLatestCloud([&](bool ok, KVTCloudLoadResult, std::string text) {
        EXPECT_FALSE(ok);
        freeText = text;
    });
    EXPECT_EQ(gallionText, "UnknownError");
    EXPECT_EQ(freeText, "Unable to load Gallion save file from iCloud due to access permissions");
    EXPECT_FALSE(gallion.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules));
    EXPECT_TRUE(gallion.submittedDataSentToCloud.empty());
    EXPECT_TRUE(gallion.CheckIfShouldBeDestroyed());
    EXPECT_TRUE(free.CheckIfShouldBeDestroyed());
}

// A subscription container whose read succeeded once, so that it writes.
class ReadOnceGallion : public KVT::Common::KVTCloudSaveClientAppleGallionContainer {
public:
    // The container's reads fail at once, so the flag is set directly; with it, a save gets past
    // the check for an earlier successful read.
    ReadOnceGallion() { anyCloudReadWasSuccessfulThisSession = true; }
};

TEST_F(PlatformContainers, ASubscriptionWriteNamesItsTransactionAndAFailureKeepsBoth) {
    ReadOnceGallion gallion;
    gallion.filesFolder = folder;
    gallion.deviceHistory.cloudDeviceId = "me";
    gallion.makeTransactionId = [] { return std::string("tx-1"); };
    game->coins = 5;
    // True means the write was started. It fails, and both the transaction id and the submitted
    // copy stay, so a later read can still find out whether it arrived.
    EXPECT_TRUE(gallion.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules));
    EXPECT_EQ(gallion.deviceHistory.GetLastTransactionSentOnThisDevice(), "tx-1");
    EXPECT_FALSE(gallion.submittedDataSentToCloud.empty()) << "the failed write keeps it";
    EXPECT_TRUE(gallion.HasSubmittedData());
    EXPECT_EQ(gallion.CreateSubmittedDataToBeSentToCloud(), "") << "one write at a time";

    // A read of this device's own pending write merges against it.
    KVTPlayerPrefs cloud;
    cloud.SetString("AppleCloud_DeviceId", "me");
    cloud.SetInt("AppleCloud_LastTransactionOnDeviceCount", 1);
    cloud.SetString("AppleCloud_LastTransactionDeviceID_0", "me");
    cloud.SetString("AppleCloud_LastTransactionOnDevice_0", "tx-1");
    // The cloud's last transaction for this device is the pending tx-1, so the write did arrive.
    // The merge then uses the submitted copy as its base, and because the text differs from that
    // copy, it also counts as new data.
    const auto decision = gallion.DetermineWhetherNeedsToMergeData("other text", cloud);
    EXPECT_TRUE(decision.merge);
    EXPECT_TRUE(decision.hasDelayedSuccessfulSave);
    EXPECT_TRUE(decision.encounteredNewData);
    EXPECT_EQ(decision.cachedDataString, gallion.submittedDataSentToCloud);
    // Text equal to the submitted copy is still merged, which settles the write, but it brings no
    // new data.
    const auto same =
        gallion.DetermineWhetherNeedsToMergeData(gallion.submittedDataSentToCloud, cloud);
    EXPECT_TRUE(same.merge);
    EXPECT_FALSE(same.encounteredNewData);
}

TEST_F(PlatformContainers, WithoutSubmittedDataOnlyANewCopyMerges) {
    KVT::Common::KVTCloudSaveClientAppleGallionContainer gallion;
    KVTPlayerPrefs cloud;
    // With nothing submitted, the text is compared with the last confirmed copy, which is also the
    // base of a merge: "seen" against "seen" does nothing, "new" is merged on top of "seen".
    gallion.SetLastConfirmedCloudData("seen");
    EXPECT_FALSE(gallion.DetermineWhetherNeedsToMergeData("seen", cloud).merge);
    const auto decision = gallion.DetermineWhetherNeedsToMergeData("new", cloud);
    EXPECT_TRUE(decision.merge);
    EXPECT_TRUE(decision.encounteredNewData);
    EXPECT_EQ(decision.cachedDataString, "seen");
}

TEST_F(PlatformContainers, TheFreeContainerSendsTheManagersExportAndNeverForAnAccountSwitch) {
    KVT::Common::KVTCloudSaveClientAppleFreeContainer free;
    free.filesFolder = folder;
    game->coins = 9;
    EXPECT_FALSE(free.SaveCurrentDataToCloud(CloudSaveType::SaveForAccountSwitch));
    // It writes without a read first; the record store then refuses it at once.
    EXPECT_TRUE(free.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules));
    // The refused write leaves its submitted copy behind, so its content can be read back: the 9
    // coins appear under FreeCoins and the ordinary Coins key is absent.
    auto store = free.BuildPlayerPrefsFromData(free.submittedDataSentToCloud, false);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("FreeCoins", 0), 9);
    EXPECT_FALSE(store->HasKey("Coins"));
    KVTPlayerPrefs saved;
    free.SaveMyData(saved);
    EXPECT_TRUE(saved.GetBool("needsToConfirmMergeDataFromFreeToGallion", false));
}

}  // namespace
}  // namespace CloudTest

#include "services/cloud/KVTGallionDataAssets.h"

namespace CloudTest {
namespace {

TEST(GallionAssets, ASavedDealPacksOneBytePerCharacterAndAManifestStartsIn2020) {
    // The second solution character does not fit in one byte: 0x0141 & 0xFF is 0x41, the letter A,
    // so the solution reads back as xA while plain letters are unchanged.
    KVT::Gallion::KVTGallionSavedDeal deal(7, u"AcKd", u"x\u0141");
    EXPECT_EQ(deal.d, (std::vector<std::uint8_t>{'A', 'c', 'K', 'd'}));
    EXPECT_EQ(deal.deckString(), u"AcKd");
    EXPECT_EQ(deal.solutionString(), u"x\u0041") << "a character above 255 keeps its low byte";
    EXPECT_EQ(deal.id(), 7);
    KVT::Gallion::KVTGallionDailyChallengesManifest manifest;
    EXPECT_EQ(manifest.GetDailyChallengeStartDate(), KVT::System::DateTime(2020, 1, 1));
    // Only the day is kept: the 13:00 is cut off and the getter gives midnight.
    manifest.SetDailyChallengeStartDate(KVT::System::DateTime(2023, 5, 9, 13, 0, 0));
    EXPECT_EQ(manifest.GetDailyChallengeStartDate(), KVT::System::DateTime(2023, 5, 9));
}

}  // namespace
}  // namespace CloudTest
