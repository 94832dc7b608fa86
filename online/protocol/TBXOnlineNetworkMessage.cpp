#include "online/protocol/TBXOnlineNetworkMessage.h"

#include <algorithm>

namespace TBX::Online::Network {

std::string TBXOnlineNetworkMessage::GetPrintString() const {
    return GetMessageName() + ":" + PrintMessage(this) + "\nmatch-" + matchId + ", entity-" +
           entityId + " ";
}

TBXOnlineJson TBXOnlineNetworkMessage::ToBody(const TBXOnlineNetworkContext& context) const {
    TBXOnlineJson body = TBXOnlineJson::object();
    body["matchId"] = matchId;
    body["entityId"] = entityId;
    WriteFields(body, context);
    return body;
}

bool TBXOnlineNetworkMessage::ReadBody(const TBXOnlineJson& body,
                                       const TBXOnlineNetworkContext& context) {
    TBXOnlineNetworkFieldReader reader(body);
    if (!body.is_object()) reader.ok = false;
    matchId = reader.String("matchId");
    entityId = reader.String("entityId");
    ReadFields(reader, context);
    fieldsRead_ = reader.ok;
    return fieldsRead_;
}

void TBXOnlineNetworkMessage::WriteFields(TBXOnlineJson&, const TBXOnlineNetworkContext&) const {}

void TBXOnlineNetworkMessage::ReadFields(TBXOnlineNetworkFieldReader&,
                                         const TBXOnlineNetworkContext&) {}

std::string PrintMessage(const TBXOnlineNetworkMessage* message) {
    if (!message) return "_null_";
    std::string text =
        message->ToBody({}).dump(-1, ' ', false, TBXOnlineJson::error_handler_t::replace);
    std::replace(text.begin(), text.end(), '{', '[');
    std::replace(text.begin(), text.end(), '}', ']');
    return text;
}

}  // namespace TBX::Online::Network
