/*
 * Converts a message to and from its JSON body and makes its log text. ToBody and ReadBody handle
 * the two ids and leave the rest to the virtual WriteFields and ReadFields, which do nothing
 * unless overridden. Printing goes through ToBody too, so a field added to WriteFields also
 * appears in the log.
 */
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
    // Reading carries on after a failure, so a rejected message may be partly filled; fieldsRead_
    // keeps the verdict for the validity checks.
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

namespace {

// Counts down the characters the value's text takes at least; false once
// they are spent.
bool FitsPrinted(const TBXOnlineJson& value, std::size_t& left) {
    const auto spend = [&left](std::size_t chars) {
        // Compared before subtracting, because `left` is unsigned and would wrap round to a huge
        // allowance.
        if (chars > left) return false;
        left -= chars;
        return true;
    };
    switch (value.type()) {
        case TBXOnlineJson::value_t::string:
            // The two extra characters are the quotes; characters that escaping adds are not
            // counted.
            return spend(value.get_ref<const std::string&>().size() + 2);
        case TBXOnlineJson::value_t::array:
            if (!spend(2)) return false;
            for (const auto& entry : value) {
                if (!spend(1) || !FitsPrinted(entry, left)) return false;
            }
            return true;
        case TBXOnlineJson::value_t::object:
            if (!spend(2)) return false;
            for (const auto& [key, entry] : value.items()) {
                if (!spend(key.size() + 4) || !FitsPrinted(entry, left)) return false;
            }
            return true;
        default:
            return spend(1);
    }
}

}  // namespace

bool IsLongerToPrintThan(const TBXOnlineJson& value, std::size_t limit) {
    // `limit` is a local copy, which FitsPrinted counts down.
    return !FitsPrinted(value, limit);
}

std::string PrintMessage(const TBXOnlineNetworkMessage* message) {
    if (!message) return "_null_";
    const TBXOnlineJson body = message->ToBody({});
    if (IsLongerToPrintThan(body, kMaxPrintedChars)) return TOO_LONG_TO_PRINT;
    // Invalid UTF-8 is replaced, since by default dump would throw on it.
    std::string text = body.dump(-1, ' ', false, TBXOnlineJson::error_handler_t::replace);
    // Braces inside string values change as well: {"a":1} becomes ["a":1], which is for reading
    // and no longer JSON.
    std::replace(text.begin(), text.end(), '{', '[');
    std::replace(text.begin(), text.end(), '}', ']');
    return text;
}

}  // namespace TBX::Online::Network
