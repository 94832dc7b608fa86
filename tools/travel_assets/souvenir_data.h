#pragma once
// The souvenir kind's configuration under "assets/travel/souvenir".
#include <filesystem>

void WriteSouvenirConfiguration(const std::filesystem::path& file);
