/*
 * Keeps a server time by pairing the last good answer with the engine's real time at which it
 * arrived, and derives the current time from the two. FetchLatestTime is the one path that sends
 * requests; the first update, a resume and time-dependent actions go through it. Each reply
 * updates the success and trust flags together, while a failed one leaves the last good time in
 * place.
 */
#include "app/services/KVTHttpServerTimeManager.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/net/HttpClient.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Common {

KVTHttpServerTimeManager::KVTHttpServerTimeManager(Engine::Net::HttpClient& http, std::string url)
    : http_(http), url_(std::move(url)) {}

void KVTHttpServerTimeManager::DoFirstUpdate() {
    FetchLatestTime();
}

bool KVTHttpServerTimeManager::ParseAnswer(const std::string& body, std::int64_t* seconds) {
    static constexpr std::string_view open = "<string>", close = "</string>";
    const auto begin = body.find(open);
    const auto end = body.find(close);
    if (begin == std::string::npos || end == std::string::npos) return false;
    const auto from = begin + open.size();
    // A closing tag found before the opening one would give a reversed range. In
    // "<string>1700000000</string>" the digits run from index 8 up to 18.
    if (end < from) return false;
    const char* first = body.data() + from;
    const char* last = body.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, *seconds);
    // The digits must fill the space between the tags, so blanks, trailing text or an empty
    // element are refused.
    return ec == std::errc() && ptr == last && first != last;
}

std::optional<System::DateTime> KVTHttpServerTimeManager::TimeOfAnswer(const std::string& body) {
    std::int64_t seconds = 0;
    if (!ParseAnswer(body, &seconds)) return std::nullopt;
    try {
        return KVTUtil::DateFromUnixTimestamp(static_cast<double>(seconds));
    } catch (const std::out_of_range&) {
        KVTLogger::LogWarning("Server time: the answer names no date: " + std::to_string(seconds));
        return std::nullopt;
    }
}

void KVTHttpServerTimeManager::FetchLatestTime(TimeRequestCompleted callback) {
    ++activeRequests_;
    lastKnownServerTimeRequestTimeThisSession_ = RealTime();
    // A reply that comes after the manager has gone finds nobody to tell.
    auto finish = [this, callback,
                   alive = std::weak_ptr<int>(alive_)](const Engine::Net::HttpResponse* response) {
        // Checked before any member is touched, because this may no longer be valid when the reply
        // comes.
        if (alive.expired()) return;
        const auto time = response && response->result == Engine::Net::HttpResult::Completed
                              ? TimeOfAnswer(response->body)
                              : std::nullopt;
        if (time) {
            serverTime = *time;
            // Taken when the answer arrives, not when the request was sent, as currentTime counts
            // on from here.
            lastServerRequestTime_ = RealTime();
            SetSucceeded(true);
        } else {
            SetSucceeded(false);  // the last good time stays
        }
        // Lowered before the callback runs, so the callback no longer sees this request as active.
        --activeRequests_;
        if (callback) callback(serverTime, lastRequestSucceeded_);
    };
    // Without an address the callback runs before this method returns.
    if (url_.empty()) {
        finish(nullptr);
        return;
    }
    Engine::Net::HttpRequest request;
    request.url = url_;
    request.timeout = std::chrono::seconds(60);
    http_.Send(std::move(request),
               [finish](const Engine::Net::HttpResponse& response) { finish(&response); });
}

void KVTHttpServerTimeManager::PerformTimeDependentAction(TimeDependentAction action) {
    if (lastRequestSucceeded_) {
        if (action) action(serverTime, true);
        return;
    }
    FetchLatestTime([this, action](System::DateTime, bool ok) {
        // On failure the action gets the zero date, whereas the fetch callback is handed the last
        // good time.
        if (action) action(ok ? serverTime : System::DateTime(), ok);
    });
}

System::DateTime KVTHttpServerTimeManager::currentTime() const {
    if (!hasEverReceivedServerTime()) return KVTDateTime::Now();
    // An answer of 12:00:00 received at real second 40 reads as 12:01:00 at second 100. Before the
    // first answer the device clock is used.
    return serverTime.AddSeconds(RealTime() - lastServerRequestTime_);
}

void KVTHttpServerTimeManager::OnResume() {
    // Only trust is dropped; the success flag stays, so PerformTimeDependentAction can still
    // answer at once from the kept time.
    lastRequestTrusted_ = false;
    FetchLatestTime();
}

bool KVTHttpServerTimeManager::HasEnoughTimePassedSinceLastServerTimeRequest(
    float requiredMinutes) const {
    // A running request counts as recent. Otherwise the time since the last one was started
    // decides: 300 seconds satisfies a requirement of 5 minutes.
    if (activeRequests_ > 0) return false;
    return std::fabs(RealTime() - lastKnownServerTimeRequestTimeThisSession_) / 60.0 >=
           requiredMinutes;
}

}  // namespace KVT::Common
