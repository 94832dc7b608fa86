/*
 * Each concrete class here pairs a wire name with public fields and moves those fields to and from
 * a JSON body through the WriteFields and ReadFields overrides. Messages whose bodies are alike
 * share the work: moves and scores through an unnamed middle class, emotes and generic messages
 * through a plain struct mixed in beside the message base. Components are held by shared_ptr and
 * stay null until the sender sets them. The two templates at the end carry lists of components,
 * keeping each entry's position and reporting bad input through the reader's `ok` flag instead of
 * an exception or a shorter list.
 */
#pragma once
// The messages a client sends to the room service.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/protocol/TBXOnlineNetworkMessage.h"

namespace TBX::Online::Network {

class TBXOnlineNetworkMessageJoinGameOut : public TBXOnlineNetworkMessageOut {
public:
    // The constant gives the name without an instance, while GetMessageName gives the same text
    // through a base-class reference; the classes below repeat this pair, and both must stay in
    // step.
    static constexpr const char* MESSAGE_NAME = "joinGame";
    std::string playfabId;
    // A join carries 1 unless the sender sets another value, and the room test checks for 1.
    std::int32_t appApiVersion = 1;
    std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData> playerAppData;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    // Writing is const and reading is not: ReadFields overwrites the public fields above, so an
    // outgoing message can also be rebuilt from a body.
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessagePrepareGameOut : public TBXOnlineNetworkMessageOut {
public:
    static constexpr const char* MESSAGE_NAME = "prepareGame";
    std::shared_ptr<TBXOnlineNetworkComponentGameSetup> gameSetup;
    std::shared_ptr<TBXOnlineNetworkComponentGameScore> gameScore;
    // The element type is the one WriteComponentList and ReadComponentList work on, where a null
    // entry is legal and holds its place in the list.
    std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData>> botAppDataList;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessagePrepareRoundOut : public TBXOnlineNetworkMessageOut {
public:
    static constexpr const char* MESSAGE_NAME = "prepareRound";
    std::shared_ptr<TBXOnlineNetworkComponentRoundState> roundState;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageReadyForRoundOut : public TBXOnlineNetworkMessageOut {
public:
    static constexpr const char* MESSAGE_NAME = "readyForRound";
    std::string sourceType;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

// With no fields of its own, this message leaves both field hooks to the base class and adds
// nothing but its name to what the base carries, such as matchId and entityId.
class TBXOnlineNetworkMessageReadyForNextTurnOut : public TBXOnlineNetworkMessageOut {
public:
    static constexpr const char* MESSAGE_NAME = "readyForNextTurn";
    std::string GetMessageName() const override { return MESSAGE_NAME; }
};

class TBXOnlineNetworkMessageSetNextTurnOut : public TBXOnlineNetworkMessageOut {
public:
    static constexpr const char* MESSAGE_NAME = "setNextTurn";
    // Starts at -1 so that an index nobody set cannot be mistaken for index 0.
    std::int32_t nextTurnIndex = -1;
    std::string nextTurnType;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

// The two moves a client sends: its own (not the host), and one the host
// verified, replaced or made for a seat it controls.
class TBXOnlineNetworkMessageMoveOut : public TBXOnlineNetworkMessageOut {
public:
    // The field and its two hooks live here once, and this class gives no message name. The
    // subclasses add only the name, so a relayed and a verified move have the same body and a
    // change to the hooks affects both.
    std::shared_ptr<TBXOnlineNetworkComponentMove> move;

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageSendMoveOut : public TBXOnlineNetworkMessageMoveOut {
public:
    static constexpr const char* MESSAGE_NAME = "sendMove";
    std::string GetMessageName() const override { return MESSAGE_NAME; }
};

class TBXOnlineNetworkMessageVerifiedMoveOut : public TBXOnlineNetworkMessageMoveOut {
public:
    static constexpr const char* MESSAGE_NAME = "verifiedMove";
    std::string GetMessageName() const override { return MESSAGE_NAME; }
};

// The two score answers to "requestNextTurn".
class TBXOnlineNetworkMessageScoreOut : public TBXOnlineNetworkMessageOut {
public:
    // As with the moves, the body is defined once for both subclasses: "roundOver" and "gameOver"
    // differ in their name and not in their fields.
    std::shared_ptr<TBXOnlineNetworkComponentGameScore> gameScore;

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageRoundOverOut : public TBXOnlineNetworkMessageScoreOut {
public:
    static constexpr const char* MESSAGE_NAME = "roundOver";
    std::string GetMessageName() const override { return MESSAGE_NAME; }
};

class TBXOnlineNetworkMessageGameOverOut : public TBXOnlineNetworkMessageScoreOut {
public:
    static constexpr const char* MESSAGE_NAME = "gameOver";
    std::string GetMessageName() const override { return MESSAGE_NAME; }
};

// The answer to every ping; the service expects the next ping within two
// intervals.
class TBXOnlineNetworkMessagePongOut : public TBXOnlineNetworkMessageOut {
public:
    static constexpr const char* MESSAGE_NAME = "pong";
    // Interval and timestamp are those of the ping being answered: the room test delivers a ping
    // with 5000 and 77 and expects both back in the pong.
    std::int32_t pingInterval = 0;
    std::int64_t pingTimestamp = 0;
    std::string GetMessageName() const override { return MESSAGE_NAME; }
    bool requiresResponse() const override { return true; }
    // The deadline follows from the interval held in this message, so pingInterval must be filled
    // in before the room asks for it. An interval of 5000 gives 10000 ms.
    int receiveResponseByMs() const override { return pingInterval * 2; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageRequestStatusOut : public TBXOnlineNetworkMessageOut {
public:
    static constexpr const char* MESSAGE_NAME = "requestStatus";
    // These numbers run from 7001 to 7021 without gaps and do not overlap the reject codes, which
    // start at 4001. They identify the reason to the other side, so a new reason takes a new
    // number and existing ones keep theirs.
    static constexpr std::int32_t CODE_DEBUG_KEY = 7001;
    static constexpr std::int32_t CODE_RESUME_APP = 7002;
    static constexpr std::int32_t CODE_MISMATCHING_SEND_MOVE_IDENTIFIED = 7003;
    static constexpr std::int32_t CODE_UNABLE_TO_PICK_A_MOVE = 7004;
    static constexpr std::int32_t CODE_PENDING_SEND_REPLACED_BY_HOST = 7005;
    static constexpr std::int32_t CODE_CHECK_MOVE_VALIDITY_FAILED = 7006;
    static constexpr std::int32_t CODE_ATTEMPT_TO_RESTORE_ACTIVITY = 7007;
    static constexpr std::int32_t CODE_TRY_RECONNECT_ALREADY_CONNECTED = 7008;
    static constexpr std::int32_t CODE_TRY_RECONNECT_SUCCESSFUL = 7009;
    static constexpr std::int32_t CODE_MOVE_REJECTED_BY_SERVER = 7010;
    static constexpr std::int32_t CODE_EXCEPTION_ON_CREATE_MOVE = 7011;
    static constexpr std::int32_t CODE_JOIN_MESSAGE_REJECTED = 7012;
    static constexpr std::int32_t CODE_UNKNOWN_APP_REQUEST = 7013;
    static constexpr std::int32_t CODE_SENDING_INPUT_WITHOUT_ROUND = 7014;
    static constexpr std::int32_t CODE_SENDING_INPUT_ON_WRONG_MOVE = 7015;
    static constexpr std::int32_t CODE_SENDING_INPUT_NOT_VALID = 7016;
    static constexpr std::int32_t CODE_SENDING_INPUT_UNABLE_TO_CREATE = 7017;
    static constexpr std::int32_t CODE_SENDING_INPUT_VALIDITY_FAILED = 7018;
    static constexpr std::int32_t CODE_UPDATE_STATUS_IS_BOT = 7019;
    static constexpr std::int32_t CODE_RECHECK_AFTER_SYNC = 7020;
    static constexpr std::int32_t CODE_READY_ROUND_MESSAGE_REJECTED = 7021;

    // The default 0 is none of the constants above, so a request whose reason was never set stands
    // out.
    std::int32_t code = 0;
    bool alwaysSendState = false;
    std::shared_ptr<TBXOnlineNetworkComponentGameRoomStatus> clientStatus;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

class TBXOnlineNetworkMessageRejectOut : public TBXOnlineNetworkMessageOut {
public:
    static constexpr const char* MESSAGE_NAME = "reject";
    // The room test pins down the first three: a message without a body gets 4001, one with a body
    // but no score gets 4002, and one that does not fit the room's state, such as another seat's
    // move, gets 4003. The 4003 rejections are the ones it feeds to the room's count towards a
    // restore.
    static constexpr std::int32_t ERROR_CODE_MISSING_MESSAGE_DATA = 4001;
    static constexpr std::int32_t ERROR_CODE_MISSING_MESSAGE_FIELD = 4002;
    static constexpr std::int32_t ERROR_CODE_INVALID_STATE = 4003;
    static constexpr std::int32_t ERROR_CODE_NOT_WAITING_FOR_MESSAGE = 4004;

    std::int32_t errorCode = 0;
    // Carries the client's own view along with the refusal; the room test expects it to be set and
    // to show the round being played.
    std::shared_ptr<TBXOnlineNetworkComponentGameRoomStatus> clientStatus;
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

// The emote fields, shared by both directions.
struct TBXOnlineNetworkEmoteFields {
    std::int32_t playerIndex = 0;
    std::int32_t emoteId = 0;
    std::string emoteName;

    // These are plain functions rather than overrides because the struct has no message base; that
    // is what lets classes with different bases mix it in. No context is taken, since the three
    // fields are simple values.
    void Write(TBXOnlineJson& body) const;
    void Read(TBXOnlineNetworkFieldReader& reader);
};

// Inheriting the fields, instead of holding them in a member, lets callers write
// `message->playerIndex` directly on the message.
class TBXOnlineNetworkMessageEmoteOut : public TBXOnlineNetworkMessageOut,
                                        public TBXOnlineNetworkEmoteFields {
public:
    static constexpr const char* MESSAGE_NAME = "emote";
    std::string GetMessageName() const override { return MESSAGE_NAME; }

protected:
    void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override;
    void ReadFields(TBXOnlineNetworkFieldReader& reader,
                    const TBXOnlineNetworkContext& context) override;
};

// A titled map of any values; the generic messages print it key by key.
struct TBXOnlineNetworkGenericFields {
    std::string messageTitle;
    // Starts as an empty map. A default-constructed JSON value would be null, and an untouched
    // message would then carry null in place of a map.
    TBXOnlineJson messageBody = TBXOnlineJson::object();

    void Write(TBXOnlineJson& body) const;
    void Read(TBXOnlineNetworkFieldReader& reader);
    // The message and its base text come in as arguments because this struct is not a message
    // itself and cannot ask a base class for them.
    std::string Print(const TBXOnlineNetworkMessage& message, const std::string& baseText) const;
};

class TBXOnlineNetworkMessageGenericOut : public TBXOnlineNetworkMessageOut,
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

// Lists of components as body fields: an absent entry is written and read
// as null; an entry that is not an object fails the reader.
template <class T>
TBXOnlineJson WriteComponentList(const std::vector<std::shared_ptr<T>>& list,
                                 const TBXOnlineNetworkContext& context) {
    // Made an array explicitly so that an empty list is written as []; a default JSON value would
    // stay null if nothing were pushed.
    TBXOnlineJson array = TBXOnlineJson::array();
    // A null entry is written as JSON null instead of being skipped, so the entries after it keep
    // their index: {A, null, B} gives three elements.
    for (const auto& entry : list)
        array.push_back(entry ? WriteComponent(*entry, context) : TBXOnlineJson());
    return array;
}

// Returns one entry for each element of `array`, good or bad, and reports trouble only by clearing
// `reader.ok`. The caller must check that flag before using the list, and must pass an actual
// array: a JSON object would be walked by its values.
template <class T>
std::vector<std::shared_ptr<T>> ReadComponentList(const TBXOnlineJson& array,
                                                  TBXOnlineNetworkFieldReader& reader,
                                                  const TBXOnlineNetworkContext& context) {
    std::vector<std::shared_ptr<T>> list;
    list.reserve(array.size());
    for (const auto& entry : array) {
        // Null is a legal absent entry and leaves `reader.ok` as it was.
        if (entry.is_null()) {
            list.push_back(nullptr);
            continue;
        }
        if (!entry.is_object()) {
            // The list still gets a null here so that positions hold: [{}, 5, null] returns a
            // component, null and null, with `ok` false because of the 5.
            reader.ok = false;
            list.push_back(nullptr);
            continue;
        }
        auto component = std::make_shared<T>();
        // Each entry needs a reader of its own over its own fields, which also means its failure
        // is recorded in `inner` and has to be carried over below.
        TBXOnlineNetworkFieldReader inner(entry);
        component->Read(inner, context);
        // The flag is only ever lowered, so a good entry cannot hide an earlier bad one. A
        // component whose read failed is still kept in the list.
        if (!inner.ok) reader.ok = false;
        list.push_back(std::move(component));
    }
    return list;
}

}  // namespace TBX::Online::Network
