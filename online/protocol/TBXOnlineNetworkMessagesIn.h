#pragma once
// The messages the room service sends to a client, each with its validity
// test (are the required fields there) and the room states it fits.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/protocol/TBXOnlineNetworkMessagesOut.h"

namespace TBX::Online::Network {

class TBXOnlineNetworkMessagePrepareGameIn : public TBXOnlineNetworkMessageIn {
public:
    static constexpr const char* MESSAGE_NAME = "prepareGame";
    std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData>> clientAppDataList;
    std::int32_t numberOfBots = 0;
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool IsMessageValid() const override { return FieldsRead() && numberOfBots >= 0; }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& s) const override {
        return StateHasNoModel(s);
    }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageStartGameIn : public TBXOnlineNetworkMessageIn {
public:
    static constexpr const char* MESSAGE_NAME = "startGame";
    std::int32_t playerIndex = 0;
    std::shared_ptr<TBXOnlineNetworkComponentServerSetup> serverSetup;
    std::shared_ptr<TBXOnlineNetworkComponentGameSetup> gameSetup;
    std::shared_ptr<TBXOnlineNetworkComponentGameScore> gameScore;
    // Absent while the body has none; an entry may be absent too.
    std::shared_ptr<std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayer>>> players;
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool IsMessageValid() const override;
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& s) const override {
        return StateHasNoModel(s);
    }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessagePrepareRoundIn : public TBXOnlineNetworkMessageIn {
public:
    static constexpr const char* MESSAGE_NAME = "prepareRound";
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool IsMessageValid() const override { return FieldsRead(); }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& s) const override {
        return StateIsBetweenRounds(s);
    }
};

class TBXOnlinNetworkMessageStartRoundIn : public TBXOnlineNetworkMessageIn {
public:
    static constexpr const char* MESSAGE_NAME = "startRound";
    std::shared_ptr<TBXOnlineNetworkComponentRoundState> roundState;
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool IsMessageValid() const override {
        return FieldsRead() && roundState && roundState->IsValid();
    }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& s) const override {
        return StateIsBetweenRounds(s);
    }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageReadyStatusIn : public TBXOnlineNetworkMessageIn {
public:
    static constexpr const char* MESSAGE_NAME = "readyStatus";
    std::vector<std::int32_t> readyIndexes;
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool IsMessageValid() const override { return FieldsRead(); }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& s) const override {
        return StateIsBetweenRounds(s);
    }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageRoundOverIn : public TBXOnlineNetworkMessageIn {
public:
    static constexpr const char* MESSAGE_NAME = "roundOver";
    std::shared_ptr<TBXOnlineNetworkComponentTimer> timer;
    std::shared_ptr<TBXOnlineNetworkComponentGameScore> gameScore;
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool IsMessageValid() const override {
        return FieldsRead() && timer && gameScore && gameScore->IsValid();
    }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& s) const override {
        return StateIsBetweenRounds(s);
    }

    // The timer without its buffer, at its current duration.
    TBXOnlineNetworkTimer GetTimer();
    // Shortens the timer in place by the subtraction (not below 0), keeping
    // the original duration for GetOriginalTimer.
    TBXOnlineNetworkTimer GetShortenedTimer(std::int32_t subtraction);
    TBXOnlineNetworkTimer GetOriginalTimer();

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;

private:
    std::int32_t originalDuration_ = -1;
};

class TBXOnlineNetworkMessageGameOverIn : public TBXOnlineNetworkMessageIn {
public:
    static constexpr const char* MESSAGE_NAME = "gameOver";
    std::shared_ptr<TBXOnlineNetworkComponentGameScore> gameScore;
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool IsMessageValid() const override {
        return FieldsRead() && gameScore && gameScore->IsValid();
    }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& s) const override {
        return StateIsBetweenRounds(s);
    }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageRequestNextTurnIn : public TBXOnlineNetworkMessageIn {
public:
    static constexpr const char* MESSAGE_NAME = "requestNextTurn";
    bool immediate = false;
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool IsMessageValid() const override { return FieldsRead(); }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& s) const override {
        return StateIsInRound(s);
    }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageRequestMoveIn : public TBXOnlineNetworkMessageIn {
public:
    static constexpr const char* MESSAGE_NAME = "requestMove";
    std::int32_t moveIndex = 0;
    std::int32_t playerIndex = 0;
    std::shared_ptr<TBXOnlineNetworkComponentTimer> timer;
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool IsMessageValid() const override { return FieldsRead() && timer && playerIndex >= 0; }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& s) const override {
        return StateIsWaitingForMove(s, playerIndex, moveIndex);
    }
    // The other seats wait out the mover's grace time too; the mover's own
    // clock ends without it.
    TBXOnlineNetworkTimer GetTimer(std::int32_t forPlayerIndex);

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

