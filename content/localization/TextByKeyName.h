#pragma once
// A text whose key is given by name at run time (screens and services that
// carry key names in data), from whichever key set names it: the framework's,
// the card game's or the game's.
#include <optional>
#include <string>
#include <string_view>

#include "content/localization/LocString.h"

namespace KVT::Content {

// The key's text in the current language (English when asked); null when no
// key set has that name. Valid until the language changes.
const std::string* FindTextByKeyName(std::string_view name, bool english = false);
// The key of that name as a text reference (data that names its texts);
// none when no key set has that name.
std::optional<LocString> FindLocStringByKeyName(std::string_view name);

}  // namespace KVT::Content
