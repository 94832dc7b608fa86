#pragma once
// The player's public nickname with a stable random id, registered with the
// nickname server over HTTPS. The server's address and command path come from
// configuration; without an address nothing is sent.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "game/base/data/services/KVTPlayerNickname.h"
#include "player/profile/KVTNicknameServerEvent.h"

namespace Engine::Net {
class HttpClient;
}

namespace KVT::Common::Nickname {

// Where the nickname server lives (from the app's configuration).
struct KVTNicknameServerAddress {
    std::string baseUrl;  // "https://host/path"
    std::string command;  // request path appended to the base
};

class KVTINicknameServer {
public:
    virtual ~KVTINicknameServer() = default;
    KVTNicknameServerEvent confirmationMessageReceived;
    KVTNicknameServerEvent errorMessageReceived;
    KVTNicknameServerEvent duplicateResponseReceived;
    virtual void UpdateCreateNickname(const std::string& name, const std::string& uuid,
                                      const KVTNicknameServerAddress& address) = 0;
};

// GET {base}{command}?a=name&u=uuid&p=android with a 60-second time-out.
// The base comes from configuration and must be an HTTPS address (or this
// machine's) without query or fragment; every segment of the command path
// and both values are percent-escaped, and "." or ".." segments are refused.
// Status 200 with "ERR D" is a duplicate, with one of the listed error bodies
// an error, with any other body a confirmation; any other status an error.
class KVTNicknameCustomServer : public KVTINicknameServer {
public:
    explicit KVTNicknameCustomServer(Engine::Net::HttpClient& argClient) : client(argClient) {}
    void UpdateCreateNickname(const std::string& name, const std::string& uuid,
                              const KVTNicknameServerAddress& address) override;
    // The event a reply raises: 0 confirmation, 1 error, 2 duplicate.
    static int Classify(long status, std::string_view body);
    // The request's address; empty (with the reason in `why`) when the
    // configured address cannot be used.
    static std::string BuildCreateAliasUrl(const KVTNicknameServerAddress& address,
                                           std::string_view name, std::string_view uuid,
                                           std::string* why = nullptr);

private:
    Engine::Net::HttpClient& client;
    // A reply that arrives after the server is gone raises nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// A nickname record: the nickname, its server, the update through that
// server and the confirmed name; saved with the player's data.
class KVTINickname : public KVTISaveable {
public:
    virtual ~KVTINickname() = default;
    virtual std::string nickname() const = 0;
    virtual KVTINicknameServer* nicknameServer() const = 0;
    virtual void AttemptNicknameUpdate(const std::string& name,
                                       const KVTNicknameServerAddress& address) = 0;
    virtual void SetUpdatedNickname(std::string name) = 0;
    virtual void Dispose() = 0;
};

// The nickname text lives in a record that the game logic reads as well
// (the game manager's), or in one of its own.
class KVTNicknameCustom : public KVTINickname {
public:
    static constexpr std::string_view NICKNAME_KEY = "Nickname";
    static constexpr std::string_view NICKNAME_UUID_KEY = "Nickname_UUID";

    explicit KVTNicknameCustom(std::shared_ptr<KVTINicknameServer> server)
        : _nicknameServer(std::move(server)) {}
    KVTNicknameCustom(std::shared_ptr<KVTINicknameServer> server, KVTPlayerNickname& record)
        : _nickname(record.nickname), _nicknameServer(std::move(server)) {}
    KVTNicknameCustom(const KVTNicknameCustom&) = delete;
    KVTNicknameCustom& operator=(const KVTNicknameCustom&) = delete;

    // "." when empty.
    std::string nickname() const override { return _nickname.empty() ? "." : _nickname; }
    KVTINicknameServer* nicknameServer() const override { return _nicknameServer.get(); }
    const std::string& uuid() const { return _uuid; }

    void AttemptNicknameUpdate(const std::string& name,
                               const KVTNicknameServerAddress& address) override;
    void SetUpdatedNickname(std::string name) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    virtual std::string DetermineNicknameUUID() const;
    void Dispose() override {
        _nickname.clear();
        _nicknameServer.reset();
    }

    // Saves the preferences at once after a confirmed nickname.
    std::function<void()> savePreferences;

private:
    std::string ownNickname_;

protected:
    std::string& _nickname = ownNickname_;
    std::string _uuid;
    std::shared_ptr<KVTINicknameServer> _nicknameServer;
};

class KVTNicknameAndroid : public KVTNicknameCustom {
public:
    using KVTNicknameCustom::KVTNicknameCustom;
};

// Takes over the nickname the other platform's game service knew, once.
class KVTNicknameGameCenterMigration : public KVTNicknameCustom {
public:
    static constexpr std::string_view LAST_KNOWN_NICKNAME_KEY = "lastKnownGameCenterNickname";
    static constexpr std::string_view HAS_MIGRATED_NICKNAME = "hasMigratedGameCenterNickname";
    using KVTNicknameCustom::KVTNicknameCustom;

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    void MigrateGameCenterNickname(std::string name) {
        lastKnownGameCenterNickname = name;
        SetUpdatedNickname(std::move(name));
    }

private:
    std::string lastKnownGameCenterNickname;
    bool hasMigratedNickname = false;
};

// The facade the game manager keeps, over the record of its platform.
class KVTNickname : public KVTINickname {
public:
    static constexpr std::string_view ANONYMOUS_NICKNAME = ".";

    explicit KVTNickname(std::unique_ptr<KVTINickname> argNickname)
        : _nickname(std::move(argNickname)) {}

    std::string nickname() const override { return _nickname ? _nickname->nickname() : "."; }
    // The wrapped record's stable id; empty when it keeps none.
    std::string nicknameUuid() const {
        const auto* custom = dynamic_cast<const KVTNicknameCustom*>(_nickname.get());
        return custom ? custom->uuid() : std::string();
    }
    KVTINicknameServer* nicknameServer() const override {
        return _nickname ? _nickname->nicknameServer() : nullptr;
    }
    void AttemptNicknameUpdate(const std::string& name,
                               const KVTNicknameServerAddress& address) override {
        if (_nickname) _nickname->AttemptNicknameUpdate(name.empty() ? "." : name, address);
    }
    void SetUpdatedNickname(std::string name) override {
        if (_nickname) _nickname->SetUpdatedNickname(std::move(name));
    }
    void SaveMyData(KVTIStorageWriter& writer) override {
        if (_nickname) _nickname->SaveMyData(writer);
    }
    void LoadMyData(KVTIStorageReader& reader) override {
        if (_nickname) _nickname->LoadMyData(reader);
    }
    void Dispose() override { _nickname.reset(); }
    // The text with every line feed, tab and carriage return removed (an
    // empty text as it is): what the nickname dialog's answer keeps.
    static std::string GetSanitizedNicknameString(std::string_view text);
    bool HasValidNickname() const { return HasValidNickname(nickname()); }
    static bool HasValidNickname(std::string_view name) {
        return !name.empty() && name != ANONYMOUS_NICKNAME;
    }

private:
    std::unique_ptr<KVTINickname> _nickname;
};

}  // namespace KVT::Common::Nickname
