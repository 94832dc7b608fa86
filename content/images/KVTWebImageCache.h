#pragma once
// Images downloaded from web addresses into a folder, remembered across runs
// by the file names whose download finished. An image's file name is the
// SHA-256 of its whole address in lower-case hex, followed by the address's
// extension when that is ".png", ".jpg" or ".jpeg": distinct addresses never
// share a file and no address can name a file outside the folder. Files kept
// under any other name (an earlier naming) are never read and go at the next
// DeleteUnusedImages.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/images/KVTWebImageTransfers.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTWebImageCache : public KVTISaveable {
public:
    using OnComplete = std::function<void(const std::string& url, bool success)>;
    using RequestId = KVTWebImageTransfers::RequestId;
    static constexpr const char* PREFS_CACHE_COMPLETED_DOWNLOADS = "WEB_IMAGE_COMPLETED_DOWNLOADS";
    static constexpr char COMPLETED_DOWNLOAD_SEPARATOR = '\x02';
    // Downloads without a limit of their own stop here.
    static constexpr std::uint64_t DEFAULT_MAX_BYTES = 8u << 20;

    // Creates the folder when missing.
    KVTWebImageCache(std::filesystem::path cacheDirectory, KVTWebImageTransfers& transfers);

    // The running request (an existing one for the same file, whose result
    // this caller hears too), or 0 when the image was there already or the
    // address names no acceptable file (onComplete then runs with false).
    RequestId CacheImage(const std::string& url, float timeoutSeconds,
                         const OnComplete& onComplete);
    void CacheImageWithSizeLimit(const std::string& url, std::int64_t sizeLimit,
                                 float timeoutSeconds, const OnComplete& onComplete);
    bool IsImageCached(const std::string& url) const;
    // Empty for an empty address.
    std::filesystem::path GetFilepathForUrl(const std::string& url) const;
    static std::string FileNameForUrl(const std::string& url);
    void WaitForAllDownloadsToComplete(std::function<void()> callback);
    void DeleteUnusedImages();
    void DeleteAll();

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    const std::set<std::string>& completedDownloads() const { return completedDownloads_; }

private:
    RequestId CacheImage(const std::string& url, float timeoutSeconds, std::uint64_t maxBytes,
                         const OnComplete& onComplete);
    void CheckAllDone();

    std::filesystem::path cacheDirectoryFilepath_;
    KVTWebImageTransfers& transfers_;
    std::set<std::string> completedDownloads_;
    std::set<std::string> imagesCachedThisSession_;
    struct Running {
        RequestId id = 0;
        // Every caller that asked while it ran.
        std::vector<OnComplete> callers;
    };
    std::map<std::string, Running> imagesSizeChecking_;
    std::map<std::string, Running> imagesDownloading_;
    std::vector<std::function<void()>> onAllDownloadsCompleted_;
    // Lets transfer callbacks that outlive the cache do nothing.
    std::shared_ptr<KVTWebImageCache*> alive_;
};

}  // namespace KVT::Common
