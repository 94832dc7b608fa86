#pragma once
// A room message: its wire name, the match and entity ids the room stamps on
// it, and its fields. The body of a message is a map of those fields with
// "matchId" and "entityId"; the wire layer carries it as MessagePack.
#include <cstddef>
#include <string>

#include "online/protocol/TBXIOnlineNetworkRoomStateView.h"
#include "online/protocol/TBXOnlineNetworkComponents.h"

namespace TBX::Online::Network {

class TBXOnlineNetworkMessage {
public:
    static constexpr const char* MOVE_SOURCE_AUTO = "auto";
    static constexpr const char* MOVE_SOURCE_MANUAL = "manual";
    static constexpr const char* MOVE_SOURCE_BOT = "bot";

    std::string matchId;
    std::string entityId;

    virtual ~TBXOnlineNetworkMessage() = default;
    virtual std::string GetMessageName() const = 0;
    // "{name}:{printed fields}\nmatch-{matchId}, entity-{entityId} ".
    virtual std::string GetPrintString() const;

    TBXOnlineJson ToBody(const TBXOnlineNetworkContext& context) const;
    // Reads the fields of a body; false when a field has the wrong type or a
    // required one is absent (the message is then not valid).
    bool ReadBody(const TBXOnlineJson& body, const TBXOnlineNetworkContext& context);

protected:
    virtual void WriteFields(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const;
    virtual void ReadFields(TBXOnlineNetworkFieldReader& reader,
                            const TBXOnlineNetworkContext& context);
    bool FieldsRead() const { return fieldsRead_; }

private:
    bool fieldsRead_ = true;
};

// The message's public fields as JSON with every brace turned into a square
// bracket, so that the text passes through a formatted log line; "_null_"
// for no message. A message whose text would pass kMaxPrintedChars (some
// ten times the largest real message) prints as TOO_LONG_TO_PRINT, so a
// peer's megabyte costs neither a frame nor the log.
std::string PrintMessage(const TBXOnlineNetworkMessage* message);
inline constexpr std::size_t kMaxPrintedChars = 32768;
inline constexpr const char* TOO_LONG_TO_PRINT = "[too long to print]";
// Whether the JSON text of the value passes `limit` characters; it looks at
// no more of the value than that.
bool IsLongerToPrintThan(const TBXOnlineJson& value, std::size_t limit);

// Client to service.
class TBXOnlineNetworkMessageOut : public TBXOnlineNetworkMessage {
public:
    virtual bool requiresResponse() const { return false; }
    virtual int receiveResponseByMs() const { return 0; }
};

// Service to client.
class TBXOnlineNetworkMessageIn : public TBXOnlineNetworkMessage {
public:
    // The required fields are present (and of their types).
    virtual bool IsMessageValid() const = 0;
    // The message fits the client's room state.
    virtual bool IsStateAllowed(const TBXIOnlineNetworkRoomStateView& roomState) const = 0;
};

}  // namespace TBX::Online::Network
