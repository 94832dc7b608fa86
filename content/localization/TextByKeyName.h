#pragma once
// A text whose key is given by name at run time (screens and services that
// carry key names in data), from whichever key set names it: the framework's,
// the card game's or the game's.
#include <string>
#include <string_view>

namespace KVT::Content {

// The key's text in the current language (English when asked); null when no
// key set has that name. Valid until the language changes.
const std::string* FindTextByKeyName(std::string_view name, bool english = false);

}  // namespace KVT::Content
