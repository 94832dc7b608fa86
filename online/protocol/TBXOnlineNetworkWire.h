#pragma once
// Message bodies on the wire: a MessagePack map of the body's fields.
// Decoding runs in time linear in the body and is bounded (bytes, nesting
// depth, entries per map and array, values in all, text length); it accepts
// an integer of any width. A body that does not decode, passes a cap, or is
// not a map with text keys counts as no body at all, and says why. A key
// given twice keeps its first place and its last value.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online/protocol/TBXOnlineNetworkMessagesIn.h"

namespace TBX::Online::Network {

// The caps lie well above the largest real message, a "sendState" late in a
// long round (four seats, a few hundred moves): a few thousand values, some
// tens of KB, nested a few deep, no container past a few hundred entries.
struct TBXOnlineNetworkWireLimits {
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;
    static constexpr std::size_t kMaxDepth = 32;
    static constexpr std::size_t kMaxEntries = 4096;
    static constexpr std::size_t kMaxValues = 16384;
    static constexpr std::size_t kMaxStringBytes = 64 << 10;

    std::size_t maxBytes = kMaxBodyBytes;
    std::size_t maxDepth = kMaxDepth;
    // Entries of one map or array.
    std::size_t maxEntries = kMaxEntries;
    // Every value and every key of the body, the body itself included.
    std::size_t maxValues = kMaxValues;
    std::size_t maxStringBytes = kMaxStringBytes;
};

std::string EncodeBody(const TBXOnlineJson& body);
// None when the body does not decode; `refusal`, when given, then says why.
std::optional<TBXOnlineJson> DecodeBody(std::string_view bytes,
                                        const TBXOnlineNetworkWireLimits& limits = {},
                                        std::string* refusal = nullptr);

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
    // Why a body that was there did not decode (a cap passed, malformed).
    std::string refusal;
};

TBXOnlineNetworkDecodedMessage DecodeIncomingMessage(const std::string& name, std::string_view body,
                                                     const TBXOnlineNetworkContext& context,
                                                     const TBXOnlineNetworkWireLimits& limits = {});

}  // namespace TBX::Online::Network
