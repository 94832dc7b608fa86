#pragma once
// The souvenir kind's pictures under "<images>/Souvenir": each week's three
// souvenirs (sticker, stamp, keychain), the scrapbook page, the airplane
// with its cloud and cloud band, and the token's coin, flare and sparkle.
#include <filesystem>
#include <string>

bool SaveSouvenirArt(const std::filesystem::path& souvenirFolder, int weeks);
// The resource path (no extension) of a week's souvenir of a kind
// ("sticker", "stamp" or "keychain").
std::string SouvenirPicture(const std::string& kind, int week);
