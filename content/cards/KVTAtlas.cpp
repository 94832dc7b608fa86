#include "content/cards/KVTAtlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include "content/cards/KVTTexturePacker.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTResourceDefinitions.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common {

namespace fs = std::filesystem;

namespace {

// A sprite table of a card atlas is a few kilobytes; anything near this is damage.
constexpr std::uintmax_t kMaxTableBytes = 16u << 20;

fs::path WithExtension(fs::path name, const char* extension) {
    return name.replace_extension(extension);
}

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void PutFloat(std::vector<std::uint8_t>& out, float value) {
    PutInt32(out, std::bit_cast<std::int32_t>(value));
}

// Byte count as a 7-bit variable-length number, lowest group first, then the bytes.
void PutString(std::vector<std::uint8_t>& out, const std::string& text) {
    auto n = static_cast<std::uint32_t>(text.size());
    while (n >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), text.begin(), text.end());
}

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

bool ReadWhole(const fs::path& path, std::vector<std::uint8_t>& out) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxTableBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<std::size_t>(in.gcount()) == out.size();
}

bool WriteWhole(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return KVT::Platform::WriteFileAtomically(
               path.string(),
               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
        .ok();
}

// The packer's sprites are whole pixels of the atlas: an image of another
// size than the one the table was made for breaks that for some sprite.
bool ImageFitsTable(const Engine::Texture& texture,
                    const std::map<std::string, KVTAtlasSprite, std::less<>>& sprites) {
    const int w = texture.Width(), h = texture.Height();
    auto whole = [](float fraction, int size) {
        const float px = fraction * static_cast<float>(size);
        return std::fabs(px - std::round(px)) < 0.01f;
    };
    for (const auto& [name, sprite] : sprites) {
        const Engine::Rect& r = sprite.spriteRect;
        if (!(r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.x + r.width <= 1.0001f &&
              r.y + r.height <= 1.0001f))
            return false;
        if (!whole(r.x, w) || !whole(r.width, w) || !whole(r.y, h) || !whole(r.height, h))
            return false;
    }
    return true;
}

// The bin grows by doubling, so a full bin is often little more than half
// used (55 cards of the 2x art take the left half of 2048 by 1024): the
// atlas keeps only the corner its sprites take, origin bottom-left, with the
// packer's padding beyond its last column and row, so every sprite and
// every texel beside it is sampled as in the full bin. Sprites in texels.
std::shared_ptr<Engine::Texture> TrimmedToSprites(std::shared_ptr<Engine::Texture> packed,
                                                  const std::vector<KVTRect>& sprites) {
    const int padding = KVTTexturePacker::DEFAULT_PADDING;
    int right = 0, top = 0;
    for (const KVTRect& r : sprites) {
        if (r.width <= 0 || r.height <= 0) continue;
        right = std::max(right, static_cast<int>(r.x + r.width) + padding);
        top = std::max(top, static_cast<int>(r.y + r.height) + padding);
    }
    if (right == 0) return packed;  // nothing placed: the packer's texture as it is
    const int width = std::clamp(right, 1, packed->Width());
    const int height = std::clamp(top, 1, packed->Height());
    if (width == packed->Width() && height == packed->Height()) return packed;
    auto trimmed = std::make_shared<Engine::Texture>(width, height, packed->Name());
    trimmed->SetFilter(packed->Filter());
    // Texture rows run from the top: the bin's lowest `height` rows.
    const int skipped = packed->Height() - height;
    auto from = packed->Pixels();
    auto to = trimmed->Pixels();
    for (int row = 0; row < height; ++row)
        std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(skipped + row) * packed->Width(),
                    width, to.begin() + static_cast<std::ptrdiff_t>(row) * width);
    return trimmed;
}

}  // namespace

KVTAtlas::KVTAtlas() = default;
KVTAtlas::KVTAtlas(std::shared_ptr<Engine::Texture> texture) : atlasTexture(std::move(texture)) {}
KVTAtlas::KVTAtlas(std::shared_ptr<Engine::Texture> texture,
                   const std::vector<std::pair<std::string, Engine::Rect>>& sprites)
    : atlasTexture(std::move(texture)) {
    ReplaceTable(sprites);
}
KVTAtlas::~KVTAtlas() = default;

bool KVTAtlas::ContainsSprite(const std::string& name) const {
    return atlasDictionary_.contains(name);
}

