// The client base's read-merge-write flow against a scripted backend.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundations/util/KVTUtil.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "services/cloud/tests/CloudSaveTestSupport.h"

namespace CloudTest {
namespace {

class CloudClient : public CloudEnvironment {
protected:
    void SetUp() override {
        CloudEnvironment::SetUp();
        // Points the client at the game manager's folder, which is also where FileExists looks.
        client.filesFolder = folder;
    }
    // A completed read of a copy with the given coins.
    void ReadCopy(int coins) {
        client.LoadLatestCloud();
        // A busy or refused load leaves no request to answer, so this stops the helper before it
        // calls an empty callback. The assertion ends the helper alone; the calling test runs on.
        ASSERT_TRUE(client.pendingRead);
        client.AnswerRead(false, CloudCopy(coins));
    }
    ScriptedClient client;
};

TEST_F(CloudClient, AReadWhileOneIsInFlightAnswersBusyAndTheFirstStillFinishes) {
    client.LoadLatestCloud();
    // Optional, so that no answer at all differs from an answer of false.
    std::optional<bool> second;
    std::string secondText;
    client.LoadLatestCloud([&](bool ok, KVTCloudLoadResult code, std::string text) {
        second = ok;
        EXPECT_EQ(code, KVTCloudLoadResult::UnknownError);
        secondText = text;
    });
    // Checked before the first read is answered: the refusal comes at once, within the second
    // call, and no second request goes out.
    ASSERT_EQ(second, false);
    EXPECT_EQ(secondText,
              "Unable to read file from cloud due to being busy with an active request");
    EXPECT_EQ(client.reads, 1);

    game->coins = 3;
    client.AnswerRead(false, CloudCopy(9));
    ASSERT_EQ(game->merges.size(), 1u);
    EXPECT_EQ(game->merges[0].cloudCoins, 9);
    EXPECT_FALSE(client.inFlight());
}

// The indicator hears of every read and write before its request goes and
// once when its answer came (or at once when none goes).
TEST_F(CloudClient, EveryReadAndWriteIsAnnouncedBeforeItsRequestAndOnceAfterItsAnswer) {
    using Steps = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void(ScriptedClient&)> run;
        Steps heard;
    };
    // Also the preparation for the write cases, because a write is refused until a read has
    // succeeded.
    const auto readCopy = [](ScriptedClient& c) {
        c.LoadLatestCloud();
        c.AnswerRead(false, CloudCopy(4));
    };
    const Case cases[] = {
        {"a read", readCopy, {"will read", "read request", "read DataLoadedSuccessfully"}},
        {"a failed read",
         [](ScriptedClient& c) {
             c.LoadLatestCloud();
             c.AnswerRead(true, {}, KVTCloudLoadResult::RestRequestFailed);
         },
         {"will read", "read request", "read failed RestRequestFailed"}},
        {"a read while one is in flight",
         [](ScriptedClient& c) {
             c.LoadLatestCloud();
             // The refused second read is announced and fails at once, so its pair falls between
             // the first read's request and that read's answer.
             c.LoadLatestCloud();
             c.AnswerRead(false, CloudCopy(4));
         },
         {"will read", "read request", "will read", "read failed UnknownError",
          "read DataLoadedSuccessfully"}},
        {"a write",
         [&](ScriptedClient& c) {
             readCopy(c);
             // Drops the steps of the preparing read, leaving just those of the write.
             c.announcements.clear();
             c.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules);
             c.AnswerWrite(false);
         },
         {"will write", "write request", "written"}},
        {"a failed write",
         [&](ScriptedClient& c) {
             readCopy(c);
             c.announcements.clear();
             c.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules);
             c.AnswerWrite(true, "server said no");
         },
         {"will write", "write request", "write failed"}},
        {"a write the rules refuse",
         [](ScriptedClient& c) { c.SaveCurrentDataToCloud(CloudSaveType::DontSave); },
         {"will write", "write failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own client, as an unanswered request or an earlier successful read
        // would change what the next case hears.
        ScriptedClient fresh;
        fresh.filesFolder = folder;
        c.run(fresh);
        EXPECT_EQ(fresh.announcements, c.heard);
    }
}

TEST_F(CloudClient, AMergeGetsTheNewCopyAndTheLastConfirmedOneAndIsTimed) {
    ReadCopy(5);
    ASSERT_EQ(game->merges.size(), 1u);
    EXPECT_EQ(game->merges[0].prevCoins, -1) << "no copy was confirmed before";
    EXPECT_TRUE(game->merges[0].prevWasEmpty);
    // The flag holds during the merge and is cleared after it, so the recorded value above is the
    // one to trust for the merge itself.
    EXPECT_FALSE(game->isPrevCloudDataBeingMergedEmpty);

    ReadCopy(7);
    ASSERT_EQ(game->merges.size(), 2u);
    EXPECT_EQ(game->merges[1].cloudCoins, 7);
    // The 5 confirmed by the first read has become the previous copy, which lets a merge tell what
    // changed in the cloud since then.
    EXPECT_EQ(game->merges[1].prevCoins, 5);
    EXPECT_FALSE(game->merges[1].prevWasEmpty);

    int timed = 0;
    for (const auto& e : analytics->events)
        if (e.name == "CloudDataMergeSucceeded") {
            ++timed;
            EXPECT_EQ(e.services, KVT::Platform::AnalyticsServices::TreasureData);
            ASSERT_TRUE(e.typedParameters.contains("parameter_cloud_merge_duration_msec"));
            // Zero is allowed, since a merge this small may take no measurable time.
            EXPECT_GE(std::get<float>(e.typedParameters.at("parameter_cloud_merge_duration_msec")),
                      0.0f);
        }
    EXPECT_EQ(timed, 2);
}

TEST_F(CloudClient, ACopyNotMergedIsStillConfirmedAndItsFilesWritten) {
    client.submittedDataSentToCloud = "pending";
    // An empty decision means no merge. The copy is still what the cloud holds, so it is confirmed
    // and hashed all the same, and the pending submission is dropped.
    client.decision = {};
    ReadCopy(4);
    EXPECT_TRUE(game->merges.empty());
    EXPECT_EQ(client.lastConfirmedRemoteOnCloud, CloudCopy(4));
    EXPECT_EQ(client.lastCloudDataMergedHash, KVT::Common::KVTUtil::CalcMD5(CloudCopy(4)));
    EXPECT_TRUE(client.submittedDataSentToCloud.empty());
    EXPECT_TRUE(FileExists("last.txt"));
    EXPECT_FALSE(FileExists("submitted.txt"));
    // The disk availability file is not left behind once the copy is written.
    EXPECT_FALSE(FileExists("disktest.txt"));
}

TEST_F(CloudClient, BadCopiesAndFailedReadsLeaveTheCachedCopyAsItWas) {
    ReadCopy(2);
    const std::string confirmed = client.lastConfirmedRemoteOnCloud;
    struct Case {
        bool error;
        std::string data;
        std::string text;
    };
    // The first two arrive without an error but cannot be decoded, so their note is the parse
    // error and not the code passed in. The third holds a good copy, but its error flag wins and
    // the data is ignored.
    const Case cases[] = {
        {false, "not a compressed store", "parse-error"},
        {false, "", "parse-error"},
        {true, CloudCopy(8), "RestRequestFailed"},
    };
    for (const Case& c : cases) {
        client.LoadLatestCloud();
        client.AnswerRead(c.error, c.data, KVTCloudLoadResult::RestRequestFailed);
        ASSERT_FALSE(client.readNotes.empty());
        EXPECT_TRUE(client.readNotes.back().error);
        EXPECT_EQ(client.readNotes.back().text, c.text);
        EXPECT_EQ(client.lastConfirmedRemoteOnCloud, confirmed);
    }
    // The one merge is from the opening read; none of the three answers reached the game.
    EXPECT_EQ(game->merges.size(), 1u);
}

TEST_F(CloudClient, AMissingContainerClearsTheCacheAndAStaleCopyOnlyTheSubmittedData) {
    ReadCopy(2);
    client.submittedDataSentToCloud = "pending";
    client.LoadLatestCloud();
    // The data is empty here too, but the stale code keeps it from being treated as a parse error.
    // The submission goes while the confirmed copy stays.
    client.AnswerRead(false, {}, KVTCloudLoadResult::DataLoadedAndIsStale);
    EXPECT_TRUE(client.submittedDataSentToCloud.empty());
    EXPECT_FALSE(client.lastConfirmedRemoteOnCloud.empty());
    EXPECT_EQ(client.readNotes.back().text, "DataLoadedAndIsStale");

    std::optional<bool> ok;
    client.LoadLatestCloud([&](bool loaded, KVTCloudLoadResult, std::string) { ok = loaded; });
    client.AnswerRead(true, {}, KVTCloudLoadResult::ContainerDoesNotExist);
    // Answered as an error, yet reported to the caller as a success: with no container there is
    // nothing to load, and a player's first save must be able to follow. All that was remembered
    // of the old copy is cleared with it.
    EXPECT_EQ(ok, true);
    EXPECT_TRUE(client.lastConfirmedRemoteOnCloud.empty());
    EXPECT_TRUE(client.lastCloudDataMergedHash.empty());
    EXPECT_FALSE(FileExists("last.txt"));
    EXPECT_EQ(client.lastTimeDataSavedToCloudFromThisDevice, KVT::System::DateTime::MinValue());
}

TEST_F(CloudClient, SavesFollowTheRulesInOrder) {
    KVT::Testing::RecordingAdManager ads;
    client.restrictDuringAds = true;
    ads.showingAd = true;
    // The ad is showing and no read has succeeded either, so the texts reveal the order: the
    // don't-save rule is tested first, then the ad restriction, then the missing read.
    EXPECT_FALSE(client.SaveCurrentDataToCloud(CloudSaveType::DontSave));
    EXPECT_EQ(client.writeNotes.back().text,
              "[KVTAuth] Unable to write save file to cloud as rules say don't save");
    EXPECT_FALSE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutLoading));
    EXPECT_EQ(client.writeNotes.back().text,
              "[KVTAuth] Not saving data because we are restricted by game implementation");
    // Without rules the save is not held back by the ad, only by the missing read.
    EXPECT_FALSE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules));
    EXPECT_EQ(client.writeNotes.back().text,
              "[KVTAuth] Unable to write save file to cloud as no read has been successful");
    ReadCopy(1);
    // The ad is still showing; the successful read was all that this kind of save lacked.
    game->coins = 6;
    EXPECT_TRUE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules));
    ASSERT_EQ(client.writes.size(), 1u);
    // The submission is on disk before any answer comes, so it is there to be reloaded if the app
    // stops in between.
    EXPECT_TRUE(FileExists("submitted.txt"));
    // The first write is still unanswered, and it holds the lock against the second.
    EXPECT_FALSE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules));
    EXPECT_EQ(client.writeNotes.back().text,
              "[KVTAuth] Unable to write save file to cloud as locked by active request");
    EXPECT_EQ(client.writes.size(), 1u);
}

