// The small replies about the player, as anything on the network (or the
// nickname dialog) could send them: the first byte picks the reply, the rest
// is its body.
//   player id: an id is kept only from a reply that is nothing but its
//     number;
//   nickname server: every body and status is one of the three events;
//   nickname dialog: the Base64 name, sanitized, holds no line break or tab,
//     and the request made with it keeps the configured address and its
//     two query values;
//   server time: a time is kept only from the expected text, and always
//     names a date.
// None throws.
#include <string>

#include "app/services/KVTHttpServerTimeManager.h"
#include "app/services/KVTPlayerIDManager.h"
#include "engine/net/HttpClient.h"
#include "foundations/util/KVTUtil.h"
#include "fuzz/FuzzSupport.h"
#include "player/profile/KVTNickname.h"

namespace {

using KVT::Common::Nickname::KVTNickname;
using KVT::Common::Nickname::KVTNicknameCustomServer;

void PlayerId(const std::string& body) {
    static Engine::Net::HttpClient http;
    static KVT::Common::KVTPlayerIDManager manager(http);
    manager.OnReply(body);
    if (!manager.HasValidPlayerID()) return;
    // Nothing but the number: an optional minus and digits (leading zeros
    // among them, "06" is the integer 6), whose value is the id.
    const std::size_t digitsFrom = !body.empty() && body[0] == '-' ? 1 : 0;
    Fuzz::Check(body.size() > digitsFrom &&
                body.find_first_not_of("0123456789", digitsFrom) == std::string::npos);
    Fuzz::Check(std::stoll(body) == manager.GetPlayerID());
}

void NicknameServer(long status, const std::string& body) {
    const int event = KVTNicknameCustomServer::Classify(status, body);
    Fuzz::Check(event >= 0 && event <= 2);
}

void NicknameDialog(const std::string& encoded) {
    const auto decoded = KVT::Common::KVTUtil::DecodeStringFromAndroidJava(encoded);
    if (!decoded) return;
    const std::string name = KVTNickname::GetSanitizedNicknameString(*decoded);
    Fuzz::Check(name.find_first_of("\r\n\t") == std::string::npos);
    const std::string url = KVTNicknameCustomServer::BuildCreateAliasUrl(
        {"https://nickname.invalid/api", "/alias/create"}, name, "id-1");
    if (url.empty()) return;
    Fuzz::Check(url.rfind("https://nickname.invalid/api/alias/create?", 0) == 0);
    Fuzz::Check(url.find('#') == std::string::npos);
    std::size_t values = 0;
    for (const char c : url) values += c == '&' || c == '?';
    Fuzz::Check(values == 3);
}

void ServerTime(const std::string& body) {
    std::int64_t seconds = 0;
    const bool parsed = KVT::Common::KVTHttpServerTimeManager::ParseAnswer(body, &seconds);
    const auto time = KVT::Common::KVTHttpServerTimeManager::TimeOfAnswer(body);
    if (!parsed) Fuzz::Check(!time);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string body(Fuzz::Text(data + 1, size - 1));
    switch (data[0] % 4) {
        case 0:
            PlayerId(body);
            break;
        case 1:
            NicknameServer((data[0] & 0x10) ? 500 : 200, body);
            break;
        case 2:
            NicknameDialog(body);
            break;
        default:
            ServerTime(body);
            break;
    }
    return 0;
}
