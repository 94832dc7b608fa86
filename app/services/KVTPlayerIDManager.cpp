/*
 * Turns a user name into a signed query, sends it through the HTTP client and reads the reply as a
 * numeric id. Configure has to come before a request, because the addresses and the salt are read
 * while the request is being built. OnReply settles both the id and its flag before the caller's
 * callback runs, and the same two fields are what is saved and loaded.
 */
#include "app/services/KVTPlayerIDManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/net/HttpClient.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtil.h"
#include "platform/config/KVTAppConfiguration.h"

namespace KVT::Common {

void KVTPlayerIDManager::Configure(const Platform::KVTAppConfiguration& configuration) {
    const auto address = [&configuration](const char* setting) {
        // The address is stored under the Android platform number, the one platformValue looks
        // for, so the single entry is found by match.
        KVTPlatformStrings strings;
        strings.values.push_back({KVTPlatformSchemeString::ANDROID_PLATFORM,
                                  configuration.GetString(setting).value_or("")});
        return strings;
    };
    baseURL = address(BASE_URL_SETTING);
    playerIDRequestURL = address(REQUEST_URL_SETTING);
    hashSalt = configuration.GetString(PLAYER_ID_SALT_SETTING).value_or("");
}

void KVTPlayerIDManager::GetPlayerIDForUsername(const std::string& userName,
                                                std::function<void(bool)> callback) {
    // One map feeds both the signature and the query, which keeps the signed values and the sent
    // values the same. Being ordered by key, it yields pf, u, v.
    std::map<std::string, std::optional<std::string>> parameters{
        {"u", userName}, {"pf", std::string("android")}, {"v", std::string("0")}};
    const std::string signature =
        KVTUtil::CalcServerSignatureFromDictionary(parameters, false, hashSalt);
    std::string url =
        baseURL.platformValue().value_or("") + playerIDRequestURL.platformValue().value_or("");
    // A configured address may already carry a query. One ending in "?a=1" continues with
    // "&pf=android", and one without a question mark gets "?pf=android"; later parameters use "&".
    char separator = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [key, value] : parameters) {
        url += separator + key + "=" + UrlEncode(*value);
        separator = '&';
    }
    url += "&signature=" + UrlEncode(signature);
    Engine::Net::HttpRequest request;
    request.url = std::move(url);
    request.timeout = std::chrono::seconds(60);
    http_.Send(std::move(request),
               [this, callback = std::move(callback),
                alive = std::weak_ptr<int>(alive_)](const Engine::Net::HttpResponse& response) {
                   // A reply that comes after the manager has gone finds nobody to tell.
                   if (alive.expired()) return;
                   // A failed or timed-out request has no body that parses.
                   OnReply(response.result == Engine::Net::HttpResult::Completed ? response.body
                                                                                 : std::string());
                   // The flag is read after OnReply, so the callback hears the outcome of this
                   // very reply. The callback may be empty.
                   if (callback) callback(playerIDSet);
               });
}

void KVTPlayerIDManager::OnReply(const std::string& content) {
    std::string lower = content;
    // The lowered copy serves only the search for "err"; the log keeps the reply as it came.
    // Taking unsigned char matters because std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::int32_t id = 0;
    const char* first = content.data();
    const char* last = first + content.size();
    const auto [ptr, ec] = std::from_chars(first, last, id);
    // The number must fill the whole reply: "123" is accepted, while " 123", "123\n" and "12a" are
    // not, and 3000000000 is out of range for 32 bits. An empty body, which is what a failed
    // request passes in, is refused too.
    if (lower.find("err") != std::string::npos || ec != std::errc() || ptr != last ||
        first == last) {
        // A failed reply also clears an id obtained or loaded earlier, so no stale id stays behind
        // a false flag.
        playerIDSet = false;
        playerID = 0;
        KVTLogger::LogError(
            Extensions::SafeFormat("Failed the fetch the player's ID. Reason: {0}", content));
        return;
    }
    playerID = id;
    playerIDSet = true;
}

void KVTPlayerIDManager::LoadMyData(KVTIStorageReader& reader) {
    playerID = reader.GetInt(PLAYER_ID_KEY, 0);
    // The flag is stored apart from the id because 0 cannot tell the two cases apart: it is the
    // cleared value, but a reply of "0" is accepted as an id.
    playerIDSet = reader.GetBool(PLAYER_ID_SET_KEY, false);
}

void KVTPlayerIDManager::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(PLAYER_ID_KEY, playerID);
    writer.SetBool(PLAYER_ID_SET_KEY, playerIDSet);
}

}  // namespace KVT::Common
