#include "online/protocol/TBXOnlineNetworkWire.h"

#include <msgpack.hpp>

namespace TBX::Online::Network {
namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

void Pack(Packer& packer, const TBXOnlineJson& value) {
    switch (value.type()) {
        case TBXOnlineJson::value_t::null:
        case TBXOnlineJson::value_t::discarded:
            packer.pack_nil();
            break;
        case TBXOnlineJson::value_t::boolean:
            packer.pack(value.get<bool>());
            break;
        case TBXOnlineJson::value_t::number_integer:
            packer.pack(value.get<std::int64_t>());
            break;
        case TBXOnlineJson::value_t::number_unsigned:
            packer.pack(value.get<std::uint64_t>());
            break;
        case TBXOnlineJson::value_t::number_float:
            packer.pack(value.get<double>());
            break;
        case TBXOnlineJson::value_t::string:
            packer.pack(value.get_ref<const std::string&>());
            break;
        case TBXOnlineJson::value_t::binary: {
            const auto& bytes = value.get_binary();
            packer.pack_bin(static_cast<std::uint32_t>(bytes.size()));
            packer.pack_bin_body(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<std::uint32_t>(bytes.size()));
            break;
        }
        case TBXOnlineJson::value_t::array:
            packer.pack_array(static_cast<std::uint32_t>(value.size()));
            for (const auto& entry : value) Pack(packer, entry);
            break;
        case TBXOnlineJson::value_t::object:
            packer.pack_map(static_cast<std::uint32_t>(value.size()));
            for (const auto& [key, entry] : value.items()) {
                packer.pack(key);
                Pack(packer, entry);
            }
            break;
    }
}

// The unpacker has already bounded depth and sizes, so the recursion here
// is bounded too.
bool ToJson(const msgpack::object& object, TBXOnlineJson& out) {
    switch (object.type) {
        case msgpack::type::NIL:
            out = nullptr;
            return true;
        case msgpack::type::BOOLEAN:
            out = object.via.boolean;
            return true;
        case msgpack::type::POSITIVE_INTEGER:
            out = object.via.u64;
            return true;
        case msgpack::type::NEGATIVE_INTEGER:
            out = object.via.i64;
            return true;
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            out = object.via.f64;
            return true;
        case msgpack::type::STR:
            out = std::string(object.via.str.ptr, object.via.str.size);
            return true;
        case msgpack::type::ARRAY:
            out = TBXOnlineJson::array();
            for (std::uint32_t i = 0; i < object.via.array.size; ++i) {
                TBXOnlineJson entry;
                if (!ToJson(object.via.array.ptr[i], entry)) return false;
                out.push_back(std::move(entry));
            }
            return true;
        case msgpack::type::MAP:
            out = TBXOnlineJson::object();
            for (std::uint32_t i = 0; i < object.via.map.size; ++i) {
                const msgpack::object_kv& kv = object.via.map.ptr[i];
                if (kv.key.type != msgpack::type::STR) return false;
                TBXOnlineJson entry;
                if (!ToJson(kv.val, entry)) return false;
                out[std::string(kv.key.via.str.ptr, kv.key.via.str.size)] = std::move(entry);
            }
            return true;
        default:
            // Binary and extension values are not part of any message.
            return false;
    }
}

}  // namespace

std::string EncodeBody(const TBXOnlineJson& body) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    Pack(packer, body);
    return std::string(buffer.data(), buffer.size());
}

std::optional<TBXOnlineJson> DecodeBody(std::string_view bytes,
                                        const TBXOnlineNetworkWireLimits& limits) {
    if (bytes.empty() || bytes.size() > limits.maxBytes) return std::nullopt;
    const msgpack::unpack_limit limit(limits.maxEntries, limits.maxEntries, limits.maxStringBytes,
                                      0, 0, limits.maxDepth);
    try {
        std::size_t offset = 0;
        msgpack::object_handle handle =
            msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, limit);
        if (offset != bytes.size()) return std::nullopt;
        TBXOnlineJson body;
        if (handle.get().type != msgpack::type::MAP || !ToJson(handle.get(), body))
            return std::nullopt;
        return body;
    } catch (const std::exception&) {
        // Malformed input, a truncated body or a limit passed.
        return std::nullopt;
    }
}

std::string EncodeMessage(const TBXOnlineNetworkMessage& message,
                          const TBXOnlineNetworkContext& context) {
    return EncodeBody(message.ToBody(context));
}

TBXOnlineNetworkDecodedMessage DecodeIncomingMessage(const std::string& name, std::string_view body,
                                                     const TBXOnlineNetworkContext& context,
                                                     const TBXOnlineNetworkWireLimits& limits) {
    TBXOnlineNetworkDecodedMessage decoded;
    decoded.message = MakeIncomingMessage(name);
    if (!decoded.message) return decoded;
    const std::optional<TBXOnlineJson> fields = DecodeBody(body, limits);
    if (!fields) {
        decoded.status = TBXOnlineNetworkDecodedMessage::Status::MissingBody;
        return decoded;
    }
    decoded.message->ReadBody(*fields, context);
    decoded.status = TBXOnlineNetworkDecodedMessage::Status::Decoded;
    return decoded;
}

}  // namespace TBX::Online::Network
