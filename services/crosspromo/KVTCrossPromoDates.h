#pragma once
// The date-time texts of the cross-promotion configuration: "yyyy-MM-dd" or
// "MM/dd/yyyy", optionally followed by "T" or a blank and "HH:mm" with
// optional ":ss" and fraction; a trailing "Z" or offset is accepted and the
// time read as the app clock's local time, as the window is meant for the
// player's day. Anything else (or an impossible date) gives none.
#include <optional>
#include <string_view>

#include "foundations/time/DateTime.h"

namespace KVT::CrossPromotion {

std::optional<System::DateTime> ParseConfigDateTime(std::string_view text);

}  // namespace KVT::CrossPromotion
