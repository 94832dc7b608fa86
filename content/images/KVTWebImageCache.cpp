/*
 * Answers a request for a web image from disk, by joining a transfer already running, or by
 * starting a new one. Size checks are tracked by address and downloads by file name; each entry
 * gathers the callers to be answered when its transfer calls back. A file counts as cached only
 * when it exists and its name is in completedDownloads_, which SaveMyData and LoadMyData carry
 * between runs, so the list has to be loaded before the first request or earlier files are fetched
 * again. Waiters registered for the end of all work run once both maps are empty.
 */
#include "content/images/KVTWebImageCache.h"

#include <cctype>
#include <system_error>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "platform/crypto/KVTCrypto.h"

namespace KVT::Common {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a failed lookup read as "no file" instead of throwing; a folder of
// that name does not count either.
bool FileExists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

void RemoveFile(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

// The name must stay one file inside the folder on every platform we write to.
bool IsAcceptableFileName(const std::string& name) {
    // A generated name is 64 hex digits plus at most five characters of extension, so this mainly
    // screens the names LoadMyData reads back.
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    // Read as unsigned, so bytes of UTF-8 text above 0x7F do not turn negative and fail the test
    // against 0x20.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            return false;
    }
    return true;
}

// The extension of the address's path (query and fragment cut off), lower-cased,
// when it is one of the picture extensions the cache keeps; else empty.
std::string PictureExtension(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    // tolower is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" ? ext : std::string();
}

}  // namespace

std::string KVTWebImageCache::FileNameForUrl(const std::string& url) {
    if (url.empty()) return {};
    // The query and fragment are hashed too, so "a.png?v=1" and "a.png?v=2" get separate files
    // although both end in ".png".
    const auto digest = Platform::Sha256(url);
    return Platform::ToHexLower(digest.data(), digest.size()) + PictureExtension(url);
}

KVTWebImageCache::KVTWebImageCache(fs::path cacheDirectory, KVTWebImageTransfers& transfers)
    : cacheDirectoryFilepath_(std::move(cacheDirectory)),
      transfers_(transfers),
      alive_(std::make_shared<KVTWebImageCache*>(this)) {
    std::error_code ec;
    fs::create_directories(cacheDirectoryFilepath_, ec);
}

fs::path KVTWebImageCache::GetFilepathForUrl(const std::string& url) const {
    const std::string name = FileNameForUrl(url);
    // An empty path is the refusal that both CacheImage and CacheImageWithSizeLimit test for.
    if (!IsAcceptableFileName(name)) return {};
    return cacheDirectoryFilepath_ / name;
}

KVTWebImageCache::RequestId KVTWebImageCache::CacheImage(const std::string& url,
                                                         float timeoutSeconds,
                                                         const OnComplete& onComplete) {
    return CacheImage(url, timeoutSeconds, DEFAULT_MAX_BYTES, onComplete);
}

KVTWebImageCache::RequestId KVTWebImageCache::CacheImage(const std::string& url,
                                                         float timeoutSeconds,
                                                         std::uint64_t maxBytes,
                                                         const OnComplete& onComplete) {
    const std::string name = FileNameForUrl(url);
    const fs::path file = GetFilepathForUrl(url);
    if (file.empty()) {
        KVTLogger::LogError("Web image cache: refused the file name of " + url);
        if (onComplete) onComplete(url, false);
        return 0;
    }
    // Marked before the outcome is known, so DeleteUnusedImages spares the file whether it is
    // cached, on its way or still to be fetched.
    imagesCachedThisSession_.insert(name);
    // A later caller only adds its callback; the timeout and byte limit of the request that
    // started the transfer stay in force.
    if (auto running = imagesDownloading_.find(name); running != imagesDownloading_.end()) {
        if (onComplete) running->second.callers.push_back(onComplete);
        return running->second.id;
    }
    if (FileExists(file)) {
        if (completedDownloads_.contains(name)) {
            if (onComplete) onComplete(url, true);
            return 0;
        }
        RemoveFile(file);  // left over from an unfinished download
    }
    // The name may still be listed although its file has vanished from the folder; it must not
    // count as complete until the new download succeeds.
    completedDownloads_.erase(name);
    Running& entry = imagesDownloading_[name];
    if (onComplete) entry.callers.push_back(onComplete);
    // The callback holds only a weak pointer and its own copies of the strings, because the
    // transfer may finish after the cache is gone.
    std::weak_ptr<KVTWebImageCache*> alive = alive_;
    entry.id = transfers_.DownloadImageUrlToFile(
        url, file, timeoutSeconds, maxBytes, [alive, name, url, file](bool ok) {
            const auto self = alive.lock();
            if (!self) return;
            KVTWebImageCache& cache = **self;
            std::vector<OnComplete> callers;
            // The entry goes before any callback runs, so a caller that asks for the address again
            // gets a fresh decision instead of joining a finished transfer.
            if (auto it = cache.imagesDownloading_.find(name);
                it != cache.imagesDownloading_.end()) {
                callers = std::move(it->second.callers);
                cache.imagesDownloading_.erase(it);
            }
            // The list is updated before anyone is told, so IsImageCached already gives the new
            // answer inside the callbacks.
            if (ok)
                cache.completedDownloads_.insert(name);
            else if (FileExists(file))
                RemoveFile(file);
            cache.CheckAllDone();
            for (const auto& cb : callers) cb(url, ok);
        });
    return entry.id;
}

