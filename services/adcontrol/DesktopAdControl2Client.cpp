/*
 * Plays the ad library's part on a desktop from settings read once at construction. A display call
 * checks availability and timing under the params lock, then Present hands a request to the
 * presenter with no lock held and records the ad once it is accepted. When the presenter reports
 * the end, OnAdEnded queues the listener calls, which the worker thread makes in order. Two
 * mutexes split the state, one for params and ad records and one for the job queue, and no method
 * holds both at once.
 */
#include "services/adcontrol/DesktopAdControl2Client.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTFileIO.h"

namespace Quorvant::Engine::AdControl2 {

using KVT::Common::KVTLogger;
using Kind = DesktopAdParams::Value::Kind;

DesktopAdControl2Client::DesktopAdControl2Client(IAdControl2Listener* listener,
                                                 std::string paramsFilePath,
                                                 IDesktopAdPresenter* presenter, Clock clock)
    : listener_(listener),
      paramsFilePath_(std::move(paramsFilePath)),
      presenter_(presenter),
      clock_(std::move(clock)) {
    // The first interstitial, too, comes after the pause from the start.
    lastInterstitialAt_ = clock_();
    // The file is read at once, so that what the client decides does not
    // depend on the worker's timing; the ready call leaves from the worker,
    // as the library's does. It leaves at the screen's next frame, as a
    // fetch would answer later: the ad params store subscribes to the
    // facade's ready event only once the facade that builds this client has
    // returned, and a ready call made before would be lost.
    LoadParams();
    // The worker starts after LoadParams, with the members it uses already in place.
    worker_ = std::thread([this] { Run(); });
    // Two steps: the guarded outer call may wait for a frame and is dropped if the client has gone
    // by then, while the inner job moves the listener call onto the worker. Without a presenter
    // there is no frame to wait for, so the job is queued at once.
    auto postReady = alive_.Guard([this] { Post([this] { listener_->FireAdParamsReady(); }); });
    if (presenter_)
        presenter_->AtNextFrame(std::move(postReady));
    else
        postReady();
}

// Must not run on the worker, that is, from inside a listener callback, because the thread would
// then join itself.
DesktopAdControl2Client::~DesktopAdControl2Client() {
    {
        // Setting the flag under the mutex keeps the worker from missing it between testing its
        // wait condition and going to sleep, which would leave the join below waiting for good.
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    queueChanged_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void DesktopAdControl2Client::Post(std::function<void()> job) {
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(job));
    }
    // The worker and WaitForIdle sleep on the same condition variable, so all are woken; waking
    // one could pick a WaitForIdle caller and leave the job lying.
    queueChanged_.notify_all();
}

// Runs the jobs in order; on stopping, the jobs still queued run first.
void DesktopAdControl2Client::Run() {
    std::unique_lock lock(queueMutex_);
    for (;;) {
        queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // The wait ends on a job or on stopping, so an empty queue here means stopping. A job
        // posted by the last running job is still found and run before the thread leaves.
        if (queue_.empty()) return;
        auto job = std::move(queue_.front());
        queue_.pop_front();
        // The job has already left the queue, so without this flag WaitForIdle would see an empty
        // queue and return while the job still runs.
        busy_ = true;
        // Jobs run unlocked so that a listener may call back into the client and cause another
        // Post without deadlock.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            // A failing callback is logged and the worker goes on with the next job. Jobs must
            // throw types derived from std::exception; another type would leave the thread
            // function and end the program.
            KVTLogger::LogException(e);
        }
        lock.lock();
        busy_ = false;
        queueChanged_.notify_all();
    }
}

