#pragma once
// The maker's other games "installed" on the desktop: those the app's
// configuration lists under "InstalledApps" (app ids separated by commas,
// blanks around them ignored).
#include <string_view>

namespace Rummy::App {

bool IsAppInstalledOnDesktop(std::string_view appId);

}  // namespace Rummy::App
