#include "online/protocol/TBXOnlineNetworkMessagesOut.h"

namespace TBX::Online::Network {
namespace {

template <class T>
void WriteIf(TBXOnlineJson& body, const char* name, const std::shared_ptr<T>& component,
             const TBXOnlineNetworkContext& context) {
    if (component) body[name] = WriteComponent(*component, context);
}

}  // namespace

void TBXOnlineNetworkMessageJoinGameOut::WriteFields(TBXOnlineJson& body,
                                                     const TBXOnlineNetworkContext& context) const {
    body["playfabId"] = playfabId;
    body["appApiVersion"] = appApiVersion;
    WriteIf(body, "playerAppData", playerAppData, context);
}

void TBXOnlineNetworkMessageJoinGameOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                    const TBXOnlineNetworkContext& context) {
    playfabId = reader.String("playfabId");
    appApiVersion = reader.Int("appApiVersion", 1);
    playerAppData =
        ReadComponent<TBXOnlineNetworkMessagePlayerAppData>(reader, "playerAppData", context);
}

void TBXOnlineNetworkMessagePrepareGameOut::WriteFields(
    TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const {
    WriteIf(body, "gameSetup", gameSetup, context);
    WriteIf(body, "gameScore", gameScore, context);
    body["botAppDataList"] = WriteComponentList(botAppDataList, context);
}

void TBXOnlineNetworkMessagePrepareGameOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                       const TBXOnlineNetworkContext& context) {
    gameSetup = ReadComponent<TBXOnlineNetworkComponentGameSetup>(reader, "gameSetup", context);
    gameScore = ReadGameScore(reader, "gameScore", context);
    botAppDataList.clear();
    if (const TBXOnlineJson* list = reader.Array("botAppDataList"))
        botAppDataList =
            ReadComponentList<TBXOnlineNetworkMessagePlayerAppData>(*list, reader, context);
}

void TBXOnlineNetworkMessagePrepareRoundOut::WriteFields(
    TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const {
    WriteIf(body, "roundState", roundState, context);
}

void TBXOnlineNetworkMessagePrepareRoundOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                        const TBXOnlineNetworkContext& context) {
    roundState = ReadRoundState(reader, "roundState", context);
}

void TBXOnlineNetworkMessageReadyForRoundOut::WriteFields(TBXOnlineJson& body,
                                                          const TBXOnlineNetworkContext&) const {
    body["sourceType"] = sourceType;
}

void TBXOnlineNetworkMessageReadyForRoundOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                         const TBXOnlineNetworkContext&) {
    sourceType = reader.String("sourceType");
}

void TBXOnlineNetworkMessageSetNextTurnOut::WriteFields(TBXOnlineJson& body,
                                                        const TBXOnlineNetworkContext&) const {
    body["nextTurnIndex"] = nextTurnIndex;
    body["nextTurnType"] = nextTurnType;
}

void TBXOnlineNetworkMessageSetNextTurnOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                       const TBXOnlineNetworkContext&) {
    nextTurnIndex = reader.Int("nextTurnIndex", -1);
    nextTurnType = reader.String("nextTurnType");
}

void TBXOnlineNetworkMessageMoveOut::WriteFields(TBXOnlineJson& body,
                                                 const TBXOnlineNetworkContext& context) const {
    WriteIf(body, "move", move, context);
}

void TBXOnlineNetworkMessageMoveOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                const TBXOnlineNetworkContext& context) {
    move = ReadComponent<TBXOnlineNetworkComponentMove>(reader, "move", context);
}

void TBXOnlineNetworkMessageScoreOut::WriteFields(TBXOnlineJson& body,
                                                  const TBXOnlineNetworkContext& context) const {
    WriteIf(body, "gameScore", gameScore, context);
}

void TBXOnlineNetworkMessageScoreOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                 const TBXOnlineNetworkContext& context) {
    gameScore = ReadGameScore(reader, "gameScore", context);
}

