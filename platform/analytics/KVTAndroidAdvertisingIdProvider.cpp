/*
 * Holds the callers back until the native id message arrives, then gives them all that one id.
 */
#include "platform/analytics/KVTAndroidAdvertisingIdProvider.h"

#include <utility>

#include "platform/android/QVESAndroidClient.h"

namespace KVT::Platform {

void KVTAndroidAdvertisingIdProvider::RequestDeviceAdvertisingId(Answer answer) {
    if (answer) waiting_.push_back(std::move(answer));
    Android::KVTAndroidAdvertisingIdRequest::Request();
}

void KVTAndroidAdvertisingIdProvider::OnDeviceAdvertisingId(const std::string& id) {
    const bool limited = Android::KVTAndroidAdvertisingIdRequest::IsLimitAdTrackingEnabled();
    // The queue is emptied before the calls, so a request made inside an answer waits for the next
    // message.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& answer : waiting) answer(id, limited);
}

}  // namespace KVT::Platform
