#include "app/limiter/KVTFrameRateLimiter.h"

#include <cmath>
#include <limits>
#include <map>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::Common {

namespace {

// Full and idle rate by the display's refresh rate.
const std::map<int, std::vector<KVTFrameRateLimiter::Step>>& FrameRateLimiterMap() {
    static const std::map<int, std::vector<KVTFrameRateLimiter::Step>> map = {
        {60, {{0, 60}, {0, 30}}},  {72, {{0, 72}, {0, 36}}},  {90, {{0, 90}, {0, 30}}},
        {120, {{0, 60}, {0, 30}}}, {144, {{0, 72}, {0, 36}}}, {165, {{0, 55}, {0, 33}}},
        {240, {{0, 60}, {0, 30}}}};
    return map;
}

int RefreshRate(const KVTFrameRateControl& control) {
    auto [num, den] = control.RefreshRateRatio();
    const double rate = num / den;
    if (!std::isfinite(rate)) return std::numeric_limits<std::int32_t>::min();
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
        steps_ = steps.size() < 2 ? std::vector<Step>{{0, refresh}, {0, refresh}} : steps;
    } else {
        auto it = FrameRateLimiterMap().find(refresh);
        steps_ = it != FrameRateLimiterMap().end() ? it->second : defaulttimeFramerateSteps();
    }
    ResetTimer(0.0f);
}

void KVTFrameRateLimiter::SetFrameRate(int fps) {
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
    timerCount = std::max(timerCount, seconds);
}

int KVTFrameRateLimiter::AddFrameRateLimiterBlocker(Blocker blocker) {
    blockers_.emplace_back(nextBlockerId_, std::move(blocker));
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
        if (frameRateLimiterBlocked) return;
        currentFramerateIndex = 0;
        SetFrameRate(steps_[0].fps);
        frameRateLimiterBlocked = true;
        return;
    }
    frameRateLimiterBlocked = false;
    if (isPaused) return;
    timerCount -= tv.deltaGameTime();
    if (framesLeftToSkip > 0) --framesLeftToSkip;
    if (timerCount > 0.0f) return;
    if (currentFramerateIndex == 0) {
        SetFrameRate(steps_[1].fps);
        currentFramerateIndex = 1;
        framesLeftToSkip = NUM_FRAMES_TO_SKIP;
        return;
    }
    const int last = static_cast<int>(steps_.size()) - 1;
    if (steps_.size() == 2 || currentFramerateIndex == last) return;
    for (int i = 2; i <= last && std::fabs(timerCount) >= static_cast<float>(steps_[i].seconds);
         ++i)
        currentFramerateIndex = i;
    SetFrameRate(steps_[currentFramerateIndex].fps);
}

void KVTFrameRateLimiter::LoadMyData(KVTIStorageReader& r) {
    lastBadAdDateTime = r.GetDateTime(LAST_BAD_AD_DATE_KEY, System::DateTime::MinValue());
    hasLoggedBadAdToday = lastBadAdDateTime.Date() == KVTDateTime::Now().Date();
}

void KVTFrameRateLimiter::SaveMyData(KVTIStorageWriter& w) {
    w.SetDateTime(LAST_BAD_AD_DATE_KEY, lastBadAdDateTime);
}

}  // namespace KVT::Common