TEST_F(CloudClient, AfterAResumeAWriteWaitsForTheNewRead) {
    ReadCopy(1);
    // The cached copy stays, but it no longer counts as a read for this session, so a write cannot
    // go out on data from before the resume.
    client.ClearAnyThisSessionCloudLoadWasSuccessful();
    EXPECT_FALSE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutLoading));
    EXPECT_EQ(client.writeNotes.back().text,
              "[KVTAuth] Unable to write save file to cloud as no read has been successful");
    client.LoadLatestCloud();
    // No read has succeeded at this point either, yet the text names the active request, so the
    // lock is tested before the missing read.
    EXPECT_FALSE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutLoading));
    EXPECT_EQ(client.writeNotes.back().text,
              "[KVTAuth] Unable to write save file to cloud as locked by active request");
    // A failed read releases the lock without permitting a write, hence the change of text just
    // below.
    client.AnswerRead(true, {}, KVTCloudLoadResult::RestRequestFailed);
    EXPECT_FALSE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutLoading));
    EXPECT_EQ(client.writeNotes.back().text,
              "[KVTAuth] Unable to write save file to cloud as no read has been successful");
    client.LoadLatestCloud();
    client.AnswerRead(false, CloudCopy(1));
    EXPECT_TRUE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutLoading));
}

