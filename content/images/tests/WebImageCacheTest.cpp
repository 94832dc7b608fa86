/*
 * Tests the image cache against transfers that the test answers by hand, so it decides when each
 * one ends and how, and then the HTTP transfers against a loopback server. In the cache tests,
 * downloads[i] and sizes[i] hold the requests in the order the cache made them, and record()
 * collects what its callers are told. Each test works in a temporary folder that is removed at the
 * end.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/images/KVTHttpWebImageTransfers.h"
#include "content/images/KVTWebImageCache.h"
#include "engine/net/HttpClient.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "engine/render/Texture.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace fs = std::filesystem;
using namespace KVT::Common;
using namespace Engine::Net::Testing;

namespace {

// Transfers answered by the test: each call waits until finished by hand.
struct ManualTransfers : KVTWebImageTransfers {
    struct Download {
        std::string url;
        fs::path file;
        std::uint64_t maxBytes;
        std::function<void(bool)> done;
    };
    std::vector<Download> downloads;
    std::vector<std::pair<std::string, std::function<void(bool, std::int64_t)>>> sizes;
    RequestId DownloadImageUrlToFile(const std::string& url, const fs::path& file, float,
                                     std::uint64_t maxBytes, std::function<void(bool)> d) override {
        // Stored before the size is returned, so ids start at 1 and never equal 0, the cache's
        // answer for "no request running".
        downloads.push_back({url, file, maxBytes, std::move(d)});
        return downloads.size();
    }
    RequestId GetFileSize(const std::string& url, float,
                          std::function<void(bool, std::int64_t)> d) override {
        sizes.emplace_back(url, std::move(d));
        // The offset keeps these ids apart from the small download ids.
        return 100 + sizes.size();
    }
    void Finish(std::size_t i, bool ok) {
        // The temporary stream closes at the end of this statement, so the file is on disk before
        // the callback runs; IsImageCached looks for it there.
        if (ok) std::ofstream(downloads[i].file) << "img";
        downloads[i].done(ok);
    }
};

struct WebCache : ::testing::Test {
    // The process id and test name keep parallel runs and neighbouring tests out of each other's
    // folders.
    fs::path dir = fs::temp_directory_path() /
                   ("webcache-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ManualTransfers transfers;
    std::unique_ptr<KVTWebImageCache> cache;
    std::vector<std::pair<std::string, bool>> results;
    KVTWebImageCache::OnComplete record() {
        return [this](const std::string& url, bool ok) { results.emplace_back(url, ok); };
    }
    void SetUp() override { cache = std::make_unique<KVTWebImageCache>(dir, transfers); }
    void TearDown() override {
        // The cache goes before its folder. Callbacks still held in transfers would then find
        // their weak pointer expired.
        cache.reset();
        fs::remove_all(dir);
    }
};

}  // namespace

TEST_F(WebCache, OneAddressSharesOneDownloadAndEveryCallerHears) {
    EXPECT_NE(cache->CacheImage("https://a.example/x/icon.png", 5, record()), 0u);
    // The same id as the first request, which ManualTransfers numbered 1: the second caller joined
    // it.
    EXPECT_EQ(cache->CacheImage("https://a.example/x/icon.png", 5, record()), 1u);
    ASSERT_EQ(transfers.downloads.size(), 1u);
    EXPECT_FALSE(cache->IsImageCached("https://a.example/x/icon.png"));
    int allDone = 0;
    // Queued, because the download is still running.
    cache->WaitForAllDownloadsToComplete([&] { ++allDone; });
    // One finish answers both recorded callers and the waiter.
    transfers.Finish(0, true);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(allDone, 1);
    EXPECT_TRUE(cache->IsImageCached("https://a.example/x/icon.png"));
    // Cached now: reported at once, nothing downloaded.
    EXPECT_EQ(cache->CacheImage("https://a.example/x/icon.png", 5, record()), 0u);
    EXPECT_EQ(transfers.downloads.size(), 1u);
    EXPECT_EQ(results.back(), (std::pair<std::string, bool>{"https://a.example/x/icon.png", true}));
    // With nothing running the callback is called at once, which brings the count to 2.
    cache->WaitForAllDownloadsToComplete([&] { ++allDone; });
    EXPECT_EQ(allDone, 2);
}

TEST_F(WebCache, AddressesEndingAlikeKeepFilesOfTheirOwn) {
    cache->CacheImage("https://a.example/x/icon.png", 5, record());
    cache->CacheImage("https://b.example/icon.png", 5, record());
    ASSERT_EQ(transfers.downloads.size(), 2u);
    // Both addresses end in "icon.png", but the digest covers host and folders too.
    EXPECT_NE(transfers.downloads[0].file, transfers.downloads[1].file);
    transfers.Finish(0, true);
    EXPECT_TRUE(cache->IsImageCached("https://a.example/x/icon.png"));
    EXPECT_FALSE(cache->IsImageCached("https://b.example/icon.png"));
}

TEST_F(WebCache, FileNamesAreTheAddressDigestWithPictureExtensions) {
    // SHA-256 of the whole address in lower-case hex (checked against sha256sum).
    EXPECT_EQ(KVTWebImageCache::FileNameForUrl("https://a.example/a.png?v=2"),
              "2d815578716d8668e1bdbd9cee3777bd64f8bc8dcd32cf651fa5813eddb16fb7.png");
    struct Case {
        const char* url;
        const char* extension;
    };
    // The cases cover lower-casing, cutting at "#" and "?", a ".png" that is only in the query, an
    // extension the cache does not keep, a last dot in the host, and a dot in a folder name.
    for (const Case& c :
         {Case{"https://a.example/A.PNG", ".png"}, Case{"https://a.example/b.jpg#x", ".jpg"},
          Case{"https://a.example/c.jpeg?q=.png", ".jpeg"}, Case{"https://a.example/d.gif", ""},
          Case{"https://a.example/e", ""}, Case{"https://a.example/f.png/g", ""}}) {
        const std::string name = KVTWebImageCache::FileNameForUrl(c.url);
        // 64 is two hex digits for each of the 32 bytes of a SHA-256. The length also catches an
        // unwanted extension, which ends_with cannot do when the expected one is empty.
        EXPECT_EQ(name.size(), 64u + std::string(c.extension).size()) << c.url;
        EXPECT_TRUE(name.ends_with(c.extension)) << c.url;
    }
}

TEST_F(WebCache, FailedDownloadsLeaveNothingAndLeftoversAreFetchedAgain) {
    cache->CacheImage("https://a.example/a.png?v=2", 5, record());
    EXPECT_EQ(transfers.downloads[0].file.filename(),
              KVTWebImageCache::FileNameForUrl("https://a.example/a.png?v=2"));
    // Plays a transfer that broke off midway; the failure callback has to remove what it wrote.
    std::ofstream(transfers.downloads[0].file) << "partial";
    transfers.downloads[0].done(false);
    EXPECT_FALSE(fs::exists(transfers.downloads[0].file));
    EXPECT_TRUE(cache->completedDownloads().empty());
    // A file on disk the cache never completed is replaced.
    const fs::path stale = cache->GetFilepathForUrl("https://a.example/b.png");
    std::ofstream(stale) << "stale";
    // The file exists but its name is not in the completed list, so the cache removes it before
    // asking for a new download. ManualTransfers writes nothing until Finish, so the path stays
    // empty here.
    cache->CacheImage("https://a.example/b.png", 5, record());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(transfers.downloads.size(), 2u);
}

TEST_F(WebCache, NoAddressLeavesTheFolder) {
    // Dots, backslashes, encoded slashes and a control byte all disappear into the hex digest, so
    // none of them reaches the file name.
    for (const char* url :
         {"https://a.example/", "https://a.example/.", "https://a.example/..",
          "https://a.example/a\\..\\..\\b", "https://a.example/a%2F..%2F..%2Fb.png",
          "https://a.example/a\x02", "../../etc/passwd"}) {
        const fs::path file = cache->GetFilepathForUrl(url);
        // A parent equal to the folder shows that exactly one path component was added.
        EXPECT_EQ(file.parent_path(), dir) << url;
        EXPECT_NE(file.filename(), "..") << url;
        // A non-zero id means a download was started and the name was not refused.
        EXPECT_NE(cache->CacheImage(url, 5, record()), 0u) << url;
    }
    EXPECT_TRUE(cache->GetFilepathForUrl("").empty());
    // The empty address is refused on the spot with id 0. Its result is the only one recorded,
    // since none of the downloads above was finished.
    EXPECT_EQ(cache->CacheImage("", 5, record()), 0u);
    EXPECT_FALSE(results.back().second);
}

TEST_F(WebCache, SizeLimitComesFromTheServerAndHoldsDuringTheDownload) {
    cache->CacheImageWithSizeLimit("https://a.example/big.png", 1000, 5, record());
    // Joins the size check already running, so the server is asked once and both callers get its
    // result.
    cache->CacheImageWithSizeLimit("https://a.example/big.png", 1000, 5, record());
    ASSERT_EQ(transfers.sizes.size(), 1u);
    // One byte over the limit: both callers hear false and no download starts.
    transfers.sizes[0].second(true, 1001);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].second);
    EXPECT_TRUE(transfers.downloads.empty());

    cache->CacheImageWithSizeLimit("https://a.example/ok.png", 1000, 5, record());
    // Exactly at the limit passes, and the download is given 1000 as its own limit in place of
    // DEFAULT_MAX_BYTES.
    transfers.sizes[1].second(true, 1000);
    ASSERT_EQ(transfers.downloads.size(), 1u);
    EXPECT_EQ(transfers.downloads[0].maxBytes, 1000u);
    // The caller's result now comes from the download, passed on by the wrapper that
    // CacheImageWithSizeLimit handed to CacheImage.
    transfers.Finish(0, true);
    EXPECT_TRUE(results.back().second);
    cache->CacheImageWithSizeLimit("https://a.example/zero.png", 1000, 5, record());
    // The request succeeded, yet a size of zero tells nothing about the image and is refused.
    transfers.sizes[2].second(true, 0);
    EXPECT_FALSE(results.back().second);
}

TEST_F(WebCache, StoredNamesAndDeletionOfUnusedImages) {
    const std::string a = KVTWebImageCache::FileNameForUrl("https://a.example/a.png");
    const std::string b = KVTWebImageCache::FileNameForUrl("https://a.example/b.png");
    KVTDictionaryStorage store;
    // "old.png" stands for a file kept under the earlier last-segment naming.
    store.SetString(KVTWebImageCache::PREFS_CACHE_COMPLETED_DOWNLOADS,
                    a + "\x02\x02" + b + "\x02old.png\x02");
    // The doubled separator yields an empty piece, which is skipped. "old.png" loads because it is
    // an acceptable name, though no address produces it.
    cache->LoadMyData(store);
    EXPECT_EQ(cache->completedDownloads(), (std::set<std::string>{a, b, "old.png"}));
    std::ofstream(dir / a) << "x";
    std::ofstream(dir / b) << "x";
    std::ofstream(dir / "old.png") << "x";
    // Listed and on disk, so it is reported at once; the call also marks the name as used in this
    // run, which protects it below.
    cache->CacheImage("https://a.example/a.png", 5, record());  // asked for this run
    EXPECT_TRUE(results.back().second);
    // The other two were loaded but not asked for, so both their files and their names go.
    cache->DeleteUnusedImages();
    EXPECT_TRUE(fs::exists(dir / a));
    EXPECT_FALSE(fs::exists(dir / b));
    EXPECT_FALSE(fs::exists(dir / "old.png"));
    // The saved text shows that the list was trimmed as well as the folder.
    cache->SaveMyData(store);
    EXPECT_EQ(store.GetString(KVTWebImageCache::PREFS_CACHE_COMPLETED_DOWNLOADS, "").value(),
              a + "\x02");
    // Unlike DeleteUnusedImages, this also removes the image asked for in this run.
    cache->DeleteAll();
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_TRUE(cache->completedDownloads().empty());
}

TEST(HttpWebImageTransfers, KeepOnlyImagesAndVideosWithinTheLimit) {
    const fs::path dir = fs::temp_directory_path() / ("webimg-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Engine::Texture picture(4, 4);
    // A really encoded picture, so the good reply passes the check of its content and its exact
    // length is known for the limit and size tests.
    const auto png = picture.EncodePng();
    LoopbackHttpServer server([&](const ReceivedRequest& req) {
        ServerReply r;
        if (req.target == "/good.png" || req.target == "/big.png")
            r.body.assign(png.begin(), png.end());
        else if (req.target == "/clip.mp4")
            r.body = std::string("\0\0\0\x18", 4) + "ftypmp42\0\0\0\0mp42isom";
        else
            r.body = "<html>not an image</html>";
        if (req.target == "/big.png") r.chunkSize = 16;
        return r;
    });
    Engine::Net::HttpClient client;
    KVTHttpWebImageTransfers transfers(client);
    std::map<std::string, bool> done;
    // Starts at a value no reply can give, so a size that never arrived cannot pass for a real
    // one.
    std::int64_t size = -1;
    transfers.DownloadImageUrlToFile(server.Url("/good.png"), dir / "good.png", 5, 1 << 20,
                                     [&](bool ok) { done["good"] = ok; });
    transfers.DownloadImageUrlToFile(server.Url("/page.png"), dir / "page.png", 5, 1 << 20,
                                     [&](bool ok) { done["page"] = ok; });
    // The same picture as "/good.png" with a limit one byte below its length, so only the limit
    // can make it fail.
    transfers.DownloadImageUrlToFile(server.Url("/big.png"), dir / "big.png", 5, png.size() - 1,
                                     [&](bool ok) { done["big"] = ok; });
    transfers.DownloadImageUrlToFile(server.Url("/clip.mp4"), dir / "clip", 5, 1 << 20,
                                     [&](bool ok) { done["clip"] = ok; });
    // The address ends in ".mp4" but the body is HTML, so this must fail on its content.
    transfers.DownloadImageUrlToFile(server.Url("/page.mp4"), dir / "page", 5, 1 << 20,
                                     [&](bool ok) { done["page.mp4"] = ok; });
    transfers.GetFileSize(server.Url("/good.png"), 5, [&](bool ok, std::int64_t s) {
        done["size"] = ok;
        size = s;
    });
    // Callbacks need client.Update() to be pumped. The loop ends once all six results are in, five
    // downloads and one size, or after 500 rounds of 10 ms, about five seconds.
    for (int i = 0; i < 500 && done.size() < 6; ++i) {
        client.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(done["good"]);
    EXPECT_FALSE(done["page"]);
    EXPECT_FALSE(done["big"]);
    EXPECT_TRUE(done["clip"]);
    EXPECT_FALSE(done["page.mp4"]);
    EXPECT_TRUE(done["size"]);
    EXPECT_EQ(size, static_cast<std::int64_t>(png.size()));
    EXPECT_TRUE(fs::exists(dir / "good.png"));
    // Refused replies must leave nothing under the final name.
    EXPECT_FALSE(fs::exists(dir / "page.png"));
    EXPECT_FALSE(fs::exists(dir / "big.png"));
    EXPECT_TRUE(fs::exists(dir / "clip"));
    EXPECT_FALSE(fs::exists(dir / "page"));
    fs::remove_all(dir);
}
