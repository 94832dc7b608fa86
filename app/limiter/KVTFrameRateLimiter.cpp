/*
 * Runs a timer down on each update and lowers the target frame rate from step 0 to later steps
 * once it is spent; an active blocker puts step 0 back. While step 0 holds, the same update feeds
 * frame times into a rolling average and reports when it outgrows a baseline.
 * currentFramerateIndex joins the two parts, since nothing is measured at a lowered rate. Only the
 * date of the last report is stored. A separate tracker computes the measured frames per second.
 */
#include "app/limiter/KVTFrameRateLimiter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTStoredRange.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {

// The day a bad ad was last logged: a real date of this game's years.
const KVTStoredKeyTable kStoredKeys{"KVTFrameRateLimiter",
                                    {{KVTFrameRateLimiter::LAST_BAD_AD_DATE_KEY,
                                      kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};

// Full and idle rate by the display's refresh rate.
const std::map<int, std::vector<KVTFrameRateLimiter::Step>>& FrameRateLimiterMap() {
    // Each rate divides its display's refresh rate evenly, as 165 / 55 = 3 and 165 / 33 = 5, so a
    // frame can stay up for a whole number of refreshes. Keep that when adding a display.
    static const std::map<int, std::vector<KVTFrameRateLimiter::Step>> map = {
        {60, {{0, 60}, {0, 30}}},  {72, {{0, 72}, {0, 36}}},  {90, {{0, 90}, {0, 30}}},
        {120, {{0, 60}, {0, 30}}}, {144, {{0, 72}, {0, 36}}}, {165, {{0, 55}, {0, 33}}},
        {240, {{0, 60}, {0, 30}}}};
    return map;
}

int RefreshRate(const KVTFrameRateControl& control) {
    auto [num, den] = control.RefreshRateRatio();
    const double rate = num / den;
    // A zero denominator gives infinity or NaN, whose conversion to int is undefined. The value
    // returned instead is no key of the table, so the built-in choice falls back to the default
    // steps.
    if (!std::isfinite(rate)) return std::numeric_limits<std::int32_t>::min();
    // Rounding lets a display of 60000 / 1001 = 59.94 Hz find the entry for 60; the table lookup
    // needs an exact match.
    return static_cast<int>(std::nearbyint(rate));  // halves to even
}

}  // namespace

const std::vector<KVTFrameRateLimiter::Step>& KVTFrameRateLimiter::defaulttimeFramerateSteps() {
    static const std::vector<Step> steps = {{0, 60}, {0, 30}};
    return steps;
}

KVTFrameRateLimiter::KVTFrameRateLimiter(KVTFrameRateControl& control, std::vector<Step> steps)
    : control_(control) {
    const int refresh = RefreshRate(control);
    if (!steps.empty() && steps != defaulttimeFramerateSteps()) {
        // DoUpdate reads steps_[1] unchecked, so there must be at least two steps. A single given
        // step is replaced by two at the refresh rate, which leaves nothing to lower.
        steps_ = steps.size() < 2 ? std::vector<Step>{{0, refresh}, {0, refresh}} : steps;
    } else {
        auto it = FrameRateLimiterMap().find(refresh);
        steps_ = it != FrameRateLimiterMap().end() ? it->second : defaulttimeFramerateSteps();
    }
    // Must follow the filling of steps_, since ResetTimer reads steps_[0]. The timer starts at 0,
    // so without a later reset the first update that is neither blocked nor paused already goes to
    // step 1.
    ResetTimer(0.0f);
}

void KVTFrameRateLimiter::SetFrameRate(int fps) {
    // Leaving early on an unchanged rate keeps the callbacks from firing on repeated calls. They
    // run before the new rate is set, so a listener that asks the control still sees the old one.
    if (fps == control_.GetTargetFrameRate()) return;
    if (fps >= 1 && fps <= 59) {
        if (OnFrameRateLimiterStarted) OnFrameRateLimiterStarted();
    } else if (OnFrameRateLimiterStopped) {
        OnFrameRateLimiterStopped();
    }
    control_.SetTargetFrameRate(fps);
}

void KVTFrameRateLimiter::ResetTimer(float seconds) {
    currentFramerateIndex = 0;
    SetFrameRate(steps_[0].fps);
    // A shorter request never cuts a longer one: with 3 seconds left, ResetTimer(1) leaves 3. A
    // timer that has run below zero is lifted to the requested value.
    timerCount = std::max(timerCount, seconds);
}

int KVTFrameRateLimiter::AddFrameRateLimiterBlocker(Blocker blocker) {
    blockers_.emplace_back(nextBlockerId_, std::move(blocker));
    // Ids only count up and are not reused, so a late removal with an old id cannot take out
    // another blocker.
    return nextBlockerId_++;
}

void KVTFrameRateLimiter::RemoveFrameRateLimiterBlocker(int id) {
    std::erase_if(blockers_, [id](const auto& b) { return b.first == id; });
}

bool KVTFrameRateLimiter::ShouldBeBlocked() const {
    for (const auto& [id, blocker] : blockers_)
        if (blocker && blocker()) return true;
    return false;
}

void KVTFrameRateLimiter::DoUpdate(KVTTimeVals tv) {
    if (ShouldBeBlocked()) {
        // Only the first blocked update restores the rate. The timer stands still during a block,
        // so the time that was left runs on afterwards.
        if (frameRateLimiterBlocked) return;
        currentFramerateIndex = 0;
        SetFrameRate(steps_[0].fps);
        frameRateLimiterBlocked = true;
        return;
    }
    frameRateLimiterBlocked = false;
    // Tested after the blockers, so a blocker brings back the full rate even while paused; the
    // pause stops only the timer, the lowering and the measuring.
    if (isPaused) return;
    timerCount -= tv.deltaGameTime();
    if (ShouldCheckPerformance()) {
        if (framesLeftToSkip > 0)
            --framesLeftToSkip;
        else
            MeasureFrame(tv.deltaRealTime());
    }
    if (timerCount > 0.0f) return;
    if (currentFramerateIndex == 0) {
        SetFrameRate(steps_[1].fps);
        currentFramerateIndex = 1;
        // Used up after the return to step 0: the first two frames there, whose times may still
        // reflect the low rate, stay out of the average.
        framesLeftToSkip = NUM_FRAMES_TO_SKIP;
        return;
    }
    const int last = static_cast<int>(steps_.size()) - 1;
    if (steps_.size() == 2 || currentFramerateIndex == last) return;
    // Advances through the steps whose seconds have passed and stops at the first that has not, so
    // seconds must ascend from step 2 on. With steps 2 and 3 at 10 and 60 seconds, a timer at -12
    // selects step 2.
    for (int i = 2; i <= last && std::fabs(timerCount) >= static_cast<float>(steps_[i].seconds);
         ++i)
        currentFramerateIndex = i;
    SetFrameRate(steps_[currentFramerateIndex].fps);
}

void KVTFrameRateLimiter::OnAdParamsReady(const KVTAdParamLookup& adParams) {
    if (!adParams) return;
    auto text = [&](const char* key) { return adParams(key); };
    auto integer = [&](const char* key, int fallback) {
        const auto value = text(key);
        if (!value) return fallback;
        int parsed = 0;
        const auto [ptr, ec] =
            std::from_chars(value->data(), value->data() + value->size(), parsed);
        // The whole text must be a number: "30s" stops the parser before the end and a number too
        // large for int sets ec, so both give the fallback.
        return ec == std::errc() && ptr == value->data() + value->size() ? parsed : fallback;
    };
    badAdTrackingIsOn = AdParamIsTrue(adParams, "bad_ad_tracking");
    gracePeriod = integer("bad_ad_grace_period", 30);
    // The window's seconds size the average (60 frames a second): a remote
    // value of 0 would divide by zero and a huge one overflow the count.
    rollingWindowTime =
        StoredClamp("bad_ad_rolling_window_time", integer("bad_ad_rolling_window_time", 30), 1,
                    MAX_ROLLING_WINDOW_TIME);
    // Set back first, so a threshold that is absent or malformed this time does not leave an
    // earlier one in force.
    percentThreshold = 0.5f;
    if (const auto threshold = text("bad_ad_percent_threshold")) {
        float parsed = 0.0f;
        const auto [ptr, ec] =
            std::from_chars(threshold->data(), threshold->data() + threshold->size(), parsed);
        // "nan" or "inf" is no threshold: every frame would compare as slow.
        if (ec == std::errc() && ptr == threshold->data() + threshold->size() &&
            std::isfinite(parsed))
            percentThreshold = parsed;
    }
}

bool KVTFrameRateLimiter::ShouldCheckPerformance() const {
    if (!badAdTrackingIsOn || hasLoggedBadAdToday || currentFramerateIndex != 0) return false;
    // These two are called below and so must be set. An unset isShowingAd or isViewDisplayed
    // simply counts as not showing.
    if (!watchdog.timeSinceStartup || !watchdog.isGameInProgress) return false;
    if (watchdog.isShowingAd && watchdog.isShowingAd()) return false;
    if (watchdog.isViewDisplayed && watchdog.isViewDisplayed()) return false;
    return watchdog.timeSinceStartup() > gracePeriod && watchdog.isGameInProgress();
}

void KVTFrameRateLimiter::MeasureFrame(float deltaRealTime) {
    const int window = rollingWindowTime * IDEAL_FPS_VALUE;
    if (framesCounted < window) {
        // A plain mean until the window is full: three frames averaging 10 ms and a new one of 18
        // ms give (18 + 30) / 4 = 12 ms.
        deltaTimeRollingAverage =
            (deltaRealTime + deltaTimeRollingAverage * framesCounted) / (framesCounted + 1);
        ++framesCounted;
        return;
    }
    // From here a new frame weighs 1 / window, which is 1 / 1800 for 30 seconds, so the average
    // follows recent frames without storing them.
    deltaTimeRollingAverage =
        (deltaRealTime + deltaTimeRollingAverage * (window - 1)) / static_cast<float>(window);
    // The baseline is taken once, from the first frame after the window has filled; later averages
    // are held against it.
    if (deltaTimeBaseline <= 0.0f) {
        deltaTimeBaseline = deltaTimeRollingAverage;
        return;
    }
    // At a threshold of 0.5 the average must exceed twice the baseline: against 16 ms, 30 ms gives
    // 15 and is passed over, 34 ms gives 17 and is reported.
    if (deltaTimeRollingAverage * percentThreshold <= deltaTimeBaseline || hasLoggedBadAdToday)
        return;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        Platform::AnalyticsParameters parameters{
            {"CachedAdInfo", watchdog.cachedAdInfo ? watchdog.cachedAdInfo() : std::string()}};
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "BadAd", &parameters);
    }
    hasLoggedBadAdToday = true;
    lastBadAdDateTime = KVTDateTime::Now();
}

