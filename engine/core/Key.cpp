/*
 * Converts between Key values and their names through one table indexed by the enumerator's
 * number.
 */
#include "engine/core/Key.h"

#include <array>

namespace Engine {
namespace {

// The order must match the enumerators in Key.h: A is number 22, so "A" must stay at index 22. A
// missing name would still compile, shift the later ones and leave an empty entry at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "Unknown",   "Back",      "Escape",     "Return",      "Space",
    "Backspace", "Tab",       "Delete",     "Left",        "Right",
    "Up",        "Down",      "Home",       "End",         "PageUp",
    "PageDown",  "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",  "A",          "B",           "C",
    "D",         "E",         "F",          "G",           "H",
    "I",         "J",         "K",          "L",           "M",
    "N",         "O",         "P",          "Q",           "R",
    "S",         "T",         "U",          "V",           "W",
    "X",         "Y",         "Z",          "Digit0",      "Digit1",
    "Digit2",    "Digit3",    "Digit4",     "Digit5",      "Digit6",
    "Digit7",    "Digit8",    "Digit9",     "F1",          "F2",
    "F3",        "F4",        "F5",         "F6",          "F7",
    "F8",        "F9",        "F10",        "F11",         "F12"};

}  // namespace

// Values outside the table, Key::Count among them, read as "Unknown".
std::string_view KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

// The match is exact, including case. The search starts at 1, so "Unknown" gives nullopt just as
// an unlisted name does.
std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
