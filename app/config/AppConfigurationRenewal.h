#pragma once
// After a deletion of the person's data the app's configuration is made anew
// as at a first start: the shipped settings file, then every setting of the
// old file but the save store's key (the one value the app itself writes
// there; every other setting was written by a person or an installer: the
// services' addresses, their switches and per-install secrets), then a new
// random key. The next person's saves thus share no key with the last
// person's.
#include <filesystem>

namespace Rummy::App {

// False (logged) when the old file does not read or the new one cannot be
// written; the old file then stays as it was.
bool RenewAppConfigurationAfterDeletion(const std::filesystem::path& filesFolder,
                                        const std::filesystem::path& templateFile);

}  // namespace Rummy::App