// A move relayed by the service: another client's, or one the host verified.
class TBXOnlineNetworkMessageMoveIn : public TBXOnlineNetworkMessageIn {
public:
    std::shared_ptr<TBXOnlineNetworkComponentMove> move;
    bool IsMessageValid() const override { return FieldsRead() && move && move->IsValid(); }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& s) const override {
        return move && StateIsWaitingForMove(s, move->playerIndex, move->moveIndex);
    }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageSendMoveIn : public TBXOnlineNetworkMessageMoveIn {
public:
    static constexpr const char* MESSAGE_NAME = "sendMove";
    std::string GetMessageName() const override { return MESSAGE_NAME; }
};

class TBXOnlineNetworkMessageVerifiedMoveIn : public TBXOnlineNetworkMessageMoveIn {
public:
    static constexpr const char* MESSAGE_NAME = "verifiedMove";
    std::string GetMessageName() const override { return MESSAGE_NAME; }
};

class TBXOnlineNetworkMessageRejectedMoveIn : public TBXOnlineNetworkMessageMoveIn {
public:
    static constexpr const char* MESSAGE_NAME = "rejectedMove";
    std::int32_t errorCode = 0;
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView&) const override { return true; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

// The messages that are always valid and fit every state.
class TBXOnlineNetworkMessageAnyTimeIn : public TBXOnlineNetworkMessageIn {
public:
    bool IsMessageValid() const override { return FieldsRead(); }
    bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView&) const override { return true; }
};

class TBXOnlineNetworkMessagePingIn : public TBXOnlineNetworkMessageAnyTimeIn {
public:
    static constexpr const char* MESSAGE_NAME = "ping";
    std::int32_t pingInterval = 0;
    std::int64_t pingTimestamp = 0;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageUpdateStatusIn : public TBXOnlineNetworkMessageAnyTimeIn {
public:
    static constexpr const char* MESSAGE_NAME = "updateStatus";
    std::int32_t playerIndex = 0;
    std::int32_t hostIndex = 0;
    std::vector<std::int32_t> botIndexes;
    std::vector<std::int32_t> readyIndexes;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageSendStateIn : public TBXOnlineNetworkMessageAnyTimeIn {
public:
    static constexpr const char* MESSAGE_NAME = "sendState";
    std::int32_t playerIndex = 0;
    std::shared_ptr<TBXOnlineNetworkComponentServerSetup> serverSetup;
    std::shared_ptr<TBXOnlineNetworkComponentGameSetup> gameSetup;
    std::shared_ptr<TBXOnlineNetworkComponentRoundState> roundState;
    std::shared_ptr<TBXOnlineNetworkComponentGameScore> gameScore;
    std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayer>> players;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageRejectedMessageIn : public TBXOnlineNetworkMessageAnyTimeIn {
public:
    static constexpr const char* MESSAGE_NAME = "rejectedMessage";
    std::int32_t errorCode = 0;
    // The name of the message the service rejected.
    std::string message;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageTerminateIn : public TBXOnlineNetworkMessageAnyTimeIn {
public:
    static constexpr const char* MESSAGE_NAME = "terminate";
    std::int32_t errorCode = 0;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageEmoteIn : public TBXOnlineNetworkMessageAnyTimeIn,
                                       public TBXOnlineNetworkEmoteFields {
public:
    static constexpr const char* MESSAGE_NAME = "emote";
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageGenericIn : public TBXOnlineNetworkMessageAnyTimeIn,
                                         public TBXOnlineNetworkGenericFields {
public:
    static constexpr const char* MESSAGE_NAME = "generic";
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    std::string GetPrintString() const override;

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

// A fresh message of the class registered for an incoming name; none for a
// name no class has.
std::unique_ptr<TBXOnlineNetworkMessageIn> MakeIncomingMessage(const std::string& name);

}  // namespace TBX::Online::Network