const KVTAtlasSprite* KVTAtlas::Item(const std::string& name) const {
    const auto it = atlasDictionary_.find(name);
    if (it == atlasDictionary_.end()) {
        KVTLogger::LogError("Unable to load sprite name from atlas: " + name +
                            " Count: " + std::to_string(order_.size()));
        return nullptr;
    }
    return &it->second;
}

void KVTAtlas::AddSprite(const std::string& name, Engine::Rect rect) {
    auto [it, added] = atlasDictionary_.try_emplace(name);
    it->second = {this, name, rect};
    if (added) order_.push_back(name);
}

namespace {

// The art of one definition: a face set is every image of its folder (or
// of its raw-bytes fallback); any other art is its default picture, named
// by its resource name (the player's own card back is read by its
// definition from the data folder).
std::vector<std::shared_ptr<Engine::Texture>> LoadArt(const KVTResourceDefinition& definition,
                                                      const KVTAtlas::ArtSource& art) {
    if (auto* face = dynamic_cast<const KVTCardFaceDefinition*>(&definition))
        return face->LoadAllCardFaces(art.artRoot);
    if (art.resources == nullptr) return {};
    const std::string assetName = definition.GetDefaultAssetName();
    auto texture = definition.LoadAsset(*art.resources, assetName);
    if (!texture) {
        KVTLogger::LogErrorFormat("Card art {0} of {1} did not load", assetName, definition.name);
        return {};
    }
    texture->SetName(definition.resourceName);
    return {std::move(texture)};
}

}  // namespace

void KVTAtlas::RegenerateAltasFromAssetBundleInPath(
    const std::function<void(bool)>& onComplete, const std::string& code,
    std::span<const KVTResourceDefinition* const> resources, const ArtSource& art) {
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    for (const KVTResourceDefinition* d : resources) {
        if (d == nullptr) continue;
        auto loaded = LoadArt(*d, art);
        textures.insert(textures.end(), loaded.begin(), loaded.end());
    }
    RegenerateAtlas(textures);
    // The art is in the atlas now: its images go, and with them whatever the
    // engine kept only for them.
    textures.clear();
    if (art.releaseUnusedAssets) art.releaseUnusedAssets();
    validationString = code;
    if (onComplete) onComplete(true);
}

void KVTAtlas::RegenerateAtlas(std::span<const std::shared_ptr<Engine::Texture>> textures) {
    auto packed = std::make_shared<Engine::Texture>(2, 2, "KVTAtlas");
    KVTTexturePackerResults results = KVTTexturePacker::PackTextures(*packed, textures);
    // The sprites' places in texels (exact: the bin's sides are powers of two).
    for (KVTRect& r : results.packedRects) {
        r.x *= static_cast<float>(packed->Width());
        r.width *= static_cast<float>(packed->Width());
        r.y *= static_cast<float>(packed->Height());
        r.height *= static_cast<float>(packed->Height());
    }
    atlasTexture = TrimmedToSprites(std::move(packed), results.packedRects);
    ClearTable();
    const auto w = static_cast<float>(atlasTexture->Width());
    const auto h = static_cast<float>(atlasTexture->Height());
    for (std::size_t i = 0; i < textures.size() && i < results.packedRects.size(); ++i) {
        if (!textures[i]) continue;
        const KVTRect& r = results.packedRects[i];
        AddSprite(textures[i]->Name(), Engine::Rect(r.x / w, r.y / h, r.width / w, r.height / h));
    }
}

std::vector<std::uint8_t> KVTAtlas::EncodeTable() const {
    std::vector<std::uint8_t> out;
    PutInt32(out, ATLAS_BIN_VERSION);
    PutString(out, validationString);
    PutInt32(out, static_cast<std::int32_t>(order_.size()));
    for (const std::string& name : order_) {
        const Engine::Rect& r = atlasDictionary_.at(name).spriteRect;
        PutString(out, name);
        PutFloat(out, r.x);
        PutFloat(out, r.y);
        PutFloat(out, r.width);
        PutFloat(out, r.height);
    }
    return out;
}

bool KVTAtlas::TableReader::Int32(std::int32_t& value) {
    if (bytes_.size() - pos_ < 4) return false;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    value = static_cast<std::int32_t>(u);
    return true;
}

bool KVTAtlas::TableReader::Float(float& value) {
    std::int32_t bits = 0;
    if (!Int32(bits)) return false;
    value = std::bit_cast<float>(bits);
    return true;
}