void KVTFrameRateTracker::DoUpdate(KVTTimeVals tv) {
    ++fpsFrameCount;
    fpsDeltaTime += tv.deltaRealTime();
    if (fpsDeltaTime < 1.0f) return;
    // Divides by the time really elapsed, not by one second: 61 frames in 1.02 seconds give about
    // 59.8. Between these points fps keeps its last value.
    fps = static_cast<float>(fpsFrameCount) / fpsDeltaTime;
    fpsFrameCount = 0;
    fpsDeltaTime = 0.0f;
}

void KVTFrameRateLimiter::LoadMyData(KVTIStorageReader& r) {
    const auto never = System::DateTime::MinValue();
    lastBadAdDateTime = kStoredKeys.ClampDate(LAST_BAD_AD_DATE_KEY,
                                              r.GetDateTime(LAST_BAD_AD_DATE_KEY, never), never);
    // Loading on the day of the last report keeps the watchdog silent across a restart; loading on
    // another day lets it measure again.
    hasLoggedBadAdToday = lastBadAdDateTime.Date() == KVTDateTime::Now().Date();
}

void KVTFrameRateLimiter::SaveMyData(KVTIStorageWriter& w) {
    w.SetDateTime(LAST_BAD_AD_DATE_KEY, lastBadAdDateTime);
}

}  // namespace KVT::Common