void TBXOnlineNetworkMessagePongOut::WriteFields(TBXOnlineJson& body,
                                                 const TBXOnlineNetworkContext&) const {
    body["pingInterval"] = pingInterval;
    body["pingTimestamp"] = pingTimestamp;
}

void TBXOnlineNetworkMessagePongOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                const TBXOnlineNetworkContext&) {
    pingInterval = reader.Int("pingInterval");
    pingTimestamp = reader.Long("pingTimestamp");
}

void TBXOnlineNetworkMessageRequestStatusOut::WriteFields(
    TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const {
    body["code"] = code;
    body["alwaysSendState"] = alwaysSendState;
    WriteIf(body, "clientStatus", clientStatus, context);
}

void TBXOnlineNetworkMessageRequestStatusOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                         const TBXOnlineNetworkContext& context) {
    code = reader.Int("code");
    alwaysSendState = reader.Bool("alwaysSendState");
    clientStatus =
        ReadComponent<TBXOnlineNetworkComponentGameRoomStatus>(reader, "clientStatus", context);
}

void TBXOnlineNetworkMessageRejectOut::WriteFields(TBXOnlineJson& body,
                                                   const TBXOnlineNetworkContext& context) const {
    body["errorCode"] = errorCode;
    WriteIf(body, "clientStatus", clientStatus, context);
}

void TBXOnlineNetworkMessageRejectOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                  const TBXOnlineNetworkContext& context) {
    errorCode = reader.Int("errorCode");
    clientStatus =
        ReadComponent<TBXOnlineNetworkComponentGameRoomStatus>(reader, "clientStatus", context);
}

void TBXOnlineNetworkEmoteFields::Write(TBXOnlineJson& body) const {
    body["playerIndex"] = playerIndex;
    body["emoteId"] = emoteId;
    body["emoteName"] = emoteName;
}

void TBXOnlineNetworkEmoteFields::Read(TBXOnlineNetworkFieldReader& reader) {
    playerIndex = reader.Int("playerIndex");
    emoteId = reader.Int("emoteId");
    emoteName = reader.String("emoteName");
}

void TBXOnlineNetworkMessageEmoteOut::WriteFields(TBXOnlineJson& body,
                                                  const TBXOnlineNetworkContext&) const {
    Write(body);
}

void TBXOnlineNetworkMessageEmoteOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                 const TBXOnlineNetworkContext&) {
    Read(reader);
}

void TBXOnlineNetworkGenericFields::Write(TBXOnlineJson& body) const {
    body["messageTitle"] = messageTitle;
    body["messageBody"] = messageBody;
}

void TBXOnlineNetworkGenericFields::Read(TBXOnlineNetworkFieldReader& reader) {
    messageTitle = reader.String("messageTitle");
    const TBXOnlineJson* map = reader.Object("messageBody");
    messageBody = map ? *map : TBXOnlineJson::object();
}

std::string TBXOnlineNetworkGenericFields::Print(const TBXOnlineNetworkMessage& message,
                                                 const std::string& baseText) const {
    std::string text = message.GetMessageName() + " : " + messageTitle;
    if (IsLongerToPrintThan(messageBody, kMaxPrintedChars)) {
        return text + "\n- " + TOO_LONG_TO_PRINT + "\n" + baseText;
    }
    for (const auto& [key, value] : messageBody.items()) {
        const std::string valueText =
            value.is_string() ? value.get<std::string>()
                              : value.dump(-1, ' ', false, TBXOnlineJson::error_handler_t::replace);
        text += "\n- " + key + ": " + valueText;
    }
    return text + "\n" + baseText;
}

std::string TBXOnlineNetworkMessageGenericOut::GetPrintString() const {
    return Print(*this, TBXOnlineNetworkMessageOut::GetPrintString());
}

void TBXOnlineNetworkMessageGenericOut::WriteFields(TBXOnlineJson& body,
                                                    const TBXOnlineNetworkContext&) const {
    Write(body);
}

void TBXOnlineNetworkMessageGenericOut::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                   const TBXOnlineNetworkContext&) {
    Read(reader);
}

}  // namespace TBX::Online::Network
