#pragma once
// Message bodies on the wire: a MessagePack map of the body's fields.
// Decoding is bounded (total size, nesting depth, entries per container and
// string length) and accepts an integer of any width; a body that does not
// decode, or is not a map with text keys, counts as no body at all.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online/protocol/TBXOnlineNetworkMessagesIn.h"

namespace TBX::Online::Network {

struct TBXOnlineNetworkWireLimits {
    std::size_t maxBytes = 1 << 20;
    std::size_t maxDepth = 32;
    std::size_t maxEntries = 1 << 16;
    std::size_t maxStringBytes = 1 << 20;
};

std::string EncodeBody(const TBXOnlineJson& body);
std::optional<TBXOnlineJson> DecodeBody(std::string_view bytes,
                                        const TBXOnlineNetworkWireLimits& limits = {});

std::string EncodeMessage(const TBXOnlineNetworkMessage& message,
                          const TBXOnlineNetworkContext& context);

struct TBXOnlineNetworkDecodedMessage {
    enum class Status {
        Decoded,         // the body was read; the message judges its own validity
        MissingBody,     // the message exists but its body is absent or undecodable
        UnknownMessage,  // no class is registered for the name
    };
    Status status = Status::UnknownMessage;
    std::unique_ptr<TBXOnlineNetworkMessageIn> message;
};

TBXOnlineNetworkDecodedMessage DecodeIncomingMessage(const std::string& name, std::string_view body,
                                                     const TBXOnlineNetworkContext& context,
                                                     const TBXOnlineNetworkWireLimits& limits = {});

}  // namespace TBX::Online::Network
