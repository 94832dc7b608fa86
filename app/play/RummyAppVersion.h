#pragma once
// The app's own version, the project's from the build, given to the engine's
// system facts where every event, postback and crash key reads it.

namespace Rummy::App {

// Sets the engine's application version to the build's; before anything
// reads it (the version text is kept once read).
void InstallAppVersion();

}  // namespace Rummy::App
