#pragma once
// The records carried inside room messages. Each writes its fields into a
// message body and reads them back; a concrete game derives its round-state
// and score components and fills in the model's inputs and rules through its
// codec. Integers are 32-bit unless named long; times are milliseconds.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/model/turn/TBXIModelInput.h"
#include "game/model/turn/TBXIModelInputList.h"
#include "game/model/turn/TBXIModelRules.h"
#include "online/protocol/TBXOnlineNetworkFields.h"

namespace TBX::Online::Network {

class TBXIOnlineNetworkGameCodec;
class TBXOnlineNetworkMessageRequestMoveIn;

// How a component is written and read: the codec encodes the game's own
// values; without one (log lines) inputs and rules are written as text.
struct TBXOnlineNetworkContext {
    const TBXIOnlineNetworkGameCodec* codec = nullptr;
};

class TBXOnlineNetworkComponent {
public:
    virtual ~TBXOnlineNetworkComponent() = default;
    virtual bool IsValid() const { return true; }
    virtual void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const = 0;
    virtual void Read(TBXOnlineNetworkFieldReader& reader,
                      const TBXOnlineNetworkContext& context) = 0;
};

// The service's timings; 0 or less keeps the client's default.
class TBXOnlineNetworkComponentServerSetup : public TBXOnlineNetworkComponent {
public:
    std::int32_t responseBuffer = 0;
    std::int32_t minimumInactivityTimer = 0;
    std::int32_t restoreInactivityTimer = 0;
    std::int32_t maximumReconnectionMs = 0;

    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void Read(TBXOnlineNetworkFieldReader& reader, const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkComponentGameSetup : public TBXOnlineNetworkComponent {
public:
    std::shared_ptr<TBX::Model::TBXIModelRules> rules;

    bool IsValid() const override { return rules && rules->IsValid(); }
    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void Read(TBXOnlineNetworkFieldReader& reader, const TBXOnlineNetworkContext& context) override;
};

// A concrete game derives its score from this one.
class TBXOnlineNetworkComponentGameScore : public TBXOnlineNetworkComponent {
public:
    std::int32_t roundScored = 0;

    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void Read(TBXOnlineNetworkFieldReader& reader, const TBXOnlineNetworkContext& context) override;
};

// The local clock's reading of a service timer.
struct TBXOnlineNetworkTimer {
    std::int32_t timeDuration = 0;
    std::int32_t visualDuration = 0;
    float timeLeft = 0;

    float GetTimePassedInSeconds() const { return (timeDuration - timeLeft) / 1000.0f; }
};

class TBXOnlineNetworkComponentTimer : public TBXOnlineNetworkComponent {
public:
    std::int64_t begin = 0;
    std::int64_t now = 0;
    std::int64_t latency = 0;
    std::int32_t duration = 0;
    std::int32_t buffer = 0;

    // The first read fixes the local moment the timer arrived; the time left
    // is what remains of begin + duration (+ buffer) at the service's time
    // estimated from then.
    TBXOnlineNetworkTimer GetTimer(bool includeBufferOnTotalTime);

    // Milliseconds since 1970-01-01 00:00 UTC by the local clock.
    static std::int64_t CurrentAppTime();
    // Replaces the local clock (none restores the system clock).
    static void SetAppClock(std::function<std::int64_t()> clock);

    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void Read(TBXOnlineNetworkFieldReader& reader, const TBXOnlineNetworkContext& context) override;

private:
    std::int64_t appRetrieval_ = 0;
};

class TBXOnlineNetworkComponentMove : public TBXOnlineNetworkComponent {
public:
    std::int32_t playerIndex = 0;
    std::int32_t nextTurnIndex = -1;
    std::string nextTurnType;
    std::int32_t moveIndex = 0;
    std::shared_ptr<TBX::Model::TBXIModelInput> moveInput;
    std::string sourceType;

    bool IsValid() const override { return playerIndex >= 0 && moveInput != nullptr; }
    // Equal numbers and equal inputs (both absent, or equal by value); the
    // source does not count.
    bool EqualsValue(const TBXOnlineNetworkComponentMove* comparison) const;
    // Takes the other move's values and its input object.
    void PopulateWithMove(const TBXOnlineNetworkComponentMove& move);

    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void Read(TBXOnlineNetworkFieldReader& reader, const TBXOnlineNetworkContext& context) override;
};

// A concrete game derives its round state, with the round's moves.
class TBXOnlineNetworkComponentRoundState : public TBXOnlineNetworkComponent {
public:
    std::int32_t seed = 0;
    std::int32_t roundNumber = 0;
    std::int32_t dealerIndex = 0;
    std::int32_t nextTurnIndex = -1;
    std::string nextTurnType;
    std::int64_t begin = 0;
    std::shared_ptr<TBXOnlineNetworkMessageRequestMoveIn> openMove;
    std::shared_ptr<TBXOnlineNetworkComponentMove> pendingMove;

    virtual std::unique_ptr<TBX::Model::TBXIModelInputList> GetMoveInputs() const = 0;
    bool IsValid() const override { return dealerIndex >= 0; }
    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void Read(TBXOnlineNetworkFieldReader& reader, const TBXOnlineNetworkContext& context) override;
};

// The client's view of the game, reported with status requests and rejects.
class TBXOnlineNetworkComponentGameRoomStatus : public TBXOnlineNetworkComponent {
public:
    std::int32_t roundNumber = 0;
    std::int32_t roundScored = 0;
    std::int32_t nextTurnIndex = -1;
    std::string nextTurnType;
    std::int32_t moveIndex = 0;

    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void Read(TBXOnlineNetworkFieldReader& reader, const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessagePlayerAppData : public TBXOnlineNetworkComponent {
public:
    std::int32_t level = 0;
    std::string avatar;
    std::string avatarTrophyRewardKey;

    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void Read(TBXOnlineNetworkFieldReader& reader, const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessagePlayer : public TBXOnlineNetworkComponent {
public:
    std::int32_t playerIndex = 0;
    std::string state;
    std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData> appData;

    bool IsValid() const override { return playerIndex >= 0 && appData && appData->IsValid(); }
    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void Read(TBXOnlineNetworkFieldReader& reader, const TBXOnlineNetworkContext& context) override;
};

// A component as a field of a body, and back: an absent field reads as none,
// a field that is not an object fails the reader.
TBXOnlineJson WriteComponent(const TBXOnlineNetworkComponent& component,
                             const TBXOnlineNetworkContext& context);
template <class T>
std::shared_ptr<T> ReadComponent(TBXOnlineNetworkFieldReader& reader, const char* name,
                                 const TBXOnlineNetworkContext& context,
                                 std::shared_ptr<T> fresh = std::make_shared<T>()) {
    const TBXOnlineJson* field = reader.Object(name);
    if (!field || !fresh) return nullptr;
    TBXOnlineNetworkFieldReader inner(*field);
    fresh->Read(inner, context);
    if (!inner.ok) reader.ok = false;
    return fresh;
}

// The game's own score and round state, made by the codec (a plain score
// without one; no round state without one).
std::shared_ptr<TBXOnlineNetworkComponentGameScore> ReadGameScore(
    TBXOnlineNetworkFieldReader& reader, const char* name, const TBXOnlineNetworkContext& context);
std::shared_ptr<TBXOnlineNetworkComponentRoundState> ReadRoundState(
    TBXOnlineNetworkFieldReader& reader, const char* name, const TBXOnlineNetworkContext& context);

}  // namespace TBX::Online::Network
