// The downloadable backgrounds against a loopback server: the signed
// manifest request, the manifest kept for the next start and trusted only
// as written, the backgrounds it offers, replies that change nothing, the
// main-image download with its progress and failures, the disable value and
// the data folder the server's addresses never leave.
#include <algorithm>
#include <iterator>
#include <set>

#include "engine/core/Resources.h"

#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtil.h"
#include "services/remoteconfig/dlc/tests/DlcFixture.h"

namespace DlcTest {
namespace {

using KVT::Common::KVTBackgroundDefinition;

// Runs four starts over one store: the first fetches, the second reads what was kept, the third
// has nothing new to ask and the fourth asks again because of a new refresh id.
TEST_F(DlcFixture, TheManifestIsRequestedSignedAndOnlyReadAtTheNextStart) {
    // The second background is inactive, so the manager must list it but keep it out of the
    // options.
    const Json manifest{{"backgrounds", {Background(70, "sky"), Background(71, "dune", false)}}};
    server.Set("/v/" + KVT::Common::KVTUtil::versionFull() + "/manifest",
               Reply{200, manifest.dump(), "application/json"});
    // The bracketed part is filled in by the manager with the full version, which gives the path
    // served above.
    Endpoint("/v/[clientVersion]/manifest");
    Start();
    ads.NotifyAdParamsReceived();
    ASSERT_TRUE(PumpUntil([this] { return fs::exists(manager->manifestPath()); }));
    ASSERT_TRUE(Settle());
    // The request: the version in the address, the fields in order, "i",
    // "m" and "td" encoded twice on the wire, the checksum of the values in
    // key order (each encoded once more) and the secret.
    const auto targets = server.Targets();
    // Stops the test here if no request came, because the next checks index the first one.
    ASSERT_FALSE(targets.empty());
    const auto enc = [](const std::string& t) { return KVT::Common::UrlEncode(t); };
    // These hold the values encoded once; the address below encodes them again. The plus of "td+7"
    // becomes a percent escape, whose own percent sign is then escaped in turn.
    const std::string i = enc("dev id/1"), m = enc("Model X"), td = enc("td+7");
    // Key order is h, i, m, td, v, so the "0" of h comes first and the "1" of v last, although the
    // address sends v first. The secret is appended as it is, without encoding.
    const std::string signature =
        KVT::Common::KVTUtil::CalcMD5(enc("0") + enc(i) + enc(m) + enc(td) + enc("1") + "salt");
    EXPECT_EQ(targets[0], "/v/" + KVT::Common::KVTUtil::versionFull() +
                              "/manifest?v=1&h=0&i=" + enc(i) + "&m=" + enc(m) + "&td=" + enc(td) +
                              "&signature=" + signature);
    // The manifest in memory is not replaced: nothing is offered yet, but
    // the thumbnails are cached for the next start.
    EXPECT_FALSE(manager->hasLocalManifest());
    EXPECT_TRUE(options->runTimeBackgrounds.empty());
    EXPECT_EQ(server.Count("/img/sky_thumb.png"), 1);
    // Main images are large enough to wait for the player: only StartDownload() asks for them,
    // never the manifest's arrival.
    EXPECT_EQ(server.Count("/img/sky.png"), 0);
    Save();

    Start();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(manager->hasLocalManifest());
    ASSERT_EQ(manager->dynamicBackgrounds().size(), 2u);
    const auto sky = Definition(70);
    EXPECT_EQ(sky->name, "sky");
    // The fixture gives 100 plus the id, so 70 becomes 170.
    EXPECT_EQ(sky->DisplayOrder(), 170);
    EXPECT_EQ(sky->resourceName, server.Url("/img/sky.png"));
    EXPECT_EQ(sky->miniAsset, server.Url("/img/sky_thumb.png"));
    EXPECT_EQ(sky->scaleMode, KVTBackgroundDefinition::BgScaleMode::ScaleToFit);
    // The manifest gives this mode as the text "1", unlike the other modes, which are given by
    // name.
    EXPECT_EQ(sky->rotationMode, KVTBackgroundDefinition::BgRotationMode::RotateInLandscape);
    EXPECT_EQ(sky->horizontalJustification, KVTBackgroundDefinition::BgPortraitCropMode::Right);
    EXPECT_EQ(sky->verticalJustification, KVTBackgroundDefinition::BgLandscapeCropMode::Top);
    EXPECT_FLOAT_EQ(sky->xCropPercentOffsetPortrait, 0.25f);
    EXPECT_FLOAT_EQ(sky->yScalePortrait, 3.0f);
    EXPECT_FLOAT_EQ(sky->yCropPercentOffsetLandscape, 2.0f);
    EXPECT_FLOAT_EQ(sky->xScaleLandscape, 4.0f);
    // Only the active one with its thumbnail joins the options.
    ASSERT_EQ(options->runTimeBackgrounds.size(), 1u);
    // Compared by pointer: the options hold the manager's own definition at this point, not a
    // copy.
    EXPECT_EQ(options->runTimeBackgrounds[0], sky);
    EXPECT_TRUE(sky->needsMainAssetDownload());
    EXPECT_EQ(manager->GetBackgroundForId(70), nullptr) << "its main image is not there yet";
    // The same ad params again ask for nothing; a new refresh id does.
    const int before = static_cast<int>(server.Targets().size());
    Save();
    Start();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(static_cast<int>(server.Targets().size()), before);
    ads.adParams[KVTDynamicContentManager::AD_PARAM_DLC_MANIFEST_REFRESH_ID] = "r2";
    Start();
    ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(server.Targets().size()) > before; }));
}

