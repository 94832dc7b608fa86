#include "online/protocol/TBXOnlineNetworkWire.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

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

// Builds the body straight from the parser's events, so no intermediate
// object tree is made and every cap is checked before anything is kept.
// Each value is appended once: an object is filled through its vector of
// pairs, and a map of more than a few keys finds a repeated key through an
// index, so a body decodes in time linear in its size.
class BodyBuilder {
public:
    BodyBuilder(const TBXOnlineNetworkWireLimits& limits, std::size_t inputBytes)
        : limits_(limits), inputBytes_(inputBytes) {}

    TBXOnlineJson body;
    std::string refusal;

    bool visit_nil() { return Put(nullptr); }
    bool visit_boolean(bool v) { return Put(v); }
    bool visit_positive_integer(std::uint64_t v) { return Put(v); }
    bool visit_negative_integer(std::int64_t v) { return Put(v); }
    bool visit_float32(float v) { return Put(static_cast<double>(v)); }
    bool visit_float64(double v) { return Put(v); }
    bool visit_str(const char* text, std::uint32_t size) {
        if (size > limits_.maxStringBytes) {
            return Refuse("a text longer than " + std::to_string(limits_.maxStringBytes) +
                          " bytes");
        }
        if (readingKey_) {
            if (!Count()) return false;
            key_.assign(text, size);
            keyRead_ = true;
            return true;
        }
        return Put(std::string(text, size));
    }
    // Binary and extension values are not part of any message.
    bool visit_bin(const char*, std::uint32_t) { return Refuse("a binary value"); }
    bool visit_ext(const char*, std::uint32_t) { return Refuse("an extension value"); }

    bool start_array(std::uint32_t entries) { return Open(TBXOnlineJson::array(), entries); }
    bool start_array_item() { return true; }
    bool end_array_item() { return true; }
    bool end_array() { return Close(); }

    bool start_map(std::uint32_t entries) { return Open(TBXOnlineJson::object(), entries); }
    bool start_map_key() {
        readingKey_ = true;
        keyRead_ = false;
        return true;
    }
    bool end_map_key() {
        readingKey_ = false;
        return keyRead_ || Refuse("a key that is not text");
    }
    bool start_map_value() { return true; }
    bool end_map_value() { return true; }
    bool end_map() { return Close(); }

    void parse_error(std::size_t, std::size_t) { Refuse("not MessagePack"); }
    void insufficient_bytes(std::size_t, std::size_t) { Refuse("cut short"); }
    bool referenced() const { return false; }
    void set_referenced(bool) {}

private:
    // A map of up to this many entries finds a repeated key by a scan.
    static constexpr std::size_t kScannedKeys = 8;

    struct OpenContainer {
        TBXOnlineJson* container;
        std::size_t declared;
    };

    bool Refuse(std::string why) {
        if (refusal.empty()) refusal = std::move(why);
        return false;
    }

    bool Count() {
        if (++values_ <= limits_.maxValues) return true;
        return Refuse("more than " + std::to_string(limits_.maxValues) + " values");
    }

