/*
 * Turns a manifest background entry into a background definition and runs the download of its main
 * image. CreateFromJson checks the mode texts, copies the fields and starts the thumbnail.
 * DownloadMainAsset hands the main image to the cache, whose reply lands in
 * HandleMainAssetHasBeenCached; DoUpdate must then be called repeatedly to move the progress bar
 * and finish the download. These methods share downloader_, where 0 means no download is running,
 * and mainAssetCached_, which records a successful reply. Images are looked up in the cache by
 * their web address.
 */
#include "services/remoteconfig/dlc/KVTDynamicContentBackgroundDefinition.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "content/images/KVTWebImageCache.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::DynamicContent {

namespace {

using Bg = Common::KVTBackgroundDefinition;

// A mode text: an enumerator's name (case-sensitive) or its number as text.
template <typename Mode, std::size_t N>
std::optional<Mode> ParseMode(const std::string& text, const char* const (&names)[N]) {
    // The position in `names` becomes the enumerator's value, so each table below has to list its
    // names in the order of its enum.
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<Mode>(i);
    // A single digit below N is accepted: with the three portrait names "2" gives value 2, while
    // with the two scale names "2" fails the test, as does "02" by its length. An unknown or empty
    // text ends in nullopt.
    if (text.size() == 1 && text[0] >= '0' && text[0] < static_cast<char>('0' + N))
        return static_cast<Mode>(text[0] - '0');
    return std::nullopt;
}

constexpr const char* SCALE_MODES[] = {"Crop", "ScaleToFit"};
constexpr const char* ROTATION_MODES[] = {"DontRotate", "RotateInLandscape"};
constexpr const char* PORTRAIT_CROP_MODES[] = {"Center", "Left", "Right"};
constexpr const char* LANDSCAPE_CROP_MODES[] = {"Bottom", "Center", "Top"};

// Counts from its own first call, not from the start of the app, so only differences between two
// readings mean anything. The steady clock keeps them unaffected by changes to the device's time.
double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::shared_ptr<KVTDynamicContentBackgroundDefinition>
KVTDynamicContentBackgroundDefinition::CreateFromJson(const KVTDynamicContentJsonBg& entry,
                                                      Common::KVTWebImageCache* imageCache,
                                                      RealTimeClock realTimeSinceStart) {
    // All four texts are parsed before anything is built, so one bad mode rejects the entry. A
    // mode missing from the manifest arrives as empty text and is rejected too.
    const auto scale = ParseMode<Bg::BgScaleMode>(entry.scaleMode, SCALE_MODES);
    const auto rotation = ParseMode<Bg::BgRotationMode>(entry.rotationMode, ROTATION_MODES);
    const auto portrait =
        ParseMode<Bg::BgPortraitCropMode>(entry.portraitCropMode, PORTRAIT_CROP_MODES);
    const auto landscape =
        ParseMode<Bg::BgLandscapeCropMode>(entry.landscapeCropMode, LANDSCAPE_CROP_MODES);
    if (!scale || !rotation || !portrait || !landscape) {
        Common::KVTLogger::LogWarning("KVTDynamicContentManager - the background " + entry.name +
                                      " names a mode that does not exist");
        return nullptr;
    }
    auto d = std::make_shared<KVTDynamicContentBackgroundDefinition>();
    d->name = entry.name;
    d->_uniqueId = entry.uniqueId;
    d->_displayOrder = entry.displayOrder;
    d->_isActive = entry.isActive;
    d->_isDefault = false;
    d->_isPuzzleUnlockOption = false;
    // resourceName holds a web address here; needsMainAssetDownload, LoadDefaultAsset and
    // DownloadMainAsset all use it as the cache key.
    d->resourceName = entry.mainAsset.asset1x;
    d->miniAsset = entry.thumbnailImage;
    // The picker's tile shows the thumbnail.
    d->customizationUIAssets = {entry.thumbnailImage};
    d->scaleMode = *scale;
    d->rotationMode = *rotation;
    // The portrait modes choose between left, center and right, hence the horizontal
    // justification; the landscape modes choose between bottom, center and top, hence the vertical
    // one.
    d->horizontalJustification = *portrait;
    d->verticalJustification = *landscape;
    d->xCropPercentOffsetPortrait = entry.cropPortrait.xOffset;
    d->yCropPercentOffsetPortrait = entry.cropPortrait.yOffset;
    d->xScalePortrait = entry.cropPortrait.xScale;
    d->yScalePortrait = entry.cropPortrait.yScale;
    d->xCropPercentOffsetLandscape = entry.cropLandscape.xOffset;
    d->yCropPercentOffsetLandscape = entry.cropLandscape.yOffset;
    d->xScaleLandscape = entry.cropLandscape.xScale;
    d->yScaleLandscape = entry.cropLandscape.yScale;
    // A plain pointer that is not owned: the cache has to outlive this definition and its clones.
    d->imageCache_ = imageCache;
    d->realTimeSinceStart_ = std::move(realTimeSinceStart);
    // Holds the object's own address. Cache callbacks keep a weak reference to it, which expires
    // when the definition is destroyed.
    d->alive_ = std::make_shared<KVTDynamicContentBackgroundDefinition*>(d.get());
    if (imageCache && !d->miniAsset.empty()) entry.CacheRequiredImages(*imageCache);
    return d;
}

double KVTDynamicContentBackgroundDefinition::Now() const {
    return realTimeSinceStart_ ? realTimeSinceStart_() : SteadySeconds();
}

// While the thumbnail is missing, each call asks the cache for it again, so a later call can
// recover from an earlier failed fetch.
bool KVTDynamicContentBackgroundDefinition::thumbnailDownloaded() const {
    if (!imageCache_) return false;
    if (imageCache_->IsImageCached(miniAsset)) return true;
    if (!miniAsset.empty()) imageCache_->CacheImage(miniAsset, 60.0f, nullptr);
    return false;
}

bool KVTDynamicContentBackgroundDefinition::IsActive() const {
    return thumbnailDownloaded() && _isActive;
}

std::shared_ptr<Common::KVTResourceDefinition> KVTDynamicContentBackgroundDefinition::Clone()
    const {
    auto copy = std::make_shared<KVTDynamicContentBackgroundDefinition>(*this);
    copy->downloader_ = 0;
    copy->onDownloadProgress_.clear();
    copy->onCached_ = nullptr;
    // The copy constructor shared the original's alive_. Keeping it would let a late cache reply
    // still lock it after the original is gone and follow a dangling pointer.
    copy->alive_ = std::make_shared<KVTDynamicContentBackgroundDefinition*>(copy.get());
    return copy;
}

// Asks the cache rather than mainAssetCached_, so an image stored by an earlier run or by the
// manifest's caching counts as present.
bool KVTDynamicContentBackgroundDefinition::needsMainAssetDownload() const {
    return !imageCache_ || !imageCache_->IsImageCached(resourceName);
}

// Stays true after the image has arrived, until the shown progress has caught up.
bool KVTDynamicContentBackgroundDefinition::isDownloading() const {
    return downloader_ != 0 && lastUpdateDownloadProgress_ < 0.99f;
}

// Clears the tap-to-view flag before loading, whatever the load returns.
std::shared_ptr<Engine::Texture> KVTDynamicContentBackgroundDefinition::LoadDefaultAsset(
    Engine::Resources& resources) {
    MarkAsViewed();
    return LoadAsset(resources, resourceName);
}

std::shared_ptr<Engine::Texture> KVTDynamicContentBackgroundDefinition::LoadAsset(
    Engine::Resources&, const std::string& url) const {
    // An uncached image gives null silently; one that is cached but cannot be loaded gives null
    // and an error in the log.
    if (!imageCache_ || !imageCache_->IsImageCached(url)) return nullptr;
    std::string error;
    auto texture = Engine::Texture::LoadFile(imageCache_->GetFilepathForUrl(url), &error);
    if (!texture)
        Common::KVTLogger::LogError("KVTDynamicContentManager - the cached image of " + name +
                                    " does not load: " + error);
    return texture;
}

int KVTDynamicContentBackgroundDefinition::AddDownloadProgressListener(
    std::function<void(float)> listener) {
    // Ids start at 1, so 0 can stand for "not registered", and removing id 0 does nothing.
    if (!listener) return 0;
    const int id = ++nextListenerId_;
    onDownloadProgress_[id] = std::move(listener);
    return id;
}

void KVTDynamicContentBackgroundDefinition::RemoveDownloadProgressListener(int id) {
    onDownloadProgress_.erase(id);
}

void KVTDynamicContentBackgroundDefinition::RaiseDownloadProgress(float progress) {
    // A listener may remove itself or others.
    const auto listeners = onDownloadProgress_;
    // The lookup in the live map skips listeners removed during this round. Those added during it
    // are not in the copy and first hear the next raise.
    for (const auto& [id, listener] : listeners)
        if (onDownloadProgress_.contains(id)) listener(progress);
}

void KVTDynamicContentBackgroundDefinition::DownloadMainAsset(OnMainAssetCached onCached) {
    // The state is reset before CacheImage is called, because the reply may come inside that call
    // and a later reset would wipe its result.
    mainAssetCached_ = false;
    onCached_ = std::move(onCached);
    timeDownloadStarted_ = Now();
    lastUpdateDownloadProgress_ = 0;
    downloader_ = 0;
    if (!imageCache_) {
        HandleMainAssetHasBeenCached(false);
        return;
    }
    std::weak_ptr<KVTDynamicContentBackgroundDefinition*> alive = alive_;
    // Shared rather than a local variable, since the callback may run long after this method has
    // returned.
    const auto finished = std::make_shared<bool>(false);
    const auto id = imageCache_->CacheImage(resourceName, downloadTimeoutSeconds,
                                            [alive, finished](const std::string&, bool ok) {
                                                *finished = true;
                                                if (const auto self = alive.lock())
                                                    (*self)->HandleMainAssetHasBeenCached(ok);
                                            });
    // An image already there (or refused) has answered before CacheImage returned.
    if (!*finished) downloader_ = id;
}

// Success leaves downloader_ set so that DoUpdate can go on filling the bar; failure clears it,
// which stops DoUpdate at once. Listeners stay registered after a failure, so
// RaiseDownloadProgress can still reach them.
void KVTDynamicContentBackgroundDefinition::HandleMainAssetHasBeenCached(bool success) {
    if (success)
        mainAssetCached_ = true;
    else
        downloader_ = 0;
    if (onCached_) onCached_(*this, success);
}

void KVTDynamicContentBackgroundDefinition::DoUpdate(Common::KVTTimeVals) {
    if (downloader_ == 0) return;
    // The cache reports no bytes, so the download's own progress is whether it ended.
    const float own = mainAssetCached_ ? 1.0f : 0.0f;
    // Time caps the bar at its minimum duration. If the image arrives after 0.5 s, own is 1 and
    // byTime is 0.5 / 2 = 0.25, so 0.25 is shown. If it takes 5 s, the bar stays at 0 and then
    // goes straight to 1.
    const float byTime = std::clamp(
        static_cast<float>((Now() - timeDownloadStarted_) / DL_MIN_DURATION), 0.0f, 1.0f);
    const float shown = std::min(own, byTime);
    // Small steps are held back: after 0.25 was raised, 0.30 is not, but 0.36 is.
    if (shown - lastUpdateDownloadProgress_ > DL_PROGRESS_GRANULARITY) {
        lastUpdateDownloadProgress_ = shown;
        RaiseDownloadProgress(shown);
    }
    // The last step may be smaller than the granularity, so 1.0 is raised here regardless. The
    // fields are set first so that listeners already see the download as ended, and the listeners
    // are dropped afterwards, so a new download needs new registrations.
    if (shown > 0.99f && mainAssetCached_) {
        lastUpdateDownloadProgress_ = 1.0f;
        downloader_ = 0;
        shouldShowTapToView_ = true;
        RaiseDownloadProgress(1.0f);
        onDownloadProgress_.clear();
    }
}

}  // namespace KVT::DynamicContent
