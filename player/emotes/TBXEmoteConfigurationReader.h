#pragma once
// Reads the emote configuration from its JSON document: the show duration,
// the player's seat, the menu's path and animation settings (durations and
// easing names), the pages with their slots and text buttons, and the emote
// definitions. A value of the wrong type, an unknown emote id or easing, a
// negative duration, or a text button that names no player trigger of the
// banter configuration refuses the document with an error naming the file
// and the JSON path; the configuration is then left as it was.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace TBX::Emotes {

class TBXEmoteConfiguration;
class TBXEmoteTextBanterConfiguration;
struct TBXEmoteButtonPage;

class TBXEmoteConfigurationReader {
public:
    // The image emote ids of the card-game layer.
    static bool IsImageEmoteId(std::int32_t id);
    static bool IsEasingName(std::string_view name);
    // The easing's number in the tween system's order (0 Linear, 1 BackIn,
    // ...); -1 for a name that is none.
    static int EasingIndex(std::string_view name);
    // A definition's own sounds are clip files relative to audioFolder (a
    // path leaving it, or an absolute one, refuses the document).
    static std::string Read(const nlohmann::json& doc, std::string_view fileName,
                            TBXEmoteConfiguration& config, const std::string& audioFolder = {});
    // A list of pages at the JSON path `at`; text buttons are checked against
    // the banter configuration when there is one. The error, or empty.
    static std::string ReadPages(const nlohmann::json& pages, const std::string& at,
                                 const TBXEmoteTextBanterConfiguration* banter,
                                 std::vector<TBXEmoteButtonPage>& out);
};

}  // namespace TBX::Emotes
