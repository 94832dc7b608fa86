/*
 * Fetches the install referrer through the plug-in request, normalises it, and passes it to code
 * that waits for it. The callback class turns response codes into a referrer and a retry flag; the
 * manager then either starts another attempt or settles the result and serves the queued
 * receivers. An absent referrer means none has been obtained, while an empty one is a final
 * answer, and this difference decides whether a later start asks again. Loading must come before
 * the first update for a stored referrer to prevent a new request.
 */
#include "app/services/KVTAndroidInstallReferrer.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUrlEncode.h"

namespace KVT::Common {

void KVTAndroidInstallReferrerCB::OnInstallReferrerDataReceived(
    std::optional<std::string> referrerDetails, int responseCode,
    std::string_view responseDescription) {
    if (!referrerDataRecievedCB) return;
    // Codes 1 and -1 give no referrer and allow a retry. Other non-zero codes give an empty
    // referrer, which is stored like a real one.
    if (responseCode != 0) {
        KVTLogger::LogError(
            Extensions::SafeFormat("Install Referrer: Failed to retrieve referrer data: {0} ({1})",
                                   std::string(responseDescription), responseCode));
        // Service unavailable or disconnected: worth another try.
        if (responseCode == 1 || responseCode == -1)
            referrerDataRecievedCB(std::nullopt, true);
        else
            referrerDataRecievedCB(std::string(), false);
        return;
    }
    // A success code without details is not retried now, but nothing is stored either, so the next
    // first update without a referrer asks again.
    if (!referrerDetails) {
        KVTLogger::LogError(Extensions::SafeFormat(
            "Install Referrer: Exception occurred in native code while processing referrer data: "
            "{0} ({1})",
            std::string(responseDescription), 0));
        referrerDataRecievedCB(std::nullopt, false);
        return;
    }
    referrerDataRecievedCB(std::move(referrerDetails), false);
}

System::DateTime KVTAndroidInstallReferrer::Now() const {
    return utcNow ? utcNow() : KVTDateTime::UtcNow();
}

double KVTAndroidInstallReferrer::SecondsSinceStart() const {
    return (Now() - requestStartTime).TotalSeconds();
}

void KVTAndroidInstallReferrer::DoFirstUpdate() {
    if (!installReferrerString) StartRequest();
}

void KVTAndroidInstallReferrer::StartRequest() {
    // The zero date means that no round of attempts is running. Retries keep the first attempt's
    // time, so the time limit covers the whole round and not each attempt.
    if (requestStartTime == System::DateTime()) requestStartTime = Now();
    ++requestAttempts;
    KVTLogger::Log(Extensions::SafeFormat(
        "Install Referrer: Requesting install referrer data (attempt {0})...", requestAttempts));
    // Without a plug-in request the attempt fails at once, with no retry.
    if (!request_) {
        OnInstallReferrerRequestCompleted(std::nullopt, false);
        return;
    }
    request_(
        KVTAndroidInstallReferrerCB([this](std::optional<std::string> referrer, bool canRetry) {
            OnInstallReferrerRequestCompleted(std::move(referrer), canRetry);
        }));
}

void KVTAndroidInstallReferrer::OnInstallReferrerRequestCompleted(
    std::optional<std::string> referrer, bool canRetry) {
    // All four conditions must hold. Starting from a count of 0, retryable failures after attempts
    // 1 and 2 start another; after attempt 3 the test 3 < 3 fails and the result is settled.
    if (!referrer && canRetry && requestAttempts < MAX_REQUEST_ATTEMPTS &&
        SecondsSinceStart() < MAX_RETRY_SECONDS) {
        StartRequest();
        return;
    }
    OnInstallReferrerDataReceived(std::move(referrer));
}

void KVTAndroidInstallReferrer::OnInstallReferrerDataReceived(std::optional<std::string> referrer) {
    if (referrer) {
        // Decoding comes before lower-casing, so that capitals produced by the decoding are
        // lowered too.
        std::string text = FormUrlDecode(*referrer);
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        installReferrerString = std::move(text);
        KVTLogger::Log(Extensions::SafeFormat(
            "Install Referrer: Received referrer data \"{0}\" in {1} attempts ({2}s)",
            *installReferrerString, requestAttempts, SecondsSinceStart()));
    } else {
        KVTLogger::LogError(Extensions::SafeFormat(
            "Install Referrer: Failed to retrieve install referrer data after {0} attempts ({1}s)",
            requestAttempts, SecondsSinceStart()));
    }
    // Reset only after the log lines above, which still measure the elapsed seconds from it.
    requestStartTime = System::DateTime();
    // After a failure the receivers stay queued, and a later successful request in this session
    // can still serve them.
    if (!installReferrerString) return;
    // The queue is moved out first, so a receiver that registers another one does not change the
    // vector being walked.
    auto receivers = std::exchange(onRequestCompleted_, {});
    for (auto& receiver : receivers) receiver(*installReferrerString);
}

void KVTAndroidInstallReferrer::WaitForInstallReferrerData(InstallReferrerDataReceivedCB receiver) {
    if (installReferrerConsumed) return;
    if (!installReferrerString) {
        // The wrapper sets the consumed flag after the receiver has run, so a referrer that
        // arrives with nobody waiting stays available for a later caller.
        onRequestCompleted_.push_back([this, receiver = std::move(receiver)](const std::string& r) {
            if (receiver) receiver(r);
            installReferrerConsumed = true;
        });
        return;
    }
    if (!receiver) return;
    receiver(*installReferrerString);
    installReferrerConsumed = true;
}

void KVTAndroidInstallReferrer::SaveMyData(KVTIStorageWriter& writer) {
    // The key is written only when a referrer exists; on loading, a missing key gives no value,
    // which keeps "not yet obtained" apart from an empty referrer.
    if (installReferrerString) writer.SetString(INSTALL_REFERRER_KEY, *installReferrerString);
    writer.SetBool(INSTALL_REFERRER_CONSUMED_KEY, installReferrerConsumed);
}

void KVTAndroidInstallReferrer::LoadMyData(KVTIStorageReader& reader) {
    installReferrerString = reader.GetString(INSTALL_REFERRER_KEY, std::nullopt);
    installReferrerConsumed = reader.GetBool(INSTALL_REFERRER_CONSUMED_KEY, false);
}

}  // namespace KVT::Common