TEST_F(CloudClient, AConfirmedWriteBecomesTheCachedCopyAndAFailedOneStaysSubmitted) {
    ReadCopy(1);
    game->coins = 12;
    ASSERT_TRUE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules));
    const std::string sent = client.writes.back();
    client.AnswerWrite(true, "server said no");
    // After a failed write the data stays submitted and is not taken for the cloud's content.
    EXPECT_EQ(client.submittedDataSentToCloud, sent);
    bool logged = false;
    for (const auto& e : analytics->events)
        if (e.name == "CloudSyncFailed")
            logged = e.parameters.at("Failed_Reason") == "server said no";
    EXPECT_TRUE(logged);

    // Cleared by hand, so that the second write starts with nothing submitted.
    client.submittedDataSentToCloud.clear();
    client.LoadLatestCloud();
    client.AnswerRead(false, CloudCopy(1));
    ASSERT_TRUE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules));
    client.AnswerWrite(false);
    // The confirmed copy is the very string that was sent, so the next merge has this device's own
    // write as its previous copy.
    EXPECT_EQ(client.lastConfirmedRemoteOnCloud, client.writes.back());
    EXPECT_TRUE(client.submittedDataSentToCloud.empty());
    EXPECT_FALSE(FileExists("submitted.txt"));
    auto store = client.BuildPlayerPrefsFromData(client.lastConfirmedRemoteOnCloud, false);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Coins", 0), 12);
    EXPECT_FALSE(client.writeNotes.back().error);
}

