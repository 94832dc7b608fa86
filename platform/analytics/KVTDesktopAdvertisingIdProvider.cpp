/*
 * Answers before the request returns, from a stored id that is made and saved when the stored text
 * is empty.
 */
#include "platform/analytics/KVTDesktopAdvertisingIdProvider.h"

#include "platform/crypto/KVTRandomId.h"
#include "platform/prefs/KVTEnginePreferences.h"

namespace KVT::Platform {

void KVTDesktopAdvertisingIdProvider::RequestDeviceAdvertisingId(Answer answer) {
    auto& prefs = KVTEnginePreferences::Get();
    std::string id = prefs.GetString(ADVERTISING_ID_KEY, "");
    if (id.empty()) {
        id = RandomUuid();
        prefs.SetString(ADVERTISING_ID_KEY, id);
        prefs.Save();
    }
    // The id is stored even when there is no callback.
    if (answer) answer(id, false);
}

}  // namespace KVT::Platform
