#pragma once
// Reads a text-banter configuration from its JSON document. Every value is
// checked: a wrong type, a trigger id the game does not know, a chance
// outside 0..100 (or -1, which switches a trigger off) or a line id below 1
// refuses the whole document with an error that names the file and the JSON
// path of the value, so that the caller keeps its defaults.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace TBX::Emotes {

class TBXEmoteTextBanterConfiguration;

class TBXBanterConfigurationReader {
public:
    using KnownTrigger = std::function<bool(std::int32_t triggerId)>;
    // Empty when read; the configuration is changed only then (and its derived
    // tables rebuilt). `extra` checks and applies the game's own fields once
    // the shared ones passed, changing nothing when it refuses (may be empty).
    using ExtraFields = std::function<std::string(const nlohmann::json& doc)>;
    static std::string Read(const nlohmann::json& doc, std::string_view fileName,
                            TBXEmoteTextBanterConfiguration& config,
                            const KnownTrigger& isKnownTrigger, const ExtraFields& extra = {});
    // Reads the file's text and parses it first (a parse error is refused the same way).
    static std::string ReadFile(const std::string& path, TBXEmoteTextBanterConfiguration& config,
                                const KnownTrigger& isKnownTrigger, const ExtraFields& extra = {});

    // Typed field reads for the game's extra fields: absent keeps the value;
    // anything else but the type asked for gives an error naming the path.
    static std::string ReadInt(const nlohmann::json& obj, const char* key, std::string_view path,
                               std::int32_t& out);
    static std::string ReadFloat(const nlohmann::json& obj, const char* key, std::string_view path,
                                 float& out);
};

}  // namespace TBX::Emotes