// Asks the server for the size first and downloads only when it fits. Callers hear once: from the
// check when it refuses, otherwise from the CacheImage call that follows.
void KVTWebImageCache::CacheImageWithSizeLimit(const std::string& url, std::int64_t sizeLimit,
                                               float timeoutSeconds, const OnComplete& onComplete) {
    const std::string name = FileNameForUrl(url);
    if (GetFilepathForUrl(url).empty()) {
        if (onComplete) onComplete(url, false);
        return;
    }
    imagesCachedThisSession_.insert(name);
    if (auto running = imagesSizeChecking_.find(url); running != imagesSizeChecking_.end()) {
        if (onComplete) running->second.callers.push_back(onComplete);
        return;
    }
    // An image already cached is reported as a success without asking the server for its size.
    if (IsImageCached(url)) {
        if (onComplete) onComplete(url, true);
        return;
    }
    Running& entry = imagesSizeChecking_[url];
    if (onComplete) entry.callers.push_back(onComplete);
    std::weak_ptr<KVTWebImageCache*> alive = alive_;
    entry.id = transfers_.GetFileSize(
        url, timeoutSeconds, [alive, url, sizeLimit, timeoutSeconds](bool ok, std::int64_t size) {
            const auto self = alive.lock();
            if (!self) return;
            KVTWebImageCache& cache = **self;
            std::vector<OnComplete> callers;
            if (auto it = cache.imagesSizeChecking_.find(url);
                it != cache.imagesSizeChecking_.end()) {
                callers = std::move(it->second.callers);
                // Erased before CacheImage is called, since IsImageCached answers false for as
                // long as the address is being size-checked.
                cache.imagesSizeChecking_.erase(it);
            }
            // A size of zero or less counts as unknown and is refused. With a limit of 1000, a
            // size of 1000 passes and 1001 does not. Passing also proves sizeLimit positive, so
            // the cast to unsigned cannot wrap.
            if (ok && size > 0 && size <= sizeLimit) {
                // The server's figure is a claim: the download stops at the limit too.
                const auto limit = static_cast<std::uint64_t>(sizeLimit);
                cache.CacheImage(url, timeoutSeconds, limit,
                                 [callers](const std::string& u, bool s) {
                                     for (const auto& cb : callers) cb(u, s);
                                 });
            } else {
                for (const auto& cb : callers) cb(url, false);
            }
            // Has to follow CacheImage: a download just started keeps imagesDownloading_ filled,
            // so the waiters go on waiting for it.
            cache.CheckAllDone();
        });
}

bool KVTWebImageCache::IsImageCached(const std::string& url) const {
    const std::string name = FileNameForUrl(url);
    const fs::path file = GetFilepathForUrl(url);
    return !file.empty() && !imagesSizeChecking_.contains(url) &&
           !imagesDownloading_.contains(name) && completedDownloads_.contains(name) &&
           FileExists(file);
}

void KVTWebImageCache::CheckAllDone() {
    if (!imagesDownloading_.empty() || !imagesSizeChecking_.empty()) return;
    // Moved out before the loop, so a callback that registers another wait adds to the emptied
    // member and not to the list being walked.
    auto callbacks = std::move(onAllDownloadsCompleted_);
    onAllDownloadsCompleted_.clear();
    for (const auto& cb : callbacks) cb();
}

void KVTWebImageCache::WaitForAllDownloadsToComplete(std::function<void()> callback) {
    if (!callback) return;
    if (imagesDownloading_.empty() && imagesSizeChecking_.empty()) {
        callback();
        return;
    }
    onAllDownloadsCompleted_.push_back(std::move(callback));
}

void KVTWebImageCache::DeleteUnusedImages() {
    // Paths are gathered first because it is unspecified whether a directory iterator notices
    // files removed while it walks.
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(cacheDirectoryFilepath_, ec), end; !ec && it != end;
         it.increment(ec))
        files.push_back(it->path());
    for (const fs::path& f : files) {
        const std::string name = f.filename().string();
        if (name.empty() || imagesCachedThisSession_.contains(name)) continue;
        RemoveFile(f);
        completedDownloads_.erase(name);
    }
    // Names whose file is gone (or kept under an earlier naming) leave the list too.
    std::erase_if(completedDownloads_, [this](const std::string& name) {
        return !imagesCachedThisSession_.contains(name);
    });
}

void KVTWebImageCache::DeleteAll() {
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(cacheDirectoryFilepath_, ec), end; !ec && it != end;
         it.increment(ec))
        files.push_back(it->path());
    for (const fs::path& f : files) RemoveFile(f);
    // Running transfers are not stopped; one that succeeds later adds its name again.
    completedDownloads_.clear();
}

void KVTWebImageCache::SaveMyData(KVTIStorageWriter& writer) {
    std::string text;
    // The separator follows each name, the last one too. It cannot occur inside a name, as
    // IsAcceptableFileName refuses control characters.
    for (const std::string& name : completedDownloads_) {
        text += name;
        text += COMPLETED_DOWNLOAD_SEPARATOR;
    }
    writer.SetString(PREFS_CACHE_COMPLETED_DOWNLOADS, text);
}

void KVTWebImageCache::LoadMyData(KVTIStorageReader& reader) {
    completedDownloads_.clear();
    const std::string text = reader.GetString(PREFS_CACHE_COMPLETED_DOWNLOADS, "").value_or("");
    std::size_t start = 0;
    // start may equal the length after a closing separator: for "a\x02" the second pass starts at
    // 2, finds an empty piece, skips it and stops. Empty text likewise takes one pass and adds
    // nothing.
    while (start <= text.size()) {
        const auto end = text.find(COMPLETED_DOWNLOAD_SEPARATOR, start);
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty() && IsAcceptableFileName(piece)) completedDownloads_.insert(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

}  // namespace KVT::Common
