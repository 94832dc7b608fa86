#pragma once
// Reads the avatar catalogue written with the avatar art ("catalogue.json"
// beside the pictures): composed-avatar parts and flag avatars, each naming
// its PNG file relative to the catalogue's folder.
#include <filesystem>

#include "player/avatars/RummyAvatarManager.h"

namespace Rummy::Avatars {

// Fills the composed-avatar catalogue and the flag avatars; false with a
// logged reason when the file is missing or malformed (entries that are not
// well-formed are skipped one by one).
bool LoadAvatarCatalogue(const std::filesystem::path& cataloguePath,
                         RummyCustomizationOptions& options);

// Reads the person's choosable picture avatars ("pictures.json" written
// with the picture art: a "pictures" list of id, display order, name and
// file) into the catalogue's picture avatars; false with a logged reason
// when the file is missing or malformed (bad entries are skipped).
bool LoadPictureAvatars(const std::filesystem::path& listPath, RummyCustomizationOptions& options);

// Loads a part's picture: bundle path is the catalogue folder, resource the file.
TBX::Avatars::TBXAvatarTextureLoader MakeFileTextureLoader();

}  // namespace Rummy::Avatars