TEST_F(CloudClient, AWriteWhoseSubmittedDataWentIsAFailure) {
    ReadCopy(1);
    ASSERT_TRUE(client.SaveCurrentDataToCloud(CloudSaveType::SaveWithoutRules));
    // The submitted string is what a successful answer would turn into the confirmed copy. With it
    // gone there is nothing to confirm, so even a good answer is noted as an error.
    client.submittedDataSentToCloud.clear();
    client.AnswerWrite(false);
    EXPECT_TRUE(client.writeNotes.back().error);
    EXPECT_EQ(client.writeNotes.back().text, "Lost Submitted Data");
}

TEST_F(CloudClient, LoadThenSaveWritesOnlyAfterASuccessfulLoad) {
    client.LoadLatestAndSaveToCloud(CloudSaveType::SaveWithRules);
    client.AnswerRead(true, {}, KVTCloudLoadResult::RestRequestFailed);
    EXPECT_TRUE(client.writes.empty());
    client.LoadLatestAndSaveToCloud(CloudSaveType::SaveWithRules);
    client.AnswerRead(false, CloudCopy(1));
    // The write goes out from within the read's answer, with no further call from the test.
    EXPECT_EQ(client.writes.size(), 1u);
    client.LoadLatestAndSaveToCloud(CloudSaveType::DontSave);
    // Still the two reads from above: the last call sent no request.
    EXPECT_EQ(client.reads, 2);
}

TEST_F(CloudClient, FilesAndTheMergedHashSurviveARestart) {
    ReadCopy(3);
    client.submittedDataSentToCloud = "pending";
    KVTPlayerPrefs store;
    client.SaveMyData(store);
    // Setting the field does not touch the disk, so the file is written here; last.txt was already
    // written by the read.
    client.SaveDataFileWithFilename("submitted.txt", "pending");

    ScriptedClient restarted;
    restarted.filesFolder = folder;
    // State comes back by two routes: the merged hash from the store, the two data strings from
    // their files. Both loads are needed after a restart.
    restarted.LoadMyData(store);
    restarted.LoadFilesFromDisk();
    EXPECT_EQ(restarted.lastCloudDataMergedHash, client.lastCloudDataMergedHash);
    EXPECT_EQ(restarted.lastConfirmedRemoteOnCloud, CloudCopy(3));
    EXPECT_EQ(restarted.submittedDataSentToCloud, "pending");
    // A missing file gives nullopt, which differs from a file that is empty.
    EXPECT_EQ(restarted.LoadDataFileWithFilename("missing.txt"), std::nullopt);
}

TEST_F(CloudClient, AResetOnTheCachedCopyIsKeptReEncoded) {
    ReadCopy(3);
    // The callback edits the decoded store, which is then encoded again into both the field and
    // last.txt; if they differed, a restart would bring the old coins back.
    client.ApplyGivenResetOnCachedFiles([](KVTPlayerPrefs& s) { s.SetInt("Coins", 0); });
    auto store = client.BuildPlayerPrefsFromData(client.lastConfirmedRemoteOnCloud, false);
    ASSERT_TRUE(store);
    // The -1 fallback shows that Coins was set to 0 and not lost in the encoding.
    EXPECT_EQ(store->GetInt("Coins", -1), 0);
    EXPECT_EQ(client.LoadDataFileWithFilename("last.txt"), client.lastConfirmedRemoteOnCloud);
}

TEST_F(CloudClient, AnAnswerAfterTheClientIsGoneIsDropped) {
    auto gone = std::make_unique<ScriptedClient>();
    gone->filesFolder = folder;
    gone->LoadLatestCloud();
    // Copied out because the client's own slot is destroyed with it; a real backend may likewise
    // hold a callback longer than the client lives.
    auto answer = gone->pendingRead;
    gone.reset();
    // The copy is good and would be merged by a living client, so the empty list shows that the
    // callback noticed its client was gone.
    answer(false, CloudCopy(1), KVTCloudLoadResult::DataLoadedSuccessfully, {});
    EXPECT_TRUE(game->merges.empty());
}

}  // namespace
}  // namespace CloudTest
