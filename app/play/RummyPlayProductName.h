#pragma once
// The application's product name, set once where the app is composed: the
// engine's system facts carry it (the support e-mail's subject "{0} Support"
// and the support facts name the app by it) and the controls' host gives it
// to a message box as its default title.
#include <string_view>

namespace Rummy::App {

inline constexpr std::string_view kProductName = "Rummy";

// Sets the name on the engine's system facts and on the controls' host
// (when one exists).
void SetProductName(std::string_view name);

}  // namespace Rummy::App
