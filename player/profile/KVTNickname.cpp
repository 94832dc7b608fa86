/*
 * Sends a nickname and its id to the nickname server, turns the reply into one of three events,
 * and keeps the nickname record in storage. A request runs from AttemptNicknameUpdate, which drops
 * unusable names, to UpdateCreateNickname, which builds the URL, sends it and lets Classify choose
 * the event. Nothing here stores the name on a confirmation: a listener has to call
 * SetUpdatedNickname. Loading is also where a record without an id gets one.
 */
#include "player/profile/KVTNickname.h"

#include <array>
#include <chrono>
#include <random>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpUrlPolicy.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTUrlEncode.h"

namespace KVT::Common::Nickname {

int KVTNicknameCustomServer::Classify(long status, std::string_view body) {
    // The status comes first, so a 404 with the body "ERR D" is 1, not 2. Bodies must match
    // exactly, and an empty body with status 200 gives 0.
    if (status != 200) return 1;
    if (body == "ERR D") return 2;
    static constexpr std::array<std::string_view, 6> kErrors = {"ERR B", "ERR M", "ERR 6",
                                                                "ERR 1", "ERR 3", "ERR 8"};
    for (std::string_view e : kErrors) {
        if (body == e) return 1;
    }
    return 0;
}

std::string KVTNicknameCustomServer::BuildCreateAliasUrl(const KVTNicknameServerAddress& address,
                                                         std::string_view name,
                                                         std::string_view uuid, std::string* why) {
    // Every refusal returns an empty string, which the caller takes as "do not send"; `why` may be
    // null.
    const auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return std::string();
    };
    if (address.baseUrl.empty()) return refuse("no nickname server address configured");
    // The name and id travel in the query: only HTTPS (or this machine).
    if (std::string policy = Engine::Net::CheckUrlAllowed(address.baseUrl); !policy.empty())
        return refuse(std::move(policy));
    if (address.baseUrl.find_first_of("?#") != std::string::npos)
        return refuse("the nickname server address has a query or fragment");
    // The command is a path below the base: each segment escaped on its own.
    std::string path;
    // Splitting at the slashes keeps them as separators: "a/b" gives "a", then "b". A leading or
    // trailing slash survives too. No slash is added between base and command, so one of them has
    // to bring it.
    std::string_view rest = address.command;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (segment == "." || segment == "..") return refuse("the command path climbs");
        path += UrlEncode(segment);
        if (slash == std::string_view::npos) break;
        path += '/';
        rest.remove_prefix(slash + 1);
    }
    return address.baseUrl + path + "?a=" + UrlEncode(name) + "&u=" + UrlEncode(uuid) +
           "&p=android";
}

void KVTNicknameCustomServer::UpdateCreateNickname(const std::string& name, const std::string& uuid,
                                                   const KVTNicknameServerAddress& address) {
    std::string why;
    Engine::Net::HttpRequest request;
    request.method = Engine::Net::HttpMethod::Get;
    request.url = BuildCreateAliasUrl(address, name, uuid, &why);
    // A refused address is only logged; none of the three events is raised for it.
    if (request.url.empty()) {
        KVTLogger::LogError("[Nickname] Nothing sent: " + why);
        return;
    }
    request.timeout = std::chrono::seconds(60);
    request.maxBodyBytes = 64 * 1024;
    // The callback holds a bare `this`, so it also takes a weak reference to `alive_`, which dies
    // with the server. That test must stay ahead of any use of a member.
    std::weak_ptr<int> alive = alive_;
    client.Send(std::move(request), [this, alive](const Engine::Net::HttpResponse& reply) {
        if (alive.expired()) return;
        switch (Classify(reply.status, reply.body)) {
            case 0:
                confirmationMessageReceived.Raise();
                break;
            case 2:
                duplicateResponseReceived.Raise();
                break;
            default:
                errorMessageReceived.Raise();
                break;
        }
    });
}

std::string KVTNickname::GetSanitizedNicknameString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Only these three bytes are dropped, so "A\tB\r\n" becomes "AB". Multi-byte UTF-8 characters
    // stay whole, as their bytes are all 0x80 or above.
    for (const char c : text)
        if (c != '\n' && c != '\t' && c != '\r') out += c;
    return out;
}

void KVTNicknameCustom::AttemptNicknameUpdate(const std::string& name,
                                              const KVTNicknameServerAddress& address) {
    // The facade turns an empty name into ".", which is refused here as well. The server pointer
    // is null after Dispose.
    if (!KVTNickname::HasValidNickname(name) || !_nicknameServer) return;
    _nicknameServer->UpdateCreateNickname(name, _uuid, address);
}

void KVTNicknameCustom::SetUpdatedNickname(std::string name) {
    // `_nickname` is a reference, so a record passed to the constructor changes with it. The save
    // runs after the assignment and therefore sees the new name.
    _nickname = std::move(name);
    if (savePreferences) savePreferences();
}

void KVTNicknameCustom::SaveMyData(KVTIStorageWriter& writer) {
    // Writes the raw text, not the "." that nickname() shows for an empty one.
    writer.SetString(NICKNAME_KEY, _nickname);
    writer.SetString(NICKNAME_UUID_KEY, _uuid);
}

void KVTNicknameCustom::LoadMyData(KVTIStorageReader& reader) {
    _nickname = reader.GetString(NICKNAME_KEY, std::nullopt).value_or("");
    _uuid = reader.GetString(NICKNAME_UUID_KEY, std::nullopt).value_or("");
    // Must follow the read of `_uuid`: a stored id is kept, and only an empty one is replaced. A
    // new id reaches storage with the next SaveMyData.
    _uuid = DetermineNicknameUUID();
}

void KVTNicknameGameCenterMigration::SaveMyData(KVTIStorageWriter& writer) {
    KVTNicknameCustom::SaveMyData(writer);
    writer.SetString(LAST_KNOWN_NICKNAME_KEY, lastKnownGameCenterNickname);
    writer.SetBool(HAS_MIGRATED_NICKNAME, hasMigratedNickname);
}

void KVTNicknameGameCenterMigration::LoadMyData(KVTIStorageReader& reader) {
    KVTNicknameCustom::LoadMyData(reader);
    lastKnownGameCenterNickname = reader.GetString(LAST_KNOWN_NICKNAME_KEY, "").value_or("");
    // A missing key leaves the flag as it was.
    hasMigratedNickname = reader.GetBool(HAS_MIGRATED_NICKNAME, hasMigratedNickname);
    // Runs after the base class has loaded, because it overrides the nickname read there. With the
    // flag false and "Ann" as the last known name, the nickname becomes "Ann"; with the flag true,
    // the loaded one stays.
    if (!hasMigratedNickname && !lastKnownGameCenterNickname.empty()) {
        SetUpdatedNickname(lastKnownGameCenterNickname);
    }
    hasMigratedNickname = true;
}

std::string KVTNicknameCustom::DetermineNicknameUUID() const {
    // Returns the id without storing it, so the caller has to assign the result.
    if (!_uuid.empty()) return _uuid;
    // A random (version 4) id: an identity, never replayed, so the system's
    // entropy source is the right one here.
    std::random_device rd;
    std::array<std::uint8_t, 16> b{};
    for (auto& byte : b) byte = static_cast<std::uint8_t>(rd());
    // Sets the version in the high four bits (0xA7 becomes 0x47); the next line sets the variant
    // in the top two bits (0xE5 becomes 0xA5).
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits, 36
        // characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[b[i] >> 4];
        out += kHex[b[i] & 0x0F];
    }
    return out;
}

}  // namespace KVT::Common::Nickname
