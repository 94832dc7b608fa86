#pragma once
// Texts of the leagues data: a value is a text key by name (translated) or,
// when no key set has that name, the text itself; formatted texts fill
// "{0}", "{1}", ... with the arguments.
#include <string>
#include <string_view>

#include "content/localization/TextByKeyName.h"
#include "foundations/util/KVTTextFormat.h"

namespace TBX::Leagues {

inline std::string LeaguesText(std::string_view keyOrText) {
    const std::string* text = KVT::Content::FindTextByKeyName(keyOrText);
    return text ? *text : std::string(keyOrText);
}

template <typename... Args>
std::string LeaguesTextFormat(std::string_view keyOrText, const Args&... args) {
    const std::string values[] = {std::string(), KVT::Common::ToFormatText(args)...};
    return KVT::Common::FormatCompositeLenient(
        LeaguesText(keyOrText), std::span<const std::string>(values + 1, sizeof...(Args)));
}

}  // namespace TBX::Leagues