    // Adds a value where the parser stands; the added value, or none.
    TBXOnlineJson* Add(TBXOnlineJson&& value) {
        if (!Count()) return nullptr;
        if (readingKey_) {
            Refuse("a key that is not text");
            return nullptr;
        }
        if (open_.empty()) {
            if (!value.is_object()) {
                Refuse("not a map");
                return nullptr;
            }
            body = std::move(value);
            return &body;
        }
        OpenContainer& top = open_.back();
        if (top.container->is_array()) {
            auto& array = top.container->get_ref<TBXOnlineJson::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        // The pairs themselves: the map's own insert would search them.
        auto& pairs = static_cast<TBXOnlineJson::object_t::Container&>(
            top.container->get_ref<TBXOnlineJson::object_t&>());
        // A small map finds a repeated key by a scan; a larger one keeps
        // every pair and drops the repeats when it closes.
        if (top.declared <= kScannedKeys) {
            std::size_t scanned = 0;
            for (; scanned < pairs.size() && pairs[scanned].first != key_; ++scanned) {
            }
            if (scanned < pairs.size()) {
                pairs[scanned].second = std::move(value);
                return &pairs[scanned].second;
            }
        }
        pairs.emplace_back(std::move(key_), std::move(value));
        return &pairs.back().second;
    }

    bool Put(TBXOnlineJson&& value) { return Add(std::move(value)) != nullptr; }

    bool Open(TBXOnlineJson&& container, std::uint32_t entries) {
        if (entries > limits_.maxEntries) {
            return Refuse("a map or array of more than " + std::to_string(limits_.maxEntries) +
                          " entries");
        }
        if (open_.size() >= limits_.maxDepth) {
            return Refuse("nested deeper than " + std::to_string(limits_.maxDepth));
        }
        // Every entry takes a byte at least, so a count beyond the body's
        // size is a lie; below it, the container is reserved whole and its
        // entries never move while it fills.
        if (entries > inputBytes_) return Refuse("cut short");
        if (container.is_object()) {
            container.get_ref<TBXOnlineJson::object_t&>().reserve(entries);
        } else {
            container.get_ref<TBXOnlineJson::array_t&>().reserve(entries);
        }
        TBXOnlineJson* added = Add(std::move(container));
        if (!added) return false;
        open_.push_back({added, entries});
        return true;
    }

    bool Close() {
        const OpenContainer top = open_.back();
        open_.pop_back();
        if (top.declared > kScannedKeys && top.container->is_object())
            DropRepeatedKeys(*top.container);
        return true;
    }

    // A key given more than once keeps its first place and its last value.
    // The keys are sorted and compared with their neighbours: no choice of
    // keys makes this slower, unlike a hash index whose hash a peer knows.
    static void DropRepeatedKeys(TBXOnlineJson& map) {
        auto& pairs = static_cast<TBXOnlineJson::object_t::Container&>(
            map.get_ref<TBXOnlineJson::object_t&>());
        std::vector<std::size_t> order(pairs.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&pairs](std::size_t a, std::size_t b) {
            return pairs[a].first < pairs[b].first;
        });
        std::vector<bool> repeat(pairs.size(), false);
        bool anyRepeat = false;
        for (std::size_t run = 0; run < order.size();) {
            std::size_t end = run + 1;
            while (end < order.size() && pairs[order[end]].first == pairs[order[run]].first) ++end;
            if (end - run > 1) {
                pairs[order[run]].second = std::move(pairs[order[end - 1]].second);
                for (std::size_t r = run + 1; r < end; ++r) repeat[order[r]] = true;
                anyRepeat = true;
            }
            run = end;
        }
        if (!anyRepeat) return;
        // The keys are const in their pairs: the kept pairs move to a new list.
        std::remove_reference_t<decltype(pairs)> kept;
        kept.reserve(pairs.size());
        for (std::size_t i = 0; i < pairs.size(); ++i)
            if (!repeat[i]) kept.emplace_back(pairs[i].first, std::move(pairs[i].second));
        pairs.swap(kept);
    }

    const TBXOnlineNetworkWireLimits& limits_;
    std::size_t inputBytes_;
    std::vector<OpenContainer> open_;
    std::string key_;
    bool readingKey_ = false;
    bool keyRead_ = false;
    std::size_t values_ = 0;
};

}  // namespace

std::string EncodeBody(const TBXOnlineJson& body) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    Pack(packer, body);
    return std::string(buffer.data(), buffer.size());
}

std::optional<TBXOnlineJson> DecodeBody(std::string_view bytes,
                                        const TBXOnlineNetworkWireLimits& limits,
                                        std::string* refusal) {
    const auto refuse = [refusal](std::string why) -> std::optional<TBXOnlineJson> {
        if (refusal) *refusal = std::move(why);
        return std::nullopt;
    };
    if (bytes.empty()) return refuse("empty");
    if (bytes.size() > limits.maxBytes) {
        return refuse("larger than " + std::to_string(limits.maxBytes) + " bytes");
    }
    BodyBuilder builder(limits, bytes.size());
    std::size_t offset = 0;
    const msgpack::parse_return parsed =
        msgpack::detail::parse_imp(bytes.data(), bytes.size(), offset, builder);
    if (parsed == msgpack::PARSE_EXTRA_BYTES) return refuse("bytes after the body");
    if (parsed != msgpack::PARSE_SUCCESS) {
        return refuse(builder.refusal.empty() ? "not MessagePack" : builder.refusal);
    }
    return std::move(builder.body);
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
    const std::optional<TBXOnlineJson> fields = DecodeBody(body, limits, &decoded.refusal);
    if (!fields) {
        decoded.status = TBXOnlineNetworkDecodedMessage::Status::MissingBody;
        return decoded;
    }
    decoded.message->ReadBody(*fields, context);
    decoded.status = TBXOnlineNetworkDecodedMessage::Status::Decoded;
    return decoded;
}

}  // namespace TBX::Online::Network