// Must not be called from a job, since busy_ stays true until that job returns. A ready call the
// presenter still holds for its next frame is not in the queue yet and is not waited for.
void DesktopAdControl2Client::WaitForIdle() {
    std::unique_lock lock(queueMutex_);
    queueChanged_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void DesktopAdControl2Client::LoadParams() {
    std::string text, error;
    std::vector<std::string> warnings;
    std::optional<DesktopAdParams> parsed;
    if (const auto read = KVT::Platform::ReadWholeFile(paramsFilePath_, text,
                                                       KVT::Platform::kMaxSettingsFileBytes);
        !read.ok()) {
        error = "cannot read the ad params file (" + read.Describe() + ")";
    } else {
        parsed = DesktopAdParams::Parse(text, error, warnings);
    }
    for (const auto& w : warnings) KVTLogger::LogWarning("Desktop ads: " + w);
    // Both failing paths, the read and the parse, have filled in error by now.
    if (!parsed) KVTLogger::LogWarning("Desktop ads: " + error + ": " + paramsFilePath_);
    // As the library does, the values count as arrived also when none could
    // be read: every lookup then answers its default.
    std::lock_guard lock(paramsMutex_);
    if (parsed) data_ = std::move(*parsed);
}

template <typename Result, typename Read>
Result DesktopAdControl2Client::Lookup(const std::string& key, Result defaultValue, Kind kind,
                                       Read read) {
    // The lock is held through read, and the result is returned by value, so no caller keeps a
    // pointer into data_.
    std::lock_guard lock(paramsMutex_);
    const auto* value = data_.Find(key);
    if (value == nullptr) return defaultValue;
    // Kinds are not converted: a param stored as the number 5 and asked for as a string gives the
    // caller's default.
    if (value->kind != kind) {
        // insert reports true the first time a key is seen, so a lookup repeated each frame logs
        // one warning per key.
        if (wrongKindLogged_.insert(key).second)
            KVTLogger::LogWarning("Desktop ads: ad param \"" + key +
                                  "\" is read as another kind; the caller's default is used");
        return defaultValue;
    }
    return read(*value);
}

std::string DesktopAdControl2Client::getAdparamString(const std::string& key,
                                                      const std::string& defaultValue) {
    return Lookup<std::string>(key, defaultValue, Kind::Text,
                               [](const DesktopAdParams::Value& v) { return v.text; });
}
std::int32_t DesktopAdControl2Client::getAdparamInt(const std::string& key,
                                                    std::int32_t defaultValue) {
    return Lookup<std::int32_t>(key, defaultValue, Kind::Int,
                                [](const DesktopAdParams::Value& v) { return v.number; });
}
bool DesktopAdControl2Client::getAdparamBool(const std::string& key, bool defaultValue) {
    return Lookup<bool>(key, defaultValue, Kind::Bool,
                        [](const DesktopAdParams::Value& v) { return v.flag; });
}
// Arrays travel as the library sends them: {"arraydata":[...]}.
std::string DesktopAdControl2Client::getAdparamArray(const std::string& key,
                                                     const std::string& defaultValue) {
    // An empty array gives {"arraydata":[]}. A missing key gives the caller's default just as
    // passed in, without this wrapping.
    return Lookup<std::string>(key, defaultValue, Kind::Array, [](const DesktopAdParams::Value& v) {
        return nlohmann::json{{"arraydata", v.items}}.dump();
    });
}

bool DesktopAdControl2Client::isTimeForAd() {
    std::lock_guard lock(paramsMutex_);
    if (!data_.client.interstitialsAvailable) return false;
    return !lastInterstitialAt_ ||
           clock_() - *lastInterstitialAt_ >= data_.client.minSecondsBetweenInterstitials;
}

std::int32_t DesktopAdControl2Client::getMinAdTime() {
    std::lock_guard lock(paramsMutex_);
    return static_cast<std::int32_t>(data_.client.minSecondsBetweenInterstitials);
}

std::int32_t DesktopAdControl2Client::getTimeTillNextAd() {
    std::lock_guard lock(paramsMutex_);
    if (!lastInterstitialAt_) return 0;
    const double left =
        data_.client.minSecondsBetweenInterstitials - (clock_() - *lastInterstitialAt_);
    // Rounds up so that a running pause is not reported as 0. With a pause of 30 s, a last ad at
    // 100 and the clock at 112.5, 17.5 s are left and the answer is 18.
    return left > 0 ? static_cast<std::int32_t>(std::ceil(left)) : 0;
}

bool DesktopAdControl2Client::displayAd() {
    return displayAdTime(getMinAdTime());
}

// The caller's secs takes the place of the configured pause. With 60 s configured and 15 s gone,
// displayAdTime(10) goes ahead although isTimeForAd still says false.
bool DesktopAdControl2Client::displayAdTime(std::int32_t secs) {
    {
        std::lock_guard lock(paramsMutex_);
        if (!data_.client.interstitialsAvailable) return false;
        if (lastInterstitialAt_ && clock_() - *lastInterstitialAt_ < secs) return false;
    }
    if (!Present(DesktopAdKind::Interstitial, {})) return false;
    // The pause restarts only when the presenter took the ad; a refused attempt leaves the old
    // time standing.
    lastInterstitialAt_ = clock_();
    return true;
}

void DesktopAdControl2Client::activateRewardedAd() {
    std::lock_guard lock(paramsMutex_);
    // Activation only adds names and nothing removes them, so a tier stays activated for the
    // client's life.
    for (const auto& t : data_.client.rewardTiers) activatedTiers_.insert(t);
}
void DesktopAdControl2Client::activateRewardedAdWithTierName(const std::string& tierName) {
    std::lock_guard lock(paramsMutex_);
    activatedTiers_.insert(tierName);
}

bool DesktopAdControl2Client::isRewardedAdAvailableWithTierName(const std::string& tierName) {
    std::lock_guard lock(paramsMutex_);
    // A tier needs three things: rewarded ads switched on, activation, and a place in the
    // configured list. Activating a name that is not in the list does not make it available.
    if (!data_.client.rewardedAvailable || !activatedTiers_.contains(tierName)) return false;
    for (const auto& t : data_.client.rewardTiers)
        if (t == tierName) return true;
    return false;
}
bool DesktopAdControl2Client::isRewardedAdAvailable() {
    std::vector<std::string> tiers;
    {
        std::lock_guard lock(paramsMutex_);
        // Copied because the check for each tier takes paramsMutex_ itself, and locking a
        // std::mutex twice on one thread is undefined.
        tiers = data_.client.rewardTiers;
    }
    for (const auto& t : tiers)
        if (isRewardedAdAvailableWithTierName(t)) return true;
    return false;
}
bool DesktopAdControl2Client::displayRewardedAdWithTierName(const std::string& tierName) {
    return isRewardedAdAvailableWithTierName(tierName) &&
           Present(DesktopAdKind::Rewarded, tierName);
}
bool DesktopAdControl2Client::displayRewardedAd() {
    std::vector<std::string> tiers;
    {
        std::lock_guard lock(paramsMutex_);
        tiers = data_.client.rewardTiers;
    }
    // Tiers are tried in their configured order, and the first one that is available and accepted
    // by the presenter wins.
    for (const auto& t : tiers)
        if (displayRewardedAdWithTierName(t)) return true;
    return false;
}
bool DesktopAdControl2Client::displayInternalRewardedAd() {
    {
        std::lock_guard lock(paramsMutex_);
        if (!data_.client.houseVideoAvailable) return false;
    }
    // The network name doubles as the tier, so it becomes the last rewarded source, while the ad
    // data reports the tier as "Internal".
    return Present(DesktopAdKind::HouseVideo, HOUSE_VIDEO_NETWORK);
}

std::string DesktopAdControl2Client::getRewardTierNames() {
    std::lock_guard lock(paramsMutex_);
    return nlohmann::json{{"arraydata", data_.client.rewardTiers}}.dump();
}

std::string DesktopAdControl2Client::getLastRewardedAdNetworkName() {
    std::lock_guard lock(paramsMutex_);
    return lastRewardedNetwork_;
}
std::string DesktopAdControl2Client::getLastRewardedAdSourceName() {
    std::lock_guard lock(paramsMutex_);
    return lastRewardedSource_;
}
std::string DesktopAdControl2Client::getLastDisplayAdNetworkName() {
    std::lock_guard lock(paramsMutex_);
    return lastDisplayNetwork_;
}
std::string DesktopAdControl2Client::getLastAdNets() {
    std::lock_guard lock(paramsMutex_);
    return lastAdNets_;
}

// House videos count as type 1. After two interstitials, one rewarded ad and one house video, type
// 0 gives 2, type 1 gives 2 and type 5 gives 0.
std::int32_t DesktopAdControl2Client::getTotalAdsDisplayedByType(std::int32_t adType) {
    switch (adType) {
        case 0:
            return interstitialsDisplayed_;
        case 1:
            return rewardedDisplayed_;
        default:
            return 0;
    }
}

bool DesktopAdControl2Client::Present(DesktopAdKind kind, const std::string& tier) {
    // One ad at a time: a second request is refused while the first is up, and nothing is queued
    // for later.
    if (presenter_ == nullptr || displaying_.load()) return false;
    DesktopAdRequest request;
    request.kind = kind;
    std::string price;
    {
        std::lock_guard lock(paramsMutex_);
        request.seconds = kind == DesktopAdKind::Interstitial ? data_.client.interstitialSeconds
                                                              : data_.client.rewardedSeconds;
        request.network =
            kind == DesktopAdKind::HouseVideo ? HOUSE_VIDEO_NETWORK : data_.client.network;
        price = data_.client.price;
    }
    // The ad-data message the library sends for the impression.
    nlohmann::json entries = nlohmann::json::array();
    auto add = [&entries](const std::string& k, const std::string& v) {
        entries.push_back({{"key", k}, {"value", v}});
    };
    add("td_session_event", kind == DesktopAdKind::Interstitial ? "Ad" : "Rewarded");
    add("network", request.network);
    add("placementid",
        kind == DesktopAdKind::Interstitial ? "desktop_interstitial" : "desktop_rewarded");
    if (!tier.empty()) add("tier", kind == DesktopAdKind::HouseVideo ? "Internal" : tier);
    if (kind != DesktopAdKind::HouseVideo) add("price", price);
    std::string adData = nlohmann::json{{"eventdata", entries}}.dump();

    // Set before the call, because a presenter that ends the ad inside PresentAd clears the flag
    // through OnAdEnded; setting it afterwards would leave it true and block later ads.
    displaying_ = true;
    const bool shown = presenter_->PresentAd(
        request,
        [this, kind, adData](DesktopAdOutcome outcome) { OnAdEnded(kind, outcome, adData); });
    if (!shown) {
        displaying_ = false;
        return false;
    }
    std::lock_guard lock(paramsMutex_);
    // Ads are counted when the presenter accepts them, so a video that is skipped later still
    // counts.
    ++totalDisplayed_;
    if (kind == DesktopAdKind::Interstitial) {
        ++interstitialsDisplayed_;
        lastDisplayNetwork_ = request.network;
    } else {
        ++rewardedDisplayed_;
        lastRewardedNetwork_ = request.network;
        lastRewardedSource_ = tier;
    }
    // Newest first, at most three names. With "A,B,C" stored, a new D gives "D,A,B,C"; the third
    // comma is at index 5, and resizing to 5 leaves "D,A,B".
    lastAdNets_ = lastAdNets_.empty() ? request.network : request.network + "," + lastAdNets_;
    if (auto second = lastAdNets_.find(','); second != std::string::npos)
        if (auto third = lastAdNets_.find(',', second + 1); third != std::string::npos)
            if (auto fourth = lastAdNets_.find(',', third + 1); fourth != std::string::npos)
                lastAdNets_.resize(fourth);
    return true;
}

// The view ended the ad (main thread): the callbacks leave from the worker,
// as the library's do: the ad data, a video's reward or skip, then the dismissal.
void DesktopAdControl2Client::OnAdEnded(DesktopAdKind kind, DesktopAdOutcome outcome,
                                        std::string adDataJson) {
    // Cleared before the callbacks are queued, so a listener that answers the dismissal by asking
    // for another ad is not refused on account of this one.
    displaying_ = false;
    // A single job keeps the calls together, with no other queued callback between them.
    Post([this, kind, outcome, adDataJson = std::move(adDataJson)] {
        listener_->FireLogAdData(adDataJson);
        if (kind != DesktopAdKind::Interstitial)
            listener_->FireAdRewarded(outcome == DesktopAdOutcome::Finished ? 0 : 1);
        listener_->FireAdDismissed();
    });
}

void DesktopAdControl2Client::showBanner(QVBannerAdPosition position) {
    {
        std::lock_guard lock(paramsMutex_);
        // With banners switched off, or without a presenter, the call ends silently and no ready
        // callback follows.
        if (!data_.client.bannersAvailable) return;
    }
    if (presenter_ == nullptr) return;
    presenter_->ShowBanner(position);
    Post([this] { listener_->FireAdBannerReady(); });
}

void DesktopAdControl2Client::clearBanner() {
    if (presenter_) presenter_->HideBanner();
}

}  // namespace Quorvant::Engine::AdControl2