bool KVTAtlas::TableReader::String(std::string& text) {
    std::uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28 || pos_ >= bytes_.size()) return false;
        const std::uint8_t b = bytes_[pos_++];
        n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) break;
    }
    if (n > bytes_.size() - pos_) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return IsUtf8(text);
}

bool KVTAtlas::LoadVersion1(TableReader& reader, const std::string& code) {
    std::string found;
    if (!reader.String(found)) return false;
    validationString = found;
    if (found != code) return false;
    std::int32_t count = 0;
    // Each entry takes at least 17 bytes: a count beyond that is damage.
    if (!reader.Int32(count) || count < 0 ||
        static_cast<std::size_t>(count) > reader.Remaining() / 17)
        return false;
    std::vector<std::pair<std::string, Engine::Rect>> sprites;
    sprites.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name;
        Engine::Rect r;
        if (!reader.String(name) || !reader.Float(r.x) || !reader.Float(r.y) ||
            !reader.Float(r.width) || !reader.Float(r.height))
            return false;
        sprites.emplace_back(std::move(name), r);
    }
    ReplaceTable(sprites);
    return true;
}

bool KVTAtlas::SaveToFile(const fs::path& fileName) const {
    const fs::path dat = WithExtension(fileName, ".dat"), png = WithExtension(fileName, ".png");
    const fs::path datTmp = fs::path(dat) += ".tmp", pngTmp = fs::path(png) += ".tmp";
    std::error_code ec;
    auto cleanUp = [&] {
        fs::remove(datTmp, ec);
        fs::remove(pngTmp, ec);
    };
    if (!atlasTexture) return false;
    const std::vector<std::uint8_t> image = atlasTexture->EncodePng();
    if (image.empty() || !WriteWhole(pngTmp, image) || !WriteWhole(datTmp, EncodeTable())) {
        cleanUp();
        return false;
    }
    // The old table goes first: until the new one is in place no table sits
    // beside an image it was not made for.
    fs::remove(dat, ec);
    fs::rename(pngTmp, png, ec);
    if (ec) {
        cleanUp();
        return false;
    }
    fs::rename(datTmp, dat, ec);
    if (ec) {
        cleanUp();
        return false;
    }
    return true;
}

bool KVTAtlas::LoadFromFile(const fs::path& fileName, const std::string& code, bool justCheck) {
    const fs::path dat = WithExtension(fileName, ".dat"), png = WithExtension(fileName, ".png");
    std::error_code ec;
    if (!fs::is_regular_file(dat, ec) || !fs::is_regular_file(png, ec)) return false;
    std::vector<std::uint8_t> bytes;
    if (!ReadWhole(dat, bytes)) return false;
    TableReader reader(bytes);
    std::int32_t version = 0;
    if (!reader.Int32(version) || version != ATLAS_BIN_VERSION) return false;
    if (justCheck) return LoadVersion1(reader, code);
    // The table and the image go together: an image that does not decode
    // or does not fit the new table brings the previous table back.
    auto previousDictionary = atlasDictionary_;
    auto previousOrder = order_;
    if (!LoadVersion1(reader, code)) return false;
    std::string error;
    auto texture = Engine::Texture::LoadFile(png, &error);
    if (!texture || !ImageFitsTable(*texture, atlasDictionary_)) {
        atlasDictionary_ = std::move(previousDictionary);
        order_ = std::move(previousOrder);
        return false;
    }
    texture->SetName("KVTAtlas");
    atlasTexture = std::move(texture);
    return true;
}

bool KVTAtlas::DeleteAtlasFilesForPath(const fs::path& fileName) {
    bool ok = true;
    for (const char* extension : {".dat", ".png"}) {
        std::error_code ec;
        const fs::path path = WithExtension(fileName, extension);
        if (fs::exists(path, ec) && !fs::remove(path, ec)) ok = false;
    }
    return ok;
}

void KVTAtlas::ClearTable() {
    atlasDictionary_.clear();
    order_.clear();
}

void KVTAtlas::ReplaceTable(const std::vector<std::pair<std::string, Engine::Rect>>& sprites) {
    ClearTable();
    for (const auto& [name, rect] : sprites) AddSprite(name, rect);
}

void KVTAtlas::Dispose() {
    ClearTable();
    atlasTexture.reset();
}

}  // namespace KVT::Common
