#pragma once
// The application's version, product name and package identifier, set once
// where the app is composed. The version is the build's, read by every
// event, postback and crash key. The engine's system facts carry the name
// and identifier (the support e-mail's subject "{0} Support" names the app,
// the consent postback's "bundle_id" is the package), and the controls' host
// gives the name to a message box as its default title.
#include <string_view>

#include "app/RummyAppIdentity.h"

namespace Rummy::App {

// Sets the engine's application version to the build's; before anything
// reads it (the version text is kept once read).
void InstallAppVersion();

// Sets the name and identifier on the engine's system facts and the name on
// the controls' host (when one exists).
void SetApplicationIdentity(std::string_view name, std::string_view packageIdentifier);

}  // namespace Rummy::App