// The added space leaves the JSON just as valid, so the file can only be refused because its bytes
// differ from those written, not because it fails to parse.
TEST_F(DlcFixture, AManifestFileChangedOnDiskIsNotRead) {
    InstallManifest(Json{{"backgrounds", {Background(70, "sky")}}});
    ASSERT_TRUE(manager->hasLocalManifest());
    Save();
    std::ofstream(manager->manifestPath(), std::ios::app) << " ";
    Start();
    EXPECT_FALSE(manager->hasLocalManifest());
    EXPECT_EQ(manager->GetBackgroundForId(70), nullptr);
}

TEST_F(DlcFixture, RepliesThatAreNoWholeManifestReplaceNothing) {
    InstallManifest(Json{{"backgrounds", {Background(70, "sky")}}});
    // Reads the raw bytes, so that the comparison after each reply notices even a change that
    // would parse the same.
    const auto read = [this] {
        std::ifstream in(manager->manifestPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string kept = read();
    // A complete manifest with another id. The 404, the cut transfer and the late reply carry it,
    // so nothing but the way it arrives can get it refused, and id 71 turning up later would show
    // that one was accepted.
    const std::string good = Json{{"backgrounds", {Background(71, "dune")}}}.dump();
    struct Case {
        const char* name;
        Reply reply;
    };
    // "cut transfer" promises the full length and sends half, while "cut text" is a complete
    // transfer of half a document, so one fails in the transport and the other in the parser. The
    // last reply is held for 8 seconds against a time-out of 1.
    const Case cases[] = {
        {"404", Reply{404, good, "application/json"}},
        {"cut transfer", Reply{200, good, "application/json", {}, good.size() / 2}},
        {"cut text", Reply{200, good.substr(0, good.size() / 2), "application/json"}},
        {"not an object", Reply{200, "[1,2]", "application/json"}},
        {"backgrounds not a list", Reply{200, R"({"backgrounds":{}})", "application/json"}},
        {"slower than the time-out", Reply{200, good, "application/json", std::chrono::seconds(8)}},
    };
    // InstallManifest() has already made one request with "r1". The first case raises this to 2,
    // asks with "r2" and waits until the server has counted 2 requests.
    int round = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Set("/manifest", c.reply);
        // A new refresh id each time, so each start asks.
        Endpoint("/manifest", "salt", "r" + std::to_string(++round));
        // A new manager starts with its default time-out, and params already marked as received
        // could make Start() send the request at once. Clearing the mark holds the request back
        // until the short time-out is set and the params are announced.
        ads.paramsReceived = false;
        Start();
        manager->services.manifestTimeoutSeconds = 1;
        ads.NotifyAdParamsReceived();
        // The server counts a request before it holds back the answer, so this only shows that the
        // request arrived; Settle() waits for its outcome.
        ASSERT_TRUE(PumpUntil([&] { return server.Count("/manifest") == round; }));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(read(), kept);
        // The += appends to the file name itself instead of adding a path component, which names
        // the temporary file beside the manifest.
        EXPECT_FALSE(fs::exists(fs::path(manager->manifestPath()) += ".part"));
        Save();
    }
    // The endpoint and secret were taken; the kept manifest still loads.
    EXPECT_EQ(manager->endpointUrl(), server.Url("/manifest"));
    Start();
    ASSERT_TRUE(Settle());
    EXPECT_NE(Definition(70), nullptr);
    EXPECT_EQ(Definition(71), nullptr);
}

// Three of the four entries fail, each in its own way: an unknown mode name, text where a number
// belongs, and a value that is no object. The readable one stands second, so reading has to go on
// past a bad entry before it and survive those after it.
TEST_F(DlcFixture, AManifestEntryThatDoesNotReadIsSkippedAndTheRestLoads) {
    Json bad = Background(72, "bad");
    bad["scaleMode"] = "Stretch";
    Json wrongType = Background(73, "wrong");
    wrongType["uniqueId"] = "seventy";
    InstallManifest(Json{{"backgrounds", {bad, Background(70, "sky"), wrongType, 5}},
                         {"promotions", {Promo("", {70}), Promo("p", {70})}}});
    ASSERT_EQ(manager->dynamicBackgrounds().size(), 1u);
    EXPECT_EQ(manager->dynamicBackgrounds()[0]->UniqueId(), 70);
    ASSERT_EQ(manager->promos().size(), 1u) << "a promotion without an id is dropped";
    EXPECT_EQ(manager->promos()[0]->promotionId, "p");
}

// The transfer itself ends almost at once, so the bar is driven by the hand-set clock. It starts
// at 10; at 11 half of the two seconds has passed, and at 12.5 the share would be 1.25 and is held
// at 1.
TEST_F(DlcFixture, ADownloadFillsItsBarInNoLessThanTwoSecondsAndIsThenOffered) {
    InstallManifest(Json{{"backgrounds", {Background(70, "sky")}}});
    auto sky = Definition(70);
    std::vector<float> progress;
    sky->AddDownloadProgressListener([&](float p) { progress.push_back(p); });
    clock = 10;
    manager->StartDownload(*sky);
    EXPECT_TRUE(sky->isDownloading());
    // Pumping does not move `clock`, so the image is in the cache while the bar still stands at
    // its start.
    ASSERT_TRUE(PumpUntil([&] { return sky->mainAssetCached(); }));
    // An instant download shows half its bar after one second.
    clock = 11;
    manager->DoUpdate({});
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_FLOAT_EQ(progress[0], 0.5f);
    clock = 11.05;
    manager->DoUpdate({});
    // At 11.05 the bar would be at 0.525, only 0.025 above the last reported value.
    EXPECT_EQ(progress.size(), 1u) << "steps below a tenth are not reported";
    clock = 12.5;
    manager->DoUpdate({});
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(sky->isDownloading());
    EXPECT_TRUE(sky->shouldShowTapToView());
    EXPECT_FALSE(sky->needsMainAssetDownload());
    // The finished item is expected to be gone only after a further update, not within the one
    // that completed it.
    manager->DoUpdate({});
    EXPECT_EQ(manager->downloadingCount(), 0u);
    // Reported with the count before it; remembered as downloaded.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "BackgroundDownloaded");
    EXPECT_EQ(analytics.events[0].services, KVT::Platform::AnalyticsServices::FlurryAndTD);
    EXPECT_EQ(analytics.events[0].parameters.at("backgrounddownloaded"), "70");
    EXPECT_EQ(analytics.events[0].parameters.at("downloadnumber"), "0");
    EXPECT_EQ(manager->numberOfInitiatedDownloads(), 1u);
    EXPECT_EQ(manager->GetBackgroundForId(70), sky);
    // Its image loads from the cache and the tap-to-use mark goes.
    Engine::Resources resources(root);
    auto texture = sky->LoadDefaultAsset(resources);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_FALSE(sky->shouldShowTapToView());
    // The next start finds it downloaded: the saved choice comes back.
    Save();
    Start();
    ASSERT_TRUE(Settle());
    // Only tested for null, because `sky` belongs to the previous manager and this start has made
    // a new definition.
    ASSERT_NE(manager->GetBackgroundForId(70), nullptr);
    EXPECT_EQ(manager->downloadedBgIds(), std::vector<std::int32_t>{70});
}

// One manager and one definition go through all the failures in turn, so each case is also a retry
// after the one before it.
TEST_F(DlcFixture, AFailedDownloadIsRefusedLeavesNothingAndCanBeTriedAgain) {
    InstallManifest(Json{{"backgrounds", {Background(70, "sky")}}});
    pickerShowing = true;
    const std::string png = Png();
    struct Case {
        const char* name;
        Reply reply;
    };
    const Case cases[] = {
        {"404", Reply{404, png, "image/png"}},
        {"cut transfer", Reply{200, png, "image/png", {}, png.size() / 2}},
        {"not a picture", Reply{200, "<html>hello</html>", "text/html"}},
        {"over the size limit", Reply{200, std::string(9u << 20, 'x'), "image/png"}},
        {"slower than the time-out", Reply{200, png, "image/png", std::chrono::seconds(8)}},
    };
    // Set after InstallManifest(), since every Start() makes a manager with fresh services. One
    // second is well under the 8 seconds of the slow reply.
    manager->services.mainAssetTimeoutSeconds = 1;
    auto sky = Definition(70);
    std::size_t boxes = 0;
    int raised = 0;
    // Counts only reports of exactly 1, the value that tells a tile the download is over.
    sky->AddDownloadProgressListener([&](float p) { raised += p == 1.0f; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Set("/img/sky.png", c.reply);
        raised = 0;
        manager->StartDownload(*sky);
        // The recorder keeps the boxes of earlier cases, so a new one shows as a count above the
        // last seen.
        ASSERT_TRUE(PumpUntil([&] { return ui.messageBoxes.size() > boxes; }));
        boxes = ui.messageBoxes.size();
        const auto& box = ui.messageBoxes.back();
        EXPECT_EQ(box.title, "CUSTOMIZATION_DOWNLOAD_FAILED_TITLE");
        EXPECT_EQ(box.message, "CUSTOMIZATION_DOWNLOAD_FAILED_BODY");
        EXPECT_EQ(box.image, "Message Box Images/Img_Popup_Icon_MessageBox_Warning_");
        EXPECT_EQ(box.button1.text, "OK");
        EXPECT_TRUE(box.button2Hidden);
        // Stands for the player's tap on OK; the final progress report is expected from this
        // action.
        box.button1.action();
        EXPECT_EQ(raised, 1) << "OK tells the tile the download is over";
        EXPECT_FALSE(sky->isDownloading());
        EXPECT_TRUE(sky->needsMainAssetDownload());
        ASSERT_TRUE(Settle());
        // The search also catches partial files whose names contain the image's name. The
        // thumbnail may stay: "sky_thumb.png" does not contain "sky.png".
        for (const auto& f : fs::directory_iterator(data / "dlc" / "images"))
            EXPECT_EQ(f.path().filename().string().find("sky.png"), std::string::npos) << f.path();
        manager->DoUpdate({});
        // The count stays at 1 through all five cases, so a retry takes up the waiting item
        // instead of adding another.
        EXPECT_EQ(manager->downloadingCount(), 1u) << "a failed item waits for a later try";
    }
    // Another try succeeds.
    manager->services.mainAssetTimeoutSeconds = 300;
    server.Set("/img/sky.png", Picture());
    manager->StartDownload(*sky);
    ASSERT_TRUE(PumpUntil([&] { return sky->mainAssetCached(); }));
    // The clock has stood still through the failures; 5 seconds is past the two-second minimum of
    // the bar, so the next update can complete it and the one after can drop it.
    clock += 5;
    manager->DoUpdate({});
    manager->DoUpdate({});
    EXPECT_EQ(manager->downloadingCount(), 0u);
    EXPECT_EQ(manager->GetBackgroundForId(70), sky);
    // Without a network nothing starts and the player is told.
    manager->services.isInternetReachable = [] { return false; };
    const auto count = manager->numberOfInitiatedDownloads();
    manager->StartDownload(*sky);
    // A refused start must not count as an initiated download, and the notice is a different box
    // from the one for a failed transfer.
    EXPECT_EQ(manager->numberOfInitiatedDownloads(), count);
    EXPECT_EQ(ui.calls.back(), "ShowNetworkNotAvailableMessageBox");
}

TEST_F(DlcFixture, ASavedBackgroundWhoseImageIsGoneIsNoLongerGiven) {
    InstallManifest(Json{{"backgrounds", {Background(70, "sky")}}});
    auto sky = Definition(70);
    manager->StartDownload(*sky);
    ASSERT_TRUE(PumpUntil([&] { return sky->mainAssetCached(); }));
    Save();
    // The file goes after the save, so the stored values cannot reflect the loss and the next
    // start has to look at the disk.
    fs::remove(manager->imageCache()->GetFilepathForUrl(sky->resourceName));
    Start();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(manager->GetBackgroundForId(70), nullptr);
    EXPECT_TRUE(manager->downloadedBgIds().empty());
}

// The options' run-time backgrounds are copies of their list: a downloaded
// background copies whole, and a download begun on the copy reports to it.
TEST_F(DlcFixture, ADownloadedBackgroundCopiesWholeIntoTheRunTimeOptions) {
    InstallManifest(Json{{"backgrounds", {Background(70, "sky")}}});
    auto sky = Definition(70);
    ASSERT_TRUE(sky);
    // UpdateBackgrounds() hands over the definition, and LoadRuntimeDefinitions() then builds the
    // copies that GetBackgroundForId() returns.
    options->UpdateBackgrounds({sky});
    options->LoadRuntimeDefinitions();
    const auto copy =
        std::dynamic_pointer_cast<KVT::DynamicContent::KVTDynamicContentBackgroundDefinition>(
            options->GetBackgroundForId(70));
    ASSERT_TRUE(copy) << "copied as its own kind";
    EXPECT_NE(copy, sky) << "a copy, not the downloaded definition itself";
    // The message is evaluated only when the check fails, which is when the list has a first
    // element.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(copy->name, "sky");
    EXPECT_EQ(copy->miniAsset, sky->miniAsset);
    EXPECT_EQ(copy->scaleMode, KVTBackgroundDefinition::BgScaleMode::ScaleToFit);
    EXPECT_FLOAT_EQ(copy->yScaleLandscape, 5.0f);
    EXPECT_TRUE(copy->IsActive()) << "its thumbnail is found in the same cache";

    // Called on the copy directly and not through the manager's StartDownload(), so the original
    // must not take part in it.
    copy->DownloadMainAsset();
    ASSERT_TRUE(PumpUntil([&] { return copy->mainAssetCached(); }));
    EXPECT_FALSE(sky->mainAssetCached()) << "the copy's download is the copy's";
    Engine::Resources resources(root);
    ASSERT_TRUE(copy->LoadDefaultAsset(resources));
}

TEST_F(DlcFixture, TheServersAddressesNeverLeaveTheDataFolder) {
    Json sly = Background(70, "sly");
    // The last segment of each address is a bare parent reference or hides one behind encoded
    // dots, slashes or backslashes, which would climb out of the image folder if decoded into a
    // file name.
    const std::vector<std::string> names = {"..", "%2e%2e%2f%2e%2e%2fescaped.png",
                                            "..%2F..%2Fescaped.png", "a%5C..%5C..%5Cescaped.png"};
    std::vector<Json> backgrounds;
    int id = 80;
    for (const auto& name : names) {
        Json entry = Background(id, "n" + std::to_string(id));
        ++id;
        // Both addresses are replaced, because thumbnails are fetched with the manifest and main
        // images only on request; each path has to keep its file inside.
        entry["thumbnailImage"] = server.Url("/img/" + name);
        entry["mainAsset"]["asset1x"] = server.Url("/img/sub/" + name);
        backgrounds.push_back(entry);
    }
    for (const auto& name : names) server.Set("/img/" + name, Picture());
    InstallManifest(Json{{"backgrounds", backgrounds}});
    for (const auto& d : manager->dynamicBackgrounds()) manager->StartDownload(*d);
    ASSERT_TRUE(Settle());
    // Walks the whole test root and not just the data folder, so a file that climbed a level or
    // two is still found.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // A path outside the folder becomes relative with a leading "..": a file directly under
        // the root would read "../../escaped.png". The data folder itself also reads "..", so it
        // is allowed by name below.
        const auto relative = fs::relative(entry.path(), data / "dlc");
        EXPECT_TRUE(entry.path() == data || entry.path() == data / "dlc" ||
                    relative.native().rfind("..", 0) != 0)
            << entry.path();
    }
}

TEST_F(DlcFixture, TheDisableValueDeletesTheManifestAndEveryImageAtTheNextStart) {
    InstallManifest(Json{{"backgrounds", {Background(70, "sky")}}});
    // Makes sure there is something to delete; otherwise the empty folder at the end would prove
    // nothing.
    ASSERT_FALSE(fs::is_empty(data / "dlc" / "images"));
    ads.adParams[KVTDynamicContentManager::AD_PARAM_DLC_MANIFEST_URL] =
        KVTDynamicContentManager::AD_PARAM_DISABLE_DYNAMIC_CONTENT_FLAG;
    Start();
    EXPECT_TRUE(manager->hasLocalManifest()) << "the disable value waits for the next start";
    // Taken after the start that received the disable value, so the later comparison covers the
    // deleting start alone, which must ask for nothing.
    const auto requests = server.Targets().size();
    // Carries the disable value over to the next start, which acts on it.
    Save();
    Start();
    EXPECT_FALSE(manager->hasLocalManifest());
    EXPECT_FALSE(fs::exists(manager->manifestPath()));
    EXPECT_TRUE(fs::is_empty(data / "dlc" / "images"));
    EXPECT_EQ(server.Targets().size(), requests);
    EXPECT_EQ(manager->GetBackgroundForId(70), nullptr);
}

TEST_F(DlcFixture, WithoutItsFoldersTheManagerIsAbsent) {
    // A regular file under this name keeps the directory from being created, which makes the
    // manager's setup fail.
    std::ofstream(data / "dlc") << "a file where the folder goes";
    Start();
    EXPECT_FALSE(manager->available());
    EXPECT_EQ(KVT::Common::KVTIDownloadableContentManager::instance(), nullptr);
    ASSERT_FALSE(errors.empty());
    // Only the fixed beginning is compared, since the reason after it comes from the system and
    // can differ.
    EXPECT_NE(errors.back().find("KVTDynamicContentManager - Unable to setup filesystem on device! "
                                 "Reason: "),
              std::string::npos);
}

TEST_F(DlcFixture, StoredValuesThatDoNotReadStartEmptyOneByOne) {
    InstallManifest(Json{{"backgrounds", {Background(70, "sky")}}});
    // Saves a full set of good values first; the two lines below then spoil single keys, so the
    // manifest's own values stay intact and it must still load.
    Save();
    // The leading 70 is a known id, so a reader that took the digits and ignored the "x" would
    // give {70} and not an empty list.
    store.SetString("dlc_downloaded_bgs", "70x seventy");
    // The trailing space after the last number must not add an entry or spoil the list.
    store.SetString("dlc_new_bgs", "71 72 ");
    Start();
    EXPECT_TRUE(manager->downloadedBgIds().empty());
    EXPECT_EQ(manager->newBgIds(), (std::vector<std::int32_t>{71, 72}));
    EXPECT_TRUE(manager->hasLocalManifest());
}

}  // namespace
}  // namespace DlcTest
