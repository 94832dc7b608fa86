#pragma once
// The application's name and package identifier, each written once: the
// engine's system facts, the support facts, the analytics facts and the
// cross-promotion list (which leaves the game out of its own offers) all
// name the app by them.
#include <string_view>

namespace Rummy::App {

inline constexpr std::string_view kProductName = "Rummy";
inline constexpr std::string_view kPackageIdentifier = "com.quorvant.Rummy";

}  // namespace Rummy::App
